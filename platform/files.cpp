// Fixed-record files, whole-file reads and writes, the file lookup and the current directory.
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/backend.h"
#include "platform/stop.h"

namespace vk {

namespace {

// Serves numbered records through a stdio stream that the record file owns, and whole files and
// path queries through functions that keep no state. Open sets the stream, path and record length
// from which Read and Write find a record's bytes. Both seek for themselves, so they may follow
// each other in any order while the file is open. Failed record operations go to Stop, whereas
// ReadWholeFile and FileExists answer with an empty result.
std::string BareName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

RecordFile::~RecordFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void RecordFile::Open(const std::string& path, int recordLength) {
  if (file_ != nullptr) Close();
  file_ = std::fopen(path.c_str(), "r+b");
  if (file_ == nullptr) file_ = std::fopen(path.c_str(), "w+b");
  if (file_ == nullptr) Stop(FileAccessError);
  path_ = path;
  recordLength_ = recordLength;
}

std::int64_t RecordFile::Length() {
  if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0) Stop(DeviceError);
  return std::ftell(file_);
}

void RecordFile::Read(int n, std::span<std::uint8_t> record) {
  if (file_ == nullptr) Stop(DeviceError);
  if (n < 1) Stop(BadRecordNumber);
  // Cleared first, because a read at or past the end of the file fills only part of the record or
  // none.
  std::fill(record.begin(), record.end(), std::uint8_t{0});
  // With 32-byte records, record 3 starts at byte 64.
  if (std::fseek(file_, static_cast<long>(n - 1) * recordLength_, SEEK_SET) != 0) Stop(DeviceError);
  std::fread(record.data(), 1, record.size(), file_);
  if (std::ferror(file_)) Stop(DeviceError);
}

// Each record goes to the disk before the call returns, so that nothing written is lost
// when the program is cut off afterwards.
void RecordFile::Write(int n, std::span<const std::uint8_t> record) {
  if (file_ == nullptr) Stop(DeviceError);
  if (n < 1) Stop(BadRecordNumber);
  // The order matters: fflush moves stdio's buffer to the system, and only then can fsync put it
  // on the disk.
  if (std::fseek(file_, static_cast<long>(n - 1) * recordLength_, SEEK_SET) != 0 ||
      std::fwrite(record.data(), 1, record.size(), file_) != record.size() || std::fflush(file_) != 0 ||
      ::fsync(::fileno(file_)) != 0) {
    Stop(DeviceError);
  }
  ActiveBackend().RecordWritten(BareName(path_), n);
}

void RecordFile::Close() {
  if (file_ == nullptr) return;
  const bool synced = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  const bool closed = std::fclose(file_) == 0;
  // Cleared before Stop, so the stream cannot be closed a second time.
  file_ = nullptr;
  if (!synced || !closed) Stop(DeviceError);
}

void DeleteFile(const std::string& path) {
  if (std::remove(path.c_str()) != 0) Stop(FileAccessError);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also sees late write errors, as well as a
  // failed open.
  out.close();
  if (!out) Stop(DeviceError);
}

std::string FileExists(const std::string& path) {
  struct stat info {};
  // A directory or device counts as absent.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return BareName(path);
}

std::string CurrentDirectory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) Stop(FileAccessError);
  return directory.string();
}

std::string DirectoryPrefix(const std::string& directory) {
  // The root "/" stays as it is, while "/a" becomes "/a/".
  if (!directory.empty() && directory.back() == '/') return directory;
  return directory + "/";
}

}  // namespace vk
