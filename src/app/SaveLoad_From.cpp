/*
 * Builds the preset manager's window at fixed pixel positions and ties it to a PresetRun, which
 * does the work. Buttons, shortcuts and double clicks ask the run for a job, some of them with the
 * selected row; the run's signals come back to switch the indicators, fill the list and word the
 * status line. Whether a job runs is always asked of the run, so the window keeps only the state
 * needed to settle a close during a job. Captions are set by closures handed to keepTranslated, so
 * they can be set again in another language.
 */
#include "app/SaveLoad_From.h"

#include "app/BusyIndicator.h"
#include "app/WrapButton.h"
#include "i18n/Retranslate.h"
#include "link/DebugLog.h"
#include "presets/CData.h"
#include "presets/PresetFrame.h"
#include "session/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The context must stay the class name, since the QT_TR_NOOP texts are marked inside a TFSaveLoad
// member. A null source gives an empty text, which the two progress labels use to start blank.
QString translated(const char *source)
{
  return source ? QCoreApplication::translate("TFSaveLoad", source) : QString();
}

// A label whose text (a source text of this window) follows the language.
QLabel *makeLabel(QWidget *parent, const char *text, int x, int y, bool wrap = false, int width = 0)
{
  auto *l = new QLabel(parent);
  l->setWordWrap(wrap);
  if (wrap)
    l->setFixedWidth(width);
  l->move(x, y);
  // The closure keeps the bare pointer `text`, so only strings that outlive the label, such as
  // literals, may be passed. adjustSize() has to follow the text: with wrapping the width is fixed
  // and a longer translation grows downwards.
  keepTranslated(l, [l, text] {
    l->setText(translated(text));
    l->adjustSize();
  });
  return l;
}

// Returns the button with its own type, so it can be made, captioned and assigned in one
// expression.
template <typename Button> Button *captioned(Button *button, const char *text)
{
  keepTranslated(button, [button, text] { button->setText(translated(text)); });
  return button;
}

BusyIndicator *makeIndicator(QWidget *parent, int x, int y, const char *name)
{
  auto *b = new BusyIndicator(parent);
  b->setGeometry(x, y, 44, 51);
  keepTranslated(b, [b, name] { b->setAccessibleName(translated(name)); });
  return b;
}

QString slotLine(int slot, const QString &name)
{
  // The slot is zero-based and padded to three digits: slot 7 named Jazz gives "007.Jazz". The
  // name goes in last, so a percent sign in it is not taken for a marker.
  return QStringLiteral("%1.%2").arg(slot, 3, 10, QLatin1Char('0')).arg(name);
}

} // namespace

TFSaveLoad::TFSaveLoad(PresetRun &run, Prompter *prompter, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      run(run), prompter(prompter)
{
  keepTranslated(this, [this] { setWindowTitle(tr("Manage Global Presets")); });
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(11);
  setFont(f);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);

  // The designed layout keeps its pixel positions inside a scroll area, so a screen smaller
  // than the window still reaches every control.
  content = new QWidget;
  content->setFixedSize(kDesignSize);
  scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidget(content);
  scroller->setBackgroundRole(QPalette::Button);
  auto *box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(scroller);
  // The layout inside has a fixed size, so a larger window would only add empty margin.
  setMaximumSize(kDesignSize);
  resize(kDesignSize);
  QWidget *c = content;

  lbl1 = makeLabel(c, QT_TR_NOOP("List of Global Presets"), 8, 8);
  grp1 = new QGroupBox(c);
  grp1->setGeometry(8, 27, 577, 254);
  lst1 = new QListWidget(grp1);
  lst1->setGeometry(15, 16, 546, 225);
  lst1->setUniformItemSizes(true);
  keepTranslated(lst1, [this] {
    lst1->setAccessibleName(tr("List of Global Presets"));
    lst1->setAccessibleDescription(tr("The 16 Global Presets of the processor; F2 or Enter "
                                      "renames the selected one"));
  });
  lbl1->setBuddy(lst1);
  // One line per slot of the processor until the names arrive.
  for (int s = 0; s < presetframe::PresetCount; ++s) {
    lst1->addItem(slotLine(s, tr("------empty------")));
    // Sixteen rows of 13 pixels make 208, which fits the list's height of 225. refreshPresetList()
    // uses the same height for the rows it puts in their place.
    lst1->item(s)->setSizeHint(QSize(0, 13));
  }

  recallSignlePresetBtn =
      captioned(new WrapButton(QString(), c), QT_TR_NOOP("Create single Global Preset &file"));
  recallSignlePresetBtn->setGeometry(8, 344, 177, 57);
  lbl2 = makeLabel(c, QT_TR_NOOP("Download single Global Preset from device"), 11, 406, true, 177);
  loadPresetFromLocalBtn =
      captioned(new WrapButton(QString(), c), QT_TR_NOOP("&Upload selected Global Preset file"));
  loadPresetFromLocalBtn->setGeometry(199, 344, 172, 57);
  lbl3 = makeLabel(c, QT_TR_NOOP("Upload single Global Preset to device"), 208, 407, true, 165);
  deleteBtn = captioned(new WrapButton(QString(), c), QT_TR_NOOP("&Reset Global Preset"));
  deleteBtn->setGeometry(382, 344, 153, 57);
  lbl4 = makeLabel(c, QT_TR_NOOP("Reset selected Global Preset"), 382, 407, true, 153);
  // Beside the reset indicator, under the list it acts on (also F2 or Enter in the list).
  renameBtn = new QPushButton(c);
  // A longer word widens it to the left: its right edge stays under the list's.
  keepTranslated(renameBtn, [this] {
    renameBtn->setText(tr("Re&name"));
    // The ampersand only marks the shortcut letter and is not drawn, so it is taken out before
    // measuring. A word 60 pixels wide needs 72 and gets the minimum of 80, starting at 497; one
    // of 100 gets 112 and starts at 465.
    const int width =
        std::max(80, renameBtn->fontMetrics().horizontalAdvance(tr("Re&name").remove(u'&')) + 12);
    renameBtn->setGeometry(577 - width, 300, width, 25);
  });
  lbl5 = makeLabel(c, QT_TR_NOOP("Status:"), 8, 456);
  edt1 = new QLineEdit(tr("Not connected!"), c);
  edt1->setGeometry(49, 453, 536, 21);
  edt1->setReadOnly(true);
  keepTranslated(edt1, [this] { edt1->setAccessibleName(tr("Status")); });
  lbl5->setBuddy(edt1);
  QPalette red = edt1->palette();
  red.setColor(QPalette::Text, Qt::red);
  edt1->setPalette(red);

  pnl1 = new QFrame(c);
  pnl1->setGeometry(591, 27, 6, 447);
  pnl1->setAutoFillBackground(true);
  pnl1->setBackgroundRole(QPalette::Window);
  pnl1->setFrameShape(QFrame::Panel);
  pnl1->setFrameShadow(QFrame::Raised);

  exportMemoryFromDevBtn =
      captioned(new WrapButton(QString(), c), QT_TR_NOOP("&Save Global Presets as File"));
  exportMemoryFromDevBtn->setGeometry(623, 72, 194, 57);
  lbl6 = makeLabel(c,
                   QT_TR_NOOP("Downloads all Global presets from device and creates a "
                              "computer file"),
                   624, 135, true, 194);
  downLoadLabel = makeLabel(c, nullptr, 683, 27);
  loadMemoryFromPCToDevBtn =
      captioned(new WrapButton(QString(), c), QT_TR_NOOP("Upload &All Global Presets to device"));
  loadMemoryFromPCToDevBtn->setGeometry(623, 288, 194, 57);
  lbl7 = makeLabel(c, QT_TR_NOOP("Uploads computer file of all Global Presets to device"), 625, 353,
                   true, 194);
  uploadLabel = makeLabel(c, nullptr, 683, 244);
  // These labels were sized while empty and showProgress() changes only their text, so without a
  // minimum width the percentage or the translated "Finish." would be cut off.
  downLoadLabel->setMinimumWidth(100);
  uploadLabel->setMinimumWidth(100);
  downLoadLabel->setAccessibleName(tr("Backup progress"));
  uploadLabel->setAccessibleName(tr("Restore progress"));
  pnl1->setAccessibleName(tr("Divider"));
  // The presets saved before each update of the connected processor (PresetManager lists them).
  restoreSavedBtn = captioned(new WrapButton(QString(), c), QT_TR_NOOP("Restore a sa&ved backup…"));
  restoreSavedBtn->setObjectName(QStringLiteral("restoreSavedBtn"));
  // Two lines where the words are longer than English's.
  restoreSavedBtn->setGeometry(623, 394, 194, 50);
  // Ends the job that waits for the processor; usable only while one runs.
  cancelBtn = captioned(new QPushButton(c), QT_TR_NOOP("&Cancel"));
  cancelBtn->setGeometry(623, 449, 194, 25);
  // The run may already be busy when the window is built; busyChanged, connected below, reports
  // only later changes.
  cancelBtn->setEnabled(run.isBusy());

  exportIndicator = makeIndicator(c, 61, 287, QT_TR_NOOP("Single download busy"));
  importIndicator = makeIndicator(c, 252, 287, QT_TR_NOOP("Single upload busy"));
  deleteIndicator = makeIndicator(c, 432, 289, QT_TR_NOOP("Reset busy"));
  meoryExportIndicator = makeIndicator(c, 623, 15, QT_TR_NOOP("Backup busy"));
  meoryImportIndicator = makeIndicator(c, 623, 231, QT_TR_NOOP("Restore busy"));

  // The lambdas say this->run because plain `run` would name the constructor's parameter, which
  // they do not capture. With nothing selected the run is handed -1.
  connect(recallSignlePresetBtn, &QPushButton::clicked, this,
          [this] { this->run.get(selectedLine()); });
  connect(loadPresetFromLocalBtn, &QPushButton::clicked, this, [this] { this->run.put(); });
  connect(deleteBtn, &QPushButton::clicked, this, [this] { this->run.reset(selectedLine()); });
  connect(renameBtn, &QPushButton::clicked, this, &TFSaveLoad::renameSelected);
  connect(lst1, &QListWidget::itemDoubleClicked, this, &TFSaveLoad::renameSelected);
  connect(exportMemoryFromDevBtn, &QPushButton::clicked, this, [this] { this->run.backup(); });
  connect(loadMemoryFromPCToDevBtn, &QPushButton::clicked, this, [this] { this->run.restore(); });
  connect(cancelBtn, &QPushButton::clicked, this, [this] { this->run.cancel(); });

  // Keyboard: F2 anywhere in the window and Enter in the list rename the selected preset,
  // Escape closes (hides) the window, Ctrl+L opens the logs.
  connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
          &TFSaveLoad::renameSelected);
  for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
    connect(new QShortcut(QKeySequence(key), lst1, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &TFSaveLoad::renameSelected);
  // Goes through close() and not hide(), so closeEvent() can still ask about a running job.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  // An action of the window, so the program's own Ctrl+L for every window leaves it alone (two
  // shortcuts on one key would be ambiguous and neither would run).
  auto *viewLogs = new QAction(tr("View logs…"), this);
  viewLogs->setObjectName(QStringLiteral("viewLogsAction"));
  viewLogs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  viewLogs->setShortcutContext(Qt::WindowShortcut);
  connect(viewLogs, &QAction::triggered, this, [this] {
    // Looked up when the action fires, since setLogOpener() is called after construction; calling
    // an empty std::function would throw.
    if (openLogs)
      openLogs();
  });
  addAction(viewLogs);

  connect(&run, &PresetRun::presetListChanged, this, &TFSaveLoad::refreshPresetList);
  connect(&run, &PresetRun::started, this, &TFSaveLoad::started);
  connect(&run, &PresetRun::finished, this, &TFSaveLoad::finished);
  connect(&run, &PresetRun::progress, this, &TFSaveLoad::showProgress);
  connect(&run, &PresetRun::busyChanged, cancelBtn, &QWidget::setEnabled);
}

void TFSaveLoad::showEvent(QShowEvent *e)
{
  // Taken at each showing, so an application icon set after this window was built is used too.
  setWindowIcon(QApplication::windowIcon());
  QWidget::showEvent(e);
}

// Resizes first, then moves the window by its frame until it lies inside `available`. The size set
// by resize() leaves out the frame, so the frame is subtracted: with 800 by 480 available and a
// frame of 16 by 39, the content gets 784 by 441.
void TFSaveLoad::fitInto(const QRect &available)
{
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = available.size() - frame;
  resize(kDesignSize.boundedTo(room));
  QRect placed = frameGeometry();
  // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a window 853 wide
  // may start at 1067 at most. The inner max() keeps the upper bound from falling below the lower
  // one, which std::clamp requires; a window too wide for the area then sits at its left edge.
  placed.moveLeft(std::clamp(placed.left(), available.left(),
                             std::max(available.left(), available.right() - placed.width() + 1)));
  placed.moveTop(std::clamp(placed.top(), available.top(),
                            std::max(available.top(), available.bottom() - placed.height() + 1)));
  move(placed.topLeft());
}

int TFSaveLoad::selectedLine() const
{
  const auto sel = lst1->selectedItems();
  return sel.isEmpty() ? -1 : lst1->row(sel.first());
}

void TFSaveLoad::closeEvent(QCloseEvent *e)
{
  // A job left running behind a hidden window would ask its questions later, out of nowhere.
  if (!run.isBusy() || m_closeConfirmed) {
    // The consent is good for one close only. It is needed because the run may still report busy
    // right after cancel(), and it is reset here so that the next close during a job asks again.
    m_closeConfirmed = false;
    QWidget::closeEvent(e);
    return;
  }
  // The close is refused for now; a Yes in the box calls close() a second time.
  e->ignore();
  // A further attempt to close brings the open question forward and does not stack a second one.
  if (m_stopQuestion) {
    m_stopQuestion->raise();
    return;
  }
  auto *box = new QMessageBox(QMessageBox::Question, windowTitle(),
                              tr("A preset transfer is running (waiting for %1). Stop it and "
                                 "close the window?")
                                  .arg(run.awaited()),
                              QMessageBox::Yes | QMessageBox::No, this);
  box->setObjectName(QStringLiteral("stopPresetJobQuestion"));
  box->button(QMessageBox::Yes)->setText(tr("&Yes"));
  box->button(QMessageBox::No)->setText(tr("&No"));
  // No is both the Enter and the Escape answer, so a stray key leaves the transfer running.
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  connect(box, &QMessageBox::finished, this, [this, box] {
    // The box is deleted only once control is back in the event loop, so the QPointer would not be
    // null yet and a new close request would raise a box already answered.
    m_stopQuestion = nullptr; // answered; deleted later
    if (box->clickedButton() != box->button(QMessageBox::Yes))
      return;
    run.cancel();
    // Must be set before close(), which runs closeEvent() and reads it there.
    m_closeConfirmed = true;
    close();
  });
  m_stopQuestion = box;
  // open() returns without waiting, so the run's signals are still handled while the question
  // stands.
  box->open();
}

void TFSaveLoad::refreshPresetList()
{
  // The row the user chose stays chosen: the list is refreshed after every change of names.
  const int selected = selectedLine();
  lst1->clear();
  for (int s = 0; s < presetframe::PresetCount; ++s) {
    const QString line = run.store().presetLabel(s, true);
    lst1->addItem(line);
    lst1->item(s)->setSizeHint(QSize(0, 13));
    debugText(lcPresets(), line);
  }
  if (selected >= 0 && selected < lst1->count())
    lst1->setCurrentRow(selected);
  showStatus(tr("List of Global Presets completed!"));
}

void TFSaveLoad::showStatus(const QString &text)
{
  edt1->setText(text);
  // setText() leaves the cursor at the end, which would scroll a long text so that its beginning
  // is hidden.
  edt1->setCursorPosition(0);
}

// Stops all five whichever job ended, so the caller need not know which one was running.
void TFSaveLoad::stopIndicators()
{
  for (BusyIndicator *b : {deleteIndicator, importIndicator, exportIndicator, meoryExportIndicator,
                           meoryImportIndicator})
    setIndicatorRunning(b, false);
}

// Turns on the indicator of the job that began. Listing and renaming have none and show only in
// the status line.
void TFSaveLoad::started(PresetJob job)
{
  switch (job) {
  case PresetJob::Get: setIndicatorRunning(exportIndicator, true); break;
  case PresetJob::Put: setIndicatorRunning(importIndicator, true); break;
  case PresetJob::Reset: setIndicatorRunning(deleteIndicator, true); break;
  case PresetJob::Backup: setIndicatorRunning(meoryExportIndicator, true); break;
  case PresetJob::Restore: setIndicatorRunning(meoryImportIndicator, true); break;
  case PresetJob::List:
  case PresetJob::Rename:
  case PresetJob::None: break;
  }
  // The percentages and "Finish." belong to the run that showed them.
  downLoadLabel->clear();
  uploadLabel->clear();
  showStatus(tr("Waiting for %1 …").arg(run.awaited()));
}

// Stops the indicators, shows the outcome's text and, for a failure or time-out, repeats it in a
// box. A refusal gets no box, only the status line.
void TFSaveLoad::finished(const PresetOutcome &o)
{
  using K = PresetOutcome::Kind;
  // A refused job leaves the running one (and its indicator) as it is.
  if (o.kind != K::Refused || !run.isBusy())
    stopIndicators();
  // An outcome without text leaves the last status standing.
  if (!o.text.isEmpty())
    showStatus(o.text);
  // A hidden window does not speak up: the job was not started from it (the backup before an
  // update tells its own way).
  if (prompter && isVisible() && (o.kind == K::Failed || o.kind == K::TimedOut))
    prompter->showMessage(windowTitle(), o.text,
                          o.kind == K::Failed ? Prompter::Icon::Warning : Prompter::Icon::Error);
}

void TFSaveLoad::showProgress(PresetJob job, int slot)
{
  // Progress of any job other than a backup goes to the upload label.
  QLabel *label = job == PresetJob::Backup ? downLoadLabel : uploadLabel;
  label->setText(QStringLiteral("%1%").arg(presetframe::progressPercent(slot)));
  // Slots count from 0, so with 16 presets slot 15 is the last and its percentage gives way to
  // "Finish."; the status line is then left alone. For earlier slots it names what the run waits
  // for next, provided a job is still running.
  if (slot == presetframe::PresetCount - 1)
    label->setText(tr("Finish."));
  else if (run.isBusy())
    showStatus(tr("Waiting for %1 …").arg(run.awaited()));
}

// Shared by the button, the double click, F2 and Enter, so all of them act on the selected row;
// with none selected the run is handed -1.
void TFSaveLoad::renameSelected()
{
  run.rename(selectedLine());
}
