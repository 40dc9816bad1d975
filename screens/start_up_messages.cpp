// The start-up text screen's messages, written at the text cursor.
#include "screens/start_up_messages.h"

#include <string>

#include "platform/display/display.h"
#include "platform/services.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

// Writes the start-up notices for a missing mouse and for missing data files. The missing-file
// lines follow on from wherever the text cursor stands, so each file's line must be written before
// the closing text, which then waits for a key.
void ShowNoMouse() {
  ClearScreen();
  LocateText(layout::NoMouseRow, layout::NoMouseColumn);
  WriteText("MOUSE NOT PRESENT");
}

void WriteMissingFileLine(std::string_view name) {
  WriteText("FILE MISSING FROM RUN TIME DIRECTORY :   ");
  WriteText(name, true);
}

void ExplainMissingFilesAndWait() {
  WriteText("", true);
  WriteText("ALL REQUIRED FILES MUST BE IN SAME DIRECTORY AS VASKKENO.EXE,", true);
  WriteText("AND THAT DIRECTORY MUST BE THE ACTIVE DIRECTORY AT RUN TIME.", true);
  WriteText("                     ---Sorry---", true);
  WriteText("", true);
  WriteText("                 <Press any key>", true);
  std::string names;
  // The spoken list comes from the frame's own list, not from the lines written above; a comma
  // goes before each name but the first.
  for (const std::string& name : frame.missingFiles) names += (names.empty() ? "" : ", ") + name;
  Say("Files missing from the run time directory: " + names +
      ". All required files must be in the same directory as the game, and that directory must be the "
      "active directory at run time. Sorry. Press any key.");
  WaitForKey(Awaited::AnyKey, screen_names::MissingFiles);
}

}  // namespace vk
