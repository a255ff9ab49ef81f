// The gallery's export: the Export… button of a page, and kelvo-gallery --export and
// --screenshot as a script uses them: exit 0 with the file written, or a reason on standard
// error and a non-zero exit with nothing written.
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct GalleryRun
{
  int exit = -1;
  QByteArray err;
};

// Runs the real program to its end and returns its exit code and error output. Standard output is
// not looked at.
GalleryRun gallery(const QStringList &args)
{
  QProcess p;
  childprocess::endWithTest(p);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Lets the program run without a display. The rest of the environment is inherited, and it has
  // to be set before start() to take effect.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-gallery")), args);
  // Closes the child's standard input, so a read there meets the end of the file instead of
  // waiting.
  p.closeWriteChannel();
  // Also false when the program could not be started. The failure is recorded with ADD_FAILURE,
  // and the caller goes on to its own checks.
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished(5000);
    ADD_FAILURE() << "kelvo-gallery did not finish";
  }
  return {p.exitCode(), p.readAllStandardError()};
}

} // namespace

TEST(GalleryExport, EachFormatIsWrittenForThePageChosen)
{
  QTemporaryDir dir;
  struct Row
  {
    const char *page;
    const char *file;
    // The escape in the PNG rows ends after 89 because P is no hex digit, so the string is four
    // bytes long.
    QByteArray start; // the file's first bytes
  } rows[] = {
      {"Frequency plot", "plot.svg", "<?xml"}, {"Meter", "meter.pdf", "%PDF"},
      {"Dynamics", "curve.png", "\x89PNG"},    {"Topology", "topology.png", "\x89PNG"},
      {"Matrix", "matrix.svg", "<?xml"},
  };
  for (const Row &row : rows) {
    const QString file = dir.filePath(QLatin1String(row.file));
    const GalleryRun r = gallery(
        {QStringLiteral("--page"), QLatin1String(row.page), QStringLiteral("--export"), file});
    EXPECT_EQ(r.exit, 0) << row.page << ": " << r.err.constData();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << row.file;
    // Eight bytes are enough for the longest signature in the table, which has five.
    EXPECT_TRUE(f.read(8).startsWith(row.start)) << row.file;
  }
  // A right signature could still head a broken file, so one PNG is decoded in full.
  EXPECT_FALSE(QImage(dir.filePath("curve.png")).isNull());
}

TEST(GalleryExport, FailuresSayWhyAndWriteNothing)
{
  QTemporaryDir dir;
  // A folder whose name has an accepted suffix, so that row gets past the suffix check and fails
  // on the folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
  struct Row
  {
    const char *name;
    QStringList args;
    const char *says;
  } rows[] = {
      {"export into a missing folder",
       {"--page", "Meter", "--export", dir.filePath("missing/meter.png")},
       "does not exist"},
      {"export under an unknown suffix",
       {"--page", "Meter", "--export", dir.filePath("meter.bmp")},
       ".png, .svg or .pdf"},
      {"export onto a folder",
       {"--page", "Meter", "--export", dir.filePath("folder.png")},
       "folder"},
      {"screenshot into a missing folder",
       {"--screenshot", dir.filePath("missing/window.png")},
       "does not exist"},
  };
  for (const Row &row : rows) {
    const GalleryRun r = gallery(row.args);
    EXPECT_EQ(r.exit, 1) << row.name;
    EXPECT_TRUE(r.err.contains(row.says)) << row.name << ": " << r.err.constData();
  }
  // Checked once after all rows: only the folder made above may be there, which also shows that
  // "missing" was not created to make room for a file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("folder.png")});
}

// The Export… button of a page asks for a file and writes the page's control there; a name
// that cannot be written brings a box that says why.
TEST(GalleryExport, ButtonAsksForTheFileAndWritesIt)
{
  QTemporaryDir dir;
  QTabWidget window;
  // Each page gets a reference to its own context. Holding them by pointer keeps those addresses
  // valid when the vector grows.
  std::vector<std::unique_ptr<GalleryPageContext>> contexts;
  int meterPage = -1;
  for (const auto &entry : GalleryRegistry::pages()) {
    contexts.push_back(std::make_unique<GalleryPageContext>());
    const int index = window.addTab(entry.make(*contexts.back()), entry.title);
    if (entry.title == QLatin1String("Meter"))
      meterPage = index;
  }
  // Still -1 if no page is titled "Meter"; stops before the index is used.
  ASSERT_GE(meterPage, 0);
  // The page must be the current tab, or its button would be hidden when it is clicked.
  window.setCurrentIndex(meterPage);
  window.resize(1200, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto *button = window.widget(meterPage)->findChild<QPushButton *>(QStringLiteral("exportButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Export…"));

  // Answers the file dialog (and then a box, if one comes) once it is up.
  const auto answer = [](const QString &file, bool *boxSeen) {
    // Has to be queued before the click, which is expected to return only once the dialog is
    // closed; the timer fires inside the dialog's event loop. The file name is captured by value
    // because answer() has returned by then, and the flag behind boxSeen must outlive the click.
    QTimer::singleShot(0, [file, boxSeen] {
      ASSERT_TRUE(
          QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 10000));
      auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(file);
      // Called by name because QFileDialog keeps accept() protected.
      QMetaObject::invokeMethod(dialog, "accept");
      if (!boxSeen)
        return;
      // A second timer instead of waiting here: the box can come up only after this callback has
      // returned and the file dialog has finished.
      QTimer::singleShot(0, [boxSeen] {
        // Waits for a message box in particular, so that a file dialog still closing is not taken
        // for it.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 10000));
        QWidget *box = QApplication::activeModalWidget();
        *boxSeen = qobject_cast<QMessageBox *>(box) != nullptr &&
                   static_cast<QMessageBox *>(box)->text().contains("does not exist");
        // Closes the box so that the click in the test can return.
        static_cast<QDialog *>(box)->reject();
      });
    });
  };
  const QString file = dir.filePath(QStringLiteral("meter.svg"));
  // Null means that no box is expected and none is waited for.
  answer(file, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QFile svg(file);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.read(5).startsWith("<?xml"));

  bool boxSeen = false;
  answer(dir.filePath(QStringLiteral("missing/meter.png")), &boxSeen);
  QTest::mouseClick(button, Qt::LeftButton);
  // Already set by now, because the box was answered while the click was still in progress.
  EXPECT_TRUE(boxSeen);
  // The export must not create the folder it found missing.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}
