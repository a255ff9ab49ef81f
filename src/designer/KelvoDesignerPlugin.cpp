/*
 * Builds the list of controls that Designer offers and frees it again. The constructor makes one
 * ControlPlugin per control class from a description: header path, starting size, translated texts
 * and the function that paints its picture. Designer fetches the list through customWidgets() and
 * then works with the entries themselves, which name the class, supply the XML for a dropped
 * control and create the widget. No icon is painted while the list is built; ControlPlugin::icon()
 * does that on the first request and keeps the result.
 */
#include "designer/KelvoDesignerPlugin.h"

#include "designer/ControlPlugin.h"

#include "controls/common/XPNGPanel.h"
#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

using namespace Kelvo;

namespace {
// Every entry gets this same text, so the widget box shows the controls under one heading. Unlike
// the tool tips it is not passed through tr().
const QString kGroup = QStringLiteral("Kelvo controls");

// Makes the entry for one control class; the caller owns the returned object. Control needs a
// meta-object, for the class name, and a constructor that takes the parent widget, because
// ControlPlugin calls new Control(parent) and then resize().
template <class Control> QDesignerCustomWidgetInterface *entry(ControlDescription d)
{
  return new ControlPlugin<Control>(kGroup, std::move(d));
}
} // namespace

// Each braced list fills a ControlDescription in the order of its fields: header, size, tool tip,
// longer text, painter. The two texts have the same type, so swapping them would still compile.
// The size is used twice: the LED's {43, 25} becomes width 43 and height 25 in domXml(), and
// createWidget() resizes the new widget to it. tr() runs here and the entries store the finished
// strings, so a translator installed later does not change them. The list keeps the order of the
// entries below. A new control needs its include above and one more entry here.
KelvoDesignerPlugin::KelvoDesignerPlugin(QObject *parent) : QObject(parent)
{
  namespace ic = designericons;
  // Sizes are the ones each control gives itself on construction (the LED as the main window
  // places it; the button as the ducker panel places it; the canvas has none of its own).
  m_widgets
      << entry<XLed>({"controls/common/XShapeLed.h",
                      {43, 25},
                      tr("Status LED"),
                      tr("A status indicator filled with one of three colours: inactive, hover "
                         "and active. Set dp_LedStatus or dp_active to choose the colour shown."),
                      ic::led})
      << entry<CMatrix>(
             {"controls/mixing/CMatrixControl.h",
              {1024, 508},
              tr("Routing matrix, 18 x 18"),
              tr("A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC "
                 "matrix and the output matrix, head and mark labels. Raises OnChange with the "
                 "crosspoint the user switched."),
              ic::matrix})
      << entry<CDuckerControl>(
             {"controls/mixing/DuckerSelectControl.h",
              {650, 370},
              tr("Ducker source and background music selection"),
              tr("Two sections of 18 channel buttons, \"Source Select\" and \"BGM Setting\"; a "
                 "channel is never a source and a background music channel at once."),
              ic::ducker})
      << entry<CSwitchButton>({"controls/mixing/SwitcherButton.h",
                               {45, 27},
                               tr("Two-state colour button"),
                               tr("A button that shows dp_selectColor while selected and "
                                  "dp_unSelectColor otherwise."),
                               ic::switchButton})
      << entry<CFilterBCPanel>(
             {"controls/mixing/FilterBCPanelControl.h",
              {980, 82},
              tr("Feedback-canceller filter panel"),
              tr("One feedback-canceller block: twelve filter indicators, a BYPASS switch, a "
                 "Clear button and the Q factor choice. Call Loaded() once the panel is set up."),
              ic::filterPanel})
      << entry<CDeveModule>(
             {"controls/topology/DevePanel.h",
              {120, 230},
              tr("Topology device module"),
              tr("The box of one device in the topology editor: type name, name label, device "
                 "ID and one LED per port. Lines of the line drawer canvas end at its ports."),
              ic::module})
      << entry<CDeveHVX>({"controls/topology/DevePanel.h",
                          {120, 230},
                          tr("Topology module of the HVX family, with line selector"),
                          tr("A device module preset for the HVX device family: device ID "
                             "label hidden, the A to D line selector shown."),
                          ic::hvxModule})
      << entry<CDeveRouter>({"controls/topology/DevePanel.h",
                             {120, 230},
                             tr("Topology router module"),
                             tr("A device module preset for the router device family: "
                                "device ID label hidden."),
                             ic::router})
      << entry<CLineDrawer>(
             {"controls/topology/LineDrawer.h",
              {400, 300},
              tr("Topology line drawing canvas"),
              tr("The surface under the device modules on which connection lines are drawn "
                 "between ports; saves and reads the drawing in the encrypted topology store."),
              ic::lineDrawer})
      << entry<TPNGPanel>({"controls/common/XPNGPanel.h",
                           {185, 41},
                           tr("Two-picture image panel"),
                           tr("Shows BackGroundPicture while selected and ForeGroundPicture "
                              "otherwise, stretched over the panel, with an optional border."),
                           ic::imagePanel})
      << entry<CMeter>({"controls/plotting/CMeter.h",
                        {20, 161},
                        tr("Segment level meter"),
                        tr("A vertical bar of equal segments lit up to dp_value: normal, limit "
                           "and clip colours from the bottom up."),
                        ic::meter})
      << entry<CLimitDGSlider>(
             {"controls/plotting/NoiseGateDyn.h",
              {280, 280},
              tr("Dynamics transfer curve"),
              tr("The transfer curve of a gate, expander or compressor/limiter, with its "
                 "threshold knee and ratio."),
              ic::dynamics})
      << entry<CLFFt>(
             {"controls/plotting/FrequencyPlot.h",
              {300, 250},
              tr("Frequency plot"),
              tr("Plots of measured curves such as an FFT magnitude spectrum or a frequency "
                 "response, on linear or logarithmic scales, with filter blocks and mouse "
                 "read-out."),
              ic::frequencyPlot});
}

KelvoDesignerPlugin::~KelvoDesignerPlugin()
{
  // The entries are not QObjects and have no parent that would delete them, so the list has to.
  // Widgets made by createWidget() are not touched here; they belong to the parent they were
  // given.
  qDeleteAll(m_widgets);
}
