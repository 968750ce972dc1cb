#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

namespace eng {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

std::mutex fault_mutex;
std::function<bool(std::string_view, const std::filesystem::path&)> write_fault;
std::function<int(const std::filesystem::path&)> read_fault;

bool fault_at(std::string_view stage, const std::filesystem::path& target) {
  std::function<bool(std::string_view, const std::filesystem::path&)> hook;
  {
    std::lock_guard lock(fault_mutex);
    hook = write_fault;
  }
  return hook && hook(stage, target);
}

int injected_read_error(const std::filesystem::path& p) {
  std::function<int(const std::filesystem::path&)> hook;
  {
    std::lock_guard lock(fault_mutex);
    hook = read_fault;
  }
  return hook ? hook(p) : 0;
}

// What the file at a path is, when it is not one the game reads or replaces.
std::string not_a_file(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
}

bool fail(std::string* error, std::string_view what, const std::filesystem::path& p, int err) {
  if (error) {
    *error =
        std::string(what) + " " + p.string() + ": " + (err ? std::strerror(err) : "injected fault");
  }
  return false;
}

// A name for a temporary beside the target, which the next start clears
// away if this process dies holding it (see remove_stale_temporaries).
std::filesystem::path temporary_for(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path tmp = target;
  tmp += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return tmp;
}

// Creates a fresh temporary beside the target; O_EXCL keeps two writers (or a
// stale temporary from a crash) from sharing one.
int open_temporary(const std::filesystem::path& target, std::filesystem::path& tmp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = temporary_for(target);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A second name for the file at `target`, under a temporary's name, so that
// it can be put back after the target was replaced. Empty when the target is
// no regular file or the file system makes no such links.
std::filesystem::path link_old_file(const std::filesystem::path& target) {
  if (struct stat st; ::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path old = temporary_for(target);
    if (::link(target.c_str(), old.c_str()) == 0) return old;
    if (errno != EEXIST) return {};
  }
  return {};
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; 0 or the errno of the failure. A file
// system that cannot sync a folder at all (EINVAL) has nothing to make
// durable that way.
int sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return err;
}

// The process id in a temporary's name ("<target>.tmp-<pid>-<n>"), or -1 when
// the name is not one of ours.
long temporary_owner(std::string_view name) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark == 0) return -1;
  std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return -1;
  const std::string_view pid = rest.substr(0, dash), serial = rest.substr(dash + 1);
  if (pid.find_first_not_of("0123456789") != std::string_view::npos ||
      serial.find_first_not_of("0123456789") != std::string_view::npos) {
    return -1;
  }
  long owner = -1;
  auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), owner);
  return ec == std::errc() && end == pid.data() + pid.size() && owner > 0 ? owner : -1;
}

bool runs(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// How far a replacement went.
enum class Replaced {
  kNo,          // the old file is untouched
  kNotDurably,  // the new file is in place, but its folder did not sync
  kYes,
};

Replaced replace_file(const std::filesystem::path& p, std::string_view bytes, std::string* error) {
  // rename() would put a file in place of a FIFO or a device without a word.
  if (struct stat st; ::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (error) *error = "cannot replace " + p.string() + ": it " + not_a_file(st);
    return Replaced::kNo;
  }
  if (fault_at("open", p)) {
    fail(error, "cannot create a temporary for", p, 0);
    return Replaced::kNo;
  }
  std::filesystem::path tmp;
  int fd = open_temporary(p, tmp);
  if (fd < 0) {
    fail(error, "cannot create a temporary for", p, errno);
    return Replaced::kNo;
  }

  auto abandon = [&](std::string_view what, int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    fail(error, what, p, err);
    return Replaced::kNo;
  };

  if (fault_at("write", p)) {
    write_all(fd, bytes.substr(0, bytes.size() / 2));  // a write cut short
    return abandon("cannot write", 0);
  }
  if (!write_all(fd, bytes)) return abandon("cannot write", errno);
  if (fault_at("flush", p)) return abandon("cannot sync", 0);
  if (::fsync(fd) != 0) return abandon("cannot sync", errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    fail(error, "cannot close", p, err);
    return Replaced::kNo;
  }
  const bool injected = fault_at("rename", p);
  if (injected || ::rename(tmp.c_str(), p.c_str()) != 0) {
    int err = injected ? 0 : errno;
    ::unlink(tmp.c_str());
    fail(error, "cannot replace", p, err);
    return Replaced::kNo;
  }
  // The new file is in place but may not outlive a power cut: the caller
  // must not count it as saved.
  int err = fault_at("sync folder", p) ? -1 : sync_folder(p.parent_path());
  if (err != 0) {
    fail(error, "cannot sync the folder of", p, err < 0 ? 0 : err);
    return Replaced::kNotDurably;
  }
  return Replaced::kYes;
}

// Puts the old `first` back after it was replaced: its second name goes back
// in place, or the new file goes when there was none. False when that fails.
bool put_back(const std::filesystem::path& first, bool had_first,
              const std::filesystem::path& old) {
  const bool back = had_first ? !old.empty() && ::rename(old.c_str(), first.c_str()) == 0
                              : ::unlink(first.c_str()) == 0;
  sync_folder(first.parent_path());
  return back;
}

}  // namespace

void set_atomic_write_fault(std::function<bool(std::string_view stage)> fault) {
  if (!fault) {
    set_atomic_write_fault_on({});
    return;
  }
  set_atomic_write_fault_on(
      [fault = std::move(fault)](std::string_view stage, const std::filesystem::path&) {
        return fault(stage);
      });
}

void set_atomic_write_fault_on(
    std::function<bool(std::string_view stage, const std::filesystem::path& target)> fault) {
  std::lock_guard lock(fault_mutex);
  write_fault = std::move(fault);
}

void set_read_fault(std::function<int(const std::filesystem::path& p)> fault) {
  std::lock_guard lock(fault_mutex);
  read_fault = std::move(fault);
}

bool write_file_atomic(const std::filesystem::path& p, std::string_view bytes, std::string* error) {
  return replace_file(p, bytes, error) == Replaced::kYes;
}

bool write_pair_atomic(const std::filesystem::path& first, std::string_view first_bytes,
                       const std::filesystem::path& second, std::string_view second_bytes,
                       std::string* error) {
  std::error_code ec;
  const bool had_first = std::filesystem::exists(first, ec);
  const std::filesystem::path old = link_old_file(first);
  const auto forget_old = [&old] {
    if (!old.empty()) ::unlink(old.c_str());
  };
  const Replaced a = replace_file(first, first_bytes, error);
  if (a == Replaced::kNo) {
    forget_old();
    return false;
  }
  if (a == Replaced::kYes) {
    const Replaced b = replace_file(second, second_bytes, error);
    if (b != Replaced::kNo) forget_old();
    if (b == Replaced::kYes) return true;
    if (b == Replaced::kNotDurably) return false;  // both new, if not for certain
  }
  if (!put_back(first, had_first, old) && error) {
    *error += "; the new " + first.filename().string() + " could not be taken back";
  }
  return false;
}

FileRead read_file_at_most(const std::filesystem::path& p, std::size_t max_bytes) {
  FileRead r;
  auto failed = [&](FileRead::Status status, std::string why) {
    r.status = status;
    r.error = p.string() + ": " + why;
    return r;
  };
  if (const int err = injected_read_error(p); err != 0) {
    return failed(FileRead::Status::kFailed, std::strerror(err));
  }
  // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and is
  // then refused below.
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT) return failed(FileRead::Status::kMissing, std::strerror(err));
    return failed(FileRead::Status::kFailed, std::strerror(err));
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return failed(FileRead::Status::kFailed, std::strerror(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return failed(FileRead::Status::kNotAFile, not_a_file(st));
  }
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    ::close(fd);
    return failed(FileRead::Status::kTooLarge,
                  "larger than " + std::to_string(max_bytes) + " bytes");
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return failed(FileRead::Status::kFailed, std::strerror(err));
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > max_bytes) {  // grew while it was read
      ::close(fd);
      return failed(FileRead::Status::kTooLarge,
                    "larger than " + std::to_string(max_bytes) + " bytes");
    }
  }
  ::close(fd);
  r.status = FileRead::Status::kOk;
  r.bytes = std::move(out);
  return r;
}

std::optional<std::string> read_file(const std::filesystem::path& p) {
  FileRead r = read_file_at_most(p, static_cast<std::size_t>(-1));
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

std::string unusable_folder(const std::filesystem::path& p) {
  auto refused = [](std::string_view what, int err) {
    return std::string(what) + " (" + std::strerror(err) + ")";
  };
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) return refused("it cannot be reached", errno);
  if (S_ISREG(st.st_mode)) return "it is a file, not a folder";
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  int err = injected_read_error(p);
  // AT_EACCESS: the rights this process has, which are what its opens get.
  if (err == 0 && ::faccessat(AT_FDCWD, p.c_str(), X_OK, AT_EACCESS) != 0) err = errno;
  if (err != 0) return refused("its files may not be read", err);
  if (::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) != 0) {
    return refused("no file may be written in it", errno);
  }
  return {};
}

int remove_stale_temporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    const long owner = temporary_owner(it->path().filename().string());
    if (owner < 0 || !it->is_regular_file(ec)) continue;
    if (owner != static_cast<long>(::getpid()) && runs(owner)) continue;  // still writing
    std::error_code rm;
    if (std::filesystem::remove(it->path(), rm)) ++removed;
  }
  return removed;
}

}  // namespace eng
