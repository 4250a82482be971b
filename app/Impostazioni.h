#pragma once
// What is kept per installation rather than per project: the interface
// language, the background and tool-bar gradient, the window colour, the
// switch "Disattiva estensione file" and the report styles in the binary
// settings file "qorE16.ini", and the recent projects in the text file
// "qor16.rfi". Both live in the user's configuration folder,
// $XDG_CONFIG_HOME/qor16 (else ~/.config/qor16).
//
// Settings file, little-endian, no header: int32 language, the 20-byte
// OPZIONI_SFONDO, int32 window colour, int32 "Disattiva estensione file",
// then the report-style block: int32 count, that many 1096-byte styles,
// int32 column format. A file cut short keeps what it holds: every field
// that is not there whole keeps the value it had. A style count outside 0
// to 20 keeps the styles as they were (and whatever was read before it), and
// a language other than 0 or 1 the current one.
//
// Recent list: one path per line, newest first, UTF-8; a file that is not
// valid UTF-8 is read as Windows-1252, as older installations wrote it. A
// path holding a line break is not written.
//
// Either file larger than a legal one can be is refused unread and told.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Sfondo.h"

inline constexpr const char* kFileImpostazioni = "qorE16.ini";
inline constexpr const char* kFileRecenti = "qor16.rfi";
// The recent list after every update keeps at most this many entries.
inline constexpr std::size_t kMaxRecenti = 16;

// The report-style block as the settings file holds it: the styles' stored
// bytes and the column-format choice. The report styles take it at start
// and give it back before every write (Agganci, app/Comandi.h).
struct STILI_RELAZIONE {
  static constexpr std::size_t kStileSize = 1096;
  static constexpr std::int32_t kMaxStili = 20;

  std::vector<std::vector<std::uint8_t>> stili;  // each kStileSize bytes
  std::int32_t formatoColonne = 1;

  // The block as the settings file holds it: count, styles, column format.
  std::vector<std::uint8_t> Blocco() const;
  friend bool operator==(const STILI_RELAZIONE&, const STILI_RELAZIONE&) = default;
};

struct IMPOSTAZIONI {
  std::int32_t lingua = 0;
  OPZIONI_SFONDO opzioniSfondo;
  TColor coloreFinestra = kColoreFaccia;
  std::int32_t disattivaEstensione = 0;  // 1: file dialogs add no extension
  STILI_RELAZIONE stiliRelazione;
  friend bool operator==(const IMPOSTAZIONI&, const IMPOSTAZIONI&) = default;
};

enum class EsitoLettura {
  Completa,        // every field was there
  Corta,           // the file ended early; the fields past its end kept their values
  StiliNonValidi,  // the style count was out of range; the styles were kept
};

// Reads the settings file's bytes over `impostazioni`.
EsitoLettura LeggiImpostazioniDa(std::span<const std::uint8_t> bytes, IMPOSTAZIONI& impostazioni);
std::vector<std::uint8_t> ScriviImpostazioniIn(const IMPOSTAZIONI& impostazioni);

// The recent list's lines (a last line break adds no empty entry).
std::vector<std::string> LeggiRecentiDa(std::string_view bytes);
std::string ScriviRecentiIn(const std::vector<std::string>& recenti);

// The configuration folder of the program, without a final '/'.
std::string CartellaImpostazioni();
std::string PathImpostazioni();
std::string PathRecenti();

// The installation's settings; the language lives in Lingua, which the
// reading sets and the writing takes.
extern IMPOSTAZIONI Impostazioni;
// The recent projects, newest first; none until the recent list was read or
// a project was opened or saved.
extern std::optional<std::vector<std::string>> ListaRecenti;

// Reads the settings file and the recent list when they exist; the language
// goes to Lingua, the style block (as read, or as it was without a file) to
// the report styles. An out-of-range style count is told to the user once.
void LeggiImpostazioni();
// Takes the report styles back into the style block, then writes both files
// atomically (the folder is made when missing); a recent list that does not
// exist is not written. Another copy of the program may have written them
// since this one read or wrote them: then each file takes what this copy
// changed since (a setting, a report style, a project opened or taken out
// of the list) over what it holds, and the recent list in memory becomes
// the one written. False, with the reason in `errore`, when a file could
// not be written.
bool SalvaImpostazioni(std::string* errore = nullptr);
// Puts `path` first in the recent list (made when missing), dropping the
// first equal entry (paths compare exactly: Linux paths are case-sensitive)
// and the oldest past kMaxRecenti.
void AggiungiRecente(const std::string& path);
// Takes `path` out of the recent list; nothing when it is not there.
void RimuoviRecente(const std::string& path);
