#pragma once
// Whole-file reading and atomic saving. Binary files are read into memory and
// parsed with ZuReader; they are built in memory with ZuWriter and saved here.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the whole file. On failure returns false and says why in `error`.
bool LoadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

// Writes `bytes` to a temporary file in the same folder, checks every write,
// flushes it to disk and renames it over `path`. On any failure the old file
// is left as it was, the temporary file is removed and false is returned.
bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string* error = nullptr);
