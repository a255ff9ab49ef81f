#pragma once

#include <QObject>
#include <QTimer>

class DeviceLink;
class Prompter;

// "Test USB": sends USBTEST and gives exactly one notice per test: "USB connection OK" when
// the processor answers with code 16, "USB not connected." when it has not answered within
// the time-out. An answer that comes with no test waiting (late, or unasked) is only traced.
class ConnectionTest : public QObject
{
  Q_OBJECT
public:
  static constexpr int kTimeoutMs = 1000;

  // Takes over the link's handler for code 16.
  ConnectionTest(DeviceLink &link, Prompter &prompter, QObject *parent = nullptr);
  // Gives the handler back; the link must outlive this.
  ~ConnectionTest() override;
  // Gives the handler back now: answers are ignored from then on.
  void detach();

  // testSerialBtnClick. Sent without checking the connection: a closed port simply leaves
  // the test to time out.
  void start(int timeoutMs = kTimeoutMs);
  bool isWaiting() const { return m_ftime.isActive(); }
  // Stops a waiting test without a notice (the link is shutting down).
  void stop() { m_ftime.stop(); }
  int usbTestNotices() const { return m_usbTestNotices; }

signals:
  void answered();
  void timedOut();

private:
  void usbTestAnswered();
  void ftimeTimer();

  DeviceLink &m_link;
  Prompter &m_prompter;
  QTimer m_ftime;
  int m_usbTestNotices = 0;
};
