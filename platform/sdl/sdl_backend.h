// The real machine for the program: a window with keyboard and mouse, a speaker, the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/keys/type_ahead.h"
#include "platform/pointer/pointer_latch.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/present_pacer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/speaker.h"
#include "platform/time/wait.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace vk {

class SdlBackend final : public Backend {
 public:
  // Opens the window (fullscreen when asked) and the speaker, and starts the clock from
  // the time of day that `time` gives (the system's clocks unless a test gives its own).
  // Throws ProgramStop when no window can be opened.
  explicit SdlBackend(TimeSource time = {}, bool fullscreen = false);

  void Pump(const Screen& screen) override;
  bool TakeQuitRequest() override;
  double SecondsSinceMidnight() override;
  std::string NextKey() override;

  bool PointerPresent() override { return true; }
  void SetPointerVisible(bool visible) override { pointerVisible_ = visible; }
  PointerSample SamplePointer() override;
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override;

  void WaitFor(const Wait& wait) override;

  void PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) override;
  void Beep() override;

  // The sound switch. Off, tunes and the bell keep their time but nothing reaches the
  // speaker, which is not even opened; each change is stored where KeepSettingsIn said.
  bool SoundOn() const override { return soundSwitchOn_; }
  void SetSoundOn(bool on) override;

  // Before the game starts: the sound switch is set as the
  // player's settings file at `path` says, and each change of it is stored there. A
  // file that cannot be read or written never stops the game: the switch is on, and a
  // failed write is told once on standard error. A silent run (--no-sound) starts with
  // the switch off and neither reads nor stores anything. Without the call the switch
  // is on and nothing is stored.
  void KeepSettingsIn(std::string path, bool silentRun = false);

  // Words for a listener go to the speaker, when the program gave one (--speak).
  void Say(std::string_view words) override;
  bool Listening() const override { return speaker_ != nullptr; }

  // Before the game starts, when the player asked for speech:
  // the speaker every line the game says goes to. A key or a button the player presses
  // hushes it, so that what is said never lags behind what the player does.
  void SetSpeaker(std::unique_ptr<Speaker> speaker);

  void TextScreenLine(std::string_view line) override;

  // After a stop: shows the message over the last
  // picture until a key is pressed or the window is closed.
  void ShowStopMessage(std::string_view message);

  // Once the window is open: the picture the desktop shows for
  // the window (its title bar, the task switcher), `width` x `height` pixels 0xAARRGGBB
  // row by row from the top. The desktop is given it once the first picture is shown.
  void SetWindowIcon(int width, int height, std::span<const std::uint32_t> argb);

  SDL_Window* Window() const { return video_.Window(); }

 private:
  // What a present shows; a new present is needed only when it changes.
  struct Picture {
    const Screen* screen = nullptr;
    std::uint64_t screenVersion = 0;
    bool arrowShown = false;
    int arrowX = 0;
    int arrowY = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
  };

  void TakeEvents(bool ask = true);
  void TakeEvent(const SDL_Event& event);
  void TakeKeyPress(const SDL_KeyboardEvent& key);
  void TakeWindowEvent(const SDL_Event& event);

  Picture WantedPicture() const;
  bool PresentIfDue(bool atOnce);
  bool Arrived(Awaited what) const;
  void WaitForAnEvent(double seconds);
  void WaitUntil(double deadlineSeconds);

  void BeginQuit();
  void HushSpeech();

  LocalClock clock_;  // before the window, so that the clock starts first
  SdlVideo video_;
  SdlAudio audio_;
  PresentPacer pacer_;
  PointerLatch pointer_;
  TypeAhead keys_;
  std::unique_ptr<Speaker> speaker_;  // none unless speech was asked for

  const Screen* screen_ = nullptr;  // the screen of the last pump, shown by later presents
  Picture shown_;
  bool repaint_ = true;  // the window lost its picture (opened, resized, exposed)
  bool pointerVisible_ = false;
  bool pointerInWindow_ = false;
  bool quitRequested_ = false;  // the player asked to end: the window is hidden, the speaker silent
  bool quitReported_ = false;   // TakeQuitRequest has told the program
  bool soundSwitchOn_ = true;
  std::string settingsPath_;          // where a change of the sound switch is stored; "" nowhere
  bool settingsFailureTold_ = false;  // a failed store has been told on standard error
};

}  // namespace vk
