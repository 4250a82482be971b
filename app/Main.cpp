#include "app/Main.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/BarraStrumenti.h"
#include "app/Impostazioni.h"
#include "app/Progetto.h"
#include "app/TraduzioneQt.h"
#include "controls/Zu_commit.h"
#include "controls/Zu_runner.h"
#include "drawing/ui/U_frmelencodida.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/ClearLavoro.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/DiagrammiCarichi.h"
#include "model/LettureRisultati.h"
#include "model/NuovoLavoro.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiNonLetti.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/U_statusfile.h"
#include "platform/qt/QtDataChange.h"
#include "platform/qt/QtServices.h"
#include "section/Qor_verifica_armature.h"

TfrmMain* frmMain = nullptr;

const std::string TfrmMain::TitoloProgramma = "Velmo * QOR 16.0";
const std::string TfrmMain::SuffissoTitolo = " ";

namespace {

QString Qs(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The counts the model derives, taken again after an edit whatever made it;
// the kinds of change a count that moved adds: the project changed, its
// drawings with it, and an analysis that read the count no longer holds, as
// the edit of what the count reads would say.
int SeguiConteggi() {
  const std::vector<ConteggioCambiato> cambiati = RicontaDerivati();
  if (cambiati.empty()) return 0;
  const bool analisi =
      std::any_of(cambiati.begin(), cambiati.end(), [](const ConteggioCambiato& c) { return c.analisi; });
  return MSG_DATACNG | MSG_GRAPH | (analisi ? MSG_AZZERAANA : 0);
}

// A status panel: a sunken label with bold coloured text.
QLabel* Pannello(QWidget* parent, const char* nome, int larghezza, const QColor& colore) {
  auto* p = new QLabel(parent);
  p->setObjectName(QString::fromLatin1(nome));
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  p->setMinimumWidth(larghezza);
  p->setAlignment(Qt::AlignCenter);
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  QPalette pal = p->palette();
  pal.setColor(QPalette::WindowText, colore);
  p->setPalette(pal);
  p->setToolTip(QStringLiteral("Tipo di Calcolo"));
  return p;
}

// The first-start question: only when the settings file does not exist,
// and with nothing chosen at first.
void ScegliLingua() {
  std::error_code ec;
  if (std::filesystem::exists(PathImpostazioni(), ec) || !Agganci().dialogoLingua) return;
  Lingua = -1;
  Agganci().dialogoLingua(Lingua);
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  frmMain = this;
  SetDataChangeMainWindow(this);
  InstallaConfermaCambio(
      InizioCambioDialogo, [this] { if (SeguiRisultati()) AggiornaFinestre(); }, ProvaCambioDialogo);

  // The form and its parts.
  auto esegui = [this](Comando c) { Esegui(c); };
  auto* menu = new QWidget(this);
  auto* pila = new QVBoxLayout(menu);
  pila->setContentsMargins(0, 0, 0, 0);
  pila->setSpacing(0);
  menuIt_ = CreaMenu(false, menu, esegui, voci_);
  menuEn_ = CreaMenu(true, menu, esegui, voci_);
  pila->addWidget(menuIt_);
  pila->addWidget(menuEn_);
  setMenuWidget(menu);
  for (QMenuBar* barra : {menuIt_, menuEn_})
    for (QAction* a : barra->actions())
      connect(a->menu(), &QMenu::aboutToShow, this, &TfrmMain::AggiornaMenu);
  barra_ = new TBarraStrumenti(this, esegui, voci_);
  addToolBar(barra_);
  sfondo_ = new TSfondoMdi(Impostazioni.opzioniSfondo, Impostazioni.coloreFinestra, this);
  sfondo_->primoDisegno = [this] { PrimoDisegno(); };
  sfondo_->shiftClic = [this] { ColoriSfondo(); };
  setCentralWidget(sfondo_);
  CreaBarraStato();

  ScegliLingua();
  Impostazioni.disattivaEstensione = 0;
  LeggiImpostazioni();
  const OPZIONI_SFONDO& s = Impostazioni.opzioniSfondo;
  if (s.applicaBarraMenu != 0) barra_->SetGradiente({s.coloreIniziale, s.coloreFinale, s.direzione & 0xFF});
  Meter->hide();
  LabelM->hide();
  ScegliMenu();
  SeguiLinguaQt();
  ImpostaTitolo();
  // A second main window of a test run starts from an empty model too.
  ClearLavoro();
  InitNuovoLavoro();
  CartellaLavoro.SetCartelle(2, {kCartellaRelazione, kCartellaImmagini}, 1);
  AggiornaPannelli();
  AggiornaNorma();
  SetHelpFile("QOR.chm");
  progresso_ = std::make_unique<QtProgressBar>(Meter, LabelM);
  SetProgress(progresso_.get());
  AggiornaMenu();
  resize(1024, 720);
}

TfrmMain::~TfrmMain() {
  if (!chiuso_) ClearProgress();
  if (frmMain == this) InstallaConfermaCambio({}, {});
  if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::CreaBarraStato() {
  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFixedHeight(24);
  auto* riga = new QHBoxLayout(panel1);
  riga->setContentsMargins(0, 0, 0, 0);
  riga->setSpacing(2);
  Panel2 = new QLabel(panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Sunken);
  Panel4 = Pannello(panel1, "Panel4", 100, QColor(128, 0, 0));
  Panel5 = Pannello(panel1, "Panel5", 100, QColor(0, 0, 128));
  auto* panel3 = new QWidget(panel1);
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setFixedWidth(400);
  auto* progresso = new QHBoxLayout(panel3);
  progresso->setContentsMargins(2, 2, 2, 2);
  LabelM = new QLabel(panel3);
  LabelM->setObjectName(QStringLiteral("LabelM"));
  LabelM->setFixedWidth(108);
  LabelM->setAlignment(Qt::AlignCenter);
  LabelM->setFont(QFont(QStringLiteral("Arial")));
  Meter = new QProgressBar(panel3);
  Meter->setObjectName(QStringLiteral("Meter"));
  Meter->setTextVisible(false);
  progresso->addWidget(LabelM);
  progresso->addWidget(Meter, 1);
  riga->addWidget(Panel2, 1);
  riga->addWidget(Panel4);
  riga->addWidget(Panel5);
  riga->addWidget(panel3);
  auto* stato = new QStatusBar(this);
  stato->setSizeGripEnabled(false);
  stato->addWidget(panel1, 1);
  setStatusBar(stato);
}

void TfrmMain::ImpostaTitolo() {
  setWindowTitle(Qs(TitoloProgramma + SuffissoTitolo));
  ImpostaSuggerimenti();
}

void TfrmMain::ImpostaSuggerimenti() { barra_->ImpostaSuggerimenti(Lingua != 0); }

void TfrmMain::TitoloConPath(const std::string& path, bool suffisso) {
  setWindowTitle(Qs(TitoloProgramma + (suffisso ? SuffissoTitolo : "") + " - [" + path + "]"));
}

void TfrmMain::ScegliMenu() {
  menuEn_->setVisible(Lingua != 0);
  menuIt_->setVisible(Lingua == 0);
}

void TfrmMain::AggiornaPannelli() {
  const bool verifica = Lavoro.tipoProblema == PROBLEMA_VERIFICA;
  if (Lingua != 0)
    Panel4->setText(verifica ? QStringLiteral("VERIFICATION") : QStringLiteral("PROJECT"));
  else
    Panel4->setText(verifica ? QStringLiteral("VERIFICA") : QStringLiteral("PROGETTO"));
  static const char* const kTipi[] = {"PALI", "MICROPALI", "SETTO C.A. ", "ACCIAIO ", "SEZIONE T ", "GENERICA"};
  if (Tipologia.tipo >= 0 && Tipologia.tipo < 6) Panel5->setText(QString::fromLatin1(kTipi[Tipologia.tipo]));
}

void TfrmMain::AggiornaNorma() {
  static const char* const kNorme[] = {"DM 88 + DM 96 Tensioni Amm.", "DM 88 + DM 96 Stati Limite",
                                       "NTC 2008 + CIRC. 617/2009", "NORME TECNICHE 2018"};
  if (Lavoro.normativa >= 0 && Lavoro.normativa < 4) barra_->SetNorma(QString::fromLatin1(kNorme[Lavoro.normativa]));
}

void TfrmMain::PrimoDisegno() {
  // Modal dialogs never run inside a paint event.
  QTimer::singleShot(0, this, &TfrmMain::AvvioProgramma);
}

void TfrmMain::AvvioProgramma() {
  EseguiComando(Comando::Informazioni);
  NuovoLavoro(-1);
}

void TfrmMain::NuovoLavoro(int code) {
  ChiudiFinestre(true);
  SendDataChange(this, kDataChangeAll, 0);
  ClearLavoro();
  PathLavoro.clear();
  // A new project has no job folder yet: its first save-as must not copy
  // the previous job's files, nor anything write into that job meanwhile.
  CartellaLavoro.SetCartellaLavoro("");
  InitNuovoLavoro();
  AggiornaNorma();
  TitoloConPath(PathLavoro);
  const std::string ultimo = ListaRecenti && !ListaRecenti->empty() ? ListaRecenti->front() : std::string();
  if (code == -1) code = Agganci().dialogoAvvio ? Agganci().dialogoAvvio(ultimo) : 1;
  PathLavoro.clear();
  LavoroModificato = 0;
  switch (code) {
    case 11:
      EseguiComando(Comando::ImportaFileTxt);
      return;
    case 4:
      if (ListaRecenti) {
        Filerecenti1Click(*this);
        return;
      }
      break;
    case 1:
      Esegui(Comando::Grafica);
      break;
    case 6:
      Apri1Click(*this);
      break;
    case 2:
      EsciSenzaConferma();
      break;
    case 7:
      if (!ultimo.empty()) {
        ApriProgetto(*this, ultimo);
        return;
      }
      EsciSenzaConferma();
      break;
    default:
      break;
  }
  AggiornaPannelli();
}

void TfrmMain::EsciSenzaConferma() {
  UscitaSenzaConferma = 1;
  close();
}

void TfrmMain::OnDataChange(int kinds, std::intptr_t) {
  // What the other windows hold typed goes in first, as leaving its field
  // would: what follows reloads lists and closes windows.
  CommitBeforeChange();
  kinds |= SeguiConteggi();
  if (kinds & MSG_DATACNG) LavoroModificato = 1;
  SeguiRisultati();
  if (kinds & MSG_GRAPH) {
    RidisegnaGrafica();
    const AGGANCI& g = Agganci();
    if (g.inputGraficoAperto && g.refreshInputGrafico && g.inputGraficoAperto()) g.refreshInputGrafico();
  }
  AggiornaFinestre();
}

bool TfrmMain::SeguiRisultati() {
  // A change made through dialogs waits for its end, which asks first; an
  // Annulla puts it back, and then nothing differs.
  if (CambioInDialogo()) return false;
  // Results opened unread have no clearing of their own to follow a change.
  SeguiLettureNonLette();
  const PerditaLetture perdita = PerditaInCorso();
  const bool verifiche = VerificheDaRifare();
  if (perdita.analisi) {
    AzzeraAnalisi();
    AzzeraGrafica(0);
    AzzeraGrafica(1);
    OpzioniSisma[1].RisultatiGerarchia = 0;
  }
  // A kind dropped alone is told, so that the windows showing it close.
  if (perdita.stabilita) {
    ClearStabilita();
    Annuncia(EventoRisultati::StabilitaAzzerata);
  }
  if (perdita.portanza) {
    ClearPortanza();
    Annuncia(EventoRisultati::PortanzaAzzerata);
  }
  // A required factor changed judges the engine's verdicts again.
  GiudicaVerdetti();
  // The analysis kept: the records stored per support follow their items,
  // an item it never read holding nothing computed; the checks below read
  // them.
  const bool record = !perdita.analisi && SeguiRecordFile();
  if (record && !verifiche) Annuncia(EventoRisultati::VerificheEseguite);
  if (verifiche && !perdita.analisi) {
    // The program's own checks run again over what is stored. What only the
    // engine made stays: the stem's checks (marked where the change reaches
    // what they read, judged again by a new required factor), the beams'
    // actions. Checks kept unread cannot be run again: they go, and a save
    // asks.
    ScartaVerificheNonLette();
    RunVerifiche();
    // The reinforcement views show the checks made again where the user
    // is: nothing of theirs went.
    AzzeraGrafica(2);
  }
  AdottaLetture();
  return perdita.Alcuna() || verifiche || record;
}

void TfrmMain::AzzeraAnalisi() {
  ClearErrors();
  ClearAnalisi();
  Lavoro.risultati = 0;
  Lavoro.risultatiArmature = 0;
  // Every window that shows results, the graphics window's companions
  // included, closes as it hears it.
  Annuncia(EventoRisultati::AnalisiAzzerata);
  DeleteDidascalieRisultati();
  // Nothing is left to have read anything.
  AdottaLetture();
}

void TfrmMain::AggiornaMenu() {
  const StatoProgetto stato = StatoProgetto::DalModello();
  for (const VoceAttiva& v : voci_)
    v.azione->setEnabled((v.sottomenu || ComandoInstallato(v.comando)) && Abilitata(v.regola, stato));
  barra_->PanelNorm->setEnabled(ComandoInstallato(Comando::Normativa));
}

void TfrmMain::AggiornaFinestre() {
  DopoIlCommit(this, [this] {
    AggiornaMenu();
    if (Agganci().aggiornaElenchi) Agganci().aggiornaElenchi();
    // The caption list as well: clearing the analysis takes the result
    // titles out of it.
    if (frmElencoDida) frmElencoDida->RefreshList();
  });
}

void TfrmMain::Esegui(Comando comando) {
  const bool conferma = ConfermaPrima(comando);
  if (!ConcludiInCorso(conferma)) return;
  const bool eseguito = EseguiComando(comando);
  if (eseguito && (comando == Comando::InputGrafico || comando == Comando::Grafica)) barra_->Premi(comando);
  // A command away from the model leaves what is typed as it is: the lists
  // are not reloaded under it.
  if (conferma)
    AggiornaFinestre();
  else
    AggiornaMenu();
}

void TfrmMain::ColoriSfondo() {
  if (!Agganci().dialogoColori) return;
  OPZIONI_SFONDO& s = Impostazioni.opzioniSfondo;
  // The settings are no part of the project file: kept only to put back.
  TKeptRecords kept;
  kept.KeepToRestore(s);
  // The dialog writes the record at every choice: a cancel takes it back.
  if (Agganci().dialogoColori(s) == mrCancel) {
    kept.Restore();
    return;
  }
  sfondo_->viewport()->update();
  barra_->SetGradiente(s.applicaBarraMenu != 0 ? GRADIENTE{s.coloreIniziale, s.coloreFinale, s.direzione & 0xFF}
                                               : kGradienteBarra);
}

void TfrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) AggiornaMenu();
  QMainWindow::changeEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (chiuso_ || !ConcludiInCorso(true) || !FormCloseQuery(*this)) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TfrmMain::FormClose() {
  chiuso_ = true;
  ClearProgress();
  ChiudiFinestre(true);
  ClearLavoro();
  CartellaLavoro.FreeCartelle();
  std::string errore;
  if (!SalvaImpostazioni(&errore))
    MsgOk((Lingua == 0 ? "Impostazioni non salvate: " : "Settings not saved: ") + errore, "");
  ListaRecenti.reset();
}
