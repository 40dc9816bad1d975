// The stores that hold the game's pictures and the saved screen, as image blocks of words.
#pragma once

#include <array>

#include "platform/display.h"

namespace vk {

constexpr std::size_t CellImageWords = 392;
constexpr int CellImageCount = 82;
constexpr std::size_t DigitImageWords = 130;
constexpr std::size_t ScreenStripWords = 7682;
constexpr int ScreenStripCount = 10;

// Cell image 0 is the pick mark, 1 to 80 the plain numbers, 81 the drawn marker.
constexpr int PickMarkImage = 0;
constexpr int DrawnMarkerImage = 81;

struct PictureStores {
  std::array<Word, 5764> bannerImage{};
  std::array<Word, CellImageWords * CellImageCount> cellImageStore{};
  std::array<Word, 2178> messageImage1{};
  std::array<Word, 2178> messageImage2{};
  std::array<Word, DigitImageWords * 10> digitImages{};
  std::array<Word, 866> statsSwitchImage{};
  std::array<std::array<Word, ScreenStripWords>, ScreenStripCount> screenStrips{};
};

// Where cell image i and digit image d start in their stores.
constexpr std::size_t CellImageElement(int image) {
  return CellImageWords * static_cast<std::size_t>(image);
}
constexpr std::size_t DigitImageElement(int digit) {
  return DigitImageWords * static_cast<std::size_t>(digit);
}

}  // namespace vk
