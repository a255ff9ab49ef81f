#pragma once

#include "presets/PresetTransfers.h"

#include <QWidget>

class BusyIndicator;
class Prompter;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The preset manager window: the list of the processor's 16 Global Presets and the buttons
// that start every preset transfer. It shows what the transfers report and never disables a
// control; each button checks what it needs when pressed.
class TFSaveLoad : public QWidget
{
  Q_OBJECT

public:
  explicit TFSaveLoad(PresetTransfers &transfers, QWidget *parent = nullptr);

  void refreshPresetList();
  void showStatus(const QString &text);
  void stopIndicators();
  void showExportProgress(int slot);
  void showImportProgress(int slot);

  // The selected line, -1 when none.
  int selectedLine() const;
  // A double click renames with the rename dialog, its messages going through `prompter`;
  // without one the transfers ask for the name themselves.
  void setRenamePrompter(Prompter *prompter) { renamePrompter = prompter; }

  QLabel *lbl1, *lbl2, *lbl3, *lbl4, *lbl5, *lbl6, *lbl7;
  QGroupBox *grp1;
  QListWidget *lst1;
  QPushButton *recallSignlePresetBtn, *loadPresetFromLocalBtn, *deleteBtn;
  QPushButton *exportMemoryFromDevBtn, *loadMemoryFromPCToDevBtn;
  QLineEdit *edt1;
  QFrame *pnl1;
  QLabel *downLoadLabel, *uploadLabel;
  BusyIndicator *exportIndicator, *importIndicator, *deleteIndicator;
  BusyIndicator *meoryExportIndicator, *meoryImportIndicator;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void startIndicator(PresetTransfers::Indicator which);
  void recallSignlePresetBtnClick();
  void loadPresetFromLocalBtnClick();
  void deleteBtnClick();
  void lst1DblClick();
  void exportMemoryFromDevBtnClick();
  void loadMemoryFromPCToDevBtnClick();

  PresetTransfers &transfers;
  Prompter *renamePrompter = nullptr;
};
