#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

// The simulator's end of a pseudo-terminal in raw mode. The host opens the other end (the
// path) as its serial port. Output can be paced at a wire rate of 10 bits per byte.
class PtyPort : public QObject
{
  Q_OBJECT
public:
  explicit PtyPort(QObject *parent = nullptr);
  ~PtyPort() override;

  bool open(QString *error);
  // Closes the pty; the host's port reads end with an error from then on.
  void close();
  QString path() const { return m_path; }

  // 0: as fast as the pty takes them.
  void setWireBaud(int baud) { m_baud = baud; }
  void write(const QByteArray &bytes);
  bool isDrained() const { return m_out.isEmpty(); }
  // Bytes written but not yet read by the process on the other end.
  int unreadByPeer() const;

signals:
  void bytesReceived(const QByteArray &bytes);
  void drained();

private:
  void readMaster();
  void pushOut();

  int m_master = -1;
  int m_slaveHold = -1;
  QString m_path;
  std::unique_ptr<QSocketNotifier> m_readNotifier;
  std::unique_ptr<QSocketNotifier> m_writeNotifier;
  QByteArray m_out;
  int m_baud = 0;
  QTimer m_pace;
  QElapsedTimer m_paceClock;
  double m_credit = 0;
};
