#include "link/SerialPort.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <atomic>
#include <cstring>
#include <thread>

#include <windows.h>

namespace {

constexpr DWORD kReadWaitMs = 100;      // a read returns after this with nothing, to look at stop
constexpr DWORD kWriteTimeoutMs = 5000; // a write the device does not take in this fails
constexpr qint64 kMaxWaiting = 1 << 20; // bytes held for the reader before the port is dropped

QString systemMessage(DWORD code)
{
  wchar_t *text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
  QString out = n ? QString::fromWCharArray(text, int(n)).trimmed() : QString();
  LocalFree(text);
  return out.isEmpty() ? QStringLiteral("Windows error %1").arg(code) : out;
}

// "COM3", "com3" and "\\.\COM3" all name the device \\.\COM3; any other name is used as given.
QString devicePath(const QString &name)
{
  static const QRegularExpression com(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?(COM\\d+)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(name);
  return m.hasMatch() ? QStringLiteral("\\\\.\\") + m.captured(1).toUpper() : name;
}

// A COM port through the Win32 API. A worker thread reads with overlapped ReadFile calls
// whose time-outs make each return as soon as a byte arrives (or empty after kReadWaitMs), so
// nothing depends on WaitCommEvent; writes are overlapped calls waited for on the caller's
// thread, with a bound.
class WinSerialPort final : public SerialPort
{
public:
  explicit WinSerialPort(QObject *parent) : SerialPort(parent) {}
  ~WinSerialPort() override { close(); }

  void setPortName(const QString &name) override { m_name = name; }
  QString portName() const override { return m_name; }

  bool setBaudRate(qint32 baudRate) override
  {
    m_baud = baudRate;
    return m_handle == INVALID_HANDLE_VALUE || applyState();
  }

  bool open() override
  {
    if (isOpen())
      return true;
    const std::wstring path = devicePath(m_name).toStdWString();
    // No sharing: a second program gets "access denied" while this one holds the port.
    m_handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED, nullptr);
    if (m_handle == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      fail(code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND     ? DeviceNotFoundError
           : code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ? PermissionError
                                                                            : OpenError,
           code == ERROR_ACCESS_DENIED ? QStringLiteral("Access denied: the port is in use by "
                                                        "another program")
                                       : systemMessage(code));
      return false;
    }
    COMMTIMEOUTS timeouts{};
    // Return at once with the bytes that came, else wait for the first one up to the bound.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = kReadWaitMs;
    timeouts.WriteTotalTimeoutConstant = kWriteTimeoutMs;
    if (!applyState() || !SetCommTimeouts(m_handle, &timeouts)) {
      const DWORD code = GetLastError();
      CloseHandle(m_handle);
      m_handle = INVALID_HANDLE_VALUE;
      fail(UnsupportedOperationError, systemMessage(code));
      return false;
    }
    SetupComm(m_handle, 8192, 8192);
    PurgeComm(m_handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    m_stop = false;
    m_reader = std::thread([this] { readLoop(); });
    return true;
  }

  void close() override
  {
    if (m_handle == INVALID_HANDLE_VALUE)
      return;
    m_stop = true;
    CancelIoEx(m_handle, nullptr);
    if (m_reader.joinable())
      m_reader.join();
    CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
    QMutexLocker lock(&m_mutex);
    m_waiting.clear();
  }

  bool isOpen() const override { return m_handle != INVALID_HANDLE_VALUE; }

  void clearModemLines() override
  {
    // SetCommState has DTR and RTS off already; these only make it so on drivers that
    // keep the lines' last state.
    EscapeCommFunction(m_handle, CLRDTR);
    EscapeCommFunction(m_handle, CLRRTS);
  }

  qint64 write(const QByteArray &bytes) override
  {
    if (!isOpen()) {
      fail(NotOpenError, QStringLiteral("The port is not open"));
      return -1;
    }
    OVERLAPPED ov{};
    ov.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD written = 0;
    BOOL ok = WriteFile(m_handle, bytes.constData(), DWORD(bytes.size()), &written, &ov);
    if (!ok && GetLastError() == ERROR_IO_PENDING)
      ok = GetOverlappedResult(m_handle, &ov, &written, TRUE);
    const DWORD code = ok ? 0 : GetLastError();
    CloseHandle(ov.hEvent);
    if (!ok) {
      fail(lostCode(code) ? ResourceError : WriteError, systemMessage(code));
      return -1;
    }
    if (written != DWORD(bytes.size())) {
      fail(TimeoutError,
           QStringLiteral("The port took %1 of %2 bytes in time").arg(written).arg(bytes.size()));
      return qint64(written);
    }
    return qint64(written);
  }

  qint64 read(char *bytes, qint64 count) override
  {
    QMutexLocker lock(&m_mutex);
    const qint64 n = qMin(count, qint64(m_waiting.size()));
    memcpy(bytes, m_waiting.constData(), size_t(n));
    m_waiting.remove(0, n);
    return n;
  }

  bool waitForBytesWritten(int) override { return isOpen(); } // writes complete in write()
  bool requestLowLatency() override { return false; }         // the drivers' own setting

  SerialPortError error() const override { return m_error; }
  QString errorString() const override { return m_errorString; }
  void clearError() override
  {
    m_error = NoError;
    m_errorString.clear();
  }

private:
  static bool lostCode(DWORD code)
  {
    // What a USB adapter's driver answers once the device has left.
    return code == ERROR_ACCESS_DENIED || code == ERROR_BAD_COMMAND ||
           code == ERROR_DEVICE_NOT_CONNECTED || code == ERROR_GEN_FAILURE ||
           code == ERROR_INVALID_HANDLE || code == ERROR_FILE_NOT_FOUND;
  }

  bool applyState()
  {
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    if (!GetCommState(m_handle, &dcb))
      return false;
    dcb.BaudRate = DWORD(m_baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    if (SetCommState(m_handle, &dcb))
      return true;
    if (m_handle != INVALID_HANDLE_VALUE && isOpen())
      fail(UnsupportedOperationError, systemMessage(GetLastError()));
    return false;
  }

  void fail(SerialPortError error, const QString &text)
  {
    m_error = error;
    m_errorString = text;
    emit errorOccurred(error);
  }

  // On the worker thread: one overlapped read of up to `count` bytes; false with `code` set
  // when it failed.
  bool readInto(OVERLAPPED &ov, char *into, DWORD count, DWORD &got, DWORD &code)
  {
    ResetEvent(ov.hEvent);
    got = 0;
    BOOL ok = ReadFile(m_handle, into, count, &got, &ov);
    if (!ok && GetLastError() == ERROR_IO_PENDING)
      ok = GetOverlappedResult(m_handle, &ov, &got, TRUE);
    code = ok ? 0 : GetLastError();
    return ok;
  }

  // On the worker thread: everything read is handed to the port's own thread. Each round
  // waits for one byte (up to kReadWaitMs), then takes what else has come, which is there
  // already: a read of more bytes than have come is not cut short by every driver (Wine's
  // waits for all of them), and waiting for one is the same everywhere.
  void readLoop()
  {
    OVERLAPPED ov{};
    ov.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    char buffer[4096];
    while (!m_stop) {
      DWORD got = 0, code = 0;
      bool ok = readInto(ov, buffer, 1, got, code);
      if (ok && got == 1) {
        COMSTAT stat{};
        DWORD errors = 0;
        DWORD more = 0;
        if (ClearCommError(m_handle, &errors, &stat) && stat.cbInQue > 0)
          ok = readInto(ov, buffer + 1, qMin(stat.cbInQue, DWORD(sizeof buffer - 1)), more, code);
        got += more;
      }
      if (m_stop)
        break;
      if (!ok) {
        if (code == ERROR_OPERATION_ABORTED)
          continue; // a cancelled read (ClearCommError ends the condition)
        QMetaObject::invokeMethod(
            this, [this, code] { lostOnWorker(code); }, Qt::QueuedConnection);
        break;
      }
      if (got == 0)
        continue;
      bool tooMuch = false;
      {
        QMutexLocker lock(&m_mutex);
        m_waiting.append(buffer, qsizetype(got));
        tooMuch = m_waiting.size() > kMaxWaiting;
      }
      if (tooMuch) {
        QMetaObject::invokeMethod(
            this, [this] { lostOnWorker(ERROR_NOT_ENOUGH_MEMORY); }, Qt::QueuedConnection);
        break;
      }
      QMetaObject::invokeMethod(this, &SerialPort::readyRead, Qt::QueuedConnection);
    }
    CloseHandle(ov.hEvent);
  }

  void lostOnWorker(DWORD code)
  {
    if (!isOpen())
      return;
    fail(ResourceError, code == ERROR_NOT_ENOUGH_MEMORY
                            ? QStringLiteral("More bytes came than were read")
                            : systemMessage(code));
  }

  QString m_name;
  qint32 m_baud = 57600;
  HANDLE m_handle = INVALID_HANDLE_VALUE;
  std::thread m_reader;
  std::atomic<bool> m_stop{false};
  QMutex m_mutex;
  QByteArray m_waiting;
  SerialPortError m_error = NoError;
  QString m_errorString;
};

} // namespace

std::unique_ptr<SerialPort> SerialPort::create(QObject *parent)
{
  return std::make_unique<WinSerialPort>(parent);
}
