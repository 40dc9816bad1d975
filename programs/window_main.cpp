// The game's entry on a desktop: reads the command line, opens the window, runs the
// program and reports how it ended.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "frame/run_program.h"
#include "platform/backend.h"
#include "platform/exit_status.h"
#include "platform/files/files.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/speech_dispatcher_speaker.h"
#include "platform/stop.h"
#include "programs/command_line.h"
#include "programs/program_end.h"
#include "programs/settings_place.h"
#include "programs/window_icon.h"

namespace {

constexpr const char* ProgramName = "vaskkeno";

}  // namespace

int main(int argc, char** argv) {
  const vk::CommandLine line = vk::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // A directory that cannot be played in is the command line's fault: no window opens.
  // It is checked before --help and --version are answered, as an unknown option is, so
  // that `--version` added to any command line checks all of it.
  if (line.action != vk::CommandLine::Action::UsageError && !line.directory.empty()) {
    try {
      vk::ChangeDirectory(line.directory);
    } catch (const vk::ProgramStop& stop) {
      std::fputs((vk::StopLine(ProgramName, stop) + "\n").c_str(), stderr);
      return vk::ExitUsage;
    }
  }
  switch (line.action) {
    case vk::CommandLine::Action::Help:
      std::fputs(vk::HelpText().c_str(), stdout);
      return vk::ExitOk;
    case vk::CommandLine::Action::Version:
      std::fputs(vk::VersionText().c_str(), stdout);
      return vk::ExitOk;
    case vk::CommandLine::Action::UsageError:
      std::fputs(vk::UsageErrorText(line.error).c_str(), stderr);
      return vk::ExitUsage;
    case vk::CommandLine::Action::Play:
      break;
  }
  std::unique_ptr<vk::SdlBackend> backend;
  try {
    backend = std::make_unique<vk::SdlBackend>(vk::TimeSource{}, line.fullscreen);
  } catch (const vk::ProgramStop& stop) {
    return vk::ReportStop(ProgramName, stop);
  } catch (const std::exception& error) {
    return vk::ReportStop(ProgramName, {error.what(), {}, {}});
  }
  // --no-sound silences this run and leaves the stored setting as it is.
  backend->KeepSettingsIn(vk::SettingsPath(line), !line.sound);
  if (line.speak) backend->SetSpeaker(std::make_unique<vk::SpeechDispatcherSpeaker>());
  const vk::WindowIconPixels icon = vk::WindowIcon();
  backend->SetWindowIcon(icon.width, icon.height, icon.argb);
  vk::InstallBackend(*backend);
  const vk::RunOutcome outcome = vk::RunToEnd();
  // A stop stays in the window until the player has read it.
  return vk::ReportEnd(ProgramName, outcome,
                       [&](std::string_view message) { backend->ShowStopMessage(message); });
}
