// The geotechnical result chapters: the hydraulic checks (piping, base
// heave), the global stability (critical circles and their slices) and the
// rigid-body checks. RelazioneQOR members (Qorrel2.h).

#include "report/Qorrel2_geotecnica.h"

#include <cmath>
#include <string>
#include <numbers>
#include <optional>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "model/CampiOpzioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/U_defcombinazioni.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"

namespace {

// The leading brace closes an RTF group that must still be open when a legend's rows end, so it
// has to stay if the spacing is changed. The stability and slice legends pass their own ending,
// with one paragraph break in place of two.
constexpr std::string_view kFineLegendaGeo = "}\\par \\par ";
// Both directions are needed because a slice keeps its base angle in radians and its friction
// angle in degrees: the table turns the first into degrees, the sums turn the second into radians.
constexpr double kGradiPerRadiante = 180.0 / std::numbers::pi;
constexpr double kRadiantiPerGrado = std::numbers::pi / 180.0;
// Pore pressures and cohesions are held per m² and per cm².
constexpr double kCm2PerM2Geo = 10000.0;

// ---- Hydraulic checks

constexpr RigaLegenda kLegendaSifonamentoIt[] = {
    {"\\par n°\\tab Indice della combinazione"},
    {"\\par Tipo\\tab Tipo di Combinazione/Fase"},
    {"\\par ΔH\\tab Perdita di carico espressa in ", LUNG1},
    {"\\par L\\tab Lunghezza di filtrazione espressa in ", LUNG1},
    {"\\par γm\\tab Peso di galleggiamento medio espresso in ", PESO},
    {"\\par i{\\sub C}\\tab Gradiente idraulico critico"},
    {"\\par i{\\sub E}\\tab Gradiente idraulico di efflusso"},
    {"\\par FS\\tab Coefficiente di sicurezza a sifonamento"},
    {"\\par La verifica non viene effettuata se la falda non affiora al piano campagna."}};
// Italian and English rows are separate arrays, so a symbol added to one must be added to the
// other, and to the headings in ApriSifonamento. The second field of a row is the unit printed
// after its text.
constexpr RigaLegenda kLegendaSifonamentoEn[] = {
    {"\\par n°\\tab Combination index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par ΔH\\tab Loss in hydraulic load in ", LUNG1},
    {"\\par L\\tab Flow length in ", LUNG1},
    {"\\par γm\\tab Average weight in ", PESO},
    {"\\par i{\\sub C}\\tab Critical hydraulic gradient"},
    {"\\par i{\\sub E}\\tab Flux hydraulic gradient"},
    {"\\par FS\\tab Quick condition safety coefficient"},
    {"\\par The check is not made where the water level does not reach the ground surface."}};

constexpr RigaLegenda kLegendaSollevamentoIt[] = {
    {"\\par Ic\\tab Indice della combinazione"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par ΔH\\tab Perdita di carico espressa in ", LUNG1},
    {"\\par L\\tab Lunghezza di filtrazione espressa in ", LUNG1},
    {"\\par i{\\sub E}\\tab Gradiente idraulico di efflusso"},
    {"\\par I\\tab Profondità di infissione espressa in ", LUNG1},
    {"\\par σt\\tab Pressione totale al piede della paratia espressa in ", PRESS2},
    {"\\par u{\\sub W}\\tab Pressione idrica al piede della paratia espressa in ", PRESS2},
    {"\\par FS\\tab Coefficiente di sicurezza a sollevamento fondo scavo"}};
// The rows follow the column order set in ApriSollevamento. I, the penetration depth, is the one
// quantity here that the row works out by subtraction instead of reading it from the stored
// hydraulic record.
constexpr RigaLegenda kLegendaSollevamentoEn[] = {
    {"\\par Ic\\tab Combination index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par ΔH\\tab Loss of hydraulic load in ", LUNG1},
    {"\\par L\\tab  Flow length in ", LUNG1},
    {"\\par i{\\sub E}\\tab Hydraulic flux gradient "},
    {"\\par I\\tab Penetration depth in ", LUNG1},
    {"\\par σt\\tab Total pressure at the bottom in ", PRESS2},
    {"\\par u{\\sub W}\\tab Hydraulic pressure at the bottom in ", PRESS2},
    {"\\par FS\\tab Heave safety coefficient"}};

// The required factor, written before the table.
void ScriviRichiestoSifonamento(RelazioneQOR& r, double richiesto) {
  // Each branch builds its own FormatoF because a conditional between two bare literals of
  // different length would yield a plain const char*, losing the typed format. Both texts must
  // keep exactly one %s, filled with the required factor as text.
  r.ScriviF(r.Inglese() ? FormatoF<std::string>("\\par Required piping safety coefficient\\tab FS{\\sub R} = %s\\par ")
                        : FormatoF<std::string>(
                              "\\par Coefficiente di sicurezza a sifonamento richiesto\\tab FS{\\sub R} = %s\\par "),
            TestoRichiesto(richiesto));
}

void ScriviRichiestoSollevamento(RelazioneQOR& r, double richiesto) {
  r.ScriviF(r.Inglese() ? FormatoF<std::string>("\\par Required heave safety coefficient\\tab FS{\\sub R} = %s\\par ")
                        : FormatoF<std::string>("\\par Coefficiente di sicurezza a sollevamento del fondo scavo "
                                                "richiesto\\tab FS{\\sub R} = %s\\par "),
            TestoRichiesto(richiesto));
}

// A zero filtration length gives a gradient of 0 instead of an infinity or NaN in the table.
// Otherwise a loss of 3 over a length of 12 gives 0.25; both must be in the same unit, so the
// result has none.
double Gradiente(double perdita, double lunghezza) { return lunghezza == 0.0 ? 0.0 : perdita / lunghezza; }

// Which layout a check takes: the required factor above the table, or the
// step type column with the factor against 1.
bool SifonamentoConRichiesto() { return RichiestoIdraulicoDalleOpzioni(VerificaIdraulica::Sifonamento); }
// The every-step chapters pass the negation of this answer as the tipo argument of the opening and
// row functions, while the critical-step chapters pass false whatever the answer is.
bool SollevamentoConRichiesto() { return RichiestoIdraulicoDalleOpzioni(VerificaIdraulica::Sollevamento); }

// The alignment string, the widths, the headings separated by # and the unit row must all describe
// the same number of cells: eight with the type column, seven without it. Adding a column means
// changing both layouts and the row function.
void ApriSifonamento(RelazioneQOR& r, TABLE& t, bool tipo) {
  RigaTabella unita;
  unita.Vuota();
  if (tipo) unita.Vuota();
  unita.Unita(LUNG1).Unita(LUNG1).Unita(PESO).Vuota().Vuota().Vuota();
  if (tipo)
    ApriTabella(t, r, "RLRRRRRR", {10, 30, 15, 15, 15, 15, 15, 15},
                r.Inglese() ? "n°#Type#ΔH#L#γm#i{\\sub C}#i{\\sub E}#FS" : "n°#Tipo#ΔH#L#γm#i{\\sub C}#i{\\sub E}#FS",
                unita);
  else
    ApriTabella(t, r, "RRRRRRR", {10, 15, 15, 15, 15, 15, 15}, "n°#ΔH#L#γm#i{\\sub C}#i{\\sub E}#FS", unita);
}

// The tipo argument must be the one the table was opened with, or the cells shift by one column
// against their headings. A step without a judged hydraulic record adds no row at all.
void RigaSifonamento(RelazioneQOR& r, TABLE& t, int passo, bool tipo, double richiesto) {
  const IDRAULICA_PASSO* d = IdraulicaGiudicata(passo);
  if (!d) return;
  RigaTabella riga;
  riga.Intero(NumeroPassoTabella(passo));
  if (tipo) riga.Testo(r.GetNomeCombinazione(passo, 0, 1));
  // The critical gradient is a thousandth of the stored immersed weight, so 950 prints as 0.95; it
  // is taken from the stored value, not from the one converted for the column before it. The
  // factor in the last cell is the stored one, not a ratio of the two printed gradients.
  riga.Misura(d->PerditaCarico, LUNG1, 2)
      .Misura(d->FiltrazioneSifonamento, LUNG1, 2)
      .Misura(d->GammaImmerso, PESO, 2)
      .Reale("%.2f", d->GammaImmerso / 1000.0)
      .Reale("%.2f", Gradiente(d->PerditaCarico, d->FiltrazioneSifonamento))
      .Verifica(r, d->FSSifonamento, FattoreInsufficiente(d->FSSifonamento, richiesto));
  ScriviRiga(t, r, riga);
}

// This has one column more than the piping table, nine with the type and eight without, and the
// same rule holds: alignments, widths, headings and units have to agree cell by cell in both
// layouts.
void ApriSollevamento(RelazioneQOR& r, TABLE& t, bool tipo) {
  RigaTabella unita;
  unita.Vuota();
  if (tipo) unita.Vuota();
  unita.Unita(LUNG1).Unita(LUNG1).Vuota().Unita(LUNG1).Unita(PRESS2).Unita(PRESS2).Vuota();
  if (tipo)
    ApriTabella(t, r, "RLRRRRRRR", {10, 30, 15, 15, 15, 15, 15, 15, 15},
                r.Inglese() ? "n°#Type#ΔH#L#i{\\sub E}#I#σt#u{\\sub W}#FS" : "n°#Tipo#ΔH#L#i{\\sub E}#I#σt#u{\\sub W}#FS",
                unita);
  else
    ApriTabella(t, r, "RRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#ΔH#L#i{\\sub E}#I#σt#u{\\sub W}#FS", unita);
}

// Works like RigaSifonamento, but with the filtration length stored for heave. The exit gradient
// can therefore differ from the piping table's for the same step, although the head loss is the
// same field.
void RigaSollevamento(RelazioneQOR& r, TABLE& t, int passo, bool tipo, double richiesto) {
  const IDRAULICA_PASSO* d = IdraulicaGiudicata(passo);
  if (!d) return;
  RigaTabella riga;
  riga.Intero(NumeroPassoTabella(passo));
  if (tipo) riga.Testo(r.GetNomeCombinazione(passo, 0, 1));
  // The penetration depth is the total wall height less the step's excavation depth: 12 m of wall
  // with 5 m excavated gives 7 m. GetPasso is dereferenced here, so the step itself must exist as
  // well as its hydraulic record.
  riga.Misura(d->PerditaCarico, LUNG1, 2)
      .Misura(d->FiltrazioneSollevamento, LUNG1, 2)
      .Reale("%.2f", Gradiente(d->PerditaCarico, d->FiltrazioneSollevamento))
      .Misura(Dimensioni.altezzaTotale - GetPasso(passo)->AltezzaScavo, LUNG1, 2)
      .Misura(d->PressioneTotale, PRESS2, 0)
      .Misura(d->PressioneIdrodinamica, PRESS2, 0)
      .Verifica(r, d->FSSollevamento, FattoreInsufficiente(d->FSSollevamento, richiesto));
  ScriviRiga(t, r, riga);
}

// The pointer to member lets one function serve both the piping and the heave factor. The result
// is empty, not 0, for a step without a judged record, because a 0 would win any search for the
// minimum.
std::optional<double> FSIdraulico(int passo, double IDRAULICA_PASSO::*campo) {
  const IDRAULICA_PASSO* d = IdraulicaGiudicata(passo);
  if (!d) return std::nullopt;
  return d->*campo;
}

// ---- Global stability

constexpr RigaLegenda kLegendaStabilitaIt[] = {
    {"\\par n°\\tab Indice della combinazione/fase"},
    {"\\par Tipo\\tab Tipo della combinazione/fase"},
    {"\\par (X{\\sub C}; Y{\\sub C})\\tab Coordinate centro cerchio superficie di scorrimento, espresse in ", LUNG1},
    {"\\par R\\tab Raggio cerchio superficie di scorrimento, espresso in ", LUNG1},
    {"\\par (X{\\sub V}; Y{\\sub V})\\tab Coordinate intersezione del cerchio con il pendio a valle, espresse in ",
     LUNG1},
    {"\\par (X{\\sub M}; Y{\\sub M})\\tab Coordinate intersezione del cerchio con il pendio a monte, espresse in ",
     LUNG1},
    {"\\par FS\\tab Coefficiente di sicurezza"},
    {"\\par R\\tab Coefficiente di sicurezza richiesto"}};
// R stands for two columns, the circle's radius and, in the last row, the required factor. The
// table headings repeat the letter in the same two places, so position alone tells them apart.
constexpr RigaLegenda kLegendaStabilitaEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par (X{\\sub C}; Y{\\sub C})\\tab Coordinates of the slip surface's center, in ", LUNG1},
    {"\\par R\\tab Slip surface's radius, in ", LUNG1},
    {"\\par (X{\\sub V}; Y{\\sub V})\\tab Coordinates of the intersection slip surface - land plane (downstream "
     "side), in ",
     LUNG1},
    {"\\par (X{\\sub M}; Y{\\sub M})\\tab Coordinates of the intersection slip surface - land plane (retained "
     "side), in ",
     LUNG1},
    {"\\par FS\\tab Safety coefficient"},
    {"\\par R\\tab Safety coefficient request"}};

// The opening rows carry no symbol and no unit: they are plain statements on axes and numbering.
// The row for L also fills the third field, a text printed after the unit, to give its formula.
constexpr RigaLegenda kLegendaStrisceIt[] = {
    {"\\par Le ascisse X sono considerate positive verso monte"},
    {"\\par Le ordinate Y sono considerate positive verso l'alto"},
    {"\\par Origine in testa alla paratia (spigolo contro terra)"},
    {"\\par Le strisce sono numerate da monte verso valle"},
    {"\\par N°\\tab numero d'ordine della striscia"},
    {"\\par W\\tab peso della striscia espresso in ", FORZA1},
    {"\\par V\\tab forza verticale sulla striscia, peso più carichi applicati, espressa in ", FORZA1},
    {"\\par α\\tab angolo fra la base della striscia e l'orizzontale espresso in gradi (positivo antiorario)"},
    {"\\par φ\\tab angolo d'attrito del terreno lungo la base della striscia"},
    {"\\par {\\i c}\\tab coesione del terreno lungo la base della striscia espressa in ", PRESS1},
    {"\\par {\\i b}\\tab larghezza della striscia espressa in ", LUNG1},
    {"\\par {\\i L}\\tab sviluppo della base della striscia espressa in ", LUNG1, " (L=b/cosα)"},
    {"\\par {\\i u}\\tab pressione neutra lungo la base della striscia espressa in ", PRESS1},
    {"\\par Ctn, Ctt\\tab contributo alla striscia normale e tangenziale del tirante espresse in ", FORZA1}};
constexpr RigaLegenda kLegendaStrisceEn[] = {
    {"\\par X abscissas are positive on the retained side"},
    {"\\par Y ordinates are positive upwards"},
    {"\\par Origin at the top of the sheet-piling (vertex on the retained side)"},
    {"\\par Slices are numbered from the retained side to the downstream side"},
    {"\\par N°\\tab Slice ID number"},
    {"\\par W\\tab Weight of the slice in ", FORZA1},
    {"\\par V\\tab Vertical force on the slice, its weight plus the applied loads, in ", FORZA1},
    {"\\par α\\tab Angle between the slice base and the horizontal in degrees (positive counter-clockwise)"},
    {"\\par φ\\tab soil friction angle along the slice's base"},
    {"\\par {\\i c}\\tab soil cohesion along the slice's base in ", PRESS1},
    {"\\par {\\i b}\\tab slice's width in ", LUNG1},
    {"\\par {\\i L}\\tab length of the slice's base in ", LUNG1, " (L=b/cosα)"},
    {"\\par {\\i u}\\tab neutral pressure along the slice's base in ", PRESS1},
    {"\\par Ctn, Ctt\\tab Anchor's effect (normal and tangential) on the slice in ", FORZA1}};

// Whether the slice table is the critical form's or the every-step form's.
enum class FormaStrisce { Critica, Tutte };

// Both forms print the same nine quantities and differ in heading suffixes, the alignment of the
// first column, the formatting of the angle and the brackets around the anchor pair. A change to
// the columns has to be made in both variants of the strings.
void TabellaStrisce(RelazioneQOR& r, const CERCHIO_CRITICO& c, FormaStrisce forma) {
  const bool critica = forma == FormaStrisce::Critica;
  TABLE t;
  ApriTabella(t, r, critica ? "CRRRRRRRR" : "RRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 30},
              critica ? "N°#Wi#Vi#α#L#φ#c#u#(Ctn; Ctt)" : "n°#W#V#α#L#φ#c#u#(Ctn; Ctt)",
              RigaTabella().Vuota().Unita(FORZA1).Unita(FORZA1).Testo("[°]").Unita(LUNG1).Testo("[°]").Unita(PRESS1)
                  .Unita(PRESS1).Unita(FORZA1));
  for (int i = 0; i < c.Strisce.Count(); ++i) {
    const STRISCIA& s = c.Strisce[i];
    // Slice i lies between points i and i + 1, so the circle must hold at least one point more
    // than it has slices; with 20 slices the last one reads Punti[20].
    const double b = c.Punti[i + 1].x - c.Punti[i].x;
    // The base angle is in radians, as std::cos expects. The cosine turns the slice's width into
    // the length of its inclined base: a width of 1 m at 60 degrees gives 1 / 0.5 = 2 m.
    const double cosAlfa = std::cos(s.AngoloBase);
    const double alfa = s.AngoloBase * kGradiPerRadiante;
    RigaTabella riga;
    riga.Intero(i + 1).Misura(s.Peso(), FORZA1, 2).Misura(s.ForzaVerticale(), FORZA1, 2);
    if (critica)
      riga.Reale("%.2f", alfa);
    else
      riga.Misura(alfa, UDIM, 2);
    // A cosine of exactly zero prints the not-calculable text instead of dividing by it. The pore
    // pressure is held per m² and the cohesion per cm², so the pressure is divided by 10000 before
    // both go through the same PRESS1 conversion: 5000 becomes 0.5.
    riga.Testo(cosAlfa == 0.0 ? std::string(kNonCalcolabile) : FormatInUnit(b / cosAlfa, LUNG1, 2))
        .Reale("%.2f", s.Phi)
        .Misura(s.Coesione, PRESS1, 3)
        .Misura(s.PressioneNeutra / kCm2PerM2Geo, PRESS1, 3);
    const std::string ctn = FormatInUnit(s.TiranteNormale, FORZA1, 0);
    const std::string ctt = FormatInUnit(s.TiranteTangenziale, FORZA1, 0);
    // Normal and tangential anchor effects share one cell, which is why the last column is twice
    // as wide as the other quantities and has a single force unit.
    riga.Testo(critica ? FormatF("(%s; %s)", ctn, ctt) : FormatF("%s; %s", ctn, ctt));
    ScriviRiga(t, r, riga);
  }
  t.EndTabella(r);
}

// The format must take two strings, the value first and the unit label second. The value is passed
// in internal units and converted here, so callers must not convert it beforehand.
void RigaSomma(RelazioneQOR& r, FormatoF<std::string, std::string> formato, double valore) {
  r.ScriviF(formato, FormatInUnit(valore, FORZA1, 2), UnitLabel(FORZA1));
}

// Every sum of the block takes one term, the slice's vertical force with its
// loads (the V column), in both forms.
void SommeStrisce(RelazioneQOR& r, const CERCHIO_CRITICO& c) {
  // All six sums are gathered in one pass, whatever the method, and the choice of which to print
  // comes after the loop.
  double v = 0, vSin = 0, vTan = 0, tanTan = 0, vCosTan = 0, coesione = 0;
  for (int i = 0; i < c.Strisce.Count(); ++i) {
    const STRISCIA& s = c.Strisce[i];
    const double forza = s.ForzaVerticale();
    const double tanPhi = std::tan(s.Phi * kRadiantiPerGrado);
    const double cosAlfa = std::cos(s.AngoloBase);
    // With a vertical force of 1000, a base at 30 degrees and a friction angle of 30 degrees, a
    // slice adds 500 to vSin, about 577.4 to vTan, about 0.333 to tanTan and 1000 · 0.866 · 0.577
    // = 500 to vCosTan.
    v += forza;
    vSin += forza * std::sin(s.AngoloBase);
    vTan += forza * tanPhi;
    tanTan += std::tan(s.AngoloBase) * tanPhi;
    vCosTan += forza * cosAlfa * tanPhi;
    // The cohesion goes from per cm² to per m² and is multiplied by the base length, giving a
    // force per metre of wall: 0.1 with a width of 2 m at 60 degrees gives 0.1 · 10000 · 2 / 0.5 =
    // 4000. A slice whose cosine is exactly zero adds nothing.
    if (cosAlfa != 0.0) coesione += s.Coesione * kCm2PerM2Geo * (c.Punti[i + 1].x - c.Punti[i].x) / cosAlfa;
  }
  RigaSomma(r, "\\par ΣV{\\sub i} = %s %s", v);
  RigaSomma(r, "\\par ΣV{\\sub i}sinα{\\sub i} = %s %s", vSin);
  // Bishop's method gets the sums with tanφ and tanα·tanφ; every other setting gets the friction
  // term with cosα and the cohesion along the base. The two sums above are common to both.
  if (OpzioniAnalisi.metodoStabilita == STABILITA_BISHOP) {
    RigaSomma(r, "\\par ΣV{\\sub i}tanφ{\\sub i} = %s %s", vTan);
    // This sum is a pure number, so it is written directly and not through RigaSomma, which would
    // convert it as a force and add a unit.
    r.ScriviF("\\par Σtanα{\\sub i}tanφ{\\sub i} = %.2f\\par", tanTan);
  } else {
    RigaSomma(r, "\\par ΣV{\\sub i}cosα{\\sub i}tanφ{\\sub i} = %s %s", vCosTan);
    RigaSomma(r, "\\par Σc{\\sub i}b{\\sub i}/cosα{\\sub i} = %s %s\\par", coesione);
  }
}

// The report option is tested here, so both forms of the slice block can call this without a
// condition; with the option off nothing is written.
void FiguraStabilita(RelazioneQOR& r, int passo) {
  if (Relazione.DisStabilita)
    r.InserisciFigura(VISTA_STABILITA, r.Inglese() ? "Global stability" : "Stabilità globale", 1, passo, 0, 1);
}

// Writes the whole detail of one step: title, slice count, table, wall shear resistance, sums and
// figure. The circle must belong to the step passed with it, since the title and the figure are
// chosen by the step and the numbers come from the circle.
void BloccoStrisce(RelazioneQOR& r, int passo, const CERCHIO_CRITICO& c, FormaStrisce forma) {
  r.StampaTitoloCombinazione(passo, 1);
  if (r.Inglese()) {
    r.ScriviF("\\par Number of slices\\tab %d", c.Strisce.Count());
    r.Scrivi("\\par {\\b Slice properties}\\par ");
  } else {
    r.ScriviF("\\par Numero di strisce\\tab %d", c.Strisce.Count());
    if (c.SismaVerticale != 0)
      r.Scrivi(c.SismaVerticale > 0 ? "\\par Sisma verticale verso il basso." : "\\par Sisma verticale verso l'alto.");
    r.Scrivi("\\par \\par {\\b Caratteristiche delle strisce}\\par ");
  }
  r.Scrivi("\\par ");
  TabellaStrisce(r, c, forma);
  const std::string taglio = FormatInUnit(c.ResistenzaParatia, FORZA1, 2);
  // The order differs by form: the critical form puts the figure after the sums and returns, the
  // every-step form puts it straight after the table. The wall resistance is formatted once above,
  // so the two can only differ in wording.
  if (forma == FormaStrisce::Critica) {
    r.ScriviF(r.Inglese() ? FormatoF<std::string, std::string>("\\par Shear resistance of the sheet-piling = %s %s")
                          : FormatoF<std::string, std::string>("\\par Resistenza a taglio paratia = %s %s"),
              taglio, UnitLabel(FORZA1));
    SommeStrisce(r, c);
    r.Scrivi("\\par ");
    FiguraStabilita(r, passo);
    return;
  }
  FiguraStabilita(r, passo);
  r.Scrivi("\\par ");
  r.ScriviF("\\par %s = %s %s", r.Inglese() ? "Wall shear resistance" : "Resistenza a taglio paratia", taglio,
            UnitLabel(FORZA1));
  SommeStrisce(r, c);
}

// Whether a step the report prints holds a stability circle.
bool StabilitaStampata() {
  // The filter is the one the stability table and the slice blocks use, so a true answer means
  // they will have something to print. Once a circle is found, the short circuit spares the test
  // on the remaining steps, though the loop still visits them.
  bool stampata = false;
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) { stampata = stampata || PassoConStabilita(passo); });
  return stampata;
}

// Shared by the critical-surface and every-surface chapters. Both call it once, and only after
// finding at least one circle, so that the heading and legend are followed by a slice block.
void TitoloDettagliStrisce(RelazioneQOR& r) {
  // Italian in both languages.
  r.WriteTitolo("Dettagli superficie con fattore di sicurezza minimo", 2, 1);
  r.StampaLegendaStrisce();
}

// ---- Rigid body

constexpr RigaLegenda kLegendaCorpoRigido[] = {
    {"\\par n°\\tab Indice della combinazione/fase"},
    {"\\par Tipo\\tab Tipo della combinazione/fase"},
    {"\\par S\\tab Spinta attiva da monte (risultante diagramma delle pressioni attive da monte) espressa in ",
     FORZA1},
    {"\\par R\\tab Resistenza passiva da valle (risultante diagramma delle pressioni passive da valle) espresso in ",
     FORZA1},
    {"\\par W\\tab Spinta netta falda (positiva da monte verso valle), espresso in ", FORZA1},
    {"\\par T\\tab Reazione tiranti espresso in ", FORZA1},
    {"\\par P\\tab Reazione puntoni espresso in ", FORZA1},
    {"\\par V\\tab Reazione vincoli espresso in ", FORZA1},
    {"\\par C\\tab Risultante carichi applicati sulla paratia (positiva da monte verso valle) espresso in ", FORZA1},
    {"\\par Y\\tab Punto di applicazione, espresso in ", LUNG1},
    {"\\par Mr\\tab Momento ribaltante, espresso in ", MOMENTO},
    {"\\par Ms\\tab Momento stabilizzante, espresso in ", MOMENTO},
    {"\\par FS{\\sub RIB}\\tab Fattore di sicurezza a ribaltamento"},
    {"\\par FS{\\sub SCO}\\tab Fattore di sicurezza a scorrimento"},
    {"\\par I punti di applicazione delle azioni sono riferiti alla testa della paratia."},
    {"\\par La verifica a ribaltamento viene eseguita rispetto al centro di rotazione posto alla base del palo."}};

// Stacks two values in one table cell, the force above and its level below, split by a paragraph
// break. This matches headings such as S over Y in the rigid-body table.
std::string CellaForza(double forza, double quota) {
  return FormatInUnit(forza, FORZA1, 2) + "\\par " + FormatInUnit(quota, LUNG1, 2);
}

// There are thirteen columns: index and type, seven forces with their levels, two moments and two
// factors. The loop count of 7 must follow the number of force columns; the unit row shows the
// force unit alone, and the unit of Y is left to the legend.
void ApriCorpoRigido(RelazioneQOR& r, TABLE& t) {
  RigaTabella unita;
  unita.Vuota().Vuota();
  for (int k = 0; k < 7; ++k) unita.Unita(FORZA1);
  unita.Unita(MOMENTO).Unita(MOMENTO).Vuota().Vuota();
  ApriTabella(t, r, "RLRRRRRRRRRRR", {9, 20, 13, 13, 13, 13, 13, 13, 13, 15, 15, 10, 10},
              "n°#Tipo#S\\par Y#R\\par Y#W\\par Y#T\\par Y#P\\par Y#V\\par Y#C\\par Y#Mr#Ms#FS{\\sub RIB}#FS{\\sub SCO}",
              unita);
}

// Without a water table and no thrust stored the water thrust is nil, as
// the anchors' without anchors; with one, a step the analysis stored no
// water records for has none.
std::string CellaAcqua(int passo) {
  // The point is used as a pair, not as a position: x holds the water thrust and y the level where
  // it acts. A stored thrust is printed first, whether or not the job has a water table.
  if (const std::optional<cPoint2D> acqua = GetSpintaFalda(passo)) return CellaForza(acqua->x, acqua->y);
  return Lavoro.falda ? "--" : CellaForza(0, 0);
}

void RigaCorpoRigido(RelazioneQOR& r, TABLE& t, int passo) {
  // Both the judged check and the step are needed, and without either no row is written.
  // ConCorpoRigido tests the same two conditions and must stay in step with this line, or a table
  // could be opened with no rows.
  const CORPO_RIGIDO* c = CorpoRigidoGiudicato(passo);
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!c || !p) return;
  // Anchors, props, restraints and external loads are resultants asked of the analysis step, while
  // thrust, resistance, moments and the two factors come from the stored rigid-body check.
  const RisultanteParete tiranti = p->TiroTiranti(), puntoni = p->ReazioniPuntoni(), vincoli = p->ReazioniVincoli(),
                         carichi = p->CarichiEsterni();
  // The cells are appended in the order of the headings in ApriCorpoRigido. Under a code earlier
  // than NTC2008 the type cell holds dashes but is still written, because leaving it out would
  // shift the rest of the row.
  ScriviRiga(t, r,
             RigaTabella()
                 .Intero(passo + 1)
                 .Testo(Lavoro.normativa < NORMATIVA_NTC2008 ? "--" : r.GetNomeCombinazione(passo, 0, 1))
                 .Testo(CellaForza(c->S, c->YS))
                 .Testo(CellaForza(c->R, c->YR))
                 .Testo(CellaAcqua(passo))
                 .Testo(CellaForza(tiranti.valore, tiranti.quota))
                 .Testo(CellaForza(puntoni.valore, puntoni.quota))
                 .Testo(CellaForza(vincoli.valore, vincoli.quota))
                 .Testo(CellaForza(carichi.valore, carichi.quota))
                 .Misura(c->Mr, MOMENTO, 2)
                 .Misura(c->Ms, MOMENTO, 2)
                 .Verifica(r, c->FSRibaltamento, FattoreInsufficiente(c->FSRibaltamento))
                 .Verifica(r, c->FSScorrimento, FattoreInsufficiente(c->FSScorrimento)));
}

// The rigid-body counterpart of FSIdraulico: the caller names the overturning or the sliding
// factor, and an empty result keeps a step without a check from competing in the search for the
// minimum.
std::optional<double> FSCorpoRigido(int passo, double CORPO_RIGIDO::*campo) {
  const CORPO_RIGIDO* c = CorpoRigidoGiudicato(passo);
  if (!c) return std::nullopt;
  return c->*campo;
}

}  // namespace

// ---- Hydraulic checks

void RelazioneQOR::StampaLegendaSifonamento() {
  WriteTitolo(Inglese() ? "Quick condition verification" : "Verifica a sifonamento", 2, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaSifonamentoIt,
                kLegendaSifonamentoEn, kFineLegendaGeo);
}

void RelazioneQOR::StampaLegendaSollevamento() {
  WriteTitolo(Inglese() ? "Excavation heave verification" : "Verifica al sollevamento del fondo scavo", 2, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "\\par {\\i Adopted simbols}", kLegendaSollevamentoIt,
                kLegendaSollevamentoEn, kFineLegendaGeo);
}

namespace {

// The steps whose piping and heave rows the tables print, and those of
// them that fail by the rows' own rule.
bool ConSifonamento(int passo) { return IdraulicaGiudicata(passo) && FaldaAffiora(passo); }
// Heave needs only a judged record. Piping also asks that the water reaches the surface, so a step
// can appear in the heave table and not in the piping one.
bool ConSollevamento(int passo) { return IdraulicaGiudicata(passo) != nullptr; }

}  // namespace

void RelazioneQOR::ScriviSifonamento() {
  // When no printed step has a piping check, the chapter is reduced to its heading and one
  // message, which also receives the failing steps that are not printed. The legend function
  // writes the heading itself, so it is called only past this return.
  if (!PassoStampato(ConSifonamento)) {
    WriteTitolo(Inglese() ? "Quick condition verification" : "Verifica a sifonamento", 2, 1);
    NessunPassoStampato(*this, "la verifica a sifonamento", "the quick condition check",
                        PassiNonStampati(SifonamentoNonSoddisfatto));
    return;
  }
  StampaLegendaSifonamento();
  const bool richiesto = SifonamentoConRichiesto();
  if (richiesto) ScriviRichiestoSifonamento(*this, OpzioniIdrauliche.fsSifonamento);
  TABLE t;
  ApriSifonamento(*this, t, !richiesto);
  // The water condition is tested here and the record inside RigaSifonamento; together they equal
  // ConSifonamento. If one side changes alone, the table may come out empty or the chapter may be
  // dismissed although it has rows.
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    if (FaldaAffiora(passo))
      RigaSifonamento(*this, t, passo, !richiesto, FSIdraulicoRichiesto(VerificaIdraulica::Sifonamento));
  });
  t.EndTabella(*this);
}

void RelazioneQOR::ScriviSollevamento() {
  if (!PassoStampato(ConSollevamento)) {
    WriteTitolo(Inglese() ? "Excavation heave verification" : "Verifica al sollevamento del fondo scavo", 2, 1);
    NessunPassoStampato(*this, "la verifica al sollevamento del fondo scavo", "the excavation heave check",
                        PassiNonStampati(SollevamentoNonSoddisfatto));
    return;
  }
  StampaLegendaSollevamento();
  const bool richiesto = SollevamentoConRichiesto();
  if (richiesto) ScriviRichiestoSollevamento(*this, OpzioniIdrauliche.fsSollevamento);
  TABLE t;
  ApriSollevamento(*this, t, !richiesto);
  // No condition is needed around the row, since RigaSollevamento skips steps without a record,
  // which is exactly what ConSollevamento tests.
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    RigaSollevamento(*this, t, passo, !richiesto, FSIdraulicoRichiesto(VerificaIdraulica::Sollevamento));
  });
  t.EndTabella(*this);
}

std::optional<int> RelazioneQOR::TrovaSifonamentoCritico() const {
  // A step whose water stays below the excavation has no piping check: its
  // stored factor must not hide a failing one.
  const std::optional<PassoCriticoTrovato> c =
      PassoCritico(FiltroPassi::Nessuno, Estremo::Minimo, [](int passo) -> std::optional<double> {
        if (!GetPasso(passo) || !FaldaAffiora(passo)) return std::nullopt;
        return FSIdraulico(passo, &IDRAULICA_PASSO::FSSifonamento);
      });
  if (!c) return std::nullopt;
  return c->passo;
}

// The search runs with FiltroPassi::Nessuno, as the piping one does, while the tables use Stretto,
// so the two need not cover the same steps. Steps are compared by stored factor alone, and the
// result is empty when none has a judged record.
std::optional<int> RelazioneQOR::TrovaSollevamentoCritico() const {
  const std::optional<PassoCriticoTrovato> c =
      PassoCritico(FiltroPassi::Nessuno, Estremo::Minimo,
                   [](int passo) { return FSIdraulico(passo, &IDRAULICA_PASSO::FSSollevamento); });
  if (!c) return std::nullopt;
  return c->passo;
}

void RelazioneQOR::ScriviSifonamentoCritico() {
  const std::optional<int> critico = TrovaSifonamentoCritico();
  // With no step to show, the chapter writes nothing, not even its heading, unlike
  // ScriviSifonamento, which leaves a message.
  if (!critico) return;
  const int passo = *critico;
  StampaLegendaSifonamento();
  const double richiesto = FSIdraulicoRichiesto(VerificaIdraulica::Sifonamento);
  if (SifonamentoConRichiesto()) ScriviRichiestoSifonamento(*this, richiesto);
  StampaTitoloCritico(passo);
  TABLE t;
  // The type column is left out because the title just written already identifies the step. The
  // same false goes to the row below so that cells and headings line up.
  ApriSifonamento(*this, t, false);
  RigaSifonamento(*this, t, passo, false, richiesto);
  t.EndTabella(*this);
}

void RelazioneQOR::ScriviSollevamentoCritico() {
  const std::optional<int> critico = TrovaSollevamentoCritico();
  // The heave search does not test that the step exists, as the piping one does, so it is tested
  // here: the row reads the step's excavation depth through GetPasso.
  if (!critico || !GetPasso(*critico)) return;
  const int passo = *critico;
  StampaLegendaSollevamento();
  const double richiesto = FSIdraulicoRichiesto(VerificaIdraulica::Sollevamento);
  if (SollevamentoConRichiesto()) ScriviRichiestoSollevamento(*this, richiesto);
  StampaTitoloCritico(passo);
  TABLE t;
  ApriSollevamento(*this, t, false);
  RigaSollevamento(*this, t, passo, false, richiesto);
  t.EndTabella(*this);
}

// ---- Global stability

void RelazioneQOR::ScriviStabilitaGlobale() {
  if (!Lavoro.risultatiStabilita) return;
  TitoloCapitolo(*this, "Stabilità globale", "Global stability");
  // The failing steps left out of the print are collected before the early return because both
  // outcomes report them: the message that replaces the table, or the notice that follows it.
  const std::vector<int> falliti = PassiNonStampati(StabilitaNonSoddisfatta);
  // The chapter with no printed step holding a circle says so once, rather
  // than printing a table and the slices' heading over nothing.
  if (!StabilitaStampata()) {
    NessunPassoStampato(*this, "la verifica di stabilità globale", "the global stability check", falliti);
    return;
  }
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaStabilitaIt,
                kLegendaStabilitaEn, "}\\par ");
  // The grid has the same number of points on each side, so the count of circles is its square: 10
  // points a side give 100. The product is taken in double and only then turned into whole-number
  // text.
  const double maglia = PuntiMagliaNellaFinestra();
  const std::string cerchi = InteroStampato(maglia * maglia);
  if (Inglese())
    ScriviF("\\par Number of analysed slip surfaces\\tab %s\\par ", cerchi.c_str());
  else
    ScriviF("\\par Numero di cerchi analizzati\\tab %s\\par ", cerchi.c_str());
  Scrivi("\\par ");
  TABLE t;
  ApriTabella(t, *this, "CLRRRRRR", {10, 20, 30, 15, 30, 30, 15, 15},
              Inglese() ? "n°#Type#X{\\sub C}, Y{\\sub C}#R#X{\\sub V}, Y{\\sub V}#X{\\sub M}, Y{\\sub M}#FS#R"
                        : "n°#Tipo#X{\\sub C}, Y{\\sub C}#R#X{\\sub V}, Y{\\sub V}#X{\\sub M}, Y{\\sub M}#FS#R",
              RigaTabella().Vuota().Vuota().Unita(LUNG1).Unita(LUNG1).Unita(LUNG1).Unita(LUNG1).Vuota().Vuota());
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    // This test must come first: the circle and the step are dereferenced below without a further
    // check.
    if (!PassoConStabilita(passo)) return;
    const CERCHIO_CRITICO& c = *CerchioConStrisce(passo);
    // The first and last points of the circle's base line are its intersections with the ground,
    // downstream and retained side respectively. Reversing the order of Punti would swap the two
    // coordinate columns.
    const cPoint2D& valle = c.Punti[0];
    const cPoint2D& monte = c.Punti.Last();
    const double richiesto = GetFSStabilitaRichiesto(passo);
    const auto coppia = [](const cPoint2D& p) {
      return FormatF("%s; %s", FormatInUnit(p.x, LUNG1, 2), FormatInUnit(p.y, LUNG1, 2));
    };
    // The same required factor feeds the judgement of FS and the last column, so the verdict shown
    // always refers to the value printed beside it.
    ScriviRiga(t, *this,
               RigaTabella()
                   .Intero(NumeroPassoTabella(passo))
                   .Testo(Lavoro.normativa < NORMATIVA_NTC2008 ? "--" : GetPasso(passo)->GetTipoDescrizioneBreve())
                   .Testo(coppia(c.Centro))
                   .Misura(c.Raggio, LUNG1, 2)
                   .Testo(coppia(valle))
                   .Testo(coppia(monte))
                   .Verifica(*this, c.FS, FattoreInsufficiente(c.FS, richiesto))
                   .Testo(TestoRichiesto(richiesto, true)));
  });
  t.EndTabella(*this);
  AvvisoFallitiNonStampati(*this, falliti);
}

void RelazioneQOR::StampaLegendaStrisce() {
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaStrisceIt, kLegendaStrisceEn,
                "}\\par ");
}

void RelazioneQOR::ScriviSuperficieCritica() {
  if (!Lavoro.risultatiStabilita) return;
  // Finds the printed step with the smallest stability factor. Steps without a circle give no
  // value, which also keeps the lambda from dereferencing a circle that is not there.
  const std::optional<PassoCriticoTrovato> critico =
      PassoCritico(FiltroPassi::Stretto, Estremo::Minimo, [](int passo) -> std::optional<double> {
        if (!PassoConStabilita(passo)) return std::nullopt;
        return CerchioConStrisce(passo)->FS;
      });
  if (!critico) return;
  TitoloDettagliStrisce(*this);
  BloccoStrisce(*this, critico->passo, *CerchioConStrisce(critico->passo), FormaStrisce::Critica);
}

void RelazioneQOR::ScriviSuperfici() {
  // Without stored circles there is nothing to detail.
  if (!Lavoro.risultatiStabilita || !StabilitaStampata()) return;
  TitoloDettagliStrisce(*this);
  // Every printed step with a circle gets its own full block, under the single heading and legend
  // written above.
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    if (PassoConStabilita(passo)) BloccoStrisce(*this, passo, *CerchioConStrisce(passo), FormaStrisce::Tutte);
  });
  Scrivi("\\par ");
}

// ---- Rigid body

void RelazioneQOR::StampaLegendaCorpoRigido() {
  // Italian in both languages.
  WriteTitolo("Verifiche di corpo rigido", 1, 1);
  // The Italian rows are passed for both languages on purpose of the call's form, which takes one
  // legend per language; the heading and the symbols title are Italian as well.
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Simbologia adottata}", kLegendaCorpoRigido,
                kLegendaCorpoRigido, kFineLegendaGeo);
}

namespace {

// The steps whose rigid-body row the tables print, and those of them that
// fail by the row's own rule.
bool ConCorpoRigido(int passo) { return CorpoRigidoGiudicato(passo) && GetPasso(passo); }
// One insufficient factor, overturning or sliding, is enough to fail the step. ConCorpoRigido has
// to stay on the left of the && because the right side dereferences the check without testing it.
bool CorpoRigidoFallito(int passo) {
  return ConCorpoRigido(passo) && (FattoreInsufficiente(CorpoRigidoGiudicato(passo)->FSRibaltamento) ||
                                   FattoreInsufficiente(CorpoRigidoGiudicato(passo)->FSScorrimento));
}

// The chapter with no printed step holding a rigid-body check: its heading
// and one line.
bool NessunCorpoRigidoStampato(RelazioneQOR& r) {
  // A true result means the heading and message are already written and the caller must stop; a
  // false one means nothing was written and the caller prints its own heading with the legend.
  if (PassoStampato(ConCorpoRigido)) return false;
  r.WriteTitolo("Verifiche di corpo rigido", 1, 1);
  NessunPassoStampato(r, "le verifiche di corpo rigido", "the rigid body checks", PassiNonStampati(CorpoRigidoFallito));
  return true;
}

}  // namespace

void RelazioneQOR::ScriviCorpoRigido() {
  if (NessunCorpoRigidoStampato(*this)) return;
  StampaLegendaCorpoRigido();
  TABLE t;
  ApriCorpoRigido(*this, t);
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) { RigaCorpoRigido(*this, t, passo); });
  t.EndTabella(*this);
}

void RelazioneQOR::ScriviCorpoRigidoCritico() {
  if (NessunCorpoRigidoStampato(*this)) return;
  // Overturning and sliding are searched separately, since the step with the lowest factor for one
  // need not be the lowest for the other.
  const std::optional<PassoCriticoTrovato> ribaltamento =
      PassoCritico(FiltroPassi::Stretto, Estremo::Minimo,
                   [](int passo) { return FSCorpoRigido(passo, &CORPO_RIGIDO::FSRibaltamento); });
  const std::optional<PassoCriticoTrovato> scorrimento =
      PassoCritico(FiltroPassi::Stretto, Estremo::Minimo,
                   [](int passo) { return FSCorpoRigido(passo, &CORPO_RIGIDO::FSScorrimento); });
  StampaLegendaCorpoRigido();
  TABLE t;
  ApriCorpoRigido(*this, t);
  // With no selected step there is no critical row.
  if (ribaltamento) RigaCorpoRigido(*this, t, ribaltamento->passo);
  // A step that governs both checks is printed once. If both minima fall on step 2 there is one
  // row; if overturning is lowest at step 2 and sliding at step 4 there are two, overturning
  // first.
  if (scorrimento && (!ribaltamento || scorrimento->passo != ribaltamento->passo))
    RigaCorpoRigido(*this, t, scorrimento->passo);
  t.EndTabella(*this);
}
