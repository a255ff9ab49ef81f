// kelvo-cli as a user runs it: a separate process against kelvo-sim on a pseudo-terminal.
#include "support/ChildProcess.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun
{
  int exit = -1;
  QByteArray out, err;
  QList<QJsonObject> json() const
  {
    QList<QJsonObject> lines;
    for (const QByteArray &l : out.split('\n'))
      if (!l.isEmpty())
        lines << QJsonDocument::fromJson(l).object();
    return lines;
  }
};

CliRun cli(const QStringList &args, int timeoutMs = 15000)
{
  QProcess p;
  childprocess::endWithTest(p);
  p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")), args);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(timeoutMs));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(Cli, TestAndPinResetAgainstTheSimulator)
{
  SimProcess sim({QStringLiteral("--silent-after"), QStringLiteral("2")});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString port = sim.portPath();

  // Options before and after the command word.
  CliRun r = cli({"--port", port, "test", "--json"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  ASSERT_FALSE(r.json().isEmpty());
  EXPECT_EQ(r.json().constLast().value("result").toString(), "ok");

  r = cli({"pin-reset", "--port", port, "--baud", "57600"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("PIN reset OK!"));

  // The simulator now stays silent: no answer is exit status 1, bounded by --timeout.
  r = cli({"--port", port, "--timeout", "0.5", "--json", "test"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.json().constLast().value("result").toString(), "failed");
  EXPECT_TRUE(r.err.contains("did not answer")) << r.err.toStdString();
}

// The PIN reset ends with the session's flow: an answer that does not come within --timeout,
// or a processor that goes before it answers, is exit status 1 naming what was missing.
TEST(Cli, PinResetWithoutAnAnswerFailsNamingWhy)
{
  const struct
  {
    const char *name;
    QStringList simArgs;
    const char *says;
  } rows[] = {
      {"Unanswered",
       {"--drop-reply", "1"},
       "the PIN reset answer (code 8) did not arrive within 0.4 s"},
      {"GoneBeforeTheAnswer", {"--drop-reply", "1", "--vanish-after", "1"}, "lost"},
  };
  for (const auto &row : rows) {
    SimProcess sim(row.simArgs);
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    const CliRun r = cli({"--json", "--timeout", "0.4", "--port", sim.portPath(), "pin-reset"});
    EXPECT_EQ(r.exit, 1) << row.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(row.says)) << row.name << ": " << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("PIN reset OK!")) << row.name;
    ASSERT_FALSE(r.json().isEmpty()) << row.name;
    EXPECT_EQ(r.json().constLast().value("result").toString(), "failed") << row.name;
  }
}

TEST(Cli, PinResetSendsTheSettingsPinAndRefusesAnUnusableOne)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath(QStringLiteral("trace.txt"));
  SimProcess sim({QStringLiteral("--trace"), trace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString config = dir.filePath(QStringLiteral("config.ini"));
  const auto pinResetWith = [&](const QString &pin) {
    QSettings ini(config, QSettings::IniFormat);
    ini.setValue(QStringLiteral("settings/defaultPin"), pin);
    ini.sync();
    return cli({"--json", "--port", sim.portPath(), "pin-reset", "--config", config});
  };

  // Never replaced by another PIN: refused before the port is opened, nothing sent.
  for (const char *bad : {"12a", "12345", "-123", ""}) {
    const CliRun r = pinResetWith(QString::fromLatin1(bad));
    EXPECT_EQ(r.exit, 2) << bad;
    EXPECT_TRUE(r.err.contains("defaultPin")) << bad << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QByteArray("\"") + bad + '"')) << r.err.toStdString();
  }
  QFile traced(trace);
  ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
  EXPECT_FALSE(traced.readAll().contains(" rx ")) << "a refused PIN reset reached the processor";

  const CliRun r = pinResetWith(QStringLiteral("4321"));
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  ASSERT_FALSE(r.json().isEmpty());
  EXPECT_EQ(r.json().constLast().value("pin").toString(), "4321");
}

TEST(Cli, UsageErrorsAndHelp)
{
  struct Case
  {
    const char *name;
    QStringList args;
    int exit;
    const char *stderrHas;
  } cases[] = {
      {"NoCommand", {}, 2, "Usage"},
      {"UnknownCommand", {"fly"}, 2, "unknown command"},
      {"TestWithoutPort", {"test"}, 2, "--port"},
      {"BadBaud", {"--port", "/dev/null", "--baud", "fast", "test"}, 2, "--baud"},
      {"BadTimeout", {"ports", "--timeout", "-1"}, 2, "--timeout"},
      {"OtherCommandsOption", {"test", "--watch", "--port", "x"}, 2, "does not take --watch"},
      {"PortNotATerminal", {"--port", "/dev/null", "test"}, 1, "cannot open /dev/null"},
      {"HelpOnACommand", {"pin-reset", "--help"}, 0, ""},
  };
  for (const Case &c : cases) {
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.exit, c.exit) << c.name;
    EXPECT_TRUE(r.err.contains(c.stderrHas)) << c.name << ": " << r.err.toStdString();
  }
  EXPECT_TRUE(cli({"pin-reset", "--help"}).out.contains("Usage: kelvo-cli --port P"));
}

// A port that cannot be opened is told in the window's words (lower case after the program's
// name); the port's own words stay in the JSON result.
TEST(Cli, OpenFailureSaysWhatTheWindowSays)
{
  const CliRun r = cli({"--json", "--port", "/dev/null", "test"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("kelvo-cli: cannot open /dev/null: it does not work as a serial "
                             "port.\n"))
      << r.err.toStdString();
  ASSERT_FALSE(r.json().isEmpty());
  const QJsonObject result = r.json().constLast();
  EXPECT_EQ(result.value("result").toString(), "failed");
  EXPECT_EQ(result.value("port").toString(), "/dev/null");
  EXPECT_FALSE(result.value("reason").toString().isEmpty());
  EXPECT_FALSE(r.err.contains(result.value("reason").toString().toUtf8()));
}

TEST(Cli, PortsListsNamedPortsAndWatchesThemGo)
{
  // Named through a link of its own: a pseudo-terminal's number is soon taken again by
  // another program's, and the port would seem to come back at once.
  QTemporaryDir dir;
  const QString port = dir.filePath(QStringLiteral("processor"));
  SimProcess sim({QStringLiteral("--link"), port});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  CliRun r = cli({"ports", "--port", port});
  EXPECT_EQ(r.exit, 0);
  EXPECT_TRUE(r.out.startsWith(port.toUtf8())) << r.out.toStdString();

  QProcess watch;
  childprocess::endWithTest(watch);
  watch.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")),
              {"--json", "ports", "--watch", "--timeout", "600", "--port", port});
  QByteArray out;
  ASSERT_TRUE(waitUntil([&] { return !(out += watch.readAllStandardOutput()).isEmpty(); }));
  sim.stop();
  const QByteArray removed = R"({"event":"removed","path":")" + port.toUtf8();
  EXPECT_TRUE(waitUntil([&] { return (out += watch.readAllStandardOutput()).contains(removed); }))
      << out.toStdString();
  watch.terminate();
  EXPECT_TRUE(watch.waitForFinished(kGenerousWaitMs));
}

} // namespace
