// Renders the gallery pages of the meter, the dynamics curve and the frequency plot offscreen
// and saves them as PNG files: gallery_shots_plotting <output folder>.
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out);
  const std::pair<QString, QString> shots[] = {{"Meter", "gallery-meter.png"},
                                               {"Dynamics", "gallery-dynamics.png"},
                                               {"Frequency plot", "gallery-plot.png"}};
  int saved = 0;
  for (const auto &entry : GalleryRegistry::pages()) {
    for (const auto &[title, file] : shots) {
      if (entry.title != title)
        continue;
      GalleryPageContext ctx;
      std::unique_ptr<QWidget> page(entry.make(ctx));
      page->resize(1180, 720);
      page->show();
      // Let the live sources run for a moment.
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 1500)
        app.processEvents(QEventLoop::AllEvents, 50);
      const QString path = QDir(out).filePath(file);
      if (page->grab().save(path))
        ++saved;
      std::printf("%s\n", qPrintable(path));
    }
  }
  return saved == 3 ? 0 : 1;
}
