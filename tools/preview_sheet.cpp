// Writing the preview sheet: its screens stacked in one PNG.
#include "tools/preview_sheet.h"

#include "platform/png/png_file.h"
#include "tools/preview_screens.h"

namespace vk::assets {

namespace {

using DrawScreen = void (*)(const Pictures&);

// The screens of the sheet, top to bottom. Another screen of the game (the pay-table
// screen, say) joins the sheet as one more entry here, drawn by the game's own code as
// the game screen and the statistics screen are.
constexpr DrawScreen Screens[] = {
    DrawGameScreenPreview,
    DrawStatisticsPreview,
    DrawCataloguePreview,
};

}  // namespace

void WritePreviewSheet(const Pictures& pictures, const std::string& path) {
  IndexedImage sheet;
  for (const DrawScreen draw : Screens) {
    draw(pictures);
    const IndexedImage screen = ScreenImage(CurrentScreen());
    sheet.indices.insert(sheet.indices.end(), screen.indices.begin(), screen.indices.end());
    sheet.width = screen.width;
    sheet.height += screen.height;
    sheet.palette = screen.palette;
  }
  WriteIndexedPng(path, sheet);
}

}  // namespace vk::assets
