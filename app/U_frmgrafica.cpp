/*
 * Builds the graphics window's toolbars and context menu, keeps their enabled state in step with
 * the model, and ties the window to the main window and to the result events. The view buttons
 * come from the table VisteGrafica, the other commands are made one by one, and Comando creates
 * them all under an object name that also selects icon and English text. AggiornaStatoComandi
 * reads the view, the step and the model afresh, so it must run after a change to any of them.
 * InstallaGrafica registers the hooks through which the window is opened, redrawn, reset and
 * closed.
 */
#include "app/U_frmgrafica.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/BarraStrumenti.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestraMdi.h"
#include "app/IconeGrafica.h"
#include "app/Main.h"
#include "app/Msg.h"
#include "app/VisteGrafica.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/ui/Frm_impegno.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/Didascalie.h"
#include "drawing/EstensioniViste.h"
#include "drawing/ui/U_frmelencodida.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Impaginatore.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Cordoli.h"
#include "model/Materiali.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "platform/qt/TQtCanvas.h"

TSingleWindow<TfrmGrafica> frmGrafica;

namespace {

QString Qs(const char* s) { return QString::fromUtf8(s); }

// The hints and captions of the commands that are not views' buttons (those
// are in the view table) in Italian and English; a null English text keeps
// the Italian.
struct Testo {
  // The object name of the action, which is the key TestoDi searches by.
  const char* nome;
  const char* it;
  const char* en;
};

// The names must match those given to Comando letter by letter. An action without an entry here
// simply keeps its Italian text.
constexpr Testo kTesti[] = {
    {"btZoom", "Zoom", nullptr},
    {"btMuovi", "Sposta", "Move"},
    {"btPan", "Pan", "Move"},
    {"btChar", "Caratteri", "Font"},
    {"btColor", "Colore", "Colour"},
    {"btDida", "Didascalia", "Caption"},
    {"btQuote", "Quotature", "Dimensions"},
    {"btOpz", "Opzioni visualizzazione", "Options"},
    {"btDxf", "Esporta", "Export dxf"},
    {"ToolButton1", "Opzioni impaginatore", "Preview options"},
    {"btPreview", "Preview", nullptr},
    {"btHelp", "Help", nullptr},
    {"btprec", "Scorri fase/combinazione", nullptr},
    {"btsucc", "Scorri fase/combinazione", nullptr},
    {"btinv", "Inviluppo", "Envelope"},
    {"btdettagli", "Dettagli fase/combinazione", "Combination details"},
    {"btSismaV", "Sisma verticale", nullptr},
    {"btGriglia", "Griglia valori", "Values"},
    {"btDettagliProf", "Dettagli fase", "Detail"},
    {"btModFerro", "Modifica armature", "Edit steel"},
    {"btTagliaF", "Taglia armatura", "Cut steel"},
    {"btDominio", "Dominio", "Domain sections diagram"},
    {"btDelFerro", "Elimina ferro", "Delete steel"},
    {"btInsFerroM", "Inserisci ferro", "Insert steel"},
    {"btElencoFerri", "Elenco ferri", "Steel lists"},
    {"btMoveF", "Sposta ferro", "Move steel"},
    {"btimpegno", "Opzioni impegno", "Material stress diagrams"},
    {"Copiaimmagine1", "Copia immagine ", "Copy image"},
    {"Didascalie1", "Didascalie", "Caption lists"},
    {"Impaginadisegno1", "Impagina disegno", "Paging drawing"},
    {"Zoomottimale1", "Zoom ottimale", "Zoom best"},
    {"Singolopalo1", "Singolo palo", "Single pile"},
    {"Filtrocerchi1", "Visualizza cerchi", "View surfaces"},
    {"Zoomp", "Zoom +", nullptr},
    {"Zoomm", "Zoom -", nullptr},
    {"Zoomf", "Zoom finestra", nullptr},
    {"ZoomD1", "Zoom dinamico", nullptr},
    {"Zoomt", "Zoom tutto", nullptr},
    {"Left", "Sinistra", nullptr},
    {"Right", "Destra", nullptr},
    {"Down", "Giù", nullptr},
    {"Up", "Su", nullptr},
};

// Compares text and not pointers, since the name comes from a QString. Returns null for an unknown
// name, which is the normal case for the view buttons and for actions that Qt or the menus add
// themselves. nome itself must not be null.
const Testo* TestoDi(const char* nome) {
  for (const Testo& t : kTesti)
    if (std::string_view(t.nome) == nome) return &t;
  return nullptr;
}

// The width of the read-out and of the step counter, pixels.
constexpr int kLarghezzaLettura = 185;
constexpr int kLarghezzaContatore = 150;

}  // namespace

// ---- the window ---------------------------------------------------------------------

TfrmGrafica::TfrmGrafica(QWidget* owner) : TFinestraMdi(owner, Comando::Grafica, [this] { ImpostaEstensioni(); }) {
  setObjectName(QStringLiteral("frmGrafica"));
  fontDialogo_ = FontDialogoGrafica();
  strumentoArmature_ = std::make_unique<TStrumentoArmature>(*this);
  // With this policy the surface emits a signal and shows no menu of its own. The enabled states
  // are refreshed before the popup, and aboutToShow then sets what is visible and ticked.
  Superficie()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Superficie(), &QWidget::customContextMenuRequested, this, [this](QPoint p) {
    AggiornaStatoComandi();
    PopupMenu1->popup(Superficie()->mapToGlobal(p));
  });
  CreaComandi();
  CreaMenu();
  // Hands over the actions themselves, so it has to follow CreaComandi, which creates them.
  Comandi().SetAzioni({btZoom, btMuovi, btPan, Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt, Left, Right, Up, Down});
  // The view state is reset first, because the background, the title, the extents and the font set
  // below depend on it. autoFit 1 also appears as the tick of Zoomottimale1.
  vista = VistaGrafica();
  vista.autoFit = 1;
  Superficie()->SetSfondo(vista.sfondo);
  PC->setText(QString());
  vista.Vista = VISTA_PROFILO;
  AggiornaTitolo();
  ImpostaEstensioni();
  CreaFontVista(0);
  Passo = 0;
  Inviluppo = 0;
  Azzera(0);
  const bool inglese = Lingua != 0;
  // Takes the name of every row, including rows without a command, so NomiViste has the same order
  // and length as the table.
  for (const RigaVista& riga : VisteGrafica()) NomiViste.emplace_back(riga.nome[inglese ? 1 : 0]);
  // The bars and the menu are built in Italian and translated here, once all their actions exist
  // as children of the window.
  if (inglese) TestiInglesi();
  // Comes last because it touches the actions of all three bars and of the menu, and reads vista
  // and Passo.
  AggiornaStatoComandi();
  resize(900, 640);
}

TfrmGrafica::~TfrmGrafica() = default;

// Makes an action owned by the window and hands it to Collega with the bar, which is null for
// commands that live only in a menu. A null slot leaves the action without a handler here, for
// callers that bind it themselves, as BarraInferiore does through LegaVista.
QAction* TfrmGrafica::Comando(QToolBar* barra, const char* nome, const char* hint, void (TfrmGrafica::*slot)(),
                               bool checkable) {
  auto* a = new QAction(IconaGrafica(nome), Qs(hint), this);
  a->setObjectName(Qs(nome));
  a->setToolTip(Qs(hint));
  a->setCheckable(checkable);
  if (!slot) return Collega(barra, a, {});
  return Collega(barra, a, [this, slot] { (this->*slot)(); });
}

void TfrmGrafica::CreaComandi() {
  barraViste_ = BarraViste();
  barraInferiore_ = BarraInferiore();
  barraDestra_ = BarraDestra();
}

QToolBar* TfrmGrafica::BarraViste() {
  QToolBar* b = NuovaBarra(Qt::TopToolBarArea);
  // A QActionGroup is exclusive by default, so checking one view button releases the one checked
  // before.
  gruppoViste_ = new QActionGroup(this);
  for (const RigaVista& riga : VisteGrafica()) {
    // A row without a command is a view with no button. Its bottone is not written, and
    // TestiInglesi skips it by the same test.
    if (!riga.comando) continue;
    if (riga.separatore) b->addSeparator();
    QAction* a = Comando(b, riga.nomeBottone, riga.hint[0], riga.comando, true);
    // The row names a member of this window and the new action is stored in it. That is how
    // btSoll, btStab and the others used by AggiornaStatoComandi get their value, so a row with a
    // command must also name its member.
    this->*riga.bottone = a;
    gruppoViste_->addAction(a);
  }
  // Matches the profile view that the constructor selects after the bars are made.
  btProfilo->setChecked(true);
  return b;
}

QToolBar* TfrmGrafica::BarraInferiore() {
  QToolBar* b = NuovaBarra(Qt::BottomToolBarArea);
  using T = TfrmGrafica;
  using V = TComandiVista;
  // For commands that belong to TComandiVista and not to this window: Comando gets no slot and
  // LegaVista binds the member function instead.
  auto comandoVista = [this](QToolBar* barra, const char* nome, const char* hint, void (V::*comando)(),
                             bool checkable) {
    return LegaVista(Comando(barra, nome, hint, nullptr, checkable), comando);
  };
  // The zoom and move buttons repeat the last command of their menus.
  Zoomp = comandoVista(nullptr, "Zoomp", "Zoom +", &V::ZoompClick, true);
  Zoomm = comandoVista(nullptr, "Zoomm", "Zoom -", &V::ZoommClick, true);
  Zoomf = comandoVista(nullptr, "Zoomf", "Zoom finestra", &V::ZoomfClick, true);
  ZoomD1 = comandoVista(nullptr, "ZoomD1", "Zoom dinamico", &V::ZoomD1Click, true);
  Zoomt = comandoVista(nullptr, "Zoomt", "Zoom tutto", &V::ZoomtClick, true);
  // The starting tick agrees with the Zoomp icon that btZoom is given below.
  Zoomp->setChecked(true);
  auto* menuZoom = new QMenu(this);
  menuZoom->setObjectName(QStringLiteral("MenuZoom"));
  menuZoom->addActions({Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt});
  btZoom = comandoVista(b, "btZoom", "Zoom", &V::btZoomClick, false);
  btZoom->setIcon(IconaGrafica("Zoomp"));
  btZoom->setMenu(menuZoom);
  Left = comandoVista(nullptr, "Left", "Sinistra", &V::LeftClick, false);
  Right = comandoVista(nullptr, "Right", "Destra", &V::RightClick, false);
  Down = comandoVista(nullptr, "Down", "Giù", &V::DownClick, false);
  Up = comandoVista(nullptr, "Up", "Su", &V::UpClick, false);
  auto* menuMuovi = new QMenu(this);
  menuMuovi->setObjectName(QStringLiteral("MenuMuovi"));
  menuMuovi->addActions({Left, Right, Down, Up});
  btMuovi = comandoVista(b, "btMuovi", "Sposta", &V::btMuoviClick, false);
  btMuovi->setIcon(IconaGrafica("Left"));
  btMuovi->setMenu(menuMuovi);
  // MenuButtonPopup splits the button: its face runs the command and its arrow opens the menu.
  // widgetForAction finds a button only once the action is on the bar, so this must follow the two
  // comandoVista calls.
  for (QAction* a : {btZoom, btMuovi})
    if (auto* t = qobject_cast<QToolButton*>(b->widgetForAction(a))) t->setPopupMode(QToolButton::MenuButtonPopup);
  btPan = comandoVista(b, "btPan", "Pan", &V::btPanClick, true);
  b->addSeparator();
  btChar = Comando(b, "btChar", "Caratteri", &T::btCharClick);
  btColor = Comando(b, "btColor", "Colore", &T::btColorClick);
  btDida = Comando(b, "btDida", "Didascalia", &T::btDidaClick);
  btQuote = Comando(b, "btQuote", "Quotature", &T::btQuoteClick);
  btOpz = Comando(b, "btOpz", "Opzioni visualizzazione", &T::btOpzClick);
  b->addSeparator();
  btDxf = Comando(b, "btDxf", "Esporta", &T::EsportaDisegno);
  ToolButton1 = Comando(b, "ToolButton1", "Opzioni impaginatore", &T::ToolButton1Click);
  btPreview = Comando(b, "btPreview", "Preview", &T::btPreviewClick);
  btHelp = Comando(b, "btHelp", "Help", &T::btHelpClick);
  b->addSeparator();
  PanelXY = PannelloBarra(b, "PanelXY", kLarghezzaLettura);
  btprec = Comando(b, "btprec", "Scorri fase/combinazione", &T::btprecClick);
  // The step counter is a plain button and not an action, because its text changes and its width
  // is fixed. It therefore does not pass through Comando, and TestiInglesi does not reach it.
  PC = new QToolButton(b);
  PC->setObjectName(QStringLiteral("PC"));
  PC->setFixedWidth(kLarghezzaContatore);
  PC->setCursor(Qt::PointingHandCursor);
  // Clicking the counter must not take the keyboard focus from the drawing.
  PC->setFocusPolicy(Qt::NoFocus);
  PC->setAutoRaise(false);
  // Esegui gets a null action since no QAction stands behind this button.
  connect(PC, &QToolButton::clicked, this, [this] { Esegui(nullptr, [this] { PCClick(); }); });
  b->addWidget(PC);
  btsucc = Comando(b, "btsucc", "Scorri fase/combinazione", &T::btsuccClick);
  btinv = Comando(b, "btinv", "Inviluppo", &T::btinvClick, true);
  btdettagli = Comando(b, "btdettagli", "Dettagli fase/combinazione", &T::btdettagliClick, true);
  btSismaV = Comando(b, "btSismaV", "Sisma verticale", &T::btSismaVClick);
  return b;
}

QToolBar* TfrmGrafica::BarraDestra() {
  QToolBar* b = NuovaBarra(Qt::RightToolBarArea);
  using T = TfrmGrafica;
  btGriglia = Comando(b, "btGriglia", "Griglia valori", &T::btGriglia1Click);
  btDettagliProf = Comando(b, "btDettagliProf", "Dettagli fase", &T::btDettagliProf1Click);
  b->addSeparator();
  btModFerro = Comando(b, "btModFerro", "Modifica armature", &T::btModFerroClick);
  btTagliaF = Comando(b, "btTagliaF", "Taglia armatura", &T::btTagliaFClick, true);
  btDominio = Comando(b, "btDominio", "Dominio", &T::btDominioClick, true);
  btDelFerro = Comando(b, "btDelFerro", "Elimina ferro", &T::btDelFerroClick);
  btInsFerroM = Comando(b, "btInsFerroM", "Inserisci ferro", &T::btInsFerroMClick);
  btElencoFerri = Comando(b, "btElencoFerri", "Elenco ferri", &T::btElencoFerriClick);
  btMoveF = Comando(b, "btMoveF", "Sposta ferro", &T::btMoveFClick, true);
  btimpegno = Comando(b, "btimpegno", "Opzioni impegno", &T::btimpegnoClick);
  return b;
}

void TfrmGrafica::CreaMenu() {
  using T = TfrmGrafica;
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copiaimmagine1 = Comando(nullptr, "Copiaimmagine1", "Copia immagine ", &T::CopiaImmagine);
  // Shown in the menu; the window's key handler does the copy.
  Copiaimmagine1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Copiaimmagine1->setShortcutContext(Qt::WidgetShortcut);
  Didascalie1 = Comando(nullptr, "Didascalie1", "Didascalie", &T::Didascalie1Click);
  Impaginadisegno1 = Comando(nullptr, "Impaginadisegno1", "Impagina disegno", &T::Impaginadisegno1Click);
  Zoomottimale1 = Comando(nullptr, "Zoomottimale1", "Zoom ottimale", &T::Zoomottimale1Click, true);
  Singolopalo1 = Comando(nullptr, "Singolopalo1", "Singolo palo", &T::Singolopalo1Click, true);
  Filtrocerchi1 = Comando(nullptr, "Filtrocerchi1", "Visualizza cerchi", &T::Filtrocerchi1Click);
  PopupMenu1->addActions({Copiaimmagine1, Didascalie1, Impaginadisegno1});
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Zoomottimale1);
  PopupMenu1->addSeparator();
  PopupMenu1->addActions({Singolopalo1, Filtrocerchi1});
  // Visibility and ticks are worked out at each opening, as they depend on the current view and on
  // the results held at that moment.
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

void TfrmGrafica::TestiInglesi() {
  // Replaces both tooltip and text, since the text is what the menus show.
  auto inglese = [](QAction* a, const char* testo) {
    if (!testo) return;
    a->setToolTip(Qs(testo));
    a->setText(Qs(testo));
  };
  // The search goes through all descendants, so it also meets actions without a name, for which
  // TestoDi returns null. The temporary UTF-8 text lives only during the call, which is enough
  // because the pointer returned refers to the table.
  for (QAction* a : findChildren<QAction*>())
    if (const Testo* t = TestoDi(a->objectName().toUtf8().constData())) inglese(a, t->en);
  // The view buttons take their English from the view table, where hint[1] stands beside the
  // Italian hint[0].
  for (const RigaVista& riga : VisteGrafica())
    if (riga.comando) inglese(this->*riga.bottone, riga.hint[1]);
}

// Hides the entries that have no meaning in the current view: the single pile belongs to the
// stresses with wall type 0 or 1, the circle filter to the stability. Whether a visible entry can
// be used is decided separately in AggiornaStatoComandi.
void TfrmGrafica::PopupMenu1Popup() {
  const bool pali = Tipologia.tipo == 0 || Tipologia.tipo == 1;
  Singolopalo1->setVisible(vista.Vista == VISTA_SOLLECITAZIONI && pali);
  // risultati may be null; the entry is then shown without a tick.
  Singolopalo1->setChecked(risultati && risultati->SingoloPalo != 0);
  Zoomottimale1->setChecked(vista.autoFit != 0);
  Filtrocerchi1->setVisible(vista.Vista == VISTA_STABILITA);
}

// Releases what the window holds for drawing, empties the page layout and closes the windows that
// depend on it. The caption list is tested first because it may not be open.
void TfrmGrafica::Chiusura() {
  LiberaDisegni();
  rettangoloEtichetta.reset();
  fontTrascina.reset();
  fontSimboli_ = {};
  Impaginatore.Clear();
  ChiudiFinestreVista();
  if (frmElencoDida) frmElencoDida->close();
}

// ---- enabling ---------------------------------------------------------------------------

namespace {

// Numero in a row of the view table means that the view offers no such dialog. It is tested first,
// so the registry is asked only about real ones.
bool Installato(DialogoGrafica d) { return d != DialogoGrafica::Numero && DialogoGraficaInstallato(d); }
bool Installata(Compagna c) { return c != Compagna::Numero && CompagnaInstallata(c); }

// Whether btModFerro has something to open in view v.
bool ModificaFerroPossibile(std::int32_t v) {
  // The answer depends on the view first and on the wall type only in VISTA_ARM_PARATIA. There
  // type 0 needs InfoFerri, types 2 and 4 need InfoSetto, and any other type has nothing to edit:
  // type 1 reaches the last line and gives false.
  const std::int32_t tipo = Tipologia.tipo;
  if (v == VISTA_CORDOLI) return DialogoGraficaInstallato(DialogoGrafica::ArmatureCordoli);
  if (v == VISTA_ARM_MURO) return CompagnaInstallata(Compagna::VerticiFerro);
  if (v != VISTA_ARM_PARATIA) return false;
  if (tipo == 0) return DialogoGraficaInstallato(DialogoGrafica::InfoFerri);
  return (tipo == 2 || tipo == 4) && DialogoGraficaInstallato(DialogoGrafica::InfoSetto);
}

}  // namespace

bool TfrmGrafica::RisultatiPresenti() const { return Lavoro.risultati != 0; }

std::int32_t TfrmGrafica::NumeroPassi() const { return std::int32_t(NumeroPassiMemorizzati()); }

// Recomputes each state from scratch and remembers nothing from the previous call, so it can be
// repeated freely. Most conditions combine three questions: whether results exist, whether the
// view and wall type suit the command, and whether the dialog or companion it opens has been
// installed.
void TfrmGrafica::AggiornaStatoComandi() {
  const std::int32_t v = vista.Vista;
  const RigaVista& riga = RigaVistaGrafica(v);
  const bool r = RisultatiPresenti();
  const std::int32_t n = NumeroPassi();
  const std::int32_t tipo = Tipologia.tipo;
  // Wall types 3 and 5 have no reinforcement to cut or to check in a domain.
  const bool armabile = tipo != 3 && tipo != 5;
  for (QAction* a : {btSoll, btPress, btForze, btSpinte, btCunei, btStab}) a->setEnabled(r);
  btDeformata->setEnabled(r && Lavoro.tipoProblema == PROBLEMA_VERIFICA);
  btArmPalo->setEnabled(r);
  btArmMuro->setEnabled(r && Tipologia.muro && (tipo == 0 || tipo == 1));
  // A single entry in Cordoli is not enough by itself; it takes HasCordolo or at least two
  // entries.
  btArmCordoli->setEnabled(r && (Tipologia.HasCordolo() || Cordoli.size() > 1));
  btSupTira->setEnabled(r && FileTiranti.Count() > 0);
  // The companion differs by view: the row says which grid or detail window belongs to the current
  // one, if any.
  btGriglia->setEnabled(r && Installata(riga.griglia));
  btDettagliProf->setEnabled(r && Installata(riga.dettagli));
  btModFerro->setEnabled(ModificaFerroPossibile(v));
  btTagliaF->setEnabled(v == VISTA_ARM_PARATIA && armabile);
  btDominio->setEnabled((v == VISTA_ARM_PARATIA || v == VISTA_ARM_MURO) && armabile && MetodoVerifica.metodo == 2 &&
                        CompagnaInstallata(Compagna::GraficaDominio));
  const bool muro = v == VISTA_ARM_MURO;
  btDelFerro->setEnabled(muro);
  btMoveF->setEnabled(muro);
  btInsFerroM->setEnabled(muro && DialogoGraficaInstallato(DialogoGrafica::NuovaSagoma));
  btElencoFerri->setEnabled(muro && CompagnaInstallata(Compagna::ElencoFerri));
  btimpegno->setEnabled((v == VISTA_ARM_PARATIA || muro) && CompagnaInstallata(Compagna::Impegno));
  btOpz->setEnabled(Installato(riga.opzioni));
  btQuote->setEnabled(Installato(riga.quote));
  // Stepping needs results, a view that changes with the step and more than one step. With n equal
  // to 1 the arrows, the counter, the details and the envelope are all off.
  const bool passi = r && n > 1 && riga.passo;
  for (QAction* a : {btprec, btsucc}) a->setEnabled(passi);
  PC->setEnabled(passi);
  btdettagli->setEnabled(passi && CompagnaInstallata(Compagna::DettagliComb));
  btinv->setEnabled(passi && riga.inviluppo);
  // Passo is compared with -1 before IsPassoConSisma is called, so that function never receives it
  // from here. A cerchio must exist too, since the command concerns the stability view.
  btSismaV->setEnabled(r && OpzioniSisma[1].VerticaleSoloStabilita != 0 && OpzioniSisma[1].RapportoVH != 0 &&
                       v == VISTA_STABILITA && Passo != -1 && IsPassoConSisma(Passo) && cerchio);
  btChar->setEnabled(DialogoGraficaInstallato(DialogoGrafica::Font));
  btDida->setEnabled(DidascaliaDialogInstallato());
  Filtrocerchi1->setEnabled(cerchio && CompagnaInstallata(Compagna::Filtro));
  Singolopalo1->setEnabled(risultati != nullptr);
  // A view button clicked and then not run (Esegui) shows the view again.
  PremiVista();
}

// ---- the command and the main window's hooks ----------------------------------------------

void InstallaGrafica() {
  // Only the factory is registered here; the window is created when the command runs.
  InstallaComando(Comando::Grafica, [] { MostraInMdi(frmGrafica, [] { return new TfrmGrafica(nullptr); }); });
  InstallaChiusura(Finestra::Grafica, [] {
    if (frmGrafica) frmGrafica->Chiudi();
  });
  Agganci().graficaAperta = [] { return frmGrafica.Get() != nullptr; };
  // This hook and azzeraGrafica use the window without testing it, so a caller must first get true
  // from graficaAperta.
  Agganci().ridisegnaGrafica = [] {
    frmGrafica->Ridisegna();
    frmGrafica->AggiornaStatoComandi();
  };
  Agganci().azzeraGrafica = [](int tipo) { frmGrafica->Azzera(tipo); };
  // The reinforcement views draw the checks; the domain and the circle
  // filter are drawn from what the checks and the analysis had.
  IscriviOsservatore("grafica", [](const AVVISO_RISULTATI& a) {
    // The subscription outlives the window, so an event may arrive while it is closed; there is
    // then nothing to redraw.
    if (!frmGrafica) return;
    switch (a.evento) {
      case EventoRisultati::VerificheEseguite:
        // An option of the checks may have taken the stability with it.
        if (!Lavoro.risultatiStabilita) ChiudiCompagna(Compagna::Filtro);
        // Redrawing comes before the states are refreshed, here and after a stability reset. The
        // filter companion has already been closed by then if its circles are gone.
        frmGrafica->Ridisegna();
        frmGrafica->AggiornaStatoComandi();
        return;
      case EventoRisultati::VerificheAzzerate:
        // The domain window goes in any case, because it shows the checks just dropped. This
        // branch and the next close companions without redrawing.
        ChiudiCompagna(Compagna::GraficaDominio);
        // The stability results go with the checks when the wall's shear
        // resistance came from the reinforcement.
        if (!Lavoro.risultatiStabilita) ChiudiCompagna(Compagna::Filtro);
        return;
      case EventoRisultati::AnalisiAzzerata:
        // Without the analysis neither companion has data left, so both close unconditionally.
        ChiudiCompagna(Compagna::GraficaDominio);
        ChiudiCompagna(Compagna::Filtro);
        return;
      case EventoRisultati::StabilitaAzzerata:
        // The circle filter filters circles no longer stored.
        ChiudiCompagna(Compagna::Filtro);
        frmGrafica->Ridisegna();
        frmGrafica->AggiornaStatoComandi();
        return;
      case EventoRisultati::PortanzaAzzerata:
      // Nothing is closed or redrawn here for these two events.
      case EventoRisultati::RisultatiLetti:
        return;
    }
  });
  // The companion is a child of the graphics window and redraws it through the callback. Whether
  // it starts for VISTA_ARM_PARATIA is fixed when it opens; segui passes on only the step. segui
  // and chiudi expect the window to be open, as aperta reports.
  InstallaCompagna(Compagna::Impegno,
                   {.aperta = [] { return frmImpegno.Get() != nullptr; },
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmImpegno.Show([&] {
                            return new TfrmImpegno(frmGrafica, c.passo, [] { RidisegnaGrafica(); },
                                                   c.vista == VISTA_ARM_PARATIA);
                          });
                        },
                    .segui = [](const ContestoCompagna& c) { frmImpegno->SetStep(c.passo); },
                    .chiudi = [] { frmImpegno->close(); }});
}
