// The gateway file that lists a gateway's processors, and the module's record of the image each
// processor was committed with.
#include "cli/commands/MenderGateway.h"
#include "support/FileBytes.h"
#include "support/NamedRows.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namedrows::PrintTo;

// One file text and what must come of it. errorContains picks the half that counts: null means the
// text is read and ports and passwordFile are compared, otherwise the text is refused and those
// two are ignored.
struct GatewayCase
{
  const char *name;
  const char *text;
  QStringList ports;         // when read
  const char *passwordFile;  // when read
  const char *errorContains; // when refused
};

class GatewayFile : public ::testing::TestWithParam<GatewayCase>
{
};

TEST_P(GatewayFile, ReadsPortsAndSettingsOrSaysWhichLineIsWrong)
{
  const GatewayCase &c = GetParam();
  QString error;
  const auto gateway = MenderGateway::parse(c.text, &error);
  // A refused text gives no gateway at all, not a partial one with the ports before the bad line.
  // The early return keeps the checks below from reading an empty optional.
  if (c.errorContains) {
    ASSERT_FALSE(gateway.has_value());
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorContains))) << error.toStdString();
    return;
  }
  ASSERT_TRUE(gateway.has_value()) << error.toStdString();
  // The list is compared as a whole, so the ports must also keep the order they have in the file.
  EXPECT_EQ(gateway->ports, c.ports);
  // A file without the setting gives an empty path, not an error.
  EXPECT_EQ(gateway->servicePasswordFile, QString::fromUtf8(c.passwordFile));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GatewayFile,
    ::testing::Values(
        GatewayCase{"EveryKindOfPort",
                    "/dev/ttyUSB0\n/dev/serial/by-id/usb-FTDI_A1-if00-port0\n"
                    "rfc2217://rack3.example:4001\nsocket://10.0.5.20:4001\n",
                    {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_A1-if00-port0",
                     "rfc2217://rack3.example:4001", "socket://10.0.5.20:4001"},
                    "",
                    nullptr},
        GatewayCase{"CommentsBlankLinesAndSpaces",
                    "# site 4\n\n  /dev/ttyUSB1   # rack left\r\n\t\n",
                    {"/dev/ttyUSB1"},
                    "",
                    nullptr},
        GatewayCase{"ServicePasswordFile",
                    "service-password-file = /etc/kelvo/pw\n/dev/ttyUSB0\n",
                    {"/dev/ttyUSB0"},
                    "/etc/kelvo/pw",
                    nullptr},
        GatewayCase{"NoProcessor", "# nothing yet\n", {}, "", "lists no processor"},
        GatewayCase{"PortTwice", "/dev/ttyUSB0\n/dev/ttyUSB0\n", {}, "", "line 2"},
        GatewayCase{"BareDeviceName", "ttyUSB0\n", {}, "", "line 1: \"ttyUSB0\" is not a port"},
        GatewayCase{"UrlWithoutPort", "rfc2217://rack3\n", {}, "", "is not a port"},
        GatewayCase{"UnknownSetting",
                    "password = hunter2\n/dev/ttyUSB0\n",
                    {},
                    "",
                    "unknown setting \"password\""},
        GatewayCase{"RelativePasswordFile",
                    "service-password-file = pw.txt\n/dev/ttyUSB0\n",
                    {},
                    "",
                    "absolute path"}),
    [](const ::testing::TestParamInfo<GatewayCase> &info) { return std::string(info.param.name); });

TEST(MenderGatewayFile, MissingFileIsAnErrorNamingIt)
{
  QTemporaryDir dir;
  QString error;
  // The path in the message is what lets an operator find the file that was expected.
  EXPECT_FALSE(MenderGateway::read(dir.filePath("none"), &error).has_value());
  EXPECT_TRUE(error.contains(dir.filePath("none"))) << error.toStdString();
  // A folder is not a gateway file, and reading it never blocks.
  EXPECT_FALSE(MenderGateway::read(dir.path(), &error).has_value());
}

TEST(MenderStoreKeys, PortsThatLookAlikeGetTheirOwnFolders)
{
  // The first two ports differ by one underscore only. Slashes become underscores in the key, so
  // the readable part alone cannot always keep ports apart; what follows the dash has to.
  const QString a = MenderStore::processorKey("/dev/ttyUSB0");
  const QString b = MenderStore::processorKey("/dev/ttyUSB_0");
  const QString c = MenderStore::processorKey("rfc2217://rack3:4001");
  EXPECT_NE(a, b);
  // The leading slash is dropped and the inner one replaced: "/dev/ttyUSB0" starts as
  // "dev_ttyUSB0-".
  EXPECT_TRUE(a.startsWith("dev_ttyUSB0-")) << a.toStdString();
  // A slash in the key would turn one folder into nested ones.
  EXPECT_FALSE(c.contains(u'/')) << c.toStdString();
  // The key must be the same on each call, or a later run would not find what was committed for
  // the port.
  EXPECT_EQ(MenderStore::processorKey("/dev/ttyUSB0"), a);
}

TEST(MenderStoreCommitted, AnImageThatNoLongerMatchesItsRecordIsNoRollbackTarget)
{
  QTemporaryDir dir;
  MenderStore store(dir.path());
  const QString port = "/dev/ttyUSB0";
  QString why;
  // A port with no commit yet is reported with a reason, so the caller can tell it from a damaged
  // image.
  EXPECT_FALSE(store.committed(port, &why).has_value());
  EXPECT_TRUE(why.contains("no image was committed")) << why.toStdString();

  writeBytes(dir.filePath("new.bin"), QByteArray(3000, 'x'));
  QString error;
  // The digest is computed from the same file that is committed; it is the record the stored image
  // is held against later.
  ASSERT_TRUE(store.commit(
      port, dir.filePath("new.bin"),
      {{"sha256", menderFileSha256(dir.filePath("new.bin"))}, {"artifact", "v7"}}, &error))
      << error.toStdString();
  const auto committed = store.committed(port, &why);
  ASSERT_TRUE(committed.has_value()) << why.toStdString();
  EXPECT_EQ(committed->artifact, "v7");
  // The image is read through the path that committed() returned, so this checks the stored file
  // itself and not only its record.
  EXPECT_EQ(bytesOf(committed->imagePath), QByteArray(3000, 'x'));

  // GIVEN the stored bytes changed on disk WHEN asked again THEN no image to go back to.
  writeBytes(committed->imagePath, QByteArray(3000, 'y'));
  // The new bytes have the same length, 3000, so a check of the size alone would not notice the
  // change; the digest does.
  EXPECT_FALSE(store.committed(port, &why).has_value());
  EXPECT_TRUE(why.contains("no longer matches")) << why.toStdString();
}

} // namespace
