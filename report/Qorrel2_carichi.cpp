// The load topics of the report's data chapter: the load conditions with
// their loads, the calculation combinations and the excavation phases.
// RelazioneQOR members (Qorrel2.h).

#include <algorithm>
#include <array>
#include <string>

#include "drawing/VistaGrafica.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "model/U_gestionefasi.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/TestoRtf.h"

namespace {

// The kinds of load condition.
constexpr std::array<const char*, 5> kTipiCondizioneIt = {"Permanente", "Permanente non strutturale", "Variabile",
                                                         "Variabile da traffico", "Eccezionale"};
// The entries keep the order of the Italian list, because TitoloCondizione indexes whichever one
// the language picks with the same c.tipo. A new kind has to go into both at the same position.
constexpr std::array<const char*, 5> kTipiCondizioneEn = {"Permanent", "Non structural permanent", "Variable",
                                                         "Traffic variable/Accidental", "Exceptional"};

// A row is a text, or a text, a unit and an optional closing text. The units are the same
// constants the load rows pass to FormatInUnit (LUNG1, FORZA1, MOMENTO, QAREA), so changing the
// unit of a quantity means changing both places.
constexpr RigaLegenda kLegendaCondizioniIt[] = {
    {"\\par Le ascisse dei punti di applicazione del carico sono espresse in ", LUNG1,
     " rispetto alla testa della paratia"},
    {"\\par Le ordinate dei punti di applicazione del carico sono espresse in ", LUNG1,
     " rispetto alla testa della paratia"},
    {"\\par Ig\\tab Indice di gruppo"},
    {"\\par F{\\sub x}\\tab Forza orizzontale espressa in ", FORZA1, ", positiva da monte verso valle"},
    {"\\par F{\\sub y}\\tab Forza verticale espressa in ", FORZA1, ", positiva verso il basso"},
    {"\\par M\\tab Momento espresso in ", MOMENTO, ", positivo ribaltante"},
    {"\\par Q{\\sub i}, Q{\\sub f}\\tab Intensità dei carichi distribuiti sul profilo espresse in ", QAREA},
    {"\\par V{\\sub i}, V{\\sub s}\\tab Intensità dei carichi distribuiti sulla paratia espresse in ", QAREA,
     ", positivi da monte verso valle"},
    {"\\par R\\tab Risultante carico distribuito sulla paratia espressa in ", FORZA1}};
constexpr RigaLegenda kLegendaCondizioniEn[] = {
    {"\\par Abscissa of the load points are in ", LUNG1, ", with origin reference at the wall top"},
    {"\\par Ordinate of the load points are in ", LUNG1, ", with origin reference at the wall top"},
    {"\\par Ig\\tab Group index"},
    {"\\par F{\\sub x}\\tab Horizontal force in ", FORZA1, ", positive from retained side to downstream side"},
    {"\\par F{\\sub y}\\tab Vertical force in ", FORZA1, ", downwards positive"},
    {"\\par M \\tab Bending moment in ", MOMENTO, ", positive counter-clockwise"},
    {"\\par Q{\\sub i}, Q{\\sub f}\\tab Distributed soil load intensity in ", QAREA},
    {"\\par V{\\sub i}, V{\\sub s}\\tab Distributed wall load intensity in ", QAREA,
     ", positive from retained side to downstream"},
    {"\\par R\\tab Resulting distributed load acting on the wall in ", FORZA1}};

// The second row has no \par of its own and starts with a space, so it reads on as the end of the
// first row's sentence.
constexpr RigaLegenda kLegendaCombinazioniIt[] = {{" Nella tabella sono riportate le condizioni di carico di ogni combinazione"},
                                                  {" con il relativo coefficiente di partecipazione."}};
constexpr RigaLegenda kLegendaCombinazioniEn[] = {{"\\par In this table load conditions and load combination are reported"},
                                                  {" with each relative partecipation factor."}};

constexpr RigaLegenda kLegendaFasiIt[] = {{"\\par n°\\tab identificativo della fase nell'elenco definito"},
                                          {"\\par Fase\\tab Descrizione dell'i-esima fase"},
                                          {"\\par Tempo\\tab Tempo in cui avviene la fase di scavo"}};
constexpr RigaLegenda kLegendaFasiEn[] = {{"\\par n°\\tab Stage number"},
                                          {"\\par Stage\\tab i-th stage description"},
                                          {"\\par Time\\tab Time of the stage"}};

// The bold title of condition k: number, kind and name, and for variable
// conditions their group and psi factors.
void TitoloCondizione(RelazioneQOR& r, std::int32_t k, const CONDIZIONE& c) {
  // k counts from 0 and is printed from 1. The name is free text, so it goes through TestoRtf
  // before it is mixed with RTF control words.
  const std::string t1 = FormatF("%s n° %d - %s - %s", r.Inglese() ? "Condition" : "Condizione", k + 1,
                                 Voce(r.Inglese() ? kTipiCondizioneEn : kTipiCondizioneIt, c.tipo), TestoRtf(c.nome));
  // Stays empty for a condition that is not variable, so the title then ends after the name.
  std::string t2;
  if (c.IsVariabile())
    t2 = FormatF("(Ig=%s) [Ψ{\\sub 0}=%s - Ψ{\\sub 1}=%s - Ψ{\\sub 2}=%s]",
                 InteroStampato(DatoNellaFinestra(CampiCondizione(), c, "Indice gruppo di appartenenza", c.gruppo)),
                 Decimali(DatoNellaFinestra(CampiCondizione(), c, "ψ0", c.psi0), 2),
                 Decimali(DatoNellaFinestra(CampiCondizione(), c, "ψ1", c.psi1), 2),
                 Decimali(DatoNellaFinestra(CampiCondizione(), c, "ψ2", c.psi2), 2));
  // The two parts go in as arguments, not as part of the format, so a percent sign in a
  // condition's name is not taken for a conversion.
  r.ScriviF("\\par {\\b %s %s}\\par \\par ", t1, t2);
}

// Builds one row as text with # between the cells. Every branch must yield the six cells that the
// load tables declare: a concentrated load fills four and leaves two blank, a distributed one
// fills five and leaves one blank.
std::string RigaCaricoProfilo(const RelazioneQOR& r, const CARICO& c) {
  const bool en = r.Inglese();
  // The label is a lookup key into the fields of the input window, not printed text, so it stays
  // in Italian for the English report too.
  const auto v = [&c](const char* etichetta, double x) {
    return DatoNellaFinestra(CampiCaricoProfilo(), c, etichetta, x);
  };
  // Concentrated and distributed loads read different members: punto, fx and fy here, the end
  // points p1 and p2 with q1 and q2 below.
  if (c.IsConcentrato())
    return FormatF("%s#X = %s#F{\\sub x} = %s#F{\\sub y} = %s# # ",
                   en ? "Concentrated soil load" : "Carico concentrato sul profilo",
                   FormatInUnit(v("Ascissa", c.punto.x), LUNG1, 2),
                   FormatInUnit(v("Componente orizzontale", c.fx), FORZA1, 0),
                   FormatInUnit(v("Componente verticale", c.fy), FORZA1, 0));
  return FormatF("%s#X{\\sub i} = %s#X{\\sub f} = %s#Q{\\sub i} = %s#Q{\\sub f} = %s# ",
                 en ? "Distributed soil load" : "Carico distribuito sul profilo",
                 FormatInUnit(v("Ascissa iniziale", c.p1.x), LUNG1, 2),
                 FormatInUnit(v("Ascissa finale", c.p2.x), LUNG1, 2),
                 FormatInUnit(v("Valore iniziale", c.q1), QAREA, 0), FormatInUnit(v("Valore finale", c.q2), QAREA, 0));
}

// Wall levels are ordinates: the rows show depths below the wall head.
std::string RigaCaricoParatia(const RelazioneQOR& r, const CARICO& c) {
  const bool en = r.Inglese();
  // Same lookup as for the profile loads but against the wall load's own fields, whose labels
  // differ ("Valore superiore" here, "Valore iniziale" there).
  const auto v = [&c](const char* etichetta, double x) {
    return DatoNellaFinestra(CampiCaricoParatia(), c, etichetta, x);
  };
  // Again six cells: the moment takes the fifth here and one stays blank, while a distributed wall
  // load fills all six, the last with its resultant.
  if (c.IsConcentrato())
    return FormatF("%s#Y=%s#F{\\sub x}=%s#F{\\sub y}=%s#M=%s# ",
                   en ? "Concentrated wall load" : "Carico concentrato sulla paratia",
                   FormatInUnit(-v("Punto di applicazione Y", c.punto.y), LUNG1, 2),
                   FormatInUnit(v("Componente orizzontale", c.fx), FORZA1, 0),
                   FormatInUnit(v("Componente verticale", c.fy), FORZA1, 0),
                   FormatInUnit(v("Momento", c.momento), MOMENTO, 0));
  // Both levels keep the model's sign here and are negated only when printed, so that y1 - y2 is
  // the loaded height, positive when the upper end is above the lower. The resultant is the area
  // of the trapezoid: levels -1 and -4 with intensities 10 and 20 give 3 * 30 * 0.5 = 45, shown at
  // depths 1 and 4. Negating the levels at this point would turn the sign of the resultant.
  const double y1 = v("Ordinata superiore", c.p1.y), y2 = v("Ordinata inferiore", c.p2.y);
  const double q1 = v("Valore superiore", c.q1), q2 = v("Valore inferiore", c.q2);
  // NaN, so "--", when one of its values is.
  const double risultante = (y1 - y2) * (q1 + q2) * 0.5;
  return FormatF("%s#Ys=%s#Y{\\sub i}=%s#V{\\sub s}=%s#V{\\sub i}=%s#R=%s",
                 en ? "Distributed wall load" : "Carico distribuito sulla paratia", FormatInUnit(-y1, LUNG1, 2),
                 FormatInUnit(-y2, LUNG1, 2), FormatInUnit(q1, QAREA, 0), FormatInUnit(q2, QAREA, 0),
                 FormatInUnit(risultante, FORZA1, 0));
}

// Goes through both global lists in full and keeps the loads whose condition index is k, profile
// loads first and wall loads after them. The lists therefore need no sorting by condition.
void TabellaCarichi(RelazioneQOR& r, std::int32_t k) {
  TABLE tab(0);
  // No header: every cell carries its own label.
  tab.SetColonne(6, "CCCCCC", "LRRRRR");
  tab.SetLarghezze({60, 20, 20, 20, 20, 20});
  for (const CARICO& c : CarichiProfilo)
    if (c.condizione == k) tab.WriteRiga(r, RigaCaricoProfilo(r, c));
  for (const CARICO& c : CarichiParatia)
    if (c.condizione == k) tab.WriteRiga(r, RigaCaricoParatia(r, c));
  tab.EndTabella(r);
}

// A load whose condition is none of the `n` of the list (a file can hold
// one): no combination takes it, and the chapter lists it apart.
bool SenzaCondizione(const CARICO& c, std::int32_t n) { return c.condizione < 0 || c.condizione >= n; }

// Tells whether a heading is needed at all, by the same test that later picks the rows, so the
// heading and its table cannot disagree.
bool CarichiSenzaCondizione(std::int32_t n) {
  const auto senza = [n](const CARICO& c) { return SenzaCondizione(c, n); };
  return std::any_of(CarichiProfilo.begin(), CarichiProfilo.end(), senza) ||
         std::any_of(CarichiParatia.begin(), CarichiParatia.end(), senza);
}

// Those loads under a condition of no number, in the conditions' table form.
void TabellaCarichiSenzaCondizione(RelazioneQOR& r, std::int32_t n) {
  // Without this exit a project whose loads all have a condition would still get the heading with
  // no rows under it.
  if (!CarichiSenzaCondizione(n)) return;
  r.ScriviF("\\par {\\b %s n° --}\\par \\par ", r.Inglese() ? "Condition" : "Condizione");
  TABLE tab(0);
  tab.SetColonne(6, "CCCCCC", "LRRRRR");
  tab.SetLarghezze({60, 20, 20, 20, 20, 20});
  // Takes what TabellaCarichi leaves out. With n = 3, loads of conditions 0 to 2 are printed in
  // their own tables, and one holding -1 or 3 lands here, so no load is printed twice.
  for (const CARICO& c : CarichiProfilo)
    if (SenzaCondizione(c, n)) tab.WriteRiga(r, RigaCaricoProfilo(r, c));
  for (const CARICO& c : CarichiParatia)
    if (SenzaCondizione(c, n)) tab.WriteRiga(r, RigaCaricoParatia(r, c));
  tab.EndTabella(r);
}

// The name after a combination's number: none under the 1988/1996 codes.
// With results the stored step of the same index names it; a combination
// with no such step keeps its own description.
std::string NomeCombinazione(const RelazioneQOR& r, std::int32_t i) {
  // StampaCombinazioni uses the same comparison to choose the table, so the combinations left
  // without a name are those printed by TabellaCoefficienti. It relies on the older codes having
  // the lower values.
  if (Lavoro.normativa <= NORMATIVA_DM88_SL) return {};
  // The stored step is looked up only when there are results. The 0 or 1 tells GetNomeCombinazione
  // which source to use.
  const int daPassi = Lavoro.risultati && GetPasso(i) ? 1 : 0;
  return FormatF(" %s", r.GetNomeCombinazione(i, 1, daPassi));
}

// A term may refer to no condition, in which case CondizioneTermine gives null and the row shows
// kNessunNome instead of being dropped.
std::string NomeTermine(const cCOMBINAZIONE& c, std::int32_t j) {
  const CONDIZIONE* cond = c.CondizioneTermine(j);
  return cond ? TestoRtf(cond->nome) : std::string(kNessunNome);
}

// Term j's coefficient, "--" for one no window gives.
std::string CoefficienteTermine(const cCOMBINAZIONE& c, std::int32_t j) {
  // j is not checked here: callers run it from 0 to NumeroCondizioni() - 1, so coefficienti must
  // hold at least that many entries.
  return Decimali(NellaFinestra(c.coefficienti[static_cast<std::size_t>(j)], limiti::kCoeffCombinazione), 2);
}

// The table for the older codes: one coefficient per condition, with no split into favourable and
// unfavourable.
void TabellaCoefficienti(RelazioneQOR& r, const cCOMBINAZIONE& c) {
  TABLE tab(0);
  tab.SetColonne(2, "CC", "LR");
  tab.SetLarghezze({80, 20});
  tab.WriteTestata(r, r.Inglese() ? "Condition#Partial coeff." : "Condizione#Coeff. part.");
  // The soil thrust is not among the combination's terms, so its row is written by hand, ahead of
  // the loop and with a fixed 1.00.
  tab.WriteRiga(r, FormatF("%s#%.2f", r.Inglese() ? "Soil thrust" : "Spinta terreno", 1.0));
  for (std::int32_t j = 0; j < c.NumeroCondizioni(); ++j)
    tab.WriteRiga(r, FormatF("%s#%s", NomeTermine(c, j), CoefficienteTermine(c, j)));
  tab.EndTabella(r);
}

void TabellaFattori(RelazioneQOR& r, const cCOMBINAZIONE& c) {
  COEFF_AZIONI coeff;
  // Presets every factor to 1, so an entry that GetCoeffAzioni does not write leaves the action
  // unchanged instead of holding an undefined number.
  coeff.fill(1.0);
  c.GetCoeffAzioni(coeff);
  TABLE tab(0);
  tab.SetColonne(4, "CCCC", "LCRR");
  tab.SetLarghezze({80, 20, 20, 20});
  const bool en = r.Inglese();
  const char* sfavorevole = en ? "UNFAV" : "SFAV";
  tab.WriteTestata(r, en ? "Condition#Fav/Unfav#γ#Ψ" : "Condizione#Fav/Sfav#γ#Ψ");
  // The factors are chosen by the combination's kind and each condition's:
  // a kind no window offers chooses none, and prints none.
  const bool tipoScelto = c.tipo >= COMBINAZIONE_TAMM && c.tipo <= COMBINAZIONE_UPL;
  // The earth thrust acts as an unfavourable permanent action.
  tab.WriteRiga(r, FormatF("%s#%s#%s# ", en ? "Soil thrust" : "Spinta terreno", sfavorevole,
                           tipoScelto ? FormatF("%.2f", coeff[2]) : std::string("--")));
  // termini, the condition and the coefficient are all read with the same j, so these lists must
  // stay parallel.
  for (std::int32_t j = 0; j < c.NumeroCondizioni(); ++j) {
    const TERMINE_COMBINAZIONE& t = c.termini[static_cast<std::size_t>(j)];
    const CONDIZIONE* cond = c.CondizioneTermine(j);
    // The null test comes first, since a term without a condition has no kind to look at.
    const bool condizioneScelta = cond && cond->tipo >= CONDIZIONE_P && cond->tipo <= CONDIZIONE_A;
    // The order of the tests matters: GetCoeffParziale is reached only with a condition present
    // and both kinds in range. A missing condition gives kNessunNome, a kind outside the range
    // gives "--", and otherwise the factor follows the term's favourable flag.
    const std::string gamma = !cond                                 ? std::string(kNessunNome)
                              : !tipoScelto || !condizioneScelta ? std::string("--")
                                                                  : FormatF("%.2f", cond->GetCoeffParziale(t.favorevole, coeff));
    // The last cell is the term's own coefficient, printed even when the partial factor before it
    // is "--".
    tab.WriteRiga(r, FormatF("%s#%s#%s#%s", NomeTermine(c, j), t.favorevole ? "FAV" : sfavorevole, gamma,
                             CoefficienteTermine(c, j)));
  }
  tab.EndTabella(r);
}

}  // namespace

void RelazioneQOR::StampaCondizioniCarico() {
  const std::int32_t n = NumeroCondizioni();
  // Leaves before the title, so a project with no conditions gets no empty topic.
  if (n <= 0) return;
  WriteTitolo(Inglese() ? "Load conditions" : "Condizioni di carico", 1, 1);
  ScriviLegenda(*this, "{\\i Simbologia e convenzioni adottate}", "{\\i Adopted simbols and signs}",
                kLegendaCondizioniIt, kLegendaCondizioniEn, "}\\par ");
  // Condizioni is indexed without a check, so n must not exceed its size. Title, table and figure
  // of one condition stay together before the next begins.
  for (std::int32_t k = 0; k < n; ++k) {
    TitoloCondizione(*this, k, Condizioni[static_cast<std::size_t>(k)]);
    TabellaCarichi(*this, k);
    if (Relazione.DisCondizioni) InserisciFiguraInput(1, Inglese() ? "Load" : "Carichi", k);
  }
  // Comes after the loop, so the loads belonging to no listed condition close the topic.
  TabellaCarichiSenzaCondizione(*this, n);
}

void RelazioneQOR::StampaCombinazioni() {
  WriteTitolo(Inglese() ? "Load combinations" : "Combinazioni di carico", 1, 1);
  ScriviLegenda(*this, "", "", kLegendaCombinazioniIt, kLegendaCombinazioniEn, "}\\par");
  // The stored count is limited on both sides. A negative one becomes 0 before the cast, which
  // would otherwise turn it into a huge unsigned number, and one beyond the list stops at its end:
  // a count of 5 with 3 combinations present prints 3.
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(Lavoro.nCombinazioni, 0)), Combinazioni.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The signed copy is for the calls and the printed number, while i indexes the list.
    const auto indice = static_cast<std::int32_t>(i);
    ScriviF("\\par {\\ul %s n° %d - %s}\\par ", Inglese() ? "Combination" : "Combinazione", indice + 1,
            NomeCombinazione(*this, indice));
    Scrivi("\\par ");
    // The code in force is a project setting, so all combinations of a report get the same kind of
    // table.
    if (Lavoro.normativa <= NORMATIVA_DM88_SL)
      TabellaCoefficienti(*this, Combinazioni[i]);
    else
      TabellaFattori(*this, Combinazioni[i]);
  }
}

void RelazioneQOR::StampaFasi() {
  WriteTitolo(Inglese() ? "Stages of construction" : "Fasi di scavo", 1, 1);
  ScriviLegenda(*this, "\\par {\\i Simbologia adottata}", "\\par {\\i Adopted symbols}", kLegendaFasiIt, kLegendaFasiEn,
                "}\\par");
  TABLE tab(0);
  tab.SetColonne(3, "CCC", "RLR");
  tab.SetLarghezze({10, 80, 10});
  tab.WriteTestata(*this, Inglese() ? "n°#Stage#Time" : "n°#Fase#Tempo");
  // One row per operation, not per phase.
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    // The description is looked up by the operation's position in the list, while the time is the
    // phase the operation belongs to. Operations of the same phase thus give separate rows with
    // the same time.
    const auto indice = static_cast<std::int32_t>(i);
    const REC_FASE& op = OperazioniFase[i];
    const std::string tempo = InteroStampato(DatoNellaFinestra(CampiOperazioneFase(), op, "Tempo", op.fase));
    tab.WriteRiga(*this, FormatF("%d#%s#%s", indice + 1, TestoRtf(GetDescrizioneFase(indice, Inglese())),
                                 tempo.c_str()));
  }
  tab.EndTabella(*this);
  // The emptiness test also guards back() below, which is undefined on an empty list.
  if (Relazione.DisGeometria && Lavoro.risultati && !OperazioniFase.empty()) {
    // Phase numbers come from files: none past the phases the project has.
    const std::int32_t ultima = std::min(OperazioniFase.back().fase, Lavoro.nFasi - 1);
    // Draws one figure per phase, from 0 up to the phase of the last operation. If that is 4 in a
    // project of 3 phases, ultima is 2 and phases 0, 1 and 2 are drawn; a negative ultima draws
    // none. Only the last operation is consulted, so the list is taken to be in phase order.
    for (std::int32_t j = 0; j <= ultima; ++j)
      InserisciFigura(VISTA_PROFILO, Inglese() ? "Geometry" : "Geometria", 1, j, 1, 1);
  }
  Scrivi("\\par ");
}
