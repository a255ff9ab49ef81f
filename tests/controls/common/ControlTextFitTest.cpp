// Every control at its defaults, drawn at device pixel ratios 1 and 2: each text's ink lies
// inside its item (and the parts of the control that show it) and apart from every other text.
#include "controls/common/ControlFont.h"
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/ColorButton.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/MarkLabel.h"
#include "controls/plotting/AxisTicks.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FloatFormat.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/topology/DevePanel.h"
#include "support/NamedRows.h"

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

// One text as its item draws it, in the control's coordinates.
struct TextItem
{
  // Names the item in failure messages, such as its class and text.
  QString where;
  QString text;
  QFont font;
  // In logical pixels, like container. A positioned text uses only the top-left corner, so its
  // size does not matter.
  QRectF frame; // laid out in this box by `align`; or at its top-left when `positioned`
  int align = Qt::AlignCenter;
  bool positioned = false;
  int angle = 0;    // turned about the frame's centre, counter-clockwise
  QRectF container; // the ink must stay inside
};

// Where the text leaves ink, found by drawing it unclipped at the ratio.
QRectF inkRect(const TextItem &t, qreal dpr)
{
  // The margin of 60 leaves room for ink that runs out of its box, so that an overflow is measured
  // and not cut off by the image's edge.
  const QRectF area = t.container.united(t.frame).adjusted(-60, -60, 60, 60);
  QImage img((area.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  // Lets the painter work in logical coordinates while the image holds dpr times as many pixels
  // each way.
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter p(&img);
    p.translate(-area.topLeft());
    p.setFont(t.font);
    p.setPen(Qt::black);
    if (t.angle != 0) {
      p.translate(t.frame.center());
      // QPainter turns clockwise for positive angles, so the sign is reversed to turn
      // counter-clockwise.
      p.rotate(-t.angle);
      // The double remainder brings negative angles into 0 to 179: -90 gives -90, then 90, and 270
      // gives 90 as well. Both count as sideways.
      const bool sideways = ((t.angle % 180) + 180) % 180 == 90;
      // The painter is already turned, so a sideways text needs its box with width and height
      // swapped: a frame of 20 x 100 is laid out as 100 x 20.
      const QSizeF box = sideways ? t.frame.size().transposed() : t.frame.size();
      p.drawText(QRectF(QPointF(-box.width() / 2, -box.height() / 2), box), t.align, t.text);
    } else if (t.positioned) {
      // This form of drawText() takes the baseline, so the ascent is added to get there from the
      // top of the text.
      p.drawText(QPointF(t.frame.left(), t.frame.top() + QFontMetrics(t.font).ascent()), t.text);
    } else {
      p.drawText(t.frame, t.align, t.text);
    }
  }
  // Starts with an inverted box, so the first inked pixel sets all four bounds and x1 stays -1 if
  // there is none.
  int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(line[x]) > 0) {
        // Any trace of alpha counts, so the faint edge pixels of smoothed glyphs belong to the
        // ink.
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  // A text that leaves no ink gives a null rectangle. QRectF::contains() answers false for one, so
  // the fit test reports it.
  if (x1 < 0)
    return {};
  // The bounds are inclusive, hence the + 1: at ratio 2, columns 10 to 13 give a left edge of 5
  // and a width of 2. The shift then returns to the control's coordinates.
  return QRectF(x0 / dpr, y0 / dpr, (x1 + 1 - x0) / dpr, (y1 + 1 - y0) / dpr)
      .translated(area.topLeft());
}

// The part of `w` that shows: its rectangle cut by each parent up to the control.
QRectF shownRect(const QWidget *w, const QWidget *control)
{
  QRect r(w->mapTo(control, QPoint(0, 0)), w->size());
  // A child may reach beyond its parent, which clips it, so each ancestor's rectangle is cut in as
  // well. The control's own is applied last.
  for (const QWidget *p = w->parentWidget(); p && p != control; p = p->parentWidget())
    r &= QRect(p->mapTo(control, QPoint(0, 0)), p->size());
  return QRectF(r & control->rect());
}

// Moves a rectangle from the widget's coordinates to the control's, the system in which all items
// are compared.
QRectF mapped(const QWidget *w, const QWidget *control, const QRect &r)
{
  return QRectF(r.translated(w->mapTo(control, QPoint(0, 0))));
}

// The texts of a control's child widgets.
std::vector<TextItem> widgetTexts(QWidget *control)
{
  std::vector<TextItem> out;
  // The search goes down through nested children but leaves out the control itself. isVisibleTo()
  // skips children that are hidden within the control.
  for (QWidget *w : control->findChildren<QWidget *>()) {
    if (!w->isVisibleTo(control))
      continue;
    TextItem t;
    t.font = w->font();
    t.container = shownRect(w, control);
    t.where = QString::fromLatin1(w->metaObject()->className());
    if (auto *l = qobject_cast<QLabel *>(w)) {
      t.text = l->text();
      t.frame = mapped(w, control, l->contentsRect());
      t.align = int(l->alignment());
    } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(r);
      opt.text = r->text();
      t.text = r->text();
      // The style gives the part beside the radio indicator, so the text is laid out where the
      // style would put it.
      t.frame =
          mapped(w, control, r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r));
      t.align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *b = qobject_cast<CColorButton *>(w)) {
      t.text = b->text();
      t.frame = mapped(w, control, b->rect().adjusted(0, 0, -1, -1));
    } else if (auto *m = qobject_cast<CMarkLabel *>(w)) {
      t.text = m->text();
      t.frame = mapped(w, control, m->rect());
      t.angle = m->angle();
    }
    // A widget of none of the four kinds above has set no text and drops out here, as do empty
    // labels.
    if (!t.text.isEmpty()) {
      t.where += QStringLiteral(" \"%1\"").arg(t.text);
      out.push_back(t);
    }
  }
  return out;
}

// The texts on the pages of a painted frequency plot.
std::vector<TextItem> plotTexts(CLFFt &plot)
{
  std::vector<TextItem> out;
  // Turns a position within a page into a TextItem. The ink has to stay within the part of the
  // page that lies on the plot.
  const auto add = [&](PageId id, const QString &text, QPoint pos) {
    const TPaintPage &page = plot.page(id);
    TextItem t;
    t.where = QStringLiteral("plot page %1 \"%2\"").arg(int(id)).arg(text);
    t.text = text;
    t.font = page.font;
    t.positioned = true;
    t.frame = QRectF(page.ScreenRect.topLeft() + pos, QSizeF(1, 1));
    t.container = QRectF(page.ScreenRect & plot.rect());
    out.push_back(t);
  };
  // The labels are computed from the plot's own maps, ranges and formats, so the plot must have
  // been painted first for these to be up to date.
  const QFontMetrics xfm(plot.page(XLabelPage).font), yfm(plot.page(YLabelPage).font);
  for (const axis::Label &l : axis::frequencyAxisLabels(plot.xMap(), xfm))
    add(XLabelPage, l.text, l.pos);
  for (const axis::Label &l :
       axis::levelAxisLabels(plot.yMap(), plot.yAxisFormat(), plot.yMin(), plot.yMax(),
                             plot.numHorzGrid(), plot.yLabelFormat(), plot.yLabelPrecision(),
                             plot.yLabelDigits(), yfm, plot.page(YLabelPage).width()))
    add(YLabelPage, l.text, l.pos);
  const QFontMetrics cfm(plot.page(CoordPage).font);
  add(CoordPage,
      QStringLiteral("x = ") + floatToStrF(plot.mouseX(), plot.xLabelFormat(),
                                           plot.xLabelPrecision(), plot.xLabelDigits()),
      {0, 0});
  // The second line starts three pixels below the height of the first: with a font height of 13 it
  // would begin at 16.
  add(CoordPage,
      QStringLiteral("y = ") + floatToStrF(plot.mouseY(), plot.yLabelFormat(),
                                           plot.yLabelPrecision(), plot.yLabelDigits()),
      {0, cfm.height() + 3});
  return out;
}

// A control at its defaults and whether it shows text. As with the scale rows, the host owns what
// make() returns.
struct ControlCase
{
  const char *name;
  std::function<QWidget *(QWidget *host)> make;
  bool hasText;
};

// Builds a module for one appID, which is set before the layout and the painting so that both work
// with it.
CDeveModule *moduleOf(QWidget *host, int appID)
{
  auto *m = new CDeveModule(host);
  m->appID = appID;
  m->layoutSmallLedDev();
  m->Paint();
  return m;
}

class ControlTextFit : public ::testing::TestWithParam<ControlCase>
{
};

} // namespace

TEST_P(ControlTextFit, TextsStayInsideTheirItemsAndApart)
{
  QWidget host;
  host.resize(1200, 600);
  QWidget *control = GetParam().make(&host);
  host.show();
  // The picture is dropped; grabbing makes the control lay out and paint itself, so the positions
  // read next are final.
  control->grab();
  std::vector<TextItem> texts = widgetTexts(control);
  // A plot paints its texts itself and not through child widgets, so they are worked out
  // separately.
  if (auto *plot = qobject_cast<CLFFt *>(control))
    texts = plotTexts(*plot);
  // Checks both directions. An empty list would let the loops below pass without testing anything,
  // and a control listed as having no text must not have gained one.
  EXPECT_EQ(!texts.empty(), GetParam().hasText);

  // The ink is measured anew for each ratio, as glyphs fall on the pixel grid differently.
  for (const qreal dpr : {1.0, 2.0}) {
    SCOPED_TRACE(dpr == 1 ? "ratio 1" : "ratio 2");
    std::vector<QRectF> inks;
    for (const TextItem &t : texts) {
      const QRectF ink = inkRect(t, dpr);
      EXPECT_TRUE(t.container.contains(ink))
          << t.where.toStdString() << " is clipped: ink " << ink.left() << "," << ink.top() << " "
          << ink.width() << "x" << ink.height() << " in " << t.container.left() << ","
          << t.container.top() << " " << t.container.width() << "x" << t.container.height();
      inks.push_back(ink);
    }
    // Takes each pair once. Boxes that only touch do not count as intersecting: ink ending at 20
    // beside ink starting at 20 passes.
    for (std::size_t i = 0; i < inks.size(); ++i)
      for (std::size_t j = i + 1; j < inks.size(); ++j)
        EXPECT_FALSE(inks[i].intersects(inks[j]))
            << texts[i].where.toStdString() << " runs into " << texts[j].where.toStdString();
  }
}

// The modules differ only in appID, apart from HvxModule, which is a class of its own and so is
// built here without moduleOf().
INSTANTIATE_TEST_SUITE_P(
    Defaults, ControlTextFit,
    ::testing::Values(ControlCase{"Matrix", [](QWidget *h) { return new CMatrix(h); }, true},
                      ControlCase{"Ducker", [](QWidget *h) { return new CDuckerControl(h); }, true},
                      ControlCase{"FilterPanel",
                                  [](QWidget *h) {
                                    auto *p = new CFilterBCPanel(h);
                                    p->Loaded();
                                    return p;
                                  },
                                  true},
                      ControlCase{"Tolvex", [](QWidget *h) { return moduleOf(h, 6); }, true},
                      ControlCase{"QZR", [](QWidget *h) { return moduleOf(h, 16); }, true},
                      ControlCase{"ZEK480", [](QWidget *h) { return moduleOf(h, 9); }, true},
                      ControlCase{"HV7", [](QWidget *h) { return moduleOf(h, 4); }, true},
                      ControlCase{"Router", [](QWidget *h) { return moduleOf(h, 20); }, true},
                      ControlCase{"HeadModule", [](QWidget *h) { return moduleOf(h, 153); }, true},
                      ControlCase{"HvxModule",
                                  [](QWidget *h) {
                                    auto *m = new CDeveHVX(h);
                                    m->appID = 4;
                                    m->layoutSmallLedDev();
                                    return m;
                                  },
                                  true},
                      ControlCase{"FrequencyPlot", [](QWidget *h) { return new CLFFt(h); }, true},
                      ControlCase{"Meter", [](QWidget *h) { return new CMeter(h); }, false},
                      ControlCase{"Dynamics", [](QWidget *h) { return new CLimitDGSlider(h); },
                                  false},
                      ControlCase{"Led", [](QWidget *h) { return new XLed(h); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ControlFont, IsTheTahomaMetricFaceWhereInstalled)
{
  // QFont holds what was asked for, QFontInfo what was really matched. The family is therefore
  // checked through QFontInfo, and only where the font file exists; elsewhere a substitute is
  // accepted.
  const QFont f = controlfont::face();
  EXPECT_EQ(f.pixelSize(), 11);
  if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Tahoma"));
  }
}
