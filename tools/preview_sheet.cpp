// Writing the preview sheet: two screens stacked in one PNG.
#include "tools/preview_sheet.h"

#include "platform/png/png_file.h"
#include "tools/preview_screens.h"

namespace vk::assets {

void WritePreviewSheet(const Pictures& pictures, const std::string& path) {
  DrawGameScreenPreview(pictures);
  IndexedImage sheet = ScreenImage(CurrentScreen());
  DrawCataloguePreview(pictures);
  const IndexedImage catalogue = ScreenImage(CurrentScreen());
  sheet.indices.insert(sheet.indices.end(), catalogue.indices.begin(), catalogue.indices.end());
  sheet.height += catalogue.height;
  WriteIndexedPng(path, sheet);
}

}  // namespace vk::assets
