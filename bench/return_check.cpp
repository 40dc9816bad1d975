// The return check: plays real games through the game's own code on the headless machine,
// for every pick count, on all cores, and sets the measured return and hit-count
// frequencies beside the exact ones of the pay table.
//
// Usage: return-check DATA_DIR [GAMES_PER_PICK_COUNT] [WORKERS]
// Exits 1 when a pay table's exact return falls outside the measured return's 99.9 %
// interval.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/return_stats.h"
#include "frame/run_program.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform_state.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

constexpr double GeneratorPeriod = 16777216.0;  // 2^24 states, every one visited in turn
constexpr int MaxHits = 10;

// What one worker brings back for one pick count.
struct Tally {
  std::uint64_t games = 0;
  std::array<std::uint64_t, MaxHits + 1> hitCounts{};
  double won = 0;  // credits won, the bet being one credit
  double wonSquares = 0;
  std::uint64_t draws = 0;  // numbers taken from the generator
  std::array<double, MaxHits + 1> pays{};
};

// Signs in, picks the first `picks` numbers, then starts a game whenever the last one
// has settled (its tune told), and cashes out after `games`.
class Player : public HeadlessDriver {
 public:
  Player(int picks, std::uint64_t games) : picks_(picks), games_(games) {}

  void Pumped(HeadlessBackend& machine, const Screen&) override {
    if (settled_) {
      settled_ = false;
      // The start key must come after the pass that throws away the keys typed during
      // the game; a twentieth of a second of blinking is plenty.
      if (tally.games < games_) {
        StartGameAfter(machine, 50);
      } else {
        After(machine, 50, [](HeadlessBackend& m) { m.Type(std::string("\0O", 2)); });  // End
        After(machine, 100, [](HeadlessBackend& m) { m.Type("\r"); });
      }
    }
    while (!steps_.empty()) {
      Step& step = steps_.front();
      if (machine.ElapsedMilliseconds() < step.at || machine.PointerChangeUnseen() || waitingForTune_) return;
      step.run(machine);
      steps_.erase(steps_.begin());
    }
  }

  void Happened(HeadlessBackend&, std::string_view event) override {
    if (event.substr(0, 4) != "tune" || !waitingForTune_) return;
    waitingForTune_ = false;
    ++tally.games;
    ++tally.hitCounts[static_cast<std::size_t>(game.hits)];
    tally.won += game.winAmount;
    tally.wonSquares += static_cast<double>(game.winAmount) * game.winAmount;
    settled_ = true;  // the tune is still to play: the next game is planned at the next pump
  }

  std::optional<std::int64_t> NextActionAt(const HeadlessBackend& machine) const override {
    if (settled_) return machine.ElapsedMilliseconds();
    if (waitingForTune_ || steps_.empty()) return NeverActs;
    return std::max(steps_.front().at, machine.PointerChangeLapsesAt());
  }

  void Begin(HeadlessBackend& machine) {
    for (const char* key : {"R", "C", "\r", "\r", "\r"})
      After(machine, 0, [key](HeadlessBackend& m) { m.Type(key); });
    std::int64_t at = 500;
    for (int n = 1; n <= picks_; ++n) {
      const layout::Rect cell = layout::ClickCell(n);
      const int x = (cell.x1 + cell.x2) / 2, y = (cell.y1 + cell.y2) / 2;
      AfterAt(at, [x, y](HeadlessBackend& m) { m.MovePointer(x, y); });
      AfterAt(at, [](HeadlessBackend& m) { m.Press(LeftButton); });
      AfterAt(at, [](HeadlessBackend& m) { m.Release(0); });
    }
    AfterAt(at + 100, [this](HeadlessBackend& m) {
      tally.draws = Platform().randomDraws;
      for (int h = 0; h <= MaxHits; ++h) tally.pays[static_cast<std::size_t>(h)] = payTable.At(picks_, h);
      StartGameAfter(m, 0);
    });
  }

  Tally tally;

 private:
  struct Step {
    std::int64_t at;
    std::function<void(HeadlessBackend&)> run;
  };

  void StartGameAfter(HeadlessBackend& machine, std::int64_t milliseconds) {
    After(machine, milliseconds, [this](HeadlessBackend& m) {
      m.Type(" ");
      waitingForTune_ = true;
    });
  }
  void After(HeadlessBackend& machine, std::int64_t milliseconds, std::function<void(HeadlessBackend&)> run) {
    AfterAt(machine.ElapsedMilliseconds() + milliseconds, std::move(run));
  }
  void AfterAt(std::int64_t at, std::function<void(HeadlessBackend&)> run) {
    steps_.push_back({at, std::move(run)});
  }

  int picks_;
  std::uint64_t games_;
  bool waitingForTune_ = false;
  bool settled_ = false;
  std::vector<Step> steps_;
};

// One worker's games, in a game directory of its own; the tally goes to `out`.
int RunWorker(const fs::path& data, const fs::path& directory, int picks, std::uint64_t games, double clock,
              int out) {
  fs::create_directories(directory);
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().extension() == ".DTB") fs::copy_file(entry.path(), directory / entry.path().filename());
  fs::current_path(directory);
  HeadlessBackend machine({}, clock);
  Player player(picks, games);
  machine.SetDriver(&player);
  InstallBackend(machine);
  player.Begin(machine);
  const RunOutcome outcome = RunToEnd();
  Tally tally = player.tally;
  tally.draws = Platform().randomDraws - tally.draws;
  if (outcome.stopMessage || tally.games != games) {
    std::fprintf(stderr, "return-check: a worker for %d picks stopped after %llu games\n", picks,
                 static_cast<unsigned long long>(tally.games));
    return 1;
  }
  return write(out, &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally) ? 0 : 1;
}

struct Job {
  int picks;
  std::uint64_t games;
  double clock;
  int worker;
};

void Add(Tally& sum, const Tally& part) {
  sum.games += part.games;
  for (int h = 0; h <= MaxHits; ++h)
    sum.hitCounts[static_cast<std::size_t>(h)] += part.hitCounts[static_cast<std::size_t>(h)];
  sum.won += part.won;
  sum.wonSquares += part.wonSquares;
  sum.draws += part.draws;
  sum.pays = part.pays;
}

}  // namespace
}  // namespace vk

int main(int argc, char** argv) {
  using namespace vk;
  if (argc < 2) {
    std::fprintf(stderr, "usage: return-check DATA_DIR [GAMES_PER_PICK_COUNT] [WORKERS]\n");
    return 2;
  }
  const fs::path data = fs::absolute(argv[1]);
  const std::uint64_t games = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000000;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int workers = argc > 3 ? std::atoi(argv[3]) : static_cast<int>(cores);
  const std::string scratchPattern = (fs::temp_directory_path() / "vk-return-check-XXXXXX").string();
  std::vector<char> scratchName(scratchPattern.begin(), scratchPattern.end());
  scratchName.push_back('\0');
  if (mkdtemp(scratchName.data()) == nullptr) {
    std::perror("return-check: mkdtemp");
    return 2;
  }
  const fs::path scratch = scratchName.data();

  // Each worker of a pick count starts its clock at another second of the day, so that
  // it draws from its own place in the generator's sequence.
  std::vector<Job> jobs;
  for (int picks = 2; picks <= 10; ++picks) {
    for (int w = 0; w < workers; ++w) {
      const std::uint64_t share = games / workers + (static_cast<std::uint64_t>(w) < games % workers ? 1 : 0);
      if (share > 0) jobs.push_back({picks, share, 3600.0 + 4801.0 * w + 97.0 * picks, w});
    }
  }
  const auto started = std::chrono::steady_clock::now();
  std::array<Tally, 11> sums{};
  struct Running {
    pid_t pid;
    int pipe;
    int picks;
  };
  std::vector<Running> running;
  bool failed = false;
  std::size_t next = 0;
  const auto reap = [&] {
    int status = 0;
    const pid_t pid = wait(&status);
    for (auto it = running.begin(); it != running.end(); ++it) {
      if (it->pid != pid) continue;
      Tally part;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
          read(it->pipe, &part, sizeof part) != sizeof part) {
        failed = true;
      } else {
        Add(sums[static_cast<std::size_t>(it->picks)], part);
      }
      close(it->pipe);
      running.erase(it);
      return;
    }
  };
  while (next < jobs.size() || !running.empty()) {
    if (next < jobs.size() && static_cast<int>(running.size()) < workers) {
      const Job job = jobs[next++];
      int fds[2];
      if (pipe(fds) != 0) return 2;
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        const fs::path directory = scratch / (std::to_string(job.picks) + "-" + std::to_string(job.worker));
        _exit(RunWorker(data, directory, job.picks, job.games, job.clock, fds[1]));
      }
      close(fds[1]);
      running.push_back({pid, fds[0], job.picks});
      continue;
    }
    reap();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fs::remove_all(scratch);
  if (failed) {
    std::fprintf(stderr, "return-check: a worker failed\n");
    return 2;
  }

  using namespace vk::returns;
  bool outside = false;
  std::printf("return check: %llu games per pick count, %d workers, %.1f s\n",
              static_cast<unsigned long long>(games), workers, seconds);
  for (int picks = 2; picks <= 10; ++picks) {
    const Tally& t = sums[static_cast<std::size_t>(picks)];
    const std::vector<double> pays(t.pays.begin(), t.pays.end());
    const double exact = ExactReturn(picks, pays);
    const Interval measured = MeanInterval(t.won, t.wonSquares, t.games);
    const bool holds = measured.Holds(exact);
    outside = outside || !holds;
    std::printf(
        "\n%d picks: return %.5f, 99.9 %% interval %.5f to %.5f, exact %.5f %s; %.2f periods of the "
        "generator\n",
        picks, t.won / static_cast<double>(t.games), measured.low, measured.high, exact,
        holds ? "inside" : "OUTSIDE", static_cast<double>(t.draws) / GeneratorPeriod);
    std::vector<std::uint64_t> observed;
    std::vector<double> chances;
    for (int h = 0; h <= picks; ++h) {
      const std::uint64_t count = t.hitCounts[static_cast<std::size_t>(h)];
      const double chance = HitChance(picks, h);
      const Interval interval = ChanceInterval(count, t.games);
      const bool inside = interval.Holds(chance);
      observed.push_back(count);
      chances.push_back(chance);
      std::printf("  %2d hits: %10llu  %.7f  (%.7f to %.7f)  exact %.7f%s\n", h,
                  static_cast<unsigned long long>(count),
                  static_cast<double>(count) / static_cast<double>(t.games), interval.low, interval.high,
                  chance, inside ? "" : "  outside");
    }
    const ChiSquare chi = ChiSquareFigure(observed, chances);
    std::printf("  chi-square %.2f with %d degrees of freedom (one time in a thousand above %.2f)%s\n",
                chi.value, chi.degreesOfFreedom, chi.critical999,
                chi.value > chi.critical999 ? "  above" : "");
  }
  // The returns are judged; the frequencies are shown for what they tell of the
  // generator: a run of more than one of its periods repeats draws, so its games are not
  // the independent ones the frequencies' intervals assume.
  std::printf("\n%s\n", outside ? "an exact return lies outside its interval"
                                : "every exact return lies inside its interval");
  return outside ? 1 : 0;
}
