// A file layer registered under SQLite that enciphers every aligned 16-byte block of every
// file it opens (database, journals, temporary files) with AES-256-ECB. One instance serves
// one connection and carries that connection's key; an empty passphrase gives a plain
// pass-through layer, so encrypted and plain files run the very same code.
#pragma once

#include "controls/topology/store/PageCipher.h"
#include "controls/topology/store/StoreText.h"

#include <QByteArrayView>
#include <QString>

#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <string>

namespace Kelvo {

class EncryptedVfs
{
public:
  explicit EncryptedVfs(QByteArrayView passphrase);
  ~EncryptedVfs();
  EncryptedVfs(const EncryptedVfs &) = delete;
  EncryptedVfs &operator=(const EncryptedVfs &) = delete;

  // False when the layer could not be set up (no default file layer, no cipher, or
  // registration refused); the reason is in errorText().
  bool isValid() const { return registered_; }
  const QString &errorText() const { return error_.shown; }
  const StoreText &error() const { return error_; }

  // The unique name under which SQLite knows this layer (sqlite3_open_v2's zVfs).
  const char *name() const { return name_.c_str(); }
  bool isEncrypted() const { return cipher_ != nullptr; }

  // Test hook: after `count` more writes succeed, every later write fails with an I/O
  // error, as if the disk had gone away. A negative count switches the hook off.
  void failWritesAfter(int count) { writesLeft_.store(count); }

  // For tools that copy raw file contents; null on a plain layer.
  PageCipher *cipher() { return cipher_.get(); }

  // The open-file record SQLite allocates for us (internal to the layer).
  struct File;

private:
  static int xOpen(sqlite3_vfs *, sqlite3_filename, sqlite3_file *, int, int *);
  static int xDelete(sqlite3_vfs *, const char *, int);
  static int xAccess(sqlite3_vfs *, const char *, int, int *);
  static int xFullPathname(sqlite3_vfs *, const char *, int, char *);
  static int xRandomness(sqlite3_vfs *, int, char *);
  static int xSleep(sqlite3_vfs *, int);
  static int xCurrentTime(sqlite3_vfs *, double *);
  static int xGetLastError(sqlite3_vfs *, int, char *);
  static int xCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *);

  static EncryptedVfs *self(sqlite3_vfs *vfs) { return static_cast<EncryptedVfs *>(vfs->pAppData); }
  bool takeWrite();

  sqlite3_vfs vfs_{};
  sqlite3_vfs *base_ = nullptr;
  std::unique_ptr<PageCipher> cipher_;
  std::string name_;
  StoreText error_;
  bool registered_ = false;
  std::atomic<int> writesLeft_{-1};
};

} // namespace Kelvo
