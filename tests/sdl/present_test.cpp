// The SDL backend's picture: the screen through its palette, scaled, with the arrow on top.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/picture_scaling.h"
#include "platform/sdl/pointer_arrow.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/stop_banner.h"
#include "platform/sdl/window_scale.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

using sdltest::ExpectedArgb;
using sdltest::ReadWindow;
using sdltest::WindowPicture;

// Levels where widening by truncation (v * 255 / 63) or by bit copying ((v << 2) | (v >> 4))
// gives another 8-bit value than rounding does, spread over the three channels so that a
// channel swap shows too.
constexpr std::uint8_t TellingLevels[ColourCount] = {0,  16, 32, 33, 48, 63, 1,  30,
                                                     47, 20, 5,  59, 10, 41, 52, 37};

Palette TellingPalette() {
  Palette palette{};
  for (int i = 0; i < ColourCount; ++i)
    palette[i] = {TellingLevels[i], TellingLevels[(i + 5) % ColourCount],
                  TellingLevels[(i + 11) % ColourCount]};
  return palette;
}

// Every colour number appears, in a pattern that differs along x and y so that a mirrored
// or transposed picture does not match.
std::uint8_t PatternColour(int x, int y) {
  return static_cast<std::uint8_t>((x / 3 + 5 * (y / 2)) % ColourCount);
}

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) screen_.pixels[y * ScreenWidth + x] = PatternColour(x, y);
    screen_.palette = TellingPalette();
    screen_.graphicsMode = true;
    screen_.version = 1;
    backend_.emplace();
    window_ = backend_->Window();
  }

  // Pumps until the paced present has certainly happened: a change waits up to one
  // refresh (1/60 s) for its present, and pumps that find nothing to do may return
  // at once, so the passes go on until twice that time has gone by.
  void PumpFor(int passes = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
    for (int i = 0; i < passes || std::chrono::steady_clock::now() < until; ++i) backend_->Pump(screen_);
  }

  // The first window pixel that does not show the screen at `scale` with the picture's
  // top-left corner at (left, top), described; empty when they all do.
  std::string FirstDifference(const WindowPicture& picture, int scale, int left = 0, int top = 0) const {
    for (int y = 0; y < ScreenHeight * scale; ++y)
      for (int x = 0; x < ScreenWidth * scale; ++x) {
        const int sx = x / scale;
        const int sy = y / scale;
        const std::uint32_t expected = ExpectedArgb(screen_.palette[screen_.At(sx, sy)]);
        const std::uint32_t actual = picture.At(left + x, top + y);
        if (actual != expected)
          return "window (" + std::to_string(left + x) + ", " + std::to_string(top + y) + ") shows " +
                 std::to_string(actual) + ", screen (" + std::to_string(sx) + ", " + std::to_string(sy) +
                 ") is colour " + std::to_string(screen_.At(sx, sy)) + " = " + std::to_string(expected);
      }
    return "";
  }

  Screen screen_;
  std::optional<SdlBackend> backend_;
  SDL_Window* window_ = nullptr;
};

TEST_F(PresentTest, WindowShowsEveryPixelInItsPaletteColour) {
  PumpFor();
  const WindowPicture picture = ReadWindow(window_);
  ASSERT_EQ(picture.width, ScreenWidth);
  ASSERT_EQ(picture.height, ScreenHeight);
  EXPECT_EQ(FirstDifference(picture, 1), "");
}

TEST_F(PresentTest, PaletteChangeRecoloursWhatIsAlreadyDrawn) {
  PumpFor();
  screen_.palette[0] = {63, 0, 21};
  screen_.palette[9] = {2, 62, 31};
  ++screen_.version;
  PumpFor();
  EXPECT_EQ(FirstDifference(ReadWindow(window_), 1), "");
}

TEST_F(PresentTest, ChangedPixelsShowAfterTheNextPumps) {
  PumpFor();
  for (int x = 0; x < ScreenWidth; ++x) screen_.pixels[240 * ScreenWidth + x] = 15;
  ++screen_.version;
  PumpFor();
  EXPECT_EQ(FirstDifference(ReadWindow(window_), 1), "");
}

// A wait that has already reached its deadline: the backend takes in what came and shows
// the picture, then returns.
Wait WaitEndingNow(SdlBackend& backend) {
  return {Awaited::Time, static_cast<std::int64_t>(backend.SecondsSinceMidnight() * 100.0), "Game screen"};
}

// The program has finished its picture when it waits: the picture is shown then, though
// a picture was shown only a moment before, which holds back the pumps of a program
// still drawing until the next refresh.
TEST_F(PresentTest, APictureIsShownWhenTheProgramWaitsHoweverSoonAfterTheLast) {
  PumpFor();
  for (int x = 0; x < ScreenWidth; ++x) screen_.pixels[100 * ScreenWidth + x] = 15;
  screen_.MarkChanged({0, 100, ScreenWidth, 101});
  backend_->Pump(screen_);
  for (int x = 0; x < ScreenWidth; ++x) screen_.pixels[300 * ScreenWidth + x] = 9;
  screen_.MarkChanged({0, 300, ScreenWidth, 301});
  backend_->WaitFor(WaitEndingNow(*backend_));
  EXPECT_EQ(FirstDifference(ReadWindow(window_), 1), "");
}

struct ScaleCase {
  const char* name;
  int windowWidth, windowHeight;
  int scale;      // of the picture in the window
  int left, top;  // the picture's top-left corner in the window
};

// Whole multiples fill the window; a 4:3 window just above a multiple keeps the
// multiple with thin borders; a wide window is letterboxed left and right.
const ScaleCase ScaleCases[] = {
    {"Double", 1280, 960, 2, 0, 0},
    {"Triple", 1920, 1440, 3, 0, 0},
    {"DoubleWithBorders", 1300, 980, 2, 10, 10},
    {"WideDouble", 1480, 960, 2, 100, 0},
};

TEST_F(PresentTest, PictureIsScaledByWholeNumbersAndCentred) {
  for (const ScaleCase& c : ScaleCases) {
    SDL_SetWindowSize(window_, c.windowWidth, c.windowHeight);
    PumpFor();
    const WindowPicture picture = ReadWindow(window_);
    ASSERT_EQ(picture.width, c.windowWidth) << c.name;
    EXPECT_EQ(FirstDifference(picture, c.scale, c.left, c.top), "") << c.name;
    if (c.left > 0) {
      EXPECT_EQ(picture.At(c.left - 1, c.windowHeight / 2), 0xFF000000u) << c.name << " border";
    }
    if (c.top > 0) {
      EXPECT_EQ(picture.At(c.windowWidth / 2, c.top - 1), 0xFF000000u) << c.name << " border";
    }
  }
}

// A 1366 x 768 window holds no whole scale well: the picture is stretched to 1024 x 768
// between borders of 171 pixels, each window pixel showing the screen pixel its corner
// falls on.
TEST_F(PresentTest, PictureIsStretchedToTheFitWhenNoWholeScaleFillsEnough) {
  SDL_SetWindowSize(window_, 1366, 768);
  PumpFor();
  const WindowPicture picture = ReadWindow(window_);
  ASSERT_EQ(picture.width, 1366);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1366; ++x) {
      const bool border = x < 171 || x >= 171 + 1024;
      const std::uint32_t expected =
          border ? 0xFF000000u
                 : ExpectedArgb(screen_.palette[screen_.At((x - 171) * 640 / 1024, y * 480 / 768)]);
      ASSERT_EQ(picture.At(x, y), expected) << "window pixel (" << x << ", " << y << ")";
    }
}

// The arrow is drawn over the shown picture where the pointer is, only while the program
// has it shown and the pointer is over the window.
class ArrowTest : public PresentTest {
 protected:
  void PointAt(int x, int y) {
    sdltest::PushWindowEvent(window_, SDL_WINDOWEVENT_ENTER);
    sdltest::PushMotion(window_, x, y);
    PumpFor();
  }
  // The first pixel of the arrow's box that differs from the arrow over the screen.
  std::string ArrowDifference(const WindowPicture& picture, int x, int y) const {
    for (int row = 0; row < ArrowHeight; ++row)
      for (int column = 0; column < ArrowWidth; ++column) {
        const ArrowPart part = ArrowPartAt(column, row);
        const std::uint32_t expected = part == ArrowPart::Fill ? ArrowFillArgb
                                       : part == ArrowPart::Outline
                                           ? ArrowOutlineArgb
                                           : ExpectedArgb(screen_.palette[screen_.At(x + column, y + row)]);
        if (picture.At(x + column, y + row) != expected)
          return "arrow pixel (" + std::to_string(column) + ", " + std::to_string(row) + ")";
      }
    return "";
  }
};

TEST_F(ArrowTest, ShownPointerIsDrawnWithItsTipAtThePointer) {
  backend_->SetPointerVisible(true);
  PointAt(200, 100);
  const WindowPicture picture = ReadWindow(window_);
  EXPECT_EQ(ArrowDifference(picture, 200, 100), "");
  // Nothing else of the picture is touched.
  EXPECT_EQ(picture.At(199, 100), ExpectedArgb(screen_.palette[screen_.At(199, 100)]));
  EXPECT_EQ(picture.At(200, 99), ExpectedArgb(screen_.palette[screen_.At(200, 99)]));
}

TEST_F(ArrowTest, ArrowFollowsThePointerAndLeavesNoTrace) {
  backend_->SetPointerVisible(true);
  PointAt(200, 100);
  PointAt(400, 300);
  const WindowPicture picture = ReadWindow(window_);
  EXPECT_EQ(ArrowDifference(picture, 400, 300), "");
  for (int row = 0; row < ArrowHeight; ++row)
    for (int column = 0; column < ArrowWidth; ++column)
      ASSERT_EQ(picture.At(200 + column, 100 + row),
                ExpectedArgb(screen_.palette[screen_.At(200 + column, 100 + row)]));
}

TEST_F(ArrowTest, ArrowAtTheScreensCornerIsCutOff) {
  backend_->SetPointerVisible(true);
  PointAt(ScreenWidth - 1, ScreenHeight - 1);
  EXPECT_EQ(ReadWindow(window_).At(ScreenWidth - 1, ScreenHeight - 1), ArrowOutlineArgb);
}

struct HiddenCase {
  const char* name;
  bool programShows;
  bool pointerInWindow;
};

const HiddenCase HiddenCases[] = {
    {"HiddenByTheProgram", false, true},
    {"PointerOutsideTheWindow", true, false},
};

TEST_F(ArrowTest, NoArrowWhenHiddenOrAway) {
  for (const HiddenCase& c : HiddenCases) {
    backend_->SetPointerVisible(true);
    PointAt(200, 100);
    backend_->SetPointerVisible(c.programShows);
    if (!c.pointerInWindow) sdltest::PushWindowEvent(window_, SDL_WINDOWEVENT_LEAVE);
    PumpFor();
    EXPECT_EQ(FirstDifference(ReadWindow(window_), 1), "") << c.name;
  }
}

struct StartScaleCase {
  int usableWidth, usableHeight;
  int expected;
};

// Desktops by their usable area (the task bar taken off): the window with its title bar
// must fit, so 1080 lines take scale 2 and not the 2.25 they would hold edge to edge.
const StartScaleCase StartScaleCases[] = {
    {1024, 768, 1},
    {1366, 728, 1},
    {1920, 1040, 2},
    {2560, 1400, 2},
    {3840, 2120, 4},
    {1280, 1024, 2},
    {2048, 1536, 3},
    {800, 600, 1},
    // Too small even for scale 1: still 1, the smallest the window can be.
    {640, 400, 1},
};

TEST(WindowScaleTest, OpensAtTheLargestWholeScaleThatFits) {
  for (const StartScaleCase& c : StartScaleCases)
    EXPECT_EQ(InitialWindowScale(c.usableWidth, c.usableHeight), c.expected)
        << c.usableWidth << " x " << c.usableHeight;
}

struct IntegerCase {
  int width, height;
  bool expected;
};

const IntegerCase IntegerCases[] = {
    {640, 480, true},   {1280, 960, true},  {1920, 1080, true},  // 2.25 fits, 2 is within the share
    {1366, 768, false}, {1280, 800, false}, {1000, 750, false},  // scale 1 would leave most of it empty
    {3840, 2160, true}, {2560, 1440, true}, {1300, 980, true},
};

TEST(WindowScaleTest, WholeScaleOnlyWhenItFillsMostOfTheWindow) {
  for (const IntegerCase& c : IntegerCases)
    EXPECT_EQ(PreferIntegerScale(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

// Both ways of converting (byte shuffles, pairs of pixels) give each pixel its palette
// colour over areas of odd sizes and places, and leave the frame outside them alone.
TEST_F(PresentTest, ConversionOfAnAreaGivesPaletteColoursThereAndNothingElse) {
  const PixelArea areas[] = {
      {0, 0, 1, 1}, {3, 5, 20, 7}, {17, 2, 50, 3}, {625, 470, 640, 480}, {-5, -5, 33, 2}};
  using Convert = void (*)(const Screen&, const PixelArea&, ArgbFrame);
  for (const Convert convert : {Convert{ConvertArea}, Convert{ConvertAreaByPairs}})
    for (const PixelArea& area : areas) {
      std::vector<std::uint32_t> frame(ScreenWidth * ScreenHeight, 0x12345678u);
      convert(screen_, area, {frame.data(), ScreenWidth});
      const PixelArea inside = area.OnScreen();
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
          const bool in = x >= inside.left && x < inside.right && y >= inside.top && y < inside.bottom;
          const std::uint32_t expected = in ? ExpectedArgb(screen_.palette[screen_.At(x, y)]) : 0x12345678u;
          ASSERT_EQ(frame[y * ScreenWidth + x], expected) << "(" << x << ", " << y << ")";
        }
    }
}

struct StretchCase {
  int width, height;
  OutputRect picture;
};

// Outputs where no whole scale fills enough: the picture is stretched to the 4:3 fit.
const StretchCase StretchCases[] = {
    {1366, 768, {171, 0, 1024, 768}},
    {1280, 800, {107, 0, 1066, 800}},
    {1000, 900, {0, 75, 1000, 750}},
};

// Each output pixel of the picture shows one screen pixel, and the pixels an area covers
// are exactly those that show a pixel of the area.
TEST(PictureScalingTest, StretchedPictureCoversEachScreenPixelWithTheOutputPixelsShowingIt) {
  for (const StretchCase& c : StretchCases) {
    const PictureScaling scaling(c.width, c.height);
    ASSERT_EQ(scaling.Picture(), c.picture) << c.width << " x " << c.height;
    for (int x : {0, 1, 2, 319, 638, 639}) {
      const OutputRect covered = scaling.Covering({x, 0, x + 1, 1});
      EXPECT_EQ(scaling.ScreenX(covered.x - 1), x - 1) << c.width << ": column " << x;
      EXPECT_EQ(scaling.ScreenX(covered.x), x) << c.width << ": column " << x;
      EXPECT_EQ(scaling.ScreenX(covered.x + covered.width - 1), x) << c.width << ": column " << x;
      EXPECT_EQ(scaling.ScreenX(covered.x + covered.width), x + 1) << c.width << ": column " << x;
    }
    EXPECT_LT(scaling.ScreenX(0), c.picture.x > 0 ? 0 : 1);  // a border pixel lies off the screen
  }
}

// The picture goes to the window a few rows at a time; what is drawn over it comes out as
// over one whole converted picture, at scale 1 and stretched, where output rows repeat
// and skip screen rows unevenly across the bands' edges.
TEST(BandedPresentTest, OverlaysShowAsOnAWholeConvertedPicture) {
  sdltest::UseDummyDrivers();
  Screen screen;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) screen.pixels[y * ScreenWidth + x] = PatternColour(x, y);
  screen.palette = TellingPalette();
  screen.graphicsMode = true;
  // An arrow whose rows cross two band edges at least, over a stop banner.
  const auto overlay = [](ArgbFrame frame) {
    DrawStopBanner(frame, "Bad file mode");
    DrawArrow(frame, 301, 227);
  };
  std::vector<std::uint32_t> whole(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
  ConvertFrame(screen, {whole.data(), ScreenWidth});
  overlay({whole.data(), ScreenWidth});
  SdlVideo video;
  for (const auto& [width, height] : {std::pair{ScreenWidth, ScreenHeight}, std::pair{1000, 700}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    video.Resize(width, height);
    video.PresentAll(screen, overlay);
    const WindowPicture picture = ReadWindow(video.Window());
    const PictureScaling scaling(picture.width, picture.height);
    const OutputRect shown = scaling.Picture();
    for (int y = shown.y; y < shown.y + shown.height; ++y)
      for (int x = shown.x; x < shown.x + shown.width; ++x)
        ASSERT_EQ(picture.At(x, y), whole[scaling.ScreenY(y) * ScreenWidth + scaling.ScreenX(x)])
            << "window pixel (" << x << ", " << y << ")";
    // An area alone is sent the same way, band by band.
    const PixelArea area{290, 220, 330, 250};
    screen.pixels[(area.top + 9) * ScreenWidth + area.left + 9] ^= 3;
    whole[(area.top + 9) * ScreenWidth + area.left + 9] =
        ToArgb(screen.palette)[screen.At(area.left + 9, area.top + 9)];
    overlay({whole.data(), ScreenWidth});
    video.PresentAreas(screen, {&area, 1}, overlay);
    const WindowPicture after = ReadWindow(video.Window());
    for (int y = shown.y; y < shown.y + shown.height; ++y)
      for (int x = shown.x; x < shown.x + shown.width; ++x)
        ASSERT_EQ(after.At(x, y), whole[scaling.ScreenY(y) * ScreenWidth + scaling.ScreenX(x)])
            << "after the area, window pixel (" << x << ", " << y << ")";
  }
}

// While the program waits, the arrow follows each move as it comes, as a pointer drawn
// by the display would, however close the moves follow each other.
TEST_F(ArrowTest, ArrowFollowsEveryMoveWhileTheProgramWaits) {
  backend_->SetPointerVisible(true);
  PointAt(200, 100);
  for (const auto& [x, y] : {std::pair{210, 110}, std::pair{220, 120}, std::pair{230, 130}}) {
    sdltest::PushMotion(window_, x, y);
    backend_->WaitFor(WaitEndingNow(*backend_));
    EXPECT_EQ(ArrowDifference(ReadWindow(window_), x, y), "") << "arrow at " << x << ", " << y;
  }
}

// Only what was marked changed, and the arrow's places, are sent: a change made without
// marking stays unseen until the screen is presented whole.
TEST_F(ArrowTest, PointerMoveSendsOnlyTheArrowsOldAndNewPlaces) {
  backend_->SetPointerVisible(true);
  PointAt(200, 100);
  const WindowPicture before = ReadWindow(window_);
  screen_.pixels[400 * ScreenWidth + 10] ^= 1;   // not marked: not sent
  screen_.pixels[100 * ScreenWidth + 205] ^= 1;  // under the old arrow: sent with its box
  const Screen marked = screen_;
  PointAt(300, 200);
  const WindowPicture after = ReadWindow(window_);
  EXPECT_EQ(after.At(10, 400), before.At(10, 400));
  EXPECT_EQ(after.At(205, 100), ExpectedArgb(marked.palette[marked.At(205, 100)]));
  EXPECT_EQ(ArrowDifference(after, 300, 200), "");
  // A marked change is shown.
  screen_.MarkChanged({10, 400, 11, 401});
  PumpFor();
  EXPECT_EQ(ReadWindow(window_).At(10, 400), ExpectedArgb(screen_.palette[screen_.At(10, 400)]));
}

}  // namespace
}  // namespace vk
