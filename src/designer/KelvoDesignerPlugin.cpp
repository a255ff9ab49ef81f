#include "designer/KelvoDesignerPlugin.h"

#include "designer/ControlPlugin.h"

#include "controls/common/XShapeLed.h"

namespace {
const QString kGroup = QStringLiteral("Kelvo controls");
}

KelvoDesignerPlugin::KelvoDesignerPlugin(QObject *parent) : QObject(parent)
{
  m_widgets << new ControlPlugin<XLed>("XLed", "controls/common/XShapeLed.h", kGroup, {43, 25});
}

KelvoDesignerPlugin::~KelvoDesignerPlugin()
{
  qDeleteAll(m_widgets);
}
