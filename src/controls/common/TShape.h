#pragma once

#include "controls/common/TColor.h"

#include <QPixmap>
#include <QWidget>

// A filled outline: the pen draws the outline, the brush fills the inside. The drawing is
// composed in a cached pixmap that is rebuilt only when the shape, a colour or the size
// changes, and copied to the screen in one piece.
class TShape : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(Shape shape READ shape WRITE setShape)
  Q_PROPERTY(quint32 brushColor READ brushColor WRITE setBrushColor)
  Q_PROPERTY(quint32 penColor READ penColor WRITE setPenColor)
  Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)

public:
  enum Shape { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
  Q_ENUM(Shape)

  explicit TShape(QWidget *parent = nullptr);

  Shape shape() const { return m_shape; }
  void setShape(Shape s);
  TColor brushColor() const { return m_brushColor; }
  void setBrushColor(TColor c);
  TColor penColor() const { return m_penColor; }
  void setPenColor(TColor c);
  int penWidth() const { return m_penWidth; }
  void setPenWidth(int w);

  QSize sizeHint() const override { return {65, 65}; }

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
