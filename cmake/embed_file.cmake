# SPDX-License-Identifier: MIT
# Writes OUTPUT, a C++ source that defines FUNCTION (in namespace vk) to give the bytes of
# INPUT: run as `cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P embed_file.cmake`.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made by the build from ${name}; not edited by hand.\n#include <cstdint>\n#include <span>\n\nnamespace vk {\n\nnamespace {\nconstexpr std::uint8_t Bytes[] = {\n    ${bytes}\n};\n}  // namespace\n\nstd::span<const std::uint8_t> ${FUNCTION}() {\n  return Bytes;\n}\n\n}  // namespace vk\n")
