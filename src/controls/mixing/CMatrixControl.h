#pragma once

#include "controls/common/TColor.h"
#include "controls/mixing/CPanel.h"
#include "controls/mixing/MatrixLayout.h"

#include <array>
#include <optional>

namespace Kelvo {

class ButtonGridFocus;
class CColorButton;
class CMarkLabel;

// The routing matrix of an 18-in/18-out processor: the FBC input matrix (4 buses x 18
// inputs) and the output mixer (18 outputs x 23 sources), one toggle button per crosspoint.
// The control only shows and keeps the crosspoints; the host reads and sets them.
class KELVO_CONTROLS_EXPORT CMatrix : public CPanel
{
  Q_OBJECT
  Q_PROPERTY(bool dp_isNetClose READ isNetClose WRITE setIsCloseNet)
  Q_PROPERTY(bool dp_isKPX40 READ isKPX40 WRITE setIsKPX40)
  Q_PROPERTY(int dp_vrGap READ vrGap WRITE setVrGap)
  Q_PROPERTY(QColor dp_activeColor READ activeColor WRITE setActiveColor)
  Q_PROPERTY(QColor dp_uactiveColor READ unactiveColor WRITE setUnactiveColor)
  Q_PROPERTY(int dp_lefIndentation READ leftIndentation WRITE setLeftIndentation)
  Q_PROPERTY(int dp_topIndentation READ topIndentation WRITE setTopIndentation)
  Q_PROPERTY(int dp_leftMarkIndentation READ leftMarkIndentation WRITE setLeftMarkIndentation)
  Q_PROPERTY(QColor dp_markLabelBackColor READ markLabelBackColor WRITE setMarkLabelBackColor)
  Q_PROPERTY(QColor dp_lineColor READ lineColor WRITE setLineColor)
  Q_PROPERTY(int dp_headlabelAngle READ headlabelAngle WRITE setHeadlabel_angle)
  Q_PROPERTY(QColor dp_headlabelBackColor READ headlabelBackColor WRITE setHeadlabel_backColor)
  Q_PROPERTY(int dp_activeindex MEMBER dp_activeindex)

public:
  static constexpr int kFbcButtons = MatrixLayout::kBuses * MatrixLayout::kInputs;
  static constexpr int kOutputButtons = MatrixLayout::kInputs * MatrixLayout::kSources;

  explicit CMatrix(QWidget *parent = nullptr);

  // Its parts stand at fixed places: the described size, and no less.
  QSize sizeHint() const override { return {1024, 508}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

  // The input names, used for the rows and the output columns.
  static QString matrixInputName(int index);

  bool getStatusOfFBC(int row, int bus) const;
  bool getStatusOfOutputMixer(int column, int source) const;
  void setFBC_ConnectStatus(bool on, int row, int bus);
  void setOutputMixer_ConnectStatus(bool on, int column, int source);
  void refleshControl();
  void refleshFBC_WithBusindex(int bus);
  void refleshOutput_WithBusindex(int column);
  // Shows `on` on the button, unless the button is missing or disabled.
  void setBtnStatus(CColorButton *button, bool on);
  // True when the button shows off (has the off colour).
  bool getStatusValue(const CColorButton *button) const;

  // Re-runs the layout; Repaint also redraws the panel.
  virtual void Update();
  virtual void Repaint();

  bool isNetClose() const { return dp_isNetClose; }
  void setIsCloseNet(bool on);
  bool isKPX40() const { return dp_isKPX40; }
  void setIsKPX40(bool on);
  int vrGap() const { return dp_vrGap; }
  void setVrGap(int gap);
  QColor activeColor() const { return tcolor::toQColor(dp_activeColor, palette()); }
  void setActiveColor(TColor c);
  void setActiveColor(const QColor &c) { setActiveColor(tcolor::fromQColor(c)); }
  QColor unactiveColor() const { return tcolor::toQColor(dp_uactiveColor, palette()); }
  void setUnactiveColor(TColor c);
  void setUnactiveColor(const QColor &c) { setUnactiveColor(tcolor::fromQColor(c)); }
  int leftIndentation() const { return dp_lefIndentation; }
  void setLeftIndentation(int v);
  int topIndentation() const { return dp_topIndentation; }
  void setTopIndentation(int v);
  int leftMarkIndentation() const { return dp_leftMarkIndentation; }
  void setLeftMarkIndentation(int v);
  QColor markLabelBackColor() const { return tcolor::toQColor(dp_markLabelBackColor, palette()); }
  void setMarkLabelBackColor(TColor c);
  void setMarkLabelBackColor(const QColor &c) { setMarkLabelBackColor(tcolor::fromQColor(c)); }
  QColor lineColor() const { return tcolor::toQColor(dp_lineColor, palette()); }
  void setLineColor(TColor c);
  void setLineColor(const QColor &c) { setLineColor(tcolor::fromQColor(c)); }
  int headlabelAngle() const { return dp_headlabelAngle; }
  void setHeadlabel_angle(int degrees);
  QColor headlabelBackColor() const { return tcolor::toQColor(dp_headlabelBackColor, palette()); }
  void setHeadlabel_backColor(TColor c);
  void setHeadlabel_backColor(const QColor &c) { setHeadlabel_backColor(tcolor::fromQColor(c)); }
  int activeindex() const { return dp_activeindex; }

  // The parts, by index: FBC bus*18+row, output column*23+source; labels 0-17 / 0-4.
  CColorButton *fbcButton(int index) const { return fbcButtons.at(index); }
  CColorButton *outputButton(int index) const { return outputButtons.at(index); }
  CMarkLabel *rowLabel(int row) const { return rowLabels.at(row); }
  CMarkLabel *headLabel(int column) const { return headLabels.at(column); }
  CMarkLabel *sourceLabel(int k) const { return sourceLabels.at(k); }
  int lastFbcTag() const { return m_lastFbcTag; }
  int lastOutputTag() const { return m_lastOutputTag; }

  MatrixLayout layout() const;

  // What a button stands for: the FBC input matrix (row = input, column = bus) or the output
  // mixer (row = source, column = output).
  struct Crosspoint
  {
    bool fbc = false;
    int row = -1;
    int column = -1;
  };
  std::optional<Crosspoint> crosspointOf(const CColorButton *button) const;
  bool isOn(const Crosspoint &point) const;
  // The name a user reads for a crosspoint: source, arrow, destination ("Local 03 → Net 05").
  QString crosspointName(const Crosspoint &point) const;
  // The arrow keys' travel over the buttons, in screen order.
  ButtonGridFocus *keyboardGrid() const { return m_keys; }

signals:
  void OnChange(QObject *sender);
  // A press switched output-mixer crosspoint (source row, output column).
  void crosspointToggled(int row, int column, bool on);
  // A press switched FBC input crosspoint (input row, bus).
  void fbcCrosspointToggled(int row, int bus, bool on);

protected:
  virtual void Change();
  void paintContent(QPainter &p) override;

private:
  void fbcBtnSwitchClick(CColorButton *button);
  void outMixerSwitchClick(CColorButton *button);
  void toggleByColour(CColorButton *button, quint8 &status);
  void initial_FBCAryBtn();
  void initial_outMixerBtn();
  void createLabelMark();
  void doRepaint();
  void place(int headLabelY);
  void drawLine(QPainter &p);
  void recolourButtons();
  static bool isNetToNet(int column, int source);
  void buildKeyboardGrid();

  TColor dp_activeColor = tcolor::fromRgb(0, 128, 0);
  TColor dp_uactiveColor = tcolor::fromRgb(128, 128, 128);
  std::array<CColorButton *, kFbcButtons> fbcButtons{};
  std::array<CColorButton *, kOutputButtons> outputButtons{};
  std::array<CMarkLabel *, MatrixLayout::kInputs> rowLabels{};
  std::array<CMarkLabel *, MatrixLayout::kInputs> headLabels{};
  std::array<CMarkLabel *, 5> sourceLabels{};
  int dp_lefIndentation = 0;
  int dp_topIndentation = 0;
  int dp_leftMarkIndentation = 10;
  TColor dp_markLabelBackColor = tcolor::fromRgb(187, 224, 227);
  TColor dp_headlabelBackColor = tcolor::clBlack;
  TColor dp_lineColor = tcolor::clBlack;
  int dp_headlabelAngle = 270;
  int dp_vrGap = 5;
  bool dp_isKPX40 = false;
  int dp_activeindex = 0;
  bool dp_isNetClose = false;
  std::array<quint8, kFbcButtons> fbcStatus{};
  std::array<quint8, kOutputButtons> outputStatus{};
  int m_lastFbcTag = 0;
  int m_lastOutputTag = 0;
  ButtonGridFocus *m_keys = nullptr;
};

} // namespace Kelvo
