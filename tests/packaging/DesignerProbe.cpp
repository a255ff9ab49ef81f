// Finds and loads Designer plugins the way Qt Designer does: every file in the "designer"
// folder of each library path (QT_PLUGIN_PATH first), through QPluginLoader. For each plugin
// that lies under the given folder it creates every control it offers and prints one line per
// control; it fails when no such plugin loads or a control cannot be created.
#include <QApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <cstdio>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: designer-probe FOLDER\n");
    return 2;
  }
  const QString wanted = QDir(QString::fromLocal8Bit(argv[1])).canonicalPath();
  int loaded = 0, failed = 0;
  for (const QString &path : QCoreApplication::libraryPaths()) {
    const QDir dir(path + QStringLiteral("/designer"));
    for (const QString &file : dir.entryList(QDir::Files)) {
      const QString plugin = QFileInfo(dir.absoluteFilePath(file)).canonicalFilePath();
      if (!plugin.startsWith(wanted + QLatin1Char('/')))
        continue;
      QPluginLoader loader(plugin);
      auto *collection =
          qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
      if (!collection) {
        std::printf("not loaded: %s: %s\n", qPrintable(plugin), qPrintable(loader.errorString()));
        ++failed;
        continue;
      }
      ++loaded;
      std::printf("loaded: %s\n", qPrintable(plugin));
      for (QDesignerCustomWidgetInterface *w : collection->customWidgets()) {
        QWidget form;
        QWidget *control = w->createWidget(&form);
        const bool ok =
            control && QString::fromLatin1(control->metaObject()->className()) == w->name();
        std::printf("%s %s\n", ok ? "created" : "not created", qPrintable(w->name()));
        failed += ok ? 0 : 1;
      }
    }
  }
  if (loaded == 0)
    std::printf("no Designer plugin under %s\n", qPrintable(wanted));
  return loaded > 0 && failed == 0 ? 0 : 1;
}
