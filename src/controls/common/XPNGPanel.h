#pragma once

#include "controls/common/TColor.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace Kelvo {

// A panel that shows one of two pictures stretched over its whole area, chosen by its
// selected state, with an outline in a border colour (or in its own colour when unbordered).
class KELVO_CONTROLS_EXPORT TPNGPanel : public QWidget
{
  Q_OBJECT
  // Pixmaps for Designer's image chooser; the panel keeps the pictures as images.
  Q_PROPERTY(QPixmap BackGroundPicture READ backGroundPixmap WRITE setBackGroundImage)
  Q_PROPERTY(QPixmap ForeGroundPicture READ foreGroundPixmap WRITE setForeGroundImage)
  Q_PROPERTY(QColor dp_borderColor READ borderColor WRITE setBorderColor)
  Q_PROPERTY(bool dp_isBordered READ isBordered WRITE setBordered)
  Q_PROPERTY(int dp_borderWidth READ borderWidth WRITE setBorderWidth)
  Q_PROPERTY(bool dp_isSelected READ isSelected WRITE setIsSelected)
  Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
  explicit TPNGPanel(QWidget *parent = nullptr);

  const QImage &backGroundPicture() const { return m_backGround; }
  const QImage &foreGroundPicture() const { return m_foreGround; }
  QPixmap backGroundPixmap() const { return QPixmap::fromImage(m_backGround); }
  QPixmap foreGroundPixmap() const { return QPixmap::fromImage(m_foreGround); }
  QColor borderColor() const { return tcolor::toQColor(dp_borderColor, palette()); }
  bool isBordered() const { return dp_isBordered; }
  int borderWidth() const { return dp_borderWidth; }
  bool isSelected() const { return dp_isSelected; }
  QColor color() const { return tcolor::toQColor(m_color, palette()); }

  // Copy the picture in and draw the current state's picture at once (not the border).
  void setBackGroundImage(const QImage &img);
  void setForeGroundImage(const QImage &img);
  void setBackGroundImage(const QPixmap &pm) { setBackGroundImage(pm.toImage()); }
  void setForeGroundImage(const QPixmap &pm) { setForeGroundImage(pm.toImage()); }
  void setBorderColor(TColor c);
  void setBorderColor(const QColor &c) { setBorderColor(tcolor::fromQColor(c)); }
  void setBordered(bool b);
  void setBorderWidth(int w);
  void setIsSelected(bool b);
  // The panel's own colour: the face under the pictures and the outline of an unbordered panel.
  void setColor(TColor c);
  void setColor(const QColor &c) { setColor(tcolor::fromQColor(c)); }

  // Stretches the picture of the current state over the face.
  void ReCopy();
  // Composes the whole face (colour, picture, outline) off screen and shows it.
  virtual void Paint();

  // The composed face as last painted (for hosts and tests).
  const QPixmap &face() const { return m_face; }

  // The described panel; the picture is stretched to any size.
  QSize sizeHint() const override { return {185, 41}; }
  QSize minimumSizeHint() const override { return {8, 8}; }

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *) override;

private:
  void ensureFace();

  QImage m_backGround;
  QImage m_foreGround;
  TColor dp_borderColor = tcolor::clBtnFace;
  bool dp_isBordered = false;
  int dp_borderWidth = 1;
  bool dp_isSelected = false;
  TColor m_color = tcolor::clBtnFace;
  QPixmap m_face;
};

} // namespace Kelvo
