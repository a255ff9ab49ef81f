// What the COM port list takes from Windows' device instance IDs: the adapter's IDs, its
// serial number only where the adapter has one, and the name that stays with the adapter.
#include "link/UsbInstanceId.h"

#include <gtest/gtest.h>

TEST(UsbInstanceId, ReadsTheAdapterFromThePortAndItsParents)
{
  const struct
  {
    const char *name;
    QStringList chain; // the port's device first
    int vendorId, productId;
    const char *serial, *byId;
  } rows[] = {
      {"UsbSerialDevice",
       {"USB\\VID_0403&PID_6001\\A50285BI", "USB\\ROOT_HUB30\\4&1B2C&0&0"},
       0x0403,
       0x6001,
       "A50285BI",
       "USB\\VID_0403&PID_6001\\A50285BI"},
      {"BusDriverPortUnderItsAdapter",
       {"FTDIBUS\\VID_0403+PID_6015+DN04ABCDA\\0000", "USB\\VID_0403&PID_6015\\DN04ABCD"},
       0x0403,
       0x6015,
       "DN04ABCD",
       "USB\\VID_0403&PID_6015\\DN04ABCD"},
      {"InterfaceOfACompositeDevice",
       {"USB\\VID_2341&PID_0043&MI_00\\6&1A2B3C4D&0&0000", "USB\\VID_2341&PID_0043\\8573532"},
       0x2341,
       0x0043,
       "8573532",
       "USB\\VID_2341&PID_0043\\8573532"},
      {"NoSerialNumberWindowsMadeOneUp",
       {"USB\\VID_1A86&PID_7523\\5&2A2F4A0B&0&2"},
       0x1a86,
       0x7523,
       "",
       "USB\\VID_1A86&PID_7523\\5&2A2F4A0B&0&2"},
      {"LowerCaseIds",
       {"usb\\vid_10c4&pid_ea60\\0001"},
       0x10c4,
       0xea60,
       "0001",
       "usb\\vid_10c4&pid_ea60\\0001"},
      {"BuiltInPort", {"ACPI\\PNP0501\\1", "ACPI\\PNP0A08\\0"}, -1, -1, "", ""},
      {"Nothing", {}, -1, -1, "", ""},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    PortEntry e;
    readUsbInstanceIds(row.chain, e);
    EXPECT_EQ(e.vendorId, row.vendorId);
    EXPECT_EQ(e.productId, row.productId);
    EXPECT_EQ(e.serialNumber, QString::fromLatin1(row.serial));
    EXPECT_EQ(e.byIdName, QString::fromLatin1(row.byId));
  }
}
