/*
 * Reads the header files and the streamed payload of an artifact from the folder given to the
 * constructor, and keeps a mark there that ties the payload to a deployment folder. Header files,
 * stream names and the mark go through readSmall, which caps their size; takeImage copies the
 * image itself block by block. Both kinds of read end when clisignals reports a signal, and
 * takeImage passes that on through `stopped`, so that its caller can tell a stop from a fault. The
 * object holds nothing but the folder's path. The payload comes through FIFOs, which give their
 * bytes once, so takeImage is for one call per payload.
 */
#include "cli/commands/MenderArtifact.h"

#include "cli/CliSignals.h"
#include "cli/commands/MenderGateway.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// strerror answers in the encoding of the locale, hence fromLocal8Bit; the text is copied at once
// because a later strerror may overwrite it.
QString errnoText(int error)
{
  return QString::fromLocal8Bit(std::strerror(error));
}

// Words the kind of a value so that it fits readType's message: for {"type": 3} that reads: its
// "type" is a number, not a text.
QString jsonKind(const QJsonValue &v)
{
  switch (v.type()) {
  case QJsonValue::Null: return QStringLiteral("null");
  case QJsonValue::Bool: return QStringLiteral("true or false");
  case QJsonValue::Double: return QStringLiteral("a number");
  case QJsonValue::String: return QStringLiteral("a text");
  case QJsonValue::Array: return QStringLiteral("a list");
  case QJsonValue::Object: return QStringLiteral("an object");
  case QJsonValue::Undefined: break;
  }
  return QStringLiteral("nothing");
}

// Opens for reading, waiting as Mender's FIFOs make it wait; -1 with errno EINTR when a
// signal came.
int openForReading(const QByteArray &path)
{
  for (;;) {
    // Asked before every try: a signal that ends the open sets the flag and is seen on the next
    // round, while an EINTR without the flag just tries again.
    if (clisignals::interrupted()) {
      errno = EINTR;
      return -1;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR)
      return fd;
  }
}

// A read that a signal ends (the handler is installed without SA_RESTART).
ssize_t readSome(int fd, char *buffer, size_t size)
{
  for (;;) {
    if (clisignals::interrupted()) {
      errno = EINTR;
      return -1;
    }
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR)
      return n;
  }
}

// The whole of a small file or stream, at most `limit` bytes.
bool readSmall(const QString &path, qint64 limit, QByteArray *out, QString *error, bool *stopped)
{
  out->clear();
  const int fd = openForReading(QFile::encodeName(path));
  if (fd < 0) {
    *stopped = errno == EINTR;
    *error = QStringLiteral("cannot read %1: %2").arg(path, errnoText(errno));
    return false;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = readSome(fd, buffer, sizeof buffer);
    if (n < 0) {
      // Kept before close, which may change errno.
      const int why = errno;
      ::close(fd);
      *stopped = why == EINTR;
      *error = QStringLiteral("cannot read %1: %2").arg(path, errnoText(why));
      return false;
    }
    if (n == 0)
      break;
    out->append(buffer, n);
    // Checked after each block, so the buffer can pass the limit by one block at most before the
    // file is refused. With a limit of 4096 a file of 4096 bytes passes and one of 4097 does not.
    if (out->size() > limit) {
      ::close(fd);
      *error = QStringLiteral("%1 is longer than %2 bytes").arg(path).arg(limit);
      return false;
    }
  }
  ::close(fd);
  return true;
}

// A write may take fewer bytes than it was given, so the rest is offered again: of 65536 bytes
// with 40000 taken, 25536 follow. EINTR is retried without asking for the signal flag; takeImage
// notices the signal at its next read.
bool writeAll(int fd, const char *data, qint64 size, int *why)
{
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(size));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      *why = errno;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

} // namespace

QString MenderArtifact::path(const QString &name) const
{
  return QDir(m_dir).filePath(name);
}

bool MenderArtifact::readType(Type *type, QString *error) const
{
  *type = Type::Firmware;
  const QString metaPath = path(QStringLiteral("header/meta-data"));
  if (!QFile::exists(metaPath))
    return true;
  QByteArray meta;
  bool stopped = false;
  if (!readSmall(metaPath, kMaxMetaBytes, &meta, error, &stopped))
    return false;
  meta = meta.trimmed();
  // Needed before the parse: a bare null is no object and would be refused below.
  if (meta.isEmpty() || meta == "null") // mender-artifact writes null when given none
    return true;
  const QString expected =
      QStringLiteral("the artifact's meta-data must be {\"type\": \"firmware\"} or "
                     "{\"type\": \"service\"}");
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(meta, &parse);
  if (!doc.isObject()) {
    *error = QStringLiteral("%1, not %2").arg(expected, menderExcerpt(QString::fromUtf8(meta)));
    return false;
  }
  const QJsonObject o = doc.object();
  // Unknown keys are refused: an artifact made for another module must not pass as firmware.
  for (auto it = o.begin(); it != o.end(); ++it)
    if (it.key() != QLatin1String("type")) {
      *error = QStringLiteral("%1; it holds the unknown key \"%2\"")
                   .arg(expected, menderExcerpt(it.key()));
      return false;
    }
  // An empty object names no type and counts as firmware.
  if (!o.contains(QLatin1String("type")))
    return true;
  const QJsonValue value = o.value(QLatin1String("type"));
  if (!value.isString()) {
    *error = QStringLiteral("%1; its \"type\" is %2, not a text").arg(expected, jsonKind(value));
    return false;
  }
  if (value.toString() == QLatin1String("firmware"))
    return true;
  if (value.toString() == QLatin1String("service")) {
    *type = Type::Service;
    return true;
  }
  *error =
      QStringLiteral("%1, not {\"type\": \"%2\"}").arg(expected, menderExcerpt(value.toString()));
  return false;
}

// A missing, unreadable or overlong file gives an empty name and no error, so the name must not
// decide anything; Download just records it.
QString MenderArtifact::name() const
{
  QByteArray bytes;
  QString error;
  bool stopped = false;
  if (!QFile::exists(path(QStringLiteral("header/artifact_name"))) ||
      !readSmall(path(QStringLiteral("header/artifact_name")), kMaxNameBytes, &bytes, &error,
                 &stopped))
    return {};
  return QString::fromUtf8(bytes).trimmed();
}

bool MenderArtifact::takeImage(const QString &imagePath, QString *imageName, QString *error,
                               bool *stopped) const
{
  *stopped = false;
  imageName->clear();
  // Each read of stream-next names the next file of the payload; an empty one ends them.
  for (int n = 0;; ++n) {
    QByteArray next;
    if (!readSmall(path(QStringLiteral("stream-next")), kMaxNameBytes, &next, error, stopped))
      return false;
    const QString stream = QString::fromUtf8(next).trimmed();
    if (stream.isEmpty())
      break;
    // n > 0 means a second file. "streams/fw.bin" is taken and gives the image name fw.bin, while
    // "streams/a/fw.bin" and "streams/../fw.bin" are refused before anything is opened.
    if (n > 0 || !stream.startsWith(QLatin1String("streams/")) ||
        stream.contains(QLatin1String("..")) || stream.count(u'/') != 1) {
      *error = QStringLiteral("the artifact must hold one file, the firmware image (Mender "
                              "named %1)")
                   .arg(menderExcerpt(stream));
      return false;
    }
    *imageName = stream.sliced(stream.indexOf(u'/') + 1);
    const int in = openForReading(QFile::encodeName(path(stream)));
    if (in < 0) {
      *stopped = errno == EINTR;
      *error = QStringLiteral("cannot read %1: %2").arg(path(stream), errnoText(errno));
      return false;
    }
    // A new file, never through a link and never over one that is there.
    const int out = ::open(QFile::encodeName(imagePath).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
      const int why = errno;
      ::close(in);
      *error = QStringLiteral("cannot write %1: %2").arg(imagePath, errnoText(why));
      return false;
    }
    char buffer[64 * 1024];
    bool ok = true;
    int why = 0;
    for (;;) {
      const ssize_t got = readSome(in, buffer, sizeof buffer);
      if (got < 0) {
        why = errno;
        *stopped = why == EINTR;
        *error = QStringLiteral("cannot read %1: %2").arg(path(stream), errnoText(why));
        ok = false;
        break;
      }
      if (got == 0)
        break;
      if (!writeAll(out, buffer, got, &why)) {
        *error = QStringLiteral("cannot write %1: %2").arg(imagePath, errnoText(why));
        ok = false;
        break;
      }
    }
    ::close(in);
    // close can report a write that failed late, so it counts as a write error, unless an earlier
    // error is already being reported.
    if (::close(out) != 0 && ok) {
      *error = QStringLiteral("cannot write %1: %2").arg(imagePath, errnoText(errno));
      ok = false;
    }
    // A part-written image stays on disk; Download removes the whole folder. After a good copy the
    // loop reads stream-next again, to learn that no second file follows.
    if (!ok)
      return false;
  }
  if (imageName->isEmpty()) {
    *error = QStringLiteral("the artifact holds no file; it must hold the firmware image");
    return false;
  }
  return true;
}

bool MenderArtifact::writeMark(const QString &id, QString *error) const
{
  const QString folder = path(QStringLiteral("tmp"));
  struct stat st
  {
  };
  // lstat looks at the entry itself, so a link to a folder fails S_ISDIR. O_NOFOLLOW in the open
  // below guards just the last part of the path, not tmp.
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    *error = QStringLiteral("%1 is not a folder (a symbolic link is not taken)").arg(folder);
    return false;
  }
  const QString file = path(QStringLiteral("tmp/kelvo-deployment-id"));
  const int fd = ::open(QFile::encodeName(file).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  int why = 0;
  const QByteArray bytes = id.toUtf8();
  if (fd < 0 || !writeAll(fd, bytes.constData(), bytes.size(), &why)) {
    why = fd < 0 ? errno : why;
    if (fd >= 0)
      ::close(fd);
    *error = QStringLiteral("cannot write %1: %2").arg(file, errnoText(why));
    return false;
  }
  ::close(fd);
  return true;
}

// Returns the id writeMark stored, or an empty text when the mark is missing, no regular file or
// unreadable. Cleanup takes empty as "this payload made no folder".
QString MenderArtifact::mark() const
{
  QByteArray bytes;
  QString error;
  bool stopped = false;
  const QString file = path(QStringLiteral("tmp/kelvo-deployment-id"));
  struct stat st
  {
  };
  if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
      !readSmall(file, kMaxNameBytes, &bytes, &error, &stopped))
    return {};
  return QString::fromUtf8(bytes).trimmed();
}
