// libs: Kelvo::Presets Kelvo::Link
//
// The single preset file and the all-presets (.ept) file readers on arbitrary files, directly
// and through the transfers that read them before sending to the processor. What a reader
// accepts must be what the transfers send: preset frames naming their slots.
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/PresetFile.h"
#include "presets/PresetFrame.h"
#include "presets/PresetLink.h"
#include "presets/PresetPolicy.h"
#include "presets/PresetRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *workDir = nullptr;

// Says Yes to every question and reads the harness's file.
class FilePolicy : public PresetPolicy
{
public:
  explicit FilePolicy(QString path) : m_path(std::move(path)) {}
  void confirm(Question, const InfoLine &, const InfoLine &, Answer<bool> answer) override
  {
    answer(true);
  }
  void fileToRead(const QString &, const QString &, Answer<QString> answer) override
  {
    answer(m_path);
  }
  void fileToWrite(const QString &, const QString &, const QString &,
                   Answer<QString> answer) override
  {
    answer({});
  }
  void newName(int, const QString &, Answer<std::optional<QString>> answer) override
  {
    answer(std::nullopt);
  }

private:
  QString m_path;
};

// Checks every frame the transfers would put on the wire.
class CheckingLink : public PresetLink
{
public:
  bool isPortOpen() const override { return true; }
  bool isDeviceConnected() const override { return true; }
  void sendFrame(const QByteArray &frame) override
  {
    if (frame.size() == presetframe::FrameSize && presetframe::slotOf(frame) > 15)
      abort();
    ++sent;
  }
  void appendSendLog(const QString &) override {}
  void afterWritten(QObject *, std::function<void()> done) override { done(); }
  int sent = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  static QCoreApplication app(*argc, *argv);
  QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
  // In memory when the system offers it: every input is written to a file (and the store
  // syncs its writes), which on a busy disk would set the pace.
  workDir = QDir(QStringLiteral("/dev/shm")).exists()
                ? new QTemporaryDir(QStringLiteral("/dev/shm/kelvo-fuzz-XXXXXX"))
                : new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QString path = workDir->filePath(QStringLiteral("input"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
  }

  const presetfile::ReadResult single = presetfile::read(path);
  if (single.status == presetfile::ReadResult::Ok) {
    if (!presetframe::isPresetFrame(single.frame) ||
        presetfile::contents(single.frame).size() != presetfile::FileSize)
      abort();
  } else if (single.reason.isEmpty()) {
    abort(); // a refusal always says why
  }

  const backupfile::ReadResult backup = backupfile::read(path);
  if (backup.status == backupfile::ReadResult::Ok) {
    TCoreData store;
    if (!store.setAllBlocks(backup.blocks))
      abort();
    for (int s = 0; s < TCoreData::PresetCount; ++s)
      if (presetframe::slotOf(store.block(s)) != s)
        abort();
  } else if (backup.reason.isEmpty()) {
    abort();
  }

  TCoreData store;
  CheckingLink link;
  FilePolicy policy(path);
  PresetRun run(store, link);
  run.setPolicy(&policy);
  run.put();
  run.cancel();
  run.restore();
  return 0;
}
