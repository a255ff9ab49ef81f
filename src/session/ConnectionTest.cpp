/*
 * Runs a single-shot timer against the processor's USBTEST answer, and whichever comes first ends
 * the test. The running timer is itself the mark of a waiting test, so stopping it makes later
 * answers count as unasked.
 */
#include "session/ConnectionTest.h"

#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"

UserMessage ConnectionTest::message(Result result)
{
  if (result == Result::Answered)
    return {QStringLiteral("USB Test:"), QStringLiteral("USB connection OK"),
            Prompter::Icon::Information};
  return {QStringLiteral("USB Test"), QStringLiteral("USB not connected."),
          Prompter::Icon::Warning};
}

ConnectionTest::ConnectionTest(DeviceLink &link, QObject *parent) : QObject(parent), m_link(link)
{
  m_ftime.setSingleShot(true);
  m_ftime.setInterval(kTimeoutMs);
  connect(&m_ftime, &QTimer::timeout, this, &ConnectionTest::ftimeTimer);
  m_link.dispatcher().setHandler(USBTEST, [this](const QByteArray &) { usbTestAnswered(); });
}

ConnectionTest::~ConnectionTest()
{
  detach();
}

void ConnectionTest::detach()
{
  // An empty handler replaces the lambda, which holds this object and must not be called after its
  // destruction.
  m_link.dispatcher().setHandler(USBTEST, {});
}

void ConnectionTest::start(int timeoutMs)
{
  m_link.send(usbTestFrame());
  m_usbTestNotices = 0;
  // Starting again while a test waits restarts the timer, so the two calls share one end.
  m_ftime.start(timeoutMs);
}

void ConnectionTest::usbTestAnswered()
{
  // Only the test that is waiting ends; otherwise a late answer would follow
  // "USB not connected." with a contradicting "USB connection OK".
  if (!m_ftime.isActive()) {
    debugText(QStringLiteral("USBTEST answer without a waiting test"));
    return;
  }
  m_ftime.stop();
  m_usbTestNotices = 0;
  emit ended(Result::Answered);
}

void ConnectionTest::ftimeTimer()
{
  m_ftime.stop();
  // A time-out already reported for this test is not reported twice.
  if (m_usbTestNotices != 0)
    return;
  ++m_usbTestNotices;
  emit ended(Result::Unanswered);
}
