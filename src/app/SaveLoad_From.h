#pragma once

#include "presets/PresetRun.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>

class BusyIndicator;
class Prompter;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

// The preset manager window: the list of the processor's 16 Global Presets and the buttons
// that start every preset job. It shows what the run reports: an indicator while a job waits
// for the processor, the outcome in the status line (and in a box when it failed), and Cancel
// while a job runs. At its default size it shows the designed layout; on a smaller screen the
// same layout scrolls.
class TFSaveLoad : public QWidget
{
  Q_OBJECT

public:
  static constexpr QSize kDesignSize{837, 486};

  // Failures and time-outs are also shown in a box through `prompter` when one is given.
  explicit TFSaveLoad(PresetRun &run, Prompter *prompter = nullptr, QWidget *parent = nullptr);

  void refreshPresetList();
  void showStatus(const QString &text);
  void stopIndicators();
  void showProgress(PresetJob job, int slot);

  // The selected line, -1 when none.
  int selectedLine() const;
  // Ctrl+L here opens the logs as it does in the main window.
  void setLogOpener(std::function<void()> open) { openLogs = std::move(open); }
  // Shrinks the window (its frame included) into `available`, the layout scrolling inside;
  // never beyond the designed size.
  void fitInto(const QRect &available);

  QLabel *lbl1, *lbl2, *lbl3, *lbl4, *lbl5, *lbl6, *lbl7;
  QGroupBox *grp1;
  QListWidget *lst1;
  QPushButton *recallSignlePresetBtn, *loadPresetFromLocalBtn, *deleteBtn;
  QPushButton *exportMemoryFromDevBtn, *loadMemoryFromPCToDevBtn;
  QPushButton *renameBtn, *cancelBtn;
  QPushButton *restoreSavedBtn; // "Restore a saved backup…": the presets saved before updates
  QLineEdit *edt1;
  QFrame *pnl1;
  QLabel *downLoadLabel, *uploadLabel;
  BusyIndicator *exportIndicator, *importIndicator, *deleteIndicator;
  BusyIndicator *meoryExportIndicator, *meoryImportIndicator;
  QScrollArea *scroller;
  QWidget *content; // the designed layout, kDesignSize

  // The question whether to stop the running job when the window is closed, while shown.
  QMessageBox *stopQuestion() const { return m_stopQuestion; }

protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void started(PresetJob job);
  void finished(const PresetOutcome &outcome);
  void renameSelected();

  PresetRun &run;
  Prompter *prompter;
  std::function<void()> openLogs;
  QPointer<QMessageBox> m_stopQuestion;
  bool m_closeConfirmed = false;
};
