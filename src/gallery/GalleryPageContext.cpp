#include "gallery/GalleryPageContext.h"

#include "gallery/GalleryExport.h"
#include "gallery/PropertyTable.h"

#include <QAbstractSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A scroll area that asks for room to show its widget whole; it scrolls only when the window
// is made smaller than that.
class WholeWidgetArea : public QScrollArea
{
public:
  QSize sizeHint() const override
  {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->size() + QSize(frame, frame) : QScrollArea::sizeHint();
  }
};

// The control's side and the property table: the table keeps the width it asks for and the
// control's side takes the rest, until the user moves the handle. (The splitter alone shares
// the width by what the sides asked before they were laid out.)
class PageSplitter : public QSplitter
{
public:
  PageSplitter() : QSplitter(Qt::Horizontal)
  {
    connect(this, &QSplitter::splitterMoved, this, [this] { m_moved = true; });
  }

  // Both sides as they ask, but never below their minimum (the table has one).
  QSize sizeHint() const override
  {
    QSize sum(handleWidth() * std::max(count() - 1, 0), 0);
    for (int i = 0; i < count(); ++i) {
      const QSize s = wanted(widget(i));
      sum = QSize(sum.width() + s.width(), std::max(sum.height(), s.height()));
    }
    return sum;
  }

protected:
  void resizeEvent(QResizeEvent *e) override
  {
    QSplitter::resizeEvent(e);
    if (m_moved || count() < 2)
      return;
    const int table = wanted(widget(1)).width();
    setSizes({std::max(width() - table - handleWidth(), 0), table});
  }

private:
  static QSize wanted(const QWidget *w)
  {
    return w->sizeHint().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize());
  }

  bool m_moved = false;
};

// The page's own inputs keep their width in a narrow window and scroll sideways instead;
// spin boxes keep the width their text needs.
QWidget *keepingWidth(QWidget *extras)
{
  for (QAbstractSpinBox *spin : extras->findChildren<QAbstractSpinBox *>()) {
    spin->setMinimumWidth(spin->sizeHint().width());
    // A spin box says what it sets: its prefix names it where no label does.
    if (auto *box = qobject_cast<QSpinBox *>(spin); box && box->accessibleName().isEmpty())
      box->setAccessibleName(box->prefix().trimmed());
  }
  auto *area = new QScrollArea;
  area->setAccessibleName(QObject::tr("Page controls"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidget(extras);
  area->setFixedHeight(extras->sizeHint().height() +
                       area->horizontalScrollBar()->sizeHint().height());
  return area;
}

} // namespace

QWidget *GalleryPageContext::standardPage(QWidget *control, QWidget *extras)
{
  auto *page = new PageSplitter;

  auto *left = new QWidget;
  auto *leftLayout = new QVBoxLayout(left);
  auto *holder = new QWidget;
  holder->setMinimumSize(control->size());
  control->setParent(holder);
  control->move(0, 0);
  auto *scroll = new WholeWidgetArea;
  scroll->setAccessibleName(QObject::tr("Control"));
  scroll->setWidget(holder);
  scroll->setWidgetResizable(false);
  leftLayout->addWidget(scroll, 3);
  if (extras)
    leftLayout->addWidget(keepingWidth(extras));
  m_control = control;
  auto *exportRow = new QHBoxLayout;
  auto *exportButton = new QPushButton(QObject::tr("Export…"));
  exportButton->setObjectName(QStringLiteral("exportButton"));
  exportButton->setToolTip(QObject::tr("Write the control to a PNG, SVG or PDF file"));
  QObject::connect(exportButton, &QPushButton::clicked, exportButton, [this] { askExport(); });
  exportRow->addWidget(exportButton);
  exportRow->addStretch();
  leftLayout->addLayout(exportRow);
  m_log = new QPlainTextEdit;
  m_log->setReadOnly(true);
  m_log->setMaximumBlockCount(500);
  m_log->setAccessibleName(QObject::tr("Events"));
  auto *eventsLabel = new QLabel(QObject::tr("Events"));
  eventsLabel->setBuddy(m_log);
  leftLayout->addWidget(eventsLabel);
  leftLayout->addWidget(m_log, 1);

  m_table = new PropertyTable(control);
  m_table->setAccessibleName(QObject::tr("Properties"));
  page->addWidget(left);
  page->addWidget(m_table);
  page->setStretchFactor(0, 1);
  page->setStretchFactor(1, 0);
  return page;
}

QString GalleryPageContext::exportControl(const QString &path) const
{
  if (!m_control)
    return QObject::tr("This page has no control to export.");
  return galleryexport::exportControl(m_control, path);
}

void GalleryPageContext::askExport()
{
  QWidget *window = m_control ? m_control->window() : nullptr;
  const QString path = QFileDialog::getSaveFileName(window, QObject::tr("Export control"), {},
                                                    galleryexport::fileFilter());
  if (path.trimmed().isEmpty())
    return;
  if (const QString error = exportControl(path); !error.isEmpty()) {
    QMessageBox::warning(window, QObject::tr("Export control"), error);
    return;
  }
  log(QObject::tr("exported to %1").arg(path));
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
