#pragma once
// One rolled steel profile, as the sibling steel-profile tool leaves it in the
// job folder for a capping beam, a strut row or the wall's steel section, and
// what each of those takes from it.
//
// The program only reads these files; one record per file, 176 bytes.

#include <array>
#include <cstdint>
#include <string>

class StatusFile;
class ZuReader;

inline constexpr const char* kFileProfiloCordolo = "_Cprofilato.bin";
inline constexpr const char* kFileProfiloPuntone = "_Pprofilato.bin";
inline constexpr const char* kFileProfiloSezione = "_Sprofilato.bin";

class cProfilato {
 public:
  static constexpr std::size_t kStoredSize = 176;
  static constexpr std::size_t kNomeSize = 64;
  static constexpr int kNumeroValori = 13;
  // The values the program uses, by position; the others are only carried.
  static constexpr int kB = 0;     // outer width, mm
  static constexpr int kH = 1;     // outer height, mm
  static constexpr int kArea = 5;  // cm2
  static constexpr int kJx = 7;    // second moments of area, cm4
  static constexpr int kJy = 8;
  static constexpr int kWx = 9;    // section moduli, cm3
  static constexpr int kWy = 10;

  std::string Nome;  // UTF-8
  std::array<double, kNumeroValori> Valori{};
  std::int32_t IndiceDatabase = -1;  // -1: not from the tool's database
  std::int32_t Orientamento = 0;     // set by the profile tool when the profile is turned; see AsseX

  // Reads a whole record into a fresh one and takes it only when it is
  // complete with finite values; otherwise nothing changes.
  bool Read(ZuReader& r);
  // True when the section takes its x values (Jx, Wx): when Jx is the larger
  // second moment, or, with Orientamento set (the profile turned), the
  // smaller one. Equal moments take the y values.
  bool AsseX() const;
};

// What a capping beam takes: section modulus (cm3), base and height (cm),
// area (cm2); about the x axis (AsseX) the base is the profile's height.
struct ProfiloCordolo {
  double modulo = 0, base = 0, altezza = 0, area = 0;
};
ProfiloCordolo DatiCordolo(const cProfilato& p);

// What a strut row takes: area (cm2), second moment (cm4), section modulus
// (cm3). The second moment is the larger one, or the smaller when
// Orientamento is set; the modulus follows AsseX.
struct ProfiloPuntone {
  double area = 0, inerzia = 0, modulo = 0;
};
ProfiloPuntone DatiPuntone(const cProfilato& p);

// What the wall's steel section takes: second moment (cm4), section modulus
// (cm3), element width and height (cm), area (cm2). The wall bends about the
// axis of the larger second moment when Orientamento is 0, of the smaller
// one otherwise; with equal moments about the y axis. Modulus, width and
// height follow that axis (the x axis: Wx, b as width, h as height).
struct ProfiloSezione {
  double inerzia = 0, modulo = 0, larghezza = 0, altezza = 0, area = 0;
};
ProfiloSezione DatiSezione(const cProfilato& p);

// Reads the profile file `nomeFile` of the job folder into `p` and says
// "Importato profilato <name>". A missing or malformed file is said so
// instead, one that cannot be read with the path and why on a line below,
// and leaves `p` as it was; so does the file of another job's folder put at
// the job folder's path (LetturaDalLavoroConsentita). Returns 1 or 0.
int ImportaProfilato(const StatusFile& status, const std::string& nomeFile, cProfilato& p);
