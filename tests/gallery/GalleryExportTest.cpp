// kelvo-gallery --export and --screenshot as a script uses them: exit 0 with the file
// written, or a reason on standard error and a non-zero exit with nothing written.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct GalleryRun
{
  int exit = -1;
  QByteArray err;
};

GalleryRun gallery(const QStringList &args)
{
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-gallery")), args);
  p.closeWriteChannel();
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
    EXPECT_TRUE(f.read(8).startsWith(row.start)) << row.file;
  }
  EXPECT_FALSE(QImage(dir.filePath("curve.png")).isNull());
}

TEST(GalleryExport, FailuresSayWhyAndWriteNothing)
{
  QTemporaryDir dir;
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
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("folder.png")});
}
