// The ten data files the game loads, as whole files ready to write.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_file.h"
#include "tools/pictures.h"

namespace vk::assets {

struct DataFile {
  std::string name;  // 8.3 name in capitals
  Bytes contents;    // header and data
};

std::vector<DataFile> DataFiles(const Pictures& pictures);

}  // namespace vk::assets
