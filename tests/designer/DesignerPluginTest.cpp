#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>

// Loads the plugin as Designer does and checks that every control it offers can be placed and
// shows its dp_ properties.
TEST(DesignerPlugin, OffersEveryControlWithItsProperties)
{
  QPluginLoader loader(QStringLiteral(KELVO_DESIGNER_PLUGIN));
  ASSERT_TRUE(loader.load()) << qPrintable(loader.errorString());
  auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
  ASSERT_NE(collection, nullptr);

  QStringList names;
  for (QDesignerCustomWidgetInterface *w : collection->customWidgets()) {
    names << w->name();
    EXPECT_TRUE(w->domXml().contains(w->name()));
    EXPECT_TRUE(w->includeFile().startsWith("controls/"));
    QWidget parent;
    QWidget *control = w->createWidget(&parent);
    ASSERT_NE(control, nullptr) << qPrintable(w->name());
    EXPECT_EQ(QString::fromLatin1(control->metaObject()->className()), w->name());
    bool hasDp = false;
    for (int i = 0; i < control->metaObject()->propertyCount(); ++i)
      hasDp |= QByteArray(control->metaObject()->property(i).name()).startsWith("dp_");
    EXPECT_TRUE(hasDp) << qPrintable(w->name()) << " shows no dp_ property";
  }
  const QStringList expected = {"XLed",           "CMatrix",     "CDuckerControl", "CSwitchButton",
                                "CFilterBCPanel", "CDeveModule", "CDeveHVX",       "CDeveRouter",
                                "CLineDrawer",    "TPNGPanel",   "CMeter",         "CLimitDGSlider",
                                "CLFFt"};
  for (const QString &name : expected)
    EXPECT_TRUE(names.contains(name)) << qPrintable(name) << " missing from the widget box";
}
