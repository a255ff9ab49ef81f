#pragma once

#include "controls/common/ControlExport.h"
#include "controls/common/TColor.h"

#include <QWidget>

namespace Kelvo {

// A vertical level meter of equal segments: the lowest lit segments show the normal colour,
// the next ones the limit colour and the top ones the clip colour; unlit segments show the
// unlit colour.
class KELVO_CONTROLS_EXPORT CMeter : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(int dp_SegGap READ segGap WRITE setSegmentGap)
  Q_PROPERTY(int dp_FMax READ fMax WRITE SetMax)
  Q_PROPERTY(int dp_value READ value WRITE SetMetetvalue)
  Q_PROPERTY(QColor dp_BackGroundColor READ backGroundColor WRITE setBackGoundColor)
  Q_PROPERTY(QColor dp_UnlightColor READ unlightColor WRITE setUnlightColor)
  Q_PROPERTY(QColor dp_ClipSegColor READ clipSegColor WRITE setClipSegColor)
  Q_PROPERTY(QColor dp_LimiSegColor READ limiSegColor WRITE setLimiSegColor)
  Q_PROPERTY(QColor dp_NormalSegColor READ normalSegColor WRITE setNormalSegColor)
  Q_PROPERTY(bool dp_Reverse READ reverse WRITE setIsReverseMeter)
  Q_PROPERTY(int dp_ClipSegNum READ clipSegNum WRITE setClipSegNum)
  Q_PROPERTY(int dp_LimiSegNum READ limiSegNum WRITE setLimiSegNum)
  Q_PROPERTY(int dp_NormalSegNum READ getNormalNum WRITE setNormalSegNum)
  Q_PROPERTY(int dp_HeadGap READ headGap WRITE setHeadGap)

public:
  explicit CMeter(QWidget *parent = nullptr);

  int segGap() const { return dp_SegGap; }
  int fMax() const { return dp_FMax; }
  int value() const { return dp_value; }
  QColor backGroundColor() const { return tcolor::toQColor(dp_BackGroundColor, palette()); }
  QColor unlightColor() const { return tcolor::toQColor(dp_UnlightColor, palette()); }
  QColor clipSegColor() const { return tcolor::toQColor(dp_ClipSegColor, palette()); }
  QColor limiSegColor() const { return tcolor::toQColor(dp_LimiSegColor, palette()); }
  QColor normalSegColor() const { return tcolor::toQColor(dp_NormalSegColor, palette()); }
  bool reverse() const { return dp_Reverse; }
  int clipSegNum() const { return dp_ClipSegNum; }
  int limiSegNum() const { return dp_LimiSegNum; }
  int headGap() const { return dp_HeadGap; }
  int meterHeight() const { return m_meterHeight; }
  int getNormalNum() const { return dp_FMax - dp_ClipSegNum - dp_LimiSegNum; }

  void setSegmentGap(int v);
  void setHeadGap(int v);
  void SetMax(int v);
  void SetMetetvalue(int v);
  void setBackGoundColor(TColor c);
  void setBackGoundColor(const QColor &c) { setBackGoundColor(tcolor::fromQColor(c)); }
  void setBackGroundColor(TColor c) { setBackGoundColor(c); }
  void setUnlightColor(TColor c);
  void setUnlightColor(const QColor &c) { setUnlightColor(tcolor::fromQColor(c)); }
  void setClipSegColor(TColor c);
  void setClipSegColor(const QColor &c) { setClipSegColor(tcolor::fromQColor(c)); }
  void setLimiSegColor(TColor c);
  void setLimiSegColor(const QColor &c) { setLimiSegColor(tcolor::fromQColor(c)); }
  void setNormalSegColor(TColor c);
  void setNormalSegColor(const QColor &c) { setNormalSegColor(tcolor::fromQColor(c)); }
  void setIsReverseMeter(bool on);
  void setClipSegNum(int n);
  void setLimiSegNum(int n);
  void setNormalSegNum(int n) { m_storedNormal = n; }
  void SetMeterHieght(int h);

  // The picture the meter shows at its current size.
  QImage render() const;
  // The same drawing onto any painter, in the meter's coordinates.
  void render(QPainter &p) const;
  // Each returns an error text, empty when the file was written.
  QString exportImage(const QString &path, QSize size = {}, qreal ratio = 1) const;
  QString exportSvg(const QString &path) const;
  QString exportPdf(const QString &path) const;

  QSize sizeHint() const override { return {20, 161}; }

  // Segments at least one pixel high with their gaps.
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *) override;

private:
  template <typename T> void change(T &field, T v);
  ControlExport exporter() const;

  int dp_SegGap = 3;
  int dp_FMax = 16;
  int dp_value = 0;
  TColor dp_BackGroundColor = tcolor::clBlack;
  TColor dp_UnlightColor = tcolor::clGrayText;
  TColor dp_ClipSegColor = tcolor::clRed;
  TColor dp_LimiSegColor = tcolor::clYellow;
  TColor dp_NormalSegColor = tcolor::clLime;
  bool dp_Reverse = false;
  int dp_ClipSegNum = 3;
  int dp_LimiSegNum = 2;
  int dp_HeadGap = 2;
  int m_storedNormal = 11; // written for hosts, never read back
  int m_meterHeight = 15;  // kept for hosts; the drawing follows the widget height
};

} // namespace Kelvo
