/*
 * Writes the theory passages of the report as UTF-8 RTF fragments, prose alternating with
 * displayed formulas. The StampaFormula methods nest the fragments made by the small helpers into
 * one symbolic formula and hand it to Scrivi; no design value is computed or substituted. The
 * StampaTeoria methods fix the sequence in which prose, formulas and legends reach the report, so
 * a symbol's explanation depends on its place next to the formula. The anchor and pile passages
 * choose their language by inglese_. Everything goes to relazione_, and when that is null nothing
 * is written.
 */
#include "report/U_richiamiteorici.h"

#include <string>

#include "report/Gestionerelazione.h"
#include "report/Gestionerelazione_equazioni.h"

namespace {

// Its Make methods return strings, so a formula is built from the inside out by passing one result
// as the argument of the next call.
const cEquazione E;

// The braces confine \mr to the sign, and the space ends the control word without being printed.
// Longer literals below, such as {\mr =1-}, follow the same pattern.
constexpr const char* kPiu = "{\\mr +}";
constexpr const char* kMeno = "{\\mr -}";
constexpr const char* kUguale = "{\\mr =}";

// The argument is a Latin key for the Greek letter. Read against the prose that goes with the
// formulas, h is η, j is φ, w is ω and b is β.
std::string G(const char* lettera) { return E.MakeGreca(lettera); }
// `base` may itself be a finished fragment: P(G("a"), "i") gives α with the subscript i.
std::string P(const std::string& base, const char* pedice) { return E.MakePedice(base, pedice); }
std::string Funzione(const char* nome, const std::string& argomento) {
  return E.MakeFunzione(nome, argomento, false, "");
}
std::string Tonde(const std::string& corpo) { return E.MakeParentesi("(", ")", corpo); }
std::string Quadre(const std::string& corpo) { return E.MakeParentesi("[", "]", corpo); }
// MakeApicePedice takes the subscript before the superscript, the reverse of the order in its
// name: i=0 goes below the sign and n above. FattoreN relies on the same order for its prime.
std::string Sommatoria() { return E.MakeApicePedice(G("S"), "i=0", "n"); }
// Displayed on its own line, between two "\par ".
std::string Formula(const std::string& frammento) { return E.MakeFormula(frammento, 3); }

// The term summed in the denominator of both the Fellenius and the Bishop formula; a change here
// alters the two together.
std::string WiSinAlfai() { return P("W", "i") + Funzione("sin", P(G("a"), "i")); }
std::string TanPhii() { return Funzione("tan", P(G("j"), "i")); }
std::string CosAlfai() { return Funzione("cos", P(G("a"), "i")); }

// (γ H K_s tan δ + c_a): the unit shaft resistance of an anchor.
std::string ResistenzaAncoraggio() {
  // The parentheses belong to the result, so callers can put factors such as π D straight in front
  // of it and the product still covers the whole sum.
  return Tonde(G("g") + "{\\mr H}" + P("K", "s") + Funzione("tan", G("d")) + kPiu + P("c", "a"));
}

// N'_x: a bearing-capacity factor corrected for the pile.
std::string FattoreN(const std::string& pedice) { return E.MakeApicePedice("N", pedice, "'"); }

}  // namespace

// Takes text that is already RTF: backslashes and braces in it act as control words and groups, so
// a name from the user or a file has to pass through TestoRtf first. With relazione_ null the text
// is dropped silently, which lets the methods below skip the check.
void RichiamiTeorici::Scrivi(std::string_view testo) const {
  if (relazione_) relazione_->Scrivi(testo);
}

// Prints η = Σ[c_i b_i / cos α_i + (W_i cos α_i - u_i l_i) tan φ_i] / Σ W_i sin α_i.
void RichiamiTeorici::StampaFormulaFellenius() const {
  // The square brackets hold both the cohesion and the friction term, so that the sum applies to
  // the two of them. Closing them earlier would leave the friction term outside the sum.
  const std::string numeratore =
      Sommatoria() + Quadre(E.MakeFrazione(P("c", "i") + P("b", "i"), CosAlfai()) + kPiu +
                            Tonde(P("W", "i") + CosAlfai() + kMeno + P("u", "i") + P("l", "i")) + TanPhii());
  const std::string denominatore = Sommatoria() + WiSinAlfai();
  Scrivi(Formula(G("h") + kUguale + E.MakeFrazione(numeratore, denominatore)));
}

// Prints two formulas with a linking sentence: η = Σ[(c_i b_i + (W_i - u_i b_i) tan φ_i) / m] / Σ
// W_i sin α_i, then the expression of m. The second is needed because m contains η, so the first
// does not give η directly.
void RichiamiTeorici::StampaFormulaBishop() const {
  const std::string resistenza =
      P("c", "i") + P("b", "i") + kPiu + Tonde(P("W", "i") + kMeno + P("u", "i") + P("b", "i")) + TanPhii();
  // The whole resistance is divided by m inside the brackets, strip by strip; m depends on α_i and
  // φ_i and cannot be taken out of the sum.
  const std::string numeratore = Sommatoria() + Quadre(E.MakeFrazione(resistenza, "m"));
  const std::string denominatore = Sommatoria() + WiSinAlfai();
  Scrivi(Formula(G("h") + kUguale + E.MakeFrazione(numeratore, denominatore)));
  // The formulas are made of symbols, but this sentence is prose and follows inglese_.
  Scrivi(inglese_ ? "\\par where {\\i m} is expressed by\\par " : "\\par dove il termine {\\i m} è espresso da\\par ");
  // Builds m = (1 + tan φ_i tan α_i / η) cos α_i. With tan φ tan α = 0.3 and η = 1.5 the
  // parenthesis is worth 1.2. The cosine stays outside the parentheses and multiplies both terms.
  const std::string m =
      "{\\mr m=}" + Tonde("{\\mr 1+}" + E.MakeFrazione(TanPhii() + Funzione("tan", P(G("a"), "i")), G("h"))) +
      CosAlfai();
  Scrivi(Formula(m));
  // StampaTeoriaBishop goes on with a sentence that has no leading \par of its own, so the break
  // after the second formula is supplied here.
  Scrivi("\\par ");
}

// Prints the same equilibrium in two forms: `forma` 0 gives N = π D L_f (γ H K_s tan δ + c_a), any
// other value gives it solved for L_f. For example, with π D = 0.5, a resistance of 60 and N =
// 300, the second form gives L_f = 10, and the first leads back to 300. ResistenzaAncoraggio
// serves both, so the two cannot drift apart.
void RichiamiTeorici::StampaFormulaAncoraggio(int forma) const {
  const std::string f =
      forma == 0 ? "{\\mr N=}" + G("p") + "{\\mr D}" + P("L", "f") + ResistenzaAncoraggio()
                 : P("L", "f") + kUguale + E.MakeFrazione("N", G("p") + "{\\mr D}" + ResistenzaAncoraggio());
  Scrivi(Formula(f));
}

// Prints L_f = N / (π d τ_c0 ω). The small d is the sum of the steel diameters, distinct from the
// D of the anchor in StampaFormulaAncoraggio, so the case of the letter matters.
void RichiamiTeorici::StampaFormulaAderenza() const {
  Scrivi(Formula(P("L", "f") + kUguale + E.MakeFrazione("N", G("p") + "{\\mr d}" + P(G("t"), "c0") + G("w"))));
}

// Prints K_s = K_0 = 1 - sin φ, with the sine under its Italian name. At φ = 30° the relation
// gives 0.5.
void RichiamiTeorici::StampaFormulaKs() const {
  Scrivi(Formula(P("K", "s") + kUguale + P("K", "0") + "{\\mr =1-}" + Funzione("sen", G("j"))));
}

// Prints β = N_0 / N, initial force over service force, so a loss of tension gives a value above
// 1: 500 at tensioning and 400 in service make 1.25.
void RichiamiTeorici::StampaFormulaCaduta() const {
  Scrivi(Formula(G("b") + kUguale + E.MakeFrazione(P("N", "0"), "N")));
}

// `progetto` 0 selects the total capacity Q_t, and `trazione` is then ignored. Otherwise Q_d is
// printed, with each resistance divided by its own safety factor, and a nonzero `trazione` leaves
// out the base term. In compression, Q_p = 600 with η_p = 2, Q_l = 500 with η_l = 2.5 and W_p = 50
// give 300 + 200 - 50 = 450.
void RichiamiTeorici::StampaFormulaPortanzaPalo(int progetto, int trazione) const {
  // Built once because both design branches use it; the total capacity shows Q_l without a factor.
  const std::string laterale = E.MakeFrazione(P("Q", "l"), P(G("h"), "l"));
  std::string f;
  if (progetto == 0)
    f = P("Q", "t") + kUguale + P("Q", "p") + kPiu + P("Q", "l") + kMeno + P("W", "p");
  else if (trazione == 0)
    f = P("Q", "d") + kUguale + E.MakeFrazione(P("Q", "p"), P(G("h"), "p")) + kPiu + laterale + kMeno + P("W", "p");
  else
    f = P("Q", "d") + kUguale + laterale + kMeno + P("W", "p");
  Scrivi(Formula(f));
}

// Prints Q_p = A_p (c N'_c + q N'_q + 1/2 B γ N'_γ). The last factor has a Greek subscript, which
// is why FattoreN takes a ready fragment and not a plain letter.
void RichiamiTeorici::StampaFormulaPortanzaPunta() const {
  const std::string corpo = "{\\mr c}" + FattoreN("c") + "{\\mr +q}" + FattoreN("q") + kPiu +
                            E.MakeFrazioneNum(1.0, 2.0, 0, 0) + "{\\mr B}" + G("g") + FattoreN(G("g"));
  Scrivi(Formula(P("Q", "p") + kUguale + P("A", "p") + Tonde(corpo)));
}

// Prints Q_l as the integral of τ_a dS. The integral runs over the lateral surface S and not
// between two limits, so S stands below the sign and the upper place is left blank.
void RichiamiTeorici::StampaFormulaPortanzaLaterale() const {
  Scrivi(Formula(P("Q", "l") + kUguale + E.MakeIntegrale(P(G("t"), "a") + "{\\mr dS}", "S", " ")));
}

// Prints τ_a = c_a + σ_h tan δ, the quantity integrated by StampaFormulaPortanzaLaterale; the pile
// texts therefore print it right after that formula. With c_a = 10, σ_h = 50 and tan δ = 0.4, τ_a
// is 30.
void RichiamiTeorici::StampaFormulaCoulomb() const {
  Scrivi(Formula(P(G("t"), "a") + kUguale + P("c", "a") + kPiu + P(G("s"), "h") + Funzione("tan", G("d"))));
}

// Prints u = K^-1 p: the slab displacements from the loads N, T and M through the inverse of the
// 3x3 global pile matrix.
void RichiamiTeorici::StampaFormulaReazioniPali() const {
  Scrivi(Formula("{\\mr u=}" + E.MakeApiceNum("K", -1.0, 0) + "{\\mr p}"));
}

// Prints γ' = γ_sat - γ_w, the weight used below the water table: 20 saturated less 10 for water
// leaves 10.
void RichiamiTeorici::StampaFormulaPesoEfficace() const {
  Scrivi(Formula(G("g") + "{\\mr '=}" + P(G("g"), "sat") + kMeno + P(G("g"), "w")));
}

// `soggetto` reaches the Italian text alone, where it chooses the subject of the first sentence.
// The English text speaks of "the wall" in either case.
void RichiamiTeorici::StampaTeoriaTiranti(int soggetto) const {
  if (inglese_)
    StampaTeoriaTirantiInglese();
  else
    StampaTeoriaTirantiItaliano(soggetto);
}

// The order carries the argument: the two conditions on the length, the symbols, the equilibrium,
// its solution for L_f, then K_s, the steel adhesion and the loss of tension. A paragraph that
// explains a symbol has to stay beside the formula that uses it.
void RichiamiTeorici::StampaTeoriaTirantiInglese() const {
  Scrivi("The wall can be anchored with active or passive anchors, both made by drilling the hole and grouting it "
         "under pressure. Active anchors are prestressed: their final force depends on the prestress, on the "
         "deformation of the structure and on the losses. The force in passive anchors depends only on the "
         "deformation of the structure. An anchor resists by friction and by adhesion between its surface and the "
         "soil.\\par ");
  Scrivi("{\\b Calculation of the required length}\\par ");
  Scrivi("\\par The effective anchors length (foundation length) of the tie-rod is computed as the maximum value "
         "between:\\par ");
  Scrivi("1. Length derived from the equilibrium between initial stretch and the integral of the tangential "
         "stresses on the surface;\\par ");
  Scrivi("2. Length derived from the adhesion between concrete and reinforcing steel;\\par ");
  // Names the symbols before either form of the equilibrium is printed, because the formulas carry
  // no legend. Greek letters in the prose are plain UTF-8, while those in the formulas come from
  // MakeGreca.
  Scrivi("Let {\\i N} be the force on the anchor, {\\i δ} the soil-anchor friction angle, {\\i c{\\sub a}} the "
         "soil-anchor adhesion, {\\i γ} the unit weight of the soil, {\\i D} and {\\i L{\\sub f}} the diameter and "
         "the effective foundation length of the anchor and {\\i H} the average depth of the foundation below "
         "ground level. The equilibrium gives\\par ");
  StampaFormulaAncoraggio(0);
  Scrivi("\\par from which we can compute the effective foundation length L{\\sub f}\\par");
  StampaFormulaAncoraggio(1);
  Scrivi("\\par {\\i K{\\sub s}} is the thrust coefficient assumed equal to the thrust coefficient at rest\\par ");
  StampaFormulaKs();
  Scrivi("\\par The second condition used to determine the legth (adherence between concrete and reinforcing) "
         "is\\par ");
  StampaFormulaAderenza();
  // The rule for ω is given in words here because StampaFormulaAderenza shows just the symbol.
  // Three strands give 1 - 0.075 * 2 = 0.85, and since ω is in the denominator the required length
  // grows by about 18%.
  Scrivi("\\par where {\\i d} is the sum of the diameters of the reinforcing, {\\i τ{\\sub c0}} is the limit shear "
         "resistance of the grout and {\\i ω} is a reduction coefficient that depends on the number {\\i n} of "
         "strands: {\\b ω = 1 - 0.075 [n - 1]}\\par ");
  Scrivi("In the case of active anchors the initial stress will decrease with time. A specific coefficient "
         "{\\b β} takes into account this kind of stress decrease. ");
  Scrivi("It is defined as the ratio between the initial stretch {\\i N{\\sub 0}} and the service stress "
         "{\\i N}\\par");
  StampaFormulaCaduta();
}

void RichiamiTeorici::StampaTeoriaTirantiItaliano(int soggetto) const {
  if (relazione_)
    relazione_->ScriviF("%s possono essere tirantate, con tiranti attivi o con tiranti passivi, realizzati "
                        "entrambi tramite perforazione e iniezione del foro con malta in pressione previa "
                        "sistemazione delle armature opportune.\\par ",
                        soggetto == 0 ? "Le paratie" : "I muri");
  Scrivi("I tiranti attivi vengono pretesi contro la struttura: la forza finale nel tirante dipende dalla "
         "pretensione, dalla deformazione della struttura e dalle perdite di tensione. Nei tiranti passivi la "
         "forza dipende solo dalla deformazione della struttura. Per i tiranti attivi si impiegano trefoli ad alta "
         "resistenza, per quelli passivi trefoli, barre o tubi.\\par ");
  Scrivi("La capacità di resistenza dei tiranti è legata all'attrito e all'aderenza fra superficie del tirante e "
         "terreno.\\par \\par ");
  Scrivi("{\\b Calcolo della lunghezza di ancoraggio}\\par \\par ");
  // The number of conditions announced here must match the numbered items that follow and the
  // paragraphs that later take them up one by one.
  Scrivi("La lunghezza di ancoraggio (fondazione) del tirante si calcola determinando la lunghezza massima atta a "
         "soddisfare le tre seguenti condizioni:\\par ");
  Scrivi("1. Lunghezza necessaria per garantire l'equilibrio fra le tensioni tangenziali lungo la superficie del "
         "tirante e lo sforzo nel tirante;\\par ");
  Scrivi("2. Lunghezza necessaria a garantire l'aderenza malta-armatura;\\par ");
  Scrivi("3. Lunghezza necessaria a garantire la resistenza della malta.\\par ");
  Scrivi("Siano {\\i N} lo sforzo nel tirante, {\\i δ} l'angolo di attrito terreno-tirante, {\\i c{\\sub a}} "
         "l'adesione terreno-tirante, {\\i γ} il peso di volume del terreno, {\\i D} e {\\i L{\\sub f}} il diametro "
         "e la lunghezza di ancoraggio del tirante e {\\i H} la profondità media della fondazione dal piano "
         "campagna: per l'equilibrio abbiamo la relazione\\par ");
  // The two calls are a pair: form 0 states the equilibrium with the symbols just named, and form
  // 1 solves it for the length announced by the sentence between them.
  StampaFormulaAncoraggio(0);
  Scrivi("\\par da cui si ricava la lunghezza di ancoraggio L{\\sub f}\\par");
  StampaFormulaAncoraggio(1);
  Scrivi("\\par {\\i K{\\sub s}} rappresenta il coefficiente di spinta\\par ");
  Scrivi("Per quanto riguarda la seconda condizione, la lunghezza necessaria atta a garantire l'aderenza "
         "malta-armatura è data dalla relazione\\par ");
  StampaFormulaAderenza();
  Scrivi("\\par dove {\\i d} è la somma dei diametri dei trefoli disposti nel tirante, {\\i τ{\\sub c0}} è la "
         "tensione tangenziale limite di aderenza della malta e {\\i ω} è un coefficiente di riduzione che dipende "
         "dal numero dei trefoli: {\\b ω = 1 - 0.075 [n trefoli - 1]}\\par ");
  // The third condition is given in words, as a limit on the stress between anchor and soil, and
  // has no formula of its own.
  Scrivi("Per la terza condizione la tensione tangenziale limite fra tirante e terreno non deve superare la "
         "tensione di aderenza fra acciaio e malta.\\par ");
  // The conditions concern the bonded length L_f, of which the largest governs; the free length is
  // added afterwards. Lengths of 6, 8 and 5 with a free length of 4 make 8 + 4 = 12.
  Scrivi("Alla maggiore delle lunghezze L{\\sub f} così ottenute si aggiunge la lunghezza libera {\\i L}, fra la "
         "paratia e la zona di ancoraggio.\\par ");
  Scrivi("Per i tiranti attivi le perdite di tensione nel tempo si mettono in conto con il coefficiente di "
         "caduta {\\b β}, rapporto fra lo sforzo {\\i N{\\sub 0}} alla tesatura e lo sforzo di esercizio "
         "{\\i N}\\par");
  StampaFormulaCaduta();
}

void RichiamiTeorici::StampaTeoriaPali() const {
  if (inglese_)
    StampaTeoriaPaliInglese();
  else
    StampaTeoriaPaliItaliano();
}

// Goes from axial capacity (total, design, base, lateral) to the transverse finite-element
// analysis and then to the pile reactions. The total formula comes first because the sections on
// base and shaft explain its two resistances.
void RichiamiTeorici::StampaTeoriaPaliInglese() const {
  Scrivi("The analysis of the piles needs the friction angle φ and the cohesion {\\i c} of the soil and, for "
         "transverse loads, the modulus of lateral reaction of the soil.\\par ");
  Scrivi("The bearing capacity of a pile is usually evaluated as the sum of two contributions: base resistance "
         "and lateral friction resistance along the shaft. The expression is:\\par ");
  StampaFormulaPortanzaPalo(0, 0);
  Scrivi("\\par where:\\par ");
  // These spaces follow a closing brace, not a control word, so RTF prints all of them and they
  // set the gap before the description. The Italian legend uses \tab for the same purpose.
  Scrivi("Q{\\sub T}        pile total bearing capacity\\par ");
  Scrivi("Q{\\sub P}        base pile bearing capacity\\par ");
  Scrivi("Q{\\sub L}        pile lateral friction bearing capacity\\par ");
  Scrivi("W{\\sub P}        pile weight\\par ");
  Scrivi("\\par and the two components Q{\\sub P} and Q{\\sub L} are calculated independently. ");
  Scrivi("\\par The admissible pile load Q{\\sub A} is obtained from the bearing capacity by applying the safety "
         "factors η{\\sub p} and η{\\sub l} to the base resistance and to the lateral resistance.\\par ");
  Scrivi("\\par Pile under compressive load:\\par ");
  // The same `progetto` value in both calls keeps the safety factors in the formula; the second
  // argument alone switches from compression to tension.
  StampaFormulaPortanzaPalo(1, 0);
  Scrivi("Pile under tensile load:\\par ");
  StampaFormulaPortanzaPalo(1, 1);
  Scrivi("\\par {\\i\\ul Base resistance}\\par ");
  Scrivi("\\par Generally the base resistance is calculated by means of the expression:\\par ");
  StampaFormulaPortanzaPunta();
  Scrivi("\\par where A{\\sub P} is the effective area of the pile, c the cohesion, q the geostatic pressure at "
         "the level of the pile base, γ the unit weight of the soil, D the diameter of the pile and N'{\\sub c}, "
         "N'{\\sub q}, N'{\\sub γ} the corrected bearing-capacity factors.\\par ");
  Scrivi("\\par {\\i\\ul Lateral bearing resistance}\\par ");
  Scrivi("\\par Lateral bearing resistance is given by the integral extended to the pile lateral surface of the "
         "pile-soil tangential tension in limit conditions:\\par ");
  // The integral is printed with τ_a still unexplained, and the Coulomb relation straight after it
  // supplies the value, so the two calls and the sentence between them belong together.
  StampaFormulaPortanzaLaterale();
  Scrivi("\\par where τ{\\sub a} is given by the known Coulomb relation:\\par ");
  StampaFormulaCoulomb();
  Scrivi("\\par where c{\\sub a} is pile-soil adhesion, δ the pile-soil friction angle, γ the unit weight of the "
         "soil, z the depth from the pile head, L the length of the pile, P the perimeter of the pile and "
         "K{\\sub s} the thrust coefficient.\\par ");
  Scrivi("\\par {\\i\\ul Pile transversal capacity - Finite element analysis}\\par ");
  Scrivi("The pile is studied as a beam on elastic soil after Winkler, the soil being represented by springs of "
         "constant {\\i K{\\sub w}} in Kg/cm{\\super 2}/cm.\\par ");
  Scrivi("The pile is divided into elements of equal length, each with the area and the inertia of the pile's "
         "section.\\par ");
  Scrivi("The soil is modelled by horizontal elasto-plastic springs that react elastically up to a limit "
         "displacement X{\\sub max} or a limit pressure; the problem is solved step by step.\\par ");
  Scrivi("The method reproduces the behaviours identified by Broms, including the failure of the soil before the "
         "failure of the pile.\\par ");
  Scrivi("\\par {\\i\\ul Identification of pile reactions.}\\par ");
  Scrivi("\\par Reactions on piles are determined by the rigidity method.\\par ");
  Scrivi("The slab is taken as rigid, with 3 degrees of freedom, and the piles as fixed or hinged to it.\\par ");
  // The steps build on each other: unit displacements give the stiffness Ke of a pile, the pile
  // matrices are assembled into K, and K is inverted to obtain the slab displacements, which then
  // load each pile in the incremental analysis.
  Scrivi("A first elastic analysis of each pile row gives the pile stiffness matrix {\\i Ke} from unit "
         "displacements and rotations of the pile head.\\par ");
  Scrivi("Given the rigidity matrix of each pile, a global matrix {\\i K} (3x3 in dimension) of the piles is "
         "assembled.\\par ");
  Scrivi("The displacements of the slab are obtained from the forces on the foundation (N, T, M), {\\i p} being "
         "the load vector and {\\i u} the displacement vector:\\par ");
  StampaFormulaReazioniPali();
  Scrivi("\\par Given slab displacement, each pile is analysed by an incremental elasto-plastic finite-element "
         "analysis.\\par ");
  Scrivi("Soil properties (represented by {\\i Kh}) are such that if it is not possible to reach equilibrium "
         "there is collapse due to soil fracture.\\par ");
}

// Follows the English text through axial capacity and ends with the legend of the Coulomb
// relation. The transverse analysis and the pile reactions, with the formula u = K^-1 p, belong to
// the English text.
void RichiamiTeorici::StampaTeoriaPaliItaliano() const {
  Scrivi("L'analisi dei pali richiede l'angolo di attrito φ e la coesione {\\i c} del terreno e, per i carichi "
         "trasversali, il modulo di reazione laterale del terreno.\\par ");
  Scrivi("La capacità portante di un palo si valuta come somma di due contributi: la resistenza di base e la "
         "resistenza per attrito laterale lungo il fusto. Cioè si assume valida l'espressione:\\par ");
  StampaFormulaPortanzaPalo(0, 0);
  Scrivi("\\par dove:\\par ");
  Scrivi("Q{\\sub T}\\tab portanza totale del palo\\par ");
  Scrivi("Q{\\sub P}\\tab portanza di base del palo\\par ");
  Scrivi("Q{\\sub L}\\tab portanza per attrito laterale del palo\\par ");
  Scrivi("W{\\sub P}\\tab peso proprio del palo\\par ");
  Scrivi("\\par e le due componenti Q{\\sub P} e Q{\\sub L} sono calcolate in modo indipendente fra loro. ");
  Scrivi("\\par Dalla capacità portante del palo si ricava il carico ammissibile del palo Q{\\sub A} applicando i "
         "coefficienti di sicurezza η{\\sub p} alla resistenza di base e η{\\sub l} alla resistenza laterale.\\par ");
  Scrivi("\\par Palo compresso:\\par ");
  StampaFormulaPortanzaPalo(1, 0);
  Scrivi("\\par Palo teso:\\par ");
  StampaFormulaPortanzaPalo(1, 1);
  Scrivi("\\par {\\i\\ul Capacità portante di punta}\\par ");
  Scrivi("\\par In generale la capacità portante di punta viene calcolata tramite l'espressione:\\par ");
  StampaFormulaPortanzaPunta();
  // From here the legend items open with \par and do not close with it, so the last item has to
  // add its own \par before the next heading.
  Scrivi("\\par dove:");
  Scrivi("\\par A{\\sub p}\\tab è l'area portante efficace della punta del palo");
  Scrivi("\\par c\\tab è la coesione");
  Scrivi("\\par q\\tab è la pressione geostatica alla quota della punta del palo");
  Scrivi("\\par γ\\tab è il peso specifico del terreno");
  Scrivi("\\par D\\tab è il diametro del palo");
  Scrivi("\\par N'{\\sub c} N'{\\sub q} N'{\\sub γ} sono i coefficienti di capacità portante corretti per tenere "
         "conto dell'effetto di profondità e di forma\\par ");
  Scrivi("\\par {\\i\\ul Capacità portante per resistenza laterale}\\par ");
  Scrivi("\\par La resistenza laterale è data dall'integrale esteso alla superficie laterale del palo della "
         "tensione tangenziale palo-terreno in condizioni limite:\\par ");
  StampaFormulaPortanzaLaterale();
  Scrivi("\\par dove τ{\\sub a} è dato dalla nota relazione di Coulomb\\par ");
  StampaFormulaCoulomb();
  Scrivi("\\par dove:");
  Scrivi("\\par c{\\sub a}\\tab è l'adesione palo-terreno");
  Scrivi("\\par δ\\tab è l'angolo di attrito palo-terreno");
  Scrivi("\\par γ\\tab è il peso specifico del terreno");
  Scrivi("\\par z\\tab è la generica quota a partire dalla testa del palo");
  Scrivi("\\par L\\tab è la lunghezza del palo");
  Scrivi("\\par P\\tab è il perimetro del palo");
  // The last item closes the list with two breaks, the second leaving an empty line after the
  // passage.
  Scrivi("\\par K{\\sub s}\\tab è il coefficiente di spinta nel terreno lungo il fusto del palo\\par \\par ");
}

// Explains why the pressure diagram changes slope at the water table: below it the soil counts
// with γ' and the water pressure is added as a separate triangle. With γ_w = 10, the water alone
// adds 30 at 3 m below the table.
void RichiamiTeorici::StampaTeoriaFalda() const {
  Scrivi("In presenza di falda a monte il diagramma delle pressioni si modifica per effetto della spinta "
         "idrostatica: al di sopra della linea di falda il peso di volume del terreno resta invariato, al di sotto "
         "si adotta il peso di volume efficace\\par ");
  StampaFormulaPesoEfficace();
  Scrivi("\\par dove γ{\\sub sat} è il peso di volume saturo del terreno e γ{\\sub w} il peso di volume "
         "dell'acqua. Al di sotto della linea di falda il diagramma delle pressioni del terreno ha quindi "
         "pendenza minore, e ad esso si somma il diagramma triangolare delle pressioni dell'acqua.\\par ");
}

// The formula comes before its legend, which is split in two: first the strip's geometry, weight
// and strength, then the pore pressure and the base length.
void RichiamiTeorici::StampaTeoriaFellenius() const {
  Scrivi("\\par Il coefficiente di sicurezza fornito da Fellenius si esprime secondo la seguente formula:\\par ");
  StampaFormulaFellenius();
  Scrivi("\\par dove {\\i n} è il numero delle strisce considerate, {\\i b}{\\sub i} e α{\\sub i} la larghezza e "
         "l'inclinazione della base della striscia i-esima rispetto all'orizzontale, {\\i W}{\\sub i} il peso "
         "della striscia i-esima, {\\i c}{\\sub i} e φ{\\sub i} la coesione e l'angolo di attrito del terreno "
         "lungo la base della striscia.\\par ");
  // The relation l_i = b_i / cos α_i links the two ways the formula writes the base length: its
  // first term, c_i b_i / cos α_i, is c_i l_i. A strip 2 wide with cos α = 0.8 has a base of 2.5.
  Scrivi("\\par Inoltre {\\i u}{\\sub i} è la pressione neutra lungo la base della striscia e {\\i l}{\\sub i} "
         "la lunghezza della base della striscia ({\\i l}{\\sub i} = {\\i b}{\\sub i}/cosα{\\sub i} ).\\par ");
  // The formula gives η for one trial circle; the slope's safety factor is the smallest over the
  // prescribed centres. Results of 1.6, 1.3 and 1.45 would give 1.3.
  Scrivi("\\par Per una superficie di rottura circolare di tentativo, divisa in n strisce, si calcola il "
         "coefficiente η; il calcolo si ripete per i centri prescritti e il valore minimo trovato è il "
         "coefficiente di sicurezza del pendio.\\par ");
}

void RichiamiTeorici::StampaTeoriaBishop() const {
  Scrivi("\\par Si adotta per la verifica di stabilità globale il metodo di Bishop.\\par ");
  Scrivi("\\par Il coefficiente di sicurezza nel metodo di Bishop si esprime secondo la seguente formula:\\par ");
  // Prints the formula of η and that of m together, so the legend below can cover the symbols of
  // both.
  StampaFormulaBishop();
  Scrivi("In questa espressione {\\i n} è il numero delle strisce considerate, {\\i b}{\\sub i} e α{\\sub i} la "
         "larghezza e l'inclinazione della base della striscia i-esima rispetto all'orizzontale, {\\i W}{\\sub i} "
         "il peso della striscia i-esima, {\\i c}{\\sub i} e φ{\\sub i} la coesione e l'angolo di attrito del "
         "terreno lungo la base della striscia e {\\i u}{\\sub i} la pressione neutra lungo la base della "
         "striscia.\\par ");
  // Explains the iteration that m imposes. With tan φ tan α = 0.3, an assumed η of 1.5 makes the
  // parenthesis in m 1.2, while 1.2 makes it 1.25; each new η changes m, and the calculation is
  // repeated until the two values of η agree.
  Scrivi("\\par Poiché il termine {\\i m} dipende da η, l'espressione si risolve per approssimazioni successive: "
         "si assume un valore di η e si ripete il calcolo finché il valore calcolato coincide con quello "
         "assunto.\\par ");
}
