/*
 * Gives Qt's accessibility layer the interfaces for this library's widgets. Qt asks the registered
 * factory by class name, and the factory wraps the object in the matching interface or returns
 * null so that Qt keeps looking. Buttons take a second step, since the role of one button class
 * depends on its parent. Registration happens while the library loads, and the public install
 * function shares the same one-time guard.
 */
#include "controls/access/ControlsAccessibility.h"

#include "controls/common/ImagePanelAccessible.h"
#include "controls/common/LedAccessible.h"
#include "controls/common/XPNGPanel.h"
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/GroupRadio.h"
#include "controls/mixing/MixingAccessible.h"
#include "controls/mixing/SwitcherButton.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/plotting/PlottingAccessible.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/TopologyAccessible.h"

#include <QAccessible>

namespace Kelvo {

namespace {

QAccessibleInterface *colorButton(CColorButton *b)
{
  // The parent decides first: a button that the matrix does not report as a crosspoint falls
  // through to the tests below, even though it sits in a matrix.
  if (auto *matrix = qobject_cast<CMatrix *>(b->parentWidget()))
    if (matrix->crosspointOf(b))
      return new CrosspointAccessible(b, matrix);
  if (auto *sw = qobject_cast<CSwitchButton *>(b)) {
    // "Clear" is a switch button that is never selected: it presses, it does not toggle.
    auto *panel = qobject_cast<CFilterBCPanel *>(b->parentWidget());
    // Outside a filter panel a switch button is a toggle; inside one, the panel's clear button
    // alone drops to the plain button interface.
    if (!panel || panel->clearButton() != sw)
      return new SwitchButtonAccessible(sw);
  }
  return new ColorButtonAccessible(b);
}

// Called for each class name of an object, most derived first: answer only for our own.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
  // The static casts below rely on these tests and on Qt passing the object's own class name or
  // that of a base, so a matching name proves the type.
  if (!object || !object->isWidgetType() || !className.startsWith(QLatin1String("Kelvo::")))
    return nullptr;
  if (className == QLatin1String("Kelvo::GroupRadio"))
    return new GroupRadioAccessible(static_cast<GroupRadio *>(object));
  // Both names lead to the same function, which looks at the object and not at the name, so a
  // switch button gets the same answer under either.
  if (className == QLatin1String("Kelvo::CSwitchButton") ||
      className == QLatin1String("Kelvo::CColorButton"))
    return colorButton(static_cast<CColorButton *>(object));
  if (className == QLatin1String("Kelvo::XLed")) {
    // A port of a device module presses like the mouse; any other LED only shows a status.
    if (qobject_cast<CDeveModule *>(object->parent()))
      return new PortLedAccessible(static_cast<XLed *>(object));
    return new LedAccessible(static_cast<XLed *>(object));
  }
  if (className == QLatin1String("Kelvo::TPNGPanel"))
    return new ImagePanelAccessible(static_cast<TPNGPanel *>(object));
  if (className == QLatin1String("Kelvo::CMatrix"))
    return new PanelAccessible(static_cast<QWidget *>(object), CMatrix::tr("Routing matrix"));
  if (className == QLatin1String("Kelvo::CDuckerControl"))
    return new PanelAccessible(static_cast<QWidget *>(object), CDuckerControl::tr("Ducker"));
  // Passes the title the panel has when the interface is built, where the two panels above pass
  // fixed texts.
  if (className == QLatin1String("Kelvo::CFilterBCPanel"))
    return new PanelAccessible(static_cast<QWidget *>(object),
                               static_cast<CFilterBCPanel *>(object)->title());
  if (className == QLatin1String("Kelvo::CMeter"))
    return new MeterAccessible(static_cast<CMeter *>(object));
  if (className == QLatin1String("Kelvo::CLFFt"))
    return new FrequencyPlotAccessible(static_cast<CLFFt *>(object));
  if (className == QLatin1String("Kelvo::CLimitDGSlider"))
    return new DynamicsAccessible(static_cast<CLimitDGSlider *>(object));
  if (className == QLatin1String("Kelvo::CLineDrawer"))
    return new LineDrawerAccessible(static_cast<CLineDrawer *>(object));
  if (className == QLatin1String("Kelvo::CDeveModule"))
    return new DeveModuleAccessible(static_cast<CDeveModule *>(object));
  // Null makes Qt ask again with the base class name, so a subclass of a listed control still ends
  // up with that control's interface.
  return nullptr;
}

} // namespace

void installControlsAccessibility()
{
  // The lambda runs on the first call only, so the load-time call and later explicit ones register
  // the factory once.
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
}

} // namespace Kelvo

// A host that links the library gets the interfaces without a call of its own.
static void installOnLoad()
{
  Kelvo::installControlsAccessibility();
}
// Runs during static initialisation, possibly before any QApplication exists, so installOnLoad
// must stay limited to work that needs none, such as registering a function pointer.
Q_CONSTRUCTOR_FUNCTION(installOnLoad)
