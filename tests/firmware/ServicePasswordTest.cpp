// The service password: hashed setting, default, trimming, exact comparison.
#include "firmware/ServicePassword.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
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
