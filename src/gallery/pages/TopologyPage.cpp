/*
 * Builds a topology editor in which modules are placed on a surface and joined by lines on a
 * CLineDrawer canvas. The add lambda makes, numbers and registers a module, and watch hooks it up
 * so that a click selects it in the property table. Loading makes its modules through a callback
 * instead, but shares the id counter and watch with add. The canvas keeps the lines and the name
 * of the drawing's file, which Save and Load switch and put back on failure.
 */
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

using namespace Kelvo;

namespace {

// Which class makeModule creates. It is separate from appID because HV-7 and HVX share appID 4.
enum class Make { Module, Hvx, Router };

struct Kind
{
  const char *title;
  int appID;
  QSize size;
  Make make = Make::Module;
};

const Kind kKinds[] = {{"Tolvex", 6, {120, 230}},        {"QZR", 16, {120, 230}},
                       {"ZEK480", 9, {100, 70}},         {"HV-7", 4, {120, 60}},
                       {"HVX", 4, {110, 70}, Make::Hvx}, {"Router", 20, {80, 50}, Make::Router},
                       {"Head", 153, {120, 230}}};

// Loading passes Make::Module for each row, so the test for appID 20 is what brings a stored
// router back as a CDeveRouter. The parent owns the new module.
CDeveModule *makeModule(Make make, int appID, QWidget *parent)
{
  if (make == Make::Hvx)
    return new CDeveHVX(parent);
  if (make == Make::Router || appID == 20)
    return new CDeveRouter(parent);
  return new CDeveModule(parent);
}

// Clicks on a module choose it for the property table.
class ModuleChooser : public QObject
{
public:
  ModuleChooser(GalleryPageContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx) {}

  bool eventFilter(QObject *watched, QEvent *e) override
  {
    if (e->type() == QEvent::MouseButtonPress) {
      // The press may land on an LED or label inside the module, so this climbs the parents until
      // it meets the module itself. If there is none, o ends as null and nothing is chosen.
      QObject *o = watched;
      while (o && !qobject_cast<CDeveModule *>(o))
        o = o->parent();
      if (auto *m = qobject_cast<CDeveModule *>(o)) {
        m_ctx.setPropertyTarget(m);
        m_ctx.log(QStringLiteral("module %1 chosen for the property table").arg(m->ModID));
      }
    }
    // Lets the press through, so that dragging a module and pressing its ports still work.
    return false;
  }

private:
  GalleryPageContext &m_ctx;
};

// Where a new module of `size` goes on `surface`: the first place, row by row, that keeps clear
// of every module there. On a full surface it goes below the lowest module, and the surface
// (with the canvas and the scrolled page holding it) grows to take it.
QPoint freePlace(QWidget *surface, CLineDrawer *canvas, QSize size)
{
  constexpr int step = 20, gap = 10;
  QList<QRect> taken;
  int bottom = 0;
  // Only direct children count, as their geometry is in the surface's own coordinates, the same as
  // the places tried below.
  for (const CDeveModule *m : surface->findChildren<CDeveModule *>(Qt::FindDirectChildrenOnly)) {
    // Growing each module by the gap makes a plain overlap test keep the distance. With one module
    // of 120 by 230 at (40, 60), an 80 by 50 one goes to (170, 10), the first x past the padded
    // edge at 169.
    taken << m->geometry().adjusted(-gap, -gap, gap, gap);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first free
    // one.
    bottom = std::max(bottom, m->geometry().bottom() + 1);
  }
  for (int y = gap; y + size.height() <= surface->height(); y += step)
    for (int x = gap; x + size.width() <= surface->width(); x += step) {
      const QRect r(QPoint(x, y), size);
      if (std::none_of(taken.begin(), taken.end(), [&](const QRect &t) { return t.intersects(r); }))
        return r.topLeft();
    }
  const QPoint at(gap, bottom + gap);
  // expandedTo never shrinks the surface. If the lowest module ends at 420, a new one of 120 by
  // 230 goes to (10, 430) and needs 140 by 670, so a 760 by 420 surface becomes 760 by 670.
  const QSize grown = surface->size().expandedTo(
      QSize(at.x() + size.width(), at.y() + size.height()) + QSize(gap, gap));
  surface->setMinimumSize(grown);
  surface->resize(grown);
  canvas->resize(grown);
  if (QWidget *holder = surface->parentWidget()) {
    holder->setMinimumSize(grown);
    holder->resize(grown);
  }
  return at;
}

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
  canvas->setAntialiased(true);

  // Shared by add and the load handler, so that both draw on one sequence of ids and the counter
  // outlives this function.
  auto nextId = std::make_shared<int>(1);
  auto *chooser = new ModuleChooser(ctx, surface);
  const auto watch = [canvas, chooser, &ctx](CDeveModule *m) {
    m->setColor(tcolor::fromRgb(40, 44, 52));
    m->installEventFilter(chooser);
    // Children receive their own mouse presses, so each needs the filter too. Those created after
    // this call would not have it.
    for (QWidget *child : m->findChildren<QWidget *>())
      child->installEventFilter(chooser);
    QObject::connect(m, &CDeveModule::onsmallDevClick, canvas, [&ctx, canvas](CDeveModule *s) {
      ctx.log(QStringLiteral("port pressed on module %1 (lines: %2)")
                  .arg(s->ModID)
                  .arg(canvas->lines.size()));
    });
  };
  const auto add = [surface, canvas, nextId, watch, &ctx](const Kind &k, QPoint at) {
    CDeveModule *m = makeModule(k.make, k.appID, surface);
    // The id, appID and geometry are set before AddDevModule, so the canvas receives a module that
    // is already filled in. Module 1 gets the device id 0x1001.
    m->ModID = (*nextId)++;
    m->Tag = m->ModID;
    m->appID = k.appID;
    m->setGeometry(QRect(at, k.size));
    m->setDevID(0x1000 + m->ModID);
    canvas->AddDevModule(m);
    watch(m); // after the layout, so its LEDs and labels choose it too
    // A child added to a parent that is already visible stays hidden until it is shown.
    m->show();
    ctx.log(QStringLiteral("module %1 (%2) added").arg(m->ModID).arg(k.title));
    return m;
  };
  add(kKinds[0], {40, 60});
  add(kKinds[0], {330, 60});
  add(kKinds[2], {560, 300});
  add(kKinds[3], {620, 60});
  add(kKinds[4], {560, 160});

  auto *palette = new QWidget;
  auto *row = new QHBoxLayout(palette);
  row->setContentsMargins(0, 0, 0, 0);
  for (const Kind &k : kKinds) {
    auto *btn = new QPushButton(QObject::tr("Add %1").arg(k.title));
    btn->setObjectName(QStringLiteral("topologyAdd%1").arg(k.title));
    // k is captured by value. freePlace runs before add creates the module, so the newcomer is not
    // counted among the places taken.
    QObject::connect(btn, &QPushButton::clicked, surface,
                     [add, k, surface, canvas] { add(k, freePlace(surface, canvas, k.size)); });
    row->addWidget(btn);
  }
  row->addStretch();
  auto *tools = new QWidget;
  auto *toolRow = new QHBoxLayout(tools);
  toolRow->setContentsMargins(0, 0, 0, 0);
  auto *letter = new QComboBox;
  letter->addItems({QObject::tr("All lines"), "A", "B", "C", "D"});
  QObject::connect(letter, &QComboBox::currentIndexChanged, canvas, [canvas, &ctx](int i) {
    // Entry 0 shows all lines and leaves the letter at 0. Entry 3, "C", gives line number 2 and
    // turns the all-lines mode off.
    canvas->currentLineNum = quint8(qMax(0, i - 1));
    canvas->setisControl4(i == 0);
    ctx.log(QStringLiteral("showing %1")
                .arg(i == 0 ? QStringLiteral("all lines") : QString(QChar('A' + i - 1))));
  });
  toolRow->addWidget(new QLabel(QObject::tr("Line letter:")));
  toolRow->addWidget(letter);
  auto *cancel = new QPushButton(QObject::tr("Cancel line"));
  QObject::connect(cancel, &QPushButton::clicked, canvas, [canvas] { canvas->cancel(); });
  toolRow->addWidget(cancel);
  auto *storeRow = new QHBoxLayout;
  storeRow->setObjectName("topologyStoreButtons");
  toolRow->addLayout(storeRow);
  auto *save = new QPushButton(QObject::tr("Save..."));
  save->setObjectName("topologySave");
  QObject::connect(save, &QPushButton::clicked, canvas, [surface, canvas, &ctx] {
    const QString name =
        QFileDialog::getSaveFileName(surface, QObject::tr("Save drawing"), canvas->databaseFile())
            .trimmed();
    // A cancelled dialog returns an empty name, and a name of spaces is trimmed to one; either
    // leaves the drawing and its file as they were.
    if (name.isEmpty())
      return;
    // saveModLineInfo takes no path, so the canvas must be given the new file first. The old name
    // is kept to go back to if the save fails.
    const QString previous = canvas->databaseFile();
    canvas->setDatabaseFile(name);
    canvas->modules.clear(); // keep only the rows of this save
    if (canvas->saveModLineInfo()) {
      ctx.log(QStringLiteral("saved %1 modules and %2 lines to %3")
                  .arg(canvas->modules.size())
                  .arg(canvas->lines.size())
                  .arg(name));
    } else {
      // The drawing stays bound to the file it came from.
      ctx.log(QStringLiteral("save failed: %1").arg(canvas->storeErrorText()));
      canvas->setDatabaseFile(previous);
      QMessageBox::warning(surface, QObject::tr("Save drawing"),
                           QObject::tr("The drawing was not saved to %1.\n\n%2")
                               .arg(name, canvas->storeErrorText()));
    }
  });
  auto *load = new QPushButton(QObject::tr("Load..."));
  load->setObjectName("topologyLoad");
  QObject::connect(load, &QPushButton::clicked, canvas, [surface, canvas, nextId, watch, &ctx] {
    const QString name =
        QFileDialog::getOpenFileName(surface, QObject::tr("Load drawing"), canvas->databaseFile())
            .trimmed();
    if (name.isEmpty())
      return;
    // The file replaces the drawing only when it reads whole; otherwise the drawing stays
    // and loadFailed says why.
    const QString previous = canvas->databaseFile();
    canvas->setDatabaseFile(name);
    // Collects the modules the callback creates, so that they can be hooked up and shown once the
    // whole load has succeeded.
    QList<CDeveModule *> made;
    const bool ok = canvas->loadDrawing([&](const DevsmodInfo &row) {
      CDeveModule *m = makeModule(Make::Module, row.appID, surface);
      m->Tag = row.ModID;
      // The counter moves past the highest id read, so modules added later get fresh ones: with 6
      // next and a row numbered 12, the next becomes 13.
      made << m;
      *nextId = qMax(*nextId, row.ModID + 1);
      return m;
    });
    if (!ok) {
      canvas->setDatabaseFile(previous);
      return;
    }
    // The table may still be showing a module of the drawing just replaced, so it is turned to the
    // canvas.
    ctx.setPropertyTarget(canvas);
    for (CDeveModule *m : std::as_const(made)) {
      watch(m); // after the layout, so its LEDs and labels choose it too
      m->show();
    }
    ctx.log(QStringLiteral("loaded %1 modules and %2 lines from %3")
                .arg(canvas->modules.size())
                .arg(canvas->lines.size())
                .arg(name));
  });
  // The only place that reports a failed load to the user; the load handler itself just restores
  // the file name and returns.
  QObject::connect(canvas, &CLineDrawer::loadFailed, surface, [surface, &ctx](const QString &why) {
    ctx.log(QStringLiteral("load failed: %1").arg(why));
    QMessageBox::warning(
        surface, QObject::tr("Load drawing"),
        QObject::tr("The drawing was not loaded and stays as it is.\n\n%1").arg(why));
  });
  storeRow->addWidget(save);
  storeRow->addWidget(load);
  toolRow->addStretch();
  auto *hint = new QLabel(QObject::tr(
      "Press a port LED to start a line, click the canvas for bends, press a matching port "
      "to finish. Drag a module by its face; double-click a line to delete it."));
  hint->setWordWrap(true);

  auto *extras = new QWidget;
  auto *col = new QVBoxLayout(extras);
  col->addWidget(palette);
  col->addWidget(tools);
  col->addWidget(hint);
  QWidget *page = ctx.standardPage(surface, extras);
  // The page is built around the surface, but the properties worth editing are the canvas's, so
  // the table is pointed there once the page exists.
  ctx.setPropertyTarget(canvas);
  auto *chooseCanvas = new QPushButton(QObject::tr("Edit canvas"));
  QObject::connect(chooseCanvas, &QPushButton::clicked, canvas, [canvas, &ctx] {
    ctx.setPropertyTarget(canvas);
    ctx.log(QStringLiteral("canvas chosen for the property table"));
  });
  // The last item of the row is the stretch; inserting before it keeps the button on the left with
  // the others.
  toolRow->insertWidget(toolRow->count() - 1, chooseCanvas);
  return page;
}

// Order 60 sorts the tab after the mixing pages (10 to 12) and before Meter (70).
const GalleryPageRegistration registration("Topology", 60, makeTopologyPage);

} // namespace
