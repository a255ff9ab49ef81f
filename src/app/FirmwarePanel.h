#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "firmware/FirmwareProgrammer.h"
#include "session/ProcessorSession.h"
#include "settings/DeviceSettings.h"

class Prompter;
class UpdateBackup;

class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

// Binds the firmware controls of the main window to the session's update: browse, start,
// the update type with its password, progress and the busy state. Knows the window only
// through the controls it is given; its lines for the Info box go to the window's addInfo.
class FirmwarePanel : public QObject
{
  Q_OBJECT
public:
  struct Controls
  {
    QWidget *window = nullptr;    // shown again after the file dialog; parent of dialogs
    QWidget *groupBox1 = nullptr; // disabled while programming
    QPushButton *firmwareOpenBtn = nullptr;
    QPushButton *programBTN = nullptr;
    QWidget *rdpaneL = nullptr;
    QRadioButton *radioPGType1 = nullptr; // "Firmware", tag 0
    QRadioButton *radioPGType2 = nullptr; // "Service only", tag 1
    QProgressBar *progres = nullptr;
    std::function<void(const QString &)> addInfo; // a line in the Info box
    std::function<void(const QString &)> record;  // a line in the support log only
  };

  // An update without progress this long gets an Info line and a dialog with the way out.
  static constexpr int kStallMs = 10000;

  // settings hold the service password hash (without a file the default applies).
  FirmwarePanel(Controls controls, ProcessorSession &session, Prompter &prompter,
                DeviceSettings settings, QObject *parent = nullptr);

  // The password dialog; replaceable so a host can supply its own.
  std::function<std::optional<QString>()> askPassword;

  // The window's handlers.
  void firmwareOpenBtnClick();
  void programBTNClick();
  void radioPGType2Click(QRadioButton *clicked);
  // The window was shown again (the image must be loaded again) or closed: the window calls
  // formClose once it has decided to close.
  void formShow();
  void formClose();
  // The dialog of a stalled or failed update (Stop / Try again) while it is shown.
  QMessageBox *troubleBox() const { return m_troubleBox; }
  // Starts the loaded image again after its update was cut, with the same type; the processor
  // is in its loader then, so no backup is taken.
  void startAgain();
  // Where the presets are saved before a "Firmware" update and the history is written.
  void setDataFolders(const QString &backupsRoot, const QString &historyFile);
  // The question whether to update without a backup, while it is shown.
  QMessageBox *noBackupQuestion() const { return m_noBackupQuestion; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void showNoImageNotice();
  void note(const QString &line);
  void record(const QString &line);
  // Names the block and offers the way out: Stop, or Try again (port opened anew, update
  // started again). Replaces one shown before.
  void showTrouble(const QString &text);
  void closeTrouble();
  void startUpdateNow();
  // The update's controls while its backup runs or its failure is asked about.
  void setLocked(bool locked);
  void backupEnded(bool ok, const QString &file, const QString &error);
  void recordUpdate(const QString &result, const QString &error);
  void updateEnded(ProcessorSession::UpdateOutcome outcome, const QString &where);
  // The type panel and the group follow whether an update runs.
  void followState();

  Controls m_c;
  ProcessorSession &m_session;
  Prompter &m_prompter;
  DeviceSettings m_settings;
  QString m_chosenName; // the dialog's last choice, untrimmed
  QPointer<QWidget> m_noImageNotice;
  QPointer<QMessageBox> m_troubleBox;
  QPointer<QMessageBox> m_noBackupQuestion;
  UpdateBackup *m_backup = nullptr; // the backup before the update, while it runs
  QString m_backupFile;             // of the update under way
  QString m_backupsRoot, m_historyFile;
  bool m_locked = false;    // the controls are held for the backup before an update
  bool m_recording = false; // an update started here runs and is not yet in the history
  bool m_updating = false;  // as last shown by the controls
};
