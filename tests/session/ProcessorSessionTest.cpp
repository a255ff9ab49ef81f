// The processor session against kelvo-sim on a pseudo-terminal: one flow at a time (the
// connection test and the PIN reset among them), updates that stall or lose their port, the
// PIN setting, and an end after which nothing is handled.
#include "session/ProcessorSession.h"

#include "link/Commands.h"
#include "link/Frame.h"
#include "presets/PresetFixtures.h"
#include "support/QtPrinters.h"
#include "support/SessionTestAccess.h"
#include "support/SimProcess.h"

#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SimSession
{
  QTemporaryDir dir;
  SimProcess sim;
  ProcessorSession session;
  QList<QByteArray> sent;

  explicit SimSession(QStringList simArgs = {}, LinkSettings settings = {})
      : sim(simArgs), session(std::move(settings))
  {
    QObject::connect(&session, &ProcessorSession::frameSent,
                     [this](const QByteArray &f) { sent << f; });
  }

  bool connect()
  {
    if (!sim.start()) {
      ADD_FAILURE() << sim.errorText().toStdString();
      return false;
    }
    const DeviceLink::OpenResult opened = session.connectTo(sim.portPath());
    if (!opened)
      ADD_FAILURE() << opened.text().toStdString();
    return opened.ok;
  }

  // Loads an image of `bytes` bytes.
  bool loadImage(int bytes)
  {
    const QString path = dir.filePath(QStringLiteral("img.BIN"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
      return false;
    f.write(QByteArray(bytes, 'k'));
    f.close();
    return session.loadImage(path).ok;
  }

  int sentWithCode(quint16 code) const
  {
    int n = 0;
    for (const QByteArray &f : sent)
      n += frameCode(f) == code;
    return n;
  }
};

QByteArray allPresets()
{
  QByteArray blocks;
  for (int s = 0; s < 16; ++s) {
    QByteArray body(287, char(s));
    blocks += buildFrame(MEMEXPORT, QByteArray(1, char(s)) + body);
  }
  return blocks;
}

TEST(ProcessorSession, OneFlowAtATime)
{
  // A slow line keeps each flow running long enough to try the other one.
  SimSession t({QStringLiteral("--wire-baud"), QStringLiteral("9600")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(8 * 1024));
  QSignalSpy info(&t.session, &ProcessorSession::infoLine);
  ScriptedPolicy policy;
  t.session.presets().setPolicy(&policy);
  QList<PresetOutcome> outcomes;
  QObject::connect(&t.session.presets(), &PresetRun::finished,
                   [&](const PresetOutcome &o) { outcomes << o; });

  // A backup runs: the update is refused and nothing of it is sent.
  t.session.presets().backup();
  EXPECT_EQ(t.session.state(), ProcessorSession::State::PresetTransfer);
  EXPECT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Busy);
  ASSERT_EQ(info.count(), 1);
  EXPECT_TRUE(info[0][0].toString().contains("preset transfer is running"));
  EXPECT_EQ(t.sentWithCode(UPDSTART), 0);
  t.session.disconnectFrom();
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Disconnected);
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(int(outcomes[0].kind), int(PresetOutcome::Kind::Interrupted));

  // An update runs: every preset transfer is refused with its reason.
  ASSERT_TRUE(t.session.connectTo(t.sim.portPath()));
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Updating);
  const int before = t.sent.size();
  outcomes.clear();
  const int block = SessionTestAccess::programmer(t.session).highestRequested();
  t.session.presets().backup();
  t.session.presets().get(2);
  t.session.presets().list();
  t.session.presets().restoreChecked(allPresets(), QStringLiteral("all.ept"));
  ASSERT_EQ(outcomes.size(), 4);
  for (const PresetOutcome &o : outcomes) {
    EXPECT_EQ(int(o.kind), int(PresetOutcome::Kind::Refused));
    EXPECT_TRUE(o.text.contains("firmware update is running"));
  }
  EXPECT_TRUE(policy.asked.isEmpty());
  // The update goes on: two more blocks asked for, and nothing of the presets between them.
  ASSERT_TRUE(waitUntil(
      [&] { return SessionTestAccess::programmer(t.session).highestRequested() >= block + 2; },
      15000));
  for (qsizetype i = before; i < t.sent.size(); ++i)
    EXPECT_TRUE(frameCode(t.sent[i]) != MEMEXPORT && frameCode(t.sent[i]) != NAMELIST &&
                frameCode(t.sent[i]) != PRESETGET && frameCode(t.sent[i]) != MEMIMPORT);
}

TEST(ProcessorSession, DisconnectStopsTheUpdateAndTheNextOneRunsWhole)
{
  SimSession t({QStringLiteral("--wire-baud"), QStringLiteral("9600")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(3 * 1024));
  QSignalSpy info(&t.session, &ProcessorSession::infoLine);
  QSignalSpy finished(&SessionTestAccess::programmer(t.session), &FirmwareProgrammer::finished);
  QSignalSpy busy(&SessionTestAccess::programmer(t.session), &FirmwareProgrammer::busyChanged);
  // No stall time-out is set here: none may be reported.
  QSignalSpy stalled(&t.session, &ProcessorSession::updateStalled);
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_TRUE(waitUntil(
      [&] { return SessionTestAccess::programmer(t.session).highestRequested() >= 1; }, 15000));
  t.session.disconnectFrom();
  ASSERT_EQ(info.count(), 1);
  EXPECT_TRUE(info[0][0].toString().startsWith("update stopped at block "))
      << info[0][0].toString().toStdString();
  EXPECT_TRUE(info[0][0].toString().endsWith(" of 4"));
  EXPECT_FALSE(t.session.isUpdating());

  ASSERT_TRUE(t.session.connectTo(t.sim.portPath()));
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_EQ(busy.count(), 3);
  EXPECT_TRUE(busy[2][0].toBool());
  ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 30000));
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Idle);
  EXPECT_EQ(stalled.count(), 0);
}

// Every way an update ends is told once through updateEnded, after its progress: done after the
// processor asked past the last block, stopped by the user at a block, failed when the port goes.
// The programmer's trace lines come up through the session on their channels.
TEST(ProcessorSession, AnUpdateTellsItsProgressAndItsOneEnd)
{
  using Outcome = ProcessorSession::UpdateOutcome;
  const struct
  {
    const char *name;
    QStringList simArgs;
    bool stopAtBlock1;
    Outcome outcome;
  } rows[] = {
      {"Done", {}, false, Outcome::Done},
      {"Stopped", {"--wire-baud", "9600"}, true, Outcome::Stopped},
      {"PortLost", {"--vanish-after", "4"}, false, Outcome::Failed},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    SimSession t(row.simArgs);
    ASSERT_TRUE(t.connect());
    ASSERT_TRUE(t.loadImage(3 * 1024));
    QList<std::pair<int, int>> progress;
    QList<std::pair<Outcome, QString>> ends;
    QMap<LogChannel, QStringList> lines;
    QObject::connect(&t.session, &ProcessorSession::updateProgress, [&](int done, int total) {
      progress.append({done, total});
    });
    QObject::connect(&t.session, &ProcessorSession::updateEnded,
                     [&](Outcome o, const QString &where) {
                       ends.append({o, where});
                     });
    QObject::connect(&t.session, &ProcessorSession::logLine,
                     [&](LogChannel c, const QString &text) { lines[c] << text; });
    ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
    if (row.stopAtBlock1) {
      ASSERT_TRUE(
          waitUntil([&] { return !progress.isEmpty() && progress.last().first >= 1; }, 15000));
      t.session.stopUpdate();
    }
    ASSERT_TRUE(waitUntil([&] { return !ends.isEmpty(); }, 30000));
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].first, row.outcome);
    switch (row.outcome) {
    case Outcome::Done:
      EXPECT_TRUE(ends[0].second.isEmpty());
      ASSERT_FALSE(progress.isEmpty());
      EXPECT_EQ(progress.last(), std::make_pair(4, 4)); // asked past the last of 4 blocks
      EXPECT_TRUE(lines[LogChannel::Device].contains("NormModel"));
      break;
    case Outcome::Stopped:
      EXPECT_TRUE(ends[0].second.startsWith("block ")) << ends[0].second.toStdString();
      EXPECT_TRUE(ends[0].second.endsWith(" of 4"));
      break;
    case Outcome::Failed: EXPECT_FALSE(ends[0].second.isEmpty()); break;
    }
    for (qsizetype i = 0; i < progress.size(); ++i) {
      EXPECT_EQ(progress[i].second, 4);
      if (i > 0) {
        EXPECT_GE(progress[i].first, progress[i - 1].first);
      }
    }
    EXPECT_TRUE(lines[LogChannel::Receive].contains("active pro type is 0"));
    // Nothing more is told once it has ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.size(), 1);
  }
}

TEST(ProcessorSession, SilentProcessorIsReportedAndNothingEnds)
{
  // The processor answers the update start and the first poll, then stays silent.
  SimSession t({QStringLiteral("--silent-after"), QStringLiteral("2")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(2048));
  t.session.setStallTimeout(300);
  QSignalSpy stalled(&t.session, &ProcessorSession::updateStalled);
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_TRUE(waitUntil([&] { return stalled.count() >= 1; }, 5000));
  EXPECT_TRUE(t.session.isUpdating());
  EXPECT_TRUE(t.session.isConnected());
  EXPECT_FALSE(stalled[0][0].toString().isEmpty());
}

TEST(ProcessorSession, PortLostDuringUpdateNamesTheBlock)
{
  // Gone after the start, the poll and two blocks.
  SimSession t({QStringLiteral("--vanish-after"), QStringLiteral("4")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(6 * 1024));
  QSignalSpy lost(&t.session, &ProcessorSession::portLost);
  QSignalSpy failed(&SessionTestAccess::programmer(t.session), &FirmwareProgrammer::failed);
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_TRUE(waitUntil([&] { return lost.count() == 1; }, 15000));
  EXPECT_TRUE(lost[0][1].toString().startsWith("block ")) << lost[0][1].toString().toStdString();
  EXPECT_TRUE(lost[0][1].toString().endsWith(" of 7"));
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Disconnected);
}

TEST(ProcessorSession, UnusablePinSettingSendsNothing)
{
  LinkSettings settings;
  settings.pinError = QStringLiteral("The setting settings/defaultPin in x.ini is \"12a\"; it must "
                                     "be four decimal digits.");
  SimSession t({}, settings);
  ASSERT_TRUE(t.connect());
  QSignalSpy info(&t.session, &ProcessorSession::infoLine);
  EXPECT_FALSE(t.session.resetPin());
  ASSERT_EQ(info.count(), 1);
  EXPECT_TRUE(info[0][0].toString().contains("defaultPin"));
  // Frames go out in order: once a later one is on the wire, a PINRESET would have been too.
  ASSERT_TRUE(t.session.startTest());
  ASSERT_TRUE(waitUntil([&] { return t.sentWithCode(USBTEST) == 1; }));
  EXPECT_EQ(t.sentWithCode(PINRESET), 0);
}

TEST(ProcessorSession, AfterCloseNoReplyReachesAFlow)
{
  SimSession t;
  ASSERT_TRUE(t.connect());
  auto *transfers = &t.session.presets();
  bool touched = false;
  QObject::connect(transfers, &PresetRun::presetListChanged, [&] { touched = true; });
  QObject::connect(&SessionTestAccess::connectionTest(t.session), &ConnectionTest::ended,
                   [&] { touched = true; });
  t.session.close(200);
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Closing);
  // Frames that come in late still pass the receive path; no flow hears of them.
  QByteArray names(16 * 13, 'A');
  for (const QByteArray &f : {buildFrame(NAMELIST, names), buildFrame(USBTEST)})
    SessionTestAccess::feed(t.session, f);
  EXPECT_FALSE(touched);
  EXPECT_FALSE(t.session.connectTo(t.sim.portPath()));
}

// The connection test and the PIN reset are flows of their own: each has its state while it
// waits for its answer, and neither goes out while an update runs or without a port.
TEST(ProcessorSession, TestAndPinResetAreFlowsOfTheirOwn)
{
  SimSession t;
  QSignalSpy info(&t.session, &ProcessorSession::infoLine);

  // Disconnected: the PIN reset is refused with the firmware panel's words, nothing is sent.
  EXPECT_FALSE(t.session.resetPin());
  ASSERT_EQ(info.count(), 1);
  EXPECT_EQ(info[0][0].toString(), "Please connect the device firstly");
  EXPECT_EQ(t.sentWithCode(PINRESET), 0);

  ASSERT_TRUE(t.connect());
  QList<ProcessorSession::State> states;
  QObject::connect(&t.session, &ProcessorSession::stateChanged,
                   [&](ProcessorSession::State s) { states << s; });
  QSignalSpy tested(&t.session, &ProcessorSession::testEnded);
  ASSERT_TRUE(t.session.startTest());
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Testing);
  ASSERT_TRUE(waitUntil([&] { return tested.count() == 1; }));
  EXPECT_TRUE(tested[0][0].toBool());
  QSignalSpy reset(&t.session, &ProcessorSession::pinResetEnded);
  ASSERT_TRUE(t.session.resetPin());
  EXPECT_EQ(t.session.state(), ProcessorSession::State::ResettingPin);
  ASSERT_TRUE(waitUntil([&] { return reset.count() == 1; }));
  EXPECT_TRUE(reset[0][0].toBool());
  EXPECT_EQ(states, (QList<ProcessorSession::State>{
                        ProcessorSession::State::Testing, ProcessorSession::State::Idle,
                        ProcessorSession::State::ResettingPin, ProcessorSession::State::Idle}));
}

// Only the answer to a PIN reset asked for says it went through; one that comes unasked, as a
// processor may repeat itself, tells the user nothing.
TEST(ProcessorSession, PinResetOkOnlyForTheAnswerAwaited)
{
  SimSession t;
  ASSERT_TRUE(t.connect());
  QSignalSpy reset(&t.session, &ProcessorSession::pinResetEnded);
  const QByteArray answer = buildFrame(PINRESET, QByteArray(1, char(0)));

  SessionTestAccess::feed(t.session, answer);
  EXPECT_EQ(reset.count(), 0);

  ASSERT_TRUE(t.session.resetPin());
  ASSERT_TRUE(waitUntil([&] { return reset.count() == 1; }));
  EXPECT_TRUE(reset[0][0].toBool());
  SessionTestAccess::feed(t.session, answer);
  EXPECT_EQ(reset.count(), 1);
}

TEST(ProcessorSession, UpdateRefusesTheTestAndThePinReset)
{
  // The processor answers the update start, then stays silent: the update keeps polling.
  SimSession t({QStringLiteral("--silent-after"), QStringLiteral("1")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(2048));
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_EQ(t.session.state(), ProcessorSession::State::Updating);
  QSignalSpy info(&t.session, &ProcessorSession::infoLine);
  EXPECT_FALSE(t.session.startTest());
  EXPECT_FALSE(t.session.resetPin());
  ASSERT_EQ(info.count(), 2);
  EXPECT_TRUE(info[0][0].toString().startsWith("A firmware update is running"));
  EXPECT_TRUE(info[1][0].toString().startsWith("A firmware update is running"));
  // Two more polls are the sentinel: by then a frame sent for either would be out.
  const int polls = t.sentWithCode(UPDREADY);
  ASSERT_TRUE(waitUntil([&] { return t.sentWithCode(UPDREADY) >= polls + 2; }));
  EXPECT_EQ(t.sentWithCode(USBTEST), 0);
  EXPECT_EQ(t.sentWithCode(PINRESET), 0);
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Updating);
}

TEST(ProcessorSession, StallIsToldOnceUntilTheUpdateMovesOn)
{
  SimSession t({QStringLiteral("--silent-after"), QStringLiteral("1")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(2048));
  t.session.setStallTimeout(200);
  QSignalSpy stalled(&t.session, &ProcessorSession::updateStalled);
  QSignalSpy resumed(&t.session, &ProcessorSession::stallEnded);
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_TRUE(waitUntil([&] { return stalled.count() >= 1; }, 5000));
  EXPECT_TRUE(t.session.isStalled());
  // Three more unanswered polls take 1.5 s, several stall periods: still told once.
  const int polls = t.sentWithCode(UPDREADY);
  ASSERT_TRUE(waitUntil([&] { return t.sentWithCode(UPDREADY) >= polls + 3; }));
  EXPECT_EQ(stalled.count(), 1);
  // Stopping ends the stall.
  t.session.stopUpdate();
  EXPECT_EQ(resumed.count(), 1);
  EXPECT_FALSE(t.session.isStalled());
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Idle);
}

TEST(ProcessorSession, TryAgainAfterALostAnswerRunsTheUpdateWhole)
{
  // The processor's request for block 2 is lost (replies: 238, 239, request 0, request 1, ...).
  SimSession t({QStringLiteral("--drop-reply"), QStringLiteral("5")});
  ASSERT_TRUE(t.connect());
  ASSERT_TRUE(t.loadImage(4 * 1024));
  // Longer than the 500 ms before the first poll, which is no stall.
  t.session.setStallTimeout(800);
  QSignalSpy stalled(&t.session, &ProcessorSession::updateStalled);
  QSignalSpy finished(&SessionTestAccess::programmer(t.session), &FirmwareProgrammer::finished);
  ASSERT_EQ(t.session.startUpdate(), FirmwareProgrammer::StartResult::Started);
  ASSERT_TRUE(waitUntil([&] { return stalled.count() == 1; }, 15000));
  EXPECT_EQ(t.session.updatePosition(), "block 1 of 5");
  ASSERT_TRUE(t.session.retryUpdate());
  EXPECT_FALSE(t.session.isStalled());
  ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 20000));
  EXPECT_EQ(stalled.count(), 1);
  EXPECT_TRUE(t.session.isConnected());
}

// Whether the processor's port is gone is the session's decision: a list without it ends the
// connection as a lost port, a list with it changes nothing.
TEST(ProcessorSession, PortMissingFromTheListIsLost)
{
  SimSession t;
  ASSERT_TRUE(t.connect());
  QSignalSpy lost(&t.session, &ProcessorSession::portLost);
  t.session.checkPortsPresent({QStringLiteral("/dev/ttyS0"), t.sim.portPath()});
  EXPECT_EQ(lost.count(), 0);
  EXPECT_TRUE(t.session.isConnected());
  t.session.checkPortsPresent({QStringLiteral("/dev/ttyS0")});
  ASSERT_EQ(lost.count(), 1);
  EXPECT_EQ(lost[0][0].toString(), QStringLiteral("port %1 removed").arg(t.sim.portPath()));
  EXPECT_EQ(lost[0][1].toString(), QString());
  EXPECT_FALSE(t.session.isConnected());
  EXPECT_EQ(t.session.state(), ProcessorSession::State::Disconnected);
  t.session.checkPortsPresent({});
  EXPECT_EQ(lost.count(), 1);
}

} // namespace
