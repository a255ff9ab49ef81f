/*
 * Builds the page for CMeter with a normal and a reversed meter side by side in behaviour, both
 * fed the same value. While Live is ticked, a timer takes a level from LevelSource every 50 ms;
 * changing the spin box stops that and sends its own value. Only manual values are logged and
 * shown in the property table.
 */
#include "controls/plotting/CMeter.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <random>

using namespace Kelvo;

namespace {

// A level that swings like programme material: a slow envelope with quick jitter and an
// occasional peak into the clip segments.
class LevelSource
{
public:
  int next(int segments)
  {
    m_phase += 0.07;
    // The envelope stays between 0.2 and 0.9, because the product of the sines lies within -1 and
    // 1.
    const double envelope = 0.55 + 0.35 * std::sin(m_phase) * std::sin(m_phase * 0.31);
    const double jitter = m_noise(m_rng) * 0.08;
    // A draw above 2.2 comes about 14 times in 1000 and adds the peak.
    const double peak = (m_noise(m_rng) > 2.2) ? 0.4 : 0.0;
    // Clamping keeps the result within 0 and segments: a level of 0.55 on 20 segments gives 11.
    return int(std::lround(std::clamp(envelope + jitter + peak, 0.0, 1.0) * segments));
  }

private:
  double m_phase = 0;
  std::mt19937 m_rng{7};
  std::normal_distribution<double> m_noise{0.0, 1.0};
};

QWidget *makeMeterPage(GalleryPageContext &ctx)
{
  auto *meter = new CMeter;
  meter->resize(24, 161);
  auto *reverse = new CMeter;
  reverse->setIsReverseMeter(true);
  reverse->setFixedSize(24, 161);

  auto *extras = new QWidget;
  auto *controls = new QHBoxLayout(extras);
  auto *live = new QCheckBox(QObject::tr("Live level"));
  live->setChecked(true);
  auto *value = new QSpinBox;
  value->setRange(-5, 40);
  value->setPrefix(QObject::tr("value "));
  controls->addWidget(reverse);
  controls->addWidget(live);
  controls->addWidget(value);
  controls->addWidget(new QLabel(QObject::tr("(the meter beside these controls is reversed)")));
  controls->addStretch();

  auto *timer = new QTimer(extras);
  auto source = std::make_shared<LevelSource>();
  QObject::connect(timer, &QTimer::timeout, meter, [=] {
    const int v = source->next(meter->fMax());
    meter->SetMetetvalue(v);
    reverse->SetMetetvalue(v);
  });
  QObject::connect(live, &QCheckBox::toggled, timer,
                   [timer](bool on) { on ? timer->start(50) : timer->stop(); });
  QObject::connect(value, &QSpinBox::valueChanged, meter, [=, &ctx](int v) {
    // Unticking Live stops the timer first; otherwise the next tick would overwrite the value
    // typed here.
    live->setChecked(false);
    meter->SetMetetvalue(v);
    reverse->SetMetetvalue(v);
    ctx.log(QStringLiteral("SetMetetvalue(%1) -> dp_value %2").arg(v).arg(meter->value()));
    ctx.refreshProperties();
  });
  // Live was ticked before its connection existed, so the first start is made here.
  timer->start(50);
  return ctx.standardPage(meter, extras);
}

const GalleryPageRegistration registration(QT_TRANSLATE_NOOP("GalleryPage", "Meter"), 70,
                                           makeMeterPage);

} // namespace
