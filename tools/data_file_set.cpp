// Putting the pictures, the board layout and the pay table into data files.
#include "tools/data_file_set.h"

#include <utility>

#include "tools/board_layout.h"
#include "tools/pay_table.h"

namespace vk::assets {

namespace {

// Pairs each file name with its finished contents. Picture stores go through Pictured, which turns
// their words into bytes before AssetFileBytes; the board layout and pay table are bytes already
// and go there directly.
DataFile Pictured(std::string name, const ImageStore& store) {
  return {std::move(name), AssetFileBytes(WordBytes(store.Words()))};
}

}  // namespace

std::vector<DataFile> DataFiles(const Pictures& pictures) {
  // Each entry carries its own name, so the order here only sets the order of writing.
  return {
      Pictured("KENOBANR.DTB", pictures.banner),      {"KENOHITS.DTB", AssetFileBytes(BoardFileData())},
      Pictured("KENOMSG1.DTB", pictures.pickMessage), Pictured("KENOMSG2.DTB", pictures.winMessage),
      Pictured("KENONUMB.DTB", pictures.digits),      {"KENOPAY.DTB", AssetFileBytes(PayTableFileData())},
      Pictured("KENOSTSW.DTB", pictures.statsSwitch), Pictured("KENOSWCH.DTB", pictures.switchPanel),
      Pictured("KENOBOTM.DTB", pictures.bottomPanel), Pictured("KENOMN.DTB", pictures.cells),
  };
}

}  // namespace vk::assets
