// Reading the game's command line with getopt_long, and the help that documents it.
#include "programs/command_line.h"

#include <getopt.h>

#include "platform/exit_status.h"

namespace vk {

namespace {

// The options with no short form, by values no letter has.
constexpr int SpeakOption = 256;
constexpr int NoSoundOption = 257;

// A null third field makes getopt_long return the fourth one, so "--fullscreen" and "-f" reach the
// same case below. The row of zeros ends the table.
constexpr option LongOptions[] = {
    {"dir", required_argument, nullptr, 'd'},
    {"fullscreen", no_argument, nullptr, 'f'},
    {"window", no_argument, nullptr, 'w'},
    {"speak", no_argument, nullptr, SpeakOption},
    {"no-sound", no_argument, nullptr, NoSoundOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// A leading ':' makes a missing value its own answer; the letters are the short forms.
constexpr const char* ShortOptions = ":d:fwhV";

// Starts from a fresh CommandLine, so whatever was read before the error is dropped: "-f --bogus"
// gives a result with fullscreen still false.
CommandLine UsageError(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::UsageError;
  line.error = std::move(error);
  return line;
}

}  // namespace

// Errors return as soon as they are met, while --help and --version only set a flag until the loop
// is over. So "--help --bogus" is a usage error, not a request for help.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  // getopt_long wants writable C strings, with the program's name first; it reorders the
  // pointers (options first), never the strings.
  std::vector<std::string> copies{"vaskkeno"};
  // All copies must be in place before the loop below takes their addresses: a vector that grows
  // moves its strings, and the pointers in argv would dangle.
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& copy : copies) argv.push_back(copy.data());
  // The closing null pointer mirrors the argv of main; argc counts the strings without it.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  CommandLine line;
  bool help = false;
  bool version = false;
  opterr = 0;  // the messages are ours
  optind = 0;  // a fresh start, also when called more than once
  for (;;) {
    // Kept because optind stands still while getopt_long is inside a group of short letters. For
    // "-f -xw" the second call starts and ends with optind at 2, so the argument is argv[2],
    // "-xw"; when optind has moved on, the argument is the one just before it.
    const int previous = optind;
    const int option = getopt_long(argc, argv.data(), ShortOptions, LongOptions, nullptr);
    if (option == -1) break;
    // The argument getopt_long just looked at, as the user typed it.
    const std::string typed = argv[static_cast<std::size_t>(previous < optind ? optind - 1 : previous)];
    switch (option) {
      case 'd':
        // An empty value, as in "--dir=", is refused because an empty directory in the result
        // means that none was given, which SettingsPath relies on.
        if (optarg == nullptr || *optarg == '\0') return UsageError("option '--dir' needs a directory");
        line.directory = optarg;
        break;
      case 'f':
        line.fullscreen = true;
        break;
      case 'w':
        line.fullscreen = false;
        break;
      case SpeakOption:
        line.speak = true;
        break;
      case NoSoundOption:
        line.sound = false;
        break;
      case 'h':
        help = true;
        break;
      case 'V':
        version = true;
        break;
      // Comes from the leading ':' in ShortOptions; without it a missing value would arrive as '?'
      // and be reported as an unknown option.
      case ':':
        return UsageError("option '" + typed + "' needs a value");
      default:
        // For an unknown short option optopt holds the letter itself, so of "-xw" only 'x' is
        // named rather than the whole group.
        if (optopt != 0 && !typed.starts_with("--")) {
          return UsageError(std::string("unknown option '-") + static_cast<char>(optopt) + "'");
        }
        // Drops a value joined to the name: "--bogus=3" is reported as "--bogus". Without '=' find
        // returns npos and substr keeps the whole text.
        return UsageError("unknown option '" + typed.substr(0, typed.find('=')) + "'");
    }
  }
  // By now getopt_long has moved what is not an option behind the options, so optind is the index
  // of the first leftover. "extra --window" therefore ends here with 'extra' named.
  if (optind < argc)
    return UsageError("unexpected argument '" + std::string(argv[static_cast<std::size_t>(optind)]) + "'");
  // Help wins when both were asked for, in whichever order they were typed.
  if (help)
    line.action = CommandLine::Action::Help;
  else if (version)
    line.action = CommandLine::Action::Version;
  return line;
}

// The long text is one literal that the compiler joins, which needs VK_DATA_DIRECTORY to be a
// string literal too. The exit statuses are inserted from their constants, so a changed number
// shows up here by itself, but a new status needs its own line.
std::string HelpText() {
  return std::string(
             "Usage: vaskkeno [OPTION]...\n"
             "Play VASK KENO, a play-money keno game, in a window.\n"
             "\n"
             "  -d, --dir DIR     play in DIR, with its data files and its save file,\n"
             "                    instead of in the current directory\n"
             "  -f, --fullscreen  start in fullscreen (Alt+Enter or F11 switch back)\n"
             "  -w, --window      start in a window (the default)\n"
             "      --speak       say every screen and every change aloud, through the\n"
             "                    speech server (speech-dispatcher)\n"
             "      --no-sound    play this game in silence, whatever F2 last chose\n"
             "  -h, --help        show this help and end\n"
             "  -V, --version     show the version and end\n"
             "\n"
             "The game reads its data files (KENO*.DTB) from the directory it plays in and\n"
             "keeps every player's balance and statistics in the save file KENOPLYR.DTR\n"
             "there. The installed data files are in\n"
             "  " VK_DATA_DIRECTORY
             "\n"
             "and the launcher vask-keno plays in ${XDG_DATA_HOME:-~/.local/share}/vask-keno.\n"
             "The sound switch (F2) is kept in vask-keno.conf in\n"
             "${XDG_CONFIG_HOME:-~/.config}/vask-keno, or beside the save file with a --dir of\n"
             "the player's own (the launcher's game directory keeps it in the former).\n"
             "\n"
             "Exit status:\n") +
         "  " + std::to_string(ExitOk) +
         "  the game ended normally: cash out, a closed window, --help, --version\n" + "  " +
         std::to_string(ExitStopped) +
         "  the game stopped with a message: a failing file or disk, a damaged\n" +
         "     data file, a fault of the game\n" + "  " + std::to_string(ExitUsage) +
         "  a bad command line\n" + "  " + std::to_string(ExitMissingFiles) +
         "  data files are missing; their names were shown\n" + "  " + std::to_string(ExitAlreadyRunning) +
         "  another game is playing with the same save file\n";
}

std::string VersionText() {
  return "vaskkeno (VASK KENO) " VK_VERSION
         "\n"
         "Copyright (c) The VASK KENO developers. MIT licence.\n";
}

// Takes the error text without a line end, as UsageError stores it, and ends both lines itself.
std::string UsageErrorText(std::string_view error) {
  return "vaskkeno: " + std::string(error) + "\nTry 'vaskkeno --help' for more information.\n";
}

}  // namespace vk
