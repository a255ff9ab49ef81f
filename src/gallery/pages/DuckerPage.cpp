/*
 * Builds the gallery page for CDuckerControl. On each OnChange it reads both status arrays back
 * from the control and logs them through statusText, while three buttons call the control from
 * code as a host would. The registration object at the end hands the builder to the gallery, which
 * makes the tab.
 */
#include "controls/mixing/DuckerSelectControl.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Kelvo;

namespace {

QString statusText(const CDuckerControl::StatusArray &a)
{
  QStringList tags;
  // With entries 0 and 16 set the text is "0,16"; with none set it is "-", so the log line does
  // not end in a blank.
  for (int t = 0; t < CDuckerControl::kTags; ++t)
    if (a[t])
      tags << QString::number(t);
  return tags.isEmpty() ? QStringLiteral("-") : tags.join(',');
}

QWidget *makeDuckerPage(GalleryPageContext &ctx)
{
  auto *ducker = new CDuckerControl;
  QObject::connect(ducker, &CDuckerControl::OnChange, ducker, [ducker, &ctx] {
    CDuckerControl::StatusArray source{}, bgm{};
    ctx.log(QStringLiteral("OnChange: source tags %1, BGM tags %2")
                .arg(statusText(ducker->getDuckerSourceAry(source)),
                     statusText(ducker->getDuckerBGMAry(bgm))));
  });

  auto *extras = new QWidget;
  auto *row = new QHBoxLayout(extras);
  auto *reset = new QPushButton(QObject::tr("Reset"));
  auto *reflesh = new QPushButton(QObject::tr("RefleshControl"));
  auto *preset = new QPushButton(QObject::tr("Host: source 1, BGM Net 1"));
  row->addWidget(reset);
  row->addWidget(reflesh);
  row->addWidget(preset);
  row->addStretch();
  QObject::connect(reset, &QPushButton::clicked, ducker, [ducker, &ctx] {
    ducker->Reset();
    ctx.log(QStringLiteral("Reset()"));
  });
  QObject::connect(reflesh, &QPushButton::clicked, ducker, [ducker, &ctx] {
    ducker->RefleshControl();
    ctx.log(QStringLiteral("RefleshControl()"));
  });
  QObject::connect(preset, &QPushButton::clicked, ducker, [ducker, &ctx] {
    // Index 0 is the label's source 1 and index 16 its BGM Net 1. RefleshControl follows once both
    // values are set.
    ducker->setDuckerSourceEnabledValue(true, 0);
    ducker->setDuckerBGMEnabledValue(true, 16);
    ducker->RefleshControl();
    ctx.log(QStringLiteral("setDuckerSourceEnabledValue(true, 0), "
                           "setDuckerBGMEnabledValue(true, 16), RefleshControl()"));
  });
  return ctx.standardPage(ducker, extras);
}

// Order 11 sorts the tab after Matrix (10) and before FBC panel (12).
const GalleryPageRegistration registration(QT_TRANSLATE_NOOP("GalleryPage", "Ducker"), 11,
                                           makeDuckerPage);

} // namespace
