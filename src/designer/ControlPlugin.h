#pragma once

#include <QIcon>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One control as Designer sees it: its class, header, group and a default geometry. The
// control's own Q_PROPERTYs (the dp_ properties) appear in Designer's property editor.
template <class Control> class ControlPlugin : public QDesignerCustomWidgetInterface
{
public:
  ControlPlugin(QString className, QString header, QString group, QSize size)
      : m_class(std::move(className)), m_header(std::move(header)), m_group(std::move(group)),
        m_size(size)
  {}

  QString name() const override { return m_class; }
  QString group() const override { return m_group; }
  QString toolTip() const override { return m_class; }
  QString whatsThis() const override { return m_class; }
  QString includeFile() const override { return m_header; }
  QIcon icon() const override { return {}; }
  bool isContainer() const override { return false; }
  bool isInitialized() const override { return m_initialized; }
  void initialize(QDesignerFormEditorInterface *) override { m_initialized = true; }

  QWidget *createWidget(QWidget *parent) override
  {
    auto *w = new Control(parent);
    w->resize(m_size);
    return w;
  }

  QString domXml() const override
  {
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>"
                          "</widget></ui>")
        .arg(m_class, m_class.at(0).toLower() + m_class.mid(1))
        .arg(m_size.width())
        .arg(m_size.height());
  }

private:
  QString m_class, m_header, m_group;
  QSize m_size;
  bool m_initialized = false;
};
