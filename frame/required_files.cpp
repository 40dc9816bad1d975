// The required-file check at start-up: every missing data file named, or the banner and save file loaded.
#include "frame/required_files.h"

#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "platform/stop.h"
#include "players/player_file.h"
#include "screens/asset_files.h"
#include "screens/start_up_messages.h"
#include "state/program_state.h"

namespace vk {

namespace {

// The files start-up needs, in the order they are checked. The statistics switch's
// picture is not among them: game-screen set-up meets its absence.
constexpr std::string_view RequiredFiles[] = {
    "KENOBANR.DTB", "KENOBOTM.DTB", "KENOHITS.DTB", "KENOMN.DTB",   "KENOMSG1.DTB",
    "KENOMSG2.DTB", "KENONUMB.DTB", "KENOPAY.DTB",  "KENOSWCH.DTB",
};

constexpr std::string_view BannerFile = "KENOBANR.DTB";

// Writes a line for each missing file, in list order; returns whether any was missing.
bool ListMissingFiles() {
  bool missing = false;
  for (const std::string_view name : RequiredFiles) {
    if (!FileExists(frame.pathPrefix + std::string(name)).empty()) continue;
    WriteMissingFileLine(name);
    frame.missingFiles.emplace_back(name);
    missing = true;
  }
  return missing;
}

// Nothing has been opened or written when the program ends here.
[[noreturn]] void ExplainAndEnd() {
  ExplainMissingFilesAndWait();
  EndProgram(EndReason::Exit);
}

}  // namespace

void CheckRequiredFiles() {
  if (ListMissingFiles()) ExplainAndEnd();
  LoadAsset(BannerFile, pictures.bannerImage, 0);
  LoadPlayerFile();
}

}  // namespace vk
