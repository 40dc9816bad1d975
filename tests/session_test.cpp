// A whole session from sign-in to cash out, its account checked against what the game showed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/png/png_file.h"
#include "platform/screen.h"
#include "scenario.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "tests/support/seen_places.h"

namespace vk {
namespace {

using test::Capture;
using test::ClickNumbers;
using test::ScenarioResult;
using test::StoredBlock;
using test::TextFileRow;

// With two picks at the highest bet from this clock on, the credits run out once within
// the games, so the session buys credits twice.
constexpr int Games = 86;
constexpr const char* SessionClock = "clock 45016.00\n";

// The name of the dump taken after game g (0: the game screen before the first game).
std::string GameDump(int g) {
  std::string name = std::to_string(g);
  name.insert(0, 1, 'g');
  name.append(".txt");
  return name;
}

// The digit shown at `place` of the current screen; a blank place reads as 0.
int DigitShown(layout::Point place) {
  const std::vector<Word> shown = Capture(place.x, place.y, layout::DigitWidth, layout::DigitHeight);
  for (int d = 0; d <= 9; ++d) {
    if (shown == StoredBlock(pictures.digitImages, DigitImageElement(d))) return d;
  }
  for (int y = 0; y < layout::DigitHeight; ++y)
    for (int x = 0; x < layout::DigitWidth; ++x)
      if (CurrentScreen().At(place.x + x, place.y + y) != layout::BackgroundColour) return -1;
  return 0;
}

// The credits display of a snapshot, read digit by digit against the game's digit pictures.
int CreditsShown(const std::string& snapshot) {
  const std::optional<IndexedImage> image = ReadIndexedPng(snapshot);
  if (!image) return -1;
  std::copy(image->indices.begin(), image->indices.end(), CurrentScreen().pixels.begin());
  const int hundreds = DigitShown(test::seen::CreditsHundreds);
  const int tens = DigitShown(test::seen::CreditsTens);
  const int units = DigitShown(test::seen::CreditsUnits);
  if (hundreds < 0 || tens < 0 || units < 0) return -1;
  return 100 * hundreds + 10 * tens + units;
}

class SessionTest : public test::ScenarioTest {
 protected:
  // The balance shown on a game-screen dump, behind "ACCT. BAL. ".
  double GameBalance(const std::string& dump) const {
    return std::stod(TextFileRow(PathOf(dump), 1).substr(71, 8));
  }
};

// Sign in with 100.00 dollars, play 86 games at the highest bet, cash out. Every
// change of the balance shown after a game is a purchase (10.00 down) or a banked win
// (0.05 a credit up); the record stored at the end must come to the start balance
// with those, plus 0.05 for each credit the credits display shows at cash out.
TEST_F(SessionTest, TheStoredBalanceIsTheStartLessPurchasesPlusBankedAndCashedCredits) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("ALICE", 100.0f)});
  std::string script = SessionClock;
  script +=
      "type ALICE\nkey Enter\nwait 0.1\ntext greet.txt\nkey n\nkey Enter\nkey Enter\nwait 0.5\ntext g0.txt\n";
  script += ClickNumbers({1, 2}) + "key +\nwait 0.1\nkey +\nwait 0.1\nkey +\nwait 0.1\n";
  for (int g = 1; g <= Games; ++g) script += "key Space\nwait 4\ntext " + GameDump(g) + "\n";
  script += "snap last.png\nkey End\nwait 0.5\ntext bye.txt\nkey x\nwait 0.5\n";
  const ScenarioResult result = Run(script);
  ASSERT_EQ(result.Events().back(), "end cashout") << result.log;

  const double start = std::stod(TextFileRow(PathOf("greet.txt"), 10).substr(57, 8));
  EXPECT_NEAR(start, 100.00, 0.001);
  int purchases = 0;
  int bankedCredits = 0;
  int transfers = 0;
  double before = start;
  for (int g = 0; g <= Games; ++g) {
    const double shown = GameBalance(GameDump(g));
    const double change = shown - before;
    if (std::abs(change + 10.0) < 0.001) {
      ++purchases;
      ++transfers;
    } else if (change > 0.001) {
      bankedCredits += static_cast<int>(std::lround(change / 0.05));
      ++transfers;
    } else {
      ASSERT_NEAR(change, 0.0, 0.001) << "game " << g;
    }
    before = shown;
  }
  ASSERT_GE(purchases, 2) << "the session was meant to run out of credits at least once";
  const int cashedCredits = CreditsShown(PathOf("last.png").string());
  ASSERT_GE(cashedCredits, 0) << "the credits display could not be read";

  const double expected = start - 10.00 * purchases + 0.05 * bankedCredits + 0.05 * cashedCredits;
  EXPECT_NEAR(test::SavedRecord(PathOf("KENOPLYR.DTR"), 1).balance, expected, 0.005);
  EXPECT_NEAR(std::stod(TextFileRow(PathOf("bye.txt"), 12).substr(59, 8)), expected, 0.005);
  // Every transfer stored record 1, and cash out stored it once more.
  EXPECT_EQ(result.Count("record KENOPLYR.DTR 1"), transfers + 1);
  EXPECT_EQ(test::SavedRecord(PathOf("KENOPLYR.DTR"), 1).totalGameCycles, Games);
}

}  // namespace
}  // namespace vk
