/*
 * Creates the page list on first use, whatever the static-initialisation order.
 */
#include "gallery/GalleryRegistry.h"

std::vector<GalleryPageEntry> &GalleryRegistry::pages()
{
  static std::vector<GalleryPageEntry> entries;
  return entries;
}
