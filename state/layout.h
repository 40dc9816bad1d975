// Where everything stands on the screens, and the game's palette: the one place that says
// so. The game screen, the command mapping, the data-file builder and the tests read it.
#pragma once

#include <cstdint>
#include <string_view>

namespace vk::layout {

// A pixel position: the top-left corner at which a picture or a digit is put.
struct Point {
  int x;
  int y;
};

// A rectangle of pixels, both corners included.
struct Rect {
  int x1, y1, x2, y2;
  constexpr int Width() const { return x2 - x1 + 1; }
  constexpr int Height() const { return y2 - y1 + 1; }
  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// ---- The palette set at start-up: 6-bit red, green and blue levels of attributes 0 to 8.
// Attributes 9 to 15 keep the standard colours of the graphics mode.
struct PaletteEntry {
  int attribute;
  int red, green, blue;
};
inline constexpr PaletteEntry GamePalette[] = {
    {0, 0, 27, 63},  {1, 63, 63, 63}, {2, 63, 18, 18}, {3, 63, 63, 63}, {4, 63, 50, 15},
    {5, 56, 56, 56}, {6, 0, 27, 63},  {7, 48, 48, 48}, {8, 30, 30, 30},
};

// The colour value SetPaletteColour takes for an entry: red + 256 green + 65536 blue.
constexpr std::int32_t PaletteValue(const PaletteEntry& entry) {
  return entry.red + 256 * entry.green + 65536 * entry.blue;
}

// ---- Colours of the game screen (palette attributes).
inline constexpr int BackgroundColour = 0;
inline constexpr int HitSlotColour = 2;
inline constexpr int MissSlotColour = 5;
inline constexpr int FrameFillColour = 7;
inline constexpr int FrameOutlineColour = 8;
inline constexpr int NameColour = 10;
inline constexpr int BalanceColour = 11;
// How every screen writes a balance of dollars: five places, the point, the cents.
inline constexpr std::string_view BalancePicture = "#####.##";
inline constexpr int LabelColour = 14;
inline constexpr int TextColour = 15;

// ---- The board: two blocks of four rows of ten 40-pixel cells, split by a divider band.
inline constexpr int CellPitch = 40;
inline constexpr int BoardLeft = 8;        // x of column 0
inline constexpr int UpperBlockTop = 40;   // y of row 0
inline constexpr int LowerBlockTop = 220;  // y of row 4
inline constexpr Rect BoardArea{0, 32, 415, 387};
inline constexpr Rect UpperBlock{8, 40, 407, 199};
inline constexpr Rect LowerBlock{8, 221, 407, 379};
inline constexpr Rect Divider{6, 200, 409, 220};

// Where a click names a number: rows 0 to 3 are counted from y 40 and rows 4 to 7 from
// y 60, so the lower block answers from y 220, the divider's bottom edge, on.
inline constexpr Rect UpperClickBlock{8, 40, 407, 199};
inline constexpr Rect LowerClickBlock{8, 220, 407, 379};
inline constexpr int UpperRowOrigin = 40;
inline constexpr int LowerRowOrigin = 60;

// Column and row (0 to 9, 0 to 7) of number n.
constexpr int CellColumn(int number) {
  return (number - 1) % 10;
}
constexpr int CellRow(int number) {
  return (number - 1) / 10;
}

// The grid cell of number n, from its top-left grid corner.
constexpr Point GridCorner(int number) {
  const int row = CellRow(number);
  return {BoardLeft + CellPitch * CellColumn(number),
          row < 4 ? UpperBlockTop + CellPitch * row : LowerBlockTop + CellPitch * (row - 4)};
}

// The rectangle a click must fall in to name number n. Rows 4 to 7 are counted from
// y 60, so the lower block's click cells start 20 pixels below the upper block's pitch.
constexpr Rect ClickCell(int number) {
  const int column = CellColumn(number);
  const int row = CellRow(number);
  const int top = (row < 4 ? UpperRowOrigin : LowerRowOrigin) + CellPitch * row;
  const int left = BoardLeft + CellPitch * column;
  return {left, top, left + CellPitch - 1, top + CellPitch - 1};
}

// Number n's cell images (39 x 39) stand one pixel in from its grid corner, clear of
// the grid lines on the cell's right and bottom edges.
inline constexpr int CellImageSide = 39;
// The keyboard's cursor is a frame two pixels wide round the inside of a cell image, in
// light magenta, which no picture of the game screen uses.
inline constexpr int CursorColour = 13;
inline constexpr int CursorFrameWidth = 2;
constexpr Point CellImageCorner(int number) {
  const Point grid = GridCorner(number);
  return {grid.x + 1, grid.y + 1};
}

// The board frame: eight bevelled pieces, an outline in FrameOutlineColour around a
// FrameFillColour fill: four corners, the top and bottom bars, the left and right bars.
inline constexpr Rect FramePieces[] = {
    {0, 32, 7, 39},   {0, 380, 7, 387},   {408, 32, 415, 39}, {408, 380, 415, 387},
    {8, 32, 407, 39}, {8, 380, 407, 387}, {0, 40, 7, 380},    {408, 40, 415, 380},
};

// Grid lines of the board frame, in FrameFillColour.
inline constexpr int HorizontalGridLines[] = {80, 120, 160, 200, 220, 260, 300, 340};
inline constexpr int HorizontalGridLeft = 7, HorizontalGridRight = 408;
inline constexpr int VerticalGridFirst = 48, VerticalGridLast = 368;
inline constexpr int UpperGridTop = 39, UpperGridBottom = 200;
inline constexpr int LowerGridTop = 220, LowerGridBottom = 380;

// The divider band is filled in FrameFillColour; its top and bottom edges are lines in
// FrameOutlineColour from x 6 to 408.
inline constexpr int DividerEdgeLeft = 6, DividerEdgeRight = 408;

// ---- The switch column: six switches over the panel put at (480, 32). A click counts
// strictly inside x 484..548 and strictly inside a band's low and high y.
inline constexpr Point SwitchPanelCorner{480, 32};
inline constexpr int SwitchColumnLow = 484, SwitchColumnHigh = 548;
// A finger on the phone may press the switch nearest to it anywhere on this strip: the
// panel, its key labels and the gaps between the switches, to the screen's right edge.
inline constexpr Rect SwitchPanelArea{480, 32, 639, 387};
struct SwitchBand {
  int low;
  int high;
};
inline constexpr SwitchBand PayTableBand{36, 77};
inline constexpr SwitchBand StatisticsBand{96, 137};
inline constexpr SwitchBand CashOutBand{156, 197};
inline constexpr SwitchBand BetBand{216, 257};
inline constexpr SwitchBand EraseBand{276, 317};
inline constexpr SwitchBand StartBand{336, 377};

// ---- The message area along the top, and the win amount's digits over message image 2.
inline constexpr Rect MessageArea{104, 0, 376, 31};
inline constexpr Point MessageCorner{104, 0};
inline constexpr int MessageImageWidth = 272, MessageImageHeight = 32;  // each message image
inline constexpr int WinDigitsY = 0;
inline constexpr int WinDigitLastX = 360;  // the last digit of a win stands here
inline constexpr int DigitWidth = 16, DigitHeight = 32;

// x of digit i (0 first) of a win amount of `length` digits, so the amount ends at 360.
constexpr int WinDigitX(int length, int i) {
  return WinDigitLastX - DigitWidth * (length - 1 - i);
}

// ---- The bottom strip: its panel, the four digit displays and the ball bar.
inline constexpr Point BottomPanelCorner{0, 400};
inline constexpr Point HitsTens{104, 400}, HitsUnits{122, 400};
inline constexpr Point PicksTens{104, 448}, PicksUnits{122, 448};
inline constexpr Point BetUnits{584, 400};
inline constexpr Point CreditsHundreds{584, 448}, CreditsTens{602, 448}, CreditsUnits{620, 448};
inline constexpr Rect CreditsDisplay{584, 448, 635, 479};
inline constexpr Rect CreditsMinusBar{588, 463, 595, 465};

// The ball bar: one 15 x 48 slot per ball (1 to 20), one pixel apart.
inline constexpr Rect BallBar{140, 392, 476, 439};
constexpr Rect BallSlot(int ball) {
  return {141 + 16 * ball, 392, 155 + 16 * ball, 439};
}

// ---- Text positions (row, column) of the status rows.
inline constexpr int NameRow = 1, NameColumn = 1;
inline constexpr int VersionRow = 2, VersionColumn = 1;
inline constexpr int BalanceLabelRow = 1, BalanceLabelColumn = 61;
inline constexpr int BalanceRow = 1, BalanceColumn = 72;

// ---- The banner, at the top of sign-in, the pay table, the statistics and cash out.
inline constexpr Point BannerCorner{140, 0};
inline constexpr int BannerWidth = 360, BannerHeight = 56;
// Sign-in and the instructions keep the rows above y 56, where the banner stands, and
// clear this area below it.
inline constexpr Rect BelowBanner{0, 56, 639, 479};

// ---- The one line of a run without a pointing device, at the top left.
inline constexpr int NoMouseRow = 1, NoMouseColumn = 1;

// ---- Sign-in, below the banner: text positions (row, column). A refused name clears its
// prompt's row, an answered offer its row, from column 1.
inline constexpr int SignInWelcomeRow = 6, SignInWelcomeColumn = 28;
inline constexpr int SignInPromptRow = 8, SignInPromptColumn = 10;
inline constexpr int SignInGreetingRow = 10, SignInGreetingColumn = 10;
inline constexpr int SignInBalanceTextColumn = 40, SignInBalanceNumberColumn = 58;  // on the greeting's row
inline constexpr int SignInOfferRow = 12, SignInOfferColumn = 10;
inline constexpr int SignInContinueRow = 28, SignInContinueColumn = 25;

// ---- The instructions screen: text positions (row, column). Each switch's name stands
// on its row, and the first line of its description beside it; the note follows them.
inline constexpr int InstructionsTitleRow = 5, InstructionsTitleColumn = 25;
inline constexpr int InstructionsSwitchRows[] = {7, 10, 13, 16, 19, 22};  // in the switches' order
inline constexpr int InstructionsNameColumn = 5, InstructionsDescriptionColumn = 20;
inline constexpr int InstructionsNoteRow = 26, InstructionsNoteColumn = 5;
inline constexpr int InstructionsPromptRow = 29, InstructionsPromptColumn = 25;

// ---- The pay-table screen: picks across, hits down, each value in a text cell of the grid.
inline constexpr int PayTitleRow = 6, PayTitleColumn = 32;
inline constexpr int PayPicksLabelRow = 8;
inline constexpr int PayHitsLabelColumn = 12;
inline constexpr int PayHitsLetterColumn = 10;
inline constexpr int PayHitsLetterRows[] = {15, 17, 19, 21};  // "H", "I", "T", "S"
inline constexpr int PayPromptRow = 29, PayPromptColumn = 28;
inline constexpr int PayLabelColour = 15, PayValueColour = 10, PayPromptColour = 14;

// The text row of a hit count (2 to 10), and the columns of a pick count's label and value.
constexpr int PayHitsRow(int hits) {
  return 10 + 2 * (hits - 2);
}
constexpr int PayPicksLabelColumn(int picks) {
  return 17 + 6 * (picks - 2);
}
constexpr int PayValueColumn(int picks) {
  return 15 + 6 * (picks - 2);
}

// The grid, open at its top and left where the labels stand: vertical lines from x 108
// to 540 and horizontal lines from y 134 to 422, 48 and 32 pixels apart.
inline constexpr int PayGridColour = 5;
inline constexpr int PayGridFirstX = 108, PayGridLastX = 540, PayGridColumnPitch = 48;
inline constexpr int PayGridFirstY = 134, PayGridLastY = 422, PayGridRowPitch = 32;
inline constexpr int PayGridTop = 110, PayGridBottom = 422;  // the vertical lines' ends
inline constexpr int PayGridLeft = 92, PayGridRight = 540;   // the horizontal lines' ends

// ---- The farewell screen of cash out: text positions (row, column).
inline constexpr int FarewellNameRow = 10, FarewellNameColumn = 38;
inline constexpr int FarewellBalanceRow = 12, FarewellBalanceColumn = 10;
inline constexpr int FarewellThanksRow = 14, FarewellThanksColumn = 20;
inline constexpr int FarewellPromptRow = 20, FarewellPromptColumn = 32;

// ---- The statistics screen.
inline constexpr Point StatsSwitchCorner{16, 416};
inline constexpr int StatsSwitchWidth = 64, StatsSwitchHeight = 44;
inline constexpr Rect ResetSwitchArea{21, 421, 60, 452};
inline constexpr int StatsLeftLinesY[] = {134, 166, 198, 230, 262, 294, 326};
inline constexpr int StatsRightLinesY[] = {134, 166, 198, 230, 262, 294};
inline constexpr int StatsLeftX1 = 48, StatsLeftX2 = 308;
inline constexpr int StatsRightX1 = 352, StatsRightX2 = 612;
inline constexpr int StatsLeftColumnsX[] = {100, 204, 308};
inline constexpr int StatsRightColumnsX[] = {404, 508, 612};
inline constexpr int StatsGridTop = 114, StatsLeftBottom = 326, StatsRightBottom = 294;
inline constexpr int StatsGridColour = 7;
// Its texts (row, column): title, headings, the total's line and the prompt.
inline constexpr int StatsTitleRow = 5, StatsTitleColumn = 31;
inline constexpr int StatsHeadingRow = 7, StatsHeadingColumn = 1;  // two rows
inline constexpr int StatsTotalRow = 23, StatsTotalLabelColumn = 25, StatsTotalColumn = 45;
inline constexpr int StatsPromptRow = 29, StatsPromptColumn = 33;

// Where hit count h (0 to 10) stands: the left table holds 0 to 5, the right one 6 to 10.
struct StatsTableRow {
  int row;
  int hitsColumn;
  int timesColumn;
  int sinceColumn;
};
constexpr StatsTableRow StatsRowOf(int hits) {
  return hits <= 5 ? StatsTableRow{10 + 2 * hits, 8, 18, 31} : StatsTableRow{10 + 2 * (hits - 6), 46, 56, 69};
}

}  // namespace vk::layout
