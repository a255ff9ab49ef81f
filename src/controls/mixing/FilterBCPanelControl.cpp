/*
 * Keeps the state of one filter block and mirrors it onto child widgets. Setters called by the
 * host store a value and push it to the widgets without a signal, while user presses go through
 * three click handlers that change the state first and emit afterwards. Changes of size or spacing
 * go through Repaint, which reaches doRePaint by way of Update and takes the positions from a
 * FilterPanelLayout. The Q-factor group has no items until Loaded has run.
 */
#include "controls/mixing/FilterBCPanelControl.h"

#include "controls/common/ControlFont.h"

#include "controls/common/XShapeLed.h"
#include "controls/mixing/GroupRadio.h"
#include "controls/mixing/SwitcherButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace Kelvo {

CFilterBCPanel::CFilterBCPanel(QWidget *parent) : CPanel(Grooved, parent)
{
  resize(980, 82);
  // Half of the height just set by resize, 82 / 2 = 41, replaces the header's 0, so this has to
  // follow the resize and come before doRePaint.
  dp_topIdentation = height() / 2;
  dp_btnFont = font();

  // A new panel shows its title at once, so that the label and dp_title never disagree.
  m_titleLabel = new QLabel(dp_title, this);
  for (int i = 0; i < kFilters; ++i) {
    filterLabels[i] = new QLabel(QString::number(i), this);
    filterLabels[i]->setAlignment(Qt::AlignCenter);
    filterLeds[i] = new XLed(this);
    filterLeds[i]->setAccessibleName(tr("Filter %1").arg(i));
    filterLeds[i]->setUnActiveColor(dp_unslectColor);
    filterLeds[i]->setActiveColor(dp_slectColor);
    filterLeds[i]->setActive(false);
  }
  m_bypassButton = new CSwitchButton(this);
  m_bypassButton->setText(QStringLiteral("BYPASS"));
  m_bypassButton->setSelectColor(dp_bypasColor);
  m_bypassButton->setUnSelectColor(dp_defaultBtnColor);
  connect(m_bypassButton, &QPushButton::clicked, this, &CFilterBCPanel::byPasBtnClick);
  m_clearButton = new CSwitchButton(this);
  m_clearButton->setText(QStringLiteral("Clear"));
  m_clearButton->setSelectColor(dp_slectColor);
  m_clearButton->setUnSelectColor(dp_defaultBtnColor);
  connect(m_clearButton, &QPushButton::clicked, this, &CFilterBCPanel::clearBtnClick);

  m_qFactorGroup = new QGroupBox(this);
  // Passing the group as parent installs the grid as its layout, which Loaded relies on when it
  // casts layout() back to QGridLayout.
  auto *grid = new QGridLayout(m_qFactorGroup);
  grid->setContentsMargins(2, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  m_qFactorItems = new QButtonGroup(this);
  // Only a press by the user is reported; selecting an item from code is silent.
  connect(m_qFactorItems, &QButtonGroup::idClicked, this, &CFilterBCPanel::radioGroupClick);
  // Called directly, because a subclass's override of the virtual Update would not run during
  // construction.
  doRePaint();
}

void CFilterBCPanel::Loaded()
{
  m_qFactorGroup->hide();
  // buttons() returns its list by value, so taking items out of the group inside the loop does not
  // disturb the iteration. Deleting a radio also takes it out of the grid, which frees its cell.
  for (QAbstractButton *b : m_qFactorItems->buttons()) {
    m_qFactorItems->removeButton(b);
    delete b;
  }
  auto *grid = static_cast<QGridLayout *>(m_qFactorGroup->layout());
  const QStringList items{QStringLiteral("QFactor10"), QStringLiteral("QFactor40")};
  for (int i = 0; i < items.size(); ++i) {
    auto *radio = new GroupRadio(items[i], m_qFactorGroup);
    // The id is the Q-factor value itself, 0 for QFactor10 and 1 for QFactor40. It comes back as
    // the index in radioGroupClick and is the key for the lookup in setFilterQfacter.
    m_qFactorItems->addButton(radio, i);
    grid->addWidget(radio, 0, i); // two columns
  }
  m_qFactorItems->button(0)->setChecked(true);
  m_qFactorGroup->show();
}

void CFilterBCPanel::doRePaint()
{
  // Built anew from the current fields on each call, so a geometry setter has only to store its
  // value and call Repaint.
  const FilterPanelLayout lay(dp_leftIndentation, dp_leftRightGap, dp_widthOfSmallBtn,
                              dp_widthOfRadioGroup, dp_topIdentation);
  m_titleLabel->setFont(font());
  controlfont::fitLabel(m_titleLabel);
  m_titleLabel->move(lay.titlePos());
  for (int i = 0; i < kFilters; ++i) {
    filterLabels[i]->setGeometry(lay.numberLabel(i));
    filterLeds[i]->setGeometry(lay.led(i));
  }
  m_bypassButton->setGeometry(lay.bypassButton());
  m_bypassButton->setFont(dp_btnFont);
  m_clearButton->setGeometry(lay.clearButton());
  m_clearButton->setFont(dp_btnFont);
  m_qFactorGroup->setGeometry(lay.qFactorGroup());
}

void CFilterBCPanel::Update()
{
  doRePaint();
}

void CFilterBCPanel::Repaint()
{
  Update();
  invalidateDrawing();
}

// --- filters and user actions -----------------------------------------------------------

void CFilterBCPanel::setFilterStatus(quint8 count)
{
  // Out of range turns everything off but keeps the last count for RefleshFiltersStatus.
  const bool valid = count >= 1 && count <= kFilters;
  if (valid)
    filterCount = count;
  // Indicators light from 0 upward: a count of 5 lights 0 to 4. A count of 0 or 13 fails the range
  // test and lights none.
  for (int i = 0; i < kFilters; ++i)
    filterLeds[i]->setActive(valid && i < count);
}

// Slot 0 takes the bypass flag and slot 1 the Q factor. The returned reference is the caller's own
// buffer, so it is valid only as long as that is.
std::array<quint8, 2> &CFilterBCPanel::getFilterByPas_Qv(std::array<quint8, 2> &buffer) const
{
  buffer = {dp_fbc_bypas, dp_fbc_qfactor};
  return buffer;
}

void CFilterBCPanel::Clear()
{
  filterCount = 0;
  dp_fbc_bypas = 0;
  dp_fbc_qfactor = 0;
  for (XLed *led : filterLeds)
    led->setLedStatus(0);
  m_bypassButton->setSelected(false);
  m_qFactorGroup->setEnabled(true);
}

void CFilterBCPanel::clearBtnClick()
{
  // The reset comes before the signal, so a receiver that reads the panel finds a filter count and
  // a bypass flag of 0.
  Clear();
  emit OnClearClick(this);
}

void CFilterBCPanel::byPasBtnClick()
{
  // A nonzero flag, even one above 1 stored through setFilterByPas, toggles to 0; only 0 becomes
  // 1.
  dp_fbc_bypas = dp_fbc_bypas == 0 ? 1 : 0;
  m_bypassButton->setSelected(dp_fbc_bypas != 0);
  // The Q factor means nothing while the block is bypassed.
  m_qFactorGroup->setEnabled(dp_fbc_bypas == 0);
  emit OnBypassClick(this);
}

void CFilterBCPanel::radioGroupClick(int index)
{
  dp_fbc_qfactor = quint8(index);
  emit OnRadioClick(this);
}

// --- properties -------------------------------------------------------------------------

void CFilterBCPanel::setLeftIndentation(int v)
{
  if (v == dp_leftIndentation)
    return;
  dp_leftIndentation = v;
  Repaint();
}

void CFilterBCPanel::setLeftRightGap(int v)
{
  if (v == dp_leftRightGap)
    return;
  dp_leftRightGap = v;
  Repaint();
}

void CFilterBCPanel::setWidthOfsmallLed(int v)
{
  if (v == dp_widthOfSmallBtn)
    return;
  dp_widthOfSmallBtn = v;
  Repaint();
}

void CFilterBCPanel::setWidthOfRadioGrp(int v)
{
  if (v == dp_widthOfRadioGroup)
    return;
  dp_widthOfRadioGroup = v;
  m_qFactorGroup->resize(v, m_qFactorGroup->height());
  Repaint();
}

void CFilterBCPanel::setTopIdentation(int v)
{
  if (v == dp_topIdentation)
    return;
  dp_topIdentation = v;
  Repaint();
}

void CFilterBCPanel::setBtnFont(const QFont &f)
{
  dp_btnFont = f;
  m_bypassButton->setFont(f);
  m_clearButton->setFont(f);
  Repaint();
}

void CFilterBCPanel::setUnslectColor(TColor c)
{
  if (c == dp_unslectColor)
    return;
  dp_unslectColor = c;
  for (XLed *led : filterLeds)
    led->setUnActiveColor(c);
  Repaint();
}

void CFilterBCPanel::setSlectColor(TColor c)
{
  if (c == dp_slectColor)
    return;
  dp_slectColor = c;
  for (XLed *led : filterLeds)
    led->setActiveColor(c);
  m_clearButton->setSelectColor(c);
  Repaint();
}

void CFilterBCPanel::setBypasColor(TColor c)
{
  if (c == dp_bypasColor)
    return;
  dp_bypasColor = c;
  m_bypassButton->setSelectColor(c);
  Repaint();
}

void CFilterBCPanel::setFilterByPas(quint8 v)
{
  if (v == dp_fbc_bypas)
    return;
  dp_fbc_bypas = v;
  // The value is stored as given, and anything but 0 shows as selected.
  m_bypassButton->setSelected(v != 0);
}

void CFilterBCPanel::setFilterQfacter(quint8 v)
{
  if (v > 1)
    return;
  dp_fbc_qfactor = v;
  // The lookup gives null until Loaded has filled the group; the value is then stored with no item
  // to check.
  if (QAbstractButton *item = m_qFactorItems->button(v))
    item->setChecked(true);
}

void CFilterBCPanel::setTittle(const QString &text)
{
  dp_title = text;
  m_titleLabel->setText(text);
  // Only the size needs refitting, since the title's position comes from the left margin and not
  // from its text.
  controlfont::fitLabel(m_titleLabel);
}

void CFilterBCPanel::setDefaultBtnColor(TColor c)
{
  if (c != dp_defaultBtnColor) {
    dp_defaultBtnColor = c;
    m_bypassButton->setUnSelectColor(c);
    m_clearButton->setUnSelectColor(c);
  }
  Repaint();
}

} // namespace Kelvo
