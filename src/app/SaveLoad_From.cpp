#include "app/SaveLoad_From.h"

#include "app/BusyIndicator.h"
#include "app/WrapButton.h"
#include "link/DebugLog.h"
#include "presets/CData.h"
#include "presets/PresetFrame.h"
#include "session/Prompter.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, int x, int y, bool wrap = false,
                  int width = 0)
{
  auto *l = new QLabel(text, parent);
  l->setWordWrap(wrap);
  if (wrap) {
    l->setFixedWidth(width);
    l->adjustSize();
  }
  l->move(x, y);
  if (!wrap)
    l->adjustSize();
  return l;
}

BusyIndicator *makeIndicator(QWidget *parent, int x, int y, const QString &name)
{
  auto *b = new BusyIndicator(parent);
  b->setGeometry(x, y, 44, 51);
  b->setAccessibleName(name);
  return b;
}

QString slotLine(int slot, const QString &name)
{
  return QStringLiteral("%1.%2").arg(slot, 3, 10, QLatin1Char('0')).arg(name);
}

} // namespace

TFSaveLoad::TFSaveLoad(PresetRun &run, Prompter *prompter, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      run(run), prompter(prompter)
{
  setWindowTitle(QStringLiteral("Manage Global Presets"));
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
  setMaximumSize(kDesignSize);
  resize(kDesignSize);
  QWidget *c = content;

  lbl1 = makeLabel(c, QStringLiteral("List of Global Presets"), 8, 8);
  grp1 = new QGroupBox(c);
  grp1->setGeometry(8, 27, 577, 254);
  lst1 = new QListWidget(grp1);
  lst1->setGeometry(15, 16, 546, 225);
  lst1->setUniformItemSizes(true);
  lst1->setAccessibleName(QStringLiteral("List of Global Presets"));
  lbl1->setBuddy(lst1);
  // One line per slot of the processor until the names arrive.
  for (int s = 0; s < presetframe::PresetCount; ++s) {
    lst1->addItem(slotLine(s, QStringLiteral("------empty------")));
    lst1->item(s)->setSizeHint(QSize(0, 13));
  }

  recallSignlePresetBtn = new WrapButton(QStringLiteral("Create single Global Preset &file"), c);
  recallSignlePresetBtn->setGeometry(8, 344, 177, 57);
  lbl2 =
      makeLabel(c, QStringLiteral("Download single Global Preset from device"), 11, 406, true, 177);
  loadPresetFromLocalBtn = new WrapButton(QStringLiteral("&Upload selected Global Preset file"), c);
  loadPresetFromLocalBtn->setGeometry(199, 344, 172, 57);
  lbl3 = makeLabel(c, QStringLiteral("Upload single Global Preset to device"), 208, 407, true, 165);
  deleteBtn = new WrapButton(QStringLiteral("&Reset Global Preset"), c);
  deleteBtn->setGeometry(382, 344, 153, 57);
  lbl4 = makeLabel(c, QStringLiteral("Reset selected Global Preset"), 382, 407, true, 153);
  // Beside the reset indicator, under the list it acts on (also F2 or Enter in the list).
  renameBtn = new QPushButton(QStringLiteral("Re&name"), c);
  renameBtn->setGeometry(497, 300, 80, 25);
  lbl5 = makeLabel(c, QStringLiteral("Status:"), 8, 456);
  edt1 = new QLineEdit(QStringLiteral("Not connected!"), c);
  edt1->setGeometry(49, 453, 536, 21);
  edt1->setReadOnly(true);
  edt1->setAccessibleName(QStringLiteral("Status"));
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

  exportMemoryFromDevBtn = new WrapButton(QStringLiteral("&Save Global Presets as File"), c);
  exportMemoryFromDevBtn->setGeometry(623, 72, 194, 57);
  lbl6 = makeLabel(c,
                   QStringLiteral("Downloads all Global presets from device and creates a "
                                  "computer file"),
                   624, 135, true, 194);
  downLoadLabel = makeLabel(c, QString(), 683, 27);
  loadMemoryFromPCToDevBtn =
      new WrapButton(QStringLiteral("Upload &All Global Presets to device"), c);
  loadMemoryFromPCToDevBtn->setGeometry(623, 288, 194, 57);
  lbl7 = makeLabel(c, QStringLiteral("Uploads computer file of all Global Presets to device"), 625,
                   353, true, 194);
  uploadLabel = makeLabel(c, QString(), 683, 244);
  downLoadLabel->setMinimumWidth(100);
  uploadLabel->setMinimumWidth(100);
  // Ends the job that waits for the processor; usable only while one runs.
  cancelBtn = new QPushButton(QStringLiteral("&Cancel"), c);
  cancelBtn->setGeometry(623, 449, 194, 25);
  cancelBtn->setEnabled(run.isBusy());

  exportIndicator = makeIndicator(c, 61, 287, QStringLiteral("Single download busy"));
  importIndicator = makeIndicator(c, 252, 287, QStringLiteral("Single upload busy"));
  deleteIndicator = makeIndicator(c, 432, 289, QStringLiteral("Reset busy"));
  meoryExportIndicator = makeIndicator(c, 623, 15, QStringLiteral("Backup busy"));
  meoryImportIndicator = makeIndicator(c, 623, 231, QStringLiteral("Restore busy"));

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
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
          [this] {
            if (openLogs)
              openLogs();
          });

  connect(&run, &PresetRun::presetListChanged, this, &TFSaveLoad::refreshPresetList);
  connect(&run, &PresetRun::started, this, &TFSaveLoad::started);
  connect(&run, &PresetRun::finished, this, &TFSaveLoad::finished);
  connect(&run, &PresetRun::progress, this, &TFSaveLoad::showProgress);
  connect(&run, &PresetRun::busyChanged, cancelBtn, &QWidget::setEnabled);
}

void TFSaveLoad::showEvent(QShowEvent *e)
{
  setWindowIcon(QApplication::windowIcon());
  QWidget::showEvent(e);
}

void TFSaveLoad::fitInto(const QRect &available)
{
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = available.size() - frame;
  resize(kDesignSize.boundedTo(room));
  QRect placed = frameGeometry();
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

void TFSaveLoad::refreshPresetList()
{
  lst1->clear();
  for (int s = 0; s < presetframe::PresetCount; ++s) {
    const QString line = run.store().presetLabel(s, true);
    lst1->addItem(line);
    lst1->item(s)->setSizeHint(QSize(0, 13));
    debugText(lcPresets(), line);
  }
  showStatus(QStringLiteral("List of Global Presets completed!"));
}

void TFSaveLoad::showStatus(const QString &text)
{
  edt1->setText(text);
  edt1->setCursorPosition(0);
}

void TFSaveLoad::stopIndicators()
{
  for (BusyIndicator *b : {deleteIndicator, importIndicator, exportIndicator, meoryExportIndicator,
                           meoryImportIndicator})
    setIndicatorRunning(b, false);
}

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
  showStatus(QStringLiteral("Waiting for %1 …").arg(run.awaited()));
}

void TFSaveLoad::finished(const PresetOutcome &o)
{
  using K = PresetOutcome::Kind;
  // A refused job leaves the running one (and its indicator) as it is.
  if (o.kind != K::Refused || !run.isBusy())
    stopIndicators();
  if (!o.text.isEmpty())
    showStatus(o.text);
  if (prompter && (o.kind == K::Failed || o.kind == K::TimedOut))
    prompter->showMessage(windowTitle(), o.text,
                          o.kind == K::Failed ? Prompter::Icon::Warning : Prompter::Icon::Error);
}

void TFSaveLoad::showProgress(PresetJob job, int slot)
{
  QLabel *label = job == PresetJob::Backup ? downLoadLabel : uploadLabel;
  label->setText(QStringLiteral("%1%").arg(presetframe::progressPercent(slot)));
  if (slot == presetframe::PresetCount - 1)
    label->setText(QStringLiteral("Finish."));
}

void TFSaveLoad::renameSelected()
{
  run.rename(selectedLine());
}
