// The page's side of the backend: functions written in JavaScript (web_library.js).
#pragma once

#include <cstdint>

extern "C" {

// The screen's size and where its board and switches stand, as a JSON object the page
// reads once, before the program starts: the page's script holds no place of its own.
void vk_web_layout(const char* json);

// Sets the canvas's size and starts listening to the page's input and closing events.
void vk_web_start();

// Suspends the program until an input event or `timeoutMilliseconds`, whichever comes
// first, or until an input event alone when it is negative; the page runs meanwhile.
void vk_web_wait(int timeoutMilliseconds);

// Hands a rectangle of the 640 x 480 RGBA frame at `rgba` to the canvas.
void vk_web_put(const std::uint8_t* rgba, int x, int y, int width, int height, int graphicsMode);

// The game's arrow, which the page shows over the frame where the pointer is: its RGBA
// pixels, `width` x `height` with the tip at the top left, once at the start; and then
// whether the program shows it and the range of screen pixels its tip is kept in, all
// edges included, whenever one of them changes.
void vk_web_pointer_shape(const std::uint8_t* rgba, int width, int height);
void vk_web_pointer_state(int visible, int xMin, int yMin, int xMax, int yMax);

// Seconds since local midnight, and a steady clock in seconds.
double vk_web_time_of_day();
double vk_web_steady_seconds();

// Sound: queues 16-bit mono samples behind what still plays; silences everything queued.
void vk_web_play(const std::int16_t* samples, int count, int sampleRateHz);
void vk_web_silence();

// The browser's storage for the program's files, by bare name: stores the bytes and
// returns 1 when they reached it; `vk_web_stored_length` is -1 for no stored file and -2
// for an entry that holds no file's bytes (not base64, or empty); `vk_web_stored_move`
// gives a stored entry a new name, unchanged, and returns 1, or 0 when storage refused
// or the name was taken.
int vk_web_store(const char* name, const std::uint8_t* bytes, int length);
int vk_web_stored_length(const char* name);
void vk_web_stored_bytes(const char* name, std::uint8_t* bytes, int length);
int vk_web_stored_move(const char* from, const char* to);

// What the program waits for now, whenever it changes: `kind` is an Awaited (platform/time/wait.h):
// 0 the clock alone, 1 any key, 2 an answer, 3 a line, 4 a key or a click, 5 a command.
// For an answer or a line the page gives its text field the focus, on text row `row`
// (1 to 30); at an any-key screen a tap is a key.
void vk_web_awaiting(int kind, int row);

// A line for the screen reader's live region.
void vk_web_announce(const char* line);

// The sound switch as the page keeps it, from one visit to the next: whether sound is on
// (1) or off (0) as stored, on when nothing is; and a new setting, which the page stores
// and shows on its sound button.
int vk_web_sound_stored();
void vk_web_sound_set(int on);

// The game's one-line summary, which the page shows beside the picture where it has room.
void vk_web_summary(const char* line);

// A line for the page's console, and the note shown when the program has ended.
void vk_web_log(const char* line);
void vk_web_show_end(const char* message, int stopped);
}
