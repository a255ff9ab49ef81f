// The drawing of `kelvo-cli topology example`, opened in the editor as a host opens a drawing:
// every line ends on the ports whose records name it, those LEDs are lit, and the lines are
// drawn in the colours of their ports.
#include "TopologyDatabaseTestSupport.h"

#include "controls/common/TColor.h"
#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

// The LED of a port, in canvas coordinates (the canvas covers its host from the corner).
QRect portRect(const CDeveModule *m, int port)
{
  const XLed *led = m->ledWithTag(port);
  return led ? led->geometry().translated(m->pos()) : QRect();
}

QList<int> litPorts(const CDeveModule *m)
{
  QList<int> lit;
  for (const XLed *led : m->portLeds())
    if (led->active())
      lit << CDeveModule::ledTag(led);
  return lit;
}

} // namespace

TEST(TopologyExample, OpensInTheEditorWithEveryLineOnItsPorts)
{
  QTemporaryDir dir;
  const QString file = dir.filePath("drawing.db");
  const QString ini = dir.filePath("config.ini");
  const QByteArray passphrase = "a passphrase of the site";
  QSettings(ini, QSettings::IniFormat)
      .setValue("topology/passphrase", QString::fromLatin1(passphrase));
  QProcess cli;
  childprocess::endWithTest(cli);
  cli.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")),
            {"topology", "example", file, "--config", ini});
  ASSERT_TRUE(cli.waitForFinished(30000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  EXPECT_EQ(cli.readAllStandardError(),
            "Wrote " + file.toUtf8() + ": an example drawing of 3 modules and 2 lines.\n");

  // Under the passphrase of the settings, not the default one.
  TopologyDatabase db;
  EXPECT_FALSE(db.open(file, kPassphrase, TopologyDatabase::Mode::ReadOnly));

  QWidget host;
  host.resize(700, 450);
  auto *canvas = new CLineDrawer(&host);
  canvas->setGeometry(0, 0, 700, 450);
  canvas->setisControl4(true);
  canvas->setDatabaseFile(file);
  canvas->setPassphrase(passphrase);
  ASSERT_TRUE(canvas->readModLineInfo()) << canvas->storeErrorText().toStdString();
  for (const DevsmodInfo &row : std::as_const(canvas->modules)) {
    auto *m = new CDeveModule(&host);
    m->Tag = row.ModID;
    canvas->setModuleInfoAbout(m, row);
  }
  ASSERT_EQ(canvas->modules.size(), 3);
  ASSERT_EQ(canvas->lines.size(), 2);

  QMap<int, QList<int>> joined; // module -> ports the lines end on
  for (const Liner &line : std::as_const(canvas->lines)) {
    SCOPED_TRACE(line.LineID.toStdString());
    const CDeveModule *from = canvas->searchModuleWithModID(line.fModID);
    const CDeveModule *to = canvas->searchModuleWithModID(line.tModID);
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->appID, line.fromAppID);
    EXPECT_EQ(to->appID, line.toAppID);
    ASSERT_GE(line.points.size(), 2);
    EXPECT_TRUE(portRect(from, line.fportindex).contains(line.points.first()));
    EXPECT_TRUE(portRect(to, line.jportindex).contains(line.points.last()));
    EXPECT_EQ(to->PortType_withSmallDevIndex(line.jportindex), line.jportType);
    EXPECT_EQ(line.LineColor, CLineDrawer::colorLine_portType(line.jportType));
    // Both ends record the line, the start as its origin.
    const DevModInfo &start = from->modInfos[line.fportindex];
    const DevModInfo &end = to->modInfos[line.jportindex];
    EXPECT_TRUE(start.joined && start.isOrigin && start.lineID == line.LineID);
    EXPECT_TRUE(end.joined && !end.isOrigin && end.lineID == line.LineID);
    EXPECT_EQ(start.fromTag, from->Tag);
    EXPECT_EQ(end.toTag, to->Tag);
    joined[line.fModID] << line.fportindex;
    joined[line.tModID] << line.jportindex;
  }
  for (auto it = joined.cbegin(); it != joined.cend(); ++it) {
    QList<int> ports = it.value();
    std::sort(ports.begin(), ports.end());
    EXPECT_EQ(litPorts(canvas->searchModuleWithModID(it.key())), ports) << "module " << it.key();
  }

  // The canvas draws each line in its colour, halfway along its second stretch.
  canvas->Redraw();
  for (const Liner &line : std::as_const(canvas->lines)) {
    const QPoint mid = (line.points[1] + line.points[2]) / 2;
    EXPECT_EQ(QColor(canvas->bitmap().pixel(mid)), tcolor::toQColor(line.LineColor))
        << line.LineID.toStdString();
  }
}
