// kelvo-cli's commands linked into the test and run in its process: what they refuse before
// any port is opened, and the parts of the runner (edit distance, help).
#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "cli/CliRunner.h"
#include "cli/EditDistance.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

struct InProcessRun
{
  int exit = -1;
  QString out, err;
};

QString contents(FILE *file)
{
  std::rewind(file);
  QByteArray bytes;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, qsizetype(n));
  return QString::fromUtf8(bytes);
}

InProcessRun run(const QStringList &words)
{
  const std::unique_ptr<FILE, int (*)(FILE *)> out(std::tmpfile(), std::fclose),
      err(std::tmpfile(), std::fclose);
  EXPECT_TRUE(out && err);
  InProcessRun r;
  r.exit = runCli(QStringList{QStringLiteral("kelvo-cli")} + words, out.get(), err.get());
  r.out = contents(out.get());
  r.err = contents(err.get());
  return r;
}

TEST(CliCommands, EveryCommandIsLinkedIn)
{
  for (const char *name : {"backup", "doctor", "flash", "mender", "pin-reset", "ports", "presets",
                           "restore", "set-service-password", "test", "topology", "trace"}) {
    SCOPED_TRACE(name);
    const CliCommandSpec *command = CliRegistry::find(QString::fromLatin1(name));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(clihelp::generalHelp().contains(QStringLiteral("  %1 ").arg(name)));
    EXPECT_TRUE(clihelp::commandHelp(*command).startsWith("Usage: kelvo-cli " + command->synopsis));
  }
}

// A name the preset run would refuse is a usage error before the port is touched: the port
// named here does not exist, and it is never tried.
TEST(CliCommands, PresetNameRuleRefusesBeforeThePort)
{
  const struct
  {
    const char *name;
    QString given;
    const char *says;
  } rows[] = {
      {"blank", QStringLiteral("   "), "Refuse empty input!"},
      {"too long", QStringLiteral("abcdefghij"), "a preset name has at most 9 characters"},
      {"not ASCII", QStringLiteral("mix\u00E4"), "a preset name holds only plain ASCII characters"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    const InProcessRun ran =
        run({"--port", "/nonexistent/port", "presets", "rename", "3", r.given});
    EXPECT_EQ(ran.exit, 2);
    EXPECT_TRUE(ran.err.contains(QStringLiteral("kelvo-cli: ") + r.says)) << ran.err.toStdString();
    EXPECT_FALSE(ran.err.contains("cannot open")) << ran.err.toStdString();
  }
}

TEST(CliCommands, NearestWordAndEditDistance)
{
  const struct
  {
    const char *a, *b;
    int distance;
  } pairs[] = {{"", "", 0},         {"flash", "flash", 0}, {"flahs", "flash", 2},
               {"tset", "test", 2}, {"", "ports", 5},      {"kitten", "sitting", 3}};
  for (const auto &p : pairs)
    EXPECT_EQ(editDistance(p.a, p.b), p.distance) << p.a << " / " << p.b;

  const QStringList commands{"backup", "flash", "presets", "restore", "test"};
  EXPECT_EQ(cliNearest("flahs", commands), "flash");
  EXPECT_EQ(cliNearest("pre", commands), "presets"); // a prefix is near
  EXPECT_EQ(cliNearest("zzzzzz", commands), "");
}

} // namespace
