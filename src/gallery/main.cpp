// kelvo-gallery: one page per control of the library, each live with its properties and events.
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <memory>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationName("kelvo-gallery");

  auto pages = GalleryRegistry::pages();
  std::sort(pages.begin(), pages.end(), [](const auto &a, const auto &b) {
    return a.order != b.order ? a.order < b.order : a.title < b.title;
  });

  QTabWidget window;
  window.setWindowTitle(QObject::tr("Kelvo control gallery"));
  std::vector<std::unique_ptr<GalleryPageContext>> contexts;
  for (const auto &entry : pages) {
    contexts.push_back(std::make_unique<GalleryPageContext>());
    window.addTab(entry.make(*contexts.back()), entry.title);
  }
  // --page NAME opens that page first (used for screenshots).
  const QStringList args = app.arguments();
  const int at = args.indexOf("--page");
  if (at >= 0 && at + 1 < args.size())
    for (int i = 0; i < window.count(); ++i)
      if (window.tabText(i).compare(args[at + 1], Qt::CaseInsensitive) == 0)
        window.setCurrentIndex(i);
  window.resize(1280, 800);
  window.show();
  // --screenshot FILE saves the window with the chosen page, then quits (hidden option).
  const int shot = args.indexOf("--screenshot");
  if (shot >= 0 && shot + 1 < args.size()) {
    const QString file = args[shot + 1];
    QTimer::singleShot(200, &window,
                       [&window, file] { QApplication::exit(window.grab().save(file) ? 0 : 1); });
  }
  return app.exec();
}
