#include "gallery/PropertyTable.h"

#include "controls/common/ControlFont.h"
#include "controls/common/XShapeLed.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/ModuleLabel.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Kelvo;

namespace {

QTableWidgetItem *valueOf(PropertyTable &table, const QString &name)
{
  for (int row = 0; row < table.rowCount(); ++row)
    if (table.item(row, 0)->text() == name)
      return table.item(row, 1);
  return nullptr;
}

} // namespace

// A colour property reads as #rrggbb beside a swatch of that colour, and a colour typed in
// reaches the control.
TEST(PropertyTable, ShowsColoursAsSwatchAndHexAndTakesTypedColours)
{
  XLed led;
  PropertyTable table(&led);
  QTableWidgetItem *active = valueOf(table, "dp_ActiveColor");
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->text(), "#00ff00");
  const QImage swatch = active->data(Qt::DecorationRole).value<QPixmap>().toImage();
  ASSERT_FALSE(swatch.isNull());
  EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0, 255, 0));

  active->setText("#123456");
  EXPECT_EQ(led.activeColor(), QColor(0x12, 0x34, 0x56));
  active->setText("not a colour");
  EXPECT_EQ(led.activeColor(), QColor(0x12, 0x34, 0x56));
}

// An enumerated property reads as its key and takes a key typed in.
TEST(PropertyTable, ShowsEnumsByTheirKeys)
{
  XLed led;
  PropertyTable table(&led);
  QTableWidgetItem *status = valueOf(table, "dp_LedStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), "Unactive");
  status->setText("Active");
  EXPECT_EQ(led.ledStatus(), XLed::Active);
}

// A font reads as "Family 11px" and takes a family and size typed in.
TEST(PropertyTable, ShowsFontsByFamilyAndSize)
{
  CFilterBCPanel panel;
  PropertyTable table(&panel);
  QTableWidgetItem *font = valueOf(table, "dp_btnFont");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->text(), controlfont::family() + " 11px");
  font->setText("DejaVu Sans 13px");
  EXPECT_EQ(panel.btnFont().family(), "DejaVu Sans");
  EXPECT_EQ(panel.btnFont().pixelSize(), 13);
}

// The topology page edits the canvas, and a module once one is pressed.
TEST(GalleryTopologyPage, EditsTheCanvasThenThePressedModule)
{
  GalleryPageContext ctx;
  std::unique_ptr<QWidget> page;
  for (const auto &entry : GalleryRegistry::pages())
    if (entry.title == "Topology")
      page.reset(entry.make(ctx));
  ASSERT_TRUE(page);
  page->resize(1280, 800);
  page->show();
  auto *table = page->findChild<PropertyTable *>();
  ASSERT_NE(table, nullptr);
  EXPECT_NE(valueOf(*table, "dp_backGroudColor"), nullptr);
  EXPECT_EQ(valueOf(*table, "dp_devName"), nullptr);

  const QList<CDeveModule *> modules = page->findChildren<CDeveModule *>();
  ASSERT_FALSE(modules.isEmpty());
  QTest::mouseClick(modules.first()->nameLabel, Qt::LeftButton);
  EXPECT_NE(valueOf(*table, "dp_devName"), nullptr);
  // The page offers a module with its line selector shown.
  bool selectorShown = false;
  for (const CDeveModule *m : modules)
    selectorShown |= m->lineCombo->isVisible();
  EXPECT_TRUE(selectorShown);
}
