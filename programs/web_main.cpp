// The game's entry in a browser: restores the stored files, runs the program, reports its end.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/run_program.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/stop.h"
#include "platform/text_readback.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_bridge.h"
#include "players/player_file.h"
#include "programs/program_end.h"

namespace {

// Where the build puts the data files; the program runs there, as in a game directory.
constexpr const char* GameDirectory = "/game";

constexpr const char* ProgramName = "vaskkeno";

vk::WebBackend* backend = nullptr;

// Puts a stored file back where the program will look for it. An entry that holds no
// file's bytes (text that is not base64, or nothing at all) is a damaged file all the
// same, not a missing one: it is put back as a single byte, so that the program finds a
// save file of the wrong length and sets it aside, and the entry moves to the backup's
// name just as it was stored.
void RestoreStoredFile(const std::string& name) {
  const int length = vk_web_stored_length(name.c_str());
  if (length == -1) return;
  std::vector<std::uint8_t> bytes(1, '?');
  if (length >= 0) {
    bytes.resize(static_cast<std::size_t>(length));
    vk_web_stored_bytes(name.c_str(), bytes.data(), length);
  }
  vk::WriteWholeFile(vk::DirectoryPrefix(GameDirectory) + name, bytes);
}

// The files the program writes and keeps from one visit to the next: the save file, and
// the damaged ones it set aside, whose names it must find taken.
void RestoreStoredFiles() {
  RestoreStoredFile(std::string(vk::PlayerFileName));
  for (const std::string_view backup : vk::PlayerBackupNames) RestoreStoredFile(std::string(backup));
}

// The page shows the last picture with the stop's message over it.
void ShowStop(std::string_view message) {
  if (backend != nullptr) backend->ShowLastPicture();
  vk_web_show_end(std::string(message).c_str(), 1);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int vk_web_key(const char* key, const char* code, int modifiers) {
  return backend != nullptr && backend->KeyPressed(key, code, modifiers) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vk_web_pointer_moved(int x, int y) {
  if (backend != nullptr) backend->PointerMoved(x, y);
}

EMSCRIPTEN_KEEPALIVE void vk_web_button(int button, int down, int x, int y) {
  if (backend != nullptr) backend->ButtonChanged(button, down != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE void vk_web_focus_lost() {
  if (backend != nullptr) backend->FocusLost();
}

// The text on the screen, read back from its pixels: for tests of the page, which see
// only the canvas.
EMSCRIPTEN_KEEPALIVE const char* vk_web_screen_text() {
  static std::string text;
  text = vk::ReadTextGrid(vk::CurrentScreen());
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void vk_web_quit() {
  if (backend != nullptr) backend->CloseRequested();
}
}

int main() {
  static vk::WebBackend web;
  try {
    vk::ChangeDirectory(GameDirectory);
    RestoreStoredFiles();
  } catch (const vk::ProgramStop& stop) {
    return vk::ReportStop(ProgramName, stop, ShowStop);
  }
  backend = &web;
  vk::InstallBackend(web);
  vk_web_start();
  const vk::RunOutcome outcome = vk::RunToEnd();
  const int status = vk::ReportEnd(ProgramName, outcome, ShowStop);
  if (!outcome.stopMessage) {
    web.ShowLastPicture();
    vk_web_show_end("The game has ended.", 0);
  }
  return status;
}
