/*
 * Checks the RTF text that the theory recalls of the report write, in Italian and in English. Each
 * test passes a callback to Richiamo, which runs it on a RichiamiTeorici inside a test report and
 * returns the body as a string. The tests then search that string for expected pieces in order,
 * count the formula groups, or compare two whole bodies. Expected pieces are written in readable
 * form and go through DaSimbolo, where they hold Symbol letters, and then through Codificato, so
 * that they match the encoded body. The last test uses a RichiamiTeorici that has no report at
 * all.
 */
#include "report/U_richiamiteorici.h"

#include <gtest/gtest.h>

#include "platform/Tsymbol.h"
#include "report/Gestionerelazione.h"
#include "report/TestoRtf.h"
#include "tests/report/RelazioneTestUtil.h"

namespace test_richiami {

// A text as the recall's design gives it, with "{\f1 x}" (x in the Symbol
// font) turned into the letter the Symbol font shows: the report writes the
// letter itself.
std::string DaSimbolo(std::string_view testo) {
  // The match takes in the delimiter space, so the scan starts on the first shown character. For
  // "{\i {\f1 d}}" the part "{\i " is copied first, the d becomes its Symbol letter, the "{\f1 "
  // and its own closing brace are dropped, and the last brace comes over with the rest of the
  // text: one group is left around the letter.
  constexpr std::string_view kApri = "{\\f1 ";
  std::string out;
  std::size_t i = 0;
  // One pass for each Symbol group. The search resumes at i, past the group just handled, so
  // converted text is not scanned again.
  for (std::size_t at; (at = testo.find(kApri, i)) != std::string_view::npos;) {
    out += testo.substr(i, at - i);
    std::size_t j = at + kApri.size();
    // Counts the Symbol group itself, already open here. Groups inside it raise the count, so that
    // their closing braces do not end the scan.
    int profondita = 1;
    std::string interno;
    for (; j < testo.size() && profondita > 0; ++j) {
      const char c = testo[j];
      if (c == '{') ++profondita;
      // The decrement happens on every closing brace, and only the one that brings the count to 0
      // ends the scan. In "{\f1 {\b b}}" the first closing brace takes the count from 2 to 1 and
      // is copied below, the second takes it to 0 and is left out.
      if (c == '}' && --profondita == 0) break;
      // Control words must not reach SymbolText: the letters of "\sub" or "\b" would be turned
      // into Symbol letters and the markup lost.
      if (c == '\\') {
        // A control word with its delimiter stays as it is.
        std::size_t k = j + 1;
        while (k < testo.size() && std::isalpha(static_cast<unsigned char>(testo[k]))) ++k;
        // The space that ends a control word belongs to it and is copied with it, not converted as
        // text.
        if (k < testo.size() && testo[k] == ' ') ++k;
        interno += testo.substr(j, k - j);
        // The loop's own ++j then lands on k, the first character after the control word.
        j = k - 1;
      } else {
        // Braces inside the group are markup and stay; every other character is converted by
        // itself. So "{\f1 {\b b}}" gives "{\b x}", with x the Symbol letter for b.
        interno += c == '{' || c == '}' ? std::string(1, c) : SymbolText(std::string(1, c));
      }
    }
    // Only the inside is added: without the font change around it, the letter stands in the text
    // as the report writes it.
    out += interno;
    // j stands on the group's closing brace, which is skipped here. The group must therefore be
    // closed in the text given: with no closing brace j would be at the end, i one past it, and
    // the substr after the loop would throw.
    i = j + 1;
  }
  out += testo.substr(i);
  return out;
}

// Runs `scrivi` on a recall object bound to the report that Corpo supplies, and returns the body
// Corpo gives back. The language goes to both Corpo and RichiamiTeorici, so the two always agree.
// `stili` is a named local so that it lives until Corpo has returned; the recall object lasts only
// for the one call of `scrivi`.
std::string Richiamo(const std::function<void(const RichiamiTeorici&)>& scrivi, bool inglese) {
  relazione_prova::StiliDefault stili;
  return relazione_prova::Corpo([&](GeneratoreRelazione& r) { scrivi(RichiamiTeorici(&r, inglese)); }, inglese);
}

// Puts an expected text through the report's own encoder, so that accented and Symbol letters can
// be written plainly in the tests and still be found in the body. Symbol groups have to be
// resolved by DaSimbolo before this step.
std::string Codificato(std::string_view testo) {
  std::string s;
  CodificaRtf(testo, s);
  return s;
}

// Each text appears, in this order, as the file holds it.
void ContieneInOrdine(const std::string& testo, const std::vector<std::string>& parti) {
  // Each search starts where the previous match ended, so pieces may have other text between them
  // but may not overlap or share characters. A piece found only earlier in the body counts as out
  // of order.
  std::size_t da = 0;
  for (const std::string& p : parti) {
    const std::string c = Codificato(p);
    const std::size_t at = testo.find(c, da);
    // A failed ASSERT leaves only this helper: the later pieces are not searched, but the calling
    // test goes on with its other checks.
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << p;
    da = at + c.size();
  }
}

// A mark of each anchor formula that no other formula of the recall holds.
const char* const kF3 = "{\\mr N=}";
// This mark stops inside the fraction it opens. Marks are only searched as text, so their braces
// need not balance.
const char* const kF4 = "{\\msSub{\\me{\\mr L}}{\\msub{\\mr f}}}{\\mr =}{\\mf";
const char* const kF5 = "{\\msub{\\mr c0}}";
const char* const kF6 = "{\\mr =1-}";
const char* const kF7 = "{\\mr =}{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr {\\msSub{\\me{\\mr N}}{\\msub{\\mr 0}}}}}";

// Counts the places where `parte` starts. The search resumes one character further on, so
// overlapping matches would count too; the marks counted in these tests cannot overlap themselves.
int Conta(const std::string& testo, std::string_view parte) {
  int n = 0;
  for (std::size_t at = testo.find(parte); at != std::string::npos; at = testo.find(parte, at + 1)) ++n;
  return n;
}

// The Italian anchor recall holds four formulas, marked by kF3, kF4, kF5 and kF7. The ordered
// search cannot show that something is absent, so kF6 is counted apart and must be found 0 times.
TEST(RichiamiTeorici, AnchorRecallInItalianLacksTheKsFormulaAndNamesItsSubject) {
  const std::string it = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaTiranti(0); }, false);
  ContieneInOrdine(it, {"Le paratie possono essere tirantate, con tiranti attivi o con tiranti passivi, realizzati "
                        "entrambi tramite perforazione e iniezione del foro con malta in pressione previa "
                        "sistemazione delle armature opportune.\\par ",
                        "La capacità di resistenza dei tiranti è legata all'attrito e all'aderenza fra superficie "
                        "del tirante e terreno.\\par \\par ",
                        "{\\b Calcolo della lunghezza di ancoraggio}\\par \\par ",
                        "La lunghezza di ancoraggio (fondazione) del tirante si calcola determinando la lunghezza "
                        "massima atta a soddisfare le tre seguenti condizioni:\\par ",
                        "1. Lunghezza necessaria per garantire l'equilibrio",
                        "2. Lunghezza necessaria a garantire l'aderenza malta-armatura;\\par ",
                        "3. Lunghezza necessaria a garantire la resistenza della malta.\\par ",
                        "Siano {\\i N} lo sforzo nel tirante,", DaSimbolo("{\\i {\\f1 d}}"), "abbiamo la relazione\\par ",
                        kF3, "\\par da cui si ricava la lunghezza di ancoraggio L{\\sub f}\\par\\par {\\mmath", kF4,
                        "\\par {\\i K{\\sub s}} rappresenta il coefficiente di spinta\\par ",
                        "Per quanto riguarda la seconda condizione, la lunghezza necessaria atta a garantire "
                        "l'aderenza malta-armatura è data dalla relazione\\par ",
                        kF5, "\\par dove {\\i d} è la somma dei diametri dei trefoli disposti nel tirante,",
                        DaSimbolo("{\\b {\\f1 w} = 1 - 0.075 [n trefoli - 1]}"), kF7});
  EXPECT_EQ(Conta(it, kF6), 0);
  // The second brace matters: it matches the opening of a formula but not the "{\mmathPict}" group
  // that follows each one, which would double the count.
  EXPECT_EQ(Conta(it, "{\\mmath{"), 4);

  const std::string muri = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaTiranti(1); }, false);
  EXPECT_TRUE(muri.starts_with("I muri possono essere tirantate,"));
}

TEST(RichiamiTeorici, AnchorRecallInEnglishHasAllFiveFormulas) {
  const std::string en = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaTiranti(0); }, true);
  // The fifth formula, kF6, is expected after the line on K{\sub s} and before kF5, the place
  // where the Italian text goes straight on to the second condition.
  ContieneInOrdine(en, {"{\\b Calculation of the required length}\\par ",
                        "\\par The effective anchors length (foundation length) of the tie-rod is computed as the "
                        "maximum value between:\\par ",
                        "1. Length derived from the equilibrium between initial stretch and the integral of the "
                        "tangential stresses on the surface;\\par ",
                        "2. Length derived from the adhesion between concrete and reinforcing steel;\\par ",
                        "{\\i N}", DaSimbolo("{\\i {\\f1 d}}"), "{\\i c{\\sub a}}", kF3,
                        "\\par from which we can compute the effective foundation length L{\\sub f}\\par\\par {\\mmath",
                        kF4, "\\par {\\i K{\\sub s}} is the thrust coefficient assumed equal to the thrust coefficient "
                             "at rest\\par ",
                        kF6, "\\par The second condition used to determine the legth (adherence between concrete and "
                             "reinforcing) is\\par ",
                        kF5, "\\par where {\\i d} is the sum of the diameters of the reinforcing,",
                        DaSimbolo("{\\b {\\f1 w} = 1 - 0.075 [n - 1]}"),
                        DaSimbolo("In the case of active anchors the initial stress will decrease with time. A "
                                  "specific coefficient {\\f1 {\\b b}} takes into account this kind of stress "
                                  "decrease. It is defined as the ratio between the initial stretch {\\i N{\\sub 0}} "
                                  "and the service stress {\\i N}\\par\\par {\\mmath"),
                        kF7});
  EXPECT_EQ(Conta(en, "{\\mmath{"), 5);
}

TEST(RichiamiTeorici, EveryFormulaStandsBetweenTwoParagraphMarks) {
  // All five recalls go into one body, so the joints between one recall and the next are checked
  // as well.
  const auto tutti = [](const RichiamiTeorici& t) {
    t.StampaTeoriaTiranti(0);
    t.StampaTeoriaPali();
    t.StampaTeoriaFalda();
    t.StampaTeoriaFellenius();
    t.StampaTeoriaBishop();
  };
  for (bool inglese : {false, true}) {
    const std::string s = Richiamo(tutti, inglese);
    // Every opening is counted, then the openings right after a paragraph mark, then the closings
    // right before one: equal counts mean that no formula shares its paragraph with text. One mark
    // between two formulas serves both. The equalities would also hold with no formulas at all, so
    // the total is fixed too: 16 in English, 14 in Italian. A formula added to or taken from a
    // recall changes these sums.
    const int formule = Conta(s, "{\\mmath{\\*\\moMath");
    EXPECT_EQ(Conta(s, "\\par {\\mmath{\\*\\moMath"), formule);
    EXPECT_EQ(Conta(s, "}{\\mmathPict}}\\par "), formule);
    // anchors 5 or 4, piles 7 or 6, water 1, Fellenius 1, Bishop 2
    EXPECT_EQ(formule, inglese ? 5 + 7 + 1 + 1 + 2 : 4 + 6 + 1 + 1 + 2);
  }
}

TEST(RichiamiTeorici, FormulasAreBuiltAsDesigned) {
  // The letter is written as a Unicode escape, 964 for tau, followed by \'3f, the question mark
  // shown by readers that do not know the escape. The same subscripted tau stands alone on the
  // left of F13 and inside the integral of F12, so it is built once.
  const std::string tau = "{\\msSub{\\me{\\mr {\\mr\\mscr0\\msty0 \\u964\\'3f}}}{\\msub{\\mr a}}}";
  // F13 and F14 are compared whole, from the paragraph mark before to the one after, so an extra
  // or missing group anywhere in them fails. F12 and F10 are matched from their left-hand side on,
  // F10 up to its closing group. The English recall is used because F14 belongs to its part on
  // slab displacements.
  const std::string pali = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaPali(); }, true);
  // F13, Coulomb
  EXPECT_NE(pali.find("\\par {\\mmath{\\*\\moMath" + tau +
                      "{\\mr =}{\\msSub{\\me{\\mr c}}{\\msub{\\mr a}}}{\\mr +}{\\msSub{\\me{\\mr {\\mr\\mscr0\\msty0 "
                      "\\u963\\'3f}}}{\\msub{\\mr h}}}{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName {\\mr tan}}{\\me "
                      "{\\mr\\mscr0\\msty0 \\u948\\'3f}}}}{\\mmathPict}}\\par "),
            std::string::npos);
  // F14, slab displacements
  EXPECT_NE(pali.find("\\par {\\mmath{\\*\\moMath{\\mr u=}{\\msSup{\\me{\\mr K}}{\\msup{\\mr -1}}}{\\mr p}}"
                      "{\\mmathPict}}\\par "),
            std::string::npos);
  // F12, the integral with its blank upper limit hidden
  EXPECT_NE(pali.find("{\\msSub{\\me{\\mr Q}}{\\msub{\\mr l}}}{\\mr =}{\\mnary{\\mnaryPr{\\mlimLoc subSup}"
                      "{\\msupHide on}}{\\msub {\\mr S}}{\\msup {\\mr  }}{\\me {\\mr " + tau + "{\\mr dS}}}}"),
            std::string::npos);
  // F10, pile in tension
  EXPECT_NE(pali.find("{\\msSub{\\me{\\mr Q}}{\\msub{\\mr d}}}{\\mr =}{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}"
                      "{\\mnum{\\mr {\\msSub{\\me{\\mr Q}}{\\msub{\\mr l}}}}}{\\mden{\\mr {\\msSub{\\me{\\mr "
                      "{\\mr\\mscr0\\msty0 \\u951\\'3f}}}{\\msub{\\mr l}}}}}}{\\mr -}{\\msSub{\\me{\\mr W}}"
                      "{\\msub{\\mr p}}}}{\\mmathPict}}"),
            std::string::npos);
  // One language is enough here: the water recall is the same in both, as the test on water,
  // Fellenius and Bishop requires.
  const std::string falda = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaFalda(); }, false);
  // F15, effective unit weight
  const std::string gamma = "{\\mr\\mscr0\\msty0 \\u947\\'3f}";
  // The prime and the equals sign share one run after the first gamma. The match is tied to the
  // formula's opening, so nothing may stand before that gamma.
  EXPECT_NE(falda.find("{\\mmath{\\*\\moMath" + gamma + "{\\mr '=}{\\msSub{\\me{\\mr " + gamma +
                       "}}{\\msub{\\mr sat}}}{\\mr -}{\\msSub{\\me{\\mr " + gamma + "}}{\\msub{\\mr w}}}}"),
            std::string::npos);
}

TEST(RichiamiTeorici, PileRecallItalianEndsWhereTheEnglishGoesOnToFiniteElements) {
  const std::string it = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaPali(); }, false);
  // The symbol lists are parted by \tab in Italian and by runs of spaces in English. The search is
  // exact, so the spacing in these strings counts as much as the words.
  ContieneInOrdine(it, {"Cioè si assume valida l'espressione:\\par ", "\\par dove:\\par ",
                        "Q{\\sub T}\\tab portanza totale del palo\\par ", "Q{\\sub P}\\tab portanza di base del palo\\par ",
                        "Q{\\sub L}\\tab portanza per attrito laterale del palo\\par ",
                        "W{\\sub P}\\tab peso proprio del palo\\par ",
                        "\\par e le due componenti Q{\\sub P} e Q{\\sub L} sono calcolate in modo indipendente fra "
                        "loro. ",
                        "\\par Dalla capacità portante del palo si ricava il carico ammissibile del palo Q{\\sub A}",
                        "\\par Palo compresso:\\par ", "\\par Palo teso:\\par ",
                        "\\par {\\i\\ul Capacità portante di punta}\\par ",
                        "\\par In generale la capacità portante di punta viene calcolata tramite l'espressione:\\par ",
                        "\\par dove:\\par A{\\sub p}\\tab è l'area portante efficace della punta del palo\\par c\\tab è "
                        "la coesione\\par q\\tab è la pressione geostatica alla quota della punta del palo",
                        DaSimbolo("\\par {\\f1 g}\\tab è il peso specifico del terreno\\par D\\tab è il diametro del "
                                  "palo\\par N'{\\sub c} N'{\\sub q} N'{\\sub {\\f1 g}} sono i coefficienti di "
                                  "capacità portante corretti"),
                        "\\par {\\i\\ul Capacità portante per resistenza laterale}\\par ",
                        "\\par La resistenza laterale è data dall'integrale",
                        DaSimbolo("\\par dove {\\f1 t}{\\sub a} è dato dalla nota relazione di Coulomb\\par "),
                        DaSimbolo("\\par dove:\\par c{\\sub a}\\tab è l'adesione palo-terreno\\par {\\f1 d}\\tab è "
                                  "l'angolo di attrito palo-terreno\\par {\\f1 g}\\tab è il peso specifico del "
                                  "terreno\\par z\\tab è la generica quota a partire dalla testa del palo\\par L\\tab "
                                  "è la lunghezza del palo\\par P\\tab è il perimetro del palo\\par K{\\sub s}\\tab è "
                                  "il coefficiente di spinta")});
  // ContieneInOrdine accepts any text after its last piece, so the end of the body is checked by
  // itself.
  EXPECT_TRUE(it.ends_with("\\par \\par "));

  const std::string en = Richiamo([](const RichiamiTeorici& t) { t.StampaTeoriaPali(); }, true);
  // The pieces after the Coulomb relation, on transversal capacity, pile reactions and slab
  // displacement, are expected in English only.
  ContieneInOrdine(en, {"The bearing capacity of a pile is usually evaluated as the sum of two contributions: base "
                        "resistance and lateral friction resistance along the shaft. The expression is:\\par ",
                        "\\par where:\\par Q{\\sub T}        pile total bearing capacity\\par Q{\\sub P}        base "
                        "pile bearing capacity\\par Q{\\sub L}        pile lateral friction bearing capacity\\par "
                        "W{\\sub P}        pile weight\\par ",
                        "\\par and the two components Q{\\sub P} and Q{\\sub L} are calculated independently. ",
                        "\\par The admissible pile load Q{\\sub A}", "\\par Pile under compressive load:\\par ",
                        "Pile under tensile load:\\par ", "\\par {\\i\\ul Base resistance}\\par ",
                        "\\par Generally the base resistance is calculated by means of the expression:\\par ",
                        "\\par where A{\\sub P} is the effective area of the pile,",
                        "\\par {\\i\\ul Lateral bearing resistance}\\par ",
                        "\\par Lateral bearing resistance is given by the integral extended to the pile lateral "
                        "surface of the pile-soil tangential tension in limit conditions:\\par ",
                        DaSimbolo("\\par where {\\f1 t}{\\sub a} is given by the known Coulomb relation:\\par "),
                        "\\par where c{\\sub a} is pile-soil adhesion,",
                        "\\par {\\i\\ul Pile transversal capacity - Finite element analysis}\\par ",
                        "\\par {\\i\\ul Identification of pile reactions.}\\par ",
                        "\\par Reactions on piles are determined by the rigidity method.\\par ",
                        "Given the rigidity matrix of each pile, a global matrix {\\i K} (3x3 in dimension) of the "
                        "piles is assembled.\\par ",
                        "\\par Given slab displacement,",
                        "Soil properties (represented by {\\i Kh}) are such that if it is not possible to reach "
                        "equilibrium there is collapse due to soil fracture.\\par "});
}

TEST(RichiamiTeorici, WaterFelleniusAndBishopStayItalianButForBishopsLineAboutM) {
  // Both recalls are written into one body, so a single comparison covers the two of them.
  const auto falda = [](const RichiamiTeorici& t) {
    t.StampaTeoriaFalda();
    t.StampaTeoriaFellenius();
  };
  const std::string it = Richiamo(falda, false);
  // The whole bodies must be equal, so the ordered check on the Italian one below holds for the
  // English one too.
  EXPECT_EQ(Richiamo(falda, true), it);
  ContieneInOrdine(it, {DaSimbolo("\\par dove {\\f1 g}{\\sub sat} è il peso di volume saturo del terreno"),
                        "\\par Il coefficiente di sicurezza fornito da Fellenius si esprime secondo la seguente "
                        "formula:\\par \\par {\\mmath",
                        "\\par dove {\\i n} è il numero delle strisce considerate,",
                        DaSimbolo("({\\i l}{\\sub i} = {\\i b}{\\sub i}/cos{\\f1 a}{\\sub i} )")});

  const auto bishop = [](const RichiamiTeorici& t) { t.StampaTeoriaBishop(); };
  const std::string bIt = Richiamo(bishop, false);
  // Not const: its one English line is replaced below by the Italian one, after which the whole
  // body must equal the Italian body. Any other difference between the languages, even a single
  // paragraph mark, fails the last comparison.
  std::string bEn = Richiamo(bishop, true);
  ContieneInOrdine(bIt, {"\\par Si adotta per la verifica di stabilità globale il metodo di Bishop.\\par ",
                         "\\par Il coefficiente di sicurezza nel metodo di Bishop si esprime secondo la seguente "
                         "formula:\\par ",
                         "}{\\mmathPict}}\\par \\par dove il termine {\\i m} è espresso da\\par \\par {\\mmath"
                         "{\\*\\moMath{\\mr m=}",
                         "{\\mmathPict}}\\par \\par In questa espressione {\\i n} è il numero delle strisce "
                         "considerate,"});
  // Plain ASCII, so it is searched as it stands; the Italian line put in its place has an accented
  // letter and must be encoded first.
  const std::string en = "\\par where {\\i m} is expressed by\\par ";
  const std::size_t at = bEn.find(en);
  // Has to stop the test here: replace() with npos as its position would throw.
  ASSERT_NE(at, std::string::npos);
  bEn.replace(at, en.size(), Codificato("\\par dove il termine {\\i m} è espresso da\\par "));
  EXPECT_EQ(bEn, bIt);
}

// A default-built RichiamiTeorici has no report to write to, and its methods must then simply
// return. There is nothing to compare: the test passes if the three calls come back without a
// crash or an exception.
TEST(RichiamiTeorici, WithoutAReportNothingHappens) {
  const RichiamiTeorici t;
  t.StampaTeoriaTiranti(0);
  t.StampaTeoriaPali();
  t.StampaTeoriaBishop();
}

}  // namespace test_richiami
