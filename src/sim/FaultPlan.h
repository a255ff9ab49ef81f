#pragma once

#include <QByteArray>
#include <QString>

// Faults the simulator injects on request: counts the frames it receives and sends and
// decides what reaches the wire.
struct FaultOptions
{
  int corruptFrame = 0; // the Nth frame sent gets a flipped byte (0: never)
  int dropFrame = 0;    // the Nth frame sent is not sent
  int garbageEvery = 0; // garbage bytes before every Nth frame sent
  QByteArray garbage = QByteArray("\x55\xAA", 2);
  int silentAfter = 0;     // frames received after the Nth get no answer
  int vanishAfter = 0;     // after answering the Nth frame received, the port goes away
  int silentAfterSent = 0; // no frame is sent after the Nth
  int vanishAfterSent = 0; // after sending the Nth frame, the port goes away
};

class FaultPlan
{
public:
  explicit FaultPlan(FaultOptions options = {}) : m_options(std::move(options)) {}

  // Counts a received frame; false when it is to go unanswered.
  bool takeReceived();
  // True once the count of frames received, or of frames sent, for vanishing is reached.
  bool shouldVanishAfterReceiving() const
  {
    return m_options.vanishAfter > 0 && m_received >= m_options.vanishAfter;
  }
  bool shouldVanishAfterSending() const
  {
    return m_options.vanishAfterSent > 0 && m_sent >= m_options.vanishAfterSent;
  }
  // The bytes to write for the next frame sent; note says what was done to it.
  QByteArray shapeOutgoing(const QByteArray &frame, QString *note);

private:
  FaultOptions m_options;
  int m_received = 0;
  int m_sent = 0;
};
