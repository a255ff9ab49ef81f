#include "app/FirmwarePanel.h"

#include "app/AppTitle.h"
#include "app/CPwdForm.h"
#include "app/NoticeBox.h"
#include "firmware/ServiceGate.h"
#include "link/DebugLog.h"
#include "session/DataFolder.h"
#include "session/History.h"
#include "session/ProcessorSession.h"
#include "session/Prompter.h"
#include "session/UpdateBackup.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr auto kTagProperty = "tag";
}

FirmwarePanel::FirmwarePanel(Controls controls, ProcessorSession &session, Prompter &prompter,
                             DeviceSettings settings, QObject *parent)
    : QObject(parent), m_c(std::move(controls)), m_session(session), m_prompter(prompter),
      m_settings(std::move(settings)), m_backupsRoot(datafolder::backupsRoot()),
      m_historyFile(datafolder::historyFile())
{
  askPassword = [this](std::function<void(std::optional<QString>)> answer) {
    TPwdForm::ask(m_c.window, std::move(answer));
  };

  m_c.radioPGType1->setProperty(kTagProperty, 0);
  m_c.radioPGType2->setProperty(kTagProperty, 1);
  connect(m_c.radioPGType1, &QRadioButton::clicked, this,
          [this] { radioPGType2Click(m_c.radioPGType1); });
  connect(m_c.radioPGType2, &QRadioButton::clicked, this,
          [this] { radioPGType2Click(m_c.radioPGType2); });
  connect(m_c.firmwareOpenBtn, &QPushButton::clicked, this, &FirmwarePanel::firmwareOpenBtnClick);
  connect(m_c.programBTN, &QPushButton::clicked, this, &FirmwarePanel::programBTNClick);

  // The bar shows the block in flight as well: the first request fills one block of it.
  connect(&m_session, &ProcessorSession::updateProgress, m_c.progres,
          [this](int done, int total) { m_c.progres->setValue(std::min(done + 1, total)); });
  connect(&m_session, &ProcessorSession::stateChanged, this, &FirmwarePanel::followState);
  connect(&m_session, &ProcessorSession::updateEnded, this, &FirmwarePanel::updateEnded);
  // A silent processor ends nothing here: the user sees where it stopped and the way out, once
  // per stall.
  m_session.setStallTimeout(kStallMs);
  connect(&m_session, &ProcessorSession::updateStalled, this, [this] {
    const InfoLine stalled =
        InfoLine::translate("FirmwarePanel", "No answer from the processor for %1 s at %2.")
            .arg(QString::number(m_session.stallTimeout() / 1000.0))
            .arg(m_session.updatePosition());
    note(stalled.followedBy(InfoLine::translate(
        "FirmwarePanel",
        "Stop, or Try again (the port is opened anew and the update starts again).")));
    showTrouble(stalled);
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

void FirmwarePanel::followState()
{
  const bool updating = m_session.isUpdating();
  if (updating == m_updating)
    return;
  m_updating = updating;
  if (updating)
    m_c.progres->setValue(0);
  m_c.groupBox1->setEnabled(!updating);
  m_c.rdpaneL->setEnabled(!updating);
}

void FirmwarePanel::updateEnded(ProcessorSession::UpdateOutcome outcome, const QString &where)
{
  switch (outcome) {
  case ProcessorSession::UpdateOutcome::Done:
    closeTrouble();
    recordUpdate(QStringLiteral("ok"), {});
    break;
  case ProcessorSession::UpdateOutcome::Stopped:
    closeTrouble();
    recordUpdate(QStringLiteral("interrupted"), QStringLiteral("stopped at ") + where);
    break;
  case ProcessorSession::UpdateOutcome::Failed:
    recordUpdate(QStringLiteral("failed"), where);
    note(InfoLine::translate("FirmwarePanel", "Update failed: %1").arg(where));
    // A lost port ends the program, which tells it in its own way.
    if (m_session.isConnected())
      showTrouble(InfoLine::translate("FirmwarePanel", "The update failed at %1: %2.")
                      .arg(m_session.updatePosition())
                      .arg(where));
    else
      closeTrouble();
    break;
  }
}

void FirmwarePanel::formShow()
{
  m_session.forgetImage();
  m_c.rdpaneL->setEnabled(!m_session.isUpdating());
}

void FirmwarePanel::formClose()
{
  closeTrouble();
  m_session.stopUpdate();
  m_session.forgetImage();
}

void FirmwarePanel::note(const InfoLine &line)
{
  if (m_c.addInfo)
    m_c.addInfo(line);
}

void FirmwarePanel::record(const QString &line)
{
  if (m_c.record)
    m_c.record(line);
}

void FirmwarePanel::showTrouble(const InfoLine &trouble)
{
  closeTrouble();
  auto *box = new QMessageBox(QMessageBox::Warning, applicationTitle(),
                              trouble.text() + QStringLiteral("\n\n") +
                                  tr("Stop leaves the update where it is; the "
                                     "processor waits in its loader. Try again "
                                     "opens the port anew and starts the update "
                                     "from its first block."),
                              QMessageBox::NoButton, m_c.window);
  box->setObjectName(QStringLiteral("updateTroubleBox"));
  QPushButton *stop = box->addButton(tr("&Stop"), QMessageBox::RejectRole);
  QPushButton *again = box->addButton(tr("&Try again"), QMessageBox::AcceptRole);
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
        note(InfoLine::translate("FirmwarePanel", "The update could not start again."));
      else
        note(InfoLine::translate("FirmwarePanel", "Update started again: %1 on %2.")
                 .arg(QFileInfo(m_session.image().path()).fileName())
                 .arg(m_session.portName()));
    } else {
      record(QStringLiteral("answer: Stop"));
      m_session.stopUpdate();
    }
  });
  // Support reads the English text, whatever the box showed.
  record(QStringLiteral("asked: ") + trouble.english());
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
  m_prompter.openFileNameThen(tr("Browse for update file"), QStringLiteral("*.BIN"),
                              [self = QPointer<FirmwarePanel>(this)](const QString &chosen) {
                                if (self)
                                  self->imageChosen(chosen);
                              });
}

void FirmwarePanel::imageChosen(const QString &chosen)
{
  // The block table is replaced only once a newly chosen file has been read completely, so a
  // cancelled dialog leaves the loaded image, its block count and the bar as they were.
  if (!chosen.isEmpty())
    m_chosenName = chosen;
  const QString trimmed = chosen.trimmed();
  FirmwareImage::LoadResult result;
  if (!trimmed.isEmpty())
    result = m_session.loadImage(trimmed);
  if (result.ok) {
    m_c.progres->setRange(0, result.blockCount);
    m_c.progres->setValue(0);
  }
  if (m_c.window) {
    m_c.window->raise();
    m_c.window->activateWindow();
  }
  if (m_c.addInfo) {
    m_c.addInfo(m_chosenName);
    if (!trimmed.isEmpty() && !result.ok)
      m_c.addInfo(result.error);
    else if (!trimmed.isEmpty())
      m_c.addInfo(InfoLine::translate("FirmwarePanel", "%1 bytes, %n blocks", nullptr,
                                      int(result.blockCount))
                      .arg(result.fileSize));
  }
  if (!trimmed.isEmpty() && result.ok)
    record(QStringLiteral("image %1: %2 bytes, %3 blocks, SHA-256 %4")
               .arg(trimmed)
               .arg(result.fileSize)
               .arg(result.blockCount)
               .arg(m_session.image().sha256Hex()));
}

void FirmwarePanel::setDataFolders(const QString &backupsRoot, const QString &historyFile)
{
  m_backupsRoot = backupsRoot;
  m_historyFile = historyFile;
}

void FirmwarePanel::programBTNClick()
{
  closeTrouble();
  if (m_backup || m_noBackupQuestion)
    return; // the backup before this update runs, or its failure is being asked about
  m_backupFile.clear();
  const bool firmware = m_session.updateType() == FirmwareProgrammer::Type::Firmware;
  // The processor's own firmware answers preset requests: its presets are saved first. The
  // rest (no image, no port, another flow) is refused and told by the update's start.
  if (!firmware || !m_session.imageLoaded() || m_session.state() != ProcessorSession::State::Idle) {
    if (!firmware && m_session.imageLoaded() && m_session.isConnected())
      note(InfoLine::translate(
          "FirmwarePanel",
          "Service only: the processor is in its loader and cannot send its presets; the "
          "update runs without a backup."));
    startUpdateNow();
    return;
  }
  note(InfoLine::translate("FirmwarePanel",
                           "Saving the 16 Global Presets of the processor before the update…"));
  // The update has begun: its controls are locked from its first step, the backup.
  setLocked(true);
  m_backup = new UpdateBackup(m_session, m_session.processorKey(), m_backupsRoot, this);
  connect(m_backup, &UpdateBackup::finished, this, [this](const UpdateBackup::Result &r) {
    m_backup->deleteLater();
    m_backup = nullptr;
    // Answered after the run has ended, not inside its signal.
    QMetaObject::invokeMethod(
        this, [this, r] { backupEnded(r.ok, r.file, r.error); }, Qt::QueuedConnection);
  });
  m_backup->start();
}

void FirmwarePanel::backupEnded(bool ok, const QString &file, const QString &error)
{
  if (ok) {
    m_backupFile = file;
    note(InfoLine::translate("FirmwarePanel", "Presets saved to %1.")
             .arg(QDir::toNativeSeparators(file)));
    startUpdateNow();
    return;
  }
  note(InfoLine::translate("FirmwarePanel", "The presets could not be saved before the update: %1")
           .arg(error));
  if (!m_session.isConnected()) {
    setLocked(false);
    note(InfoLine::translate("FirmwarePanel", "The update was not started."));
    return;
  }
  auto *box = new QMessageBox(QMessageBox::Warning, applicationTitle(),
                              tr("The presets of the processor could not be saved before the "
                                 "update:\n%1\n\nUpdate without a backup?")
                                  .arg(error),
                              QMessageBox::Yes | QMessageBox::No, m_c.window);
  box->setObjectName(QStringLiteral("noBackupQuestion"));
  box->button(QMessageBox::Yes)->setText(tr("&Update without backup"));
  box->button(QMessageBox::No)->setText(tr("&Do not update"));
  // Enter keeps the presets safe: updating without them needs a deliberate choice.
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  connect(box, &QMessageBox::finished, this, [this, box] {
    m_noBackupQuestion = nullptr; // answered; deleted later
    const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
    record(yes ? QStringLiteral("answer: update without backup")
               : QStringLiteral("answer: do not update"));
    if (yes) {
      startUpdateNow();
    } else {
      setLocked(false);
      note(InfoLine::translate("FirmwarePanel", "The update was not started."));
    }
  });
  record(QStringLiteral("asked: update without a backup? ") + error);
  m_noBackupQuestion = box;
  box->open();
}

void FirmwarePanel::startAgain()
{
  closeTrouble();
  m_backupFile.clear();
  note(InfoLine::translate(
      "FirmwarePanel",
      "The update starts again; the processor is in its loader, so its presets are not saved "
      "first."));
  startUpdateNow();
}

void FirmwarePanel::setLocked(bool locked)
{
  if (m_locked == locked)
    return;
  m_locked = locked;
  m_c.groupBox1->setEnabled(!locked);
  m_c.rdpaneL->setEnabled(!locked);
}

void FirmwarePanel::startUpdateNow()
{
  const FirmwareProgrammer::StartResult started = m_session.startUpdate();
  // From here the programmer holds the controls (locked while it is busy).
  const bool wasLocked = std::exchange(m_locked, false);
  if (wasLocked && started != FirmwareProgrammer::StartResult::Started) {
    m_c.groupBox1->setEnabled(true);
    m_c.rdpaneL->setEnabled(true);
  }
  if (started == FirmwareProgrammer::StartResult::NoImage) {
    // Asking for an update without an image holds the type until the window is shown again.
    m_c.rdpaneL->setEnabled(false);
    showNoImageNotice();
  } else if (started == FirmwareProgrammer::StartResult::Started) {
    m_recording = true;
    // A line of its own, so the end of an earlier run is not read as this one's.
    const FirmwareImage &image = m_session.image();
    note(InfoLine::translate("FirmwarePanel", "Update started: %1 (%n blocks) on %2.", nullptr,
                             int(image.blockCount()))
             .arg(QFileInfo(image.path()).fileName())
             .arg(m_session.portName()));
    record(QStringLiteral("update start: %1, %2 bytes, SHA-256 %3, %4, port %5 at %6 baud")
               .arg(image.path())
               .arg(image.fileSize())
               .arg(image.sha256Hex())
               .arg(m_session.updateType() == FirmwareProgrammer::Type::ServiceOnly
                        ? QStringLiteral("Service only")
                        : QStringLiteral("Firmware"))
               .arg(m_session.portName())
               .arg(m_session.baudRate()));
  }
}

void FirmwarePanel::recordUpdate(const QString &result, const QString &error)
{
  if (!std::exchange(m_recording, false))
    return;
  const FirmwareImage &image = m_session.image();
  RunRecord r;
  r.program = QStringLiteral("kelvo-updater");
  r.port = m_session.portName();
  r.key = m_session.processorKey();
  r.job = QStringLiteral("update");
  r.image = QFileInfo(image.path()).fileName();
  r.size = image.fileSize();
  r.sha256 = image.sha256Hex();
  r.type = m_session.updateType() == FirmwareProgrammer::Type::ServiceOnly
               ? QStringLiteral("Service only")
               : QStringLiteral("Firmware");
  r.result = result;
  r.lastBlock = m_session.lastBlockAcknowledged();
  r.backupFile = m_backupFile;
  r.error = error;
  const QString problem = history::append(r, m_historyFile);
  // The update is what it is; only its line in the history is missing.
  if (!problem.isEmpty())
    note(
        InfoLine::translate("FirmwarePanel", "The history could not be written: %1.").arg(problem));
}

void FirmwarePanel::showNoImageNotice()
{
  // One notice at a time: a further press brings the one shown to the front.
  if (m_noImageNotice) {
    m_noImageNotice->raise();
    return;
  }
  auto *box = new NoticeBox(applicationTitle(), tr("First browse for update file."), m_c.window);
  box->show();
  m_noImageNotice = box;
}

void FirmwarePanel::radioPGType2Click(QRadioButton *clicked)
{
  const int tag = clicked->property(kTagProperty).toInt();
  m_c.progres->setValue(0);
  debugTextNumber(lcFirmware(), QStringLiteral("tag is  "), tag);
  if (tag != 1) {
    m_session.setUpdateType(FirmwareProgrammer::Type(tag));
    return;
  }
  // "Service only" holds only once the password has opened it; until the answer the type
  // stays as it was.
  askPassword([self = QPointer<FirmwarePanel>(this)](const std::optional<QString> &entered) {
    if (self)
      self->servicePasswordAnswered(entered);
  });
}

void FirmwarePanel::servicePasswordAnswered(const std::optional<QString> &entered)
{
  if (entered && ServiceGate(m_settings).opens(*entered)) {
    m_session.setUpdateType(FirmwareProgrammer::Type::ServiceOnly);
    return;
  }
  if (entered)
    m_prompter.showMessage(InfoLine::translate("FirmwarePanel", "Password valid."),
                           ServiceGate::refusedLine(), Prompter::Icon::Warning);
  m_session.setUpdateType(FirmwareProgrammer::Type::Firmware);
  // Checking "Firmware" runs this handler again for tag 0, as a click would.
  m_c.radioPGType1->setChecked(true);
  radioPGType2Click(m_c.radioPGType1);
}
