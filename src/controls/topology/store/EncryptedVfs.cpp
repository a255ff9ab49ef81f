/*
 * Registers a SQLite file layer that sits on top of the platform's default layer and keeps file
 * contents enciphered. The constructor fills the vfs table and registers it; xOpen then opens the
 * real file through the default layer and gives the wrapper one of two method tables, which leads
 * SQLite's later calls into File. Reads and writes are widened to whole cipher blocks, because a
 * block can only be enciphered as a unit. Without a cipher the contents pass unchanged. Files hold
 * a bare pointer to their EncryptedVfs, so it must outlive them.
 */
#include "controls/topology/store/EncryptedVfs.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Kelvo {

namespace {

constexpr sqlite3_int64 kBlock = sqlite3_int64(PageCipher::kBlockSize);

// Rounds a file offset down to the start of its block: 20 gives 16, 32 stays 32. Division
// truncates toward zero, so v must not be negative.
sqlite3_int64 blockFloor(sqlite3_int64 v)
{
  return v / kBlock * kBlock;
}

// Rounds up to a block boundary: 20 gives 32, 32 stays 32 and 0 stays 0. With blockFloor it turns
// a byte range into the smallest run of whole blocks covering it.
sqlite3_int64 blockCeil(sqlite3_int64 v)
{
  return (v + kBlock - 1) / kBlock * kBlock;
}

// Shared by the whole process and atomic, so that instances created at once on different threads
// still get different layer names.
std::atomic<unsigned> g_instanceCounter{0};

} // namespace

// Our file wraps the default layer's file, which lives right behind it in the same
// allocation (szOsFile covers both).
struct EncryptedVfs::File
{
  sqlite3_file base; // must stay first: SQLite sees this
  EncryptedVfs *owner;
  // Points just past this struct and is set in xOpen. It is part of SQLite's allocation, so
  // nothing here frees it.
  sqlite3_file *real;
  // Work space for widened requests, kept between calls so that its memory is reused. SQLite hands
  // over raw memory, so xOpen constructs this vector in place and xClose has to destroy it by
  // hand.
  std::vector<unsigned char> scratch;

  static File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
  PageCipher *cipher() const { return owner->cipher_.get(); }

  // Reads the blocks [from, from + size) and deciphers them. Blocks beyond the end of the
  // file read as zero plain text; *shortRead tells whether the range reached past it.
  int readPlain(sqlite3_int64 from, unsigned char *out, sqlite3_int64 size, bool *shortRead)
  {
    *shortRead = false;
    // from and size must be whole multiples of the block size; the callers round them first. On a
    // short read SQLite's contract makes the layer zero the rest of the buffer, which the code
    // below builds on.
    int rc = real->pMethods->xRead(real, out, int(size), from);
    if (rc == SQLITE_OK)
      return cipher()->decrypt(out, std::size_t(size)) ? SQLITE_OK : SQLITE_IOERR_READ;
    if (rc != SQLITE_IOERR_SHORT_READ)
      return rc;
    *shortRead = true;
    // A short read does not say how many bytes arrived, so the file size has to tell.
    sqlite3_int64 fileSize = 0;
    rc = real->pMethods->xFileSize(real, &fileSize);
    if (rc != SQLITE_OK)
      return rc;
    // Decipher what the file holds (a trailing partial block, found only in files that
    // are not ours, is taken zero-filled) and leave the rest as zero plain text.
    const sqlite3_int64 present = std::clamp<sqlite3_int64>(fileSize - from, 0, size);
    // With from 96, size 32 and a file of 104 bytes, present is 8 and cipherLen 16: one block is
    // deciphered and the other 16 bytes become zero. If the file ends before from, the clamp gives
    // 0 and nothing is deciphered.
    const sqlite3_int64 cipherLen = blockCeil(present);
    if (cipherLen > 0 && !cipher()->decrypt(out, std::size_t(cipherLen)))
      return SQLITE_IOERR_READ;
    std::memset(out + cipherLen, 0, std::size_t(size - cipherLen));
    return SQLITE_OK;
  }

  static int xClose(sqlite3_file *f)
  {
    // The real file is closed first and its result is returned. SQLite frees the memory without
    // running C++ destructors, so the vector's lifetime is ended here, matching the placement new
    // in xOpen.
    File *self = of(f);
    int rc = self->real->pMethods ? self->real->pMethods->xClose(self->real) : SQLITE_OK;
    self->real->pMethods = nullptr;
    self->scratch.~vector();
    return rc;
  }

  static int xRead(sqlite3_file *f, void *buf, int amount, sqlite3_int64 offset)
  {
    File *self = of(f);
    if (!self->cipher())
      return self->real->pMethods->xRead(self->real, buf, amount, offset);

    auto *out = static_cast<unsigned char *>(buf);
    // A read of 16 bytes at offset 24 becomes the range 16 to 48; the wanted bytes then start 8
    // bytes into scratch.
    const sqlite3_int64 from = blockFloor(offset);
    const sqlite3_int64 to = blockCeil(offset + amount);
    bool shortRead = false;
    int rc;
    if (from == offset && to == offset + amount) {
      // Whole blocks, the case of every database page: decipher in the caller's buffer.
      rc = self->readPlain(from, out, amount, &shortRead);
    } else {
      self->scratch.resize(std::size_t(to - from));
      rc = self->readPlain(from, self->scratch.data(), to - from, &shortRead);
      if (rc == SQLITE_OK)
        std::memcpy(out, self->scratch.data() + (offset - from), std::size_t(amount));
    }
    if (rc != SQLITE_OK)
      return rc;
    if (shortRead) {
      // SQLite wants to know when a read reached past the end of the file.
      sqlite3_int64 fileSize = 0;
      rc = self->real->pMethods->xFileSize(self->real, &fileSize);
      if (rc != SQLITE_OK)
        return rc;
      // Judged by the bytes asked for, not by the widened range. In a file of 100 bytes, a read of
      // 100 at offset 0 is widened to 112 and comes back short, yet the caller got everything it
      // wanted.
      if (offset + amount > fileSize)
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
  }

  static int xWrite(sqlite3_file *f, const void *buf, int amount, sqlite3_int64 offset)
  {
    File *self = of(f);
    // Asked before the cipher is looked at, so the failure hook works on plain layers too, and a
    // refused write leaves the file untouched.
    if (!self->owner->takeWrite())
      return SQLITE_IOERR_WRITE;
    if (!self->cipher())
      return self->real->pMethods->xWrite(self->real, buf, amount, offset);

    const auto *in = static_cast<const unsigned char *>(buf);
    const sqlite3_int64 from = blockFloor(offset);
    const sqlite3_int64 to = blockCeil(offset + amount);
    const std::size_t span = std::size_t(to - from);
    self->scratch.resize(span);
    unsigned char *work = self->scratch.data();

    // Journal headers and records are not block-aligned: the blocks at either edge keep
    // the bytes around the write, so read them back first.
    bool shortRead = false;
    if (from != offset) {
      int rc = self->readPlain(from, work, kBlock, &shortRead);
      if (rc != SQLITE_OK)
        return rc;
    }
    const sqlite3_int64 lastBlock = to - kBlock;
    // The last block is read unless the first read already fetched it. A write of 8 bytes at 20
    // lies inside block 16, which is read once above; 8 bytes at 16 skip the first read and need
    // this one; 512 bytes at 28 touch blocks 16 to 528 and need both.
    if (to != offset + amount && (lastBlock != from || from == offset)) {
      int rc = self->readPlain(lastBlock, work + (lastBlock - from), kBlock, &shortRead);
      if (rc != SQLITE_OK)
        return rc;
    }
    std::memcpy(work + (offset - from), in, std::size_t(amount));
    // Enciphering happens in scratch, because buf belongs to SQLite, which goes on using its plain
    // contents.
    if (!self->cipher()->encrypt(work, span))
      return SQLITE_IOERR_WRITE;
    return self->real->pMethods->xWrite(self->real, work, int(span), from);
  }

  // A plain file is cut at the exact size; with a cipher, a cut at 1000 leaves 1008 bytes.
  static int xTruncate(sqlite3_file *f, sqlite3_int64 size)
  {
    File *self = of(f);
    // Keep the last block whole so that it can still be deciphered.
    if (self->cipher())
      size = blockCeil(size);
    return self->real->pMethods->xTruncate(self->real, size);
  }

  // The plain forwards from here on must pass the real file, not f: the default layer expects its
  // own struct behind the pointer.
  static int xSync(sqlite3_file *f, int flags)
  {
    return of(f)->real->pMethods->xSync(of(f)->real, flags);
  }
  // The size needs no correction, as enciphering adds no header or padding and each byte keeps its
  // offset.
  static int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
  {
    return of(f)->real->pMethods->xFileSize(of(f)->real, size);
  }
  static int xLock(sqlite3_file *f, int level)
  {
    return of(f)->real->pMethods->xLock(of(f)->real, level);
  }
  static int xUnlock(sqlite3_file *f, int level)
  {
    return of(f)->real->pMethods->xUnlock(of(f)->real, level);
  }
  static int xCheckReservedLock(sqlite3_file *f, int *out)
  {
    return of(f)->real->pMethods->xCheckReservedLock(of(f)->real, out);
  }
  static int xFileControl(sqlite3_file *f, int op, void *arg)
  {
    return of(f)->real->pMethods->xFileControl(of(f)->real, op, arg);
  }
  static int xSectorSize(sqlite3_file *f)
  {
    return of(f)->real->pMethods->xSectorSize(of(f)->real);
  }
  static int xDeviceCharacteristics(sqlite3_file *f)
  {
    File *self = of(f);
    int caps = self->real->pMethods->xDeviceCharacteristics(self->real);
    if (self->cipher()) {
      // A write here rewrites whole blocks around it, so it is never atomic in the sense
      // SQLite would use to skip its journal.
      caps &= ~(SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_ATOMIC512 | SQLITE_IOCAP_ATOMIC1K |
                SQLITE_IOCAP_ATOMIC2K | SQLITE_IOCAP_ATOMIC4K | SQLITE_IOCAP_ATOMIC8K |
                SQLITE_IOCAP_ATOMIC16K | SQLITE_IOCAP_ATOMIC32K | SQLITE_IOCAP_ATOMIC64K |
                SQLITE_IOCAP_BATCH_ATOMIC);
    }
    return caps;
  }
  static int xShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out)
  {
    return of(f)->real->pMethods->xShmMap(of(f)->real, page, size, extend, out);
  }
  static int xShmLock(sqlite3_file *f, int offset, int n, int flags)
  {
    return of(f)->real->pMethods->xShmLock(of(f)->real, offset, n, flags);
  }
  static void xShmBarrier(sqlite3_file *f) { of(f)->real->pMethods->xShmBarrier(of(f)->real); }
  static int xShmUnmap(sqlite3_file *f, int deleteFlag)
  {
    return of(f)->real->pMethods->xShmUnmap(of(f)->real, deleteFlag);
  }
};

namespace {

// Version 2: no xFetch/xUnfetch, so SQLite never maps the file into memory and every
// byte passes through xRead.
const sqlite3_io_methods kMethodsV1 = {
    1,
    &EncryptedVfs::File::xClose,
    &EncryptedVfs::File::xRead,
    &EncryptedVfs::File::xWrite,
    &EncryptedVfs::File::xTruncate,
    &EncryptedVfs::File::xSync,
    &EncryptedVfs::File::xFileSize,
    &EncryptedVfs::File::xLock,
    &EncryptedVfs::File::xUnlock,
    &EncryptedVfs::File::xCheckReservedLock,
    &EncryptedVfs::File::xFileControl,
    &EncryptedVfs::File::xSectorSize,
    &EncryptedVfs::File::xDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Used when the default layer's file offers the shared memory methods, which SQLite needs for a
// write-ahead log shared between connections.
const sqlite3_io_methods kMethodsV2 = {
    2,
    &EncryptedVfs::File::xClose,
    &EncryptedVfs::File::xRead,
    &EncryptedVfs::File::xWrite,
    &EncryptedVfs::File::xTruncate,
    &EncryptedVfs::File::xSync,
    &EncryptedVfs::File::xFileSize,
    &EncryptedVfs::File::xLock,
    &EncryptedVfs::File::xUnlock,
    &EncryptedVfs::File::xCheckReservedLock,
    &EncryptedVfs::File::xFileControl,
    &EncryptedVfs::File::xSectorSize,
    &EncryptedVfs::File::xDeviceCharacteristics,
    &EncryptedVfs::File::xShmMap,
    &EncryptedVfs::File::xShmLock,
    &EncryptedVfs::File::xShmBarrier,
    &EncryptedVfs::File::xShmUnmap,
    nullptr,
    nullptr,
};

} // namespace

EncryptedVfs::EncryptedVfs(QByteArrayView passphrase)
{
  base_ = sqlite3_vfs_find(nullptr);
  if (!base_) {
    error_ = StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "SQLite has no default file layer"));
    return;
  }
  if (!passphrase.isEmpty()) {
    cipher_ = std::make_unique<PageCipher>(passphrase);
    if (!cipher_->isValid()) {
      error_ = StoreText::of(
          QT_TRANSLATE_NOOP("TopologyStore", "AES-256 is not available from OpenSSL"));
      return;
    }
  }
  name_ = "kelvo-topology-" + std::to_string(g_instanceCounter.fetch_add(1));

  vfs_.iVersion = 2;
  // SQLite allocates this many bytes per open file, which gives xOpen room for both structs.
  vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
  vfs_.mxPathname = base_->mxPathname;
  // SQLite keeps this pointer, so name_ must not change while the layer is registered.
  vfs_.zName = name_.c_str();
  vfs_.pAppData = this;
  vfs_.xOpen = &EncryptedVfs::xOpen;
  vfs_.xDelete = &EncryptedVfs::xDelete;
  vfs_.xAccess = &EncryptedVfs::xAccess;
  vfs_.xFullPathname = &EncryptedVfs::xFullPathname;
  vfs_.xRandomness = &EncryptedVfs::xRandomness;
  vfs_.xSleep = &EncryptedVfs::xSleep;
  vfs_.xCurrentTime = &EncryptedVfs::xCurrentTime;
  vfs_.xGetLastError = &EncryptedVfs::xGetLastError;
  vfs_.xCurrentTimeInt64 = &EncryptedVfs::xCurrentTimeInt64;

  // The 0 keeps the platform's layer as the default. Otherwise the next instance would find this
  // one through sqlite3_vfs_find and wrap it.
  if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK) {
    error_ = StoreText::of(
        QT_TRANSLATE_NOOP("TopologyStore", "SQLite refused the encrypted file layer"));
    return;
  }
  registered_ = true;
}

// Runs before the members go, so SQLite's list no longer points at vfs_ when its memory is
// released. Connections using the layer must be closed by then.
EncryptedVfs::~EncryptedVfs()
{
  if (registered_)
    sqlite3_vfs_unregister(&vfs_);
}

// Counts down the writes that may still succeed. At -1 the loop is skipped and every write passes;
// after failWritesAfter(2) two writes pass, then the count stays at 0 and later ones are refused.
bool EncryptedVfs::takeWrite()
{
  int left = writesLeft_.load();
  while (left >= 0) {
    if (left == 0)
      return false;
    // A failed exchange reloads left, so the loop decides again on the current count.
    if (writesLeft_.compare_exchange_weak(left, left - 1))
      return true;
  }
  return true;
}

int EncryptedVfs::xOpen(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags,
                        int *outFlags)
{
  EncryptedVfs *self = EncryptedVfs::self(vfs);
  File *f = File::of(file);
  f->base.pMethods = nullptr;
  f->owner = self;
  f->real = reinterpret_cast<sqlite3_file *>(f + 1);
  const int rc = self->base_->xOpen(self->base_, name, f->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set, so set it only for an open file.
  if (!f->real->pMethods)
    return rc;
  new (&f->scratch) std::vector<unsigned char>();
  // Reached even when rc is an error but the default layer left its file open: SQLite will then
  // call xClose, which needs a complete wrapper.
  f->base.pMethods = f->real->pMethods->iVersion >= 2 ? &kMethodsV2 : &kMethodsV1;
  return rc;
}

int EncryptedVfs::xDelete(sqlite3_vfs *vfs, const char *name, int syncDir)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xDelete(b, name, syncDir);
}

int EncryptedVfs::xAccess(sqlite3_vfs *vfs, const char *name, int flags, int *out)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xAccess(b, name, flags, out);
}

int EncryptedVfs::xFullPathname(sqlite3_vfs *vfs, const char *name, int n, char *out)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xFullPathname(b, name, n, out);
}

int EncryptedVfs::xRandomness(sqlite3_vfs *vfs, int n, char *out)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xRandomness(b, n, out);
}

int EncryptedVfs::xSleep(sqlite3_vfs *vfs, int micros)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xSleep(b, micros);
}

int EncryptedVfs::xCurrentTime(sqlite3_vfs *vfs, double *out)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xCurrentTime(b, out);
}

int EncryptedVfs::xGetLastError(sqlite3_vfs *vfs, int n, char *out)
{
  sqlite3_vfs *b = self(vfs)->base_;
  return b->xGetLastError ? b->xGetLastError(b, n, out) : 0;
}

int EncryptedVfs::xCurrentTimeInt64(sqlite3_vfs *vfs, sqlite3_int64 *out)
{
  sqlite3_vfs *b = self(vfs)->base_;
  if (b->iVersion >= 2 && b->xCurrentTimeInt64)
    return b->xCurrentTimeInt64(b, out);
  // An older default layer gives the time as a Julian day number in floating point. SQLite wants
  // milliseconds here, so 2460000.5 becomes 212544043200000.
  double now = 0;
  const int rc = b->xCurrentTime(b, &now);
  *out = sqlite3_int64(now * 86400000.0);
  return rc;
}

} // namespace Kelvo
