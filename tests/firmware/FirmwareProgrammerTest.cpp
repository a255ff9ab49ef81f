// The programmer against a recording link: every way the processor can lead a transfer, and
// how each one ends, counted signal by signal.
#include "firmware/FirmwareProgrammer.h"
#include "firmware/ProgrammerLink.h"
#include "link/Frame.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the connection and never answers. The tests play the processor's part by calling
// the programmer's own methods, so no event loop or timing is involved.
class RecordingProgrammerLink : public ProgrammerLink
{
public:
  bool connected = true;
  QList<QByteArray> sent;

  bool isConnected() const override { return connected; }
  bool send(const QByteArray &frame, const SendOptions &) override
  {
    // A frame offered while disconnected is refused and not recorded.
    if (!connected)
      return false;
    sent << frame;
    return true;
  }
  void requestLowLatency() override {}
};

// What the processor (or the user) does next: S start, M mode answer (238), R ready (239),
// a block request (240 with k), D done (241), X the user disconnects.
struct Step
{
  // A block request is the letter 'A', made by ack(); k is read for that step alone.
  char what;
  int k = 0;
};
Step ack(int k)
{
  return {'A', k};
}

// Runs to k = count inclusive. With 5 blocks the requests are 0 to 5: the first five each queue a
// block, and request 5 queues nothing, but tells the programmer that the last block has arrived,
// so that D may follow.
QList<Step> allBlocks(int count)
{
  QList<Step> steps{{'S'}, {'M'}, {'R'}};
  for (int k = 0; k <= count; ++k)
    steps << ack(k);
  return steps;
}

// One script of steps and the signal totals it must leave behind. The counts cover the whole
// script, so a case that runs two updates adds both together.
struct Case
{
  const char *name;
  QList<Step> steps;
  int finished, failed, stopped;
  // Counts repeats too: three requests for block 0 queue it three times.
  int queued;   // blocks queued for the wire
  // A repeated request adds nothing here. Three requests for block 0 give 3 stage changes + 1 = 4,
  // while a full run gives 3 + 6 requests + 1 for the end = 10.
  int progress; // progressed signals after the start
  bool busyAtEnd;
  // Left empty where no failure is expected, which skips the check of the reason.
  QString errorHas; // part of the failure reason
};

// Five-block image (4 KiB + 1 byte).
constexpr int kBlocks = 5;

class ProgrammerRun : public ::testing::TestWithParam<Case>
{
protected:
  QTemporaryDir dir;
  RecordingProgrammerLink link;
  // Holds on to the link, so it must be declared after it: members are built in order and
  // destroyed in reverse, and the link outlives the programmer.
  FirmwareProgrammer programmer{link};

  void SetUp() override
  {
    const QString path = dir.filePath(QStringLiteral("img.BIN"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4097 bytes make four full blocks and a fifth with a single byte of data.
    f.write(QByteArray(4 * 1024 + 1, 'x'));
    // Closed before loading, so that no bytes are still waiting in the write buffer when the
    // programmer reads the file.
    f.close();
    ASSERT_TRUE(programmer.loadImage(path).ok);
    ASSERT_EQ(programmer.blockCount(), kBlocks);
  }

  // Each step is a direct call made in order, so all its effects must be visible when play()
  // returns. The result of start() is dropped; a refused start would show up in the signal counts.
  void play(const QList<Step> &steps)
  {
    for (const Step &s : steps) {
      switch (s.what) {
      case 'S': programmer.start(); break;
      case 'M': programmer.updateStartAnswered(); break;
      case 'R': programmer.updateReadyAnswered(); break;
      case 'A': programmer.blockAcknowledged(s.k); break;
      case 'D': programmer.updateFinished(); break;
      case 'X': programmer.stop(); break;
      }
    }
  }
};

TEST_P(ProgrammerRun, EndsInExactlyOneWay)
{
  const Case c = GetParam();
  // The spies are attached after SetUp() has loaded the image and before the first step, so they
  // count signals of the script alone.
  QSignalSpy finished(&programmer, &FirmwareProgrammer::finished);
  QSignalSpy failed(&programmer, &FirmwareProgrammer::failed);
  QSignalSpy stopped(&programmer, &FirmwareProgrammer::stopped);
  QSignalSpy queued(&programmer, &FirmwareProgrammer::blockQueued);
  QSignalSpy progressed(&programmer, &FirmwareProgrammer::progressed);
  play(c.steps);
  EXPECT_EQ(finished.count(), c.finished);
  EXPECT_EQ(failed.count(), c.failed);
  EXPECT_EQ(stopped.count(), c.stopped);
  // For the case that disconnects and starts over, this is 1 block from the first update plus 5
  // from the second.
  EXPECT_EQ(queued.count(), c.queued);
  // For the same case, the first update gives 3 stages + 1 block + 1 end = 5 and the second 3 + 6
  // + 1 = 10, so 15 in all.
  EXPECT_EQ(progressed.count(), c.progress);
  EXPECT_EQ(programmer.isBusy(), c.busyAtEnd);
  if (!c.errorHas.isEmpty()) {
    // Must be fatal: the next line indexes the first recorded signal, which does not exist if none
    // came.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains(c.errorHas))
        << failed[0][0].toString().toStdString();
  }
}

// progress: each stage change counts (awaiting mode, polling, transferring, and the end), and
// each block asked for the first time.
INSTANTIATE_TEST_SUITE_P(
    Acknowledgements, ProgrammerRun,
    ::testing::Values(Case{"all_blocks_then_done",
                           allBlocks(kBlocks) << Step{'D'},
                           1,
                           0,
                           0,
                           kBlocks,
                           3 + kBlocks + 1 + 1,
                           false,
                           {}},
                      Case{"last_index_awaits_done",
                           allBlocks(kBlocks),
                           0,
                           0,
                           0,
                           kBlocks,
                           3 + kBlocks + 1,
                           true,
                           {}},
                      Case{"index_past_the_image_fails",
                           {{'S'}, {'M'}, {'R'}, ack(0), ack(kBlocks + 1)},
                           0,
                           1,
                           0,
                           1,
                           3 + 1 + 1,
                           false,
                           "asked for block 6"},
                      Case{"repeated_request_is_resent_but_no_progress",
                           {{'S'}, {'M'}, {'R'}, ack(0), ack(0), ack(0)},
                           0,
                           0,
                           0,
                           3,
                           3 + 1,
                           true,
                           {}},
                      Case{"request_before_ready_is_ignored",
                           {{'S'}, {'M'}, ack(0), ack(1)},
                           0,
                           0,
                           0,
                           0,
                           2,
                           true,
                           {}},
                      Case{"done_after_block_2_fails",
                           {{'S'}, {'M'}, {'R'}, ack(0), ack(1), ack(2), {'D'}},
                           0,
                           1,
                           0,
                           3,
                           3 + 3 + 1,
                           false,
                           "before it had all blocks (block 2 of 5"},
                      Case{"done_right_after_mode_answer_fails",
                           {{'S'}, {'M'}, {'D'}},
                           0,
                           1,
                           0,
                           0,
                           3,
                           false,
                           "block 0 of 5"},
                      Case{"disconnect_mid_update_stops",
                           {{'S'}, {'M'}, {'R'}, ack(0), ack(1), {'X'}},
                           0,
                           0,
                           1,
                           2,
                           3 + 2 + 1,
                           false,
                           {}},
                      Case{"second_update_after_disconnect_runs_whole",
                           QList<Step>{{'S'}, {'M'}, {'R'}, ack(0), {'X'}} << allBlocks(kBlocks)
                                                                           << Step{'D'},
                           1,
                           0,
                           1,
                           1 + kBlocks,
                           (3 + 1 + 1) + (3 + kBlocks + 1 + 1),
                           false,
                           {}}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Uses the fixture for its image and link only. A TEST_F has no parameter, so GetParam() must not
// be called here.
TEST_F(ProgrammerRun, BusyUpdateKeepsItsImageTypeAndCannotStartTwice)
{
  QSignalSpy busy(&programmer, &FirmwareProgrammer::busyChanged);
  ASSERT_EQ(programmer.start(), FirmwareProgrammer::StartResult::Started);
  EXPECT_EQ(programmer.start(), FirmwareProgrammer::StartResult::Busy);
  // Kept as the reference for the checks below, taken while the update is already running.
  const QByteArray first = programmer.image().paddedBytes();
  const QString other = dir.filePath(QStringLiteral("other.BIN"));
  QFile f(other);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(100, 'y'));
  f.close();
  // A running update refuses another image even though the file itself is readable.
  EXPECT_FALSE(programmer.loadImage(other).ok);
  programmer.forgetImage();
  // Neither this call nor forgetImage() has a result checked here; the two expectations that
  // follow show that they changed nothing.
  programmer.setProgrammingType(FirmwareProgrammer::Type::ServiceOnly);
  EXPECT_EQ(programmer.image().paddedBytes(), first);
  EXPECT_EQ(programmer.programmingType(), FirmwareProgrammer::Type::Firmware);
  // Stopped and started again: locked again, exactly like the first time.
  programmer.stop();
  ASSERT_EQ(programmer.start(), FirmwareProgrammer::StartResult::Started);
  // True at the first start, false at the stop, true at the second start. The start refused as
  // Busy must not add a signal, or the index below would point at the wrong one.
  ASSERT_EQ(busy.count(), 3);
  EXPECT_TRUE(busy[2][0].toBool());
}

} // namespace
