#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>

namespace {

// Property types Designer's property editor shows and writes into .ui files; enums and flags
// are shown through their meta-enum.
bool designerShows(const QMetaProperty &p)
{
  if (p.isEnumType() || p.isFlagType())
    return true;
  switch (p.metaType().id()) {
  case QMetaType::Bool:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::QString:
  case QMetaType::QStringList:
  case QMetaType::QByteArray:
  case QMetaType::QChar:
  case QMetaType::QColor:
  case QMetaType::QFont:
  case QMetaType::QPixmap:
  case QMetaType::QIcon:
  case QMetaType::QSize:
  case QMetaType::QSizeF:
  case QMetaType::QPoint:
  case QMetaType::QPointF:
  case QMetaType::QRect:
  case QMetaType::QRectF:
  case QMetaType::QSizePolicy:
  case QMetaType::QCursor:
  case QMetaType::QKeySequence:
  case QMetaType::QUrl:
  case QMetaType::QDate:
  case QMetaType::QTime:
  case QMetaType::QDateTime:
  case QMetaType::QPalette: return true;
  default: return false;
  }
}

QDesignerCustomWidgetCollectionInterface *loadCollection(QPluginLoader &loader)
{
  if (!loader.load())
    return nullptr;
  return qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
}

} // namespace

// Loads the plugin as Designer does and checks what Designer shows of every control: its
// widget box entry (icon, one-line tool tip, what's-this text) and its own properties, each of
// a type the property editor can show and edit.
TEST(DesignerPlugin, OffersEveryControlAsDesignerShowsIt)
{
  QPluginLoader loader(QStringLiteral(KELVO_DESIGNER_PLUGIN));
  auto *collection = loadCollection(loader);
  ASSERT_NE(collection, nullptr) << qPrintable(loader.errorString());

  QStringList names;
  for (QDesignerCustomWidgetInterface *w : collection->customWidgets()) {
    const QString name = w->name();
    names << name.mid(name.lastIndexOf(':') + 1);
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(w->domXml().contains(QStringLiteral("class=\"%1\"").arg(name)));
    EXPECT_TRUE(w->includeFile().startsWith("controls/"));
    EXPECT_FALSE(w->icon().isNull());
    EXPECT_FALSE(w->icon().pixmap(32, 32).toImage().isNull());
    EXPECT_FALSE(w->toolTip().isEmpty());
    EXPECT_FALSE(w->toolTip().contains('\n'));
    EXPECT_NE(w->toolTip(), name);
    EXPECT_GT(w->whatsThis().size(), w->toolTip().size());

    QWidget parent;
    QWidget *control = w->createWidget(&parent);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(QString::fromLatin1(control->metaObject()->className()), name);
    const QMetaObject *mo = control->metaObject();
    bool hasDp = false;
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
      const QMetaProperty p = mo->property(i);
      hasDp |= QByteArray(p.name()).startsWith("dp_");
      EXPECT_TRUE(designerShows(p)) << p.name() << " is a " << p.typeName();
      // Colours go through Designer's colour picker, never as plain numbers.
      if (QByteArray(p.name()).toLower().contains("color")) {
        EXPECT_EQ(p.metaType().id(), QMetaType::QColor) << p.name();
      }
      // What Designer reads back it can write again unchanged.
      if (p.isWritable() && p.metaType().isEqualityComparable()) {
        const QVariant before = p.read(control);
        EXPECT_TRUE(p.write(control, before)) << p.name();
        EXPECT_EQ(p.read(control), before) << p.name();
      }
    }
    EXPECT_TRUE(hasDp) << " shows no dp_ property";
  }
  const QStringList expected = {"XLed",           "CMatrix",     "CDuckerControl", "CSwitchButton",
                                "CFilterBCPanel", "CDeveModule", "CDeveHVX",       "CDeveRouter",
                                "CLineDrawer",    "TPNGPanel",   "CMeter",         "CLimitDGSlider",
                                "CLFFt"};
  EXPECT_EQ(names, expected);
}

// A colour chosen in Designer's picker reaches the control as the same RGB colour (the
// controls keep colours as blue-green-red numbers inside).
TEST(DesignerPlugin, ColourPropertiesKeepTheChosenColour)
{
  QPluginLoader loader(QStringLiteral(KELVO_DESIGNER_PLUGIN));
  auto *collection = loadCollection(loader);
  ASSERT_NE(collection, nullptr) << qPrintable(loader.errorString());
  const QColor chosen(0x12, 0x34, 0x56);
  for (QDesignerCustomWidgetInterface *w : collection->customWidgets()) {
    QWidget parent;
    QWidget *control = w->createWidget(&parent);
    const QMetaObject *mo = control->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
      const QMetaProperty p = mo->property(i);
      if (p.metaType().id() != QMetaType::QColor || !p.isWritable())
        continue;
      ASSERT_TRUE(p.write(control, chosen)) << qPrintable(w->name()) << "." << p.name();
      EXPECT_EQ(p.read(control).value<QColor>(), chosen)
          << qPrintable(w->name()) << "." << p.name();
    }
  }
}
