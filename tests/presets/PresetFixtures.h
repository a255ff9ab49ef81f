#pragma once

#include "link/DebugLog.h"
#include "link/Frame.h"
#include "presets/PresetLink.h"
#include "presets/PresetPolicy.h"
#include "presets/TextHelpers.h"

#include <deque>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QList>

// A valid preset frame for `slot` as the processor would send it under `code`, with a body
// that differs per slot and per `seed`.
inline QByteArray makePresetFrame(int slot, quint8 code = 19, int seed = 0)
{
  QByteArray body(287, '\0');
  for (int i = 0; i < body.size(); ++i)
    body[i] = char((i * 7 + slot * 13 + seed * 31) & 0xFF);
  return buildFrame(code, QByteArray(1, char(slot)) + body);
}

// Records what the transfers send, with switchable port and connection state.
class RecordingLink : public PresetLink
{
public:
  bool portOpen = true;
  bool connected = true;
  QList<QByteArray> sent;
  QStringList sendLog;

  bool isPortOpen() const override { return portOpen; }
  bool isDeviceConnected() const override { return connected; }
  void sendFrame(const QByteArray &frame) override { sent << frame; }
  void appendSendLog(const QString &line) override { sendLog << line; }
  // Every frame is "on the wire" as soon as it is sent, unless writes are held (a port that
  // takes nothing).
  bool holdWrites = false;
  void afterWritten(QObject *, std::function<void()> done) override
  {
    if (!holdWrites)
      done();
  }
};

// Answers a run's questions from queues filled by the test and records every question.
class ScriptedPolicy : public PresetPolicy
{
public:
  std::deque<bool> answers;                 // default when empty: Yes
  std::deque<QString> reads, writes;        // default when empty: none chosen
  std::deque<std::optional<QString>> names; // default when empty: none given
  QStringList asked;                        // the title of every question
  std::function<void()> whileAsking;        // runs inside the next question, once

  bool confirm(Question, const QString &title, const QString &text) override
  {
    asked << title + '|' + text;
    during();
    if (answers.empty())
      return true;
    const bool v = answers.front();
    answers.pop_front();
    return v;
  }
  QString fileToRead(const QString &title, const QString &) override { return take(reads, title); }
  QString fileToWrite(const QString &title, const QString &, const QString &) override
  {
    return take(writes, title);
  }
  std::optional<QString> newName(int, const QString &current) override
  {
    asked << QStringLiteral("Rename|") + current;
    during();
    std::optional<QString> v;
    if (!names.empty()) {
      v.swap(names.front());
      names.pop_front();
    }
    return v;
  }

private:
  void during()
  {
    if (auto f = std::exchange(whileAsking, {}))
      f();
  }
  QString take(std::deque<QString> &q, const QString &title)
  {
    asked << title;
    during();
    if (q.empty())
      return {};
    QString v = q.front();
    q.pop_front();
    return v;
  }
};
