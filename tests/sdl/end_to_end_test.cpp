// The real game in a real window, played as a player would: xdotool types and clicks, xwd
// looks at the window, and the save file tells what the game stored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "platform/backend.h"
#include "platform/display/display.h"
#include "platform/null_backend.h"
#include "platform/screen.h"
#include "screens/asset_files.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/sdl/x_session.h"
#include "tests/support/eventually.h"
#include "tests/support/file_text.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using sdltest::ChildProcess;
using sdltest::XwdImage;

// On this X screen the window opens at scale 2.
constexpr int XWidth = 1400, XHeight = 1000;
constexpr std::array<int, 5> Picks{3, 17, 40, 41, 80};  // both blocks, their corners and edges
constexpr int PlayerRecordBytes = 106;
constexpr int SaveFileBytes = 1166;

enum class Look { Plain, Picked, Drawn, Hit };

// The game's own pictures, loaded from its data files, and what the window must show for
// them, worked out with the program's display services on a screen of the test's own.
class GamePictures {
 public:
  explicit GamePictures(const fs::path& dataDirectory) {
    InstallBackend(backend_);
    ResetPlatformState();
    ResetProgramState();
    frame.pathPrefix = dataDirectory.string() + "/";
    LoadAsset("KENOHITS.DTB", board.Words(), 0);
    LoadAsset("KENOMN.DTB", pictures.cellImageStore, 0);
    LoadAsset("KENONUMB.DTB", pictures.digitImages, 0);
    LoadAsset("KENOPAY.DTB", payTable.Words(), 0);
    LoadAsset("KENOBANR.DTB", pictures.bannerImage, 0);
    SetGraphicsMode();
    for (const auto& entry : layout::GamePalette)
      SetPaletteColour(entry.attribute, entry.red + 256 * entry.green + 65536 * entry.blue);
    palette_ = CurrentScreen().palette;
  }

  std::uint32_t Rgb(int colour) const { return sdltest::ExpectedArgb(palette_[colour]) & 0xFFFFFF; }

  // Draws `draw` on a cleared screen and returns the colours of the rectangle.
  std::vector<int> Render(const layout::Rect& area, const std::function<void()>& draw) const {
    ClearScreen();
    draw();
    std::vector<int> colours;
    for (int y = area.y1; y <= area.y2; ++y)
      for (int x = area.x1; x <= area.x2; ++x) colours.push_back(CurrentScreen().At(x, y));
    return colours;
  }

  layout::Rect CellArea(int number) const {
    const std::size_t element = CellImageElement(number);
    const int width = pictures.cellImageStore[element], height = pictures.cellImageStore[element + 1];
    return {board[number].x, board[number].y, board[number].x + width - 1, board[number].y + height - 1};
  }

  std::vector<int> CellLook(int number, Look look) const {
    const auto put = [&](int image, PutAction action) {
      PutImage(board[number].x, board[number].y, pictures.cellImageStore, CellImageElement(image), action);
    };
    return Render(CellArea(number), [&] {
      put(look == Look::Plain || look == Look::Drawn ? number : PickMarkImage, PutAction::Replace);
      if (look == Look::Drawn || look == Look::Hit) put(DrawnMarkerImage, PutAction::Or);
    });
  }

  std::vector<int> Digit(int digit, layout::Point place) const {
    return Render({place.x, place.y, place.x + 15, place.y + 31}, [&] {
      PutImage(place.x, place.y, pictures.digitImages, DigitImageElement(digit), PutAction::Replace);
    });
  }

  std::vector<int> Banner() const {
    const int width = pictures.bannerImage[0], height = pictures.bannerImage[1];
    const layout::Point at = layout::BannerCorner;
    return Render({at.x, at.y, at.x + width - 1, at.y + height - 1},
                  [&] { PutImage(at.x, at.y, pictures.bannerImage, 0, PutAction::Replace); });
  }
  layout::Rect BannerArea() const {
    return {layout::BannerCorner.x, layout::BannerCorner.y,
            layout::BannerCorner.x + pictures.bannerImage[0] - 1,
            layout::BannerCorner.y + pictures.bannerImage[1] - 1};
  }

  int Pays(int picks, int hits) const { return payTable.At(picks, hits); }

 private:
  NullBackend backend_;
  Palette palette_{};
};

// The window's picture read as the game's screen: scale and letterbox taken off.
class WindowView {
 public:
  WindowView(const XwdImage& shot, const GamePictures& pictures) : shot_(shot), pictures_(pictures) {
    scale_ = std::max(1, std::min(shot.width / ScreenWidth, shot.height / ScreenHeight));
    left_ = (shot.width - ScreenWidth * scale_) / 2;
    top_ = (shot.height - ScreenHeight * scale_) / 2;
  }

  std::uint32_t At(int x, int y) const { return shot_.At(left_ + x * scale_, top_ + y * scale_); }

  bool Shows(const layout::Rect& area, const std::vector<int>& colours) const {
    std::size_t i = 0;
    for (int y = area.y1; y <= area.y2; ++y)
      for (int x = area.x1; x <= area.x2; ++x)
        if (At(x, y) != pictures_.Rgb(colours[i++])) return false;
    return true;
  }

  // The colour number that fills the whole rectangle, or -1.
  int SolidColour(const layout::Rect& area) const {
    for (int colour = 0; colour < 16; ++colour) {
      bool all = true;
      for (int y = area.y1; y <= area.y2 && all; ++y)
        for (int x = area.x1; x <= area.x2 && all; ++x) all = At(x, y) == pictures_.Rgb(colour);
      if (all) return colour;
    }
    return -1;
  }

  std::optional<Look> CellLook(int number) const {
    for (const Look look : {Look::Plain, Look::Picked, Look::Drawn, Look::Hit})
      if (Shows(pictures_.CellArea(number), pictures_.CellLook(number, look))) return look;
    return std::nullopt;
  }

  // The digit a place shows, -1 for a blank place, -2 for anything else.
  int DigitAt(layout::Point place) const {
    for (int digit = 0; digit <= 9; ++digit)
      if (Shows({place.x, place.y, place.x + 15, place.y + 31}, pictures_.Digit(digit, place))) return digit;
    return SolidColour({place.x, place.y, place.x + 15, place.y + 31}) == 0 ? -1 : -2;
  }

  std::optional<int> Credits() const {
    int value = 0;
    bool leading = true;
    for (const layout::Point place : {layout::CreditsHundreds, layout::CreditsTens, layout::CreditsUnits}) {
      const int digit = DigitAt(place);
      if (digit == -2 || (digit == -1 && !leading)) return std::nullopt;
      if (digit >= 0) value = 10 * value + digit, leading = false;
    }
    return leading ? std::nullopt : std::optional<int>(value);
  }

 private:
  const XwdImage& shot_;
  const GamePictures& pictures_;
  int scale_ = 1, left_ = 0, top_ = 0;
};

// What the board and the ball bar show after a draw, read off the window.
struct DrawResult {
  int hitSlots = 0;
  std::string problem;  // empty when the board and the bar are as a finished game leaves them
};

DrawResult ReadFinishedDraw(const WindowView& view) {
  DrawResult result;
  int drawnCells = 0, picksShown = 0;
  for (int n = 1; n <= 80; ++n) {
    const bool picked = std::find(Picks.begin(), Picks.end(), n) != Picks.end();
    const std::optional<Look> look = view.CellLook(n);
    if (!look) return {0, "number " + std::to_string(n) + " shows none of the cell looks"};
    // A blinking hit shows its number over the marker half of the time, as a drawn number does.
    if (!picked && (*look == Look::Picked || *look == Look::Hit))
      return {0, "number " + std::to_string(n) + " shows a pick mark but was not picked"};
    if (picked && *look == Look::Plain)
      return {0, "picked number " + std::to_string(n) + " shows no pick mark"};
    drawnCells += *look == Look::Drawn || *look == Look::Hit;
    picksShown += *look == Look::Picked || *look == Look::Hit || (*look == Look::Drawn && picked);
  }
  if (drawnCells != 20) return {0, std::to_string(drawnCells) + " numbers show the drawn marker"};
  if (picksShown != 5) return {0, std::to_string(picksShown) + " numbers show a pick"};
  for (int ball = 1; ball <= 20; ++ball) {
    const int colour = view.SolidColour(layout::BallSlot(ball));
    if (colour != layout::HitSlotColour && colour != layout::MissSlotColour)
      return {0, "bar slot " + std::to_string(ball) + " is not one colour of hit or miss"};
    result.hitSlots += colour == layout::HitSlotColour;
  }
  int drawnPicks = 0;
  for (const int n : Picks) drawnPicks += view.CellLook(n) != Look::Picked;
  if (drawnPicks != result.hitSlots)
    return {
        0, std::to_string(result.hitSlots) + " hit slots for " + std::to_string(drawnPicks) + " drawn picks"};
  return result;
}

struct StoredPlayer {
  std::string name;
  float balance = 0;
  std::int32_t games = 0;
  std::array<std::int32_t, 11> timesHit{};
};

std::optional<StoredPlayer> RecordOne(const fs::path& saveFile) {
  const std::string bytes = test::FileText(saveFile);
  if (bytes.size() != SaveFileBytes) return std::nullopt;
  const auto word = [&](int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
  };
  StoredPlayer player;
  player.name = bytes.substr(0, 10);
  const std::uint32_t balanceBits = word(10);
  std::memcpy(&player.balance, &balanceBits, 4);
  player.games = static_cast<std::int32_t>(word(14));
  for (int h = 0; h <= 10; ++h) player.timesHit[h] = static_cast<std::int32_t>(word(18 + 4 * h));
  return player;
}

// The balance a new player has after the first purchase and a cash out of `credits`.
float BalanceAfter(int credits) {
  return static_cast<float>(static_cast<double>(-10.0f) + credits * static_cast<double>(0.05f));
}

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = sdltest::MissingTools({"Xvfb", "xwd", "xdotool"});
    if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
    x_ = std::make_unique<sdltest::XSession>(XWidth, XHeight);
    ASSERT_TRUE(x_->Started()) << "Xvfb did not start";
    std::string pattern = (fs::temp_directory_path() / "vk-e2e-XXXXXX").string();
    scratch_ = mkdtemp(pattern.data());
    gameDirectory_ = scratch_ / "game";
    fs::create_directories(gameDirectory_);
    for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data"))
      if (entry.path().extension() == ".DTB")
        fs::copy_file(entry.path(), gameDirectory_ / entry.path().filename());
    pictures_ = std::make_unique<GamePictures>(gameDirectory_);
  }

  void TearDown() override {
    game_.reset();
    x_.reset();
    std::error_code ignored;
    if (!HasFailure() && !scratch_.empty()) fs::remove_all(scratch_, ignored);
    if (HasFailure()) std::cerr << "kept " << scratch_ << " for a look\n";
  }

  fs::path SaveFile() const { return gameDirectory_ / "KENOPLYR.DTR"; }

  void StartGame() {
    game_ = std::make_unique<ChildProcess>(
        ChildProcess::Options{.arguments = {VK_GAME_EXE},
                              .environment = {{"DISPLAY", x_->Display()},
                                              {"SDL_VIDEODRIVER", std::nullopt},
                                              {"SDL_AUDIODRIVER", "dummy"}},
                              .directory = gameDirectory_.string(),
                              .outputFile = (scratch_ / "stdout.txt").string(),
                              .errorFile = (scratch_ / "stderr.txt").string()});
    window_ = x_->FindGameWindow(*game_);
    ASSERT_FALSE(window_.empty()) << "no game window appeared";
    const auto geometry = x_->Geometry(window_);
    ASSERT_TRUE(geometry.has_value());
    geometry_ = *geometry;
    x_->Run("xdotool windowfocus --sync " + window_);
  }

  void Keys(const std::string& keys) { x_->Run("xdotool key --delay 30 " + keys); }
  void Type(const std::string& text) { x_->Run("xdotool type --delay 30 '" + text + "'"); }

  // Moves the pointer to screen pixel (x, y) of the game and clicks the left button.
  void ClickAt(int x, int y) {
    const int scale = std::min(geometry_.width / ScreenWidth, geometry_.height / ScreenHeight);
    const int left = geometry_.x + (geometry_.width - ScreenWidth * scale) / 2;
    const int top = geometry_.y + (geometry_.height - ScreenHeight * scale) / 2;
    MovePointerTo(left + x * scale + scale / 2, top + y * scale + scale / 2);
    // The game keeps every click made while it waits for one, so the next may follow at once.
    x_->Run("xdotool click 1");
  }

  // Off the window, the game draws no arrow over the board.
  void MovePointerOffTheWindow() { MovePointerTo(0, 0); }

  // xdotool's --sync waits for the pointer to move, and when it stands at the place
  // already, it waits in vain for many seconds; so a move to where it is is left out.
  void MovePointerTo(int x, int y) {
    if (pointer_ == std::pair{x, y}) return;
    x_->Run("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
    pointer_ = {x, y};
  }

  void ClickNumber(int number) {
    const layout::Rect cell = layout::ClickCell(number);
    ClickAt((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
  }

  // Keeps taking screenshots until `check` says nothing is wrong, or the time is up; the
  // last complaint is the answer.
  std::string WaitForWindow(const std::function<std::string(const WindowView&)>& check,
                            double seconds = test::GenerousSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string problem = "no screenshot";
    while (std::chrono::steady_clock::now() < deadline) {
      if (const auto shot = x_->Screenshot(window_)) {
        problem = check(WindowView(*shot, *pictures_));
        if (problem.empty()) return "";
      }
      if (!game_->Running()) return "the game ended: " + test::FileText(scratch_ / "stderr.txt");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return problem;
  }

  // Signs in a new player and goes on to the game screen.
  void ToTheGameScreen(const std::string& name) {
    Type(name);
    Keys("Return");
    Keys("x");  // past the greeting
    Keys("x");  // past the instructions
    EXPECT_EQ(WaitForWindow([&](const WindowView& view) {
                return view.Credits() == 200 ? "" : std::string("the game screen with 200 credits is not up");
              }),
              "");
  }

  void PickAndStart() {
    for (const int n : Picks) ClickNumber(n);
    MovePointerOffTheWindow();
    EXPECT_EQ(WaitForWindow([&](const WindowView& view) {
                for (const int n : Picks)
                  if (view.CellLook(n) != Look::Picked)
                    return "number " + std::to_string(n) + " is not picked";
                return std::string();
              }),
              "");
    Keys("space");
  }

  std::optional<int> EndStatus(double seconds = test::GenerousSeconds) {
    const auto status = game_->WaitForExit(seconds);
    if (!status || !WIFEXITED(*status)) return std::nullopt;
    return WEXITSTATUS(*status);
  }

  std::unique_ptr<sdltest::XSession> x_;
  std::unique_ptr<GamePictures> pictures_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  sdltest::WindowGeometry geometry_;
  std::optional<std::pair<int, int>> pointer_;  // where xdotool put the pointer last
  fs::path scratch_, gameDirectory_;
};

TEST_F(EndToEndTest, APlayerPlaysOneGameLooksAtThePayTableAndCashesOut) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ToTheGameScreen("alice");
  PickAndStart();

  DrawResult draw;
  ASSERT_EQ(WaitForWindow([&](const WindowView& view) {
              draw = ReadFinishedDraw(view);
              return draw.problem;
            }),
            "");
  const int expectedCredits = 200 - 1 + pictures_->Pays(5, draw.hitSlots);
  std::optional<int> credits;
  EXPECT_EQ(WaitForWindow([&](const WindowView& view) {
              credits = view.Credits();
              return credits == expectedCredits
                         ? ""
                         : std::string("credits display is not ") + std::to_string(expectedCredits);
            }),
            "");

  // The pay-table switch opens its screen under the banner; a click gives the board back.
  // A click made while the tune still plays is not seen, as the game reads no input
  // then; so the switch is clicked again until its screen comes.
  const auto bannerShown = [&](const WindowView& view) {
    return view.Shows(pictures_->BannerArea(), pictures_->Banner()) ? "" : std::string("no banner shown");
  };
  // Each try waits far longer than the tune, however busy the machine.
  constexpr double OneTrySeconds = 5;
  std::string payTable = "not clicked";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(test::GenerousSeconds);
  while (!payTable.empty() && std::chrono::steady_clock::now() < giveUp) {
    ClickAt((layout::SwitchColumnLow + layout::SwitchColumnHigh) / 2,
            (layout::PayTableBand.low + layout::PayTableBand.high) / 2);
    payTable = WaitForWindow(bannerShown, OneTrySeconds);
  }
  EXPECT_EQ(payTable, "");
  ClickAt(320, 300);
  MovePointerOffTheWindow();
  EXPECT_EQ(WaitForWindow([&](const WindowView& view) {
              return view.Credits() == expectedCredits ? ""
                                                       : std::string("the game screen did not come back");
            }),
            "");

  // The farewell takes a key typed before it shows: cash out is the game's last action.
  Keys("End x");
  EXPECT_EQ(EndStatus(), 0);
  const auto player = RecordOne(SaveFile());
  ASSERT_TRUE(player.has_value()) << "the save file is not 1166 bytes";
  EXPECT_EQ(player->name, "ALICE     ");
  EXPECT_EQ(player->balance, BalanceAfter(expectedCredits));
  EXPECT_EQ(player->games, 1);
  EXPECT_EQ(player->timesHit[draw.hitSlots], 1);
}

// Closing the window while the balls are drawn loses nothing: the game is finished, paid
// and stored as a cash out would store it.
TEST_F(EndToEndTest, ClosingTheWindowInMidGameSettlesAndStoresTheGame) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ToTheGameScreen("bob");
  PickAndStart();
  ASSERT_EQ(WaitForWindow([&](const WindowView& view) {
              const int first = view.SolidColour(layout::BallSlot(1));
              const int last = view.SolidColour(layout::BallSlot(20));
              return (first == layout::HitSlotColour || first == layout::MissSlotColour) && last == 0
                         ? ""
                         : std::string("not in mid-draw");
            }),
            "");
  ASSERT_TRUE(x_->RequestClose(window_));
  EXPECT_EQ(EndStatus(), 0);

  const auto player = RecordOne(SaveFile());
  ASSERT_TRUE(player.has_value()) << "the save file is not 1166 bytes";
  EXPECT_EQ(player->name, "BOB       ");
  ASSERT_EQ(player->games, 1) << "the game was not settled";
  int hits = -1;
  for (int h = 0; h <= 5; ++h)
    if (player->timesHit[h] == 1) hits = h;
  ASSERT_NE(hits, -1);
  EXPECT_EQ(player->balance, BalanceAfter(200 - 1 + pictures_->Pays(5, hits)));
}

// Asked to terminate at the name prompt, the game writes nothing: a stored player stays.
TEST_F(EndToEndTest, TerminatingAtTheNamePromptWritesNothing) {
  std::string saved(SaveFileBytes, '\0');
  for (int record = 0; record < 11; ++record) saved.replace(record * PlayerRecordBytes, 10, "UNUSED    ");
  saved.replace(0, 10, "CAROL     ");
  const float balance = 12.5f;
  std::memcpy(saved.data() + 10, &balance, 4);
  std::ofstream(SaveFile(), std::ios::binary) << saved;

  ASSERT_NO_FATAL_FAILURE(StartGame());
  Type("caro");
  // The name as typed so far, behind "ENTER YOUR NAME:  " on row 8: columns 28 to 31.
  EXPECT_EQ(WaitForWindow([](const WindowView& view) {
              return view.SolidColour({216, 112, 247, 127}) == 0 ? std::string("the name is not typed") : "";
            }),
            "");
  game_->Signal(SIGTERM);
  EXPECT_EQ(EndStatus(), 0);
  EXPECT_EQ(test::FileText(SaveFile()), saved);
}

// A closed terminal (SIGHUP) or Ctrl+\\ (SIGQUIT) on the game screen ends the game as SIGTERM
// does: the credits in hand go back into the account and record 1 is stored; status 0.
class EndToEndSignalTest : public EndToEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndToEndSignalTest, ASignalOnTheGameScreenSettlesAndStoresTheCredits) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ToTheGameScreen("dora");
  game_->Signal(GetParam());
  EXPECT_EQ(EndStatus(), 0);
  const auto player = RecordOne(SaveFile());
  ASSERT_TRUE(player.has_value()) << "the save file is not 1166 bytes";
  EXPECT_EQ(player->name, "DORA      ");
  EXPECT_EQ(player->balance, BalanceAfter(200));  // the first purchase, all 200 credits given back
  EXPECT_EQ(player->games, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndToEndSignalTest, ::testing::Values(SIGHUP, SIGQUIT),
                         [](const auto& info) { return info.param == SIGHUP ? "HangUp" : "Quit"; });

}  // namespace
}  // namespace vk
