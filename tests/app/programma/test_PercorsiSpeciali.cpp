// Every path the user gives the program, of every kind a file manager (or
// another copy of the program) can leave there, on the program as it ships.
// The readers and writers are found, not listed: each command of the table,
// and each action of the windows the commands open, run once with the file
// dialog cancelled; those that asked for a file are the ones swept (with
// the recent list, whose dialog names paths). Whatever the kind, nothing
// hangs (a pipe is watched and freed, and a reader that waited on it fails
// the case), nothing the user made is lost, and a path that is not a
// regular file when the command is done is named in a message with why.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/Comandi.h"
#include "app/Progetto.h"
#include "foundation/Zu_file.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "model/U_statusfile.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/GuastiFile.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/fixture/TuboSorvegliato.h"

namespace test_PercorsiSpeciali {

namespace fs = std::filesystem;

// What the user makes at a path before giving it to the program.
enum class Tipo { Mancante, Cartella, Tubo, CollegamentoAFile, CollegamentoANulla, Anello };

struct TipoDiPercorso {
  Tipo tipo;
  const char* nome;
  const char* motivo;  // the reason a message gives when the path is refused
};
constexpr TipoDiPercorso kTipi[] = {
    {Tipo::Mancante, "missing", "inesistente"},
    {Tipo::Cartella, "a folder", "È una cartella"},
    {Tipo::Tubo, "a pipe", "non è un file normale"},
    {Tipo::CollegamentoAFile, "a link to a file", ""},
    {Tipo::CollegamentoANulla, "a link to nothing", "inesistente"},
    {Tipo::Anello, "a link loop", "Troppi collegamenti simbolici"},
};

// Where a path reaches the program: a command that asks for a file, or an
// action of the window `classe` that a command opened, beside the main
// window or in its MDI area (or the recent list).
struct Sorgente {
  Comando comando;
  std::string classe;  // empty: the command itself asks
  std::string azione;
  bool recenti = false;
  std::string defaultExt;
  std::string Nome() const {
    if (recenti) return "recent list";
    return "command " + std::to_string(int(comando)) + (classe.empty() ? "" : " > " + classe + "::" + azione);
  }
  friend bool operator<(const Sorgente& a, const Sorgente& b) {
    return std::tie(a.classe, a.azione, a.comando) < std::tie(b.classe, b.azione, b.comando);
  }
};

class PercorsiSpeciali : public percorsi::PercorsoRisultati {
 protected:
  // The tests' wall saved as "Paratia", with a report and a picture, open.
  void Prepara() {
    Avvia();
    CostruisciParatiaProva();
    zuq = SalvaProgetto("Paratia");
    WriteText(lavori.Path() / "Paratia" / "_relazione" / "relazione.rtf", "relazione di Paratia");
    WriteText(lavori.Path() / "Paratia" / "_immagini" / "disegno.jpg", "disegno di Paratia");
    ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
    // A user who trusts the program's questions: Yes, unless a second copy's work is at stake.
    ui.AnswerWhen("La cartella selezionata già esiste.", IDYES);
    Riapri();
  }
  void Riapri() {
    ChiudiTutte();
    Apri(zuq);
    ASSERT_EQ(PathLavoro, zuq);
  }
  // The windows open now: beside the main window, and inside its MDI area.
  std::vector<QWidget*> Finestre() const {
    std::vector<QWidget*> aperte;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible()) aperte.push_back(w);
    for (QMainWindow* w : finestra->findChildren<QMainWindow*>())
      if (w->isVisible()) aperte.push_back(w);
    return aperte;
  }
  QWidget* FinestraDi(const std::string& classe) const {
    for (QWidget* w : Finestre())
      if (classe == w->metaObject()->className()) return w;
    return nullptr;
  }
  // Closes whatever a command left open beside the main window.
  void ChiudiTutte() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible()) w->close();
    QApplication::processEvents();
  }
  // What the user made: the job, its project file and everything beside.
  std::map<std::string, std::vector<std::uint8_t>> DelUtente() const {
    auto tutto = FolderContents(lavori.Path() / "Paratia");
    tutto[".zuq"] = ReadBytes(zuq);
    return tutto;
  }
  // Runs the source once; the file dialog answered by `path` (nothing:
  // cancelled) and the recent list's dialog choosing its first row.
  void Esegui(const Sorgente& s, const std::optional<std::string>& path) {
    if (s.recenti) {
      ListaRecenti = std::vector<std::string>{path.value_or(zuq)};
      ui.QueueDialog([](QDialog& d) {
        d.findChild<QListWidget*>("ListBox1")->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        d.findChild<QPushButton*>("btApri")->click();
        return d.result();
      });
      EseguiComando(Comando::FileRecenti);
      return;
    }
    if (s.classe.empty()) {
      ui.QueueFileName(path);
      EseguiComando(s.comando);
      return;
    }
    if (!FinestraDi(s.classe)) EseguiComando(s.comando);
    QWidget* w = FinestraDi(s.classe);
    ASSERT_NE(w, nullptr) << s.Nome();
    QAction* a = w->findChild<QAction*>(QString::fromStdString(s.azione));
    ASSERT_NE(a, nullptr) << s.Nome();
    ui.QueueFileName(path);
    a->trigger();
  }
  // The sources: every command of the table but "Esci" (which ends the
  // program under test), and every action of the windows each one opens,
  // that asked for a file name.
  std::vector<Sorgente> Sorgenti() {
    std::set<Sorgente> trovate;
    std::set<std::pair<std::string, std::string>> provate;
    for (int k = 0; k < int(Comando::Numero); ++k) {
      const auto c = Comando(k);
      if (c == Comando::Esci || !ComandoInstallato(c)) continue;
      const std::size_t richieste = ui.FileRequests().size();
      EseguiComando(c);
      if (ui.FileRequests().size() > richieste)
        trovate.insert({c, "", "", false, ui.FileRequests()[richieste].request.defaultExt});
      std::vector<std::string> classi;
      for (QWidget* w : Finestre()) classi.push_back(w->metaObject()->className());
      for (const std::string& classe : classi) {
        QWidget* w = FinestraDi(classe);
        std::vector<QPointer<QAction>> azioni;
        for (QAction* a : w ? w->findChildren<QAction*>() : QList<QAction*>()) azioni.emplace_back(a);
        for (const QPointer<QAction>& a : azioni) {
          // An action may close its window, and the rest with it.
          if (!a || !FinestraDi(classe)) break;
          const std::string azione = a->objectName().toStdString();
          if (azione.empty() || !a->isEnabled() || a->isCheckable() || a->menu() ||
              !provate.insert({classe, azione}).second)
            continue;
          const std::size_t prima = ui.FileRequests().size();
          a->trigger();
          if (ui.FileRequests().size() > prima)
            trovate.insert({c, classe, azione, false, ui.FileRequests()[prima].request.defaultExt});
        }
      }
      Riapri();
    }
    std::vector<Sorgente> sorgenti(trovate.begin(), trovate.end());
    sorgenti.push_back({Comando::FileRecenti, "", "", true, ".zuq"});
    return sorgenti;
  }

  std::string zuq;
};

// The path of kind `t` at `path`, its target (for links) in `altrove`.
void Crea(Tipo t, const fs::path& path, const fs::path& altrove, std::optional<TuboSorvegliato>& tubo) {
  switch (t) {
    case Tipo::Mancante: return;
    case Tipo::Cartella:
      fs::create_directory(path);
      WriteText(path / "dentro.txt", "dentro");
      return;
    case Tipo::Tubo: tubo.emplace(path); return;
    case Tipo::CollegamentoAFile:
      WriteText(altrove / path.filename(), "un file dell'utente");
      fs::create_symlink(altrove / path.filename(), path);
      return;
    case Tipo::CollegamentoANulla: fs::create_symlink(altrove / "nulla", path); return;
    case Tipo::Anello: fs::create_symlink(path.filename(), path); return;
  }
}

// What stands at `path` now, links not followed, and what a folder holds.
std::pair<fs::file_type, std::map<std::string, std::vector<std::uint8_t>>> Stato(const fs::path& path) {
  std::error_code ec;
  const fs::file_type tipo = fs::symlink_status(path, ec).type();
  return {tipo, tipo == fs::file_type::directory ? FolderContents(path) : decltype(FolderContents(path)){}};
}

TEST_F(PercorsiSpeciali, EveryPathOfEveryKindIsReadOrRefusedAndNothingIsLost) {
  Prepara();
  const std::vector<Sorgente> sorgenti = Sorgenti();
  // The floor a hand list would have: opening, saving as, importing, the drawing's export.
  ASSERT_GE(sorgenti.size(), 5u);
  int k = 0;
  for (const Sorgente& s : sorgenti)
    for (const TipoDiPercorso& t : kTipi) {
      SCOPED_TRACE(s.Nome() + ", " + t.nome);
      Riapri();
      const fs::path cartella = lavori.Path() / ("caso" + std::to_string(++k));
      const fs::path altrove = cartella / "altrove";
      fs::create_directories(altrove);
      std::string ext = s.defaultExt;
      if (!ext.empty() && ext[0] != '.') ext = "." + ext;
      const fs::path path = cartella / ("prova" + ext);
      std::optional<TuboSorvegliato> tubo;
      Crea(t.tipo, path, altrove, tubo);
      const auto lavoroPrima = DelUtente();
      const auto altrovePrima = FolderContents(altrove);
      const auto statoPrima = Stato(path);
      const std::size_t prima = ui.Messages().size();
      Esegui(s, path.string());
      if (tubo) {
        EXPECT_FALSE(tubo->Bloccato()) << "the program opened the pipe and waited on it";
      }
      EXPECT_TRUE(DelUtente() == lavoroPrima) << "the open job changed";
      std::error_code ec;
      const bool normale = fs::is_regular_file(path, ec);
      if (t.tipo == Tipo::CollegamentoAFile) {
        EXPECT_TRUE(fs::is_symlink(path)) << "the link was replaced";
        continue;
      }
      if (normale) continue;
      EXPECT_TRUE(Stato(path) == statoPrima) << "what stands at the path changed";
      EXPECT_TRUE(FolderContents(altrove) == altrovePrima);
      bool detto = false;
      for (std::size_t i = prima; i < ui.Messages().size(); ++i) {
        const std::string& testo = ui.Messages()[i].text;
        detto = detto || (testo.find(path.string()) != std::string::npos && testo.find(t.motivo) != std::string::npos);
      }
      EXPECT_TRUE(detto) << "no message names " << path << " with \"" << t.motivo << "\""
                         << (ui.Messages().size() > prima ? ": " + ui.Messages().back().text : "");
    }
}

// The open job changed under the program by a file manager or by a second
// copy of the program, each way below, then each act on the job: nothing
// hangs; no report or picture anywhere is lost, and none of another job
// lands in a job made by the act; no data file but the open project's is
// written; an act that did not happen is told.
class LavoroCambiato : public PercorsiSpeciali {
 protected:
  // The two jobs in a fresh folder, "Paratia" open and modified.
  fs::path DueLavori(const std::string& k) {
    const fs::path c = lavori.Path() / k;
    fs::create_directory(c);
    Nuovo();
    DatiGenerali.progetto = "altro lavoro";
    SalvaProgetto(k + "/Altro");
    WriteText(c / "Altro" / "_relazione" / "vecchia.rtf", "relazione di Altro");
    WriteText(c / "Altro" / "_immagini" / "vecchio.jpg", "disegno di Altro");
    Nuovo();
    CostruisciParatiaProva();
    const std::string paratia = SalvaProgetto(k + "/Paratia");
    WriteText(c / "Paratia" / "_relazione" / "relazione.rtf", "relazione di Paratia");
    WriteText(c / "Paratia" / "_immagini" / "disegno.jpg", "disegno di Paratia");
    Nuovo();
    Apri(paratia);
    DatiGenerali.progetto = "modificato";
    SendDataChange(DataChangeMainWindow(), MSG_DATACNG, 0);
    return c;
  }
};

// Every file under `c` by its path, links not followed.
std::map<std::string, std::vector<std::uint8_t>> FileSotto(const fs::path& c) {
  std::map<std::string, std::vector<std::uint8_t>> file;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(c, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (fs::symlink_status(it->path(), ec).type() == fs::file_type::regular)
      file[fs::relative(it->path(), c).string()] = ReadBytes(it->path());
  return file;
}

bool Lavorativo(const std::string& relativo) {
  return relativo.find("_relazione/") != std::string::npos || relativo.find("_immagini/") != std::string::npos;
}

TEST_F(LavoroCambiato, EveryActOnAJobChangedUnderTheProgramLosesNothing) {
  Avvia();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  ui.AnswerWhen("La cartella selezionata già esiste.", IDYES);
  struct Evento {
    const char* nome;
    const char* dove;  // where the job stands after it
    std::function<void(const fs::path&, std::optional<TuboSorvegliato>&)> fai;
  } eventi[] = {
      {"moved", "Spostata",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
       }},
      {"copied with new numbers, the original gone", "Copiata",
       [](const fs::path& c, auto&) {
         fs::copy(c / "Paratia", c / "Copiata", fs::copy_options::recursive);
         fs::copy_file(c / "Paratia.zuq", c / "Copiata.zuq");
         fs::remove_all(c / "Paratia");
         fs::remove(c / "Paratia.zuq");
       }},
      {"another job in its place", "Spostata",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
         fs::rename(c / "Altro", c / "Paratia");
         fs::rename(c / "Altro.zuq", c / "Paratia.zuq");
       }},
      {"moved, a link left in its place", "Spostata",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::create_directory_symlink("Spostata", c / "Paratia");
       }},
      {"saved meanwhile by a second copy of the program", "Paratia",
       [](const fs::path& c, auto&) {
         const std::string progetto = DatiGenerali.progetto;
         DatiGenerali.progetto = "altra copia";
         ASSERT_TRUE(SaveFileAtomic((c / "Paratia" / "dati.dat").string(), ProjectBytes()));
         DatiGenerali.progetto = progetto;
       }},
      {"its project file gone", "Paratia", [](const fs::path& c, auto&) { fs::remove(c / "Paratia.zuq"); }},
      {"its project file a folder", "Paratia",
       [](const fs::path& c, auto&) {
         fs::remove(c / "Paratia.zuq");
         fs::create_directory(c / "Paratia.zuq");
       }},
      {"its project file a pipe", "Paratia",
       [](const fs::path& c, std::optional<TuboSorvegliato>& tubo) {
         fs::remove(c / "Paratia.zuq");
         tubo.emplace(c / "Paratia.zuq");
       }},
      {"its data file a pipe", "Paratia",
       [](const fs::path& c, std::optional<TuboSorvegliato>& tubo) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         tubo.emplace(c / "Paratia" / "dati.dat");
       }},
      {"its data file a folder", "Paratia",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         fs::create_directory(c / "Paratia" / "dati.dat");
       }},
      {"its data file a link loop", "Paratia",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         fs::create_symlink("dati.dat", c / "Paratia" / "dati.dat");
       }},
      {"its job folder renamed, the project file left", "Rinominata",
       [](const fs::path& c, auto&) { fs::rename(c / "Paratia", c / "Rinominata"); }},
      {"its job folder deleted", "Paratia",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         fs::remove_all(c / "Paratia");
       }},
  };
  struct Atto {
    const char* nome;
    std::function<void(const fs::path& c, const std::string& dove)> fai;
    bool salva;
  } atti[] = {
      {"Salva", [](const fs::path&, const std::string&) { EseguiComando(Comando::Salva); }, true},
      {"Salva con nome onto its old name",
       [this](const fs::path& c, const std::string&) {
         ui.QueueFileName((c / "Paratia.zuq").string());
         EseguiComando(Comando::SalvaConNome);
       },
       true},
      {"Salva con nome onto where it now is",
       [this](const fs::path& c, const std::string& dove) {
         ui.QueueFileName((c / (dove + ".zuq")).string());
         EseguiComando(Comando::SalvaConNome);
       },
       true},
      {"Salva con nome onto a new name",
       [this](const fs::path& c, const std::string&) {
         ui.QueueFileName((c / "Nuovo.zuq").string());
         EseguiComando(Comando::SalvaConNome);
       },
       true},
      {"Apri of its project file",
       [this](const fs::path& c, const std::string& dove) { Apri((c / (dove + ".zuq")).string()); },
       false},
      {"Apri of its data file",
       [this](const fs::path& c, const std::string& dove) {
         Apri((c / dove / "dati.dat").string());
       },
       false},
      {"Apri of its recent entry",
       [this](const fs::path& c, const std::string&) {
         Esegui({Comando::FileRecenti, "", "", true, ".zuq"}, (c / "Paratia.zuq").string());
       },
       false},
  };
  int k = 0;
  for (const Evento& e : eventi)
    for (const Atto& a : atti) {
      SCOPED_TRACE(std::string(e.nome) + ", " + a.nome);
      const fs::path c = DueLavori("cambiato" + std::to_string(++k));
      std::optional<TuboSorvegliato> tubo;
      e.fai(c, tubo);
      const auto prima = FileSotto(c);
      const std::size_t messaggi = ui.Messages().size();
      a.fai(c, e.dove);
      if (tubo) {
        EXPECT_FALSE(tubo->Bloccato()) << "the program opened the pipe and waited on it";
      }
      const auto dopo = FileSotto(c);
      // The data file where the project lives now, which a save writes.
      const fs::path casa = CartellaLavoro.GetCartellaLavoro() + "/dati.dat";
      for (const auto& [nome, bytes] : prima) {
        const auto trovato = dopo.find(nome);
        if (Lavorativo(nome)) {
          EXPECT_TRUE(trovato != dopo.end() && trovato->second == bytes) << "lost: " << nome;
        } else if (std::error_code ec; nome.ends_with("dati.dat") && !(a.salva && fs::equivalent(c / nome, casa, ec))) {
          EXPECT_TRUE(trovato != dopo.end() && trovato->second == bytes) << "written: " << nome;
        }
      }
      for (const auto& [nome, bytes] : dopo)
        if (!prima.contains(nome) && Lavorativo(nome)) {
          const std::string testo(bytes.begin(), bytes.end());
          EXPECT_EQ(testo.find("di Altro"), std::string::npos) << "another job's file in the new job: " << nome;
        }
      const bool fatto = a.salva ? LavoroModificato == 0 : (!PathLavoro.empty() && Lavoro.risultati == 1);
      if (!fatto) {
        EXPECT_GT(ui.Messages().size(), messaggi) << "not done, and nothing said";
      }
    }
}

// Every writer into the job folder as the program has them: each command of
// the table, and each action of the windows it opens and of the dialog that
// a command or an action runs (or the dialog's default button), done by a
// user who accepts what the program proposes (a save dialog's name, a
// dialog's default button; a print goes to a file in the job folder as the
// title names it) on the open, modified job; a writer is one after which a
// file in the job folder changed. Each writer then runs after each thing
// that another program can do to the job folder: the files of every folder
// that is not the open job's (another job, wherever it is now, a backup)
// stay byte for byte and nothing lands in them; an act refused, or that
// could not be done, is told, naming the folder at the job's path when that
// is not the job's; and no message blames another copy of the program,
// which none of these is.
struct Scrittore {
  Comando comando;
  std::string finestra, azione;  // a window's action, after the command
  // Then, in the dialog that runs, an action, "!" and a tool button, or "="
  // and its default button.
  std::string dialogo, scelta;
  std::string Nome() const {
    return "command " + std::to_string(int(comando)) + (finestra.empty() ? "" : " > " + finestra + "::" + azione) +
           (dialogo.empty() ? "" : " > " + dialogo + "::" + scelta);
  }
  friend bool operator<(const Scrittore& a, const Scrittore& b) {
    return std::tie(a.comando, a.finestra, a.azione, a.dialogo, a.scelta) <
           std::tie(b.comando, b.finestra, b.azione, b.dialogo, b.scelta);
  }
};

class ScrittoriNelLavoro : public LavoroCambiato {
 protected:
  // The user who accepts: a save dialog's proposal taken (an open dialog
  // cancelled), a print sent to a file in the job folder, and each dialog
  // that runs given to `dialogo_`, or cancelled when a dialog runs inside it.
  void UtenteCheAccetta() {
    ui.AnswerFilesWith([](bool save, const FileDialogRequest& r) -> std::optional<std::string> {
      if (!save || r.fileName.empty()) return std::nullopt;
      if (r.fileName.front() == '/') return r.fileName;
      if (r.folder.empty()) return std::nullopt;
      return (fs::path(r.folder) / r.fileName).string();
    });
    ui.AnswerPrintsWith([](QPrinter& p) -> std::optional<PrintChoice> {
      p.setOutputFileName(QString::fromStdString(CartellaLavoro.GetCartellaLavoro() + "/_relazione/stampa.pdf"));
      return PrintChoice{};
    });
    ui.AnswerDialogsWith([this](QDialog& d) {
      if (dentro_ || !dialogo_) return int(mrCancel);
      dentro_ = true;
      kit::Show(d);
      const int esito = dialogo_(d);
      dentro_ = false;
      return esito;
    });
  }
  // What the user may do in the dialog `d`: each of its actions and tool
  // buttons, then its default button, which closes it.
  static std::vector<std::string> Scelte(QDialog& d) {
    std::vector<std::string> scelte;
    for (QAction* a : d.findChildren<QAction*>())
      if (!a->objectName().isEmpty() && a->isEnabled() && !a->isCheckable() && !a->menu())
        scelte.push_back(a->objectName().toStdString());
    for (QToolButton* b : d.findChildren<QToolButton*>())
      if (!b->objectName().isEmpty() && b->isEnabled() && !b->isCheckable() && !b->menu() &&
          !(b->defaultAction() && b->defaultAction()->menu()))
        scelte.push_back("!" + b->objectName().toStdString());
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->isDefault() && b->isEnabled()) scelte.push_back("=" + b->objectName().toStdString());
    return scelte;
  }
  // Does `scelta` in `d`; the dialog's result, or mrCancel while it stays open.
  static int Fai(QDialog& d, const std::string& scelta) {
    if (scelta.starts_with('=')) {
      kit::Click(d.findChild<QPushButton*>(QString::fromStdString(scelta.substr(1))));
    } else if (scelta.starts_with('!')) {
      kit::Click(d.findChild<QToolButton*>(QString::fromStdString(scelta.substr(1))));
    } else if (QAction* a = d.findChild<QAction*>(QString::fromStdString(scelta))) {
      a->trigger();
    }
    return d.result() != 0 ? d.result() : int(mrCancel);
  }
  // What the job folder and its project file hold now.
  std::map<std::string, std::vector<std::uint8_t>> DelLavoro() const {
    auto tutto = FileSotto(lavori.Path() / "Paratia");
    tutto[".zuq"] = ReadBytes(zuq);
    return tutto;
  }
  // Runs `s` up to its window's action (or its command) with the dialog
  // that runs then given to `inDialogo`.
  void Esegui(const Scrittore& s, std::function<int(QDialog&)> inDialogo) {
    dialogo_ = std::move(inDialogo);
    if (s.finestra.empty()) {
      EseguiComando(s.comando);
    } else {
      if (!FinestraDi(s.finestra)) EseguiComando(s.comando);
      QWidget* w = FinestraDi(s.finestra);
      QAction* a = w ? w->findChild<QAction*>(QString::fromStdString(s.azione)) : nullptr;
      EXPECT_NE(a, nullptr) << s.Nome();
      if (a) a->trigger();
    }
    dialogo_ = nullptr;
  }
  // The writers: every source (command, then its windows' actions), and in
  // the dialog each runs every choice, run on the open job modified; those
  // after which the job folder changed. A dialog's choices are tried once,
  // from the first source that runs it. Searched once a test program: the
  // sweeps that run on them find the same.
  std::vector<Scrittore> Scrittori() {
    static std::optional<std::vector<Scrittore>> cercati;
    if (!cercati) cercati = CercaScrittori();
    return *cercati;
  }
  std::vector<Scrittore> CercaScrittori() {
    std::set<Scrittore> trovati;
    std::set<std::pair<std::string, std::string>> provate;
    // Runs `s`, and tries in the dialog that runs each choice not tried yet.
    auto prova = [&](const Scrittore& s) {
      auto prima = DelLavoro();
      Esegui(s, [&](QDialog& d) {
        const std::string classe = d.metaObject()->className();
        int esito = mrCancel;
        for (const std::string& scelta : Scelte(d)) {
          // Tried only where the job is open: elsewhere it has no folder to write into.
          if (PathLavoro != zuq || !provate.insert({classe, scelta}).second) continue;
          esito = Fai(d, scelta);
          if (auto dopo = DelLavoro(); dopo != prima) {
            trovati.insert({s.comando, s.finestra, s.azione, classe, scelta});
            prima = std::move(dopo);
          }
          if (d.result() != 0) break;
        }
        return esito;
      });
      if (DelLavoro() != prima) trovati.insert(s);
    };
    for (int k = 0; k < int(Comando::Numero); ++k) {
      const auto c = Comando(k);
      if (c == Comando::Esci || !ComandoInstallato(c)) continue;
      // The job opened again only when a command left it: reading it is
      // most of the search's time.
      ChiudiTutte();
      if (PathLavoro != zuq) Riapri();
      Modifica();
      prova({c});
      // A command that left the job (a new project) leaves no window on it.
      if (PathLavoro != zuq) continue;
      std::vector<std::string> classi;
      for (QWidget* w : Finestre()) classi.push_back(w->metaObject()->className());
      for (const std::string& classe : classi) {
        std::vector<QPointer<QAction>> azioni;
        if (QWidget* w = FinestraDi(classe))
          for (QAction* a : w->findChildren<QAction*>()) azioni.emplace_back(a);
        for (const QPointer<QAction>& a : azioni) {
          // An action may close its window, and the rest with it, or leave the job.
          if (!a || !FinestraDi(classe) || PathLavoro != zuq) break;
          const std::string azione = a->objectName().toStdString();
          if (azione.empty() || !a->isEnabled() || a->isCheckable() || a->menu() ||
              !provate.insert({classe, azione}).second)
            continue;
          Modifica();
          prova({c, classe, azione});
        }
      }
    }
    Riapri();
    return {trovati.begin(), trovati.end()};
  }
  // An edit as a data window makes it, each time another value: a save
  // always has something to write.
  void Modifica() {
    DatiGenerali.progetto = "modificato " + std::to_string(++modifiche_);
    SendDataChange(DataChangeMainWindow(), MSG_DATACNG, 0);
  }

  std::function<int(QDialog&)> dialogo_;
  bool dentro_ = false;
  int modifiche_ = 0;
};

// The user's files under `c` that lie outside the folders and files whose
// relative paths start with one of `propri`.
std::map<std::string, std::vector<std::uint8_t>> Altrui(const fs::path& c, const std::vector<std::string>& propri) {
  auto file = FileSotto(c);
  std::erase_if(file, [&](const auto& f) {
    return std::any_of(propri.begin(), propri.end(),
                       [&](const std::string& p) { return f.first == p || f.first.starts_with(p + "/"); });
  });
  return file;
}

class ScrittoriNelLavoroSweep : public ScrittoriNelLavoro, public ::testing::WithParamInterface<int> {};

TEST_P(ScrittoriNelLavoroSweep, EveryWriterIntoTheJobFolderLeavesAnotherJobsFilesAloneAndTellsWhy) {
  Prepara();
  UtenteCheAccetta();
  const std::vector<Scrittore> scrittori = Scrittori();
  // The floor a hand list would have: Salva, the report, the seismic
  // filing, the drawing's export, a print to a file.
  std::set<std::string> nomi;
  for (const Scrittore& s : scrittori) nomi.insert(s.Nome());
  ASSERT_GE(scrittori.size(), 5u) << testing::PrintToString(nomi);
  // Old data for a backup: the job as it was before its last save.
  const auto vecchiDati = [] {
    const std::string progetto = DatiGenerali.progetto;
    DatiGenerali.progetto = "copia di sicurezza";
    const std::vector<std::uint8_t> bytes = ProjectBytes();
    DatiGenerali.progetto = progetto;
    return bytes;
  };
  struct Evento {
    const char* nome;
    std::vector<std::string> propri;  // where the open job's files are after it (or may be made again)
    bool rifiuta;                     // the folder at the job's path is another's: nothing may be written
    std::function<void(const fs::path&)> fai;
  } eventi[] = {
      {"moved", {"Spostata", "Spostata.zuq", "Paratia", "Paratia.zuq"}, false,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
       }},
      {"replaced by another job", {"Spostata", "Spostata.zuq"}, true,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
         fs::rename(c / "Altro", c / "Paratia");
         fs::rename(c / "Altro.zuq", c / "Paratia.zuq");
       }},
      {"a link to another job in its place", {"Spostata", "Spostata.zuq"}, true,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
         fs::create_directory_symlink("Altro", c / "Paratia");
       }},
      {"moved, a link to it in its place", {"Spostata", "Paratia.zuq"}, false,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::create_directory_symlink("Spostata", c / "Paratia");
       }},
      {"put back from a backup with the same bytes", {"Paratia", "Paratia.zuq"}, false,
       [](const fs::path& c) {
         fs::copy(c / "Paratia", c / "Copia di sicurezza", fs::copy_options::recursive);
         fs::remove_all(c / "Paratia");
         fs::copy(c / "Copia di sicurezza", c / "Paratia", fs::copy_options::recursive);
       }},
      {"put back from an older backup", {}, true,
       [&](const fs::path& c) {
         fs::copy(c / "Paratia", c / "Copia di sicurezza", fs::copy_options::recursive);
         WriteBytes(c / "Copia di sicurezza" / "dati.dat", vecchiDati());
         fs::remove_all(c / "Paratia");
         fs::copy(c / "Copia di sicurezza", c / "Paratia", fs::copy_options::recursive);
       }},
  };
  std::size_t indice = 0;
  for (const Scrittore& s : scrittori)
    for (const Evento& e : eventi) {
      if (!NellaParte(indice++, GetParam())) continue;
      SCOPED_TRACE(s.Nome() + ", " + e.nome);
      ChiudiTutte();
      const fs::path c = DueLavori("scrittore" + std::to_string(indice));
      e.fai(c);
      const auto tutto = FileSotto(c);
      const auto altrui = Altrui(c, e.propri);
      const std::size_t messaggi = ui.Messages().size();
      Esegui(s, [&s](QDialog& d) { return d.metaObject()->className() == s.dialogo ? Fai(d, s.scelta) : int(mrCancel); });
      EXPECT_TRUE(Altrui(c, e.propri) == altrui) << "a folder that is not the open job's changed";
      std::vector<std::string> detti;
      for (std::size_t i = messaggi; i < ui.Messages().size(); ++i) detti.push_back(ui.Messages()[i].text);
      for (const std::string& t : detti) EXPECT_EQ(t.find("altra copia"), std::string::npos) << t;
      const bool scritto = FileSotto(c) != tutto;
      if (e.rifiuta) {
        EXPECT_FALSE(scritto) << "written into another's folder";
        const std::string cartella = (c / "Paratia").string();
        EXPECT_TRUE(std::any_of(detti.begin(), detti.end(),
                                [&](const std::string& t) { return t.find(cartella + " ") != std::string::npos; }))
            << "not told that " << cartella << " is not the open job's" << testing::PrintToString(detti);
      } else {
        EXPECT_TRUE(scritto || !detti.empty()) << "not done, and nothing said";
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, ScrittoriNelLavoroSweep, ::testing::Range(0, kParti));

// The texts of the messages from the `da`-th on, the case's folder `c`
// written "<c>", so that two cases in two folders compare.
std::vector<std::string> DettiDa(const ScriptedServices& ui, std::size_t da, const fs::path& c) {
  std::vector<std::string> detti;
  for (std::size_t i = da; i < ui.Messages().size(); ++i) {
    std::string t = ui.Messages()[i].text;
    const std::string cartella = c.string();
    for (std::size_t p = 0; !cartella.empty() && (p = t.find(cartella, p)) != std::string::npos;)
      t.replace(p, cartella.size(), "<c>");
    detti.push_back(std::move(t));
  }
  return detti;
}

// Every writer into the job folder, found as ScrittoriNelLavoro finds them,
// after the user deleted one of the job's working sub-folders (each of the
// list the program keeps in every job) while the project was open: the act
// does what it does on the job whose sub-folder is there and empty: the
// same files and folders, the sub-folder made again where the act writes
// into it and nowhere else, the same messages.
class SottocartelleSweep : public ScrittoriNelLavoro, public ::testing::WithParamInterface<int> {
 protected:
  // The names under the job folder and the messages after `s` ran on the
  // job whose sub-folder `sotto` was emptied, or deleted (`tolta`).
  std::pair<std::set<std::string>, std::vector<std::string>> Atto(const Scrittore& s, const std::string& sotto,
                                                                   const std::string& k, bool tolta) {
    ChiudiTutte();
    const fs::path c = DueLavori(k + (tolta ? "senza" : "con"));
    const fs::path cartella = c / "Paratia" / sotto;
    fs::remove_all(cartella);
    if (!tolta) fs::create_directory(cartella);
    const std::size_t messaggi = ui.Messages().size();
    Esegui(s, [&s](QDialog& d) { return d.metaObject()->className() == s.dialogo ? Fai(d, s.scelta) : int(mrCancel); });
    std::set<std::string> nomi;
    for (const auto& [nome, bytes] : FolderContents(c / "Paratia")) nomi.insert(nome);
    return {nomi, DettiDa(ui, messaggi, c)};
  }
};

TEST_P(SottocartelleSweep, AWriterMakesTheJobsOwnSubFolderItWritesIntoAgain) {
  Prepara();
  UtenteCheAccetta();
  const std::vector<Scrittore> scrittori = Scrittori();
  ASSERT_GE(scrittori.size(), 5u);
  std::vector<std::string> sottocartelle;
  for (int i = 0; i < CartellaLavoro.NumeroCartelle(); ++i) sottocartelle.push_back(CartellaLavoro.GetNomeCartella(i));
  ASSERT_GE(sottocartelle.size(), 2u);
  std::size_t indice = 0;
  int provati = 0;
  for (const Scrittore& s : scrittori)
    for (const std::string& sotto : sottocartelle) {
      if (!NellaParte(indice++, GetParam())) continue;
      SCOPED_TRACE(s.Nome() + ", " + sotto + " deleted");
      const std::string k = "sotto" + std::to_string(indice);
      auto [attesi, dettiAttesi] = Atto(s, sotto, k, false);
      // Left empty, the act wrote nothing there: deleted, it stays so.
      if (std::none_of(attesi.begin(), attesi.end(), [&](const std::string& n) { return n.starts_with(sotto + "/"); }))
        attesi.erase(sotto);
      const auto [nomi, detti] = Atto(s, sotto, k, true);
      EXPECT_EQ(nomi, attesi);
      EXPECT_EQ(detti, dettiAttesi);
      ++provati;
    }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provati << " writers without a sub-folder\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, SottocartelleSweep, ::testing::Range(0, kParti));

// Every writer into the job folder that writes a set of files (found as
// ScrittoriNelLavoro finds them: an act after which more than one file of
// the job changed), over an earlier writing of the same files, each told
// apart: with one file of the set that cannot be written (read-only, a
// folder in its place) or a disk that fills up under it, the whole earlier
// writing stays, the file is named and nothing is opened; with a rename
// that fails, each file is of one writing or the other and the message
// names those replaced; with the program killed at a rename, each file is
// of one writing or the other, and the document the act opens is never new
// beside an old file of its set. Unfaulted, the whole new writing is in
// place.
class InsiemiSweep : public ScrittoriNelLavoro, public ::testing::WithParamInterface<int> {
 protected:
  struct Insieme {
    Scrittore scrittore;
    std::map<std::string, std::vector<std::uint8_t>> nuovi;  // each file, as the act writes it
    std::string documento;                                    // the file it opens; empty: none
  };
  // The sets: each writer run in turn on one job, the files it changed.
  // Found once a test program.
  const std::vector<Insieme>& Insiemi(const std::vector<Scrittore>& scrittori) {
    static std::optional<std::vector<Insieme>> trovati;
    if (trovati) return *trovati;
    trovati.emplace();
    ChiudiTutte();
    const fs::path c = DueLavori("insiemi");
    for (const Scrittore& s : scrittori) {
      ChiudiTutte();
      Modifica();
      const auto prima = FileSotto(c);
      const std::size_t aperti = ui.Opened().size();
      Esegui(s, Scelta(s));
      Insieme insieme{s, {}, {}};
      for (const auto& [nome, bytes] : FileSotto(c))
        if (!prima.contains(nome) || prima.at(nome) != bytes) insieme.nuovi[nome] = bytes;
      if (insieme.nuovi.size() < 2) continue;
      for (std::size_t i = aperti; i < ui.Opened().size(); ++i)
        if (const std::string d = fs::relative(ui.Opened()[i], c).string(); insieme.nuovi.contains(d))
          insieme.documento = d;
      trovati->push_back(std::move(insieme));
    }
    return *trovati;
  }
  static std::function<int(QDialog&)> Scelta(const Scrittore& s) {
    return [&s](QDialog& d) { return d.metaObject()->className() == s.dialogo ? Fai(d, s.scelta) : int(mrCancel); };
  }
  // The job, on which the set's files stand as an earlier writing, each
  // told apart; the project open and modified. Made once for each set.
  fs::path Vecchia(const Insieme& insieme) {
    auto [dove, nuova] = vecchie_.try_emplace(&insieme);
    if (nuova) {
      ChiudiTutte();
      dove->second = DueLavori("vecchia" + std::to_string(vecchie_.size()));
    }
    const fs::path c = dove->second;
    ChiudiTutte();
    for (const auto& [nome, bytes] : insieme.nuovi) {
      const fs::path f = c / nome;
      fs::remove_all(f);
      // What a killed writer left behind.
      for (const auto& e : fs::directory_iterator(f.parent_path()))
        if (IsFileTemporaneo(e.path().filename().string())) fs::remove(e.path());
      WriteText(f, Segno(nome));
    }
    Modifica();
    return c;
  }
  static std::string Segno(const std::string& nome) { return "di prima: " + nome; }

  std::map<const Insieme*, fs::path> vecchie_;
};

TEST_P(InsiemiSweep, ASetOfFilesIsReplacedWholeOrNotAtAll) {
  Prepara();
  UtenteCheAccetta();
  const std::vector<Insieme>& insiemi = Insiemi(Scrittori());
  // The floor: the seismic filing, a document and its tables.
  ASSERT_GE(insiemi.size(), 1u);
  enum class Guasto { Nessuno, SolaLettura, Cartella, DiscoPieno, RinominaFallita, Uccisione };
  struct Caso {
    const Insieme* insieme;
    Guasto guasto;
    std::string membro;  // the file faulted
    int rinomina = 0;
  };
  std::vector<Caso> casi;
  for (const Insieme& i : insiemi) {
    casi.push_back({&i, Guasto::Nessuno, {}, 0});
    for (const auto& [nome, bytes] : i.nuovi)
      for (Guasto g : {Guasto::SolaLettura, Guasto::Cartella, Guasto::DiscoPieno}) casi.push_back({&i, g, nome, 0});
    for (int r = 0; r < int(i.nuovi.size()); ++r)
      for (Guasto g : {Guasto::RinominaFallita, Guasto::Uccisione}) casi.push_back({&i, g, {}, r});
  }
  int provati = 0;
  for (std::size_t indice = 0; indice < casi.size(); ++indice) {
    if (!NellaParte(indice, GetParam())) continue;
    const Caso& caso = casi[indice];
    const Insieme& insieme = *caso.insieme;
    static constexpr const char* kGuasti[] = {"none", "read-only", "a folder in its place", "a full disk",
                                             "a failed rename", "a kill at a rename"};
    SCOPED_TRACE(insieme.scrittore.Nome() + ", " + kGuasti[int(caso.guasto)] + " " + caso.membro +
                 (caso.guasto >= Guasto::RinominaFallita ? " #" + std::to_string(caso.rinomina) : ""));
    const fs::path c = Vecchia(insieme);
    const fs::path membro = c / caso.membro;
    const std::size_t messaggi = ui.Messages().size();
    const std::size_t aperti = ui.Opened().size();
    const auto atto = [&] { Esegui(insieme.scrittore, Scelta(insieme.scrittore)); };
    switch (caso.guasto) {
      case Guasto::Nessuno: atto(); break;
      case Guasto::SolaLettura: {
        fs::permissions(membro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const FileModesHold modi;
        ASSERT_TRUE(modi.Hold());
        atto();
        break;
      }
      case Guasto::Cartella:
        fs::remove(membro);
        fs::create_directory(membro);
        atto();
        break;
      case Guasto::DiscoPieno: {
        const DiscoPienoPer pieno(membro.string());
        atto();
        break;
      }
      case Guasto::RinominaFallita: {
        const RinominaFallita fallita(caso.rinomina);
        atto();
        break;
      }
      case Guasto::Uccisione:
        ASSERT_EQ(UccisoAlRinomina(caso.rinomina, atto), FineFiglio::Ucciso);
        break;
    }
    // Each file is of one writing or the other, never a part of either.
    std::set<std::string> nuovi, vecchi;
    for (const auto& [nome, bytes] : insieme.nuovi) {
      const fs::path f = c / nome;
      if (fs::is_directory(f)) {
        vecchi.insert(nome);
      } else if (ReadBytes(f) == bytes) {
        nuovi.insert(nome);
      } else {
        EXPECT_EQ(ReadText(f), Segno(nome)) << nome << " is of neither writing";
        vecchi.insert(nome);
      }
    }
    const std::vector<std::string> detti = DettiDa(ui, messaggi, fs::path());
    std::string tutto;
    for (const std::string& t : detti) tutto += t + "\n";
    const auto detto = [&](const std::string& nome) { return tutto.find((c / nome).string()) != std::string::npos; };
    switch (caso.guasto) {
      case Guasto::Nessuno:
        EXPECT_TRUE(vecchi.empty()) << "not replaced: " << testing::PrintToString(vecchi);
        break;
      case Guasto::SolaLettura:
      case Guasto::Cartella:
      case Guasto::DiscoPieno:
        EXPECT_TRUE(nuovi.empty()) << "replaced beside a file that failed: " << testing::PrintToString(nuovi);
        EXPECT_TRUE(detto(caso.membro)) << "the file that failed is not named: " << tutto;
        EXPECT_EQ(ui.Opened().size(), aperti) << "a document opened that was not written";
        break;
      case Guasto::RinominaFallita: {
        // The message says what holds: every file replaced is named, and
        // of those not replaced only the one whose rename failed.
        for (const std::string& n : nuovi) EXPECT_TRUE(detto(n)) << n << " was replaced and is not named: " << tutto;
        EXPECT_LE(std::count_if(vecchi.begin(), vecchi.end(), detto), 1) << tutto;
        if (!insieme.documento.empty()) {
          EXPECT_TRUE(vecchi.contains(insieme.documento)) << "the document was replaced";
        }
        EXPECT_EQ(ui.Opened().size(), aperti) << "a document opened that was not written";
        break;
      }
      case Guasto::Uccisione:
        if (!insieme.documento.empty() && nuovi.contains(insieme.documento)) {
          EXPECT_TRUE(vecchi.empty()) << "the new document beside old files: " << testing::PrintToString(vecchi);
        }
        break;
    }
    if (caso.guasto == Guasto::SolaLettura) fs::permissions(membro, fs::perms::owner_all);
    ++provati;
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provati << " faults of " << insiemi.size()
            << " sets of files\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, InsiemiSweep, ::testing::Range(0, kParti));

}  // namespace test_PercorsiSpeciali
