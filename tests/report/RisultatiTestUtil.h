#pragma once
// What the result chapters' tests share: a chapter written into a checked
// document with no message box allowed (a row that TABLE refuses would show
// one), and the program's chapter set installed with its figure calls
// recorded.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/OsservatoriRisultati.h"
#include "report/CapitoliProgramma.h"
#include "section/Qor_verifica_armature.h"

class TempFolder;

class RelazioneQOR;

namespace risultati_prova {

// The checks the program runs after reading a project, for the life of the
// object.
class ControlliAllaLettura {
 public:
  ControlliAllaLettura() { InstallaVerificheLettura(); }
  ~ControlliAllaLettura() { AzzeraOsservatori(); }
  ControlliAllaLettura(const ControlliAllaLettura&) = delete;
  ControlliAllaLettura& operator=(const ControlliAllaLettura&) = delete;
};

// capitoli_prova::Rtf, failing the test when the writing showed any
// message box.
std::string Scritto(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese);

// The RTF prefix of the failing style (19) with the default styles, as a
// report file opened now gets it; "{" + it + " " opens a failing cell.
std::string PrefissoNonSoddisfatte();
// Whether `rtf` holds a failing cell.
bool HaCelleNonSoddisfatte(const std::string& rtf);

// The body rows of every table in `rtf` (header and units rows left out),
// their cells as capitoli_prova::Righe gives them.
std::vector<std::vector<std::string>> Corpo(std::string_view rtf);

// The codes of the error list, in its order.
std::vector<std::int32_t> CodiciErrori();
// The chapter of quantities and costs of a report's plain text (Piano);
// empty when it has none.
std::string CapitoloComputo(const std::string& testo);

// The analysis kind of `passi` stored steps: phases or combinations at the
// 2018 code by limit states, every step selected for the report. The steps
// themselves are the caller's (RisultatiDiProva).
void AnalisiDiProva(int passi, bool fasi);

// The program's chapters installed for the object's life, with the figure
// calls recorded ("vista <v> <titolo> passo <p>") instead of drawn.
class CapitoliProgrammaRegistrati : public CapitoliProgramma {
 public:
  CapitoliProgrammaRegistrati();
  ~CapitoliProgrammaRegistrati() override;
  CapitoliProgrammaRegistrati(const CapitoliProgrammaRegistrati&) = delete;
  CapitoliProgrammaRegistrati& operator=(const CapitoliProgrammaRegistrati&) = delete;

  void InserisciFigura(RelazioneQOR&, int vista, std::string_view titolo, int didascaliaCombinazione, int passo,
                       int didascaliaFase, int inviluppo) override;

  std::vector<std::string> figure;

 private:
  CapitoliRelazione* prima_;
};

// The documents of the wall as it stands, every step selected: the full
// report (the bill in it) and the summary, in both languages, as plain
// text, with the program's chapters installed for the time.
std::string DocumentiFirmati();

// Writes the seismic filing of the wall as it stands into `cartella`, the
// tables it attaches beside it, and returns its document as plain text.
std::string ScriviDeposito(const TempFolder& cartella);

// The seismic filing of the wall as it stands, written in a folder of its
// own, and its five tables, as plain text.
std::string DepositoPiano();

// The program's checks run over the stored results as they stand (their
// records made, the stem's taken as the model's), `guasta` applied to what
// is then saved (a file holding one value changed beside its checks), then
// the project saved and opened again; both must succeed.
void VerificaSalvaERiapri(const std::function<void()>& guasta = [] {});

}  // namespace risultati_prova
