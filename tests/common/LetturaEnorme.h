#pragma once
// Files as large as a damaged or hostile one may be, made sparse so that
// they cost no disk, and what reading one costs the process: the time taken
// and how far its resident memory peaked above where it stood.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

inline constexpr std::uintmax_t kUnGiB = std::uintmax_t(1) << 30;

// `inizio` at the start, zeros after it up to `dimensione` bytes.
inline void FileSparso(const std::filesystem::path& file, std::uintmax_t dimensione,
                       std::string_view inizio = {}) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << inizio;
  std::filesystem::resize_file(file, dimensione);
}

struct CostoLettura {
  double secondi = 0;
  double megabyte = 0;  // peak resident memory above the start
};

// A field of /proc/self/status in KiB (0 when missing).
inline long KibStato(std::string_view campo) {
  std::ifstream stato("/proc/self/status");
  for (std::string riga; std::getline(stato, riga);)
    if (riga.starts_with(campo)) return std::stol(riga.substr(campo.size()));
  return 0;
}

template <class F>
CostoLettura Misura(F&& leggi) {
  // Writing 5 here resets the peak (VmHWM) to the current resident size.
  std::ofstream("/proc/self/clear_refs") << "5";
  const long prima = KibStato("VmRSS:");
  const auto t0 = std::chrono::steady_clock::now();
  leggi();
  const std::chrono::duration<double> durata = std::chrono::steady_clock::now() - t0;
  return {durata.count(), double(KibStato("VmHWM:") - prima) / 1024.0};
}
