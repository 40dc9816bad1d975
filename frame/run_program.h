// The program's entry, its main loop and the dispatch of a command to its action.
#pragma once

namespace vk {

constexpr float VersionNumber = 10.0f;

// Starts the program: seeds the generator, checks for the mouse and the data files,
// selects the graphics screen, signs the player in, shows the instructions, builds the
// game screen and runs the main loop. Ends only by throwing ProgramEnd or ProgramStop.
[[noreturn]] void RunProgram();

// Polls the mouse and the keyboard on every pass and dispatches what they give.
[[noreturn]] void MainLoop();

// Runs the action of the command in hand, then clears the command.
void DispatchCommand();

}  // namespace vk
