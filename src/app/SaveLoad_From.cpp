#include "app/SaveLoad_From.h"

#include "app/BusyIndicator.h"
#include "app/Rename_From.h"
#include "app/WrapButton.h"
#include "presets/CData.h"
#include "presets/PresetFrame.h"

#include "link/DebugLog.h"
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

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

BusyIndicator *makeIndicator(QWidget *parent, int x, int y)
{
  auto *b = new BusyIndicator(parent);
  b->setGeometry(x, y, 44, 51);
  return b;
}

} // namespace

TFSaveLoad::TFSaveLoad(PresetTransfers &transfers, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      transfers(transfers)
{
  setWindowTitle(QStringLiteral("Manage Global Presets"));
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(837, 486);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);

  lbl1 = makeLabel(this, QStringLiteral("List of Global Presets"), 8, 8);
  grp1 = new QGroupBox(this);
  grp1->setGeometry(8, 27, 577, 254);
  lst1 = new QListWidget(grp1);
  lst1->setGeometry(15, 16, 546, 225);
  lst1->setUniformItemSizes(true);
  for (int i = 1; i <= 24; ++i)
    lst1->addItem(QStringLiteral("%1.------empty------").arg(i, 3, 10, QLatin1Char('0')));
  for (int i = 0; i < lst1->count(); ++i)
    lst1->item(i)->setSizeHint(QSize(0, 13));

  recallSignlePresetBtn = new WrapButton(QStringLiteral("Create single Global Preset file"), this);
  recallSignlePresetBtn->setGeometry(8, 344, 177, 57);
  lbl2 = makeLabel(this, QStringLiteral("Download single Global Preset from device"), 11, 406, true,
                   177);
  loadPresetFromLocalBtn =
      new WrapButton(QStringLiteral("Upload selected Global Preset file"), this);
  loadPresetFromLocalBtn->setGeometry(199, 344, 172, 57);
  lbl3 =
      makeLabel(this, QStringLiteral("Upload single Global Preset to device"), 208, 407, true, 165);
  deleteBtn = new WrapButton(QStringLiteral("Reset Global Preset"), this);
  deleteBtn->setGeometry(382, 344, 153, 57);
  lbl4 = makeLabel(this, QStringLiteral("Reset selected Global Preset"), 382, 407, true, 153);
  lbl5 = makeLabel(this, QStringLiteral("Status:"), 8, 456);
  edt1 = new QLineEdit(QStringLiteral("Not connected!"), this);
  edt1->setGeometry(49, 453, 536, 21);
  QPalette red = edt1->palette();
  red.setColor(QPalette::Text, Qt::red);
  edt1->setPalette(red);

  pnl1 = new QFrame(this);
  pnl1->setGeometry(591, 27, 6, 447);
  pnl1->setAutoFillBackground(true);
  pnl1->setBackgroundRole(QPalette::Window);
  pnl1->setFrameShape(QFrame::Panel);
  pnl1->setFrameShadow(QFrame::Raised);

  exportMemoryFromDevBtn = new WrapButton(QStringLiteral("Save Global Presets as File"), this);
  exportMemoryFromDevBtn->setGeometry(623, 72, 194, 57);
  lbl6 = makeLabel(this,
                   QStringLiteral("Downloads all Global presets from device and creates a "
                                  "computer file"),
                   624, 135, true, 194);
  downLoadLabel = makeLabel(this, QString(), 683, 27);
  loadMemoryFromPCToDevBtn =
      new WrapButton(QStringLiteral("Upload All Global Presets to device"), this);
  loadMemoryFromPCToDevBtn->setGeometry(623, 288, 194, 57);
  lbl7 = makeLabel(this, QStringLiteral("Uploads computer file of all Global Presets to device"),
                   625, 353, true, 194);
  uploadLabel = makeLabel(this, QString(), 683, 244);
  downLoadLabel->setMinimumWidth(100);
  uploadLabel->setMinimumWidth(100);

  exportIndicator = makeIndicator(this, 61, 287);
  importIndicator = makeIndicator(this, 252, 287);
  deleteIndicator = makeIndicator(this, 432, 289);
  meoryExportIndicator = makeIndicator(this, 623, 15);
  meoryImportIndicator = makeIndicator(this, 623, 231);

  connect(recallSignlePresetBtn, &QPushButton::clicked, this,
          &TFSaveLoad::recallSignlePresetBtnClick);
  connect(loadPresetFromLocalBtn, &QPushButton::clicked, this,
          &TFSaveLoad::loadPresetFromLocalBtnClick);
  connect(deleteBtn, &QPushButton::clicked, this, &TFSaveLoad::deleteBtnClick);
  connect(lst1, &QListWidget::itemDoubleClicked, this, &TFSaveLoad::lst1DblClick);
  connect(exportMemoryFromDevBtn, &QPushButton::clicked, this,
          &TFSaveLoad::exportMemoryFromDevBtnClick);
  connect(loadMemoryFromPCToDevBtn, &QPushButton::clicked, this,
          &TFSaveLoad::loadMemoryFromPCToDevBtnClick);

  connect(&transfers, &PresetTransfers::presetListChanged, this, &TFSaveLoad::refreshPresetList);
  connect(&transfers, &PresetTransfers::indicatorsStopped, this, &TFSaveLoad::stopIndicators);
  connect(&transfers, &PresetTransfers::indicatorStarted, this, &TFSaveLoad::startIndicator);
  connect(&transfers, &PresetTransfers::statusText, this, &TFSaveLoad::showStatus);
  connect(&transfers, &PresetTransfers::exportProgress, this, &TFSaveLoad::showExportProgress);
  connect(&transfers, &PresetTransfers::importProgress, this, &TFSaveLoad::showImportProgress);
}

void TFSaveLoad::showEvent(QShowEvent *e)
{
  setWindowIcon(QApplication::windowIcon());
  QWidget::showEvent(e);
}

int TFSaveLoad::selectedLine() const
{
  const auto sel = lst1->selectedItems();
  return sel.isEmpty() ? -1 : lst1->row(sel.first());
}

void TFSaveLoad::refreshPresetList()
{
  stopIndicators();
  lst1->clear();
  for (int s = 0; s < presetframe::PresetCount; ++s) {
    const QString line = transfers.store().presetLabel(s, true);
    lst1->addItem(line);
    lst1->item(s)->setSizeHint(QSize(0, 13));
    debugText(lcPresets(), line);
  }
  showStatus(QStringLiteral("List of Global Presets completed!"));
}

void TFSaveLoad::showStatus(const QString &text)
{
  edt1->setText(text);
}

void TFSaveLoad::stopIndicators()
{
  for (BusyIndicator *b : {deleteIndicator, importIndicator, exportIndicator, meoryExportIndicator,
                           meoryImportIndicator})
    setIndicatorRunning(b, false);
}

void TFSaveLoad::startIndicator(PresetTransfers::Indicator which)
{
  using I = PresetTransfers::Indicator;
  switch (which) {
  case I::Export: setIndicatorRunning(exportIndicator, true); break;
  case I::Import: setIndicatorRunning(importIndicator, true); break;
  case I::Delete: setIndicatorRunning(deleteIndicator, true); break;
  case I::MemoryExport: setIndicatorRunning(meoryExportIndicator, true); break;
  case I::MemoryImport: setIndicatorRunning(meoryImportIndicator, true); break;
  }
}

void TFSaveLoad::showExportProgress(int slot)
{
  downLoadLabel->setText(QStringLiteral("%1%").arg(presetframe::progressPercent(slot)));
  if (slot == presetframe::PresetCount - 1) {
    stopIndicators();
    downLoadLabel->setText(QStringLiteral("Finish."));
  }
}

void TFSaveLoad::showImportProgress(int slot)
{
  uploadLabel->setText(QStringLiteral("%1%").arg(presetframe::progressPercent(slot)));
  if (slot == presetframe::PresetCount - 1) {
    stopIndicators();
    uploadLabel->setText(QStringLiteral("Finish."));
  }
}

void TFSaveLoad::recallSignlePresetBtnClick()
{
  transfers.downloadSinglePreset(selectedLine());
}

void TFSaveLoad::loadPresetFromLocalBtnClick()
{
  transfers.uploadSinglePresetFile();
}

void TFSaveLoad::deleteBtnClick()
{
  transfers.resetSelectedPreset(selectedLine());
}

void TFSaveLoad::lst1DblClick()
{
  if (!renamePrompter) {
    transfers.renameSelectedPreset(selectedLine());
    return;
  }
  transfers.renameSelectedPreset(selectedLine(), [this](const QString &current) {
    TFRenameForm dlg(this, renamePrompter);
    dlg.edt1->setText(current);
    return dlg.exec() == QDialog::Accepted ? std::optional(dlg.edt1->text()) : std::nullopt;
  });
}

void TFSaveLoad::exportMemoryFromDevBtnClick()
{
  transfers.exportAllPresets();
}

void TFSaveLoad::loadMemoryFromPCToDevBtnClick()
{
  transfers.importAllPresets();
}
