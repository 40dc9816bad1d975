// What sign-in leaves behind: the screen below the banner cleared, the player in hand and
// the table entry as it was before a reset.
#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "platform/screen.h"
#include "scenario.h"
#include "screens/asset_files.h"
#include "screens/sign_in.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

// Runs SignIn directly with its keys queued beforehand, then compares the screen, the shared
// player state and the save file with what sign-in should leave. Each test starts from a loaded
// table of two players with non-zero balances, so both get the reset question.
class SignInEndTest : public test::SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("ANN", 2.5f), test::Player("BEN", -10.0f)});
    LoadPlayerFile();
    SetGraphicsMode();
    // Only the banner comes from the source tree; the prefix is put back before sign-in so that
    // its record writes reach the test's own save file.
    const std::string scratch = frame.pathPrefix;
    frame.pathPrefix = std::string(VK_SOURCE_DIR) + "/data/";
    LoadAsset("KENOBANR.DTB", pictures.bannerImage, 0);
    frame.pathPrefix = scratch;
  }
};

TEST_F(SignInEndTest, TheBannerStaysAndEverythingBelowItIsCleared) {
  // The n keeps ANN's 2.50, and the x answers the closing prompt.
  backend.Type("ann\rnx");
  SignIn();
  EXPECT_TRUE(backend.keys.empty());
  const std::vector<Word> banner = test::StoredBlock(pictures.bannerImage, 0);
  EXPECT_EQ(test::Capture(140, 0, banner[0], banner[1]), banner);
  // A taller banner would reach into the rows checked for zero below.
  ASSERT_LE(banner[1], 56);
  const Screen& screen = CurrentScreen();
  for (int y = 56; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(screen.At(x, y), 0) << x << "," << y;
  }
}

TEST_F(SignInEndTest, AResetChangesThePlayerInHandButNotTheTableEntry) {
  // BEN moves from entry 2 to 1 and ANN down to 2 before the y zeroes the balance in hand.
  backend.Type("ben\ryx");
  SignIn();
  EXPECT_EQ(players.currentPlayer, test::Player("BEN", 0.0f));
  EXPECT_EQ(players.Entry(1), test::Player("BEN", -10.0f));
  EXPECT_EQ(players.Entry(2), test::Player("ANN", 2.5f));
  EXPECT_EQ(test::SavedRecord(PathOf("KENOPLYR.DTR"), 1), test::Player("BEN", -10.0f));  // until the purchase
}

}  // namespace
}  // namespace vk
