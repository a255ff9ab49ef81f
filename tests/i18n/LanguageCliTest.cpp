// kelvo-cli in the technician's language, from the system (LANG) or --language: help,
// failures and an interrupted flash in German; --json stays exactly as in English.
#include "support/CliRun.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// The environment of a technician's German desktop: LANG only.
QProcessEnvironment speaking(const QString &lang)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("LANG"), lang);
  // No config.ini of this machine decides the language.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent/config"));
  return env;
}

CliResult run(const QStringList &args, const QString &lang, int timeoutMs = 30000)
{
  QProcess p;
  p.setProcessEnvironment(speaking(lang));
  p.start(cliPath(), args);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(timeoutMs)) << args.join(' ').toStdString();
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  }
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(CliLanguage, HelpIsInTheSystemsLanguage)
{
  const CliResult de = run({"--help"}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(de.exit, 0);
  const QString text = QString::fromUtf8(de.out);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Aufruf: kelvo-cli [Optionen] BEFEHL [Wörter]")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Sichert alle 16 globalen Presets")));
  EXPECT_TRUE(text.contains(QStringLiteral("Baudrate (Standard 57600).")));

  const CliResult en = run({"--help"}, QStringLiteral("C.UTF-8"));
  EXPECT_TRUE(en.out.startsWith("Usage: kelvo-cli [options] COMMAND [words]"));
  // --language wins over the system.
  const CliResult ja = run({"--language", "ja", "--help"}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_TRUE(QString::fromUtf8(ja.out).startsWith(QStringLiteral("使い方：kelvo-cli")));
}

TEST(CliLanguage, AnUnknownLanguageIsAUsageErrorListingTheLanguages)
{
  const CliResult r = run({"--language", "tlh", "test"}, QStringLiteral("C"));
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("There is no language \"tlh\"; the languages are en, de, fr, es, it, "
                             "zh_CN, ja, en_XA."))
      << r.err.toStdString();
}

TEST(CliLanguage, AFailedTestIsToldInGermanAndItsJsonIsTheEnglishOne)
{
  // A processor that keeps silent, the same port name for every run.
  QTemporaryDir dir;
  const QString port = dir.filePath(QStringLiteral("processor"));
  const auto failedTest = [&](const QStringList &extra, const QString &lang) {
    SimProcess sim({"--silent-after", "0", "--drop-reply", "1", "--link", port});
    EXPECT_TRUE(sim.start()) << sim.errorText().toStdString();
    return run(QStringList{"--port", port, "--timeout", "0.3", "test"} + extra, lang);
  };
  const CliResult de = failedTest({}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(de.exit, 1);
  EXPECT_TRUE(QString::fromUtf8(de.err).contains(
      QStringLiteral("hat den USB-Test nicht innerhalb von 0.3 s beantwortet")))
      << de.err.toStdString();

  const CliResult deJson = failedTest({"--json"}, QStringLiteral("de_DE.UTF-8"));
  const CliResult enJson = failedTest({"--json"}, QStringLiteral("C.UTF-8"));
  EXPECT_EQ(deJson.exit, 1);
  EXPECT_EQ(deJson.out, enJson.out);
  EXPECT_EQ(deJson.err, enJson.err);
  EXPECT_TRUE(deJson.out.contains("did not answer the USB test")) << deJson.out.toStdString();
}

// A flash stopped by Ctrl-C says where it stopped, in German; with --json in English.
TEST(CliLanguage, AnInterruptedFlashIsToldInGerman)
{
  QTemporaryDir dir;
  QByteArray image(40 * 1024, '\0');
  for (qsizetype i = 0; i < image.size(); ++i)
    image[i] = char(i * 13);
  const QString imagePath = dir.filePath(QStringLiteral("image.BIN"));
  {
    QFile f(imagePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(image);
  }
  for (const bool json : {false, true}) {
    // A slow line, so that the flash is still running when the signal comes.
    SimProcess sim({"--wire-baud", "19200"});
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    QProcess p;
    p.setProcessEnvironment(speaking(QStringLiteral("de_DE.UTF-8")));
    QStringList args = {"--port", sim.portPath(), "flash", imagePath};
    if (json)
      args << "--json";
    p.start(cliPath(), args);
    ASSERT_TRUE(p.waitForStarted());
    // Signalled once the first block has gone out.
    QByteArray seen;
    const bool started = waitUntil(
        [&] {
          seen += json ? p.readAllStandardOutput() : p.readAllStandardError();
          return seen.contains(json ? "\"progress\"" : "blocks");
        },
        kGenerousWaitMs);
    ASSERT_TRUE(started) << seen.toStdString();
    ::kill(pid_t(p.processId()), SIGINT);
    const bool ended = p.waitForFinished(kGenerousWaitMs);
    if (!ended)
      p.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(p.exitCode(), 130);
    const QString err = QString::fromUtf8(seen + p.readAllStandardError());
    const QString out = QString::fromUtf8(seen + p.readAllStandardOutput());
    if (json) {
      EXPECT_TRUE(out.contains(QStringLiteral("\"result\":\"interrupted\""))) << out.toStdString();
      EXPECT_TRUE(out.contains(QStringLiteral("stopped by SIGINT during the update")))
          << out.toStdString();
    } else {
      EXPECT_TRUE(err.contains(QStringLiteral("durch SIGINT angehalten während des Updates")))
          << err.toStdString();
    }
  }
}

} // namespace

namespace {

// The names a command keeps for the files it was given are keys, not words: in German the
// --trace file is still its own and no clash with itself.
TEST(CliLanguage, FilesNamedOnTheCommandLineAreTheSameInEveryLanguage)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath(QStringLiteral("t.txt"));
  const CliResult r =
      run({"--port", "/nonexistent/port", "--trace", trace, "test"}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(r.exit, 1) << r.err.toStdString();
  EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("kann nicht geöffnet werden")))
      << r.err.toStdString();
}

} // namespace

namespace {

QString simPath()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-sim"));
}

CliResult runSim(const QStringList &args, const QString &lang)
{
  QProcess p;
  p.setProcessEnvironment(speaking(lang));
  p.start(simPath(), args);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000)) << args.join(' ').toStdString();
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  }
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The simulator tells people things in their language; its port line, which programs read,
// is the same in every language.
TEST(SimLanguage, HelpAndErrorsAreInTheSystemsLanguageThePortLineIsNot)
{
  const CliResult help = runSim({"--help"}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(help.exit, 0);
  const QString text = QString::fromUtf8(help.out);
  EXPECT_TRUE(text.contains(QStringLiteral("Simuliert den Prozessor an einem Pseudo-Terminal")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("--language <")));
  const CliResult ja = runSim({"--language", "ja", "--help"}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_TRUE(QString::fromUtf8(ja.out).contains(QStringLiteral("プロセッサー")))
      << ja.out.toStdString();

  QTemporaryDir dir;
  const QString state = dir.filePath("state.json");
  {
    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[]");
  }
  const struct
  {
    QStringList args;
    int exit;
    const char *german;
  } refused[] = {
      {{"--blocks", "0", "--make-image", dir.filePath("a.bin")}, 2, "--blocks braucht eine Zahl"},
      {{"--drop-reply", "x"}, 2, "--drop-reply braucht eine ganze Zahl"},
      {{"--state", state}, 1, "erwartet werden 16 Presets und eine vierstellige PIN"},
  };
  for (const auto &c : refused) {
    const CliResult r = runSim(c.args, QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(r.exit, c.exit) << c.args.join(' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.german)))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  }

  const CliResult made = runSim({"--make-image", dir.filePath("b.bin"), "--blocks", "2"},
                                QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(made.exit, 0);
  EXPECT_TRUE(QString::fromUtf8(made.out).contains(QStringLiteral("mit 2 Blöcken")))
      << made.out.toStdString();

  const CliResult unknown = runSim({"--language", "tlh"}, QStringLiteral("C"));
  EXPECT_EQ(unknown.exit, 2);
  EXPECT_TRUE(unknown.err.contains("There is no language \"tlh\"; the languages are en, de, fr, "
                                   "es, it, zh_CN, ja, en_XA."))
      << unknown.err.toStdString();

  // A German simulator's first line is its port, as an English one's is.
  QProcess sim;
  sim.setProcessEnvironment(speaking(QStringLiteral("de_DE.UTF-8")));
  sim.start(simPath(), {"--vanish-after", "0"});
  ASSERT_TRUE(sim.waitForStarted(10000));
  const bool printed = QTest::qWaitFor([&] { return sim.canReadLine(); }, 10000);
  const QByteArray line = sim.readLine().trimmed();
  sim.terminate();
  if (!sim.waitForFinished(10000)) {
    sim.kill();
    sim.waitForFinished();
  }
  ASSERT_TRUE(printed);
  EXPECT_TRUE(line.startsWith("/dev/pts/")) << line.toStdString();
}

} // namespace

namespace {

// What kelvo-cli mender says ends up in Mender's deployment log, read by support: English on a
// German gateway too. Its help is for a person and speaks the person's language.
TEST(CliLanguage, MenderSpeaksEnglishToMenderAndTheUsersLanguageInItsHelp)
{
  QTemporaryDir dir;
  const CliResult r = run({"mender", "NoSuchState", dir.path()}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("Usage: kelvo-cli mender")) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("Aufruf")) << r.err.toStdString();

  const CliResult help = run({"help", "mender"}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(help.exit, 0);
  EXPECT_FALSE(help.out.contains("The Mender Update Module kelvo-processor"))
      << help.out.toStdString();
}

} // namespace
