#pragma once
// Whole-file reading and atomic saving. Binary files are read into memory and
// parsed with ZuReader; they are built in memory with ZuWriter and saved here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the whole file. On failure returns false and says why in `error`.
// A file larger than `maxSize` (its size taken before reading, and again
// while reading, for a file that grows) is refused unread with EFBIG, so a
// reader bounded by what a legal file can hold never allocates for more.
bool LoadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
              std::size_t maxSize = SIZE_MAX);

// Writes `bytes` to a temporary file in the same folder (the target's name
// with ".tmp" and six letters, the name cut short when a long one would not
// leave room for them), checks every write,
// flushes it to disk and renames it over `path`. On any failure the old file
// is left as it was, the temporary file is removed and false is returned.
bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string* error = nullptr);
