// Fixed-record files, data-file reads, whole-file writes, the file lookup and the current directory.
#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/backend.h"
#include "platform/files/failed_calls.h"
#include "platform/stop.h"

namespace vk {

namespace {

// ----- System calls, each asking the test seam first and retrying when interrupted. -----

// The tests' seam is kept here, apart from the platform's state: a test installs it for
// the whole run it checks, across every reset of the program's and the platform's state.
FileCallHook& Hook() {
  static FileCallHook hook;
  return hook;
}

// The fault the seam asks for, or none.
FileCallFault Consult(FileCall call, std::string_view path, std::size_t bytes = 0) {
  return Hook() ? Hook()(call, path, bytes) : FileCallFault{};
}

// The result of a call the seam makes fail.
int Failed(int error) {
  errno = error;
  return -1;
}

int SysOpen(const std::string& path, int flags, mode_t mode = 0666) {
  return Retrying([&] {
    const FileCallFault fault = Consult(FileCall::Open, path);
    return fault.error != 0 ? Failed(fault.error) : ::open(path.c_str(), flags | O_CLOEXEC, mode);
  });
}

ssize_t SysPread(int descriptor, const std::string& path, std::uint8_t* data, std::size_t count,
                 off_t offset) {
  return Retrying([&]() -> ssize_t {
    const FileCallFault fault = Consult(FileCall::Read, path, count);
    if (fault.bytesMoved > 0) return ::pread(descriptor, data, std::min(count, fault.bytesMoved), offset);
    return fault.error != 0 ? Failed(fault.error) : ::pread(descriptor, data, count, offset);
  });
}

ssize_t SysPwrite(int descriptor, const std::string& path, const std::uint8_t* data, std::size_t count,
                  off_t offset) {
  return Retrying([&]() -> ssize_t {
    const FileCallFault fault = Consult(FileCall::Write, path, count);
    if (fault.bytesMoved > 0) return ::pwrite(descriptor, data, std::min(count, fault.bytesMoved), offset);
    return fault.error != 0 ? Failed(fault.error) : ::pwrite(descriptor, data, count, offset);
  });
}

int SysFsync(int descriptor, const std::string& path) {
  return Retrying([&] {
    const FileCallFault fault = Consult(FileCall::Sync, path);
    if (fault.skip) return 0;
    return fault.error != 0 ? Failed(fault.error) : ::fsync(descriptor);
  });
}

int SysFtruncate(int descriptor, const std::string& path, off_t length) {
  return Retrying([&] {
    const FileCallFault fault = Consult(FileCall::Truncate, path);
    return fault.error != 0 ? Failed(fault.error) : ::ftruncate(descriptor, length);
  });
}

int SysFstat(int descriptor, const std::string& path, struct stat& info) {
  return Retrying([&] {
    const FileCallFault fault = Consult(FileCall::Stat, path);
    return fault.error != 0 ? Failed(fault.error) : ::fstat(descriptor, &info);
  });
}

// Not retried: the descriptor is gone even when close reports an interruption.
int SysClose(int descriptor, const std::string& path) {
  const FileCallFault fault = Consult(FileCall::Close, path);
  const int result = ::close(descriptor);
  return fault.error != 0 ? Failed(fault.error) : result;
}

int SysRename(const std::string& from, const std::string& to) {
  return Retrying([&] {
    const FileCallFault fault = Consult(FileCall::Rename, to);
    return fault.error != 0 ? Failed(fault.error) : ::rename(from.c_str(), to.c_str());
  });
}

// ----- Stops that say which file failed and why. -----

// Stops with `message` on the screen, and `path` with the reason of `error` on standard error.
[[noreturn]] void Fail(std::string_view message, const std::string& path, int error) {
  Stop(message, path, PlainReason(error));
}

int SysFlock(int descriptor, const std::string& path) {
  return Retrying([&] {
    const FileCallFault fault = Consult(FileCall::Lock, path);
    return fault.error != 0 ? Failed(fault.error) : ::flock(descriptor, LOCK_EX | LOCK_NB);
  });
}

// ----- Paths and the lookup. -----

std::string BareName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What comes before the bare name, the slash included; empty for a bare name.
std::string PrefixOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string DirectoryOf(const std::string& path) {
  const std::string prefix = PrefixOf(path);
  if (prefix.empty()) return ".";
  return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}

// Upper and lower case are one only for ASCII letters, as in DOS file names.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The names in `directory` that match `name` without regard to case and are no directories;
// the first in byte order, or nothing.
std::optional<std::string> MatchInDirectory(const std::string& directory, const std::string& name) {
  DIR* listing = ::opendir(directory.c_str());
  if (listing == nullptr) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail(FileAccessError, directory, errno);
  }
  std::optional<std::string> best;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) break;
    struct stat info {};
    if (SameIgnoringCase(entry->d_name, name) && ::fstatat(::dirfd(listing), entry->d_name, &info, 0) == 0 &&
        !S_ISDIR(info.st_mode) && (!best || entry->d_name < *best)) {
      best = entry->d_name;
    }
  }
  const int listingError = errno;
  ::closedir(listing);
  if (listingError != 0) Fail(DeviceError, directory, listingError);
  return best;
}

// The path of the file found at `path`: the name as given when it exists, else the first
// case-insensitive match in its directory. A name that exists but cannot be looked at
// (a loop of links, say) counts as found, so that opening it reports why.
std::optional<std::string> FindFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) return path;
  } else if (errno != ENOENT && errno != ENOTDIR) {
    return path;
  }
  const std::optional<std::string> match = MatchInDirectory(DirectoryOf(path), BareName(path));
  if (!match) return std::nullopt;
  return PrefixOf(path) + *match;
}

// Whether anything at all (a directory, say) has the name as given.
bool AnythingAt(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// After a file is created, renamed or removed, the directory that names it is synced, so
// that the change survives a power loss. File systems that cannot sync a directory say so
// with EINVAL; there is nothing more to do on them.
void SyncDirectory(const std::string& filePath) {
  const std::string directory = DirectoryOf(filePath);
  const int descriptor = SysOpen(directory, O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) Fail(DeviceError, directory, errno);
  const bool synced = SysFsync(descriptor, directory) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(descriptor);
  if (!synced) Fail(DeviceError, directory, error);
}

// Where the bytes of the file at `path` really are: a symbolic link's final target, so
// that a commit replaces the file the link names and the link itself stays.
std::string RealPlaceOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string place(resolved);
  std::free(resolved);
  return place;
}

// ----- Transfers. -----

// Reads from `offset` until `bytes` is full or the file ends; gives the bytes read.
std::size_t ReadAt(int descriptor, const std::string& path, std::int64_t offset,
                   std::span<std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = SysPread(descriptor, path, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0) Fail(DeviceError, path, errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

// Writes all of `bytes` at `offset`, going on after short writes; gives the bytes written,
// fewer than all only when a write failed.
std::size_t WriteAt(int descriptor, const std::string& path, std::int64_t offset,
                    std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = SysPwrite(descriptor, path, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put <= 0) {
      // A write that moves nothing on a regular file found no room.
      if (put == 0) errno = ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(put);
  }
  return done;
}

std::int64_t SizeOf(int descriptor, const std::string& path) {
  struct stat info {};
  if (SysFstat(descriptor, path, info) != 0) Fail(DeviceError, path, errno);
  return static_cast<std::int64_t>(info.st_size);
}

// Refuses an open descriptor that is not a regular file (a device, a named pipe), which
// could give endless bytes or none ever.
void RequireRegularFile(int descriptor, const std::string& path) {
  struct stat info {};
  if (SysFstat(descriptor, path, info) != 0) {
    const int error = errno;
    ::close(descriptor);
    Fail(DeviceError, path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(descriptor);
    Stop(FileAccessError, path, S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file");
  }
}

std::int64_t RecordOffset(int n, int recordLength) {
  if (n < 1) Stop(BadRecordNumber);
  return static_cast<std::int64_t>(n - 1) * recordLength;
}

}  // namespace

FileCallHook SetFileCallHook(FileCallHook hook) {
  FileCallHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

// ----- RecordFile -----

RecordFile::~RecordFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// A failing open of an existing file (too many open files, no memory, no permission) is a
// stop, never a reason to create the file anew: the create would wipe every player's record.
// O_NONBLOCK keeps the open of a named pipe from waiting; the pipe is then refused. Two
// rounds cover a file that comes or goes between the lookup and the open.
void RecordFile::Open(const std::string& path, int recordLength) {
  if (descriptor_ >= 0) Close();
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (const std::optional<std::string> found = FindFile(path)) {
      const int descriptor = SysOpen(*found, O_RDWR | O_NONBLOCK);
      if (descriptor >= 0) return Adopt(descriptor, *found, recordLength);
      if (errno != ENOENT) Fail(FileAccessError, *found, errno);
    } else {
      const int descriptor = SysOpen(path, O_RDWR | O_NONBLOCK | O_CREAT | O_EXCL);
      if (descriptor >= 0) {
        Adopt(descriptor, path, recordLength);
        SyncDirectory(path);
        return;
      }
      if (errno != EEXIST) Fail(FileAccessError, path, errno);
    }
  }
  // Neither found nor made: a directory (or the like) holds the name.
  Fail(FileAccessError, path, AnythingAt(path) ? EISDIR : EEXIST);
}

void RecordFile::Adopt(int descriptor, const std::string& path, int recordLength) {
  RequireRegularFile(descriptor, path);
  descriptor_ = descriptor;
  path_ = path;
  target_ = RealPlaceOf(path);
  recordLength_ = recordLength;
}

std::int64_t RecordFile::Length() {
  if (descriptor_ < 0) Stop(DeviceError, path_, "the file is not open");
  return SizeOf(descriptor_, path_);
}

void RecordFile::Read(int n, std::span<std::uint8_t> record) {
  if (descriptor_ < 0) Stop(DeviceError, path_, "the file is not open");
  const std::int64_t offset = RecordOffset(n, recordLength_);
  std::fill(record.begin(), record.end(), std::uint8_t{0});
  ReadAt(descriptor_, path_, offset, record);
}

namespace {

// Whether both names lead to one and the same file.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// A disk with no room left, as opposed to one that fails.
bool NoRoom(int error) {
  return error == ENOSPC || error == EDQUOT;
}

// Whether the open file has no name but the one it was opened under.
bool SoleName(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) != 0 || info.st_nlink <= 1;
}

// Opens the spare for writing, or makes it. A spare is written into only when it has no
// other name: a symbolic link, or a hard link that someone made to a file of theirs (or
// the backup a player made of the save file with ln), is set aside first. Only its name
// in this directory goes; what it leads to keeps every byte, and a new spare is made with
// O_EXCL in its place. Gives -1 with errno set when neither can be opened.
int OpenSpare(const std::string& draft, mode_t mode) {
  int descriptor = SysOpen(draft, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, mode);
  if (descriptor >= 0 ? SoleName(descriptor) : errno != ELOOP) return descriptor;
  if (descriptor >= 0) ::close(descriptor);
  if (::unlink(draft.c_str()) != 0 && errno != ENOENT) Fail(FileAccessError, draft, errno);
  descriptor = SysOpen(draft, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK, mode);
  return descriptor;
}

// Writes `contents` into the draft beside the file and syncs it. The draft is the spare
// that the last commit left, the file as it stood before that commit, so writing over it
// needs no new room on the disk; only a first commit makes it anew. Gives the draft's
// descriptor, or -1 when the disk has no room for it.
int WriteDraft(const std::string& draft, std::span<const std::uint8_t> contents, mode_t mode) {
  const int descriptor = OpenSpare(draft, mode);
  if (descriptor < 0) {
    if (NoRoom(errno)) return -1;
    Fail(FileAccessError, draft, errno);
  }
  RequireRegularFile(descriptor, draft);
  errno = 0;
  bool good = WriteAt(descriptor, draft, 0, contents) == contents.size();
  // A spare longer than the new contents is cut to their length.
  if (good && SizeOf(descriptor, draft) != static_cast<std::int64_t>(contents.size()))
    good = SysFtruncate(descriptor, draft, static_cast<off_t>(contents.size())) == 0;
  good = good && SysFsync(descriptor, draft) == 0;
  if (!good) {
    const int error = errno;
    ::close(descriptor);
    ::unlink(draft.c_str());
    if (NoRoom(error)) return -1;
    Fail(DeviceError, draft, error);
  }
  return descriptor;
}

}  // namespace

// The spare and the name it passes through; a run cut off between the steps of a commit
// may leave either, which the next commit takes up again.
std::string RecordFile::DraftName() const {
  return target_ + ".new";
}

std::string RecordFile::PreviousName() const {
  return target_ + ".old";
}

void RecordFile::Write(int n, std::span<const std::uint8_t> record) {
  const RecordChange change{n, record};
  Commit(std::span(&change, 1));
}

// The rename is the moment of the commit: before it the old file is whole and untouched,
// after it the new one is whole and on disk. The old file is kept (by a second name given
// before the rename) as the next commit's spare. The directory is synced last, so that a
// power cut cannot bring the old file back once the program has gone on.
void RecordFile::Commit(std::span<const RecordChange> changes) {
  if (descriptor_ < 0) Stop(DeviceError, path_, "the file is not open");
  struct stat info {};
  if (SysFstat(descriptor_, path_, info) != 0) Fail(DeviceError, path_, errno);
  std::vector<std::uint8_t> contents(static_cast<std::size_t>(info.st_size));
  contents.resize(ReadAt(descriptor_, path_, 0, contents));
  for (const RecordChange& change : changes) {
    const auto offset = static_cast<std::size_t>(RecordOffset(change.n, recordLength_));
    if (contents.size() < offset + change.bytes.size()) contents.resize(offset + change.bytes.size(), 0);
    std::copy(change.bytes.begin(), change.bytes.end(),
              contents.begin() + static_cast<std::ptrdiff_t>(offset));
  }

  const std::string draft = DraftName(), previous = PreviousName();
  // A name that is the file itself (left by a run cut off between naming the old file and
  // the rename, and a failed commit after it) is let go, never written into.
  if (SameFile(previous, target_)) ::unlink(previous.c_str());
  if (SameFile(draft, target_)) ::unlink(draft.c_str());
  if (!AnythingAt(draft) && AnythingAt(previous)) ::rename(previous.c_str(), draft.c_str());
  const int fresh = WriteDraft(draft, contents, info.st_mode & 07777);
  if (fresh < 0) {
    // A disk full before the first spare was ever made: one record can still be written
    // in place; more than one cannot be written as one change, so none is.
    if (changes.size() != 1) Stop(DeviceError, path_, "disk full");
    WriteInPlace(changes[0].n, changes[0].bytes);
  } else {
    ::unlink(previous.c_str());
    const bool kept = ::link(target_.c_str(), previous.c_str()) == 0;
    if (SysRename(draft, target_) != 0) {
      const int error = errno;
      ::close(fresh);
      if (kept) ::unlink(previous.c_str());
      Fail(error == EIO ? DeviceError : FileAccessError, target_, error);
    }
    // The file is opened again under its name rather than kept open from the draft: some
    // file systems (the browser's in-memory one) lose track of a descriptor whose file was
    // renamed.
    ::close(fresh);
    ::close(descriptor_);
    descriptor_ = -1;
    if (kept) ::rename(previous.c_str(), draft.c_str());
    SyncDirectory(target_);
    const int reopened = SysOpen(target_, O_RDWR | O_NONBLOCK);
    if (reopened < 0) Fail(FileAccessError, target_, errno);
    RequireRegularFile(reopened, target_);
    descriptor_ = reopened;
  }
  for (const RecordChange& change : changes) ActiveBackend().RecordWritten(BareName(path_), change.n);
  ActiveBackend().FileCommitted(BareName(path_));
}

// The fallback of a full disk: the record is written in place with one positioned write
// and synced.
//
// Old or new, never a mix: a write to a regular file stops short only when the disk has no
// room for the blocks it adds (or the device fails); overwriting bytes the file already
// holds needs no new room. So when a write fails, the old bytes are put back over what it
// wrote and the file is cut back to its old length, which gives up only the blocks the
// failed write added; then the program stops with "Device I/O error". Only a device that
// refuses the putting back as well can leave part of the new record. When the sync fails,
// the kernel holds the new record and the disk the old or the new: a record of the save
// file lies inside the file's first page, which the disk takes whole.
void RecordFile::WriteInPlace(int n, std::span<const std::uint8_t> record) {
  // A save file with a second name (a backup made with ln) would take the record under
  // both; the backup must keep its bytes.
  if (!SoleName(descriptor_)) Stop(DeviceError, path_, "disk full");
  const std::int64_t offset = RecordOffset(n, recordLength_);
  const std::int64_t oldLength = SizeOf(descriptor_, path_);
  std::vector<std::uint8_t> oldBytes(record.size());
  const std::size_t oldCount = ReadAt(descriptor_, path_, offset, oldBytes);
  const std::size_t written = WriteAt(descriptor_, path_, offset, record);
  if (written < record.size()) {
    const int error = errno;
    WriteAt(descriptor_, path_, offset, std::span(oldBytes).first(std::min(written, oldCount)));
    if (offset + static_cast<std::int64_t>(written) > oldLength)
      SysFtruncate(descriptor_, path_, static_cast<off_t>(oldLength));
    SysFsync(descriptor_, path_);
    Fail(DeviceError, path_, error);
  }
  if (SysFsync(descriptor_, path_) != 0) Fail(DeviceError, path_, errno);
}

void RecordFile::Close() {
  if (descriptor_ < 0) return;
  const bool synced = SysFsync(descriptor_, path_) == 0;
  const int syncError = errno;
  const bool closed = SysClose(descriptor_, path_) == 0;
  descriptor_ = -1;
  if (!synced || !closed) Fail(DeviceError, path_, synced ? errno : syncError);
}

void RecordFile::Release() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

// ----- ExclusiveLock -----

// flock locks belong to the open file, so the lock goes with the descriptor: when the
// process ends in any way, the system lets it go.
bool ExclusiveLock::TakeBeside(const std::string& path, std::string_view lockName) {
  Release();
  const std::string place = RealPlaceOf(FindFile(path).value_or(path));
  const std::string given = PrefixOf(place) + std::string(lockName);
  const std::string lockPath = FindFile(given).value_or(given);
  // The lock is made in this directory or not at all: a symbolic link at its name would
  // have it made wherever the link leads. It is refused, not set aside, for two games
  // starting at once could each remove the lock file the other has just taken.
  const int descriptor = SysOpen(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0 && errno == ELOOP) Stop(FileAccessError, lockPath, "is a symbolic link");
  if (descriptor < 0) Fail(FileAccessError, lockPath, errno);
  RequireRegularFile(descriptor, lockPath);
  if (SysFlock(descriptor, lockPath) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      ::close(descriptor);
      return false;
    }
    if (error != ENOLCK && error != EOPNOTSUPP && error != EINVAL) {
      ::close(descriptor);
      Fail(FileAccessError, lockPath, error);
    }
  }
  descriptor_ = descriptor;
  return true;
}

void ExclusiveLock::Release() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

// ----- InputFile -----

InputFile::InputFile(const std::string& path) {
  const std::optional<std::string> found = FindFile(path);
  if (!found) {
    if (AnythingAt(path)) Fail(FileAccessError, path, EISDIR);
    Fail(FileNotFound, path, ENOENT);
  }
  const int descriptor = SysOpen(*found, O_RDONLY | O_NONBLOCK);
  if (descriptor < 0)
    Fail(errno == ENOENT || errno == ENOTDIR ? FileNotFound : FileAccessError, *found, errno);
  RequireRegularFile(descriptor, *found);
  descriptor_ = descriptor;
  path_ = *found;
}

InputFile::~InputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::size_t InputFile::Read(std::span<std::uint8_t> bytes) {
  if (descriptor_ < 0) Stop(DeviceError, path_, "the file is not open");
  const std::size_t got = ReadAt(descriptor_, path_, position_, bytes);
  position_ += static_cast<std::int64_t>(got);
  return got;
}

// Nothing was written, so nothing is lost when the close reports a failure.
void InputFile::Close() {
  if (descriptor_ < 0) return;
  SysClose(descriptor_, path_);
  descriptor_ = -1;
}

// ----- Whole files, renaming, the lookup and the directory. -----

void RenameFile(const std::string& from, const std::string& to) {
  const std::optional<std::string> found = FindFile(from);
  if (!found) Fail(FileNotFound, from, ENOENT);
  const std::string target = FindFile(to).value_or(to);
  if (SysRename(*found, target) != 0) Fail(errno == ENOENT ? FileNotFound : FileAccessError, target, errno);
  SyncDirectory(target);
  if (DirectoryOf(target) != DirectoryOf(*found)) SyncDirectory(*found);
  ActiveBackend().FileRenamed(BareName(*found), BareName(target));
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  if (!FindFile(path) && !AnythingAt(path)) return std::nullopt;
  InputFile file(path);
  std::vector<std::uint8_t> contents;
  constexpr std::size_t Chunk = 65536;
  for (;;) {
    const std::size_t start = contents.size();
    contents.resize(start + Chunk);
    const std::size_t got = file.Read(std::span(contents).subspan(start));
    contents.resize(start + got);
    if (got < Chunk) return contents;
  }
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string draft = path + ".new";
  const int descriptor = SysOpen(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (descriptor < 0) Fail(FileAccessError, draft, errno);
  const bool written =
      WriteAt(descriptor, draft, 0, bytes) == bytes.size() && SysFsync(descriptor, draft) == 0;
  const int writeError = errno;
  const bool closed = SysClose(descriptor, draft) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    ::unlink(draft.c_str());
    Fail(DeviceError, path, error);
  }
  if (SysRename(draft, path) != 0) {
    const int error = errno;
    ::unlink(draft.c_str());
    Fail(FileAccessError, path, error);
  }
  SyncDirectory(path);
}

std::string FileExists(const std::string& path) {
  const std::optional<std::string> found = FindFile(path);
  return found ? BareName(*found) : std::string();
}

std::string CurrentDirectory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) Stop(FileAccessError, "the current directory", PlainReason(error.value()));
  return directory.string();
}

void ChangeDirectory(const std::string& directory) {
  if (::chdir(directory.c_str()) == 0) return;
  const int error = errno;
  if (error == ENOENT) Stop(FileNotFound, directory, "no such directory");
  Stop(FileAccessError, directory, error == ENOTDIR ? "not a directory" : PlainReason(error));
}

std::string DirectoryPrefix(const std::string& directory) {
  if (!directory.empty() && directory.back() == '/') return directory;
  return directory + "/";
}

}  // namespace vk
