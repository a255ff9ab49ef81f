#pragma once

#include "controls/common/TColor.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <memory>

namespace Kelvo {

// An off-screen image drawn with a pen and a brush that keep their state between calls and
// a current pen position (move-to / line-to), as the line drawer composes its picture.
class KELVO_CONTROLS_EXPORT PenCanvas
{
public:
  QImage &image() { return m_image; }
  const QImage &image() const { return m_image; }
  // Grows or shrinks the image (`size` logical, at `ratio` device pixels each); new areas are
  // filled with `fill`, old content stays.
  void resize(const QSize &size, TColor fill, qreal ratio = 1);
  // Whether the image is of logical `size` at `ratio`.
  bool fits(const QSize &size, qreal ratio) const;
  void fillRect(const QRect &r, TColor c);

  // While a Batch lives, every stroke goes through one painter kept open on the image,
  // instead of one painter per stroke; the image must not be resized meanwhile.
  class Batch
  {
  public:
    explicit Batch(PenCanvas &canvas);
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

  private:
    PenCanvas &m_canvas;
  };

  void moveTo(const QPoint &p) { m_pos = p; }
  void lineTo(const QPoint &p);
  QPoint position() const { return m_pos; }
  // Through `n` points; the pen position is left alone.
  void polyline(const QPoint *pts, int n);
  // Outline in the pen, inside in the brush.
  void ellipse(const QRect &bounds);
  // Outline in the pen only; what lies inside stays.
  void ring(const QRect &bounds);
  void rectangle(const QRect &bounds);

  TColor penColor = tcolor::clBlack;
  int penWidth = 1;
  Qt::PenStyle penStyle = Qt::SolidLine;
  TColor brushColor = tcolor::clWhite;
  // Smooth edges on lines; a line in the brush colour (wiping one out) is drawn without them
  // and a pixel wider each side, so it takes the smoothed edges away too.
  bool antialiased = false;

private:
  QPen pen() const;
  void prepare(QPainter &painter) const;
  // Runs `draw` with the batch's painter, or with one of its own.
  template <class Draw> void paint(Draw &&draw)
  {
    if (m_batch) {
      draw(*m_batch);
      return;
    }
    QPainter painter(&m_image);
    draw(painter);
  }

  QImage m_image;
  QPoint m_pos;
  std::unique_ptr<QPainter> m_batch;
};

} // namespace Kelvo
