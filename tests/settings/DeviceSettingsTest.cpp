/*
 * Checks how device settings are read from and written to an INI file, and what a caller gets when
 * a value is missing or unusable. Each case works on a config.ini path in a temporary folder of
 * its own, so no case sees the values of another. The text is written first and a DeviceSettings
 * is then opened on that path. An unusable value gives way to a default, and for quitWhenPortLost
 * an error text is expected too.
 */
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
  // The two malformed values fail for different reasons: 12a4 has the right length but a letter,
  // 12345 has only digits but one too many. Both give the built-in PIN.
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
    // The link settings are built separately from the getter, so the fallback has to show up in
    // them as well.
    EXPECT_EQ(s.linkSettings().defaultPin.toStdString(), c.pin) << c.name;
    EXPECT_FALSE(QFile::exists(path) && c.file.isEmpty()) << c.name << ": reading created the file";
  }
}

TEST(DeviceSettings, ValuesWrittenAreReadBackBesideTheCaptionKeys)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("config.ini"));
  {
    // The inner scope closes the file, so its text is on disk before the settings object opens the
    // same path.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[sys_config]\ntitle=Bench\n");
  }
  DeviceSettings s(path);
  ASSERT_TRUE(s.setValue(QStringLiteral("defaultPin"), QStringLiteral("0042")));
  // A second object on the same path reads the value back. The PIN has to stay text, since as a
  // number 0042 would lose its zeros.
  EXPECT_EQ(DeviceSettings(path).defaultPin(), QStringLiteral("0042"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("title=Bench"));
}

// Whether the window ends with the processor's port: off unless asked; a value that is neither
// is named, with the file, and leaves the window open.
TEST(DeviceSettings, QuitWhenPortLostOnlyWhenAskedAndAnUnusableValueIsNamed)
{
  // NotSet and Unusable both leave quit false; only the error tells them apart.
  const struct
  {
    const char *name;
    QByteArray file;
    bool quit;
    bool error;
  } cases[] = {
      {"NotSet", "[settings]\ndefaultPin=1234\n", false, false},
      {"True", "[settings]\nquitWhenPortLost=true\n", true, false},
      {"One", "[settings]\nquitWhenPortLost=1\n", true, false},
      {"False", "[settings]\nquitWhenPortLost=False\n", false, false},
      {"Unusable", "[settings]\nquitWhenPortLost=sometimes\n", false, true},
  };
  for (const auto &c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.file);
    // This file object lives until the end of the loop body, so it is closed by hand to flush the
    // text before it is read.
    f.close();
    QString error;
    EXPECT_EQ(DeviceSettings(path).quitWhenPortLost(&error), c.quit) << c.name;
    EXPECT_EQ(!error.isEmpty(), c.error) << c.name;
    if (c.error) {
      EXPECT_TRUE(error.contains("quitWhenPortLost") && error.contains(path) &&
                  error.contains("\"sometimes\""))
          << error.toStdString();
      EXPECT_EQ(DeviceSettings(path).problem(), error) << "reported where every setting is checked";
    }
  }
}
