#include "gallery/GalleryPageContext.h"

#include "gallery/PropertyTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTime>
#include <QVBoxLayout>

QWidget *GalleryPageContext::standardPage(QWidget *control, QWidget *extras)
{
  auto *page = new QSplitter(Qt::Horizontal);

  auto *left = new QWidget;
  auto *leftLayout = new QVBoxLayout(left);
  auto *holder = new QWidget;
  holder->setMinimumSize(control->size());
  control->setParent(holder);
  control->move(0, 0);
  auto *scroll = new QScrollArea;
  scroll->setWidget(holder);
  scroll->setWidgetResizable(false);
  leftLayout->addWidget(scroll, 3);
  if (extras)
    leftLayout->addWidget(extras);
  m_log = new QPlainTextEdit;
  m_log->setReadOnly(true);
  m_log->setMaximumBlockCount(500);
  leftLayout->addWidget(new QLabel(QObject::tr("Events")));
  leftLayout->addWidget(m_log, 1);

  m_table = new PropertyTable(control);
  page->addWidget(left);
  page->addWidget(m_table);
  page->setStretchFactor(0, 3);
  page->setStretchFactor(1, 1);
  return page;
}

void GalleryPageContext::log(const QString &line)
{
  if (m_log)
    m_log->appendPlainText(QTime::currentTime().toString("HH:mm:ss.zzz ") + line);
}

void GalleryPageContext::setPropertyTarget(QObject *target)
{
  if (m_table)
    m_table->setTarget(target);
}

void GalleryPageContext::refreshProperties()
{
  if (m_table)
    m_table->refresh();
}
