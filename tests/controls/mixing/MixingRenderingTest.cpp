// Whole renderings of the mixing controls and the LED at pixel ratio 1, compared with
// reference images.
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// Expands a bare picture name into a relative PNG path: "led-active" becomes
// controls/mixing/references/led-active.png.
QString reference(const char *name)
{
  return QStringLiteral("controls/mixing/references/%1.png").arg(QLatin1String(name));
}

} // namespace

TEST(MixingRendering, ControlsMatchTheirReferences)
{
  CMatrix matrix;
  // No layout runs here, so the test sets the size itself. A changed sizeHint() therefore changes
  // the grabbed picture too.
  matrix.resize(matrix.sizeHint());
  EXPECT_TRUE(referenceimage::matchesReference(matrix.grab().toImage(), reference("matrix")));

  CFilterBCPanel panel;
  panel.resize(panel.sizeHint());
  EXPECT_TRUE(referenceimage::matchesReference(panel.grab().toImage(), reference("filter-panel")));

  CDuckerControl ducker;
  ducker.resize(ducker.sizeHint());
  EXPECT_TRUE(referenceimage::matchesReference(ducker.grab().toImage(), reference("ducker")));

  XLed led;
  // The LED gets a fixed size instead of its hint, and is switched on before the grab so that the
  // picture shows the active state.
  led.resize(43, 25);
  led.setActive(true);
  EXPECT_TRUE(referenceimage::matchesReference(led.grab().toImage(), reference("led-active")));
}
