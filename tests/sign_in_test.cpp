// Signing in through whole runs: new and returning players, the table's order in the save
// file, the greeting, the reset offer, and the names that line input and sign-in refuse.
#include "screens/sign_in.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/text_readback.h"
#include "platform/services.h"
#include "scenario.h"
#include "state/program_state.h"
#include "tests/support/golden.h"

namespace vk {
namespace {

using test::Player;
using test::SavedRecord;
using test::ScenarioResult;
using test::ToTheGameScreen;
using test::WritePlayerFile;

const std::string Creation = "text \"Invalid length of PLAYER SAVE FILE (KENOPLYR.DTR).\"";
const std::vector<int> NoRecords;

// Stops at the sign-in screen's closing prompt, with the screen in `file`.
std::string TypeName(const std::string& typed, const std::string& file = "greet.txt") {
  return "type " + typed + "\nkey Enter\nwait 0.1\ntext " + file + "\n";
}

// After the closing prompt: the instructions, then the game screen (which buys credits).
const std::string OnToTheGame = "key Enter\nkey Enter\nwait 0.5\n";

class SignInTest : public test::ScenarioTest {
 protected:
  std::string Row(int row, const std::string& file = "greet.txt") const {
    return test::TextFileRow(PathOf(file), row);
  }
  PlayerRecord Saved(int n) const { return SavedRecord(PathOf("KENOPLYR.DTR"), n); }
  void WritePlayers(const std::vector<PlayerRecord>& entries) const {
    WritePlayerFile(PathOf("KENOPLYR.DTR"), entries);
  }
  // The first n entries of the save file's names, in order.
  std::vector<std::string> SavedNames(int n) const {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.emplace_back(Saved(i).Name());
    return names;
  }
};

TEST(NormaliseNameTest, CutsOrFillsToTenCharactersAfterLeadingBlanksGoAndLettersRise) {
  const std::pair<const char*, const char*> cases[] = {
      {" bob", "BOB       "},
      {"BOB", "BOB       "},
      {"Robert Smithers", "ROBERT SMI"},
      {"", "          "},
      {"1234567890x", "1234567890"},     // exactly ten kept
      {"   a  b", "A  B      "},         // inner blanks stay
      {"\tzed", "\tZED      "},          // a tab is not a blank
      {"o'neil-ä", "O'NEIL-\xC3\xA4 "},  // only a-z change
  };
  for (const auto& [typed, stored] : cases) EXPECT_EQ(NormaliseName(typed), stored) << typed;
}

TEST_F(SignInTest, FirstRunCreatesTheFileAndGreetsANewPlayerWithoutAQuestion) {
  const ScenarioResult result = Run(TypeName("bob") + OnToTheGame);
  const std::vector<std::string> events = result.Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], Creation);
  EXPECT_EQ(events[1], "text \"Creating new PLAYER SAVE FILE.\"");
  EXPECT_EQ(result.RecordsWritten(),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}));
  EXPECT_EQ(Row(6).substr(27, 22), "WELCOME TO VASK KENO!!");
  EXPECT_EQ(Row(8).substr(9, 21), "ENTER YOUR NAME:  bob");  // the typed text starts at column 28
  EXPECT_EQ(Row(10).substr(9, 15), "Welcome BOB !!!");
  EXPECT_EQ(Row(10).substr(39, 26), "Account Balance =     0.00");
  EXPECT_EQ(Row(12), std::string(80, ' '));
  EXPECT_EQ(Row(28).substr(24, 27), "<Press any key to continue>");
  EXPECT_EQ(Saved(1), Player("BOB", -10.0f));  // written by the first credit purchase
  for (int n = 2; n <= 11; ++n) EXPECT_EQ(Saved(n), Player("UNUSED")) << n;
}

TEST_F(SignInTest, TheGreetingAndBalanceStandInTheirColours) {
  WritePlayers({Player("ANN", 1234.5f)});
  Run(TypeName("ann") + "key n\nwait 0.1\n");
  EXPECT_EQ(Row(10).substr(57, 8), " 1234.50");  // columns 58 to 65
  const Screen& screen = CurrentScreen();
  EXPECT_EQ(CellColour(screen, 6, 28), 14);
  EXPECT_EQ(CellColour(screen, 8, 10), 15);
  EXPECT_EQ(CellColour(screen, 10, 10), 15);
  EXPECT_EQ(CellColour(screen, 10, 40), 15);
  EXPECT_EQ(CellColour(screen, 10, 59), 11);
  EXPECT_EQ(CellColour(screen, 28, 25), 14);
}

TEST_F(SignInTest, TheResetOfferMatchesItsGoldenPicture) {
  WritePlayers({Player("ANN", -10.0f)});
  Run(TypeName("ann"));
  EXPECT_TRUE(test::MatchesGoldenScreen(CurrentScreen(), "sign_in_reset_offer.png"));
}

TEST_F(SignInTest, TheSamePlayerTypedTwoWaysIsFoundAgain) {
  Run(TypeName(" bob") + OnToTheGame);
  const ScenarioResult again = Run(TypeName("BOB", "again.txt") + "key n\n" + OnToTheGame);
  EXPECT_EQ(Row(10, "again.txt").substr(9, 20), "Welcome back BOB !!!");
  EXPECT_EQ(again.RecordsWritten(), std::vector<int>{1});  // only the credit purchase
  EXPECT_EQ(Saved(1), Player("BOB", -20.0f));
  EXPECT_EQ(Saved(2), Player("UNUSED"));
  EXPECT_EQ(test::ReadFile(PathOf("KENOPLYR.DTR")).substr(0, 10), "BOB       ");
}

TEST_F(SignInTest, ALongNameIsCutToTenAndAnEmptyOneIsTenBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Robert Smithers", "ROBERT SMI"},
      {"", "          "},
  };
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    std::filesystem::remove(PathOf("KENOPLYR.DTR"));
    Run(TypeName(typed) + OnToTheGame);
    EXPECT_EQ(Row(10).substr(9, 30), ("Welcome " + TrimRight(stored) + " !!!").append(30, ' ').substr(0, 30));
    EXPECT_EQ(Saved(1).Name(), stored);
  }
}

TEST_F(SignInTest, APlayerInEntryOneIsGreetedAndNothingIsWritten) {
  WritePlayers({Player("ANN"), Player("BEN")});
  const ScenarioResult result = Run(TypeName("Ann") + "key Enter\nwait 0.1\n");  // ends on the instructions
  EXPECT_EQ(Row(10).substr(9, 20), "Welcome back ANN !!!");
  EXPECT_EQ(result.RecordsWritten(), NoRecords);
  EXPECT_EQ(players.currentPlayer, Player("ANN"));
}

TEST_F(SignInTest, APlayerInEntryFourMovesToTheFrontAndTheOthersMoveDownInOrder) {
  PlayerRecord dot = Player("DOT", 0.0f);
  dot.totalGameCycles = 3;
  dot.timesHit[2] = 3;
  dot.lastHitCycle[2] = 3;
  WritePlayers({Player("ANN", 1.0f), Player("BEN", 2.0f), Player("CAL", 3.0f), dot, Player("EVE", 5.0f),
                Player("FAY", 6.0f)});
  const ScenarioResult result = Run(TypeName("dot") + "key Enter\nwait 0.1\n");
  EXPECT_EQ(result.RecordsWritten(), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(Saved(1), dot);
  EXPECT_EQ(Saved(2), Player("ANN", 1.0f));
  EXPECT_EQ(Saved(3), Player("BEN", 2.0f));
  EXPECT_EQ(Saved(4), Player("CAL", 3.0f));
  EXPECT_EQ(Saved(5), Player("EVE", 5.0f));
  EXPECT_EQ(Saved(6), Player("FAY", 6.0f));
  EXPECT_EQ(Saved(7), Player("UNUSED"));
  EXPECT_EQ(players.Entry(1), dot);
  EXPECT_EQ(players.Entry(4), Player("CAL", 3.0f));
  EXPECT_EQ(Row(10).substr(9, 20), "Welcome back DOT !!!");
}

TEST_F(SignInTest, AnEleventhPlayerDropsTheTenthEntry) {
  std::vector<PlayerRecord> ten;
  for (int i = 0; i < 10; ++i)
    ten.push_back(Player(std::string(1, static_cast<char>('A' + i)), static_cast<float>(i)));
  WritePlayers(ten);
  const ScenarioResult result = Run(TypeName("newbie") + OnToTheGame);
  // The move and the new player in one commit, then the first purchase.
  EXPECT_EQ(result.RecordsWritten(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}));
  EXPECT_EQ(Row(10).substr(9, 18), "Welcome NEWBIE !!!");
  EXPECT_EQ(Saved(1), Player("NEWBIE", -10.0f));
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(Saved(n), ten[static_cast<std::size_t>(n - 2)]) << n;
  EXPECT_EQ(Saved(11), Player("UNUSED"));
}

// A new player starts from the template entry, whatever it holds, and is never asked.
TEST_F(SignInTest, ANewPlayerStartsFromTheTemplateWhichStaysAsItIs) {
  PlayerRecord customTemplate = Player("UNUSED", 25.0f);
  customTemplate.totalGameCycles = 4;
  customTemplate.timesHit[0] = 4;
  customTemplate.lastHitCycle[0] = 4;
  std::vector<PlayerRecord> entries(10, Player("UNUSED"));
  entries.push_back(customTemplate);
  WritePlayers(entries);
  Run(TypeName("zed") + OnToTheGame);
  EXPECT_EQ(Row(10).substr(39, 26), "Account Balance =    25.00");
  EXPECT_EQ(Row(12), std::string(80, ' '));
  PlayerRecord expected = customTemplate;
  expected.SetName("ZED       ");
  expected.balance = 15.0f;
  EXPECT_EQ(Saved(1), expected);
  EXPECT_EQ(Saved(11), customTemplate);
}

TEST_F(SignInTest, RecordElevenKeepsItsCreationContentThroughRuns) {
  const std::pair<const char*, const char*> runs[] = {
      {"ann", ""}, {"ben", ""}, {"ann", "key y\n"}, {"cal", ""},  // ann comes back with -10.00
  };
  for (const auto& [name, answer] : runs) {
    Run(TypeName(name) + answer + OnToTheGame);
    EXPECT_EQ(test::ReadFile(PathOf("KENOPLYR.DTR")).substr(1060),
              std::string("UNUSED    ") + std::string(96, '\0'))
        << name;
  }
  EXPECT_EQ(Saved(2), Player("ANN", -10.0f));  // reset to 0, then the purchase
  EXPECT_EQ(SavedNames(4),
            (std::vector<std::string>{"CAL       ", "ANN       ", "BEN       ", "UNUSED    "}));
}

struct ResetCase {
  const char* key;
  const char* shown;  // the balance after the key
  float stored;       // record 1 after the credit purchase
};

TEST_F(SignInTest, AReturningPlayerWithABalanceIsOfferedAReset) {
  const ResetCase cases[] = {
      {"y", "    0.00", -10.0f},
      {"Y", "    0.00", -10.0f},
      {"n", "  -10.00", -20.0f},
      {"Del", "  -10.00", -20.0f},  // an extended key keeps the balance too
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.key);
    WritePlayers({Player("ANN", -10.0f)});
    Run(TypeName("ann", "asked.txt") + "key " + c.key + "\nwait 0.1\ntext answered.txt\n" + OnToTheGame);
    EXPECT_EQ(Row(12, "asked.txt").substr(9, 58),
              "Do you wish to reset your account balance to zero ? <Y/N> ");
    EXPECT_EQ(Row(10, "asked.txt").substr(57, 8), "  -10.00");
    EXPECT_EQ(Row(10, "answered.txt").substr(57, 8), c.shown);
    EXPECT_EQ(Row(12, "answered.txt"), std::string(80, ' '));
    EXPECT_EQ(Row(28, "answered.txt").substr(24, 27), "<Press any key to continue>");
    EXPECT_EQ(Saved(1), Player("ANN", c.stored));
  }
}

TEST_F(SignInTest, ABalanceOfZeroIsNotQuestioned) {
  WritePlayers({Player("ANN", 0.0f)});
  Run(TypeName("ann"));
  EXPECT_EQ(Row(12), std::string(80, ' '));
  EXPECT_EQ(Row(28).substr(24, 27), "<Press any key to continue>");
}

TEST_F(SignInTest, ANameInQuotesMayHoldACommaThatLineInputOtherwiseRefuses) {
  const ScenarioResult result =
      Run("type smith, jo\nkey Enter\nwait 0.1\ntext redo.txt\n" + TypeName("\"smith, jo\"") + OnToTheGame);
  EXPECT_EQ(Row(9, "redo.txt").substr(0, 15), "Redo from start");
  EXPECT_EQ(Row(10, "redo.txt").substr(0, 19), "ENTER YOUR NAME:  _");  // asked again on the next line
  EXPECT_EQ(Row(10).substr(9, 21), "Welcome SMITH, JO !!!");
  EXPECT_EQ(Saved(1).Name(), "SMITH, JO ");
  EXPECT_EQ(result.RecordsWritten().back(), 1);
}

// A name typed in letters with marks is kept in their plain letters (the screen shows
// them as they are handed over), and cut to the name's ten places like any other.
TEST_F(SignInTest, LettersWithMarksAreStoredAsTheirPlainLetters) {
  const ScenarioResult result =
      Run(TypeName("Jos\xC3\xA9 \xC3\x91\x61nd\xC3\xBA-M\xC3\xBCller") + OnToTheGame);
  EXPECT_EQ(Row(8).substr(9, 35), "ENTER YOUR NAME:  Jose Nandu-Muller");
  EXPECT_EQ(Row(10).substr(9, 22), "Welcome JOSE NANDU !!!");
  EXPECT_EQ(Saved(1), Player("JOSE NANDU", -10.0f));
  EXPECT_EQ(result.Count("beep"), 0);
}

// A character with no Latin form (an ideograph, an emoji) is refused with a beep, as a
// character past the line's end is, and the name goes on without it.
TEST_F(SignInTest, ACharacterWithNoLatinFormBeepsAndIsLeftOut) {
  const ScenarioResult result = Run(TypeName("Bo\xE6\x97\xA5\x62\xF0\x9F\x98\x80") + OnToTheGame);
  EXPECT_EQ(result.Count("beep"), 2);
  EXPECT_EQ(Row(8).substr(9, 22), "ENTER YOUR NAME:  Bob ");
  EXPECT_EQ(Saved(1), Player("BOB", -10.0f));
}

// The empty-slot name would be found at the first empty slot and hide every player
// stored behind it.
TEST_F(SignInTest, TheEmptySlotNameIsRefusedAndAskedForAgain) {
  WritePlayers({Player("ANN"), Player("BEN")});
  const ScenarioResult result =
      Run("type  Unused\nkey Enter\nwait 0.1\ntext refused.txt\n" + TypeName("ben") + OnToTheGame);
  EXPECT_EQ(result.Count("beep"), 1);
  EXPECT_EQ(test::TextFileRow(PathOf("refused.txt"), 8),
            std::string(9, ' ') + "ENTER YOUR NAME:  _" + std::string(52, ' '));
  EXPECT_EQ(Row(10).substr(9, 20), "Welcome back BEN !!!");
  EXPECT_EQ(SavedNames(3), (std::vector<std::string>{"BEN       ", "ANN       ", "UNUSED    "}));
}

// A new player who quits at the instructions (the window closed, a signal) is remembered
// in record 1 with nothing spent, and no one is pushed out beyond the one entry the
// sign-in gives up; a returning player who quits there keeps the new order.
TEST_F(SignInTest, ANewPlayerWhoQuitsBeforeTheGameScreenIsRemembered) {
  const std::string quitAtTheInstructions = "key Enter\nwait 0.1\nkey Enter\nwait 0.1\nquit\n";
  for (const char* name : {"aa", "bb"}) {
    ASSERT_EQ(
        Run(test::SignInAs(name) + "key Enter\nwait 0.5\nkey End\nwait 0.5\nkey Enter\n").Events().back(),
        "end cashout");
  }
  const PlayerRecord bb = Saved(1), aa = Saved(2);
  const ScenarioResult result = Run("type CC\n" + quitAtTheInstructions);
  EXPECT_EQ(result.Events().back(), "end quit");
  EXPECT_EQ(SavedNames(4),
            (std::vector<std::string>{"CC        ", "BB        ", "AA        ", "UNUSED    "}));
  EXPECT_EQ(Saved(1), Player("CC"));  // a zero balance and zero statistics
  EXPECT_EQ(Saved(2), bb);
  EXPECT_EQ(Saved(3), aa);

  // With ten stored, only the tenth is gone.
  std::vector<PlayerRecord> ten;
  for (int i = 0; i < 10; ++i)
    ten.push_back(Player(std::string(1, static_cast<char>('A' + i)), static_cast<float>(i + 1)));
  WritePlayers(ten);
  Run("type NEWBIE\n" + quitAtTheInstructions);
  EXPECT_EQ(Saved(1), Player("NEWBIE"));
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(Saved(n), ten[static_cast<std::size_t>(n - 2)]) << "record " << n;

  // The player found in entry 4 comes first and everyone else keeps their order.
  WritePlayers(ten);
  Run("type D\nkey Enter\nwait 0.1\nkey n\nwait 0.1\nkey Enter\nwait 0.1\nquit\n");
  EXPECT_EQ(SavedNames(5),
            (std::vector<std::string>{"D         ", "A         ", "B         ", "C         ", "E         "}));
  EXPECT_EQ(Saved(1), ten[3]);
}

}  // namespace
}  // namespace vk
