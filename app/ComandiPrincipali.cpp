#include "app/ComandiPrincipali.h"

#include <filesystem>
#include <memory>

#include "app/About.h"
#include "app/Accessori.h"
#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/Main.h"
#include "app/Progetto.h"
#include "app/TraduzioneQt.h"
#include "app/Umisura.h"
#include "controls/Zu_commit.h"
#include "controls/Zu_runner.h"
#include "foundation/U_errori.h"
#include "foundation/U_messaggi.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/ui/Frm_errori.h"
#include "model/Dati.h"
#include "model/LavoroAperto.h"
#include "model/OsservatoriRisultati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "platform/qt/QtDataChange.h"
#include "section/Qor_verifica_armature.h"

namespace {

bool Esiste(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A document of the program's own folder, opened by the desktop; one that
// is missing is told.
void ApriDocumento(const char* nome) {
  const std::string path = GetExeFolder(0) + "/" + nome;
  if (!Esiste(path)) {
    MsgOk(std::string("File <") + nome +
              InLingua("> non presente nella cartella del programma.", "> is not in the program's folder."),
          "");
    return;
  }
  ShellOpen(path);
}

void StrumentoMancante(const std::string& path) {
  std::string nome;
  std::string ext;
  SplitPath(path, nullptr, nullptr, &nome, &ext);
  MsgOk("Applicativo <" + nome + ext + "> non presente nella cartella Velmo.", "");
}

// The sibling tools write into the job folder: a project never saved has
// none, and another job's folder put at its path is not handed to them.
bool HaCartella() {
  if (CartellaLavoro.GetCartellaLavoro().empty()) {
    MsgOk(InLingua("Salvare il lavoro prima di avviare l'applicativo.", "Save the project before starting the tool."),
          "");
    return false;
  }
  const std::string perche = MotivoCartellaAltrui();
  if (perche.empty()) return true;
  MsgOk(InLingua("L'applicativo non è stato avviato: ", "The tool was not started: ") + perche +
            InLingua("\nCon \"Salva con nome\" il progetto aperto avrà di nuovo una cartella sua.",
                     "\n\"Save as\" gives the open project a folder of its own again."),
        "");
  return false;
}

void ParametriSismici() {
  const std::string tool = GetSeismicToolPath();
  if (!Esiste(tool)) {
    StrumentoMancante(tool);
    return;
  }
  if (!HaCartella()) return;
  MsgOk("Il file creato va poi importato nella finestra <Opzioni Sisma>.", "");
  ShellStart(tool, ParametroStrumento(CartellaLavoro.GetCartellaLavoro(), ""));
}

void Profilato(const char* coda) {
  const std::string tool = GetProfileToolPath();
  if (!Esiste(tool)) {
    StrumentoMancante(tool);
    return;
  }
  if (HaCartella()) ShellStart(tool, ParametroStrumento(CartellaLavoro.GetCartellaLavoro(), coda));
}

void VisualizzaRisultati() {
  if (!Lavoro.risultati) return;
  for (Comando c : {Comando::RisultatiParatia, Comando::RisultatiTiranti, Comando::RisultatiPuntoni,
                    Comando::RisultatiVincoli, Comando::RisultatiIdraulici})
    EseguiComando(c);
}

// The project commands run on the main window, when there is one.
template <class F>
std::function<void()> SulMain(F f) {
  return [f] {
    if (frmMain) f(*frmMain);
  };
}

}  // namespace

std::string ParametroStrumento(const std::string& cartella, const std::string& coda) {
  std::string parametro;
  for (char c : cartella + "/") parametro += c == ' ' ? std::string("Ô") : std::string(1, c);
  return parametro + coda;
}

void Lingue1Click() {
  ChiudiFinestre(true);
  TKeptRecords kept;
  kept.Keep(Lingua);
  const int esito = Agganci().dialogoLingua ? Agganci().dialogoLingua(Lingua) : mrCancel;
  // The dialog writes the language at every click: a cancel takes it back.
  if (esito == mrCancel) kept.Restore();
  if (!kept.Changed()) return;
  SeguiLinguaQt();
  // The error texts are made from this table when shown: filled at a new
  // project only, it would keep the old language's.
  SetErrorMessages();
  if (!frmMain) return;
  frmMain->ScegliMenu();
  frmMain->ImpostaSuggerimenti();
  frmMain->AggiornaPannelli();
}

void Azzeraanalisi1Click() {
  if (!Lavoro.risultati) return;
  // Ctrl+Z runs this, so Enter must not discard what only the engine can recreate.
  if (MsgBox(InLingua("Azzerare analisi?", "Clear analysis?"), MB_YESNO | MB_DEFBUTTON2,
             InLingua("Attenzione", "Attention")) != IDYES)
    return;
  if (frmMain) frmMain->AzzeraAnalisi();
  AzzeraGrafica(0);
  AzzeraGrafica(1);
  SendDataChange(DataChangeMainWindow(), MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM, 0);
}

void Avviaanalisi1Click() {
  if (!Lavoro.risultati) {
    MsgOk(InLingua("L'analisi della paratia è eseguita dal programma di calcolo, esterno a questo programma: "
                "i suoi risultati arrivano con il file del lavoro.",
                "The wall is analysed by the analysis engine, outside this program: its results come with the "
                "project file."),
          "");
    return;
  }
  VisualizzaRisultati();
  EseguiComando(Comando::VisualizzaErrori);
  RidisegnaGrafica();
  AzzeraGrafica(0);
  LavoroModificato = 1;
}

void Verificaarmature1Click() {
  // The checks and their errors are stored with the results: rewritten, the
  // project must not be closed without the save question.
  const std::vector<std::uint8_t> prima = ProjectBytes();
  RunVerifiche();
  SendDataChange(DataChangeMainWindow(), ProjectBytes() == prima ? MSG_GRAPH : MSG_GRAPH | MSG_DATACNG, 0);
  EseguiComando(Comando::VisualizzaErrori);
}

void InstallaComandiPrincipali() {
  using C = Comando;
  InstallaComando(C::Nuovo, SulMain(Nuovo1Click));
  InstallaComando(C::Apri, SulMain(Apri1Click));
  InstallaComando(C::FileRecenti, SulMain(Filerecenti1Click));
  InstallaComando(C::Salva, SulMain(Salva1Click));
  InstallaComando(C::SalvaConNome, SulMain([](TfrmMain& m) { SalvaConNome(m, 1, 1); }));
  InstallaComando(C::ImportaFileTxt, SulMain(Importafiletxt1Click));
  InstallaComando(C::Esci, SulMain([](TfrmMain& m) { m.close(); }));
  InstallaComando(C::ProfilatoParatia, [] { Profilato("_S"); });
  InstallaComando(C::ProfilatoCordoli, [] { Profilato("_C"); });
  InstallaComando(C::ProfilatoPuntoni, [] { Profilato("_P"); });
  InstallaComando(C::AvviaAnalisi, Avviaanalisi1Click);
  InstallaComando(C::ImportaParametriSismici, ParametriSismici);
  InstallaComando(C::AzzeraAnalisi, Azzeraanalisi1Click);
  InstallaComando(C::ProgettoArmature, [] {
    MsgOk(InLingua("Il progetto delle armature è eseguito dal programma di calcolo, esterno a questo programma.",
                "The reinforcement is designed by the analysis engine, outside this program."),
          "");
  });
  InstallaComando(C::VerificaArmature, Verificaarmature1Click);
  InstallaComando(C::VisualizzaRisultati, VisualizzaRisultati);
  InstallaComando(C::VisualizzaErrori, [] { MostraErrori(frmMain); });
  InstallaComando(C::ChiudiTutto, ChiudiFinestreRisultati);
  InstallaChiusura(Finestra::Errori, [] {
    if (frmErrori) frmErrori->close();
  });
  // The checks rewrite and discard their errors; the discarded analysis
  // closes the window with the other result windows.
  IscriviOsservatore("errori", [](const AVVISO_RISULTATI& a) {
    if (!frmErrori) return;
    if (a.evento == EventoRisultati::AnalisiAzzerata)
      frmErrori->close();
    else if (a.evento == EventoRisultati::VerificheEseguite || a.evento == EventoRisultati::VerificheAzzerate)
      frmErrori->UpdateRowCount();
  });
  InstallaComando(C::ConvertiFileQor10, [] {
    const std::string tool = GetExeFolder(0) + "/ConvertQOR10.exe";
    Esiste(tool) ? ShellStart(tool, "") : StrumentoMancante(tool);
  });
  InstallaComando(C::Lingua, Lingue1Click);
  InstallaComando(C::Indice, [] { HelpContext(1); });
  InstallaComando(C::CaratteristicheTerreni, [] { HelpContext(1001); });
  InstallaComando(C::ManualePdf, [] { ApriDocumento("ManualeQOR.pdf"); });
  InstallaComando(C::EsempiValidazione, [] { ApriDocumento("EsempiValidazioneQOR.pdf"); });
  InstallaComando(C::Informazioni, [] { RunModalDialog([] { return new TfrmAbout(frmMain); }); });
  InstallaComando(C::UnitaMisura, [] { ComandoUnitaMisura(frmMain); });
  // A window's values that break its rule at a command's gate are taken back
  // whole: the model as the commit found it, its stored results included.
  InstallaRipristinoModello([] {
    auto prima = std::make_shared<const StatoModello>(StatoModello::Cattura());
    return [prima] { prima->Ripristina(); };
  });
  InstallaGrafica();
  InstallaInputGrafico();
  InstallaAccessori();
}
