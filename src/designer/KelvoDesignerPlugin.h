/*
 * Declares the plugin object through which Designer loads the library's controls and asks for
 * their entries.
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The collection of every control of the library, as one Designer plugin.
class KelvoDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
  explicit KelvoDesignerPlugin(QObject *parent = nullptr);
  ~KelvoDesignerPlugin() override;

  // The list is copied but the entries are not: they stay the plugin's and die with it.
  QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_widgets; }

private:
  QList<QDesignerCustomWidgetInterface *> m_widgets;
};
