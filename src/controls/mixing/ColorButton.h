#pragma once

#include "controls/common/TColor.h"

#include <QImage>
#include <QPushButton>

namespace Kelvo {

// A push button that shows its own colour: a bevelled face filled with `color`. It takes the
// keyboard focus (Space or Enter press it) and shows it as a dotted frame over the face.
// Disabled buttons keep their colour and grey their caption.
class KELVO_CONTROLS_EXPORT CColorButton : public QPushButton
{
  Q_OBJECT

public:
  explicit CColorButton(QWidget *parent = nullptr);

  TColor color() const { return m_color; }
  void setColor(TColor c);
  // The owner's number for this button (its index in the owner's table).
  int tag() const { return m_tag; }
  void setTag(int t) { m_tag = t; }

  // The caption inside the bevel.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent *) override;
  void keyPressEvent(QKeyEvent *e) override;

private:
  void compose();

  TColor m_color = tcolor::clBtnFace;
  int m_tag = 0;
  QImage m_face;
  quint64 m_faceKey = ~0ull;
};

} // namespace Kelvo
