// Every program-wide value and store, gathered in one place that can be reset to its start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/board_cursor.h"
#include "state/game_state.h"
#include "state/mouse_state.h"
#include "state/picture_stores.h"
#include "state/player_record.h"

namespace vk {

// How far a run has come, which decides what a quit owes the player: nothing before the
// game screen is set up, the credits turned back into dollars while playing, nothing
// more once cash out has stored the record and closed the file.
enum class RunStage : std::int8_t { StartingUp, Playing, CashedOut };

// The frame's own values.
struct FrameValues {
  std::int16_t command = NoCommand;  // the command in hand
  std::string keyString;             // the key read last by the main loop, upper-cased
  std::string pathPrefix;            // names a data file in the start-up directory
  float versionNumber = 0.0f;
  RunStage stage = RunStage::StartingUp;
  // The data files the start-up check found missing, and whether start-up found no
  // mouse, for the program's exit status.
  std::vector<std::string> missingFiles;
  bool mouseMissing = false;
};

struct ProgramState {
  FrameValues frame;
  GameState game;
  Board board;
  PayTable payTable;
  PictureStores pictures;
  MouseState mouse;
  PlayerData players;
  BoardCursor cursor;
};

inline ProgramState programState;

// The parts of the state under the names the operations use.
inline FrameValues& frame = programState.frame;
inline GameState& game = programState.game;
inline Board& board = programState.board;
inline PayTable& payTable = programState.payTable;
inline PictureStores& pictures = programState.pictures;
inline MouseState& mouse = programState.mouse;
inline PlayerData& players = programState.players;
inline BoardCursor& cursor = programState.cursor;

// Puts every program-wide value back to its start (all zero, empty texts).
void ResetProgramState();

}  // namespace vk
