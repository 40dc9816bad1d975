// The versions of image stores, and the plain write of a store's words.
#include "platform/display/image_store.h"

#include <algorithm>

namespace vk {

namespace {

// Never reset, not even with the platform's state: a version handed out once is never
// handed out again, so that no block decoded from a store before a reset is taken for
// another store's afterwards. Constant-initialised, so the stores made during static
// initialisation may take theirs.
std::uint64_t versionsHandedOut = 0;

}  // namespace

std::uint64_t ImageStore::NewVersion() {
  return ++versionsHandedOut;
}

void ImageStore::Write(std::size_t element, std::span<const Word> words) {
  Change(element, words.size(),
         [&](std::span<Word> to) { std::copy(words.begin(), words.end(), to.begin()); });
}

}  // namespace vk
