// The names of the game's screens, as the program's waits give them and a listener hears them.
#pragma once

#include <string_view>

namespace vk::screen_names {

inline constexpr std::string_view MissingFiles = "Missing files";
inline constexpr std::string_view SignIn = "Sign in";
inline constexpr std::string_view Instructions = "Instructions";
inline constexpr std::string_view GameScreen = "Game screen";
inline constexpr std::string_view PayTable = "Pay table";
inline constexpr std::string_view Statistics = "Statistics";
inline constexpr std::string_view Farewell = "Farewell";

}  // namespace vk::screen_names
