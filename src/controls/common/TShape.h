#pragma once

#include "controls/common/TColor.h"

#include <QPixmap>
#include <QWidget>

namespace Kelvo {

// A filled outline: the pen draws the outline, the brush fills the inside. The drawing is
// composed in a cached pixmap that is rebuilt only when the shape, a colour or the size
// changes, and copied to the screen in one piece.
class KELVO_CONTROLS_EXPORT TShape : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(Shape shape READ shape WRITE setShape)
  Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
  Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
  Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)

public:
  enum Shape { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
  Q_ENUM(Shape)

  explicit TShape(QWidget *parent = nullptr);

  Shape shape() const { return m_shape; }
  void setShape(Shape s);
  QColor brushColor() const { return tcolor::toQColor(m_brushColor, palette()); }
  void setBrushColor(TColor c);
  void setBrushColor(const QColor &c) { setBrushColor(tcolor::fromQColor(c)); }
  QColor penColor() const { return tcolor::toQColor(m_penColor, palette()); }
  void setPenColor(TColor c);
  void setPenColor(const QColor &c) { setPenColor(tcolor::fromQColor(c)); }
  int penWidth() const { return m_penWidth; }
  void setPenWidth(int w);

  QSize sizeHint() const override { return {65, 65}; }

  QSize minimumSizeHint() const override { return {4, 4}; }

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *) override;

private:
  void invalidate();
  void renderCache();

  Shape m_shape = Rectangle;
  TColor m_brushColor = tcolor::clWhite;
  TColor m_penColor = tcolor::clBlack;
  int m_penWidth = 1;
  QPixmap m_cache;
};

} // namespace Kelvo
