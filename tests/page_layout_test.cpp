// The layout the browser's page is handed at start: the places a finger is answered at,
// pinned as the player sees them on the screen.
#include "programs/page_layout.h"

#include <gtest/gtest.h>

namespace vk {
namespace {

TEST(PageLayoutTest, NamesTheScreenTheBoardsClickCellsAndTheSwitchesInScreenPixels) {
  EXPECT_EQ(PageLayoutJson(),
            "{\"width\":640,\"height\":480,\"cellPitch\":40,"
            "\"board\":{\"left\":8,\"top\":40,\"right\":407,\"bottom\":379},"
            "\"upperRowOrigin\":40,\"upperBlockBottom\":199,\"lowerBlockTop\":220,\"lowerRowOrigin\":60,"
            "\"switchPanel\":{\"left\":480,\"top\":32,\"right\":639,\"bottom\":387},"
            "\"switchBands\":[[36,77],[96,137],[156,197],[216,257],[276,317],[336,377]],"
            "\"switchMiddleX\":516}");
}

}  // namespace
}  // namespace vk
