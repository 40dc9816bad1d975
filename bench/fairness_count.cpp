// Counting every draw of the game and the hits of pick sets in them, bit-sliced on all cores.
#include "bench/fairness_count.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "frame/run_program.h"
#include "game/number_choice.h"
#include "platform/null_backend.h"
#include "platform/platform_state.h"

namespace vk::fairness {

namespace {

// The words of every plane that one task counts at a time: 80 x 512 words (320 KiB) stay
// in a core's own cache while every pick set is counted over them.
constexpr std::size_t ChunkWords = 512;

// Runs task(first, end) over the chunks of `words` words, on `threads` threads, each
// thread taking the next chunk as it is done; task gets the thread's number.
void OverChunks(std::size_t words, unsigned threads,
                const std::function<void(unsigned thread, std::size_t first, std::size_t end)>& task) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::size_t first = next.fetch_add(ChunkWords); first < words; first = next.fetch_add(ChunkWords))
        task(t, first, std::min(words, first + ChunkWords));
    });
  }
  for (std::thread& worker : workers) worker.join();
}

// The hit counts of K picks over words [first, end) of their planes, added to `counts`.
// Each word holds 64 draws; the hits of all 64 are added up at once in four bit planes
// of a counter (c0 the units, c3 the eights), and each count of hits is the number of
// draws whose counter bits spell it.
template <int K>
inline __attribute__((always_inline)) void CountWordsOf(
    const std::array<const std::uint64_t*, MostPicks>& planes, std::size_t first, std::size_t end,
    HitCounts& counts) {
  HitCounts tally{};
  for (std::size_t w = first; w < end; ++w) {
    std::uint64_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
    for (int i = 0; i < K; ++i) {
      const std::uint64_t x = planes[static_cast<std::size_t>(i)][w];
      const std::uint64_t carry0 = c0 & x;
      c0 ^= x;
      if constexpr (K >= 2) {
        const std::uint64_t carry1 = c1 & carry0;
        c1 ^= carry0;
        if constexpr (K >= 4) {
          const std::uint64_t carry2 = c2 & carry1;
          c2 ^= carry1;
          if constexpr (K >= 8) c3 |= carry2;
        }
      }
    }
    for (int h = 0; h <= K; ++h) {
      const std::uint64_t spelt = ((h & 1) != 0 ? c0 : ~c0) & ((h & 2) != 0 ? c1 : ~c1) &
                                  ((h & 4) != 0 ? c2 : ~c2) & ((h & 8) != 0 ? c3 : ~c3);
      tally[static_cast<std::size_t>(h)] += static_cast<std::uint64_t>(std::popcount(spelt));
    }
  }
  for (std::size_t h = 0; h < counts.size(); ++h) counts[h] += tally[h];
}

using WordCounter = void (*)(const std::array<const std::uint64_t*, MostPicks>&, std::size_t, std::size_t,
                             HitCounts&);

template <template <int> class Counter, std::size_t... K>
constexpr std::array<WordCounter, sizeof...(K)> WordCounters(std::index_sequence<K...>) {
  return {&Counter<static_cast<int>(K)>::Count...};
}

template <int K>
struct PlainCounter {
  static void Count(const std::array<const std::uint64_t*, MostPicks>& planes, std::size_t first,
                    std::size_t end, HitCounts& counts) {
    CountWordsOf<K>(planes, first, end, counts);
  }
};

#if defined(__x86_64__)
// The same with the processor's popcnt instruction, which the x86-64 baseline leaves out
// and which makes the count about three times as fast; taken where the processor has it.
template <int K>
struct PopcntCounter {
  __attribute__((target("popcnt"))) static void Count(
      const std::array<const std::uint64_t*, MostPicks>& planes, std::size_t first, std::size_t end,
      HitCounts& counts) {
    CountWordsOf<K>(planes, first, end, counts);
  }
};
#endif

// The counter for each size of pick set, 0 to 10.
std::array<WordCounter, MostPicks + 1> CountersForSize() {
  constexpr auto Sizes = std::make_index_sequence<MostPicks + 1>{};
#if defined(__x86_64__)
  if (__builtin_cpu_supports("popcnt")) return WordCounters<PopcntCounter>(Sizes);
#endif
  return WordCounters<PlainCounter>(Sizes);
}

// A draw as a set of bits: number n at bit n - 1.
struct Mask {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  void Add(int n) {
    if (n <= 64) {
      low |= std::uint64_t{1} << (n - 1);
    } else {
      high |= std::uint64_t{1} << (n - 65);
    }
  }
  int Common(const Mask& other) const {
    return std::popcount(low & other.low) + std::popcount(high & other.high);
  }
};

Mask MaskOf(const PickSet& set) {
  Mask mask;
  for (const int n : set) mask.Add(n);
  return mask;
}

// A clock that reads a given hundredth of the day: what the start-up's seeding sees.
class ClockAt : public NullBackend {
 public:
  double SecondsSinceMidnight() override { return (static_cast<double>(hundredth) + 0.5) / 100.0; }
  std::int64_t hundredth = 0;
};

}  // namespace

DrawTable::DrawTable(std::uint64_t states, unsigned threads)
    : words_(states / 64), planes_(words_ * Numbers), pairs_((Numbers + 1) * (Numbers + 1)) {
  std::vector<std::vector<std::uint64_t>> pairsOf(threads, std::vector<std::uint64_t>(pairs_.size()));
  OverChunks(words_, threads, [&](unsigned thread, std::size_t first, std::size_t end) {
    DrawWords(first, end, pairsOf[thread]);
  });
  for (const std::vector<std::uint64_t>& pairs : pairsOf)
    for (std::size_t i = 0; i < pairs_.size(); ++i) pairs_[i] += pairs[i];
  for (int n = 1; n <= Numbers; ++n)
    for (std::size_t w = 0; w < words_; ++w)
      timesDrawn_[static_cast<std::size_t>(n)] += static_cast<std::uint64_t>(std::popcount(Plane(n)[w]));
}

// The draws from the states of words [first, end), through the game's own choice of numbers.
void DrawTable::DrawWords(std::size_t firstWord, std::size_t endWord, std::vector<std::uint64_t>& pairs) {
  for (std::size_t w = firstWord; w < endWord; ++w) {
    for (unsigned bit = 0; bit < 64; ++bit) {
      auto state = static_cast<std::uint32_t>(w * 64 + bit);
      const TwentyNumbers numbers = ChooseTwentyNumbers(state);
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        planes_[static_cast<std::size_t>(n - 1) * words_ + w] |= std::uint64_t{1} << bit;
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
          ++pairs[static_cast<std::size_t>(n * (Numbers + 1) + numbers[j])];
      }
    }
  }
}

std::vector<HitCounts> CountHits(const DrawTable& table, const std::vector<PickSet>& sets, unsigned threads) {
  std::vector<std::vector<HitCounts>> countsOf(threads, std::vector<HitCounts>(sets.size()));
  std::vector<std::array<const std::uint64_t*, MostPicks>> planesOf(sets.size());
  for (std::size_t s = 0; s < sets.size(); ++s)
    for (std::size_t i = 0; i < sets[s].size(); ++i) planesOf[s][i] = table.Plane(sets[s][i]);
  const std::array<WordCounter, MostPicks + 1> counterForSize = CountersForSize();
  OverChunks(table.Words(), threads, [&](unsigned thread, std::size_t first, std::size_t end) {
    for (std::size_t s = 0; s < sets.size(); ++s)
      counterForSize[sets[s].size()](planesOf[s], first, end, countsOf[thread][s]);
  });
  std::vector<HitCounts> counts(sets.size());
  for (const std::vector<HitCounts>& part : countsOf)
    for (std::size_t s = 0; s < sets.size(); ++s)
      for (std::size_t h = 0; h < counts[s].size(); ++h) counts[s][h] += part[s][h];
  return counts;
}

bool CountsAgree(const DrawTable& table, const PickSet& set, const HitCounts& counts) {
  std::uint64_t draws = 0, hits = 0, hitPairs = 0;
  for (std::uint64_t h = 0; h < counts.size(); ++h) {
    draws += counts[h];
    hits += h * counts[h];
    hitPairs += h * (h == 0 ? 0 : h - 1) / 2 * counts[h];
  }
  std::uint64_t numberDraws = 0, pairDraws = 0;
  for (std::size_t i = 0; i < set.size(); ++i) {
    numberDraws += table.TimesDrawn(set[i]);
    for (std::size_t j = i + 1; j < set.size(); ++j)
      pairDraws += table.OrderedPair(set[i], set[j]) + table.OrderedPair(set[j], set[i]);
  }
  return draws == table.States() && hits == numberDraws && hitPairs == pairDraws;
}

std::vector<StartState> StartStates(std::int64_t firstHundredth, std::int64_t count) {
  ClockAt clock;
  InstallBackend(clock);
  const std::uint32_t startUpState = PlatformState{}.randomState;
  std::map<std::uint32_t, std::uint64_t> readingsOf;
  for (std::int64_t h = firstHundredth; h < firstHundredth + count; ++h) {
    clock.hundredth = h;
    Platform().randomState = startUpState;
    SeedFromTheClock();
    ++readingsOf[Platform().randomState];
  }
  UninstallBackend();
  ResetPlatformState();
  std::vector<StartState> starts;
  for (const auto& [state, readings] : readingsOf) starts.push_back({state, readings});
  return starts;
}

std::vector<HitCounts> CountFirstGameHits(const std::vector<StartState>& starts,
                                          const std::vector<PickSet>& sets, unsigned threads) {
  std::vector<Mask> draws;
  for (const StartState& start : starts) {
    std::uint32_t state = start.state;
    Mask mask;
    for (const int n : ChooseTwentyNumbers(state)) mask.Add(n);
    draws.push_back(mask);
  }
  std::vector<HitCounts> counts(sets.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t s = next++; s < sets.size(); s = next++) {
        const Mask picks = MaskOf(sets[s]);
        for (std::size_t d = 0; d < draws.size(); ++d)
          counts[s][static_cast<std::size_t>(draws[d].Common(picks))] += starts[d].readings;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return counts;
}

Fraction Fraction::Reduced() const {
  Wide a = numerator, b = denominator;
  while (b != 0) a = std::exchange(b, a % b);
  return a == 0 ? *this : Fraction{numerator / a, denominator / a};
}

Wide Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  Wide c = 1;
  for (int i = 0; i < k; ++i) c = c * static_cast<Wide>(n - i) / static_cast<Wide>(i + 1);
  return c;
}

Wide WaysToHit(int picks, int hits) {
  return Choose(picks, hits) * Choose(Numbers - picks, Drawn - hits);
}

Fraction ReturnOf(const HitCounts& counts, const HitCounts& pays) {
  Fraction f{0, 0};
  for (std::size_t h = 0; h < counts.size(); ++h) {
    f.numerator += static_cast<Wide>(counts[h]) * pays[h];
    f.denominator += counts[h];
  }
  return f;
}

Fraction IdealReturn(int picks, const HitCounts& pays) {
  Fraction f{0, Choose(Numbers, Drawn)};
  for (int h = 0; h <= picks; ++h) f.numerator += WaysToHit(picks, h) * pays[static_cast<std::size_t>(h)];
  return f;
}

std::string Decimal(Wide value) {
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace vk::fairness
