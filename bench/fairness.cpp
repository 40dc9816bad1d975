// The fairness certificate (make fairness): the exact return of the game as it runs, from
// every state of its generator, beside the pay table's ideal, as text and as JSON.
//
// Usage: fairness DATA_DIR JSON_FILE [--sets N] [--seed N] [--threads N]
// Exits 1 when a count is inconsistent, 2 when it cannot be made.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/fairness_count.h"
#include "game/settlement.h"
#include "platform/files/files.h"
#include "platform/null_backend.h"
#include "platform/stop.h"
#include "screens/asset_files.h"
#include "state/program_state.h"

namespace vk::fairness {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Pick counts are looped from here up to MostPicks wherever the pay table is read or sets are
// built, so entries 0 and 1 of the pay array stay zero and are not reported.
constexpr int FewestPicks = 2;
// 24 x 60 x 60 x 100: one clock reading for each hundredth of a second of a day. It is also the
// total that the start states and every set's first games must add up to in Count.
constexpr std::int64_t HundredthsADay = 8'640'000;
// The self-check: the mean return of random pick sets lies this many standard errors of
// the mean or fewer from the ideal.
constexpr double MostStandardErrors = 4.0;

// The command line as ParseOptions leaves it. Zero is a valid seed, so seedGiven, and not the
// seed's value, tells whether one was asked for. hardware_concurrency may return 0 when the number
// is unknown, hence the floor of one thread.
struct Options {
  fs::path data;
  fs::path json;
  int randomSets = 1000;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
};

// What one pick set's count came to.
struct SetResult {
  PickSet numbers;
  HitCounts counts{};
  // The return is held twice: as an exact fraction, for the comparison with the ideal and the
  // printed fraction, and as a double in value, for the statistics.
  Fraction exact;
  double value = 0;
  bool topPrizeDrawn = false;
};

// The random pick sets of one pick count, summed up.
struct SpreadSummary {
  // z is the signed distance of the mean from the ideal in standard errors. The two shares run
  // from 0 to 1; the text report multiplies them by 100, the JSON keeps them as they are.
  double min = 0, median = 0, max = 0, mean = 0, standardError = 0, z = 0;
  double shareBelowIdeal = 0, shareWithoutTopPrize = 0;
};

// Everything reported for one number of picks. The order of named is fixed: [0] is the set of
// FirstNumbers, [1] that of SpreadNumbers, and firstGameNamed runs parallel to it. Both reports
// read these positions directly. Of the random sets' first games only the minimum, median and
// maximum are kept.
struct PickCountResult {
  int picks = 0;
  HitCounts pays{};
  Fraction ideal;
  std::vector<SetResult> named;
  std::vector<SetResult> random;
  SpreadSummary spread;
  std::vector<double> firstGameNamed;
  double firstGameMin = 0, firstGameMedian = 0, firstGameMax = 0;
};

// A count with a comma between each group of three digits.
std::string Grouped(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  // A comma goes in wherever the digits still to come are a multiple of three, except before the
  // first digit. For 1234567 that is at i = 1 (six left) and i = 4 (three left), giving 1,234,567;
  // for 123 the test at i = 0 is held off.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

// With sign set, positive values get a plus, as wanted for differences and z. Text beyond 63
// characters would be cut off by snprintf.
std::string Fixed(double value, int decimals, bool sign = false) {
  char text[64];
  std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
  return text;
}

// Reduced to lowest terms first, so equal returns read as the same fraction whatever denominators
// they were counted with.
std::string FractionText(const Fraction& f) {
  const Fraction r = f.Reduced();
  return Decimal(r.numerator) + "/" + Decimal(r.denominator);
}

std::string NumbersText(const PickSet& set, const char* between) {
  std::string text;
  for (const int n : set) {
    if (!text.empty()) text.append(between);
    text.append(std::to_string(n));
  }
  return text;
}

// The pick sets every run reports: the numbers 1 to k, and the middle numbers of k equal
// stretches of 1 to 80, which spread over every row of the board.
PickSet FirstNumbers(int k) {
  PickSet set;
  for (int n = 1; n <= k; ++n) set.push_back(n);
  return set;
}
PickSet SpreadNumbers(int k) {
  PickSet set;
  // The product is formed before the integer division, so rounding happens once per number. For k
  // = 2 the numbers are 80 / 4 + 1 = 21 and 240 / 4 + 1 = 61; for k = 3 they are 14, 41 and 67.
  // They come out in ascending order.
  for (int i = 0; i < k; ++i) set.push_back((2 * i + 1) * Numbers / (2 * k) + 1);
  return set;
}

// A number below `bound` from the 64-bit generator, without the bias of a plain modulo,
// so that a seed gives the same sets with every standard library.
std::uint64_t Below(std::mt19937_64& bits, std::uint64_t bound) {
  // The limit is a multiple of bound, so the accepted values 0 to limit - 1 hold each remainder
  // equally often, and anything above is drawn again. For bound 80 the remainder of UINT64_MAX is
  // 15, so only the top 16 of the 2^64 values are rejected. The bound must not be 0.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t x = bits();
  while (x >= limit) x = bits();
  return x % bound;
}

// k distinct numbers, every set of k equally likely.
PickSet RandomSet(std::mt19937_64& bits, int k) {
  std::array<int, Numbers> numbers{};
  for (int n = 0; n < Numbers; ++n) numbers[static_cast<std::size_t>(n)] = n + 1;
  // A shuffle stopped after k steps: step i swaps into place i one of the numbers not yet taken,
  // at a position from i to the end. The first step chooses among 80, the second among 79, and so
  // on, so no number can come twice.
  for (int i = 0; i < k; ++i) {
    const auto j = static_cast<std::size_t>(i) + Below(bits, static_cast<std::uint64_t>(Numbers - i));
    std::swap(numbers[static_cast<std::size_t>(i)], numbers[j]);
  }
  PickSet set(numbers.begin(), numbers.begin() + k);
  // The order of drawing carries no meaning for a pick set; sorting makes the printed set read in
  // ascending order.
  std::sort(set.begin(), set.end());
  return set;
}

// Takes a copy, so the caller's order survives the sort. An even count gives the mean of the two
// middle values: 4, 1, 3, 2 gives 2.5. At least one value is needed.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

SetResult ResultOf(const PickSet& set, const HitCounts& counts, const HitCounts& pays) {
  SetResult r;
  r.numbers = set;
  r.counts = counts;
  r.exact = ReturnOf(counts, pays);
  r.value = r.exact.Value();
  // A hit count equal to the size of the set means all its numbers were drawn, so this entry
  // counts the draws that pay the top prize.
  r.topPrizeDrawn = counts[set.size()] > 0;
  return r;
}

// Needs at least two sets, since the variance is divided by n - 1; ParseOptions holds --sets to
// that minimum.
SpreadSummary Summarise(const std::vector<SetResult>& sets, const Fraction& ideal) {
  SpreadSummary s;
  std::vector<double> values;
  std::size_t below = 0, withoutTop = 0;
  for (const SetResult& r : sets) {
    values.push_back(r.value);
    // Exactly: numerator / denominator < ideal.
    if (r.exact.numerator * ideal.denominator < ideal.numerator * r.exact.denominator) ++below;
    if (!r.topPrizeDrawn) ++withoutTop;
  }
  const auto n = static_cast<double>(values.size());
  s.min = *std::min_element(values.begin(), values.end());
  s.max = *std::max_element(values.begin(), values.end());
  s.median = Median(values);
  double sum = 0;
  for (const double v : values) sum += v;
  s.mean = sum / n;
  double squares = 0;
  for (const double v : values) squares += (v - s.mean) * (v - s.mean);
  // The sample variance, squares / (n - 1), divided by n again gives the variance of the mean.
  // Returns of 0.9, 1.0 and 1.1 have squares 0.02, variance 0.01 and a standard error of about
  // 0.058; against an ideal of 0.95 their z would be about 0.87.
  s.standardError = std::sqrt(squares / (n - 1) / n);
  s.z = (s.mean - ideal.Value()) / s.standardError;
  s.shareBelowIdeal = static_cast<double>(below) / n;
  s.shareWithoutTopPrize = static_cast<double>(withoutTop) / n;
  return s;
}

// Returns nothing for any malformed command line, which main answers with the usage text. When an
// option is repeated, the last value holds.
std::optional<Options> ParseOptions(int argc, char** argv) {
  if (argc < 3) return std::nullopt;
  Options o;
  o.data = argv[1];
  o.json = argv[2];
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    char* end = nullptr;
    // Every option takes a number, so the value is parsed before the name is looked at. The end
    // pointer must reach the end of the string, which turns down values such as 12x.
    const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0') return std::nullopt;
    if (name == "--sets" && n >= 2 && n <= 1000000) {
      o.randomSets = static_cast<int>(n);
    } else if (name == "--seed") {
      o.seed = n;
      o.seedGiven = true;
    } else if (name == "--threads" && n >= 1 && n <= 1024) {
      o.threads = static_cast<unsigned>(n);
    } else {
      return std::nullopt;
    }
  }
  // The program name, two paths and whole name-value pairs make an odd argc. An even one means a
  // last option without its value, which the loop above stops short of and would otherwise pass
  // over in silence.
  if (argc % 2 == 0) return std::nullopt;
  // Two draws of the random device fill the upper and lower halves of the seed. It is stored in
  // the options like a given one, so both reports can name it and a later run can repeat the sets.
  if (!o.seedGiven)
    o.seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  return o;
}

// The pay table, loaded as the game loads it, as the win of one credit for each count of
// picks and hits.
std::array<HitCounts, MostPicks + 1> LoadPays(const fs::path& data) {
  NullBackend none;
  InstallBackend(none);
  // The prefix has to be set before LoadAsset runs. A relative DATA_DIR is resolved against the
  // current directory.
  frame.pathPrefix = DirectoryPrefix(fs::absolute(data).string());
  LoadAsset("KENOPAY.DTB", payTable.Words(), 0);
  UninstallBackend();
  // Entries that stand for no possible result, such as more hits than picks, stay zero. The rest
  // hold the win on a bet of one credit, so the returns worked out from them are per credit bet.
  std::array<HitCounts, MostPicks + 1> pays{};
  for (int k = FewestPicks; k <= MostPicks; ++k)
    for (int h = 0; h <= k; ++h)
      pays[static_cast<std::size_t>(k)][static_cast<std::size_t>(h)] =
          static_cast<std::uint64_t>(WinFor(k, h, 1));
  return pays;
}

// Measured on the steady clock, so a change of the system time during a long count cannot distort
// the figures.
double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Every count of the report, and whether each holds together.
struct Certificate {
  unsigned threads = 0;
  std::uint64_t seed = 0;
  int randomSets = 0;
  std::vector<PickCountResult> pickCounts;
  // Indexed by the number itself, 1 to 80; entry 0 is unused.
  std::array<std::uint64_t, Numbers + 1> numberDraws{};
  std::vector<std::uint64_t> orderedPairs;  // (Numbers + 1)^2, first number times 81 plus second
  // The largest distance of any count from its expected value, as a share of that value and
  // without its sign: 0.01 means one per cent too many or too few.
  double numberDeviation = 0, pairDeviation = 0;
  std::uint64_t pairMin = 0, pairMax = 0;
  bool turnsBy20 = false;
  std::size_t startStates = 0;
  std::uint64_t fewestReadings = 0, mostReadings = 0;
  // One sentence per failed check; an empty list means a consistent certificate and exit status 0.
  // Json puts these texts between quotes without escaping, so a new message must not hold quotes,
  // backslashes or line breaks.
  std::vector<std::string> failures;
  double drawSeconds = 0, hitSeconds = 0, firstGameSeconds = 0;
};

// 20 / 80 = 0.25, so over 2^24 states each number is expected 4,194,304 times. The cast comes
// before the division, which would otherwise be done in integers and give 0.
constexpr double NumberShare = static_cast<double>(Drawn) / Numbers;
// The chance that two given numbers are both drawn with the first before the second.
constexpr double OrderedPairShare = static_cast<double>(Drawn) * (Drawn - 1) / (Numbers * (Numbers - 1)) / 2;

// Whether the draw from state s + 2^22 is the draw from s with every number moved on by
// 20 (80 coming round to 20), for every state: the generator's step carries a difference of
// 2^22 between two states on to the next ones, and a quarter of the way round r is 20
// numbers further on the board.
bool DrawsTurnBy20(const DrawTable& table) {
  // A quarter of the table's words stands for a quarter of the states, 2^22 of 2^24. That is a
  // whole number of 64-bit words, so whole words can be compared without shifting bits.
  const std::size_t shift = table.Words() / 4;
  for (int n = 1; n <= Numbers; ++n) {
    const std::uint64_t* plane = table.Plane(n);
    // The numbers wrap within 1 to 80: 1 goes to 21, 60 to 80, and 61 to 80 % 80 + 1 = 1.
    const std::uint64_t* turned = table.Plane((n + 19) % Numbers + 1);
    for (std::size_t w = 0; w < table.Words(); ++w)
      if (turned[(w + shift) % table.Words()] != plane[w]) return false;
  }
  return true;
}

// Fills the number and pair figures of the certificate and checks them against each other in three
// ways: no number pairs with itself, each number's pairs add up to 19 times its draws, and all the
// draws together hold 20 numbers per state.
void CheckNumbersAndPairs(const DrawTable& table, Certificate& c) {
  std::uint64_t all = 0;
  const double expectedNumber = NumberShare * static_cast<double>(table.States());
  const double expectedPair = OrderedPairShare * static_cast<double>(table.States());
  c.orderedPairs.assign((Numbers + 1) * (Numbers + 1), 0);
  // Starts at the largest value so that the first pair counted replaces it.
  c.pairMin = UINT64_MAX;
  for (int n = 1; n <= Numbers; ++n) {
    const std::uint64_t times = table.TimesDrawn(n);
    c.numberDraws[static_cast<std::size_t>(n)] = times;
    all += times;
    c.numberDeviation =
        std::max(c.numberDeviation, std::abs(static_cast<double>(times) / expectedNumber - 1));
    std::uint64_t withOthers = 0;
    for (int m = 1; m <= Numbers; ++m) {
      if (m == n) {
        // A number drawn both before and after itself in one draw would have come up twice, so
        // this count has to be zero.
        if (table.OrderedPair(n, n) != 0)
          c.failures.push_back("a draw holds number " + std::to_string(n) + " twice");
        continue;
      }
      const std::uint64_t pair = table.OrderedPair(n, m);
      // Row n, column m of an 81 by 81 table: the pair 2 before 5 lies at 2 * 81 + 5 = 167. Row 0,
      // column 0 and the diagonal keep their zeros.
      c.orderedPairs[static_cast<std::size_t>(n * (Numbers + 1) + m)] = pair;
      c.pairMin = std::min(c.pairMin, pair);
      c.pairMax = std::max(c.pairMax, pair);
      c.pairDeviation = std::max(c.pairDeviation, std::abs(static_cast<double>(pair) / expectedPair - 1));
      // Both orders are added, because a companion of n may be drawn before it or after it.
      withOthers += pair + table.OrderedPair(m, n);
    }
    // Every draw that holds n holds it with 19 other numbers.
    if (withOthers != (Drawn - 1) * times)
      c.failures.push_back("the pairs with number " + std::to_string(n) + " do not add up to its draws");
  }
  if (all != Drawn * table.States()) c.failures.emplace_back("the draws do not hold twenty numbers each");
}

// Runs the whole count in three timed phases: the table of all draws, the hits of every pick set
// over it, and the first games from the clock's start states. Then it sorts the results by pick
// count and checks them. A failed check is noted and the count goes on, so the reports show all
// the failures together.
Certificate Count(const Options& o, const std::array<HitCounts, MostPicks + 1>& pays) {
  Certificate c;
  c.threads = o.threads;
  c.seed = o.seed;
  c.randomSets = o.randomSets;

  auto phase = Clock::now();
  const DrawTable table(GeneratorStates, o.threads);
  c.drawSeconds = Seconds(phase);
  CheckNumbersAndPairs(table, c);
  // Only recorded, not checked: a false result leaves a paragraph out of the text report but does
  // not make the certificate inconsistent.
  c.turnsBy20 = DrawsTurnBy20(table);

  // Every pick set of the report, in one count: per pick count the two named sets first,
  // then the random ones.
  std::mt19937_64 bits(o.seed);
  std::vector<PickSet> sets;
  for (int k = FewestPicks; k <= MostPicks; ++k) {
    sets.push_back(FirstNumbers(k));
    sets.push_back(SpreadNumbers(k));
    // All pick counts draw from one generator in turn, so the sets depend on the seed and on
    // --sets together. The same seed with another number of sets gives different sets from three
    // picks on.
    for (int i = 0; i < o.randomSets; ++i) sets.push_back(RandomSet(bits, k));
  }
  phase = Clock::now();
  const std::vector<HitCounts> counts = CountHits(table, sets, o.threads);
  c.hitSeconds = Seconds(phase);

  phase = Clock::now();
  const std::vector<StartState> starts = StartStates(0, HundredthsADay);
  // Takes the same list of sets as CountHits, so counts[s] and firstGames[s] both belong to
  // sets[s].
  const std::vector<HitCounts> firstGames = CountFirstGameHits(starts, sets, o.threads);
  c.firstGameSeconds = Seconds(phase);
  c.startStates = starts.size();
  c.fewestReadings = UINT64_MAX;
  std::uint64_t readings = 0;
  for (const StartState& s : starts) {
    // Different clock readings can lead to the same start state, so each state carries the number
    // of its readings. Together they must make up the day exactly.
    readings += s.readings;
    c.fewestReadings = std::min(c.fewestReadings, s.readings);
    c.mostReadings = std::max(c.mostReadings, s.readings);
  }
  if (readings != static_cast<std::uint64_t>(HundredthsADay))
    c.failures.emplace_back("the start states do not add up to the readings of a day");

  // Walks the flat list in the order it was built. With 1000 random sets each pick count takes
  // 1002 places: 0 to 1001 for two picks, 1002 to 2003 for three. A change to the building loop
  // has to be matched here.
  std::size_t next = 0;
  for (int k = FewestPicks; k <= MostPicks; ++k) {
    PickCountResult p;
    p.picks = k;
    p.pays = pays[static_cast<std::size_t>(k)];
    p.ideal = IdealReturn(k, p.pays);
    std::vector<double> firstGameRandom;
    const std::size_t end = next + 2 + static_cast<std::size_t>(o.randomSets);
    for (std::size_t s = next; s < end; ++s) {
      const std::string name = std::to_string(k) + " picks " + NumbersText(sets[s], " ");
      if (!CountsAgree(table, sets[s], counts[s]))
        c.failures.push_back("the counts of " + name + " do not add up");
      // The first games are counted once per clock reading and not once per start state, so each
      // set's counts add up to 8,640,000.
      std::uint64_t firstDraws = 0;
      for (const std::uint64_t n : firstGames[s]) firstDraws += n;
      if (firstDraws != static_cast<std::uint64_t>(HundredthsADay))
        c.failures.push_back("the first games of " + name + " do not add up");
      const double firstReturn = ReturnOf(firstGames[s], p.pays).Value();
      SetResult r = ResultOf(sets[s], counts[s], p.pays);
      if (s < next + 2) {
        p.named.push_back(std::move(r));
        p.firstGameNamed.push_back(firstReturn);
      } else {
        p.random.push_back(std::move(r));
        firstGameRandom.push_back(firstReturn);
      }
    }
    next = end;
    p.spread = Summarise(p.random, p.ideal);
    // Written as a negated <= so that a z that is not a number fails as well, as when all the
    // returns equal the ideal and the standard error is 0.
    if (!(std::abs(p.spread.z) <= MostStandardErrors))
      c.failures.push_back("the mean return of " + std::to_string(k) + "-number sets lies " +
                           Fixed(p.spread.z, 1, true) + " standard errors from the ideal");
    p.firstGameMin = *std::min_element(firstGameRandom.begin(), firstGameRandom.end());
    p.firstGameMax = *std::max_element(firstGameRandom.begin(), firstGameRandom.end());
    p.firstGameMedian = Median(firstGameRandom);
    c.pickCounts.push_back(std::move(p));
  }
  return c;
}

// The text report, on standard output.
void PrintReport(const Options& o, const Certificate& c, double wallSeconds) {
  std::printf("VASK KENO fairness certificate: every draw the game can make, counted exactly\n");
  std::printf(
      "The generator has %s states; the draw from each, through the game's own choice of numbers, is counted "
      "once.\n",
      Grouped(GeneratorStates).c_str());
  std::printf(
      "Pay table: %s. Returns are to one credit bet; the ideal is the pay table's return when every\n",
      (o.data / "KENOPAY.DTB").string().c_str());
  std::printf("set of 20 numbers out of 80 is equally likely (the hypergeometric law).\n\n");

  std::printf(
      "Named pick sets: the numbers 1 to k, and k numbers spread over the board (the middle numbers\n");
  std::printf("of k equal stretches of 1 to 80); draws by number of hits, from 0 hits up.\n");
  for (const PickCountResult& p : c.pickCounts) {
    std::printf("\n%d picks, ideal %s = %s\n", p.picks, FractionText(p.ideal).c_str(),
                Fixed(p.ideal.Value(), 9).c_str());
    for (const SetResult& r : p.named) {
      std::printf("  %-28s return %s = %s, difference %s\n", NumbersText(r.numbers, " ").c_str(),
                  FractionText(r.exact).c_str(), Fixed(r.value, 9).c_str(),
                  Fixed(r.value - p.ideal.Value(), 9, true).c_str());
      std::string line;
      // k picks can have 0 to k hits, so a line holds k + 1 counts.
      for (std::size_t h = 0; h <= r.numbers.size(); ++h) {
        if (h > 0) line.push_back(' ');
        line.append(Grouped(r.counts[h]));
      }
      std::printf("  %-28s draws %s\n", "", line.c_str());
    }
  }

  std::printf(
      "\nThe exact returns of %s random pick sets per count (from seed %llu; --seed %llu repeats them):\n",
      Grouped(static_cast<std::uint64_t>(c.randomSets)).c_str(), static_cast<unsigned long long>(c.seed),
      static_cast<unsigned long long>(c.seed));
  std::printf(
      "picks       min    median       max   below ideal   mean +- standard error      ideal      z   "
      "top prize never drawn\n");
  for (const PickCountResult& p : c.pickCounts) {
    const SpreadSummary& s = p.spread;
    std::printf("%5d  %s  %s  %s  %10.1f %%   %s +- %s   %s  %+5.1f   %6.1f %%\n", p.picks,
                Fixed(s.min, 6).c_str(), Fixed(s.median, 6).c_str(), Fixed(s.max, 6).c_str(),
                100 * s.shareBelowIdeal, Fixed(s.mean, 6).c_str(), Fixed(s.standardError, 6).c_str(),
                Fixed(p.ideal.Value(), 6).c_str(), s.z, 100 * s.shareWithoutTopPrize);
  }

  const double expectedNumber = NumberShare * static_cast<double>(GeneratorStates);
  std::printf("\nEach number's draws (expected %s = 2^24 x 20 / 80), by the rows of the board:\n",
              Grouped(static_cast<std::uint64_t>(expectedNumber)).c_str());
  // Row 0 prints the numbers 1 to 10, row 7 prints 71 to 80.
  for (int row = 0; row < 8; ++row) {
    std::string line;
    for (int n = row * 10 + 1; n <= row * 10 + 10; ++n)
      line.append(" ").append(Grouped(c.numberDraws[static_cast<std::size_t>(n)]));
    std::printf(" %s\n", line.c_str());
  }
  std::printf("largest relative deviation from the expected: %s %%\n",
              Fixed(100 * c.numberDeviation, 3).c_str());
  if (c.turnsBy20) {
    std::printf(
        "Numbers 20 apart are drawn equally often: the draw from state s + 2^22 is the draw from s\n");
    std::printf("with every number moved on by 20 (61 to 80 coming round to 1 to 20), for every state.\n");
  }
  // The 6,320 is 80 x 79. Like 2^24 and 20 / 80 in the other lines, it is written out in the text
  // and does not follow the constants.
  std::printf(
      "Ordered pairs (one number drawn before another in the same draw), 6,320 of them: %s to %s draws,\n",
      Grouped(c.pairMin).c_str(), Grouped(c.pairMax).c_str());
  std::printf("expected %s each; largest relative deviation %s %%\n",
              Fixed(OrderedPairShare * static_cast<double>(GeneratorStates), 1).c_str(),
              Fixed(100 * c.pairDeviation, 3).c_str());

  std::printf(
      "\nThe first game after start-up: the generator is seeded from the clock, and the %s readings of\n",
      Grouped(HundredthsADay).c_str());
  std::printf(
      "a day give %s distinct start states (%s to %s readings each). The first game's exact return over\n",
      Grouped(c.startStates).c_str(), Grouped(c.fewestReadings).c_str(), Grouped(c.mostReadings).c_str());
  std::printf("every reading of the day:\n");
  std::printf("picks   1 to k   spread   random sets: min   median      max\n");
  for (const PickCountResult& p : c.pickCounts) {
    std::printf("%5d  %s %s               %s %s %s\n", p.picks, Fixed(p.firstGameNamed[0], 6).c_str(),
                Fixed(p.firstGameNamed[1], 6).c_str(), Fixed(p.firstGameMin, 6).c_str(),
                Fixed(p.firstGameMedian, 6).c_str(), Fixed(p.firstGameMax, 6).c_str());
  }

  // This text describes the checks and is printed whatever their outcome; the verdict comes from
  // the list of failures below it.
  std::printf(
      "\nChecks: every pick set's draws add up to 2^24, its hits to the draws of its numbers and its "
      "pairs\n");
  std::printf(
      "of hits to the draws of its pairs; every draw holds twenty distinct numbers; the mean of the\n");
  std::printf("random sets lies within %.0f standard errors of the ideal for every pick count.\n",
              MostStandardErrors);
  if (c.failures.empty()) {
    std::printf("Every check holds.\n");
  } else {
    for (const std::string& failure : c.failures) std::printf("FAILED: %s\n", failure.c_str());
  }
  std::printf(
      "\nWall time %.1f s on %u threads (%u cores): the draws %.1f s, the hits %.1f s, the first game %.1f "
      "s.\n",
      wallSeconds, c.threads, std::max(1u, std::thread::hardware_concurrency()), c.drawSeconds, c.hitSeconds,
      c.firstGameSeconds);
}

// The length is passed in because HitCounts has the same type for every pick count; callers give
// picks + 1, which leaves out the unused entries.
void JsonCounts(std::ostream& out, const HitCounts& counts, std::size_t n) {
  out << "[";
  for (std::size_t h = 0; h < n; ++h) out << (h == 0 ? "" : ", ") << counts[h];
  out << "]";
}

// The fraction is exact, while the return and the difference beside it are rounded to nine
// decimals.
void JsonSet(std::ostream& out, const SetResult& r, const Fraction& ideal, double firstGame) {
  const Fraction exact = r.exact.Reduced();
  out << "{\"numbers\": [" << NumbersText(r.numbers, ", ") << "], \"draws_by_hits\": ";
  JsonCounts(out, r.counts, r.numbers.size() + 1);
  out << ", \"return_numerator\": " << Decimal(exact.numerator)
      << ", \"return_denominator\": " << Decimal(exact.denominator) << ", \"return\": " << Fixed(r.value, 9)
      << ", \"difference\": " << Fixed(r.value - ideal.Value(), 9)
      << ", \"first_game_return\": " << Fixed(firstGame, 9) << "}";
}

// The same figures for programs: every count of the text report and the counts behind it.
std::string Json(const Options& o, const Certificate& c, double wallSeconds) {
  // Doubles go through Fixed, since a stream's default of six significant digits would drop
  // decimals.
  std::ostringstream out;
  out << "{\n  \"generator_states\": " << GeneratorStates << ",\n  \"pay_table\": \""
      << (o.data / "KENOPAY.DTB").generic_string() << "\",\n  \"threads\": " << c.threads
      << ",\n  \"cores\": " << std::max(1u, std::thread::hardware_concurrency())
      << ",\n  \"wall_seconds\": " << Fixed(wallSeconds, 1) << ",\n  \"random_sets_seed\": " << c.seed
      << ",\n  \"random_sets_per_pick_count\": " << c.randomSets
      << ",\n  \"consistent\": " << (c.failures.empty() ? "true" : "false") << ",\n  \"failures\": [";
  for (std::size_t i = 0; i < c.failures.size(); ++i)
    out << (i == 0 ? "" : ", ") << "\"" << c.failures[i] << "\"";
  out << "],\n  \"pick_counts\": [";
  for (std::size_t i = 0; i < c.pickCounts.size(); ++i) {
    const PickCountResult& p = c.pickCounts[i];
    const Fraction ideal = p.ideal.Reduced();
    const SpreadSummary& s = p.spread;
    out << (i == 0 ? "" : ",") << "\n    {\"picks\": " << p.picks << ", \"pays\": ";
    JsonCounts(out, p.pays, static_cast<std::size_t>(p.picks) + 1);
    out << ", \"ideal_numerator\": " << Decimal(ideal.numerator)
        << ", \"ideal_denominator\": " << Decimal(ideal.denominator)
        << ", \"ideal\": " << Fixed(p.ideal.Value(), 9) << ",\n     \"first_numbers\": ";
    JsonSet(out, p.named[0], p.ideal, p.firstGameNamed[0]);
    out << ",\n     \"spread_numbers\": ";
    JsonSet(out, p.named[1], p.ideal, p.firstGameNamed[1]);
    out << ",\n     \"random_sets\": {\"min\": " << Fixed(s.min, 9) << ", \"median\": " << Fixed(s.median, 9)
        << ", \"max\": " << Fixed(s.max, 9) << ", \"share_below_ideal\": " << Fixed(s.shareBelowIdeal, 4)
        << ", \"mean\": " << Fixed(s.mean, 9) << ", \"standard_error\": " << Fixed(s.standardError, 9)
        << ", \"z\": " << Fixed(s.z, 2)
        << ", \"share_top_prize_never_drawn\": " << Fixed(s.shareWithoutTopPrize, 4)
        << ", \"first_game_min\": " << Fixed(p.firstGameMin, 9)
        << ", \"first_game_median\": " << Fixed(p.firstGameMedian, 9)
        << ", \"first_game_max\": " << Fixed(p.firstGameMax, 9) << "}}";
  }
  out << "\n  ],\n  \"number_draws\": [";
  for (int n = 1; n <= Numbers; ++n)
    out << (n == 1 ? "" : ", ") << c.numberDraws[static_cast<std::size_t>(n)];
  out << "],\n  \"number_largest_relative_deviation\": " << Fixed(c.numberDeviation, 9)
      << ",\n  \"draws_turn_by_20_numbers_every_2_to_the_22_states\": " << (c.turnsBy20 ? "true" : "false")
      << ",\n  \"ordered_pair_draws\": [";
  // One inner array per first number, each with 80 entries for the second, so the pair n before m
  // is at [n - 1][m - 1]. The diagonal is 0.
  for (int n = 1; n <= Numbers; ++n) {
    out << (n == 1 ? "\n    [" : ",\n    [");
    for (int m = 1; m <= Numbers; ++m)
      out << (m == 1 ? "" : ", ") << c.orderedPairs[static_cast<std::size_t>(n * (Numbers + 1) + m)];
    out << "]";
  }
  out << "\n  ],\n  \"ordered_pair_largest_relative_deviation\": " << Fixed(c.pairDeviation, 9)
      << ",\n  \"first_game\": {\"clock_readings\": " << HundredthsADay
      << ", \"start_states\": " << c.startStates << ", \"fewest_readings\": " << c.fewestReadings
      << ", \"most_readings\": " << c.mostReadings << "}\n}\n";
  return out.str();
}

}  // namespace
}  // namespace vk::fairness

int main(int argc, char** argv) {
  using namespace vk::fairness;
  const auto started = Clock::now();
  const std::optional<Options> parsed = ParseOptions(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "usage: fairness DATA_DIR JSON_FILE [--sets N] [--seed N] [--threads N]\n");
    return 2;
  }
  const Options& o = *parsed;
  std::array<HitCounts, MostPicks + 1> pays{};
  try {
    pays = LoadPays(o.data);
  } catch (const vk::ProgramStop& stop) {
    std::fprintf(stderr, "fairness: the pay table cannot be loaded: %s: %s (%s)\n", stop.subject.c_str(),
                 stop.reason.c_str(), stop.message.c_str());
    return 2;
  }
  const Certificate certificate = Count(o, pays);
  // Taken once, before any output, so that the text and the JSON give the same time.
  const double wallSeconds = Seconds(started);
  // Printed before the JSON file is opened, so the figures are on standard output even when that
  // file cannot be written.
  PrintReport(o, certificate, wallSeconds);
  std::ofstream json(o.json, std::ios::binary);
  json << Json(o, certificate, wallSeconds);
  // Closing flushes what is still buffered, so the test below catches a failure at the very end as
  // well as a file that could not be opened.
  json.close();
  if (!json) {
    std::fprintf(stderr, "fairness: %s cannot be written\n", o.json.string().c_str());
    return 2;
  }
  std::printf("The same figures as JSON: %s\n", o.json.string().c_str());
  // An inconsistent certificate is still written in full, with its failures listed; only the exit
  // status differs.
  return certificate.failures.empty() ? 0 : 1;
}
