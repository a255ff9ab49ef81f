// Every control drawn on a screen of pixel ratio 1 and on one of ratio 2: at 2 the picture has
// its own detail, not the ratio-1 picture with each pixel doubled.
#include "controls/common/XPNGPanel.h"
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/ColorButton.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/MarkLabel.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Kelvo;

namespace {

// Returns the first screen of that ratio, or null if there is none. The exact comparison of
// floating-point values works because 1 and 2 are represented exactly.
QScreen *screenOfRatio(qreal ratio)
{
  for (QScreen *s : QGuiApplication::screens())
    if (s->devicePixelRatio() == ratio)
      return s;
  return nullptr;
}

// The offscreen platform takes its screens from a file: one of ratio 1 beside one of ratio 2.
// Without them the case runs again in a child process that has them; false when it ran there.
bool haveBothScreens()
{
  // The child process leaves here, since its platform setting gives it both screens; that ends the
  // chain of processes after one step.
  if (screenOfRatio(1) && screenOfRatio(2))
    return true;
  // The directory is removed when this function returns, so the child has to be finished by then;
  // the waits below see to that.
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) {
    ADD_FAILURE() << "cannot write the screen configuration";
    return false;
  }
  f.write(R"({"screens": [
    {"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96,
     "logicalBaseDpi": 96, "dpr": 1},
    {"name": "two", "x": 1600, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96,
     "logicalBaseDpi": 96, "dpr": 2}]})");
  // Closing flushes the text to disk before the child reads it.
  f.close();
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcess child;
  childprocess::endWithTest(child);
  child.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  child.setProcessEnvironment(env);
  // The filter names this one test in full, including the prefix and row name of a parameterized
  // one, so the child runs just the case that asked for it.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  const bool ended = child.waitForFinished(120000);
  if (!ended)
    child.kill();
  // After a kill this waits for the process to be gone, so that its output and exit code can be
  // read. If the child had already ended it returns at once.
  child.waitForFinished();
  const std::string out = child.readAll().toStdString();
  EXPECT_TRUE(ended) << out;
  EXPECT_EQ(child.exitCode(), 0) << out;
  // An exit code of 0 is not enough, as a filter that matches no test can also end with 0. The
  // summary line shows that exactly one test ran and passed.
  EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
  return false;
}

// Whether the image is made of uniform 2 x 2 blocks, as a ratio-1 picture enlarged is.
bool onlyDoubledPixels(const QImage &image)
{
  // RGB32 has four bytes per pixel, which the QRgb casts below rely on; it also leaves
  // transparency out of the comparison.
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  // Goes block by block from the top-left corner. An odd last row or column belongs to no full
  // block and is not looked at.
  for (int y = 0; y + 1 < img.height(); y += 2) {
    const auto *a = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    const auto *b = reinterpret_cast<const QRgb *>(img.constScanLine(y + 1));
    for (int x = 0; x + 1 < img.width(); x += 2)
      if (a[x] != a[x + 1] || a[x] != b[x] || a[x] != b[x + 1])
        return false;
  }
  // A picture of a single colour ends here too, so a control that draws nothing but its background
  // fails the scale test.
  return true;
}

Liner line(const QString &id, LineDoter pts)
{
  Liner l;
  l.LineID = id;
  l.points = std::move(pts);
  l.LineColor = tcolor::clLime;
  return l;
}

// A picture of twice the panel's pixels with one-pixel stripes.
QImage finePicture(QSize logical)
{
  // Colours alternate in both directions: (0, 0) is yellow, (1, 0) and (0, 1) are dark blue. No 2
  // x 2 block is uniform, so a panel that shows the picture pixel for pixel at ratio 2 cannot pass
  // for a doubled one.
  QImage img(logical * 2, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixelColor(x, y, (x + y) % 2 ? QColor(Qt::darkBlue) : QColor(Qt::yellow));
  return img;
}

// A control to draw and the name its test gets. make() creates the control as a child of host,
// which owns it; names must be unique and made of letters, digits or underscores, as they become
// test names.
struct ScaleRow
{
  const char *name;
  std::function<QWidget *(QWidget *host)> make;
};

const ScaleRow kRows[] = {
    {"Led",
     [](QWidget *h) {
       auto *led = new XLed(h);
       led->setShape(TShape::Circle);
       led->setActive(true);
       return led;
     }},
    {"MarkLabel", [](QWidget *h) { return new CMarkLabel(QStringLiteral("Net 5"), h); }},
    {"ColorButton",
     [](QWidget *h) {
       auto *b = new CColorButton(h);
       b->setText(QStringLiteral("BYPASS"));
       b->resize(70, 24);
       return b;
     }},
    {"Matrix", [](QWidget *h) { return new CMatrix(h); }},
    {"Ducker", [](QWidget *h) { return new CDuckerControl(h); }},
    {"FilterPanel",
     [](QWidget *h) {
       auto *p = new CFilterBCPanel(h);
       p->Loaded();
       return p;
     }},
    {"Module",
     [](QWidget *h) {
       auto *m = new CDeveModule(h);
       m->appID = 6;
       m->layoutSmallLedDev();
       m->Paint();
       return m;
     }},
    {"ImagePanel",
     [](QWidget *h) {
       auto *p = new TPNGPanel(h);
       // The picture is sized from the panel's default size, so it has exactly two pixels for one
       // of the panel's in each direction.
       p->setForeGroundImage(finePicture(p->size()));
       return p;
     }},
    {"LineDrawer",
     [](QWidget *h) {
       auto *c = new CLineDrawer(h);
       c->resize(300, 200);
       c->lastMouse = QPoint(290, 190);
       c->appendLine(line(QStringLiteral("240315093056781"), {{20, 30}, {200, 170}}));
       c->Redraw();
       return c;
     }},
    {"FrequencyPlot",
     [](QWidget *h) {
       auto *p = new CLFFt(h);
       std::vector<double> x, y;
       // 400 points with x from 278 up to about 1022 and y swinging between -70 and -10, a curve
       // with slopes that show detail at ratio 2.
       for (int i = 0; i < 400; ++i) {
         x.push_back(278 + i * (1024.0 - 278) / 400);
         y.push_back(-40 + 30 * std::sin(i / 15.0));
       }
       p->FFTDraw(x.data(), y.data(), int(x.size()), 1, tcolor::clYellow, plot::Lines);
       return p;
     }},
    {"Meter",
     [](QWidget *h) {
       auto *m = new CMeter(h);
       m->SetMetetvalue(10);
       return m;
     }},
    {"Dynamics",
     [](QWidget *h) {
       auto *d = new CLimitDGSlider(h);
       d->setGdThresholdPos(20);
       d->setGdRatioPos(8);
       return d;
     }},
};

class ControlScale : public ::testing::TestWithParam<ScaleRow>
{
};

} // namespace

TEST_P(ControlScale, DrawsItsOwnPixelsAtRatioTwo)
{
  // False means the child has already run the case, or that a failure is recorded, so the body
  // must stop here: this process lacks the screens.
  if (!haveBothScreens())
    return;
  QWidget host;
  QWidget *control = GetParam().make(&host);
  host.resize(control->size());
  // Asking for the id creates the native window without showing it, so the host has a window to
  // move between screens.
  host.winId();

  host.setScreen(screenOfRatio(1));
  const QImage one = control->grab().toImage();
  ASSERT_EQ(one.size(), control->size());

  // Moved to the other screen, the control draws again at that screen's ratio.
  host.setScreen(screenOfRatio(2));
  // The child takes its ratio from the host's window, so this confirms that the move took effect
  // before anything is drawn.
  ASSERT_EQ(control->devicePixelRatio(), 2);
  const QImage two = control->grab().toImage();
  // A grab is measured in device pixels: a control of 70 x 24 gives 140 x 48 here.
  ASSERT_EQ(two.size(), control->size() * 2);
  EXPECT_FALSE(onlyDoubledPixels(two)) << "the ratio-2 picture is the ratio-1 one enlarged";

  // And back: the ratio-1 picture is the one it was.
  host.setScreen(screenOfRatio(1));
  // Compared pixel by pixel, so a picture kept from ratio 2 and scaled down would show up here.
  EXPECT_EQ(control->grab().toImage(), one);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlScale, ::testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// The widths of the runs of `colour` along row `y` (or column `x` when `y` is negative).
std::vector<int> runs(const QImage &img, int x, int y, const QColor &colour)
{
  std::vector<int> out;
  int run = 0;
  // A y of zero or more selects the row and ignores x; a negative y selects column x.
  const int n = y >= 0 ? img.width() : img.height();
  // The loop takes one step past the end so that a run touching the edge is still stored. Pixels
  // on, on, off, on give 2 at i = 2 and 1 at i = 4. The i < n test comes first and keeps
  // pixelColor() inside the image.
  for (int i = 0; i <= n; ++i) {
    const bool on = i < n && img.pixelColor(y >= 0 ? i : x, y >= 0 ? y : i) == colour;
    if (on) {
      ++run;
    } else if (run) {
      out.push_back(run);
      run = 0;
    }
  }
  return out;
}

// An outline of `width` device pixels on every side, the fill inside it.
void expectOutline(const QImage &img, int width, const QColor &pen, const QColor &fill)
{
  const int w = img.width(), h = img.height();
  // A single run as long as the side means the line has no gap. For width 2 on an 86 x 50 image
  // this covers rows 0, 1, 48 and 49 and columns 0, 1, 84 and 85.
  for (int i = 0; i < width; ++i) {
    EXPECT_EQ(runs(img, 0, i, pen), std::vector<int>{w}) << "top row " << i;
    EXPECT_EQ(runs(img, 0, h - 1 - i, pen), std::vector<int>{w}) << "bottom row " << i;
    EXPECT_EQ(runs(img, i, -1, pen), std::vector<int>{h}) << "left column " << i;
    EXPECT_EQ(runs(img, w - 1 - i, -1, pen), std::vector<int>{h}) << "right column " << i;
  }
  // The first pixels inside the outline at two opposite corners, (2, 2) and (83, 47) in that
  // example. A thicker outline would put the pen colour there, so pen and fill must differ.
  EXPECT_EQ(img.pixelColor(width, width), fill);
  EXPECT_EQ(img.pixelColor(w - 1 - width, h - 1 - width), fill);
}

} // namespace

// At ratio 2 the LED fills its 86 x 50 device pixels with a 2-pixel outline on every side, the
// FBC panel's indicators too; the plot's grid lines are one device pixel wide each.
TEST(ControlScaleExact, OutlinesAndHairlinesAtRatioTwo)
{
  if (!haveBothScreens())
    return;
  QWidget host;
  auto *led = new XLed(&host);
  led->resize(43, 25);
  led->setActive(true);
  auto *panel = new CFilterBCPanel(&host);
  panel->move(0, 30);
  auto *plot = new CLFFt(&host);
  plot->move(0, 120);
  plot->resize(300, 250);
  // With ticks and axis lines off, the red found along the sampled row and column comes from the
  // grid.
  plot->SetShowHorzTicks(false);
  plot->SetShowVertTicks(false);
  plot->SetAxisStyle(plot::None);
  plot->SetGridColor(tcolor::clRed);
  host.resize(1000, 400);
  host.winId();
  host.setScreen(screenOfRatio(2));
  ASSERT_EQ(led->devicePixelRatio(), 2);

  const QImage one = led->grab().toImage();
  ASSERT_EQ(one.size(), QSize(86, 50));
  expectOutline(one, 2, Qt::black, QColor(0, 255, 0));
  const QImage indicator = panel->filterLed(0)->grab().toImage();
  ASSERT_EQ(indicator.size(), panel->filterLed(0)->size() * 2);
  // The indicator's fill is read from its own centre, so this checks the outline and that the fill
  // reaches the corners, whatever its colour.
  expectOutline(indicator, 2, panel->filterLed(0)->penColor(),
                indicator.pixelColor(indicator.width() / 2, indicator.height() / 2));

  const QImage chart = plot->grab().toImage();
  // ScreenRect is in logical pixels while the grab is in device pixels, hence the factor 2 below.
  const QRect page = plot->page(PlotPage).ScreenRect;
  const QColor red(255, 0, 0);
  // The row must lie between two horizontal grid lines, or it would be one long red run. The + 1
  // takes the second device row of the logical pixel.
  const std::vector<int> across = runs(chart, 0, 2 * (page.top() + page.height() / 3) + 1, red);
  const std::vector<int> down = runs(chart, 2 * (page.left() + 7) + 1, -1, red);
  // Without this a chart with no grid would pass, as zero runs of width 1 equal zero runs in
  // total.
  ASSERT_GE(across.size(), 4u);
  ASSERT_GE(down.size(), 4u);
  EXPECT_EQ(std::count(across.begin(), across.end(), 1), int(across.size()));
  EXPECT_EQ(std::count(down.begin(), down.end(), 1), int(down.size()));
}
