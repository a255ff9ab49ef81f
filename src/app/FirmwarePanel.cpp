#include "app/FirmwarePanel.h"

#include "app/AppTitle.h"
#include "app/CPwdForm.h"
#include "app/NoticeBox.h"
#include "firmware/ServiceGate.h"
#include "link/DebugLog.h"
#include "session/ProcessorSession.h"
#include "session/Prompter.h"

#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr auto kTagProperty = "tag";
}

FirmwarePanel::FirmwarePanel(Controls controls, ProcessorSession &session, Prompter &prompter,
                             DeviceSettings settings, QObject *parent)
    : QObject(parent), m_c(std::move(controls)), m_session(session), m_prompter(prompter),
      m_settings(std::move(settings))
{
  FirmwareProgrammer &p = m_session.programmer();
  askPassword = [this] { return TPwdForm::ask(m_c.window); };

  m_c.radioPGType1->setProperty(kTagProperty, 0);
  m_c.radioPGType2->setProperty(kTagProperty, 1);
  connect(m_c.radioPGType1, &QRadioButton::clicked, this,
          [this] { radioPGType2Click(m_c.radioPGType1); });
  connect(m_c.radioPGType2, &QRadioButton::clicked, this,
          [this] { radioPGType2Click(m_c.radioPGType2); });
  connect(m_c.firmwareOpenBtn, &QPushButton::clicked, this, &FirmwarePanel::firmwareOpenBtnClick);
  connect(m_c.programBTN, &QPushButton::clicked, this, &FirmwarePanel::programBTNClick);

  connect(&p, &FirmwareProgrammer::progressRangeChanged, m_c.progres,
          [this](int maximum) { m_c.progres->setRange(0, maximum); });
  connect(&p, &FirmwareProgrammer::progressChanged, m_c.progres, &QProgressBar::setValue);
  connect(&p, &FirmwareProgrammer::busyChanged, m_c.groupBox1,
          [this](bool busy) { m_c.groupBox1->setEnabled(!busy); });
  connect(&p, &FirmwareProgrammer::typePanelEnabledChanged, m_c.rdpaneL, &QWidget::setEnabled);
  connect(&p, &FirmwareProgrammer::infoLine, this, &FirmwarePanel::note);
  connect(&p, &FirmwareProgrammer::deviceNote, this, [this](const QString &line) {
    if (m_c.deviceNote)
      m_c.deviceNote(line);
  });
  connect(&p, &FirmwareProgrammer::finished, this, &FirmwarePanel::closeTrouble);
  connect(&p, &FirmwareProgrammer::stopped, this, &FirmwarePanel::closeTrouble);
  connect(&p, &FirmwareProgrammer::failed, this, [this](const QString &reason) {
    note(QStringLiteral("Update failed: ") + reason);
    // A lost port ends the program, which tells it in its own way.
    if (m_session.isConnected())
      showTrouble(
          QStringLiteral("The update failed at %1: %2.").arg(programmer().position(), reason));
    else
      closeTrouble();
  });
  // A silent processor ends nothing here: the user sees where it stopped and the way out, once
  // per stall.
  m_session.setStallTimeout(kStallMs);
  connect(&m_session, &ProcessorSession::updateStalled, this, [this] {
    const QString text = QStringLiteral("No answer from the processor for %1 s at %2.")
                             .arg(m_session.stallTimeout() / 1000.0)
                             .arg(programmer().position());
    note(text + QStringLiteral(" Stop, or Try again (the port is opened anew and the update "
                               "starts again)."));
    showTrouble(text);
  });
  connect(&m_session, &ProcessorSession::stallEnded, this, &FirmwarePanel::closeTrouble);
  if (m_c.window)
    m_c.window->installEventFilter(this);
}

bool FirmwarePanel::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == m_c.window) {
    // A window restored by the window system is not shown anew: the image stays.
    if (event->type() == QEvent::Show && !event->spontaneous())
      formShow();
  }
  return QObject::eventFilter(watched, event);
}

FirmwareProgrammer &FirmwarePanel::programmer()
{
  return m_session.programmer();
}

void FirmwarePanel::formShow()
{
  programmer().forgetImage();
  m_c.rdpaneL->setEnabled(!programmer().isBusy());
}

void FirmwarePanel::formClose()
{
  closeTrouble();
  programmer().stop();
  programmer().forgetImage();
}

void FirmwarePanel::note(const QString &line)
{
  if (m_c.addInfo)
    m_c.addInfo(line);
}

void FirmwarePanel::record(const QString &line)
{
  if (m_c.record)
    m_c.record(line);
}

void FirmwarePanel::showTrouble(const QString &text)
{
  closeTrouble();
  auto *box = new QMessageBox(QMessageBox::Warning, applicationTitle(),
                              text + QStringLiteral("\n\nStop leaves the update where it is; the "
                                                    "processor waits in its loader. Try again "
                                                    "opens the port anew and starts the update "
                                                    "from its first block."),
                              QMessageBox::NoButton, m_c.window);
  box->setObjectName(QStringLiteral("updateTroubleBox"));
  QPushButton *stop = box->addButton(QStringLiteral("&Stop"), QMessageBox::RejectRole);
  QPushButton *again = box->addButton(QStringLiteral("&Try again"), QMessageBox::AcceptRole);
  box->setDefaultButton(again);
  box->setEscapeButton(stop);
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::finished, this, [this, box, again] {
    if (m_troubleBox != box)
      return; // closed because the update moved on or ended
    m_troubleBox = nullptr;
    if (box->clickedButton() == again) {
      record(QStringLiteral("answer: Try again"));
      if (!m_session.retryUpdate())
        note(QStringLiteral("The update could not start again."));
      else
        note(QStringLiteral("Update started again: %1 on %2.")
                 .arg(QFileInfo(programmer().image().path()).fileName(), m_session.portName()));
    } else {
      record(QStringLiteral("answer: Stop"));
      m_session.stopUpdate();
    }
  });
  record(QStringLiteral("asked: ") + text);
  m_troubleBox = box;
  box->open();
}

void FirmwarePanel::closeTrouble()
{
  if (QMessageBox *box = m_troubleBox) {
    m_troubleBox = nullptr;
    box->close();
  }
}

void FirmwarePanel::firmwareOpenBtnClick()
{
  // The block table is replaced only once a newly chosen file has been read completely, so a
  // cancelled dialog leaves the loaded image, its block count and the bar as they were.
  const QString chosen =
      m_prompter.openFileName(QStringLiteral("Browse for update file"), QStringLiteral("*.BIN"));
  if (!chosen.isEmpty())
    m_chosenName = chosen;
  const QString trimmed = chosen.trimmed();
  FirmwareImage::LoadResult result;
  if (!trimmed.isEmpty())
    result = programmer().loadImage(trimmed);
  if (m_c.window) {
    m_c.window->raise();
    m_c.window->activateWindow();
  }
  if (m_c.addInfo) {
    m_c.addInfo(m_chosenName);
    if (!trimmed.isEmpty() && !result.ok)
      m_c.addInfo(result.error);
    else if (!trimmed.isEmpty())
      m_c.addInfo(
          QStringLiteral("%1 bytes, %2 blocks").arg(result.fileSize).arg(result.blockCount));
  }
  if (!trimmed.isEmpty() && result.ok)
    record(QStringLiteral("image %1: %2 bytes, %3 blocks, SHA-256 %4")
               .arg(trimmed)
               .arg(result.fileSize)
               .arg(result.blockCount)
               .arg(programmer().image().sha256Hex()));
}

void FirmwarePanel::programBTNClick()
{
  closeTrouble();
  const FirmwareProgrammer::StartResult started = m_session.startUpdate();
  if (started == FirmwareProgrammer::StartResult::NoImage) {
    showNoImageNotice();
  } else if (started == FirmwareProgrammer::StartResult::Started) {
    // A line of its own, so the end of an earlier run is not read as this one's.
    const FirmwareImage &image = programmer().image();
    note(QStringLiteral("Update started: %1 (%2 blocks) on %3.")
             .arg(QFileInfo(image.path()).fileName())
             .arg(image.blockCount())
             .arg(m_session.portName()));
    record(QStringLiteral("update start: %1, %2 bytes, SHA-256 %3, %4, port %5 at %6 baud")
               .arg(image.path())
               .arg(image.fileSize())
               .arg(image.sha256Hex())
               .arg(programmer().programmingType() == FirmwareProgrammer::Type::ServiceOnly
                        ? QStringLiteral("Service only")
                        : QStringLiteral("Firmware"))
               .arg(m_session.portName())
               .arg(m_session.baudRate()));
  }
}

void FirmwarePanel::showNoImageNotice()
{
  // One notice at a time: a further press brings the one shown to the front.
  if (m_noImageNotice) {
    m_noImageNotice->raise();
    return;
  }
  auto *box = new NoticeBox(applicationTitle(), QStringLiteral("First browse for update file."),
                            m_c.window);
  box->show();
  m_noImageNotice = box;
}

void FirmwarePanel::radioPGType2Click(QRadioButton *clicked)
{
  const int tag = clicked->property(kTagProperty).toInt();
  m_c.progres->setValue(0);
  programmer().setProgrammingType(FirmwareProgrammer::Type(tag));
  debugTextNumber(lcFirmware(), QStringLiteral("tag is  "), tag);
  if (tag != 1)
    return;

  const std::optional<QString> entered = askPassword();
  if (entered && ServiceGate(m_settings).opens(*entered)) {
    programmer().setProgrammingType(FirmwareProgrammer::Type::ServiceOnly);
    return;
  }
  if (entered)
    m_prompter.showMessage(QStringLiteral("Password valid."), ServiceGate::refusedText(),
                           Prompter::Icon::Warning);
  programmer().setProgrammingType(FirmwareProgrammer::Type::Firmware);
  // Checking "Firmware" runs this handler again for tag 0, as a click would.
  m_c.radioPGType1->setChecked(true);
  radioPGType2Click(m_c.radioPGType1);
}
