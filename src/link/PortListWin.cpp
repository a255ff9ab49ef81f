#include "link/PortList.h"
#include "link/UsbInstanceId.h"

#include <QRegularExpression>

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

namespace portlist {
namespace {

// The device interface class of COM ports (ntddser.h, which needs the driver kit's types).
constexpr GUID kComPortInterface = {
    0x86E0D1E0, 0x8089, 0x11D0, {0x9C, 0xE4, 0x08, 0x00, 0x3E, 0x30, 0x1F, 0x73}};

QString deviceProperty(HDEVINFO set, SP_DEVINFO_DATA *info, DWORD property)
{
  wchar_t buffer[512] = {};
  DWORD type = 0;
  if (!SetupDiGetDeviceRegistryPropertyW(
          set, info, property, &type, reinterpret_cast<BYTE *>(buffer), sizeof buffer - 2, nullptr))
    return {};
  return QString::fromWCharArray(buffer); // a multi-string's first entry
}

QString portNameOf(HDEVINFO set, SP_DEVINFO_DATA *info)
{
  HKEY key = SetupDiOpenDevRegKey(set, info, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
  if (key == INVALID_HANDLE_VALUE)
    return {};
  wchar_t name[64] = {};
  DWORD size = sizeof name - 2, type = 0;
  const LONG rc =
      RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE *>(name), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_SZ ? QString::fromWCharArray(name) : QString();
}

// The instance IDs of the port's device and of its parents, nearest first (a few levels: the
// USB device sits at most two above a port of a maker's bus driver).
QStringList instanceIdChain(DEVINST device)
{
  QStringList chain;
  for (int level = 0; level < 4; ++level) {
    wchar_t id[MAX_DEVICE_ID_LEN + 1] = {};
    if (CM_Get_Device_IDW(device, id, MAX_DEVICE_ID_LEN, 0) != CR_SUCCESS)
      break;
    chain << QString::fromWCharArray(id);
    DEVINST parent = 0;
    if (CM_Get_Parent(&parent, device, 0) != CR_SUCCESS)
      break;
    device = parent;
  }
  return chain;
}

// The ports Windows lists for serial devices, with what the device tells of itself.
QList<PortEntry> setupApiPorts()
{
  QList<PortEntry> out;
  HDEVINFO set = SetupDiGetClassDevsW(&kComPortInterface, nullptr, nullptr,
                                      DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE)
    return out;
  SP_DEVINFO_DATA info{};
  info.cbSize = sizeof info;
  for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &info); ++i) {
    PortEntry e;
    e.path = portNameOf(set, &info);
    if (e.path.isEmpty())
      continue;
    e.description = deviceProperty(set, &info, SPDRP_FRIENDLYNAME);
    if (e.description.isEmpty())
      e.description = deviceProperty(set, &info, SPDRP_DEVICEDESC);
    e.manufacturer = deviceProperty(set, &info, SPDRP_MFG);
    readUsbInstanceIds(instanceIdChain(info.DevInst), e);
    out << e;
  }
  SetupDiDestroyDeviceInfoList(set);
  return out;
}

// HARDWARE\DEVICEMAP\SERIALCOMM: every COM port a driver made, also those SetupAPI does not
// list (built-in ports of old machines, Wine's).
QStringList deviceMapPorts()
{
  QStringList out;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return out;
  for (DWORD i = 0;; ++i) {
    wchar_t valueName[256];
    wchar_t data[64] = {};
    DWORD nameSize = 255, dataSize = sizeof data - 2, type = 0;
    const LONG rc = RegEnumValueW(key, i, valueName, &nameSize, nullptr, &type,
                                  reinterpret_cast<BYTE *>(data), &dataSize);
    if (rc != ERROR_SUCCESS)
      break;
    if (type == REG_SZ)
      out << QString::fromWCharArray(data);
  }
  RegCloseKey(key);
  return out;
}

int comNumber(const QString &name)
{
  return name.mid(3).toInt();
}

} // namespace

QList<PortEntry> systemPorts()
{
  QList<PortEntry> out = setupApiPorts();
  for (const QString &name : deviceMapPorts()) {
    bool seen = false;
    for (const PortEntry &e : std::as_const(out))
      seen = seen || e.path.compare(name, Qt::CaseInsensitive) == 0;
    if (!seen) {
      PortEntry e;
      e.path = name;
      out << e;
    }
  }
  // COM2 before COM10, as people count them.
  std::sort(out.begin(), out.end(), [](const PortEntry &a, const PortEntry &b) {
    const bool ca = a.path.startsWith(QLatin1String("COM"), Qt::CaseInsensitive);
    const bool cb = b.path.startsWith(QLatin1String("COM"), Qt::CaseInsensitive);
    if (ca && cb && comNumber(a.path) != comNumber(b.path))
      return comNumber(a.path) < comNumber(b.path);
    return a.path < b.path;
  });
  return out;
}

bool namedPortExists(const QString &path)
{
  // A COM name exists while the system maps it to a device.
  static const QRegularExpression com(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?(COM\\d+)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(path);
  if (!m.hasMatch())
    return GetFileAttributesW(path.toStdWString().c_str()) != INVALID_FILE_ATTRIBUTES;
  const QString name = m.captured(1).toUpper();
  wchar_t target[512];
  if (QueryDosDeviceW(name.toStdWString().c_str(), target, 511) != 0)
    return true;
  // A name that is no device object yet may still lead to one (Wine's dosdevices links): it
  // is there unless opening it says it is not. Asked for no access, and never held.
  const std::wstring device = (QStringLiteral("\\\\.\\") + name).toStdWString();
  HANDLE h = CreateFileW(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    return true;
  }
  const DWORD code = GetLastError();
  return code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND;
}

} // namespace portlist
