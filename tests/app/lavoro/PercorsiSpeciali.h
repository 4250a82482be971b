#pragma once
// What the tests of the paths the user gives the program share
// (test_PercorsiSpeciali*.cpp): the kinds of path, the fixture that finds the
// readers and writers, two jobs in one folder, and the writers into the job
// as the program has them.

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

// An act on the open job; a save writes its data file.
struct Atto {
  const char* nome;
  std::function<void(const fs::path& c, const std::string& dove)> fai;
  bool salva;
};

// The open job changed under the program by a file manager or by a second
// copy of the program, each way below, then each act on the job: nothing
// hangs; no report or picture anywhere is lost, and none of another job
// lands in a job made by the act; no data file but the open project's is
// written; an act that did not happen is told.
class LavoroCambiato : public PercorsiSpeciali {
 protected:
  // Each act the user may do on the job: the saves, which write its data
  // file, and the opens of it by each way.
  std::vector<Atto> Atti();
  // What act `a` did to the files under `c` (`prima` before it, the
  // messages from `messaggi` on): no report or picture is lost, none of
  // another job lands in a job made by the act, no data file but the open
  // project's is written, an act that did not happen is told.
  void Verifica(const fs::path& c, const Atto& a, const std::map<std::string, std::vector<std::uint8_t>>& prima,
                std::size_t messaggi);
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
inline std::map<std::string, std::vector<std::uint8_t>> FileSotto(const fs::path& c) {
  std::map<std::string, std::vector<std::uint8_t>> file;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(c, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (fs::symlink_status(it->path(), ec).type() == fs::file_type::regular)
      file[fs::relative(it->path(), c).string()] = ReadBytes(it->path());
  return file;
}

inline bool Lavorativo(const std::string& relativo) {
  return relativo.find("_relazione/") != std::string::npos || relativo.find("_immagini/") != std::string::npos;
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
inline std::map<std::string, std::vector<std::uint8_t>> Altrui(const fs::path& c, const std::vector<std::string>& propri) {
  auto file = FileSotto(c);
  std::erase_if(file, [&](const auto& f) {
    return std::any_of(propri.begin(), propri.end(),
                       [&](const std::string& p) { return f.first == p || f.first.starts_with(p + "/"); });
  });
  return file;
}

}  // namespace test_PercorsiSpeciali
