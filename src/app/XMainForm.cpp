#include "app/XMainForm.h"

#include <QAction>

#include "app/AppTitle.h"
#include "app/FirmwarePanel.h"
#include "app/LogsShortcut.h"
#include "controls/common/XShapeLed.h"
#include "link/NetworkPortName.h"
#include "link/PortWatcher.h"
#include "session/ProcessorSession.h"
#include "session/Prompter.h"
#include "settings/RecentPorts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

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
  if (!m_logWindow)
    m_logWindow = new LogWindow({{QStringLiteral("Receive log"), &m_memReceive},
                                 {QStringLiteral("Send log"), &m_memSend},
                                 {QStringLiteral("Device notes"), &m_recever}},
                                m_supportLog, this);
  return m_logWindow;
}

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
  m_viewLogs = new QAction(QStringLiteral("View logs…"), this);
  m_viewLogs->setObjectName(QStringLiteral("viewLogsAction"));
  m_viewLogs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(m_viewLogs, &QAction::triggered, this, [this] {
    logWindow()->show();
    logWindow()->raise();
    logWindow()->activateWindow();
  });
  auto *saveLog = new QAction(QStringLiteral("Save support log…"), this);
  saveLog->setObjectName(QStringLiteral("saveSupportLogAction"));
  connect(saveLog, &QAction::triggered, this, [this] { logWindow()->saveSupportLogAs(); });
  addActions({m_viewLogs, saveLog});
  m_logsShortcut = new LogsShortcut(m_viewLogs, this);

  m_supportLog.note(
      QStringLiteral("%1 %2 started")
          .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
  m_session = new ProcessorSession(m_settings.linkSettings(), this);
  m_pwdBtn->setText(
      m_session->pinButtonText().replace(QStringLiteral("PIN"), QStringLiteral("&PIN")));

  // The firmware controls. A processor that vanishes mid-update ends the program through
  // portLost below, after the user has been told where the update stopped.
  m_firmware = new FirmwarePanel({this, m_groupBox1, m_firmwareOpenBtn, m_programBTN, m_rdpaneL,
                                  m_radioPGType1, m_radioPGType2, m_progres,
                                  [this](const QString &line) { addInfo(line); },
                                  [this](const QString &line) { m_recever.append(line); },
                                  [this](const QString &line) { m_supportLog.note(line); }},
                                 *m_session, m_recordingPrompter, m_settings, this);
  bindSession();

  connect(m_btnConnect, &QPushButton::clicked, this, &TMainForm::btnConnectClick);
  connect(m_testSerialBtn, &QPushButton::clicked, this, &TMainForm::testSerialBtnClick);
  connect(m_pwdBtn, &QPushButton::clicked, this, &TMainForm::pwdBtnClick);
  connect(m_broudCbx, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    bool ok = false;
    const int baud = text.trimmed().toInt(&ok);
    if (ok && m_session->isConnected())
      m_session->setBaudRate(baud);
  });
  // Enter in the port box connects to what was typed.
  m_comportCbx->lineEdit()->installEventFilter(this);

  // Ports on serial servers (URLs) are not watched: a closed connection tells they are gone.
  QStringList watched;
  for (const QString &name : m_setup.namedPorts)
    (NetworkPortName::isUrl(name) ? m_namedUrls : watched) << name.trimmed();
  m_watcher = new PortWatcher(watched, this);
  connect(m_watcher, &PortWatcher::portsChanged, this,
          [this](const QStringList &ports) { portsChanged(ports); });
  m_watcher->start();
  m_comportCbx->addItems(m_watcher->ports() + networkPorts());
  if (m_comportCbx->count() > 0)
    m_comportCbx->setCurrentIndex(0);
}

TMainForm::~TMainForm() = default;

void TMainForm::bindSession()
{
  ProcessorSession *session = m_session;
  connect(session, &ProcessorSession::infoLine, this, &TMainForm::addInfo);
  connect(session, &ProcessorSession::portLost, this, &TMainForm::portGone);
  connect(session, &ProcessorSession::connectedChanged, this, &TMainForm::connectedChanged);
  connect(session, &ProcessorSession::stateChanged, this, &TMainForm::showLinkState);
  connect(session, &ProcessorSession::updateStalled, this, &TMainForm::showLinkState);
  connect(session, &ProcessorSession::stallEnded, this, &TMainForm::showLinkState);
  connect(session, &ProcessorSession::receiveLogLine, this,
          [this](const QString &line) { m_memReceive.append(line); });
  connect(session, &ProcessorSession::sendLogLine, this,
          [this](const QString &line) { m_memSend.append(line); });
  connect(session, &ProcessorSession::deviceNote, this, [this](const QString &line) {
    m_recever.append(line);
    m_supportLog.note(QStringLiteral("device note: ") + line);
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
  // An unanswered PIN reset is told in the Info box by the session.
  connect(session, &ProcessorSession::pinResetEnded, this, [this](bool answered) {
    m_supportLog.note(answered ? QStringLiteral("PIN reset: answered")
                               : QStringLiteral("PIN reset: no answer"));
    if (answered)
      showMessage(PinReset::answeredMessage());
  });
}

void TMainForm::showMessage(const UserMessage &message)
{
  m_recordingPrompter.showMessage(message.title.isEmpty() ? applicationTitle() : message.title,
                                  message.text, message.icon);
}

void TMainForm::connectedChanged(bool connected)
{
  m_btnConnect->setEnabled(true);
  m_btnConnect->setText(connected ? QStringLiteral("&Disconnect") : QStringLiteral("&Connect"));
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
  QString words;
  if (!m_session->isConnected()) {
    m_xled->setActive(false);
    words = QStringLiteral("Not connected");
  } else if (m_session->isStalled()) {
    m_xled->setLedStatus(1);
    words = QStringLiteral("Connected to %1, but the processor is not answering")
                .arg(m_session->portName());
  } else {
    m_xled->setActive(true);
    words = QStringLiteral("Connected to %1").arg(m_session->portName());
  }
  m_xled->setToolTip(words);
  m_xled->setAccessibleName(QStringLiteral("Status"));
  m_xled->setAccessibleDescription(words);
}

bool TMainForm::askBeforeCutting(const QString &action, std::function<void()> stop)
{
  QString text, consequence;
  switch (m_session->state()) {
  case ProcessorSession::State::Updating:
    text = QStringLiteral("An update is running (%1). Stop it?").arg(m_session->updatePosition());
    consequence = QStringLiteral("The processor then stays in its loader until an update runs "
                                 "to the end.");
    break;
  case ProcessorSession::State::PresetTransfer:
    text = QStringLiteral("A preset transfer is running. Stop it?");
    break;
  default: return false;
  }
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
  box->button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
  box->button(QMessageBox::No)->setText(QStringLiteral("&No"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  connect(box, &QMessageBox::finished, this, [this, box, stop = std::move(stop)](int) {
    const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
    m_supportLog.note(yes ? QStringLiteral("answer: Yes") : QStringLiteral("answer: No"));
    if (yes)
      stop();
  });
  m_cutQuestion = box;
  box->open();
  return true;
}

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

  m_label3 = place(new QLabel(QStringLiteral("Status:"), g), 14, 18, 56, 25);
  m_label3->setObjectName(QStringLiteral("Label3"));
  QFont bold = m_label3->font();
  bold.setBold(true);
  m_label3->setFont(bold);

  m_xled = place(new XLed(g), 80, 18, 43, 25);
  m_xled->setObjectName(QStringLiteral("xled"));
  m_xled->setBrushColor(tcolor::clMedGray);
  m_xled->setUnActiveColor(tcolor::clMedGray);
  m_xled->setHoverColor(tcolor::clRed);
  m_xled->setActiveColor(tcolor::clLime);

  auto *label6 = place(new QLabel(QStringLiteral("COM-p&ort"), g), 14, 56, 60, 22);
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

  auto *label7 = place(new QLabel(QStringLiteral("B&aud"), g), 14, 88, 60, 22);
  label7->setObjectName(QStringLiteral("Label7"));
  m_broudCbx = place(new QComboBox(g), 80, 88, 170, 22);
  label7->setBuddy(m_broudCbx);
  m_broudCbx->setObjectName(QStringLiteral("broudCbx"));
  m_broudCbx->addItems(kBaudRates);
  m_broudCbx->setCurrentText(QStringLiteral("57600"));

  m_testSerialBtn = place(new QPushButton(QStringLiteral("&Test USB"), g), 14, 124, 236, 32);
  m_testSerialBtn->setObjectName(QStringLiteral("testSerialBtn"));
  m_pwdBtn = place(new QPushButton(QStringLiteral("Set Default &PIN:[6874]"), g), 14, 164, 236, 32);
  m_pwdBtn->setObjectName(QStringLiteral("pwdBtn"));

  m_lbclear = place(new QLabel(g), 14, 206, 236, 20);
  m_lbclear->setObjectName(QStringLiteral("lbclear"));
  QPalette red = m_lbclear->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  m_lbclear->setPalette(red);

  QFrame *panel1 = place(raisedPanel(g, QStringLiteral("Panel1")), 268, 14, 453, 26);
  place(new QLabel(QStringLiteral("Update"), panel1), 8, 2, 200, 22)
      ->setObjectName(QStringLiteral("Label1"));

  m_firmwareOpenBtn =
      place(new QPushButton(QStringLiteral("&Browse for update file"), g), 268, 48, 210, 30);
  m_firmwareOpenBtn->setObjectName(QStringLiteral("firmwareOpenBtn"));

  m_rdpaneL = place(raisedPanel(g, QStringLiteral("rdpaneL")), 488, 48, 233, 30);
  m_radioPGType1 = place(new QRadioButton(QStringLiteral("&Firmware"), m_rdpaneL), 8, 5, 100, 20);
  m_radioPGType1->setObjectName(QStringLiteral("radioPGType1"));
  m_radioPGType1->setProperty("tag", 0);
  m_radioPGType1->setChecked(true);
  m_radioPGType2 =
      place(new QRadioButton(QStringLiteral("Ser&vice only"), m_rdpaneL), 116, 5, 110, 20);
  m_radioPGType2->setObjectName(QStringLiteral("radioPGType2"));
  m_radioPGType2->setProperty("tag", 1);

  m_progres = place(new QProgressBar(g), 268, 86, 453, 20);
  m_progres->setObjectName(QStringLiteral("progres"));
  m_progres->setRange(0, 100);
  m_progres->setValue(0);

  m_programBTN = place(new QPushButton(QStringLiteral("&Start Programming"), g), 268, 112, 453, 30);
  m_programBTN->setObjectName(QStringLiteral("programBTN"));

  QFrame *panel2 = place(raisedPanel(g, QStringLiteral("Panel2")), 268, 150, 453, 24);
  place(new QLabel(QStringLiteral("Info:"), panel2), 8, 1, 200, 22)
      ->setObjectName(QStringLiteral("Label2"));
  // On the group's place but not its child: the group is disabled while programming, and the
  // Info box stays readable and scrollable then.
  m_fileMemo = place(new QPlainTextEdit(this), 8 + 268, 4 + 176, 453, 94);
  m_fileMemo->setObjectName(QStringLiteral("fileMemo"));
  m_fileMemo->setReadOnly(true);
  m_fileMemo->raise();

  m_btnConnect = place(new QPushButton(QStringLiteral("&Connect"), this), 8, 292, 242, 36);
  m_btnConnect->setObjectName(QStringLiteral("btnConnect"));
  m_presetSaveLoadBtn =
      place(new QPushButton(QStringLiteral("&Manage Global Presets"), this), 499, 292, 242, 36);
  m_presetSaveLoadBtn->setObjectName(QStringLiteral("presetSaveLoadBtn"));
}

void TMainForm::addInfo(const QString &line)
{
  m_fileMemo->appendPlainText(line);
  m_supportLog.note(QStringLiteral("info: ") + line);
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
    if (!askBeforeCutting(QStringLiteral("Disconnect"), [this] { m_session->disconnectFrom(); }))
      m_session->disconnectFrom();
    return;
  }
  connectLink();
}

void TMainForm::connectLink()
{
  const QString port = m_comportCbx->currentText().trimmed();
  bool ok = false;
  int baud = m_broudCbx->currentText().trimmed().toInt(&ok);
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
    rememberNetworkPort(port);
  }
  m_memReceive.append(QStringLiteral("param is : ") + m_session->portName());
}

QStringList TMainForm::networkPorts() const
{
  QStringList urls = m_namedUrls;
  for (const QString &url : RecentPorts(m_setup.config.iniPath()).load())
    if (!urls.contains(url))
      urls << url;
  return urls;
}

void TMainForm::rememberNetworkPort(const QString &url)
{
  if (!RecentPorts(m_setup.config.iniPath()).remember(url))
    m_memReceive.append(
        QStringLiteral("cannot remember %1 in %2").arg(url, m_setup.config.iniPath()));
  // Offered in the list from now on; the typed text stays as it is.
  if (m_comportCbx->findText(url) < 0) {
    const QString typed = m_comportCbx->currentText();
    m_comportCbx->addItem(url);
    m_comportCbx->setCurrentText(typed);
  }
}

void TMainForm::testSerialBtnClick()
{
  m_session->startTest();
}

void TMainForm::pwdBtnClick()
{
  m_session->resetPin();
}

void TMainForm::portGone(const QString &reason, const QString &unfinishedUpdate)
{
  m_memReceive.append(reason);
  m_supportLog.note(QStringLiteral("port lost: ") + reason);
  // The session has ended the flows and closed the port. The program ends at once; an update cut
  // short is told first, and the status says so.
  if (!unfinishedUpdate.isEmpty())
    m_prompter.showMessage(applicationTitle(),
                           QStringLiteral("The update did not finish (%1): the port of the "
                                          "processor was lost. The program ends.")
                               .arg(unfinishedUpdate),
                           Prompter::Icon::Error);
  emit endProgram(unfinishedUpdate.isEmpty() ? 0 : 1);
}

void TMainForm::refreshPorts()
{
  m_watcher->rescan();
  portsChanged(m_watcher->ports());
}

void TMainForm::portsChanged(const QStringList &ports)
{
  m_comportCbx->clear();
  m_comportCbx->addItems(ports + networkPorts());
  if (m_comportCbx->count() > 0)
    m_comportCbx->setCurrentIndex(0);
  // Whether the processor's port is among them is the session's to decide; a lost port ends
  // this instance (portGone), no other process is touched.
  m_session->checkPortsPresent(ports);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
  // Taken here, once: passed on, the key would reach the box a second time.
  if (watched == m_comportCbx->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (!m_session->isConnected())
        connectLink();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (event->spontaneous())
    return;
  setWindowIcon(QApplication::windowIcon());
  emit formShown();
  const ConfigFile::Title title = ConfigFile::configTitle(m_setup.config);
  if (title.ok)
    setWindowTitle(title.text);
  else
    m_prompter.showMessage(applicationTitle(), title.error, Prompter::Icon::Error);
}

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
  m_closeConfirmed = false;
  // The flows stop; SIGNOFF when connected, waited for on the wire for a bounded time, then
  // the port closes.
  m_firmware->formClose();
  m_session->close();
  m_supportLog.note(QStringLiteral("window closed"));
  emit closing();
  QWidget::closeEvent(event);
}
