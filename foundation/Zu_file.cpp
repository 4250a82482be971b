#include "foundation/Zu_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void SetError(std::string* error, const std::string& what, const std::string& path) {
  if (error) *error = what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

}  // namespace

bool LoadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error, std::size_t maxSize) {
  bytes.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    SetError(error, "cannot open", path);
    return false;
  }
  // Room for the file's size and one byte more, so reading a file that has
  // not grown ends without regrowing the buffer (which would copy it whole);
  // a file that grows meanwhile is read on in chunks, up to the bound.
  struct stat st {};
  const bool sized = ::fstat(::fileno(f), &st) == 0 && st.st_size >= 0;
  bool tooLarge = sized && std::uintmax_t(st.st_size) > maxSize;
  if (sized && !tooLarge) bytes.reserve(std::size_t(st.st_size) + 1);
  std::size_t size = 0;
  std::size_t n = 0;
  while (!tooLarge) {
    if (bytes.capacity() == size) bytes.reserve(size + 65536);
    bytes.resize(bytes.capacity());
    n = std::fread(bytes.data() + size, 1, bytes.size() - size, f);
    size += n;
    tooLarge = size > maxSize;
    if (n == 0) break;
  }
  bytes.resize(size);
  const bool ok = !tooLarge && !std::ferror(f);
  if (tooLarge) {
    errno = EFBIG;
    SetError(error, "cannot read", path);
  } else if (!ok) {
    SetError(error, "cannot read", path);
  }
  std::fclose(f);
  if (!ok) {
    bytes.clear();
    bytes.shrink_to_fit();
  }
  return ok;
}

bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  std::string tmp = path + ".tmpXXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    SetError(error, "cannot create a temporary file for", path);
    return false;
  }
  // mkstemp makes the file 0600; a project file should have the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) SetError(error, "cannot write", path);
  const bool closed = ::close(fd) == 0;
  if (written && !closed) SetError(error, "cannot write", path);
  if (!written || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (written && closed) SetError(error, "cannot replace", path);
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}
