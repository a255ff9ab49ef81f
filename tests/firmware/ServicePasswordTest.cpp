// The service password: hashed setting, default, trimming, exact comparison; the gate that
// reads it from a file.
#include "firmware/ServicePassword.h"
#include "firmware/ServiceGate.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(ServicePassword, DefaultAcceptsOnlyTheFactoryPasswordTrimmed)
{
  QTemporaryDir dir;
  ServicePassword pw(DeviceSettings(dir.filePath("config.ini")));

  const struct
  {
    const char *input;
    bool accepted;
  } cases[] = {{"KVOR6385", true}, {"  KVOR6385 \t", true}, {"kvor6385", false},
               {"", false},        {"KVOR638", false},      {"KVOR63855", false}};
  for (const auto &c : cases)
    EXPECT_EQ(pw.check(QString::fromLatin1(c.input)), c.accepted) << '"' << c.input << '"';
}

TEST(ServicePassword, NewPasswordIsStoredOnlyAsSaltedHash)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath("config.ini");
  {
    ServicePassword pw{DeviceSettings(ini)};
    ASSERT_TRUE(pw.set(" Secret-42 "));
    EXPECT_FALSE(pw.set("   "));
  }
  // Read as text (Windows ends the lines with CR LF) and closed again: Windows refuses to
  // replace a file that is still open.
  QByteArray text;
  {
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    text = file.readAll();
  }
  EXPECT_FALSE(text.contains("Secret")) << text.constData();
  // Beside the program's other settings, in their section.
  EXPECT_TRUE(text.contains("[settings]\nservicePasswordHash=pbkdf2-sha256$600000$"))
      << text.constData();

  ServicePassword pw{DeviceSettings(ini)};
  EXPECT_TRUE(pw.check("Secret-42"));
  EXPECT_FALSE(pw.check("KVOR6385"));

  // The same password again gets a new salt.
  const QString first = pw.storedHash();
  ASSERT_TRUE(pw.set("Secret-42"));
  EXPECT_NE(pw.storedHash(), first);
}

TEST(ServicePassword, MalformedStoredValuesMatchNothing)
{
  const QString good = ServicePassword::hash("pw", "saltsalt", 1000);
  ASSERT_TRUE(ServicePassword::verify("pw", good));
  const QStringList bad = {"pw",
                           "pbkdf2-sha1$1000$73616c74$00",
                           QString(good).replace("$1000$", "$0$"),
                           QString(good).replace("$1000$", "$999999999$"),
                           good.left(good.size() - 2),
                           good + "$extra"};
  for (const QString &stored : bad)
    EXPECT_FALSE(ServicePassword::verify("pw", stored)) << stored.toStdString();
}

// The gate of the window, `flash --service` and the Mender module: a password file is read
// by its first line only, within a bound, and a path that is no regular file is refused
// without being opened (a FIFO would block the read).
TEST(ServiceGate, PasswordFileIsItsFirstLineAndOnlyARegularFile)
{
  QTemporaryDir dir;
  const ServiceGate gate(DeviceSettings(dir.filePath("config.ini")));
  const auto write = [&](const char *name, const QByteArray &bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  const struct
  {
    const char *name;
    QString path;
    bool read;  // a password came out of the file
    bool opens; // and it opens the gate
  } rows[] = {
      {"first line, trimmed", write("pw", " KVOR6385 \nsecond line\n"), true, true},
      {"wrong password", write("wrong", "KVOR6386\n"), true, false},
      {"a line past the bound", write("long", QByteArray(3 * ServiceGate::kMaxLineBytes, 'K')),
       true, false},
      {"missing", dir.filePath("none"), false, false},
      {"a directory", dir.path(), false, false},
      {"a FIFO", fifo, false, false},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    QString error;
    const std::optional<QString> entered = ServiceGate::readFile(r.path, &error);
    ASSERT_EQ(entered.has_value(), r.read) << error.toStdString();
    if (!entered) {
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    EXPECT_LE(entered->size(), ServiceGate::kMaxLineBytes);
    EXPECT_EQ(gate.opens(*entered), r.opens);
  }
}
