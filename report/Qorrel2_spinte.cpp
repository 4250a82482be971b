// The result chapters on the soil's action on the wall: the analysis
// description, the earth pressures per section, the horizontal pressures,
// the forces and resultants per step and the pile bearing checks.
// RelazioneQOR members (Qorrel2.h).

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/VistaGrafica.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/TerrenoProgetto.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"

namespace {

// Spring pressures are held in kg/cm², the tables show kg/m².
constexpr double kCm2PerM2Spinte = 10000.0;
// Converts the levels of the load diagrams and of the springs, which are held in centimetres. The
// levels of the design diagrams and of the earth pressures are already in metres and must not go
// through it.
constexpr double kMetriPerCmSpinte = 0.01;
// A pile's factor with no axial force at the toe: "nothing to check".
constexpr double kFSSenzaSforzo = 1000.0;

// Rows without a unit kind are plain text, so the sentence on the computing sections can sit among
// the symbols. The unit of the four pressures is stated once for all of them, in a row of its own.
constexpr RigaLegenda kLegendaSpinteIt[] = {
    {"\\par Sono riportati i valori delle pressioni in corrispondenza delle sezioni di calcolo"},
    {"\\par Y\\tab ordinata rispetto alla testa della paratia espressa in ", LUNG1, " e positiva verso il basso."},
    {"\\par \\tab Le pressioni sono tutte espresse in ", PRESS2},
    {"\\par σ{\\sub am}\\tab sigma attiva da monte"},
    {"\\par σ{\\sub av}\\tab sigma attiva da valle"},
    {"\\par σ{\\sub pm}\\tab sigma passiva da monte"},
    {"\\par σ{\\sub pv}\\tab sigma passiva da valle"},
    {"\\par δ{\\sub a}\\tab inclinazione spinta attiva espressa in [°]"},
    {"\\par δ{\\sub p}\\tab inclinazione spinta passiva espressa in [°]"}};
constexpr RigaLegenda kLegendaSpinteEn[] = {
    {"\\par Pressure values in the computation section are reported."},
    {"\\par Y\\tab ordinate with reference to the top of the wall in ", LUNG1, " (lower positive)."},
    {"\\par \\tab Pressure values are in ", PRESS2},
    {"\\par σ{\\sub am}\\tab active from the retained side"},
    {"\\par σ{\\sub av}\\tab active from the downstream side"},
    {"\\par σ{\\sub pm}\\tab passive from the retained side"},
    {"\\par σ{\\sub pv}\\tab passive from the downstream side"},
    {"\\par δ{\\sub a}\\tab active thrust inclination in [°]"},
    {"\\par δ{\\sub p}\\tab passive thrust inclination in [°]"}};

// The sign given here, positive from the retained side, covers the rows of both a check and a
// design, since ScriviPressioni uses one legend for the two.
constexpr RigaLegenda kLegendaPressioniIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione espressa in ", LUNG1},
    {"\\par P\\tab pressione sulla paratia espressa in ", PRESS2, " positiva da monte verso valle"}};
constexpr RigaLegenda kLegendaPressioniEn[] = {
    {"\\par n°\\tab section identification number"},
    {"\\par Y\\tab ordinate of the section in ", LUNG1},
    {"\\par P\\tab pressure acting on the wall in ", PRESS2, " positive from the retained side "}};

// The type line must stay at index 1 in both languages: ScriviVerificheGeotecniche removes it by
// position for the editions that have no step type.
constexpr RigaLegenda kLegendaPortanzaIt[] = {
    {"\\par n°\\tab Indice della Combinazione/Fase"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par P{\\sub P,med}, P{\\sub P,min}\\tab Portanza di punta media e minima, espressa in ", FORZA1},
    {"\\par P{\\sub L,med}, P{\\sub L,min}\\tab Portanza laterale media e minima, espressa in ", FORZA1},
    {"\\par Pd\\tab Portanza di progetto, espressa in ", FORZA1},
    {"\\par N\\tab Sforzo normale alla base del palo, espressa in ", FORZA1},
    {"\\par FS\\tab Fattore di sicurezza (rapporto Pd/N)"}};
constexpr RigaLegenda kLegendaPortanzaEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par P{\\sub P,med}, P{\\sub P,min}\\tab Base bearing resistance, in ", FORZA1},
    {"\\par P{\\sub L,med}, P{\\sub L,min}\\tab Lateral bearing resistance, in ", FORZA1},
    {"\\par Pp\\tab Bearing design resistance, in ", FORZA1},
    {"\\par N\\tab axial force in ", FORZA1},
    {"\\par FS\\tab Safety factor (Pd/N)"}};

// ScriviForze removes the Is line by its position, kRigaIncrementoSismico, so the order of the
// rows matters and has to be the same in the English array.
constexpr RigaLegenda kLegendaForzeIt[] = {
    {"\\par n°\\tab Indice della Combinazione/Fase"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par Pa\\tab Spinta attiva, espressa in ", FORZA1},
    {"\\par Is\\tab Incremento sismico della spinta, espressa in ", FORZA1},
    {"\\par Pw\\tab Spinta della falda, espressa in ", FORZA1},
    {"\\par Pp\\tab Resistenza passiva, espressa in ", FORZA1},
    {"\\par Pc\\tab Controspinta, espressa in ", FORZA1}};
constexpr RigaLegenda kLegendaForzeEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par Pa\\tab Active thrust, in ", FORZA1},
    {"\\par Is\\tab Seismic thrust increment, in ", FORZA1},
    {"\\par Pw\\tab Water thrust, in ", FORZA1},
    {"\\par Pp\\tab Passive resistance, in ", FORZA1},
    {"\\par Pc\\tab Counterthrust, in ", FORZA1}};
// Counted from zero: n° is 0, the type 1, Pa 2 and Is 3. A line inserted above Is in either legend
// would make the wrong one disappear.
constexpr std::size_t kRigaIncrementoSismico = 3;

constexpr RigaLegenda kLegendaRisultantiIt[] = {
    {"\\par n°\\tab Indice della Combinazione/Fase"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par Rc\\tab Risultante carichi esterni applicati, espressa in ", FORZA1},
    {"\\par Rt\\tab Risultante delle reazioni dei tiranti (componente orizzontale), espressa in ", FORZA1},
    {"\\par Rv\\tab Risultante delle reazioni dei vincoli, espressa in ", FORZA1},
    {"\\par Rp\\tab Risultante delle reazioni dei puntoni, espressa in ", FORZA1}};
constexpr RigaLegenda kLegendaRisultantiEn[] = {
    {"\\par n°\\tab Index of the combination/phase"},
    {"\\par Type\\tab Type of the combination/phase"},
    {"\\par Rc\\tab Resultant of the applied external loads, in ", FORZA1},
    {"\\par Rt\\tab Resultant of the anchors' reactions (horizontal components), in ", FORZA1},
    {"\\par Rv\\tab Resultant of the constraints' reactions, in ", FORZA1},
    {"\\par Rp\\tab Resultant of the props' reactions, in ", FORZA1}};

// Two positions matter here: the type line at index 1 and the two spring lines at the end.
// ScriviPuntiCaratteristici drops the first by index and the others by shortening the list.
constexpr RigaLegenda kLegendaPuntiIt[] = {
    {"\\par n°\\tab Indice della Combinazione/Fase"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par P{\\sub NUL}\\tab Punto di nullo del diagramma, espresso in ", LUNG1},
    {"\\par P{\\sub INV}\\tab Punto di inversione del diagramma, espresso in ", LUNG1},
    {"\\par C{\\sub ROT}\\tab Punto Centro di rotazione, espresso in ", LUNG1},
    {"\\par MP\\tab Percentuale molle plasticizzate, espressa in [%]"},
    {"\\par R/R{\\sub MAX}\\tab Rapporto tra lo sforzo reale nelle molle e lo sforzo che le molle sarebbero in grado "
     "di esplicare, espresso in [%]"}};
constexpr RigaLegenda kLegendaPuntiEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par P{\\sub NUL}\\tab Null point on the diagram, in ", LUNG1},
    {"\\par P{\\sub INV}\\tab Inversion point on the diagram, in ", LUNG1},
    {"\\par C{\\sub ROT}\\tab Rotation center, in ", LUNG1},
    {"\\par MP\\tab Yielded spring, in [%]"},
    {"\\par R/R{\\sub MAX}\\tab Ratio between the actual force and the maximum force on the spring, in [%]"}};
// Below this spring capacity (kg per metre) the ratio is shown as 100 %.
constexpr double kReazioneMolleMinima = 0.1;

// The leading brace closes the group the legend is written in, since the titles and rows are
// balanced in themselves. Without it the legend's formatting would carry on into what follows.
constexpr std::string_view kFineLegendaSpinte = "}\\par \\par ";

// An index outside the list reads as 0.0, so the four pressure lists of a step may be shorter than
// the list of levels and the row is still written in full.
double ValoreOppureZero(const Lista<double>& l, int i) { return i >= 0 && i < l.Count() ? l[i] : 0.0; }

// Writes one row for each level taken, joining the step's four pressure lists with the levels and
// friction coefficients shared by all the steps. The match is by index alone, so all of them must
// follow the same order of sections. A step without stored pressures adds no rows and leaves the
// caller's table open.
void RigheSpinte(RelazioneQOR& r, TABLE& t, int passo, double kA, double kP) {
  const PRESSIONI_PASSO* p = Elemento(PressioniPassi, passo);
  if (!p) return;
  const std::vector<double>& quote = RisultatiAnalisi.QuotePressione;
  const std::vector<double>& delta = RisultatiAnalisi.CoeffPressione;
  // The depth of the wall's foot below its top: 5.00 m above ground and 4.00 m of penetration give
  // 9.00 m. Levels deeper than this aren't printed.
  const double piede = Dimensioni.altezzaFuoriTerra + Dimensioni.infissione;
  // The stored count and the real length of the vector are kept apart, so the smaller one bounds
  // the loop and `quote` is never read past its end.
  const int sezioni = std::min<int>(RisultatiAnalisi.NumeroPuntiPressione, int(quote.size()));
  // The stride is raised to at least 1, as a stride of 0 would never leave the loop. With a stride
  // of 5 the rows are numbered 1, 6, 11 and so on, because b + 1 is the section's own number and
  // not a row count.
  for (int b = 0; b < sezioni; b += std::max(r.passoSezioni, 1)) {
    // Stopping here, rather than skipping the row, relies on the levels being in ascending order:
    // the first one below the foot means the rest are below it too.
    if (quote[std::size_t(b)] > piede) break;
    // One coefficient per section serves both inclinations. It is multiplied by kA for the active
    // side and by kP for the passive one, and a missing coefficient gives 0 for both.
    const double d = std::size_t(b) < delta.size() ? delta[std::size_t(b)] : 0.0;
    ScriviRiga(t, r,
               RigaTabella()
                   .Intero(b + 1)
                   .Misura(quote[std::size_t(b)], LUNG1, 2)
                   .Misura(ValoreOppureZero(p->AttivaMonte, b), PRESS2, 0)
                   .Misura(ValoreOppureZero(p->AttivaValle, b), PRESS2, 0)
                   .Misura(ValoreOppureZero(p->PassivaMonte, b), PRESS2, 0)
                   .Misura(ValoreOppureZero(p->PassivaValle, b), PRESS2, 0)
                   .Reale("%.2f", d * kA)
                   .Reale("%.2f", d * kP));
  }
}

// Takes the level in metres and the pressure in kg/m², so the callers convert first. The number is
// passed in because the rows may come from separate lists, each with its own numbering.
void RigaPressione(RelazioneQOR& r, TABLE& t, int numero, double quota, double pressione) {
  ScriviRiga(t, r, RigaTabella().Intero(numero).Misura(quota, LUNG1, 2).Misura(pressione, PRESS2, 2));
}

// The points of a diagram the step counts and the list holds.
int PuntiDiagramma(const LPointR& d, std::int32_t contati) { return std::clamp(contati, 0, d.Count()); }

// Lists first the points of the load diagram and then the springs in the ground, both into the
// table the caller has opened. In the diagram x is the pressure and y the level in centimetres.
// The springs hold their pressure in kg/cm², so each source needs its own conversion.
void RighePressioniVerifica(RelazioneQOR& r, TABLE& t, int passo, const PASSO_ANALISI& p) {
  // Missing load diagrams only skip the first part, and the springs are still written. That is why
  // this is a condition around the block and not an early return.
  if (std::size_t(passo) < DiagrammiCarichi.size()) {
    const LPointR& d = DiagrammiCarichi[std::size_t(passo)];
    PerOgniNodo(0, PuntiDiagramma(d, p.NumeroPuntiCarichi), r.passoSezioni,
                [&](int k) { RigaPressione(r, t, k + 1, d[k].y * kMetriPerCmSpinte, d[k].x); });
  }
  if (std::size_t(passo) >= RisPressioni.size()) return;
  const std::vector<MOLLA_PASSO>& molle = RisPressioni[std::size_t(passo)];
  const int n = std::clamp<int>(p.NumeroPressioni, 0, int(molle.size()));
  // The reference level is in metres and the spring levels in centimetres: 5.00 becomes 500, and a
  // spring at 480 is left out.
  const double fondo = 100.0 * p.QuotaRiferimento;
  PerOgniNodo(0, n, r.passoSezioni, [&](int k) {
    const MOLLA_PASSO& m = molle[std::size_t(k)];
    // Springs above the reference level are dropped, but the others keep their own index as a
    // number, so the spring rows needn't start from 1.
    if (m.Quota < fondo) return;
    // A spring at 650 cm with 0.25 kg/cm² prints as 6.50 m and 2500 kg/m².
    RigaPressione(r, t, k + 1, m.Quota * kMetriPerCmSpinte, m.Pressione * kCm2PerM2Spinte);
  });
}

// A design reads the third diagram of the step, whose levels and pressures are already in the
// units RigaPressione expects, so nothing is scaled here. Unlike the rows of a check, the points
// are all listed, without regard to passoSezioni.
void RighePressioniProgetto(RelazioneQOR& r, TABLE& t, int passo, const PASSO_ANALISI& p) {
  if (std::size_t(passo) >= DiagrammiPressione.size()) return;
  const LPointR& d = DiagrammiPressione[std::size_t(passo)][2];
  // The diagram's last point closes it on the axis; it has never been listed.
  const int n = PuntiDiagramma(d, p.NumeroPuntiDiagramma);
  // With 10 points the rows run from 1 to 9. With none the bound is -1 and the loop doesn't start,
  // so an empty diagram needs no test of its own.
  for (int k = 0; k < n - 1; ++k) RigaPressione(r, t, k + 1, d[k].y, d[k].x);
}

// The bearing check is printed for these three kinds of wall, and ScriviVerificheGeotecniche
// leaves the chapter out for the others.
bool ParetePortante() {
  return Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI || Tipologia.tipo == PARATIA_SETTO;
}

// Builds the row of one step, two cells for each force: its value and the level where it acts.
// `conIncremento` must be the same flag the table was opened with, as it decides between 12 and 10
// cells. The step must exist, because GetPasso is dereferenced at once.
RigaTabella RigaForze(const RelazioneQOR& r, int passo, bool conIncremento) {
  const PASSO_ANALISI& p = *GetPasso(passo);
  double statica = 0, incremento = 0, quotaStatica = 0, quotaIncremento = 0;
  // The four variables are output arguments, set by the call and zero until then. It has to run
  // before the cells are written, since the levels of the static thrust and of the increment come
  // from here.
  p.SplitSpintaSismica(statica, incremento, quotaStatica, quotaIncremento);
  RigaTabella riga;
  riga.Intero(NumeroPassoTabella(passo));
  riga.Testo(Lavoro.normativa >= NORMATIVA_NTC2008 ? r.GetNomeCombinazione(passo, 0, 1) : "--");
  // The static part is the total less the seismic share: a thrust of 12000 with an increment of
  // 2000 prints as 10000. It is placed at the level found by the split, not at that of the total.
  riga.Misura(p.Spinta - p.IncrementoSismico, FORZA1, 0).Misura(quotaStatica, LUNG1, 2);
  if (conIncremento) {
    // A step without seismic action writes two dashes instead of zeros. The cells can't simply be
    // left out, or the water and passive columns would move to the left.
    if (IsPassoConSisma(passo))
      riga.Misura(incremento, FORZA1, 0).Misura(quotaIncremento, LUNG1, 2);
    else
      riga.Testo("--").Testo("--");
  }
  // The optional holds the water thrust in x and its level in y. Without it, dashes fill the same
  // two cells.
  if (const std::optional<cPoint2D> acqua = GetSpintaFalda(passo)) {
    riga.Misura(acqua->x, FORZA1, 0).Misura(acqua->y, LUNG1, 2);
  } else {
    riga.Testo("--").Testo("--");
  }
  riga.Misura(p.ResistenzaPassiva, FORZA1, 0).Misura(p.QuotaResistenzaPassiva, LUNG1, 2);
  riga.Misura(p.Controspinta, FORZA1, 0).Misura(p.QuotaControspinta, LUNG1, 2);
  return riga;
}

// Writes a force and its level as a pair, so each call takes up two columns of the resultants
// table.
void CelleRisultante(RigaTabella& riga, const RisultanteParete& ris) {
  riga.Misura(ris.valore, FORZA1, 0).Misura(ris.quota, LUNG1, 2);
}

// Describes the soil springs from a set of flags. Neither bit means elastic behaviour, and either
// or both mean elasto-plastic behaviour with the matching yield condition. The sentence is built
// from two calls: the first ends with a colon and the second completes it.
void DescrizioneMolle(RelazioneQOR& r) {
  const bool en = r.Inglese();
  const std::int32_t rottura = OpzioniAnalisi.rottura;
  // Masks just the two bits this text knows about, so another flag set in `rottura` doesn't turn
  // the description into an elasto-plastic one.
  if ((rottura & (ROTTURA_PRESSIONE_PASSIVA | ROTTURA_SPOSTAMENTO_LIMITE)) == 0) {
    r.Scrivi(en ? "\\par Spring simulating the soil have elastic behaviour."
                : "\\par Le molle che simulano il terreno hanno un comportamento infinitamente elastico.");
    return;
  }
  r.Scrivi(en ? "\\par Spring simulating the soil have elasto-plastic behaviour: "
              : "\\par Le molle che simulano il terreno hanno un comportamento elastoplastico: ");
  const double limite = OpzioniAnalisi.spostamentoLimite;
  const std::string unita = UnitLabel(LUNG2);
  if ((rottura & ROTTURA_PRESSIONE_PASSIVA) && (rottura & ROTTURA_SPOSTAMENTO_LIMITE)) {
    if (en)
      r.ScriviF("once the passive pressure or the limit displacement (%.2f %s) is reached, they don't react to "
                "further load increments.",
                limite, unita);
    else
      r.ScriviF("una volta raggiunta la pressione passiva oppure lo spostamento limite di %.2f %s non reagiscono "
                "ad ulteriori incrementi di carico.",
                limite, unita);
    // Without this return the two tests below would both hold, and each condition would be stated
    // a second time after the joint sentence.
    return;
  }
  if (rottura & ROTTURA_PRESSIONE_PASSIVA)
    r.Scrivi(en ? "once the passive pressure is reached they don't react to further load increments."
                : "una volta raggiunta la pressione passiva non reagiscono ad ulteriori incrementi di carico.");
  if (rottura & ROTTURA_SPOSTAMENTO_LIMITE) {
    if (en)
      r.ScriviF("once the limit displacement (%.2f %s) is reached, they don't react to further load increments.",
                limite, unita);
    else
      r.ScriviF("una volta raggiunto lo spostamento limite di %.2f %s non reagiscono ad ulteriori incrementi di "
                "carico.",
                limite, unita);
  }
}

// States how the Winkler constant varies with depth: either by a formula with the project's three
// parameters, or as a constant in each layer.
void DescrizioneWinkler(RelazioneQOR& r) {
  const bool en = r.Inglese();
  if (OpzioniAvanzate.moduloReazione != 0) {
    r.Scrivi(en ? "The Winkler coefficient is a function of the depth abscissa having the following expression\\par "
                : "Per la costante di Winkler si assume un andamento con la profondità definito dalla seguente "
                  "espressione\\par ");
    r.BeginParagrafo(2);
    // Prints the formula with its numbers but doesn't evaluate it. Parameters 1.00, 2.00 and 0.50
    // read as K(z) = 1.00 + 2.00 z^0.50, which at a depth of 4 m means 1 + 2 x 2 = 5 kg/cm²/cm.
    r.ScriviF(" K(z)=%.2f + %.2f z{\\super %.2f}\n", OpzioniAnalisi.kA, OpzioniAnalisi.kB, OpzioniAnalisi.kN);
    r.EndParagrafo();
    r.Scrivi("\\par ");
    r.Scrivi(en ? "where {\\i K} is the Winkler constant in Kg/cm{\\super 2}/cm and {\\i z} is the depth abscissa "
                : "dove {\\i K} è la costante di Winkler espressa in Kg/cm{\\super 2}/cm e {\\i z} è la profondità ");
    r.Scrivi(en ? "with reference to the top of the sheet-pile wall in meters."
                : "rispetto alla testa della paratia espressa in metri.");
  } else {
    r.Scrivi(en ? "Winkler constant is constant on each soil slide."
                : "La costante di Winkler si assume costante su ogni strato.");
  }
  r.Scrivi("\\par ");
}

// Writes the description for the finite-element analysis: the mesh, the springs, the Winkler law
// when the project declares it known, and the reduction of the springs above the excavation line
// when that option is on.
void DescrizioneElementiFiniti(RelazioneQOR& r) {
  const bool en = r.Inglese();
  r.Scrivi(en ? "\\par The sheet-pile wall is analysed with the Finite Element Method."
              : "\\par La paratia è analizzata con il metodo degli elementi finiti.");
  // The element counts are taken from the last step of the report: with 4 steps that is index 3.
  // If there is no such step the pointer is null and both counts are printed as 0.
  const PASSO_ANALISI* ultimo = GetPasso(NumeroPassiRelazione() - 1);
  const int sopra = ultimo ? ultimo->NumeroSpostamenti1 : 0;
  const int sotto = ultimo ? ultimo->NumeroSpostamenti2 : 0;
  if (en)
    r.ScriviF("\\par It is subdivided into %d elements in the upper zone and %d elements in the lower zone, under "
              "the excavation line.",
              sopra, sotto);
  else
    r.ScriviF("\\par Essa è discretizzata in %d elementi fuori terra e %d elementi al di sotto della linea di fondo "
              "scavo.",
              sopra, sotto);
  DescrizioneMolle(r);
  r.Scrivi("\\par ");
  if (Lavoro.winklerNota) DescrizioneWinkler(r);
  if (OpzioniAvanzate.riduzioneMolle) {
    if (en)
      r.ScriviF("For the springs up to the excavation line a reduction coefficient is used equal to %.2f.\\par",
                OpzioniAvanzate.fattoreRiduzione);
    else
      r.ScriviF("Per le molle al di sopra della linea di fondo scavo si assume un coefficiente riduttivo pari a "
                "%.2f.\\par",
                OpzioniAvanzate.fattoreRiduzione);
  }
}

// One of the wall's lengths, by its field's label: "--" for a stored one no
// window gives.
void RigaLunghezza(RelazioneQOR& r, std::string_view etichetta, const char* campo, double valore) {
  // `campo` finds the field among those of CampiDimensioni and isn't printed, so the callers pass
  // the Italian label even for an English report. Translating it would break the match.
  // `etichetta` is the text the reader sees.
  r.ScriviF("%s\\tab %s\\tab %s", etichetta,
            FormatInUnit(DatoNellaFinestra(CampiDimensioni(), Dimensioni, campo, valore), LUNG1, 2), UnitLabel(LUNG1));
}

// A check has one penetration depth, the one entered. A design shows the necessary depth and the
// total one, with the safety factor between them when it applies. The rows share one tab block, so
// an early return added here would leave it open.
void LunghezzeParatia(RelazioneQOR& r) {
  const bool en = r.Inglese();
  r.BeginTab(2, {100, 120, -1});
  RigaLunghezza(r, en ? "\\par Sheet-pile wall height above land" : "\\par Altezza fuori terra della paratia",
                "Altezza fuori terra", Dimensioni.altezzaFuoriTerra);
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA) {
    RigaLunghezza(r, en ? "\\par Penetration depth" : "\\par Profondità di infissione", "Profondità di infissione",
                  Dimensioni.infissione);
  } else {
    RigaLunghezza(r, en ? "\\par Necessary penetration depth" : "\\par Profondità di infissione necessaria",
                  "Profondità di infissione", Dimensioni.infissione);
    // The factor is printed only when safety was applied to the penetration depth, as in the other
    // modes it plays no part in going from the necessary to the total depth.
    if (OpzioniAnalisi.modoSicurezza == SICUREZZA_INFISSIONE) {
      if (en)
        r.ScriviF("\\par Safety coefficient\\tab \\tab %.2f", OpzioniAnalisi.fattoreInfissione);
      else
        r.ScriviF("\\par Fattore di sicurezza\\tab %.2f", OpzioniAnalisi.fattoreInfissione);
    }
    RigaLunghezza(r, en ? "\\par Total penetration depth" : "\\par Profondità di infissione totale",
                  "Profondità di infissione totale", Dimensioni.infissioneTotale);
  }
  RigaLunghezza(r, en ? "\\par Sheet-pile wall total height" : "\\par Altezza totale della paratia", "Altezza totale",
                Dimensioni.altezzaTotale);
  r.EndTab();
}

}  // namespace

// Chooses the method's description by problem type: a design gets the equilibrium text, and any
// other type the finite-element one. The wall's lengths close the chapter in both cases.
void RelazioneQOR::ScriviAnalisiParatia() {
  const bool en = Inglese();
  TitoloCapitolo(*this, "Analisi della paratia", "Sheet-pile analysis");
  // Any analysis type other than load combinations is described as excavation phases, so a new
  // type would need a branch of its own here.
  if (RisultatiAnalisi.TipoAnalisi != ANALISI_COMBINAZIONI)
    Scrivi(en ? "\\par {\\b The analysis is executed with excavation phases}"
              : "{\\b L'analisi è stata eseguita per fasi di scavo}");
  else
    Scrivi(en ? "\\par {\\b The analysis is executed with load combinations}"
              : "{\\b L'analisi è stata eseguita per combinazioni di carico}");
  if (Lavoro.tipoProblema != PROBLEMA_PROGETTO) {
    DescrizioneElementiFiniti(*this);
  } else {
    Scrivi(en ? "\\par The sheet-pile wall is analysed with traditional equilibrium method, assuming that "
              : "\\par La paratia è analizzata con i metodi classici ({\\b Equilibrio}) assumendo che il ");
    Scrivi(en ? "the counterthrust diagram has triangular shape under the rotation center."
              : "diagramma di controspinta abbia una forma triangolare al di sotto del centro di rotazione.");
    Scrivi("\\par ");
  }
  LunghezzeParatia(*this);
}

// Writes one table of earth pressures per step, after a single title and legend. The inclination
// factors are fetched once and used for all the steps, while each table gets its rows from
// RigheSpinte.
void RelazioneQOR::ScriviSpinte() {
  TitoloCapitolo(*this, "Analisi della spinta", "Thrust analysis");
  Scrivi(Inglese() ? "{\\b Soil pressure}\\par " : "{\\b Pressioni terreno}\\par ");
  ScriviLegenda(*this, "\\par {\\i Simbologia adottata}", "\\par {\\i Adopted simbols}", kLegendaSpinteIt,
                kLegendaSpinteEn, kFineLegendaSpinte);
  // Output arguments for the call below. They start at 1, which would leave the friction angles
  // unreduced if the call didn't set them.
  double kA = 1.0;
  double kP = 1.0;
  GetInclinazioneSpinte(kA, kP);
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    StampaTitoloCombinazione(passo, 0);
    // No result is used here, so the call counts for what it leaves behind. Keep it ahead of
    // RigheSpinte, which reads levels and coefficients from RisultatiAnalisi without a step index.
    GetTerreniNodi(passo);
    Scrivi("\\par ");
    TABLE t;
    ApriTabella(t, *this, "CRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15},
                "n°#Y#σ{\\sub am}#σ{\\sub av}#σ{\\sub pm}#σ{\\sub pv}#δ{\\sub a}#"
                "δ{\\sub p}",
                RigaTabella().Vuota().Unita(LUNG1).Unita(PRESS2).Unita(PRESS2).Unita(PRESS2).Unita(PRESS2)
                    .Testo("[°]").Testo("[°]"));
    RigheSpinte(*this, t, passo, kA, kP);
    t.EndTabella(*this);
    if (Relazione.DisSpinte)
      InserisciFigura(VISTA_SPINTE, Inglese() ? "Soil thrust" : "Spinte terreno", 1, passo, 0, 1);
  });
  Scrivi("\\par ");
}

// The table has the same three columns for a check and for a design, and the two row writers bring
// their different sources to metres and kg/m² before they print.
void RelazioneQOR::ScriviPressioni() {
  TitoloCapitolo(*this, "Pressioni orizzontali agenti sulla paratia", "Horizontal pressure acting on the wall");
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaPressioniIt,
                kLegendaPressioniEn, kFineLegendaSpinte);
  PerOgniPasso(FiltroPassi::Lasco, [&](int passo) {
    StampaTitoloCombinazione(passo, 0);
    TABLE t;
    ApriTabella(t, *this, "CRR", {10, 15, 25}, "n°#Y#P", RigaTabella().Vuota().Unita(LUNG1).Unita(PRESS2));
    const PASSO_ANALISI& p = *GetPasso(passo);
    // A check reads the loads and the spring pressures of the finite-element model, while a design
    // reads the pressure diagram of the equilibrium method. The table is opened before the choice
    // and closed after it, so the row writers must do neither.
    if (Lavoro.tipoProblema == PROBLEMA_VERIFICA)
      RighePressioniVerifica(*this, t, passo, p);
    else
      RighePressioniProgetto(*this, t, passo, p);
    t.EndTabella(*this);
    if (Relazione.DisPressioni)
      InserisciFigura(VISTA_PRESSIONI, Inglese() ? "Soil pressure" : "Pressioni terreno", 1, passo, 0, 1);
    Scrivi("\\par ");
  });
}

// Prints the bearing check at the toe of the wall, one row per step. Without bearing results, or
// for a wall that isn't of a bearing kind, the whole chapter is left out, title included.
void RelazioneQOR::ScriviVerificheGeotecniche() {
  if (RisultatiPortanza.Count() == 0 || !ParetePortante()) return;
  TitoloCapitolo(*this, "Verifiche geotecniche", "Geotechnical verification");
  // The type line only where the type column names something.
  const bool senzaTipo = Lavoro.normativa < NORMATIVA_NTC2008;
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}",
                RigheLegenda(kLegendaPortanzaIt, senzaTipo, 1), RigheLegenda(kLegendaPortanzaEn, senzaTipo, 1),
                kFineLegendaSpinte);
  TABLE t;
  ApriTabella(t, *this, "RLRRRRRRR", {10, 30, 15, 15, 15, 15, 15, 15, 15},
              Inglese() ? "n°#Type#P{\\sub P,med}#P{\\sub L,med}#P{\\sub P,min}#P{\\sub L,min}#P{\\sub d}#N#FS"
                        : "n°#Tipo#P{\\sub P,med}#P{\\sub L,med}#P{\\sub P,min}#P{\\sub L,min}#P{\\sub d}#N#FS",
              RigaTabella().Vuota().Vuota().Unita(FORZA1).Unita(FORZA1).Unita(FORZA1).Unita(FORZA1).Unita(FORZA1)
                  .Unita(FORZA1).Vuota());
  // The steps are walked without a filter, so the ones with no bearing data are dropped by the
  // test inside the lambda.
  PerOgniPasso(FiltroPassi::Nessuno, [&](int passo) {
    const std::optional<PORTANZA_PASSO> p = GetPortanzaPasso(passo);
    if (!p) return;
    // The components belong together by column: x is the mean value and y the minimum, for both
    // the toe and the shaft. The cells follow the headings, with the two means first and then the
    // two minima.
    const cRisPortanza& b = RisultatiPortanza[passo];
    RigaTabella riga;
    riga.Intero(NumeroPassoTabella(passo))
        .Testo(GetNomeCombinazione(passo, 0, 1))
        .Misura(b.punta.x, FORZA1, 0)
        .Misura(b.laterale.x, FORZA1, 0)
        .Misura(b.punta.y, FORZA1, 0)
        .Misura(b.laterale.y, FORZA1, 0)
        .Misura(p->progetto, FORZA1, 0);
    // The axial force is optional and may be missing while the capacities are known. The row is
    // still printed, with a placeholder in this cell.
    if (p->sforzo)
      riga.Misura(*p->sforzo, FORZA1, 0);
    else
      riga.Testo(kNonCalcolabile);
    // Reading *p->sforzo in this branch relies on HaDomanda being true only when the force is
    // present. Otherwise no factor can be formed, and a placeholder is written without a verdict.
    if (p->HaDomanda()) {
      // A zero force would divide by zero, so it takes the fixed value of 1000 instead. In the
      // other cases the factor is capacity over force: 120000 against 80000 gives 1.50.
      const double fs = *p->sforzo == 0.0 ? kFSSenzaSforzo : p->progetto / *p->sforzo;
      riga.Verifica(*this, fs, FattoreInsufficiente(fs));
    } else {
      riga.Testo(kNonCalcolabile);
    }
    ScriviRiga(t, *this, riga);
  });
  t.EndTabella(*this);
}

// Prints the forces on one metre of wall, a value and a level for each. `conIncremento` drives the
// legend, the units row, the headings and the cells of RigaForze, and these have to agree or the
// columns would slip.
void RelazioneQOR::ScriviForze(int sintesi) {
  TitoloCapitolo(*this, sintesi, "Forze agenti sulla paratia", "Forces acting on the sheet-pile wall");
  if (Inglese())
    ScriviF("All the forces are positive to the drained side. They are referred to one meter of the wall. Y ordinates "
            "have the origin at the top of the sheet-pile, and are expressed in %s\\par ",
            UnitLabel(LUNG1));
  else
    ScriviF("Tutte le forze si intendono positive se dirette da monte verso valle. Esse sono riferite ad un metro di "
            "larghezza della paratia. Le Y hanno come origine la testa della paratia, e sono espresse in %s\\par ",
            UnitLabel(LUNG1));
  // The seismic increment has columns of its own only when it acts on the active thrust alone.
  const bool conIncremento = OpzioniSisma[1].Influenza == 0;
  // The flag is negated because RigheLegenda is asked to drop the Is line, and that is wanted when
  // the increment has no columns of its own.
  ScriviLegenda(*this, "\\par {\\i Simbologia adottata}", "\\par {\\i Adopted symbols}",
                RigheLegenda(kLegendaForzeIt, !conIncremento, kRigaIncrementoSismico),
                RigheLegenda(kLegendaForzeEn, !conIncremento, kRigaIncrementoSismico), kFineLegendaSpinte);
  const std::string_view tipo = Inglese() ? "n°#Type#" : "n°#Tipo#";
  TABLE t;
  RigaTabella unita;
  unita.Vuota().Vuota();
  // One pair of units for each force: 2 + 5 x 2 = 12 cells with the seismic increment and 2 + 4 x
  // 2 = 10 without, the same as the alignment letters of the two tables below.
  for (int k = 0; k < (conIncremento ? 5 : 4); ++k) unita.Unita(FORZA1).Unita(LUNG1);
  if (conIncremento)
    ApriTabella(t, *this, "RLRRRRRRRRRR", {8, 27, 15, 12, 15, 12, 15, 12, 15, 12, 15, 12},
                std::string(tipo) +
                    "Pa#Y{\\sub Pa}#Is#Y{\\sub Is}#Pw#Y{\\sub Pw}#Pp#Y{\\sub Pp}#Pc#Y{\\sub Pc}",
                unita);
  else
    ApriTabella(t, *this, "RLRRRRRRRR", {8, 27, 15, 12, 15, 12, 15, 12, 15, 12},
                std::string(tipo) + "Pa#Y{\\sub Pa}#Pw#Y{\\sub Pw}#Pp#Y{\\sub Pp}#Pc#Y{\\sub Pc}", unita);
  PerOgniPasso(FiltroPassi::Lasco, [&](int passo) { ScriviRiga(t, *this, RigaForze(*this, passo, conIncremento)); });
  t.EndTabella(*this);
}

// Writes no title of its own, starting straight from the legend, so the table reads as part of the
// chapter printed before it.
void RelazioneQOR::ScriviRisultanti() {
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaRisultantiIt,
                kLegendaRisultantiEn, kFineLegendaSpinte);
  // A design has no constraint or strut reactions of its own.
  const bool verifica = Lavoro.tipoProblema == PROBLEMA_VERIFICA;
  // The headings, the units and the cells depend on the same flag: a check has four resultants in
  // 10 columns, a design two in 6. A change to one of them must be made in the others too.
  const std::string testata = std::string(Inglese() ? "n°#Type#" : "n°#Tipo#") + "Rc#Y{\\sub Rc}#Rt#Y{\\sub Rt}" +
                              (verifica ? "#Rv#Y{\\sub Rv}#Rp#Y{\\sub Rp}" : "");
  RigaTabella unita;
  unita.Vuota().Vuota();
  for (int k = 0; k < (verifica ? 4 : 2); ++k) unita.Unita(FORZA1).Unita(LUNG1);
  TABLE t;
  if (verifica)
    ApriTabella(t, *this, "CLRRRRRRRR", {10, 30, 15, 15, 15, 15, 15, 15, 15, 15}, testata, unita);
  else
    ApriTabella(t, *this, "CLRRRR", {10, 30, 15, 15, 15, 15}, testata, unita);
  PerOgniPasso(FiltroPassi::Lasco, [&](int passo) {
    const PASSO_ANALISI& p = *GetPasso(passo);
    RigaTabella riga;
    riga.Intero(NumeroPassoTabella(passo)).Testo(GetNomeCombinazione(passo, 0, 1));
    CelleRisultante(riga, p.CarichiEsterni());
    CelleRisultante(riga, p.TiroTiranti());
    // These cells are left out for a design, not filled with dashes, because its table was opened
    // without their columns.
    if (verifica) {
      CelleRisultante(riga, p.ReazioniVincoli());
      CelleRisultante(riga, p.ReazioniPuntoni());
    }
    ScriviRiga(t, *this, riga);
  });
  t.EndTabella(*this);
}

// Lists for each step the null, inversion and rotation points and, for a check, how far the
// springs are used. The table keeps its seven columns in a design too, and only the legend gets
// shorter.
void RelazioneQOR::ScriviPuntiCaratteristici() {
  const bool verifica = Lavoro.tipoProblema == PROBLEMA_VERIFICA;
  // These are copies of the constant arrays, so they can be cut without touching the originals.
  // Editions without step types lose the line at index 1.
  std::vector<RigaLegenda> it = RigheLegenda(kLegendaPuntiIt, Lavoro.normativa < NORMATIVA_NTC2008, 1);
  std::vector<RigaLegenda> en = RigheLegenda(kLegendaPuntiEn, Lavoro.normativa < NORMATIVA_NTC2008, 1);
  // The spring lines belong to the finite-element model of a check.
  if (!verifica) {
    // Takes away the MP and R/R lines, which must therefore stay last in both arrays. Of the seven
    // lines a design keeps five, or four when the type line has already gone.
    it.resize(it.size() - 2);
    en.resize(en.size() - 2);
  }
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", it, en, kFineLegendaSpinte);
  TABLE t;
  ApriTabella(t, *this, "RLRRRRR", {10, 30, 15, 15, 15, 15, 15},
              Inglese() ? "n°#Type#P{\\sub NUL}#P{\\sub INV}#C{\\sub ROT}#MP#R/R{\\sub MAX}"
                        : "n°#Tipo#P{\\sub NUL}#P{\\sub INV}#C{\\sub ROT}#MP#R/R{\\sub MAX}",
              RigaTabella().Vuota().Vuota().Unita(LUNG1).Unita(LUNG1).Unita(LUNG1).Testo("[%]").Testo("[%]"));
  PerOgniPasso(FiltroPassi::Nessuno, [&](int passo) {
    const PASSO_ANALISI& p = *GetPasso(passo);
    RigaTabella riga;
    riga.Intero(NumeroPassoTabella(passo)).Testo(GetNomeCombinazione(passo, 0, 1));
    riga.Misura(p.QuotaPuntoNullo(), LUNG1, 2)
        .Misura(p.QuotaInversione(), LUNG1, 2)
        .Misura(p.QuotaCentroRotazione(), LUNG1, 2);
    if (verifica) {
      const double massima = p.ReazioneMolleMassima();
      // The share of the springs' capacity in use: 3000 out of 12000 gives 25.00. The threshold is
      // tested on the absolute value, so a negative capacity is accepted, and a nearly null one
      // gives 100 rather than a division by almost zero.
      const double rapporto = std::abs(massima) > kReazioneMolleMinima ? p.ReazioneMolle() / massima * 100.0 : 100.0;
      riga.Misura(p.PercentualeMolleSnervate(), UDIM, 2).Misura(rapporto, UDIM, 2);
    } else {
      // Two blank cells stand in for the spring columns, so that the row of a design still fills
      // the seven columns.
      riga.Vuota().Vuota();
    }
    ScriviRiga(t, *this, riga);
  });
  t.EndTabella(*this);
}
