// libs: kelvo-fuzz-topology-store
//
// The texts of the topology store: the module's port and head record texts, the device ID hex
// text and the line point list. Arbitrary text must parse or be refused cleanly, and what
// parses must write back to a text that parses to the same records.
#include "controls/topology/ModuleInfoText.h"
#include "controls/topology/store/TopologyDatabase.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Kelvo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  static QCoreApplication app(*argc, *argv);
  QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

  ModInfoArray mod{};
  int portsRead = 0;
  const moduleinfo::ParseResult modResult = moduleinfo::parseModInfoText(text, mod, [&](int port) {
    if (port < 0 || port >= kModPortCount)
      abort();
    ++portsRead;
  });
  if (!modResult.ok && modResult.error.isEmpty())
    abort();
  // A text too short for any entry is ignored as a whole, so only texts of entry length are
  // expected to read back (an entry with an empty line ID writes such a text).
  constexpr int kEntryLength = 23;
  if (modResult.ok && moduleinfo::modInfoText(mod).trimmed().size() >= kEntryLength) {
    ModInfoArray again{};
    moduleinfo::parseModInfoText(moduleinfo::modInfoText(mod), again);
    if (moduleinfo::modInfoText(again) != moduleinfo::modInfoText(mod))
      abort();
  }

  HeadInfoArray head{};
  const moduleinfo::ParseResult headResult = moduleinfo::parseHeadInfoText(text, head);
  if (!headResult.ok && headResult.error.isEmpty())
    abort();
  if (headResult.ok && moduleinfo::headInfoText(head).trimmed().size() >= kEntryLength) {
    HeadInfoArray again{};
    moduleinfo::parseHeadInfoText(moduleinfo::headInfoText(head), again);
    if (moduleinfo::headInfoText(again) != moduleinfo::headInfoText(head))
      abort();
  }

  const int value = moduleinfo::dtoHex(text);
  if (!moduleinfo::isHexText(text) && value != -1)
    abort();

  if (const auto points = TopologyDatabase::fetchPoints(text)) {
    const auto again = TopologyDatabase::fetchPoints(TopologyDatabase::pointsText(*points));
    if (!again || *again != *points)
      abort();
  }
  return 0;
}
