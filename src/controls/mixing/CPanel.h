#pragma once

#include <QImage>
#include <QWidget>

namespace Kelvo {

// A bordered panel whose whole face (background, border, the subclass's own drawing) is
// composed in an off-screen image and copied in one piece. Base of the mixing controls.
class KELVO_CONTROLS_EXPORT CPanel : public QWidget
{
  Q_OBJECT

public:
  enum Border { Raised, Grooved };

  explicit CPanel(Border border, QWidget *parent = nullptr);

protected:
  // Drops the composed face; the next paint composes it again.
  void invalidateDrawing();
  // Draws on top of background and border. The default draws nothing.
  virtual void paintContent(QPainter &p);

  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *) override;

private:
  Border m_border;
  QImage m_face;
};

} // namespace Kelvo
