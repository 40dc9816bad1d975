// The SDL backend's ways out: a quit request ends the program where it may; a stop shows its message.
#include "platform/quit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "platform/display/font.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/stop_banner.h"
#include "platform/stop.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

// The backend is installed, as the game installs it, so that the services pump it and
// raise its quit request where the program may end.
class QuitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    backend_.emplace();
    InstallBackend(*backend_);
    ResetPlatformState();
  }
  void TearDown() override { ResetPlatformState(); }  // no request is left pending for later tests

  // The reason an input service ended the program with, or nothing when it went on.
  static std::optional<EndReason> InputEnds() {
    try {
      for (int i = 0; i < 3; ++i) ServiceCall();
    } catch (const ProgramEnd& end) {
      return end.reason;
    }
    return std::nullopt;
  }
  bool WindowHidden() const { return (SDL_GetWindowFlags(backend_->Window()) & SDL_WINDOW_HIDDEN) != 0; }

  std::optional<SdlBackend> backend_;
};

TEST_F(QuitTest, InputGoesOnWithoutARequest) {
  EXPECT_EQ(InputEnds(), std::nullopt);
  EXPECT_FALSE(WindowHidden());
}

TEST_F(QuitTest, ClosingTheWindowEndsTheProgramAsAQuit) {
  sdltest::PushQuit();
  EXPECT_EQ(InputEnds(), EndReason::Quit);
}

// Asked to terminate from outside (Ctrl+C in a terminal, a session ending): the same quit.
class SignalQuitTest : public QuitTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalQuitTest, SignalEndsTheProgramAsAQuit) {
  // A program started in the background by a script inherits an ignored SIGINT and
  // rightly keeps it ignored; there is nothing to test then.
  struct sigaction current {};
  sigaction(GetParam(), nullptr, &current);
  if (current.sa_handler == SIG_IGN) GTEST_SKIP() << "the signal is ignored in this process";
  std::raise(GetParam());
  EXPECT_EQ(InputEnds(), EndReason::Quit);
}

// A closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT) end it the same way.
INSTANTIATE_TEST_SUITE_P(Signals, SignalQuitTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGINT:
                               return "Interrupt";
                             case SIGTERM:
                               return "Terminate";
                             case SIGHUP:
                               return "HangUp";
                             default:
                               return "Quit";
                           }
                         });

// The request is used up by the end it causes: whatever the program still does on its
// way out (saving the player's credits) is not cut off by the same request again.
TEST_F(QuitTest, OneRequestEndsTheProgramOnce) {
  sdltest::PushQuit();
  ASSERT_EQ(InputEnds(), EndReason::Quit);
  EXPECT_EQ(InputEnds(), std::nullopt);
}

// A draw that is running when the window is closed goes on to its settlement: the window
// goes at once, the bell and the tunes are silent and take no time, and the program ends
// at its first input after the draw.
TEST_F(QuitTest, ADeferredQuitClosesTheWindowAtOnceAndEndsTheProgramAfterTheDraw) {
  {
    const QuitDeferral draw;
    sdltest::PushQuit();
    EXPECT_EQ(InputEnds(), std::nullopt);
    EXPECT_TRUE(WindowHidden());
    const auto start = std::chrono::steady_clock::now();
    backend_->Beep();
    backend_->PlayTones("L4 C", {Tone{523, 0.4375, 0.0625}}, true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_TRUE(QuitPending());
  }
  EXPECT_EQ(InputEnds(), EndReason::Quit);
}

// Returns whether ShowStopMessage came back within the time, after `act` ran.
template <typename Act>
bool StopMessageEndsAfter(SdlBackend& backend, Act act) {
  std::thread actor([act] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    act();
  });
  const auto start = std::chrono::steady_clock::now();
  backend.ShowStopMessage("Illegal function call");
  actor.join();
  return std::chrono::steady_clock::now() - start < std::chrono::seconds(5);
}

TEST_F(QuitTest, StopMessageStaysUntilAKey) {
  EXPECT_TRUE(StopMessageEndsAfter(*backend_, [] { sdltest::PushKeyDown(SDL_SCANCODE_SPACE); }));
}

TEST_F(QuitTest, StopMessageStaysUntilTheWindowIsClosed) {
  EXPECT_TRUE(StopMessageEndsAfter(*backend_, [] { sdltest::PushQuit(); }));
}

TEST_F(QuitTest, StopMessageEndsOnAHangUpOrAQuitSignal) {
  for (const int signal : {SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal);
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;  // ignored from the start: nothing to test
    EXPECT_TRUE(StopMessageEndsAfter(*backend_, [signal] { std::raise(signal); }));
  }
}

// The message is written in the program's own characters, white on the band, centred.
TEST(StopBannerTest, MessageAndHintStandCentredOnTheBand) {
  std::vector<std::uint32_t> pixels(ScreenWidth * ScreenHeight, 0xFF123456u);
  const ArgbFrame frame{pixels.data(), ScreenWidth};
  const std::string message = "File not found";
  DrawStopBanner(frame, message);
  auto lit = [&](std::string_view text, int index, int top, int column, int row) {
    const int x = CentredTextLeft(text) + index * GlyphWidth + column;
    return pixels[(top + row) * ScreenWidth + x];
  };
  for (const auto& [text, top] :
       {std::pair<std::string_view, int>{message, StopMessageTop}, {StopHint, StopHintTop}})
    for (std::size_t i = 0; i < text.size(); ++i) {
      const Glyph& glyph = GlyphFor(static_cast<unsigned char>(text[i]));
      for (int row = 0; row < GlyphHeight; ++row)
        for (int column = 0; column < GlyphWidth; ++column) {
          const bool on = (glyph[row] << column) & 0x80;
          ASSERT_EQ(lit(text, static_cast<int>(i), top, column, row), on ? StopTextArgb : StopBannerArgb)
              << "'" << text[i] << "' at glyph pixel (" << column << ", " << row << ")";
        }
    }
  // The band spans its rows edge to edge, and leaves the rest of the picture alone.
  EXPECT_EQ(pixels[StopBannerTop * ScreenWidth], StopBannerArgb);
  EXPECT_EQ(pixels[(StopBannerTop + StopBannerHeight - 1) * ScreenWidth + ScreenWidth - 1], StopBannerArgb);
  EXPECT_EQ(pixels[(StopBannerTop - 1) * ScreenWidth], 0xFF123456u);
  EXPECT_EQ(pixels[(StopBannerTop + StopBannerHeight) * ScreenWidth], 0xFF123456u);
}

// Whether `text` stands in the program's characters, white on the band, from (left, top).
::testing::AssertionResult ShowsText(const std::vector<std::uint32_t>& pixels, int left, int top,
                                     std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = GlyphFor(static_cast<unsigned char>(text[i]));
    for (int row = 0; row < GlyphHeight; ++row)
      for (int column = 0; column < GlyphWidth; ++column) {
        const bool on = (glyph[row] << column) & 0x80;
        const int x = left + static_cast<int>(i) * GlyphWidth + column;
        if (pixels[static_cast<std::size_t>((top + row) * ScreenWidth + x)] !=
            (on ? StopTextArgb : StopBannerArgb))
          return ::testing::AssertionFailure()
                 << "'" << text[i] << "' of \"" << text << "\" at (" << x << ", " << top + row << ")";
      }
  }
  return ::testing::AssertionSuccess();
}

// A message too long for one line is wrapped, whole, on as many lines as it needs: at
// blanks, and a word longer than a line (a path) after a slash, or else where the line
// ends. The band grows with the lines and stays centred on the screen; the hint stands
// two rows below the last line. Only the message's first line shows.
TEST(StopBannerTest, ALongMessageIsWrappedWholeOntoTheBand) {
  const std::string longPath =
      "/home/ann/" + std::string(30, 'a') + "/" + std::string(40, 'b') + "/KENOPLYR.DTR";
  struct Case {
    std::string message;
    int bandTop, bandBottom;                         // the band's first and last rows
    std::vector<std::pair<int, std::string>> lines;  // each line's left edge and text
  };
  const std::vector<Case> cases = {
      // The second game's message with a player's save file: the path goes on a line of its own.
      {"VASK KENO is already running with /home/ann/.local/share/vask-keno/KENOPLYR.DTR\nnot shown",
       192,
       287,
       {{188, "VASK KENO is already running with"}, {140, "/home/ann/.local/share/vask-keno/KENOPLYR.DTR"}}},
      // A path longer than a line is broken after its last slash that fits.
      {"VASK KENO is already running with " + longPath,
       184,
       295,
       {{188, "VASK KENO is already running with"},
        {156, "/home/ann/" + std::string(30, 'a') + "/"},
        {108, std::string(40, 'b') + "/KENOPLYR.DTR"}}},
      // A word with no slash is broken where the line ends.
      {std::string(100, 'W'), 192, 287, {{8, std::string(78, 'W')}, {232, std::string(22, 'W')}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::uint32_t> pixels(ScreenWidth * ScreenHeight, 0xFF123456u);
    DrawStopBanner({pixels.data(), ScreenWidth}, c.message);
    int top = c.bandTop + 16;
    for (const auto& [left, text] : c.lines) {
      EXPECT_TRUE(ShowsText(pixels, left, top, text));
      top += 16;
    }
    EXPECT_TRUE(ShowsText(pixels, 232, top + 16, "Press any key to close"));
    EXPECT_EQ(pixels[static_cast<std::size_t>(c.bandTop * ScreenWidth)], StopBannerArgb);
    EXPECT_EQ(pixels[static_cast<std::size_t>(c.bandBottom * ScreenWidth + ScreenWidth - 1)], StopBannerArgb);
    EXPECT_EQ(pixels[static_cast<std::size_t>((c.bandTop - 1) * ScreenWidth)], 0xFF123456u);
    EXPECT_EQ(pixels[static_cast<std::size_t>((c.bandBottom + 1) * ScreenWidth)], 0xFF123456u);
    // Nothing else is written on the band: the rows between the lines stay plain.
    for (int x = 0; x < ScreenWidth; ++x)
      ASSERT_EQ(pixels[static_cast<std::size_t>((c.bandTop + 8) * ScreenWidth + x)], StopBannerArgb) << x;
  }
}

// However long the message, the band stays on the screen: past its last line the text is cut.
TEST(StopBannerTest, AMessageTooLongForTheScreenIsCutAtTheBandsLastLine) {
  std::vector<std::uint32_t> pixels(ScreenWidth * ScreenHeight, 0);
  DrawStopBanner({pixels.data(), ScreenWidth}, std::string(78 * 40, 'W'));
  // 22 lines of the 40: the band covers rows 32 to 447.
  EXPECT_EQ(pixels[31 * ScreenWidth], 0u);
  EXPECT_EQ(pixels[32 * ScreenWidth], StopBannerArgb);
  EXPECT_EQ(pixels[447 * ScreenWidth], StopBannerArgb);
  EXPECT_EQ(pixels[448 * ScreenWidth], 0u);
  EXPECT_TRUE(ShowsText(pixels, 8, 48 + 21 * 16, std::string(78, 'W')));
  EXPECT_TRUE(ShowsText(pixels, 232, 48 + 23 * 16, "Press any key to close"));
}

}  // namespace
}  // namespace vk
