// A store of image blocks: words that GetImage writes and PutImage puts, changed only through the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace vk {

using Word = std::uint16_t;

// PutImage keeps the rows of the small blocks it puts decoded, under the version of the
// store they came from. Every change of a store's words gives it a new version, so a
// block is never put as its words were before a change, whoever made it; a version is
// never handed out twice, not even to a store made where another one was freed. A copy
// keeps the version of the words it copies, which are the same.
class ImageStore {
 public:
  ImageStore() = default;
  // `words` words, all zero, as a store is before anything is written into it.
  explicit ImageStore(std::size_t words) : words_(words) {}
  explicit ImageStore(std::vector<Word> words) : words_(std::move(words)) {}

  std::span<const Word> Words() const { return words_; }
  std::size_t Size() const { return words_.size(); }
  Word operator[](std::size_t index) const { return words_[index]; }
  // Read as a range of words wherever words are read (a span of const words too).
  auto begin() const { return words_.begin(); }
  auto end() const { return words_.end(); }
  std::uint64_t Version() const { return version_; }

  // Writes `words` over the store's own from `element` on; they must fit.
  void Write(std::size_t element, std::span<const Word> words);

  // Hands `change` the `count` words from `element` on, to write as it will. The store
  // takes its new version first, so that a change cut short by a stop counts too.
  template <typename Writer>
  void Change(std::size_t element, std::size_t count, Writer&& change) {
    version_ = NewVersion();
    std::forward<Writer>(change)(std::span<Word>(words_).subspan(element, count));
  }

 private:
  static std::uint64_t NewVersion();

  std::vector<Word> words_;
  std::uint64_t version_ = NewVersion();
};

}  // namespace vk
