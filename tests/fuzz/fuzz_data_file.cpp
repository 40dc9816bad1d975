// Bytes in place of one data file, then a round of play: the program either plays it
// through or stops with "Bad file mode", "File not found" or "Illegal function call".
#include <string>

#include "platform/stop.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/game_script.h"

namespace {

using vk::fuzz::ByteReader;
using vk::fuzz::Require;

// The first byte chooses the file (its low four bits, in name order) and what takes its
// place (its high four bits):
//   0 to 7    the rest of the input, byte for byte;
//   8 to 14   the committed file patched: a new length (0xFFFF keeps it), then pairs of
//             an offset and the byte to put there, so that damage can lie deep in a file
//             that is otherwise sound;
//   15        nothing: the file is taken away.
enum class Damage { Replaced, Patched, Missing };

Damage DamageOf(std::uint8_t selector) {
  const int mode = selector >> 4;
  return mode < 8 ? Damage::Replaced : mode < 15 ? Damage::Patched : Damage::Missing;
}

std::string Patched(const std::vector<std::uint8_t>& original, ByteReader& input) {
  std::string bytes(original.begin(), original.end());
  const std::uint16_t length = input.Word16();
  if (length != 0xFFFF) bytes.resize(length, '\0');
  while (input.Left() >= 3 && !bytes.empty()) {
    const std::size_t offset = input.Word16() % bytes.size();
    bytes[offset] = static_cast<char>(input.Byte());
  }
  return bytes;
}

bool AllowedStop(const std::string& message) {
  return message == vk::BadFileMode || message == vk::FileNotFound || message == vk::IllegalFunctionCall;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::fuzz::ScratchDirectory& directory = vk::fuzz::ScratchDirectory::Get();
  ByteReader input(data, size);
  const std::uint8_t selector = input.Byte();
  const std::string& name = directory.Names()[(selector & 0x0F) % directory.Names().size()];
  const Damage damage = DamageOf(selector);
  directory.ForgetPlayers();
  if (damage == Damage::Missing) {
    directory.Remove(name);
  } else {
    directory.Write(name,
                    damage == Damage::Replaced ? input.Rest() : Patched(directory.Original(name), input));
  }
  const vk::fuzz::WholeRun run = vk::fuzz::RunInScratch(vk::fuzz::RoundOfPlay("FUZZ", 'N'));
  directory.RestoreFile(name);
  if (run.run.stopMessage) {
    Require(AllowedStop(*run.run.stopMessage), "a damaged " + name + " stopped with " + *run.run.stopMessage);
    return 0;
  }
  // A file the start-up check looks for, when missing, ends the run there after its message.
  const bool missingAtStart =
      damage == Damage::Missing && run.run.end == vk::EndReason::Exit &&
      run.log.find("FILE MISSING FROM RUN TIME DIRECTORY :   " + name) != std::string::npos;
  Require(run.run.end == vk::EndReason::CashOut || missingAtStart,
          "with a damaged " + name + " the round of play did not end in cash out");
  return 0;
}
