#include "app/Progetto.h"

#include <filesystem>
#include <vector>

#include "app/Comandi.h"
#include "app/FileRecenti.h"
#include "app/Impostazioni.h"
#include "app/Main.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/U_importa.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"

std::string PathLavoro;
std::int32_t UscitaSenzaConferma = 0;

namespace {

const char* Testo(const char* it, const char* en) { return Lingua == 0 ? it : en; }

// The job folder of a project path: the path without its extension.
std::string CartellaDi(const std::string& path) {
  std::string cartella, nome;
  SplitPath(path, nullptr, &cartella, &nome, nullptr);
  return cartella + nome;
}

// SetCartellaLavoro takes a project file's path and drops its extension; a
// job folder given back whole keeps a dot of its own name.
void ImpostaCartella(const std::string& cartella) {
  CartellaLavoro.SetCartellaLavoro(cartella.empty() ? std::string() : cartella + ".zuq");
}

// A job folder object for `path`'s folder with the program's two working
// sub-folders, leaving the program's own alone.
void PreparaCartella(StatusFile& status, const std::string& path) {
  status.SetCartelle(2, {kCartellaRelazione, kCartellaImmagini}, 1);
  status.SetCartellaLavoro(path);
}

// Creates or, after a question, empties the job folder of `path`; false
// when it cannot be used (the user was told, or declined).
bool CartellaPronta(const std::string& path) {
  const std::string cartella = CartellaDi(path);
  StatusFile nuova;
  PreparaCartella(nuova, path);
  std::error_code ec;
  bool pronta;
  if (std::filesystem::exists(cartella, ec)) {
    if (MsgBox("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?", MB_YESNO, "") != IDYES)
      return false;
    pronta = nuova.EmptyCartelle() != 0;
  } else {
    pronta = std::filesystem::create_directory(cartella, ec) && !ec;
    if (pronta) nuova.CreateCartelle(-1);
  }
  if (!pronta) MsgOk("Non riesco a creare la cartella " + cartella, "");
  return pronta;
}

// The question for modified work before another project comes: false when
// the user cancelled, or said "Yes" and the save did not happen.
bool SalvaSeModificato(TfrmMain& main) {
  if (!LavoroModificato) return true;
  const int r = MsgBox(Testo("Vuoi salvare i dati su file ?", "Save current work?"), MB_YESNOCANCEL,
                       Testo("Apertura file", "Open file"));
  if (r == IDCANCEL) return false;
  return r != IDYES || Salva1Click(main);
}

// A project without a home: no path, no job folder.
void SenzaPath() {
  PathLavoro.clear();
  ImpostaCartella("");
}

// After a failed read: the previous path and job folder when the model is
// still the one they belong to; when the reader had cleared it, a new
// project, so that "Salva" cannot write defaults over the old job.
void DopoErrore(TfrmMain& main, const std::vector<std::uint8_t>& modelloPrima, const std::string& pathPrima,
                const std::string& cartellaPrima) {
  if (ProjectBytes() == modelloPrima) {
    PathLavoro = pathPrima;
    ImpostaCartella(cartellaPrima);
    return;
  }
  ClearLavoro();
  InitNuovoLavoro();
  SenzaPath();
  LavoroModificato = 0;
  main.TitoloConPath(PathLavoro);
  main.AggiornaPannelli();
  main.AggiornaNorma();
}

}  // namespace

FileDialogRequest DialogoProgetto() {
  FileDialogRequest r;
  r.filter = "Dati QOR|*.zuq|Tutti i files|*";
  if (Impostazioni.disattivaEstensione == 0) r.defaultExt = ".zuq";
  return r;
}

void Nuovo1Click(TfrmMain& main) {
  if (MsgBox(Testo("Avviare un nuovo lavoro?", "Start new work?"), MB_YESNO, TfrmMain::TitoloProgramma) != IDYES)
    return;
  if (!PathLavoro.empty() && !ProjectSave()) return;
  main.NuovoLavoro(1);
}

void Apri1Click(TfrmMain& main) {
  if (!SalvaSeModificato(main)) return;
  const std::optional<std::string> scelto = Platform().OpenFileName(DialogoProgetto());
  if (scelto) ApriProgetto(main, *scelto);
}

bool Salva1Click(TfrmMain& main) {
  if (PathLavoro.empty()) return SalvaConNome(main, 1, 1);
  return ProjectSave() != 0;
}

bool SalvaConNome(TfrmMain& main, int copia, int chiedi) {
  FileDialogRequest richiesta = DialogoProgetto();
  richiesta.fileName = PathLavoro;
  std::string nuovo = PathLavoro;
  if (chiedi) {
    const std::optional<std::string> scelto = Platform().SaveFileName(richiesta);
    if (!scelto) return false;
    nuovo = *scelto;
  }
  std::string ext;
  SplitPath(nuovo, nullptr, nullptr, nullptr, &ext);
  if (ext.empty()) nuovo += ".zuq";
  if (!CartellaPronta(nuovo)) return false;

  const std::string pathPrima = PathLavoro;
  const std::string cartellaPrima = CartellaLavoro.GetCartellaLavoro();
  const QString titoloPrima = main.windowTitle();
  PathLavoro = nuovo;
  CartellaLavoro.SetCartellaLavoro(nuovo);
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  if (copia && !cartellaPrima.empty() && cartellaPrima != cartella) CartellaLavoro.CopyLavoro(cartellaPrima, cartella);
  std::string errore;
  bool scritto = PointerFileWrite(CartellaLavoro, PathLavoro, &errore) != 0;
  if (!scritto) MsgOk(Testo("Impossibile scrivere il file ", "Cannot write the file ") + PathLavoro + "\n" + errore, "");
  if (scritto) {
    main.TitoloConPath(PathLavoro, false);
    scritto = ProjectSave() != 0;
  }
  if (!scritto) {
    PathLavoro = pathPrima;
    ImpostaCartella(cartellaPrima);
    main.setWindowTitle(titoloPrima);
    return false;
  }
  AggiornaRecenti();
  return true;
}

bool ApriProgetto(TfrmMain& main, const std::string& path) {
  ChiudiFinestre(true);
  const std::string pathPrima = PathLavoro;
  const std::string cartellaPrima = CartellaLavoro.GetCartellaLavoro();
  const std::vector<std::uint8_t> modelloPrima = ProjectBytes();
  PointerFileRead(CartellaLavoro, path);
  int fileNudo = 0;
  if (!ProjectLoad(path, fileNudo)) {
    DopoErrore(main, modelloPrima, pathPrima, cartellaPrima);
    return false;
  }
  PathLavoro = path;
  if (fileNudo) {
    AddSuffissoNomeFile(PathLavoro, "_16", 1);
    if (SalvaConNome(main, 0, 0)) {
      SalvaParametriSito(CartellaLavoro, ParametriSito);
    } else {
      // The project read has no job of its own: it stays unsaved.
      SenzaPath();
      LavoroModificato = 1;
    }
  } else {
    CartellaLavoro.CheckCartelle(1);
  }
  main.TitoloConPath(PathLavoro);
  main.AggiornaPannelli();
  main.AggiornaNorma();
  if (!PathLavoro.empty()) AggiornaRecenti();
  if (OpzLetturaGrafica) main.Esegui(Comando::Grafica);
  if (Lavoro.risultati) EseguiComando(Comando::VisualizzaRisultati);
  if (ElencoErrori.Count() != 0) EseguiComando(Comando::VisualizzaErrori);
  return true;
}

void AggiornaRecenti() {
  AggiungiRecente(PathLavoro);
  // A settings folder that cannot be written is told when the window closes.
  SalvaImpostazioni();
}

void Filerecenti1Click(TfrmMain& main) {
  if (!ListaRecenti) return;
  const std::vector<std::string> lista = *ListaRecenti;
  int scelto = 0;
  RunModalDialog([&] { return new TfrmFileRecenti(&main, &scelto, lista); });
  if (scelto < 0 || std::size_t(scelto) >= lista.size()) return;
  if (!SalvaSeModificato(main)) return;
  ChiudiFinestre(true);
  ApriProgetto(main, lista[std::size_t(scelto)]);
}

void Importafiletxt1Click(TfrmMain& main) {
  FileDialogRequest richiesta;
  richiesta.filter = "File testo|*.txt";
  richiesta.defaultExt = ".txt";
  const std::optional<std::string> file = Platform().OpenFileName(richiesta);
  if (!file) return;
  ChiudiFinestre(true);
  const std::string pathPrima = PathLavoro;
  const std::string cartellaPrima = CartellaLavoro.GetCartellaLavoro();
  const std::vector<std::uint8_t> modelloPrima = ProjectBytes();
  if (!ImportaFileTxt(*file)) {
    DopoErrore(main, modelloPrima, pathPrima, cartellaPrima);
    return;
  }
  std::string cartella, nome;
  SplitPath(*file, nullptr, &cartella, &nome, nullptr);
  PathLavoro = cartella + nome + "_2.zuq";
  SetDefaultUnits(UnitChoice);
  if (!SalvaConNome(main, 0, 1)) {
    // Left pointing at the old job, "Salva" would write over it.
    SenzaPath();
    LavoroModificato = 1;
  }
  main.TitoloConPath(PathLavoro);
  main.AggiornaPannelli();
  main.AggiornaNorma();
  if (Lavoro.nCombinazioni != 0)
    MsgOk("E' stata modificata la procedura di generazione automatica delle combinazioni.\n"
          "Controllare le combinazioni lette ed eventualmente rigenerarle.",
          "");
  main.Esegui(Comando::Grafica);
}

bool FormCloseQuery(TfrmMain& main) {
  if (UscitaSenzaConferma) return true;
  if (LavoroModificato) {
    const int r = MsgBox(Testo("Vuoi salvare i dati su file ?", "Do you want to save data to file ?"), MB_YESNOCANCEL,
                         TfrmMain::TitoloProgramma);
    if (r == IDCANCEL) return false;
    // A save that did not happen keeps the window open with the work.
    return r != IDYES || Salva1Click(main);
  }
  return MsgBox(Testo("Sei sicuro di voler uscire dal programma ?", "Do you want to exit ?"), MB_YESNO,
                TfrmMain::TitoloProgramma) == IDYES;
}
