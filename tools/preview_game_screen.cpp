// The preview's game screen just after a won game, drawn by the game's own screen code.
#include <algorithm>
#include <array>
#include <span>

#include "platform/display/display.h"
#include "platform/stop.h"
#include "screens/game_screen.h"
#include "state/layout.h"
#include "state/picture_stores.h"
#include "state/program_state.h"
#include "tools/cell_looks.h"
#include "tools/preview_screens.h"

namespace vk::assets {

namespace {

// Stages a finished winning game from fixed numbers: DrawGameScreenPreview resets the state, loads
// the picture stores, then paints the board, ball bar, displays and win message over a cleared
// screen. Picks and Drawn decide every cell look, the ball bar colours and the hit count, so these
// agree with each other; the bet, credits, win and balance are set separately and do not follow
// from them.
constexpr std::array<int, 6> Picks{5, 12, 23, 47, 66, 78};
// Order matters here: entry i is ball i + 1 in the ball bar, which reads all twenty entries.
constexpr std::array<int, 20> Drawn{33, 12, 8,  61, 23, 70, 2,  47, 19, 55,
                                    40, 66, 29, 14, 74, 51, 80, 36, 44, 78};
// Each entry must be in both Picks and Drawn, as LookOf consults this list only for hits.
constexpr std::array<int, 2> HitsShowingTheirNumber{47, 78};
constexpr int Bet = 4;
constexpr int Credits = 475;
constexpr int WinAmount = 280;
constexpr double Balance = 190.0;

bool Contains(const auto& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// Counts picks found in Drawn: 12, 23, 47, 66 and 78 match and 5 does not, giving 5.
int HitCount() {
  return static_cast<int>(
      std::count_if(Picks.begin(), Picks.end(), [](int n) { return Contains(Drawn, n); }));
}

// Hits are tested first, since a hit is also both drawn and picked. So 47 gives BlinkNumber, 12
// BlinkPick, 8 Drawn, 5 Picked and 1 Plain.
CellLook LookOf(int number) {
  const bool picked = Contains(Picks, number), drawn = Contains(Drawn, number);
  if (picked && drawn)
    return Contains(HitsShowingTheirNumber, number) ? CellLook::BlinkNumber : CellLook::BlinkPick;
  if (drawn) return CellLook::Drawn;
  return picked ? CellLook::Picked : CellLook::Plain;
}

void StorePictures(const Pictures& built) {
  Store(built.pickMessage, pictures.messageImage1);
  Store(built.winMessage, pictures.messageImage2);
  Store(built.digits, pictures.digitImages);
  Store(built.cells, pictures.cellImageStore);
}

void PutPanels(const Pictures& built) {
  PutImage(layout::SwitchPanelCorner.x, layout::SwitchPanelCorner.y, built.switchPanel, 0,
           PutAction::Replace);
  PutImage(layout::BottomPanelCorner.x, layout::BottomPanelCorner.y, built.bottomPanel, 0,
           PutAction::Replace);
}

void PutCells(const Pictures& built) {
  for (int number = 1; number <= 80; ++number) {
    const layout::Point at = layout::CellImageCorner(number);
    PutCell(built, number, LookOf(number), at.x, at.y);
  }
}

void DrawBallBar() {
  for (int ball = 1; ball <= 20; ++ball) {
    const layout::Rect slot = layout::BallSlot(ball);
    // Balls count from 1 but Drawn from 0; balls 2, 5, 8, 12 and 20 get the hit colour.
    const bool hit = Contains(Picks, Drawn[static_cast<std::size_t>(ball - 1)]);
    DrawShape(slot.x1, slot.y1, slot.x2, slot.y2, hit ? layout::HitSlotColour : layout::MissSlotColour,
              ShapeKind::FilledBox);
  }
}

void ShowDisplays() {
  // The game's fields are filled before RefreshDisplays, which takes no amounts as arguments.
  game.hits = static_cast<std::int16_t>(HitCount());
  game.picks = static_cast<std::int16_t>(Picks.size());
  game.bet = Bet;
  game.credits = Credits;
  RefreshDisplays(1, 1, 1, 1);
}

// Needs StorePictures to have run, because the digits come from the game's own store rather than
// from `built`.
void ShowWin() {
  ShowMessage(MessageMode::WinMessage);
  const std::string figures = std::to_string(WinAmount);
  const int length = static_cast<int>(figures.size());
  for (int i = 0; i < length; ++i) {
    // The position depends on the digit count as well as the index; 280 puts the digits 2, 8 and 0
    // with length 3.
    PutImage(layout::WinDigitX(length, i), layout::WinDigitsY, pictures.digitImages,
             DigitImageElement(figures[static_cast<std::size_t>(i)] - '0'), PutAction::Replace);
  }
}

void WriteStatusRows() {
  SetTextColour(layout::NameColour);
  LocateText(layout::NameRow, layout::NameColumn);
  WriteText("PLAYER ONE");
  LocateText(layout::VersionRow, layout::VersionColumn);
  WriteText("VER. 10");
  SetTextColour(layout::LabelColour);
  LocateText(layout::BalanceLabelRow, layout::BalanceLabelColumn);
  WriteText("ACCT. BAL. ");
  SetTextColour(layout::BalanceColour);
  LocateText(layout::BalanceRow, layout::BalanceColumn);
  WriteNumber(layout::BalancePicture, Balance);
  // Leaves the normal text colour set for whatever is written next.
  SetTextColour(layout::TextColour);
}

}  // namespace

void Store(const ImageStore& picture, ImageStore& store) {
  // The size is checked before anything is written; a picture smaller than its store is accepted
  // and goes in from element 0.
  if (picture.Size() > store.Size()) Stop("A picture does not fit the store the game loads it into");
  store.Write(0, picture.Words());
}

void DrawGameScreenPreview(const Pictures& built) {
  // The reset comes before the stores and game fields are filled, so that it cannot undo them.
  ResetProgramState();
  StorePictures(built);
  ClearScreen();
  PutPanels(built);
  DrawBoardFrame();
  PutCells(built);
  DrawBallBar();
  ShowDisplays();
  ShowWin();
  WriteStatusRows();
}

}  // namespace vk::assets
