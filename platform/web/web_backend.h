// The browser as the program's machine: a canvas with keyboard and mouse, Web Audio, the clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/keys/type_ahead.h"
#include "platform/pointer/pointer_latch.h"
#include "platform/time/wait.h"
#include "platform/web/canvas_frame.h"

namespace vk {

class WebBackend final : public Backend {
 public:
  // How long the program may run without giving the page a turn: a page that gets
  // none cannot show anything or take input. The program waits often (every ball of a
  // draw, every prompt), so this only bounds a long stretch of work between waits.
  static constexpr double LongestBusySeconds = 0.05;

  // How long a closing tab lets the program's way out run before cutting it off: it
  // stores what it must at once, and a page that does not return hangs the browser.
  static constexpr double LongestWayOutSeconds = 1.0;

  // How far the program's clock moves at each reading while the tab closes.
  static constexpr double ClosingClockStepSeconds = 0.05;

  WebBackend();

  void Pump(const Screen& screen) override;
  bool TakeQuitRequest() override;
  double SecondsSinceMidnight() override;
  std::string NextKey() override;

  bool PointerPresent() override { return true; }
  void SetPointerVisible(bool visible) override;
  PointerSample SamplePointer() override;
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override;

  void WaitFor(const Wait& wait) override;

  void PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) override;
  void Beep() override;

  // The sound switch, kept in the browser's storage: with the sound off nothing reaches
  // the page's sound, and tunes hold the program for their whole length all the same.
  bool SoundOn() const override { return soundOn_; }
  void SetSoundOn(bool on) override;

  // Words for the page's live region, and the summary line for the page to show.
  void Say(std::string_view words) override;
  bool Listening() const override { return true; }
  void ShowSummary(std::string_view line) override;
  bool ShowsSummary() const override { return true; }

  void TextScreenLine(std::string_view line) override;
  void FileCommitted(std::string_view fileName) override;
  void FileRenamed(std::string_view from, std::string_view to) override;

  // The page's events, as they come while the program waits. KeyPressed returns
  // whether the key was the program's, so the browser does not act on it too. The page
  // wakes the program after each of these but a pointer move (see PointerMoved), and the
  // program's wait goes on unless what came is what it waits for.
  bool KeyPressed(std::string_view key, std::string_view code, int modifiers);
  void PointerMoved(int x, int y);
  void ButtonChanged(int button, bool down, int x, int y);
  void FocusLost();
  // The tab is closing or reloading: the program is asked to end, and nothing it does
  // on its way out waits any more, for the page will not come back to it.
  void CloseRequested();

  // Called at every wait of the program, before it blocks: the page's entry counts the
  // waits there for the page's tests.
  void ObserveEachWait(std::function<void(const Wait&)> observer) { observer_ = std::move(observer); }

  // Once the program has ended: hands the last picture over, as no wait is left to.
  void ShowLastPicture();

 private:
  bool PresentIfChanged();
  void WaitForPage(int timeoutMilliseconds);
  bool Arrived(Awaited what) const;
  int MillisecondsUntil(std::int64_t hundredth) const;
  void WaitUntil(double deadlineSeconds);
  void TellWhatIsAwaited(Awaited what);
  void TellPointerState();

  std::function<void(const Wait&)> observer_;
  int awaitedTold_ = -1;  // the kind of wait the page was told of last

  CanvasFrame frame_;
  PointerLatch pointer_;
  TypeAhead keys_;  // dropped past its limit, as on the desktop
  const Screen* screen_ = nullptr;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool pointerVisible_ = false;
  std::array<int, 4> pointerRange_{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  bool closing_ = false;
  bool quitReported_ = false;
  double closingClockSeconds_ = 0;
  double closingSinceSeconds_ = 0;
  double lastTurnSeconds_ = 0;
  double soundUntilSeconds_ = 0;
  bool soundOn_ = true;
};

}  // namespace vk
