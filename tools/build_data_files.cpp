// The data-file builder: draws every picture of the game and writes the ten data files.
//
// Usage: build-data-files OUTPUT_DIR [PREVIEW_PNG [ICON_DIR [WEB_ICON_DIR]]]
#include <filesystem>
#include <iostream>

#include "platform/backend.h"
#include "platform/files/files.h"
#include "platform/null_backend.h"
#include "platform/stop.h"
#include "tools/data_file_set.h"
#include "tools/icon.h"
#include "tools/palette.h"
#include "tools/pictures.h"
#include "tools/preview_sheet.h"
#include "tools/web_icons.h"

namespace {

// Draws the pictures once and writes what is made from them. main installs the backend and resets
// the platform state before Build runs; Build then sets the palette, draws, and writes the data
// files, followed by whichever optional outputs were given a path. A program stop or filesystem
// error thrown on the way ends in main as a message and exit code 1.
void Build(const std::filesystem::path& outputDirectory, const char* previewPath, const char* iconDirectory,
           const char* webIconDirectory) {
  using namespace vk::assets;
  SetGamePalette();
  const Pictures pictures = DrawPictures();
  std::filesystem::create_directories(outputDirectory);
  for (const DataFile& file : DataFiles(pictures)) {
    vk::WriteWholeFile((outputDirectory / file.name).string(), file.contents);
  }
  if (previewPath != nullptr) WritePreviewSheet(pictures, previewPath);
  if (iconDirectory != nullptr) {
    std::filesystem::create_directories(iconDirectory);
    WriteIcons(pictures, iconDirectory);
  }
  if (webIconDirectory != nullptr) WriteWebIcons(pictures, webIconDirectory);
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's own name, so one to four arguments give 2 to 5. Arguments go by
  // position: an icon directory can't be given without a preview path before it.
  if (argc < 2 || argc > 5) {
    std::cerr << "usage: build-data-files OUTPUT_DIR [PREVIEW_PNG [ICON_DIR [WEB_ICON_DIR]]]\n";
    return 2;
  }
  vk::NullBackend backend;
  vk::InstallBackend(backend);
  vk::ResetPlatformState();
  try {
    // A path left out becomes null, which Build takes as leave to skip that output.
    Build(argv[1], argc >= 3 ? argv[2] : nullptr, argc >= 4 ? argv[3] : nullptr,
          argc == 5 ? argv[4] : nullptr);
  } catch (const vk::ProgramStop& stop) {
    std::cerr << "build-data-files: " << stop.message << '\n';
    return 1;
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << "build-data-files: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
