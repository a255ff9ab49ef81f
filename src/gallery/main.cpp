// kelvo-gallery: one page per control of the library, each live with its properties and events.
#include "controls/common/ControlExport.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"
#include "gallery/GalleryWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImageWriter>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <version/ProgramVersion.h>

namespace {

const QCommandLineOption kPage(QStringLiteral("page"), QStringLiteral("Open the page NAME first."),
                               QStringLiteral("NAME"));
// Saves the window with the chosen page, then quits (for the README's screenshots).
const QCommandLineOption kScreenshot(QStringLiteral("screenshot"),
                                     QStringLiteral("Save the window to FILE and quit."),
                                     QStringLiteral("FILE"));

// Writes the chosen page's control to FILE, then quits (exit 0 when written).
const QCommandLineOption kExport(QStringLiteral("export"),
                                 QStringLiteral("Write the page's control to FILE (.png, .svg or "
                                                ".pdf) and quit."),
                                 QStringLiteral("FILE"));

void describe(QCommandLineParser &parser)
{
  parser.setApplicationDescription(
      QStringLiteral("Kelvo control gallery: every control of the control library on a page of "
                     "its own, with its properties (editable) and a log of its events."));
  parser.addHelpOption();
  parser.addOption(programVersionOption());
  parser.addOption(kPage);
  parser.addOption(kScreenshot);
  parser.addOption(kExport);
}

// Saves the window's picture; an error text, or empty when written.
QString saveScreenshot(QWidget &window, const QString &file)
{
  if (const QString error = Kelvo::ControlExport::checkTarget(file); !error.isEmpty())
    return error;
  QImageWriter writer(file);
  if (!writer.write(window.grab().toImage()))
    return QObject::tr("Cannot write %1: %2").arg(file, writer.errorString());
  return {};
}

int told(const QString &error)
{
  if (error.isEmpty())
    return 0;
  std::fprintf(stderr, "kelvo-gallery: %s\n", qPrintable(error));
  return 1;
}

// How much wider the window must be for the current page to show its controls whole.
int missingWidth(const QTabWidget &window)
{
  int missing = 0;
  if (QWidget *page = window.currentWidget())
    for (const QScrollArea *area : page->findChildren<QScrollArea *>())
      if (area->isVisible() && area->widget())
        missing = std::max(missing, area->widget()->width() - area->viewport()->width());
  return missing;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication::setApplicationName(QStringLiteral("kelvo-gallery"));
  QCoreApplication::setApplicationVersion(programVersion());
  if (answeredWithoutDisplay(argc, argv, describe))
    return 0;
  auto pages = GalleryRegistry::pages();
  std::sort(pages.begin(), pages.end(), [](const auto &a, const auto &b) {
    return a.order != b.order ? a.order < b.order : a.title < b.title;
  });
  // A page that does not exist is an error, told before any window opens where the arguments
  // can be read without one (Qt's own, such as -platform, need the application first).
  const auto pageIndex = [&pages](const QCommandLineParser &parser) {
    if (!parser.isSet(kPage))
      return 0;
    const auto found = std::find_if(pages.begin(), pages.end(), [&](const auto &entry) {
      return entry.title.compare(parser.value(kPage), Qt::CaseInsensitive) == 0;
    });
    if (found != pages.end())
      return int(found - pages.begin());
    QStringList titles;
    for (const auto &entry : pages)
      titles << '"' + entry.title + '"';
    std::fprintf(stderr, "kelvo-gallery: no page \"%s\"; the pages are %s\n",
                 qPrintable(parser.value(kPage)), qPrintable(titles.join(QStringLiteral(", "))));
    return -1;
  };
  {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
      arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser early;
    describe(early);
    if (early.parse(arguments) && pageIndex(early) < 0)
      return 2;
  }
  QApplication app(argc, argv);
  QCommandLineParser parser;
  describe(parser);
  parser.process(app);
  const int firstPage = pageIndex(parser);
  if (firstPage < 0)
    return 2;

  QTabWidget window;
  window.setWindowTitle(QObject::tr("Kelvo control gallery"));
  std::vector<std::unique_ptr<GalleryPageContext>> contexts;
  for (const auto &entry : pages) {
    contexts.push_back(std::make_unique<GalleryPageContext>());
    window.addTab(entry.make(*contexts.back()), entry.title);
  }
  window.setCurrentIndex(firstPage);
  window.resize(gallerywindow::startSize(window));
  window.show();
  if (parser.isSet(kExport) && parser.isSet(kScreenshot)) {
    std::fprintf(stderr, "kelvo-gallery: --export and --screenshot cannot be given together\n");
    return 2;
  }
  if (parser.isSet(kExport)) {
    const QString file = parser.value(kExport);
    GalleryPageContext *context = contexts[std::size_t(firstPage)].get();
    // Once the window is shown and laid out.
    QTimer::singleShot(0, &window,
                       [context, file] { QApplication::exit(told(context->exportControl(file))); });
  }
  if (parser.isSet(kScreenshot)) {
    const QString file = parser.value(kScreenshot);
    // A picture shows each control whole: the window grows instead of scrolling it away.
    QTimer::singleShot(200, &window, [&window, file] {
      window.resize(window.width() + missingWidth(window), window.height());
      QTimer::singleShot(200, &window, [&window, file] {
        QApplication::exit(told(saveScreenshot(window, file)));
      });
    });
  }
  return app.exec();
}
