#pragma once

#include <QLine>
#include <QRect>
#include <QVector>

namespace Kelvo {

// Where every part of the routing matrix goes, from the indentations, the row-group gap
// and the compact mode. Plain geometry, usable without a window.
class KELVO_CONTROLS_EXPORT MatrixLayout
{
public:
  static constexpr int kInputs = 18;  // input rows, also the output columns
  static constexpr int kBuses = 4;    // FBC buses
  static constexpr int kSources = 23; // output mixer source rows: inputs, buses, white noise
  static constexpr int kButtonWidth = 26;
  static constexpr int kButtonHeight = 16;

  MatrixLayout(int left, int top, int vrGap, bool compact);

  // Top of row 0-22: input rows 0-17, then the FBC bus rows 18-21 and white noise 22.
  int rowTop(int row) const;
  // Left of the column of FBC bus 0-3 (bus 3 leftmost).
  int busLeft(int bus) const;
  int outputLeft(int column) const;

  QRect fbcButton(int bus, int row) const;
  QRect outputButton(int column, int source) const;
  QRect rowLabel(int row, int markLeft) const;
  QRect sourceLabel(int k) const; // k 0-4: FBC1-FBC4, WhiteNoise
  // The output name labels hang from the top; `y` is 1 when made and 2 after a layout.
  QRect headLabel(int column, int y) const;

  bool fbcVisible() const { return !m_compact; }
  bool outputVisible(int column, int source) const;
  bool inputLabelVisible(int row) const { return !m_compact || !isTwd(row); }
  bool sourceLabelVisible() const { return !m_compact; }

  // The connecting lines, each from its first to its last pixel.
  QVector<QLine> lines() const;

  static bool isTwd(int index) { return index == 8 || index == 9; }

private:
  int m_left, m_top, m_gap;
  bool m_compact;
};

} // namespace Kelvo
