/*
 * Routes every command of the main window to the code that runs it. Other folders fill three
 * tables kept here: command handlers, window close hooks and the hooks in AGGANCI; an empty entry
 * is skipped when it is run. The two static menu trees hold text, command and enabling rule;
 * CreaMenu turns one of them into a Qt menu bar whose items call back with their command. The
 * second half guards stored results: InizioCambioDialogo takes a snapshot and returns a judge,
 * ProvaCambioDialogo may ask earlier, and both share the record of what the user already accepted.
 */
#include "app/Comandi.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "controls/Zu_commit.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/LettureRisultati.h"
#include "model/OsservatoriRisultati.h"
#include "model/StatoModello.h"
#include "platform/Services.h"
#include "platform/qt/QtDataChange.h"

namespace {

// Indexed by the value of the command, with Numero as the size. Numero is therefore no valid
// index, although separators and sub-menus carry it as their command.
std::array<std::function<void()>, std::size_t(Comando::Numero)> handlers;
std::array<std::function<void()>, std::size_t(Finestra::Numero)> chiusure;
AGGANCI agganci;

// The order of the enum is the order of closing, so moving a Finestra entry changes both that
// order and which windows a range covers. A window that stays open does not stop the loop.
void ChiudiDa(Finestra da, bool grafica) {
  for (int i = int(da); i < int(Finestra::Numero); ++i)
    if (grafica || Finestra(i) != Finestra::Grafica) ChiudiFinestra(Finestra(i));
}

// ---- the trees -------------------------------------------------------------------

// An item of a menu tree: a command, a separator (no text) or a sub-menu
// (with items).
struct Voce {
  // UTF-8 text, where "&" marks the Alt key letter. Null means a separator, and Riempi tests that
  // first.
  const char* testo = nullptr;
  // Stays Numero in separators and sub-menus, which run nothing.
  Comando comando = Comando::Numero;
  Regola regola = Regola::Sempre;
  // Shortcut in Qt's text form, such as "Ctrl+A"; null for none.
  const char* tasti = nullptr;
  bool nascosta = false;
  // A vector of the type still being declared is allowed since C++17. An empty one makes the entry
  // a command, so a sub-menu needs at least one item: without any, Riempi would bind it to Numero,
  // which lies outside the handler table.
  std::vector<Voce> sotto;
};

Voce V(const char* testo, Comando c, Regola r = Regola::Sempre) { return {testo, c, r}; }
Voce Sep() { return {}; }
// The initializers follow the order of the fields in Voce, as C++20 demands; reordering the struct
// breaks this line. The rule comes last among the parameters because few menus have one.
Voce Menu(const char* testo, std::vector<Voce> sotto, Regola r = Regola::Sempre) {
  return {.testo = testo, .regola = r, .sotto = std::move(sotto)};
}

// The name of the regional seismic filing system the export is for.
constexpr const char* kVoceEsportazione = "Esporta dati Sismica Regionale";

const std::vector<Voce>& AlberoItaliano() {
  using C = Comando;
  using R = Regola;
  // Built at the first call and kept until the program ends, so the returned reference and the
  // literals its items point to stay valid.
  static const std::vector<Voce> albero = {
      Menu("&File", {V("Nuovo", C::Nuovo), V("Apri", C::Apri), V("File recenti >>", C::FileRecenti), Sep(),
                     V("Salva", C::Salva), V("Salva con nome ...", C::SalvaConNome), Sep(),
                     V("Importa file txt QOR 10", C::ImportaFileTxt), V("Opzioni lettura file", C::OpzioniLetturaFile),
                     Sep(), V("Esci", C::Esci)}),
      Menu("&Dati", {V("Dati generali", C::DatiGenerali), Sep(), V("Normativa", C::Normativa), Sep(),
                     V("Materiali", C::Materiali),
                     Menu("Importa profilato per ... ", {V("Sezione paratia", C::ProfilatoParatia),
                                                         V("Cordoli", C::ProfilatoCordoli),
                                                         V("Puntoni", C::ProfilatoPuntoni)}),
                     Sep(), V("Profilo terreno", C::ProfiloTerreno), V("Terreno", C::Terreno),
                     V("Stratigrafia", C::Stratigrafia), V("Falda", C::Falda),
                     V("Tipologia Tiranti", C::TipologiaTiranti), Sep(), V("Unità di misura", C::UnitaMisura)}),
      Menu("&Geometria", {V("Tipologia", C::Tipologia), Sep(), V("Geometria", C::Geometria), Sep(),
                          V("Cordoli", C::Cordoli), V("Tiranti", C::Tiranti), V("Vincoli", C::Vincoli, R::Verifica),
                          V("Puntoni", C::Puntoni, R::Verifica)}),
      Menu("Carichi", {V("Carichi profilo terreno", C::CarichiProfilo), V("Carichi paratia", C::CarichiParatia),
                       V("Elenco condizioni", C::ElencoCondizioni), Sep(),
                       V("Definizione combinazioni", C::DefinizioneCombinazioni),
                       V("Elenco combinazioni", C::ElencoCombinazioni, R::Combinazioni)}),
      Menu("Fasi di Scavo", {V("Definizione Fasi", C::DefinizioneFasi), V("Opzioni Fasi", C::OpzioniFasi, R::NormaAlmeno2),
                             Sep(), V("Elenco fasi di scavo", C::ElencoFasi)},
           R::Verifica),
      Menu("Analisi", {{"Avvia analisi", C::AvviaAnalisi, R::Sempre, "Ctrl+A"}, Sep(),
                       V("Importa parametri sismici", C::ImportaParametriSismici),
                       V("Imposta analisi sismica", C::ImpostaAnalisiSismica), Sep(),
                       V("Opzioni analisi", C::OpzioniAnalisi), V("Opzioni spinte", C::OpzioniSpinte),
                       V("Opzioni stabilità globale", C::OpzioniStabilita),
                       V("Opzioni calcolo portanza", C::OpzioniPortanza, R::Portanza), Sep(),
                       {"Azzera analisi", C::AzzeraAnalisi, R::Risultati, "Ctrl+Z"}}),
      Menu("Armature", {V("Progetto armature", C::ProgettoArmature, R::ProgettoArmature),
                        V("Verifica armature", C::VerificaArmature, R::VerificaArmature), Sep(),
                        V("Opzioni armature", C::OpzioniArmature), V("Opzioni progetto", C::OpzioniProgetto), Sep(),
                        V("Opzioni verifiche SLU", C::OpzioniSLU, R::NormaAlmeno1),
                        V("Opzioni verifiche SLE pali", C::OpzioniSLEPali, R::NormaAlmeno1),
                        V("Opzioni verifiche SLE muro", C::OpzioniSLEMuro)}),
      Menu("Risultati",
           {V("Visualizza risultati", C::VisualizzaRisultati, R::Risultati),
            V("Sintesi risultati", C::SintesiRisultati, R::Risultati), V("Dettagli", C::Dettagli, R::Risultati),
            Sep(), V("Risultati paratia", C::RisultatiParatia, R::Risultati),
            V("Risultati tiranti", C::RisultatiTiranti, R::RisTiranti),
            V("Risultati puntoni", C::RisultatiPuntoni, R::RisPuntoni),
            V("Risultati vincoli", C::RisultatiVincoli, R::RisVincoli),
            V("Risultati verifiche idrauliche", C::RisultatiIdraulici, R::Idraulica),
            V("Risultati portanza", C::RisultatiPortanza, R::RisPortanza), Sep(),
            V("Risultati verifiche fessurazione", C::RisultatiFessurazione, R::Fessurazione), Sep(),
            {"Risultati applicazione Circ. 21/01/2019 (C7.11.6.2)", C::RisultatiGerarchia, R::Gerarchia, nullptr, true},
            V("Mesh paratia", C::MeshParatia, R::Mesh), Sep(),
            V("Visualizza errori", C::VisualizzaErrori, R::Risultati), V("Chiudi tutto", C::ChiudiTutto, R::Risultati)}),
      Menu("Relazione", {V("Elenco prezzi", C::ElencoPrezzi), V("Formato", C::Formato),
                         V("Genera relazione", C::GeneraRelazione), Sep(), V(kVoceEsportazione, C::EsportaDatiSismici)}),
      Menu("Window", {V("Input Grafico", C::InputGrafico), V("Grafica", C::Grafica), Sep(), V("Temi", C::Temi)}),
      Menu("Strumenti", {V("Converti file QOR 10", C::ConvertiFileQor10), Sep(),
                         V("Conversioni unità di misura", C::ConversioniUnita), V("Lingua", C::Lingua), Sep(),
                         V("Opzioni", C::Opzioni)}),
      Menu("&Help", {V("Indice", C::Indice), V("Caratteristiche terreni", C::CaratteristicheTerreni), Sep(),
                     V("Manuale PDF", C::ManualePdf), V("Esempi validazione", C::EsempiValidazione), Sep(),
                     V("Informazioni", C::Informazioni)}),
  };
  return albero;
}

// The English bar has fewer items; where an item has an Italian twin it runs
// the same command and follows the same rule, except "Hydraulic results".
const std::vector<Voce>& AlberoInglese() {
  using C = Comando;
  using R = Regola;
  static const std::vector<Voce> albero = {
      Menu("&File", {V("New", C::Nuovo), V("Open ", C::Apri), V("Save ", C::Salva), V("Save as ...", C::SalvaConNome),
                     Sep(), V("Import file txt", C::ImportaFileTxt), V("Read File Options", C::OpzioniLetturaFile),
                     Sep(), V("Exit", C::Esci)}),
      Menu("&Data", {V("Project description", C::DatiGenerali), Sep(), V("Rule", C::Normativa), Sep(),
                     V("Materials", C::Materiali), V("Ground profile", C::ProfiloTerreno), V("Soil", C::Terreno),
                     V("Stratigraphy", C::Stratigrafia), V("Water level", C::Falda),
                     V("Anchors tipology", C::TipologiaTiranti), Sep(), V("Units", C::UnitaMisura)}),
      Menu("&Geometry", {V("Tipology", C::Tipologia), Sep(), V("Wall Geometry", C::Geometria), Sep(),
                         V("Curbs", C::Cordoli), V("Anchors", C::Tiranti),
                         V("Supports/Constraints", C::Vincoli, R::Verifica), V("Props", C::Puntoni, R::Verifica)}),
      Menu("Loads", {V("Ground loads", C::CarichiProfilo), V("Wall loads", C::CarichiParatia),
                     V("Conditions/Case", C::ElencoCondizioni), Sep(),
                     V("Load combination", C::DefinizioneCombinazioni),
                     V("Load combination list", C::ElencoCombinazioni, R::Combinazioni)}),
      Menu("Excavation Phases", {V("Excavation stages definition", C::DefinizioneFasi),
                                 V("Options", C::OpzioniFasi, R::NormaAlmeno2), Sep(),
                                 V("Excavation stages list", C::ElencoFasi)},
           R::Verifica),
      Menu("Analysis", {{"Start analysis", C::AvviaAnalisi, R::Sempre, "Ctrl+A"}, Sep(),
                        V("Analysis Options", C::OpzioniAnalisi), V("Thrust/Pressure Option", C::OpzioniSpinte),
                        V("Seismic analysis Options", C::ImpostaAnalisiSismica), Sep(),
                        {"Delete analysis", C::AzzeraAnalisi, R::Risultati, "Ctrl+Z"}}),
      Menu("Steel", {V("Reinfocement steel design", C::ProgettoArmature, R::ProgettoArmature),
                     V("Reinforcement steel options", C::OpzioniArmature), Sep(),
                     V("SLU options", C::OpzioniSLU, R::NormaAlmeno1),
                     V("SLS options", C::OpzioniSLEPali, R::NormaAlmeno1)}),
      Menu("Results",
           {V("Open results", C::VisualizzaRisultati, R::Risultati),
            V("Summary results", C::SintesiRisultati, R::Risultati),
            V("Details results", C::Dettagli, R::Risultati), Sep(),
            V("Wall results", C::RisultatiParatia, R::Risultati),
            V("Anchors results", C::RisultatiTiranti, R::RisTiranti),
            V("Props results", C::RisultatiPuntoni, R::RisPuntoni),
            V("Supports results", C::RisultatiVincoli, R::RisVincoli),
            V("Hydraulic results", C::RisultatiIdraulici, R::Idraulica), Sep(),
            V("Fatigue cracking results", C::RisultatiFessurazione, R::Fessurazione), Sep(),
            V("Mesh", C::MeshParatia, R::Mesh), Sep(), V("Errors List", C::VisualizzaErrori, R::Risultati), Sep(),
            V("Close all", C::ChiudiTutto, R::Risultati)}),
      Menu("Report", {V("Prices", C::ElencoPrezzi), V("Make report", C::GeneraRelazione), Sep(),
                      V(kVoceEsportazione, C::EsportaDatiSismici)}),
      Menu("Window", {V("Graphical input", C::InputGrafico), V("Graphical Result", C::Grafica), Sep(),
                      V("Temhes", C::Temi)}),
      Menu("Utility", {V("Conversion Units", C::ConversioniUnita), V("Language", C::Lingua)}),
      Menu("&Help", {V("Index", C::Indice), V("Soil parameters", C::CaratteristicheTerreni), Sep(),
                     V("Manual PDF", C::ManualePdf), V("Validation examples", C::EsempiValidazione), Sep(),
                     V("About", C::Informazioni)}),
  };
  return albero;
}

// Adds the items to the menu in tree order and calls itself for sub-menus. Command items all go
// into `attive`, even with the rule Sempre, because one without a handler must still be disabled.
// Sub-menus go in only when they have a rule, and after their own items.
void Riempi(QMenu* menu, const std::vector<Voce>& voci, const std::function<void(Comando)>& esegui,
            std::vector<VoceAttiva>& attive) {
  for (const Voce& v : voci) {
    if (!v.testo) {
      menu->addSeparator();
    } else if (!v.sotto.empty()) {
      QMenu* sotto = menu->addMenu(QString::fromUtf8(v.testo));
      Riempi(sotto, v.sotto, esegui, attive);
      // The command pushed here is Numero, so a reader of the list must look at the last flag
      // before it looks for a handler.
      if (v.regola != Regola::Sempre) attive.push_back({sotto->menuAction(), v.comando, v.regola, true});
    } else {
      QAction* a = menu->addAction(QString::fromUtf8(v.testo));
      if (v.tasti) a->setShortcut(QKeySequence(QString::fromLatin1(v.tasti)));
      // A hidden item is still bound and listed in `attive`; applying its rule should change only
      // whether it is enabled, or the item would appear in the menu.
      a->setVisible(!v.nascosta);
      // The closure holds its own copy of `esegui`, so the caller's function object may go away,
      // but what it refers to must outlive the menu. With the menu as context, the connection ends
      // when the menu is destroyed.
      QObject::connect(a, &QAction::triggered, menu, [esegui, c = v.comando] { esegui(c); });
      attive.push_back({a, v.comando, v.regola});
    }
  }
}

}  // namespace

void InstallaComando(Comando comando, std::function<void()> handler) {
  handlers[std::size_t(comando)] = std::move(handler);
}

bool ComandoInstallato(Comando comando) { return bool(handlers[std::size_t(comando)]); }

// Lists the exceptions, so a command added to the enum commits the open windows unless it is put
// here. Salva is not found in the list and gives true; Temi is found and gives false.
bool ConfermaPrima(Comando comando) {
  using C = Comando;
  static constexpr C kSenzaModello[] = {C::InputGrafico, C::Grafica, C::Temi, C::ConversioniUnita,
                                        C::Indice, C::CaratteristicheTerreni, C::ManualePdf,
                                        C::EsempiValidazione, C::Informazioni};
  return std::find(std::begin(kSenzaModello), std::end(kSenzaModello), comando) == std::end(kSenzaModello);
}

bool EseguiComando(Comando comando) {
  // A copy: the handler may install another one for its own command.
  const std::function<void()> handler = handlers[std::size_t(comando)];
  // False means only that no handler is installed; a handler that ran and chose to do nothing
  // still gives true.
  if (!handler) return false;
  handler();
  return true;
}

void InstallaChiusura(Finestra finestra, std::function<void()> chiudi) {
  chiusure[std::size_t(finestra)] = std::move(chiudi);
}

bool ChiusuraInstallata(Finestra finestra) { return bool(chiusure[std::size_t(finestra)]); }

void ChiudiFinestra(Finestra finestra) {
  // Copied like the command handlers: a hook that replaces its own entry while it runs would
  // otherwise destroy the function being executed.
  const std::function<void()> chiudi = chiusure[std::size_t(finestra)];
  if (chiudi) chiudi();
}

// InputGrafico has value 0, so the range is the whole enum, result windows included. With
// `grafica` false only the graphics window is left out.
void ChiudiFinestre(bool grafica) { ChiudiDa(Finestra::InputGrafico, grafica); }

// The true changes nothing here, since Grafica comes before RisultatiProgetto and is outside the
// range.
void ChiudiFinestreRisultati() { ChiudiDa(Finestra::RisultatiProgetto, true); }

AGGANCI& Agganci() { return agganci; }

namespace {

// Without the hook the window counts as closed, so the two functions below do nothing until the
// graphics folder has installed its hooks.
bool GraficaAperta() { return agganci.graficaAperta && agganci.graficaAperta(); }

}  // namespace

void RidisegnaGrafica() {
  if (GraficaAperta() && agganci.ridisegnaGrafica) agganci.ridisegnaGrafica();
}

void AzzeraGrafica(int vista) {
  if (GraficaAperta() && agganci.azzeraGrafica) agganci.azzeraGrafica(vista);
}

namespace {

// What the change under way was already asked about and got Yes: a later
// question in it names only more.
PerditaLetture confermata;

// Each kind of loss must be absent or already accepted. After a Yes for `analisi` alone, a loss of
// `analisi` and `portanza` is not covered and is asked about; `analisi` again is covered.
bool Coperta(const PerditaLetture& p) {
  return (!p.analisi || confermata.analisi) && (!p.stabilita || confermata.stabilita) &&
         (!p.portanza || confermata.portanza) && (!p.nonLette || confermata.nonLette);
}

// Only an explicit Yes counts as consent. The second button is the default, so pressing Enter
// answers No.
bool ConfermaPerdita(const std::string& perdita) {
  return MsgBox(InLingua("La modifica cancella " + perdita + ", che il programma non può ricalcolare.\nContinuare?",
                         "The change deletes " + perdita + ", which the program cannot compute again.\nContinue?"),
                MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, "") == IDYES;
}

}  // namespace

// Forgets the answers of the previous change, so a Yes given there cannot silence a question in
// this one. It must run before the change writes to the model, because the snapshot taken here is
// what a No brings back.
GiudizioCambio InizioCambioDialogo() {
  // The basis is taken now where none is, so that the change is judged
  // against the model before it; without stored results nothing can go.
  confermata = {};
  PerditaInCorso();
  if (!Archivio.letture.adottata) return {};
  // Shared because std::function copies its closure: every copy of the judge then refers to the
  // same snapshot.
  auto prima = std::make_shared<const StatoModello>(StatoModello::Cattura());
  // The judge gives true when the change stands and false when it has been undone. The tests run
  // from left to right, so the question appears only for a loss not yet accepted.
  return [prima] {
    const PerditaLetture perdita = PerditaInCorso();
    if (!perdita.Alcuna() || Coperta(perdita) || ConfermaPerdita(DescriviPerdita(perdita))) return true;
    // These three copies hold the values the change left behind. They must be taken before
    // Ripristina, which overwrites them, or the comparisons below would find no difference and the
    // windows would keep showing the abandoned values.
    const ARMATURA_PARATIA armatura = ArmaturaParatia;
    const std::vector<FERRO_MURO> ferri = FerriMuro;
    const ArchivioVerifiche verifiche = Archivio.verifiche;
    prima->Ripristina();
    // The windows that followed the change show the model put back: the
    // result windows showed the checks it ran, the reinforcement views laid
    // out the bars it wrote, on values now given up.
    if (!(verifiche == Archivio.verifiche)) Annuncia(EventoRisultati::VerificheEseguite);
    // The layout is redone only if there are reinforcement results and the restore really changed
    // the bars of the wall or of the `FerriMuro` list. AzzeraGrafica itself does nothing when the
    // graphics window is closed.
    if (Lavoro.risultatiArmature && (!armatura.IsEqual(ArmaturaParatia) || ferri != FerriMuro)) AzzeraGrafica(2);
    // Asks for a redraw without MSG_DATACNG, as the model is back where the change began.
    SendDataChange(DataChangeMainWindow(), MSG_GRAPH, 0);
    return false;
  };
}

// Relies on InizioCambioDialogo having cleared `confermata` at the start of the same change. True
// lets the dialog close, false keeps it open.
bool ProvaCambioDialogo(const std::function<void()>& scrive) {
  PerditaLetture perdita;
  if (scrive) {
    // Tried on the model and taken back: the caller writes it for good once
    // the dialog has closed.
    const StatoModello ora = StatoModello::Cattura();
    // `scrive` runs here and again when the caller writes for good, so it must give the same
    // result twice and touch only what StatoModello restores. The loss has to be read between this
    // write and the restore, while the new values are in place.
    scrive();
    perdita = PerditaInCorso();
    ora.Ripristina();
  } else {
    // With nothing to try, the model is judged as it stands, with what the dialog has already
    // written.
    perdita = PerditaInCorso();
  }
  if (!perdita.Alcuna() || Coperta(perdita)) return true;
  if (!ConfermaPerdita(DescriviPerdita(perdita))) return false;
  // Added to the earlier answers, not put in their place. A Yes for `analisi` and a later one for
  // `portanza` leave both set, so the judge at the end asks nothing more about either.
  confermata.analisi |= perdita.analisi;
  confermata.stabilita |= perdita.stabilita;
  confermata.portanza |= perdita.portanza;
  confermata.nonLette |= perdita.nonLette;
  return true;
}

// `kept` must already hold its copies when this is called, since they are both what a cancel
// restores and what an accepted change is compared with. The whole run, message included, takes
// place inside CambioConfermato.
int ComandoConCopia(const TKeptRecords& kept, const DialogFactory& make, const std::function<int()>& dopo) {
  return CambioConfermato([&] {
    const int result = RunModalDialog(make);
    if (result == mrCancel) {
      kept.Restore();
      return result;
    }
    // `dopo` runs before the comparison, so records it alters count as changed too. Without it all
    // change flags are used; if it returns 0, no message is sent even when a record differs.
    const int flags = dopo ? dopo() : kDataChangeAll;
    if (flags != 0 && kept.Changed()) SendDataChange(DataChangeMainWindow(), flags, 0);
    return result;
  });
}

// Clears the tables but not the menu bars already built: their items stay and find no handler.
// `confermata` is left alone, as the next InizioCambioDialogo resets it.
void AzzeraRegistro() {
  InstallaRipristinoModello({});
  handlers = {};
  chiusure = {};
  agganci = {};
  AzzeraCompagne();
  AzzeraFinestreInput();
  AzzeraOsservatori();
}

// The bar belongs to `parent`, or to the caller when that is null. Entries are appended to `voci`,
// not replaced, so a caller that rebuilds the bar must empty the list first, or it keeps pointers
// to actions deleted with the old bar.
QMenuBar* CreaMenu(bool inglese, QWidget* parent, const std::function<void(Comando)>& esegui,
                   std::vector<VoceAttiva>& voci) {
  auto* barra = new QMenuBar(parent);
  // The two bars have different object names, so a search by name must know which language is
  // shown.
  barra->setObjectName(inglese ? QStringLiteral("MainMenuE") : QStringLiteral("MainMenu1"));
  for (const Voce& menu : inglese ? AlberoInglese() : AlberoItaliano()) {
    QMenu* m = barra->addMenu(QString::fromUtf8(menu.testo));
    Riempi(m, menu.sotto, esegui, voci);
    // A top menu gets its own entry only if it has a rule. "Fasi di Scavo" has Verifica and is
    // listed after its items, so the rule can disable the menu as a whole; "Carichi" has Sempre
    // and adds no entry of its own.
    if (menu.regola != Regola::Sempre) voci.push_back({m->menuAction(), menu.comando, menu.regola, true});
  }
  return barra;
}
