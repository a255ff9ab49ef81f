#include "app/LogWindow.h"

#include "app/LogBuffer.h"
#include "app/SupportLog.h"
#include "i18n/Retranslate.h"
#include "link/TraceFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kRefreshMs = 500;
}

LogWindow::LogWindow(QList<Log> logs, const SupportLog &record, QWidget *parent)
    : QDialog(parent), m_logs(std::move(logs)), m_record(record), m_tabs(new QTabWidget(this)),
      m_refresh(new QTimer(this))
{
  setObjectName(QStringLiteral("LogWindow"));
  for (qsizetype i = 0; i < m_logs.size(); ++i) {
    auto *view = new QPlainTextEdit(m_tabs);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFont(QStringLiteral("monospace")));
    m_tabs->addTab(view, QString());
    m_views << view;
  }
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton *save = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  // The tabs' titles are the main window's texts.
  keepTranslated(this, [this, save] {
    setWindowTitle(tr("Logs"));
    for (qsizetype i = 0; i < m_logs.size(); ++i) {
      const QString title =
          QCoreApplication::translate("TMainForm", m_logs[i].title.toUtf8().constData());
      m_tabs->setTabText(int(i), title);
      m_views[i]->setAccessibleName(title);
    }
    save->setText(tr("Save &support log…"));
  });
  save->setObjectName(QStringLiteral("saveSupportLog"));
  connect(save, &QPushButton::clicked, this, &LogWindow::saveSupportLogAs);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(buttons);
  // Fits a small screen (800 x 500) with room for the frame.
  resize(760, 420);

  // The logs are plain buffers; while shown they are looked at twice a second.
  m_refresh->setInterval(kRefreshMs);
  connect(m_refresh, &QTimer::timeout, this, &LogWindow::refresh);
  m_refresh->start();
  refresh();
}

void LogWindow::refresh()
{
  if (!isVisible() && !m_views.isEmpty() && !m_views.first()->document()->isEmpty())
    return;
  for (qsizetype i = 0; i < m_logs.size(); ++i) {
    const QString text = m_logs[i].buffer->text();
    if (m_views[i]->toPlainText() != text) {
      m_views[i]->setPlainText(text);
      // The newest line in view from its start: the view does not run sideways to the end of
      // a long hex line.
      m_views[i]->moveCursor(QTextCursor::End);
      m_views[i]->moveCursor(QTextCursor::StartOfLine);
    }
  }
  for (const auto &[view, text] : std::as_const(m_textTabs)) {
    const QString now = text();
    if (view->toPlainText() != now) {
      view->setPlainText(now);
      view->moveCursor(QTextCursor::End);
      view->moveCursor(QTextCursor::StartOfLine);
    }
  }
}

void LogWindow::addTextTab(const QString &title, std::function<QString()> text)
{
  auto *view = new QPlainTextEdit(m_tabs);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFont(QStringLiteral("monospace")));
  view->setAccessibleName(title);
  m_tabs->addTab(view, title);
  m_textTabs.append({view, std::move(text)});
  refresh();
}

QString LogWindow::supportLogText() const
{
  // The heading is a trace note too, so the whole file replays as a trace.
  return TraceFile::noteLine(0, QString(),
                             QStringLiteral("%1 %2, support log saved %3")
                                 .arg(QCoreApplication::applicationName(),
                                      QCoreApplication::applicationVersion(),
                                      QDateTime::currentDateTimeUtc().toString(Qt::ISODate))) +
         QLatin1Char('\n') + m_record.text();
}

QString LogWindow::saveSupportLog(const QString &path) const
{
  // Saving renames a new file over the old one, which must not replace a FIFO or a device.
  if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
    return tr("%1 is not a regular file.").arg(path);
  QSaveFile file(path);
  const QByteArray bytes = supportLogText().toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return file.errorString();
  return {};
}

void LogWindow::saveSupportLogAs()
{
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Save support log"), QStringLiteral("kelvo-support.log"), tr("Logs (*.log *.txt)"));
  if (path.isEmpty())
    return;
  const QString error = saveSupportLog(path);
  if (!error.isEmpty())
    QMessageBox::warning(this, tr("Save support log"),
                         tr("The support log was not saved: %1").arg(error));
}
