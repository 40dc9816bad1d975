// How large the window opens and whether the picture in it is scaled by a whole number.
#pragma once

namespace vk {

// Room left for the title bar and borders a desktop adds around the window.
constexpr int WindowDecorationPixels = 48;

// The smallest share of the window's best 4:3 fit that a whole-number scale must fill to
// be used; below it the picture is stretched to the fit, so that a 1366 x 768 screen
// shows more than a 640 x 480 picture in a sea of black.
constexpr double IntegerScaleMinShare = 0.85;

// Called once when the window opens: the largest whole-number scale at which the window
// and its decorations fit on a desktop area of the given size, at least 1.
int InitialWindowScale(int usableWidth, int usableHeight);

// Called whenever the window's drawable size changes: whether the 640 x 480 picture
// shown in it is kept at a whole-number scale (crisp, even pixels) rather than
// stretched to fill it.
bool PreferIntegerScale(int outputWidth, int outputHeight);

}  // namespace vk
