#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <memory>

// The simulator's end of a pseudo-terminal in raw mode. The host opens the other end (the
// path) as its serial port. Both directions can be paced at a wire rate of 10 bits per byte:
// output leaves no faster than the line, and input, which the pty hands over at once, is
// passed on only once each byte would have arrived on the line.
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
  // After open: a symbolic link at `linkPath` to the port, removed when this goes. Replaces
  // only an old link, never a real file.
  bool makeLink(const QString &linkPath, QString *error);

  // 0: as fast as the pty takes them.
  void setWireBaud(int baud) { m_baud = baud; }
  void write(const QByteArray &bytes);
  bool isDrained() const { return m_out.isEmpty(); }
  // Bytes written but not yet read by the process on the other end.
  int unreadByPeer() const;
  // Once a host has the port open: lets go of the simulator's own hold on the other end, so
  // that the host closing it is seen (peerClosed). Only for a run that ends with its host.
  void releaseHold();

signals:
  void bytesReceived(const QByteArray &bytes);
  void drained();
  // After releaseHold: no process has the port open any more.
  void peerClosed();

private:
  void readMaster();
  void deliver(const QByteArray &bytes);
  void pushOut();
  void passOnArrived();

  int m_master = -1;
  int m_slaveHold = -1;
  bool m_held = false;     // the hold was let go (releaseHold)
  bool m_peerGone = false; // seen after the hold was let go
  QString m_path;
  QString m_link; // made by makeLink
  std::unique_ptr<QSocketNotifier> m_readNotifier;
  std::unique_ptr<QSocketNotifier> m_writeNotifier;
  QByteArray m_out;
  int m_baud = 0;
  QTimer m_pace;
  QElapsedTimer m_paceClock;
  double m_credit = 0;

  // Received bytes still on their way down the line; each chunk with the arrival time of its
  // first byte (ns on m_rxClock), bytes following one another every 10 bit times.
  struct Incoming
  {
    QByteArray bytes;
    qint64 firstArrivalNs;
  };
  std::deque<Incoming> m_in;
  qint64 m_lineFreeNs = 0; // when the last received byte is through
  QElapsedTimer m_rxClock;
  QTimer m_rxPace;
};
