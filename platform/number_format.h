// Formatting of numbers by a picture of "#" places, as the text services write them.
#pragma once

#include <string>
#include <string_view>

namespace vk {

// Formats `value` by `picture` ("##", "#####", "#######", "#####.##", ...): rounded to the
// picture's decimals, right-aligned in its places with the minus sign taking one of them.
// A number too wide for the places is written whole behind a "%"; so is a value that is
// not a finite number ("%INF", "%-INF", "%NAN").
std::string FormatNumber(std::string_view picture, double value);

}  // namespace vk
