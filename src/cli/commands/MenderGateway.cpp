/*
 * Loads the list of processors a gateway serves and keeps on disk, for each port, the image last
 * committed to it. A gateway file passes through read(), which checks and bounds it, then parse(),
 * which stops at the first bad line. The store itself holds only a root path, from which its file
 * names are worked out, per port through processorKey(). commit() writes the image and then its
 * record; committed() reads the record first and hands the image back only if the hashes agree.
 * Messages go through pointers that are written without a null check, so callers must pass real
 * strings.
 */
#include "cli/commands/MenderGateway.h"

#include "files/FileCheck.h"
#include "link/PortName.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

// A gateway file is a short list.
constexpr qint64 kMaxGatewayBytes = 256 * 1024;

// Why a line is no port: the same rule as kelvo-cli --port, and a device is named by its path.
QString portProblem(const QString &line)
{
  if (const QString why = portNameProblem(line); !why.isEmpty())
    return why;
  static const QRegularExpression url(QStringLiteral("^(rfc2217|socket)://"));
  if (!line.startsWith(u'/') && !url.match(line).hasMatch())
    return QStringLiteral("a port is a device path such as /dev/ttyUSB0, rfc2217://HOST:PORT or "
                          "socket://HOST:PORT");
  return {};
}

} // namespace

// Works on bytes alone, without touching the disk, and returns either a complete gateway or
// nothing. The error names the line but not the file, which read() puts in front.
std::optional<MenderGateway> MenderGateway::parse(const QByteArray &text, QString *error)
{
  MenderGateway gateway;
  const QList<QByteArray> lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = QString::fromUtf8(lines[i]);
    // A '#' cuts the line wherever it stands, even inside a path, so neither a port nor a setting
    // can contain one.
    if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
      line.truncate(hash);
    // Trimming also drops the '\r' of files with CRLF line ends.
    line = line.trimmed();
    if (line.isEmpty())
      continue;
    const QString where = QStringLiteral("line %1").arg(i + 1);
    // A port that contains '=' is not taken for a setting: a device path starts with '/', and in a
    // URL the ':' comes before any '='.
    static const QRegularExpression setting(QStringLiteral("^([A-Za-z][A-Za-z-]*)\\s*=\\s*(.*)$"));
    if (const QRegularExpressionMatch m = setting.match(line); m.hasMatch()) {
      const QString key = m.captured(1);
      const QString value = m.captured(2);
      QString *target = key == QLatin1String("service-password-file") ? &gateway.servicePasswordFile
                        : key == QLatin1String("settings")            ? &gateway.settingsFile
                                                                      : nullptr;
      // A misspelt key stops the whole file instead of being skipped, so a setting cannot go
      // missing unnoticed.
      if (!target) {
        *error = QStringLiteral("%1: unknown setting \"%2\" (service-password-file or settings)")
                     .arg(where, key);
        return std::nullopt;
      }
      // This also refuses an empty value: "settings =" captures "", which is not absolute. A
      // setting that appears twice keeps its last value.
      if (!QDir::isAbsolutePath(value)) {
        *error = QStringLiteral("%1: %2 needs an absolute path").arg(where, key);
        return std::nullopt;
      }
      if (const QString why = portNameProblem(value); value.contains(QChar(0)) || !why.isEmpty()) {
        *error = QStringLiteral("%1: %2 \"%3\" holds a control character")
                     .arg(where, key, menderExcerpt(value));
        return std::nullopt;
      }
      *target = value;
      continue;
    }
    if (const QString why = portProblem(line); !why.isEmpty()) {
      *error = QStringLiteral("%1: \"%2\" is not a port: %3").arg(where, menderExcerpt(line), why);
      return std::nullopt;
    }
    // The comparison is by exact text, so two different paths to one device count as two ports.
    if (gateway.ports.contains(line)) {
      *error = QStringLiteral("%1: %2 is listed twice").arg(where, menderExcerpt(line));
      return std::nullopt;
    }
    gateway.ports << line;
  }
  // A file with only comments or settings ends here.
  if (gateway.ports.isEmpty()) {
    *error = QStringLiteral("it lists no processor");
    return std::nullopt;
  }
  return gateway;
}

std::optional<MenderGateway> MenderGateway::read(const QString &path, QString *error)
{
  // A FIFO, a device or a folder is told as such, without opening it.
  if (const QString refused = filecheck::checkInput(path, QStringLiteral("the gateway file"));
      !refused.isEmpty()) {
    *error = refused;
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("the gateway file %1 cannot be read: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  // Asking for one byte more than the limit shows that a file is too long without loading it all:
  // 262144 bytes pass, 262145 are refused.
  const QByteArray text = file.read(kMaxGatewayBytes + 1);
  if (text.size() > kMaxGatewayBytes) {
    *error = QStringLiteral("the gateway file %1 is longer than %2 bytes")
                 .arg(path)
                 .arg(kMaxGatewayBytes);
    return std::nullopt;
  }
  auto gateway = parse(text, error);
  if (!gateway)
    *error = QStringLiteral("the gateway file %1: %2").arg(path, *error);
  return gateway;
}

QString MenderGateway::configPath()
{
  // A variable that is set but empty counts as unset.
  const QString set = qEnvironmentVariable("KELVO_MENDER_CONF");
  return set.isEmpty() ? QStringLiteral("/etc/kelvo/mender-processors") : set;
}

QString MenderStore::standardRoot()
{
  const QString set = qEnvironmentVariable("KELVO_MENDER_STATE");
  return set.isEmpty() ? QStringLiteral("/var/lib/kelvo-mender") : set;
}

// Each run of other characters becomes one '_', and leading '_' and '.' go, so the name is never
// hidden nor "..": /dev/ttyUSB0 gives dev_ttyUSB0, a '-' and eight hex digits. The hash covers the
// full port, so /dev/a:b and /dev/a_b share the readable part but not the key. Changing this rule
// would orphan the folders already on disk.
QString MenderStore::processorKey(const QString &port)
{
  QString readable = port;
  readable.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
  while (readable.startsWith(u'_') || readable.startsWith(u'.'))
    readable.remove(0, 1);
  const QByteArray hash = QCryptographicHash::hash(port.toUtf8(), QCryptographicHash::Sha256);
  // The right end is kept because that is where long device paths tend to differ; the key is at
  // most 64 + 1 + 8 = 73 characters.
  return readable.right(64) + u'-' + QString::fromLatin1(hash.toHex().left(8));
}

QString MenderStore::processorDir(const QString &port) const
{
  return QDir(m_root).filePath(QStringLiteral("processors/") + processorKey(port));
}

QString MenderStore::deploymentDir() const
{
  return QDir(m_root).filePath(QStringLiteral("deployment"));
}

QString MenderStore::deploymentFile(const QString &name) const
{
  return QDir(deploymentDir()).filePath(name);
}

QString MenderStore::backupFile(const QString &port) const
{
  return deploymentFile(QStringLiteral("presets-") + processorKey(port) + QStringLiteral(".ept"));
}

// Lies beside the deployment folder, not in it, so clearing that folder leaves the record.
QString MenderStore::failureRecord() const
{
  return QDir(m_root).filePath(QStringLiteral("last-failure.json"));
}

std::optional<MenderStore::Committed> MenderStore::committed(const QString &port,
                                                             QString *why) const
{
  const QDir dir(processorDir(port));
  QJsonObject record;
  QString error;
  // Asked separately so that a processor never committed gets a plain answer and not a read error.
  if (!QFileInfo::exists(dir.filePath(QStringLiteral("image.json")))) {
    *why = QStringLiteral("no image was committed for it yet");
    return std::nullopt;
  }
  if (!menderjson::read(dir.filePath(QStringLiteral("image.json")), &record, &error)) {
    *why = error;
    return std::nullopt;
  }
  Committed c{dir.filePath(QStringLiteral("image.bin")), record.value("sha256").toString(),
              record.value("artifact").toString(),
              record.value("type").toString() == QLatin1String("service")};
  const QString actual = menderFileSha256(c.imagePath);
  // An unreadable image hashes to "", and a record without "sha256" also gives "". The first test
  // keeps those two from passing as equal.
  if (actual.isEmpty() || actual != c.sha256) {
    *why = QStringLiteral("its committed image %1 is missing or no longer matches its SHA-256")
               .arg(c.imagePath);
    return std::nullopt;
  }
  return c;
}

// The record must already carry the image's "sha256" in lower-case hex, since it is not computed
// here and committed() compares against it.
bool MenderStore::commit(const QString &port, const QString &imagePath, const QJsonObject &record,
                         QString *error) const
{
  const QDir dir(processorDir(port));
  if (!menderRealFolder(m_root, dir.path(), error))
    return false;
  QFile source(imagePath);
  if (!source.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1: %2").arg(imagePath, source.errorString());
    return false;
  }
  // The image goes before its record. If the second write fails, a changed image no longer fits
  // the old record's hash, and committed() refuses the pair.
  QSaveFile image(dir.filePath(QStringLiteral("image.bin")));
  if (!image.open(QIODevice::WriteOnly) || image.write(source.readAll()) < 0 || !image.commit()) {
    *error = QStringLiteral("cannot write %1: %2").arg(image.fileName(), image.errorString());
    return false;
  }
  QJsonObject withPort = record;
  withPort.insert("port", port);
  return menderjson::write(dir.filePath(QStringLiteral("image.json")), withPort, error);
}

bool menderjson::read(const QString &path, QJsonObject *object, QString *error)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return false;
  }
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
  // False for text that does not parse as well as for a valid array; *object is then left as it
  // was.
  if (!doc.isObject()) {
    *error = QStringLiteral("%1 is not a JSON object (%2)").arg(path, parse.errorString());
    return false;
  }
  *object = doc.object();
  return true;
}

bool menderjson::write(const QString &path, const QJsonObject &object, QString *error)
{
  // QSaveFile writes to a temporary file and renames it on commit(), so a failure leaves the
  // former file whole. The folder must exist already.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 ||
      !file.commit()) {
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

QString menderFileSha256(const QString &path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // Feeds the file through the hash without holding it all in memory. A read that breaks off gives
  // an empty result, not the hash of a part.
  if (!hash.addData(&file))
    return {};
  return QString::fromLatin1(hash.result().toHex());
}

QString menderExcerpt(const QString &text, int chars)
{
  QString out;
  for (const QChar c : text) {
    // The limit is tested before each character against the output, where an escape such as \x1b
    // counts as four. With 60, a text of 60 plain characters stays whole and one of 61 is cut; an
    // escape added at 59 brings the output to 63.
    if (out.size() >= chars) {
      out += QStringLiteral("... (%1 characters)").arg(text.size());
      break;
    }
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

bool menderRealFolder(const QString &root, const QString &path, QString *error)
{
  if (!QDir().mkpath(path)) {
    *error = QStringLiteral("cannot make the folder %1").arg(path);
    return false;
  }
  // Each folder from the one named down to the state folder itself (which an administrator
  // may have placed elsewhere with a link).
  const QString top = QDir::cleanPath(root);
  // Climbs from the deepest folder and stops at the root, which is not tested itself: for
  // ROOT/processors/KEY it checks KEY, then processors.
  for (QString at = QDir::cleanPath(path); at.size() > top.size() && at.startsWith(top);
       at = QFileInfo(at).path()) {
    struct stat st
    {
    };
    // lstat() describes a link itself, where stat() would follow it and report the folder behind
    // it.
    if (::lstat(QFile::encodeName(at).constData(), &st) != 0 || S_ISLNK(st.st_mode) ||
        !S_ISDIR(st.st_mode)) {
      *error = QStringLiteral("%1 is a symbolic link or not a folder; nothing is written "
                              "through it")
                   .arg(at);
      return false;
    }
  }
  return true;
}
