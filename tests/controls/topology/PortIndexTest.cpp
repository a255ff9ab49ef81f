// The canvas finds the port under a point through its index of hot zones; it must answer as
// the scan of every module and LED in child order does, also after modules move, come and go.
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// The port hit test by its definition: modules in child order, the first hit wins.
PtInfo scan(const CLineDrawer &canvas, const QPoint &p)
{
  for (CDeveModule *m : canvas.deviceModules()) {
    PtInfo info = canvas.searchModev_for_LedDev(m, p);
    if (info.isHit) {
      info.appID = m->appID;
      info.modID = m->ModID;
      info.isJoined = m->isPortHasJoined(info.portIndex);
      return info;
    }
  }
  return {};
}

void expectSameAsScan(const CLineDrawer &canvas)
{
  int hits = 0;
  for (int y = -5; y < 420; y += 2)
    for (int x = -5; x < 640; x += 3) {
      const PtInfo expected = scan(canvas, {x, y});
      ASSERT_EQ(canvas.iterAllDeviceModule({x, y}), expected) << x << "," << y;
      hits += expected.isHit;
    }
  EXPECT_GT(hits, 100);
}

TEST(PortIndex, AnswersAsTheScanAsModulesMoveComeAndGo)
{
  QWidget host; // never shown: moves of hidden widgets are not announced
  host.resize(640, 420);
  auto *canvas = new CLineDrawer(&host);
  canvas->setGeometry(10, 5, 620, 410);
  const auto add = [&](int id, int appID, QRect r) {
    auto *m = new CDeveModule(&host);
    m->ModID = id;
    m->appID = appID;
    m->setGeometry(r);
    canvas->AddDevModule(m);
    return m;
  };
  CDeveModule *a = add(1, 6, QRect(40, 40, 117, 230));
  add(2, 16, QRect(150, 60, 120, 230)); // its left ports overlap a's right ones
  CDeveModule *c = add(3, 9, QRect(300, 300, 100, 70));
  add(4, 4, QRect(450, 200, 80, 50));
  expectSameAsScan(*canvas);

  a->move(200, 120);
  c->resize(120, 60);
  expectSameAsScan(*canvas);

  delete c;
  add(5, 20, QRect(60, 320, 80, 50));
  auto *bare = new CDeveModule(&host); // on the parent, but never registered
  bare->appID = 4;
  bare->setGeometry(500, 320, 80, 50);
  bare->layoutSmallLedDev();
  expectSameAsScan(*canvas);
}

} // namespace
