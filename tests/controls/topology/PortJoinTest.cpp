// Every port of every module type, at the module's default size, starts and ends a line.
#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// The name becomes part of the test name, so it may hold only letters, digits and underscores.
struct ModuleKind
{
  const char *name;
  int appID;
  std::vector<int> tags; // the ports that have an LED
};

// The tags stay empty because allPorts() counts this type's ports 0 to 19 itself.
const ModuleKind kTolvex{"Tolvex", 6, {}};
const ModuleKind kQzr{"QZR", 16, {0, 1, 2, 3, 4, 5}};
const ModuleKind kZek{"ZEK480", 9, {0}};
const ModuleKind kHv7{"HV7", 4, {1}};
const ModuleKind kRouter{"Router", 20, {1}};

struct PortCase
{
  // Points to one of the constants above, which outlive the registered cases.
  const ModuleKind *kind;
  int tag;
};

// A failing row names its module and port, not its bytes.
void PrintTo(const PortCase &c, std::ostream *os)
{
  *os << c.kind->name << " port " << c.tag;
}

// Gives 20 ports of the first kind and 9 of the others, 29 cases in all.
std::vector<PortCase> allPorts()
{
  std::vector<PortCase> out;
  for (int tag = 0; tag < 20; ++tag)
    out.push_back({&kTolvex, tag});
  for (const ModuleKind *k : {&kQzr, &kZek, &kHv7, &kRouter})
    for (int tag : k->tags)
      out.push_back({k, tag});
  return out;
}

// A partner port of the same family under another index, on a module of its own.
std::pair<int, int> partnerFor(int portType, int tag)
{
  // The partner's index always differs from the tested one, so mixing up the two ends cannot go
  // unnoticed. For example, type 21 at tag 3 is paired with port 0 of kZek, and at tag 0 with port
  // 2 of kTolvex.
  switch (portType) {
  case 10:
  case 11: return {kTolvex.appID, tag == 0 ? 1 : 0};
  case 20:
  case 21: return tag == 0 ? std::pair{kTolvex.appID, 2} : std::pair{kZek.appID, 0};
  default: return {kTolvex.appID, tag == 4 ? 5 : 4};
  }
}

class PortJoin : public ::testing::TestWithParam<PortCase>
{
protected:
  void SetUp() override
  {
    host.resize(760, 420);
    canvas = new CLineDrawer(&host);
    canvas->setGeometry(host.rect());
    host.show();
    // The presses below are real mouse events, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  // A module at its default size, registered with the canvas.
  CDeveModule *addModule(int id, int appID, QPoint at)
  {
    auto *m = new CDeveModule(&host);
    m->ModID = id;
    m->Tag = 10 + id;
    m->appID = appID;
    m->move(at);
    // A child added to a window that is already visible stays hidden until it is shown.
    m->show();
    canvas->AddDevModule(m);
    return m;
  }

  void pressPort(CDeveModule *m, int tag)
  {
    // Port positions are in the host's coordinates, so they are mapped to the canvas before the
    // pointer moves there; the click then goes to the LED itself.
    QTest::mouseMove(canvas, canvas->mapFrom(&host, m->getModevDevPort(tag)));
    XLed *led = m->ledWithTag(tag);
    // A fatal check leaves only this helper. If the first LED is missing, join() goes on, finds no
    // drawing started and returns false.
    ASSERT_NE(led, nullptr);
    QTest::mouseClick(led, Qt::LeftButton, {}, led->rect().center());
    QApplication::processEvents();
  }

  bool join(CDeveModule *from, int fromTag, CDeveModule *to, int toTag)
  {
    pressPort(from, fromTag);
    if (!canvas->drawing)
      return false;
    pressPort(to, toTag);
    // Success needs all three: the drawing has ended and both ports count as joined.
    return !canvas->drawing && from->isPortHasJoined(fromTag) && to->isPortHasJoined(toTag);
  }

  QWidget host;
  CLineDrawer *canvas = nullptr;
};

} // namespace

TEST_P(PortJoin, StartsAndEndsALineAtTheDefaultSize)
{
  const PortCase &c = GetParam();
  CDeveModule *tested = addModule(1, c.kind->appID, {60, 60});
  ASSERT_EQ(tested->size(), QSize(120, 230));
  const auto [partnerApp, partnerTag] =
      partnerFor(tested->PortType_withSmallDevIndex(c.tag), c.tag);
  CDeveModule *partner = addModule(2, partnerApp, {480, 60});

  EXPECT_NE(tested->getModevDevPort(c.tag), QPoint(0, 0));
  ASSERT_TRUE(join(tested, c.tag, partner, partnerTag)) << "as the start of a line";
  // Deleting the line frees the ports, so the same pair can be joined again in the opposite
  // direction.
  canvas->deleteLineWithID(canvas->lines.last().LineID);
  ASSERT_TRUE(canvas->lines.isEmpty());
  EXPECT_FALSE(tested->isPortHasJoined(c.tag));
  EXPECT_TRUE(join(partner, partnerTag, tested, c.tag)) << "as the end of a line";
}

INSTANTIATE_TEST_SUITE_P(TypesTimesPorts, PortJoin, ::testing::ValuesIn(allPorts()),
                         [](const auto &info) {
                           // The tag makes names unique among ports of one kind, as in QZRPort3.
                           return std::string(info.param.kind->name) + "Port" +
                                  std::to_string(info.param.tag);
                         });
