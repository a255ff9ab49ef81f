// config.ini: where it lives and the caption it gives.
#include "settings/ConfigFile.h"
#include "support/NamedRows.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

namespace {

using namedrows::PrintTo;

// One start of the program: what lies on disk before it, the caption it must give, and the folder
// that must hold config.ini afterwards.
struct TitleCase
{
  const char *name;
  std::optional<QByteArray> fileBefore; // config.ini beside the program; nullopt: none
  bool programDirWritable;
  const char *caption;
  bool besideProgram; // where config.ini is afterwards
};

class ConfigTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

// A directory nobody can create files in, root included.
QString readOnlyDir(const QTemporaryDir &tmp)
{
  // Root is not held back by permission bits, so a folder without the write bit would prove
  // nothing. /proc refuses new files even to root.
  if (geteuid() == 0)
    return QStringLiteral("/proc");
  const QString dir = tmp.filePath(QStringLiteral("ro"));
  QDir().mkpath(dir);
  // The execute bit stays set because without it a path inside the folder could not even be looked
  // up.
  QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  return dir;
}

TEST_P(ConfigTitleTest, CaptionAndFile)
{
  const TitleCase &c = GetParam();
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  // Only the program folder is created here. The user folder is left missing, so falling back to
  // it includes creating it.
  ConfigFile::Locations where{tmp.filePath(QStringLiteral("bin")),
                              tmp.filePath(QStringLiteral("user/kelvo-updater"))};
  QDir().mkpath(where.programDir);
  if (c.fileBefore) {
    // The file object ends with this block, which closes it and flushes the text before
    // configTitle reads it.
    QFile f(QDir(where.programDir).filePath(QStringLiteral("config.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*c.fileBefore);
  }
  // The swap comes after the setup above, so a row with a read-only folder must not also give a
  // file: it would be left in the old folder.
  if (!c.programDirWritable)
    where.programDir = readOnlyDir(tmp);

  const ConfigFile::Title title = ConfigFile::configTitle(where);
  ASSERT_TRUE(title.ok) << title.error.toStdString();
  EXPECT_EQ(title.text.toStdString(), c.caption);

  const QString file = QDir(c.besideProgram ? where.programDir : where.userDir)
                           .filePath(QStringLiteral("config.ini"));
  EXPECT_EQ(ConfigFile::path(where), file);
  ASSERT_TRUE(QFile::exists(file));
  // The first caption and the stored title differ on purpose: the first run shows "Firmware
  // updater v1.3.2" but writes the longer title, which only the next run shows.
  if (!c.fileBefore) {
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("sys_config/title")).toString(), "TQ9 Firmware updater");
    EXPECT_EQ(ini.value(QStringLiteral("sys_config/version")).toString(), "v1.3.2");
  }

  // A second run reads what the first one wrote.
  if (!c.fileBefore) {
    EXPECT_EQ(ConfigFile::configTitle(where).text.toStdString(), "TQ9 Firmware updater v1.3.2");
  }
}

// A missing version falls back to v1.3.2, but a title that is present and empty is kept, so that
// caption starts with a space. Keys count only in their own section and exact case. "Desk, left"
// must come back whole, although QSettings takes an unquoted comma in an INI value as a list
// separator.
INSTANTIATE_TEST_SUITE_P(
    ConfigIni, ConfigTitleTest,
    ::testing::Values(
        TitleCase{"FirstRun", std::nullopt, true, "Firmware updater v1.3.2", true},
        TitleCase{"SecondRun", "[sys_config]\ntitle=TQ9 Firmware updater\nversion=v1.3.2\n", true,
                  "TQ9 Firmware updater v1.3.2", true},
        TitleCase{"TitleOnly", "[sys_config]\ntitle=Bench\n", true, "Bench v1.3.2", true},
        TitleCase{"EmptyTitle", "[sys_config]\ntitle=\nversion=v1.3.2\n", true, " v1.3.2", true},
        TitleCase{"OtherKeysIgnored",
                  "[other]\ntitle=No\n[sys_config]\nTitle=No\ntitle=Desk, left\nx=1\n", true,
                  "Desk, left v1.3.2", true},
        TitleCase{"ReadOnlyProgramDir", std::nullopt, false, "Firmware updater v1.3.2", false}),
    [](const auto &info) { return std::string(info.param.name); });

// The comparison is byte for byte, so it also fixes the order of the keys, the line ends and the
// absence of any other content.
TEST(ConfigFile, FirstRunWritesBothKeysInItsSection)
{
  QTemporaryDir tmp;
  const ConfigFile::Locations where{tmp.path(), tmp.filePath(QStringLiteral("user"))};
  ASSERT_TRUE(ConfigFile::configTitle(where).ok);
  QFile f(tmp.filePath(QStringLiteral("config.ini")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "[sys_config]\ntitle=TQ9 Firmware updater\nversion=v1.3.2\n");
}

TEST(ConfigFile, NowhereToWriteIsAnErrorAndNoCaption)
{
  // Neither folder can take a file, even for root, so the fallback fails as well as the first
  // choice.
  const ConfigFile::Locations where{QStringLiteral("/proc"), QStringLiteral("/proc/kelvo")};
  const ConfigFile::Title title = ConfigFile::configTitle(where);
  EXPECT_FALSE(title.ok);
  EXPECT_TRUE(title.text.isEmpty());
  EXPECT_TRUE(title.error.contains(QStringLiteral("config.ini")));
}

} // namespace
