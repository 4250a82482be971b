/*
 * Lets the user choose the code edition and edit its coefficients through rows bound by pointer to
 * the global records, so an edit reaches the records while the dialog is still open. Five page
 * methods describe the rows, the constructor joins them and hands them to Build in one call, and
 * Abilita then shows pages and enables cells by edition. A change of edition runs Abilita, loads
 * the edition's coefficients and redraws the edits, in that order. CloseQuery compares the records
 * with the edition when the dialog closes. ComandoNormativa registers the records with
 * TKeptRecords before the dialog exists, and its last function updates what depends on the
 * edition.
 */
#include "dialogs/lists/U_frmnormativa.h"

#include <QTabWidget>
#include <algorithm>

#include "app/Comandi.h"
#include "app/Main.h"
#include "controls/Zuedit.h"
#include "dialogs/lists/CoefficientiNorma.h"
#include "dialogs/lists/TabellaOpzioni.h"
#include "foundation/Zu_help.h"
#include "model/CampiSezioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Tiranti.h"

namespace {

constexpr int kHelp = 202;
constexpr const char* kPagine[] = {"TsAzioni", "TsGeotecnici", "TsTiranti", "TsAltro", "TsPortanza"};

// Reads the global on each call, so a predicate built on it follows the radio while the dialog is
// open. Vecchie is the plain complement: a value other than the two N.T.C. ones counts as an old
// edition.
bool Ntc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }
bool Vecchie() { return !Ntc(); }

// The page and group names are keys: rows refer to them by these strings, and Abilita finds
// TsAltro by its own. The three groups all sit on TsAltro, so a row that names one of them needs
// no page.
FormSpec Spec() {
  return {.name = "frmNormativa",
          .caption = {"Coefficienti parziali e di combinazione", "Rule"},
          .help = kHelp,
          .pages = {{"TsAzioni", {" Azioni ", "Actions"}},
                    {"TsGeotecnici", {" Parametri geotecnici ", "Geotechnical parameters"}},
                    {"TsTiranti", {"Tiranti", "Anchors"}},
                    {"TsAltro", {"Altro", "Other"}},
                    {"TsPortanza", {"Portanza", "Portanza"}}},
          .groups = {{"GbStabilita", {" Verifica a stabilità globale", " Overall stability "}, "TsAltro"},
                     {"GbTiranti", {" Verifica tiranti", " Anchors "}, "TsAltro"},
                     {"GbIdrauliche", {" Verifiche idrauliche ", " Hydraulic verification "}, "TsAltro"}}};
}

// The texts of one action row. The numbers are not here: they are reached in CoeffParziali with
// the index of the entry.
struct AzioneSchermo {
  Texts carico;
  Texts effetto;
  const char* simbolo;
};
// The order is binding. Azioni passes the index of an entry to HYD, UPL, A1 and A2, so moving a
// line would put its text beside another coefficient. Even indexes are favourable and odd ones
// unfavourable: index 3 is γG2sfav.
const AzioneSchermo kAzioni[NUMERO_RIGHE_AZIONI] = {
    {{"Permanenti", "Permanent"}, {"Favorevole", "Favourable"}, "γG1fav"},
    {{"Permanenti", "Permanent"}, {"Sfavorevole", "Unfavourable"}, "γG1sfav"},
    {{"Permanenti non strutt", "Permanent ns"}, {"Favorevole", "Favourable"}, "γG2fav"},
    {{"Permanenti non strutt", "Permanent ns"}, {"Sfavorevole", "Unfavourable"}, "γG2sfav"},
    {{"Variabili", "Variable"}, {"Favorevole", "Favourable"}, "γQifav"},
    {{"Variabili", "Variable"}, {"Sfavorevole", "Unfavourable"}, "γQisfav"},
    {{"Variabili da traffico", "Trafic variable"}, {"Favorevole", "Favourable"}, "γQfav"},
    {{"Variabili da traffico", "Trafic variable"}, {"Sfavorevole", "Unfavourable"}, "γQsfav"},
};

// Carries the record's row index next to the text, so the screen order can differ from the order
// in which the factors are stored, which the action table cannot do.
struct RigaTerrenoSchermo {
  int riga;
  Texts testo;
};
// In screen order; the strength rows come before the weight.
const RigaTerrenoSchermo kTerreno[NUMERO_RIGHE_TERRENO] = {
    {TERRENO_TAN_PHI, {"Tangente dell'angolo di attrito  (tan φ')", "Angle of shearing resistance  (tan φ')"}},
    {TERRENO_COESIONE, {"Coesione efficace  (c')", "Effective cohesion  (c')"}},
    {TERRENO_CU, {"Resistenza non drenata  (cu)", "Undrained shear strength  (cu)"}},
    {TERRENO_QU, {"Resistenza a compressione uniassiale  (qu)", "Unconfined strength  (qu)"}},
    {TERRENO_PESO, {"Peso dell'unità di volume  (γ)", "Weight density  (γ)"}},
};

// Makes the name of a table cell's edit: N("EdHYD", 3) gives "EdHYD3". Azioni names the cells with
// it and Abilita looks them up with it, so both must use the same base and index.
std::string N(const char* base, int i) { return base + std::to_string(i); }

FormRow Intestazione(const char* name, Texts testo, const char* page) {
  return {.name = name, .kind = kLabelRow, .label = std::move(testo), .page = page};
}

// A number row placed by its group instead of by a page. It stores the address of the variable,
// which must therefore outlive the form; the callers pass fields of global records. Both limits
// come from one Intervallo, so they cannot be mixed up.
FormRow Campo(const char* name, Texts label, double* var, Intervallo limiti, std::function<bool()> enabled,
             const char* group) {
  return {.name = name, .label = std::move(label), .var = var, .unit = UDIM, .min = limiti.minimo,
          .max = limiti.massimo, .enabled = std::move(enabled), .group = group};
}

}  // namespace

// normativa_ starts at the edition in force. If RadioG1's handler runs while the form is being
// filled, it finds no change and leaves coefficients entered by hand as they are.
TfrmNormativa::TfrmNormativa(QWidget* owner) : TZUForm(owner, Spec()), normativa_(Lavoro.normativa) {
  std::vector<FormRow> rows = {
      {.name = "RadioG1", .kind = kRadioRow, .label = {"NORMATIVA", " Rule "}, .var = &Lavoro.normativa,
       .items = {{"D.M. 1988 + D.M. 1996   Tens. Amm", "D.M. 1988 + D.M. 1996   Stato Limite",
                  "N.T.C. 2008 + CIRC. 617/2009", "N.T.C. 2018 + CIRC. 7/2019"}},
       .columns = 2, .handler = [this] { RadioG1Click(); }},
      {.name = "SpeedButton1", .kind = kButtonRow, .label = {"&Imposta coefficienti", "Set coefficients"},
       .handler = [this] { SpeedButton1Click(); }},
  };
  using Pagina = std::vector<FormRow> (TfrmNormativa::*)();
  // Each page method is called through a member pointer and its rows are moved after the two that
  // belong to no page. A new page needs its method in this list as well as its entry in Spec.
  for (Pagina pagina : {&TfrmNormativa::Azioni, &TfrmNormativa::Geotecnici, &TfrmNormativa::Tiranti,
                        &TfrmNormativa::Altro, &TfrmNormativa::Portanza})
    for (FormRow& row : (this->*pagina)()) rows.push_back(std::move(row));
  // Build receives the whole list at once. Abilita has to follow it, because it looks up by name
  // the edits made from these rows.
  Build(std::move(rows));
  // Goes before Abilita, which has the last word: under an old edition it moves the current page
  // to TsAltro.
  Pages()->setCurrentIndex(0);
  Abilita();
}

// One table row for each action and six columns. HYD and UPL are taken from the static set,
// CoeffParziali[0], while A1 and A2 appear twice, from the static and from the seismic set. The
// cells keep addresses inside those global records, so they stay valid after this method returns.
std::vector<FormRow> TfrmNormativa::Azioni() {
  const bool en = English();
  std::vector<std::string> righe;
  std::vector<std::vector<CellaTabella>> celle;
  COEFF_PARZIALI& s = CoeffParziali[0];
  COEFF_PARZIALI& e = CoeffParziali[1];
  for (int r = 0; r < NUMERO_RIGHE_AZIONI; ++r) {
    const AzioneSchermo& a = kAzioni[r];
    righe.push_back(Text(a.carico) + "  -  " + Text(a.effetto) + "   " + a.simbolo);
        // The argument is taken by reference because its address goes into the cell: a copy would
        // leave the edit writing to a dead local. With r = 2 and base "EdA1Sismico" the cell is
        // named "EdA1Sismico2".
        const auto cella = [r](const char* base, double& var) {
      return CellaTabella{N(base, r), &var, limiti::kCoeffAzione.minimo, limiti::kCoeffAzione.massimo};
    };
    celle.push_back({cella("EdHYD", s.HYD(r)), cella("EdUPL", s.UPL(r)), cella("EdA1Statico", s.A1(r)),
                     cella("EdA2Statico", s.A2(r)), cella("EdA1Sismico", e.A1(r)), cella("EdA2Sismico", e.A2(r))});
  }
  const std::string stat = en ? "Static" : "Combinazioni statiche";
  const std::string sism = en ? "Seismic" : "Combinazioni sismiche";
  // A newline splits each head over two lines. The first column of a pair carries the upper text,
  // and the others begin with an empty line so that their symbols stay level. The order must match
  // the cells pushed in the loop above.
  std::vector<std::string> teste = {"\nHYD", "\nUPL", stat + "\nA1", "\nA2", sism + "\nA1", "\nA2"};
  // On the heads' second line, as the captions read: load, then effect.
  const std::string testaRighe = "\n" + Text({"Carichi  -  Effetto", "Loads  -  Effects"});
  return {Intestazione("LbAzioni",
                       {"Coefficienti parziali per le azioni o per l'effetto delle azioni.",
                        "Partial coefficients for the actions and their effects"},
                       "TsAzioni"),
          {.name = "TabAzioni", .kind = kCustomRow, .page = "TsAzioni",
           .make = [teste, righe, celle, testaRighe](QWidget* p) {
             // Runs when the form builds the row, after this method has returned, so the heads,
             // texts and cells are captured by copy.
             return TabellaEdit(p, teste, righe, celle, testaRighe);
           }}};
}

// The soil table: four columns, M1 and M2 of the static set and then of the seismic one. The rows
// follow kTerreno, but both the coefficient and the cell name use t.riga, so reordering the screen
// does not change which factor an edit writes.
std::vector<FormRow> TfrmNormativa::Geotecnici() {
  const bool en = English();
  std::vector<std::string> righe;
  std::vector<std::vector<CellaTabella>> celle;
  for (const RigaTerrenoSchermo& t : kTerreno) {
    righe.push_back(Text(t.testo));
    // Capturing by reference is enough here, as the lambda is used within the same pass of the
    // loop and is not stored.
    auto cella = [&](const char* base, double& var) {
      return CellaTabella{N(base, t.riga), &var, limiti::kCoeffTerreno.minimo, limiti::kCoeffTerreno.massimo};
    };
    celle.push_back({cella("EdM1Statico", CoeffParziali[0].M1(t.riga)), cella("EdM2Statico", CoeffParziali[0].M2(t.riga)),
                     cella("EdM1Sismico", CoeffParziali[1].M1(t.riga)),
                     cella("EdM2Sismico", CoeffParziali[1].M2(t.riga))});
  }
  const std::string stat = en ? "Static" : "Combinazioni statiche";
  const std::string sism = en ? "Seismic" : "Combinazioni sismiche";
  std::vector<std::string> teste = {stat + "\nM1", "\nM2", sism + "\nM1", "\nM2"};
  return {Intestazione("LbGeotecnici",
                       {"Coefficienti parziali per i parametri geotecnici del terreno",
                        "Partial coefficients for geotechnical parameters"},
                       "TsGeotecnici"),
          Intestazione("LbParametro", {"Parametro", "Parameters"}, "TsGeotecnici"),
          {.name = "TabGeotecnici", .kind = kCustomRow, .page = "TsGeotecnici",
           .make = [teste, righe, celle](QWidget* p) { return TabellaEdit(p, teste, righe, celle); }}};
}

// The anchor page: the resistance factor first, then the class of investigated verticals and the
// two correlation factors that go with it. The rows leave their page empty and the loop at the end
// fills it in.
std::vector<FormRow> TfrmNormativa::Tiranti() {
  std::vector<FormRow> rows = {
      Intestazione("LbResistenzaTiranti",
                   {"Coefficienti parziali        per la resistenza di ancoraggi.", "Partial coefficients"},
                   "TsTiranti"),
      {.name = "EdGammaRa", .label = {"Resistenza  Laterale  γRa", "Resistance  Side  γRa"},
       .var = &CoeffTiranti.gammaRa, .unit = UDIM,
       .min = limiti::kFattoreSicurezza.minimo, .max = limiti::kFattoreSicurezza.massimo},
      Intestazione("LbCorrelazioneTiranti",
                   {"Coefficienti di riduzione      per la determinazione della resistenza caratteristica dei "
                    "tiranti.  ξ",
                    "Coefficients calculation anchors resistance    ξ"},
                   "TsTiranti"),
      // The class sends nothing: the command compares the factors when the
      // dialog is accepted, so a class change later cancelled costs nothing.
      {.name = "CbClasseTiranti", .kind = kComboRow,
       .label = {"numero di verticali indagate", "Investigated verticals number"}, .var = &CorrelazioneTiranti.classe,
       .items = {{"1", "2", "3", "4", "5"}},
       .handler = [this] {
         // The factors are updated before the two edits are refreshed. The edits show text taken
         // from the variables, so in the opposite order they would keep the values of the previous
         // class.
         CorrelazioneTiranti.UpdateFattori();
         Edit("EdXiA3")->Aggiorna();
         Edit("EdXiA4")->Aggiorna();
       }},
      {.name = "EdXiA3", .label = {"ξa3"}, .var = &CorrelazioneTiranti.xiA3, .unit = UDIM,
       .min = limiti::kFattoreSicurezza.minimo, .max = limiti::kFattoreSicurezza.massimo},
      {.name = "EdXiA4", .label = {"ξa4"}, .var = &CorrelazioneTiranti.xiA4, .unit = UDIM,
       .min = limiti::kFattoreSicurezza.minimo, .max = limiti::kFattoreSicurezza.massimo},
  };
  // Sets the page on the finished list, headings included, so a row added above cannot be left
  // without one.
  for (FormRow& row : rows) row.page = "TsTiranti";
  return rows;
}

// Fields of old and new editions stand side by side and the predicates decide which are live.
// Under an N.T.C. edition the two γR fields are enabled and the fields tied to Vecchie are not;
// under the decrees it is the reverse.
std::vector<FormRow> TfrmNormativa::Altro() {
  // Builds a predicate from a list of edition values. The list is copied into a vector owned by
  // the inner lambda, because an initializer_list does not keep its elements alive after the call.
  // With {0, 1, 3} the result is true while normativa is 0, 1 or 3 and false at 2.
  auto codici = [](std::initializer_list<int> ammessi) {
    return [v = std::vector<int>(ammessi)] {
      return std::find(v.begin(), v.end(), Lavoro.normativa) != v.end();
    };
  };
  return {
      Campo("EdFsStatico",
           {"Coeff. di sicurezza (comb. statiche) - (D.M. 1988 + D.M. 1996)",
            "Safety coefficient (static) - (D.M. 1988 + D.M. 1996)"},
           &OpzioniAnalisi.fsStatico, limiti::kFattoreSicurezza, Vecchie, "GbStabilita"),
      Campo("EdFsSismico",
           {"Coeff. di sicurezza (comb. sismiche) - (D.M. 1988 + D.M. 1996)",
            "Safety coefficient (seismic) - (D.M. 1988 + D.M. 1996)"},
           &OpzioniAnalisi.fsSismico, limiti::kFattoreSicurezza, Vecchie, "GbStabilita"),
      Campo("EdGammaRStatico", {"Coeff. di sicurezza  (comb statiche)", "Safety coefficient - (N.T.C.)"},
           &CoeffParziali[0].GammaR(), limiti::kFattoreSicurezza, Ntc, "GbStabilita"),
      Campo("EdGammaRSismico", {"Coeff. di sicurezza - (comb sismiche)"}, &CoeffParziali[1].GammaR(),
           limiti::kFattoreSicurezza, Ntc,
           "GbStabilita"),
      Campo("EdFsTiranti",
           {"Coefficiente di sicurezza tiranti - (D.M. 1988 + D.M. 1996)",
            "Safety coefficient - (D.M. 1988 + D.M. 1996)"},
           &CoeffTiranti.fsTiranti, limiti::kFattoreSicurezza, Vecchie, "GbTiranti"),
      Campo("EdSifonamento", {"Coeff. di sicurezza verifica sifonamento", "Safety coefficient siphoning"},
           &OpzioniIdrauliche.fsSifonamento, limiti::kFattoreSicurezza, codici({0, 1, 3}), "GbIdrauliche"),
      Campo("EdSollevamento", {"Coeff. di sicurezza verifica sollevamento fondo scavo", "Safety coefficient lifting"},
           &OpzioniIdrauliche.fsSollevamento, limiti::kFattoreSicurezza, Vecchie, "GbIdrauliche"),
  };
}

// The pile table has two rows, tip and side, and nine columns grouped by pile type. The record is
// laid out the other way, by R and then by pile, hence the index r * 3 + palo. For palo = 1 and r
// = 2 the cell is the sixth of its row (1 * 3 + 2 = 5 from zero), is named "EdPuntaTrivellatiR3"
// in the first row, and reads element 2 * 3 + 1 = 7.
std::vector<FormRow> TfrmNormativa::Portanza() {
  // These words become part of the edit names. Abilita rebuilds the names containing "Elica" to
  // disable those cells, so a change here must be made there too.
  constexpr const char* kPali[] = {"Infissi", "Trivellati", "Elica"};
  std::vector<std::vector<CellaTabella>> celle(2);
  for (int riga = 0; riga < 2; ++riga)
    for (int palo = 0; palo < 3; ++palo)
      for (int r = 0; r < 3; ++r)
        celle[std::size_t(riga)].push_back(
            {std::string(riga == 0 ? "EdPunta" : "EdLaterale") + kPali[palo] + "R" + std::to_string(r + 1),
             &CoeffPortanza.coeff[std::size_t(riga)][std::size_t(r * 3 + palo)],
             limiti::kFattoreSicurezza.minimo, limiti::kFattoreSicurezza.massimo});
  // Follows the order in which the cells are pushed, pile type outside and R inside. The pile name
  // stands on the first head of each group of three.
  const std::vector<std::string> teste = {"Pali Infissi\nR1", "\nR2", "\nR3", "Pali trivellati\nR1", "\nR2", "\nR3",
                                          "Pali elica continua\nR1", "\nR2", "\nR3"};
  std::vector<FormRow> rows = {
      Intestazione("LbPortanza",
                   {"Coefficienti parziali        da applicare alle resistenze caratteristiche. (carichi verticali)  "
                    "γR"},
                   "TsPortanza"),
      {.name = "TabPortanza", .kind = kCustomRow, .page = "TsPortanza",
       .make = [teste, celle](QWidget* p) {
         return TabellaEdit(p, teste, {"Resistenza  Punta  γb", "Resistenza  Laterale (compress)  γs"}, celle);
       }},
      Intestazione("LbCorrelazionePali",
                   {"Coefficienti di riduzione     per la determinazione della resistenza caratteristica dei pali  ξ"},
                   "TsPortanza"),
      {.name = "CbClassePali", .kind = kComboRow, .label = {"numero di verticali indagate"},
       .var = &CorrelazionePali.classe, .items = {{"1", "2", "3", "4", "5", "7", "10"}}, .page = "TsPortanza"},
      // A correlation factor divides the measured resistance: below 1 it
      // would raise it, at 0 make it endless.
      {.name = "EdXi3", .label = {"ξ3"}, .var = &CorrelazionePali.xi3, .unit = UDIM,
       .min = limiti::kFattoreSicurezza.minimo, .max = limiti::kFattoreSicurezza.massimo, .page = "TsPortanza"},
      {.name = "EdXi4", .label = {"ξ4"}, .var = &CorrelazionePali.xi4, .unit = UDIM,
       .min = limiti::kFattoreSicurezza.minimo, .max = limiti::kFattoreSicurezza.massimo, .page = "TsPortanza"},
  };
  // The handler is attached by position: index 3 is CbClassePali, after the heading, the table and
  // the second heading. A row inserted before it would shift the index and give the handler to
  // another row.
  rows[3].handler = [this] {
    CorrelazionePali.UpdateFattori();
    Edit("EdXi3")->Aggiorna();
    Edit("EdXi4")->Aggiorna();
  };
  return rows;
}

// Brings pages and cells in line with Lavoro.normativa. It is called after Build and again at each
// change of edition, so it sets states in both directions instead of assuming what was there
// before. The cells of hidden pages are still found by name, since hiding a tab does not destroy
// its widgets.
void TfrmNormativa::Abilita() {
  QTabWidget* tabs = Pages();
  for (int i = 0; i < tabs->count(); ++i)
    tabs->setTabVisible(i, Ntc() || tabs->widget(i)->objectName() == QLatin1String("TsAltro"));
  // The page in view may be one of those just hidden, so the one that stays visible is made
  // current.
  if (!Ntc()) tabs->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TsAltro")));
  // The HYD column can be edited under the 2008 edition alone; under the 2018 one it is still
  // shown, but disabled.
  for (int r = 0; r < NUMERO_RIGHE_AZIONI; ++r) Edit(N("EdHYD", r))->SetEnabled(Lavoro.normativa == NORMATIVA_NTC2008);
  // The auger piles have no factors of their own in this program.
  for (int r = 1; r <= 3; ++r)
    for (const char* riga : {"EdPunta", "EdLaterale"}) Edit(std::string(riga) + "ElicaR" + std::to_string(r))->SetEnabled(false);
}

// The guard compares with the edition last acted on, so clicking the current choice again does not
// overwrite coefficients typed by hand. On a real change the pages are set first, then the
// coefficients are loaded, and the new edition is remembered last.
void TfrmNormativa::RadioG1Click() {
  if (Lavoro.normativa == normativa_) return;
  Abilita();
  SpeedButton1Click();
  normativa_ = Lavoro.normativa;
}

// Serves both the button and a change of edition. The first call changes the records behind the
// edits, so the edits must be reloaded after it or they would go on showing the old numbers.
void TfrmNormativa::SpeedButton1Click() {
  ImpostaCoefficientiNorma();
  RicaricaEdit(this);
}

// Coefficients equal to the edition's close without a question. Otherwise the result is true on
// Yes alone, and any other answer refuses the closing, leaving the values as typed for further
// editing.
bool TfrmNormativa::CloseQuery() {
  if (CoefficientiDiNorma()) return true;
  const std::string domanda =
      English() ? "Attention! Partial coefficients do not coincide with those provided by the chosen rule.\nContinue ?"
                : "Attenzione! I coefficienti impostati non coincidono con quelli previsti dalla normativa "
                  "prescelta.\nVuoi continuare ?";
  return MsgBox(domanda, MB_YESNO | MB_ICONQUESTION, "") == IDYES;
}

namespace {

// Gives Keep the contents of the record as a stream: the tip row and then the side row, each in
// storage order. The order is that of the record, not that of the columns on screen.
void ScriviPortanza(ZuWriter& w, const COEFF_PORTANZA& c) {
  for (const auto& riga : c.coeff)
    for (double v : riga) w.WriteDouble(v);
}

// The class goes first and the two factors after it. A field added to the record must also be
// written here to be part of what Keep gets from this function.
void ScriviCorrelazionePali(ZuWriter& w, const CORRELAZIONE_PALI& c) {
  w.WriteInt32(c.classe);
  for (double v : {c.xi3, c.xi4}) w.WriteDouble(v);
}

}  // namespace

// Registers each record the dialog can write before the dialog is created, because its edits go
// straight to the globals. A new row bound to another record needs that record added to the chain.
// Lavoro is among them because the edition itself is stored there.
int ComandoNormativa(QWidget* mainWindow) {
  TKeptRecords kept;
  kept.Keep(CoeffParziali)
      .Keep(CoeffTiranti)
      .Keep(CorrelazioneTiranti)
      .Keep<COEFF_PORTANZA>(CoeffPortanza, ScriviPortanza)
      .Keep<CORRELAZIONE_PALI>(CorrelazionePali, ScriviCorrelazionePali)
      .Keep(OpzioniIdrauliche)
      .Keep(Lavoro)
      .Keep(OpzioniAnalisi);
  // Taken before the dialog opens and captured by value: when the last function runs,
  // Lavoro.normativa already holds the new choice.
  const std::int32_t prima = Lavoro.normativa;
  return ComandoConCopia(kept, [mainWindow] { return new TfrmNormativa(mainWindow); }, [prima] {
    // The method is 1 for the allowable-stress edition and 2 for the other editions. It is set
    // even when the edition is unchanged, so the two cannot drift apart.
    MetodoVerifica.metodo = Lavoro.normativa == NORMATIVA_DM88_TA ? 1 : 2;
    // The moduli of both concretes, wall and stem, are recomputed on a change of edition alone;
    // editing coefficients within the same edition leaves them untouched.
    if (Lavoro.normativa != prima) {
      Materiali.CalcolaModuloElastico(CLS_PARATIA);
      Materiali.CalcolaModuloElastico(CLS_MURO);
    }
    if (frmMain) frmMain->AggiornaNorma();
    return kDataChangeAll;
  });
}
