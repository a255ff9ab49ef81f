#pragma once

#include "controls/common/TColor.h"
#include "controls/mixing/CPanel.h"
#include "controls/mixing/DuckerLayout.h"

#include <QFont>
#include <array>

class QFrame;
class QLabel;

namespace Kelvo {

class ButtonGridFocus;
class CSwitchButton;

// Ducker set-up: which channels act as the ducker's source ("Source Select") and which carry
// background music ("BGM Setting"). A channel is never both. The host reads the selection.
class KELVO_CONTROLS_EXPORT CDuckerControl : public CPanel
{
  Q_OBJECT
  Q_PROPERTY(bool dp_IsMasterDisabled READ isMasterDisabled WRITE setIsMasterDisabled)
  Q_PROPERTY(int dp_rowPitch READ rowPitch WRITE setRowPitch)
  Q_PROPERTY(int dp_leftIndentation READ leftIndentation WRITE setLeftIndentation)
  Q_PROPERTY(int dp_leftRightGap READ leftRightGap WRITE setLeftRightGap)
  Q_PROPERTY(int dp_widthOfSmallBtn READ widthOfSmallBtn WRITE setwidthOfSmallBtn)
  Q_PROPERTY(int dp_topIdentation READ topIdentation WRITE setTopIdentation)
  Q_PROPERTY(QFont dp_btnFont READ btnFont WRITE setBtnFont)
  Q_PROPERTY(QColor dp_unslectColor READ unslectColor WRITE setUnslectColor)
  Q_PROPERTY(QColor dp_slectColor READ slectColor WRITE setSlectColor)
  Q_PROPERTY(QString dp_title READ title WRITE setTittle)

public:
  static constexpr int kTags = DuckerLayout::kTags;
  using StatusArray = std::array<quint8, kTags>;

  explicit CDuckerControl(QWidget *parent = nullptr);

  // Its parts stand at fixed places: the described size, and no less.
  QSize sizeHint() const override { return {650, 370}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

  StatusArray &getDuckerSourceAry(StatusArray &buffer) const;
  StatusArray &getDuckerBGMAry(StatusArray &buffer) const;
  void setDuckerSourceEnabledValue(bool value, int tag);
  void setDuckerBGMEnabledValue(bool value, int tag);
  void RefleshControl();
  void Reset();

  virtual void Update();
  virtual void Repaint();

  bool isMasterDisabled() const { return dp_IsMasterDisabled; }
  void setIsMasterDisabled(bool on) { dp_IsMasterDisabled = on; }
  int rowPitch() const { return dp_rowPitch; }
  void setRowPitch(int v);
  int leftIndentation() const { return dp_leftIndentation; }
  void setLeftIndentation(int v);
  int leftRightGap() const { return dp_leftRightGap; }
  void setLeftRightGap(int v);
  int widthOfSmallBtn() const { return dp_widthOfSmallBtn; }
  void setwidthOfSmallBtn(int v);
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
  QString title() const { return dp_title; }
  void setTittle(const QString &text);
  int widthOfRadioGrp() const { return m_widthOfRadioGrp; }
  void setWidthOfRadioGrp(int v);

  // The parts: a channel button by section (0 source, 1 BGM) and tag, null where none.
  CSwitchButton *button(int section, int tag) const;
  QLabel *titleLabel() const { return m_titleLabel; }
  QLabel *bgmLabel() const { return m_bgmLabel; }
  QLabel *sectionLabel(int section, int row) const { return m_sectionLabels[section * 2 + row]; }
  QFrame *divider() const { return m_divider; }
  // The name a user reads for a channel button: section, row and channel
  // ("Source Select, Local Input 3").
  QString channelName(int section, int tag) const;
  // The arrow keys' travel within a section's two rows.
  ButtonGridFocus *keyboardGrid(int section) const { return m_keys[section]; }

signals:
  void OnChange(QObject *sender);
  // A press switched a channel of a section (0 source, 1 BGM) on or off; a press that also
  // clears the other section's choice for that channel reports that as well.
  void channelToggled(int section, int channel, bool on);

protected:
  virtual void Change();

private:
  void DuckerSourceItemSlectBtnClick(int tag);
  void DuckerBGMItemSlectBtnClick(int tag);
  void doRePaint();
  void buildKeyboardGrids();
  // Whether v passes the limit of the size-bound setters.
  bool acceptsHorizontal(int v) const { return v < width() / 5; }

  int dp_leftIndentation = 10;
  int dp_leftRightGap = 6;
  int dp_widthOfSmallBtn = 45;
  int m_widthOfRadioGrp = 167;
  int dp_topIdentation = 0;
  int dp_rowPitch = 45;
  QFont dp_btnFont;
  TColor dp_unslectColor = tcolor::clBtnFace;
  TColor dp_slectColor = tcolor::fromRgb(0, 128, 0);
  QString dp_title = QStringLiteral("Source Select");
  QFrame *m_divider = nullptr;
  std::array<QLabel *, 4> m_sectionLabels{};
  std::array<CSwitchButton *, kTags> sourceButtons{};
  std::array<CSwitchButton *, kTags> bgmButtons{};
  QLabel *m_titleLabel = nullptr;
  QLabel *m_bgmLabel = nullptr;
  std::array<ButtonGridFocus *, 2> m_keys{};
  bool dp_IsMasterDisabled = false;
  StatusArray sourceStatus{};
  StatusArray bgmStatus{};
};

} // namespace Kelvo
