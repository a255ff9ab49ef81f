/*
 * Runs the main window: it builds a fixed layout of controls, forwards clicks to a
 * ProcessorSession and shows what that session reports. The session's signals, wired in
 * bindSession(), feed the status LED, the Info box, the in-memory logs and the support log. Port
 * lists from the PortWatcher refill the port box, let the session check its own port and then
 * start the search for a processor that was lost. Stopping a running update or transfer is asked
 * about in a box that is answered later, so the action it guards travels along as a callback.
 */
#include "app/XMainForm.h"

#include <QAction>

#include "app/AppTitle.h"
#include "app/FirmwarePanel.h"
#include "app/LanguageMenu.h"
#include "app/LogsShortcut.h"
#include "controls/common/XShapeLed.h"
#include "i18n/Retranslate.h"
#include "link/NetworkPortName.h"
#include "link/PortList.h"
#include "link/PortWatcher.h"
#include "session/DataFolder.h"
#include "session/History.h"
#include "session/ProcessorKey.h"
#include "session/ProcessorSession.h"
#include "session/Prompter.h"
#include "settings/RecentPorts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

using namespace Kelvo;

namespace {

// The rates a serial port offers in the list; 57600 is the processor's.
const QStringList kBaudRates = {"110",   "300",   "600",    "1200",   "2400",
                                "4800",  "9600",  "14400",  "19200",  "38400",
                                "56000", "57600", "115200", "128000", "256000"};

template <typename W> W *place(W *w, int x, int y, int width, int height)
{
  w->setGeometry(x, y, width, height);
  return w;
}

QFrame *raisedPanel(QWidget *parent, const QString &objectName)
{
  auto *panel = new QFrame(parent);
  panel->setObjectName(objectName);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  return panel;
}

} // namespace

LogWindow *TMainForm::logWindow()
{
  // Built on first use and kept after that. It is handed pointers to text buffers that are members
  // of this form, so the buffers fill whether or not the window exists yet.
  if (!m_logWindow) {
    m_logWindow = new LogWindow({{QT_TR_NOOP("Receive log"), &m_memReceive},
                                 {QT_TR_NOOP("Send log"), &m_memSend},
                                 {QT_TR_NOOP("Device notes"), &m_recever}},
                                m_supportLog, this);
    // The tab is given a function and not a text: each call reads the history anew, for the
    // processor the session names then.
    m_logWindow->addTextTab(tr("Runs on this processor"), [this] { return processorRuns(); });
  }
  return m_logWindow;
}

// The order of the steps matters. buildControls() creates the widgets that the rest touches; the
// session must exist before the PIN caption, the firmware panel and bindSession() use it; the port
// watcher follows because its handler needs both the session and the port box.
TMainForm::TMainForm(Prompter &prompter, Setup setup, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_prompter(prompter), m_setup(std::move(setup)),
      m_settings(m_setup.settings ? *m_setup.settings : DeviceSettings(m_setup.config.iniPath()))
{
  setObjectName(QStringLiteral("MainForm"));
  buildControls();

  // The logs stay off the fixed layout; a right click or Ctrl+L (in every window) brings them
  // up.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  m_viewLogs = new QAction(this);
  keepTranslated(this, [this] { m_viewLogs->setText(tr("View logs…")); });
  m_viewLogs->setObjectName(QStringLiteral("viewLogsAction"));
  m_viewLogs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(m_viewLogs, &QAction::triggered, this, [this] {
    logWindow()->show();
    logWindow()->raise();
    logWindow()->activateWindow();
  });
  auto *saveLog = new QAction(this);
  keepTranslated(this, [saveLog] { saveLog->setText(tr("Save &support log…")); });
  saveLog->setObjectName(QStringLiteral("saveSupportLogAction"));
  connect(saveLog, &QAction::triggered, this, [this] { logWindow()->saveSupportLogAs(); });
  addActions({m_viewLogs, saveLog});
  addAction((new LanguageMenu(
                 m_settings, [this](const InfoLine &line) { addInfo(line); }, this))
                ->menuAction());
  m_logsShortcut = new LogsShortcut(m_viewLogs, this);

  m_supportLog.note(
      QStringLiteral("%1 %2 started")
          .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
  m_session = new ProcessorSession(m_settings.linkSettings(), this);
  // The replacement puts an ampersand before PIN, so that Alt+P presses the button. A caption
  // without the word PIN passes through unchanged.
  keepTranslated(m_pwdBtn, [this] {
    m_pwdBtn->setText(
        m_session->pinButtonText().replace(QStringLiteral("PIN"), QStringLiteral("&PIN")));
  });

  // The firmware controls. A processor that vanishes mid-update is told through portLost
  // below, naming where the update stopped.
  m_firmware = new FirmwarePanel({this, m_groupBox1, m_firmwareOpenBtn, m_programBTN, m_rdpaneL,
                                  m_radioPGType1, m_radioPGType2, m_progres,
                                  [this](const InfoLine &line) { addInfo(line); },
                                  [this](const QString &line) { m_supportLog.note(line); }},
                                 *m_session, m_recordingPrompter, m_settings, this);
  bindSession();
  // The texts that follow the state, in the language chosen now.
  keepTranslated(this, [this] {
    m_btnConnect->setText(m_session->isConnected() ? tr("&Disconnect") : tr("&Connect"));
    showLinkState();
  });

  connect(m_btnConnect, &QPushButton::clicked, this, &TMainForm::btnConnectClick);
  connect(m_testSerialBtn, &QPushButton::clicked, this, &TMainForm::testSerialBtnClick);
  connect(m_pwdBtn, &QPushButton::clicked, this, &TMainForm::pwdBtnClick);
  // A rate chosen while the port is open is applied to it at once; while it is closed the choice
  // just waits in the box until connectLink() reads it.
  connect(m_broudCbx, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    bool ok = false;
    const int baud = text.trimmed().toInt(&ok);
    if (ok && m_session->isConnected())
      m_session->setBaudRate(baud);
  });
  // Enter in the port box connects to what was typed. The box is its line edit's focus proxy:
  // a key the user presses reaches the box, which hands it to the line edit directly.
  m_comportCbx->installEventFilter(this);
  m_comportCbx->lineEdit()->installEventFilter(this);

  QString quitError;
  m_quitWhenPortLost = m_settings.quitWhenPortLost(&quitError);
  if (!quitError.isEmpty())
    addInfo(InfoLine(quitError).followedBy(InfoLine::translate(
        "TMainForm", "The window stays open when the processor's port goes away.")));

  // Ports on serial servers (URLs) are not watched: a closed connection tells they are gone.
  QStringList watched;
  // The conditional picks the list that the trimmed name goes to: URLs into m_namedUrls, which
  // networkPorts() puts first, the others to the watcher.
  for (const QString &name : m_setup.namedPorts)
    (NetworkPortName::isUrl(name) ? m_namedUrls : watched) << name.trimmed();
  m_watcher = new PortWatcher(watched, this);
  connect(m_watcher, &PortWatcher::portsChanged, this,
          [this](const QStringList &ports) { portsChanged(ports); });
  m_watcher->start();
  m_comportCbx->addItems(m_watcher->ports() + networkPorts());
  if (m_comportCbx->count() > 0)
    m_comportCbx->setCurrentIndex(0);
  showLinkState();
}

TMainForm::~TMainForm() = default;

void TMainForm::bindSession()
{
  ProcessorSession *session = m_session;
  connect(session, &ProcessorSession::infoLine, this, &TMainForm::addInfo);
  connect(session, &ProcessorSession::portLost, this, &TMainForm::portGone);
  connect(session, &ProcessorSession::connectedChanged, this, &TMainForm::connectedChanged);
  // showLinkState() reads the session afresh each time, so one slot serves the change of state,
  // the stall and its end.
  connect(session, &ProcessorSession::stateChanged, this, &TMainForm::showLinkState);
  connect(session, &ProcessorSession::updateStalled, this, &TMainForm::showLinkState);
  connect(session, &ProcessorSession::stallEnded, this, &TMainForm::showLinkState);
  connect(session, &ProcessorSession::logLine, this,
          [this](LogChannel channel, const QString &line) {
            // Device notes go into the support log as well as their own buffer. Receive and send
            // lines do not, since the frames themselves reach that log through frameSent and
            // frameReceived below.
            switch (channel) {
            case LogChannel::Receive: m_memReceive.append(line); break;
            case LogChannel::Send: m_memSend.append(line); break;
            case LogChannel::Device:
              m_recever.append(line);
              m_supportLog.note(QStringLiteral("device note: ") + line);
              break;
            }
          });
  // A failed port operation in the port's own words: for the logs only.
  connect(session, &ProcessorSession::portError, this, [this](const QString &detail) {
    m_memReceive.append(detail);
    m_supportLog.note(QStringLiteral("port error: ") + detail);
  });
  connect(session, &ProcessorSession::frameSent, this,
          [this](const QByteArray &frame) { m_supportLog.frame("tx", frame); });
  connect(session, &ProcessorSession::frameReceived, this,
          [this](const QByteArray &frame) { m_supportLog.frame("rx", frame); });
  connect(session, &ProcessorSession::testEnded, this, [this](bool answered) {
    m_supportLog.note(answered ? QStringLiteral("connection test: answered")
                               : QStringLiteral("connection test: no answer"));
    showMessage(ConnectionTest::message(answered ? ConnectionTest::Result::Answered
                                                 : ConnectionTest::Result::Unanswered));
  });
  // The preset jobs in the record, as the update's are.
  connect(&session->presets(), &PresetRun::finished, this, [this](const PresetOutcome &o) {
    // Both tables are indexed by the number of the enum value, so their order has to follow the
    // enums, and a value added there needs its word here at the same place. Job 6, for example, is
    // written as "backup" and kind 2 as "cancelled".
    static const char *const jobs[] = {"none",  "list",   "get",    "put",
                                       "reset", "rename", "backup", "restore"};
    static const char *const kinds[] = {"completed",   "failed",    "cancelled",
                                        "interrupted", "timed out", "refused"};
    // The three values go into one arg() call, which fills the places in a single pass; a %1
    // inside o.text is therefore left as it stands.
    m_supportLog.note(
        QStringLiteral("preset %1: %2: %3")
            .arg(QLatin1String(jobs[int(o.job)]), QLatin1String(kinds[int(o.kind)]), o.text));
  });
  // An unanswered PIN reset is told in the Info box by the session.
  connect(session, &ProcessorSession::pinResetEnded, this, [this](bool answered) {
    m_supportLog.note(answered ? QStringLiteral("PIN reset: answered")
                               : QStringLiteral("PIN reset: no answer"));
    if (answered)
      showMessage(PinReset::answeredMessage());
  });
}

QString TMainForm::processorRuns() const
{
  const QString key = m_session->processorKey();
  if (key.isEmpty())
    return tr("No processor has been connected yet.");
  const history::ReadResult read = history::read(
      datafolder::historyFile(),
      [&key](const QJsonObject &o) { return o.value(QStringLiteral("key")).toString() == key; },
      kRunsShown);
  QStringList lines{tr("The last runs on %1 (from %2):")
                        .arg(key, QDir::toNativeSeparators(datafolder::historyFile()))};
  // An error does not hide the records that could still be read. "None yet." needs both no records
  // and no error, so that a failed read is not taken for an empty history.
  if (!read.error.isEmpty())
    lines << read.error;
  for (const QJsonObject &o : read.records)
    lines << history::describe(o);
  if (read.records.isEmpty() && read.error.isEmpty())
    lines << tr("None yet.");
  if (read.skipped > 0)
    lines << tr("%n line(s) of the history could not be read and were skipped.", nullptr,
                read.skipped);
  return lines.join(QLatin1Char('\n'));
}

void TMainForm::showMessage(const UserMessage &message)
{
  m_recordingPrompter.showMessage(message.title.isEmpty() ? applicationTitle() : message.title,
                                  message.text, message.icon);
}

void TMainForm::connectedChanged(bool connected)
{
  m_btnConnect->setEnabled(true);
  m_btnConnect->setText(connected ? tr("&Disconnect") : tr("&Connect"));
  // The note on disconnecting takes the port's name from the session too, so the name has to
  // outlast the closing of the port.
  m_supportLog.note(connected ? QStringLiteral("connected to %1 at %2 baud")
                                    .arg(m_session->portName())
                                    .arg(m_session->baudRate())
                              : QStringLiteral("disconnected from %1").arg(m_session->portName()));
  showLinkState();
}

void TMainForm::showLinkState()
{
  // Grey: closed; green: open; red (the LED's third colour): open, but the processor has not
  // answered the running update for the stall time.
  QString words, more;
  // Closed is tested before stalled, so a closed port shows grey whatever isStalled() says.
  if (!m_session->isConnected()) {
    m_xled->setActive(false);
    words = tr("Not connected");
  } else if (m_session->isStalled()) {
    m_xled->setLedStatus(1);
    words = tr("Open, not answering");
    more = tr("Connected to %1, but the processor is not answering").arg(m_session->portName());
  } else {
    m_xled->setActive(true);
    words = tr("Connected to %1").arg(m_session->portName());
  }
  // The state is given in words as well, as a tooltip and for screen readers, so that it can be
  // known without seeing the colour. Where there is no longer text, the short words fill both
  // places.
  m_xled->setToolTip(more.isEmpty() ? words : more);
  m_xled->setAccessibleName(words);
  m_xled->setAccessibleDescription(more.isEmpty() ? words : more);
}

// Returns true when the action has to wait: a question is then open, and stop runs later, on a
// Yes. Returns false when neither an update nor a preset transfer is running; stop is then not
// called and the caller carries on by itself, as btnConnectClick() and closeEvent() do.
bool TMainForm::askBeforeCutting(const QString &action, std::function<void()> stop)
{
  QString text, consequence;
  switch (m_session->state()) {
  case ProcessorSession::State::Updating:
    text = tr("An update is running (%1). Stop it?").arg(m_session->updatePosition());
    consequence = tr("The processor then stays in its loader until an update runs "
                     "to the end.");
    break;
  case ProcessorSession::State::PresetTransfer:
    text = tr("A preset transfer is running. Stop it?");
    break;
  default: return false;
  }
  // The question already open stays in force: a repeated request brings it to the front, and the
  // stop passed with that request is not kept.
  if (m_cutQuestion) {
    m_cutQuestion->raise();
    m_cutQuestion->activateWindow();
    return true;
  }
  m_supportLog.note(QStringLiteral("asked (%1): %2").arg(action, text));
  auto *box = new QMessageBox(QMessageBox::Question, applicationTitle(), text,
                              QMessageBox::Yes | QMessageBox::No, this);
  box->setObjectName(QStringLiteral("stopRunningFlowQuestion"));
  box->setInformativeText(consequence);
  // Enter keeps the flow running: stopping it is the choice that needs a deliberate key.
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  box->button(QMessageBox::Yes)->setText(tr("&Yes"));
  box->button(QMessageBox::No)->setText(tr("&No"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  connect(box, &QMessageBox::finished, this, [this, box, stop = std::move(stop)](int) {
    m_cutQuestion = nullptr; // answered; a new question may be asked before this one is deleted
    // Whatever ends the box other than the Yes button counts as No, closing it with Escape
    // included.
    const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
    m_supportLog.note(yes ? QStringLiteral("answer: Yes") : QStringLiteral("answer: No"));
    if (yes)
      stop();
  });
  m_cutQuestion = box;
  box->open();
  return true;
}

// Places the controls at fixed pixel positions. Children of m_groupBox1 use coordinates relative
// to the group, which sits at 8, 4. Controls that lie over the group but belong to the form add
// that offset themselves: the progress bar is at 8 + 268 = 276 and 4 + 86 = 90.
void TMainForm::buildControls()
{
  setFixedSize(kClientWidth, kClientHeight);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, tcolor::toQColor(tcolor::clScrollBar, pal));
  setPalette(pal);
  setAutoFillBackground(true);

  // The fixed client area fits a screen of 800 x 500 logical pixels.
  m_groupBox1 = place(new QGroupBox(this), 8, 4, 733, 280);
  m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QWidget *g = m_groupBox1;

  m_label3 = place(new QLabel(g), 14, 18, 56, 25);
  keepTranslated(m_label3, [w = m_label3] { w->setText(tr("Status:")); });
  m_label3->setObjectName(QStringLiteral("Label3"));
  QFont bold = m_label3->font();
  bold.setBold(true);
  m_label3->setFont(bold);

  m_xled = place(new XLed(g), 80, 18, 43, 25);
  m_xled->setObjectName(QStringLiteral("xled"));
  m_xled->setBrushColor(tcolor::clMedGray);
  m_xled->setUnActiveColor(tcolor::clMedGray);
  // This is the red that showLinkState() brings up while the processor is not answering.
  m_xled->setHoverColor(tcolor::clRed);
  m_xled->setActiveColor(tcolor::clLime);

  auto *label6 = place(new QLabel(g), 14, 56, 60, 22);
  keepTranslated(label6, [label6] { label6->setText(tr("COM-p&ort")); });
  label6->setObjectName(QStringLiteral("Label6"));
  m_comportCbx = place(new QComboBox(g), 80, 56, 170, 22);
  m_comportCbx->setObjectName(QStringLiteral("comportCbx"));
  // Editable: a port on a serial server is typed as rfc2217://HOST:PORT or socket://HOST:PORT.
  // What is typed is what is opened: no completion to a listed port that merely starts with
  // it; the listed ports stay on the drop-down.
  m_comportCbx->setEditable(true);
  m_comportCbx->setInsertPolicy(QComboBox::NoInsert);
  m_comportCbx->setCompleter(nullptr);
  label6->setBuddy(m_comportCbx);

  auto *label7 = place(new QLabel(g), 14, 88, 60, 22);
  keepTranslated(label7, [label7] { label7->setText(tr("B&aud")); });
  label7->setObjectName(QStringLiteral("Label7"));
  m_broudCbx = place(new QComboBox(g), 80, 88, 170, 22);
  label7->setBuddy(m_broudCbx);
  m_broudCbx->setObjectName(QStringLiteral("broudCbx"));
  m_broudCbx->addItems(kBaudRates);
  // The box is not editable, so setCurrentText() can only pick a listed entry: the rate given here
  // has to be in kBaudRates, or the first one would stay chosen.
  m_broudCbx->setCurrentText(QStringLiteral("57600"));

  m_testSerialBtn = place(new QPushButton(g), 14, 124, 236, 32);
  keepTranslated(m_testSerialBtn, [w = m_testSerialBtn] { w->setText(tr("&Test USB")); });
  m_testSerialBtn->setObjectName(QStringLiteral("testSerialBtn"));
  m_pwdBtn = place(new QPushButton(QStringLiteral("Set Default &PIN:[6874]"), g), 14, 164, 236, 32);
  m_pwdBtn->setObjectName(QStringLiteral("pwdBtn"));

  m_lbclear = place(new QLabel(g), 14, 206, 236, 20);
  m_lbclear->setObjectName(QStringLiteral("lbclear"));
  QPalette red = m_lbclear->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  m_lbclear->setPalette(red);

  QFrame *panel1 = place(raisedPanel(g, QStringLiteral("Panel1")), 268, 14, 453, 26);
  auto *label1 = place(new QLabel(panel1), 8, 2, 200, 22);
  label1->setObjectName(QStringLiteral("Label1"));
  keepTranslated(label1, [label1] { label1->setText(tr("Update")); });

  m_firmwareOpenBtn = place(new QPushButton(g), 268, 48, 210, 30);
  keepTranslated(m_firmwareOpenBtn,
                 [w = m_firmwareOpenBtn] { w->setText(tr("&Browse for update file")); });
  m_firmwareOpenBtn->setObjectName(QStringLiteral("firmwareOpenBtn"));

  m_rdpaneL = place(raisedPanel(g, QStringLiteral("rdpaneL")), 488, 48, 233, 30);
  // The two radio buttons exclude each other because they share the panel as their parent. Moving
  // one to another parent would let both be checked.
  m_radioPGType1 = place(new QRadioButton(m_rdpaneL), 8, 5, 100, 20);
  keepTranslated(m_radioPGType1, [w = m_radioPGType1] { w->setText(tr("&Firmware")); });
  m_radioPGType1->setObjectName(QStringLiteral("radioPGType1"));
  m_radioPGType1->setProperty("tag", 0);
  m_radioPGType1->setChecked(true);
  m_radioPGType2 = place(new QRadioButton(m_rdpaneL), 116, 5, 110, 20);
  keepTranslated(m_radioPGType2, [w = m_radioPGType2] { w->setText(tr("Ser&vice only")); });
  m_radioPGType2->setObjectName(QStringLiteral("radioPGType2"));
  m_radioPGType2->setProperty("tag", 1);

  // On the group's place but not its child, as the Info box below: the group is disabled while
  // programming, and the bar shows the update in its colours then.
  m_progres = place(new QProgressBar(this), 8 + 268, 4 + 86, 453, 20);
  m_progres->setObjectName(QStringLiteral("progres"));
  m_progres->setRange(0, 100);
  m_progres->setValue(0);
  m_progres->setAccessibleName(tr("Update progress"));

  m_programBTN = place(new QPushButton(g), 268, 112, 453, 30);
  keepTranslated(m_programBTN, [w = m_programBTN] { w->setText(tr("&Start Programming")); });
  m_programBTN->setObjectName(QStringLiteral("programBTN"));

  QFrame *panel2 = place(raisedPanel(g, QStringLiteral("Panel2")), 268, 150, 453, 24);
  auto *label2 = place(new QLabel(panel2), 8, 1, 200, 22);
  label2->setObjectName(QStringLiteral("Label2"));
  keepTranslated(label2, [label2] { label2->setText(tr("Info:")); });
  // On the group's place but not its child: the group is disabled while programming, and the
  // Info box stays readable and scrollable then.
  m_fileMemo = place(new QPlainTextEdit(this), 8 + 268, 4 + 176, 453, 94);
  m_fileMemo->setObjectName(QStringLiteral("fileMemo"));
  m_fileMemo->setReadOnly(true);
  m_fileMemo->setAccessibleName(tr("Info"));
  keepTranslated(m_fileMemo, [this] { showInfoLines(); });
  // Both widgets are siblings of the group and overlap it, so they have to be stacked above it to
  // be seen and to get the mouse.
  m_fileMemo->raise();
  m_progres->raise();

  m_btnConnect = place(new QPushButton(tr("&Connect"), this), 8, 292, 242, 36);
  m_btnConnect->setObjectName(QStringLiteral("btnConnect"));
  m_presetSaveLoadBtn = place(new QPushButton(this), 499, 292, 242, 36);
  keepTranslated(m_presetSaveLoadBtn,
                 [w = m_presetSaveLoadBtn] { w->setText(tr("&Manage Global Presets")); });
  m_presetSaveLoadBtn->setObjectName(QStringLiteral("presetSaveLoadBtn"));
}

// Keeps the line itself besides showing it, so that showInfoLines() can render it again in another
// language. The support log gets the English text, whatever language is on screen.
void TMainForm::addInfo(const InfoLine &line)
{
  m_infoLines.append(line);
  m_fileMemo->appendPlainText(line.text());
  m_supportLog.note(QStringLiteral("info: ") + line.english());
}

void TMainForm::showInfoLines()
{
  if (m_infoLines.isEmpty())
    return;
  QStringList shown;
  shown.reserve(m_infoLines.size());
  for (const InfoLine &line : std::as_const(m_infoLines))
    shown << line.text();
  m_fileMemo->setPlainText(shown.join(u'\n'));
  // setPlainText() leaves the cursor at the start; this brings the newest line back into view.
  m_fileMemo->moveCursor(QTextCursor::End);
}

bool TMainForm::isDeviceConnected() const
{
  return m_session->isConnected();
}

void TMainForm::btnConnectClick()
{
  const QString port = m_comportCbx->currentText().trimmed();
  if (port.isEmpty())
    return;
  if (m_session->isConnected()) {
    // With no flow running, askBeforeCutting() returns false and the disconnect happens on the
    // next line; otherwise the same call waits inside the question for a Yes.
    if (!askBeforeCutting(QStringLiteral("Disconnect"), [this] { m_session->disconnectFrom(); }))
      m_session->disconnectFrom();
    return;
  }
  connectLink();
}

// Opens the port named in the box. A USB serial name is first resolved to a port that is present,
// then the rate is read and the session connects. A failure ends as a line in the Info box, not as
// a return value; a caller that needs the result, such as offerUpdateAgain(), asks isConnected()
// afterwards.
void TMainForm::connectLink()
{
  QString port = m_comportCbx->currentText().trimmed();
  if (portlist::isUsbSerialName(port)) {
    QString error;
    // The name is kept as typed, because port is overwritten and becomes empty when nothing
    // matches, and the message needs the name the user knows.
    const QString named = port;
    port = portlist::resolve(named, portlist::available(m_watcher->namedPorts()), &error);
    if (port.isEmpty()) {
      addInfo(InfoLine::translate("TMainForm", "Cannot open %1: %2.").arg(named).arg(error));
      return;
    }
  }
  bool ok = false;
  int baud = m_broudCbx->currentText().trimmed().toInt(&ok);
  // Text that is no number leaves ok false, and "0" parses but fails the second test; both fall
  // back to the link's default rate.
  if (!ok || baud <= 0)
    baud = DeviceLink::kDefaultBaud;
  if (port.isEmpty())
    return;
  // The record names this port on every line from now on, as a trace does.
  m_supportLog.setPort(port);
  // Not a dialog on failure: one line that says which port and why.
  const DeviceLink::OpenResult opened = m_session->connectTo(port, baud);
  if (!opened) {
    m_supportLog.note(QStringLiteral("connect to %1 at %2 baud failed: %3 (%4)")
                          .arg(port)
                          .arg(baud)
                          .arg(opened.text(), opened.reason));
    addInfo(opened.text());
  } else if (NetworkPortName::isUrl(port)) {
    // Reached only after a successful open, so a mistyped URL does not enter the recent ports.
    rememberNetworkPort(port);
  }
  m_memReceive.append(QStringLiteral("param is : ") + m_session->portName());
}

QStringList TMainForm::networkPorts() const
{
  // Ports named in the setup come first, then the remembered ones not yet listed. With A named and
  // B, A remembered, the result is A, B.
  QStringList urls = m_namedUrls;
  for (const QString &url : RecentPorts(m_setup.config.iniPath()).load())
    if (!urls.contains(url))
      urls << url;
  return urls;
}

void TMainForm::rememberNetworkPort(const QString &url)
{
  // A list that cannot be written is only logged, since the connection itself already stands.
  if (!RecentPorts(m_setup.config.iniPath()).remember(url))
    m_memReceive.append(
        QStringLiteral("cannot remember %1 in %2").arg(url, m_setup.config.iniPath()));
  // Offered in the list from now on; the typed text stays as it is.
  if (m_comportCbx->findText(url) < 0) {
    // The first item added to an empty combo box becomes the current one and replaces the text, so
    // the text is saved and put back.
    const QString typed = m_comportCbx->currentText();
    m_comportCbx->addItem(url);
    m_comportCbx->setCurrentText(typed);
  }
}

void TMainForm::testSerialBtnClick()
{
  // The result arrives later through testEnded, which bindSession() turns into a log note and a
  // message.
  m_session->startTest();
}

void TMainForm::pwdBtnClick()
{
  m_session->resetPin();
}

// Handles the loss of the processor's port in one of two ways, chosen by m_quitWhenPortLost.
// Either the program is asked to end, with 0 when no update was cut short and 1 when one was, or
// the window stays, records the lost processor in m_lost and leaves it to lookForLostProcessor()
// to notice its return.
void TMainForm::portGone(const QString &reason, const QString &unfinishedUpdate)
{
  m_memReceive.append(reason);
  m_supportLog.note(QStringLiteral("port lost: ") + reason);
  const QString port = m_session->portName();
  const QString during = m_session->lostDuring();
  if (m_quitWhenPortLost) {
    // The ending asked for in the settings: an update cut short is told, then the program ends.
    if (unfinishedUpdate.isEmpty()) {
      emit endProgram(0);
    } else {
      // The program ends once the user has read why.
      m_prompter.showMessageThen(applicationTitle(),
                                 InfoLine::translate("TMainForm",
                                                     "The update did not finish (%1): the port of "
                                                     "the processor was lost. The program ends.")
                                     .arg(unfinishedUpdate),
                                 Prompter::Icon::Error, [self = QPointer<TMainForm>(this)] {
                                   // The message is answered later and the window may be gone by
                                   // then; the QPointer is null in that case.
                                   if (self)
                                     emit self->endProgram(1);
                                 });
    }
    return;
  }
  // The session has ended the flows and closed the port; the window stays and waits for the
  // processor to come back.
  const InfoLine line =
      during.isEmpty()
          ? InfoLine::translate("TMainForm",
                                "The port %1 went away; the processor is no longer connected.")
                .arg(port)
          : InfoLine::translate("TMainForm", "The port %1 went away %2.").arg(port).arg(during);
  addInfo(line);
  const QString text = line.text();
  // The key is kept beside the port name because the adapter may return under another name. The
  // last value decides whether the update is offered again.
  m_lost = LostProcessor{port, m_session->processorKey(), !unfinishedUpdate.isEmpty()};
  showPortLostBox(text);
}

void TMainForm::showPortLostBox(const QString &text)
{
  // A further loss replaces the box of the one before instead of stacking a second box on it.
  if (m_portLostBox)
    m_portLostBox->close();
  auto *box =
      new QMessageBox(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("portLostBox"));
  box->setInformativeText(
      tr("The window waits for the processor: once its port is back, Connect opens it again."));
  // Not modal: the logs window and the rest of the window stay usable while the box is shown.
  box->setWindowModality(Qt::NonModal);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton *save = box->addButton(tr("Save &support log…"), QMessageBox::ActionRole);
  save->setObjectName(QStringLiteral("saveSupportLog"));
  // The added button closes the box just as OK does, so the choice is read from clickedButton()
  // once the box has finished.
  connect(box, &QMessageBox::finished, this, [this, box, save] {
    if (box->clickedButton() == save)
      saveSupportLogFrom(this);
  });
  m_portLostBox = box;
  box->show();
}

void TMainForm::saveSupportLogFrom(QWidget *)
{
  const QString path =
      m_recordingPrompter.saveFileName(tr("Save support log"), tr("Logs (*.log *.txt)"));
  if (path.trimmed().isEmpty())
    return;
  // logWindow() creates the window if it does not exist yet, without showing it here. An empty
  // string back means that the log was saved.
  const QString error = logWindow()->saveSupportLog(path.trimmed());
  if (!error.isEmpty())
    m_prompter.showMessage(
        InfoLine::translate("TMainForm", "Save support log"),
        InfoLine::translate("TMainForm", "The support log was not saved: %1").arg(error),
        Prompter::Icon::Warning);
  else
    addInfo(InfoLine::translate("TMainForm", "Support log saved to %1.").arg(path.trimmed()));
}

// Does nothing unless a lost processor is awaited and the session is closed. The port name is
// tried first, then the processor's key. A processor found again is not connected by itself: its
// port is put in the box, the user is told, and an update that was cut short is offered again.
void TMainForm::lookForLostProcessor(const QStringList &ports)
{
  if (!m_lost || m_session->isConnected())
    return;
  QString back;
  for (const QString &p : ports)
    if (p.compare(m_lost->port, Qt::CaseInsensitive) == 0)
      back = p;
  // The same adapter may come back under another name: its serial number or by-id name tells.
  if (back.isEmpty() && m_lost->key != m_lost->port) {
    // A key equal to the port name tells no more than the comparison above, so the present
    // adapters are looked up only when the two differ.
    const QList<PortEntry> present = portlist::available(m_watcher->namedPorts());
    for (const QString &p : ports)
      if (processorkey::forPort(p, present) == m_lost->key)
        back = p;
  }
  if (back.isEmpty())
    return;
  // The flag is copied out before reset() discards it. m_lost is emptied ahead of the message and
  // the question, so that one return is announced once.
  const bool updateCut = m_lost->updateCut;
  m_lost.reset();
  m_comportCbx->setCurrentText(back);
  addInfo(
      InfoLine::translate("TMainForm", "The processor is back on %1. Connect opens it.").arg(back));
  if (updateCut)
    offerUpdateAgain(back);
}

// Offers to repeat the interrupted update with the image and type the session still holds. On Yes
// it connects first and then has the firmware panel start again. Without a loaded image nothing is
// asked.
void TMainForm::offerUpdateAgain(const QString &port)
{
  const ProcessorSession &p = *m_session;
  if (!p.imageLoaded())
    return;
  auto *box = new QMessageBox(QMessageBox::Question, applicationTitle(),
                              tr("The update on %1 was cut short. Start it again with %2 (%3)?")
                                  .arg(port, QFileInfo(p.image().path()).fileName(),
                                       p.updateType() == FirmwareProgrammer::Type::ServiceOnly
                                           ? tr("Service only")
                                           : tr("Firmware")),
                              QMessageBox::Yes | QMessageBox::No, this);
  box->setObjectName(QStringLiteral("updateAgainQuestion"));
  box->button(QMessageBox::Yes)->setText(tr("&Yes"));
  box->button(QMessageBox::No)->setText(tr("&No"));
  box->setDefaultButton(QMessageBox::Yes);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  connect(box, &QMessageBox::finished, this, [this, box, port] {
    const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
    m_supportLog.note(yes ? QStringLiteral("update again: Yes")
                          : QStringLiteral("update again: No"));
    // The box is not modal, so the user may have connected by hand before answering; the update is
    // then not started from here.
    if (!yes || m_session->isConnected())
      return;
    // The port box may show another choice by now, and connectLink() takes its port from there.
    m_comportCbx->setCurrentText(port);
    connectLink();
    // A failed connection has already been told by connectLink(), so nothing more is said here.
    if (m_session->isConnected())
      m_firmware->startAgain();
  });
  m_updateAgain = box;
  box->show();
}

void TMainForm::refreshPorts()
{
  m_watcher->rescan();
  // The list is handed on directly, so the box is refilled even when the rescan finds nothing new.
  portsChanged(m_watcher->ports());
}

void TMainForm::portsChanged(const QStringList &ports)
{
  // The refill ends with the first entry selected, so lookForLostProcessor() has to run after it,
  // or the port it chooses would be replaced.
  m_comportCbx->clear();
  m_comportCbx->addItems(ports + networkPorts());
  if (m_comportCbx->count() > 0)
    m_comportCbx->setCurrentIndex(0);
  // Whether the processor's port is among them is the session's to decide (portGone); no other
  // process is touched.
  m_session->checkPortsPresent(ports);
  // The search follows the session's check because portGone() is what fills m_lost. If an adapter
  // changed its name between two scans, the check can report the old port as lost and the search
  // can find the new one in the same list.
  lookForLostProcessor(ports);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
  // Taken here, once: passed on, the key would reach the box a second time.
  if ((watched == m_comportCbx || watched == m_comportCbx->lineEdit()) &&
      event->type() == QEvent::KeyPress) {
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // While connected, Enter is still taken here but starts nothing.
      if (!m_session->isConnected())
        connectLink();
      return true;
    }
    // Alt with a letter that no mnemonic took is not typing.
    const Qt::KeyboardModifiers mods = keyEvent->modifiers();
    // Ctrl is excluded because AltGr arrives as Ctrl+Alt on Windows and types characters such as
    // @, which must still reach the box. Alt+K, with the text "k", is taken here; a key without
    // text, such as Alt alone, passes on.
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !keyEvent->text().isEmpty() &&
        keyEvent->text().at(0).isPrint())
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimised window is restored; the
  // steps below are for a show made by the program.
  if (event->spontaneous())
    return;
  setWindowIcon(QApplication::windowIcon());
  emit formShown();
  const ConfigFile::Title title = ConfigFile::configTitle(m_setup.config);
  // On an error the window keeps the title it had, and the reason is shown in a box.
  if (title.ok)
    setWindowTitle(title.text);
  else
    m_prompter.showMessage(applicationTitle(), title.error, Prompter::Icon::Error);
}

// Runs twice when a flow has to be stopped: the first event is ignored while the question is open,
// a Yes sets m_closeConfirmed and calls close(), and the second event skips the question and shuts
// down.
void TMainForm::closeEvent(QCloseEvent *event)
{
  // A running update or preset transfer is not cut without a Yes.
  if (!m_closeConfirmed && askBeforeCutting(QStringLiteral("Close"), [this] {
        m_closeConfirmed = true;
        close();
      })) {
    event->ignore();
    return;
  }
  // Cleared again, so that a window shown once more asks anew at its next close.
  m_closeConfirmed = false;
  // The flows stop; SIGNOFF when connected, waited for on the wire for a bounded time, then
  // the port closes.
  m_firmware->formClose();
  m_session->close();
  // Written after the session has closed, so that what the shutdown itself adds to the record
  // stands before this line.
  m_supportLog.note(QStringLiteral("window closed"));
  emit closing();
  QWidget::closeEvent(event);
}
