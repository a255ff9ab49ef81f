#pragma once

#include "app/LogBuffer.h"
#include "app/LogWindow.h"
#include "app/RecordingPrompter.h"
#include "app/SupportLog.h"
#include "settings/ConfigFile.h"
#include "settings/DeviceSettings.h"

#include <QStringList>

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
#include <QMessageBox>
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class FirmwarePanel;
class LogsShortcut;
class PortWatcher;
class ProcessorSession;
class Prompter;
namespace Kelvo {
class XLed;
}

// The updater's main window: connection controls, status LED, connection test and PIN
// reset, the firmware controls and the preset manager button. Device work is done by the
// processor session it binds to; the handlers below only wire the controls to it.
class TMainForm : public QWidget
{
  Q_OBJECT
public:
  struct Setup
  {
    QStringList namedPorts; // --port PATH: listed although not enumerated
    ConfigFile::Locations config = ConfigFile::standard();
    // Read from the config.ini of `config` when not given.
    std::optional<DeviceSettings> settings;
  };

  TMainForm(Prompter &prompter, Setup setup, QWidget *parent = nullptr);
  ~TMainForm() override;

  static constexpr int kClientWidth = 749;
  static constexpr int kClientHeight = 336;
  static constexpr int kLogLimit = 300;
  // How many runs of the connected processor the logs window shows.
  static constexpr int kRunsShown = 20;

  bool isDeviceConnected() const;
  // Re-reads the port list and selects its first entry (also while connected).
  void refreshPorts();

  // What the buttons and the port box do.
  void btnConnectClick();
  void testSerialBtnClick();
  void pwdBtnClick();

  // The hidden logs.
  LogBuffer &memReceive() { return m_memReceive; }
  LogBuffer &memSend() { return m_memSend; }
  LogBuffer &recever() { return m_recever; }
  // The three logs on view (View logs…, Ctrl+L, also on the window's context menu), with
  // "Save support log…"; made when first asked for.
  LogWindow *logWindow();
  // The session's record that "Save support log…" writes.
  SupportLog &supportLog() { return m_supportLog; }
  QAction *viewLogsAction() const { return m_viewLogs; }

  // The core objects the firmware and preset controllers work through. Questions asked
  // through prompter() are written into the support log.
  Prompter &prompter() { return m_recordingPrompter; }
  PortWatcher &portWatcher() { return *m_watcher; }
  ProcessorSession &session() { return *m_session; }
  const DeviceSettings &settings() const { return m_settings; }
  // Browse, start, update type and password, progress: the firmware controls' handlers.
  FirmwarePanel &firmwarePanel() { return *m_firmware; }

  // Wiring points for the firmware and preset controllers.
  QGroupBox *groupBox1() const { return m_groupBox1; }
  QPushButton *btnConnect() const { return m_btnConnect; }
  QComboBox *comportCbx() const { return m_comportCbx; }
  QComboBox *broudCbx() const { return m_broudCbx; }
  QPushButton *testSerialBtn() const { return m_testSerialBtn; }
  QPushButton *pwdBtn() const { return m_pwdBtn; }
  QPushButton *presetSaveLoadBtn() const { return m_presetSaveLoadBtn; }
  QPushButton *firmwareOpenBtn() const { return m_firmwareOpenBtn; }
  QPushButton *programBTN() const { return m_programBTN; }
  QFrame *rdpaneL() const { return m_rdpaneL; }
  QRadioButton *radioPGType1() const { return m_radioPGType1; }
  QRadioButton *radioPGType2() const { return m_radioPGType2; }
  QProgressBar *progres() const { return m_progres; }
  QPlainTextEdit *fileMemo() const { return m_fileMemo; }
  QLabel *lbclear() const { return m_lbclear; }
  Kelvo::XLed *xled() const { return m_xled; }

  // A line in the Info box.
  void addInfo(const QString &line);
  // The box that tells a lost port, while it is shown.
  QMessageBox *portLostBox() const { return m_portLostBox; }
  // The question to start a cut update again once its processor is back, while it is shown.
  QMessageBox *updateAgainQuestion() const { return m_updateAgain; }

signals:
  // The processor's port went away while connected and the setting quitWhenPortLost asks to
  // end then: the program is to end with this status.
  void endProgram(int exitStatus);
  // FormShow ran: controllers reset what a new showing clears (the loaded image).
  void formShown();
  // The window is closing: the windows that belong to it close too.
  void closing();

protected:
  void showEvent(QShowEvent *event) override;   // FormShow
  void closeEvent(QCloseEvent *event) override; // FormClose
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildControls();
  void bindSession();
  void portsChanged(const QStringList &ports);
  void connectLink();
  void portGone(const QString &reason, const QString &unfinishedUpdate);
  void showPortLostBox(const QString &text);
  // The history of the processor connected last, for the logs window.
  QString processorRuns() const;
  void saveSupportLogFrom(QWidget *parent);
  // After a lost port: tells when the same processor is listed again and selects it.
  void lookForLostProcessor(const QStringList &ports);
  void offerUpdateAgain(const QString &port);
  void connectedChanged(bool connected);
  // A flow's end in a message box (through the recording prompter, so the support log has it).
  void showMessage(const UserMessage &message);
  // The LED and its words: off, on, or on but the processor not answering.
  void showLinkState();
  // When a flow runs that Close or Disconnect would cut: asks first, and runs `stop` on Yes.
  // The question waits without blocking; false (nothing asked) when no such flow runs.
  bool askBeforeCutting(const QString &action, std::function<void()> stop);
  // Serial-server ports named with --port and those connected to before.
  QStringList networkPorts() const;
  void rememberNetworkPort(const QString &url);

  Prompter &m_prompter;
  SupportLog m_supportLog;
  RecordingPrompter m_recordingPrompter{m_prompter, m_supportLog};
  Setup m_setup;
  DeviceSettings m_settings;
  PortWatcher *m_watcher = nullptr;
  QStringList m_namedUrls;
  ProcessorSession *m_session = nullptr;
  FirmwarePanel *m_firmware = nullptr;

  LogBuffer m_memReceive{QStringLiteral("memReceive"), kLogLimit};
  LogBuffer m_memSend{QStringLiteral("Memo1"), kLogLimit};
  LogBuffer m_recever{QString(), 0};
  LogWindow *m_logWindow = nullptr;
  QAction *m_viewLogs = nullptr;
  LogsShortcut *m_logsShortcut = nullptr;
  QPointer<QMessageBox> m_cutQuestion;
  QPointer<QMessageBox> m_portLostBox;
  QPointer<QMessageBox> m_updateAgain;
  // The processor whose port went away, until it is back.
  struct LostProcessor
  {
    QString port;
    QString key;
    bool updateCut = false;
  };
  std::optional<LostProcessor> m_lost;
  bool m_quitWhenPortLost = false;
  bool m_closeConfirmed = false;

  QGroupBox *m_groupBox1 = nullptr;
  QLabel *m_label3 = nullptr;
  Kelvo::XLed *m_xled = nullptr;
  QComboBox *m_broudCbx = nullptr;
  QComboBox *m_comportCbx = nullptr;
  QPushButton *m_testSerialBtn = nullptr;
  QPushButton *m_btnConnect = nullptr;
  QPushButton *m_pwdBtn = nullptr;
  QPushButton *m_presetSaveLoadBtn = nullptr;
  QFrame *m_rdpaneL = nullptr;
  QRadioButton *m_radioPGType1 = nullptr;
  QRadioButton *m_radioPGType2 = nullptr;
  QProgressBar *m_progres = nullptr;
  QPushButton *m_programBTN = nullptr;
  QPlainTextEdit *m_fileMemo = nullptr;
  QPushButton *m_firmwareOpenBtn = nullptr;
  QLabel *m_lbclear = nullptr;
};
