/*
 * Builds the page for CFilterBCPanel. The panel's three click signals are logged together with the
 * bypass and Q-factor values read back at that moment, and the spin box and button below drive the
 * panel from code. Panel and spin box both start at 5, so they agree before the first change.
 */
#include "controls/mixing/FilterBCPanelControl.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace Kelvo;

namespace {

QWidget *makeFilterPanelPage(GalleryPageContext &ctx)
{
  auto *panel = new CFilterBCPanel;
  panel->Loaded(); // a panel made in code fills its Q-factor items itself
  panel->setFilterStatus(5);
  auto state = [panel] {
    // The panel fills two bytes: v[0] is logged as the bypass and v[1] as the Q factor.
    std::array<quint8, 2> v{};
    panel->getFilterByPas_Qv(v);
    return QStringLiteral("bypass %1, Q factor %2").arg(v[0]).arg(v[1]);
  };
  QObject::connect(panel, &CFilterBCPanel::OnBypassClick, panel,
                   [&ctx, state] { ctx.log(QStringLiteral("OnBypassClick: ") + state()); });
  QObject::connect(panel, &CFilterBCPanel::OnClearClick, panel,
                   [&ctx, state] { ctx.log(QStringLiteral("OnClearClick: ") + state()); });
  QObject::connect(panel, &CFilterBCPanel::OnRadioClick, panel,
                   [&ctx, state] { ctx.log(QStringLiteral("OnRadioClick: ") + state()); });

  auto *extras = new QWidget;
  auto *row = new QHBoxLayout(extras);
  auto *count = new QSpinBox;
  // setFilterStatus takes a quint8, so the range ends at 255; 256 would wrap to 0 in the cast.
  count->setRange(0, 255);
  // Set before the connection is made, so it neither calls the panel again nor logs.
  count->setValue(5);
  auto *reflesh = new QPushButton(QObject::tr("RefleshFiltersStatus"));
  auto *countLabel = new QLabel(QObject::tr("setFilterStatus"));
  countLabel->setBuddy(count);
  row->addWidget(countLabel);
  row->addWidget(count);
  row->addWidget(reflesh);
  row->addStretch();
  QObject::connect(count, &QSpinBox::valueChanged, panel, [panel, &ctx](int n) {
    panel->setFilterStatus(quint8(n));
    ctx.log(QStringLiteral("setFilterStatus(%1)").arg(n));
  });
  QObject::connect(reflesh, &QPushButton::clicked, panel, [panel, &ctx] {
    panel->RefleshFiltersStatus();
    ctx.log(QStringLiteral("RefleshFiltersStatus()"));
  });
  return ctx.standardPage(panel, extras);
}

const GalleryPageRegistration registration("FBC panel", 12, makeFilterPanelPage);

} // namespace
