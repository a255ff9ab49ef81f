/*
 * Loads a stored PNG, counts the pixels in which a rendered image deviates from it and turns the
 * count into a gtest result. matchesReference() finds the file through testsPath() and hands both
 * images to compare(), whose pixel count decides between pass and failure. The .actual.png is the
 * state left between runs: failed comparisons write it and passing ones remove it.
 */
#include "support/ReferenceImage.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace referenceimage {

QString testsPath(const QString &relativePath)
{
  return QStringLiteral(KELVO_SOURCE_DIR "/tests/") + relativePath;
}

Difference compare(const QImage &a, const QImage &b, int tolerance)
{
  Difference d;
  const qint64 total = qint64(a.width()) * a.height();
  if (a.size() != b.size()) {
    // At least 1, because the caller takes 0 pixels as a match: an empty image against a 10x10 one
    // has a total of 0 but must still differ.
    d.pixels = std::max<qint64>(total, 1);
    d.share = 1;
    d.first = QPoint(0, 0);
    return d;
  }
  // In this format each row is an array of QRgb, which the casts below need.
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < x.height(); ++row) {
    const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
    const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      // The worst channel decides, not the sum: with a tolerance of 3, differences of 3, 3, 3 and
      // 0 pass, while a single 4 counts.
      const int diff = std::max(
          {std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
           std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
      if (diff > tolerance) {
        if (d.pixels == 0)
          d.first = QPoint(col, row);
        ++d.pixels;
      }
    }
  }
  // The total is 0 here only when both images are empty, which would divide 0 by 0.
  d.share = total ? double(d.pixels) / double(total) : 0;
  return d;
}

::testing::AssertionResult matchesReference(const QImage &actual, const QString &relativePath,
                                            int tolerance)
{
  const QString reference = testsPath(relativePath);
  const QFileInfo info(reference);
  const QString actualPath =
      info.dir().filePath(info.completeBaseName() + QStringLiteral(".actual.png"));
  if (qEnvironmentVariableIntValue("KELVO_UPDATE_REFERENCES") == 1) {
    QDir().mkpath(info.absolutePath());
    if (!actual.save(reference, "PNG"))
      return ::testing::AssertionFailure() << "cannot write " << qPrintable(reference);
    QFile::remove(actualPath);
    return ::testing::AssertionSuccess();
  }
  const QImage expected(reference);
  // A reference that exists but cannot be decoded as an image also ends up here.
  if (expected.isNull()) {
    actual.save(actualPath, "PNG");
    return ::testing::AssertionFailure()
           << "no reference " << qPrintable(reference) << "; the actual image is "
           << qPrintable(actualPath) << " (KELVO_UPDATE_REFERENCES=1 writes the reference)";
  }
  const Difference d = compare(actual, expected, tolerance);
  if (d.pixels == 0) {
    QFile::remove(actualPath);
    return ::testing::AssertionSuccess();
  }
  actual.save(actualPath, "PNG");
  auto failure = ::testing::AssertionFailure();
  failure << qPrintable(relativePath) << ": ";
  if (actual.size() != expected.size())
    failure << "size " << actual.width() << "x" << actual.height() << ", reference "
            << expected.width() << "x" << expected.height();
  else
    failure << d.pixels << " pixels differ by more than " << tolerance << ", the first at ("
            << d.first.x() << ", " << d.first.y() << ")";
  return failure << "; the actual image is " << qPrintable(actualPath);
}

} // namespace referenceimage
