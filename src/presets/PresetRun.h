#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class PresetLink;
class PresetPolicy;
class TCoreData;

// The preset jobs; at most one runs at a time.
enum class PresetJob { None, List, Get, Put, Reset, Rename, Backup, Restore };

// How a preset job ended, told once through PresetRun::finished.
struct PresetOutcome
{
  enum class Kind {
    Completed,   // the processor did the job (and the file, if any, was written)
    Failed,      // a reply or a file was wrong; `text` says which
    Cancelled,   // the user said No, chose no file, or pressed Cancel
    Interrupted, // disconnect, a lost port or a signal ended the wait
    TimedOut,    // the processor did not answer in time; `awaited` names what is missing
    Refused,     // nothing was started: not connected, no slot, or another flow holds the
                 // processor (a running preset job goes on)
  };

  PresetJob job = PresetJob::None;
  Kind kind = Kind::Completed;
  QString text;    // for the user: names the slot and the file where there is one
  int slot = -1;   // the slot of a single-preset job
  QString file;    // the file read or written, when one was chosen
  QString awaited; // what the job waited for when it ended without success

  bool ok() const { return kind == Kind::Completed; }
};
Q_DECLARE_METATYPE(PresetOutcome)

// One preset job with the processor: list, get, put, reset, rename, backup or restore. It
// sends the requests, handles the replies the dispatcher hands over, bounds every wait with a
// time-out that only progress re-arms (a new slot, the names), can be cancelled, and ends
// every job with exactly one `finished`. What to ask and which file to use come from the
// PresetPolicy of the front end, whose answers come through continuations: a job that ends
// while its question is open withdraws the question, and an answer that comes later is dropped.
class PresetRun : public QObject
{
  Q_OBJECT

public:
  static constexpr int kDefaultTimeoutMs = 5000;

  PresetRun(TCoreData &store, PresetLink &link, QObject *parent = nullptr);

  // Without a policy every question is answered No and no file is chosen. A job whose question
  // is open when the policy changes is cancelled.
  void setPolicy(PresetPolicy *policy);
  // How long each wait for the processor may last; a reply that brings progress re-arms it.
  void setTimeoutMs(int ms) { timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }
  int timeout() const { return timeoutMs; }
  // A time-out setting that cannot be used: while set, every job is refused with this text
  // rather than run with some other time-out.
  void setSettingError(const QString &why) { settingError = why; }
  // Asked before any job starts: a non-empty answer refuses it with that text.
  void setStartGuard(std::function<QString()> guard) { startGuard = std::move(guard); }

  PresetJob job() const { return current; }
  bool isBusy() const { return current != PresetJob::None; }
  // What the running job waits for, as "the preset of slot 3 (reply 14)", or "the answer to its
  // question" while its question is open.
  QString awaited() const;
  // The slot the running job waits for (a backup's next slot, a restore's next
  // acknowledgement, a single job's slot); -1 when none.
  int awaitedSlot() const;
  // The last slot of a backup reply or restore acknowledgement in the current or last run.
  int lastSlotDone() const { return lastSlot; }

  // The jobs. Each returns false when it ended at once without success (refused, or cancelled
  // or failed before anything was sent); `finished` has been emitted then. While a question of
  // the policy is open the job is busy and has sent nothing.
  bool list();
  // With `saveTo` the preset is written to that file without a question.
  bool get(int slot, const QString &saveTo = {});
  // Chooses a single preset file through the policy; `putChecked` takes the frame of a file
  // the caller has read and checked already, so the bytes checked are the bytes sent.
  bool put();
  bool putChecked(const QByteArray &frame, const QString &file);
  bool reset(int slot);
  // Asks the policy for the name unless one is given.
  bool rename(int slot, const std::optional<QString> &name = std::nullopt);
  // With `saveTo` the backup is written to that file without a question once every slot has
  // arrived; a backup that lacks slots is then never written.
  bool backup(const QString &saveTo = {});
  bool restore();
  bool restoreChecked(const QByteArray &blocks, const QString &file);

  // True while the running job waits for its policy's answer.
  bool isAsking() const { return openQuestion != 0; }

  // Ends the running job as Cancelled; replies that still come are ignored.
  void cancel();
  // Ends the running job as Interrupted with this reason (disconnect, lost port, signal).
  void interrupt(const QString &reason);

  TCoreData &store() { return data; }
  const QByteArray &loadedPreset() const { return loaded; }
  // Slots whose reply has not arrived in the current or last backup.
  QList<int> missingExportSlots() const;

  // Replies, as the dispatcher hands them over.
  void presetNamesReceived(const QByteArray &frame);
  void singlePresetReceived(const QByteArray &frame);
  void singlePresetUploaded();
  void memoryExportReceived(const QByteArray &frame);
  void memoryImportAcknowledged(const QByteArray &frame);

signals:
  // A request of the job is on its way and the job waits for the processor.
  void started(PresetJob job, int slot);
  void finished(const PresetOutcome &outcome);
  // A backup reply or a restore acknowledgement for `slot`.
  void progress(PresetJob job, int slot);
  // A names reply was stored (asked for or not).
  void presetListChanged();
  void busyChanged(bool busy);
  // A job that changes the processor's names completed; a list shows them after a new list.
  void namesMayHaveChanged();

private:
  bool refuse(PresetJob job, int slot, const QString &text);
  bool mayStart(PresetJob job, int slot = -1);
  void begin(PresetJob job, int slot);
  void waitForProcessor();
  bool finish(PresetOutcome::Kind kind, const QString &text, const QString &file = {});
  // The continuation of a question: calls `next` with the answer unless the job has ended
  // meanwhile (which withdrew the question).
  template <class T> std::function<void(T)> onAnswer(std::function<void(T)> next);
  // What a job call returns once its first step has run: false when job `run` has already
  // ended without success.
  bool goesOn(quint64 run) const;
  void send(const QByteArray &frame, bool toSendLog);
  bool sendImportBlock(int slot);
  void completeWhenWritten(const QString &text);
  void saveDownload(const QByteArray &frame);
  void writeDownload(const QByteArray &frame, const QString &path);
  void saveBackup();
  void askToSaveBackup();
  void writeBackup(const QString &path);
  void readPut(const QString &path);
  bool beginPut(const QByteArray &frame, const QString &file);
  void sendPut(const QByteArray &frame);
  void sendReset(const QString &label);
  void sendRename(const std::optional<QString> &name);
  void readRestore(const QString &path);
  bool beginRestore(const QByteArray &blocks, const QString &file);
  void sendRestore(const QByteArray &blocks);

  TCoreData &data;
  PresetLink &link;
  PresetPolicy *policy;
  QTimer timer;
  int timeoutMs = kDefaultTimeoutMs;
  std::function<QString()> startGuard;
  QString settingError;
  PresetJob current = PresetJob::None;
  quint64 serial = 0;       // counts the jobs: a callback of an ended job finds another number
  int slot = -1;            // the slot of a single-preset job
  QString file;             // the file of the running job
  QString saveTo;           // the file a get or backup writes without asking; empty: asked
  quint64 openQuestion = 0; // the question whose answer the job awaits; 0: none
  quint64 questions = 0;    // counts the questions asked
  std::unique_ptr<QObject> jobScope; // lives as long as the running job: its callbacks end with it
  quint64 endedRun = 0;              // the job that ended last, and whether it completed
  bool endedOk = false;
  QByteArray loaded;       // the last single preset sent (loadedPreset)
  QBitArray exportArrived; // slots whose reply arrived in the current backup
  int lastSlot = -1;       // the last slot of a backup reply or restore acknowledgement
  int nextImportSlot = -1; // the slot whose acknowledgement the restore awaits
};
