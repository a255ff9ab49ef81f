/*
 * Builds the page for XLed, where one check box switches the LED, logs the call and refreshes the
 * property table.
 */
#include "controls/common/XShapeLed.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QCheckBox>

using namespace Kelvo;

namespace {

QWidget *makeLedPage(GalleryPageContext &ctx)
{
  auto *led = new XLed;
  led->resize(43, 25);
  // Starts the LED off to agree with the check box, which is unticked when made.
  led->setActive(false);
  auto *toggle = new QCheckBox(QObject::tr("Active"));
  QObject::connect(toggle, &QCheckBox::toggled, led, [led, &ctx](bool on) {
    led->setActive(on);
    ctx.log(QStringLiteral("setActive(%1)").arg(on ? "true" : "false"));
    ctx.refreshProperties();
  });
  return ctx.standardPage(led, toggle);
}

const GalleryPageRegistration registration(QT_TRANSLATE_NOOP("GalleryPage", "LED"), 0, makeLedPage);

} // namespace
