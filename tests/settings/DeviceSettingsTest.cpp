#include "settings/DeviceSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DeviceSettings, DefaultPinFromTheFileOrBuiltIn)
{
  struct Case
  {
    const char *name;
    QByteArray file; // empty: no file
    const char *pin;
  } cases[] = {
      {"NoFile", {}, "6874"},
      {"NoKey", "[sys_config]\ntitle=Bench\n", "6874"},
      {"Stored", "[settings]\ndefaultPin=1234\n", "1234"},
      {"NotFourDigits", "[settings]\ndefaultPin=12a4\n", "6874"},
      {"TooLong", "[settings]\ndefaultPin=12345\n", "6874"},
  };
  for (const Case &c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    if (!c.file.isEmpty()) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    const DeviceSettings s(path);
    EXPECT_EQ(s.defaultPin().toStdString(), c.pin) << c.name;
    EXPECT_EQ(s.linkSettings().defaultPin.toStdString(), c.pin) << c.name;
    EXPECT_FALSE(QFile::exists(path) && c.file.isEmpty()) << c.name << ": reading created the file";
  }
}

TEST(DeviceSettings, ValuesWrittenAreReadBackBesideTheCaptionKeys)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("config.ini"));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[sys_config]\ntitle=Bench\n");
  }
  DeviceSettings s(path);
  ASSERT_TRUE(s.setValue(QStringLiteral("defaultPin"), QStringLiteral("0042")));
  EXPECT_EQ(DeviceSettings(path).defaultPin(), QStringLiteral("0042"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("title=Bench"));
}
