#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

// A file's bytes for a test, read or written whole: the one set of file helpers of the tests.

// The bytes of the file; empty when it cannot be read.
inline QByteArray bytesOf(const QString &path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file whole (its folder made first when missing); a failure fails the test (wrap
// the call in ASSERT_NO_FATAL_FAILURE to stop there).
inline void writeBytes(const QString &path, const QByteArray &bytes)
{
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}
