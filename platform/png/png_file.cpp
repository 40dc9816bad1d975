// Paletted PNG writing and reading with libpng.
//
// libpng reports an error with longjmp back to the setjmp of the function that called
// it. A jump over a live C++ object skips its destructor, which is undefined behaviour,
// so the only functions that call libpng after a setjmp (WriteImage, ReadHeader,
// ReadRows) hold nothing but plain values and raw pointers. Every buffer they read or
// fill, the file and the libpng structures are owned by their callers, made before the
// call and freed after it.
#include "platform/png/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/stop.h"

namespace vk {

namespace {

constexpr png_uint_32 MaxReadSide = 4096;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// libpng's errors and warnings are not printed: a failure is reported by its caller, once,
// in the program's own words. An error jumps back to the setjmp of the caller of libpng.
[[noreturn]] void QuietError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void QuietWarning(png_structp, png_const_charp) {}

struct WriteStructs {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  ~WriteStructs() { png_destroy_write_struct(&png, &info); }
};

struct ReadStructs {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

// What WriteImage needs, all of it made by the caller.
struct WriteJob {
  std::FILE* file;
  png_uint_32 width;
  png_uint_32 height;
  const png_color* colours;    // ColourCount of them
  const png_byte* packedRows;  // `height` rows of `rowBytes`, two pixels a byte
  std::size_t rowBytes;
};

// Writes the whole PNG; false when libpng reports an error.
bool WriteImage(png_structp png, png_infop info, const WriteJob& job) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, job.file);
  png_set_IHDR(png, info, job.width, job.height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, job.colours, ColourCount);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < job.height; ++y) png_write_row(png, job.packedRows + y * job.rowBytes);
  png_write_end(png, nullptr);
  return true;
}

struct Header {
  png_uint_32 width;
  png_uint_32 height;
  int colourType;
  int bitDepth;
  int interlace;
  png_color colours[ColourCount];
  int colourCount;
};

// Reads the header and palette and sets up one byte a pixel; false on a libpng error.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, Header* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, info);
  png_get_IHDR(png, info, &header->width, &header->height, &header->bitDepth, &header->colourType,
               &header->interlace, nullptr, nullptr);
  header->colourCount = 0;
  png_colorp colours = nullptr;
  if (png_get_PLTE(png, info, &colours, &header->colourCount) != 0) {
    for (int i = 0; i < header->colourCount && i < ColourCount; ++i) header->colours[i] = colours[i];
  }
  png_set_packing(png);
  png_read_update_info(png, info);
  return true;
}

// Reads `height` rows of `width` bytes into `indices`; false on a libpng error.
bool ReadRows(png_structp png, png_byte* indices, png_uint_32 width, png_uint_32 height) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, indices + y * width, nullptr);
  return true;
}

// Four bits a pixel, two pixels a byte, the left one in the high half.
std::vector<png_byte> PackRows(const IndexedImage& image, std::size_t rowBytes) {
  std::vector<png_byte> rows(rowBytes * static_cast<std::size_t>(image.height), 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
      const png_byte index = image.indices[at] & 15;
      rows[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x / 2)] |=
          x % 2 == 0 ? static_cast<png_byte>(index << 4) : index;
    }
  }
  return rows;
}

bool Readable(const Header& header) {
  return header.colourType == PNG_COLOR_TYPE_PALETTE && header.bitDepth <= 8 &&
         header.interlace == PNG_INTERLACE_NONE && header.width > 0 && header.height > 0 &&
         header.width <= MaxReadSide && header.height <= MaxReadSide;
}

}  // namespace

IndexedImage ScreenImage(const Screen& screen) {
  IndexedImage image;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.indices.assign(screen.pixels.begin(), screen.pixels.end());
  for (int i = 0; i < ColourCount; ++i) {
    const Rgb6& level = screen.palette[i];
    image.palette[i] = Rgb8{Level8(level.red), Level8(level.green), Level8(level.blue)};
  }
  return image;
}

void WriteIndexedPng(const std::string& path, const IndexedImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.indices.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    Stop(IllegalFunctionCall);
  }
  const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 1) / 2;
  const std::vector<png_byte> rows = PackRows(image, rowBytes);
  png_color colours[ColourCount];
  for (int i = 0; i < ColourCount; ++i) {
    colours[i] = png_color{image.palette[i].red, image.palette[i].green, image.palette[i].blue};
  }
  FileHandle file(std::fopen(path.c_str(), "wb"));
  if (!file) Stop(FileAccessError);
  bool written = false;
  {
    WriteStructs structs;
    written = structs.info != nullptr &&
              WriteImage(structs.png, structs.info,
                         {file.get(), static_cast<png_uint_32>(image.width),
                          static_cast<png_uint_32>(image.height), colours, rows.data(), rowBytes});
  }
  // The data is on the disk only once the file is closed without an error.
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !closed) Stop(DeviceError);
}

namespace {

std::optional<IndexedImage> ReadFrom(std::FILE* file) {
  ReadStructs structs;
  if (structs.info == nullptr) return std::nullopt;
  Header header{};
  if (!ReadHeader(structs.png, structs.info, file, &header) || !Readable(header)) return std::nullopt;
  IndexedImage image;
  image.width = static_cast<int>(header.width);
  image.height = static_cast<int>(header.height);
  for (int i = 0; i < header.colourCount && i < ColourCount; ++i) {
    image.palette[i] = Rgb8{header.colours[i].red, header.colours[i].green, header.colours[i].blue};
  }
  image.indices.resize(static_cast<std::size_t>(header.width) * header.height);
  if (!ReadRows(structs.png, image.indices.data(), header.width, header.height)) return std::nullopt;
  return image;
}

}  // namespace

std::optional<IndexedImage> ReadIndexedPng(const std::string& path) {
  const FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  return ReadFrom(file.get());
}

std::optional<IndexedImage> ReadIndexedPng(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  // A read-only stream over the bytes: libpng reads them as it reads a file.
  const FileHandle file(::fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb"));
  if (!file) return std::nullopt;
  return ReadFrom(file.get());
}

}  // namespace vk
