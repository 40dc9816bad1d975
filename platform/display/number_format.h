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

// The same for a field that cannot grow (the balance at the end of the game screen's top
// row): always as wide as the picture. A number too wide for it with its decimals is
// shown as its whole units behind the "%", right-aligned ("#####.##" with -10005 gives
// " %-10005"); one too wide even so fills the field with "%"; "%INF" and the like are
// right-aligned in it.
std::string FormatNumberInField(std::string_view picture, double value);

}  // namespace vk
