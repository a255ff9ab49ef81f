#pragma once

#include <QString>

#include <optional>

// The udev rule that `kelvo-cli doctor --fix` writes for the USB serial adapter of a port: the
// port goes to the user at the seat (uaccess) and to group dialout, and ModemManager leaves it
// alone. The IDs come from sysfs, so the rule names the adapter actually plugged in.

// Where the system is. Tests point these at a fake sysfs tree, a temporary rules folder and a
// stand-in for udevadm through KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM.
struct UdevPlaces
{
  QString sysfs = QStringLiteral("/sys");
  QString rulesDir = QStringLiteral("/etc/udev/rules.d");
  QString udevadm = QStringLiteral("udevadm");

  static UdevPlaces fromEnvironment();
};

struct UsbAdapter
{
  QString port;        // as named
  QString tty;         // the kernel's name of the tty, e.g. ttyUSB0
  QString vendorId;    // four lower-case hex digits
  QString productId;   // four lower-case hex digits
  QString description; // manufacturer and product as the adapter names itself, made safe
};

// The adapter behind `port` (a device path, a symlink to one, or a bare tty name), or nothing
// with the reason in *why: a serial server's URL, a pseudo-terminal, a missing device, a tty
// without USB IDs.
std::optional<UsbAdapter> findUsbAdapter(const QString &port, const QString &sysfsRoot,
                                         QString *why);

// 70-kelvo-processor-VVVV-PPPP.rules: before 73-seat-late.rules, which turns the uaccess tag
// into the seat user's access.
QString udevRuleFileName(const UsbAdapter &adapter);
QString udevRuleText(const UsbAdapter &adapter);
