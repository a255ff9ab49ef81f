#include "controls/mixing/MatrixLayout.h"

namespace Kelvo {

namespace {
constexpr int kPitch = 17;     // button height plus a one-pixel gap
constexpr int kColPitch = 27;  // button width plus a one-pixel gap
constexpr int kGroupStep = 46; // pitch plus the 19-pixel gap between Local, TWD and Net
constexpr int kBus0ToOutput = 126;
constexpr int kCompactShift = 204;
} // namespace

MatrixLayout::MatrixLayout(int left, int top, int vrGap, bool compact)
    : m_left(left), m_top(top), m_gap(vrGap), m_compact(compact)
{}

int MatrixLayout::rowTop(int row) const
{
  if (row < 8)
    return m_top + kPitch * row;
  if (row < 10)
    return m_top + m_gap - 1 + kPitch * row;
  if (row < kInputs)
    return m_top + 2 * m_gap - 2 + kPitch * row;
  return rowTop(kInputs - 1) + m_gap + 16 + kPitch * (row - kInputs);
}

int MatrixLayout::busLeft(int bus) const
{
  return m_left + kColPitch * (kBuses - 1 - bus);
}

int MatrixLayout::outputLeft(int column) const
{
  const int first = busLeft(0) + kBus0ToOutput - (m_compact ? kCompactShift : 0);
  if (column < 8)
    return first + kColPitch * column;
  if (column < 10)
    return outputLeft(7) + kGroupStep + kColPitch * (column - 8);
  return outputLeft(9) + kGroupStep + kColPitch * (column - 10);
}

QRect MatrixLayout::fbcButton(int bus, int row) const
{
  return {busLeft(bus), rowTop(row), kButtonWidth, kButtonHeight};
}

QRect MatrixLayout::outputButton(int column, int source) const
{
  return {outputLeft(column), rowTop(source), kButtonWidth, kButtonHeight};
}

QRect MatrixLayout::rowLabel(int row, int markLeft) const
{
  return {markLeft, rowTop(row), 100, kButtonHeight};
}

QRect MatrixLayout::sourceLabel(int k) const
{
  const int row = kInputs + k;
  return {outputLeft(0) - 90, rowTop(row), 80, kButtonHeight};
}

QRect MatrixLayout::headLabel(int column, int y) const
{
  return {outputLeft(column) + 6, y, 18, m_top - 20};
}

bool MatrixLayout::outputVisible(int column, int source) const
{
  if (!m_compact)
    return true;
  return !isTwd(column) && !isTwd(source) && source < kInputs;
}

QVector<QLine> MatrixLayout::lines() const
{
  QVector<QLine> out;
  const int half = kButtonHeight / 2;
  const int centre = kButtonWidth / 2;
  // Output columns, from above row 0 down to the last source row in use.
  const int bottom = rowTop(m_compact ? kInputs - 1 : kSources - 1);
  for (int c = 0; c < kInputs; ++c) {
    if (m_compact && isTwd(c))
      continue;
    const int x = outputLeft(c) + centre;
    out.append(QLine(x, rowTop(0) - 20, x, bottom));
  }
  // Input rows, from left of the FBC columns to the Net outputs. In compact mode the TWD
  // rows are not drawn at all, rather than drawn and painted over in the panel colour,
  // which would cut the output column lines where they cross.
  const int inputFrom = busLeft(kBuses - 1) - 40;
  const int inputTo = outputLeft(10);
  for (int r = 0; r < kInputs; ++r) {
    if (m_compact && isTwd(r))
      continue;
    const int y = rowTop(r) + half;
    out.append(QLine(inputFrom, y, inputTo, y));
  }
  if (m_compact)
    return out;
  for (int k = 0; k < kBuses; ++k) {
    const int x = busLeft(k) + centre;
    const int y = rowTop(kInputs + k) + half;
    out.append(QLine(x, y, inputTo, y));
    out.append(QLine(x, rowTop(4 + k) + kButtonHeight, x, y));
  }
  const QRect noise = sourceLabel(4);
  const int y = noise.top() + half;
  out.append(QLine(noise.left(), y, outputLeft(kInputs - 1), y));
  return out;
}

} // namespace Kelvo
