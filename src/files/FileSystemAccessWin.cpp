#include "files/FileCheck.h"
#include "files/FileSystemAccess.h"

#include <QCoreApplication>
#include <QDir>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <io.h>

#include <windows.h>

#include <aclapi.h>

namespace filecheck {
namespace {

std::wstring native(const QString &path)
{
  return QDir::toNativeSeparators(path).toStdWString();
}

bool missingCode(DWORD code)
{
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
         code == ERROR_INVALID_NAME || code == ERROR_BAD_NETPATH;
}

// What an open handle reaches: its kind and its identity (volume serial and file index).
void describe(HANDLE h, Facts &f)
{
  const DWORD type = GetFileType(h);
  BY_HANDLE_FILE_INFORMATION info{};
  if (type == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info)) {
    f.kind = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::Directory : Kind::Regular;
    f.device = info.dwVolumeSerialNumber;
    f.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  } else if (type == FILE_TYPE_CHAR) {
    f.kind = Kind::Device;
  } else if (type == FILE_TYPE_PIPE) {
    f.kind = Kind::Fifo;
  } else {
    f.kind = Kind::Other;
  }
}

} // namespace

QString systemError(int error)
{
  wchar_t *text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, DWORD(error), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
  QString out = n ? QString::fromWCharArray(text, int(n)).trimmed() : QString();
  LocalFree(text);
  if (out.endsWith(u'.'))
    out.chop(1);
  return out.isEmpty() ? QStringLiteral("Windows error %1").arg(error) : out;
}

Facts inspect(const QString &path)
{
  Facts f;
  if (path.isEmpty())
    return f;
  const std::wstring name = native(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
    f.symlink = data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
  else if (missingCode(GetLastError()))
    return f;
  // Opened without any access right, which neither blocks nor touches the file, and through
  // any link, to learn what is reached.
  HANDLE h = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (missingCode(code)) {
      f.kind = Kind::Missing; // a link to nothing
    } else {
      f.kind = Kind::Unknown;
      f.error = int(code);
    }
    return f;
  }
  describe(h, f);
  CloseHandle(h);
  return f;
}

namespace {

// A DACL that grants this process's user everything and nobody else anything, inherited by
// what a folder holds, and not inheriting from the folder above.
bool restrictToOwner(const QString &path, bool folder)
{
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return false;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  QByteArray buffer(int(size), '\0');
  const bool haveUser = size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
  CloseHandle(token);
  if (!haveUser)
    return false;
  PSID user = reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid;
  EXPLICIT_ACCESSW access{};
  access.grfAccessPermissions = GENERIC_ALL;
  access.grfAccessMode = SET_ACCESS;
  access.grfInheritance = folder ? SUB_CONTAINERS_AND_OBJECTS_INHERIT : NO_INHERITANCE;
  access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  access.Trustee.TrusteeType = TRUSTEE_IS_USER;
  access.Trustee.ptstrName = static_cast<LPWSTR>(user);
  PACL acl = nullptr;
  if (SetEntriesInAclW(1, &access, nullptr, &acl) != ERROR_SUCCESS)
    return false;
  std::wstring name = native(path);
  const DWORD rc = SetNamedSecurityInfoW(
      name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
      nullptr, nullptr, acl, nullptr);
  LocalFree(acl);
  return rc == ERROR_SUCCESS;
}

} // namespace

QString openForWriting(const QString &path, QFile *file, QIODevice::OpenMode extra)
{
  // The reparse point itself is opened, never what it points at, so a link is seen as one.
  HANDLE h = CreateFileW(native(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return systemError(int(GetLastError()));
  BY_HANDLE_FILE_INFORMATION info{};
  const bool disk = GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info);
  if (!disk ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
    CloseHandle(h);
    return disk && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
               ? QStringLiteral("it is a symbolic link")
               : QStringLiteral("it is not a regular file");
  }
  // Truncated only now that it is known to be a regular file.
  if (!SetEndOfFile(h)) {
    const QString why = systemError(int(GetLastError()));
    CloseHandle(h);
    return why;
  }
  const int fd = _open_osfhandle(intptr_t(h), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    return QStringLiteral("the file could not be handed over");
  }
  if (!file->open(fd, QIODevice::WriteOnly | extra, QFileDevice::AutoCloseHandle)) {
    _close(fd);
    return file->errorString();
  }
  return {};
}

bool makeOwnerOnly(const QString &path)
{
  HANDLE h = CreateFileW(native(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE)
    CloseHandle(h);
  else if (GetLastError() != ERROR_FILE_EXISTS)
    return false;
  if (inspect(path).kind != Kind::Regular)
    return false;
  return restrictToOwner(path, false);
}

bool makeOwnerOnlyFolder(const QString &dir)
{
  if (QFileInfo(dir).isDir())
    return true;
  if (!QDir().mkpath(dir))
    return false;
  // The folder is new: what it will hold takes its rights.
  return restrictToOwner(dir, true);
}

namespace sys {

ReadCheck tryRead(const QString &path, QString *why)
{
  HANDLE h = CreateFileW(native(path).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    *why = systemError(int(GetLastError()));
    return ReadCheck::Failed;
  }
  Facts f;
  describe(h, f);
  CloseHandle(h);
  return f.kind == Kind::Regular ? ReadCheck::Readable : ReadCheck::NotRegular;
}

bool folderWritable(const QString &folder, QString *why)
{
  // Windows answers this only by trying: a file that vanishes when closed.
  const QString probe = QDir(folder).filePath(
      QStringLiteral(".kelvo-write-check-%1").arg(QCoreApplication::applicationPid()));
  HANDLE h = CreateFileW(native(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_EXISTS)
      return true; // another check of this process at the same moment
    *why = systemError(int(code));
    return false;
  }
  CloseHandle(h);
  return true;
}

bool fileWritable(const QString &path, QString *why)
{
  // Opened for writing without changing it; refused when read-only, denied by its ACL or held
  // by a program that shares it with nobody.
  HANDLE h = CreateFileW(native(path).c_str(), GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    *why = systemError(int(GetLastError()));
    return false;
  }
  CloseHandle(h);
  return true;
}

} // namespace sys
} // namespace filecheck
