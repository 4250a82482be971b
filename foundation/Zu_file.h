#pragma once
// Whole-file reading and atomic saving. Binary files are read into memory and
// parsed with ZuReader; they are built in memory with ZuWriter and saved here.

#include <cstddef>
#include <cstdint>
#include <optional>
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
//
// A `path` that is a symbolic link is followed: its final target is replaced
// and the link stays. An existing target keeps its permission bits; one its
// user may not write is refused (EACCES) and left alone, as a plain write
// would be. Temporary files of the same target that a killed save left
// behind are removed first; a save in progress keeps its own locked, so a
// second copy of the program never removes it.
bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string* error = nullptr);

// Whether `nome` (a file name without its folder) has the form of
// SaveFileAtomic's temporary files: a name, ".tmp", six letters or digits.
bool IsFileTemporaneo(const std::string& nome);

// What tells one state of a file on disk from another: its identity (device
// and inode; an atomic save makes a new one), its size and its modification
// time to the nanosecond.
struct StatoFile {
  std::uint64_t dispositivo = 0;
  std::uint64_t inode = 0;
  std::uint64_t dimensione = 0;
  std::int64_t secondi = 0;
  std::int64_t nanosecondi = 0;

  friend bool operator==(const StatoFile&, const StatoFile&) = default;
};

// The state of the file at `path`, a link followed; nothing when there is no
// such file.
std::optional<StatoFile> GetStatoFile(const std::string& path);
