#pragma once
// The writer of one calculation report in RTF.
//
// Everything is written straight into the file, in document order, with no
// document model in memory. Chapters hand the writer RTF fragments in UTF-8
// (control words, groups, the Greek letters themselves); the writer encodes
// them for the file (TestoRtf.h) and owns the only path to it: there is no
// file stream to write around it. Text from the user or from a file must go
// through TestoRtf before it becomes part of a fragment.
//
// The report is written as the project is: into a file of its folder put in
// place whole only when every byte was written, so a failed generation
// never leaves a truncated report where the earlier one was. The document
// and the files attached to it in its folder are made and put in place
// through one handle on that folder, opened when the report starts: a
// folder moved meanwhile gets them all wherever it now is, and another
// folder put at its path is never written into. Write errors are latched
// and reported by Chiudi.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/FormatoF.h"
#include "report/Gestionerelazione_stili.h"

class CartellaAperta;
class FileAtomico;

// Lengths on the report page are millimetres; RTF wants twips.
inline constexpr double TWIPS_PER_MM = 56.7;
// The usable width of a report line, in millimetres.
inline constexpr int LARGHEZZA_RIGA_MM = 170;

// Millimetres to twips, rounded half up.
std::int32_t TwipsDaMm(int mm);

class GeneratoreRelazione {
 public:
  // Without a file: writes nothing. For callers that only need the report
  // object's queries.
  GeneratoreRelazione();
  // Starts the report at `percorso` and writes the document head with the
  // styles of OpzioniFormato. `sigla` is the product tag of the page header; `titolo`,
  // when not empty, replaces the page header's title ("Relazione di calcolo",
  // "Calculation report", "Esportazione dati" for the data export, whose
  // numbers ScriviF prints "N.D." where the report prints "--"). When the
  // file cannot be created the user is told which and why, ok is false and
  // the object stays without a file.
  GeneratoreRelazione(bool& ok, const std::string& percorso, std::string_view sigla, bool inglese,
                      bool esportazione, std::string_view titolo = {});
  // A report the owner did not close is dropped without a word: the file
  // at its path stays as it was.
  ~GeneratoreRelazione();
  GeneratoreRelazione(const GeneratoreRelazione&) = delete;
  GeneratoreRelazione& operator=(const GeneratoreRelazione&) = delete;

  bool HaFile() const { return file_ != nullptr; }
  bool Inglese() const { return inglese_; }
  // The RTF prefix of style `stile` (0 to 19) as built when the file was
  // opened: font, colour, alignment (styles 0 to 16), size and attributes.
  // Chapters open "{" + prefix to apply styles 0, 15 and 19.
  const std::string& Prefisso(int stile) const;

  // Appends an RTF fragment (UTF-8) at the end of the file.
  void Scrivi(std::string_view frammento);
  // Appends a fragment made from a printf-style format (FormatoF.h).
  template <class... Args>
  void ScriviF(FormatoF<std::type_identity_t<Args>...> formato, const Args&... args) {
    const std::array<formato_f::Argomento, sizeof...(Args)> argomenti{formato_f::ArgomentoDi(args)...};
    Scrivi(formato_f::Formatta(formato.Testo(), argomenti, nonStampabile_));
  }
  // A file that goes with the document (a table it tells the user to
  // upload): `testo` is written to `path` when the report is closed, and
  // put in place only with the document; in the document's folder, through
  // the document's own handle on it.
  void Allega(std::string path, std::string testo);
  // A file that goes with the document but has nowhere to go (`motivo`, a
  // sentence for the user): the report is then put in place no more than
  // the files that go with it.
  void AllegatoImpossibile(std::string motivo);
  // Puts the report and the files attached to it in place, all or none:
  // each is written whole to its temporary file and flushed to disk first;
  // only when every one is does any go in place, the attached files before
  // the document, so that a kill between two renames leaves at worst new
  // attached files beside the old document, never the new document beside
  // old ones. True when every file is in place where it was asked for. A
  // folder moved, replaced or deleted meanwhile is told, with where the
  // files now are (and then false, though they went in place whole).
  // Otherwise the user is told
  // each file that failed and why ("Errore di scrittura della relazione."),
  // and what stays as it was: the report, and "Nessuno dei file che la
  // accompagnano è stato sostituito." (or those that were, when a rename
  // itself failed). The owner writes the document's closing "\par}" first.
  // False without a file.
  bool Chiudi();
  // A heading with a bookmark, remembered for the index. `livello` is -1
  // (style "Stile NO") or 0 to 12 (style "Titolo 01" to "Titolo 13"); a
  // level outside is taken as the nearest. A level-0 heading with
  // `nuovaPagina` not 0 starts a new page.
  void WriteTitolo(std::string_view titolo, int livello, int nuovaPagina);
  // The index page: a TOC field over the levels used and one hyperlinked
  // line per heading, in the order written. Once, after the last chapter.
  void WriteIndice();
  // Opens a kept paragraph group: 0 justified, 1 left, 2 centre, 3 right;
  // another value writes nothing.
  void BeginParagrafo(int allineamento);
  void EndParagrafo();
  // Opens a group of tab stops of one kind (0 left, 1 centre, 2 right; any
  // other kind gives plain stops) at the positions in millimetres. A -1
  // ends the positions early, as the first is always taken.
  void BeginTab(int tipo, std::initializer_list<int> posizioni);
  // The same with one kind letter per stop ("L", "C", "R"; another letter
  // gives a plain stop). Positions without a letter are left out; an empty
  // letter string writes nothing.
  void BeginTabMiste(std::string_view lettere, std::initializer_list<int> posizioni);
  // Closes the group of either tab operation.
  void EndTab();
  void WriteGrassetto(std::string_view testo);

  // The picture group of a JPEG `larghezzaMm` wide on the page, the picture
  // being `larghezzaPx` x `altezzaPx` pixels; nothing is written. Empty when
  // the stream or either size is empty. The JPEG should say 96 dpi: readers
  // size the picture by its own density.
  static std::string MakeImmagine(std::span<const std::uint8_t> jpeg, int larghezzaMm, int larghezzaPx,
                                  int altezzaPx);

 private:
  // An attached file written and flushed, waiting to go in place.
  struct Allegato {
    std::string path;
    std::unique_ptr<FileAtomico> file;
  };
  // Writes and flushes every file of the report: why each failed.
  std::vector<std::string> Prepara(std::vector<Allegato>& allegati);
  // Puts the prepared files in place, the attached ones first; a rename
  // that fails stops it and is told with what was put in place.
  bool Sostituisci(std::vector<Allegato>& allegati, bool conAllegati);
  void BuildStili();
  void WriteHeader(std::string_view sigla, bool esportazione, std::string_view titolo);
  void WriteFontTable();
  void WriteColorTable();
  void Svuota();

  std::shared_ptr<const CartellaAperta> cartella_;  // the document's folder
  std::unique_ptr<FileAtomico> file_;
  bool inglese_ = false;
  std::string_view nonStampabile_ = kNumeroNonCalcolabile;  // a number ScriviF cannot print
  std::vector<std::string> titoli_;
  std::vector<int> livelli_;
  std::array<std::string, NUMERO_STILI> prefissi_;
  std::string uscita_;  // encoded bytes not yet handed to the file
  std::vector<std::pair<std::string, std::string>> allegati_;  // path, text
  std::vector<std::string> allegatiImpossibili_;
};
