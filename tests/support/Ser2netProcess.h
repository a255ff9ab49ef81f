#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

// Runs the system's ser2net for a test or a benchmark: one TCP accepter on 127.0.0.1 for each
// serial device added, raw or telnet with RFC 2217, from a configuration written into dir.
class Ser2netProcess
{
public:
  enum class Kind { Rfc2217, Raw };

  explicit Ser2netProcess(QString dir);
  ~Ser2netProcess();
  Ser2netProcess(const Ser2netProcess &) = delete;
  Ser2netProcess &operator=(const Ser2netProcess &) = delete;

  // The ser2net program, or empty when it is not installed.
  static QString executable();

  // Adds an accepter for device on a free port; returns its URL (rfc2217:// or socket://).
  QString add(const QString &device, Kind kind);
  // Starts ser2net and waits until every accepter listens; false with errorText() otherwise.
  bool start(int timeoutMs = 10000);
  // Ends it at once (SIGKILL): its connections close as a crashed server's would.
  void kill();
  void stop();

  QString errorText() const { return m_error; }
  QString log() const;

private:
  struct Accepter
  {
    QString device;
    Kind kind;
    quint16 port;
  };
  bool listening(quint16 port) const;

  QString m_dir;
  std::vector<Accepter> m_accepters;
  QProcess m_process;
  QString m_error;
};
