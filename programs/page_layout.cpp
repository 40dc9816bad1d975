// The layout the page is handed at start, written out as JSON.
#include "programs/page_layout.h"

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "state/layout.h"

namespace vk {
namespace {

// Writes a JSON object a field at a time; every value is a whole number or made of them.
class JsonObject {
 public:
  // An empty text_ marks the first field, which opens the object with '{'; later ones start with
  // ','. Name and value go in unescaped and the value unquoted, so it must already be valid JSON,
  // such as a number or the result of Box or Bands.
  JsonObject& Field(std::string_view name, std::string_view value) {
    text_ += text_.empty() ? "{" : ",";
    text_ += '"';
    text_ += name;
    text_ += "\":";
    text_ += value;
    return *this;
  }
  JsonObject& Field(std::string_view name, int value) { return Field(name, std::to_string(value)); }
  // Adds the closing brace to a copy. At least one Field must come first, since that is what
  // writes the opening brace.
  std::string Text() const { return text_ + "}"; }

 private:
  std::string text_;
};

std::string Box(const layout::Rect& box) {
  return JsonObject()
      .Field("left", box.x1)
      .Field("top", box.y1)
      .Field("right", box.x2)
      .Field("bottom", box.y2)
      .Text();
}

// The pairs carry no names, so a reader can tell the switches apart only by their order in this
// list.
std::string Bands() {
  std::string text = "[";
  for (const layout::SwitchBand band : {layout::PayTableBand, layout::StatisticsBand, layout::CashOutBand,
                                        layout::BetBand, layout::EraseBand, layout::StartBand}) {
    // A size above 1 means a band already follows the opening bracket.
    if (text.size() > 1) text += ',';
    text += '[';
    text += std::to_string(band.low);
    text += ',';
    text += std::to_string(band.high);
    text += ']';
  }
  text += ']';
  return text;
}

}  // namespace

std::string PageLayoutJson() {
  using namespace layout;
  // Spans both click blocks and whatever lies between them; upperBlockBottom and lowerBlockTop
  // below let the page tell that gap from the cells.
  const Rect board{UpperClickBlock.x1, UpperClickBlock.y1, LowerClickBlock.x2, LowerClickBlock.y2};
  return JsonObject()
      .Field("width", ScreenWidth)
      .Field("height", ScreenHeight)
      .Field("cellPitch", CellPitch)
      .Field("board", Box(board))
      .Field("upperRowOrigin", UpperRowOrigin)
      .Field("upperBlockBottom", UpperClickBlock.y2)
      .Field("lowerBlockTop", LowerClickBlock.y1)
      .Field("lowerRowOrigin", LowerRowOrigin)
      .Field("switchPanel", Box(SwitchPanelArea))
      .Field("switchBands", Bands())
      .Field("switchMiddleX", (SwitchColumnLow + SwitchColumnHigh) / 2)
      .Text();
}

}  // namespace vk
