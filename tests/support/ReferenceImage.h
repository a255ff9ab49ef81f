#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

// Whole renderings compared with reference images kept under tests/ as small PNGs.
//
// matchesReference(actual, "controls/plotting/references/plot-default.png") compares pixel
// for pixel (after converting both to ARGB32) and, on any difference or a missing reference,
// writes the actual image beside the reference as NAME.actual.png and fails naming both files
// and the first differing pixel. With KELVO_UPDATE_REFERENCES=1 in the environment it writes
// the reference instead and passes (for deliberate changes of a look, reviewed in the diff).
namespace referenceimage {

// `tolerance`: the largest difference allowed in any channel of a pixel.
::testing::AssertionResult matchesReference(const QImage &actual, const QString &relativePath,
                                            int tolerance = 0);

// Pixels whose channels differ by more than `tolerance`, and their share of all pixels; the
// sizes must match (otherwise every pixel counts as differing).
struct Difference
{
  qint64 pixels = 0;
  double share = 0;
  QPoint first{-1, -1};
};
Difference compare(const QImage &a, const QImage &b, int tolerance);

// The absolute path of a file under tests/.
QString testsPath(const QString &relativePath);

} // namespace referenceimage
