// ALSA's error handler, set through the same copy of the library that SDL loads for its sound.
#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace vk {

namespace {

// ALSA's snd_lib_error_handler_t, whose form the library has kept since its first releases.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

}  // namespace

// SDL loads ALSA itself, by its versioned name, only when it opens the sound; loading it
// here first gives SDL this same copy, with the handler set. The library is never let
// go, so that SDL's copy keeps the handler. The game links nothing of ALSA, so it builds
// and runs where there is none.
void QuietAlsa() {
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&SayNothing);
}

}  // namespace vk
