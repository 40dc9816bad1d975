// Paletted PNG writing and reading with libpng.
#include "platform/png/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/stop.h"

namespace vk {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Four bits a pixel, two pixels a byte, the left one in the high half.
std::vector<std::uint8_t> PackRow(const IndexedImage& image, int y) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>((image.width + 1) / 2), 0);
  for (int x = 0; x < image.width; ++x) {
    const std::uint8_t index = image.indices[static_cast<std::size_t>(y * image.width + x)] & 15;
    row[static_cast<std::size_t>(x / 2)] |= x % 2 == 0 ? static_cast<std::uint8_t>(index << 4) : index;
  }
  return row;
}

}  // namespace

IndexedImage ScreenImage(const Screen& screen) {
  IndexedImage image;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.indices.assign(screen.pixels.begin(), screen.pixels.end());
  image.palette = screen.palette;
  return image;
}

void WriteIndexedPng(const std::string& path, const IndexedImage& image) {
  FileHandle file(std::fopen(path.c_str(), "wb"));
  if (!file) Stop(FileAccessError);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    Stop(DeviceError);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color colours[ColourCount];
  for (int i = 0; i < ColourCount; ++i) {
    colours[i] = png_color{Level8(image.palette[i].red), Level8(image.palette[i].green),
                           Level8(image.palette[i].blue)};
  }
  png_set_PLTE(png, info, colours, ColourCount);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    std::vector<std::uint8_t> row = PackRow(image, y);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The buffered bytes reach the disk only now: a full disk shows here, not in the writes.
  const bool flushed = std::fflush(file.get()) == 0;
  if (std::fclose(file.release()) != 0 || !flushed) Stop(DeviceError);
}

std::optional<IndexedImage> ReadIndexedPng(const std::string& path) {
  FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_set_packing(png);  // one byte a pixel
  IndexedImage image;
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count && i < ColourCount; ++i) {
    image.palette[i] = Rgb6{colours[i].red, colours[i].green, colours[i].blue};
  }
  png_read_update_info(png, info);
  image.indices.resize(static_cast<std::size_t>(image.width * image.height));
  for (int y = 0; y < image.height; ++y)
    png_read_row(png, &image.indices[static_cast<std::size_t>(y * image.width)], nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

}  // namespace vk
