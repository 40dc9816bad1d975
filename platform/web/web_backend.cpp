// The backend's polling, presenting, waiting, sound and files in the browser.
#include "platform/web/web_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/files/files.h"
#include "platform/pointer/pointer_arrow_shape.h"
#include "platform/sound/tone_synth.h"
#include "platform/stop.h"
#include "platform/time/time_of_day.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_keys.h"

namespace vk {

namespace {

double SteadySeconds() {
  return vk_web_steady_seconds();
}

}  // namespace

WebBackend::WebBackend() : lastTurnSeconds_(SteadySeconds()), soundOn_(vk_web_sound_stored() != 0) {
  const std::vector<std::uint8_t> arrow = ArrowRgba();
  vk_web_pointer_shape(arrow.data(), ArrowWidth, ArrowHeight);
  TellPointerState();
}

// A service call: the program goes on at once, unless it has run long without giving the
// page a turn. It waits only in WaitFor. What it draws meanwhile is put on the canvas when
// the page gets its turn: the browser shows nothing before that, so each put before it
// would only be put over again.
void WebBackend::Pump(const Screen& screen) {
  screen_ = &screen;
  if (closing_) {
    if (SteadySeconds() - closingSinceSeconds_ > LongestWayOutSeconds) throw ProgramEnd{EndReason::Kill};
    return;
  }
  if (SteadySeconds() - lastTurnSeconds_ > LongestBusySeconds) WaitForPage(0);
}

// The program is suspended and the page runs until what the program waits for has come,
// or its deadline: no timer at all for a wait that only input ends, so an idle tab does
// nothing. The page wakes it for keys, buttons and a closing tab; a wait for the clock
// alone keeps the keys typed meanwhile for later.
void WebBackend::WaitFor(const Wait& wait) {
  if (observer_) observer_(wait);
  pointer_.Listen(TakesClicks(wait.what));
  TellWhatIsAwaited(wait.what);
  for (;;) {
    if (closing_ || Arrived(wait.what)) return;
    int timeoutMilliseconds = -1;
    if (wait.untilHundredth) {
      timeoutMilliseconds = MillisecondsUntil(*wait.untilHundredth);
      if (timeoutMilliseconds <= 0) return;
    }
    WaitForPage(timeoutMilliseconds);
  }
}

bool WebBackend::Arrived(Awaited what) const {
  return (TakesKeys(what) && !keys_.Empty()) || (TakesClicks(what) && pointer_.ChangeWaiting());
}

// Milliseconds until the clock's reading reaches `hundredth`, rounded up; 0 or less once
// it has. A reading more than half a day before it is taken to lie after midnight.
int WebBackend::MillisecondsUntil(std::int64_t hundredth) const {
  const double seconds = vk_web_time_of_day();
  const auto reading = static_cast<std::int64_t>(std::floor(seconds * 100.0));
  if (HundredthReached(reading, hundredth)) return 0;
  const double until = AcrossMidnight(static_cast<double>(hundredth) / 100.0 - seconds, SecondsPerDay);
  return std::max(1, static_cast<int>(std::ceil(until * 1000)));
}

// A tap on the picture means what the wait takes: a key at an any-key screen, a call for
// the keyboard where a line or an answer is typed, a click elsewhere. The page puts its
// text field on the text cursor's row.
void WebBackend::TellWhatIsAwaited(Awaited what) {
  const int kind = static_cast<int>(what);
  if (kind == awaitedTold_) return;
  awaitedTold_ = kind;
  vk_web_awaiting(kind, CurrentText().row);
}

// A closing tab is reported once; the program ends where it may, after finishing a draw
// that is running, and settles the account on its way out (platform/quit.h).
bool WebBackend::TakeQuitRequest() {
  if (!closing_ || quitReported_) return false;
  quitReported_ = true;
  return true;
}

// The page's turn: the picture as it stands is put on the canvas first.
void WebBackend::WaitForPage(int timeoutMilliseconds) {
  if (closing_) return;
  PresentIfChanged();
  vk_web_wait(timeoutMilliseconds);
  lastTurnSeconds_ = SteadySeconds();
}

// While the tab closes the program gets no more turns of the page, so its clock runs on
// by a step at every reading: a draw that must finish first finishes at once.
double WebBackend::SecondsSinceMidnight() {
  if (!closing_) return vk_web_time_of_day();
  closingClockSeconds_ = std::fmod(closingClockSeconds_ + ClosingClockStepSeconds, SecondsPerDay);
  return closingClockSeconds_;
}

std::string WebBackend::NextKey() {
  return keys_.Pop();
}

PointerSample WebBackend::SamplePointer() {
  return pointer_.Sample();
}

// The page shows the arrow itself wherever the pointer moves; it needs to hear only
// whether the program shows it and the range it is kept in.
void WebBackend::SetPointerVisible(bool visible) {
  if (visible == pointerVisible_) return;
  pointerVisible_ = visible;
  TellPointerState();
}

void WebBackend::ConfinePointer(int xMin, int yMin, int xMax, int yMax) {
  pointer_.Confine(xMin, yMin, xMax, yMax);
  const std::array<int, 4> range{std::min(xMin, xMax), std::min(yMin, yMax), std::max(xMin, xMax),
                                 std::max(yMin, yMax)};
  if (range == pointerRange_) return;
  pointerRange_ = range;
  TellPointerState();
}

void WebBackend::TellPointerState() {
  vk_web_pointer_state(pointerVisible_ ? 1 : 0, pointerRange_[0], pointerRange_[1], pointerRange_[2],
                       pointerRange_[3]);
}

void WebBackend::TextScreenLine(std::string_view line) {
  vk_web_log(std::string(line).c_str());
}

// Every commit goes to the browser's storage before the program goes on, so a closed tab
// never loses it; storage that refuses it fails the write. The file is stored once a
// commit, however many records the commit wrote.
void WebBackend::FileCommitted(std::string_view fileName) {
  const std::string name(fileName);
  const auto bytes = ReadWholeFile(DirectoryPrefix(CurrentDirectory()) + name);
  if (!bytes || vk_web_store(name.c_str(), bytes->data(), static_cast<int>(bytes->size())) != 1)
    Stop(DeviceError);
}

// A damaged save file set aside under a backup's name: its entry in the browser's storage
// takes that name as it was stored, so that the next commit of a new save file does not
// replace the only copy, whatever the entry held.
void WebBackend::FileRenamed(std::string_view from, std::string_view to) {
  if (vk_web_stored_move(std::string(from).c_str(), std::string(to).c_str()) != 1) Stop(DeviceError);
}

bool WebBackend::PresentIfChanged() {
  if (screen_ == nullptr || screen_->version == shownVersion_) return false;
  shownVersion_ = screen_->version;
  const std::vector<PixelRect> changed = frame_.Update(*screen_);
  for (const PixelRect& rect : changed)
    vk_web_put(frame_.Rgba(), rect.x, rect.y, rect.width, rect.height, screen_->graphicsMode ? 1 : 0);
  return !changed.empty();
}

void WebBackend::ShowLastPicture() {
  PresentIfChanged();
}

// Keeps the page alive until `deadlineSeconds` on the steady clock: events are taken in
// (keys typed now are read later) and changes shown at each of the page's turns. A
// closing tab ends the wait at once.
void WebBackend::WaitUntil(double deadlineSeconds) {
  for (;;) {
    if (closing_) {
      vk_web_silence();
      return;
    }
    const double remainingSeconds = deadlineSeconds - SteadySeconds();
    if (remainingSeconds <= 0) return;
    WaitForPage(std::max(1, static_cast<int>(std::ceil(remainingSeconds * 1000))));
  }
}

// A tune is timed by the clock, so it holds the program for its length whether or not
// the page may play sound yet, and whether or not the sound is on.
void WebBackend::PlayTones(std::string_view /*music*/, const std::vector<Tone>& tones, bool foreground) {
  if (closing_) return;
  const std::vector<std::int16_t> samples = SynthesiseTones(tones);
  if (soundOn_) vk_web_play(samples.data(), static_cast<int>(samples.size()), SynthSampleRateHz);
  const double startSeconds = std::max(SteadySeconds(), soundUntilSeconds_);
  soundUntilSeconds_ = startSeconds + static_cast<double>(samples.size()) / SynthSampleRateHz;
  if (foreground) WaitUntil(soundUntilSeconds_);
}

void WebBackend::Beep() {
  if (closing_) return;
  const Tone bell = BellTone();
  const std::vector<std::int16_t> samples = SynthesiseTones({&bell, 1});
  if (soundOn_) vk_web_play(samples.data(), static_cast<int>(samples.size()), SynthSampleRateHz);
  soundUntilSeconds_ =
      std::max(SteadySeconds(), soundUntilSeconds_) + static_cast<double>(samples.size()) / SynthSampleRateHz;
}

// Turned off, what still sounds stops at once; the sound's time runs on as it was, so a
// tune that holds the program holds it as long.
void WebBackend::SetSoundOn(bool on) {
  if (!on) vk_web_silence();
  soundOn_ = on;
  vk_web_sound_set(on ? 1 : 0);
}

void WebBackend::Say(std::string_view words) {
  vk_web_announce(std::string(words).c_str());
}

void WebBackend::ShowSummary(std::string_view line) {
  vk_web_summary(std::string(line).c_str());
}

bool WebBackend::KeyPressed(std::string_view key, std::string_view code, int modifiers) {
  std::vector<std::string> texts = WebKeyText(key, code, modifiers);
  if (texts.empty()) return false;
  for (std::string& text : texts) keys_.Push(std::move(text));
  return true;
}

// The program acts on the pointer only at a press or a release, and reads where it is
// then; a move alone changes nothing but the arrow, which the page shows by itself. So
// a move neither wakes the program nor counts as input that keeps it polling: resuming
// a suspended program and running a pass of its loop would cost far more than the
// move itself.
void WebBackend::PointerMoved(int x, int y) {
  pointer_.MoveTo(x, y);
}

void WebBackend::ButtonChanged(int button, bool down, int x, int y) {
  pointer_.SetButton(button, down, x, y);
}

void WebBackend::FocusLost() {
  // Button releases made outside the page never come.
  pointer_.ReleaseAll();
}

void WebBackend::CloseRequested() {
  if (closing_) return;
  closingClockSeconds_ = vk_web_time_of_day();
  closing_ = true;
  closingSinceSeconds_ = SteadySeconds();
  vk_web_silence();
}

}  // namespace vk
