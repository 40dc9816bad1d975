// For the build: writes the C++ source of the window's icon, the desktop icon's pixels
// decoded from its PNG file, so that the game decodes no picture as it starts.
//
// Usage: window-icon-source ICON.png OUTPUT.cpp
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "platform/png/png_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: window-icon-source ICON.png OUTPUT.cpp\n", stderr);
    return 2;
  }
  const std::optional<vk::IndexedImage> image = vk::ReadIndexedPng(std::string(argv[1]));
  if (!image) {
    std::fprintf(stderr, "window-icon-source: %s is no paletted PNG file\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2]);
  out << "// Made by the build from the desktop icon's PNG file; not edited by hand.\n"
      << "#include \"programs/window_icon.h\"\n\nnamespace vk {\n\nnamespace {\n"
      << "constexpr std::uint32_t Pixels[] = {\n";
  char word[16];
  for (std::size_t i = 0; i < image->indices.size(); ++i) {
    const vk::Rgb8 colour = image->palette[image->indices[i] & 15];
    std::snprintf(word, sizeof word, "0x%08X,",
                  0xFF000000u | static_cast<std::uint32_t>(colour.red) << 16 |
                      static_cast<std::uint32_t>(colour.green) << 8 | colour.blue);
    out << (i % 8 == 0 ? "    " : " ") << word << (i % 8 == 7 ? "\n" : "");
  }
  out << "};\n}  // namespace\n\nWindowIconPixels WindowIcon() {\n  return {" << image->width << ", "
      << image->height << ", Pixels};\n}\n\n}  // namespace vk\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "window-icon-source: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
