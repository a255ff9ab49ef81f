#pragma once

#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "support/SimProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// kelvo-sim on its pty and a DeviceLink that has opened it, recording every frame received.
// A fence (USBTEST) makes "no reply" testable: what came before its answer is the reply.
struct LinkedSim
{
  QTemporaryDir dir;
  SimProcess sim;
  DeviceLink link;
  QList<QByteArray> received;

  // The simulator traces into the temporary folder.
  explicit LinkedSim(QStringList arguments = {}) : sim(withTrace(dir, arguments)) {}

  static QStringList withTrace(const QTemporaryDir &dir, QStringList arguments)
  {
    return arguments << QStringLiteral("--trace") << dir.filePath(QStringLiteral("trace.txt"));
  }

  // Starts the simulator, then opens the link on its port.
  bool open()
  {
    if (!sim.start()) {
      ADD_FAILURE() << sim.errorText().toStdString();
      return false;
    }
    QObject::connect(&link, &DeviceLink::frameReceived,
                     [this](const QByteArray &f) { received << f; });
    return link.open(sim.portPath()).ok;
  }

  // Sends the request, then a USBTEST fence; returns the frames received before the fence's
  // answer (empty list and a failure when the fence is not answered).
  QList<QByteArray> exchange(const QByteArray &request, int timeoutMs = 5000)
  {
    const qsizetype before = received.size();
    link.send(request);
    link.send(usbTestFrame());
    // A USBTEST request gets its own answer before the fence's.
    const int fences = frameCode(request) == 16 ? 2 : 1;
    const auto answeredFences = [&] {
      int n = 0;
      for (qsizetype i = before; i < received.size(); ++i)
        n += frameCode(received[i]) == 16;
      return n;
    };
    const bool fenced = waitUntil([&] { return answeredFences() >= fences; }, timeoutMs);
    if (!fenced) {
      ADD_FAILURE() << "fence not answered";
      return {};
    }
    return received.mid(before, received.size() - before - 1);
  }

  QString trace() const
  {
    QFile f(dir.filePath(QStringLiteral("trace.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};
