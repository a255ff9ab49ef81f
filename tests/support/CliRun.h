#pragma once

// Runs the built kelvo-cli as a process and reads what it did, for the CLI's own tests.
#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

inline QString cliPath()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli"));
}

struct CliResult
{
  int exit = -1;
  QByteArray out, err;
  // The last line of --json output.
  QJsonObject last() const
  {
    return QJsonDocument::fromJson(out.trimmed().split('\n').last()).object();
  }
};

// Runs kelvo-cli with nothing on its standard input; one that does not end in time fails the
// test and is killed.
inline CliResult cli(const QStringList &args, int timeoutMs = 20000)
{
  QProcess p;
  childprocess::endWithTest(p);
  p.start(cliPath(), args);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(timeoutMs)) << "did not end: " << args.join(' ').toStdString();
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  }
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Frames the simulator received, from its trace ("<ms> PORT rx 01 20 ...").
inline QStringList received(const QString &tracePath)
{
  QStringList frames;
  for (const QString &line : QString::fromLatin1(bytesOf(tracePath)).split('\n')) {
    const qsizetype at = line.indexOf(QLatin1String(" rx "));
    if (at >= 0)
      frames << line.mid(at + 4).trimmed();
  }
  return frames;
}
