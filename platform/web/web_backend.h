// The browser as the program's machine: a canvas with keyboard and mouse, Web Audio, the clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/pointer_latch.h"
#include "platform/type_ahead.h"
#include "platform/web/canvas_frame.h"
#include "platform/web/key_wait.h"

namespace vk {

class WebBackend final : public Backend {
 public:
  // How long a pump that found nothing new waits at most for an input event: one step
  // of the program's clock, so a timed wait ends at most one step late.
  static constexpr int IdleWaitMilliseconds = 10;

  // How long the program may run without giving the page a turn: a page that gets
  // none cannot show anything or take input.
  static constexpr double LongestBusySeconds = 0.05;

  // When no input has come for QuietAfterSeconds the player is only watching (the hits
  // blinking, or nothing at all), and the polling waits longer between looks: a blink
  // may come a step late, and any input ends the quiet at once. Everything timed to the
  // hundredth begins with an input and ends well within it (a draw takes 2.4 s).
  static constexpr double QuietAfterSeconds = 3.0;
  static constexpr int QuietWaitMilliseconds = 40;

  // Once it has also not read the clock for that long, the program waits for input
  // alone (a key prompt, the main loop without blinking): the page then wakes it only
  // for an event, or after this long, which costs a wake-up a minute.
  static constexpr int InputOnlyWaitMilliseconds = 60000;

  // How many pumps after a wait go on without waiting again when they find nothing new:
  // one pass of the main loop pumps two or three times (the blink clock, the pointer,
  // the keys), and waiting once per pass is enough.
  static constexpr int FreePumpsAfterWait = 2;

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

  void PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) override;
  void Beep() override;

  void TextScreenLine(std::string_view line) override;
  void FileCommitted(std::string_view fileName) override;
  void FileRenamed(std::string_view from, std::string_view to) override;

  // Called by the page's event handlers while the program waits. KeyPressed returns
  // whether the key was the program's, so the browser does not act on it too. The page
  // wakes the program after each of these but a pointer move (see PointerMoved).
  bool KeyPressed(std::string_view key, std::string_view code, int modifiers);
  void PointerMoved(int x, int y);
  void ButtonChanged(int button, bool down, int x, int y);
  void FocusLost();
  // The tab is closing or reloading: the program is asked to end, and nothing it does
  // on its way out waits any more, for the page will not come back to it.
  void CloseRequested();

  // Called by the page's entry once the program has ended: hands the last picture over.
  void ShowLastPicture();

  // Called at every pump, before anything else: the page's entry looks at the game there.
  void ObserveEachPump(std::function<void()> observer) { observer_ = std::move(observer); }

 private:
  bool PresentIfChanged();
  void WaitForPage(int timeoutMilliseconds);
  int IdleWaitFor() const;
  void WaitUntil(double deadlineSeconds);
  // Tells the page when the program begins or ends waiting for keys alone, and for what.
  void WatchKeyRead(bool found);
  void WatchPointerSample();
  void TellPointerState();

  KeyWaitWatch keyWait_;
  std::string lastTextLine_;
  std::function<void()> observer_;

  CanvasFrame frame_;
  PointerLatch pointer_;
  TypeAhead keys_;  // dropped past its limit, as on the desktop
  const Screen* screen_ = nullptr;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool pointerVisible_ = false;
  std::array<int, 4> pointerRange_{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  bool inputCame_ = false;
  bool closing_ = false;
  bool quitReported_ = false;
  double closingClockSeconds_ = 0;
  double closingSinceSeconds_ = 0;
  double lastTurnSeconds_ = 0;
  double soundUntilSeconds_ = 0;
  int freePumps_ = 0;
  double lastInputSeconds_ = 0;
  double lastClockReadSeconds_ = 0;  // on the steady clock
};

}  // namespace vk
