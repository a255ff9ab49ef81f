// The gallery window as a user first sees it and when made small: pages whole at the start
// size, inputs that keep their width, new modules apart, a double click that rescales.
#include "controls/plotting/FrequencyPlot.h"
#include "controls/topology/DevePanel.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"
#include "gallery/GalleryWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Kelvo;

namespace {

// Every page the gallery has, in a tab widget as the program builds it.
struct Gallery
{
  // Leaves the window hidden and unsized, so that each test can choose a size before the first
  // show.
  Gallery()
  {
    for (const auto &entry : GalleryRegistry::pages()) {
      contexts.push_back(std::make_unique<GalleryPageContext>());
      window.addTab(entry.make(*contexts.back()), entry.title);
    }
  }
  // Also switches to the page, so it is the one laid out when the window is shown. Null when no
  // tab has this title.
  QWidget *page(const QString &title)
  {
    for (int i = 0; i < window.count(); ++i)
      if (window.tabText(i) == title) {
        window.setCurrentIndex(i);
        return window.widget(i);
      }
    return nullptr;
  }
  // Must stay above the window: members are destroyed in reverse order, and the pages go before
  // the contexts they were made with.
  std::vector<std::unique_ptr<GalleryPageContext>> contexts;
  QTabWidget window;
};

} // namespace

TEST(GalleryLayout, StartSizeShowsEveryPageWhole)
{
  Gallery g;
  // Without this, an empty registry would pass, as the loop below would check nothing.
  ASSERT_GE(g.window.count(), 3);
  g.window.resize(gallerywindow::wholeSize(g.window));
  g.window.show();
  for (int i = 0; i < g.window.count(); ++i) {
    SCOPED_TRACE(g.window.tabText(i).toStdString());
    g.window.setCurrentIndex(i);
    QApplication::processEvents(); // the page is laid out at its first show
    for (const QScrollArea *area : g.window.widget(i)->findChildren<QScrollArea *>()) {
      // An area without content, or one that is not on view, has no layout worth measuring.
      if (!area->widget() || !area->isVisible())
        continue;
      // Content no larger than its viewport needs no scrolling: 600 wide in a viewport of 580
      // fails, in one of 600 it passes.
      EXPECT_GE(area->viewport()->width(), area->widget()->width());
      EXPECT_GE(area->viewport()->height(), area->widget()->height());
    }
  }
}

TEST(GalleryLayout, SpinBoxesKeepTheirWidthInASmallWindow)
{
  Gallery g;
  g.window.resize(500, 350);
  g.window.show();
  int seen = 0;
  for (int i = 0; i < g.window.count(); ++i) {
    SCOPED_TRACE(g.window.tabText(i).toStdString());
    g.window.setCurrentIndex(i);
    QApplication::processEvents();
    for (const QAbstractSpinBox *spin : g.window.widget(i)->findChildren<QAbstractSpinBox *>()) {
      ++seen;
      // The size hint is the width the box asks for to show its values; squeezed below it, the
      // number may be cut off.
      EXPECT_GE(spin->width(), spin->sizeHint().width()) << spin->text().toStdString();
    }
  }
  // Proves that the loops met at least one spin box and did not pass by finding none.
  EXPECT_GT(seen, 0);
}

TEST(GalleryLayout, EachAddedModuleStandsApart)
{
  Gallery g;
  QWidget *page = g.page(QStringLiteral("Topology"));
  ASSERT_NE(page, nullptr);
  g.window.resize(gallerywindow::wholeSize(g.window));
  g.window.show();
  // Picks the buttons by the start of their object names, so a further button named this way is
  // tested without a change here.
  const QList<QPushButton *> adds =
      page->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^topologyAdd")));
  ASSERT_FALSE(adds.isEmpty());
  for (QPushButton *add : adds)
    add->click();
  // A second click on the first button tests two modules from the same button too. Four buttons
  // thus give at least five modules.
  adds.first()->click();
  const QList<CDeveModule *> modules = page->findChildren<CDeveModule *>();
  ASSERT_GE(modules.size(), adds.size() + 1);
  // Takes each pair once: five modules make ten pairs. Modules may touch, since rectangles of
  // width 10 at x 0 and x 10 do not intersect.
  for (qsizetype a = 0; a < modules.size(); ++a)
    for (qsizetype b = a + 1; b < modules.size(); ++b)
      EXPECT_FALSE(modules[a]->geometry().intersects(modules[b]->geometry()))
          << "module " << modules[a]->ModID << " lies on module " << modules[b]->ModID;
}

TEST(GalleryLayout, DoubleClickRescalesWithBothAutoScalesOff)
{
  Gallery g;
  QWidget *page = g.page(QStringLiteral("Frequency plot"));
  ASSERT_NE(page, nullptr);
  auto *chart = page->findChild<CLFFt *>();
  ASSERT_NE(chart, nullptr);
  g.window.resize(gallerywindow::wholeSize(g.window));
  g.window.show();
  // Switched off before the range is set, so the last two checks can tell whether the double click
  // turned either back on.
  chart->SetXAutoScale(false);
  chart->SetYAutoScale(false);
  chart->SetXYMinMax(500, 510, 50, 60); // away from every point of the spectrum

  QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->rect().center());

  // The x range must grow past both ends of 500 to 510. For y only the lower end is checked, so 0
  // to 40 would pass too.
  EXPECT_LT(chart->xMin(), 500);
  EXPECT_GT(chart->xMax(), 510);
  EXPECT_LT(chart->yMin(), 50);
  EXPECT_FALSE(chart->xAutoScale());
  EXPECT_FALSE(chart->yAutoScale());
}
