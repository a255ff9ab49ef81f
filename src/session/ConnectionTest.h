#pragma once

#include "session/Prompter.h"

#include <QObject>
#include <QTimer>

class DeviceLink;

// The connection test ("Test USB"), a flow of the session: sends USBTEST and ends exactly
// once per test, Answered when the processor answers with code 16, Unanswered when it has not
// within the time-out. An answer that comes with no test waiting (late, or unasked) is only
// traced. The test shows nothing itself: message() words its end for the front ends.
class ConnectionTest : public QObject
{
  Q_OBJECT
public:
  enum class Result { Answered, Unanswered };
  Q_ENUM(Result)

  static constexpr int kTimeoutMs = 1000;

  // "USB connection OK" or "USB not connected.", with the title and icon of its notice.
  static UserMessage message(Result result);

  // Takes over the link's handler for code 16.
  explicit ConnectionTest(DeviceLink &link, QObject *parent = nullptr);
  // Gives the handler back; the link must outlive this.
  ~ConnectionTest() override;
  // Gives the handler back now: answers are ignored from then on.
  void detach();

  // testSerialBtnClick. Sent without checking the connection: a closed port simply leaves
  // the test to time out.
  void start(int timeoutMs = kTimeoutMs);
  bool isWaiting() const { return m_ftime.isActive(); }
  // Stops a waiting test without an end (the link is shutting down).
  void stop() { m_ftime.stop(); }
  int usbTestNotices() const { return m_usbTestNotices; }

signals:
  void ended(ConnectionTest::Result result);

private:
  void usbTestAnswered();
  void ftimeTimer();

  DeviceLink &m_link;
  QTimer m_ftime;
  int m_usbTestNotices = 0;
};
