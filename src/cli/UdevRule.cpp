/*
 * Resolves a port name to its device node, climbs sysfs from the tty's entry to the USB device and
 * turns the IDs found there into the name and text of a udev rule. findUsbAdapter does the lookup
 * and gives either a filled UsbAdapter or a reason. udevRuleFileName and udevRuleText only format
 * that result and check nothing themselves, so the IDs must have passed the check in
 * findUsbAdapter.
 */
#include "cli/UdevRule.h"

#include "link/NetworkPortName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Major numbers of the UNIX 98 pseudo-terminal slaves (/dev/pts/N).
constexpr unsigned kPtyMajorFirst = 136;
constexpr unsigned kPtyMajorLast = 143;

QString environmentOr(const char *name, const QString &fallback)
{
  // A variable that is set but empty counts as unset, so the default place stays.
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? fallback : value;
}

QString readAttribute(const QDir &device, const QString &name)
{
  QFile file(device.filePath(name));
  // An attribute that cannot be read gives an empty string: harmless for the description, while an
  // ID fails the four-digit check later.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.read(256)).trimmed();
}

// The text goes into a comment of the rule: anything but printable ASCII (a line end above
// all, which would start a rule of the device's choosing) becomes '?'.
QString commentSafe(const QString &raw)
{
  QString safe;
  for (const QChar c : raw.left(80))
    safe += c.unicode() >= 0x20 && c.unicode() < 0x7f ? c : QLatin1Char('?');
  // Joining two missing names leaves a single space; simplified() makes that empty, and
  // udevRuleText then leaves out the parentheses.
  return safe.simplified();
}

bool isPseudoTerminal(const QString &devicePath)
{
  if (devicePath.startsWith(QLatin1String("/dev/pts/")) || devicePath == QLatin1String("/dev/ptmx"))
    return true;
  // Catches a pseudo-terminal slave whose node lies outside /dev/pts, by its major number.
  // /dev/ptmx has another major, so it is matched by name above.
  struct stat st = {};
  if (::stat(QFile::encodeName(devicePath).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
    return false;
  return major(st.st_rdev) >= kPtyMajorFirst && major(st.st_rdev) <= kPtyMajorLast;
}

} // namespace

UdevPlaces UdevPlaces::fromEnvironment()
{
  UdevPlaces places;
  places.sysfs = environmentOr("KELVO_SYSFS_ROOT", places.sysfs);
  places.rulesDir = environmentOr("KELVO_UDEV_RULES_DIR", places.rulesDir);
  places.udevadm = environmentOr("KELVO_UDEVADM", places.udevadm);
  return places;
}

std::optional<UsbAdapter> findUsbAdapter(const QString &port, const QString &sysfsRoot,
                                         QString *why)
{
  if (NetworkPortName::isUrl(port)) {
    *why = QCoreApplication::translate(
               "Cli", "%1 is a port on a serial server; a udev rule belongs on the computer "
                      "that the adapter is plugged into")
               .arg(port);
    return std::nullopt;
  }
  // A bare "ttyUSB0" becomes "/dev/ttyUSB0"; canonicalFilePath then follows symlinks to the real
  // node and is empty when nothing is there.
  const QString named = port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
  const QString device = QFileInfo(named).canonicalFilePath();
  if (device.isEmpty()) {
    *why = QCoreApplication::translate("Cli", "%1 does not exist: is the adapter plugged in?")
               .arg(named);
    return std::nullopt;
  }
  if (isPseudoTerminal(device)) {
    *why = QCoreApplication::translate(
               "Cli", "%1 is a pseudo-terminal, not a USB serial adapter: it has no USB "
                      "vendor and product ID for a udev rule")
               .arg(port);
    return std::nullopt;
  }

  UsbAdapter adapter;
  adapter.port = port;
  adapter.tty = QFileInfo(device).fileName();
  // The root is made canonical because the upward search compares it as a prefix with the
  // canonical start path; a symlink in it would end the search at once.
  const QDir root(QFileInfo(sysfsRoot).canonicalFilePath());
  const QString ttyDir = root.filePath(QStringLiteral("class/tty/") + adapter.tty);
  const QString start = QFileInfo(ttyDir + QStringLiteral("/device")).canonicalFilePath();
  if (root.path().isEmpty() || start.isEmpty()) {
    *why = QCoreApplication::translate(
               "Cli", "%1 (%2) is not a device on a bus (%3 has no device): it has no USB "
                      "vendor and product ID for a udev rule")
               .arg(port, adapter.tty, ttyDir);
    return std::nullopt;
  }
  // The tty hangs below the USB interface, which hangs below the USB device with the IDs:
  // search upwards as udev's ATTRS{} does, never above the sysfs root.
  for (QDir dir(start); dir.path().startsWith(root.path() + '/');
       dir.setPath(dir.path().section('/', 0, -2))) {
    // The nearest directory with both IDs wins. From .../1-2/1-2:1.0/ttyUSB0 the search passes the
    // interface and stops at 1-2, before a hub further up, which has IDs of its own.
    if (!QFileInfo::exists(dir.filePath(QStringLiteral("idVendor"))) ||
        !QFileInfo::exists(dir.filePath(QStringLiteral("idProduct"))))
      continue;
    adapter.vendorId = readAttribute(dir, QStringLiteral("idVendor")).toLower();
    adapter.productId = readAttribute(dir, QStringLiteral("idProduct")).toLower();
    static const QRegularExpression fourHex(QStringLiteral("^[0-9a-f]{4}$"));
    // Both IDs go unescaped into the rule's quoted matches and into its file name, so only hex
    // digits may pass.
    if (!fourHex.match(adapter.vendorId).hasMatch() ||
        !fourHex.match(adapter.productId).hasMatch()) {
      *why =
          QCoreApplication::translate(
              "Cli", "%1: the USB IDs in %2 are not four hex digits each (\"%3\", \"%4\")")
              .arg(port, dir.path(), commentSafe(adapter.vendorId), commentSafe(adapter.productId));
      // The search ends here instead of climbing on, as the next match would be another device,
      // such as the hub.
      return std::nullopt;
    }
    adapter.description = commentSafe(readAttribute(dir, QStringLiteral("manufacturer")) + ' ' +
                                      readAttribute(dir, QStringLiteral("product")));
    return adapter;
  }
  *why = QCoreApplication::translate(
             "Cli", "%1 (%2) is not on USB: it has no USB vendor and product ID for a udev "
                    "rule")
             .arg(port, adapter.tty);
  return std::nullopt;
}

QString udevRuleFileName(const UsbAdapter &adapter)
{
  return QStringLiteral("70-kelvo-processor-%1-%2.rules").arg(adapter.vendorId, adapter.productId);
}

QString udevRuleText(const UsbAdapter &adapter)
{
  QString text = QStringLiteral("# The Kelvo processor's USB serial adapter %1:%2")
                     .arg(adapter.vendorId, adapter.productId);
  if (!adapter.description.isEmpty())
    text += QStringLiteral(" (%1)").arg(adapter.description);
  text += QStringLiteral(
      ", written by kelvo-cli doctor --fix.\n"
      "# The user at the seat and group dialout may use the port; ModemManager leaves it "
      "alone.\n");
  // Fields with == are conditions, the others assign. SUBSYSTEM limits the rule to the tty node,
  // and udev wants both ATTRS matches on the same parent device. No serial number is matched, so a
  // second adapter with the same IDs falls under the rule too.
  text += QStringLiteral("SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", "
                         "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\", GROUP=\"dialout\", "
                         "MODE=\"0660\"\n")
              .arg(adapter.vendorId, adapter.productId);
  return text;
}
