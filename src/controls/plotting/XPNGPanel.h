#pragma once

#include "controls/common/TColor.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A panel that shows one of two pictures stretched over its whole area, chosen by its
// selected state, with an outline in a border colour (or in its own colour when unbordered).
class TPNGPanel : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QImage BackGroundPicture READ backGroundPicture WRITE setBackGroundImage)
  Q_PROPERTY(QImage ForeGroundPicture READ foreGroundPicture WRITE setForeGroundImage)
  Q_PROPERTY(quint32 dp_borderColor READ borderColor WRITE setBorderColor)
  Q_PROPERTY(bool dp_isBordered READ isBordered WRITE setBordered)
  Q_PROPERTY(int dp_borderWidth READ borderWidth WRITE setBorderWidth)
  Q_PROPERTY(bool dp_isSelected READ isSelected WRITE setIsSelected)
  Q_PROPERTY(quint32 Color READ color WRITE setColor)

public:
  explicit TPNGPanel(QWidget *parent = nullptr);

  const QImage &backGroundPicture() const { return m_backGround; }
  const QImage &foreGroundPicture() const { return m_foreGround; }
  TColor borderColor() const { return dp_borderColor; }
  bool isBordered() const { return dp_isBordered; }
  int borderWidth() const { return dp_borderWidth; }
  bool isSelected() const { return dp_isSelected; }
  TColor color() const { return m_color; }

  // Copy the picture in and draw the current state's picture at once (not the border).
  void setBackGroundImage(const QImage &img);
  void setForeGroundImage(const QImage &img);
  void setBorderColor(TColor c);
  void setBordered(bool b);
  void setBorderWidth(int w);
  void setIsSelected(bool b);
  // The panel's own colour: the face under the pictures and the outline of an unbordered panel.
  void setColor(TColor c);

  // Stretches the picture of the current state over the face.
  void ReCopy();
  // Composes the whole face (colour, picture, outline) off screen and shows it.
  virtual void Paint();

  // The composed face as last painted (for hosts and tests).
  const QPixmap &face() const { return m_face; }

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
