/*
 * Shows how far each flash job has come, in one of three forms chosen by the output mode. Job
 * signals lead to update(), which sends a JSON event, prints a plain line, or calls draw() to
 * repaint the block of lines on a terminal. Each form takes its figures afresh from the job
 * through rateOf(), so a skipped redraw loses nothing. The output and the job vector are held by
 * reference and must outlive the view.
 */
#include "cli/commands/FlashProgressView.h"

#include "cli/CliEscape.h"
#include "cli/CliSignals.h"
#include "cli/Console.h"
#include "firmware/FirmwareImage.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int kRedrawMs = 100;

// Minutes are not split into hours: 75 gives 1:15 and 3725 gives 62:05.
QString clock(qint64 seconds)
{
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

// What a job has done so far, for the progress line and the JSON events.
struct Rate
{
  int done = 0;
  int total = 0;
  double bytesPerSecond = 0;
  // -1 means no estimate yet; the JSON event passes it on as it is.
  qint64 secondsLeft = -1;
};

Rate rateOf(const FlashJob &job)
{
  Rate r;
  r.total = job.blockCount();
  // Clamped so that neither the bar nor the remaining count can go negative.
  r.done = std::clamp(job.lastRequested(), 0, r.total);
  const qint64 ms = job.transferElapsedMs();
  if (ms > 0 && r.done > 0) {
    // With 12 of 60 blocks in 6000 ms: 12 * 1024 * 1000 / 6000 = 2048 B/s, and 48 blocks at 500 ms
    // each leave 24 s.
    r.bytesPerSecond = r.done * double(FirmwareImage::kBlockSize) * 1000.0 / ms;
    r.secondsLeft = qint64((r.total - r.done) * (double(ms) / r.done) / 1000.0 + 0.5);
  }
  return r;
}

// The width of the terminal on stderr; 80 when it does not say.
int terminalColumns()
{
  return console::errorColumns();
}

} // namespace

FlashProgressView::FlashProgressView(CliOutput &out,
                                     const std::vector<std::unique_ptr<FlashJob>> &jobs)
    : m_out(out), m_jobs(jobs), m_tty(!out.json() && console::errorIsTerminal()),
      m_lastTenth(jobs.size(), -1)
{
  m_redraw.start();
  // A message between two redraws stays: the next drawing starts below it.
  m_out.setBeforeMessage([this] { m_drawn = false; });
}

FlashProgressView::~FlashProgressView()
{
  // The hook captures this, and the output lives on after the view.
  m_out.setBeforeMessage({});
}

void FlashProgressView::update(size_t index, bool force)
{
  const FlashJob &job = *m_jobs[index];
  const Rate r = rateOf(job);
  if (m_out.json()) {
    m_out.event(QStringLiteral("progress"), {{"port", job.settings().port},
                                             {"block", r.done},
                                             {"blocks", r.total},
                                             {"bytesPerSecond", qRound(r.bytesPerSecond)},
                                             {"secondsLeft", r.secondsLeft}});
    return;
  }
  if (!m_tty) {
    const int tenth = r.total ? r.done * 10 / r.total : 0;
    // With 60 blocks, block 5 is still tenth 0 and block 6 is tenth 1. The starting value of -1
    // lets the first line through.
    if (tenth != m_lastTenth[index] || force) {
      m_lastTenth[index] = tenth;
      m_out.say(line(job, std::numeric_limits<int>::max()));
    }
    return;
  }
  if (force || m_redraw.elapsed() >= kRedrawMs)
    draw();
}

void FlashProgressView::draw()
{
  if (!m_tty)
    return;
  m_redraw.restart();
  // One column spare: a line that fills the last column wraps on some terminals.
  const int width = std::max(20, terminalColumns() - 1);
  QString text;
  // Goes up one row per job, which is right only while nothing was printed below; a message clears
  // m_drawn for that reason.
  if (m_drawn)
    text += QStringLiteral("\x1b[%1A").arg(m_jobs.size());
  for (const auto &job : m_jobs)
    text += QStringLiteral("\r\x1b[K") + line(*job, width) + u'\n';
  std::fputs(text.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  m_drawn = true;
}

QString FlashProgressView::line(const FlashJob &job, int width)
{
  const Rate r = rateOf(job);
  // A count, not a block number: blocks are numbered from 0 in messages and the report.
  QString tail = QStringLiteral(" %1/%2 blocks").arg(r.done).arg(r.total);
  if (r.bytesPerSecond > 0)
    tail += QStringLiteral("  %1 B/s").arg(qRound(r.bytesPerSecond));
  if (r.secondsLeft >= 0 && !job.isOver())
    tail += QStringLiteral("  %1 left").arg(clock(r.secondsLeft));
  if (job.result() == FlashJob::Result::Done)
    tail += QCoreApplication::translate("Cli", "  done");
  else if (job.result() == FlashJob::Result::Failed)
    tail += clisignals::interrupted() ? QCoreApplication::translate("Cli", "  interrupted")
                                      : QCoreApplication::translate("Cli", "  FAILED");
  else if (r.done == 0)
    tail += QStringLiteral("  ") + FirmwareProgrammer::stageName(job.stage());

  constexpr int kFullBar = 24, kLeastBar = 8, kLeastPort = 12;
  QString port = cliescape::text(job.settings().port);
  int barWidth = kFullBar;
  // Measures with the current port and barWidth, so each step below sees what the one before
  // saved. A 12-character port with a 34-character tail needs 74 columns; at width 60 the bar
  // shrinks from 24 to 10 and the line fits exactly.
  auto length = [&] {
    return int(port.size()) + 2 + (barWidth ? barWidth + 2 : 0) + int(tail.size());
  };
  if (length() > width && port.size() > kLeastPort) {
    const int keep = std::max<int>(kLeastPort, port.size() - (length() - width)) - 1;
    port = QStringLiteral("\u2026") + port.right(keep);
  }
  if (length() > width)
    barWidth = std::max(kLeastBar, kFullBar - (length() - width));
  if (length() > width)
    barWidth = 0;
  QString text = port + QStringLiteral("  ");
  if (barWidth) {
    const int filled = r.total ? r.done * barWidth / r.total : 0;
    text += u'[' + QString(filled, u'#') + QString(barWidth - filled, u'-') + u']';
  }
  text += tail;
  return text.left(width);
}
