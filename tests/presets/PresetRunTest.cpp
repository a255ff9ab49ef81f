/*
 * Drives a PresetRun through its jobs with no device: the link records what would be sent, the
 * policy answers from queues, and a temporary directory takes the files. The tests share the Rig,
 * which bundles these and collects the outcomes. A typical test queues the answers, starts a job,
 * hands reply frames straight to the run's receive methods, and then compares outcomes, sent
 * frames and files. Answers must be queued before the call that opens the question, because the
 * policy takes them at that moment. Where only silence can end a job, the test shortens the
 * time-out and waits for it.
 */
#include "presets/PresetRun.h"
#include "PresetFixtures.h"
#include "link/Commands.h"
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/PresetFile.h"
#include "presets/PresetFrame.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Kind = PresetOutcome::Kind;

// Everything one test needs, built fresh so that no queue, stored preset or file carries over. The
// member order matters: the run is built from the store and the link, so they are declared first,
// and since destruction goes in reverse, the run is gone before the policy, link and store it was
// given.
struct Rig
{
  TCoreData store;
  RecordingLink link;
  ScriptedPolicy policy;
  PresetRun run{store, link};
  QTemporaryDir dir;
  QList<PresetOutcome> outcomes;

  Rig()
  {
    run.setPolicy(&policy);
    // Without a context object the lambda is called directly, so an outcome is already in the list
    // when the call that ended the job returns. Tests can therefore check it without waiting.
    QObject::connect(&run, &PresetRun::finished, [this](const PresetOutcome &o) { outcomes << o; });
  }
  QString file(const QString &name) const { return dir.filePath(name); }
  // Gives a default outcome when no job has ended, so a failed expectation does not turn into a
  // read from an empty list.
  PresetOutcome last() const { return outcomes.isEmpty() ? PresetOutcome{} : outcomes.last(); }
  // Waits (bounded) for the job's end, as a time-out ends it.
  bool ended()
  {
    // Holds at once for a job that has already ended. The 5 s bound is wide beside the 100 ms
    // time-out set by the tests that call this.
    return waitUntil([this] { return !outcomes.isEmpty(); }, 5000);
  }
  // The codes of the sent frames in sending order, repeats included, so a frame too many shows up
  // as well as a missing one.
  QList<quint16> sentCodes() const
  {
    QList<quint16> codes;
    for (const QByteArray &f : link.sent)
      codes << frameCode(f);
    return codes;
  }
  // Feeds export replies in exactly the given order; gaps and repeats are allowed. The bodies use
  // seed 0, so they differ from the seed 1 frames that stand for older presets or the contents of
  // a backup file.
  void backupReplies(const QList<int> &arrived)
  {
    for (int s : arrived)
      run.memoryExportReceived(makePresetFrame(s));
  }
  // Sixteen frames of 301 bytes in slot order, 4816 bytes together, which is what a backup file
  // holds after its tag.
  QByteArray blocks() const
  {
    QByteArray b;
    for (int s = 0; s < 16; ++s)
      b += makePresetFrame(s, 19, 1);
    return b;
  }
};

// The last slot is included: slotsUpTo(3) gives 0, 1, 2, 3.
QList<int> slotsUpTo(int last)
{
  QList<int> out;
  for (int s = 0; s <= last; ++s)
    out << s;
  return out;
}

// A names reply with 16 entries of 13 bytes, nine for the blank-padded name and four zero bytes,
// so 208 bytes of payload. Slot 10 reads "P10" and six blanks.
QByteArray namesReply()
{
  QByteArray names;
  for (int i = 0; i < 16; ++i)
    names += QStringLiteral("P%1").arg(i).leftJustified(9).toLatin1() + QByteArray(4, '\0');
  return buildFrame(NAMELIST, names);
}

} // namespace

// Every job ends with exactly one outcome, which says what happened and names slot and file.
TEST(PresetRun, EachWayAJobEndsIsToldOnce)
{
  // One way for a job to end. The text is matched as a part of the outcome's text, while the sent
  // codes must match exactly in number and order.
  struct Row
  {
    const char *name;
    std::function<void(Rig &)> drive;
    Kind kind;
    QString textHas;
    QList<quint16> sent;
  };
  // The save path is queued before the reply is delivered, because the run asks for the file
  // inside singlePresetReceived(), not when the download starts.
  const auto get3 = [](Rig &r, const QByteArray &reply) {
    r.policy.writes.push_back(r.file("p3"));
    r.run.get(3);
    r.run.singlePresetReceived(reply);
  };
  // put() takes no slot: the run learns slot 5 from the frame in the file. That frame carries code
  // 14, the code of a downloaded preset.
  const auto put5 = [](Rig &r) {
    writeBytes(r.file("five"), presetfile::Tag + makePresetFrame(5, 14));
    r.policy.reads.push_back(r.file("five"));
    r.run.put();
  };
  // Starts a restore from a complete file and then acknowledges the listed slots one by one. A
  // list that stops early leaves the run waiting for the next slot.
  const auto restore = [](Rig &r, const QList<int> &acks) {
    r.policy.reads.push_back(r.file("all.ept"));
    writeBytes(r.file("all.ept"), backupfile::Tag + r.blocks());
    r.run.restore();
    for (int s : acks)
      r.run.memoryImportAcknowledged(buildFrame(MEMIMPORT, QByteArray(1, char(s))));
  };
  const Row rows[] = {
      {"list answered",
       [](Rig &r) {
         r.run.list();
         r.run.presetNamesReceived(namesReply());
       },
       Kind::Completed,
       "List of Global Presets completed!",
       {NAMELIST}},
      {"list unanswered",
       [](Rig &r) { r.run.list(); },
       Kind::TimedOut,
       "preset names (reply 21)",
       {NAMELIST}},
      {"get saved",
       [&](Rig &r) { get3(r, makePresetFrame(3, 14)); },
       Kind::Completed,
       "Global Preset 003 saved to ",
       {PRESETGET}},
      {"get of another slot",
       [&](Rig &r) { get3(r, makePresetFrame(4, 14)); },
       Kind::Failed,
       "slot 4 instead of slot 3",
       {PRESETGET}},
      {"get of the wrong length",
       [&](Rig &r) { get3(r, makePresetFrame(3, 14) + 'x'); },
       Kind::Failed,
       "Not right preset file to exported~!",
       {PRESETGET}},
      {"get not saved",
       [&](Rig &r) {
         // The refusal comes after the download, so the request is still among the sent codes
         // although the job counts as cancelled.
         r.policy.answers = {false};
         get3(r, makePresetFrame(3, 14));
       },
       Kind::Cancelled,
       "003 was downloaded and not saved",
       {PRESETGET}},
      {"get unanswered",
       [](Rig &r) { r.run.get(3); },
       Kind::TimedOut,
       "the preset of slot 3 (reply 14)",
       {PRESETGET}},
      {"put acknowledged",
       [&](Rig &r) {
         // The upload reply is reported without a slot, so this call alone completes the job that
         // put5 left waiting.
         put5(r);
         r.run.singlePresetUploaded();
       },
       Kind::Completed,
       "Global Preset 005 uploaded from ",
       {PRESETPUT}},
      {"put unanswered",
       [&](Rig &r) { put5(r); },
       Kind::TimedOut,
       "upload to slot 5 (reply 17)",
       {PRESETPUT}},
      {"put declined",
       [&](Rig &r) {
         // The question comes before the upload, so a No must leave the list of sent codes empty.
         r.policy.answers = {false};
         put5(r);
       },
       Kind::Cancelled,
       "Upload cancelled.",
       {}},
      {"put without a file", [](Rig &r) { r.run.put(); }, Kind::Cancelled, "Upload cancelled.", {}},
      {"reset written",
       [](Rig &r) { r.run.reset(2); },
       Kind::Completed,
       "Global Preset 002",
       {PRESETRESET}},
      {"reset declined",
       [](Rig &r) {
         r.policy.answers = {false};
         r.run.reset(2);
       },
       Kind::Cancelled,
       "Reset of Global Preset 002",
       {}},
      {"reset never written",
       [](Rig &r) {
         // A reset is complete once its request is written, as no reply is fed for it. With writes
         // held that never happens. The link still records the frame when it is handed over, which
         // is why the code appears among those sent.
         r.link.holdWrites = true;
         r.run.reset(2);
       },
       Kind::TimedOut,
       "the writing of the reset request",
       {PRESETRESET}},
      {"rename written",
       [](Rig &r) { r.run.rename(6, QStringLiteral("mix")); },
       Kind::Completed,
       "006 renamed to MIX",
       {PRESETRENAME}},
      {"rename without a name",
       [](Rig &r) { r.run.rename(6); },
       Kind::Cancelled,
       "Rename of Global Preset 006",
       {}},
      {"backup saved",
       [](Rig &r) {
         r.policy.writes.push_back(r.file("all.ept"));
         r.run.backup();
         r.backupReplies(slotsUpTo(15));
       },
       Kind::Completed,
       "saved to ",
       {MEMEXPORT}},
      {"backup stops after slot 3",
       [](Rig &r) {
         // No save path is queued, since a backup that stops here never gets as far as asking for
         // one. Slots 0 to 3 have arrived, so the text must name slot 4.
         r.run.backup();
         r.backupReplies(slotsUpTo(3));
       },
       Kind::TimedOut,
       "the preset of slot 4 (reply 19)",
       {MEMEXPORT}},
      {"restore acknowledged", [&](Rig &r) { restore(r, slotsUpTo(15)); }, Kind::Completed,
       "uploaded from ", QList<quint16>(16, MEMIMPORT)},
      {"restore acknowledges another slot",
       [&](Rig &r) {
         // The first frame goes out on start, and acknowledgements 0 and 1 release slots 1 and 2,
         // which makes three frames. Acknowledging slot 3 while slot 2 is due then ends the job.
         restore(r, {0, 1, 3});
       },
       Kind::Failed, "slot 3 while slot 2", QList<quint16>(3, MEMIMPORT)},
      {"restore stops after slot 6", [&](Rig &r) { restore(r, slotsUpTo(6)); }, Kind::TimedOut,
       "the acknowledgement of slot 7 (reply 20)", QList<quint16>(8, MEMIMPORT)},
      {"cancelled while waiting",
       [](Rig &r) {
         r.run.backup();
         r.backupReplies({0, 1});
         r.run.cancel();
         // The remaining replies still come in after the cancel. They must neither revive the job
         // nor add a second outcome.
         r.backupReplies(slotsUpTo(15));
       },
       Kind::Cancelled,
       "Cancelled while waiting for the preset of slot 2",
       {MEMEXPORT}},
      {"interrupted",
       [](Rig &r) {
         r.run.get(1);
         r.run.interrupt(QStringLiteral("Disconnected: the preset transfer stopped."));
         r.run.singlePresetReceived(makePresetFrame(1, 14));
       },
       Kind::Interrupted,
       "Disconnected",
       {PRESETGET}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Rig rig;
    // Set before the job starts, so that its first wait already uses it. The value also shows in
    // the text checked below: 100 ms reads as 0.1 s.
    rig.run.setTimeoutMs(100);
    r.drive(rig);
    ASSERT_TRUE(rig.ended());
    // One outcome exactly: none would mean a job that ended silently, two a job told twice. The
    // checks below read only the last one.
    ASSERT_EQ(rig.outcomes.size(), 1);
    const PresetOutcome o = rig.last();
    EXPECT_EQ(int(o.kind), int(r.kind));
    EXPECT_TRUE(o.text.contains(r.textHas)) << o.text.toStdString();
    if (r.kind == Kind::TimedOut) {
      EXPECT_TRUE(o.text.startsWith("No answer from the processor within 0.1 s"));
    }
    EXPECT_EQ(rig.sentCodes(), r.sent);
    EXPECT_FALSE(rig.run.isBusy());
    // A job that names a file names it in its result.
    if (!o.file.isEmpty() && o.kind == Kind::Completed) {
      // The outcome keeps the path with Qt's forward slashes, while its text shows the platform's
      // separators, so the path is converted before the comparison.
      EXPECT_TRUE(o.text.contains(QDir::toNativeSeparators(o.file)));
    }
  }
}

// Progress (a new slot) re-arms the time-out; a repeated slot does not.
TEST(PresetRun, OnlyProgressKeepsAJobAlive)
{
  for (const bool repeats : {false, true}) {
    SCOPED_TRACE(repeats ? "the same slot again and again" : "a new slot each time");
    Rig rig;
    // Sixteen replies at 150 ms take about 2400 ms, well past this limit, so the backup can
    // complete only if each new slot restarts the wait. With repeats, only the first reply is
    // progress, and the time-out follows about 1000 ms after it.
    rig.run.setTimeoutMs(1000);
    rig.policy.writes.push_back(rig.file("b"));
    rig.run.backup();
    int next = 0;
    // Declared after the rig and the counter, so it is destroyed before them and its lambda cannot
    // run on objects that are gone.
    QTimer feed;
    // Replies come slower than the time-out in total, each well within it.
    QObject::connect(&feed, &QTimer::timeout, [&] {
      rig.run.memoryExportReceived(makePresetFrame(repeats ? 0 : next));
      // Stays at 15 once the last slot is reached, so a tick after the end repeats slot 15 and no
      // slot outside 0 to 15 is ever fed.
      next = std::min(next + 1, 15);
    });
    feed.start(150);
    ASSERT_TRUE(waitUntil([&] { return !rig.outcomes.isEmpty(); }, 10000));
    EXPECT_EQ(int(rig.last().kind), int(repeats ? Kind::TimedOut : Kind::Completed))
        << rig.last().text.toStdString();
  }
}

// One job at a time; a job refused (by the running one or by the session's guard) sends
// nothing, asks nothing and leaves the running one alone.
TEST(PresetRun, OneJobAtATimeAndNothingPastTheGuard)
{
  Rig rig;
  writeBytes(rig.file("all.ept"), backupfile::Tag + rig.blocks());
  // Eight starts, covering the jobs other than a backup. A readable file is queued each time, so
  // an upload or restore that wrongly got through would not stop merely for lack of one.
  const auto everyOtherJob = [&] {
    rig.policy.reads = {rig.file("all.ept")};
    rig.run.list();
    rig.run.get(2);
    rig.run.put();
    rig.run.putChecked(makePresetFrame(5, 14), rig.file("x"));
    rig.run.reset(3);
    rig.run.rename(4, QStringLiteral("x"));
    rig.run.restore();
    rig.run.restoreChecked(rig.blocks(), rig.file("all.ept"));
  };
  // The running job. Slots 0 and 1 are delivered next, so the refusals must name slot 2 as the one
  // awaited.
  rig.run.backup();
  rig.backupReplies({0, 1});
  everyOtherJob();
  ASSERT_EQ(rig.outcomes.size(), 8);
  for (const PresetOutcome &o : rig.outcomes) {
    EXPECT_EQ(int(o.kind), int(Kind::Refused));
    EXPECT_TRUE(o.text.contains("A preset transfer is running (waiting for the preset of slot 2"))
        << o.text.toStdString();
  }
  EXPECT_EQ(rig.sentCodes(), QList<quint16>{MEMEXPORT});
  EXPECT_TRUE(rig.policy.asked.isEmpty());
  // The refused starts must not have replaced the job that is running.
  EXPECT_EQ(rig.run.job(), PresetJob::Backup);
  rig.run.cancel();

  // Also drops the outcome of the cancel just above, so the count below starts from zero.
  rig.outcomes.clear();
  // A guard that returns a text refuses the start, and that text becomes the outcome word for
  // word. This time the backup is refused too, which makes nine.
  rig.run.setStartGuard([] { return QStringLiteral("A firmware update is running."); });
  everyOtherJob();
  rig.run.backup();
  ASSERT_EQ(rig.outcomes.size(), 9);
  for (const PresetOutcome &o : rig.outcomes)
    EXPECT_EQ(o.text, "A firmware update is running.");
  // The list of sent frames was not cleared, so the single code is still the request of the first
  // backup.
  EXPECT_EQ(rig.sentCodes(), QList<quint16>{MEMEXPORT});
  EXPECT_TRUE(rig.policy.asked.isEmpty());

  rig.outcomes.clear();
  // An empty function removes the guard, so the next refusal can come only from the connection
  // state. The port still counts as open.
  rig.run.setStartGuard({});
  rig.link.connected = false;
  rig.run.backup();
  ASSERT_EQ(rig.outcomes.size(), 1);
  EXPECT_EQ(rig.last().text, "Not connected!");
}

// A disconnect while a question is open ends the job; the answer given afterwards changes
// nothing and the job is not told twice.
TEST(PresetRun, JobEndedDuringAQuestionStaysEnded)
{
  Rig rig;
  rig.policy.writes.push_back(rig.file("p"));
  // Runs inside the question for the file, before the policy hands over its answer. The queued
  // path is therefore still delivered, but to a job that has already ended.
  rig.policy.whileAsking = [&] { rig.run.interrupt(QStringLiteral("port lost")); };
  rig.run.get(3);
  rig.run.singlePresetReceived(makePresetFrame(3, 14));
  ASSERT_EQ(rig.outcomes.size(), 1);
  EXPECT_EQ(int(rig.last().kind), int(Kind::Interrupted));
  // Neither the chosen path nor the same path with this suffix may exist, so the late answer has
  // left nothing behind on disk.
  EXPECT_FALSE(QFileInfo::exists(rig.file("pMXR4067T")));
  EXPECT_FALSE(QFileInfo::exists(rig.file("p")));
}

// The frame is stored behind the tag exactly as received, its code 14 included; only an upload
// changes the code.
TEST(PresetRun, SingleDownloadWritesTagAndFrameUnderTheChosenName)
{
  Rig rig;
  const QByteArray frame = makePresetFrame(4, 14);
  rig.policy.writes.push_back(rig.file("p"));
  rig.run.get(4);
  rig.run.singlePresetReceived(frame);
  EXPECT_EQ(bytesOf(rig.file("p")), presetfile::Tag + frame);
  EXPECT_EQ(rig.last().file, rig.file("p"));
  // A reply nobody waits for (a second one, or one after the end) asks nothing.
  rig.policy.asked.clear();
  rig.run.singlePresetReceived(frame);
  rig.run.memoryExportReceived(makePresetFrame(0));
  rig.run.memoryImportAcknowledged(buildFrame(MEMIMPORT, QByteArray(1, char(2))));
  rig.run.singlePresetUploaded();
  EXPECT_TRUE(rig.policy.asked.isEmpty());
  EXPECT_EQ(rig.outcomes.size(), 1);
  // Still the one request from the start: the stray replies have caused no further sending.
  EXPECT_EQ(rig.link.sent.size(), 1);
}

// The file holds the frame under code 14 and the upload must send it under 17. Files that fail the
// checks are refused before anything is sent.
TEST(PresetRun, UploadSendsTheFilesSlotAndRefusesNonPresetsWithTheirReason)
{
  Rig rig;
  const QByteArray fromSlot5 = makePresetFrame(5, 14);
  writeBytes(rig.file("good"), presetfile::Tag + fromSlot5);
  // The right length of 301 bytes but no valid frame, so it is the content that fails and not the
  // size.
  writeBytes(rig.file("bad"), presetfile::Tag + QByteArray(301, '\x55'));
  // One byte more than a frame, which brings the file to 318 bytes with its tag, the number the
  // refusal must quote.
  writeBytes(rig.file("long"), presetfile::Tag + fromSlot5 + 'x');

  rig.policy.reads = {rig.file("good")};
  rig.run.put();
  ASSERT_EQ(rig.link.sent.size(), 1);
  EXPECT_EQ(rig.link.sent[0], presetframe::recode(fromSlot5, 17));
  // The question names the slot it replaces and the file.
  ASSERT_EQ(rig.policy.asked.size(), 2);
  // Entry 0 is the title of the file question. Entry 1 is the confirmation, recorded as title and
  // text joined by a bar.
  EXPECT_TRUE(rig.policy.asked[1].contains("Global Preset 005"));
  EXPECT_TRUE(rig.policy.asked[1].contains(QDir::toNativeSeparators(rig.file("good"))));
  // Ends the first upload; otherwise the next two would be refused because a job is running.
  rig.run.singlePresetUploaded();

  rig.policy.reads = {rig.file("bad"), rig.file("long")};
  rig.run.put();
  rig.run.put();
  EXPECT_EQ(rig.link.sent.size(), 1);
  ASSERT_EQ(rig.outcomes.size(), 3);
  EXPECT_TRUE(rig.outcomes[1].text.startsWith("Upload cancelled."));
  EXPECT_TRUE(rig.outcomes[1].text.contains("does not hold a preset"));
  EXPECT_TRUE(rig.outcomes[2].text.contains("is 318 bytes long"));
  // The refused files have not replaced the preset loaded by the good one.
  EXPECT_EQ(rig.run.loadedPreset(), fromSlot5);
}

// Covers when a backup with gaps may be written. It needs a Yes, and every slot must then hold a
// block that a restore would accept, if need be from an earlier download.
TEST(PresetRun, BackupWithMissingSlotsAsksAndNamesThem)
{
  const QList<int> all = slotsUpTo(15);
  const QList<int> without3and9{0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
  struct Row
  {
    const char *name;
    bool earlierDownload; // the store already holds sound frames for every slot
    QList<int> arrived;
    QList<int> longReplies; // slots whose reply is 302 bytes long
    std::deque<bool> answers;
    Kind kind;
  };
  // The scripted answers follow the order of the questions: first whether to go on without the
  // missing slots, then whether to save. A row with a single answer for a gap expects the job to
  // end before the second question.
  const Row rows[] = {
      {"complete run asks once", false, all, {}, {}, Kind::Completed},
      {"slots 3 and 9 missing, refused", false, without3and9, {}, {false}, Kind::Failed},
      {"slots 3 and 9 missing, confirmed over older presets",
       true,
       without3and9,
       {},
       {true, true},
       Kind::Completed},
      // Confirmed, but restore would refuse the empty blocks: not written.
      {"slots 3 and 9 missing, confirmed over nothing",
       false,
       without3and9,
       {},
       {true},
       Kind::Failed},
      // Restore would refuse a frame cut from a longer reply: not written, not even asked.
      {"a 302-byte reply", false, all, {5}, {}, Kind::Failed},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Rig rig;
    // Seed 1 presets fill the store beforehand, so slots 3 and 9 hold usable older blocks when
    // their replies fail to come.
    if (r.earlierDownload)
      for (int s : all)
        rig.store.storePresetBlock(makePresetFrame(s, 19, 1));
    rig.policy.answers = r.answers;
    rig.policy.writes.push_back(rig.file("b.ept"));
    rig.run.backup();
    for (int s : r.arrived) {
      // Takes the 287 body bytes that follow the 11 header bytes and the slot byte, and adds one.
      // buildFrame() then makes a frame of 302 bytes with a matching checksum, so only its length
      // is wrong.
      const QByteArray body = makePresetFrame(s).mid(12, 287) + 'x';
      rig.run.memoryExportReceived(r.longReplies.contains(s)
                                       ? buildFrame(19, QByteArray(1, char(s)) + body)
                                       : makePresetFrame(s));
    }
    // Nothing waits here, so the reply for slot 15 must itself close the download, even with slots
    // 3 and 9 missing.
    ASSERT_EQ(rig.outcomes.size(), 1);
    EXPECT_EQ(int(rig.last().kind), int(r.kind)) << rig.last().text.toStdString();
    EXPECT_EQ(QFileInfo::exists(rig.file("b.ept")), r.kind == Kind::Completed);
    const bool incomplete = r.arrived.size() < 16;
    EXPECT_EQ(rig.policy.asked.filter("3, 9").size(), incomplete ? 1 : 0);
    // An answer left over would mean that a question the row expects was never asked.
    EXPECT_TRUE(rig.policy.answers.empty());
  }
}

TEST(PresetRun, BackupCountsEachSlotOnce)
{
  Rig rig;
  QSignalSpy progress(&rig.run, &PresetRun::progress);
  rig.run.backup();
  // Six replies but only two different slots, so two progress signals are due and the backup goes
  // on waiting for slot 2.
  rig.backupReplies({0, 1, 0, 1, 0, 1});
  EXPECT_EQ(progress.count(), 2);
  EXPECT_TRUE(rig.run.isBusy());
}

// No file is written for this test: restoreChecked() sends the bytes it is given. Slot 0 goes out
// on start, the first acknowledgement of 0 releases slot 1, its two repeats release nothing, and 1
// releases slot 2, three frames in all.
TEST(PresetRun, RestoreRepeatsAreNoProgressAndEachSlotFollowsItsAcknowledgement)
{
  Rig rig;
  rig.run.restoreChecked(rig.blocks(), rig.file("all.ept"));
  for (int s : {0, 0, 0, 1})
    rig.run.memoryImportAcknowledged(buildFrame(MEMIMPORT, QByteArray(1, char(s))));
  ASSERT_EQ(rig.link.sent.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(rig.link.sent[i], presetframe::recode(rig.blocks().mid(301 * i, 301), 20));
  EXPECT_TRUE(rig.run.isBusy());
}

// "  mix 1 " becomes "MIX 1", padded with blanks to nine characters. The store keeps 13 bytes with
// four zeros at the end, but the frame carries only the slot byte and the nine name bytes.
TEST(PresetRun, RenameTrimsUppercasesAndSendsTheNineNameBytes)
{
  Rig rig;
  rig.policy.names.push_back(QStringLiteral("  mix 1 "));
  rig.run.rename(6);
  EXPECT_EQ(rig.store.nameEntry(6), QByteArray("MIX 1    \0\0\0\0", 13));
  ASSERT_EQ(rig.link.sent.size(), 1);
  EXPECT_EQ(rig.link.sent[0], buildFrame(22, QByteArray("\x06MIX 1    ", 10)));
  EXPECT_TRUE(rig.link.sendLog.isEmpty());
}

// The run holds the name rule itself, whoever gives the name: one the processor cannot keep is
// refused with the reason, never cut or mangled, and nothing is sent or stored.
TEST(PresetRun, RenameRefusesANameTheProcessorCannotKeep)
{
  const struct
  {
    const char *name;
    QString given;
    const char *reason;
  } rows[] = {
      {"blank", QStringLiteral("  \t "), "Refuse empty input!"},
      {"ten characters", QStringLiteral("ABCDEFGHIJ"), "at most 9 characters"},
      {"not ASCII", QStringLiteral("MIX\u00C4"), "only plain ASCII"},
      {"outside Latin-1", QStringLiteral("MIX \u03A9"), "only plain ASCII"},
      {"a control character", QStringLiteral("MI\x01X"), "only plain ASCII"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    Rig rig;
    const QByteArray before = rig.store.nameEntry(6);
    // The name comes in as the answer to a question, so the rule is checked on that path and not
    // only for a name passed to rename().
    rig.policy.names.push_back(r.given);
    EXPECT_FALSE(rig.run.rename(6));
    ASSERT_EQ(rig.outcomes.size(), 1);
    // Refused, not Cancelled: a name was given but cannot be used. Giving no name at all counts as
    // cancelling.
    EXPECT_EQ(rig.last().kind, Kind::Refused);
    EXPECT_TRUE(rig.last().text.startsWith("Global Preset 006 not renamed: "))
        << rig.last().text.toStdString();
    EXPECT_TRUE(rig.last().text.contains(r.reason)) << rig.last().text.toStdString();
    EXPECT_FALSE(rig.run.isBusy());
    EXPECT_TRUE(rig.link.sent.isEmpty());
    EXPECT_EQ(rig.store.nameEntry(6), before);
  }
  // Nine characters, blanks around them dropped, are a name.
  Rig rig;
  // Eleven characters with the blanks and nine without, so the length is judged after trimming.
  rig.run.rename(6, QStringLiteral(" abcdefghi "));
  ASSERT_EQ(rig.link.sent.size(), 1);
  // The literal is split after the slot byte because A to F are hex digits: in one piece they
  // would be read as part of the \x escape.
  EXPECT_EQ(rig.link.sent[0], buildFrame(22, QByteArray("\x06"
                                                        "ABCDEFGHI",
                                                        10)));
}

// Tries the values right beside the valid range 0 to 15 and one further off. The texts for get and
// reset differ in the final full stop.
TEST(PresetRun, SlotsOutsideTheListAreRefusedWithTheListText)
{
  Rig rig;
  rig.run.get(-1);
  rig.run.get(16);
  rig.run.reset(20);
  ASSERT_EQ(rig.outcomes.size(), 3);
  EXPECT_EQ(rig.outcomes[0].text, "Please select a Global Preset from the List first");
  EXPECT_EQ(rig.outcomes[2].text, "Please select a Global Preset from the List first.");
  EXPECT_TRUE(rig.link.sent.isEmpty());
}

// A question left open (a dialog the user has not answered) holds the job, which waits for
// nothing else meanwhile; when the job ends another way the question is withdrawn, the answer
// that still comes changes nothing, nothing is sent or written, and the end is told once.
TEST(PresetRun, AnOpenQuestionEndsWithItsJobAndItsLateAnswerIsIgnored)
{
  struct Question
  {
    const char *name;
    std::function<void(Rig &)> ask; // starts a job that stops at an open question
    QList<quint16> sentBefore;      // what went out before the question
  };
  const Question questions[] = {
      {"upload's file",
       [](Rig &r) {
         writeBytes(r.file("five"), presetfile::Tag + makePresetFrame(5, 14));
         r.policy.reads.push_back(r.file("five"));
         r.run.put();
       },
       {}},
      {"reset's Yes", [](Rig &r) { r.run.reset(2); }, {}},
      {"rename's name",
       [](Rig &r) {
         // Queued before the job starts: a held question has already taken its answer from the
         // queue, and only the delivery waits.
         r.policy.names.push_back(QStringLiteral("late"));
         r.run.rename(6);
       },
       {}},
      {"download's file",
       [](Rig &r) {
         r.policy.writes.push_back(r.file("out"));
         r.run.get(3);
         r.run.singlePresetReceived(makePresetFrame(3, 14));
       },
       {PRESETGET}},
      {"backup's Yes",
       [](Rig &r) {
         r.policy.writes.push_back(r.file("out"));
         r.run.backup();
         r.backupReplies(slotsUpTo(15));
       },
       {MEMEXPORT}},
  };
  struct End
  {
    const char *name;
    std::function<void(Rig &)> end;
    Kind kind;
  };
  // Three ways to end a job from outside. Taking the policy away counts as a cancel, and the old
  // policy must still be told to withdraw its question.
  const End ends[] = {
      {"port lost", [](Rig &r) { r.run.interrupt(QStringLiteral("port lost")); },
       Kind::Interrupted},
      {"stopped", [](Rig &r) { r.run.cancel(); }, Kind::Cancelled},
      {"front end gone", [](Rig &r) { r.run.setPolicy(nullptr); }, Kind::Cancelled},
  };
  // Each question is combined with each ending, fifteen runs in all, each with its own rig.
  for (const Question &q : questions)
    for (const End &e : ends) {
      SCOPED_TRACE(std::string(q.name) + ", " + e.name);
      Rig rig;
      rig.run.setTimeoutMs(100);
      rig.policy.hold = true;
      q.ask(rig);
      ASSERT_TRUE(rig.policy.isHolding());
      EXPECT_TRUE(rig.run.isAsking());
      // It waits for the user, and says so, not for a reply that is not due.
      EXPECT_EQ(rig.run.awaited(), "the answer to its question");
      EXPECT_TRUE(rig.run.isBusy());

      e.end(rig);
      ASSERT_EQ(rig.outcomes.size(), 1);
      EXPECT_EQ(int(rig.last().kind), int(e.kind)) << rig.last().text.toStdString();
      EXPECT_EQ(rig.policy.withdrawn, 1);
      EXPECT_FALSE(rig.run.isAsking());

      // Lifted before the late answer is given, so a follow-up question asked by mistake would be
      // answered at once and show up in the frames or files checked below.
      rig.policy.hold = false;
      rig.policy.answerHeld();
      EXPECT_EQ(rig.outcomes.size(), 1);
      EXPECT_EQ(rig.sentCodes(), q.sentBefore);
      EXPECT_FALSE(QFileInfo::exists(rig.file("out")));
      EXPECT_FALSE(QFileInfo::exists(rig.file("outMXR4067T")));
      EXPECT_FALSE(rig.run.isBusy());
    }
}

// Given its file up front, a download or backup asks nothing and writes that file; a backup
// that lacks slots is then never written.
TEST(PresetRun, AFileGivenUpFrontIsWrittenWithoutAQuestion)
{
  {
    Rig rig;
    // The path is passed with the start. The policy would still answer if asked, so the empty list
    // of questions is what proves that none was put.
    rig.run.get(4, rig.file("one"));
    rig.run.singlePresetReceived(makePresetFrame(4, 14));
    ASSERT_EQ(rig.outcomes.size(), 1);
    EXPECT_TRUE(rig.last().ok()) << rig.last().text.toStdString();
    EXPECT_EQ(bytesOf(rig.file("one")), presetfile::Tag + makePresetFrame(4, 14));
    EXPECT_TRUE(rig.policy.asked.isEmpty());
  }
  {
    Rig rig;
    rig.run.backup(rig.file("all"));
    rig.backupReplies(slotsUpTo(15));
    ASSERT_EQ(rig.outcomes.size(), 1);
    EXPECT_TRUE(rig.last().ok()) << rig.last().text.toStdString();
    EXPECT_EQ(rig.last().file, rig.file("all"));
    EXPECT_TRUE(QFileInfo::exists(rig.file("all")));
    EXPECT_TRUE(rig.policy.asked.isEmpty());
  }
  {
    Rig rig;
    // Older presets of every slot are in the store: the gaps would be filled with them.
    for (int s : slotsUpTo(15))
      rig.store.storePresetBlock(makePresetFrame(s, 19, 1));
    rig.run.backup(rig.file("gaps"));
    // Only slot 3 is missing. With nobody to ask, the gap fails the backup even though the store
    // has an older preset that could fill it.
    rig.backupReplies({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    ASSERT_EQ(rig.outcomes.size(), 1);
    EXPECT_EQ(int(rig.last().kind), int(Kind::Failed));
    EXPECT_TRUE(rig.last().text.contains("slot(s) 3 did not arrive"))
        << rig.last().text.toStdString();
    EXPECT_TRUE(rig.last().text.contains("The file was not written."));
    EXPECT_FALSE(QFileInfo::exists(rig.file("gaps")));
    EXPECT_TRUE(rig.policy.asked.isEmpty());
  }
}

// A reset whose request reaches the wire only after its time-out stays timed out: the late
// write completes nothing, not even the job that runs by then, and tells nothing more.
TEST(PresetRun, AWriteThatCompletesAfterTheTimeOutChangesNothing)
{
  Rig rig;
  // A reset that counts as written would announce changed names, so this signal reveals a late
  // write that was wrongly accepted.
  QSignalSpy namesChanged(&rig.run, &PresetRun::namesMayHaveChanged);
  rig.run.setTimeoutMs(100);
  rig.link.holdWrites = true;
  rig.run.reset(2);
  ASSERT_TRUE(rig.ended());
  EXPECT_EQ(int(rig.last().kind), int(Kind::TimedOut));
  rig.link.releaseWrites();
  EXPECT_EQ(rig.outcomes.size(), 1);
  EXPECT_EQ(namesChanged.count(), 0);

  // Nor does one of a job before the running one.
  rig.run.reset(3);
  // ended() would return at once here, because the first reset's outcome is still in the list, so
  // this waits for the second one.
  ASSERT_TRUE(waitUntil([&] { return rig.outcomes.size() == 2; }, 5000));
  rig.run.list();
  // Releases the write of the second reset while the list job runs. If it were credited to the
  // current job, the listing would end without its reply.
  rig.link.releaseWrites();
  EXPECT_EQ(rig.outcomes.size(), 2);
  EXPECT_EQ(rig.run.job(), PresetJob::List);
  EXPECT_EQ(namesChanged.count(), 0);
}
