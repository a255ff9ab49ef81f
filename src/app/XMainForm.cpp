#include "app/XMainForm.h"

#include <QAction>

#include "app/FirmwarePanel.h"
#include "controls/common/XShapeLed.h"
#include "link/AppTitle.h"
#include "link/NetworkPortName.h"
#include "link/PortList.h"
#include "link/PortWatcher.h"
#include "link/Prompter.h"
#include "session/ProcessorSession.h"
#include "settings/RecentPorts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
                                this);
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

  // The logs stay off the fixed layout; a right click or a shortcut brings them up.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto *viewLogs = new QAction(QStringLiteral("View logs…"), this);
  viewLogs->setObjectName(QStringLiteral("viewLogsAction"));
  viewLogs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(viewLogs, &QAction::triggered, this, [this] {
    logWindow()->show();
    logWindow()->raise();
  });
  auto *saveLog = new QAction(QStringLiteral("Save support log…"), this);
  saveLog->setObjectName(QStringLiteral("saveSupportLogAction"));
  connect(saveLog, &QAction::triggered, this, [this] { logWindow()->saveSupportLogAs(); });
  addActions({viewLogs, saveLog});

  m_session = new ProcessorSession(m_settings.linkSettings(), m_prompter, this);
  DeviceLink *link = &m_session->link();
  m_pwdBtn->setText(m_session->pinReset().buttonText());

  // The firmware controls. A processor that vanishes mid-update ends the program through
  // portLost below, after the user has been told where the update stopped.
  m_firmware = new FirmwarePanel({this, m_groupBox1, m_firmwareOpenBtn, m_programBTN, m_rdpaneL,
                                  m_radioPGType1, m_radioPGType2, m_progres,
                                  [this](const QString &line) { addInfo(line); },
                                  [this](const QString &line) { m_recever.append(line); }},
                                 *m_session, m_prompter, m_settings, this);
  connect(m_session, &ProcessorSession::infoLine, this, &TMainForm::addInfo);
  connect(m_session, &ProcessorSession::portLost, this, &TMainForm::portGone);

  connect(link, &DeviceLink::opened, this, [this] {
    m_xled->setActive(true);
    m_btnConnect->setEnabled(true);
    m_btnConnect->setText(QStringLiteral("Disconnect"));
  });
  connect(link, &DeviceLink::closed, this, [this] {
    m_btnConnect->setEnabled(true);
    m_xled->setActive(false);
  });
  // A failed port operation: caption and LED stay as they are; the next click looks at the
  // port itself.
  connect(link, &DeviceLink::errorOccurred, this,
          [this](const QString &reason) { m_memReceive.append(reason); });
  connect(link, &DeviceLink::receiveLogLine, this,
          [this](const QString &line) { m_memReceive.append(line); });
  connect(link, &DeviceLink::sendLogLine, this,
          [this](const QString &line) { m_memSend.append(line); });
  connect(link, &DeviceLink::infoLine, this, &TMainForm::addInfo);
  connect(link, &DeviceLink::deviceNote, this,
          [this](const QString &line) { m_recever.append(line); });

  connect(m_btnConnect, &QPushButton::clicked, this, &TMainForm::btnConnectClick);
  connect(m_testSerialBtn, &QPushButton::clicked, this, &TMainForm::testSerialBtnClick);
  connect(m_pwdBtn, &QPushButton::clicked, this, &TMainForm::pwdBtnClick);
  connect(m_broudCbx, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    bool ok = false;
    const int baud = text.trimmed().toInt(&ok);
    if (ok)
      m_session->link().setBaudRate(baud);
  });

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

DeviceLink &TMainForm::link()
{
  return m_session->link();
}

void TMainForm::buildControls()
{
  setFixedSize(kClientWidth, kClientHeight);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, tcolor::toQColor(tcolor::clScrollBar, pal));
  setPalette(pal);
  setAutoFillBackground(true);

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

  place(new QLabel(QStringLiteral("COM-port"), g), 14, 56, 60, 22)
      ->setObjectName(QStringLiteral("Label6"));
  m_comportCbx = place(new QComboBox(g), 80, 56, 170, 22);
  m_comportCbx->setObjectName(QStringLiteral("comportCbx"));
  // Editable: a port on a serial server is typed as rfc2217://HOST:PORT or socket://HOST:PORT.
  m_comportCbx->setEditable(true);
  m_comportCbx->setInsertPolicy(QComboBox::NoInsert);

  place(new QLabel(QStringLiteral("Baud"), g), 14, 88, 60, 22)
      ->setObjectName(QStringLiteral("Label7"));
  m_broudCbx = place(new QComboBox(g), 80, 88, 170, 22);
  m_broudCbx->setObjectName(QStringLiteral("broudCbx"));
  m_broudCbx->addItems(kBaudRates);
  m_broudCbx->setCurrentText(QStringLiteral("57600"));

  m_testSerialBtn = place(new QPushButton(QStringLiteral("Test USB"), g), 14, 124, 236, 32);
  m_testSerialBtn->setObjectName(QStringLiteral("testSerialBtn"));
  m_pwdBtn = place(new QPushButton(QStringLiteral("Set Default PIN:[6874]"), g), 14, 164, 236, 32);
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
      place(new QPushButton(QStringLiteral("Browse for update file"), g), 268, 48, 210, 30);
  m_firmwareOpenBtn->setObjectName(QStringLiteral("firmwareOpenBtn"));

  m_rdpaneL = place(raisedPanel(g, QStringLiteral("rdpaneL")), 488, 48, 233, 30);
  m_radioPGType1 = place(new QRadioButton(QStringLiteral("Firmware"), m_rdpaneL), 8, 5, 100, 20);
  m_radioPGType1->setObjectName(QStringLiteral("radioPGType1"));
  m_radioPGType1->setProperty("tag", 0);
  m_radioPGType1->setChecked(true);
  m_radioPGType2 =
      place(new QRadioButton(QStringLiteral("Service only"), m_rdpaneL), 116, 5, 110, 20);
  m_radioPGType2->setObjectName(QStringLiteral("radioPGType2"));
  m_radioPGType2->setProperty("tag", 1);

  m_progres = place(new QProgressBar(g), 268, 86, 453, 20);
  m_progres->setObjectName(QStringLiteral("progres"));
  m_progres->setRange(0, 100);
  m_progres->setValue(0);

  m_programBTN = place(new QPushButton(QStringLiteral("Start Programming"), g), 268, 112, 453, 30);
  m_programBTN->setObjectName(QStringLiteral("programBTN"));

  QFrame *panel2 = place(raisedPanel(g, QStringLiteral("Panel2")), 268, 150, 453, 24);
  place(new QLabel(QStringLiteral("Info:"), panel2), 8, 1, 200, 22)
      ->setObjectName(QStringLiteral("Label2"));
  m_fileMemo = place(new QPlainTextEdit(g), 268, 176, 453, 94);
  m_fileMemo->setObjectName(QStringLiteral("fileMemo"));
  m_fileMemo->setReadOnly(true);

  m_btnConnect = place(new QPushButton(QStringLiteral("Connect"), this), 8, 292, 242, 36);
  m_btnConnect->setObjectName(QStringLiteral("btnConnect"));
  m_presetSaveLoadBtn =
      place(new QPushButton(QStringLiteral("Manage Global Presets"), this), 499, 292, 242, 36);
  m_presetSaveLoadBtn->setObjectName(QStringLiteral("presetSaveLoadBtn"));
}

void TMainForm::addInfo(const QString &line)
{
  m_fileMemo->appendPlainText(line);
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
  if (m_session->link().isConnected()) {
    m_session->disconnectFrom();
    m_btnConnect->setText(QStringLiteral("Connect"));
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
  // Not a dialog on failure: one line that says which port and why.
  const DeviceLink::OpenResult opened = m_session->connectTo(port, baud);
  if (!opened)
    addInfo(opened.text());
  else if (NetworkPortName::isUrl(port))
    rememberNetworkPort(port);
  m_memReceive.append(QStringLiteral("param is : ") + m_session->link().portName());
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
  m_session->connectionTest().start();
}

void TMainForm::pwdBtnClick()
{
  m_session->resetPin();
}

void TMainForm::portGone(const QString &reason, const QString &unfinishedUpdate)
{
  m_memReceive.append(reason);
  m_session->disconnectFrom();
  // The program ends at once; an update cut short is told first, and the status says so.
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
  DeviceLink &link = m_session->link();
  // A port on a serial server is never listed here: its closed connection tells it is gone.
  if (link.isConnected() && !NetworkPortName::isUrl(link.portName()) &&
      !portlist::contains(ports, link.portName())) {
    // The processor's port is gone: lost as if the port had said so, which ends this instance
    // (portGone); no other process is touched.
    link.markLost(QStringLiteral("port %1 removed").arg(link.portName()));
  }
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
  // SIGNOFF when connected, waited for on the wire for a bounded time, then the port closes.
  m_session->close();
  emit closing();
  QWidget::closeEvent(event);
}
