#pragma once

#include "controls/common/TColor.h"

#include <QImage>
#include <QWidget>

namespace Kelvo {

// A name tag: text centred on a filled background, optionally at an angle (degrees,
// counter-clockwise; 270 reads top to bottom), inside a grooved frame.
class KELVO_CONTROLS_EXPORT CMarkLabel : public QWidget
{
  Q_OBJECT

public:
  explicit CMarkLabel(const QString &text, QWidget *parent = nullptr);

  QString text() const { return m_text; }
  TColor backColor() const { return m_backColor; }
  void setBackColor(TColor c);
  int angle() const { return m_angle; }
  void setAngle(int degrees);

  // The text (turned by the angle) inside the frame.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *) override;

private:
  void invalidate();

  QString m_text;
  TColor m_backColor = tcolor::clBtnFace;
  int m_angle = 0;
  QImage m_face;
};

} // namespace Kelvo
