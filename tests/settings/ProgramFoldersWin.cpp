// Where the Windows programs keep their settings and data: with the user's roaming profile when
// installed under Program Files, beside themselves when they run from an unpacked zip.
#include "settings/ConfigLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramFolders, InstalledUnderAppDataPortableBesideTheProgram)
{
  QTemporaryDir dir;
  const QString user = dir.filePath(QStringLiteral("user"));
  const QString programFiles = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles")) +
                               QStringLiteral("/Kelvo updater");
  const struct
  {
    const char *name;
    QString programDir;
    QString expected; // the folder of config.ini, the backups and the history
  } rows[] = {
      {"Installed", programFiles, user},
      {"InstalledLowerCase", programFiles.toLower(), user},
      {"Portable", dir.path(), dir.path()},
      {"PortableWhoseFolderIsGone", dir.filePath(QStringLiteral("gone")), user},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    const ConfigLocation where{row.programDir, user};
    EXPECT_EQ(QDir::cleanPath(where.dataDir()), QDir::cleanPath(row.expected));
    EXPECT_EQ(where.iniPath(), QDir(row.expected).filePath(QStringLiteral("config.ini")));
  }
}

TEST(ProgramFolders, TheUsersFolderIsKelvoUpdaterInTheRoamingProfile)
{
  const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
  ASSERT_FALSE(appData.isEmpty());
  EXPECT_EQ(QDir::cleanPath(ConfigLocation::standard().userDir),
            QDir::cleanPath(appData + QStringLiteral("/Kelvo updater")));
}
