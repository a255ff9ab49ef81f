// Every Tab stop of every gallery page has a name for assistive technology.
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

TEST(GalleryTabStops, EveryOneIsNamed)
{
  QTabWidget window;
  std::vector<std::unique_ptr<GalleryPageContext>> contexts;
  for (const auto &entry : GalleryRegistry::pages()) {
    contexts.push_back(std::make_unique<GalleryPageContext>());
    window.addTab(entry.make(*contexts.back()), entry.title);
  }
  window.resize(1400, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int i = 0; i < window.count(); ++i) {
    window.setCurrentIndex(i);
    QWidget *page = window.widget(i);
    int stops = 0;
    for (QWidget *w : page->findChildren<QWidget *>()) {
      if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        continue;
      // A part that hands its focus on (a spin box's editor) is told as what it hands on to.
      if (w->focusProxy())
        continue;
      ++stops;
      QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(a, nullptr);
      EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
          << qPrintable(window.tabText(i)) << ": " << w->metaObject()->className() << " "
          << qPrintable(w->objectName());
    }
    EXPECT_GT(stops, 0) << qPrintable(window.tabText(i));
  }
}
