/*
 * Keeps two on/off tables over the same channel tags, section 0 for the ducker source and section
 * 1 for BGM, and shows each as two rows of buttons. A press updates tables and buttons, then emits
 * OnChange and after it channelToggled. Switching a source on clears that channel's BGM entry,
 * while a BGM press locks the source button only with dp_IsMasterDisabled. The host's setters
 * change the tables without signals, and RefleshControl brings the buttons in line with them.
 * Layout and colour setters end in Repaint, which places and styles the parts again through a
 * DuckerLayout.
 */
#include "controls/mixing/DuckerSelectControl.h"

#include "controls/common/ControlFont.h"

#include "controls/common/AccessibleNotify.h"
#include "controls/mixing/ButtonGridFocus.h"
#include "controls/mixing/SwitcherButton.h"

#include <QFrame>
#include <QLabel>

namespace Kelvo {

CDuckerControl::CDuckerControl(QWidget *parent) : CPanel(Grooved, parent)
{
  resize(650, 370);
  dp_topIdentation = height() / 2;
  dp_rowPitch = dp_widthOfSmallBtn;
  dp_btnFont = font();

  m_titleLabel = new QLabel(dp_title, this);
  for (int section = 0; section < 2; ++section) {
    m_sectionLabels[section * 2] = new QLabel(tr("Local Input"), this);
    m_sectionLabels[section * 2 + 1] = new QLabel(tr("Network Input"), this);
    auto &buttons = section == 0 ? sourceButtons : bgmButtons;
    for (int tag = 0; tag < kTags; ++tag) {
      // Tags 9 and 11 to 15 have no button, so their array entries must be tested before use. Both
      // sections skip the same tags, which lets the code go from one section's button to the
      // other's without a second test.
      if (!DuckerLayout::hasButton(tag))
        continue;
      auto *b = new CSwitchButton(this);
      b->setTag(tag);
      b->setText(DuckerLayout::caption(tag));
      if (section == 0)
        connect(b, &QPushButton::clicked, this,
                [this, tag] { DuckerSourceItemSlectBtnClick(tag); });
      else
        connect(b, &QPushButton::clicked, this, [this, tag] { DuckerBGMItemSlectBtnClick(tag); });
      buttons[tag] = b;
    }
  }
  m_divider = new QFrame(this);
  m_divider->setFrameShape(QFrame::HLine);
  m_divider->setFrameShadow(QFrame::Sunken);
  // Only the x position and the width last from here; doRePaint keeps these two and takes the
  // vertical position from the layout.
  m_divider->setGeometry(0, 0, width() - 2, 2);
  m_bgmLabel = new QLabel(tr("BGM Setting"), this);
  buildKeyboardGrids();
  doRePaint();
}

// Per section two rows as shown: Local 1-9, then Network 1-8 with channel 10 under Local 9.
void CDuckerControl::buildKeyboardGrids()
{
  for (int section = 0; section < 2; ++section) {
    m_keys[section] = new ButtonGridFocus(2, 9, this);
    for (int tag = 0; tag < kTags; ++tag) {
      CSwitchButton *b = button(section, tag);
      if (!b)
        continue;
      if (tag <= 8)
        m_keys[section]->set(0, tag, b);
      else if (tag == 10)
        m_keys[section]->set(1, 8, b);
      else
        m_keys[section]->set(1, tag - 16, b);
    }
    m_keys[section]->refresh();
  }
}

QString CDuckerControl::channelName(int section, int tag) const
{
  if (!button(section, tag))
    return {};
  const QString heading = section == 0 ? dp_title : m_bgmLabel->text();
  const int row = tag >= 16 || tag == 10 ? 1 : 0; // channel 10 sits on the Network row
  // Tag 18 ends in "Network Input 3" when untranslated, as captions restart at 1 on that row. One
  // arg() call with three strings fills them in a single pass, so a title containing %2 is shown
  // as typed.
  return QStringLiteral("%1, %2 %3")
      .arg(heading, sectionLabel(section, row)->text(), DuckerLayout::caption(tag));
}

CSwitchButton *CDuckerControl::button(int section, int tag) const
{
  if (tag < 0 || tag >= kTags)
    return nullptr;
  return section == 0 ? sourceButtons[tag] : bgmButtons[tag];
}

void CDuckerControl::doRePaint()
{
  // The row pitch follows the button width; a value set on its own does not survive this.
  dp_rowPitch = dp_widthOfSmallBtn;
  const DuckerLayout lay(dp_leftIndentation, dp_leftRightGap, dp_widthOfSmallBtn, dp_rowPitch);
  controlfont::fitLabel(m_titleLabel);
  m_titleLabel->move(lay.titlePos());
  m_divider->setGeometry(m_divider->x(), lay.dividerTop(), m_divider->width(), 2);
  controlfont::fitLabel(m_bgmLabel);
  m_bgmLabel->move(lay.bgmLabelPos());
  for (int section = 0; section < 2; ++section) {
    for (int row = 0; row < 2; ++row) {
      QLabel *l = sectionLabel(section, row);
      controlfont::fitLabel(l);
      l->move(lay.sectionLabelPos(section, row));
    }
    for (int tag = 0; tag < kTags; ++tag) {
      if (CSwitchButton *b = button(section, tag)) {
        b->setGeometry(lay.button(section, tag));
        // Font and colours are handed out on each pass, so a setter such as setBtnFont only has to
        // store its value and call Repaint.
        b->setFont(dp_btnFont);
        b->setSelectColor(dp_slectColor);
        b->setUnSelectColor(dp_unslectColor);
      }
    }
  }
}

void CDuckerControl::Update()
{
  doRePaint();
}

void CDuckerControl::Repaint()
{
  Update();
  invalidateDrawing();
}

void CDuckerControl::Change()
{
  emit OnChange(this);
}

// --- selection --------------------------------------------------------------------------

CDuckerControl::StatusArray &CDuckerControl::getDuckerSourceAry(StatusArray &buffer) const
{
  buffer = sourceStatus;
  return buffer;
}

CDuckerControl::StatusArray &CDuckerControl::getDuckerBGMAry(StatusArray &buffer) const
{
  buffer = bgmStatus;
  return buffer;
}

void CDuckerControl::setDuckerSourceEnabledValue(bool value, int tag)
{
  CSwitchButton *source = button(0, tag);
  if (!source)
    return;
  // The flag sets both the channel's status and whether its button can be pressed, so false
  // switches the source off and locks it.
  sourceStatus[tag] = value ? 1 : 0;
  source->setEnabled(value);
  if (value) {
    // Switching the source on takes the channel out of BGM, in table and look together.
    bgmStatus[tag] = 0;
    bgmButtons[tag]->setSelected(false);
  }
}

void CDuckerControl::setDuckerBGMEnabledValue(bool value, int tag)
{
  CSwitchButton *bgm = button(1, tag);
  if (!bgm)
    return;
  bgmStatus[tag] = value ? 1 : 0;
  bgm->setEnabled(value);
  if (value) {
    sourceStatus[tag] = 0;
    if (dp_IsMasterDisabled)
      sourceButtons[tag]->setSelected(false);
  }
}

void CDuckerControl::RefleshControl()
{
  for (int tag = 0; tag < kTags; ++tag) {
    if (!DuckerLayout::hasButton(tag))
      continue;
    sourceButtons[tag]->setSelected(sourceStatus[tag] != 0);
    // The source wins if both tables hold 1: tag 4 set in both ends with BGM at 0 and its button
    // disabled. This must precede the setSelected below, which then shows the cleared value. No
    // BGM button is enabled again here; Reset, a press that switches the source off, or the BGM
    // setter does that.
    if (sourceStatus[tag] == 1) {
      bgmStatus[tag] = 0;
      bgmButtons[tag]->setEnabled(false);
    }
    bgmButtons[tag]->setSelected(bgmStatus[tag] != 0);
  }
}

void CDuckerControl::Reset()
{
  sourceStatus.fill(0);
  bgmStatus.fill(0);
  for (int tag = 0; tag < kTags; ++tag) {
    if (!DuckerLayout::hasButton(tag))
      continue;
    // Source buttons keep their enabled state: the host may have disabled them.
    sourceButtons[tag]->setSelected(false);
    bgmButtons[tag]->setSelected(false);
    // A selected source had locked its BGM button; with no source left on, that lock has to go
    // too.
    bgmButtons[tag]->setEnabled(true);
  }
}

// The typed signals follow OnChange, so a host that reads the arrays on OnChange sees the
// same state as one that listens to channelToggled.
void CDuckerControl::DuckerSourceItemSlectBtnClick(int tag)
{
  const bool wasOn = sourceStatus[tag] != 0;
  const bool bgmWasOn = bgmStatus[tag] != 0;
  if (!wasOn) {
    sourceStatus[tag] = 1;
    sourceButtons[tag]->setSelected(true);
    bgmStatus[tag] = 0;
    bgmButtons[tag]->setSelected(false);
    bgmButtons[tag]->setEnabled(false);
  } else {
    sourceStatus[tag] = 0;
    sourceButtons[tag]->setSelected(false);
    bgmButtons[tag]->setEnabled(true);
  }
  Change();
  emit channelToggled(0, tag, !wasOn);
  // Reads the table again, because a handler of the signals above may have switched BGM back on.
  // With tag 3 on in BGM, a source press sends (0, 3, true) and then (1, 3, false).
  if (bgmWasOn && bgmStatus[tag] == 0)
    emit channelToggled(1, tag, false);
}

void CDuckerControl::DuckerBGMItemSlectBtnClick(int tag)
{
  const bool wasOn = bgmStatus[tag] != 0;
  if (!wasOn) {
    bgmButtons[tag]->setSelected(true);
    bgmStatus[tag] = 1;
    // With dp_IsMasterDisabled the lock works both ways, so the source button is disabled while
    // BGM is on. Without it the source can still be pressed and takes the channel over.
    if (dp_IsMasterDisabled)
      sourceButtons[tag]->setEnabled(false);
  } else {
    bgmStatus[tag] = 0;
    bgmButtons[tag]->setSelected(false);
    if (dp_IsMasterDisabled)
      sourceButtons[tag]->setEnabled(true);
  }
  Change();
  emit channelToggled(1, tag, !wasOn);
}

// --- properties -------------------------------------------------------------------------

void CDuckerControl::setRowPitch(int v)
{
  if (v == dp_rowPitch)
    return;
  dp_rowPitch = v;
  Repaint();
}

void CDuckerControl::setLeftIndentation(int v)
{
  // A refused value is dropped without notice, and the layout stays as it was.
  if (v == dp_leftIndentation || !acceptsHorizontal(v))
    return;
  dp_leftIndentation = v;
  Repaint();
}

void CDuckerControl::setLeftRightGap(int v)
{
  if (v == dp_leftRightGap || !acceptsHorizontal(v))
    return;
  dp_leftRightGap = v;
  Repaint();
}

void CDuckerControl::setwidthOfSmallBtn(int v)
{
  if (v == dp_widthOfSmallBtn || !acceptsHorizontal(v))
    return;
  dp_widthOfSmallBtn = v;
  Repaint();
}

void CDuckerControl::setTopIdentation(int v)
{
  // The limit follows the current height: at 370 it is 123, so 122 is the largest value taken.
  if (v == dp_topIdentation || v >= height() / 3)
    return;
  dp_topIdentation = v;
  Repaint();
}

void CDuckerControl::setWidthOfRadioGrp(int v)
{
  if (v == m_widthOfRadioGrp || v >= width() / 2)
    return;
  m_widthOfRadioGrp = v;
  Repaint();
}

void CDuckerControl::setBtnFont(const QFont &f)
{
  dp_btnFont = f;
  Repaint();
}

void CDuckerControl::setUnslectColor(TColor c)
{
  if (c == dp_unslectColor)
    return;
  dp_unslectColor = c;
  for (CSwitchButton *b : sourceButtons)
    if (b)
      b->setUnSelectColor(c);
  for (CSwitchButton *b : bgmButtons)
    if (b)
      b->setUnSelectColor(c);
  Repaint();
}

void CDuckerControl::setSlectColor(TColor c)
{
  if (c == dp_slectColor)
    return;
  dp_slectColor = c;
  for (CSwitchButton *b : sourceButtons)
    if (b)
      b->setSelectColor(c);
  for (CSwitchButton *b : bgmButtons)
    if (b)
      b->setSelectColor(c);
  Repaint();
}

void CDuckerControl::setTittle(const QString &text)
{
  const bool renamed = text != dp_title;
  dp_title = text;
  m_titleLabel->setText(text);
  controlfont::fitLabel(m_titleLabel);
  // channelName starts section 0 names with the title, so those buttons have a new name; BGM names
  // use their own label and do not change. dp_title is set by now, so a listener that calls
  // channelName gets the new one.
  if (renamed)
    for (CSwitchButton *b : sourceButtons)
      if (b)
        accessiblenotify::nameChanged(b);
}

} // namespace Kelvo
