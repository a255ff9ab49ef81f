#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Kelvo;

namespace {

struct Kind
{
  const char *title;
  int appID;
  QSize size;
};

const Kind kKinds[] = {{"Tolvex", 6, {117, 230}}, {"QZR", 16, {120, 230}},
                       {"ZEK480", 9, {100, 70}},  {"HV-7", 4, {80, 50}},
                       {"Router", 20, {80, 50}},  {"Head", 153, {117, 230}}};

// The editor: a canvas under its modules, on one parent, with a palette above it.
QWidget *makeTopologyPage(GalleryPageContext &ctx)
{
  auto *surface = new QWidget;
  surface->setObjectName("topologySurface");
  surface->setMinimumSize(760, 420);
  surface->resize(760, 420);
  auto *canvas = new CLineDrawer(surface);
  canvas->setGeometry(0, 0, 760, 420);
  canvas->setisControl4(true);

  auto nextId = std::make_shared<int>(1);
  const auto watch = [canvas, &ctx](CDeveModule *m) {
    m->setColor(tcolor::fromRgb(40, 44, 52));
    QObject::connect(m, &CDeveModule::onsmallDevClick, canvas, [&ctx, canvas](CDeveModule *s) {
      ctx.log(QStringLiteral("port pressed on module %1 (lines: %2)")
                  .arg(s->ModID)
                  .arg(canvas->lines.size()));
    });
  };
  const auto add = [surface, canvas, nextId, watch, &ctx](const Kind &k, QPoint at) {
    CDeveModule *m = k.appID == 20 ? new CDeveRouter(surface) : new CDeveModule(surface);
    m->ModID = (*nextId)++;
    m->Tag = m->ModID;
    m->appID = k.appID;
    m->setGeometry(QRect(at, k.size));
    m->setDevID(0x1000 + m->ModID);
    watch(m);
    canvas->AddDevModule(m);
    m->show();
    ctx.log(QStringLiteral("module %1 (%2) added").arg(m->ModID).arg(k.title));
    return m;
  };
  add(kKinds[0], {40, 60});
  add(kKinds[0], {330, 60});
  add(kKinds[2], {560, 300});
  add(kKinds[3], {620, 60});

  auto *palette = new QWidget;
  auto *row = new QHBoxLayout(palette);
  row->setContentsMargins(0, 0, 0, 0);
  int slot = 0;
  for (const Kind &k : kKinds) {
    auto *btn = new QPushButton(QObject::tr("Add %1").arg(k.title));
    QObject::connect(btn, &QPushButton::clicked, surface, [add, k, slot]() mutable {
      add(k, QPoint(200 + 25 * (slot % 8), 200 + 10 * (slot % 8)));
      ++slot;
    });
    row->addWidget(btn);
  }
  auto *letter = new QComboBox;
  letter->addItems({QObject::tr("All lines"), "A", "B", "C", "D"});
  QObject::connect(letter, &QComboBox::currentIndexChanged, canvas, [canvas, &ctx](int i) {
    canvas->currentLineNum = quint8(qMax(0, i - 1));
    canvas->setisControl4(i == 0);
    ctx.log(QStringLiteral("showing %1")
                .arg(i == 0 ? QStringLiteral("all lines") : QString(QChar('A' + i - 1))));
  });
  row->addWidget(new QLabel(QObject::tr("Line letter:")));
  row->addWidget(letter);
  auto *cancel = new QPushButton(QObject::tr("Cancel line"));
  QObject::connect(cancel, &QPushButton::clicked, canvas, [canvas] { canvas->cancel(); });
  row->addWidget(cancel);
  auto *storeRow = new QHBoxLayout;
  storeRow->setObjectName("topologyStoreButtons");
  row->addLayout(storeRow);
  auto *save = new QPushButton(QObject::tr("Save..."));
  save->setObjectName("topologySave");
  QObject::connect(save, &QPushButton::clicked, canvas, [surface, canvas, &ctx] {
    const QString name =
        QFileDialog::getSaveFileName(surface, QObject::tr("Save drawing"), canvas->databaseFile())
            .trimmed();
    if (name.isEmpty())
      return;
    canvas->setDatabaseFile(name);
    canvas->modules.clear(); // keep only the rows of this save
    if (canvas->saveModLineInfo())
      ctx.log(QStringLiteral("saved %1 modules and %2 lines to %3")
                  .arg(canvas->modules.size())
                  .arg(canvas->lines.size())
                  .arg(name));
    else
      ctx.log(QStringLiteral("save failed: %1").arg(canvas->storeErrorText()));
  });
  auto *load = new QPushButton(QObject::tr("Load..."));
  load->setObjectName("topologyLoad");
  QObject::connect(load, &QPushButton::clicked, canvas, [surface, canvas, nextId, watch, &ctx] {
    const QString name =
        QFileDialog::getOpenFileName(surface, QObject::tr("Load drawing"), canvas->databaseFile())
            .trimmed();
    if (name.isEmpty())
      return;
    // The store appends to what the canvas holds; a load replaces the drawing.
    for (CDeveModule *m : canvas->deviceModules())
      delete m;
    canvas->lines.clear();
    canvas->modules.clear();
    canvas->setDatabaseFile(name);
    const bool ok = canvas->readModLineInfo();
    for (const DevsmodInfo &row : std::as_const(canvas->modules)) {
      CDeveModule *m = row.appID == 20 ? new CDeveRouter(surface) : new CDeveModule(surface);
      m->Tag = row.ModID;
      watch(m);
      canvas->setModuleInfoAbout(m, row);
      m->show();
      *nextId = qMax(*nextId, row.ModID + 1);
    }
    canvas->Redraw();
    ctx.log(ok ? QStringLiteral("loaded %1 modules and %2 lines from %3")
                     .arg(canvas->modules.size())
                     .arg(canvas->lines.size())
                     .arg(name)
               : QStringLiteral("load incomplete: %1").arg(canvas->storeErrorText()));
  });
  storeRow->addWidget(save);
  storeRow->addWidget(load);
  row->addStretch();
  auto *hint = new QLabel(QObject::tr(
      "Press a port LED to start a line, click the canvas for bends, press a matching port "
      "to finish. Drag a module by its face; double-click a line to delete it."));
  hint->setWordWrap(true);

  auto *extras = new QWidget;
  auto *col = new QVBoxLayout(extras);
  col->addWidget(palette);
  col->addWidget(hint);
  return ctx.standardPage(surface, extras);
}

const GalleryPageRegistration registration("Topology", 60, makeTopologyPage);

} // namespace
