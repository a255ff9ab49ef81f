// The gallery driven by keyboard alone: Tab reaches each control's own parts on its page, and
// the keys operate them.
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "controls/topology/LineDrawer.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"
#include "support/NamedRows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// One row of the table. `state` gives an int, so a flag and a count are compared the same way: the
// test reads it before and after `key` and asks only that the two differ.
struct KeyCase
{
  // Becomes the end of the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  const char *name;
  // Must equal the tab's title exactly, as open() compares whole strings.
  const char *page;
  // Whether Tab has reached what the case operates.
  std::function<bool(QWidget *focus)> reached;
  Qt::Key key;
  // Reads the state the key changes, from the page.
  std::function<int(QWidget *page)> state;
};

// Searches the page's whole subtree and gives the first T. The readers use the result unchecked,
// so the page must hold one.
template <typename T> T *on(QWidget *page)
{
  return page->findChild<T *>();
}

class GalleryKeys : public ::testing::TestWithParam<KeyCase>
{
protected:
  void SetUp() override
  {
    for (const auto &entry : GalleryRegistry::pages()) {
      // The context is stored before the page is made from it, and the unique_ptr keeps its
      // address fixed while the vector grows.
      contexts.push_back(std::make_unique<GalleryPageContext>());
      window.addTab(entry.make(*contexts.back()), entry.title);
    }
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
  }

  // Makes the page current as well as finding it, since Tab does not enter the widgets of a hidden
  // page.
  QWidget *open(const QString &title)
  {
    for (int i = 0; i < window.count(); ++i)
      if (window.tabText(i) == title) {
        window.setCurrentIndex(i);
        return window.widget(i);
      }
    return nullptr;
  }

  // Tabs from the tab bar until `reached` holds; null when the chain came round without it.
  QWidget *tabTo(const std::function<bool(QWidget *)> &reached)
  {
    // A fixed start gives each walk the same order, and meeting the tab bar again marks a full
    // round.
    window.tabBar()->setFocus();
    // Focus comes only once the window is active, which may be some time after SetUp() asked for
    // it.
    if (!QTest::qWaitFor([&] { return window.tabBar()->hasFocus(); }, 2000))
      return nullptr;
    // The limit ends a walk caught in a loop that does not pass the tab bar.
    for (int steps = 0; steps < 400; ++steps) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget *f = QApplication::focusWidget();
      if (f && reached(f))
        return f;
      if (f == window.tabBar())
        return nullptr;
    }
    return nullptr;
  }

  // Declared before the window, so destroyed after it: the pages go while their contexts still
  // live.
  std::vector<std::unique_ptr<GalleryPageContext>> contexts;
  QTabWidget window;
};

} // namespace

TEST_P(GalleryKeys, TabReachesTheControlAndAKeyOperatesIt)
{
  const KeyCase &c = GetParam();
  QWidget *page = open(QString::fromLatin1(c.page));
  ASSERT_NE(page, nullptr) << "no page " << c.page;
  QWidget *target = tabTo(c.reached);
  ASSERT_NE(target, nullptr) << "Tab never reached the control";
  // Read after the walk, so that a change made by moving the focus is not credited to the key.
  const int before = c.state(page);
  QTest::keyClick(target, c.key);
  EXPECT_NE(c.state(page), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GalleryKeys,
    ::testing::Values(
        KeyCase{"MatrixCrosspoint", "Matrix",
                [](QWidget *f) { return qobject_cast<CMatrix *>(f->parentWidget()) != nullptr; },
                Qt::Key_Space,
                [](QWidget *p) {
                  auto *m = on<CMatrix>(p);
                  // Sums 18 rows by 4 buses, 72 statuses, so it does not matter which crosspoint
                  // Tab met first. The name hides the on() template from here, so `m` is fetched
                  // before it.
                  int on = 0;
                  for (int row = 0; row < 18; ++row)
                    for (int bus = 0; bus < 4; ++bus)
                      on += m->getStatusOfFBC(row, bus);
                  return on;
                }},
        KeyCase{
            "DuckerChannel", "Ducker",
            [](QWidget *f) { return qobject_cast<CDuckerControl *>(f->parentWidget()) != nullptr; },
            Qt::Key_Space,
            [](QWidget *p) {
              CDuckerControl::StatusArray a{};
              on<CDuckerControl>(p)->getDuckerSourceAry(a);
              return int(std::count(a.begin(), a.end(), 1));
            }},
        KeyCase{"Bypass", "FBC panel",
                [](QWidget *f) {
                  // The parent alone is not enough: Tab may stop at another child of the panel
                  // first, and Return must go to the bypass button.
                  auto *panel = qobject_cast<CFilterBCPanel *>(f->parentWidget());
                  return panel && panel->bypassButton() == f;
                },
                Qt::Key_Return,
                [](QWidget *p) { return int(on<CFilterBCPanel>(p)->filterByPas()); }},
        KeyCase{"LedSwitch", "LED",
                [](QWidget *f) {
                  // Found by its label, so this row depends on the button's text staying "Active".
                  auto *b = qobject_cast<QAbstractButton *>(f);
                  return b && b->text() == QLatin1String("Active");
                },
                Qt::Key_Space, [](QWidget *p) { return int(on<XLed>(p)->ledStatus()); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Shares the fixture's window and walk without a row of the table, so GetParam() must not be
// called here.
TEST_F(GalleryKeys, TabReachesTheCanvas)
{
  ASSERT_NE(open(QStringLiteral("Topology")), nullptr);
  EXPECT_NE(tabTo([](QWidget *f) { return qobject_cast<CLineDrawer *>(f) != nullptr; }), nullptr);
}
