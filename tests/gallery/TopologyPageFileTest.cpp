// The topology page's Save and Load as the user meets them: the file dialog, then a box when
// the file cannot be written or is refused, and the drawing on the canvas kept either way.
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/store/TopologyDatabase.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"
#include "i18n/Translators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Kelvo;

namespace {

// Answers the modal windows a button opens: the file dialog gets `file`, the question whether
// to replace a file gets Yes, and every other box is read and closed.
class ModalAnswers
{
public:
  explicit ModalAnswers(QString file) : m_file(std::move(file))
  {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
    m_timer.start(20);
  }
  QStringList boxes;

private:
  void answer()
  {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
      // What the user types into the name field.
      if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
        name->setText(m_file);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
        yes->click(); // the file dialog's question about replacing
        return;
      }
      boxes << box->text();
      box->accept();
    }
  }

  QString m_file;
  QTimer m_timer;
};

TEST(GalleryTopologyPage, AFailedSaveOrARefusedLoadShowsABoxAndKeepsTheDrawing)
{
  QTemporaryDir dir;
  GalleryPageContext ctx;
  std::unique_ptr<QWidget> page;
  for (const auto &entry : GalleryRegistry::pages())
    if (entry.title == "Topology")
      page.reset(entry.make(ctx));
  ASSERT_TRUE(page);
  page->resize(1280, 800);
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  auto *canvas = page->findChild<CLineDrawer *>();
  ASSERT_NE(canvas, nullptr);
  canvas->setPassphrase(TopologyDatabase::kDefaultPassphrase);
  Liner line;
  line.LineID = QStringLiteral("240315093056789");
  line.points = {{10, 10}, {300, 10}};
  canvas->appendLine(line);
  const int modules = int(canvas->deviceModules().size());
  auto *save = page->findChild<QPushButton *>("topologySave");
  auto *load = page->findChild<QPushButton *>("topologyLoad");
  ASSERT_TRUE(save && load);

  // Save over a file that is not a drawing: refused before anything is written.
  const QString foreign = dir.filePath("notes.txt");
  {
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a note, not a drawing, long enough to have a first block\n");
  }
  const QByteArray notes = [&] {
    QFile f(foreign);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  {
    ModalAnswers answers(foreign);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains("was not saved")) << answers.boxes[0].toStdString();
  }
  {
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), notes);
  }

  // Load of a database whose module table is a view: refused, the drawing stays.
  const QString view = dir.filePath("view");
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(view, TopologyDatabase::kDefaultPassphrase));
    ASSERT_TRUE(db.exec(topologysql::createLineTable("LineTable") +
                        "; CREATE VIEW DeviceModTable AS SELECT 1"));
  }
  {
    ModalAnswers answers(view);
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains("view DeviceModTable")) << answers.boxes[0].toStdString();
  }
  ASSERT_EQ(canvas->lines.size(), 1);
  EXPECT_EQ(canvas->lines[0].LineID, line.LineID);
  EXPECT_EQ(canvas->deviceModules().size(), modules);
}

// The topology category's warnings, while one lives.
QStringList *g_topologyWarnings = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void keepTopologyWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
  if (g_topologyWarnings && context.category &&
      qstrcmp(context.category, "kelvo.controls.topology") == 0) {
    *g_topologyWarnings << text;
    return;
  }
  if (g_previousHandler)
    g_previousHandler(type, context, text);
}

// The store's reasons reach the box in the language of the window; its debug log stays English.
TEST(GalleryTopologyPage, ARefusedLoadIsToldInTheWindowsLanguage)
{
  QStringList warnings;
  g_topologyWarnings = &warnings;
  g_previousHandler = qInstallMessageHandler(&keepTopologyWarning);
  struct Handler
  {
    ~Handler()
    {
      qInstallMessageHandler(g_previousHandler);
      g_topologyWarnings = nullptr;
    }
  } handler;
  ASSERT_TRUE(translators::install(QStringLiteral("de")));
  struct English
  {
    ~English() { translators::install(QStringLiteral("en")); }
  } restore;
  QTemporaryDir dir;
  GalleryPageContext ctx;
  std::unique_ptr<QWidget> page;
  for (const auto &entry : GalleryRegistry::pages())
    if (entry.title == "Topology")
      page.reset(entry.make(ctx));
  ASSERT_TRUE(page);
  page->resize(1280, 800);
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  page->findChild<CLineDrawer *>()->setPassphrase(TopologyDatabase::kDefaultPassphrase);
  auto *load = page->findChild<QPushButton *>("topologyLoad");
  ASSERT_TRUE(load);

  const QString view = dir.filePath("view");
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(view, TopologyDatabase::kDefaultPassphrase));
    ASSERT_TRUE(db.exec(topologysql::createLineTable("LineTable") +
                        "; CREATE VIEW DeviceModTable AS SELECT 1"));
  }
  const QString plain = dir.filePath("plain");
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("SQLite format 3").append('\0').append(QByteArray(4096 - 16, '\0')));
  }
  const struct
  {
    QString file;
    const char *german, *english;
  } cases[] = {
      {view, "keine Zeichnung: sie enthält view DeviceModTable, das der Speicher nie anlegt",
       "which the store never makes"},
      {plain, "eine einfache SQLite-Datenbank, keine verschlüsselte Topologie-Datenbank",
       "a plain SQLite database"},
  };
  for (const auto &c : cases) {
    ModalAnswers answers(c.file);
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(QString::fromUtf8(c.german)))
        << answers.boxes[0].toStdString();
    EXPECT_FALSE(answers.boxes[0].contains(QString::fromUtf8(c.english)))
        << answers.boxes[0].toStdString();
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.last().contains(QString::fromUtf8(c.english)))
        << warnings.last().toStdString();
  }
}

} // namespace
