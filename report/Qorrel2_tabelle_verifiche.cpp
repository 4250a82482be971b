// The tables of the structural checks: the descriptors, the table writer
// that fills them, and the thin RelazioneQOR members (Qorrel2.h) of each
// family and view. Bending of the wall and of the stem wall.

#include "report/Qorrel2_tabelle_verifiche.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/VerificheMuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "model/Verificasezione.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "report/Qorrel2_trova.h"
#include "report/Qorrel2_verifiche.h"

namespace {

using C = CampoVerifica;

// ---- Descriptors

constexpr ColonnaVerifica kIndice{C::Indice};
// Prints the step's number as NumeroPassoTabella gives it, without its name. Tables that use it
// either leave the name out or pair it with kNome in a second column, while kPassoTipo packs both
// into one cell as "number - name".
constexpr ColonnaVerifica kNumero{C::Numero};
constexpr ColonnaVerifica kNome{C::Nome};
constexpr ColonnaVerifica kPassoTipo{C::PassoTipo};
constexpr ColonnaVerifica kY{C::Y, LUNG1, 2};
constexpr ColonnaVerifica kH{C::H, LUNG2, 2};
// The Area1 and Area2 columns print the areas carried by the row, which come from the check's
// record. The Tratto columns below ignore the row's areas and read the bars in ArmaturaParatia at
// the row's ordinate. In the tables here Area1 stands under the fs headers and Area2 under the fi
// headers, whichever of the two is printed first.
constexpr ColonnaVerifica kArea1{C::Area1, AREA, 2};
constexpr ColonnaVerifica kArea2{C::Area2, AREA, 2};
// A stretch column is filled on the first row of each reinforcement stretch and left blank on the
// rows that follow in the same stretch. ScrittoreTabella::Riga decides which row that is, so the
// result depends on the order in which the rows are written.
constexpr ColonnaVerifica kArea1Tratto{C::Area1Tratto, AREA, 2};
constexpr ColonnaVerifica kArea2Tratto{C::Area2Tratto, AREA, 2};
constexpr ColonnaVerifica kM{C::M, MOMENTO, 0};
constexpr ColonnaVerifica kN{C::N, FORZA1, 0};
constexpr ColonnaVerifica kMu{C::Mu, MOMENTO, 0};
constexpr ColonnaVerifica kNu{C::Nu, FORZA1, 0};
constexpr ColonnaVerifica kFS{C::FS};
// The fourth value is the number of stirrup legs. The 2 here makes AreaStaffe count two legs
// whatever the stretch stores, while kAswSetto leaves it at 0 so that the legs stored with the
// stretch are used.
constexpr ColonnaVerifica kAswPali{C::Asw, AREA, 2, 2};
constexpr ColonnaVerifica kAswPaliTratto{C::AswTratto, AREA, 2, 2};
constexpr ColonnaVerifica kAswSetto{C::Asw, AREA, 2};
constexpr ColonnaVerifica kAswSettoTratto{C::AswTratto, AREA, 2};
constexpr ColonnaVerifica kStaffe{C::Staffe, LUNG2, 2};
constexpr ColonnaVerifica kStaffeTratto{C::StaffeTratto, LUNG2, 2};
constexpr ColonnaVerifica kVEd{C::VEd, FORZA1, 0};
constexpr ColonnaVerifica kVRd{C::VRd, FORZA1, 0};
constexpr ColonnaVerifica kCotg{C::Cotg, UDIM, 2};
// Prints the same cotangent as kCotg, except that the cell reads "--" when the row's bent-bar area
// is zero. It belongs to the stem tables; the wall's own shear tables use kCotg, which has no such
// condition.
constexpr ColonnaVerifica kCotgSagomati{C::CotgSagomati, UDIM, 2};
constexpr ColonnaVerifica kAsag{C::Asag, AREA, 2};

// A descriptor; its English header is the Italian one with the words
// that differ put into English (the symbols are the same).
TabellaVerifica Tabella(std::string corpo, std::vector<int> larghezze, std::string testata,
                        std::vector<ColonnaVerifica> colonne) {
  // The English header starts as a copy taken before testata is moved into the result, so the copy
  // has to stay ahead of the return. For example, "Oggetto#n° - Tipo#Y" becomes "Object#n° -
  // Type#Y", and a header without either word is the same in both languages.
  std::string inglese = testata;
  // Each search resumes after the text just inserted, at i + en.size(), so a replacement is never
  // scanned again and the loop ends even if an English word were to contain the Italian one. A
  // header word that differs between the languages needs its own pair here, or the English report
  // prints it in Italian.
  for (const auto& [it, en] : {std::pair<std::string_view, std::string_view>{"Tipo", "Type"}, {"Oggetto", "Object"}})
    for (std::size_t i = inglese.find(it); i != std::string::npos; i = inglese.find(it, i + en.size()))
      inglese.replace(i, it.size(), en);
  return {std::move(corpo), std::move(larghezze), std::move(testata), std::move(inglese), std::move(colonne)};
}

// The same descriptor with other columns of the same kinds.
TabellaVerifica ConColonne(TabellaVerifica d, std::vector<ColonnaVerifica> colonne) {
  // Alignments, widths and both headers are kept, so the new list must have as many columns as the
  // old one, in the same order of meaning. Nothing here checks this: a list of another length
  // would leave the cells out of step with their headers.
  d.colonne = std::move(colonne);
  return d;
}

// One family's four tables, one per view.
struct TabelleFamiglia {
  // Filled with one table per analysis step, one row per printed section of that step, so the step
  // is named in the sub-heading and not in the rows.
  TabellaVerifica passi;
  // One row for each step that has a critical section; the row itself names the step.
  TabellaVerifica critiche;
  // One row per printed level, each showing the governing section at that level together with the
  // step it comes from.
  TabellaVerifica inviluppo;
  // At most one row, the governing section over the whole selection of steps.
  TabellaVerifica inviluppoCritiche;
};

// A family whose envelope table is laid out as its critical-sections table;
// `inviluppo` its columns where they differ (the stretch's bars rather than
// the record's).
TabelleFamiglia Famiglia(TabellaVerifica passi, const TabellaVerifica& critiche, TabellaVerifica inviluppoCritiche,
                         std::vector<ColonnaVerifica> inviluppo = {}) {
  // An empty column list means that the envelope is an exact copy of the critical table, as for
  // the micropiles. The piles pass a list, which changes A{\sub f} from the record's area to the
  // stretch's area and keeps the headers and widths. The copy of critiche is needed because the
  // same descriptor is also stored as the critical table.
  TabellaVerifica envelope = inviluppo.empty() ? critiche : ConColonne(critiche, std::move(inviluppo));
  return {std::move(passi), critiche, std::move(envelope), std::move(inviluppoCritiche)};
}

// In each descriptor the alignment letters, the widths, the header cells separated by # and the
// columns go together by position. The per-step table here has eight of each; adding a column
// means changing all four, for every view that should show it.
const TabelleFamiglia kFlessionePali =
    Famiglia(Tabella("RRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#FS",
                     {kIndice, kY, kArea1Tratto, kM, kN, kMu, kNu, kFS}),
             Tabella("RLRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#A{\\sub f}#M#N#Mu#Nu#FS",
                     {kY, kPassoTipo, kArea1, kM, kN, kMu, kNu, kFS}),
             Tabella("LRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#Af#M#N#Mu#Nu#FS",
                     {kPassoTipo, kY, kArea1, kM, kN, kMu, kNu, kFS}),
             {kY, kPassoTipo, kArea1Tratto, kM, kN, kMu, kNu, kFS});

// A micropile is checked without bar columns, so the layouts go from the ordinate straight to M
// and N. The per-step table gives Mu and Nu two decimals through columns written in place, while
// the critical and envelope views use the shared kMu and kNu, which have none.
const TabelleFamiglia kFlessioneMicropali =
    Famiglia(Tabella("CRRRRRR", {10, 15, 15, 15, 15, 15, 15}, "n°#Y#M#N#M{\\sub u}#N{\\sub u}#FS",
                     {kIndice, kY, kM, kN, {C::Mu, MOMENTO, 2}, {C::Nu, FORZA1, 2}, kFS}),
             Tabella("RLRRRRR", {15, 30, 15, 15, 15, 15, 15}, "Y#n° - Tipo#M#N#Mu#Nu#FS",
                     {kY, kPassoTipo, kM, kN, kMu, kNu, kFS}),
             Tabella("LRRRRRR", {30, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#M#N#Mu#Nu#FS",
                     {kPassoTipo, kY, kM, kN, kMu, kNu, kFS}));

// The two faces do not keep the same order in all views: the per-step and critical tables print fs
// before fi, the last one fi before fs. The columns are swapped along with the headers, Area1
// staying with fs and Area2 with fi, so header and column must be moved together.
const TabelleFamiglia kFlessioneSetto = Famiglia(
    Tabella("RRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub fs}#A{\\sub fi}#M#N#M{\\sub u}#N{\\sub u}#FS",
            {kIndice, kY, kArea1Tratto, kArea2Tratto, kM, kN, kMu, kNu, kFS}),
    Tabella("RLRRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#Afs#Afi#M#N#Mu#Nu#FS",
            {kY, kPassoTipo, kArea1, kArea2, kM, kN, kMu, kNu, kFS}),
    Tabella("LRRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#Afi#Afs#M#N#Mu#Nu#FS",
            {kPassoTipo, kY, kArea2, kArea1, kM, kN, kMu, kNu, kFS}));

// The steel wall is checked on moment alone, so there are no axial force, ultimate axial force or
// bar columns. In the per-step table the Mu cells do not come from the check records:
// StampaFlessioneAcciaio overwrites them with the section's own ultimate moment.
const TabelleFamiglia kFlessioneAcciaio =
    Famiglia(Tabella("RRRRR", {10, 15, 15, 15, 15}, "n°#Y#M#M{\\sub u}#FS", {kIndice, kY, kM, kMu, kFS}),
             Tabella("RLRRR", {15, 30, 15, 15, 15}, "Y#n° - Tipo#M#Mu#FS", {kY, kPassoTipo, kM, kMu, kFS}),
             Tabella("LRRRR", {30, 15, 15, 15, 15}, "n° - Tipo#Y#M#Mu#FS", {kPassoTipo, kY, kM, kMu, kFS}));

// Built member by member and not through Famiglia, because the critical table splits the step into
// a number column and a name column, whereas the envelope joins them and puts the level first. The
// bar areas are those of the records in every view: the stretch columns read ArmaturaParatia,
// which holds the wall's bars and not the stem's.
const TabelleFamiglia kFlessioneMuro{
    Tabella("CRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15},
            "n°#Y#H#A{\\sub fi}#A{\\sub fs}#M#N#M{\\sub u}#N{\\sub u}#FS",
            {kIndice, kY, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}),
    Tabella("RLRRRRRRRRR", {10, 25, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Tipo#Y#H#Afi#Afs#M#N#Mu#Nu#FS",
            {kNumero, kNome, kY, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}),
    Tabella("RLRRRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15, 15, 15},
            "Y#n° - Tipo#H#A{\\sub fi}#A{\\sub fs}#M#N#Mu#Nu#FS",
            {kY, kPassoTipo, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}),
    Tabella("LRRRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#H#Afi#Afs#M#N#Mu#Nu#FS",
            {kPassoTipo, kY, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS})};

// Greek letters are written as Unicode: the report's symbol font is unused.
// The shear of a concrete wall: the pile's and the strip's differ only in
// the stirrups' columns (a pile's two legs, a strip's own) and how the
// per-step header writes their area.
TabelleFamiglia TaglioCalcestruzzo(std::string_view asw, ColonnaVerifica staffe, ColonnaVerifica staffeTratto) {
  // The common tail begins with its own separator because it is glued directly after the stirrup
  // area's header. "n°#Y#" plus the area plus these five cells gives the eight headers that the
  // eight alignment letters and widths expect.
  const std::string coda = "#s#V{\\sub Ed}#V{\\sub Rd}#FS#cotgθ";
  // The per-step and envelope views receive the stretch variants of the stirrup columns, so area
  // and spacing appear once per stretch. The critical views receive the plain variants, since
  // there each row is a section of its own and must show its stirrups even when the row before
  // lies in the same stretch.
  return Famiglia(Tabella("RRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#" + std::string(asw) + coda,
                          {kIndice, kY, staffeTratto, kStaffeTratto, kVEd, kVRd, kFS, kCotg}),
                  Tabella("RLRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#A{\\sub sw}" + coda,
                          {kY, kPassoTipo, staffe, kStaffe, kVEd, kVRd, kFS, kCotg}),
                  Tabella("LRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#A{\\sub sw}" + coda,
                          {kPassoTipo, kY, staffe, kStaffe, kVEd, kVRd, kFS, kCotg}),
                  {kY, kPassoTipo, staffeTratto, kStaffeTratto, kVEd, kVRd, kFS, kCotg});
}

// The shear of a steel section (a micropile's tube, a steel wall): only the
// per-step table's first alignment differs.
TabelleFamiglia TaglioAcciaio(std::string corpoPassi) {
  // No column list is given for the envelope, so it repeats the critical table. The alignment
  // string is the sole parameter because widths, headers and columns are the same for a tube and a
  // steel wall.
  return Famiglia(Tabella(std::move(corpoPassi), {10, 15, 15, 15, 15}, "n°#Y#V{\\sub Ed}#V{\\sub Rd}#FS",
                          {kIndice, kY, kVEd, kVRd, kFS}),
                  Tabella("RLRRR", {15, 30, 15, 15, 15}, "Y#n° - Tipo#V{\\sub Ed}#V{\\sub Rd}#FS",
                          {kY, kPassoTipo, kVEd, kVRd, kFS}),
                  Tabella("LRRRR", {30, 15, 15, 15, 15}, "n° - Tipo#Y#V{\\sub Ed}#V{\\sub Rd}#FS",
                          {kPassoTipo, kY, kVEd, kVRd, kFS}));
}

// Piles count two legs per stirrup through kAswPali; the strip below uses kAswSetto, whose leg
// count comes from each stretch. Exchanging the two column pairs would change the printed area,
// not just the layout.
const TabelleFamiglia kTaglioPali = TaglioCalcestruzzo("A{\\sub sw}", kAswPali, kAswPaliTratto);
const TabelleFamiglia kTaglioSetto = TaglioCalcestruzzo("Asw", kAswSetto, kAswSettoTratto);
const TabelleFamiglia kTaglioMicropali = TaglioAcciaio("CRRRR");
const TabelleFamiglia kTaglioAcciaio = TaglioAcciaio("RRRRR");

// A stem section no bent bar crosses has no strut inclination: "--" in
// every view, so that no table states a figure another says is none.
const TabelleFamiglia kTaglioMuro{
    Tabella("CRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#H#A{\\sub sag}#V{\\sub Ed}#V{\\sub Rd}#FS#cotgθ",
            {kIndice, kY, kH, kAsag, kVEd, kVRd, kFS, kCotgSagomati}),
    Tabella("RLRRRRRRR", {10, 30, 15, 15, 15, 15, 15, 15, 15},
            "N°#Tipo#Y#H#A{\\sub sag}#V{\\sub Ed}#V{\\sub Rd}#FS#cotgθ",
            {kNumero, kNome, kY, kH, kAsag, kVEd, kVRd, kFS, kCotgSagomati}),
    Tabella("RLRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#H#A{\\sub sag}#V{\\sub Ed}#V{\\sub Rd}#FS#cotgθ",
            {kY, kPassoTipo, kH, kAsag, kVEd, kVRd, kFS, kCotgSagomati}),
    Tabella("LRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#H#A{\\sub sag}#V{\\sub Ed}#V{\\sub Rd}#FS#cotgθ",
            {kPassoTipo, kY, kH, kAsag, kVEd, kVRd, kFS, kCotgSagomati})};

// ---- Stress descriptors

constexpr ColonnaVerifica T(int q) { return {C::Tensione, PRESS1, 2, 0, q}; }
// RY reads the place where stress q was found as an ordinate, while RN, RPT and RC read the same
// stored number as a step index. The critical tables use RY because their step is already known;
// the envelopes use the others because their level is. A column of the wrong kind would print an
// ordinate as a step number, or the reverse.
constexpr ColonnaVerifica RY(int q) { return {C::RifY, LUNG1, 2, 0, q}; }
constexpr ColonnaVerifica RN(int q) { return {C::RifNumero, LUNG1, 0, 0, q}; }
constexpr ColonnaVerifica RPT(int q) { return {C::RifPassoTipo, LUNG1, 0, 0, q}; }
// Prints the stored step index plus one, a plain count, under a header that says cmb. RN and RPT
// pass the index through NumeroPassoTabella instead.
constexpr ColonnaVerifica RC(int q) { return {C::RifCmb, LUNG1, 0, 0, q}; }
constexpr ColonnaVerifica kYT{C::Y, LUNG1, 2};
constexpr ColonnaVerifica kHT{C::H, LUNG2, 2};
constexpr ColonnaVerifica kA1{C::Area1, AREA, 2};
constexpr ColonnaVerifica kA2{C::Area2, AREA, 2};
constexpr ColonnaVerifica kA1T{C::Area1Tratto, AREA, 2};
constexpr ColonnaVerifica kA2T{C::Area2Tratto, AREA, 2};
// The area of the bars at the row's own ordinate, printed on every row. It differs from the Tratto
// columns, which go blank after the first row of a stretch, and from Area1 and Area2, which print
// what the row's record carries.
constexpr ColonnaVerifica kA1Q{C::Area1Quota, AREA, 2};
constexpr ColonnaVerifica kA2Q{C::Area2Quota, AREA, 2};
constexpr ColonnaVerifica kAsagT{C::Asag, AREA, 2};

// Two layouts per view: [0] with the shear stresses (the allowable-stress
// method, or the older code editions, as each view is keyed), [1] without.
struct TabelleTensioni {
  // The per-step layouts are picked by the check method for both the wall and the stem.
  TabellaVerifica passi[2];
  // The wall's critical and envelope layouts are picked by the code edition, the stem's by the
  // check method. The one-row table of the whole selection goes by the edition for both. Both keys
  // give 0 or 1, so the wrong one would still index a valid layout and show up only in the printed
  // columns.
  TabellaVerifica critiche[2];
  TabellaVerifica inviluppo[2];
  TabellaVerifica inviluppoCritiche[2];
};

// In the envelope of [0] each stress is followed by a narrow step number, since four stresses
// share the row; in [1] two stresses leave room for number and name. Every stress has its own
// reference column because the largest values at one level may come from different steps.
const TabelleTensioni kTensioniPali{
    {Tabella("RRRRRRR", {10, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub f}#σ{\\sub c}#σ{\\sub f}#τ{\\sub c}#σ{\\sub st}",
      {kIndice, kYT, kA1T, T(SIGMA_C), T(SIGMA_F1), T(TAU_C), T(SIGMA_ST)}),
     Tabella("CRRRR", {10, 15, 15, 15, 15}, "n°#Y#A{\\sub f}#σ{\\sub c}#σ{\\sub f}",
      {kIndice, kYT, kA1T, T(SIGMA_C), T(SIGMA_F1)})},
    {Tabella("LRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#A{\\sub f}#σ{\\sub c}#Y#σ{\\sub f}#Y#τ{\\sub c}#Y#σ{\\sub st}#Y",
      {kNumero, kA1, T(SIGMA_C), RY(SIGMA_C), T(SIGMA_F1), RY(SIGMA_F1), T(TAU_C), RY(TAU_C), T(SIGMA_ST),
       RY(SIGMA_ST)}),
     Tabella("LRRRRR", {30, 15, 15, 15, 15, 15}, "n° - Tipo#A{\\sub f}#σ{\\sub c}#Y#σ{\\sub f}#Y",
      {kPassoTipo, kA1, T(SIGMA_C), RY(SIGMA_C), T(SIGMA_F1), RY(SIGMA_F1)})},
    {Tabella("RRRLRLRLRL", {15, 15, 15, 10, 15, 10, 15, 10, 15, 10}, "Y#Af#σ{\\sub c}#n°#σ{\\sub f}#n°#τ{\\sub c}#n°#σ{\\sub st}#n°",
      {kYT, kA1Q, T(SIGMA_C), RN(SIGMA_C), T(SIGMA_F1), RN(SIGMA_F1), T(TAU_C), RN(TAU_C), T(SIGMA_ST), RN(SIGMA_ST)}),
     Tabella("RRRLRL", {15, 15, 15, 30, 15, 30}, "Y#Af#σ{\\sub c}#n° - Tipo#σ{\\sub f}#n° - Tipo",
      {kYT, kA1Q, T(SIGMA_C), RPT(SIGMA_C), T(SIGMA_F1), RPT(SIGMA_F1)})},
    {Tabella("RRLRLRLRL", {15, 15, 10, 15, 10, 15, 10, 15, 10}, "A{\\sub f}#σ{\\sub c}#cmb#σ{\\sub f}#cmb#τ{\\sub c}#cmb#σ{\\sub st}#cmb",
      {kA1, T(SIGMA_C), RC(SIGMA_C), T(SIGMA_F1), RC(SIGMA_F1), T(TAU_C), RC(TAU_C), T(SIGMA_ST), RC(SIGMA_ST)}),
     Tabella("RRLRL", {15, 15, 10, 15, 10}, "A{\\sub f}#σ{\\sub c}#cmb#σ{\\sub f}#cmb",
      {kA1, T(SIGMA_C), RC(SIGMA_C), T(SIGMA_F1), RC(SIGMA_F1)})}};

// Take care with the face numbers: the steel stress SIGMA_F1 stands under σ{\sub fi} and SIGMA_F2
// under σ{\sub fs}, while Area1 stands under A{\sub fs} and Area2 under A{\sub fi}. The digit
// alone does not tell which face a column belongs to.
const TabelleTensioni kTensioniSetto{
    {Tabella("RRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#σ{\\sub fi}#σ{\\sub fs}#τ{\\sub c}#σ{\\sub st}",
      {kIndice, kYT, kA2T, kA1T, T(SIGMA_C), T(SIGMA_F1), T(SIGMA_F2), T(TAU_C), T(SIGMA_ST)}),
     Tabella("RRRRRRR", {10, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#σ{\\sub fi}#σ{\\sub fs}",
      {kIndice, kYT, kA2T, kA1T, T(SIGMA_C), T(SIGMA_F1), T(SIGMA_F2)})},
    {Tabella("RRRRRRRRRRRRR", {10, 15, 15, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}, "n°#Afs#Afi#σ{\\sub c}#Y#σ{\\sub fi}#Y#σ{\\sub fs}#Y#τ{\\sub c}#Y#σ{\\sub st}#Y",
      {kNumero, kA1, kA2, T(SIGMA_C), RY(SIGMA_C), T(SIGMA_F1), RY(SIGMA_F1), T(SIGMA_F2), RY(SIGMA_F2), T(TAU_C),
       RY(TAU_C), T(SIGMA_ST), RY(SIGMA_ST)}),
     Tabella("LRRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Afs#Afi#σ{\\sub c}#Y#σ{\\sub fi}#Y#σ{\\sub fs}#Y",
      {kPassoTipo, kA1, kA2, T(SIGMA_C), RY(SIGMA_C), T(SIGMA_F1), RY(SIGMA_F1), T(SIGMA_F2), RY(SIGMA_F2)})},
    {Tabella("RRRRLRLRLRLRL", {15, 15, 15, 15, 10, 15, 10, 15, 10, 15, 10, 15, 10}, "Y#Afi#Afs#σ{\\sub c}#n°#σ{\\sub fi}#n°#σ{\\sub fs}#n°#τ{\\sub c}#n°#σ{\\sub st}#n°",
      {kYT, kA2Q, kA1Q, T(SIGMA_C), RN(SIGMA_C), T(SIGMA_F1), RN(SIGMA_F1), T(SIGMA_F2), RN(SIGMA_F2), T(TAU_C),
       RN(TAU_C), T(SIGMA_ST), RN(SIGMA_ST)}),
     Tabella("RRRRLRLRL", {11, 12, 12, 15, 30, 15, 30, 15, 30}, "Y#Afi#Afs#σ{\\sub c}#n° - Tipo#σ{\\sub fi}#n° - Tipo#σ{\\sub fs}#n° - Tipo",
      {kYT, kA2Q, kA1Q, T(SIGMA_C), RPT(SIGMA_C), T(SIGMA_F1), RPT(SIGMA_F1), T(SIGMA_F2), RPT(SIGMA_F2)})},
    {Tabella("RRRLRLRLRLRL", {15, 15, 15, 10, 15, 10, 15, 10, 15, 10, 15, 10}, "Afi#Afs#σ{\\sub c}#cmb#σ{\\sub fi}#cmb#σ{\\sub fs}#cmb#τ{\\sub c}#cmb#σ{\\sub st}#cmb",
      {kA2, kA1, T(SIGMA_C), RC(SIGMA_C), T(SIGMA_F1), RC(SIGMA_F1), T(SIGMA_F2), RC(SIGMA_F2), T(TAU_C), RC(TAU_C),
       T(SIGMA_ST), RC(SIGMA_ST)}),
     Tabella("RRRRRRRR", {15, 15, 15, 15, 15, 15, 15, 15}, "Afi#Afs#σ{\\sub c}#cmb#σ{\\sub fi}#cmb#σ{\\sub fs}#cmb",
      {kA2, kA1, T(SIGMA_C), RC(SIGMA_C), T(SIGMA_F1), RC(SIGMA_F1), T(SIGMA_F2), RC(SIGMA_F2)})}};

// The stem's layouts use the areas carried by the row in every view, never the stretch or level
// columns, which would look up the wall's bars. The height H appears in the per-step tables alone,
// so the stress envelope does not need to fill it.
const TabelleTensioni kTensioniMuro{
    {Tabella("CRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#H#A{\\sub fi}#A{\\sub fs}#A{\\sub sag}#σ{\\sub c}#σ{\\sub fi}#σ{\\sub fs}#τ{\\sub c}",
      {kIndice, kYT, kHT, kA2, kA1, kAsagT, T(SIGMA_C), T(SIGMA_F1), T(SIGMA_F2), T(TAU_C)}),
     Tabella("CRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#H#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#σ{\\sub fi}#σ{\\sub fs}",
      {kIndice, kYT, kHT, kA2, kA1, T(SIGMA_C), T(SIGMA_F1), T(SIGMA_F2)})},
    {Tabella("CRRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "N°#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#Y#σ{\\sub fi}#Y#σ{\\sub fs}#Y#τ{\\sub c}#Y",
      {kNumero, kA2, kA1, T(SIGMA_C), RY(SIGMA_C), T(SIGMA_F1), RY(SIGMA_F1), T(SIGMA_F2), RY(SIGMA_F2), T(TAU_C),
       RY(TAU_C)}),
     Tabella("RLRRRRRRRR", {10, 30, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Tipo#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#Y#σ{\\sub fi}#Y#σ{\\sub fs}#Y",
      {kNumero, kNome, kA2, kA1, T(SIGMA_C), RY(SIGMA_C), T(SIGMA_F1), RY(SIGMA_F1), T(SIGMA_F2), RY(SIGMA_F2)})},
    {Tabella("RRRRLRLRLRL", {15, 15, 15, 15, 10, 15, 10, 15, 10, 15, 10}, "Y#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#n°#σ{\\sub fi}#n°#σ{\\sub fs}#n°#τ{\\sub c}#n°",
      {kYT, kA2, kA1, T(SIGMA_C), RN(SIGMA_C), T(SIGMA_F1), RN(SIGMA_F1), T(SIGMA_F2), RN(SIGMA_F2), T(TAU_C),
       RN(TAU_C)}),
     Tabella("RRRRLRLRL", {11, 12, 12, 15, 30, 15, 30, 15, 30}, "Y#A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#n° - Tipo#σ{\\sub fi}#n° - Tipo#σ{\\sub fs}#n° - Tipo",
      {kYT, kA2, kA1, T(SIGMA_C), RPT(SIGMA_C), T(SIGMA_F1), RPT(SIGMA_F1), T(SIGMA_F2), RPT(SIGMA_F2)})},
    {Tabella("RRRLRLRLRLRL", {15, 15, 15, 10, 15, 10, 15, 10, 15, 10, 15, 10}, "A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#cmb#σ{\\sub fi}#cmb#σ{\\sub fs}#cmb#τ{\\sub c}#cmb#σ{\\sub st}#cmb",
      {kA2, kA1, T(SIGMA_C), RC(SIGMA_C), T(SIGMA_F1), RC(SIGMA_F1), T(SIGMA_F2), RC(SIGMA_F2), T(TAU_C), RC(TAU_C),
       T(SIGMA_ST), RC(SIGMA_ST)}),
     Tabella("RRRLRLRL", {15, 15, 15, 10, 15, 10, 15, 10}, "A{\\sub fi}#A{\\sub fs}#σ{\\sub c}#cmb#σ{\\sub fi}#cmb#σ{\\sub fs}#cmb",
      {kA2, kA1, T(SIGMA_C), RC(SIGMA_C), T(SIGMA_F1), RC(SIGMA_F1), T(SIGMA_F2), RC(SIGMA_F2)})}};

// The steel-section families: σid in the σc slot, σf, σ'f and τf in the
// slots of the stored fields they share with the concrete checks.
constexpr ColonnaVerifica V(int q) { return {C::Valore, PRESS1, 2, 0, q}; }
// Number alone under the allowable-stress method and "number - name" otherwise. The choice is made
// for each cell when it is written, so one descriptor serves both methods.
constexpr ColonnaVerifica kPassoMetodo{C::PassoMetodo};
// The shear stress with a mark for a section that fails. The mark depends on the section's
// utilization and not on the stress limit in the same slot, so it needs ValoriRiga::utilizzo,
// which RigaSezione fills. The other tables of these families print the shear stress as a plain
// value.
constexpr ColonnaVerifica kTauNV{C::TauNV, PRESS1, 2, 0, TAU_C};
// The ideal stress shares the slot of the concrete stress, so a steel row must have its limit in
// that slot replaced by the steel one; LimiteIdeale does this. In the per-step tables the value
// itself is the SigmaC field of the check record.
constexpr int SIGMA_ID = SIGMA_C;

// Of the three stresses only σ{\sub id} uses the judged column kind. σ{\sub f} is a plain value
// and τ{\sub f} carries the failure mark in the per-step view alone. The first and last views name
// the step differently: by the sub-heading in one, by the step index kept with the ideal stress in
// the other.
const TabelleFamiglia kTensioniMicropali{Tabella("CRRRR", {10, 15, 15, 15, 15}, "n°#Y#σ{\\sub f}#τ{\\sub f}#σ{\\sub id}",
                                          {kIndice, kYT, V(SIGMA_F1), kTauNV, T(SIGMA_ID)}),
                                         Tabella("LRRRR", {30, 15, 15, 15, 15}, "n° - Tipo#σ{\\sub f}#τ{\\sub f}#σ{\\sub id}#Y",
                                          {kPassoMetodo, V(SIGMA_F1), V(TAU_C), T(SIGMA_ID), RY(SIGMA_ID)}),
                                         Tabella("RRRRL", {15, 15, 15, 15, 30}, "Y#σ{\\sub f}#τ{\\sub f}#σ{\\sub id}#cmb",
                                          {kYT, V(SIGMA_F1), V(TAU_C), T(SIGMA_ID), kPassoMetodo}),
                                         Tabella("RRRL", {15, 15, 15, 15}, "σ{\\sub f}#τ{\\sub f}#σ{\\sub id}#cmb",
                                          {V(SIGMA_F1), V(TAU_C), T(SIGMA_ID), RC(SIGMA_ID)})};

// The two signs of the bending stress fill the F1 and F2 slots, which hold the two bar faces for a
// concrete section. As with the tube, σ{\sub id} is the one value compared with a limit and the
// one whose place is printed.
const TabelleFamiglia kTensioniAcciaio{Tabella("RRRRRR", {10, 15, 15, 15, 15, 15}, "n°#Y#σ{\\sub f}#σ'{\\sub f}#τ{\\sub f}#σ{\\sub id}",
                                        {kIndice, kYT, V(SIGMA_F1), V(SIGMA_F2), V(TAU_C), T(SIGMA_ID)}),
                                       Tabella("LRRRRR", {30, 15, 15, 15, 15, 15}, "n° - Tipo#σ{\\sub f}#σ'{\\sub f}#τ{\\sub f}#σ{\\sub id}#Y",
                                        {kPassoMetodo, V(SIGMA_F1), V(SIGMA_F2), V(TAU_C), T(SIGMA_ID), RY(SIGMA_ID)}),
                                       Tabella("RRRRRL", {15, 15, 15, 15, 15, 30}, "Y#σ{\\sub f}#σ'{\\sub f}#τ{\\sub f}#σ{\\sub id}#n° - Tipo",
                                        {kYT, V(SIGMA_F1), V(SIGMA_F2), V(TAU_C), T(SIGMA_ID), kPassoMetodo}),
                                       Tabella("RRRRL", {15, 15, 15, 15, 15}, "σ{\\sub f}#σ'{\\sub f}#τ{\\sub f}#σ{\\sub id}#cmb",
                                        {V(SIGMA_F1), V(SIGMA_F2), V(TAU_C), T(SIGMA_ID), RC(SIGMA_ID)})};

// ---- Crack-width descriptors

constexpr ColonnaVerifica kOggetto{C::Oggetto};
constexpr ColonnaVerifica kMf{C::Mf, MOMENTO, 0};
// Crack spacing and crack widths are printed in the LUNG3 unit with three decimals, and the strain
// has its own percent format. The strain column carries no unit code: the writer puts "[%]" in the
// units row by hand.
constexpr ColonnaVerifica kSr{C::Sr, LUNG3, 3};
constexpr ColonnaVerifica kEpsSm{C::EpsSm};
constexpr ColonnaVerifica kWlim{C::Wlim, LUNG3, 3};
constexpr ColonnaVerifica kWk{C::Wk, LUNG3, 3};

// The stem has its own per-step descriptor but no full family: its envelope borrows
// kFessurazione.inviluppo, and its critical rows stand in the same table as the wall's.
const TabellaVerifica kFessurazioneMuro = Tabella("RRRRRRRR", {10, 15, 20, 20, 15, 15, 15, 15}, "n°#Y#M#Mf#s#ε{\\sub sm}#w{\\sub lim}#w{\\sub k}",
                                        {kIndice, kYT, kM, kMf, kSr, kEpsSm, kWlim, kWk});
// The critical views start with the object column because stem and wall rows are mixed in one
// table there. The per-step and envelope views leave it out, since each of their tables holds the
// sections of one part.
const TabelleFamiglia kFessurazione{Tabella("RRRRRRRR", {10, 15, 20, 20, 15, 15, 15, 15}, "N°#Y#M#Mf#s#ε{\\sub sm}#w{\\sub lim}#w{\\sub k}",
                                     {kIndice, kYT, kM, kMf, kSr, kEpsSm, kWlim, kWk}),
                                    Tabella("LLRRRRRRR", {20, 30, 15, 15, 15, 15, 15, 15, 15}, "Oggetto#n° - Tipo#Y#M#M{\\sub f}#s#ε{\\sub sm}#w{\\sub lim}#w{\\sub k}",
                                     {kOggetto, kPassoTipo, kYT, kM, kMf, kSr, kEpsSm, kWlim, kWk}),
                                    Tabella("RLRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#M#M{\\sub f}#s#ε{\\sub sm}#w{\\sub lim}#w{\\sub k}",
                                     {kYT, kPassoTipo, kM, kMf, kSr, kEpsSm, kWlim, kWk}),
                                    Tabella("LLRRRRRRR", {20, 30, 15, 15, 15, 15, 15, 15, 15}, "Oggetto#n° - Tipo#Y#M#M{\\sub f}#s#ε{\\sub sm}#w{\\sub lim}#w{\\sub k}",
                                     {kOggetto, kPassoTipo, kYT, kM, kMf, kSr, kEpsSm, kWlim, kWk})};

// ---- Rows

// What a row can show; each descriptor picks its columns.
struct ValoriRiga {
  // Counted from 1 within the step's whole list of sections, so with a print interval greater than
  // one the printed numbers skip, and the wall's numbering below a stem does not restart.
  int indice = 0;
  int passo = 0;
  // Actions are already scaled to the spacing, or left per metre for the stem, before they get
  // here. The fields of checks that do not concern the row stay 0, so a descriptor must be paired
  // with a row source that fills its columns.
  double y = 0, h = 0, m = 0, n = 0, mu = 0, nu = 0, fs = 0;
  // A bar area found only with a stress that no section reached is none.
  std::optional<double> area1 = 0, area2 = 0;
  double ved = 0, vrd = 0, cotg = 0;
  // Zero and none mean different things: zero is a section crossed by no bent bar, for which the
  // stem's cotangent reads "--", while none is an area that is not known and itself prints "--".
  std::optional<double> asag = 0;
  // Each stress (none where no section reached it) with its step's limit
  // and where it was found (an ordinate or a step index, as the row's
  // source says).
  std::optional<double> tensione[NUMERO_TENSIONI] = {};
  // Stays 0 until LimitiPasso or LimiteIdeale fills it. A row source whose table has a judged
  // stress column must call one of them, or the value is compared with 0.
  double limite[NUMERO_TENSIONI] = {};
  double rif[NUMERO_TENSIONI] = {};
  // The section's utilization from its check record. Read by the kTauNV cells alone, where a value
  // above 1 adds the failure mark.
  double utilizzo = 0;
  // Crack widths; the row's object is the stem wall or the wall.
  bool oggettoMuro = false;
  bool senzaNome = false;  // the wall's row under the stem's, of the same step
  double mf = 0, sr = 0, epsSm = 0, wk = 0;
  std::optional<double> wlim;   // none for a step without a crack limit
  bool fessuraNonVerificata = false;  // a section no crack check wrote: its widths read "--"
  bool mancante = false;  // no section: every cell but the ordinate reads "--"
  bool vuota = false;     // an envelope level that no step reached: "--" where its section would stand
};

// Writes one descriptor's table: header and units on construction, the end
// on destruction.
class ScrittoreTabella {
 public:
  // Opens the table at once, so creating a writer already prints the header and units rows.
  // Callers that want no empty table must therefore test for records before they create one. The
  // units row takes one cell per column, in the order of the descriptor, including blank cells for
  // columns without a unit.
  ScrittoreTabella(RelazioneQOR& r, const TabellaVerifica& d) : r_(r), d_(d) {
    RigaTabella unita;
    for (const ColonnaVerifica& c : d.colonne) {
      // Tested before Dimensionale, which would answer true for the strain and take its unit code.
      // RigaFessura multiplies the strain by 100, so the percent sign here and that factor belong
      // together.
      if (c.campo == C::EpsSm)
        unita.Testo("[%]");
      else if (Dimensionale(c.campo))
        unita.Unita(c.unita);
      else
        unita.Vuota();
    }
    ApriTabella(t_, r, d.corpo, d.larghezze, r.Inglese() ? d.testataEn : d.testataIt, unita);
  }
  // The table ends when the writer goes out of scope. Two tables in a row therefore need two
  // scopes, or an earlier return: a second writer, or a heading written while the first is alive,
  // would land inside the open table.
  ~ScrittoreTabella() { t_.EndTabella(r_); }
  // Copying is ruled out because each copy would end the same table again in its destructor.
  ScrittoreTabella(const ScrittoreTabella&) = delete;
  ScrittoreTabella& operator=(const ScrittoreTabella&) = delete;

  // Rows must be written in the order in which they are to be read, because the writer remembers
  // the stretch of the row before. The stretch is looked up from the row's ordinate, so v.y has to
  // be set before the call even when the descriptor has no ordinate column.
  void Riga(const ValoriRiga& v) {
    RigaTabella riga;
    // The bar areas of a stretch stand on its first row only.
    const int tratto = ArmaturaParatia.FindTratto(v.y);
    // A row outside any stretch gives -1 and is never the first of one. With rows in stretches 0,
    // 0, 1, 1, -1, 1 the areas appear on the first, third and last row: leaving a stretch and
    // coming back counts as a new start.
    const bool nuovoTratto = tratto >= 0 && tratto != tratto_;
    tratto_ = tratto;
    for (const ColonnaVerifica& c : d_.colonne) Cella(riga, c, v, nuovoTratto);
    ScriviRiga(t_, r_, riga);
  }

 private:
  // The columns whose units cell is blank: numbers, names, factors and
  // the pure number of the strut's cotangent.
  static bool Dimensionale(C campo) {
    // Fields not named here count as having a unit, so a new dimensionless column must be added to
    // this list or its units cell would show the unit code's symbol.
    switch (campo) {
      case C::Indice:
      case C::Numero:
      case C::Nome:
      case C::PassoTipo:
      case C::FS:
      case C::Cotg:
      case C::CotgSagomati:
      case C::RifNumero:
      case C::RifPassoTipo:
      case C::RifCmb:
      case C::PassoMetodo:
      case C::Oggetto: return false;
      default: return true;
    }
  }

  // Face 1 is the upper area and any other value the lower one, in line with Area1 under fs and
  // Area2 under fi. The call fills the lower area first and the upper second, so the two variables
  // must not be swapped.
  static double AreaTratto(double y, int faccia) {
    double inferiore = 0;
    double superiore = 0;
    ArmaturaParatia.GetAreeFerri(ArmaturaParatia.FindTratto(y), inferiore, superiore);
    return faccia == 1 ? superiore : inferiore;
  }

  // The cells an at-depth finder fills from the section it takes: an
  // envelope level that no step reached has none of them.
  static bool DallaSezione(C campo) {
    // The ordinate, the height and the columns read from ArmaturaParatia are left out on purpose.
    // They follow from the level itself, so an empty envelope row still shows its depth and the
    // bars there, with dashes for the rest.
    switch (campo) {
      case C::Numero:
      case C::Nome:
      case C::PassoTipo:
      case C::PassoMetodo:
      case C::Area1:
      case C::Area2:
      case C::M:
      case C::N:
      case C::Mu:
      case C::Nu:
      case C::FS:
      case C::VEd:
      case C::VRd:
      case C::Cotg:
      case C::CotgSagomati:
      case C::Asag: return true;
      default: return false;
    }
  }

  // The cells of the column's stress, its value or where it was found: a
  // stress that no section reached has none of them.
  static bool DallaTensione(C campo) {
    switch (campo) {
      case C::Tensione:
      case C::Valore:
      case C::TauNV:
      case C::RifY:
      case C::RifNumero:
      case C::RifPassoTipo:
      case C::RifCmb: return true;
      default: return false;
    }
  }

  // The cells a crack check computes.
  static bool DallaFessura(C campo) { return campo == C::Mf || campo == C::Sr || campo == C::EpsSm || campo == C::Wk; }

  // All the reasons for a "--" are tested before the switch. The order matters for more than the
  // look of the table: the stress and crack-limit cases further down dereference their optional
  // without a test, and rely on this block having returned when it is empty.
  void Cella(RigaTabella& riga, const ColonnaVerifica& c, const ValoriRiga& v, bool nuovoTratto) const {
    if ((v.mancante && c.campo != C::Y) || (v.vuota && DallaSezione(c.campo)) ||
        (DallaTensione(c.campo) && !v.tensione[c.tensione]) || (v.fessuraNonVerificata && DallaFessura(c.campo)) ||
        (c.campo == C::Wlim && !v.wlim)) {
      riga.Testo(kNonCalcolabile);
      return;
    }
    switch (c.campo) {
      case C::Indice: riga.Intero(v.indice); return;
      case C::Numero: riga.Intero(NumeroPassoTabella(v.passo)); return;
      // The name is blank for a wall row written directly under the stem row of the same step,
      // where it would repeat the one above.
      case C::Nome: riga.Testo(v.senzaNome ? std::string() : r_.GetNomeCombinazione(v.passo, 0, 1)); return;
      case C::PassoTipo:
        if (v.senzaNome)
          riga.Vuota();
        else
          riga.Testo(FormatF("%d - %s", NumeroPassoTabella(v.passo), r_.GetNomeCombinazione(v.passo, 0, 1)));
        return;
      case C::Y: riga.Misura(v.y, c.unita, c.decimali); return;
      case C::H: riga.Misura(v.h, c.unita, c.decimali); return;
      case C::Area1: Misura(riga, v.area1, c); return;
      case C::Area2: Misura(riga, v.area2, c); return;
      case C::Area1Tratto:
      case C::Area2Tratto:
        // nuovoTratto is true only when the row's ordinate lies in a stretch, so AreaTratto is
        // called here with an index that FindTratto found.
        if (!nuovoTratto)
          riga.Vuota();
        else
          riga.Misura(AreaTratto(v.y, c.campo == C::Area1Tratto ? 1 : 2), c.unita, c.decimali);
        return;
      case C::M: riga.Misura(v.m, c.unita, c.decimali); return;
      case C::N: riga.Misura(v.n, c.unita, c.decimali); return;
      case C::Mu: riga.Misura(v.mu, c.unita, c.decimali); return;
      case C::Nu: riga.Misura(v.nu, c.unita, c.decimali); return;
      // The factor is compared with the section coefficient of the chosen method, and the
      // comparison's result is passed along with the value so that the row can mark an
      // insufficient one. The same test serves bending and shear, as r.fs holds whichever factor
      // the row source chose.
      case C::FS: riga.Verifica(r_, v.fs, FattoreInsufficiente(v.fs, MetodoVerifica.coeffSezione)); return;
      case C::Asw:
      case C::AswTratto:
        // Mostra has to be asked first: outside every stretch FindTratto gives -1, which
        // AreaStaffe and the spacing list below would convert to an enormous unsigned index.
        if (!Mostra(c.campo == C::AswTratto, nuovoTratto, v.y))
          riga.Vuota();
        else
          riga.Misura(AreaStaffe(ArmaturaParatia.FindTratto(v.y), c.bracci), c.unita, c.decimali);
        return;
      case C::Staffe:
      case C::StaffeTratto:
        if (!Mostra(c.campo == C::StaffeTratto, nuovoTratto, v.y))
          riga.Vuota();
        else
          riga.Misura(ArmaturaParatia.passoStaffe[std::size_t(ArmaturaParatia.FindTratto(v.y))], c.unita, c.decimali);
        return;
      case C::VEd: riga.Misura(v.ved, c.unita, c.decimali); return;
      case C::VRd: riga.Misura(v.vrd, c.unita, c.decimali); return;
      case C::Cotg:
      case C::CotgSagomati:
        // An empty optional does not compare equal to 0.0, so a row whose bent-bar area is unknown
        // still prints its cotangent. The dash here is for an area that is known to be zero.
        if (c.campo == C::CotgSagomati && v.asag == 0.0)
          riga.Testo(kNonCalcolabile);
        else
          riga.Misura(v.cotg, c.unita, c.decimali);
        return;
      case C::Asag: Misura(riga, v.asag, c); return;
      case C::Area1Quota: riga.Misura(AreaTratto(v.y, 1), c.unita, c.decimali); return;
      case C::Area2Quota: riga.Misura(AreaTratto(v.y, 2), c.unita, c.decimali); return;
      case C::Tensione: {
        const double x = *v.tensione[c.tensione];
        // The value is judged unrounded and printed rounded to two decimals, so a stress slightly
        // over its limit can be marked although the printed digits look equal to it.
        riga.Verifica(r_, FormatInUnit(x, c.unita, c.decimali), OltreLimite(x, v.limite[c.tensione]));
        return;
      }
      case C::RifY: riga.Misura(v.rif[c.tensione], c.unita, c.decimali); return;
      case C::RifNumero: riga.Intero(NumeroPassoTabella(PassoRif(v, c))); return;
      case C::RifPassoTipo:
        riga.Testo(
            FormatF("%d - %s", NumeroPassoTabella(PassoRif(v, c)), r_.GetNomeCombinazione(PassoRif(v, c), 0, 1)));
        return;
      // The place is stored as a double. An index of 2 is printed as 3; adding 1 before cutting
      // off the fraction gives the same result for whole indices.
      case C::RifCmb: riga.Intero(std::int64_t(std::trunc(v.rif[c.tensione] + 1))); return;
      case C::Valore: riga.Misura(*v.tensione[c.tensione], c.unita, c.decimali); return;
      case C::TauNV:
        // The mark appears above a utilization of 1: exactly 1.0 counts as verified, 1.01 adds "
        // N.V.". A verified value gets a blank in its place.
        riga.Testo(FormatInUnit(*v.tensione[c.tensione], c.unita, c.decimali) + (v.utilizzo > 1.0 ? " N.V." : " "));
        return;
      case C::Oggetto:
        riga.Testo(v.oggettoMuro ? (r_.Inglese() ? "Stem wall" : "Muro") : (r_.Inglese() ? "Wall" : "Paratia"));
        return;
      case C::Mf: riga.Misura(v.mf, c.unita, c.decimali); return;
      case C::Sr: riga.Misura(v.sr, c.unita, c.decimali); return;
      case C::EpsSm: riga.Reale("%.4f", v.epsSm); return;
      case C::Wlim: riga.Misura(*v.wlim, c.unita, c.decimali); return;
      // A step without a crack limit has an empty wlim. The && tests that first, so the width is
      // printed unmarked and the optional is not read.
      case C::Wk: riga.Verifica(r_, FormatInUnit(v.wk, c.unita, c.decimali), v.wlim && OltreLimite(v.wk, *v.wlim)); return;
      case C::PassoMetodo:
        // Under the allowable-stress method (metodo 1) the number stands alone; the other methods
        // add the combination's name, in the same form as PassoTipo.
        if (MetodoVerifica.metodo == 1)
          riga.Intero(NumeroPassoTabella(v.passo));
        else
          riga.Testo(FormatF("%d - %s", NumeroPassoTabella(v.passo), r_.GetNomeCombinazione(v.passo, 0, 1)));
        return;
    }
  }

  // Only meaningful when the row was built with step indices as references. For a row of the
  // critical tables the same field holds an ordinate, which this would cut down to a whole number.
  static int PassoRif(const ValoriRiga& v, const ColonnaVerifica& c) { return int(v.rif[c.tensione]); }

  // For areas that may be missing: an empty one prints "--", whereas an area of 0 prints as a
  // number.
  static void Misura(RigaTabella& riga, const std::optional<double>& x, const ColonnaVerifica& c) {
    if (x)
      riga.Misura(*x, c.unita, c.decimali);
    else
      riga.Testo(kNonCalcolabile);
  }

  // Whether a stirrup cell shows its stretch's value: in a stretch, and by
  // the stretch rule when `regola`.
  static bool Mostra(bool regola, bool nuovoTratto, double y) {
    // With the stretch rule a cell appears on the first row of a stretch, otherwise on every row
    // that lies in one. Either way true implies a valid stretch index, which is what the callers
    // need before they index the stirrup lists.
    return regola ? nuovoTratto : ArmaturaParatia.FindTratto(y) >= 0;
  }

  // The stirrup area (cm²) of stretch k with `bracci` legs, or the
  // stretch's own legs when 0.
  static double AreaStaffe(int k, int bracci) {
    // k must be a stretch that exists; the conversion to unsigned does no check. Diameters are
    // stored in millimetres and turned into centimetres, so a 10 mm stirrup with two legs gives d
    // = 1 and an area of 0.785 × 2 = 1.57 cm².
    const std::size_t i = std::size_t(k);
    const double d = 0.1 * ArmaturaParatia.diametroStaffe[i];
    return std::numbers::pi * 0.25 * d * d * (bracci > 0 ? bracci : ArmaturaParatia.bracci[i]);
  }

  RelazioneQOR& r_;
  // A reference, not a copy: the descriptor has to live as long as the writer. The tables passed
  // in this code are constants at namespace scope, but a temporary descriptor would dangle after
  // the constructor.
  const TabellaVerifica& d_;
  TABLE t_;
  // Starts at -1, the value for no stretch, so that the first row inside any stretch, stretch 0
  // included, shows its bars.
  int tratto_ = -1;
};

// ---- Row sources

enum class Verifica { Flessione, Taglio, Tensioni };

// Scaled by 100 to the unit the height cells are printed from. Row sources call it for wall
// sections too, whose tables have no height column and so never show the result.
double SpessoreMuro(double y) { return Muro.GetSpessore(y) * 100.0; }

// Section i of step k with M, N and T scaled by `w` and the factor of
// check `q`; nullopt without records.
std::optional<ValoriRiga> RigaSezione(int k, int i, double w, Verifica q) {
  // The actions and the check results are two separate records with the same step and section
  // indices. Both must exist, and callers skip the section when either is missing, so a gap in the
  // results shortens the table without stopping it.
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i);
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, i);
  if (!s || !v) return std::nullopt;
  ValoriRiga r;
  r.indice = i + 1;
  r.passo = k;
  r.y = s->Y;
  r.h = SpessoreMuro(s->Y);
  // The weight multiplies M, N and T but not Mu, Nu or VRd, which are printed as stored. Wall rows
  // pass the effective spacing and stem rows pass 1. The safety factor is taken from the record
  // and is not worked out again from the scaled figures.
  r.m = w * s->M;
  r.n = w * s->N;
  r.mu = v->Mu;
  r.nu = v->Nu;
  // Anything other than bending takes the shear factor, stress rows included; the stress tables
  // have no FS column, so there it is not shown.
  r.fs = q == Verifica::Flessione ? v->FsFlessione : v->FsTaglio;
  r.area1 = v->AreaFaccia1;
  r.area2 = v->AreaFaccia2;
  r.ved = w * s->T;
  r.vrd = v->VRd;
  r.cotg = v->CotTheta;
  // The bent bars are looked up by a depth of opposite sign and a hundred times the scale: a
  // section at Y = -1.5 asks for the area at 150.
  r.asag = GetAreaFerriMuro(-100 * s->Y);
  // The order must follow the indices SIGMA_C, SIGMA_F1, SIGMA_F2, TAU_C, SIGMA_ST, since the
  // columns pick their stress by index. After the copy all five count as reached, so a per-step
  // row prints no dash for a stress.
  const double tensioni[NUMERO_TENSIONI] = {v->SigmaC, v->SigmaF, v->SigmaF2, v->Tau, v->SigmaStaffe};
  std::copy(std::begin(tensioni), std::end(tensioni), r.tensione);
  r.utilizzo = v->Utilizzo;
  return r;
}

// The limits of each stress under the materials of step `passo` (the
// stem's with `muro` 1).
void LimitiPasso(ValoriRiga& v, int q, int passo, int muro) {
  // A copy of the global materials is handed over to be adjusted for the step, so the model's own
  // materials stay as they are. The limits of both bar faces and of the stirrups are the same
  // steel stress, which is why sigmaFerro appears three times in the list below.
  MATERIALI m = Materiali;
  GetMaterialiCombinazione(passo, &m, muro);
  const double limiti[NUMERO_TENSIONI] = {m.sigmaCls, m.sigmaFerro, m.sigmaFerro, m.tauC1, m.sigmaFerro};
  // Writes the limit of stress q and leaves the others alone. RigaTensioni depends on this, as it
  // may take each limit from a different step.
  v.limite[q] = limiti[q];
}

void LimitiPasso(ValoriRiga& v, int passo, int muro) {
  // The whole-row form, for rows whose stresses all belong to one step.
  for (int q = 0; q < NUMERO_TENSIONI; ++q) LimitiPasso(v, q, passo, muro);
}

// A record of the stress finders: each stress judged by the step that gave
// it (`perRiferimento`, the references being step indices) or all by the
// record's step.
ValoriRiga RigaTensioni(const TENSIONI_MASSIME& t, int muro, bool perRiferimento) {
  // The ordinate and the height are not set here, because one record may join stresses from
  // several sections. Envelope callers add the level afterwards; the critical tables print each
  // stress's own place instead.
  ValoriRiga r;
  r.passo = t.passo;
  r.area1 = t.areaFaccia1;
  r.area2 = t.areaFaccia2;
  r.asag = t.areaFerriMuro;
  // The loop below uses the row's stress indices on the record's list, so the two counts must
  // agree. Adding a stress to one side alone stops the build here.
  static_assert(std::size_t(NUMERO_TENSIONI) == TENSIONI_MASSIME::kTensioni);
  const auto coppie = t.Tensioni();
  for (int q = 0; q < NUMERO_TENSIONI; ++q) {
    // A stress no section reached keeps its empty optional in the row, so both its value and its
    // place print "--". Its limit is skipped as well, since there is no step to take it from.
    if (!*coppie[q]) continue;
    r.tensione[q] = (*coppie[q])->valore;
    r.rif[q] = (*coppie[q])->riferimento;
    // With references as step indices, a concrete stress found in step 4 and a steel stress found
    // in step 7 are judged by the materials of steps 4 and 7 although they share a row. Otherwise
    // the reference is an ordinate, and t.passo supplies the one set of limits.
    LimitiPasso(r, q, perRiferimento ? int(r.rif[q]) : t.passo, muro);
  }
  return r;
}

// The critical records are copied as they stand, without a spacing weight, unlike the per-step
// rows that RigaSezione scales. The shear and stress fields keep their defaults, so this row suits
// the bending descriptors alone.
ValoriRiga RigaCritica(const FLESSIONE_CRITICA& f) {
  ValoriRiga r;
  r.passo = f.passo;
  r.y = f.y;
  r.h = SpessoreMuro(f.y);
  r.m = f.m;
  r.n = f.n;
  r.mu = f.mu;
  r.nu = f.nu;
  r.fs = f.fs;
  r.area1 = f.areaFaccia1;
  r.area2 = f.areaFaccia2;
  return r;
}

ValoriRiga RigaCritica(const TAGLIO_CRITICO& t) {
  ValoriRiga r;
  r.passo = t.passo;
  r.y = t.y;
  r.h = SpessoreMuro(t.y);
  r.ved = t.ved;
  r.vrd = t.vrd;
  r.fs = t.fs;
  // Without a bent-bar area the row keeps the default of zero, not an empty value. In a stem table
  // the area then prints as 0 and the cotangent as "--".
  if (t.areaFerriMuro) r.asag = *t.areaFerriMuro;
  r.cotg = t.cotTheta;
  return r;
}

bool ConMuro() { return Tipologia.muro != 0; }
// Decides whether the per-step tables put the stem's table before the wall's and start the wall
// below it. It looks at the type of wall alone; whether a stem exists is tested inside the stem's
// own members, which print nothing without one.
bool FamigliaConMuro() { return Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI; }

// Ultimate here means any step that is not a service one, so steps that belong to neither group
// are printed in the bending and shear tables too.
bool Ultimo(int k) { return !PassiAnalisi[std::size_t(k)].IsEsercizio(); }

// The steps of the per-step stress tables: selected and not ultimate;
// under limit states the seismic ones only when the service checks take them.
bool PassoTensioni(int k) {
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  // IsSLU is tested directly and not through Ultimo: a step that is neither ultimate nor service
  // passes both this test and the one for bending and shear, and appears in all the tables.
  return PassoInRelazione(k, FiltroPassi::Stretto) && !p.IsSLU() && !IsSismicoSenzaVerifiche(p);
}

// The steps of the per-step tables: checked by "Verifica armature" (the
// records of a step it skips hold no check), then for stresses as above,
// else selected and ultimate.
bool PassoVerifica(int k, Verifica q) {
  // The test for steps left out of the checks comes first and holds for every kind of check,
  // because their records hold no results to print even when the step itself is selected.
  if (!IsCombinazioneDaVerificare(k)) return false;
  if (q == Verifica::Tensioni) return PassoTensioni(k);
  return PassoInRelazione(k, FiltroPassi::Stretto) && Ultimo(k);
}

// What a per-step writer of a wall family does: the legend, then per step
// the sub-heading, the stem's table (piles and micropiles) and the wall's
// sections from the stem's base with a stem wall (piles and micropiles),
// else from the top, every passoSezioni. `ritocca` adjusts each row.
template <class Ritocca>
void TabellePassi(RelazioneQOR& r, Verifica q, void (RelazioneQOR::*legenda)(), void (RelazioneQOR::*muro)(int),
                  const TabellaVerifica& d, Ritocca&& ritocca) {
  (r.*legenda)();
  // Wall forces are computed per unit of width; multiplying by the effective spacing gives those
  // on one element, as the ultimate values in the same row are. The stem's table, written by its
  // own member, uses 1 instead.
  const double w = Tipologia.GetInterasseEffettivo();
  PerOgniPasso(FiltroPassi::Nessuno, [&](int k) {
    // The loop visits every step with no filter because PassoVerifica applies the selection
    // itself, together with the service or ultimate rule of check q. Filtering in both places
    // would scatter one rule over two spots.
    if (!PassoVerifica(k, q)) return;
    r.StampaTitoloCombinazione(k, 0);
    // The stem's table must be complete before the writer below is created, since that writer
    // opens the wall's table at once. The member is called even without a stem and returns by
    // itself in that case.
    if (FamigliaConMuro()) (r.*muro)(k);
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    const int primo = FamigliaConMuro() ? PrimoNodoSottoMuro(k) : 0;
    // Local to the step, so the table ends when the step's work is done and the next sub-heading
    // falls outside it.
    ScrittoreTabella t(r, d);
    PerOgniNodo(primo, p.NumeroNodi, r.passoSezioni, [&](int i) {
      std::optional<ValoriRiga> v = RigaSezione(k, i, w, q);
      if (!v) return;
      // Runs after the row is filled from the records and before it is written. The stress tables
      // use it to set the limits, which RigaSezione leaves at 0, and the steel wall to replace Mu.
      ritocca(*v);
      t.Riga(*v);
    });
  });
}

void TabellePassi(RelazioneQOR& r, Verifica q, void (RelazioneQOR::*legenda)(), void (RelazioneQOR::*muro)(int),
                  const TabellaVerifica& d) {
  // For tables that need no change to their rows; the empty function keeps a single body for both
  // forms.
  TabellePassi(r, q, legenda, muro, d, [](ValoriRiga&) {});
}

// The stem's sections 1 to its base (never its top) of step `passo`, every
// passoSezioni, per metre of stem.
template <class Ritocca>
void TabellaMuroPasso(RelazioneQOR& r, int passo, Verifica q, const TabellaVerifica& d, Ritocca&& ritocca) {
  // Besides the missing stem this refuses a step outside the list before GetIntervalloNodi is
  // asked for its sections. It returns before the writer exists, so nothing at all is printed.
  if (!ConMuro() || passo < 0 || passo >= NumeroPassiRelazione()) return;
  std::int32_t primo = 0, ultimo = 0;
  GetIntervalloNodi(passo, 1, primo, ultimo);
  ScrittoreTabella t(r, d);
  PerOgniNodo(primo, ultimo, r.passoSezioni, [&](int i) {
    // The weight of 1 leaves the stem's forces per metre, whereas the wall table of the same step
    // is scaled to the spacing. M in the two tables is therefore not directly comparable where
    // they meet at the base.
    std::optional<ValoriRiga> v = RigaSezione(passo, i, 1.0, q);
    if (!v) return;
    ritocca(*v);
    t.Riga(*v);
  });
}

void TabellaMuroPasso(RelazioneQOR& r, int passo, Verifica q, const TabellaVerifica& d) {
  TabellaMuroPasso(r, passo, q, d, [](ValoriRiga&) {});
}

// One table of the records, none when there is none.
template <class R>
void TabellaCritiche(RelazioneQOR& r, const TabellaVerifica& d, const std::vector<R>& critiche) {
  // Returning before the writer is created is what prevents a table made of header and units rows
  // alone.
  if (critiche.empty()) return;
  ScrittoreTabella t(r, d);
  for (const R& c : critiche) t.Riga(RigaCritica(c));
}

// The envelope rows at the levels 0, N, 2N, ... (N = passoSezioni), each
// from the at-depth finder `trova`(level); "--" where it finds nothing.
template <class R, class Trova>
void TabellaInviluppo(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli, Trova&& trova) {
  ScrittoreTabella t(r, d);
  PerOgniNodo(0, n, r.passoSezioni, [&](int i) {
    const std::optional<R> c = trova(livelli[i]);
    // Without a section the row starts from the defaults and is flagged vuota, which turns the
    // cells taken from a section into "--". Without the flag its zeros would read as computed
    // results.
    ValoriRiga v = c ? RigaCritica(*c) : ValoriRiga{};
    // The ordinate and the height come from the level for found sections too, overwriting those of
    // the record. The row thus shows the level asked for, even if the finder took a section near
    // it, and the stretch rule in the writer works on the same levels.
    v.y = livelli[i];
    v.h = SpessoreMuro(v.y);
    v.vuota = !c;
    t.Riga(v);
  });
}

void InviluppoFlessione(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli) {
  // The finder gets the level alone, without being told stem or wall. What makes this a stem or a
  // wall table is the list of levels and the descriptor the caller passes.
  TabellaInviluppo<FLESSIONE_CRITICA>(r, d, n, livelli, [&](double y) { return r.TrovaFlessioneAQuota(y); });
}

// The critical section of every step that has one, by the per-step finder
// `trova`(step).
template <class R, class Trova>
std::vector<R> CritichePerPasso(Trova&& trova) {
  // Results stay in step order. No filter is applied, so choosing the steps is left entirely to
  // the finder, which returns nothing for a step it does not take; that is also why the list may
  // be shorter than the number of steps.
  std::vector<R> critiche;
  PerOgniPasso(FiltroPassi::Nessuno, [&](int k) {
    if (const std::optional<R> c = trova(k)) critiche.push_back(*c);
  });
  return critiche;
}

std::vector<FLESSIONE_CRITICA> FlessioniPerPasso(const RelazioneQOR& r, int muro) {
  return CritichePerPasso<FLESSIONE_CRITICA>([&](int k) { return r.TrovaFlessioneCritica(muro, k); });
}

// The critical shear section of every ultimate step that has one (the
// finders take no service step, nor one that the checks skipped).
std::vector<TAGLIO_CRITICO> TagliPerPasso(const RelazioneQOR& r, int muro) {
  return CritichePerPasso<TAGLIO_CRITICO>([&](int k) { return r.TrovaTaglioCritico(muro, k); });
}

// A table of one row, or none at all without a record.
template <class R>
void TabellaInviluppoCritica(RelazioneQOR& r, const TabellaVerifica& d, const std::optional<R>& c) {
  // Prints nothing for an empty result, as the bending views want; the shear views use the form
  // below, which leaves a visible empty table.
  if (!c) return;
  ScrittoreTabella t(r, d);
  t.Riga(RigaCritica(*c));
}

// A table of one row, or its header and units rows alone without a record.
template <class R>
void TabellaInviluppoCriticaSempre(RelazioneQOR& r, const TabellaVerifica& d, const std::optional<R>& c) {
  ScrittoreTabella t(r, d);
  if (c) t.Riga(RigaCritica(*c));
}

// ---- Legends

constexpr std::string_view kDidascaliaIt = "{\\i Simbologia adottata}";
constexpr std::string_view kDidascaliaEn = "{\\i Adopted simbols}";
// The blank after \par ends the RTF control word, so text written next, even if it starts with a
// letter, cannot be read as part of the word.
constexpr std::string_view kChiusura = "}\\par ";

constexpr RigaLegenda kLegendaPaliIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par A{\\sub f}\\tab area di armatura del palo espressa in ", AREA},
    {"\\par A{\\sub fi}, A{\\sub fs}\\tab Area ferri lato valle e monte nel muro, espresse in ", AREA},
    {"\\par M\\tab momento flettente agente sul palo espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale agente sul palo espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par N{\\sub u}\\tab sforzo normale ultimo di riferimento espresso in ", FORZA1},
    {"\\par Fs\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaPaliEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top, in ", LUNG1},
    {"\\par A{\\sub f}\\tab reinforcing area piles in ", AREA},
    {"\\par A{\\sub fi}, A{\\sub fs}\\tab top and down reinforcement area wall in ", AREA},
    {"\\par M\\tab bending moment acting on the pile in ", MOMENTO},
    {"\\par N\\tab axial force acting on the pile in ", FORZA1, " (positive if compressive)"},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par N{\\sub u}\\tab ultimate axial force in ", FORZA1},
    {"\\par Fs\\tab safety coefficient (ratio between ultimate and sercive condition)"}};
// Zero-based position of the row on the stem's bars in both language lists: n°, Y, A{\sub f}, then
// this one. It is passed with !ConMuro() so that the row is left out without a stem. A row
// inserted above it must move this number, and the two lists must stay aligned up to it.
constexpr std::size_t kRigaMuroPali = 3;

constexpr RigaLegenda kLegendaMicropaliIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par Afi, Afs\\tab Area ferri lato valle e monte, espresse in ", AREA},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par N{\\sub u}\\tab sforzo normale ultimo di riferimento espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaMicropaliEn[] = {
    {"\\par n°\\tab section identification number"},
    {"\\par Y\\tab ordinate of the section with origin reference at the top in ", LUNG1},
    {"\\par Afi, Afs\\tab top and down reinforcement area in ", AREA},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par N\\tab axial force in ", FORZA1, " (positive if compressive)"},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par N{\\sub u}\\tab ultimate axial force in ", FORZA1},
    {"\\par FS\\tab safety factor (ultimate/service)"}};
// The same device for the micropiles, whose legend has no bar area of its own: the stem's row
// follows n° and Y and so has index 2.
constexpr std::size_t kRigaMuroMicropali = 2;

constexpr RigaLegenda kLegendaSettoIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par A{\\sub fs}\\tab area di armatura superiore espressa in ", AREA},
    {"\\par A{\\sub fi}\\tab area di armatura inferiore espressa in ", AREA},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par N{\\sub u}\\tab sforzo normale ultimo di riferimento espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaSettoEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference at the top in ", LUNG1},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par A{\\sub fs}\\tab top reinforcement area in ", AREA},
    {"\\par A{\\sub fi}\\tab down reinforcement area in ", AREA},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par N\\tab axial force in ", FORZA1, " (positive if compressive)"},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par N{\\sub u}\\tab ultimate axial force in ", FORZA1},
    {"\\par FS\\tab safety factor (ultimate/service)"}};

constexpr RigaLegenda kLegendaAcciaioIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaAcciaioEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top of the wall in ", LUNG1},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par FS\\tab safety factor (ultimate/service)"}};

constexpr RigaLegenda kLegendaTaglioPaliIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa, espressa in ", LUNG1},
    {"\\par A{\\sub sw}\\tab area dell'armatura trasversale, espressa in ", AREA},
    {"\\par s\\tab interasse tra due armature trasversali consecutive, espressa in ", LUNG2},
    {"\\par A{\\sub sag}\\tab area armatura sagomati, espressa in ", AREA},
    {"\\par V{\\sub Ed}\\tab taglio agente sul palo, espresso in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab taglio resistente, espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto tra V{\\sub Rd}/ V{\\sub Ed})"},
    {"\\par cotgθ\\tab inclinazione delle bielle compresse, θ\\tab inclinazione dei puntoni di "
     "calcestruzzo"}};
constexpr RigaLegenda kLegendaTaglioPaliEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par Y\\tab ordinate of the section with reference to the top, in ", LUNG1},
    {"\\par A{\\sub sw}\\tab area dell'armatura trasversale, espressa in ", AREA},
    {"\\par s\\tab interasse tra due armature trasversali consecutive, espressa in ", LUNG2},
    {"\\par A{\\sub sag}\\tab area armatura sagomati, espressa in ", AREA},
    {"\\par V{\\sub Ed}\\tab shear force acting on the pile in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab shear resistance in ", FORZA1},
    {"\\par FS\\tab shear safety factor (V{\\sub Rd}/ V{\\sub Ed})"}};
// The bent-bar row, which concerns the stem, is sixth in both language lists, hence index 5. The
// rows n°, type, Y, stirrup area and spacing come before it and have to keep that count.
constexpr std::size_t kRigaSagomatiPali = 5;

constexpr RigaLegenda kLegendaTaglioMicropaliIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa, espressa in ", LUNG1},
    {"\\par A{\\sub sag}\\tab area armatura sagomati, in ", AREA},
    {"\\par V{\\sub Ed}\\tab taglio agente sul palo, espresso in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab taglio resistente, espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza a taglio (V{\\sub Rd}/V{\\sub Ed})"}};
constexpr RigaLegenda kLegendaTaglioMicropaliEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top, in ", LUNG1},
    {"\\par A{\\sub sag}\\tab area armatura sagomati, in ", AREA},
    {"\\par V{\\sub Ed}\\tab shear force acting on the pile in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab shear resistance in ", FORZA1},
    {"\\par FS\\tab shear safety factor (V{\\sub Rd}/V{\\sub Ed})"}};
// Third row in both lists, after n° and Y. It differs from kRigaSagomatiPali because this legend
// has no rows for type, stirrups or spacing.
constexpr std::size_t kRigaSagomatiMicropali = 2;

constexpr RigaLegenda kLegendaTaglioSettoIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par A{\\sub sw}\\tab area dell'armatura trasversale, espressa in ", AREA},
    {"\\par s\\tab interasse tra due armature trasversali consecutive, espressa in ", LUNG2},
    {"\\par V{\\sub Ed}\\tab taglio agente sul setto, espresso in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab taglio resistente, espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza a taglio (V{\\sub Rd}/V{\\sub Ed})"},
    {"\\par cotgθ\\tab inclinazione delle bielle compresse, θ\\tab inclinazione dei puntoni di "
     "calcestruzzo"}};
constexpr RigaLegenda kLegendaTaglioSettoEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference at the top in ", LUNG1},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par A{\\sub sw}\\tab area dell'armatura trasversale, espressa in ", AREA},
    {"\\par s\\tab interasse tra due armature trasversali consecutive, espressa in ", LUNG2},
    {"\\par V{\\sub Ed}\\tab shear force acting in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab shear strength in ", FORZA1},
    {"\\par FS\\tab shear safety factor (V{\\sub Rd}/V{\\sub Ed})"}};

constexpr RigaLegenda kLegendaTaglioAcciaioIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par V{\\sub Ed}\\tab taglio agente espresso in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab taglio resistente, espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza a taglio"}};
constexpr RigaLegenda kLegendaTaglioAcciaioEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top of the wall in ", LUNG1},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par Af\\tab area sezione reagente a taglio, espressa in ", AREA},
    {"\\par V{\\sub Ed}\\tab shear force acting on the pile in ", FORZA1},
    {"\\par V{\\sub Rd}\\tab shear resistance in ", FORZA1},
    {"\\par FS\\tab shear safety factor (V{\\sub Rd}/ V{\\sub Ed})"}};

// The English groups of the diaphragm and steel shear legends close
// without the blank.
constexpr std::string_view kChiusuraStretta = "}\\par";

// The micropile tube's steel area (cm²) from its diameter and thickness (mm);
// no number (printed "--") for a tube without a bore, whose formula gives
// the area of no section.
double AreaTubolare() {
  // The validity test comes before the formula because a wall thicker than the radius makes d - 2t
  // negative, and its square would still give a figure that looks like an area.
  if (!OpzioniArmature.IsTuboValido()) return std::numeric_limits<double>::quiet_NaN();
  const double d = 0.1 * OpzioniArmature.diametroTubolare;
  const double t = 0.1 * OpzioniArmature.spessoreTubolare;
  // Area of a ring, outer circle less bore. A 200 mm tube 10 mm thick has d = 20 and t = 1, so
  // 0.785 × (400 - 324) gives about 59.7 cm².
  return std::numbers::pi * 0.25 * (d * d - (d - 2 * t) * (d - 2 * t));
}

// A size of the wall's section as the legends state it: none (printed
// "--") when the section's rule refuses it, since the checks then took no
// section and a refused size may be negative.
double MisuraSezioneVerificata(double v) {
  // The value is computed by the caller before this test, and that does no harm as it is merely
  // discarded. A NaN that comes in, as from AreaTubolare, passes through unchanged and prints the
  // same dash.
  return ImpedimentoParatia() ? std::numeric_limits<double>::quiet_NaN() : v;
}

}  // namespace

// Gives other code one list of every descriptor, so that rules such as equal counts of letters,
// widths and columns can be tested over all of them. The array is static, so the returned span
// stays valid after the call. A new descriptor has to be added here by hand, each [0] and [1]
// layout on its own line.
std::span<const TabellaVerifica* const> TabelleVerifica() {
  static const TabellaVerifica* const kTutte[] = {&kFlessionePali.passi,
                                                  &kFlessionePali.critiche,
                                                  &kFlessionePali.inviluppo,
                                                  &kFlessionePali.inviluppoCritiche,
                                                  &kFlessioneMicropali.passi,
                                                  &kFlessioneMicropali.critiche,
                                                  &kFlessioneMicropali.inviluppo,
                                                  &kFlessioneMicropali.inviluppoCritiche,
                                                  &kFlessioneSetto.passi,
                                                  &kFlessioneSetto.critiche,
                                                  &kFlessioneSetto.inviluppo,
                                                  &kFlessioneSetto.inviluppoCritiche,
                                                  &kFlessioneAcciaio.passi,
                                                  &kFlessioneAcciaio.critiche,
                                                  &kFlessioneAcciaio.inviluppo,
                                                  &kFlessioneAcciaio.inviluppoCritiche,
                                                  &kFlessioneMuro.passi,
                                                  &kFlessioneMuro.critiche,
                                                  &kFlessioneMuro.inviluppo,
                                                  &kFlessioneMuro.inviluppoCritiche,
                                                  &kTaglioPali.passi,
                                                  &kTaglioPali.critiche,
                                                  &kTaglioPali.inviluppo,
                                                  &kTaglioPali.inviluppoCritiche,
                                                  &kTaglioMicropali.passi,
                                                  &kTaglioMicropali.critiche,
                                                  &kTaglioMicropali.inviluppo,
                                                  &kTaglioMicropali.inviluppoCritiche,
                                                  &kTaglioSetto.passi,
                                                  &kTaglioSetto.critiche,
                                                  &kTaglioSetto.inviluppo,
                                                  &kTaglioSetto.inviluppoCritiche,
                                                  &kTaglioAcciaio.passi,
                                                  &kTaglioAcciaio.critiche,
                                                  &kTaglioAcciaio.inviluppo,
                                                  &kTaglioAcciaio.inviluppoCritiche,
                                                  &kTaglioMuro.passi,
                                                  &kTaglioMuro.critiche,
                                                  &kTaglioMuro.inviluppo,
                                                  &kTaglioMuro.inviluppoCritiche,
                                                  &kTensioniPali.passi[0],
                                                  &kTensioniPali.passi[1],
                                                  &kTensioniPali.critiche[0],
                                                  &kTensioniPali.critiche[1],
                                                  &kTensioniPali.inviluppo[0],
                                                  &kTensioniPali.inviluppo[1],
                                                  &kTensioniPali.inviluppoCritiche[0],
                                                  &kTensioniPali.inviluppoCritiche[1],
                                                  &kTensioniSetto.passi[0],
                                                  &kTensioniSetto.passi[1],
                                                  &kTensioniSetto.critiche[0],
                                                  &kTensioniSetto.critiche[1],
                                                  &kTensioniSetto.inviluppo[0],
                                                  &kTensioniSetto.inviluppo[1],
                                                  &kTensioniSetto.inviluppoCritiche[0],
                                                  &kTensioniSetto.inviluppoCritiche[1],
                                                  &kTensioniMuro.passi[0],
                                                  &kTensioniMuro.passi[1],
                                                  &kTensioniMuro.critiche[0],
                                                  &kTensioniMuro.critiche[1],
                                                  &kTensioniMuro.inviluppo[0],
                                                  &kTensioniMuro.inviluppo[1],
                                                  &kTensioniMuro.inviluppoCritiche[0],
                                                  &kTensioniMuro.inviluppoCritiche[1],
                                                  &kTensioniMicropali.passi,
                                                  &kTensioniMicropali.critiche,
                                                  &kTensioniMicropali.inviluppo,
                                                  &kTensioniMicropali.inviluppoCritiche,
                                                  &kTensioniAcciaio.passi,
                                                  &kTensioniAcciaio.critiche,
                                                  &kTensioniAcciaio.inviluppo,
                                                  &kTensioniAcciaio.inviluppoCritiche,
                                                  &kFessurazioneMuro,
                                                  &kFessurazione.passi,
                                                  &kFessurazione.critiche,
                                                  &kFessurazione.inviluppo,
                                                  &kFessurazione.inviluppoCritiche};
  return kTutte;
}

namespace {

// The stem's stored checks that the bars or materials as they now stand no
// longer fit print "--": the legend says why.
void AvvisoMuroSospeso(RelazioneQOR& r) {
  // Written by the pile and micropile legends, the ones that introduce stem tables. It says
  // nothing when there is no stem or when the stored stem checks still apply.
  if (!ConMuro() || !VerificheMuroSospese()) return;
  // Unknown, the basis names no change of the bars or materials.
  if (Archivio.verifiche.muro.baseIgnota) {
    r.Scrivi(r.Inglese() ? "\\par What the stem wall checks stored with the results were computed for could not be "
                           "read: they are shown as not computed (--)."
                         : "\\par Non è stato possibile leggere per quali armature e materiali sono state calcolate "
                           "le verifiche del muro memorizzate con i risultati: sono indicate come non calcolate (--).");
    // The two messages exclude each other: one says the basis of the stored checks cannot be read,
    // the other that it is known and no longer matches. Without this return both would be printed.
    return;
  }
  r.Scrivi(r.Inglese() ? "\\par The stem wall checks stored with the results no longer hold for the bars and materials "
                         "as they now stand: the stem sections they no longer fit are shown as not computed (--)."
                       : "\\par Le verifiche del muro memorizzate con i risultati non valgono più per le armature e i "
                         "materiali attuali: le sezioni del muro a cui non corrispondono sono indicate come non "
                         "calcolate (--).");
}

}  // namespace

// ---- Bending legends

void RelazioneQOR::StampaLegendaFlessionePali() {
  // Both language lists are shortened by the same condition and index, and ScriviLegenda receives
  // the pair. The row on the stem's bars goes when there is no stem, so the legend explains no
  // symbol that the tables do not use.
  const auto it = RigheLegenda(kLegendaPaliIt, !ConMuro(), kRigaMuroPali);
  const auto en = RigheLegenda(kLegendaPaliEn, !ConMuro(), kRigaMuroPali);
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
  AvvisoMuroSospeso(*this);
  // The stem's sections are strips one metre wide.
  if (ConMuro())
    ScriviF(Inglese() ? FormatoF<std::string, std::string>("\\par Section height wall:\\tab B = %s %s\\par ")
                      : FormatoF<std::string, std::string>("\\par Larghezza sezione muro:\\tab B = %s %s\\par "),
            FormatInUnit(100.0, LUNG2, 2), UnitSymbol(LUNG2));
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaFlessioneMicropali() {
  const auto it = RigheLegenda(kLegendaMicropaliIt, !ConMuro(), kRigaMuroMicropali);
  const auto en = RigheLegenda(kLegendaMicropaliEn, !ConMuro(), kRigaMuroMicropali);
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
  AvvisoMuroSospeso(*this);
  // Goes through MisuraSezioneVerificata as well as AreaTubolare: the first gives a dash when the
  // whole section was refused, the second when the tube itself has no bore.
  const std::string area = FormatInUnit(MisuraSezioneVerificata(AreaTubolare()), AREA, 2);
  if (Inglese()) {
    ScriviF("\\par Tubular section area %s %s", area, UnitLabel(AREA));
  } else {
    // The tab stops set here hold until EndTab below, which must be reached on every path of this
    // branch, or later text would keep them.
    BeginTab(0, {50, 70, 90});
    ScriviF("\\par Area della sezione del tubolare\\tab\\tab %s\\tab %s", area, UnitLabel(AREA));
    // The class and modulus are stated when the tube alone carries the load, the case in which the
    // check depends on them.
    if (OpzioniArmature.verificaMicropali == 1) {
      Scrivi("\\par Sezione resistente:\\tab SOLO TUBOLARE");
      // Worked on a copy: the legend must not change the model.
      TIPOLOGIA_PARATIA tipologia = Tipologia;
      std::int32_t classe = 0;
      double modulo = 0;
      // Returns its results through the two pointers, which start at 0. The modulus printed below
      // is the one computed here; the word beside it is chosen separately.
      tipologia.CalcolaResistenzaTubolare(&classe, &modulo);
      ScriviF("\\par Sezione in classe di resistenza\\tab %d", int(classe));
      // Sections above class 2 cannot develop their full plastic moment, so class 3 reads ELASTICO
      // whatever the option says. Class 1 or 2 reads PLASTICO unless moduloResistenza is 1, which
      // asks for the elastic modulus.
      const bool elastico = classe > 2 || OpzioniArmature.moduloResistenza == 1;
      ScriviF("\\par Modulo di resistenza\\tab %s\\tab %s\\tab %s", std::string(elastico ? "ELASTICO" : "PLASTICO"),
              FormatInUnit(modulo, WRES, 2), UnitLabel(WRES));
    }
    EndTab();
  }
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaFlessioneSetto() {
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, kLegendaSettoIt, kLegendaSettoEn, kChiusura);
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaFlessioneAcciaio() {
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, kLegendaAcciaioIt, kLegendaAcciaioEn, kChiusura);
  // The area is scaled by the same effective spacing as the forces in the per-step tables, so that
  // the section stated here and the moments below refer to the same width.
  ScriviF(Inglese() ? FormatoF<std::string, std::string>(
                          "\\par The bending check considers a section of area A = %s %s\\par \\par ")
                    : FormatoF<std::string, std::string>(
                          "\\par La verifica a flessione è stata eseguita considerando una sezione di area A = %s "
                          "%s\\par \\par "),
          FormatInUnit(MisuraSezioneVerificata(Tipologia.GetInterasseEffettivo() * Tipologia.area), AREA, 2),
          UnitSymbol(AREA));
}

// ---- Bending of the wall

namespace {

// The views of a pile or micropile family, the stem's table before the
// wall's: the legend `legenda` writes, then the tables of family `f`.
using Legenda = void (RelazioneQOR::*)();

// Order of output: legend, stem table, wall table. The stem's member tests for a stem itself, so
// this function serves walls with and without one, and the legend is written even if neither table
// has rows.
void FlessioneCriticheConMuro(RelazioneQOR& r, Legenda legenda, const TabelleFamiglia& f) {
  (r.*legenda)();
  r.StampaFlessioneMuroCritiche();
  TabellaCritiche(r, f.critiche, FlessioniPerPasso(r, 0));
}

void FlessioneInviluppoConMuro(RelazioneQOR& r, Legenda legenda, const TabelleFamiglia& f, int n,
                               const double* livelli) {
  (r.*legenda)();
  r.StampaFlessioneMuroInviluppo();
  // n and livelli describe the wall's levels. The stem's envelope printed just before ignores them
  // and asks QuoteInviluppo for its own.
  InviluppoFlessione(r, f.inviluppo, n, livelli);
}

void FlessioneInviluppoCriticheConMuro(RelazioneQOR& r, Legenda legenda, const TabelleFamiglia& f) {
  (r.*legenda)();
  r.StampaFlessioneMuroInviluppoCritiche();
  // Step -1 asks the finder for the worst section over all the steps it admits, in place of one
  // step; 0 selects the wall.
  TabellaInviluppoCritica(r, f.inviluppoCritiche, r.TrovaFlessioneCritica(0, -1));
}

}  // namespace

void RelazioneQOR::StampaFlessionePali() {
  // All the per-step members have this shape: kind of check, legend, stem member and descriptor.
  // The legend and the stem table must be those of the same kind of check as the first argument,
  // which decides the steps and the safety factor.
  TabellePassi(*this, Verifica::Flessione, &RelazioneQOR::StampaLegendaFlessionePali,
               &RelazioneQOR::StampaFlessioneMuro, kFlessionePali.passi);
}

void RelazioneQOR::StampaFlessionePaliCritiche() {
  FlessioneCriticheConMuro(*this, &RelazioneQOR::StampaLegendaFlessionePali, kFlessionePali);
}

void RelazioneQOR::StampaFlessionePaliInviluppo(int n, const double* livelli) {
  FlessioneInviluppoConMuro(*this, &RelazioneQOR::StampaLegendaFlessionePali, kFlessionePali, n, livelli);
}

void RelazioneQOR::StampaFlessionePaliInviluppoCritiche() {
  FlessioneInviluppoCriticheConMuro(*this, &RelazioneQOR::StampaLegendaFlessionePali, kFlessionePali);
}

void RelazioneQOR::StampaFlessioneMicropali() {
  TabellePassi(*this, Verifica::Flessione, &RelazioneQOR::StampaLegendaFlessioneMicropali,
               &RelazioneQOR::StampaFlessioneMuro, kFlessioneMicropali.passi);
}

void RelazioneQOR::StampaFlessioneMicropaliCritiche() {
  FlessioneCriticheConMuro(*this, &RelazioneQOR::StampaLegendaFlessioneMicropali, kFlessioneMicropali);
}

void RelazioneQOR::StampaFlessioneMicropaliInviluppo(int n, const double* livelli) {
  FlessioneInviluppoConMuro(*this, &RelazioneQOR::StampaLegendaFlessioneMicropali, kFlessioneMicropali, n, livelli);
}

void RelazioneQOR::StampaFlessioneMicropaliInviluppoCritiche() {
  FlessioneInviluppoCriticheConMuro(*this, &RelazioneQOR::StampaLegendaFlessioneMicropali, kFlessioneMicropali);
}

void RelazioneQOR::StampaFlessioneSetto() {
  // TabellePassi needs a stem member in its signature, but calls it for piles and micropiles
  // alone, so for this wall type it is not used.
  TabellePassi(*this, Verifica::Flessione, &RelazioneQOR::StampaLegendaFlessioneSetto,
               &RelazioneQOR::StampaFlessioneMuro, kFlessioneSetto.passi);
}

void RelazioneQOR::StampaFlessioneSettoCritiche() {
  // The legend comes out even when no step has a critical section; in that case TabellaCritiche
  // adds nothing below it. The steel wall's version looks for the records first and then prints
  // neither.
  StampaLegendaFlessioneSetto();
  TabellaCritiche(*this, kFlessioneSetto.critiche, FlessioniPerPasso(*this, 0));
}

void RelazioneQOR::StampaFlessioneSettoInviluppo(int n, const double* livelli) {
  StampaLegendaFlessioneSetto();
  InviluppoFlessione(*this, kFlessioneSetto.inviluppo, n, livelli);
}

void RelazioneQOR::StampaFlessioneSettoInviluppoCritiche() {
  // Searched before anything is written, so that without a result the legend is left out along
  // with the table.
  const std::optional<FLESSIONE_CRITICA> f = TrovaFlessioneCritica(0, -1);
  if (!f) return;
  StampaLegendaFlessioneSetto();
  TabellaInviluppoCritica(*this, kFlessioneSetto.inviluppoCritiche, f);
}

void RelazioneQOR::StampaFlessioneAcciaio() {
  // Every row shows the section's own ultimate moment.
  TabellePassi(*this, Verifica::Flessione, &RelazioneQOR::StampaLegendaFlessioneAcciaio,
               &RelazioneQOR::StampaFlessioneMuro, kFlessioneAcciaio.passi,
               [](ValoriRiga& v) { v.mu = Tipologia.momentoUltimo; });
}

void RelazioneQOR::StampaFlessioneAcciaioCritiche() {
  // Collected once and used twice, for the test and for the table, so the search over the steps is
  // not repeated.
  const std::vector<FLESSIONE_CRITICA> critiche = FlessioniPerPasso(*this, 0);
  if (critiche.empty()) return;
  StampaLegendaFlessioneAcciaio();
  TabellaCritiche(*this, kFlessioneAcciaio.critiche, critiche);
}

void RelazioneQOR::StampaFlessioneAcciaioInviluppo(int n, const double* livelli) {
  StampaLegendaFlessioneAcciaio();
  InviluppoFlessione(*this, kFlessioneAcciaio.inviluppo, n, livelli);
}

void RelazioneQOR::StampaFlessioneAcciaioInviluppoCritiche() {
  const std::optional<FLESSIONE_CRITICA> f = TrovaFlessioneCritica(0, -1);
  if (!f) return;
  StampaLegendaFlessioneAcciaio();
  TabellaInviluppoCritica(*this, kFlessioneAcciaio.inviluppoCritiche, f);
}

// ---- Bending of the stem wall

void RelazioneQOR::StampaFlessioneMuro(int passo) {
  TabellaMuroPasso(*this, passo, Verifica::Flessione, kFlessioneMuro.passi);
}

void RelazioneQOR::StampaFlessioneMuroCritiche() {
  if (!ConMuro()) return;
  TabellaCritiche(*this, kFlessioneMuro.critiche, FlessioniPerPasso(*this, 1));
}

void RelazioneQOR::StampaFlessioneMuroInviluppo() {
  if (!ConMuro()) return;
  // Held in a local because InviluppoFlessione reads the levels through a bare pointer: the list
  // must outlive the call. The 1 asks for the stem's levels.
  const ListaQuote livelli = QuoteInviluppo(1);
  InviluppoFlessione(*this, kFlessioneMuro.inviluppo, livelli.Conta(), livelli.Dati());
}

void RelazioneQOR::StampaFlessioneMuroInviluppoCritiche() {
  if (!ConMuro()) return;
  TabellaInviluppoCritica(*this, kFlessioneMuro.inviluppoCritiche, TrovaFlessioneCritica(1, -1));
}

// ---- Shear legends

namespace {

// The stem's sentence of the pile and micropile shear legends.
void FraseTaglioMuro(RelazioneQOR& r, std::string_view fine) {
  // Leaves the end of the paragraph to the caller through `fine`: the pile legend passes nothing,
  // the micropile one closes it. The width is the one-metre strip, 100 in centimetres, converted
  // to the report's unit.
  r.ScriviF(r.Inglese() ? FormatoF<std::string, std::string, std::string>(
                              "\\par The shear check of the stem wall considers a rectangular section of width B = %s "
                              "%s%s")
                        : FormatoF<std::string, std::string, std::string>(
                              "\\par La verifica a taglio del muro è stata eseguita considerando una sezione "
                              "rettangolare di larghezza B = %s %s%s"),
            FormatInUnit(100.0, LUNG2, 2), UnitSymbol(LUNG2), std::string(fine));
}

}  // namespace

void RelazioneQOR::StampaLegendaTaglioPali() {
  const auto it = RigheLegenda(kLegendaTaglioPaliIt, !ConMuro(), kRigaSagomatiPali);
  const auto en = RigheLegenda(kLegendaTaglioPaliEn, !ConMuro(), kRigaSagomatiPali);
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
  if (ConMuro()) FraseTaglioMuro(*this, "");
  AvvisoMuroSospeso(*this);
  // The circle is checked as the square of side (1 + √2 / 2) times its radius.
  const double lato = (1.0 + std::sqrt(2.0) / 2.0) * Tipologia.diametro * 0.5;
  // A pile with a diameter of 100 gives 1.7071 × 50, a side of about 85.36. The side is replaced
  // by a dash when the section's rule refuses the wall.
  ScriviF(Inglese() ? FormatoF<std::string, std::string>(
                          "\\par The shear check of the pile considers an equivalent square section of side B = %s "
                          "%s\\par ")
                    : FormatoF<std::string, std::string>(
                          "\\par La verifica a taglio del palo è stata eseguita considerando una sezione quadrata "
                          "equivalente di lato B = %s %s\\par "),
          FormatInUnit(MisuraSezioneVerificata(lato), LUNG2, 2), UnitSymbol(LUNG2));
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaTaglioMicropali() {
  const auto it = RigheLegenda(kLegendaTaglioMicropaliIt, !ConMuro(), kRigaSagomatiMicropali);
  const auto en = RigheLegenda(kLegendaTaglioMicropaliEn, !ConMuro(), kRigaSagomatiMicropali);
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
  if (ConMuro()) FraseTaglioMuro(*this, "\\par ");
  AvvisoMuroSospeso(*this);
  Scrivi(Inglese() ? "\\par The shear check of the micropiles considers the resistance of the tube alone. The "
                     "effective area of the check (A{\\sub eff}) is the gross area (A) of the tube multiplied by 2 / π."
                   : "\\par La verifica a taglio sui micropali viene eseguita considerando il solo contributo "
                     "resistente del tubolare. L'area della sezione effetiva di verifica (A{\\sub eff}) viene "
                     "determinata come area lorda (A) della sezione tubolare moltiplicata per 2 / π.");
  // Continues the ring example: 59.7 cm² × 2 / π gives about 38.0 cm². A tube without a bore stays
  // NaN through the product and prints "--".
  const double efficace = MisuraSezioneVerificata(AreaTubolare() * 2.0 / std::numbers::pi);
  ScriviF("\\par A{\\sub eff} = %s %s\\par ", FormatInUnit(efficace, AREA, 2), UnitSymbol(AREA));
}

void RelazioneQOR::StampaLegendaTaglioSetto() {
  // The English version closes the legend without the trailing blank. What follows starts with a
  // backslash in both branches below, which ends the control word just as well.
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, kLegendaTaglioSettoIt, kLegendaTaglioSettoEn,
                Inglese() ? kChiusuraStretta : kChiusura);
  const bool en = Inglese();
  // A T section is described by its web thickness and overall height, the part that resists shear.
  // Other sections are a strip 100 wide, with the thickness scaled by 100 to the same unit as the
  // width.
  if (Tipologia.tipo == PARATIA_T)
    ScriviF(en ? FormatoF<std::string, std::string, std::string, std::string>(
                     "\\par The shear check considers a section B=%s %s and H=%s %s")
               : FormatoF<std::string, std::string, std::string, std::string>(
                     "\\par La verifica a taglio è stata eseguita considerando una sezione B=%s %s e H=%s %s"),
            FormatInUnit(MisuraSezioneVerificata(Tipologia.spessoreAnima), LUNG2, 2), UnitSymbol(LUNG2),
            FormatInUnit(MisuraSezioneVerificata(Tipologia.altezzaT), LUNG2, 2), UnitSymbol(LUNG2));
  else
    ScriviF(en ? FormatoF<std::string, std::string, std::string>(
                     "\\par The shear check considers a section B=100.0 %s and H=%s %s")
               : FormatoF<std::string, std::string, std::string>(
                     "\\par La verifica a taglio è stata eseguita considerando una sezione B=100.0 %s e H=%s %s"),
            UnitSymbol(LUNG2), FormatInUnit(MisuraSezioneVerificata(100.0 * Tipologia.spessore), LUNG2, 2),
            UnitSymbol(LUNG2));
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaTaglioAcciaio() {
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, kLegendaTaglioAcciaioIt, kLegendaTaglioAcciaioEn,
                Inglese() ? kChiusuraStretta : kChiusura);
  // A shear factor of 0 (a damaged or imported file) gives no area.
  const double fattore = Tipologia.fattoreTaglio;
  // Evaluated before the factor is tested, so with a factor of 0 it holds no usable figure. The
  // next line then ignores it and writes the dash; keep the test there if this expression is moved
  // or reused.
  const double resistente = MisuraSezioneVerificata(Tipologia.GetInterasseEffettivo() * Tipologia.area / fattore);
  const std::string area = fattore != 0.0 ? FormatInUnit(resistente, AREA, 2) : std::string(kNonCalcolabile);
  ScriviF(Inglese() ? FormatoF<std::string, std::string>("\\par Shear resisting area A = %s %s\\par \\par ")
                    : FormatoF<std::string, std::string>("\\par Area sezione resistente a taglio A = %s %s\\par \\par "),
          area, UnitSymbol(AREA));
}

// ---- Shear of the wall

namespace {

void InviluppoTaglio(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli) {
  // The shear twin of InviluppoFlessione: levels that no section covers keep their row, with
  // dashes for the section's figures.
  TabellaInviluppo<TAGLIO_CRITICO>(r, d, n, livelli, [&](double y) { return r.TrovaTaglioAQuota(y); });
}

void TaglioCriticheConMuro(RelazioneQOR& r, Legenda legenda, const TabelleFamiglia& f) {
  (r.*legenda)();
  r.StampaTaglioMuroCritiche();
  TabellaCritiche(r, f.critiche, TagliPerPasso(r, 0));
}

void TaglioInviluppoConMuro(RelazioneQOR& r, Legenda legenda, const TabelleFamiglia& f, int n,
                            const double* livelli) {
  (r.*legenda)();
  r.StampaTaglioMuroInviluppo();
  InviluppoTaglio(r, f.inviluppo, n, livelli);
}

void TaglioInviluppoCriticheConMuro(RelazioneQOR& r, Legenda legenda, const TabelleFamiglia& f) {
  (r.*legenda)();
  r.StampaTaglioMuroInviluppoCritiche();
  // Unlike the bending view, the shear view prints its table even without a critical section, as
  // header and units rows. The stem's table before it follows the same rule when there is a stem.
  TabellaInviluppoCriticaSempre(r, f.inviluppoCritiche, r.TrovaTaglioCritico(0, -1));
}

}  // namespace

void RelazioneQOR::StampaTaglioPali() {
  TabellePassi(*this, Verifica::Taglio, &RelazioneQOR::StampaLegendaTaglioPali, &RelazioneQOR::StampaTaglioMuro,
               kTaglioPali.passi);
}

void RelazioneQOR::StampaTaglioPaliCritiche() {
  TaglioCriticheConMuro(*this, &RelazioneQOR::StampaLegendaTaglioPali, kTaglioPali);
}

void RelazioneQOR::StampaTaglioPaliInviluppo(int n, const double* livelli) {
  TaglioInviluppoConMuro(*this, &RelazioneQOR::StampaLegendaTaglioPali, kTaglioPali, n, livelli);
}

void RelazioneQOR::StampaTaglioPaliInviluppoCritiche() {
  TaglioInviluppoCriticheConMuro(*this, &RelazioneQOR::StampaLegendaTaglioPali, kTaglioPali);
}

void RelazioneQOR::StampaTaglioMicropali() {
  TabellePassi(*this, Verifica::Taglio, &RelazioneQOR::StampaLegendaTaglioMicropali, &RelazioneQOR::StampaTaglioMuro,
               kTaglioMicropali.passi);
}

void RelazioneQOR::StampaTaglioMicropaliCritiche() {
  TaglioCriticheConMuro(*this, &RelazioneQOR::StampaLegendaTaglioMicropali, kTaglioMicropali);
}

void RelazioneQOR::StampaTaglioMicropaliInviluppo(int n, const double* livelli) {
  TaglioInviluppoConMuro(*this, &RelazioneQOR::StampaLegendaTaglioMicropali, kTaglioMicropali, n, livelli);
}

void RelazioneQOR::StampaTaglioMicropaliInviluppoCritiche() {
  TaglioInviluppoCriticheConMuro(*this, &RelazioneQOR::StampaLegendaTaglioMicropali, kTaglioMicropali);
}

void RelazioneQOR::StampaTaglioSetto() {
  TabellePassi(*this, Verifica::Taglio, &RelazioneQOR::StampaLegendaTaglioSetto, &RelazioneQOR::StampaTaglioMuro,
               kTaglioSetto.passi);
}

void RelazioneQOR::StampaTaglioSettoCritiche() {
  // The records are looked up before the legend, so a strip wall without any critical shear
  // section prints nothing here. The pile and micropile versions write their legend in any case.
  const std::vector<TAGLIO_CRITICO> critiche = TagliPerPasso(*this, 0);
  if (critiche.empty()) return;
  StampaLegendaTaglioSetto();
  TabellaCritiche(*this, kTaglioSetto.critiche, critiche);
}

void RelazioneQOR::StampaTaglioSettoInviluppo(int n, const double* livelli) {
  StampaLegendaTaglioSetto();
  InviluppoTaglio(*this, kTaglioSetto.inviluppo, n, livelli);
}

void RelazioneQOR::StampaTaglioSettoInviluppoCritiche() {
  // No test for an empty result: legend and table header are written regardless, and
  // TabellaInviluppoCriticaSempre adds the row if there is one.
  const std::optional<TAGLIO_CRITICO> t = TrovaTaglioCritico(0, -1);
  StampaLegendaTaglioSetto();
  TabellaInviluppoCriticaSempre(*this, kTaglioSetto.inviluppoCritiche, t);
}

void RelazioneQOR::StampaTaglioAcciaio() {
  TabellePassi(*this, Verifica::Taglio, &RelazioneQOR::StampaLegendaTaglioAcciaio, &RelazioneQOR::StampaTaglioMuro,
               kTaglioAcciaio.passi);
}

void RelazioneQOR::StampaTaglioAcciaioCritiche() {
  // A wall of the generic type has no critical shear table. The test stands ahead of the search,
  // so its legend is omitted too.
  if (Tipologia.tipo == PARATIA_GENERICA) return;
  const std::vector<TAGLIO_CRITICO> critiche = TagliPerPasso(*this, 0);
  if (critiche.empty()) return;
  StampaLegendaTaglioAcciaio();
  TabellaCritiche(*this, kTaglioAcciaio.critiche, critiche);
}

void RelazioneQOR::StampaTaglioAcciaioInviluppo(int n, const double* livelli) {
  StampaLegendaTaglioAcciaio();
  InviluppoTaglio(*this, kTaglioAcciaio.inviluppo, n, livelli);
}

void RelazioneQOR::StampaTaglioAcciaioInviluppoCritiche() {
  const std::optional<TAGLIO_CRITICO> t = TrovaTaglioCritico(0, -1);
  StampaLegendaTaglioAcciaio();
  TabellaInviluppoCriticaSempre(*this, kTaglioAcciaio.inviluppoCritiche, t);
}

// ---- Shear of the stem wall

void RelazioneQOR::StampaTaglioMuro(int passo) {
  // Tested here although TabellaMuroPasso tests it again, because the blank paragraph below would
  // otherwise be written for walls without a stem.
  if (!ConMuro()) return;
  Scrivi("\\par ");
  TabellaMuroPasso(*this, passo, Verifica::Taglio, kTaglioMuro.passi);
}

void RelazioneQOR::StampaTaglioMuroCritiche() {
  if (!ConMuro()) return;
  TabellaCritiche(*this, kTaglioMuro.critiche, TagliPerPasso(*this, 1));
}

void RelazioneQOR::StampaTaglioMuroInviluppo() {
  if (!ConMuro()) return;
  const ListaQuote livelli = QuoteInviluppo(1);
  // Uses the same at-depth shear finder as the wall; passing the stem's levels is what brings up
  // the stem's sections.
  TabellaInviluppo<TAGLIO_CRITICO>(*this, kTaglioMuro.inviluppo, livelli.Conta(), livelli.Dati(),
                                   [&](double y) { return TrovaTaglioAQuota(y); });
}

void RelazioneQOR::StampaTaglioMuroInviluppoCritiche() {
  if (!ConMuro()) return;
  TabellaInviluppoCriticaSempre(*this, kTaglioMuro.inviluppoCritiche, TrovaTaglioCritico(1, -1));
}

// ---- Stress legends

namespace {

// When a legend line is written.
enum class Quando { Sempre, ConMuro, EdizioniVecchie, EdizioniNuove, Ammissibili };

struct RigaCondizionata {
  // Evaluated when the legend is written, from the global options of that moment; the rows
  // themselves are fixed constants. The two languages share one condition, so they cannot end up
  // with different rows.
  Quando quando;
  RigaLegenda it;
  RigaLegenda en;
};

// The rows under ConMuro explain the stem's symbols, which appear because the stem's tables are
// printed with the pile's. Their order here is the order in the report, as the filter drops rows
// without moving the rest.
constexpr RigaCondizionata kLegendaTensioniPali[] = {
    {Quando::Sempre,
     {"\\par n°\\tab numero d'ordine della sezione"},
     {"\\par n°\\tab identification number of the section"}},
    {Quando::Sempre,
     {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
     {"\\par Y\\tab ordinate of the section with reference to the top, in ", LUNG1}},
    {Quando::Sempre,
     {"\\par Af\\tab area di armatura espressa in ", AREA},
     {"\\par Af\\tab reinforcing area in ", AREA}},
    {Quando::Sempre,
     {"\\par σ{\\sub c}\\tab tensione nel calcestruzzo espressa in ", PRESS1},
     {"\\par σ{\\sub c}\\tab concrete normal stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par σ{\\sub f}\\tab tensione nell'acciaio espressa in ", PRESS1},
     {"\\par σ{\\sub f}\\tab reinforcement stress in ", PRESS1}},
    {Quando::ConMuro,
     {"\\par Afs, Afi\\tab area armatura superiore ed inferiore espressa in ", AREA},
     {"\\par Afs, Afi\\tab top and down reinforcement area in ", AREA}},
    {Quando::ConMuro,
     {"\\par Asw\\tab area armatura sagomati espressa in ", AREA},
     {"\\par Asw\\tab area armatura sagomati espressa in ", AREA}},
    {Quando::ConMuro,
     {"\\par σ{\\sub fi}\\tab tensione nelle armature inferiori espressa in ", PRESS1},
     {"\\par σ{\\sub fi}\\tab down reinforcement stress in ", PRESS1}},
    {Quando::ConMuro,
     {"\\par σ{\\sub fs}\\tab tensione nelle armature superiori espressa in ", PRESS1},
     {"\\par σ{\\sub fs}\\tab top reinforcement stress in ", PRESS1}},
    {Quando::EdizioniVecchie,
     {"\\par τ{\\sub c}\\tab tensione tangenziale nel calcestruzzo espressa in ", PRESS1},
     {"\\par τ{\\sub c}\\tab concrete shear stress in ", PRESS1}},
    {Quando::EdizioniVecchie,
     {"\\par σ{\\sub st}\\tab tensione nelle staffe espressa in ", PRESS1},
     {"\\par σ{\\sub st}\\tab transversal reinforcement stress in ", PRESS1}}};

constexpr RigaCondizionata kLegendaTensioniSetto[] = {
    {Quando::Sempre,
     {"\\par n°\\tab numero d'ordine della sezione"},
     {"\\par n°\\tab identification number of the section"}},
    {Quando::EdizioniNuove,
     {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
     {"\\par Type\\tab Combination/Phase type"}},
    {Quando::Sempre,
     {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
     {"\\par Y\\tab ordinate of the section with reference at the top in ", LUNG1}},
    {Quando::Sempre,
     {"\\par A{\\sub fs}\\tab area di armatura superiore espressa in ", AREA},
     {"\\par A{\\sub fs}\\tab top reinforcement area in ", AREA}},
    {Quando::Sempre,
     {"\\par A{\\sub fi}\\tab area di armatura inferiore espressa in ", AREA},
     {"\\par A{\\sub fi}\\tab down reinforcement area in ", AREA}},
    {Quando::Sempre,
     {"\\par σ{\\sub c}\\tab tensione nel calcestruzzo espressa in ", PRESS1},
     {"\\par σ{\\sub c}\\tab concrete stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par σ{\\sub fs}\\tab tensione nell'acciaio superiore espressa in ", PRESS1},
     {"\\par σ{\\sub fs}\\tab top reinforcement stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par σ{\\sub fi}\\tab tensione nell'acciaio inferiore espressa in ", PRESS1},
     {"\\par σ{\\sub fi}\\tab down reinforcement stress in ", PRESS1}},
    {Quando::Ammissibili,
     {"\\par τ{\\sub c}\\tab tensione tangenziale nel calcestruzzo espressa in ", PRESS1},
     {"\\par τ{\\sub c}\\tab concrete shear stress in ", PRESS1}},
    {Quando::Ammissibili,
     {"\\par σ{\\sub st}\\tab tensione nelle staffe espressa in ", PRESS1},
     {"\\par σ{\\sub st}\\tab transversal reinforcement stress in ", PRESS1}}};

// Compares positions in the list of codes, so it depends on the older editions being numbered up
// to NORMATIVA_DM88_SL. A new edition must get a higher number to count as new.
bool EdizioneVecchia() { return Lavoro.normativa <= NORMATIVA_DM88_SL; }
bool MetodoAmmissibili() { return MetodoVerifica.metodo == 1; }

bool Vale(Quando q) {
  switch (q) {
    case Quando::Sempre: return true;
    case Quando::ConMuro: return ConMuro();
    case Quando::EdizioniVecchie: return EdizioneVecchia();
    case Quando::EdizioniNuove: return !EdizioneVecchia();
    case Quando::Ammissibili: return MetodoAmmissibili();
  }
  // Reached for a value outside the enumeration alone. The switch has no default, so a compiler
  // that warns about unhandled enumerators can point out a condition added without a case.
  return false;
}

void ScriviLegendaCondizionata(RelazioneQOR& r, std::span<const RigaCondizionata> righe) {
  std::vector<RigaLegenda> it;
  std::vector<RigaLegenda> en;
  for (const RigaCondizionata& riga : righe) {
    // A row is kept or dropped for both languages at once, which keeps the two lists equal in
    // length and order for ScriviLegenda.
    if (!Vale(riga.quando)) continue;
    it.push_back(riga.it);
    en.push_back(riga.en);
  }
  ScriviLegenda(r, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
}

// The layout of a stress table: [0] with the shear stresses.
int ChiaveMetodo() { return MetodoAmmissibili() ? 0 : 1; }
// Indexes the same [0] and [1] layouts as ChiaveMetodo but by the age of the code. The two can
// differ, so each view has to keep the key it is written with: a limit-state method under an old
// edition gives 1 by method and 0 by edition.
int ChiaveEdizione() { return EdizioneVecchia() ? 0 : 1; }

// The per-step stress table of each written step, after its sub-heading
// and (piles) the stem's table.
void TensioniPassi(RelazioneQOR& r, void (RelazioneQOR::*legenda)(), const TabellaVerifica& d) {
  // The row adjustment sets the limits of all five stresses from the wall's materials (0) in the
  // row's own step. Rows from RigaSezione carry limits of 0, so without it the judged stresses
  // would be compared with nothing meaningful.
  TabellePassi(r, Verifica::Tensioni, legenda, &RelazioneQOR::StampaTensioniMuro, d,
               [](ValoriRiga& v) { LimitiPasso(v, v.passo, 0); });
}

std::vector<TENSIONI_MASSIME> TensioniPerPasso(const RelazioneQOR& r, int muro) {
  return CritichePerPasso<TENSIONI_MASSIME>([&](int k) { return r.TrovaTensioniMassime(muro, k); });
}

void TabellaTensioniCritiche(RelazioneQOR& r, const TabellaVerifica& d, const std::vector<TENSIONI_MASSIME>& critiche,
                             int muro) {
  if (critiche.empty()) return;
  ScrittoreTabella t(r, d);
  // False because these records keep the ordinate of each stress as its reference; the step, and
  // with it the limits, is the record's own.
  for (const TENSIONI_MASSIME& c : critiche) t.Riga(RigaTensioni(c, muro, false));
}

void TabellaTensioniInviluppo(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli, int muro) {
  ScrittoreTabella t(r, d);
  PerOgniNodo(0, n, r.passoSezioni, [&](int i) {
    // The stress finder returns a record in every case, possibly with no stress in it, so no vuota
    // flag is needed: each missing stress prints its own dash. True means that every stress is
    // judged by the step it was found in.
    ValoriRiga v = RigaTensioni(r.TrovaTensioniAQuota(livelli[i], muro), muro, true);
    // Set after RigaTensioni, which leaves the ordinate at 0. The cells showing the bars at the
    // level, and the writer's stretch lookup, read it too.
    v.y = livelli[i];
    t.Riga(v);
  });
}

// No step admitted: a record of no stress, every cell "--".
TENSIONI_MASSIME TensioniInviluppo(const RelazioneQOR& r, int muro) {
  // Step -1 searches the whole selection. The empty record keeps the one-row table in place when
  // nothing is found, so its stresses and their steps read "--", unlike the bending view, which
  // drops the table.
  return r.TrovaTensioniMassime(muro, -1).value_or(TENSIONI_MASSIME{});
}

void TabellaTensioniInviluppoCritica(RelazioneQOR& r, const TabellaVerifica& d, const TENSIONI_MASSIME& c, int muro) {
  ScrittoreTabella t(r, d);
  t.Riga(RigaTensioni(c, muro, true));
}

}  // namespace

void RelazioneQOR::StampaLegendaTensioniPali() {
  ScriviLegendaCondizionata(*this, kLegendaTensioniPali);
  AvvisoMuroSospeso(*this);
  if (ConMuro())
    ScriviF(Inglese() ? FormatoF<std::string, std::string>("\\par Section height wall:\\tab B = %s %s\\par ")
                      : FormatoF<std::string, std::string>("\\par Larghezza sezione muro:\\tab B = %s %s\\par "),
            FormatInUnit(100.0, LUNG2, 2), UnitSymbol(LUNG2));
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaTensioniSetto() {
  ScriviLegendaCondizionata(*this, kLegendaTensioniSetto);
  Scrivi("\\par ");
}

// ---- Stresses of the wall

void RelazioneQOR::StampaTensioniPali() {
  // The layout follows the check method here, while the other three views of the pile follow the
  // code edition. The extra columns of [0] are the concrete shear stress and the stirrup stress.
  TensioniPassi(*this, &RelazioneQOR::StampaLegendaTensioniPali, kTensioniPali.passi[ChiaveMetodo()]);
}

void RelazioneQOR::StampaTensioniPaliCritiche() {
  StampaLegendaTensioniPali();
  StampaTensioniMuroCritiche();
  TabellaTensioniCritiche(*this, kTensioniPali.critiche[ChiaveEdizione()], TensioniPerPasso(*this, 0), 0);
}

void RelazioneQOR::StampaTensioniPaliInviluppo(int n, const double* livelli) {
  StampaLegendaTensioniPali();
  StampaTensioniMuroInviluppo();
  TabellaTensioniInviluppo(*this, kTensioniPali.inviluppo[ChiaveEdizione()], n, livelli, 0);
}

void RelazioneQOR::StampaTensioniPaliInviluppoCritiche() {
  StampaLegendaTensioniPali();
  StampaTensioniMuroInviluppoCritiche();
  TabellaTensioniInviluppoCritica(*this, kTensioniPali.inviluppoCritiche[ChiaveEdizione()], TensioniInviluppo(*this, 0),
                                  0);
}

void RelazioneQOR::StampaTensioniSetto() {
  TensioniPassi(*this, &RelazioneQOR::StampaLegendaTensioniSetto, kTensioniSetto.passi[ChiaveMetodo()]);
}

void RelazioneQOR::StampaTensioniSettoCritiche() {
  // Without any record both the legend and the table are skipped; the pile version cannot do so,
  // since its legend also serves the stem's table.
  const std::vector<TENSIONI_MASSIME> critiche = TensioniPerPasso(*this, 0);
  if (critiche.empty()) return;
  StampaLegendaTensioniSetto();
  TabellaTensioniCritiche(*this, kTensioniSetto.critiche[ChiaveEdizione()], critiche, 0);
}

void RelazioneQOR::StampaTensioniSettoInviluppo(int n, const double* livelli) {
  StampaLegendaTensioniSetto();
  TabellaTensioniInviluppo(*this, kTensioniSetto.inviluppo[ChiaveEdizione()], n, livelli, 0);
}

void RelazioneQOR::StampaTensioniSettoInviluppoCritiche() {
  const TENSIONI_MASSIME c = TensioniInviluppo(*this, 0);
  StampaLegendaTensioniSetto();
  TabellaTensioniInviluppoCritica(*this, kTensioniSetto.inviluppoCritiche[ChiaveEdizione()], c, 0);
}

// ---- Stresses of the stem wall

void RelazioneQOR::StampaTensioniMuro(int passo) {
  if (!ConMuro()) return;
  // The stem may have materials of its own, so its limits are fetched with 1 in place of the
  // wall's 0. The per-step row is otherwise built like the wall's, at weight 1.
  TabellaMuroPasso(*this, passo, Verifica::Tensioni, kTensioniMuro.passi[ChiaveMetodo()],
                   [](ValoriRiga& v) { LimitiPasso(v, v.passo, 1); });
}

void RelazioneQOR::StampaTensioniMuroCritiche() {
  if (!ConMuro()) return;
  TabellaTensioniCritiche(*this, kTensioniMuro.critiche[ChiaveMetodo()], TensioniPerPasso(*this, 1), 1);
}

void RelazioneQOR::StampaTensioniMuroInviluppo() {
  if (!ConMuro()) return;
  const ListaQuote livelli = QuoteInviluppo(1);
  TabellaTensioniInviluppo(*this, kTensioniMuro.inviluppo[ChiaveMetodo()], livelli.Conta(), livelli.Dati(), 1);
}

void RelazioneQOR::StampaTensioniMuroInviluppoCritiche() {
  if (!ConMuro()) return;
  // Keyed by the edition, unlike the stem's other three stress views, which go by the method. The
  // final 1 makes RigaTensioni fetch the stem's limits for the step of each stress.
  TabellaTensioniInviluppoCritica(*this, kTensioniMuro.inviluppoCritiche[ChiaveEdizione()], TensioniInviluppo(*this, 1),
                                  1);
}

// ---- Stresses of the steel-section walls

namespace {

// All rows are unconditional; the conditional form is used so that the legend goes through the
// same writer as the other stress legends. The bars are not explained because the tables show the
// tube's stresses alone.
constexpr RigaCondizionata kLegendaTensioniMicropali[] = {
    {Quando::Sempre, {"\\par n°\\tab numero d'ordine della sezione"}, {"\\par n°\\tab section identification number"}},
    {Quando::Sempre,
     {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
     {"\\par Y\\tab ordinate of the section with origin reference at the top in ", LUNG1}},
    {Quando::Sempre,
     {"\\par σ{\\sub f}\\tab tensione nell'acciaio espressa in ", PRESS1},
     {"\\par σ{\\sub f}\\tab steel stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par τ{\\sub f}\\tab tensione tangenziale in ", PRESS1},
     {"\\par τ{\\sub f}\\tab shear stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par σ{\\sub id}\\tab tensione ideale espressa in ", PRESS1},
     {"\\par σ{\\sub id}\\tab steel ideal stress in ", PRESS1}}};

constexpr RigaCondizionata kLegendaTensioniAcciaio[] = {
    {Quando::Sempre,
     {"\\par n°\\tab numero d'ordine della sezione"},
     {"\\par n°\\tab identification number of the section"}},
    {Quando::EdizioniNuove,
     {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
     {"\\par Type\\tab Combination/Phase type"}},
    {Quando::Sempre,
     {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
     {"\\par Y\\tab ordinate of the section with reference to the top of the wall in ", LUNG1}},
    {Quando::Sempre,
     {"\\par σ{\\sub f}\\tab tensione di compressione nell'acciaio espressa in ", PRESS1},
     {"\\par σ{\\sub f}\\tab compressive stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par σ'{\\sub f}\\tab tensione di trazione nell'acciaio espressa in ", PRESS1},
     {"\\par σ'{\\sub f}\\tab tensile stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par τ{\\sub f}\\tab tensione tangenziale in ", PRESS1},
     {"\\par τ{\\sub f}\\tab shear stress in ", PRESS1}},
    {Quando::Sempre,
     {"\\par σ{\\sub id}\\tab tensione ideale espressa in ", PRESS1},
     {"\\par σ{\\sub id}\\tab ideal stress in ", PRESS1}}};

// The ideal stress is judged against the steel limit of step `passo`, in
// every table alike and as the checks judge it: one section of one step
// passes or fails once.
void LimiteIdeale(ValoriRiga& v, int passo) { v.limite[SIGMA_ID] = LimiteTensioneAcciaio(passo); }

// A record of the ideal-stress finders; `perRiferimento` when its
// reference is a step index (the step whose limit applies).
ValoriRiga RigaIdeale(const TENSIONE_IDEALE_MASSIMA& t, bool perRiferimento) {
  ValoriRiga r;
  r.passo = t.passo;
  // The other stresses are those of the ideal stress's section; an
  // envelope row without one has no step either.
  r.vuota = perRiferimento && !t.sigmaId;
  // Leaves every stress empty, so the row prints dashes. In an envelope vuota also hides the step,
  // which would otherwise be shown as the default one.
  if (!t.sigmaId) return r;
  r.tensione[SIGMA_ID] = t.sigmaId->valore;
  r.rif[SIGMA_ID] = t.sigmaId->riferimento;
  // Copied as they are, without their own limits or places: these columns are printed as plain
  // values, and their ordinate or step is that of the ideal stress.
  r.tensione[SIGMA_F1] = t.sigmaF;
  r.tensione[SIGMA_F2] = t.sigmaF2;
  r.tensione[TAU_C] = t.tauF;
  // In an envelope the step is the one in which the ideal stress was found, so a reference of 3.0
  // makes the row belong to step 3. This must come before LimiteIdeale, which takes the limit from
  // r.passo.
  if (perRiferimento) r.passo = int(t.sigmaId->riferimento);
  LimiteIdeale(r, r.passo);
  return r;
}

std::vector<TENSIONE_IDEALE_MASSIMA> IdealiPerPasso(const RelazioneQOR& r) {
  return CritichePerPasso<TENSIONE_IDEALE_MASSIMA>([&](int k) { return r.TrovaTensioneIdealeMassima(k); });
}

void TabellaIdealiCritiche(RelazioneQOR& r, const TabellaVerifica& d,
                           const std::vector<TENSIONE_IDEALE_MASSIMA>& critiche) {
  if (critiche.empty()) return;
  ScrittoreTabella t(r, d);
  // The references are ordinates here, printed in the Y column, and each record already knows its
  // step.
  for (const TENSIONE_IDEALE_MASSIMA& c : critiche) t.Riga(RigaIdeale(c, false));
}

void TabellaIdealiInviluppo(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli) {
  ScrittoreTabella t(r, d);
  PerOgniNodo(0, n, r.passoSezioni, [&](int i) {
    // The finder returns a record even for a level that no step reaches; RigaIdeale then marks the
    // row, which still shows its ordinate.
    ValoriRiga v = RigaIdeale(r.TrovaTensioneIdealeAQuota(livelli[i]), true);
    v.y = livelli[i];
    t.Riga(v);
  });
}

TENSIONE_IDEALE_MASSIMA IdealeInviluppo(const RelazioneQOR& r) {
  return r.TrovaTensioneIdealeMassima(-1).value_or(TENSIONE_IDEALE_MASSIMA{});
}

void TabellaIdealeInviluppoCritica(RelazioneQOR& r, const TabellaVerifica& d, const TENSIONE_IDEALE_MASSIMA& c) {
  ScrittoreTabella t(r, d);
  // Written even for an empty record, so the table always has its row, of dashes if no step was
  // admitted. The step column of this layout reads the reference, which true says is a step index.
  t.Riga(RigaIdeale(c, true));
}

}  // namespace

void RelazioneQOR::StampaLegendaTensioniMicropali() {
  ScriviLegendaCondizionata(*this, kLegendaTensioniMicropali);
  AvvisoMuroSospeso(*this);
  // The remark that the tube alone is considered concerns the allowable-stress method; the area
  // that follows is stated under every method.
  if (MetodoAmmissibili())
    Scrivi(Inglese() ? "\\par (In the verification only tubolar section area is considered)"
                     : "\\par (Nella verifica si considera solo l'area della sezione tubolare)");
  ScriviF(Inglese() ? FormatoF<std::string, std::string>("\\par Tubular section area %s %s")
                    : FormatoF<std::string, std::string>("\\par Area della sezione del tubolare %s %s"),
          FormatInUnit(MisuraSezioneVerificata(AreaTubolare()), AREA, 2), UnitLabel(AREA));
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaTensioniAcciaio() {
  ScriviLegendaCondizionata(*this, kLegendaTensioniAcciaio);
  ScriviF(Inglese() ? FormatoF<std::string, std::string>(
                          "\\par The stress check considers a section of area A = %s %s\\par \\par ")
                    : FormatoF<std::string, std::string>(
                          "\\par La verifica tensionale è stata eseguita considerando una sezione di area A = %s "
                          "%s\\par \\par "),
          FormatInUnit(MisuraSezioneVerificata(Tipologia.GetInterasseEffettivo() * Tipologia.area), AREA, 2),
          UnitSymbol(AREA));
}

void RelazioneQOR::StampaTensioniMicropali() {
  // Replaces the limit in the ideal-stress slot alone. The other two stresses are not compared
  // with a limit, so theirs may stay at 0; the shear stress is marked through the section's
  // utilization instead.
  TabellePassi(*this, Verifica::Tensioni, &RelazioneQOR::StampaLegendaTensioniMicropali,
               &RelazioneQOR::StampaTensioniMuro, kTensioniMicropali.passi,
               [](ValoriRiga& v) { LimiteIdeale(v, v.passo); });
}

void RelazioneQOR::StampaTensioniMicropaliCritiche() {
  // The steel views reuse the stem's concrete tables unchanged, since the stem on micropiles is
  // reinforced concrete and is checked with the bar and concrete stresses. Its tables therefore
  // come before a wall table with other symbols.
  StampaLegendaTensioniMicropali();
  StampaTensioniMuroCritiche();
  TabellaIdealiCritiche(*this, kTensioniMicropali.critiche, IdealiPerPasso(*this));
}

void RelazioneQOR::StampaTensioniMicropaliInviluppo(int n, const double* livelli) {
  StampaLegendaTensioniMicropali();
  StampaTensioniMuroInviluppo();
  TabellaIdealiInviluppo(*this, kTensioniMicropali.inviluppo, n, livelli);
}

void RelazioneQOR::StampaTensioniMicropaliInviluppoCritiche() {
  StampaLegendaTensioniMicropali();
  StampaTensioniMuroInviluppoCritiche();
  TabellaIdealeInviluppoCritica(*this, kTensioniMicropali.inviluppoCritiche, IdealeInviluppo(*this));
}

void RelazioneQOR::StampaTensioniAcciaio() {
  TabellePassi(*this, Verifica::Tensioni, &RelazioneQOR::StampaLegendaTensioniAcciaio,
               &RelazioneQOR::StampaTensioniMuro, kTensioniAcciaio.passi,
               [](ValoriRiga& v) { LimiteIdeale(v, v.passo); });
}

void RelazioneQOR::StampaTensioniAcciaioCritiche() {
  // Kept for both the test and the table. A wall without an admitted step prints no legend either,
  // while the micropile version always writes its legend because the stem's table may follow it.
  const std::vector<TENSIONE_IDEALE_MASSIMA> critiche = IdealiPerPasso(*this);
  if (critiche.empty()) return;
  StampaLegendaTensioniAcciaio();
  TabellaIdealiCritiche(*this, kTensioniAcciaio.critiche, critiche);
}

void RelazioneQOR::StampaTensioniAcciaioInviluppo(int n, const double* livelli) {
  StampaLegendaTensioniAcciaio();
  TabellaIdealiInviluppo(*this, kTensioniAcciaio.inviluppo, n, livelli);
}

void RelazioneQOR::StampaTensioniAcciaioInviluppoCritiche() {
  const TENSIONE_IDEALE_MASSIMA c = IdealeInviluppo(*this);
  StampaLegendaTensioniAcciaio();
  TabellaIdealeInviluppoCritica(*this, kTensioniAcciaio.inviluppoCritiche, c);
}

// ---- Crack widths

namespace {

constexpr RigaLegenda kLegendaFessurazioneIt[] = {
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par Oggetto\\tab Muro/Paratia"},
    {"\\par Y\\tab Ordinata sezione, espresso in ", LUNG1},
    {"\\par M\\tab Momento agente, espresso in ", MOMENTO},
    {"\\par M{\\sub f}\\tab Momento prima fessurazione, espresso in ", MOMENTO},
    {"\\par s\\tab Distanza media tra le fessure, espressa in ", LUNG3},
    {"\\par ε{\\sub sm}\\tab Deformazione nelle fessure, espressa in [%]"},
    {"\\par w{\\sub lim}\\tab Apertura limite fessure, espressa in ", LUNG3},
    {"\\par w{\\sub k}\\tab Ampiezza fessure, espressa in ", LUNG3}};
constexpr RigaLegenda kLegendaFessurazioneEn[] = {{"\\par n°\\tab Combination/Phase index"},
                                                  {"\\par Type\\tab Combination/Phase type"},
                                                  {"\\par Y\\tab ordinate of the section, in ", LUNG1}};

// The crack-width limit of step `passo` for the stem (`muro` 1) or the wall;
// none for a step type without a crack-width check.
std::optional<double> LimiteApertura(int passo, int muro) {
  // The range test lets callers pass any index, and it must precede the lookup, as PassiAnalisi is
  // indexed without a check.
  if (passo < 0 || passo >= NumeroPassiRelazione()) return std::nullopt;
  // The options are kept per part: entry 0 for the wall, entry 1 for the stem.
  const double limite = OpzioniSLE[std::size_t(muro ? 1 : 0)].GetLimiteApertura(PassiAnalisi[std::size_t(passo)]);
  // A limit at or above this constant stands for no check at all, not for a very large permitted
  // width. Turning it into an empty value makes the limit cell read "--" and keeps the step out of
  // the crack tables.
  if (limite >= APERTURA_ILLIMITATA) return std::nullopt;
  return limite;
}

bool Micropali() { return Tipologia.tipo == PARATIA_MICROPALI; }

// Section `nodo` of step `passo` with M × `w`; nullopt when a record is
// missing from its list. A record no check wrote shows the section's level
// and moment, its widths "--".
std::optional<ValoriRiga> RigaFessura(int passo, int nodo, int muro, double w) {
  // Three parallel lists share the step and section indices: the forces, the crack results and
  // their details. A section lacking from any of them gives no row, whereas one whose result is
  // present but never written gives a row with dashes.
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, passo, nodo);
  const RISULTATO_FESSURE* f = RecordFessure(passo, nodo);
  const DATI_FESSURAZIONE* d = GetRecord(RisDettaglioFessurazione, passo, nodo);
  if (!s || !f || !d) return std::nullopt;
  ValoriRiga r;
  r.indice = nodo + 1;
  r.passo = passo;
  r.fessuraNonVerificata = !f->Verificata();
  // An unwritten crack record has no usable ordinate, so the level comes from the forces, which
  // exist either way.
  r.y = r.fessuraNonVerificata ? s->Y : f->Y;
  // The weight applies to the acting moment alone. The cracking moment in the next line is printed
  // as the detail record holds it.
  r.m = w * s->M;
  r.mf = d->azioniFessurazione.y;
  r.sr = f->sr;
  // Stored as a ratio and printed in percent, to match the "[%]" in the units row: 0.0012 appears
  // as 0.1200.
  r.epsSm = 100.0 * f->epsSm;
  r.wk = f->wk;
  r.wlim = LimiteApertura(passo, muro);
  r.oggettoMuro = muro != 0;
  return r;
}

// The sections [primo, ultimo] of step `passo`, every passoSezioni.
void TabellaFessurePasso(RelazioneQOR& r, const TabellaVerifica& d, int passo, int primo, int ultimo, int muro,
                         double w) {
  ScrittoreTabella t(r, d);
  // The range includes its last section, while the loop's end is the one after it, hence the + 1:
  // sections 4 to 9 are passed as 4 and 10. A negative first section is raised to 0 before it is
  // used as an index.
  PerOgniNodo(std::max(primo, 0), ultimo + 1, r.passoSezioni, [&](int i) {
    if (const std::optional<ValoriRiga> v = RigaFessura(passo, i, muro, w)) t.Riga(*v);
  });
}

// The critical section of a step or (step -1) of the selection; none when
// no section qualifies.
std::optional<ValoriRiga> RigaFessuraCritica(const RelazioneQOR& r, int passo, int muro) {
  // The finder gives back a step and a section, not a finished record. The row is then built from
  // the stored results in the same way as those of the per-step tables, so both show the same
  // figures for the same section.
  const std::optional<NodoPasso> c = r.TrovaFessurazioneCritica(muro, passo);
  if (!c) return std::nullopt;
  // The stem's moments per metre, as its own tables print them.
  return RigaFessura(c->passo, c->nodo, muro, muro ? 1.0 : Tipologia.GetInterasseEffettivo());
}

// The envelope rows at the levels; a level that no selected service step
// reaches shows its ordinate and dashes.
void TabellaFessureInviluppo(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli, int muro,
                             double w) {
  ScrittoreTabella t(r, d);
  PerOgniNodo(0, n, r.passoSezioni, [&](int i) {
    const std::optional<NodoPasso> c = r.TrovaFessurazioneCriticaAQuota(muro, livelli[i], -1);
    std::optional<ValoriRiga> v;
    if (c) v = RigaFessura(c->passo, c->nodo, muro, w);
    // Covers two cases with one row: no section found at this level, and a section found whose
    // records are incomplete. The row is kept in both, so the table has the same levels whatever
    // the results.
    if (!v) {
      v = ValoriRiga{};
      v->y = livelli[i];
      // Stronger than vuota, which spares the columns that come from the level: here every cell
      // but the ordinate becomes a dash, the crack limit included, since there is no step to take
      // it from.
      v->mancante = true;
    }
    t.Riga(*v);
  });
}

// Whether some printed step holds rows of part `muro` in the crack tables.
bool FessureStampate(int muro) {
  // Asks about the steps that are really printed, so a part that is checked only in steps left out
  // of the report gets no table.
  return PassoStampato([muro](int k) { return FessurePartePasso(k, muro); });
}

}  // namespace

bool FessurePartePasso(int passo, int muro) {
  // The single rule for whether part `muro` of a step has crack rows; the tables, the legend and
  // the envelopes all ask it. The null test on p stands before the calls through it in the same
  // condition and must stay there. Cracks are a matter of the limit-state method (2) and of
  // service steps.
  const PASSO_ANALISI* p = GetPasso(passo);
  if (MetodoVerifica.metodo != 2 || !p || !IsCombinazioneDaVerificare(passo) || !p->IsEsercizio() ||
      IsSismicoSenzaVerifiche(*p))
    return false;
  // A micropile wall has no crack rows of its own as its tube is steel, but its concrete stem can
  // have them. Hence the two parts of a step may give different answers.
  if (muro ? !ConMuro() : Micropali()) return false;
  return LimiteApertura(passo, muro).has_value();
}

// True when either part has rows. It decides whether a step gets its sub-heading and whether the
// legend is written at all.
bool FessurePasso(int passo) { return FessurePartePasso(passo, 0) || FessurePartePasso(passo, 1); }

void RelazioneQOR::StampaLegendaFessurazione() {
  ScriviLegenda(*this, kDidascaliaIt, "{\\i Adopted symbols}", kLegendaFessurazioneIt, kLegendaFessurazioneEn,
                kChiusura);
  Scrivi("\\par ");
}

void RelazioneQOR::StampaFessurazione() {
  // Without one printed step that has crack rows nothing is written, not even the legend. The
  // other three crack views open with the same test.
  if (!PassoStampato(FessurePasso)) return;
  StampaLegendaFessurazione();
  const double w = Tipologia.GetInterasseEffettivo();
  PerOgniPasso(FiltroPassi::Stretto, [&](int k) {
    if (!FessurePasso(k)) return;
    StampaTitoloCombinazione(k, 0);
    // Called for every step that passed, as it tests the stem's part itself. It must come before
    // the wall's table is opened, so that the two tables do not run into each other.
    StampaFessurazioneMuro(k);
    // Leaves this step, not the whole function: the code is inside the function called for each
    // step, and the loop goes on with the next. This is the normal path for micropiles, whose
    // steps have stem rows alone.
    if (!FessurePartePasso(k, 0)) return;
    std::int32_t primo = 0, ultimo = 0;
    GetNodiFessure(k, 0, primo, ultimo);
    TabellaFessurePasso(*this, kFessurazione.passi, k, primo, ultimo, 0, w);
  });
}

void RelazioneQOR::StampaFessurazioneMuro(int passo) {
  // Needed because the caller knows only that one of the two parts has rows. GetNodiFessure then
  // gives the first and last section of the stem for this step.
  if (!FessurePartePasso(passo, 1)) return;
  std::int32_t primo = 0, ultimo = 0;
  GetNodiFessure(passo, 1, primo, ultimo);
  // Per metre of stem.
  TabellaFessurePasso(*this, kFessurazioneMuro, passo, primo, ultimo, 1, 1.0);
}

void RelazioneQOR::StampaFessurazioneCritiche() {
  if (!PassoStampato(FessurePasso)) return;
  StampaLegendaFessurazione();
  // One writer for all the steps: stem and wall rows alternate in a single table, told apart by
  // the object column.
  ScrittoreTabella t(*this, kFessurazione.critiche);
  PerOgniPasso(FiltroPassi::Stretto, [&](int k) {
    // Set only when the stem's row was really written. If the stem has no critical section in this
    // step, the wall's row comes first and must name the step itself.
    bool rigaMuro = false;
    if (FessurePartePasso(k, 1))
      if (const std::optional<ValoriRiga> v = RigaFessuraCritica(*this, k, 1)) {
        t.Riga(*v);
        rigaMuro = true;
      }
    if (!FessurePartePasso(k, 0)) return;
    if (std::optional<ValoriRiga> v = RigaFessuraCritica(*this, k, 0)) {
      // Right under the stem's row of its step the step is not named again.
      v->senzaNome = rigaMuro;
      t.Riga(*v);
    }
  });
}

void RelazioneQOR::StampaFessurazioneInviluppo(int n, const double* livelli) {
  if (!PassoStampato(FessurePasso)) return;
  StampaLegendaFessurazione();
  // The stem's envelope is written before the test on the wall below, so that a micropile wall,
  // which has no crack rows of its own, still gets its stem's table.
  StampaFessurazioneMuroInviluppo();
  if (!FessureStampate(0)) return;
  TabellaFessureInviluppo(*this, kFessurazione.inviluppo, n, livelli, 0, Tipologia.GetInterasseEffettivo());
}

void RelazioneQOR::StampaFessurazioneMuroInviluppo() {
  if (!FessureStampate(1)) return;
  // Kept in a variable for as long as the table is written, because the rows read the levels
  // through the pointer it gives. The weight of 1 at the end of the call leaves the moments per
  // metre of stem.
  const ListaQuote livelli = QuoteInviluppo(1);
  TabellaFessureInviluppo(*this, kFessurazione.inviluppo, livelli.Conta(), livelli.Dati(), 1, 1.0);
}

void RelazioneQOR::StampaFessurazioneInviluppoCritiche() {
  if (!PassoStampato(FessurePasso)) return;
  StampaLegendaFessurazione();
  // The stem's and the wall's worst sections share this table of at most two rows. Both rows name
  // their step, as the two may come from different ones. If neither part has a critical section,
  // the header and units rows stand alone.
  ScrittoreTabella t(*this, kFessurazione.inviluppoCritiche);
  if (FessureStampate(1))
    if (const std::optional<ValoriRiga> v = RigaFessuraCritica(*this, -1, 1)) t.Riga(*v);
  if (!FessureStampate(0)) return;
  if (const std::optional<ValoriRiga> v = RigaFessuraCritica(*this, -1, 0)) t.Riga(*v);
}
