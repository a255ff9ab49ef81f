/*
 * Builds the page for CMatrix. Its OnChange handler works out which of the two grids was touched,
 * decodes the last tag into coordinates and logs the state read back from the matrix. The controls
 * below set the two display options, connect a diagonal and call refleshControl from code.
 */
#include "controls/mixing/CMatrixControl.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Kelvo;

namespace {

QWidget *makeMatrixPage(GalleryPageContext &ctx)
{
  auto *matrix = new CMatrix;
  QObject::connect(matrix, &CMatrix::OnChange, matrix, [matrix, &ctx] {
    // An active index of 12 to 15 means the FBC grid was touched; any other value is taken as the
    // output mixer.
    const bool fbc = matrix->activeindex() >= 12 && matrix->activeindex() <= 15;
    const int tag = fbc ? matrix->lastFbcTag() : matrix->lastOutputTag();
    // The grids number their cells differently. FBC tags run 18 to a group, with the remainder
    // passed first: 40 gives (4, 2). Output tags run 23 to a group, with the quotient passed
    // first: 48 gives (2, 2). Swapping the arguments would log another cell's state.
    const bool on = fbc ? matrix->getStatusOfFBC(tag % 18, tag / 18)
                        : matrix->getStatusOfOutputMixer(tag / 23, tag % 23);
    ctx.log(QStringLiteral("OnChange: %1 tag %2 %3, dp_activeindex %4")
                .arg(fbc ? "FBC" : "output")
                .arg(tag)
                .arg(on ? "on" : "off")
                .arg(matrix->activeindex()));
  });

  auto *extras = new QWidget;
  auto *row = new QHBoxLayout(extras);
  auto *compact = new QCheckBox(QObject::tr("Compact (dp_isKPX40)"));
  auto *lock = new QCheckBox(QObject::tr("Net-to-Net lock (dp_isNetClose)"));
  auto *demo = new QPushButton(QObject::tr("Connect a diagonal"));
  auto *reflesh = new QPushButton(QObject::tr("refleshControl"));
  row->addWidget(compact);
  row->addWidget(lock);
  row->addWidget(demo);
  row->addWidget(reflesh);
  row->addStretch();
  QObject::connect(compact, &QCheckBox::toggled, matrix, [matrix, &ctx](bool on) {
    matrix->setIsKPX40(on);
    ctx.log(QStringLiteral("setIsKPX40(%1)").arg(on));
    ctx.refreshProperties();
  });
  QObject::connect(lock, &QCheckBox::toggled, matrix, [matrix, &ctx](bool on) {
    matrix->setIsCloseNet(on);
    ctx.log(QStringLiteral("setIsCloseNet(%1)").arg(on));
    ctx.refreshProperties();
  });
  QObject::connect(demo, &QPushButton::clicked, matrix, [matrix, &ctx] {
    // Only switches connections on; those already made elsewhere stay. The mixer gets 18 cells and
    // the FBC grid 4.
    for (int i = 0; i < 18; ++i)
      matrix->setOutputMixer_ConnectStatus(true, i, i);
    for (int bus = 0; bus < 4; ++bus)
      matrix->setFBC_ConnectStatus(true, bus, bus);
    ctx.log(QStringLiteral("setOutputMixer_ConnectStatus(true, i, i), setFBC_ConnectStatus"));
  });
  QObject::connect(reflesh, &QPushButton::clicked, matrix, [matrix, &ctx] {
    matrix->refleshControl();
    ctx.log(QStringLiteral("refleshControl()"));
  });
  return ctx.standardPage(matrix, extras);
}

const GalleryPageRegistration registration(QT_TRANSLATE_NOOP("GalleryPage", "Matrix"), 10,
                                           makeMatrixPage);

} // namespace
