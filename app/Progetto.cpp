#include "app/Progetto.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/Comandi.h"
#include "app/FileRecenti.h"
#include "app/Impostazioni.h"
#include "app/Main.h"
#include "foundation/CartellaAperta.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "model/LavoroAperto.h"
#include "model/NuovoLavoro.h"
#include "model/U_importa.h"
#include "model/U_quaketab.h"
#include "model/U_check.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"

std::string PathLavoro;
std::int32_t UscitaSenzaConferma = 0;

namespace {

namespace fs = std::filesystem;

constexpr const char* kEstensione = kEstensioneProgetto;
// Names tried for a bare data file's new job before the first is proposed.
constexpr int kMaxConversioni = 999;

fs::file_type Tipo(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();
}

// Something at `path`, a dangling link included.
bool Esiste(const std::string& path) {
  const fs::file_type tipo = Tipo(path);
  return tipo != fs::file_type::not_found && tipo != fs::file_type::none;
}

// Nothing at `path`, and the system says so.
bool Libero(const std::string& path) { return Tipo(path) == fs::file_type::not_found; }

// The project file for a name typed in the save dialog: ".zuq" added unless
// the name ends in it, letter case aside ("Muro.ZUQ" is a project file, its
// job folder "Muro"), so that the job folder, the name without it, is never
// shared by two names ("rev1.2" and "rev1.3" would both give "rev1").
// Nothing for a name whose job folder would be the folder it stands in.
std::optional<std::string> PathProgetto(const std::string& scelto) {
  const std::string path = WithOwnExtension(scelto, kEstensione);
  const std::size_t barra = path.rfind('/');
  const std::size_t inizio = barra == std::string::npos ? 0 : barra + 1;
  const std::string nome = path.substr(inizio, path.size() - 4 - inizio);
  if (nome.empty() || nome == "." || nome == "..") return std::nullopt;
  return path;
}

// The project path of a bare data file's new job: "<name>_16.zuq" beside it,
// or "<name>_16(2).zuq", "(3)" ... when that project file or job folder is
// taken, so that an earlier conversion, and the work done on it since, is
// never replaced. When every name is taken, the first: the save-as asks.
std::string PathConversione(const std::string& path) {
  std::string cartella, nome;
  SplitPath(path, nullptr, &cartella, &nome, nullptr);
  const std::string base = cartella + nome + "_16";
  for (int k = 1; k <= kMaxConversioni; ++k) {
    const std::string libero = k == 1 ? base : base + "(" + std::to_string(k) + ")";
    if (Libero(libero) && Libero(libero + kEstensione)) return libero + kEstensione;
  }
  return base + kEstensione;
}

// Whether the folder `cartella` carries a job's marks: a project file of its
// name beside it, in any form (a job sent without a readable one is still a
// job), or one of the job's working sub-folders inside it.
bool SegniDiLavoro(const fs::path& cartella) {
  if (Esiste(cartella.string() + kEstensione)) return true;
  std::error_code ec;
  for (int i = 0; i < CartellaLavoro.NumeroCartelle(); ++i)
    if (fs::is_directory(cartella / CartellaLavoro.GetNomeCartella(i), ec)) return true;
  return false;
}

// A job's own data file, chosen in place of its project file ("Tutti i
// files"), stands for the job: its project file beside the job folder,
// whatever it holds, whether it can be read or is there at all (a job folder
// sent without it is common; Salva writes it again). Read as a bare data
// file it would become a job nested inside the job, and the job's own file
// would never get the work. A data file of that name in a folder without a
// job's marks (saved into Downloads beside a contract and photos) is a bare
// data file: that folder is nobody's job, and never becomes one. Any other
// path is itself.
std::string ProgettoDelFileDati(const std::string& path) {
  const fs::path p(path);
  if (p.filename() != kNomeFileDati || !p.has_parent_path() || p.parent_path() == p.root_path() ||
      !SegniDiLavoro(p.parent_path()))
    return path;
  return p.parent_path().string() + kEstensione;
}

// A project file chosen through a link stands for the job beside the file
// the link reaches, not beside the link: a link on the desktop to a job's
// project file opens that job, never an older copy that lies beside the
// link. A link that reaches no regular file is left as it is (the open says
// why).
std::string FileRaggiunto(const std::string& path) {
  std::error_code ec;
  if (Tipo(path) != fs::file_type::symlink || fs::status(path, ec).type() != fs::file_type::regular) return path;
  const fs::path vero = fs::canonical(path, ec);
  return ec ? path : vero.string();
}

// Whether `path` reads back as a project file.
bool ProgettoLeggibile(const std::string& path) {
  StatusFile letto;
  return PointerFileRead(letto, path) != 0;
}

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

// Before a save-as goes into the existing job folder of `path`: what it
// replaces and what it deletes, No by default.
bool SovrascriviLavoro(const std::string& path, const std::string& cartella) {
  const std::string relazione = kCartellaRelazione, immagini = kCartellaImmagini;
  const std::string testo =
      InLingua("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?\n\n" + cartella +
                "\n\nIl progetto " + path + " e i dati del lavoro saranno sostituiti; i file delle cartelle " +
                relazione + " e " + immagini + " (relazioni e disegni esportati) saranno cancellati.",
            "The selected folder already exists. Overwrite the work it holds?\n\n" + cartella + "\n\nThe project " +
                path + " and the job's data will be replaced; the files in its " + relazione + " and " + immagini +
                " folders (reports and exported drawings) will be deleted.");
  return MsgBox(testo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, "") == IDYES;
}

// Why a save-as cannot make or use the job folder `cartella`: something that
// is no folder stands at its name (a file, a pipe, a link to nothing), or it
// cannot be reached. 0 when it is free or a folder.
int MotivoCartellaBersaglio(const std::string& cartella) {
  if (!Esiste(cartella)) return 0;
  std::error_code ec;
  const fs::file_type tipo = fs::status(cartella, ec).type();
  if (tipo == fs::file_type::directory) return 0;
  return ec && tipo != fs::file_type::not_found ? ec.value() : EEXIST;
}

// Why a save-as cannot replace the project file `path`: it is no regular
// file (a folder, a pipe, a link loop). 0 when it is free, a regular file,
// or a link to a file yet to be made, which the save makes.
int MotivoProgettoBersaglio(const std::string& path) {
  if (!Esiste(path)) return 0;
  const int motivo = MotivoNonNormale(path);
  return motivo == ENOENT ? 0 : motivo;
}

// Before a save-as replaces a project file that the dialog did not name (the
// command added its extension), No by default.
bool SostituisciProgetto(const std::string& path) {
  const std::string testo =
      InLingua("Il file " + path + " esiste già. Sostituirlo?", "The file " + path + " already exists. Replace it?");
  return MsgBox(testo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, "") == IDYES;
}

// The same file or folder: by the file system when both are there, else by
// name.
bool StessoPercorso(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

void RicordaLavoro() { RicordaLavoroAperto(PathLavoro); }

// The open job's folder `cartella` whose files a save-as copies into the
// new job, opened once: the one at its noted path while it is still the
// job's (by identity or by its data). Another folder put in its place
// (another job) is not copied: null, the why in `perche`. A folder gone is
// left to the copy, which says so.
std::unique_ptr<const CartellaAperta> CartellaDaCopiare(const std::string& cartella, std::string& perche) {
  auto vecchia = std::make_unique<const CartellaAperta>(cartella);
  perche = MotivoCartellaAltrui(*vecchia);
  if (!perche.empty()) vecchia.reset();
  return vecchia;
}

// After a save that wrote the job's data file: its project file `path`
// could not be written (`errore` says why). The data are saved all the
// same; the next Salva tries the project file again.
void AvvisaProgettoNonScritto(const std::string& path, const std::string& errore) {
  const std::string dati = CartellaLavoro.GetCartellaLavoro() + "/" + kNomeFileDati;
  MsgOk(InLingua("I dati del lavoro sono stati salvati in " + dati + ", ma il file di progetto " + path +
                     " non è stato scritto:\n",
                 "The job's data were saved to " + dati + ", but the project file " + path +
                     " was not written:\n") +
            errore,
        "");
}

// Whether the project file `path` is the open project's: the project has a
// job of its own, and `path`'s job folder is there and is that job's folder,
// by name or, spelled through a link or moved by another program, by what it
// is. (A project read from elsewhere, an import or a bare data file, has no
// job yet; a job folder deleted meanwhile is no more the project's.)
bool ProgettoAperto(const std::string& path) {
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  const std::string suaCartella = CartellaDi(path);
  std::error_code ec;
  if (PathLavoro.empty() || cartella.empty() || !LavoroApertoNoto() || !fs::is_directory(suaCartella, ec))
    return false;
  return StessoPercorso(suaCartella, cartella) || CartellaDelLavoroAperto(suaCartella);
}

// The project's place becomes the project file `path` and its job folder;
// what the data file's saver knows of the job goes with it.
void Trasloca(const std::string& path, const std::string& cartella) {
  LavoroSpostato(CartellaLavoro.GetCartellaLavoro(), cartella);
  PathLavoro = path;
  ImpostaCartella(cartella);
}

// A save-as onto the open project's own job is a save: nothing of the job
// is emptied or copied. A job another program moved is saved where it is
// now, which becomes the project's place. A project file of another name
// for the job (through a link, or "Muro.ZUQ" beside "Muro.zuq") is written
// too, after its question, and becomes the project's. The project's path
// and its job folder move together, also when the name chosen only spells
// the same job otherwise (by its real path rather than through a link).
bool SalvaNelProgetto(TfrmMain& main, const std::string& path) {
  const bool altroNome = !StessoPercorso(path, PathLavoro) && !ProgettoDelLavoroAperto(path);
  if (altroNome && Esiste(path) && !SostituisciProgetto(path)) return false;
  const std::string pathPrima = PathLavoro;
  const std::string cartellaPrima = CartellaLavoro.GetCartellaLavoro();
  const bool spostato = !StessoPercorso(CartellaDi(path), cartellaPrima);
  const bool altrove = path != pathPrima;
  // Salva writes the project file of the new place itself when it does not
  // read back as one: once is enough, and one failure is told once.
  const bool scrittoDaSalva = altrove && !ProgettoLeggibile(path);
  if (altrove) Trasloca(path, CartellaDi(path));
  if (!Salva1Click(main)) {
    if (altrove) Trasloca(pathPrima, cartellaPrima);
    return false;
  }
  if (altrove) {
    std::string errore;
    if ((altroNome || spostato) && !scrittoDaSalva && !PointerFileWrite(CartellaLavoro, path, &errore))
      AvvisaProgettoNonScritto(path, errore);
    main.TitoloConPath(PathLavoro, false);
    RicordaLavoro();
  }
  AggiornaRecenti();
  return true;
}

// The target of a save-as onto another job, and what it held before, to put
// back when the save fails.
struct Bersaglio {
  std::string progetto;  // the project file
  std::string cartella;  // the job folder
  bool cartellaNuova = false;
  // The project file's bytes; nothing when there was none.
  std::optional<std::vector<std::uint8_t>> progettoPrima;
  bool progettoScritto = false;
  // The folder that holds the job folder, and the job folder itself opened
  // once, as it was made or as the user agreed to replace what it holds:
  // everything of the save goes into that one, never into another put at
  // its path meanwhile.
  std::shared_ptr<const CartellaAperta> madre;
  std::shared_ptr<const CartellaAperta> lavoro;
};

// The job folder's name in the folder that holds it.
std::string NomeCartella(const std::string& cartella) { return fs::path(cartella).filename().string(); }

// Opens the target's job folder, making it when it is new, through the
// folder that holds it. False, the user told why, when it could not be.
bool ApriBersaglio(Bersaglio& b) {
  b.madre = std::make_shared<const CartellaAperta>(fs::path(b.cartella).parent_path().string());
  if (b.cartellaNuova)
    b.lavoro = std::make_shared<const CartellaAperta>(CartellaAperta::Crea{}, *b.madre, NomeCartella(b.cartella),
                                                      b.cartella);
  else
    b.lavoro = std::make_shared<const CartellaAperta>(b.cartella);
  if (b.lavoro->Ok()) return true;
  // Made meanwhile by another program: not ours to fill. Moved or replaced
  // as soon as it was made: said so.
  const std::string sorte = b.lavoro->Sorte();
  MsgOk(sorte.empty() ? InLingua("Non riesco a creare la cartella ", "Cannot create the folder ") + b.cartella + ": " +
                            MotivoSistema(b.lavoro->Codice())
                      : sorte,
        "");
  return false;
}

// Every question of a save-as onto `path` (`scelto` the name chosen), asked
// before anything is touched: the job folder that exists, or a project file
// that the dialog did not name. Then what the target holds is noted and a
// new job folder made. Nothing when the user declined or was told why not.
std::optional<Bersaglio> PreparaBersaglio(const std::string& path, const std::string& scelto) {
  Bersaglio b{path, CartellaDi(path)};
  // What no save can use is told before any question about replacing it.
  if (const int motivo = MotivoCartellaBersaglio(b.cartella)) {
    MsgOk(InLingua("Non riesco a creare la cartella ", "Cannot create the folder ") + b.cartella + ": " +
              MotivoSistema(motivo),
          "");
    return std::nullopt;
  }
  if (const int motivo = MotivoProgettoBersaglio(path)) {
    MsgOk(InLingua("Impossibile scrivere il file ", "Cannot write the file ") + path + ": " + MotivoSistema(motivo),
          "");
    return std::nullopt;
  }
  b.cartellaNuova = !Esiste(b.cartella);
  if (!b.cartellaNuova && !SovrascriviLavoro(path, b.cartella)) return std::nullopt;
  if (b.cartellaNuova && path != scelto && Esiste(path) && !SostituisciProgetto(path)) return std::nullopt;
  // A link to a file yet to be made holds nothing to put back.
  if (Esiste(path) && MotivoNonNormale(path) == 0) {
    std::string errore;
    b.progettoPrima.emplace();
    if (!LoadFile(path, *b.progettoPrima, &errore)) {
      MsgOk(errore, "");
      return std::nullopt;
    }
  }
  if (!ApriBersaglio(b)) return std::nullopt;
  return b;
}

// After a failed save-as: the target as it was.
void Ripristina(const Bersaglio& b) {
  std::error_code ec;
  if (b.progettoScritto) {
    if (b.progettoPrima)
      SaveFileAtomic(b.progetto, *b.progettoPrima);
    else
      // Written through a link, the file made is its target; the link stays.
      fs::remove(fs::weakly_canonical(b.progetto, ec), ec);
  }
  // A folder made goes while it is still at its path; the failed save left
  // it empty. Moved meanwhile, it stays where it now is, as the save said.
  if (b.cartellaNuova && b.lavoro->Sorte().empty())
    ::unlinkat(b.madre->Fd(), NomeCartella(b.cartella).c_str(), AT_REMOVEDIR);
}

// After a save-as wrote the project into the job folder (the program's):
// its working sub-folders there, emptied when the folder was not new, and
// then, from `vecchia` (null: nothing), the old job's other files, all
// through the job folder's handle. What could not be copied is told, and
// `perche` when the old job's folder was not to be copied at all, and, of
// all, what became of the job folder when another program moved, replaced
// or deleted it meanwhile; the project itself is saved all the same.
void CompletaLavoro(const Bersaglio& b, const CartellaAperta* vecchia, const std::string& perche) {
  CartellaLavoro.CheckCartelle(*b.lavoro, 1);
  if (!b.cartellaNuova) CartellaLavoro.EmptyCartelle(*b.lavoro);
  const std::vector<std::string> nonCopiati =
      vecchia ? CartellaLavoro.CopyLavoro(*vecchia, b.lavoro) : std::vector<std::string>();
  if (const std::string sorte = b.lavoro->Sorte(); !sorte.empty()) {
    MsgOk(InLingua("Il progetto è stato salvato, ma la sua cartella è cambiata mentre il lavoro veniva completato: ",
                   "The project was saved, but its folder changed while the job was being completed: ") +
              sorte,
          "");
    return;
  }
  if (!perche.empty()) {
    MsgOk(InLingua("Il progetto è stato salvato, ma i file del lavoro precedente non sono stati copiati: ",
                   "The project was saved, but the files of the previous job were not copied: ") +
              perche,
          "");
    return;
  }
  if (nonCopiati.empty()) return;
  // A full disk fails every file alike: a few name the trouble.
  constexpr std::size_t kMaxElencati = 10;
  std::string testo = InLingua("Il progetto è stato salvato, ma questi file del lavoro precedente non sono stati copiati:",
                               "The project was saved, but these files of the previous job were not copied:");
  for (std::size_t i = 0; i < nonCopiati.size() && i < kMaxElencati; ++i) testo += "\n" + nonCopiati[i];
  if (nonCopiati.size() > kMaxElencati)
    testo += std::string("\n") + InLingua("... e altri ", "... and ") +
             std::to_string(nonCopiati.size() - kMaxElencati) + InLingua("", " more");
  MsgOk(testo, "");
}

// The question for modified work before another project comes: false when
// the user cancelled, or said "Yes" and the save did not happen.
bool SalvaSeModificato(TfrmMain& main, const std::string& titolo) {
  if (!LavoroModificato) return true;
  const int r = MsgBox(InLingua("Vuoi salvare i dati su file ?", "Save current work?"), MB_YESNOCANCEL, titolo);
  if (r == IDCANCEL) return false;
  return r != IDYES || Salva1Click(main);
}

std::string TitoloApertura() { return InLingua("Apertura file", "Open file"); }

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
  if (Impostazioni.disattivaEstensione == 0) r.defaultExt = kEstensione;
  r.defaultExtOnly = true;
  return r;
}

void Nuovo1Click(TfrmMain& main) {
  if (MsgBox(InLingua("Avviare un nuovo lavoro?", "Start new work?"), MB_YESNO, TfrmMain::TitoloProgramma) != IDYES)
    return;
  // Only the user's word writes the project: an unmodified one is left as it is.
  if (!SalvaSeModificato(main, TfrmMain::TitoloProgramma)) return;
  main.NuovoLavoro(1);
}

void Apri1Click(TfrmMain& main) {
  if (!SalvaSeModificato(main, TitoloApertura())) return;
  const std::optional<std::string> scelto = Platform().OpenFileName(DialogoProgetto());
  if (scelto) ApriProgetto(main, *scelto);
}

bool Salva1Click(TfrmMain& main) {
  if (PathLavoro.empty()) return SalvaConNome(main, 1, 1);
  // An unchanged file stays untouched (ProjectSave writes nothing then).
  const bool salvato = ProjectSave() != 0;
  // The project file may have been deleted or damaged meanwhile (emptied,
  // cut short): the saved job gets it back.
  std::string errore;
  if (salvato && !ProgettoLeggibile(PathLavoro) && !PointerFileWrite(CartellaLavoro, PathLavoro, &errore))
    AvvisaProgettoNonScritto(PathLavoro, errore);
  if (salvato) RicordaLavoro();
  return salvato;
}

bool SalvaConNome(TfrmMain& main, int copia, int chiedi) {
  FileDialogRequest richiesta = DialogoProgetto();
  richiesta.fileName = PathLavoro;
  std::string scelto = PathLavoro;
  if (chiedi) {
    const std::optional<std::string> dialogo = Platform().SaveFileName(richiesta);
    if (!dialogo) return false;
    scelto = *dialogo;
  }
  const std::optional<std::string> progetto = PathProgetto(scelto);
  if (!progetto) {
    MsgOk(InLingua("Nome del progetto non valido: ", "Invalid project name: ") + scelto, "");
    return false;
  }
  const std::string& nuovo = *progetto;
  if (ProgettoAperto(nuovo)) return SalvaNelProgetto(main, nuovo);
  const std::string pathPrima = PathLavoro;
  const std::string cartellaPrima = CartellaLavoro.GetCartellaLavoro();
  // Judged before anything is made or written, which changes what the
  // folders hold; the old job's folder gone and made again is the target.
  std::string perche;
  const std::unique_ptr<const CartellaAperta> daCopiare =
      copia && !cartellaPrima.empty() && cartellaPrima != CartellaDi(nuovo) ? CartellaDaCopiare(cartellaPrima, perche)
                                                                            : nullptr;
  std::optional<Bersaglio> bersaglio = PreparaBersaglio(nuovo, scelto);
  if (!bersaglio) return false;
  const AttraversoCartella attraverso(bersaglio->lavoro);

  const QString titoloPrima = main.windowTitle();
  PathLavoro = nuovo;
  CartellaLavoro.SetCartellaLavoro(nuovo);
  std::string errore;
  bool scritto = PointerFileWrite(CartellaLavoro, PathLavoro, &errore) != 0;
  bersaglio->progettoScritto = scritto;
  if (!scritto) MsgOk(errore, "");
  if (scritto) {
    main.TitoloConPath(PathLavoro, false);
    // Replacing what the target holds was accepted above (or it is new).
    scritto = ProjectSave(true) != 0;
  }
  if (!scritto) {
    PathLavoro = pathPrima;
    ImpostaCartella(cartellaPrima);
    main.setWindowTitle(titoloPrima);
    Ripristina(*bersaglio);
    return false;
  }
  // Only the project written, the target's other files are replaced.
  CompletaLavoro(*bersaglio, daCopiare.get(), perche);
  RicordaLavoroAperto(PathLavoro, *bersaglio->lavoro);
  AggiornaRecenti();
  return true;
}

bool ApriProgetto(TfrmMain& main, const std::string& scelto) {
  ChiudiFinestre(true);
  std::string path = ProgettoDelFileDati(scelto);
  if (path == scelto) path = FileRaggiunto(scelto);
  const std::string pathPrima = PathLavoro;
  const std::string cartellaPrima = CartellaLavoro.GetCartellaLavoro();
  const std::vector<std::uint8_t> modelloPrima = ProjectBytes();
  PointerFileRead(CartellaLavoro, path);
  int fileNudo = 0;
  if (!ProjectLoad(path, fileNudo)) {
    DopoErrore(main, modelloPrima, pathPrima, cartellaPrima);
    // A recent entry of a project that has gone only fails again.
    if (Libero(path)) {
      RimuoviRecente(path);
      SalvaImpostazioni();
    }
    return false;
  }
  // The model is no longer the job noted before: until it is saved or its
  // own job is noted below, it has none.
  DimenticaLavoroAperto();
  PathLavoro = path;
  if (fileNudo) {
    PathLavoro = PathConversione(path);
    if (SalvaConNome(main, 0, 0)) {
      SalvaParametriSito(CartellaLavoro, ParametriSito);
    } else {
      // The project read has no job of its own: it stays unsaved.
      SenzaPath();
      LavoroModificato = 1;
    }
  } else {
    // The sub-folders are made in the folder the job is noted by.
    const CartellaAperta lavoro(CartellaLavoro.GetCartellaLavoro());
    CartellaLavoro.CheckCartelle(lavoro, 1);
    RicordaLavoroAperto(PathLavoro, lavoro);
  }
  // Checks made with a value counted again on opening are made again.
  main.SeguiRisultati();
  main.TitoloConPath(PathLavoro);
  main.AggiornaPannelli();
  main.AggiornaNorma();
  if (!PathLavoro.empty()) AggiornaRecenti();
  if (OpzLetturaGrafica) main.Esegui(Comando::Grafica);
  if (Lavoro.risultati) EseguiComando(Comando::VisualizzaRisultati);
  // A stored section its rule refuses opens as the file has it: the list
  // says why it prints "--".
  SegnalaSezioni();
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
  if (!SalvaSeModificato(main, TitoloApertura())) return;
  ChiudiFinestre(true);
  ApriProgetto(main, lista[std::size_t(scelto)]);
}

void Importafiletxt1Click(TfrmMain& main) {
  if (!SalvaSeModificato(main, TitoloApertura())) return;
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
  DimenticaLavoroAperto();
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
    const int r = MsgBox(InLingua("Vuoi salvare i dati su file ?", "Do you want to save data to file ?"), MB_YESNOCANCEL,
                         TfrmMain::TitoloProgramma);
    if (r == IDCANCEL) return false;
    // A save that did not happen keeps the window open with the work.
    return r != IDYES || Salva1Click(main);
  }
  return MsgBox(InLingua("Sei sicuro di voler uscire dal programma ?", "Do you want to exit ?"), MB_YESNO,
                TfrmMain::TitoloProgramma) == IDYES;
}
