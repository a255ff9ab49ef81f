#pragma once

#include "designer/ControlIcons.h"

#include <QIcon>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What Designer's widget box says about one control.
struct ControlDescription
{
  QString header;    // as a host includes it
  QSize size;        // geometry of a newly dropped control
  QString toolTip;   // one line
  QString whatsThis; // a few sentences
  designericons::Painter icon = nullptr;
};

// One control as Designer sees it: its class (as the meta-object names it, namespace
// included, so uic writes the qualified name), header, group, icon and texts. The control's
// own Q_PROPERTYs (the dp_ properties) appear in Designer's property editor.
template <class Control> class ControlPlugin : public QDesignerCustomWidgetInterface
{
public:
  ControlPlugin(QString group, ControlDescription description)
      : m_group(std::move(group)), m_description(std::move(description))
  {}

  QString name() const override
  {
    return QString::fromLatin1(Control::staticMetaObject.className());
  }
  QString group() const override { return m_group; }
  QString toolTip() const override { return m_description.toolTip; }
  QString whatsThis() const override { return m_description.whatsThis; }
  QString includeFile() const override { return m_description.header; }
  QIcon icon() const override
  {
    if (m_icon.isNull() && m_description.icon)
      m_icon = designericons::icon(m_description.icon);
    return m_icon;
  }
  bool isContainer() const override { return false; }
  bool isInitialized() const override { return m_initialized; }
  void initialize(QDesignerFormEditorInterface *) override { m_initialized = true; }

  QWidget *createWidget(QWidget *parent) override
  {
    auto *w = new Control(parent);
    w->resize(m_description.size);
    return w;
  }

  QString domXml() const override
  {
    // The object name is the class name without its namespace, first letter lower case.
    const QString cls = name();
    const QString base = cls.mid(cls.lastIndexOf(QLatin1Char(':')) + 1);
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>"
                          "</widget></ui>")
        .arg(cls, base.at(0).toLower() + base.mid(1))
        .arg(m_description.size.width())
        .arg(m_description.size.height());
  }

private:
  QString m_group;
  ControlDescription m_description;
  mutable QIcon m_icon;
  bool m_initialized = false;
};
