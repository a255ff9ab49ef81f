#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "sim/PresetBank.h"

// The simulated processor: answers each request of the host the way the real one does, runs
// the firmware loader, and checks the host's answers to the frames it sends unasked.
class SimProcessor : public QObject
{
  Q_OBJECT
public:
  // How long the host has to answer GETADDR or SIGNOFF before the check fails.
  static constexpr int kAnswerWindowMs = 3000;

  explicit SimProcessor(PresetBank *bank, QObject *parent = nullptr);

  void handleFrame(const QByteArray &frame);

  // Frames sent unasked.
  void sendGetAddr();
  void sendSignOff();
  void sendQuiet();

  // The image received by the loader so far (whole blocks).
  QByteArray firmwareImage() const { return m_image; }

signals:
  void reply(const QByteArray &frame);
  // Events and check results for the trace.
  void note(const QString &line);
  // The presets or the PIN changed.
  void stateChanged();
  // The loader took the last block.
  void firmwareComplete(const QByteArray &image);

private:
  enum class Expect { Nothing, AddrAnswer, SignOff };

  void handleLoaderBlock(const QByteArray &frame);
  void checkAnswer(const QByteArray &frame);
  void expect(Expect what);
  QByteArray presetFrame(quint16 code, int slot) const;

  PresetBank *m_bank;
  // Loader
  bool m_loading = false;
  int m_blockCount = 0;
  int m_nextBlock = 0;
  QByteArray m_image;
  // Answer checks
  Expect m_expect = Expect::Nothing;
  int m_expectSerial = 0;
  QElapsedTimer m_sentAt;
};
