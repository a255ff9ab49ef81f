/*
 * Checks the text form in which a module's joined ports and head lines are stored, and the hex
 * device ID. Entries end in "@" and their fields are separated by "-"; the tests write them from
 * one module, read them into another and compare the arrays and the lit LEDs. Broken texts show
 * what is skipped, what stops the reading and what is kept. The modules lay out their LEDs before
 * a text is parsed, since parsing also lights ports.
 */
#include "controls/topology/ModuleInfoText.h"
#include "controls/topology/ModuleLabel.h"

#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "support/NamedRows.h"
#include <climits>

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

const QString kA = QStringLiteral("240315093056789");
const QString kB = QStringLiteral("240315093056790");

struct ParseCase
{
  const char *name;
  QString text;
  bool ok;
  // Port 7 is joined before parsing, so it appears in each expected list and shows that ports
  // absent from the text are left alone.
  std::vector<int> joinedPorts; // of a module that had only port 7 joined with kB
  QString port3Line;
};

std::vector<int> joinedPorts(const CDeveModule &m)
{
  std::vector<int> out;
  for (int i = 0; i < kModPortCount; ++i)
    if (m.modInfos[i].joined)
      out.push_back(i);
  return out;
}

// Collects the tags of the active LEDs, so a test can check the display apart from the stored port
// data.
std::vector<int> litPorts(const CDeveModule &m)
{
  std::vector<int> out;
  for (XLed *led : m.portLeds())
    if (led->active())
      out.push_back(CDeveModule::ledTag(led));
  return out;
}

} // namespace

TEST(ModuleInfoText, RoundTripBetweenTwoModules)
{
  CDeveModule a, b;
  a.appID = b.appID = 6;
  a.layoutSmallLedDev();
  b.layoutSmallLedDev();
  EXPECT_EQ(a.getStrModinfo(), QString());
  a.modInfos[1].isOrigin = true;
  a.modInfos[1].fromTag = 2;
  a.modInfos[1].toTag = 5;
  a.addLineWithID(1, kA);
  a.modInfos[14].fromTag = 9;
  a.modInfos[14].toTag = 2;
  a.addLineWithID(14, kB);
  // After the line ID come fromTag, toTag, the port index, a number this test never sets, the
  // joined flag and the origin flag. Unjoined ports write nothing, hence the empty text before the
  // first line is added.
  EXPECT_EQ(a.getStrModinfo(), kA + "-2-5-1-11-1-1@" + kB + "-9-2-14-0-1-0@");

  QString error;
  ASSERT_TRUE(b.parseModInfo(a.getStrModinfo(), &error)) << error.toStdString();
  EXPECT_EQ(b.modInfos, a.modInfos);
  EXPECT_EQ(litPorts(b), (std::vector<int>{1, 14}));
}

TEST(ModuleInfoText, HeadInfoRoundTripLightsPortOne)
{
  CDeveModule a, b;
  a.appID = b.appID = 153;
  a.layoutSmallLedDev();
  b.layoutSmallLedDev();
  a.headInfos[0] = {true, true, 0, 11, kA};
  a.headInfos[3] = {false, true, 3, 10, kB};
  // The two flags are written in the reverse of their order in the struct: entry 3 starts with
  // {false, true} and ends in "-1-0".
  EXPECT_EQ(a.getStrHeadinfo(), kA + "-0-11-1-1@" + kB + "-3-10-1-0@");
  ASSERT_TRUE(b.parseHeadInfo(a.getStrHeadinfo()));
  EXPECT_EQ(b.headInfos, a.headInfos);
  // Two head lines are stored, yet just the LED of port 1 lights.
  EXPECT_EQ(litPorts(b), (std::vector<int>{1}));

  CDeveModule c;
  c.appID = 153;
  c.layoutSmallLedDev();
  EXPECT_TRUE(c.parseHeadInfo(kA + "-4-11-1-1@" + kB + "-1-10-1-0@")); // line 4 skipped
  EXPECT_EQ(c.headInfos[1].lineID, kB);
  QString error;
  EXPECT_FALSE(c.parseHeadInfo(kA + "-x-11-1-1@", &error));
  EXPECT_FALSE(error.isEmpty());
}

class ModInfoParseTest : public ::testing::TestWithParam<ParseCase>
{
};

// A failed parse is not rolled back: entries read before the bad one stay, and those after it are
// not read. The error text is filled exactly when the result is false.
TEST_P(ModInfoParseTest, ReadsWhatItCanAndReportsBadFields)
{
  const ParseCase &c = GetParam();
  CDeveModule m;
  m.appID = 6;
  m.layoutSmallLedDev();
  m.addLineWithID(7, kB);
  QString error;
  EXPECT_EQ(m.parseModInfo(c.text, &error), c.ok);
  EXPECT_EQ(error.isEmpty(), c.ok);
  EXPECT_EQ(joinedPorts(m), c.joinedPorts);
  EXPECT_EQ(m.modInfos[3].lineID, c.port3Line);
  EXPECT_EQ(m.modInfos[7].lineID, kB); // never named, never cleared
}

// A port index outside the array drops its entry without an error, but a field count or number
// that does not fit is an error. In "-1-2--1-21" the minus sign of -1 is also a separator, so an
// empty field appears and the entry fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModInfoParseTest,
    ::testing::Values(
        ParseCase{"Empty", "", true, {7}, ""},
        ParseCase{"TooShort", "  1234567890-1-2-3-21-1@  ", true, {7}, ""},
        ParseCase{"OneEntry", kA + "-1-2-3-21-1-0@", true, {3, 7}, kA},
        ParseCase{"NoFinalAt", kA + "-1-2-3-21-1-0", true, {3, 7}, kA},
        ParseCase{"DuplicatePortKeepsTheSecond",
                  kA + "-1-2-3-21-1-0@" + kB + "-1-2-3-21-1-1@",
                  true,
                  {3, 7},
                  kB},
        ParseCase{"PortOutOfRangeSkipped",
                  kA + "-1-2-24-21-1-0@" + kA + "-1-2-3-21-1-0@",
                  true,
                  {3, 7},
                  kA},
        ParseCase{
            "MinusSignBreaksTheFields", kA + "-1-2--1-21-1-0@xxxxxxxxxxxxxxxxxx", false, {7}, ""},
        ParseCase{"BadNumberStopsAfterEarlierEntries",
                  kA + "-1-2-3-21-1-0@" + kB + "-1-2-4-2x-1-0@" + kB + "-1-2-5-21-1-0@",
                  false,
                  {3, 7},
                  kA},
        ParseCase{
            "TooFewFields", kA + "-1-2-3-21-1-0@@" + kB + "-1-2-5-21-1-0@", false, {3, 7}, kA}),
    [](const auto &info) { return std::string(info.param.name); });

// A line ID read from a damaged or foreign file may hold "%1": it is written back as it was,
// and the fields after it keep their values (found by fuzzing).
TEST(ModuleInfoText, LineIdWithPercentSignsIsWrittenVerbatim)
{
  // QString::arg replaces place markers in text inserted by an earlier call too, so a chain of
  // such calls would put later fields into this ID.
  const QString odd = QStringLiteral("2402Z%1%2");
  const QString modText = odd + "-1-2-3-21-1-0@";
  ModInfoArray mod{};
  ASSERT_TRUE(moduleinfo::parseModInfoText(modText, mod).ok);
  EXPECT_EQ(moduleinfo::modInfoText(mod), modText);

  const QString headText = kA + "-0-10-1-1@" + odd + "-3-4-1-0@";
  HeadInfoArray head{};
  ASSERT_TRUE(moduleinfo::parseHeadInfoText(headText, head).ok);
  EXPECT_EQ(moduleinfo::headInfoText(head), headText);
}

TEST(ModuleInfoText, HexValues)
{
  // Malformed text gives -1, which is also the value of "ffffffff", so the result alone cannot
  // tell the two apart. Blanks around the digits are ignored, and a "0x" prefix is not accepted.
  const std::pair<const char *, int> cases[] = {
      {"1a2B", 6699}, {" FF ", 255},         {"12G4", -1},     {"", -1},
      {"0x10", -1},   {"80000000", INT_MIN}, {"ffffffff", -1}, {"00ff", 255}};
  for (const auto &[text, value] : cases)
    EXPECT_EQ(CDeveModule::dtoHex(text), value) << text;
}

TEST(ModuleInfoText, InputIdAsksUntilFourHexDigitsOrCancel)
{
  CDeveModule m;
  // "ABC" is a digit short and "0x10" has four characters but not four hex digits; the third
  // answer is taken.
  QStringList answers{"ABC", "0x10", "00ff"};
  QStringList shown;
  m.setTextQuery([&](const QString &caption, const QString &prompt, QString &value) {
    EXPECT_EQ(caption, "Change a new ID");
    EXPECT_EQ(prompt, "Input a new DeviceID");
    shown << value;
    if (answers.isEmpty())
      return false;
    value = answers.takeFirst();
    return true;
  });
  m.inputID("1001");
  // Each new question starts again from the ID passed in, not from the refused answer.
  EXPECT_EQ(shown, (QStringList{"1001", "1001", "1001"}));
  EXPECT_EQ(m.devID(), 255);
  EXPECT_EQ(m.idLabel->text(), "00FF");

  m.inputID("00FF"); // cancelled at once
  EXPECT_EQ(m.devID(), 255);
}
