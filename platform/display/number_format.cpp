// Formatting of numbers by a picture of "#" places.
#include "platform/display/number_format.h"

#include <cmath>
#include <cstdio>

namespace vk {

namespace {

struct Picture {
  int places = 0;    // digit places before the point, the sign included
  int decimals = 0;  // places after the point
};

Picture ReadPicture(std::string_view picture) {
  Picture result;
  const auto point = picture.find('.');
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (picture[i] != '#') continue;
    if (point == std::string_view::npos || i < point) {
      ++result.places;
    } else {
      ++result.decimals;
    }
  }
  return result;
}

// The digits of |value| rounded to `decimals`, halves away from zero, without a sign.
std::string Digits(double magnitude, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const long double scaled = std::roundl(static_cast<long double>(magnitude) * scale);
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", scaled);
  std::string digits = buffer;
  if (decimals == 0) return digits;
  const auto fraction = static_cast<std::size_t>(decimals);
  if (digits.size() <= fraction) digits = std::string(fraction + 1 - digits.size(), '0') + digits;
  const std::size_t point = digits.size() - fraction;
  return digits.substr(0, point) + "." + digits.substr(point);
}

std::string NotANumber(double value) {
  if (std::isnan(value)) return "%NAN";
  return value < 0 ? "%-INF" : "%INF";
}

}  // namespace

std::string FormatNumber(std::string_view picture, double value) {
  if (!std::isfinite(value)) return NotANumber(value);
  const Picture layout = ReadPicture(picture);
  std::string digits = Digits(std::fabs(value), layout.decimals);
  const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !allZero) digits = "-" + digits;
  const int integerWidth = static_cast<int>(digits.size()) - (layout.decimals > 0 ? layout.decimals + 1 : 0);
  if (integerWidth > layout.places) return "%" + digits;
  return std::string(static_cast<std::size_t>(layout.places - integerWidth), ' ') + digits;
}

std::string FormatNumberInField(std::string_view picture, double value) {
  const Picture layout = ReadPicture(picture);
  const auto width =
      static_cast<std::size_t>(layout.places + (layout.decimals > 0 ? layout.decimals + 1 : 0));
  std::string text = FormatNumber(picture, value);
  // A picture of one place overflows for every number that needs the mark.
  if (text.size() > width) text = FormatNumber("#", value);
  if (text.size() > width)
    text.assign(width, '%');
  else
    text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace vk
