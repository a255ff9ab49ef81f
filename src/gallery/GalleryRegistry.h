#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class GalleryPageContext;

// The pages of the gallery. A page file registers itself with a static GalleryPageRegistration.
struct GalleryPageEntry
{
  QString title;
  int order; // pages are shown by order, then title
  std::function<QWidget *(GalleryPageContext &)> make;
};

class GalleryRegistry
{
public:
  static std::vector<GalleryPageEntry> &pages();
};

struct GalleryPageRegistration
{
  GalleryPageRegistration(QString title, int order,
                          std::function<QWidget *(GalleryPageContext &)> make)
  {
    GalleryRegistry::pages().push_back({std::move(title), order, std::move(make)});
  }
};
