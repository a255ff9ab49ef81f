// The settings file as the commands meet it: where an installed program keeps it, a folder
// created for its owner only, and a file or a setting that is there but cannot be used told
// as a problem naming both, never read as the defaults.
#include "settings/ConfigFile.h"
#include "settings/ConfigLocation.h"
#include "settings/DeviceSettings.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(ConfigLocation, AnInstalledProgramNeverWritesBesideItself)
{
  QTemporaryDir dir;
  const QString user = dir.filePath(QStringLiteral("user"));
  // /usr/bin can be written by root: the rule, not the permission, keeps it clean.
  EXPECT_EQ(ConfigLocation({QStringLiteral("/usr/bin"), user}).iniPath(),
            QDir(user).filePath(QStringLiteral("config.ini")));
  EXPECT_EQ(ConfigLocation({QStringLiteral("/usr/local/bin"), user}).iniPath(),
            QDir(user).filePath(QStringLiteral("config.ini")));
  // A build folder or an unpacked archive keeps its config.ini beside the program.
  EXPECT_EQ(ConfigLocation({dir.path(), user}).iniPath(),
            QDir(dir.path()).filePath(QStringLiteral("config.ini")));
  EXPECT_FALSE(ConfigLocation::isInstalled(QStringLiteral("/usrlocal/bin")));
}

TEST(ConfigLocation, TheFirstWriteCreatesTheFolderForItsOwnerOnly)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("home/.config/kelvo-updater/config.ini"));
  ASSERT_TRUE(DeviceSettings(ini).setValue(QStringLiteral("defaultPin"), QStringLiteral("1234")));
  struct stat st
  {
  };
  ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(ini).absolutePath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(DeviceSettings(ini).defaultPin(), QStringLiteral("1234"));
}

TEST(DeviceSettings, AFileOrSettingThatCannotBeUsedIsAProblemNamingBoth)
{
  const struct
  {
    const char *name;
    QByteArray file;  // "FIFO" and "FOLDER" make one
    const char *says; // empty: no problem
  } rows[] = {
      {"Missing", {}, ""},
      {"Usable", "[settings]\ndefaultPin=4711\n", ""},
      {"Fifo", "FIFO", "a FIFO"},
      {"Folder", "FOLDER", "a folder"},
      {"BadPin", "[settings]\ndefaultPin=47\n", "defaultPin"},
      {"EmptyHash", "[settings]\nservicePasswordHash=\n", "servicePasswordHash"},
      {"MalformedHash", "[settings]\nservicePasswordHash=pbkdf2-sha256$1$ab$cd\n",
       "servicePasswordHash"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    if (row.file == "FIFO")
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (row.file == "FOLDER")
      ASSERT_TRUE(QDir().mkpath(path));
    else if (!row.file.isEmpty())
      writeBytes(path, row.file);
    DeviceSettings settings(path);
    const QString problem = settings.problem();
    if (!*row.says) {
      EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
      continue;
    }
    EXPECT_TRUE(problem.contains(QLatin1String(row.says))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    // Never written over with what little could be read.
    if (row.file == "FIFO" || row.file == "FOLDER") {
      EXPECT_FALSE(settings.setValue(QStringLiteral("defaultPin"), QStringLiteral("1234")));
    }
  }
}

TEST(ConfigFile, AFifoIsAnErrorNotAWait)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("config.ini"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  const ConfigFile::Title title = ConfigFile::configTitle({dir.path(), dir.filePath("u")});
  EXPECT_FALSE(title.ok);
  EXPECT_TRUE(title.error.contains(QLatin1String("a FIFO"))) << title.error.toStdString();
}
