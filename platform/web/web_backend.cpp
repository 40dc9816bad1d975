// The backend's polling, presenting, waiting, sound and files in the browser.
#include "platform/web/web_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/pointer_arrow_shape.h"
#include "platform/stop.h"
#include "platform/text_readback.h"
#include "platform/time_of_day.h"
#include "platform/tone_synth.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_keys.h"

namespace vk {

namespace {

double SteadySeconds() {
  return vk_web_steady_seconds();
}

}  // namespace

WebBackend::WebBackend() : lastTurnSeconds_(SteadySeconds()) {
  const std::vector<std::uint8_t> arrow = ArrowRgba();
  vk_web_pointer_shape(arrow.data(), ArrowWidth, ArrowHeight);
  TellPointerState();
}

void WebBackend::Pump(const Screen& screen) {
  screen_ = &screen;
  if (observer_) observer_();
  const bool presented = PresentIfChanged();
  const bool inputCame = inputCame_;
  inputCame_ = false;
  if (closing_) {
    if (SteadySeconds() - closingSinceSeconds_ > LongestWayOutSeconds) throw ProgramEnd{EndReason::Kill};
    return;
  }
  if (inputCame) lastInputSeconds_ = SteadySeconds();
  if (presented || inputCame) {
    // The program goes on at once, but the page gets a turn now and then.
    if (SteadySeconds() - lastTurnSeconds_ > LongestBusySeconds) WaitForPage(0);
  } else if (freePumps_ > 0) {
    // Just woken: the rest of this pass of the program's polling loop runs on first.
    --freePumps_;
  } else {
    // Nothing new: the program is polling. It waits for the next event or a step of
    // its clock, so an idle tab costs next to nothing yet input wakes it at once.
    // The program polls all the while it waits here, so a click made meanwhile is kept.
    const bool pointerPolled = pointer_.Polling(SteadySeconds());
    WaitForPage(IdleWaitFor());
    if (pointerPolled) pointer_.StillPolling(SteadySeconds());
    freePumps_ = FreePumpsAfterWait;
    PresentIfChanged();
  }
}

// A closing tab is reported once; the program ends where it may, after finishing a draw
// that is running, and settles the account on its way out (platform/quit.h).
bool WebBackend::TakeQuitRequest() {
  if (!closing_ || quitReported_) return false;
  quitReported_ = true;
  return true;
}

// The idle pump's wait: a step of the clock while input is fresh, longer once the player
// only watches, and until an event once the program reads no clock either.
int WebBackend::IdleWaitFor() const {
  const double now = SteadySeconds();
  if (now - lastInputSeconds_ <= QuietAfterSeconds) return IdleWaitMilliseconds;
  return now - lastClockReadSeconds_ > QuietAfterSeconds ? InputOnlyWaitMilliseconds : QuietWaitMilliseconds;
}

void WebBackend::WaitForPage(int timeoutMilliseconds) {
  if (closing_) return;
  vk_web_wait(timeoutMilliseconds);
  lastTurnSeconds_ = SteadySeconds();
}

// While the tab closes the program gets no more turns of the page, so its clock runs on
// by a step at every reading: a draw that must finish first finishes at once.
double WebBackend::SecondsSinceMidnight() {
  lastClockReadSeconds_ = SteadySeconds();
  if (!closing_) return vk_web_time_of_day();
  closingClockSeconds_ = std::fmod(closingClockSeconds_ + ClosingClockStepSeconds, SecondsPerDay);
  return closingClockSeconds_;
}

std::string WebBackend::NextKey() {
  WatchKeyRead(!keys_.Empty());
  return keys_.Pop();
}

PointerSample WebBackend::SamplePointer() {
  WatchPointerSample();
  return pointer_.Sample(SteadySeconds());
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
  lastTextLine_ = line;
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
// (keys typed now are read later) and changes shown. A closing tab ends the wait at once.
void WebBackend::WaitUntil(double deadlineSeconds) {
  for (;;) {
    PresentIfChanged();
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
// the page may play sound yet.
void WebBackend::PlayTones(std::string_view /*music*/, const std::vector<Tone>& tones, bool foreground) {
  PresentIfChanged();
  if (closing_) return;
  const std::vector<std::int16_t> samples = SynthesiseTones(tones);
  vk_web_play(samples.data(), static_cast<int>(samples.size()), SynthSampleRateHz);
  const double startSeconds = std::max(SteadySeconds(), soundUntilSeconds_);
  soundUntilSeconds_ = startSeconds + static_cast<double>(samples.size()) / SynthSampleRateHz;
  if (foreground) WaitUntil(soundUntilSeconds_);
}

void WebBackend::Beep() {
  if (closing_) return;
  const Tone bell = BellTone();
  const std::vector<std::int16_t> samples = SynthesiseTones({&bell, 1});
  vk_web_play(samples.data(), static_cast<int>(samples.size()), SynthSampleRateHz);
  soundUntilSeconds_ =
      std::max(SteadySeconds(), soundUntilSeconds_) + static_cast<double>(samples.size()) / SynthSampleRateHz;
}

bool WebBackend::KeyPressed(std::string_view key, std::string_view code, int modifiers) {
  std::string text = WebKeyText(key, code, modifiers);
  if (text.empty()) return false;
  keys_.Push(std::move(text));
  inputCame_ = true;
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
  inputCame_ = true;
}

void WebBackend::FocusLost() {
  // Button releases made outside the page never come.
  pointer_.ReleaseAll();
  inputCame_ = true;
}

void WebBackend::CloseRequested() {
  if (closing_) return;
  closingClockSeconds_ = vk_web_time_of_day();
  closing_ = true;
  closingSinceSeconds_ = SteadySeconds();
  vk_web_silence();
}

// The text the wait is judged by is the screen's, or before the graphics mode the last
// line of the text screen; the page puts its text field on the text cursor's row.
void WebBackend::WatchKeyRead(bool found) {
  if (!keyWait_.KeyRead(found)) return;
  const bool graphics = screen_ != nullptr && screen_->graphicsMode;
  const KeyWait kind = KeyWaitFor(graphics ? ReadTextGrid(*screen_) : lastTextLine_);
  vk_web_key_wait(static_cast<int>(kind), CurrentText().row);
}

void WebBackend::WatchPointerSample() {
  if (keyWait_.PointerSampled()) vk_web_key_wait(static_cast<int>(KeyWait::None), 0);
}

}  // namespace vk
