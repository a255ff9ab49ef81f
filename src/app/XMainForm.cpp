#include "app/XMainForm.h"

#include "app/core/PortList.h"
#include "app/core/PortWatcher.h"
#include "app/core/RecentPorts.h"
#include "controls/common/XShapeLed.h"
#include "firmware/FirmwarePanel.h"
#include "link/ConnectionTest.h"
#include "link/DeviceLink.h"
#include "link/NetworkPortName.h"
#include "link/PinReset.h"
#include "link/PortDiagnostics.h"
#include "link/Prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>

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

TMainForm::TMainForm(Prompter &prompter, Setup setup, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_prompter(prompter), m_setup(std::move(setup)),
      m_settings(m_setup.settings ? *m_setup.settings : DeviceSettings(m_setup.config.iniPath()))
{
  setObjectName(QStringLiteral("MainForm"));
  buildControls();

  m_link = new DeviceLink(m_settings.linkSettings(), this);
  m_connectionTest = new ConnectionTest(*m_link, m_prompter, this);
  m_pinReset = new PinReset(*m_link, m_prompter, this);
  m_pwdBtn->setText(m_pinReset->buttonText());

  // The firmware controls. A processor that vanishes mid-update ends the program through
  // portLost below; shutdownLink stops the ready poll first.
  m_firmware = new FirmwarePanel({this, m_groupBox1, m_firmwareOpenBtn, m_programBTN, m_rdpaneL,
                                  m_radioPGType1, m_radioPGType2, m_progres,
                                  [this](const QString &line) { addInfo(line); },
                                  [this](const QString &line) { m_recever.append(line); }},
                                 m_link, m_prompter, m_settings, this);
  connect(this, &TMainForm::linkShutDown, m_firmware,
          [this] { m_firmware->programmer().stopPolling(); });

  connect(m_link, &DeviceLink::opened, this, [this] {
    m_connected = true;
    m_xled->setActive(true);
    m_btnConnect->setEnabled(true);
    m_btnConnect->setText(QStringLiteral("Disconnect"));
  });
  connect(m_link, &DeviceLink::closed, this, [this] {
    m_btnConnect->setEnabled(true);
    m_connected = false;
    m_xled->setActive(false);
    m_groupBox1->setEnabled(true);
  });
  // A failed port operation: caption and LED stay as they are; the next click looks at the
  // port itself.
  connect(m_link, &DeviceLink::errorOccurred, this, [this](const QString &reason) {
    m_connected = false;
    m_groupBox1->setEnabled(true);
    m_memReceive.append(reason);
  });
  connect(m_link, &DeviceLink::portLost, this, [this](const QString &reason) {
    m_memReceive.append(reason);
    shutdownLink();
    emit endProgram(0);
  });
  connect(m_link, &DeviceLink::receiveLogLine, this,
          [this](const QString &line) { m_memReceive.append(line); });
  connect(m_link, &DeviceLink::sendLogLine, this,
          [this](const QString &line) { m_memSend.append(line); });
  connect(m_link, &DeviceLink::infoLine, this, &TMainForm::addInfo);
  connect(m_link, &DeviceLink::deviceNote, this,
          [this](const QString &line) { m_recever.append(line); });

  connect(m_btnConnect, &QPushButton::clicked, this, &TMainForm::btnConnectClick);
  connect(m_testSerialBtn, &QPushButton::clicked, this, &TMainForm::testSerialBtnClick);
  connect(m_pwdBtn, &QPushButton::clicked, this, &TMainForm::pwdBtnClick);
  connect(m_broudCbx, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    bool ok = false;
    const int baud = text.trimmed().toInt(&ok);
    if (ok && m_link->isConnected())
      m_link->setBaudRate(baud);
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
  return m_connected && m_link->isConnected();
}

void TMainForm::btnConnectClick()
{
  const QString port = m_comportCbx->currentText().trimmed();
  if (port.isEmpty())
    return;
  if (m_link->isConnected()) {
    m_link->close();
    m_connected = false;
    m_btnConnect->setText(QStringLiteral("Connect"));
    m_groupBox1->setEnabled(true);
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
  if (!m_link->open(port, baud))
    portOpenFailed(port);
  else if (NetworkPortName::isUrl(port))
    rememberNetworkPort(port);
  m_memReceive.append(QStringLiteral("param is : ") + m_link->portName());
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

void TMainForm::portOpenFailed(const QString &port)
{
  // Not a dialog: one line that says which port and why, with the usual causes on Linux.
  if (NetworkPortName::isUrl(port)) {
    addInfo(QStringLiteral("Cannot open %1: %2.").arg(port, m_link->openError()));
    return;
  }
  const QSerialPort::SerialPortError error = m_link->port().error();
  QString line = QStringLiteral("Cannot open %1: %2.").arg(port, m_link->port().errorString());
  const PortDiagnosis diagnosis = PortDiagnostics().diagnose(port);
  if (diagnosis.hasProblem())
    line += QLatin1Char(' ') + diagnosis.summary();
  else if (error == QSerialPort::DeviceNotFoundError)
    line += QStringLiteral(" Is the processor plugged in?");
  else if (error != QSerialPort::PermissionError)
    line += QStringLiteral(" Is it a serial port?");
  addInfo(line);
}

void TMainForm::testSerialBtnClick()
{
  m_connectionTest->start();
}

void TMainForm::pwdBtnClick()
{
  m_pinReset->start();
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
  if (m_link->port().isOpen() && !portlist::contains(ports, m_link->portName())) {
    // The processor's port is gone: this instance ends; no other process is touched.
    m_memReceive.append(QStringLiteral("port %1 removed").arg(m_link->portName()));
    shutdownLink();
    emit endProgram(0);
  }
}

void TMainForm::shutdownLink()
{
  m_connectionTest->stop();
  emit linkShutDown();
  if (m_link->isConnected())
    m_link->close();
  if (m_link->port().isOpen())
    m_link->port().close();
}

void TMainForm::sendSignOff()
{
  if (m_connected)
    m_link->sendSignOff();
}

void TMainForm::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (event->spontaneous())
    return;
  setWindowIcon(QApplication::windowIcon());
  m_rdpaneL->setEnabled(true);
  emit formShown();
  const ConfigFile::Title title = ConfigFile::configTitle(m_setup.config);
  if (title.ok)
    setWindowTitle(title.text);
  else
    m_prompter.showMessage(QApplication::applicationDisplayName(), title.error,
                           Prompter::Icon::Error);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
  if (m_link->isConnected()) {
    sendSignOff();
    // The frame waits in the paced queue; let it reach the wire before the port closes.
    QElapsedTimer clock;
    clock.start();
    while (!m_link->transport().isIdle() && clock.elapsed() < 500)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    m_link->transport().waitForBytesWritten(200);
  }
  shutdownLink();
  QWidget::closeEvent(event);
}
