#pragma once

#include "cli/CliOutput.h"
#include "session/FlashJob.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>
#include <vector>

// The progress of kelvo-cli flash, one line per processor: redrawn in place on a terminal,
// each cut to its width so that no line wraps and the redraw never scrolls; a plain line every
// tenth of the image otherwise; a JSON event per block with --json.
class FlashProgressView
{
public:
  FlashProgressView(CliOutput &out, const std::vector<std::unique_ptr<FlashJob>> &jobs);
  ~FlashProgressView();

  // Job `index` moved on (or ended: force draws at once).
  void update(size_t index, bool force = false);
  // Draws every line now (on a terminal).
  void draw();

  // The line for a job in at most `width` characters: the port name is shortened from the
  // front (its end tells by-id names apart), then the bar narrows, then goes.
  static QString line(const FlashJob &job, int width);

private:
  CliOutput &m_out;
  const std::vector<std::unique_ptr<FlashJob>> &m_jobs;
  bool m_tty;
  std::vector<int> m_lastTenth;
  QElapsedTimer m_redraw;
  bool m_drawn = false;
};
