#include "link/PortWatcher.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

#include <dbt.h>

namespace {

// Windows tells every top-level window of the program of devices coming and going; a listing
// after each such message shows a plugged adapter at once instead of at the next poll.
class DeviceMessages final : public QAbstractNativeEventFilter
{
public:
  explicit DeviceMessages(QTimer *settle) : m_settle(settle) {}

  bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
  {
    if (type != "windows_generic_MSG")
      return false;
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message == WM_DEVICECHANGE &&
        (msg->wParam == DBT_DEVNODES_CHANGED || msg->wParam == DBT_DEVICEARRIVAL ||
         msg->wParam == DBT_DEVICEREMOVECOMPLETE))
      m_settle->start();
    return false; // the window's own handling goes on
  }

private:
  QTimer *m_settle;
};

} // namespace

bool PortWatcher::startSystemEvents()
{
  if (!m_deviceMessages && QCoreApplication::instance()) {
    auto *filter = new DeviceMessages(&m_settle);
    QCoreApplication::instance()->installNativeEventFilter(filter);
    m_deviceMessages = filter;
  }
  // A program without windows (kelvo-cli ports --watch) is told nothing: the poll stays.
  return false;
}

void PortWatcher::stopSystemEvents()
{
  if (auto *filter = static_cast<DeviceMessages *>(m_deviceMessages)) {
    if (QCoreApplication::instance())
      QCoreApplication::instance()->removeNativeEventFilter(filter);
    delete filter;
    m_deviceMessages = nullptr;
  }
}

void PortWatcher::drainUdev() {}
