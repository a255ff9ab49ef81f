#pragma once

#include "controls/common/TColor.h"
#include "controls/mixing/CPanel.h"
#include "controls/mixing/FilterPanelLayout.h"

#include <QFont>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace Kelvo {

class CSwitchButton;
class XLed;

// One feedback-canceller block: twelve indicators for the filters in use, a "BYPASS" switch,
// a "Clear" button and the Q-factor choice. The host sets the filter count and reads the
// bypass and Q factor; the panel reports the three user actions.
class KELVO_CONTROLS_EXPORT CFilterBCPanel : public CPanel
{
  Q_OBJECT
  Q_PROPERTY(int dp_leftIndentation READ leftIndentation WRITE setLeftIndentation)
  Q_PROPERTY(int dp_leftRightGap READ leftRightGap WRITE setLeftRightGap)
  Q_PROPERTY(int dp_widthOfSmallBtn READ widthOfSmallBtn WRITE setWidthOfsmallLed)
  Q_PROPERTY(int dp_widthOfRadioGroup READ widthOfRadioGroup WRITE setWidthOfRadioGrp)
  Q_PROPERTY(int dp_topIdentation READ topIdentation WRITE setTopIdentation)
  Q_PROPERTY(QFont dp_btnFont READ btnFont WRITE setBtnFont)
  Q_PROPERTY(QColor dp_unslectColor READ unslectColor WRITE setUnslectColor)
  Q_PROPERTY(QColor dp_slectColor READ slectColor WRITE setSlectColor)
  Q_PROPERTY(QColor dp_bypasColor READ bypasColor WRITE setBypasColor)
  Q_PROPERTY(int dp_fbc_bypas READ filterByPas WRITE setFilterByPas)
  Q_PROPERTY(QFactor dp_fbc_qfactor READ filterQfacter WRITE setFilterQfacter)
  Q_PROPERTY(QString dp_title READ title WRITE setTittle)
  Q_PROPERTY(QColor dp_defaultBtnColor READ defaultBtnColor WRITE setDefaultBtnColor)

public:
  static constexpr int kFilters = FilterPanelLayout::kFilters;
  // The Q-factor choice, by its item in the group.
  enum QFactor { QFactor10 = 0, QFactor40 = 1 };
  Q_ENUM(QFactor)

  explicit CFilterBCPanel(QWidget *parent = nullptr);

  // Its parts stand at fixed places: the described size, and no less.
  QSize sizeHint() const override { return {980, 82}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

  // Fills the Q-factor group with "QFactor10" and "QFactor40" and selects the first. A host
  // calls it once the panel is set up; calling it again leaves the same two items.
  void Loaded();

  void setFilterStatus(quint8 count);
  void RefleshFiltersStatus() { setFilterStatus(filterCount); }
  std::array<quint8, 2> &getFilterByPas_Qv(std::array<quint8, 2> &buffer) const;
  // Back to no filters, bypass off and Q factor 0, without an event.
  void Clear();

  virtual void Update();
  virtual void Repaint();

  int leftIndentation() const { return dp_leftIndentation; }
  void setLeftIndentation(int v);
  int leftRightGap() const { return dp_leftRightGap; }
  void setLeftRightGap(int v);
  int widthOfSmallBtn() const { return dp_widthOfSmallBtn; }
  void setWidthOfsmallLed(int v);
  int widthOfRadioGroup() const { return dp_widthOfRadioGroup; }
  void setWidthOfRadioGrp(int v);
  int topIdentation() const { return dp_topIdentation; }
  void setTopIdentation(int v);
  QFont btnFont() const { return dp_btnFont; }
  void setBtnFont(const QFont &f);
  QColor unslectColor() const { return tcolor::toQColor(dp_unslectColor, palette()); }
  void setUnslectColor(TColor c);
  void setUnslectColor(const QColor &c) { setUnslectColor(tcolor::fromQColor(c)); }
  QColor slectColor() const { return tcolor::toQColor(dp_slectColor, palette()); }
  void setSlectColor(TColor c);
  void setSlectColor(const QColor &c) { setSlectColor(tcolor::fromQColor(c)); }
  QColor bypasColor() const { return tcolor::toQColor(dp_bypasColor, palette()); }
  void setBypasColor(TColor c);
  void setBypasColor(const QColor &c) { setBypasColor(tcolor::fromQColor(c)); }
  quint8 filterByPas() const { return dp_fbc_bypas; }
  void setFilterByPas(quint8 v);
  QFactor filterQfacter() const { return QFactor(dp_fbc_qfactor); }
  void setFilterQfacter(quint8 v);
  QString title() const { return dp_title; }
  void setTittle(const QString &text);
  QColor defaultBtnColor() const { return tcolor::toQColor(dp_defaultBtnColor, palette()); }
  void setDefaultBtnColor(TColor c);
  void setDefaultBtnColor(const QColor &c) { setDefaultBtnColor(tcolor::fromQColor(c)); }

  quint8 filterCountValue() const { return filterCount; }
  XLed *filterLed(int i) const { return filterLeds.at(i); }
  QLabel *filterLabel(int i) const { return filterLabels.at(i); }
  CSwitchButton *bypassButton() const { return m_bypassButton; }
  CSwitchButton *clearButton() const { return m_clearButton; }
  QGroupBox *qFactorGroup() const { return m_qFactorGroup; }
  QButtonGroup *qFactorItems() const { return m_qFactorItems; }
  QLabel *titleLabel() const { return m_titleLabel; }

signals:
  void OnClearClick(QObject *sender);
  void OnBypassClick(QObject *sender);
  void OnRadioClick(QObject *sender);

protected:
  virtual void Change() {}

private:
  void clearBtnClick();
  void byPasBtnClick();
  void radioGroupClick(int index);
  void doRePaint();

  quint8 dp_fbc_bypas = 0;
  quint8 dp_fbc_qfactor = 0;
  quint8 filterCount = 0;
  int dp_leftIndentation = 6;
  int dp_leftRightGap = 6;
  int dp_widthOfSmallBtn = 42;
  int dp_widthOfRadioGroup = 167;
  int dp_topIdentation = 0;
  std::array<QLabel *, kFilters> filterLabels{};
  QFont dp_btnFont;
  std::array<XLed *, kFilters> filterLeds{};
  CSwitchButton *m_bypassButton = nullptr;
  CSwitchButton *m_clearButton = nullptr;
  QGroupBox *m_qFactorGroup = nullptr;
  QButtonGroup *m_qFactorItems = nullptr;
  TColor dp_unslectColor = tcolor::fromRgb(0, 85, 0);
  TColor dp_slectColor = tcolor::clLime;
  TColor dp_bypasColor = tcolor::clRed;
  TColor dp_defaultBtnColor = tcolor::fromRgb(128, 128, 128);
  QLabel *m_titleLabel = nullptr;
  QString dp_title = QStringLiteral("FBC_1_Filter");
};

} // namespace Kelvo
