// The game's entry in a browser: restores the stored files, runs the program, reports its
// end, and runs it again from the start when the page asks.
#include <emscripten.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "frame/run_program.h"
#include "platform/backend.h"
#include "platform/display/text_readback.h"
#include "platform/files/files.h"
#include "platform/stop.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_bridge.h"
#include "players/player_file.h"
#include "programs/page_layout.h"
#include "programs/program_end.h"

namespace {

// Where the build puts the data files; the program runs there, as in a game directory.
constexpr const char* GameDirectory = "/game";

constexpr const char* ProgramName = "vaskkeno";

// The backend of the run in hand, made anew for every run; null between two runs.
std::optional<vk::WebBackend> web;
vk::WebBackend* backend = nullptr;

// How many times the program has waited, over every run, and what it waited for last:
// the page's tests look, to know that the program has taken what they gave it.
int waitsSoFar = 0;
int lastWaitKind = -1;

// Puts a stored file back where the program will look for it, and takes away the copy an
// earlier run of this page left when nothing is stored under its name. An entry that
// holds no file's bytes (text that is not base64, or nothing at all) is a damaged file all
// the same, not a missing one: it is put back as a single byte, so that the program finds
// a save file of the wrong length and sets it aside, and the entry moves to the backup's
// name just as it was stored.
void RestoreStoredFile(const std::string& name) {
  const std::string path = vk::DirectoryPrefix(GameDirectory) + name;
  const int length = vk_web_stored_length(name.c_str());
  if (length == -1) {
    std::error_code ignored;  // nothing there is as good as a copy taken away
    std::filesystem::remove(path, ignored);
    return;
  }
  std::vector<std::uint8_t> bytes(1, '?');
  if (length >= 0) {
    bytes.resize(static_cast<std::size_t>(length));
    vk_web_stored_bytes(name.c_str(), bytes.data(), length);
  }
  vk::WriteWholeFile(path, bytes);
}

// The files the program writes and keeps from one visit to the next: the save file, and
// the damaged ones it set aside, whose names it must find taken.
void RestoreStoredFiles() {
  RestoreStoredFile(std::string(vk::PlayerFileName));
  for (const std::string_view backup : vk::PlayerBackupNames) RestoreStoredFile(std::string(backup));
}

// The page shows the last picture with the stop's message beside it.
void ShowStop(std::string_view message) {
  if (backend != nullptr) backend->ShowLastPicture();
  vk_web_show_end(std::string(message).c_str(), 1);
}

void ObserveWait(const vk::Wait& wait) {
  ++waitsSoFar;
  lastWaitKind = static_cast<int>(wait.what);
}

// One run from the sign-in screen, with a backend of its own and the files as the
// browser's storage holds them now: a run after another finds everything as a fresh load
// of the page would. The program's and the platform's state are made anew by the run.
int PlayOnce() {
  vk::UninstallBackend();
  backend = nullptr;
  web.reset();
  web.emplace();
  try {
    vk::ChangeDirectory(GameDirectory);
    RestoreStoredFiles();
  } catch (const vk::ProgramStop& stop) {
    return vk::ReportStop(ProgramName, stop, ShowStop);
  }
  backend = &*web;
  web->ObserveEachWait(ObserveWait);
  vk::InstallBackend(*web);
  const vk::RunOutcome outcome = vk::RunToEnd();
  const int status = vk::ReportEnd(ProgramName, outcome, ShowStop);
  if (!outcome.stopMessage) {
    web->ShowLastPicture();
    vk_web_show_end("The game has ended.", 0);
  }
  return status;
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

// The page's sound button: the setting goes through the program's backend, or straight to
// the page's storage between two runs.
EMSCRIPTEN_KEEPALIVE void vk_web_set_sound(int on) {
  if (backend != nullptr) {
    backend->SetSoundOn(on != 0);
  } else {
    vk_web_sound_set(on != 0 ? 1 : 0);
  }
}

// "Play again" on the page once a run has ended: a new run in the same page, which the
// page calls asynchronously, as the program suspends itself whenever it waits.
EMSCRIPTEN_KEEPALIVE int vk_web_play_again() {
  return PlayOnce();
}

// For the page's tests: how many times the program has waited, and what it waited for
// the last time (an Awaited, as vk_web_awaiting tells it).
EMSCRIPTEN_KEEPALIVE int vk_web_wait_count() {
  return waitsSoFar;
}

EMSCRIPTEN_KEEPALIVE int vk_web_last_wait_kind() {
  return lastWaitKind;
}
}

int main() {
  vk_web_layout(vk::PageLayoutJson().c_str());
  vk_web_start();
  return PlayOnce();
}
