// The stores that hold the game's pictures and the saved screen, as image blocks of words.
#pragma once

#include <vector>

#include "platform/display/display.h"
#include "state/layout.h"

namespace vk {

// The stores' sizes in words are those of the data files' stores; each holds its
// picture's image block, and the banner's and the statistics switch's have room to spare.
// (The screen strips' size is tied to the strip's in the screen save.)
constexpr std::size_t BannerWords = 5764;
constexpr std::size_t CellImageWords = 392;
constexpr int CellImageCount = 82;
constexpr std::size_t MessageImageWords = 2178;
constexpr std::size_t DigitImageWords = 130;
constexpr std::size_t StatsSwitchWords = 866;
constexpr std::size_t ScreenStripWords = 7682;
constexpr int ScreenStripCount = 10;
static_assert(BannerWords >= ImageBlockWords(layout::BannerWidth, layout::BannerHeight));
static_assert(CellImageWords == ImageBlockWords(layout::CellImageSide, layout::CellImageSide));
static_assert(MessageImageWords == ImageBlockWords(layout::MessageImageWidth, layout::MessageImageHeight));
static_assert(DigitImageWords == ImageBlockWords(layout::DigitWidth, layout::DigitHeight));
static_assert(StatsSwitchWords >= ImageBlockWords(layout::StatsSwitchWidth, layout::StatsSwitchHeight));

// Cell image 0 is the pick mark, 1 to 80 the plain numbers, 81 the drawn marker.
constexpr int PickMarkImage = 0;
constexpr int DrawnMarkerImage = 81;

struct PictureStores {
  ImageStore bannerImage = ImageStore(BannerWords);
  ImageStore cellImageStore = ImageStore(CellImageWords * CellImageCount);
  ImageStore messageImage1 = ImageStore(MessageImageWords);
  ImageStore messageImage2 = ImageStore(MessageImageWords);
  ImageStore digitImages = ImageStore(DigitImageWords * 10);
  ImageStore statsSwitchImage = ImageStore(StatsSwitchWords);
  std::vector<ImageStore> screenStrips =
      std::vector<ImageStore>(ScreenStripCount, ImageStore(ScreenStripWords));
};

// Where cell image i and digit image d start in their stores.
constexpr std::size_t CellImageElement(int image) {
  return CellImageWords * static_cast<std::size_t>(image);
}
constexpr std::size_t DigitImageElement(int digit) {
  return DigitImageWords * static_cast<std::size_t>(digit);
}

}  // namespace vk
