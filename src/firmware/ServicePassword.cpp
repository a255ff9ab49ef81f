/*
 * Checks and stores the service password as a text of four parts: scheme, iteration count, salt
 * and hash. check() derives a hash from the input with the salt and count found in the stored text
 * and compares the two; set() draws a new salt, hashes the password and writes the text to the
 * settings. Both trim the input, so spaces around a password make no difference.
 */
#include "firmware/ServicePassword.h"

#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {
constexpr int kHashBytes = 32;
// Stored values from elsewhere are parsed; a huge count would freeze the check.
constexpr int kMaxIterations = 10'000'000;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

// Returns an empty array when OpenSSL reports an error; hash() and verify() both take that as a
// failure.
QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
  QByteArray out(kHashBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                        reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                        iterations, EVP_sha256(), kHashBytes,
                        reinterpret_cast<unsigned char *>(out.data())) != 1)
    return {};
  return out;
}
} // namespace

QString ServicePassword::defaultHash()
{
  // The hash of the factory password, computed once with a fixed salt.
  return QStringLiteral("pbkdf2-sha256$600000$cad0c295b7e75cec58df90aa01634c01$"
                        "84561f91137e8f6c58c751799d9c74c58d0d1f58ba511452a7ff25ef46b328d4");
}

ServicePassword::ServicePassword(DeviceSettings settings) : m_settings(std::move(settings)) {}

QString ServicePassword::storedHash() const
{
  // Present but empty matches nothing, like any malformed value: only a missing key is the
  // factory password.
  const QString missing = QStringLiteral("\x01missing");
  // The marker stands for a key that is absent, which an empty default could not tell from an
  // empty value.
  const QString stored = m_settings.value(QString::fromLatin1(kSettingKey), missing);
  return stored == missing ? defaultHash() : stored;
}

bool ServicePassword::check(const QString &input) const
{
  // Settings that cannot be read hold an unknown password: no default stands in for it.
  if (!m_settings.problem().isEmpty())
    return false;
  return verify(input.trimmed(), storedHash());
}

bool ServicePassword::set(const QString &password)
{
  const QString trimmed = password.trimmed();
  if (trimmed.isEmpty() || m_settings.iniPath().isEmpty())
    return false;
  QByteArray salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1)
    return false;
  const QString text = hash(trimmed, salt);
  if (text.isEmpty())
    return false;
  return m_settings.setValue(QString::fromLatin1(kSettingKey), text);
}

QString ServicePassword::hash(const QString &password, const QByteArray &salt, int iterations)
{
  const QByteArray derived = derive(password.toUtf8(), salt, iterations);
  if (derived.isEmpty())
    return {};
  // The count goes into the text, so hashes made earlier still verify after kIterations changes.
  return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toHex()),
                     QString::fromLatin1(derived.toHex())}
      .join(u'$');
}

bool ServicePassword::verify(const QString &password, const QString &stored)
{
  const QStringList parts = stored.split(u'$');
  if (parts.size() != 4 || parts[0] != kScheme)
    return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
  const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
  // fromHex() skips characters that are not hex digits, so the decoded length is what counts: 64
  // digits give the 32 bytes needed.
  if (!ok || iterations < 1 || iterations > kMaxIterations || salt.isEmpty() ||
      expected.size() != kHashBytes)
    return false;
  const QByteArray actual = derive(password.toUtf8(), salt, iterations);
  // The size test comes first because a failed derive() leaves no 32 bytes to compare.
  return actual.size() == kHashBytes &&
         CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}
