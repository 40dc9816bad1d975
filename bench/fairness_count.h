// The fairness count: every draw the game can make, and the hits of pick sets in them, exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vk::fairness {

constexpr int Numbers = 80;
constexpr int Drawn = 20;
constexpr int MostPicks = 10;
constexpr std::uint64_t GeneratorStates = 1u << 24;

// Draws by their number of hits, 0 to 10.
using HitCounts = std::array<std::uint64_t, MostPicks + 1>;

// A pick set: 1 to 10 distinct numbers, each 1 to 80.
using PickSet = std::vector<int>;

// The draw the game makes from each state of the generator 0 to states - 1, number by
// number: plane n holds bit s when the draw from state s has number n. Beside it, for
// each ordered pair of numbers, the draws in which the first comes before the second.
class DrawTable {
 public:
  // Draws from every state below `states`, a multiple of 64, on `threads` threads.
  DrawTable(std::uint64_t states, unsigned threads);

  std::uint64_t States() const { return words_ * 64; }
  std::size_t Words() const { return words_; }
  // The plane of number n: Words() words, state s at bit s % 64 of word s / 64.
  const std::uint64_t* Plane(int n) const {
    return planes_.data() + static_cast<std::size_t>(n - 1) * words_;
  }
  bool Holds(std::uint64_t state, int n) const { return (Plane(n)[state / 64] >> (state % 64) & 1) != 0; }
  // The draws that hold number n, counted from its plane.
  std::uint64_t TimesDrawn(int n) const { return timesDrawn_[static_cast<std::size_t>(n)]; }
  // The draws in which `first` is drawn before `second`, counted from the balls' order.
  std::uint64_t OrderedPair(int first, int second) const {
    return pairs_[static_cast<std::size_t>(first * (Numbers + 1) + second)];
  }

 private:
  void DrawWords(std::size_t firstWord, std::size_t endWord, std::vector<std::uint64_t>& pairs);

  std::size_t words_;
  std::vector<std::uint64_t> planes_;
  std::vector<std::uint64_t> pairs_;
  std::array<std::uint64_t, Numbers + 1> timesDrawn_{};
};

// The hit counts of each pick set over every draw of the table, on `threads` threads.
std::vector<HitCounts> CountHits(const DrawTable& table, const std::vector<PickSet>& sets, unsigned threads);

// Whether the hit counts of a pick set agree with the table: every draw counted once, the
// hits adding up to the draws of its numbers, and the pairs of hits to the draws of its
// pairs of numbers.
bool CountsAgree(const DrawTable& table, const PickSet& set, const HitCounts& counts);

// A start state of the generator and how many readings of the clock give it.
struct StartState {
  std::uint32_t state;
  std::uint64_t readings;
};

// The generator states that the program's start-up seeding gives at the clock readings
// of `count` hundredths from `firstHundredth` on (a day has 8,640,000), each with its
// number of readings, in the order of the states. The seeding is the program's own, on
// the process's one platform state: call it on one thread, with no backend installed.
std::vector<StartState> StartStates(std::int64_t firstHundredth, std::int64_t count);

// The hit counts of each pick set over the draws from the given start states, each draw
// counted as often as its state's readings, on `threads` threads.
std::vector<HitCounts> CountFirstGameHits(const std::vector<StartState>& starts,
                                          const std::vector<PickSet>& sets, unsigned threads);

// Exact numbers for the returns: a count of draws times a pay fits 128 bits whatever the
// pay table holds.
__extension__ using Wide = unsigned __int128;

struct Fraction {
  Wide numerator = 0;
  Wide denominator = 1;
  double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
  // The same fraction in lowest terms.
  Fraction Reduced() const;
};

// n choose k, exactly.
Wide Choose(int n, int k);

// The return to one credit: the sum over hit counts of draws times pay, over all draws.
// `pays[h]` is the win of one credit for h hits.
Fraction ReturnOf(const HitCounts& counts, const HitCounts& pays);

// The return of `picks` picks when every one of the C(80, 20) sets of drawn numbers is
// equally likely: the hit counts follow the hypergeometric law.
Fraction IdealReturn(int picks, const HitCounts& pays);

// The ways to draw 20 of 80 numbers with `hits` of `picks` picked numbers among them:
// C(picks, hits) C(80 - picks, 20 - hits).
Wide WaysToHit(int picks, int hits);

// A Wide number in decimal.
std::string Decimal(Wide value);

}  // namespace vk::fairness
