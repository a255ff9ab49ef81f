#include "designer/KelvoDesignerPlugin.h"

#include "designer/ControlPlugin.h"

#include "controls/common/XShapeLed.h"
#include "controls/mixing/CMatrixControl.h"
#include "controls/mixing/DuckerSelectControl.h"
#include "controls/mixing/FilterBCPanelControl.h"
#include "controls/mixing/SwitcherButton.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/plotting/XPNGPanel.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

namespace {
const QString kGroup = QStringLiteral("Kelvo controls");
}

KelvoDesignerPlugin::KelvoDesignerPlugin(QObject *parent) : QObject(parent)
{
  // Sizes are the ones each control gives itself on construction (the LED as the main window
  // places it; the button as the ducker panel places it; the canvas has none of its own).
  m_widgets << new ControlPlugin<XLed>("XLed", "controls/common/XShapeLed.h", kGroup, {43, 25})
            << new ControlPlugin<CMatrix>("CMatrix", "controls/mixing/CMatrixControl.h", kGroup,
                                          {1024, 508})
            << new ControlPlugin<CDuckerControl>(
                   "CDuckerControl", "controls/mixing/DuckerSelectControl.h", kGroup, {650, 370})
            << new ControlPlugin<CSwitchButton>("CSwitchButton", "controls/mixing/SwitcherButton.h",
                                                kGroup, {45, 27})
            << new ControlPlugin<CFilterBCPanel>(
                   "CFilterBCPanel", "controls/mixing/FilterBCPanelControl.h", kGroup, {980, 82})
            << new ControlPlugin<CDeveModule>("CDeveModule", "controls/topology/DevePanel.h",
                                              kGroup, {120, 230})
            << new ControlPlugin<CDeveHVX>("CDeveHVX", "controls/topology/DevePanel.h", kGroup,
                                           {120, 230})
            << new ControlPlugin<CDeveRouter>("CDeveRouter", "controls/topology/DevePanel.h",
                                              kGroup, {120, 230})
            << new ControlPlugin<CLineDrawer>("CLineDrawer", "controls/topology/LineDrawer.h",
                                              kGroup, {400, 300})
            << new ControlPlugin<TPNGPanel>("TPNGPanel", "controls/plotting/XPNGPanel.h", kGroup,
                                            {185, 41})
            << new ControlPlugin<CMeter>("CMeter", "controls/plotting/CMeter.h", kGroup, {20, 161})
            << new ControlPlugin<CLimitDGSlider>(
                   "CLimitDGSlider", "controls/plotting/NoiseGateDyn.h", kGroup, {280, 280})
            << new ControlPlugin<CLFFt>("CLFFt", "controls/plotting/FrequencyPlot.h", kGroup,
                                        {300, 250});
}

KelvoDesignerPlugin::~KelvoDesignerPlugin()
{
  qDeleteAll(m_widgets);
}
