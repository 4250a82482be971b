#pragma once
// The seismic data of the construction site: position, type, use class and
// lives of the works, the grid points of the interpolation and the site
// parameters of the four limit states.
//
// A sibling seismic tool fills the record and writes it into "QuakeTab.bin"
// in the job folder; the program reads that file on request and writes it
// when it makes a job out of a bare data file. The project data file keeps
// the record too, in its in-memory field order, which differs from the
// file's: the limit states come last in memory and before the texts on file.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/Zu_types.h"

class StatusFile;
class ZuReader;
class ZuWriter;

inline constexpr const char* kFileQuakeTab = "QuakeTab.bin";

class cQuakeTaba {
 public:
  static constexpr std::size_t kStoredSize = 416;  // either field order
  static constexpr std::size_t kTestoSize = 64;
  static constexpr int kNumeroStatiLimite = 4;
  static constexpr int kValoriStatoLimite = 5;
  // The limit-state records the seismic options read, and where the site
  // values sit in each: ag (m/s2), F0 and Tc* (s) are its last three values.
  static constexpr int kStatoSLU = 2;
  static constexpr int kStatoSLE = 1;
  static constexpr int kValoreAg = 2;
  static constexpr int kValoreF0 = 3;
  static constexpr int kValoreTc = 4;

  std::int32_t VitaNominale = 50;  // years
  std::int32_t ClasseUso = 1;      // 0 to 3, labels TestoClasseUso
  std::int32_t TipoOpera = 1;      // 0 to 2, labels TestoTipoOpera
  std::int32_t VitaRiferimento = 50;  // years
  static constexpr std::int32_t kPuntoAssente = -1;  // a grid point unset
  std::array<std::int32_t, 4> PuntiReticolo{kPuntoAssente, kPuntoAssente, kPuntoAssente, kPuntoAssente};
  double Latitudine = 0.0;   // degrees
  double Longitudine = 0.0;  // degrees
  cPoint2D Punto;            // carried for the seismic tool, unused here
  std::string Comune;        // UTF-8; at most 63 bytes once encoded on file
  std::string Regione;
  std::string Provincia;
  std::array<std::array<double, kValoriStatoLimite>, kNumeroStatiLimite> StatiLimite{};

  void Assign(const cQuakeTaba& other) { *this = other; }
  // 1 when the site has no position: either coordinate below 0.001, so a
  // site in the southern or western hemisphere counts as none.
  int IsPosizioneNulla() const;

  // The order of "QuakeTab.bin".
  void Write(ZuWriter& w) const;
  // Reads a whole record in the order of "QuakeTab.bin" into a fresh record
  // and takes it only when it is complete and sane (finite numbers, use class
  // and type of works among their labels); otherwise nothing changes.
  bool Read(ZuReader& r);

  // The in-memory order, as the project data file keeps the record. A
  // project's record is taken whole when its numbers are finite: a use
  // class or type of works no label names is told with the project's other
  // values outside their ranges (ValoriFuoriLimiti), and the documents
  // print none for it.
  void WriteImmagine(ZuWriter& w) const;
  bool ReadImmagine(ZuReader& r);

  friend bool operator==(const cQuakeTaba&, const cQuakeTaba&) = default;

 private:
  bool Valido() const;
  bool Finito() const;
};

// The project's site record.
extern cQuakeTaba ParametriSito;

// The labels of the use class and of the type of works, in Italian (the
// windows show them so in both interface languages) or in English (an
// English report); empty out of range.
const char* TestoClasseUso(int classe, bool inglese = false);
const char* TestoTipoOpera(int tipo, bool inglese = false);

// Reads the job folder's "QuakeTab.bin" into `sito`. A missing or malformed
// file is said so to the user, one that cannot be read ("Impossibile leggere
// il file <path>: <reason>") with why, and leaves `sito` as it was; so does
// the file of another job's folder put at the job folder's path
// (LetturaDalLavoroConsentita). Returns 1 or 0.
int ImportaParametriSito(const StatusFile& status, cQuakeTaba& sito);
// Writes `sito` into the job folder's "QuakeTab.bin", atomically. Returns 1,
// or 0 with the reason in `error` (the old file, if any, is kept); the
// file of another job's folder put at the open job's path is not written,
// and the user is told why (ScritturaNelLavoro).
int SalvaParametriSito(const StatusFile& status, const cQuakeTaba& sito, std::string* error = nullptr);
