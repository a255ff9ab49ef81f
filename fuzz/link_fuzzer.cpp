// libs: Kelvo::Firmware Kelvo::Presets Kelvo::Link
//
// The receive side of a session fed arbitrary bytes: the assembler, the dispatcher and the
// handlers a real session registers (link answers, the firmware programmer with an image
// loaded, the preset transfers writing their files).
//
// Input: one mode byte, then
//   even mode: a raw byte stream, cut into reads at the sizes the low bits of the mode give;
//   odd mode:  records [code selector][length hi][length lo][bytes] each turned into a frame
//              with a correct envelope (start bytes, length, checksum, terminator), so mutated
//              frames get past the assembler's checks and reach the command handlers.
#include "firmware/DeviceLinkProgrammer.h"
#include "firmware/FirmwareProgrammer.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetPolicy.h"
#include "presets/PresetRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Says Yes to everything and saves into the harness's own folder.
class YesPolicy : public PresetPolicy
{
public:
  explicit YesPolicy(QString dir) : m_dir(std::move(dir)) {}
  void confirm(Question, const InfoLine &, const InfoLine &, Answer<bool> answer) override
  {
    answer(true);
  }
  void fileToRead(const QString &, const QString &, Answer<QString> answer) override { answer({}); }
  void fileToWrite(const QString &, const QString &, const QString &,
                   Answer<QString> answer) override
  {
    answer(m_dir + "/out");
  }
  void newName(int, const QString &, Answer<std::optional<QString>> answer) override
  {
    answer(std::nullopt);
  }

private:
  QString m_dir;
};

constexpr quint16 kCodes[] = {PINRESET,  PRESETGET, USBTEST,  PRESETPUT, MEMEXPORT,
                              MEMIMPORT, NAMELIST,  GETADDR,  SIGNOFF,   kQuietCode,
                              UPDSTART,  UPDREADY,  UPDBLOCK, UPDDONE};
constexpr int kCodeCount = int(sizeof(kCodes) / sizeof(kCodes[0]));

QTemporaryDir *workDir = nullptr;
QString imagePath;

// Frames with a sound envelope built from the records of the input.
QByteArray fixedUpStream(const uint8_t *data, size_t size)
{
  QByteArray stream;
  size_t at = 0;
  while (at + 3 <= size) {
    const int selector = data[at];
    size_t want = size_t(data[at + 1]) << 8 | data[at + 2];
    at += 3;
    want = std::min(want, size - at);
    // Address word, ids, code and payload; at least the 6 header bytes after the length.
    QByteArray body(reinterpret_cast<const char *>(data + at), qsizetype(want));
    at += want;
    if (body.size() < 6)
      body.append(QByteArray(6 - body.size(), '\0'));
    if (body.size() > kMaxFrameLength - 7)
      body.truncate(kMaxFrameLength - 7);
    if (selector < kCodeCount) {
      body[4] = char(kCodes[selector] >> 8);
      body[5] = char(kCodes[selector] & 0xFF);
    }
    const int length = int(body.size()) + 7;
    QByteArray frame("\x01\x20\x03", 3);
    frame.append(char(length >> 8)).append(char(length & 0xFF));
    frame.append(body).append('\0').append(char(kFrameTerminator));
    sealFrame(frame);
    stream.append(frame);
  }
  return stream;
}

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
  // A three-block image, so block acknowledgements index real blocks.
  imagePath = workDir->filePath(QStringLiteral("image.bin"));
  QFile image(imagePath);
  if (image.open(QIODevice::WriteOnly))
    image.write(QByteArray(2 * 1024 + 100, '\x5A'));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < 1)
    return 0;
  const uint8_t mode = data[0];
  ++data;
  --size;

  DeviceLink link;
  DeviceLinkProgrammer programmerLink(link);
  FirmwareProgrammer programmer(programmerLink);
  programmerLink.route(programmer);
  programmer.loadImage(imagePath);
  TCoreData store;
  DeviceLinkPresets presetLink(link);
  YesPolicy policy(workDir->path());
  PresetRun run(store, presetLink);
  run.setPolicy(&policy);
  presetLink.route(run);
  // A backup in progress, so slot 15 brings the save.
  run.backup();

  const QByteArray stream = (mode & 1)
                                ? fixedUpStream(data, size)
                                : QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
  // Reads of varying size, as the port delivers them; the clock runs on between reads so
  // the silence rule is exercised too.
  const qsizetype chunk = (mode & 1) ? stream.size() : qsizetype(1 + ((mode >> 1) & 0x3F));
  qint64 now = 0;
  for (qsizetype at = 0; at < stream.size(); at += chunk) {
    link.assembler().feed(QByteArrayView(stream).sliced(at, std::min(chunk, stream.size() - at)),
                          now);
    now += (mode & 0x80) ? 700 : 1;
  }
  return 0;
}
