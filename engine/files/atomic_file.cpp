#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace eng {
namespace {

std::mutex fault_mutex;
std::function<bool(std::string_view)> fault_hook;

bool fault_at(std::string_view stage) {
  std::function<bool(std::string_view)> hook;
  {
    std::lock_guard lock(fault_mutex);
    hook = fault_hook;
  }
  return hook && hook(stage);
}

bool fail(std::string* error, std::string_view what, const std::filesystem::path& p, int err) {
  if (error) {
    *error =
        std::string(what) + " " + p.string() + ": " + (err ? std::strerror(err) : "injected fault");
  }
  return false;
}

// Creates a fresh temporary beside the target; O_EXCL keeps two writers (or a
// stale temporary from a crash) from sharing one.
int open_temporary(const std::filesystem::path& target, std::filesystem::path& tmp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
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

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the file is already in place then, so this is best effort.
void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void set_atomic_write_fault(std::function<bool(std::string_view stage)> fault) {
  std::lock_guard lock(fault_mutex);
  fault_hook = std::move(fault);
}

bool write_file_atomic(const std::filesystem::path& p, std::string_view bytes, std::string* error) {
  if (fault_at("open")) return fail(error, "cannot create a temporary for", p, 0);
  std::filesystem::path tmp;
  int fd = open_temporary(p, tmp);
  if (fd < 0) return fail(error, "cannot create a temporary for", p, errno);

  auto abandon = [&](std::string_view what, int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(error, what, p, err);
  };

  if (fault_at("write")) {
    write_all(fd, bytes.substr(0, bytes.size() / 2));  // a write cut short
    return abandon("cannot write", 0);
  }
  if (!write_all(fd, bytes)) return abandon("cannot write", errno);
  if (fault_at("flush")) return abandon("cannot sync", 0);
  if (::fsync(fd) != 0) return abandon("cannot sync", errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return fail(error, "cannot close", p, err);
  }
  const bool injected = fault_at("rename");
  if (injected || ::rename(tmp.c_str(), p.c_str()) != 0) {
    int err = injected ? 0 : errno;
    ::unlink(tmp.c_str());
    return fail(error, "cannot replace", p, err);
  }
  sync_folder(p.parent_path());
  return true;
}

std::optional<std::string> read_file(const std::filesystem::path& p) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;  // e.g. a folder by that name
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace eng
