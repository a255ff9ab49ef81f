#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Builds frames byte by byte from what the port delivers, drops what does not fit the
// envelope or its checksum, and hands each good frame on once it is out of the buffer.
//
// Silence rule: a partial frame is given up when no byte has come for kSilenceMs (1 s).
// A line at 57600 baud delivers a byte every 0.17 ms and USB serial adapters pass data on
// within a few milliseconds, so a gap of a second inside one frame means its remaining bytes
// were lost. Without the rule, the cut frame would swallow the bytes of the next replies
// until its length field was reached and drop them too. One second stays far above any gap
// inside a frame even at the slowest rates offered (about 90 ms per byte at 110 baud) and
// below the time a user waits before retrying a request. The rule is checked when the next
// bytes arrive, against the time of the last byte.
class ReceiveAssembler
{
public:
  static constexpr qint64 kSilenceMs = 1000;

  using FrameSink = std::function<void(const QByteArray &frame)>;
  using LineSink = std::function<void(const QString &line)>;

  void setFrameSink(FrameSink sink) { m_frameSink = std::move(sink); }
  void setReceiveLogSink(LineSink sink) { m_logSink = std::move(sink); }
  // The port named in the frame traces.
  void setPortName(const QString &port) { m_portName = port; }
  // 0 turns the silence rule off.
  void setSilenceTimeout(qint64 ms) { m_silenceMs = ms; }
  qint64 silenceTimeout() const { return m_silenceMs; }

  // Bytes of one read at time nowMs (a monotonic clock in milliseconds).
  void feed(QByteArrayView bytes, qint64 nowMs);
  void assembleByte(quint8 b);

  const QByteArray &rxBuffer() const { return m_rx; }

private:
  QByteArray m_rx;
  FrameSink m_frameSink;
  LineSink m_logSink;
  qint64 m_silenceMs = kSilenceMs;
  qint64 m_lastByteMs = 0;
  QString m_portName;
};
