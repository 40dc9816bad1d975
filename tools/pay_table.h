// The pay table: credits paid per credit bet for each count of picks and hits.
#pragma once

#include "tools/asset_file.h"

namespace vk::assets {

// The pay-table file's data: 121 little-endian 16-bit entries, entry (picks p, hits h)
// at position 11h + p; every combination not paid is 0.
Bytes PayTableFileData();

}  // namespace vk::assets
