#pragma once
// A scratch folder of this fuzzing process under the temporary folder: made
// on first use, removed with what it holds when the run ends, so runs leave
// nothing behind. A crash or a kill, which end the process without its exit
// handlers, leave it.

#include <unistd.h>

#include <filesystem>
#include <string>

inline const std::filesystem::path& CartellaFuzz() {
  struct Cartella {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("qor_fuzz_" + std::to_string(::getpid()));
    Cartella() { std::filesystem::create_directories(path); }
    ~Cartella() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Cartella cartella;
  return cartella.path;
}
