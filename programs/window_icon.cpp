// Decoding the built-in icon for the window.
#include "programs/window_icon.h"

#include "platform/png/png_file.h"

namespace vk {

// Decodes the built-in PNG into opaque 0xAARRGGBB pixels, looking up each one by the low four bits
// of its index in the palette: red 1, green 2, blue 3 gives 0xFF010203. An unreadable picture
// gives an empty icon.
WindowIconPixels WindowIcon() {
  const std::optional<IndexedImage> image = ReadIndexedPng(WindowIconPng());
  if (!image) return {};
  WindowIconPixels icon{image->width, image->height, {}};
  icon.argb.reserve(image->indices.size());
  for (const std::uint8_t index : image->indices) {
    const Rgb8 colour = image->palette[index & 15];
    icon.argb.push_back(0xFF000000u | static_cast<std::uint32_t>(colour.red) << 16 |
                        static_cast<std::uint32_t>(colour.green) << 8 | colour.blue);
  }
  return icon;
}

}  // namespace vk
