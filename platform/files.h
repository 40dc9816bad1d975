// File services: fixed-record files, whole-file reads, the file lookup and the current directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vk {

// A file of fixed-length records numbered from 1, open for reading and writing.
// Every write reaches the file before Write returns.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Opens `path`, creating an empty file when there is none.
  void Open(const std::string& path, int recordLength);
  bool IsOpen() const { return file_ != nullptr; }
  std::int64_t Length();
  // Reads record n; bytes past the end of the file read as 0.
  void Read(int n, std::span<std::uint8_t> record);
  void Write(int n, std::span<const std::uint8_t> record);
  void Close();

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int recordLength_ = 0;
};

// Removes a closed file; a failure stops the program.
void DeleteFile(const std::string& path);

// Gives a closed file a new name, replacing a file that has that name; a failure stops
// the program.
void RenameFile(const std::string& from, const std::string& to);

// The whole contents of a file, or nothing when there is no such file.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// Writes a whole file; a failure stops the program.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The file's name when a file exists at `path`, else empty text.
std::string FileExists(const std::string& path);

// The current directory, and the prefix that names a file in it when a bare name follows.
std::string CurrentDirectory();
std::string DirectoryPrefix(const std::string& directory);

}  // namespace vk
