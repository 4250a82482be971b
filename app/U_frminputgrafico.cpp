/*
 * Runs the graphic input window, where the profile, loads, constraints, layers and excavation
 * stages of the model are edited, one mode at a time. A mode button goes through CambiaModo, which
 * sets ModoInput, prepares the mode's data and ends in RefreshModello, where a mode the project no
 * longer allows falls back to the profile. ModoInput, Condizione and Fase are the shared state:
 * buttons, panels, lists and water loads are all derived from them and must be refreshed after
 * they change. The input dialogs are reached through the hooks in FinestreInput(), so a button
 * whose hook is empty is disabled or does nothing.
 */
#include "app/U_frminputgrafico.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/BarraStrumenti.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestraMdi.h"
#include "app/FinestreInput.h"
#include "app/IconeInput.h"
#include "app/Main.h"
#include "app/U_frmdettaglioprofilo.h"
#include "app/U_frmgriglia.h"
#include "controls/Zu_runner.h"
#include "drawing/EstensioniViste.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/CarichiCondizioni.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OperazioniModello.h"
#include "model/U_gestionefasi.h"
#include "platform/DataChange.h"

TSingleWindow<TfrmInputGrafico> frmInputGrafico;

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// The hints (and menu texts) of the controls in both languages.
struct Testo {
  // Must equal the object name given to the action, since TestoDi finds the texts by it.
  const char* nome;
  const char* it;
  const char* en;
};

constexpr Testo kTesti[] = {
    {"btProfilo", "Profilo", "Profile"},
    {"btCarichi", "Carichi", "Loads"},
    {"btCarProf", "Carichi Terreno", "Soil loads"},
    {"btVincoli", "Vincoli", "Constraints"},
    {"btStrati", "Strati", "Layers"},
    {"btProfFasi", "Profilo fasi", "Excavation stages profile"},
    {"btIns", "Inserisci", "Insert"},
    {"btSposta", "Sposta", "Move"},
    {"btMod", "Modifica", "Edit"},
    {"btElimina", "Elimina", "Delete"},
    {"btAssegnaTerr", "Assegna terreno", "Assigns soil"},
    {"btElenco", "Elenco", "Lists"},
    {"btZoom", "Zoom", "Zoom"},
    {"btMuovi", "Sposta", "Move"},
    {"btPan", "Pan", "Move"},
    {"btchar", "Caratteri", "Font"},
    {"btcolor", "Colore", "Colour"},
    {"btgriglia", "Griglia/Snap", "Grid/snap"},
    {"btSnap", "Snap", "Snap"},
    {"btgrid", "Griglia", "Grid"},
    {"btVV", "Punti profilo", "Profile points"},
    {"btSRif", "Sistema di riferimento", "Reference axes"},
    {"btquotacar", "Quota carichi", "Loads dimensions"},
    {"btFalda", "Carichi falda", "Water loads"},
    {"btDxf", "Esporta", "Export"},
    {"ToolButton2", "Preview", "Preview"},
    {"btHelp", "Help", "Help"},
    {"btprec", "Precedente", "Previous"},
    {"btsucc", "Successiva", "Next"},
    {"btnomecond", "Condizione di carico", "Load condition"},
    {"Zoomp", "Zoom +", "Zoom +"},
    {"Zoomm", "Zoom -", "Zoom -"},
    {"Zoomf", "Zoom finestra", "Zoom window"},
    {"ZoomD1", "Zoom dinamico", "Dynamic zoom"},
    {"Zoomt", "Zoom tutto", "Zoom all"},
    {"Left", "Sinistra", "Left"},
    {"Right", "Destra", "Right"},
    {"Down", "Giù", "Down"},
    {"Up", "Su", "Up"},
    {"Copiaimmagine1", "Copia immagine", "Copy image"},
    {"Impaginadisegno1", "Impagina disegno", "Paging drawing"},
    {"Annulla1", "Annulla", "Undo"},
    {"Disegnacarichifalda1", "Disegna carichi falda", "Draw water loads"},
    {"Zoomottimale1", "Zoom ottimale", "Zoom best"},
};

// Gives null for a name that is not in the table; callers then leave the text as it is.
const Testo* TestoDi(const QString& nome) {
  for (const Testo& t : kTesti)
    if (nome == QLatin1String(t.nome)) return &t;
  return nullptr;
}

// Indexed first by language, Italian then English, and then by ModoInput, so the titles must keep
// the order of the mode values.
constexpr const char* kTitoliModo[2][NUMERO_MODI] = {
    {"Punti profilo", "Carichi paratia", "Carichi profilo", "Vincoli", "Strati", "Profilo fasi di scavo"},
    {"Profile points", "Wall loads", "Soil loads", "Constraints", "Layers", "Excavation stages profile"},
};

// Widths of the read-out and of the caption panels, pixels.
constexpr int kLarghezzaLettura = 185;
constexpr int kLarghezzaCondizione = 230;
constexpr int kLarghezzaTitolo = 190;

bool Verifica() { return Lavoro.tipoProblema == PROBLEMA_VERIFICA; }
bool HaFasi() { return !OperazioniFase.empty(); }
std::int32_t NumeroProfiliFase() { return std::int32_t(ProfiliFase.size()); }

}  // namespace

// ---- construction ------------------------------------------------------------------------

TfrmInputGrafico::TfrmInputGrafico(QWidget* owner)
    : TFinestraMdi(owner, Comando::InputGrafico, [this] { AdattaVista(); }) {
  setObjectName(QStringLiteral("frmInputGrafico"));
  setWindowTitle(QStringLiteral("Input Grafico"));
  setContextMenuPolicy(Qt::NoContextMenu);
  fontDialogo_ = FontDialogoGrafica();
  BarraModi();
  BarraInferiore();
  BarraDestra();
  CreaMenu();
  // Has to follow the bars, which create the actions handed over here.
  Comandi().SetAzioni({btZoom, btMuovi, btPan, Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt, Left, Right, Up, Down});
  sel = SELEZIONE_INPUT();
  vista = VistaGrafica();
  vista.autoFit = 1;
  vista.sfondo = clWhite;
  Superficie()->SetSfondo(vista.sfondo);
  undo = std::make_unique<TUndo>();
  // The extents come before the fonts, as everywhere else in this window.
  AdattaVista();
  CreaFont(0);
  // Makes room for conditions before the first one is written on the panel, so that a new project
  // also has something to show and step to.
  if (CondizioniAllocate < 2) AddCondizioni();
  btSnap->setChecked(Griglia.snap != 0);
  btgrid->setChecked(Griglia.disegnaGriglia != 0);
  ScriviCondizione();
  // Walks the actions that already exist, so it must come after all the bars and menus are built.
  TraduciTesti();
  AggiornaPulsanti();
  AggiornaTitoloModo();
  AggiornaAbilitazioni();
  resize(900, 640);
}

TfrmInputGrafico::~TfrmInputGrafico() = default;

QAction* TfrmInputGrafico::Comando(QToolBar* barra, const char* nome, void (TfrmInputGrafico::*slot)(),
                                    bool checkable) {
  // The name serves as icon key, object name and fallback text. Actions found in kTesti get the
  // Italian text, which TraduciTesti replaces later if needed.
  auto* a = new QAction(IconaInput(nome), QString::fromUtf8(nome), this);
  a->setObjectName(QString::fromUtf8(nome));
  a->setCheckable(checkable);
  if (const Testo* t = TestoDi(a->objectName())) {
    a->setText(QString::fromUtf8(t->it));
    a->setToolTip(QString::fromUtf8(t->it));
  }
  // Without a slot the action is given an empty handler, and the caller binds its own: LegaVista
  // for the view commands, the lambda of BarraDestra for the tools.
  if (!slot) return Collega(barra, a, {});
  return Collega(barra, a, [this, slot] { (this->*slot)(); });
}

QAction* TfrmInputGrafico::ComandoVista(const char* nome, void (TComandiVista::*comando)(), bool checkable) {
  // No bar is passed, so the caller decides where the action goes. BarraInferiore puts some in the
  // drop-down menus and others on the bar.
  return LegaVista(Comando(nullptr, nome, nullptr, checkable), comando);
}

QToolBar* TfrmInputGrafico::BarraModi() {
  QToolBar* b = NuovaBarra(Qt::TopToolBarArea);
  using T = TfrmInputGrafico;
  btProfilo = Comando(b, "btProfilo", &T::btProfiloClick, true);
  btCarichi = Comando(b, "btCarichi", &T::btCarichiClick, true);
  btCarProf = Comando(b, "btCarProf", &T::btCarProfClick, true);
  btVincoli = Comando(b, "btVincoli", &T::btVincoliClick, true);
  btStrati = Comando(b, "btStrati", &T::btStratiClick, true);
  btProfFasi = Comando(b, "btProfFasi", &T::btProfFasiClick, true);
  // An action group is exclusive by default, so checking one mode clears the previous one.
  gruppoModi_ = new QActionGroup(this);
  for (QAction* a : {btProfilo, btCarichi, btCarProf, btVincoli, btStrati, btProfFasi}) gruppoModi_->addAction(a);
  btProfilo->setChecked(true);
  b->addSeparator();
  PnFase = PannelloBarra(b, "PnFase", kLarghezzaTitolo);
  PnFase->setAlignment(Qt::AlignCenter);
  b->addSeparator();
  btFalda = Comando(b, "btFalda", &T::btFaldaClick);
  return b;
}

QToolBar* TfrmInputGrafico::BarraInferiore() {
  QToolBar* b = NuovaBarra(Qt::BottomToolBarArea);
  using T = TfrmInputGrafico;
  // The zoom and move buttons repeat the last command of their menus.
  using V = TComandiVista;
  Zoomp = ComandoVista("Zoomp", &V::ZoompClick, true);
  Zoomm = ComandoVista("Zoomm", &V::ZoommClick, true);
  Zoomf = ComandoVista("Zoomf", &V::ZoomfClick, true);
  ZoomD1 = ComandoVista("ZoomD1", &V::ZoomD1Click, true);
  Zoomt = ComandoVista("Zoomt", &V::ZoomtClick, true);
  Zoomp->setChecked(true);
  auto* menuZoom = new QMenu(this);
  menuZoom->setObjectName(QStringLiteral("MenuZoom"));
  menuZoom->addActions({Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt});
  btZoom = ComandoVista("btZoom", &V::btZoomClick);
  // The button opens on zoom in, the menu item checked above, so it borrows that icon.
  btZoom->setIcon(IconaInput("Zoomp"));
  btZoom->setMenu(menuZoom);
  Left = ComandoVista("Left", &V::LeftClick);
  Right = ComandoVista("Right", &V::RightClick);
  Down = ComandoVista("Down", &V::DownClick);
  Up = ComandoVista("Up", &V::UpClick);
  auto* menuMuovi = new QMenu(this);
  menuMuovi->setObjectName(QStringLiteral("MenuMuovi"));
  menuMuovi->addActions({Left, Right, Down, Up});
  btMuovi = ComandoVista("btMuovi", &V::btMuoviClick);
  btMuovi->setIcon(IconaInput("Left"));
  btMuovi->setMenu(menuMuovi);
  btPan = ComandoVista("btPan", &V::btPanClick, true);
  for (QAction* a : {btZoom, btMuovi, btPan}) b->addAction(a);
  // The tool buttons exist only once the actions are on the bar, so this has to follow addAction.
  // The arrow opens the menu while the button itself runs the command.
  for (QAction* a : {btZoom, btMuovi})
    if (auto* t = qobject_cast<QToolButton*>(b->widgetForAction(a))) t->setPopupMode(QToolButton::MenuButtonPopup);
  for (QAction* a : {btZoom, btMuovi, btPan})
    if (QWidget* w = b->widgetForAction(a)) {
      w->setObjectName(a->objectName());
      // Keeps a click on these buttons from taking the keyboard focus away from the drawing.
      w->setFocusPolicy(Qt::NoFocus);
    }
  b->addSeparator();
  btchar = Comando(b, "btchar", &T::btcharClick);
  btcolor = Comando(b, "btcolor", &T::btcolorClick);
  btgriglia = Comando(b, "btgriglia", &T::btgrigliaClick);
  btSnap = Comando(b, "btSnap", &T::btSnapClick, true);
  btgrid = Comando(b, "btgrid", &T::btgridClick, true);
  btVV = Comando(b, "btVV", &T::btVVClick, true);
  btVV->setChecked(true);
  btSRif = Comando(b, "btSRif", &T::btSRifClick, true);
  btquotacar = Comando(b, "btquotacar", &T::btquotacarClick);
  b->addSeparator();
  btDxf = Comando(b, "btDxf", &T::EsportaDisegno);
  ToolButton2 = Comando(b, "ToolButton2", &T::ToolButton2Click);
  btHelp = Comando(b, "btHelp", &T::btHelpClick);
  b->addSeparator();
  Panel1 = PannelloBarra(b, "Panel1", kLarghezzaLettura);
  btprec = Comando(b, "btprec", &T::btprecClick);
  // A tool bar shows and hides its widgets through their actions.
  Panel2 = PannelloBarra(b, "Panel2", kLarghezzaCondizione, &panel2_);
  btsucc = Comando(b, "btsucc", &T::btsuccClick);
  btnomecond = Comando(b, "btnomecond", &T::btnomecondClick);
  return b;
}

QToolBar* TfrmInputGrafico::BarraDestra() {
  QToolBar* b = NuovaBarra(Qt::RightToolBarArea);
  using T = TfrmInputGrafico;
  auto operazione = [this, b](const char* nome, std::int32_t op) {
    // The tools are an exclusive group: a click chooses one; none at the start.
    return Collega(b, Comando(nullptr, nome, nullptr, true), [this, op] { Operazione = op; });
  };
  btIns = operazione("btIns", OP_INSERISCI);
  btSposta = operazione("btSposta", OP_SPOSTA);
  btMod = operazione("btMod", OP_MODIFICA);
  btElimina = operazione("btElimina", OP_ELIMINA);
  btAssegnaTerr = operazione("btAssegnaTerr", OP_ASSEGNA);
  // Exclusive, so the checked button and Operazione always name the same tool once one has been
  // clicked.
  gruppoOperazioni_ = new QActionGroup(this);
  for (QAction* a : {btIns, btSposta, btMod, btElimina, btAssegnaTerr}) gruppoOperazioni_->addAction(a);
  b->addSeparator();
  btElenco = Comando(b, "btElenco", &T::btElencoClick);
  return b;
}

void TfrmInputGrafico::CreaMenu() {
  using T = TfrmInputGrafico;
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copiaimmagine1 = Comando(nullptr, "Copiaimmagine1", &T::CopiaImmagine);
  // Shown in the menu; the window's key handler does the copy.
  Copiaimmagine1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  Copiaimmagine1->setShortcutContext(Qt::WidgetShortcut);
  Impaginadisegno1 = Comando(nullptr, "Impaginadisegno1", &T::Impaginadisegno1Click);
  Annulla1 = Comando(nullptr, "Annulla1", &T::Annulla1Click);
  Disegnacarichifalda1 = Comando(nullptr, "Disegnacarichifalda1", &T::DisegnaCarichiFalda1Click, true);
  Zoomottimale1 = Comando(nullptr, "Zoomottimale1", &T::Zoomottimale1Click, true);
  PopupMenu1->addActions({Copiaimmagine1, Impaginadisegno1});
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Annulla1);
  PopupMenu1->addSeparator();
  PopupMenu1->addActions({Disegnacarichifalda1, Zoomottimale1});
  // The model can change while the menu is closed, so the entries are brought up to date each time
  // it opens.
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { AggiornaAbilitazioni(); });
}

void TfrmInputGrafico::TraduciTesti() {
  // Language 0 is Italian, already written by Comando.
  if (Lingua == 0) return;
  // Reaches the menu entries too, because every action is created with this window as its parent.
  for (QAction* a : findChildren<QAction*>()) {
    const Testo* t = TestoDi(a->objectName());
    if (!t) continue;
    a->setToolTip(QString::fromUtf8(t->en));
    a->setText(QString::fromUtf8(t->en));
  }
}

void TfrmInputGrafico::Chiusura() {
  undo.reset();
  impaginatore.Clear();
  // The water loads window is opened from here and must not outlive this one.
  ChiudiCarichiFalda();
}


// ---- modes ------------------------------------------------------------------------------------

void TfrmInputGrafico::CambiaModo(std::int32_t modo, const std::function<void()>& passi) {
  // Any water loads window still open belongs to the mode being left.
  ChiudiCarichiFalda();
  // Set before passi runs, because steps such as CostruisciFaldaModo look at ModoInput to decide
  // what to build.
  ModoInput = modo;
  if (passi) passi();
  AggiornaPulsanti();
  AggiornaTitoloModo();
  // Last, since it may still send the window back to the profile if the project does not allow the
  // mode.
  RefreshModello();
}

void TfrmInputGrafico::btProfiloClick() {
  btProfilo->setChecked(true);
  CambiaModo(MODO_PROFILO, {});
}

void TfrmInputGrafico::btCarichiClick() {
  CambiaModo(MODO_CARICHI, [this] {
    // Both load modes start again from the first condition, and the panel must be rewritten to
    // match.
    Condizione = 0;
    ScriviCondizione();
  });
}

void TfrmInputGrafico::btCarProfClick() {
  CambiaModo(MODO_CARPROF, [this] {
    UpdateCarichiProfilo();
    Condizione = 0;
    ScriviCondizione();
  });
}

void TfrmInputGrafico::btVincoliClick() { CambiaModo(MODO_VINCOLI, {}); }

void TfrmInputGrafico::btStratiClick() { CambiaModo(MODO_STRATI, [this] { CostruisciFaldaModo(); }); }

void TfrmInputGrafico::btProfFasiClick() {
  CambiaModo(MODO_FASI, [this] {
    // Reset before the water loads are built, because they are built for the phase held in Fase.
    Fase = 0;
    CostruisciFaldaFase();
    ScriviFase();
  });
}

void TfrmInputGrafico::AggiornaTitoloModo() {
  // A mode outside the table shows the first title instead of reading past the end.
  const std::int32_t m = ModoInput >= 0 && ModoInput < NUMERO_MODI ? ModoInput : 0;
  PnFase->setText(QString::fromUtf8(kTitoliModo[Lingua != 0 ? 1 : 0][m]));
}

void TfrmInputGrafico::RefreshModello() {
  // The stages mode needs a verification problem, at least one phase operation and at least one
  // phase profile. The constraints mode needs only the first of these.
  const bool senzaFasi = !Verifica() || !HaFasi() || NumeroProfiliFase() == 0;
  if ((ModoInput == MODO_FASI && senzaFasi) || (ModoInput == MODO_VINCOLI && !Verifica())) {
    // The mode is changed directly, since CambiaModo would call this method again. The buttons and
    // the title therefore have to be refreshed here.
    ModoInput = MODO_PROFILO;
    btProfilo->setChecked(true);
    AggiornaPulsanti();
    AggiornaTitoloModo();
  }
  // Phases may have been removed meanwhile: with Fase at 4 and three profiles left, the window
  // returns to the first.
  if (ModoInput == MODO_FASI && Fase >= NumeroProfiliFase()) Fase = 0;
  // A condition deleted elsewhere is not the one a new load goes to.
  if (ModoInput == MODO_CARICHI || ModoInput == MODO_CARPROF) {
    // condizioneInUso_ holds whether the condition was a real one when last written on the panel,
    // which tells a deleted condition from an empty one the user had stepped to.
    Condizione = CondizioneSeguita(Condizione, condizioneInUso_);
    ScriviCondizione();
  }
  if (vista.autoFit) AdattaVista();
  // After the fit, so the fonts follow the new extents, and before the repaint that uses them.
  CreaFont(0);
  Ridisegna();
  AggiornaAbilitazioni();
}

// The phase shown may be edited: it lies before the last excavation and
// holds an excavation of its own.
bool TfrmInputGrafico::FaseModificabile() const { return Fase < GetUltimaFaseScavo() && HasScavoFase(Fase) != 0; }

// Settles the tools for the current mode. It must be called again when the mode changes and, in
// the stages mode, whenever the phase does, because editing is allowed phase by phase.
void TfrmInputGrafico::AggiornaPulsanti() {
  const FINESTRE_INPUT& f = FinestreInput();
  const bool fase = ModoInput == MODO_FASI;
  // Outside the stages mode there is no phase to protect, so the test passes.
  const bool modificabile = !fase || FaseModificabile();
  bool inserisci = true;
  bool modifica = true;
  switch (ModoInput) {
    case MODO_CARICHI:
      // Inserting and editing loads both go through the load dialog, so without its hook neither
      // is offered. The next two cases follow the same rule.
      inserisci = modifica = bool(f.carico);
      break;
    case MODO_CARPROF:
      inserisci = modifica = bool(f.caricoProfilo);
      break;
    case MODO_VINCOLI:
      inserisci = modifica = bool(f.vincolo);
      break;
    case MODO_STRATI:
      // Layers are neither inserted nor edited with these tools; this mode has the assign-soil
      // button instead.
      inserisci = modifica = false;
      break;
    case MODO_FASI:
      modifica = false;
      break;
    default:
      break;
  }
  btIns->setEnabled(inserisci && modificabile);
  btMod->setEnabled(modifica);
  btSposta->setEnabled(modificabile);
  btElimina->setEnabled(modificabile);
  // Ordered by mode value. The profile and stages modes share the same list, which is why
  // f.profilo appears at both ends.
  const ELENCO_INPUT* elenchi[NUMERO_MODI] = {&f.profilo, &f.carichiParatia, &f.carichiProfilo,
                                              &f.vincoli, &f.stratigrafia,   &f.profilo};
  // Indexes the array without a range test, so ModoInput must be a valid mode here.
  btElenco->setEnabled(modificabile && elenchi[ModoInput]->Esiste());
}

void TfrmInputGrafico::AggiornaAbilitazioni() {
  const FINESTRE_INPUT& f = FinestreInput();
  btVincoli->setEnabled(Verifica());
  btProfFasi->setEnabled(Verifica() && HaFasi());
  // Water loads are offered only in a verification problem with Lavoro.falda at 0, and only if
  // their window is installed. The button and the menu entry share this answer.
  const bool falda = Verifica() && Lavoro.falda == 0 && bool(f.falda.mostra);
  btFalda->setEnabled(falda);
  btAssegnaTerr->setEnabled(ModoInput == MODO_STRATI && bool(f.assegnaTerreno));
  // These modes have something to step through: conditions for the two kinds of load, phases for
  // the stages. The naming button is shown only for conditions.
  const bool passi = ModoInput == MODO_CARICHI || ModoInput == MODO_CARPROF || ModoInput == MODO_FASI;
  btprec->setVisible(passi);
  btsucc->setVisible(passi);
  panel2_->setVisible(passi);
  btnomecond->setVisible(ModoInput == MODO_CARICHI || ModoInput == MODO_CARPROF);
  btnomecond->setEnabled(bool(f.condizione));
  btquotacar->setEnabled(bool(f.quoteCarichi));
  btchar->setEnabled(DialogoGraficaInstallato(DialogoGrafica::Font));
  Annulla1->setEnabled(ModoConAnnulla(ModoInput));
  Disegnacarichifalda1->setChecked(DisegnaFalda != 0);
  Disegnacarichifalda1->setEnabled(falda);
  Zoomottimale1->setChecked(vista.autoFit != 0);
}

// Operazione keeps the last tool clicked even when a change of mode or phase disables its button,
// so the button's state is what decides whether the tool may act.
bool TfrmInputGrafico::StrumentoAttivo() const {
  switch (Operazione) {
    case OP_INSERISCI:
      return btIns->isEnabled();
    case OP_MODIFICA:
      return btMod->isEnabled();
    case OP_SPOSTA:
      return btSposta->isEnabled();
    case OP_ELIMINA:
      return btElimina->isEnabled();
    case OP_ASSEGNA:
      return btAssegnaTerr->isEnabled();
    default:
      return false;
  }
}

// ---- stepping -----------------------------------------------------------------------------------

void TfrmInputGrafico::ScriviCondizione() {
  // Condizione can lie past the number of conditions in use, because stepping forward allocates
  // empty ones. RefreshModello needs to know which case was on show.
  condizioneInUso_ = Condizione < NumeroCondizioni();
  const CONDIZIONE* c = GetCondizione(Condizione);
  // Conditions are shown counted from one, so Condizione 0 reads as number 1. One that cannot be
  // found gets an empty label.
  const std::string testo =
      "cond. n° " + std::to_string(Condizione + 1) + " - " + (c ? c->GetLabel(1, 0) : std::string());
  Panel2->setText(Qs(testo));
}

void TfrmInputGrafico::ScriviFase() { Panel2->setText(Qs("Fase n° " + std::to_string(Fase + 1))); }

void TfrmInputGrafico::CostruisciFaldaModo() {
  // With a water table the layers carry no water of their own.
  if (ModoInput == MODO_STRATI) RebuildCarichiFalda(Dimensioni.altezzaFuoriTerra, 1, nullptr, -1);
  if (ModoInput == MODO_FASI) CostruisciFaldaFase();
}

// Rebuilds CarichiFalda for the current Fase, using that phase's excavation depth; call it each
// time Fase changes.
void TfrmInputGrafico::CostruisciFaldaFase() {
  const FALDA_INPUT& f = FinestreInput().falda;
  // Water loads of another phase must not stay on show.
  if (f.costruisci)
    f.costruisci(Fase, GetHScavoFase(Fase));
  else
    CarichiFalda.Clear();
}

void TfrmInputGrafico::btprecClick() {
  if (ModoInput == MODO_FASI) {
    const std::int32_t n = NumeroProfiliFase();
    if (n == 0) return;
    // Phases go round in a ring: with three of them, stepping back from 0 leads to 2.
    Fase = Fase <= 0 ? n - 1 : Fase - 1;
  } else {
    // Conditions do not wrap; stepping back stops at the first.
    Condizione = std::max(0, Condizione - 1);
  }
  DopoPasso();
}

void TfrmInputGrafico::btsuccClick() {
  if (ModoInput == MODO_FASI) {
    const std::int32_t n = NumeroProfiliFase();
    if (n == 0) return;
    // The same ring the other way: with three phases, 2 is followed by 0.
    Fase = Fase + 1 >= n ? 0 : Fase + 1;
  } else {
    // Stepping forward never stops: empty conditions come five at a time.
    if (CondizioniAllocate < Condizione + 2) AddCondizioni();
    // Room was made first: moving from index 4 to 5 needs six conditions allocated, hence the test
    // against Condizione + 2.
    ++Condizione;
  }
  DopoPasso();
}

// Brings everything that depends on the phase or condition up to date. The new index must already
// be stored in Fase or Condizione.
void TfrmInputGrafico::DopoPasso() {
  if (ModoInput == MODO_FASI) {
    ScriviFase();
    CostruisciFaldaFase();
    const FINESTRE_INPUT& f = FinestreInput();
    // The first two tests check that the hooks are installed, the last that the window is really
    // open; calling an empty hook would throw.
    if (f.falda.aperta && f.falda.seguiFase && f.falda.aperta()) f.falda.seguiFase(Fase);
    AggiornaElenco(f.profilo, &Fase);
    // The new phase may be locked where the previous one was not, or the reverse.
    AggiornaPulsanti();
  } else {
    ScriviCondizione();
  }
  Ridisegna();
}

void TfrmInputGrafico::btnomecondClick() {
  const FINESTRE_INPUT& f = FinestreInput();
  CONDIZIONE* c = GetCondizione(Condizione);
  if (!c || !f.condizione) return;
  // A full copy taken before the dialog opens; it serves both to undo a cancel and to find out
  // what changed.
  const CONDIZIONE copia = *c;
  // The dialog edits the condition in place: a cancel puts it back within
  // the change, before the change is judged, with the psi table its
  // "Imposta >>" edits.
  TKeptRecords psi;
  psi.Keep(CoeffPsi);
  bool fattori = false;
  const int esito = CambioConfermato([&] {
    const int r = RunKeptDialog(psi, [&] { return f.condizione(this, Condizione, c); });
    // Looked up again rather than trusting the old pointer, since the conditions may have moved or
    // gone while the dialog was open.
    c = GetCondizione(Condizione);
    if (!c) return r;
    if (r == mrCancel) {
      *c = copia;
      return r;
    }
    // The name is compared separately, as the next test relies on IsEqual holding when only the
    // name differs. With the condition untouched, a changed psi table alone still marks the
    // project modified.
    if (c->IsEqual(copia) && c->nome == copia.nome) {
      if (psi.Changed()) SendDataChangeToMain(MSG_DATACNG, 0);
      return r;
    }
    ScriviCondizione();
    if (c->IsEqual(copia)) {
      // A new name only: the project is modified, the results still hold.
      SendDataChangeToMain(MSG_DATACNG, 0);
      return r;
    }
    // The condition itself differs, so the change is announced in full and the reminder about
    // combinations below becomes due.
    SendDataChangeToMain(kDataChangeAll, 0);
    fattori = true;
    return r;
  });
  // Shown once the change is complete, and only if there are combinations that could depend on the
  // edited condition.
  if (esito != mrCancel && fattori && Lavoro.nCombinazioni != 0)
    MsgOk(Lingua != 0 ? "Check in combinations." : "Controllare le combinazioni presenti.", "");
}

// ---- the other buttons ------------------------------------------------------------------------

void TfrmInputGrafico::btElencoClick() {
  const FINESTRE_INPUT& f = FinestreInput();
  switch (ModoInput) {
    case MODO_PROFILO:
      if (f.profilo.apri) f.profilo.apri(this, nullptr);
      break;
    case MODO_FASI:
      // The stages list receives the address of Fase, not a copy, and so works on the phase held
      // by the window. The load lists do the same with Condizione.
      if (f.profilo.apri) f.profilo.apri(this, &Fase);
      break;
    case MODO_CARICHI:
      if (f.carichiParatia.apri) f.carichiParatia.apri(this, &Condizione);
      break;
    case MODO_CARPROF:
      if (f.carichiProfilo.apri) f.carichiProfilo.apri(this, &Condizione);
      break;
    case MODO_VINCOLI:
      if (f.vincoli.apri) f.vincoli.apri(this, nullptr);
      break;
    case MODO_STRATI:
      if (f.stratigrafia.apri) f.stratigrafia.apri(this, nullptr);
      break;
    default:
      break;
  }
}

void TfrmInputGrafico::ChiudiCarichiFalda() {
  const FALDA_INPUT& f = FinestreInput().falda;
  // Needs both hooks and an open window, so it can be called at any time, also when nothing is
  // open.
  if (f.aperta && f.chiudi && f.aperta()) f.chiudi();
}

void TfrmInputGrafico::btFaldaClick() {
  const FALDA_INPUT& f = FinestreInput().falda;
  if (!f.mostra) return;
  // Outside the stages mode there is no phase to show, and -1 says so.
  f.mostra(this, ModoInput == MODO_FASI ? Fase : -1);
  // Opening the window also switches the drawing of the water loads on, so its edits are visible
  // at once.
  DisegnaFalda = 1;
  Ridisegna();
}

void TfrmInputGrafico::DisegnaCarichiFalda1Click() {
  DisegnaFalda = DisegnaFalda ? 0 : 1;
  // Switching the drawing on also opens the water loads window; switching it off only repaints.
  if (DisegnaFalda) btFaldaClick();
  Ridisegna();
}

void TfrmInputGrafico::btgrigliaClick() {
  ApriGriglia(this);
  // The buttons show the switches as the dialog left them.
  btSnap->setChecked(Griglia.snap != 0);
  btgrid->setChecked(Griglia.disegnaGriglia != 0);
  Ridisegna();
}

void TfrmInputGrafico::btSnapClick() { Griglia.snap = btSnap->isChecked() ? 1 : 0; }

void TfrmInputGrafico::btgridClick() {
  Griglia.disegnaGriglia = btgrid->isChecked() ? 1 : 0;
  Ridisegna();
}

void TfrmInputGrafico::btquotacarClick() {
  const FINESTRE_INPUT& f = FinestreInput();
  if (!f.quoteCarichi) return;
  RunModalDialog([&] { return f.quoteCarichi(this); });
  Ridisegna();
}

void TfrmInputGrafico::btcharClick() {
  // Each mode has its own font row, counted from FONT_DISEGNO_INPUT: the soil loads mode, for
  // instance, uses that value plus MODO_CARPROF.
  RichiestaDialogo r{std::int32_t(FONT_DISEGNO_INPUT) + ModoInput};
  // r is held by reference, so r.reset is read when the dialog applies the fonts. The view is
  // fitted first, then the fonts are made.
  r.applica = [this, &r] {
    AdattaVista();
    CreaFont(r.reset);
  };
  if (EseguiDialogoGrafica(DialogoGrafica::Font, r) == mrCancel) return;
  Ridisegna();
}

void TfrmInputGrafico::btcolorClick() {
  const std::optional<TColor> colore = Platform().ChooseColor(vista.sfondo);
  if (!colore) return;
  vista.sfondo = *colore;
  Superficie()->SetSfondo(vista.sfondo);
}

void TfrmInputGrafico::btVVClick() {
  Marcatori = btVV->isChecked() ? 1 : 0;
  Ridisegna();
}

void TfrmInputGrafico::btSRifClick() {
  Assi = btSRif->isChecked() ? 1 : 0;
  Ridisegna();
}

void TfrmInputGrafico::btHelpClick() { HelpContext(kHelpInputGrafico); }

void TfrmInputGrafico::Annulla1Click() { AnnullaModifica(*this); }

void TfrmInputGrafico::Zoomottimale1Click() {
  // Follows the check mark, which has already changed when the command runs. Switched off, the
  // view stays as it is.
  vista.autoFit = Zoomottimale1->isChecked() ? 1 : 0;
  if (vista.autoFit) {
    AdattaVista();
    Ridisegna();
  }
}

// ---- what the input dialogs ask of the window ------------------------------------------------

void RicaricaInputGrafico() {
  // Does nothing while the window is closed, so the dialogs may call it at any time.
  if (frmInputGrafico) frmInputGrafico->RefreshModello();
}

void EvidenziaSuperficieInput(int indice, bool evidenzia) {
  if (frmInputGrafico) frmInputGrafico->DisegnaSuperficie(indice, evidenzia);
}

void PassoInputGrafico(int verso) {
  // As the window's own step buttons: past what the open windows hold typed.
  if (frmInputGrafico) (verso > 0 ? frmInputGrafico->btsucc : frmInputGrafico->btprec)->trigger();
}

// ---- the command and the main window's hooks ----------------------------------------------

void InstallaInputGrafico() {
  // The window is created by the lambda handed to MostraInMdi, so installing the command builds
  // nothing yet.
  InstallaComando(Comando::InputGrafico,
                  [] { MostraInMdi(frmInputGrafico, [] { return new TfrmInputGrafico(nullptr); }); });
  InstallaChiusura(Finestra::InputGrafico, [] {
    if (frmInputGrafico) frmInputGrafico->Chiudi();
  });
  Agganci().inputGraficoAperto = [] { return frmInputGrafico.Get() != nullptr; };
  // Uses the window without testing for it, so the caller must first have asked
  // inputGraficoAperto.
  Agganci().refreshInputGrafico = [] { frmInputGrafico->RefreshModello(); };
  InstallaDettaglioProfilo();
}
