// The stress-resultant and displacement chapters of the results: extremes
// per step, values per section, and the displacement check. RelazioneQOR
// members (Qorrel2.h).

#include <optional>

#include "drawing/VistaGrafica.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"

namespace {

// Node levels are held in centimetres, the tables show metres.
constexpr double kMetriPerCmSoll = 0.01;

// The extremes tables name a step "--" under the DM 88 editions.
std::string NomePassoEstremi(const RelazioneQOR& r, int passo) {
  // The comparison relies on the edition codes being in ascending order, so an edition added below
  // NORMATIVA_NTC2008 would lose its step names here.
  if (Lavoro.normativa < NORMATIVA_NTC2008) return "--";
  return r.GetNomeCombinazione(passo, 0, 1);
}

// Each entry is the text before the unit, then optionally the unit kind and the text after it. The
// unit is held as a kind rather than as a word, so the legend can follow the units chosen for the
// report. Rows without a unit carry text only.
constexpr RigaLegenda kLegendaSollEstremeIt[] = {
    {"\\par n°\\tab Indice della combinazione/fase"},
    {"\\par Tipo\\tab Tipo della combinazione/fase"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par M\\tab momento flettente massimo e minimo espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale massimo e minimo espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par T\\tab taglio massimo e minimo espresso in ", FORZA1}};
// The same rows as the Italian array, in the same order. Both are handed to LegendaSoll, so a
// quantity added to the table needs a line in each.
constexpr RigaLegenda kLegendaSollEstremeEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par Y\\tab section ordinate with respect to the top in ", LUNG1},
    {"\\par M\\tab max and min bending moment in ", MOMENTO},
    {"\\par N\\tab max and min axial force in ", FORZA1, " (positive if compressive)"},
    {"\\par T\\tab max and min shear force in ", FORZA1}};

constexpr RigaLegenda kLegendaSollIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par T\\tab taglio espresso in ", FORZA1}};
constexpr RigaLegenda kLegendaSollEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top in ", LUNG1},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par N\\tab axial force in ", FORZA1, " (positive if compressive)"},
    {"\\par T\\tab shear force in ", FORZA1}};

constexpr RigaLegenda kLegendaSpostEstremiIt[] = {
    {"\\par n°\\tab Indice della combinazione/fase"},
    {"\\par Tipo\\tab Tipo della combinazione/fase"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par U\\tab spostamento orizzontale massimo e minimo espresso in ", LUNG2, " positivo verso valle"},
    {"\\par V\\tab spostamento verticale massimo e minimo espresso in ", LUNG2, " positivo verso il basso"}};
constexpr RigaLegenda kLegendaSpostEstremiEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par Y\\tab ordinate of the section with reference to the top of the wall in ", LUNG1},
    {"\\par U\\tab max and min horizontal displacement in ", LUNG2, " (positive to the downstream side)"},
    {"\\par V\\tab max and min vertical displacement in ", LUNG2, " (positive downwards)"}};

constexpr RigaLegenda kLegendaSpostIt[] = {
    {"\\par N°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par u\\tab spostamento orizzontale espresso in ", LUNG2, " positivo verso valle"},
    {"\\par v\\tab spostamento verticale espresso in ", LUNG2, " positivo verso il basso"}};
constexpr RigaLegenda kLegendaSpostEn[] = {
    {"\\par N°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top in ", LUNG1},
    {"\\par u\\tab horizontal displacement in ", LUNG2, " (positive on the downstream side)"},
    {"\\par v\\tab vertical displacement in ", LUNG2, " (positive downwards)"}};

constexpr RigaLegenda kLegendaVerificaIt[] = {
    {"\\par n°\\tab Indice combinazione/Fase"},
    {"\\par Tipo\\tab Tipo combinazione/Fase"},
    {"\\par Ulim\\tab spostamento orizzontale limite, espresso in ", LUNG2},
    {"\\par U\\tab spostamento orizzontale calcolato, espresso in ", LUNG2, " (positivo verso valle)"}};
constexpr RigaLegenda kLegendaVerificaEn[] = {
    {"\\par n°\\tab Combination/Phase index"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par Ulim\\tab limit horizontal displacements, in ", LUNG2},
    {"\\par U\\tab calculated horizontal displacements, in ", LUNG2}};

// The titles and rows of these legends are balanced in themselves, so the leading brace ends a
// group opened around them. Dropping it would leave the RTF unbalanced and let the legend's
// formatting run on into the table.
constexpr std::string_view kChiusuraLegendaSoll = "}\\par \\par ";

// Binds the two titles and the closing text shared by the chapters of this file, so a caller
// passes only its pair of row arrays, Italian first.
void LegendaSoll(RelazioneQOR& r, std::span<const RigaLegenda> it, std::span<const RigaLegenda> en) {
  ScriviLegenda(r, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", it, en, kChiusuraLegendaSoll);
}

// Three extremes {value, level in m} of one row of the stress extremes.
void CelleSollecitazioni(RigaTabella& riga, const cPoint2D& m, const cPoint2D& t, const cPoint2D& n) {
  // The cells go in the order M, T, N, each followed by its level, to match the headings in
  // ScriviSollecitazioniEstreme. The levels are already in metres and are not scaled, unlike those
  // of the displacement rows.
  riga.Misura(m.x, MOMENTO, 0).Misura(m.y, LUNG1, 2);
  riga.Misura(t.x, FORZA1, 0).Misura(t.y, LUNG1, 2);
  riga.Misura(n.x, FORZA1, 0).Misura(n.y, LUNG1, 2);
}

// Two extremes {value cm, level cm} of one row of the displacement extremes.
void CelleSpostamenti(RigaTabella& riga, const cPoint2D& u, const cPoint2D& v) {
  // Only the level is scaled: 350 cm becomes 3.50 m. The displacement stays in centimetres and
  // gets four decimals, since its values are small.
  riga.Misura(u.x, LUNG2, 4).Misura(u.y * kMetriPerCmSoll, LUNG1, 2);
  riga.Misura(v.x, LUNG2, 4).Misura(v.y * kMetriPerCmSoll, LUNG1, 2);
}

// The value cells of a step that stores no records: nothing was computed.
void CelleVuote(RigaTabella& riga, int celle) {
  // `celle` has to equal the number of value columns left before the MAX/MIN cell, 6 for the
  // stresses and 4 for the displacements, or that last cell would land in the wrong column.
  for (int i = 0; i < celle; ++i) riga.Testo(kNonCalcolabile);
}

// The limit of the displacement check (cm), none when no limit was entered
// (a new project's Us is 0 and no step can fail it) or when the stored one
// lies outside its window. The seismic options hold it in metres.
std::optional<double> LimiteSpostamento() {
  // A limit that can't be used gives nullopt, which ScriviVerificaSpostamenti prints as not
  // computable and SpostamentoOltreLimite reads as nothing to exceed.
  if (!SpostamentoLimiteUsabile(OpzioniSisma[1])) return std::nullopt;
  // Converted to centimetres because the nodal displacements are compared in that unit: a stored
  // 0.02 becomes a limit of 2 cm.
  return OpzioniSisma[1].Us * 100.0;
}

// Whether step `passo`'s largest horizontal displacement exceeds the limit;
// a step without displacements neither passes nor fails. Against a limit
// outside its window (50 m, a negative one) no step passes.
bool SpostamentoOltreLimite(int passo) {
  // The step's extremes are read first, so a step without displacements returns false even when
  // the limit itself is rejected.
  const std::optional<EstremiNodi> e = GetMaxValoriNodi(passo);
  if (!e) return false;
  // This has to be asked before LimiteSpostamento. A rejected limit comes back from there as
  // nullopt, and the last line would then report the step as within the limit.
  if (SpostamentoLimiteRifiutato(OpzioniSisma[1])) return true;
  const std::optional<double> limite = LimiteSpostamento();
  return limite && OltreLimite(e->uMax.x, *limite);
}

}  // namespace

// Each step takes two rows, one with the maxima and one with the minima. Only the first carries
// the index and the type, and the second leaves those two cells empty so the pair reads as one
// entry.
void RelazioneQOR::ScriviSollecitazioniEstreme(int sintesi) {
  TitoloCapitolo(*this, sintesi, "Valori massimi e minimi sollecitazioni per metro di paratia",
                 "Maximum and minimum stress per linear meter");
  LegendaSoll(*this, kLegendaSollEstremeIt, kLegendaSollEstremeEn);
  TABLE t;
  ApriTabella(t, *this, "RLRRRRRRC", {10, 30, 15, 15, 15, 15, 15, 15, 10},
              Inglese() ? "n°#Type#M#Y{\\sub M}#T#Y{\\sub T}#N#Y{\\sub N}# "
                        : "n°#Tipo#M#Y{\\sub M}#T#Y{\\sub T}#N#Y{\\sub N}# ",
              RigaTabella().Vuota().Vuota().Unita(MOMENTO).Unita(LUNG1).Unita(FORZA1).Unita(LUNG1).Unita(FORZA1)
                  .Unita(LUNG1).Vuota());
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    const std::optional<EstremiSollecitazioni> e = GetEstremiSollecitazioni(passo);
    RigaTabella massimi;
    massimi.Intero(NumeroPassoTabella(passo)).Testo(NomePassoEstremi(*this, passo));
    RigaTabella minimi;
    minimi.Vuota().Vuota();
    // Both rows are filled from the same record or both with placeholders. A step without stored
    // stresses still appears in the table, so a missing result can be seen.
    if (e) {
      CelleSollecitazioni(massimi, e->mMax, e->tMax, e->nMax);
      CelleSollecitazioni(minimi, e->mMin, e->tMin, e->nMin);
    } else {
      CelleVuote(massimi, 6);
      CelleVuote(minimi, 6);
    }
    ScriviRiga(t, *this, massimi.Testo("MAX"));
    ScriviRiga(t, *this, minimi.Testo("MIN"));
  });
  t.EndTabella(*this);
  // One figure for the whole chapter, drawn after the table with -1 in the place where the
  // per-step chapters pass their step.
  if (Relazione.DisSollecitazioni)
    InserisciFigura(VISTA_SOLLECITAZIONI, Inglese() ? "Stress" : "Sollecitazioni", 1, -1, 0, 1);
}

// Prints one table per step, opened and closed inside the lambda, with the figure following its
// own table. The title and the legend are written once, before the first step.
void RelazioneQOR::ScriviSollecitazioni() {
  TitoloCapitolo(*this, "Sollecitazioni per metro di paratia", "Stress per wall meter");
  LegendaSoll(*this, kLegendaSollIt, kLegendaSollEn);
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    StampaTitoloCombinazione(passo, 0);
    TABLE t;
    ApriTabella(t, *this, "RRRRR", {10, 15, 15, 15, 15}, "n°#Y#M#N#T",
                RigaTabella().Vuota().Unita(LUNG1).Unita(MOMENTO).Unita(FORZA1).Unita(FORZA1));
    // The number of sections comes from the step itself and may differ between steps, whereas the
    // displacement chapter uses the project's node count for all of them.
    const int nodi = GetPasso(passo)->NumeroNodi;
    PerOgniNodo(0, nodi, passoSezioni, [&](int k) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, passo, k);
      // A section without a record is left out rather than shown as a zero, which would read as a
      // computed value. The others keep their own number k + 1.
      if (!s) return;
      ScriviRiga(t, *this,
                 RigaTabella().Intero(k + 1).Misura(s->Y, LUNG1, 2).Misura(s->M, MOMENTO, 0).Misura(s->N, FORZA1, 0)
                     .Misura(s->T, FORZA1, 0));
    });
    t.EndTabella(*this);
    if (Relazione.DisSollecitazioni)
      InserisciFigura(VISTA_SOLLECITAZIONI, Inglese() ? "Stress" : "Sollecitazioni", 1, passo, 0, 1);
  });
}

// Built like the stress extremes, with two rows per step, but with U and V only and through the
// Lasco filter. Each extreme brings its own level, so the four levels of a step may all differ.
void RelazioneQOR::ScriviSpostamentiEstremi(int sintesi) {
  // The summary report asks for every project; only a check stores displacements.
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA) return;
  TitoloCapitolo(*this, sintesi, "Spostamenti massimi e minimi della paratia", "Maximum and minimum displacement");
  LegendaSoll(*this, kLegendaSpostEstremiIt, kLegendaSpostEstremiEn);
  TABLE t;
  ApriTabella(t, *this, "RLRRRRC", {10, 30, 15, 15, 15, 15, 10},
              Inglese() ? "n°#Type#U#Y{\\sub U}#V#Y{\\sub V}# " : "n°#Tipo#U#Y{\\sub U}#V#Y{\\sub V}# ",
              RigaTabella().Vuota().Vuota().Unita(LUNG2).Unita(LUNG1).Unita(LUNG2).Unita(LUNG1).Vuota());
  PerOgniPasso(FiltroPassi::Lasco, [&](int passo) {
    const std::optional<EstremiNodi> e = GetEstremiNodi(passo);
    RigaTabella massimi;
    massimi.Intero(NumeroPassoTabella(passo)).Testo(NomePassoEstremi(*this, passo));
    RigaTabella minimi;
    minimi.Vuota().Vuota();
    if (e) {
      CelleSpostamenti(massimi, e->uMax, e->vMax);
      CelleSpostamenti(minimi, e->uMin, e->vMin);
    } else {
      CelleVuote(massimi, 4);
      CelleVuote(minimi, 4);
    }
    ScriviRiga(t, *this, massimi.Testo("MAX"));
    ScriviRiga(t, *this, minimi.Testo("MIN"));
  });
  t.EndTabella(*this);
  if (Relazione.DisSpostamenti)
    InserisciFigura(VISTA_DEFORMATA, Inglese() ? "Displacement" : "Spostamenti", 1, -1, 0, 1);
}

// Lists U and V for the sections of each step. The displacements come from the step's records,
// while the levels come from RisultatiAnalisi.QuoteNodi, which is shared by all the steps and is
// matched by node index.
void RelazioneQOR::ScriviSpostamenti() {
  TitoloCapitolo(*this, "Spostamenti della paratia", "Wall displacement");
  LegendaSoll(*this, kLegendaSpostIt, kLegendaSpostEn);
  PerOgniPasso(FiltroPassi::Lasco, [&](int passo) {
    StampaTitoloCombinazione(passo, 0);
    TABLE t;
    ApriTabella(t, *this, "RRRR", {10, 15, 15, 15}, "n°#Y#U#V",
                RigaTabella().Vuota().Unita(LUNG1).Unita(LUNG2).Unita(LUNG2));
    PerOgniNodo(0, Lavoro.nNodi, passoSezioni, [&](int k) {
      const SPOSTAMENTI_NODO* s = GetRecord(RisSpostamenti, passo, k);
      // The records and the levels are separate arrays that may differ in length, so both are
      // tested before the level is read. The return skips just this section.
      if (!s || std::size_t(k) >= RisultatiAnalisi.QuoteNodi.size()) return;
      const double quota = RisultatiAnalisi.QuoteNodi[std::size_t(k)] * kMetriPerCmSoll;
      ScriviRiga(t, *this,
                 RigaTabella().Intero(k + 1).Misura(quota, LUNG1, 2).Misura(s->U, LUNG2, 5).Misura(s->V, LUNG2, 5));
    });
    t.EndTabella(*this);
    if (Relazione.DisSpostamenti)
      InserisciFigura(VISTA_DEFORMATA, Inglese() ? "Displacement" : "Spostamenti", 1, passo, 0, 1);
  });
}

// Compares the largest horizontal displacement of each step with a single project limit. The
// editions before NTC 2008 get no chapter, not even a title.
void RelazioneQOR::ScriviVerificaSpostamenti() {
  if (Lavoro.normativa < NORMATIVA_NTC2008) return;
  // Read once, as the limit doesn't depend on the step. When there is none the chapter is still
  // printed: the Ulim column shows the placeholder and the computed displacements remain readable.
  const std::optional<double> uLim = LimiteSpostamento();
  TitoloCapitolo(*this, "Verifica a spostamento", "Check displacements");
  LegendaSoll(*this, kLegendaVerificaIt, kLegendaVerificaEn);
  TABLE t;
  ApriTabella(t, *this, "RLRR", {10, 30, 15, 15}, Inglese() ? "n°#Type#Ulim#U" : "n°#Tipo#Ulim#U",
              RigaTabella().Vuota().Vuota().Unita(LUNG2).Unita(LUNG2));
  PerOgniPasso(FiltroPassi::Lasco, [&](int passo) {
    const std::optional<EstremiNodi> e = GetMaxValoriNodi(passo);
    RigaTabella riga;
    riga.Intero(NumeroPassoTabella(passo))
        .Testo(GetNomeCombinazione(passo, 0, 1))
        .Testo(uLim ? FormatInUnit(*uLim, LUNG2, 4) : std::string(kNonCalcolabile));
    // The displacement is passed with its verdict, so a failing value can be marked in the table.
    // Without displacements there is nothing to judge, and a plain placeholder is written.
    if (e)
      riga.Verifica(*this, FormatInUnit(e->uMax.x, LUNG2, 4), SpostamentoOltreLimite(passo));
    else
      riga.Testo(kNonCalcolabile);
    ScriviRiga(t, *this, riga);
  });
  t.EndTabella(*this);
  // The table's verdict is not the analysis' when a failing step is left out.
  AvvisoFallitiNonStampati(*this, PassiNonStampati([](int passo) {
                             // The filter has to be the one the table above uses. With another
                             // one, a failing step could be both printed and reported as left out,
                             // or be missing from both.
                             return !PassoInRelazione(passo, FiltroPassi::Lasco) && SpostamentoOltreLimite(passo);
                           }));
}
