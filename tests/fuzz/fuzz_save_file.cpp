// 1166 bytes of anything as the player save file (names of any bytes, balances that are
// not numbers or are huge, negative counters), then a round of play: the program plays
// it through, and the file is still 1166 bytes with record 11 as it was.
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/game_script.h"

namespace {

using vk::fuzz::Require;

constexpr std::size_t RecordSize = 106;
constexpr std::size_t FileSize = 11 * RecordSize;
constexpr std::size_t NameLength = 10;
constexpr std::string_view EmptySlotName = "UNUSED    ";

// A name the script can type: the printable ASCII bytes of a stored name (a keyboard
// types any other character as its plain Latin letters, or not at all) without those
// that end a line or an item, so that a stored player can be met again.
std::string TypeableName(std::string_view record) {
  std::string name;
  for (const char c : record.substr(0, NameLength)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && c != ',' && c != '"') name += c;
  }
  return name;
}

// The name sign-in stores for a typed line: without blanks around it, a to z upper-cased,
// cut or filled with blanks to ten characters.
std::string StoredName(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  std::string name =
      first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  name.resize(NameLength, ' ');
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::fuzz::DataDirectory& directory = vk::fuzz::DataDirectory::Get();
  vk::fuzz::ByteReader input(data, size);
  std::string file = input.Bytes(FileSize);
  file.resize(FileSize, '\0');
  // The bytes after the file choose who signs in (a new player, or one of the ten
  // stored names) and the answer to the offer to reset the balance.
  const int who = input.Byte() % 11;
  const char answer = input.Byte() % 2 == 0 ? 'Y' : 'N';
  // Sign-in refuses the empty-slot name and asks again, which the round of play does not
  // script; a stored name of that kind signs in a newcomer instead.
  std::string name = who == 0 ? "" : TypeableName(std::string_view(file).substr((who - 1) * RecordSize));
  if (who == 0 || StoredName(name) == EmptySlotName) name = "NEWCOMER";
  directory.Write("KENOPLYR.DTR", file);
  const vk::fuzz::WholeRun run = vk::fuzz::RunInScratch(vk::fuzz::RoundOfPlay(name, answer));
  const std::string after = directory.Read("KENOPLYR.DTR");
  directory.ForgetPlayers();
  Require(!run.run.stopMessage,
          "a save file's content stopped the program with " + run.run.stopMessage.value_or(""));
  Require(run.run.end == vk::EndReason::CashOut, "the round of play did not end in cash out");
  Require(after.size() == FileSize,
          "the save file is " + std::to_string(after.size()) + " bytes after a run");
  Require(after.substr(10 * RecordSize) == file.substr(10 * RecordSize), "record 11 changed");
  Require(after.substr(0, NameLength) == StoredName(name), "record 1 holds \"" + after.substr(0, NameLength) +
                                                               "\", not the player \"" + StoredName(name) +
                                                               "\" who signed in");
  return 0;
}
