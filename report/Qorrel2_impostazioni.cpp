// The settings chapters of the report: the design settings (code, partial
// factors, anchor and pile factors, material procedure, service checks,
// cover), the analysis settings with the pile-bearing options and the
// seismic settings. The chapters are CapitoliDati's (CapitoliDati.h), their
// blocks RelazioneQOR members (Qorrel2.h).

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_quaketab.h"
#include "report/CapitoliDati.h"
#include "report/Gestionerelazione_equazioni.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"
#include "report/TestoRtf.h"

namespace {

// A stored factor as the settings print it: "--" for one outside its
// window's range (`v` is the stored value itself, which its table row names).
std::string FattoreStampato(double& v, int decimali = 2) {
  // FattoreNelSuoIntervallo recognises a factor by the stored value itself, so `v` is a non-const
  // reference and callers must pass the stored field, not a copy or a computed number. This is why
  // the functions below hold the factor tables by plain reference although they change nothing in
  // them. When the value lies outside its range the empty answer becomes a NaN, which Decimali
  // prints as the dashes.
  return Decimali(FattoreNelSuoIntervallo(v).value_or(std::numeric_limits<double>::quiet_NaN()), decimali);
}

// Step types whose seismic coefficients fill the two columns of the seismic
// list: an ultimate (A1-M1) and a service (quasi-permanent) one.
constexpr std::int32_t kTipoSLU = COMBINAZIONE_A1M1;
// ElencoSismico passes these two types to GetKh and GetKhStabilita to fill its SLU and SLE
// columns. The headings are fixed text, so a different type here would change the numbers without
// changing what the column claims to show.
constexpr std::int32_t kTipoSLE = COMBINAZIONE_SLEQ;
// The alpha x beta below which the codes take 0.2 instead.
constexpr double kMinimoAlfaBeta = 0.2;
// Latitude and longitude both above this mark a site that was located.
constexpr double kCoordinataMinima = 1.0;

// The test relies on the numeric order of the edition codes: whatever is not above
// NORMATIVA_DM88_SL counts as the 1988/1996 rules, the admissible-stress edition NORMATIVA_DM88_TA
// included. A new edition numbered below that mark would be reported as a 1988 one, so new codes
// must come after it. Code that has to tell the two older editions apart compares with the exact
// constant instead.
bool IsDM88() { return Lavoro.normativa <= NORMATIVA_DM88_SL; }

// ---- design settings ----

struct RigaAzioneTesto {
  // These texts are pasted into table rows whose cells are divided by '#', so none of them may
  // contain that character. The symbol is a piece of RTF, with its subscript group already closed,
  // and is the same in both languages.
  const char* carichiIt;
  const char* carichiEn;
  const char* effettoIt;
  const char* effettoEn;
  const char* simbolo;
};

// In the order of the action rows of COEFF_PARZIALI.
constexpr std::array<RigaAzioneTesto, NUMERO_RIGHE_AZIONI> kRigheAzioni = {{
    {"Permanenti", "Permanent", "Favorevole", "Favourable", "γ{\\sub Gfav}"},
    {"Permanenti", "Permanent", "Sfavorevole", "Unfavourable", "γ{\\sub Gsfav}"},
    {"Permanenti ns", "Permanent ns", "Favorevole", "Favourable", "γ{\\sub Gfav}"},
    {"Permanenti ns", "Permanent ns", "Sfavorevole", "Unfavourable", "γ{\\sub Gsfav}"},
    {"Variabili", "Variable", "Favorevole", "Favourable", "γ{\\sub Qfav}"},
    {"Variabili", "Variable", "Sfavorevole", "Unfavourable", "γ{\\sub Qsfav}"},
    {"Variabili da traffico", "Traffic variable", "Favorevole", "Favourable", "γ{\\sub Qfav}"},
    {"Variabili da traffico", "Traffic variable", "Sfavorevole", "Unfavourable", "γ{\\sub Qsfav}"},
}};

// The heading takes two rows with different column layouts. The first has five columns, the second
// seven, and both add up to a width of 130: the 30 of "Static" covers the two 15s of its A1 and
// A2, and the same holds for "Seismic". If one set of widths changes, the other must follow or the
// group titles no longer stand over their columns. The data rows use the seven-column layout,
// which is the last one set.
void TabellaAzioni(RelazioneQOR& r) {
  const bool en = r.Inglese();
  TABLE tab(0);
  tab.SetColonne(5, "CCCCC", "LLCRR");
  tab.SetLarghezze({25, 25, 20, 30, 30});
  tab.WriteTestata(r, en ? "###Static#Seismic" : "###Statici#Sismici");
  tab.SetColonne(7, "CCCCCCC", "LLCRRRR");
  tab.SetLarghezze({25, 25, 20, 15, 15, 15, 15});
  tab.WriteTestata(r, en ? "Loads#Effect##A1#A2#A1#A2" : "Carichi#Effetto##A1#A2#A1#A2");
  // Element 0 of CoeffParziali holds the static factors and element 1 the seismic ones. The
  // references are not const because FattoreStampato needs the stored values themselves.
  COEFF_PARZIALI& statici = CoeffParziali[0];
  COEFF_PARZIALI& sismici = CoeffParziali[1];
  for (int k = 0; k < NUMERO_RIGHE_AZIONI; ++k) {
    // The same `k` picks the texts and, through A1(k) and A2(k), the factors. Moving a row of
    // kRigheAzioni without moving the stored one would print a factor under the wrong load, with
    // no error to show it.
    const RigaAzioneTesto& t = kRigheAzioni[static_cast<std::size_t>(k)];
    tab.WriteRiga(r, FormatF("%s#%s#%s#%s#%s#%s#%s", en ? t.carichiEn : t.carichiIt, en ? t.effettoEn : t.effettoIt,
                             t.simbolo, FattoreStampato(statici.A1(k)), FattoreStampato(statici.A2(k)),
                             FattoreStampato(sismici.A1(k)), FattoreStampato(sismici.A2(k))));
  }
  tab.EndTabella(r);
}

// Unlike the action rows, these carry the index of their factors, because the printed order
// differs from the stored one. The fourth printed row, for instance, reads its factors at
// TERRENO_QU and the fifth at TERRENO_PESO, whatever their position in the list. Rows can
// therefore be reordered here freely as long as `riga` moves with its texts.
struct RigaTerrenoTesto {
  int riga;  // RigaTerreno
  const char* it;
  const char* en;
  const char* simbolo;
};

// The printed order puts the compressive strength before the unit weight.
constexpr std::array<RigaTerrenoTesto, NUMERO_RIGHE_TERRENO> kRigheTerreno = {{
    {TERRENO_TAN_PHI, "Tangente dell'angolo di attrito", "Tangent of the friction angle", "γ{\\sub tanφ'}"},
    {TERRENO_COESIONE, "Coesione efficace", "Effective cohesion", "γ{\\sub c'}"},
    {TERRENO_CU, "Resistenza non drenata", "Undrained resistance", "γ{\\sub cu}"},
    {TERRENO_QU, "Resistenza a compressione uniassiale", "Uniaxial compressive strength", "γ{\\sub qu}"},
    {TERRENO_PESO, "Peso dell'unità di volume", "Unit volume weight", "γ{\\sub γ}"},
}};

// Built like the table of the actions, with a first heading row of four columns over a second of
// six. Both are 120 wide: 40 and 20 for the parameter and its symbol, then two groups of 30 that
// each split into 15 for M1 and 15 for M2.
void TabellaTerreno(RelazioneQOR& r) {
  const bool en = r.Inglese();
  TABLE tab(0);
  tab.SetColonne(4, "CCCC", "LCRR");
  tab.SetLarghezze({40, 20, 30, 30});
  tab.WriteTestata(r, en ? "##Static#Seismic" : "##Statici#Sismici");
  tab.SetColonne(6, "CCCCCC", "LCRRRR");
  tab.SetLarghezze({40, 20, 15, 15, 15, 15});
  tab.WriteTestata(r, en ? "Parameters##M1#M2#M1#M2" : "Parametri##M1#M2#M1#M2");
  COEFF_PARZIALI& statici = CoeffParziali[0];
  COEFF_PARZIALI& sismici = CoeffParziali[1];
  // The factors are looked up by `t.riga`, not by the position in the loop, so the printed order
  // stays independent of the order in which they are stored.
  for (const RigaTerrenoTesto& t : kRigheTerreno)
    tab.WriteRiga(r, FormatF("%s#%s#%s#%s#%s#%s", en ? t.en : t.it, t.simbolo, FattoreStampato(statici.M1(t.riga)),
                             FattoreStampato(statici.M2(t.riga)), FattoreStampato(sismici.M1(t.riga)),
                             FattoreStampato(sismici.M2(t.riga))));
  tab.EndTabella(r);
}

// The stored class is a position in this list, counted from zero: class 0 prints "1" and class 4
// prints "5". The printed number of verticals is therefore one more than the stored one.
constexpr std::array<const char*, 5> kVerticaliTiranti = {"1", "2", "3", "4", "5"};

// Called when the project holds at least one anchor. The title is written before BeginTab, so the
// tab stops apply to the rows below it, and the closing EndTab must stay the last step so that
// they do not reach the text of the next block.
void BloccoTiranti(RelazioneQOR& r) {
  const bool en = r.Inglese();
  r.Scrivi(en ? "\\par {\\b \\ul ANCHORS}" : "\\par {\\b \\ul TIRANTI DI ANCORAGGIO}");
  r.BeginTab(1, {60, 90, 120, 150});
  r.Scrivi(en ? "\\par Partial coefficients γ{\\sub R} anchors"
              : "\\par Coefficienti parziali γ{\\sub R} per le verifiche dei tiranti");
  r.WriteGrassetto(en ? "\\par Resistance\\tab \\tab R3" : "\\par Resistenza\\tab \\tab R3");
  r.ScriviF("%s\\tab γ{\\sub st}\\tab %s", en ? "\\par Side" : "\\par Laterale", FattoreStampato(CoeffTiranti.gammaRa));
  r.Scrivi("\\par ");
  r.Scrivi("\\par ");
  r.Scrivi(en ? "\\par Coefficients ξ calculation anchors resistance."
              : "\\par Coefficienti di riduzione ξ per la determinazione della resistenza caratteristica dei "
                "tiranti.");
  // A plain reference, because xiA3 and xiA4 go through FattoreStampato, which has to see the
  // stored fields. The class is printed as a list entry and not as a factor.
  CORRELAZIONE_TIRANTI& c = CorrelazioneTiranti;
  r.ScriviF("%s\\tab %s\\tab ξ{\\sub 3}=%s\\tab ξ{\\sub 4}=%s",
            en ? "\\par Investigated verticals number" : "\\par Numero di verticali indagate",
            Voce(kVerticaliTiranti, c.classe), FattoreStampato(c.xiA3), FattoreStampato(c.xiA4));
  r.EndTab();
}

// The service-check blocks: the wall's, then the stem wall's when it has one.
void BlocchiSLE(RelazioneQOR& r) {
  // The argument of StampaStatoLimiteEsercizio chooses the set of options: 0 reads OpzioniSLE[0]
  // for the wall and 1 reads OpzioniSLE[1] for the stem wall. When there are no service checks
  // neither block is written, not even its heading.
  if (!HasVerificheSLE()) return;
  r.StampaStatoLimiteEsercizio(0);
  if (Tipologia.muro) r.StampaStatoLimiteEsercizio(1);
}

// Writes the 1988/1996 form of the chapter, which has no tables of partial factors. The two
// decrees are listed for both editions; the difference between admissible stresses and limit
// states comes only in the part on the materials.
void ImpostazioniDM88(RelazioneQOR& r) {
  const bool en = r.Inglese();
  r.Scrivi(en ? "\\par {\\ul Thrusts and verification using} : " : "\\par {\\ul Spinte e verifiche secondo} : ");
  r.Scrivi("\\par \\tab - D.M. 11/03/1988");
  r.Scrivi("\\par \\tab - D.M. 16/01/1996");
  r.Scrivi(en ? "\\par\\par {\\ul Material design procedure}" : "\\par\\par {\\ul Verifica materiali}");
  // Admissible stresses need one line, since the limit-state factors, the shear formulas and the
  // service checks do not belong to that method. The limit-state edition prints the full material
  // procedure and then the service checks. The concrete cover follows in either case, so it stays
  // outside the branch.
  if (Lavoro.normativa == NORMATIVA_DM88_TA) {
    r.Scrivi(en ? "\\par Admissible stress" : "\\par Tensioni ammissibili");
  } else {
    r.StampaProceduraMateriali();
    BlocchiSLE(r);
  }
  r.StampaCopriferro();
}

// StampaImpostazioniProgetto gets here after ruling out an edition that no window offers and the
// 1988 ones. That is why a single comparison is enough: what is not NTC 2008 is reported as NTC
// 2018. Adding a later code means changing this choice as well, or it would be printed under the
// 2018 title.
void ImpostazioniNTC(RelazioneQOR& r) {
  const bool en = r.Inglese();
  const bool ntc2008 = Lavoro.normativa == NORMATIVA_NTC2008;
  if (en)
    r.ScriviF("\\par {\\ul Thrusts and verification using}: {\\b %s}\\par ",
              ntc2008 ? "Technical rules for buildings 2008 (14/01/2008)"
                      : "Technical rules for buildings 2018 (17/01/2018)");
  else
    r.ScriviF("\\par {\\ul Spinte e verifiche secondo}: {\\b %s}\\par ",
              ntc2008 ? "Norme Tecniche sulle Costruzioni 2008 (14/01/2008)"
                      : "Norme Tecniche sulle Costruzioni 2018 (17/01/2018)");
  r.Scrivi(en ? "\\par {\\b Partial coefficients for the actions and their effects:}\\par \\par "
              : "\\par {\\b Coefficienti parziali per le azioni o per l'effetto delle azioni:}\\par \\par ");
  TabellaAzioni(r);
  r.Scrivi(en ? "\\par {\\b Partial coefficients for geotechnical parameters:}\\par "
              : "\\par {\\b Coefficienti parziali per i parametri geotecnici del terreno:}\\par ");
  r.Scrivi("\\par ");
  TabellaTerreno(r);
  // The anchor factors are printed when the project has anchors. StampaCoefficientiPortanza, just
  // below, needs no such test here because it returns by itself for walls without pile-bearing
  // settings.
  if (FileTiranti.Count() > 0) BloccoTiranti(r);
  r.StampaCoefficientiPortanza();
  r.StampaProceduraMateriali();
  BlocchiSLE(r);
  r.StampaCopriferro();
  r.Scrivi("\\par ");
  r.Scrivi("\\par ");
}

// Walls of piles, micropiles and diaphragms carry the pile-bearing settings.
bool IsParatiaPortante() {
  // StampaCoefficientiPortanza and StampaImpostazioniPali both ask this question, so the partial
  // factors in the design chapter and the calculation options in the analysis chapter appear for
  // the same kinds of wall. A new bearing wall type has to be added here once.
  return Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI || Tipologia.tipo == PARATIA_SETTO;
}

// The bearing factors of row r (0 base, 1 shaft) for set s and pile kind k
// (0 driven, 1 bored), as the factors' table prints it.
std::string FattorePortanza(std::size_t riga, std::size_t set, std::size_t tipoPalo) {
  // A row of coeff is laid out in groups of three places for each set R1, R2, R3, and the pile
  // kind is the place inside the group. Driven piles are thus read at 0, 3 and 6 and bored ones at
  // 1, 4 and 7: set 2 with kind 1 gives 3 * 2 + 1 = 7.
  return FattoreStampato(CoeffPortanza.coeff[riga][3 * set + tipoPalo]);
}

// The label must already contain one '#', between the name and the symbol. With it the seven
// arguments make the eight cells of the table. The factors are stored by set but printed by pile
// kind, so the set runs 0, 1, 2 for driven piles first and then again for bored ones.
std::string RigaPortanza(const char* etichetta, std::size_t riga) {
  return FormatF("%s#%s#%s#%s#%s#%s#%s", etichetta, FattorePortanza(riga, 0, 0), FattorePortanza(riga, 1, 0),
                 FattorePortanza(riga, 2, 0), FattorePortanza(riga, 0, 1), FattorePortanza(riga, 1, 1),
                 FattorePortanza(riga, 2, 1));
}

// ---- material procedure: the shear formulas ----

struct Formule {
  // The short helpers return pieces of an equation that can be joined with `+` or nested in one
  // another: P makes a base with a subscript, F a fraction, G a Greek letter from its Latin key,
  // Fn a function with its argument and Tonde round brackets. The E methods put the pieces
  // together. Their result is not yet a paragraph of the report; ScriviFormula has to wrap it with
  // MakeFormula first.
  cEquazione e;
  std::string P(std::string_view base, std::string_view pedice) const { return e.MakePedice(base, pedice); }
  std::string F(std::string_view num, std::string_view den) const { return e.MakeFrazione(num, den); }
  std::string G(std::string_view lettera) const { return e.MakeGreca(lettera); }
  std::string Fn(std::string_view nome, std::string_view argomento, std::string_view esponente = {}) const {
    return e.MakeFunzione(nome, argomento, false, esponente);
  }
  std::string Tonde(std::string_view corpo) const { return e.MakeParentesi("(", ")", corpo); }

  // V_cd = 0.6 f_ctd b_w d
  std::string E1() const { return P("V", "cd") + "{\\mr =0.6}" + P("f", "ctd") + P("b", "w") + "{\\mr d}"; }
  // V_wd = A_sw/s f_ywd 0.9d (sen a + cos a)
  std::string E2() const {
    // Plain signs and letters are enclosed in their own {\mr } groups, while the helpers supply
    // the markup of what they build. A new term must follow the same rule to sit correctly between
    // its neighbours.
    return P("V", "wd") + "{\\mr =}" + F(P("A", "sw"), "s") + P("f", "ywd") + "{\\mr 0.9d}" +
           Tonde(Fn("sen", G("a")) + "{\\mr +}" + Fn("cos", G("a")));
  }
  // V_Rsd = 0.9d A_sw/s f_yk (ctg a + ctg q) sen a
  std::string E3() const {
    // G takes a Latin key for the letter, so "a" and "q" here are the two angles written a and q
    // in the formula above.
    return P("V", "Rsd") + "{\\mr =0.9d}" + F(P("A", "sw"), "s") + P("f", "yk") +
           Tonde(Fn("ctg", G("a")) + "{\\mr +}" + Fn("ctg", G("q"))) + Fn("sen", G("a"));
  }
  // V_Rcd = 0.9d b_w a_c n f_cd (ctg a + ctg q)/(1 + ctg^2 q)
  std::string E4() const {
    // The a_c factor nests one helper in another: the Greek letter is made first and then serves
    // as the base of the subscript. The "n" is the ν that the legend in ProceduraMateriali gives
    // as 0.5, and the last argument of Fn is the square on the cotangent in the denominator.
    return P("V", "Rcd") + "{\\mr =0.9d}" + P("b", "w") + P(G("a"), "c") + G("n") + P("f", "cd") +
           F(Fn("ctg", G("a")) + "{\\mr +}" + Fn("ctg", G("q")), "{\\mr 1+}" + Fn("ctg", G("q"), "2"));
  }
  // V_c,Rd = A_v/sqrt(3) f_yk/g_M0
  std::string E5() const {
    // A_v is explained under the formula by ProceduraMateriali, which words it differently for
    // micropiles and for steel walls. The γ_M0 in the second fraction is the steel factor that
    // chapter lists for steel walls.
    return P("V", "c,Rd") + "{\\mr =}" + F(P("A", "v"), e.MakeRadice("3")) + F(P("f", "yk"), P(G("g"), "M0"));
  }
};

// Each formula on a paragraph of its own.
void ScriviFormula(RelazioneQOR& r, const std::string& formula) { r.Scrivi(cEquazione().MakeFormula(formula, 3)); }

// The 1988 limit-state edition shows the concrete and the stirrup contributions, E1 and E2. The
// newer codes show the two resistances of the method with variable strut inclination, E3 and E4.
// In this chapter the admissible-stress edition does not arrive here, because ImpostazioniDM88
// skips the material procedure for it. The legend written after the formulas depends on the same
// distinction, so the two must be changed together.
void FormuleCemento(RelazioneQOR& r) {
  const Formule f;
  if (Lavoro.normativa == NORMATIVA_DM88_SL) {
    ScriviFormula(r, f.E1());
    ScriviFormula(r, f.E2());
  } else {
    ScriviFormula(r, f.E3());
    ScriviFormula(r, f.E4());
  }
}

// A label (with its tab) and a factor with 2 decimals.
void RigaFattore(RelazioneQOR& r, const char* etichetta, double& fattore) {
  // The label opens its own paragraph with \par and ends with the tab, so nothing is added between
  // the two writes. The factor comes in by reference and is passed on the same way, which lets
  // FattoreStampato find its range.
  r.Scrivi(etichetta);
  r.Scrivi(FattoreStampato(fattore));
}

// The same factors, formulas and symbols in both languages: the checks used
// them whatever language the report is written in.
void ProceduraMateriali(RelazioneQOR& r) {
  // The text adapts to the wall in three steps: the material factors, the shear formulas with
  // their legend, and within these the parts for steel and for reinforced concrete. Two pairs of
  // BeginTab and EndTab enclose the factors and the shear part, because the first needs its stop
  // at 100 and the second at 40.
  const bool en = r.Inglese();
  // The Italian text comes first here, the reverse of the `en ? english : italian` order used in
  // the rest of the chapters. Swapping the arguments would compile and print the wrong language.
  const auto t = [en](const char* it, const char* inglese) { return en ? inglese : it; };
  METODO_VERIFICA& m = MetodoVerifica;
  const std::int32_t tipo = Tipologia.tipo;
  r.Scrivi(t("\\par {\\ul Verifica materiali}: Stato Limite\\par ",
             "\\par {\\ul Material design procedure} : Ultimate Limit State\\par "));
  // The restriction to STR combinations is a notion of the partial-factor codes, so the option is
  // ignored under the 1988 rules even when it is set.
  if (!IsDM88() && OpzioniArmature.soloSTR)
    r.Scrivi(t("\\par Progetto e verifica delle armature per le sole combinazioni STR (A1-M1-R1)\\par ",
               "\\par Reinforcement designed and checked for the STR combinations (A1-M1-R1) only\\par "));
  // A generic wall has no section whose materials could be described. The return stands before the
  // first BeginTab, so no tab stops are left open; moving it below would need an EndTab.
  if (tipo == PARATIA_GENERICA) return;
  r.BeginTab(0, {100});
  r.Scrivi(t("\\par \\par {\\b \\i Impostazioni verifiche SLU}\\par ",
             "\\par \\par {\\b \\i ULS check settings}\\par "));
  // A steel wall lists one material factor, γ_M0. The other types list the concrete and
  // reinforcement factors together with the two reductions of the concrete strength. The section
  // factor that follows is common to both branches.
  if (tipo == PARATIA_ACCIAIO) {
    RigaFattore(r, t("\\par Coefficiente di sicurezza acciaio (sezioni in acciaio)\\tab ",
                     "\\par Steel safety coefficient (steel sections)\\tab "),
                m.gammaM0);
  } else {
    r.Scrivi(t("\\par {\\ul \\i Coefficienti parziali per resistenze di calcolo dei materiali}",
               "\\par {\\ul \\i Partial coefficients for the design strengths of the materials}"));
    RigaFattore(r,
                t("\\par Coefficiente di sicurezza calcestruzzo\\tab ", "\\par γ{\\sub c} concrete safety coefficient \\tab "),
                m.gammaC);
    RigaFattore(r, t("\\par Coefficiente di sicurezza acciaio\\tab ", "\\par Reinforcement safety coefficient\\tab "),
                m.gammaS);
    RigaFattore(r, t("\\par Fattore riduzione da resistenza cubica a cilindrica\\tab ",
                     "\\par Cubic to cylindrical resistance reduction factor \\tab "),
                m.fattoreRck);
    RigaFattore(r, t("\\par Fattore di riduzione per carichi di lungo periodo\\tab ",
                     "\\par Long period loads reduction factor \\tab "),
                m.alfaCC);
  }
  RigaFattore(r, t("\\par Coefficiente di sicurezza per la sezione\\tab ", "\\par Section safety coefficient\\tab "),
              m.coeffSezione);
  r.Scrivi(" ");
  r.EndTab();
  r.BeginTab(0, {40});
  r.Scrivi(t("\\par {\\ul Verifica Taglio}", "\\par {\\ul Shear verification}"));
  // The steel part and the concrete part below are separate tests, not alternatives, so a report
  // can hold both. Micropiles take the steel one, and when a stem wall stands on them they take
  // the concrete one too. A wall of concrete piles or a diaphragm takes the concrete part alone.
  if (tipo == PARATIA_MICROPALI || tipo == PARATIA_ACCIAIO) {
    r.Scrivi(t("\\par Sezione in acciaio\\par ", "\\par Steel section\\par "));
    ScriviFormula(r, Formule().E5());
    r.Scrivi(t("\\par con:", "\\par with:"));
    if (tipo == PARATIA_MICROPALI)
      r.Scrivi(t("\\par A{\\sub v} Area lorda sezione profilo\\par ",
                 "\\par A{\\sub v} Gross area of the section\\par "));
    else
      r.Scrivi(t("\\par A{\\sub v} Area lorda sezione profilo diviso il fattore di taglio\\par ",
                 "\\par A{\\sub v} Gross area of the section divided by the shear factor\\par "));
  }
  // For micropiles the reinforced concrete section is the stem wall's, so it is described when
  // there is one.
  if (tipo != PARATIA_MICROPALI || Tipologia.muro) {
    r.Scrivi(t("\\par Sezione in c.a.\\par ", IsDM88() ? "\\par Reinforced concrete section - Normal method\\par "
                                                        : "\\par Reinforced concrete section - Method of the variable "
                                                          "inclination\\par "));
    FormuleCemento(r);
    r.Scrivi(t("\\par con:", "\\par with:"));
    r.Scrivi(t("\\par d \\tab altezza utile sezione [mm]", "\\par d \\tab effective section height [mm]"));
    r.Scrivi(t("\\par b{\\sub w} \\tab larghezza minima sezione [mm]",
               "\\par b{\\sub w} \\tab section minimum width [mm]"));
    r.Scrivi(t("\\par A{\\sub sw} \\tab area armatura trasversale [mmq]",
               "\\par A{\\sub sw} \\tab transversal reinforcement area [mmq]"));
    r.Scrivi(t("\\par s\\tab interasse tra due armature trasversali consecutive [mm]",
               "\\par s\\tab on-center between two consecutive transversal reinforcements [mm]"));
    // These symbols occur in E4 and not in the 1988 formulas E1 and E2, so the legend explains
    // them when E4 has been written.
    if (!IsDM88()) {
      r.Scrivi(t("\\par α{\\sub c} \\tab coefficiente maggiorativo, funzione di f{\\sub cd} e σ{\\sub cp}",
                 "\\par α{\\sub c} \\tab coefficient, function of f{\\sub cd} and σ{\\sub cp}"));
      r.Scrivi(t("\\par σ{\\sub cp} \\tab tensione media di compressione [N/mmq]",
                 "\\par σ{\\sub cp} \\tab average compressive stress [N/mmq]"));
      r.Scrivi("\\par ν=0.5");
    }
    r.Scrivi("\\par");
  }
  r.EndTab();
}

// ---- service checks ----

constexpr std::array<const char*, 3> kAmbienteDM88It = {"Poco aggressive", "Moder. aggressive", "Molto aggressive"};
// Like the lists that follow, this one is indexed by the stored choice and must keep the same
// order as its Italian counterpart. A text inserted in the middle would rename the choices of
// existing projects.
constexpr std::array<const char*, 3> kAmbienteDM88En = {"Few aggressive", "Moder. aggressive", "Very aggressive"};
constexpr std::array<const char*, 3> kAmbienteNTCIt = {"Ordinarie", "Aggressive", "Molto aggressive"};
constexpr std::array<const char*, 3> kAmbienteNTCEn = {"Ordinary", "Aggressive", "Very aggressive"};
constexpr std::array<const char*, 2> kSensibilitaIt = {"Sensibile", "Poco sensibile"};
constexpr std::array<const char*, 2> kSensibilitaEn = {"Sensitive", "Few sensitive"};
// The position is the stored method: 0 and 1 are the two older formulations and 2 is the one of
// NTC 2018. The English list below has to follow the same order.
constexpr std::array<const char*, 3> kMetodoFessureIt = {"Circ.Min. 252 (15/10/96) o NTC 2008 - I° Formulazione",
                                                        "Eurocodice 2 (Ed. 2004) o NTC 2008 - II° Formulazione",
                                                        "NTC 2018 - C4.1.2.2.4.5"};
constexpr std::array<const char*, 3> kMetodoFessureEn = {"Min. Circ. 252 (15/10/96) or NTC 2008 - first formulation",
                                                        "Eurocode 2 (Ed. 2004) or NTC 2008 - second formulation",
                                                        "NTC 2018 - C4.1.2.2.4.5"};
constexpr std::array<const char*, 2> kMomentoFessurazioneIt = {"Formazione", "Apertura"};
constexpr std::array<const char*, 2> kMomentoFessurazioneEn = {"Formation", "Opening"};
constexpr std::array<const char*, 2> kTrazionePerIt = {"Flessione", "Trazione"};
constexpr std::array<const char*, 2> kTrazionePerEn = {"Bending", "Tension"};

// The same stored class is worded after the code in force. Class 0, for example, reads "Poco
// aggressive" under the 1988 rules and "Ordinarie" under the newer ones.
std::string_view Ambiente(const RelazioneQOR& r, std::int32_t classe) {
  if (IsDM88()) return Voce(r.Inglese() ? kAmbienteDM88En : kAmbienteDM88It, classe);
  return Voce(r.Inglese() ? kAmbienteNTCEn : kAmbienteNTCIt, classe);
}

// A serviceability limit as the settings print it, by its label.
std::string LimiteSLE(const OPZIONI_SLE& o, const char* etichetta, double v) {
  // `etichetta` is the key that finds the field, and with it the permitted range, in CampiSLE. It
  // is not printed, so it must match the label of the field exactly and remains the same in an
  // English report. A value outside its range comes out as dashes instead of a limit that the
  // window could not have accepted.
  return Decimali(DatoNellaFinestra(CampiSLE(), o, etichetta, v), 2);
}

// Writes the crack-width limits and the three choices of the cracking check inside the tab stops
// opened by StampaStatoLimiteEsercizio. The languages differ in heading and spacing, so the first
// limit is written in each branch; w2 and w3 need no words and are shared.
void FessurazioneSLE(RelazioneQOR& r, const OPZIONI_SLE& o) {
  const bool en = r.Inglese();
  if (o.AderenzaMigliorata) r.Scrivi(en ? "\\par Improved adhesion type" : "\\par Armatura ad aderenza migliorata");
  if (en) {
    r.Scrivi("\\par {\\ul \\i Cracking verification}");
    r.ScriviF("\\par Reinforcement\\tab %s\\par ", Voce(kSensibilitaEn, o.Sensibilita));
    r.ScriviF("\\par Crack opening limit\\tab w{\\sub 1} = %s", LimiteSLE(o, "w1", o.W1));
  } else {
    r.Scrivi("\\par ");
    r.Scrivi("\\par {\\ul \\i Verifica a fessurazione}");
    r.ScriviF("\\par Sensibilità delle armature\\tab %s ", Voce(kSensibilitaIt, o.Sensibilita));
    r.ScriviF("\\par Valori limite delle aperture delle fessure\\tab w{\\sub 1} = %s", LimiteSLE(o, "w1", o.W1));
  }
  r.ScriviF("\\par \\tab w{\\sub 2} = %s", LimiteSLE(o, "w2", o.W2));
  r.ScriviF("\\par \\tab w{\\sub 3} = %s", LimiteSLE(o, "w3", o.W3));
  RigaTesto(r, en ? "\\par Cracking method" : "\\par Metodo di calcolo aperture delle fessure",
            Voce(en ? kMetodoFessureEn : kMetodoFessureIt, o.MetodoFessure));
  RigaTesto(r, en ? "\\par Cracking moment calculation" : "\\par Calcolo momento fessurazione",
            Voce(en ? kMomentoFessurazioneEn : kMomentoFessurazioneIt, o.MomentoFessurazione));
  RigaTesto(r, en ? "\\par Tensile strength for" : "\\par Resistenza a trazione per",
            Voce(en ? kTrazionePerEn : kTrazionePerIt, o.TrazionePer));
}

// The six limits are formatted once, before the languages part, so both reports show the same
// values and the long field labels are written in one place. Those labels are lookup keys for
// CampiSLE and stay in Italian. Each printed line pairs a concrete limit, as a fraction of f_ck,
// with a steel limit, as a fraction of f_yk.
void TensioniSLE(RelazioneQOR& r, const OPZIONI_SLE& o) {
  const std::string cRara = LimiteSLE(o, "Rara - σc < k fck", o.SigmaCRara);
  const std::string sRara = LimiteSLE(o, "Rara - σs < k fyk", o.SigmaSRara);
  const std::string cQp = LimiteSLE(o, "Quasi permanente - σc < k fck", o.SigmaCQuasiPermanente);
  const std::string sQp = LimiteSLE(o, "Quasi permanente - σs < k fyk", o.SigmaSQuasiPermanente);
  const std::string cFreq = LimiteSLE(o, "Frequente - σc < k fck", o.SigmaCFrequente);
  const std::string sFreq = LimiteSLE(o, "Frequente - σs < k fyk", o.SigmaSFrequente);
  if (r.Inglese()) {
    r.Scrivi("\\par {\\ul \\i Stress verification}");
    r.ScriviF(
        "\\par Concrete compressive stress limit and Reinforcement tensile stress limit\\tab rare comb.\\tab "
        "σ{\\sub c} < %s f{\\sub ck}  -  σ{\\sub f} < %s f{\\sub yk}",
        cRara, sRara);
    r.ScriviF("\\par \\tab almost permanent comb.\\tab σ{\\sub c} < %s f{\\sub ck}  -  σ{\\sub f} < %s f{\\sub yk}",
              cQp, sQp);
    r.ScriviF("\\par \\tab frequently comb.\\tab σ{\\sub c} < %s f{\\sub ck}  -  σ{\\sub f} < %s f{\\sub yk}",
              cFreq, sFreq);
    // The English report is complete at this point. Without the return the Italian block would be
    // printed after it.
    return;
  }
  r.Scrivi("\\par ");
  r.Scrivi("\\par {\\ul \\i Verifica delle tensioni}");
  r.ScriviF(
      "\\par Combinazione di carico\\tab Rara\\tab σ{\\sub c} < %s f{\\sub ck}  -  σ{\\sub f} < %s "
      "f{\\sub yk}",
      cRara, sRara);
  r.ScriviF("\\par \\tab Quasi permanente\\tab σ{\\sub c} < %s f{\\sub ck}  -  σ{\\sub f} < %s f{\\sub yk}", cQp,
            sQp);
  r.ScriviF("\\par \\tab Frequente\\tab σ{\\sub c} < %s f{\\sub ck}  -  σ{\\sub f} < %s f{\\sub yk}", cFreq, sFreq);
}

// ---- analysis settings ----

constexpr std::array<const char*, 6> kInfluenzaDeltaEn = {
    " Both in the calculation of Ka and Kp thrust coefficients and in the active and passive thrust angle",
    " Only in the calculation of thrusts (the thrusts are considered horizontal)",
    " Only in the calculation of active thrust Ka (the thrust is considered horizontal)",
    " Both in the calculation of Ka and in the active thrust angle",
    " Only in the calculation of passiva thrust Kp (the thrust is considered horizontal)",
    " Both in the calculation of Kp and in the passive thrust angle"};
// The order must match the English list, since one stored number indexes both. The fourth and the
// sixth entries are each split over two adjacent literals, which the compiler joins; a comma
// between the halves would make two entries of one and exceed the six declared.
constexpr std::array<const char*, 6> kInfluenzaDeltaIt = {
    " Sia nel calcolo dei coefficienti di spinta Ka e Kp che nelle inclinazioni della spinta attiva e passiva",
    " Solo nel calcolo dei coefficienti di spinta (le spinte sono considerate orizzontali)",
    " Solo nel calcolo del coefficiente di spinta attiva Ka (la spinta è considerata orizzontale)",
    " Nel calcolo del coefficiente di spinta attiva Ka e nell'inclinazione della spinta attiva (non viene "
    "considerato per la spinta passiva)",
    " Solo nel calcolo del coefficiente di spinta passiva Kp (la spinta è considerata orizzontale)",
    " Nel calcolo del coefficiente di spinta passiva Kp e nell'inclinazione della spinta passiva (non viene "
    "considerato per la spinta attiva)"};

// The safety factor of a design under the 1988/1996 codes.
void FattoreSicurezza(RelazioneQOR& r) {
  // Called for a design problem under the 1988/1996 codes, where the margin is a global factor and
  // not a set of partial ones. The reference is not const because the factors pass through
  // FattoreStampato.
  OPZIONI_ANALISI& o = OpzioniAnalisi;
  const bool en = r.Inglese();
  r.Scrivi(en ? "\\par {\\ul Safety factor}" : "\\par {\\ul Fattore di sicurezza}");
  // Three ways of applying the margin exclude one another: on the penetration depth, on Kp, or on
  // the soil parameters. The last one has two factors, one for tanφ and one for cohesion. Any
  // other stored value leaves the heading without a sentence beneath it.
  switch (o.modoSicurezza) {
    case SICUREZZA_INFISSIONE:
      if (en)
        r.ScriviF("\\par Increase of necessary penetration depth with a safety coefficient equal to %s",
                  FattoreStampato(o.fattoreInfissione));
      else
        r.ScriviF(
            "\\par Incremento della profondità di infissione necessaria con il coefficiente di sicurezza pari "
            "a %s",
            FattoreStampato(o.fattoreInfissione));
      break;
    case SICUREZZA_KP:
      if (en)
        r.ScriviF("\\par Reduction of Kp by a safety factor equal to %s", FattoreStampato(o.fsKp));
      else
        r.ScriviF("\\par Riduzione di Kp tramite il coefficiente di sicurezza pari a %s", FattoreStampato(o.fsKp));
      break;
    case SICUREZZA_PARAMETRI:
      if (en)
        r.ScriviF(
            "\\par Reduction of the soil characteristics by the coefficients %s (for tanφ) and %s (for "
            "cohesion)",
            FattoreStampato(o.fsPhi), FattoreStampato(o.fsC));
      else
        r.ScriviF(
            "\\par Riduzione caratteristiche terreno tramite i coefficienti %s (per la tanφ) e %s (per la "
            "coesione)",
            FattoreStampato(o.fsPhi), FattoreStampato(o.fsC));
      break;
    default:
      break;
  }
  r.Scrivi("\\par ");
}

std::string SpostamentoLimite(const OPZIONI_ANALISI& o) {
  // Here the range is found by the label of the field and not by the address of the value, so a
  // const reference is enough, unlike in FattoreStampato. Both language versions call this
  // function and so show the same number.
  return Decimali(DatoNellaFinestra(CampiOpzioniAnalisi(), o, "Spostamento limite molle", o.spostamentoLimite), 2);
}

// Written for a verification problem. It states whether the analysis goes by stages or by load
// combinations, then how the soil is taken to fail, and lists the stage settings when they apply.
void AnalisiVerificaInglese(RelazioneQOR& r) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  r.Scrivi(IsAnalisiFasi() ? "\\par {\\b Analysis with stages of construction.}\\par "
                           : "\\par {\\b Analysis with load combinations.}\\par ");
  r.Scrivi("\\par {\\ul Soil break}");
  // `rottura` is a set of bits and not a single choice: passive pressure and limit displacement
  // can both be active, and each writes its own text. Hence two tests with & in place of a
  // comparison.
  if (o.rottura & ROTTURA_PRESSIONE_PASSIVA) r.Scrivi(" Passive pressure");
  if (o.rottura & ROTTURA_SPOSTAMENTO_LIMITE)
    r.ScriviF(" Limit displacement (limit spring displacement equal to %s)", SpostamentoLimite(o));
  // The settings below concern stages of construction with partial-factor sets, so an analysis by
  // combinations ends here, and so does one under the 1988 rules. The three flags that follow are
  // independent, and several analyses can be listed.
  if (!IsAnalisiFasi() || IsDM88()) return;
  r.Scrivi("\\par \\par {\\ul Analysis settings with stages of construction}");
  if (o.analisiSLE == 1) r.Scrivi("\\par Analysis in services conditions");
  if (o.analisiA1M1 == 1) r.Scrivi("\\par Analysis with coefficients A1-M1");
  if (o.analisiA2M2 == 1) r.Scrivi("\\par Analysis with coefficients A2-M2");
}

// Follows the order of the English version but has its own line breaks: the failure criteria are
// closed by a \par here, whereas in English they continue on the heading's line.
void AnalisiVerificaItaliano(RelazioneQOR& r) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  r.Scrivi(IsAnalisiFasi() ? "\\par {\\b Analisi per Fasi di Scavo.}\\par "
                           : "\\par {\\b Analisi per Combinazioni di Carico.}\\par ");
  r.Scrivi("\\par {\\ul Rottura del terreno:}\\par ");
  if (o.rottura & ROTTURA_PRESSIONE_PASSIVA) r.Scrivi("Pressione passiva\\par ");
  if (o.rottura & ROTTURA_SPOSTAMENTO_LIMITE)
    r.ScriviF("Spostamento limite (spostamento limite molle pari a %s)\\par ", SpostamentoLimite(o));
  // The lowered ground level on the excavation side is a provision of NTC 2018. The edition is
  // checked together with the flag, so a flag left set in a project moved to another code prints
  // nothing.
  if (Lavoro.normativa == NORMATIVA_NTC2018 && o.riduzioneValle)
    r.Scrivi("\\par \\par Applicata diminuzione quota valle secondo NTC2018 - par 6.5.2.2\\par ");
  if (!IsAnalisiFasi() || IsDM88()) return;
  r.Scrivi("\\par {\\ul Impostazioni analisi per fasi di scavo:} ");
  if (o.analisiSLE == 1) r.Scrivi("\\par\\tab Analisi per condizioni di esercizio");
  if (o.analisiA1M1 == 1) r.Scrivi("\\par\\tab Analisi per coefficienti tipo A1-M1");
  if (o.analisiA2M2 == 1) r.Scrivi("\\par\\tab Analisi per coefficienti tipo A2-M2");
}

// Gives the method, the mesh of the trial centres and the shear resistance assumed for the wall.
// Each two-way choice tests one constant, so a method other than Bishop is printed as Fellenius
// and a resistance other than TAGLIO_VRD as τc1.
void StabilitaItaliano(RelazioneQOR& r) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  r.Scrivi("\\par \\par {\\ul Stabilità globale:}\\par ");
  r.BeginTab(0, {50});
  r.Scrivi(o.metodoStabilita == STABILITA_BISHOP ? "Metodo:\\tab Metodo di Bishop\\par "
                                                 : "Metodo:\\tab Metodo di Fellenius\\par ");
  // The distance between the centres is an input only when the user defines the mesh. With an
  // automatic mesh the stored step plays no part in what is printed and its row is left out. When
  // shown, it is checked against its range first and then converted to the user's length unit.
  const bool definita = o.passoMaglia != MAGLIA_AUTOMATICA;
  r.ScriviF("Maglia dei centri\\tab Passo maglia {\\b %s}\\par ", definita ? "Definita" : "Automatica");
  if (definita)
    r.ScriviF("\\tab Distanza tra i centri\\tab %s\\par ",
              FormatInUnit(DatoNellaFinestra(CampiOpzioniAnalisi(), o, "Passo maglia", o.passo), LUNG1, 2));
  // The resistance the stability check takes, as the user chose it.
  r.ScriviF("Resistenza a taglio paratia\\tab {\\b %s}\\par ",
            o.taglioStabilita == TAGLIO_VRD ? "V{\\sub Rd}" : "τ{\\sub c1}");
  r.EndTab();
}

// ---- pile-bearing options ----

constexpr std::array<const char*, 6> kMetodiPunta = {"Terzaghi",    "Meyerhof", "Hansen",
                                                    "Vesic",       "Berezantzev", "Berezantzev ridotto"};
// The order is bored, then driven. It is the reverse of the pile kind used by FattorePortanza,
// where 0 is driven and 1 bored, so the two indices must not be exchanged.
constexpr std::array<const char*, 2> kTecnologia = {"Trivellato", "Infisso"};
// The positions behave like a sum of two parts, 1 for the shaft and 2 for the tip, so 3 is both.
// Position 0 has no name, and the caller passes the entry through NomeOppureTrattini for that
// reason.
constexpr std::array<const char*, 4> kContributo = {"", "Laterale", "Punta", "Laterale + Punta"};
// Marks the absence of a tip method. It lies below the first position of kMetodiPunta, so
// StampaImpostazioniPali tests for it before looking up a name.
constexpr std::int32_t kNessunMetodo = -1;

// ---- seismic settings ----

constexpr std::array<const char*, 5> kSottosuolo = {"A", "B", "C", "D", "E"};
// SottosuoloAlfa holds 2, 3 or 4: the curves of subsoils C and D, or alpha
// given by hand.
constexpr std::array<const char*, 3> kSottosuoloAlfaIt = {"C", "D", "Definito manualmente"};
constexpr std::array<const char*, 3> kSottosuoloAlfaEn = {"C", "D", "Defined by the user"};
// Subtracted from the stored subsoil to get a position in the two lists above: 2 becomes 0 and
// reads "C", 3 becomes 1 and reads "D", 4 becomes 2, the value given by hand.
constexpr std::int32_t kPrimoSottosuoloAlfa = SOTTOSUOLO_C;
// The 2018 code names the types of works by their performance.
constexpr std::array<const char*, 3> kTipoOperaNTC2018En = {"Temporary and provisional constructions",
                                                           "Constructions with ordinary performance levels",
                                                           "Constructions with high performance levels"};

// The labels of the site block, each followed by its value.
struct TestiSito {
  // The two constants below fill these fields by position. The members share one type, so a label
  // added or moved in one place only would still compile and would put the wrong caption before a
  // value.
  const char* titolo;
  const char* latitudine, *longitudine, *comune, *provincia, *regione;
  const char* reticolo;
  const char* opera, *costruzione;
  const char* vitaNominale, *classeUso, *vitaRiferimento;
  const char* anni;  // after a life
};

// The labels hold raw RTF, with the paragraph mark in front and the tab behind, and SitoSismico
// writes each one directly before its datum. They must not pass through TestoRtf, which is for the
// names read from the project.
constexpr TestiSito kSitoIt = {"{\\b Identificazione del sito }",
                               "\\par Latitudine\\tab ",
                               "\\par Longitudine\\tab ",
                               "\\par Comune\\tab ",
                               "\\par Provincia\\tab ",
                               "\\par Regione\\tab ",
                               "\\par Punti di interpolazione del reticolo\\tab ",
                               "\\par \\par {\\b Tipo di opera }",
                               "\\par Tipo di costruzione \\tab ",
                               "\\par Vita nominale\\tab ",
                               "\\par Classe d'uso \\tab ",
                               "\\par Vita di riferimento\\tab ",
                               "anni"};
constexpr TestiSito kSitoEn = {"\\par \\par {\\b Site identification }",
                               "\\par Latitude\\tab ",
                               "\\par Longitude\\tab ",
                               "\\par Town\\tab ",
                               "\\par Province\\tab ",
                               "\\par Region\\tab ",
                               "\\par Interpolation points of the grid\\tab ",
                               "\\par \\par {\\b Type of work }",
                               "\\par Type of construction \\tab ",
                               "\\par Nominal life\\tab ",
                               "\\par Use class \\tab ",
                               "\\par Reference life\\tab ",
                               "years"};

// A life of the works in years; the site tool fills it and no window bounds
// it: one of none or less is no number the report prints.
std::string AnniVita(std::int32_t anni) {
  // A life of 50 prints as "50"; 0 and negative numbers print the mark for a number that cannot be
  // given. The unit is added by the caller and follows in both cases.
  return anni > 0 ? std::to_string(anni) : std::string(kNumeroNonCalcolabile);
}

// Describes the site, the grid points and the class of the works. StampaImpostazioniSisma calls it
// when both coordinates show that a site was chosen.
void SitoSismico(RelazioneQOR& r) {
  const cQuakeTaba& s = ParametriSito;
  const bool en = r.Inglese();
  const TestiSito& t = en ? kSitoEn : kSitoIt;
  // Tab stops are set for the Italian text only, so the EndTab at the end carries the same
  // condition. Changing one of the two would leave the pair unbalanced.
  if (!en) r.BeginTab(0, {50});
  r.Scrivi(t.titolo);
  r.Scrivi(t.latitudine);
  r.Scrivi(Decimali(DatoNellaFinestra(CampiSito(), s, "Latitudine", s.Latitudine), 6));
  r.Scrivi(t.longitudine);
  r.Scrivi(Decimali(DatoNellaFinestra(CampiSito(), s, "Longitudine", s.Longitudine), 6));
  // The names of the places are data of the project, so they go through TestoRtf, while the
  // captions around them are already RTF and go in as they are.
  r.ScriviF("%s%s%s%s%s%s", t.comune, TestoRtf(s.Comune), t.provincia, TestoRtf(s.Provincia), t.regione,
            TestoRtf(s.Regione));
  r.Scrivi("\\par ");
  r.Scrivi(t.reticolo);
  for (std::size_t k = 0; k < s.PuntiReticolo.size(); ++k) {
    // An absent point is passed over entirely, dash included. Other negative numbers still take
    // their place in the list, shown by the mark for a value that cannot be given.
    if (s.PuntiReticolo[k] == cQuakeTaba::kPuntoAssente) continue;
    // The site tool numbers its grid from 0: any other negative is no point.
    if (s.PuntiReticolo[k] >= 0)
      r.ScriviF("%d ", s.PuntiReticolo[k]);
    else
      r.ScriviF("%s ", kNonCalcolabile);
    if (k + 1 < s.PuntiReticolo.size()) r.Scrivi("- ");
  }
  r.Scrivi("\\par ");
  r.Scrivi(t.opera);
  r.Scrivi(t.costruzione);
  // The English names after the 2018 code come from the local list. The Italian report, and the
  // English one under another code, take the wording from TestoTipoOpera, which may have no name
  // for the stored type; dashes then stand in for it.
  if (en && Lavoro.normativa == NORMATIVA_NTC2018)
    r.Scrivi(Voce(kTipoOperaNTC2018En, s.TipoOpera));
  else
    r.Scrivi(NomeOppureTrattini(TestoTipoOpera(s.TipoOpera, en)));
  r.ScriviF("%s%s %s", t.vitaNominale, AnniVita(s.VitaNominale), t.anni);
  r.Scrivi(t.classeUso);
  r.Scrivi(NomeOppureTrattini(TestoClasseUso(s.ClasseUso, en)));
  r.ScriviF("%s%s %s", t.vitaRiferimento, AnniVita(s.VitaRiferimento), t.anni);
  if (!en) r.EndTab();
}

// "{prefix value < 0.2}" in the style of failed checks below 0.2, else
// "{ value > 0.2}" (0.2 itself passes). A product the report cannot print
// (an alpha or beta not a number, or absurd) passes nothing: "--" fails.
std::string GruppoAlfaBeta(const RelazioneQOR& r, double prodotto) {
  // The test on Stampabile has to come first: a comparison with NaN is false, so `prodotto <
  // kMinimoAlfaBeta` alone would show a missing product as passing. With α = 0.5 and β = 0.3 the
  // product 0.15 is marked as failed and reads "0.150 < 0.2". The comparison uses the full value,
  // so 0.1998 fails although three decimals show it as 0.200.
  const bool basso = !Stampabile(prodotto) || prodotto < kMinimoAlfaBeta;
  return FormatF("{%s %.3f %s 0.2}", basso ? r.Prefisso(STILE_VERIFICHE_NON_SODDISFATTE) : std::string(" "),
                 prodotto, basso ? "<" : ">");
}

std::string IntensitaDM(const OPZIONI_SISMA& o) {
  return Decimali(DatoNellaFinestra(CampiSisma(), o, "Coefficiente di intensità sismica [%]", o.IntensitaDM), 2);
}

// Collects the seismic data as text first and then writes them in two columns, SLU and SLE. Both
// languages draw on the same strings, so they can differ in wording but not in values. Data
// entered by the user are checked one by one, while computed results depend on the whole set being
// valid.
void ElencoSismico(RelazioneQOR& r) {
  const OPZIONI_SISMA& o = OpzioniSisma[1];
  const bool en = r.Inglese();
  // Each datum "--" outside its window's range, and what follows from them
  // (beta, the seismic coefficients) "--" unless all are within theirs.
  const auto d = [&](const char* etichetta, double v) {
    // The label is the key of the field in CampiSisma and must match it letter by letter, units
    // and Greek letters included. It does not appear in the report.
    return Decimali(DatoNellaFinestra(CampiSisma(), o, etichetta, v), 3);
  };
  // One datum out of range is enough to blank the derived values, even those that might not depend
  // on it. The entered data that are in range are still printed, so the reader can see which one
  // is at fault.
  const bool sani = SismaNelleFinestre(o);
  const auto derivato = [sani](double v) { return Decimali(sani ? v : std::numeric_limits<double>::quiet_NaN(), 3); };
  const std::string agSLU = d("Accelerazione al suolo ag SLU [m/s^2]", o.AgSLUms),
                    agSLE = d("Accelerazione al suolo ag SLE [m/s^2]", o.AgSLEms);
  const std::string f0SLU = d("F0 SLU", o.F0SLU), f0SLE = d("F0 SLE", o.F0SLE);
  const std::string tcSLU = d("Tc* SLU", o.TcSLU), tcSLE = d("Tc* SLE", o.TcSLE);
  const std::string st = d("St", o.St), alfa = d("Coefficiente di riduzione (α)", o.Alfa);
  const std::string ssSLU = d("Coefficiente stratigrafico Ss SLU", o.SsSLU),
                    ssSLE = d("Coefficiente stratigrafico Ss SLE", o.SsSLE);
  const std::string bsSLU = d("βs SLU", o.BetaStabSLU), bsSLE = d("βs SLE", o.BetaStabSLE);
  // Formatted apart from the others because the ratio is shown with two decimals, while `d` gives
  // three.
  const std::string vh =
      Decimali(DatoNellaFinestra(CampiSisma(), o, "Intensità sismica Verticale/Orizzontale", o.RapportoVH), 2);
  r.BeginTab(2, {120, 150});
  r.WriteGrassetto(en ? "\\par Combinations/Phases\\tab SLU\\tab SLE" : "\\par Combinazioni/Fase\\tab SLU\\tab SLE");
  if (en) {
    r.ScriviF("\\par Peak Ground Acceleration [m/s^2]\\tab %s\\tab %s", agSLU, agSLE);
    r.ScriviF("\\par Maximum amplification factor and horizontal spectrum F{\\sub 0}\\tab %s\\tab %s", f0SLU, f0SLE);
    r.ScriviF("\\par Constant velocity starting point Tc*\\tab %s\\tab %s", tcSLU, tcSLE);
    // St has one stored value for both limit states, so it fills both columns; the same goes for
    // α, β and Us further down.
    r.ScriviF("\\par Topographical amplification coefficient (St)\\tab %s\\tab %s", st, st);
    r.ScriviF("\\par Subsoil type\\tab %s", Voce(kSottosuolo, o.Sottosuolo));
    r.ScriviF("\\par Amplification coefficient for subsoil type (Ss)\\tab %s\\tab %s", ssSLU, ssSLE);
    r.ScriviF("\\par Reduction coefficient for subsoil type (α)\\tab %s\\tab %s", alfa, alfa);
  } else {
    r.ScriviF("\\par Accelerazione al suolo [m/s^2]\\tab %s\\tab %s", agSLU, agSLE);
    r.ScriviF("\\par Massimo fattore amplificazione spettro orizzontale F{\\sub 0}\\tab %s\\tab %s", f0SLU, f0SLE);
    r.Scrivi("\\par Valore di riferimento per la determinazione del periodo di inizio del tratto a velocità "
             "costante");
    r.ScriviF("\\par dello spettro in accelerazione  Tc* [sec]\\tab %s\\tab %s", tcSLU, tcSLE);
    r.ScriviF("\\par Coefficiente di amplificazione topografica (St)\\tab %s\\tab %s", st, st);
    r.ScriviF("\\par Tipo di sottosuolo\\tab %s", Voce(kSottosuolo, o.Sottosuolo));
    r.ScriviF("\\par Coefficiente di amplificazione per tipo di sottosuolo (Ss)\\tab %s\\tab %s", ssSLU, ssSLE);
    r.ScriviF("\\par Coefficiente di riduzione per tipo di sottosuolo (α)\\tab %s\\tab %s", alfa, alfa);
  }
  // For subsoil E under NTC 2018 the reduction α is taken from the curve of another subsoil or
  // given by hand, and the report says which. The test against SOTTOSUOLO_NESSUNO comes before the
  // subtraction that turns the stored subsoil into a position in the list.
  if (o.Sottosuolo == SOTTOSUOLO_E && Lavoro.normativa == NORMATIVA_NTC2018 && o.SottosuoloAlfa != SOTTOSUOLO_NESSUNO)
    r.ScriviF(en ? FormatoF<std::string_view>("\\par For the coefficient α a subsoil of type %s was assumed")
                 : FormatoF<std::string_view>(
                       "\\par Per la determinazione del coeff. α è stato considerato un sottosuolo di tipo %s"),
              Voce(en ? kSottosuoloAlfaEn : kSottosuoloAlfaIt, o.SottosuoloAlfa - kPrimoSottosuoloAlfa));
  // Us is kept in metres: shown, like its unit label, in the user's length unit.
  const std::string us = FormatInUnit(
      DatoNellaFinestra(CampiSisma(), o, "Spostamento massimo senza riduzione di resistenza Us", o.Us), LUNG1, 3);
  // Computed before it is known to be printable, which does no harm because it reaches the page
  // only through `derivato` or the `sani` test in the α β rows.
  const double beta = o.GetBeta();
  if (en) {
    // The unit label and the value are both asked for LUNG1. They must stay on the same unit kind,
    // or the number would be shown beside a unit it was not converted to.
    r.ScriviF("\\par Maximum displacement without resistance reduction Us %s\\tab %s\\tab %s", UnitLabel(LUNG1), us,
              us);
    r.ScriviF("\\par Reduction coefficient for maximum shift (β)\\tab %s\\tab %s", derivato(beta), derivato(beta));
    // When the data are not valid a NaN is passed in place of the product, and GruppoAlfaBeta then
    // writes it in the style of a failed check. β takes no step type, so the two columns hold the
    // same product.
    r.ScriviF("\\par α β\\tab %s\\tab %s",
              GruppoAlfaBeta(r, sani ? o.Alfa * beta : std::numeric_limits<double>::quiet_NaN()),
              GruppoAlfaBeta(r, sani ? o.Alfa * beta : std::numeric_limits<double>::quiet_NaN()));
    r.Scrivi("\\par ");
    // The coefficient is asked once for each step type, and the object applies what belongs to
    // that limit state. The stability check has its own coefficient, from GetKhStabilita, printed
    // after its βs.
    r.ScriviF("\\par Seismic intensity coefficient (percent)\\tab %s\\tab %s", derivato(o.GetKh(kTipoSLU)),
              derivato(o.GetKh(kTipoSLE)));
    r.ScriviF("\\par Vertical/horizontal seismic intensity ratio (kv) \\tab %s", vh);
    r.Scrivi("\\par ");
    r.ScriviF("\\par Reduction coefficient for Overall stability(β{\\sub s})\\tab %s\\tab %s", bsSLU, bsSLE);
    // The text is a format for ScriviF, so the percent sign is doubled to print one. Text given to
    // Scrivi is not a format and needs no doubling.
    r.ScriviF("\\par Seismic intensity coefficient for Overall stability[%%]\\tab %s\\tab %s",
              derivato(o.GetKhStabilita(kTipoSLU)), derivato(o.GetKhStabilita(kTipoSLE)));
  } else {
    r.ScriviF("\\par Spostamento massimo senza riduzione di resistenza Us %s\\tab %s\\tab %s", UnitLabel(LUNG1), us,
              us);
    r.ScriviF("\\par Coefficiente di riduzione per spostamento massimo (β)\\tab %s\\tab %s", derivato(beta),
              derivato(beta));
    r.ScriviF("\\par Prodotto α β\\tab %s\\tab %s",
              GruppoAlfaBeta(r, sani ? o.Alfa * beta : std::numeric_limits<double>::quiet_NaN()),
              GruppoAlfaBeta(r, sani ? o.Alfa * beta : std::numeric_limits<double>::quiet_NaN()));
    r.Scrivi("\\par ");
    r.ScriviF("\\par Coefficiente di intensità sismica [%%]\\tab %s\\tab %s", derivato(o.GetKh(kTipoSLU)),
              derivato(o.GetKh(kTipoSLE)));
    r.ScriviF("\\par Rapporto intensità sismica verticale/orizzontale (kv)\\tab %s", vh);
    r.Scrivi("\\par ");
    r.ScriviF("\\par Coefficiente di riduzione (β{\\sub s})\\tab %s\\tab %s", bsSLU, bsSLE);
    r.ScriviF("\\par Coefficiente di intensità sismica nella verifica di stabilità [%%]\\tab %s\\tab %s",
              derivato(o.GetKhStabilita(kTipoSLU)), derivato(o.GetKhStabilita(kTipoSLE)));
  }
  if (o.VerticaleSoloStabilita)
    r.Scrivi(en ? "\\par The vertical earthquake is considered in the global stability check only."
                : "\\par Il sisma verticale è considerato solo nella verifica di sbatilità.");
  r.EndTab();
}

// Closes the seismic chapter for every edition with what the analysis takes into account: the
// inertia of the structure and the sides on which the earthquake changes the thrust. The inertia
// flag comes from the analysis options and the rest from the seismic ones.
void OpzioniSismiche(RelazioneQOR& r) {
  const OPZIONI_SISMA& o = OpzioniSisma[1];
  const bool en = r.Inglese();
  if (en)
    r.ScriviF("\\par Structural mass inertia {\\b %s}", OpzioniAnalisi.inerziaMassa ? "Considered" : "Not considered");
  else
    r.ScriviF("\\par Inerzia massa strutturale {\\b %s}",
              OpzioniAnalisi.inerziaMassa ? "Considerata" : "Non considerata");
  if (en)
    r.Scrivi(o.Influenza ? "\\par Seismic influence in active and passive thrust"
                         : "\\par Seismic influence in retained side active thrust");
  else
    r.Scrivi(o.Influenza ? "\\par Influenza sisma nelle spinte attiva e passiva"
                         : "\\par Influenza sisma nella spinta attiva da monte");
  // The shape of the seismic increase is a choice of the user under the newer codes. Under the
  // 1988 rules StampaImpostazioniSisma has already described the fixed triangular shape, so a
  // second statement here could contradict it.
  if (!IsDM88()) {
    if (en)
      r.Scrivi(o.FormaIncremento ? "\\par Seismic increase diagram form : Triangular with upper vertex."
                                 : "\\par Seismic increase diagram form : Rectangular");
    else
      r.Scrivi(o.FormaIncremento ? "\\par Forma diagramma incremento sismico: Triangolare con vertice in alto."
                                 : "\\par Forma diagramma incremento sismico: Rettangolare");
  }
  r.Scrivi("\\par ");
}

}  // namespace

// The edition is checked before IsDM88 because that test, and the choice in ImpostazioniNTC, would
// assign any unknown number to one of the known codes: a low one to 1988, a high one to NTC 2018.
// An unknown edition gets the heading with dashes and none of the tables.
void CapitoliDati::StampaImpostazioniProgetto(RelazioneQOR& r) {
  r.WriteTitolo(r.Inglese() ? "Design settings" : "Impostazioni di progetto", 1, 1);
  if (!EdizioneScelta())
    // An edition no window offers names no code, and no check was made by one.
    r.Scrivi(r.Inglese() ? "\\par {\\ul Thrusts and verification using}: {\\b --}\\par "
                         : "\\par {\\ul Spinte e verifiche secondo}: {\\b --}\\par ");
  else if (IsDM88())
    ImpostazioniDM88(r);
  else
    ImpostazioniNTC(r);
}

// `intestazione` equal to 1 gives the chapter a numbered-title call; any other value writes an
// underlined heading, for use inside another chapter. The blocks that follow depend on the
// problem: the global safety factor for a design under the 1988 rules, the analysis type and soil
// failure for a verification.
void CapitoliDati::StampaImpostazioniAnalisi(RelazioneQOR& r, int intestazione) {
  const bool en = r.Inglese();
  if (intestazione == 1)
    r.WriteTitolo(en ? "Analysis settings" : "Impostazioni di analisi", 1, 1);
  else
    r.Scrivi(en ? "\\par {\\ul\\b Analysis settings}" : "\\par {\\ul\\b Impostazioni di analisi}");
  if (Lavoro.tipoProblema == PROBLEMA_PROGETTO && IsDM88()) FattoreSicurezza(r);
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA) {
    if (en)
      AnalisiVerificaInglese(r);
    else
      AnalisiVerificaItaliano(r);
  }
  const std::int32_t influenza = OpzioniAnalisi.influenzaDelta;
  // The English text names the stability method in one line and returns. StabilitaItaliano and
  // StampaImpostazioniPali, below, are reached by the Italian report.
  if (en) {
    r.ScriviF("\\par \\par {\\ul Influence δ (soil-wall friction angle)}%s", Voce(kInfluenzaDeltaEn, influenza));
    r.Scrivi(OpzioniAnalisi.metodoStabilita == STABILITA_BISHOP ? "\\par \\par {\\ul Global stability} Bishop method"
                                                                : "\\par \\par {\\ul Global stability} Fellenius method");
    r.Scrivi("\\par\\par ");
    return;
  }
  r.ScriviF("\\par {\\ul Influenza δ (angolo di attrito terreno-paratia):} %s", Voce(kInfluenzaDeltaIt, influenza));
  StabilitaItaliano(r);
  r.StampaImpostazioniPali();
}

// `sismaA` and `sismaB` tell whether seismic steps exist; one of them being nonzero is enough for
// the settings to be printed. With both at zero a sentence says so and the stored seismic options
// are left out, since no result was obtained with them.
void CapitoliDati::StampaImpostazioniSisma(RelazioneQOR& r, int intestazione, int sismaA, int sismaB) {
  const bool en = r.Inglese();
  if (intestazione == 1)
    r.WriteTitolo(en ? "Seismic analysis settings" : "Impostazioni analisi sismica", 1, 1);
  else
    r.Scrivi(en ? "\\par {\\ul\\b Seismic analysis settings}" : "\\par {\\ul\\b Impostazioni analisi sismica}\\par \\par ");
  if (!sismaA && !sismaB) {
    r.Scrivi(en ? "\\par\\par There are no seismic combinations/phases." : "\\par\\par Non sono state analizzate "
                                                                            "Combinazioni/Fasi sismiche.");
    r.Scrivi(en ? "\\par\\par" : "\\par\\par ");
    return;
  }
  const OPZIONI_SISMA& o = OpzioniSisma[1];
  // The 1988 rules need one intensity and a fixed shape of the increase. The newer codes need the
  // site and the full list of spectral data. OpzioniSismiche then completes either version.
  if (IsDM88()) {
    if (en) {
      r.ScriviF("\\par Seismic intensity coefficient (percent) %s", IntensitaDM(o));
      r.Scrivi("\\par Form of the diagram of triangular seismic increase with lower vertex on the part above ground.");
    } else {
      r.ScriviF("\\par Coefficiente di intensità sismica (percento) %s", IntensitaDM(o));
      r.Scrivi("\\par Forma del diagramma di incremento sismico triangolare con vertice in basso sulla parte fuori "
               "terra");
    }
  } else {
    // Both coordinates must exceed the mark: 45 and 11 print the site, while 45 and 0 do not. The
    // list of seismic values follows either way, because those can be given without locating the
    // site.
    if (ParametriSito.Latitudine > kCoordinataMinima && ParametriSito.Longitudine > kCoordinataMinima) SitoSismico(r);
    ElencoSismico(r);
  }
  OpzioniSismiche(r);
}

void RelazioneQOR::StampaCoefficientiPortanza() {
  // The guard makes the call harmless for the other walls and editions, so ImpostazioniNTC makes
  // it without a condition. StampaImpostazioniPali starts with the same one.
  if (IsDM88() || !IsParatiaPortante()) return;
  const bool en = Inglese();
  Scrivi(en ? "{\\b Axial bearing capacity. Partial coefficients γ{\\sub R} applied to the characteristic "
              "resistances}\\par \\par "
            : "{\\b Portanza assiale. Coeff. parziali γ{\\sub R} da applicare alle resistenze caratteristiche}\\par "
              "\\par ");
  TABLE tab(0);
  // Four columns for the first heading row, eight for the second, both 124 wide: the 36 of a pile
  // kind covers the three columns of 12 for R1, R2 and R3.
  tab.SetColonne(4, "CCCC", "CCCC");
  tab.SetLarghezze({40, 12, 36, 36});
  tab.WriteTestata(*this, en ? "Resistance# #Driven piles#Bored piles" : "Resistenza# #Pali infissi#Pali trivellati");
  tab.SetColonne(8, "CCCCCCCC", "LLRRRRRR");
  tab.SetLarghezze({40, 12, 12, 12, 12, 12, 12, 12});
  tab.WriteTestata(*this, " # #R1#R2#R3#R1#R2#R3");
  // Row 0 of the factors is the base and row 1 the shaft in compression. The '#' inside the label
  // separates the name from the symbol and gives the row its eighth cell.
  tab.WriteRiga(*this, RigaPortanza(en ? "Base#γ{\\sub b}" : "Punta#γ{\\sub b}", 0));
  tab.WriteRiga(*this, RigaPortanza(en ? "Shaft in compression#γ{\\sub s}" : "Laterale compressione#γ{\\sub s}", 1));
  tab.EndTabella(*this);
  Scrivi(en ? "Coefficients ζ for the characteristic resistance of the piles\\par "
            : "Coefficienti di riduzione ζ per la determinazione della resistenza caratteristica dei pali\\par ");
  ScriviF(en ? FormatoF<std::string_view>("Investigated verticals number\\tab %s\\par ")
             : FormatoF<std::string_view>("Numero di verticali indagate\\tab %s\\par "),
          NomeOppureTrattini(GetEtichettaClasseCorrelazione(CorrelazionePali.classe)));
  ScriviF("ζ{\\sub 3}=%s\\tab ζ{\\sub 4}=%s\\par \\par ", FattoreStampato(CorrelazionePali.xi3),
          FattoreStampato(CorrelazionePali.xi4));
}

void RelazioneQOR::StampaProceduraMateriali() { ProceduraMateriali(*this); }

// Any nonzero `muro` selects the second set of options, so the index stays within 0 and 1 whatever
// is passed. The environment is printed for every wall, while cracking and stress limits concern
// reinforced concrete sections and depend on the type of wall.
void RelazioneQOR::StampaStatoLimiteEsercizio(int muro) {
  const OPZIONI_SLE& o = OpzioniSLE[muro ? 1 : 0];
  const bool en = Inglese();
  Scrivi(en ? "\\par \\par {\\b \\i Service limit state}\\par " : "\\par \\par {\\b \\i Impostazioni verifiche SLE}\\par ");
  if (en)
    BeginTab(0, {60});
  else
    BeginTab(0, {60, 90});
  RigaTesto(*this, en ? "\\par Environment condition" : "\\par Condizioni ambientali", Ambiente(*this, o.Ambiente));
  if (Tipologia.IsCementoArmato()) {
    FessurazioneSLE(*this, o);
    TensioniSLE(*this, o);
  }
  EndTab();
}

// The single stored cover is measured to the stirrup for piles but to the centroid of the bars for
// diaphragms and T sections. The label therefore belongs to the meaning of the number, and the
// same figure does not describe the same cover in the two cases.
void RelazioneQOR::StampaCopriferro() {
  const bool en = Inglese();
  Scrivi(en ? "\\par \\par {\\b \\i Concrete cover settings}\\par " : "\\par \\par {\\b \\i Impostazioni copriferro}\\par ");
  BeginTab(0, {60});
  const char* etichetta = nullptr;
  if (Tipologia.tipo == PARATIA_PALI)
    etichetta = en ? "\\par Concrete cover (to the stirrup)" : "\\par Copriferro (ricoprimento staffa)";
  if (Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T)
    etichetta = en ? "\\par Concrete cover (to the bar centroid)" : "\\par Copriferro (baricentro armature longitudinali)";
  // Types other than piles, diaphragms and T sections leave the label null: the heading is printed
  // with no value below it, and the null pointer never reaches the format.
  if (etichetta)
    ScriviF("%s\\tab %s%s", etichetta,
            FormatInUnit(CampoNellaFinestra(CampiOpzioniParatia(), OpzioniArmature, &OPZIONI_ARMATURE::copriferro),
                         LUNG2, 2),
            UnitLabel(LUNG2));
  EndTab();
  Scrivi("\\par ");
}

void RelazioneQOR::StampaImpostazioniPali() {
  if (IsDM88() || !IsParatiaPortante()) return;
  // Italian in both languages.
  const OPZIONI_PORTANZA& o = OpzioniPortanza;
  // Bustamante-Doix covers shaft and tip together: the shaft is named first and the tip then
  // follows as a percentage of it. The other methods name a tip formula of their own, when one is
  // chosen, and take the shaft from the integrated shear stresses.
  const bool bustamante = o.metodo == PORTANZA_BUSTAMANTE_DOIX;
  BeginTab(0, {15});
  Scrivi("\\par {\\ul Opzioni calcolo portanza}\\par ");
  Scrivi("{\\i Portanza verticale}\\par ");
  // Both exclusions protect the lookup that follows: -1 means no tip method, and Bustamante-Doix
  // writes its own tip row further down.
  if (o.metodo != kNessunMetodo && !bustamante) {
    Scrivi("\\par Metodo di calcolo della portanza alla punta\\tab ");
    ScriviF("%s\\par ", Voce(kMetodiPunta, o.metodo));
  }
  Scrivi("Metodo di calcolo della portanza alla laterale\\tab ");
  if (bustamante) {
    Scrivi("Bustamante-Doix\\par ");
    ScriviF("Metodo di calcolo della portanza alla punta\\tab %s %% della portanza laterale\\par ",
            Decimali(DatoNellaFinestra(CampiOpzioniPortanza(), o,
                                       "Portanza di punta come aliquota di quella laterale [%]", o.aliquotaPunta),
                     2));
  } else {
    Scrivi("Integrazione delle tensioni tangenziali (ks σ{\\sub v} tan(δ)+ca)\\par ");
    // The correction of the friction angle belongs to the shaft resistance computed from ks, δ and
    // ca, so it is not mentioned with Bustamante-Doix.
    ScriviF("\\par Correzione angolo di attrito in funzione del tipo di palo (infisso/trivellato)\\tab %s\\par ",
            o.correzioneAttrito ? "Attiva" : "Non attiva");
  }
  ScriviF("\\par Tecnologia costruttiva: %s", Voce(kTecnologia, o.modalitaEsecutiva));
  ScriviF("\\par Contributo portanza palo: %s", NomeOppureTrattini(Voce(kContributo, o.tipoPortanza)));
  EndTab();
}
