/*
 * Shows two routing tables as a field of coloured toggle buttons and keeps an on/off byte for each
 * crosspoint. Construction creates the buttons and labels, registers the buttons with the keyboard
 * grid and then places them through a MatrixLayout built from the current properties. A press
 * flips the button by its colour, writes the byte, then tells the host by OnChange followed by a
 * typed signal; the status setters write byte and colour without those signals. Button tags equal
 * array indices, bus * 18 + row or column * 23 + source, and the lookups depend on that.
 */
#include "controls/mixing/CMatrixControl.h"

#include "controls/common/AccessibleNotify.h"
#include "controls/common/Hairline.h"
#include "controls/mixing/ButtonGridFocus.h"
#include "controls/mixing/ColorButton.h"
#include "controls/mixing/MarkLabel.h"

#include <QPainter>

namespace Kelvo {

namespace {
constexpr TColor kGrey = tcolor::fromRgb(128, 128, 128);
constexpr int kInputs = MatrixLayout::kInputs;
constexpr int kSources = MatrixLayout::kSources;
} // namespace

CMatrix::CMatrix(QWidget *parent) : CPanel(Raised, parent)
{
  resize(1024, 508);
  // Both indents come from the size set just above: 1024 * 0.125 gives 128, and 508 * 0.178 is cut
  // to 90. They are worked out once, so a later resize leaves them alone.
  dp_lefIndentation = int(width() * 0.125);
  dp_topIndentation = int(height() * 0.178);
  initial_FBCAryBtn();
  initial_outMixerBtn();
  createLabelMark();
  // The grid is filled with button pointers, so the buttons must exist by now; place() follows
  // because it refreshes the grid after setting which buttons are visible.
  buildKeyboardGrid();
  place(1);
}

// One grid in screen order: rows are the input rows then the extra source rows; columns
// are the FBC buses as shown (bus 3 leftmost) then the 18 outputs.
void CMatrix::buildKeyboardGrid()
{
  constexpr int kBuses = MatrixLayout::kBuses;
  m_keys = new ButtonGridFocus(kSources, kBuses + kInputs, this);
  for (int row = 0; row < kSources; ++row) {
    // Only the 18 input rows have FBC buttons, so the first four cells of rows 18 to 22 stay
    // empty. The bus order is reversed for the screen: column 0 of row 2 takes index 3 * 18 + 2 =
    // 56, which is bus 3.
    if (row < kInputs)
      for (int i = 0; i < kBuses; ++i)
        m_keys->set(row, i, fbcButtons[(kBuses - 1 - i) * kInputs + row]);
    for (int c = 0; c < kInputs; ++c)
      m_keys->set(row, kBuses + c, outputButtons[c * kSources + row]);
  }
  m_keys->refresh();
}

std::optional<CMatrix::Crosspoint> CMatrix::crosspointOf(const CColorButton *button) const
{
  if (!button)
    return std::nullopt;
  // Tags 0 to 71 occur in both button tables, so the pointer comparison settles which table is
  // meant. Tag 25 is input row 7 of bus 1 in the FBC table, but source row 2 of output 1 in the
  // mixer. A button from elsewhere yields nullopt.
  const int t = button->tag();
  if (t >= 0 && t < kFbcButtons && fbcButtons[t] == button)
    return Crosspoint{true, t % kInputs, t / kInputs};
  if (t >= 0 && t < kOutputButtons && outputButtons[t] == button)
    return Crosspoint{false, t % kSources, t / kSources};
  return std::nullopt;
}

bool CMatrix::isOn(const Crosspoint &point) const
{
  // The two getters take their arguments in opposite order: row then bus, but column then source.
  return point.fbc ? getStatusOfFBC(point.row, point.column)
                   : getStatusOfOutputMixer(point.column, point.row);
}

QString CMatrix::crosspointName(const Crosspoint &point) const
{
  // simplified() strips the padding that matrixInputName adds for the labels. Rows 18 to 22 read
  // the extra source labels, so row 18 gives FBC1 and row 22 gives WhiteNoise; a row above 22
  // would index past that array.
  const QString source = point.row < kInputs ? matrixInputName(point.row).simplified()
                                             : sourceLabels[point.row - kInputs]->text();
  const QString destination = point.fbc ? QStringLiteral("FBC%1").arg(point.column + 1)
                                        : matrixInputName(point.column).simplified();
  return source + QStringLiteral(" \u2192 ") + destination;
}

QString CMatrix::matrixInputName(int index)
{
  if (index < 8)
    return QStringLiteral(" Local  %1").arg(index + 1, 2, 10, QChar('0'));
  if (index < 10)
    return QStringLiteral(" TWD %1 ").arg(index + 1);
  return QStringLiteral(" Net  %1").arg(index - 9, 2, 10, QChar('0'));
}

MatrixLayout CMatrix::layout() const
{
  return MatrixLayout(dp_lefIndentation, dp_topIndentation, dp_vrGap, dp_isKPX40);
}

void CMatrix::initial_FBCAryBtn()
{
  for (int i = 0; i < kFbcButtons; ++i) {
    auto *b = new CColorButton(this);
    // The tag must equal the array index: the press handler and crosspointOf recover row and bus
    // from it.
    b->setTag(i);
    b->resize(MatrixLayout::kButtonWidth, MatrixLayout::kButtonHeight);
    b->setColor(kGrey);
    connect(b, &QPushButton::clicked, this, [this, b] { fbcBtnSwitchClick(b); });
    fbcButtons[i] = b;
  }
}

void CMatrix::initial_outMixerBtn()
{
  for (int i = 0; i < kOutputButtons; ++i) {
    auto *b = new CColorButton(this);
    b->setTag(i);
    b->resize(MatrixLayout::kButtonWidth, MatrixLayout::kButtonHeight);
    // This grey equals the default off colour, which makes a first press read the button as off.
    b->setColor(kGrey);
    connect(b, &QPushButton::clicked, this, [this, b] { outMixerSwitchClick(b); });
    outputButtons[i] = b;
  }
}

void CMatrix::createLabelMark()
{
  for (int i = 0; i < kInputs; ++i) {
    rowLabels[i] = new CMarkLabel(matrixInputName(i), this);
    rowLabels[i]->setBackColor(dp_markLabelBackColor);
    headLabels[i] = new CMarkLabel(matrixInputName(i), this);
    headLabels[i]->setAngle(dp_headlabelAngle);
    headLabels[i]->setBackColor(dp_headlabelBackColor);
  }
  for (int k = 0; k < 5; ++k) {
    const QString name = k < 4 ? QStringLiteral("FBC%1").arg(k + 1) : QStringLiteral("WhiteNoise");
    sourceLabels[k] = new CMarkLabel(name, this);
    sourceLabels[k]->setBackColor(dp_markLabelBackColor);
  }
}

void CMatrix::place(int headLabelY)
{
  const MatrixLayout lay = layout();
  for (int bus = 0; bus < MatrixLayout::kBuses; ++bus)
    for (int row = 0; row < kInputs; ++row) {
      CColorButton *b = fbcButtons[bus * kInputs + row];
      b->setGeometry(lay.fbcButton(bus, row));
      b->setVisible(lay.fbcVisible());
    }
  for (int c = 0; c < kInputs; ++c)
    for (int s = 0; s < kSources; ++s) {
      CColorButton *b = outputButtons[c * kSources + s];
      b->setGeometry(lay.outputButton(c, s));
      b->setVisible(lay.outputVisible(c, s));
    }
  for (int i = 0; i < kInputs; ++i) {
    rowLabels[i]->setGeometry(lay.rowLabel(i, dp_leftMarkIndentation));
    rowLabels[i]->setVisible(lay.inputLabelVisible(i));
    headLabels[i]->setGeometry(lay.headLabel(i, headLabelY));
    headLabels[i]->setVisible(lay.inputLabelVisible(i));
  }
  for (int k = 0; k < 5; ++k) {
    sourceLabels[k]->setGeometry(lay.sourceLabel(k));
    sourceLabels[k]->setVisible(lay.sourceLabelVisible());
  }
  if (m_keys)
    m_keys->refresh();
}

void CMatrix::doRepaint()
{
  place(2);
}

void CMatrix::Update()
{
  doRepaint();
}

void CMatrix::Repaint()
{
  // Update only moves and shows child widgets. The connector lines live in the panel's cached
  // image, so that has to be dropped as well or they would stay at their old places.
  Update();
  invalidateDrawing();
}

void CMatrix::Change()
{
  emit OnChange(this);
}

void CMatrix::paintContent(QPainter &p)
{
  drawLine(p);
}

void CMatrix::drawLine(QPainter &p)
{
  // Connectors are hairlines: one device pixel at any ratio.
  const QColor colour = tcolor::toQColor(dp_lineColor, palette());
  for (const QLine &l : layout().lines())
    hairline::draw(p, l, colour);
}

// --- statuses ---------------------------------------------------------------------------

bool CMatrix::getStatusOfFBC(int row, int bus) const
{
  if (row < 0 || row >= kInputs || bus < 0 || bus >= MatrixLayout::kBuses)
    return false;
  return fbcStatus[bus * kInputs + row] != 0;
}

bool CMatrix::getStatusOfOutputMixer(int column, int source) const
{
  if (column < 0 || column >= kInputs || source < 0 || source >= kSources)
    return false;
  return outputStatus[column * kSources + source] != 0;
}

void CMatrix::setFBC_ConnectStatus(bool on, int row, int bus)
{
  if (row < 0 || row >= kInputs || bus < 0 || bus >= MatrixLayout::kBuses)
    return;
  const int i = bus * kInputs + row;
  // A disabled button keeps its colour here, yet its status is still stored below, so the value
  // can appear once the button is enabled and refreshed.
  setBtnStatus(fbcButtons[i], on);
  const bool changed = (fbcStatus[i] != 0) != on;
  fbcStatus[i] = on ? 1 : 0;
  if (changed)
    accessiblenotify::checkedChanged(fbcButtons[i]);
}

void CMatrix::setOutputMixer_ConnectStatus(bool on, int column, int source)
{
  if (column < 0 || column >= kInputs || source < 0 || source >= kSources)
    return;
  // Column 10 with source 12 gives 10 * 23 + 12 = 242. As in the FBC setter, neither OnChange nor
  // a typed signal is sent, so a host can load its state without hearing an echo.
  const int i = column * kSources + source;
  setBtnStatus(outputButtons[i], on);
  const bool changed = (outputStatus[i] != 0) != on;
  outputStatus[i] = on ? 1 : 0;
  if (changed)
    accessiblenotify::checkedChanged(outputButtons[i]);
}

void CMatrix::refleshControl()
{
  for (int bus = 0; bus < MatrixLayout::kBuses; ++bus)
    refleshFBC_WithBusindex(bus);
  for (int c = 0; c < kInputs; ++c)
    refleshOutput_WithBusindex(c);
}

void CMatrix::refleshFBC_WithBusindex(int bus)
{
  if (bus < 0 || bus >= MatrixLayout::kBuses)
    return;
  for (int row = 0; row < kInputs; ++row)
    setBtnStatus(fbcButtons[bus * kInputs + row], fbcStatus[bus * kInputs + row] != 0);
}

void CMatrix::refleshOutput_WithBusindex(int column)
{
  if (column < 0 || column >= kInputs)
    return;
  for (int s = 0; s < kSources; ++s)
    setBtnStatus(outputButtons[column * kSources + s], outputStatus[column * kSources + s] != 0);
}

void CMatrix::setBtnStatus(CColorButton *button, bool on)
{
  if (!button || !button->isEnabled())
    return;
  button->setColor(on ? dp_activeColor : dp_uactiveColor);
}

bool CMatrix::getStatusValue(const CColorButton *button) const
{
  return button && button->color() == dp_uactiveColor;
}

void CMatrix::recolourButtons()
{
  refleshControl();
}

// --- presses ----------------------------------------------------------------------------

// The press toggles what the button shows, not what the status says: a button recoloured
// by the host to anything but the off colour counts as on.
void CMatrix::toggleByColour(CColorButton *button, quint8 &status)
{
  if (button->color() == dp_uactiveColor) {
    button->setColor(dp_activeColor);
    status = 1;
  } else {
    // A button the host coloured red while its status was 0 gets the off colour here and keeps
    // status 0, so the typed signal reports false although nothing was stored as on.
    button->setColor(dp_uactiveColor);
    status = 0;
  }
  accessiblenotify::checkedChanged(button);
}

void CMatrix::fbcBtnSwitchClick(CColorButton *button)
{
  const int t = button->tag();
  m_lastFbcTag = t;
  // Buses 0 to 3 become 12 to 15, numbers the output handler never yields; tag 56 is bus 3, so 15.
  // Set before Change(), so an OnChange handler reads the index of this press.
  dp_activeindex = t / kInputs + 12;
  toggleByColour(button, fbcStatus[t]);
  Change();
  emit fbcCrosspointToggled(t % kInputs, t / kInputs, fbcStatus[t] != 0);
}

void CMatrix::outMixerSwitchClick(CColorButton *button)
{
  const int t = button->tag();
  m_lastOutputTag = t;
  const int c = t / kSources;
  // Processor bus numbers: outputs 0-8 as they are, TWD 10 on 10, Net on 16-23.
  dp_activeindex = c == 9 ? 10 : (c >= 10 ? c + 6 : c);
  toggleByColour(button, outputStatus[t]);
  Change();
  emit crosspointToggled(t % kSources, c, outputStatus[t] != 0);
}

// --- properties -------------------------------------------------------------------------

bool CMatrix::isNetToNet(int column, int source)
{
  return column >= 10 && column < kInputs && source >= 10 && source < kInputs;
}

void CMatrix::setIsCloseNet(bool on)
{
  if (on == dp_isNetClose)
    return;
  dp_isNetClose = on;
  // Covers the 8 by 8 Net block, 64 buttons. Their statuses are untouched and no signal is sent,
  // so opening the block again restores what was there.
  for (int c = 10; c < kInputs; ++c)
    for (int s = 10; s < kInputs; ++s) {
      const int i = c * kSources + s;
      CColorButton *b = outputButtons[i];
      // Must come before the colour: setBtnStatus ignores a disabled button, so in the other order
      // reopening would leave the closed colour in place.
      b->setEnabled(!on);
      if (on)
        b->setColor(tcolor::clBtnFace);
      else
        setBtnStatus(b, outputStatus[i] != 0); // show the kept status again
    }
  m_keys->refresh();
}

void CMatrix::setIsKPX40(bool on)
{
  if (on == dp_isKPX40)
    return;
  dp_isKPX40 = on;
  Repaint();
}

void CMatrix::setVrGap(int gap)
{
  if (gap == dp_vrGap)
    return;
  dp_vrGap = gap;
  Repaint();
}

void CMatrix::setActiveColor(TColor c)
{
  if (c == dp_activeColor)
    return;
  dp_activeColor = c;
  // No Repaint: a button redraws itself on a new colour, and this colour is not part of the
  // panel's image.
  recolourButtons();
}

void CMatrix::setUnactiveColor(TColor c)
{
  if (c == dp_uactiveColor)
    return;
  dp_uactiveColor = c;
  // Presses compare against the off colour, so an enabled button left in the old one would count
  // as on.
  recolourButtons();
  Repaint();
}

void CMatrix::setLeftIndentation(int v)
{
  if (v == dp_lefIndentation)
    return;
  dp_lefIndentation = v;
  Repaint();
}

void CMatrix::setTopIndentation(int v)
{
  if (v == dp_topIndentation)
    return;
  dp_topIndentation = v;
  Repaint();
}

void CMatrix::setLeftMarkIndentation(int v)
{
  if (v == dp_leftMarkIndentation)
    return;
  dp_leftMarkIndentation = v;
  Repaint();
}

void CMatrix::setMarkLabelBackColor(TColor c)
{
  if (c == dp_markLabelBackColor)
    return;
  dp_markLabelBackColor = c;
  // Row and source labels share this colour; the head labels have their own.
  for (CMarkLabel *l : sourceLabels)
    l->setBackColor(c);
  for (CMarkLabel *l : rowLabels)
    l->setBackColor(c);
  Repaint();
}

void CMatrix::setLineColor(TColor c)
{
  if (c == dp_lineColor)
    return;
  dp_lineColor = c;
  Repaint();
}

void CMatrix::setHeadlabel_angle(int degrees)
{
  dp_headlabelAngle = degrees;
  for (CMarkLabel *l : headLabels)
    l->setAngle(degrees);
  Repaint();
}

void CMatrix::setHeadlabel_backColor(TColor c)
{
  dp_headlabelBackColor = c;
  for (CMarkLabel *l : headLabels)
    l->setBackColor(c);
  Repaint();
}

} // namespace Kelvo
