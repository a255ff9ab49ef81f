#include "gallery/PropertyTable.h"

#include "controls/common/XShapeLed.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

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
