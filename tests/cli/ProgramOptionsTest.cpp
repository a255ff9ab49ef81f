// The four programs' options as a user meets them: the same letter means the same in each,
// --version --json is JSON, a page that does not exist is an error.
#include "support/ChildProcess.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
  int exit = -1;
  QByteArray out, err;
};

// Without a display: whatever answers here answers before any window opens.
ProgramRun run(const char *program, const QStringList &args, bool display = false)
{
  QProcess p;
  childprocess::endWithTest(p);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!display) {
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
  }
  p.setProcessEnvironment(env);
  p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(program), args);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(kGenerousWaitMs));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(ProgramOptions, VersionAsJson)
{
  const ProgramRun r = run("kelvo-cli", {"--version", "--json"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  QJsonParseError error;
  const QJsonObject o = QJsonDocument::fromJson(r.out.trimmed(), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
  EXPECT_EQ(o.value("program").toString(), "kelvo-cli");
  EXPECT_TRUE(o.value("version").toString().startsWith("1.")) << r.out.toStdString();
  EXPECT_TRUE(o.value("qt").toString().startsWith("6.")) << r.out.toStdString();
  EXPECT_EQ(o.value("result").toString(), "ok");
  EXPECT_EQ(o.value("exit").toInt(-1), 0);
  EXPECT_EQ(r.out.count('\n'), 1) << "one line";
}

// -v is --verbose in kelvo-cli, so no program takes it for --version.
TEST(ProgramOptions, VIsNeverTheVersion)
{
  struct Row
  {
    const char *program;
    QStringList args;
    bool accepted;
  } rows[] = {
      {"kelvo-cli", {"-v", "ports"}, true},
      {"kelvo-updater", {"-v"}, false},
      {"kelvo-gallery", {"-v"}, false},
      {"kelvo-sim", {"-v"}, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.program);
    // The window programs would open a window if -v were accepted: offscreen, so it shows.
    const ProgramRun r = run(row.program, row.args, true);
    EXPECT_FALSE(r.out.contains(" (Qt 6.")) << "took -v for --version: " << r.out.toStdString();
    if (row.accepted) {
      EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    } else {
      EXPECT_NE(r.exit, 0);
      EXPECT_TRUE(r.err.contains("Unknown option 'v'")) << r.err.toStdString();
    }
  }
}

TEST(ProgramOptions, GalleryRefusesAPageThatDoesNotExist)
{
  struct Row
  {
    const char *name;
    QStringList args;
    bool display;
  } rows[] = {
      {"WithoutADisplay", {"--page", "foo"}, false},
      {"BesideQtsOwnOptions", {"-platform", "offscreen", "--page", "foo"}, true},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun r = run("kelvo-gallery", row.args, row.display);
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.err.contains("no page \"foo\"")) << r.err.toStdString();
    for (const char *page : {"\"LED\"", "\"Matrix\"", "\"Frequency plot\"", "\"Image panel\""})
      EXPECT_TRUE(r.err.contains(page)) << page << " not listed: " << r.err.toStdString();
  }
}

} // namespace
