// Export of the plotting controls to PNG, SVG and PDF: vector files hold the curve as a path
// and the labels as text, the PDF looks like the PNG, and a target that cannot be written is
// refused before anything is written.
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "support/ChildProcess.h"
#include "support/ReferenceImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace Kelvo;

namespace {

struct ExportedPlot : ::testing::Test
{
  QTemporaryDir dir;
  CLFFt plot;

  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    plot.resize(300, 250);
    plot.SetXAxisFormat(plot::Log);
    plot.SetXAutoScale(false);
    plot.SetYAutoScale(false);
    plot.SetXYMinMax(20, 20000, -100, 10);
    std::vector<double> x(200), y(200);
    for (int i = 0; i < 200; ++i) {
      x[std::size_t(i)] = 20 * std::pow(1000.0, i / 199.0);
      y[std::size_t(i)] = -50 + 30 * std::sin(i / 20.0);
    }
    plot.FFTDraw(x.data(), y.data(), 200, 1, tcolor::clLime, plot::Lines);
    plot.setBlockNum(1);
    plot.DrawBlock(-40, 1000, 0x202020, 0xFF8000, 0xFFFFFF, 0, 1, false);
  }
  QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

// The shapes and texts of an SVG file; a shape's stroke and width are its own or those of
// the nearest group around it. Fails the test on bad XML.
struct SvgShape
{
  QString element, stroke, strokeWidth, d;
};

struct SvgContent
{
  std::vector<SvgShape> shapes;
  QStringList texts;
};

SvgContent readSvg(const QString &file)
{
  SvgContent out;
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  std::vector<QXmlStreamAttributes> groups;
  const auto inherited = [&](const QXmlStreamAttributes &own, const char *name) {
    if (own.hasAttribute(QLatin1String(name)))
      return own.value(QLatin1String(name)).toString();
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
      if (g->hasAttribute(QLatin1String(name)))
        return g->value(QLatin1String(name)).toString();
    return QString();
  };
  const QStringList shapes{"path", "rect", "polyline", "polygon", "line", "ellipse", "circle"};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
      groups.pop_back();
    if (token != QXmlStreamReader::StartElement)
      continue;
    const QString name = xml.name().toString();
    const QXmlStreamAttributes a = xml.attributes();
    if (name == QLatin1String("g"))
      groups.push_back(a);
    else if (shapes.contains(name))
      out.shapes.push_back({name, inherited(a, "stroke").toLower(), inherited(a, "stroke-width"),
                            a.value(QLatin1String("d")).toString()});
    else if (name == QLatin1String("text"))
      out.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
  return out;
}

} // namespace

TEST_F(ExportedPlot, SvgHoldsTheCurveAsOnePathAndTheLabelsAsText)
{
  ASSERT_EQ(plot.exportSvg(path("plot.svg")), QString());
  const SvgContent svg = readSvg(path("plot.svg"));
  // The curve: one path stroked in its colour with the 3-pixel pen, a segment per step.
  const auto curve = std::find_if(svg.shapes.begin(), svg.shapes.end(), [](const SvgShape &s) {
    return s.element == QLatin1String("path") && s.stroke == QLatin1String("#00ff00") &&
           s.strokeWidth == QLatin1String("3") && s.d.count(QLatin1Char('L')) > 100;
  });
  EXPECT_NE(curve, svg.shapes.end()) << "no curve path among " << svg.shapes.size() << " shapes";
  EXPECT_TRUE(svg.texts.contains(QStringLiteral("10dB"))) << qPrintable(svg.texts.join('|'));
  EXPECT_TRUE(svg.texts.contains(QStringLiteral("-100dB"))) << qPrintable(svg.texts.join('|'));
  EXPECT_TRUE(svg.texts.contains(QStringLiteral("1")));
}

// Both come from the same drawing; the PDF rasterised again by poppler may differ from the
// PNG only where text and edges are smoothed differently: at most 4 % of the pixels by more
// than 96 in a channel.
TEST_F(ExportedPlot, PdfRenderedBackMatchesThePngExport)
{
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils, installed by scripts/setup) is not on PATH";
  ASSERT_EQ(plot.exportImage(path("plot.png")), QString());
  ASSERT_EQ(plot.exportPdf(path("plot.pdf")), QString());
  QProcess render;
  childprocess::endWithTest(render);
  render.start(pdftoppm,
               {QStringLiteral("-scale-to-x"), QStringLiteral("300"), QStringLiteral("-scale-to-y"),
                QStringLiteral("250"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                path("plot.pdf"), path("back")});
  ASSERT_TRUE(render.waitForFinished(30000)) << "pdftoppm did not finish";
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().constData();
  const QImage png(path("plot.png")), back(path("back.png"));
  ASSERT_EQ(png.size(), QSize(300, 250));
  ASSERT_EQ(back.size(), png.size());
  const referenceimage::Difference d = referenceimage::compare(png, back, 96);
  EXPECT_LE(d.share, 0.04) << d.pixels << " pixels differ, the first at (" << d.first.x() << ", "
                           << d.first.y() << ")";
}

TEST_F(ExportedPlot, PngHasTheChosenSizeAndPixelRatio)
{
  ASSERT_EQ(plot.exportImage(path("big.png"), QSize(150, 125), 2), QString());
  EXPECT_EQ(QImage(path("big.png")).size(), QSize(300, 250));
  ASSERT_EQ(plot.exportImage(path("same.png")), QString());
  EXPECT_EQ(QImage(path("same.png")).size(), QSize(300, 250));
  // The screen keeps what it showed: exporting draws nothing onto it.
  const QImage before = plot.screen().copy();
  ASSERT_EQ(plot.exportSvg(path("again.svg")), QString());
  EXPECT_EQ(plot.screen(), before);
}

TEST_F(ExportedPlot, TargetsThatCannotBeWrittenAreRefusedBeforeWriting)
{
  // A file already there stays as it was when the export is refused.
  const QString kept = path("kept.png");
  {
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  struct Case
  {
    const char *name;
    QString error;
  } cases[] = {
      {"missing folder", plot.exportSvg(path("no/such/folder/plot.svg"))},
      {"a folder", plot.exportPdf(dir.path())},
      {"a device", plot.exportSvg(QStringLiteral("/dev/null"))},
      {"no name", plot.exportImage(QString())},
      {"ratio out of range", plot.exportImage(kept, {}, 0)},
      {"too many pixels", plot.exportImage(kept, QSize(100000, 100000), 1)},
  };
  for (const Case &c : cases)
    EXPECT_FALSE(c.error.isEmpty()) << c.name;
  EXPECT_TRUE(cases[0].error.contains(QStringLiteral("does not exist")))
      << qPrintable(cases[0].error);
  EXPECT_TRUE(cases[1].error.contains(QStringLiteral("folder"))) << qPrintable(cases[1].error);
  QFile f(kept);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old"));
  EXPECT_FALSE(QFileInfo::exists(path("no")));
  // Nothing was left beside the targets either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.png")});
}

TEST(PlottingExport, MeterAndDynamicsExportTheirShapes)
{
  QTemporaryDir dir;
  CMeter meter;
  meter.resize(24, 161);
  meter.SetMetetvalue(10);
  ASSERT_EQ(meter.exportSvg(dir.filePath("meter.svg")), QString());
  ASSERT_EQ(meter.exportPdf(dir.filePath("meter.pdf")), QString());
  ASSERT_EQ(meter.exportImage(dir.filePath("meter.png")), QString());
  // The PNG export at ratio 1 is what the meter shows.
  EXPECT_EQ(QImage(dir.filePath("meter.png")).convertToFormat(QImage::Format_RGB32),
            meter.grab().toImage().convertToFormat(QImage::Format_RGB32));
  // A rectangle per segment at least.
  EXPECT_GE(readSvg(dir.filePath("meter.svg")).shapes.size(), 16u);

  CLimitDGSlider curve;
  curve.resize(120, 120);
  curve.setGdThresholdPos(20);
  ASSERT_EQ(curve.exportSvg(dir.filePath("curve.svg")), QString());
  ASSERT_EQ(curve.exportImage(dir.filePath("curve.png")), QString());
  EXPECT_EQ(QImage(dir.filePath("curve.png")).convertToFormat(QImage::Format_RGB32),
            curve.grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(readSvg(dir.filePath("curve.svg")).shapes.empty());
}
