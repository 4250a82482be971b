#pragma once
// Files as large as a damaged or hostile one may be, made sparse so that
// they cost no disk, and what reading one costs the process: the bytes it
// read and how far its resident memory peaked above where it stood. Both
// are counts, not times, so a loaded machine changes neither.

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
  double megabyteLetti = 0;  // bytes the process read through read calls
  double megabyte = 0;       // peak resident memory above the start
};

// A numeric field of a /proc/self file (0 when missing).
inline long long CampoProc(const char* file, std::string_view campo) {
  std::ifstream stato(file);
  for (std::string riga; std::getline(stato, riga);)
    if (riga.starts_with(campo)) return std::stoll(riga.substr(campo.size()));
  return 0;
}

template <class F>
CostoLettura Misura(F&& leggi) {
  // Writing 5 here resets the peak (VmHWM) to the current resident size.
  std::ofstream("/proc/self/clear_refs") << "5";
  const long long prima = CampoProc("/proc/self/status", "VmRSS:");
  const long long lettiPrima = CampoProc("/proc/self/io", "rchar:");
  leggi();
  const long long letti = CampoProc("/proc/self/io", "rchar:") - lettiPrima;
  return {double(letti) / (1024.0 * 1024.0), double(CampoProc("/proc/self/status", "VmHWM:") - prima) / 1024.0};
}
