/*
 * Builds the RTF math groups of equations as strings that the caller places in the report. The
 * methods keep no state and nest: the result of one can be an argument of another, with only the
 * outermost wrapped as a math object, either through avvolgi or by MakeFormula. Arguments are
 * copied in as they are, so their braces must balance and plain text must already be escaped.
 */
#include "report/Gestionerelazione_equazioni.h"

#include <array>
#include <utility>

#include "foundation/Zu_unita.h"

namespace {

// Adds up the lengths first so the string is allocated once. The parts are views, which must stay
// valid until the return; temporaries in the calling expression do.
std::string Concatena(std::initializer_list<std::string_view> parti) {
  std::size_t n = 0;
  for (std::string_view p : parti) n += p.size();
  std::string s;
  s.reserve(n);
  for (std::string_view p : parti) s += p;
  return s;
}

// Wrapping of one builder's result as a whole math object: most builders
// add a picture placeholder, the rest do not.
std::string AvvoltaImmagine(std::string s, bool avvolgi) {
  // Unwrapped results are meant for nesting, since a math object inside another would not be a
  // valid argument. The empty \mmathPict group stands where a picture for readers without math
  // support would go.
  return avvolgi ? Concatena({"{\\mmath{\\*\\moMath", s, "}{\\mmathPict}}"}) : s;
}

std::string AvvoltaBreve(std::string s, bool avvolgi) {
  return avvolgi ? Concatena({"{\\mmath{\\*\\moMath", s, "}}"}) : s;
}

// True for an empty limit and for one made only of spaces; any other character, a tab included,
// counts as content.
bool Vuoto(std::string_view limite) { return limite.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// modo adds a paragraph break before (1), after (2) or on both sides (3); any other value adds
// none. The wrapping is unconditional, so the fragment must come from builders called without
// avvolgi.
std::string cEquazione::MakeFormula(std::string_view frammento, int modo) const {
  const std::string_view prima = modo == 1 || modo == 3 ? "\\par " : "";
  const std::string_view dopo = modo == 2 || modo == 3 ? "\\par " : "";
  return Concatena({prima, "{\\mmath{\\*\\moMath", frammento, "}{\\mmathPict}}", dopo});
}

std::string cEquazione::MakeFrazione(std::string_view numeratore, std::string_view denominatore,
                                     bool avvolgi) const {
  return AvvoltaImmagine(Concatena({"{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr ", numeratore,
                                    "}}{\\mden{\\mr ", denominatore, "}}}"}),
                         avvolgi);
}

// The numbers are only printed, each with its own decimals, and not divided here, so a zero
// denominator needs no special case.
std::string cEquazione::MakeFrazioneNum(double numeratore, double denominatore, int decimaliNum,
                                        int decimaliDen, bool avvolgi) const {
  return MakeFrazione(FormatInUnit(numeratore, UDIM, decimaliNum), FormatInUnit(denominatore, UDIM, decimaliDen),
                      avvolgi);
}

std::string cEquazione::MakeApice(std::string_view base, std::string_view esponente, bool avvolgi) const {
  return AvvoltaImmagine(Concatena({"{\\msSup{\\me{\\mr ", base, "}}{\\msup{\\mr ", esponente, "}}}"}), avvolgi);
}

std::string cEquazione::MakeApiceNum(std::string_view base, double esponente, int decimali, bool avvolgi) const {
  return MakeApice(base, FormatInUnit(esponente, UDIM, decimali), avvolgi);
}

std::string cEquazione::MakePedice(std::string_view base, std::string_view pedice, bool avvolgi) const {
  return AvvoltaImmagine(Concatena({"{\\msSub{\\me{\\mr ", base, "}}{\\msub{\\mr ", pedice, "}}}"}), avvolgi);
}

// Subscript comes before superscript, in the parameters as in the group written. Both are plain
// views, so swapped arguments would compile and exchange places on the page.
std::string cEquazione::MakeApicePedice(std::string_view base, std::string_view pedice, std::string_view apice,
                                        bool avvolgi) const {
  return AvvoltaBreve(Concatena({"{\\msSubSup{\\me{\\mr ", base, "}}{\\msub{\\mr ", pedice, "}}{\\msup{\\mr ",
                                 apice, "}}}"}),
                      avvolgi);
}

// The empty \mdeg is hidden by \mdegHide, which leaves a square root without an index.
std::string cEquazione::MakeRadice(std::string_view radicando, bool avvolgi) const {
  return AvvoltaImmagine(
      Concatena({"{\\mrad{\\mradPr{\\mdegHide on}}{\\mdeg}{\\me {\\mr\\mscr0\\msty2 ", radicando, "}}}"}), avvolgi);
}

std::string cEquazione::MakeIntegrale(std::string_view corpo, std::string_view inferiore,
                                      std::string_view superiore, bool avvolgi) const {
  // A blank limit is hidden but its group is still written below, as the structure expects both:
  // "0" and "" give only \msupHide. No operator character is named, so readers use the default,
  // the integral sign.
  const std::string_view nascondiSotto = Vuoto(inferiore) ? "{\\msubHide on}" : "";
  const std::string_view nascondiSopra = Vuoto(superiore) ? "{\\msupHide on}" : "";
  return AvvoltaImmagine(Concatena({"{\\mnary{\\mnaryPr{\\mlimLoc subSup}", nascondiSotto, nascondiSopra,
                                    "}{\\msub {\\mr ", inferiore, "}}{\\msup {\\mr ", superiore,
                                    "}}{\\me {\\mr ", corpo, "}}}"}),
                         avvolgi);
}

// The bracket characters are inserted as given; a curly one must arrive escaped, or it would open
// or close an RTF group.
std::string cEquazione::MakeParentesi(std::string_view apertura, std::string_view chiusura, std::string_view corpo,
                                      bool avvolgi) const {
  return AvvoltaBreve(Concatena({"{\\md{\\mdPr{\\mbegChr ", apertura, "}{\\mendChr ", chiusura, "}}{\\me{\\mr ",
                                 corpo, "}}}"}),
                      avvolgi);
}

std::string cEquazione::MakeFunzione(std::string_view nome, std::string_view argomento, bool parentesi,
                                     std::string_view esponente, bool avvolgi) const {
  std::string parteNome = Concatena({"{\\mr ", nome, "}"});
  // The exponent goes on the name and not on the whole function, so "sin" with "2" reads as
  // sin²(x).
  if (!esponente.empty()) parteNome = MakeApice(parteNome, esponente);
  // Unlike the other builders, this puts no \mr run around the argument, which must bring its own
  // or be another builder's result.
  std::string parteArgomento = Concatena({"{\\me ", argomento, "}"});
  // No bracket characters are set, so readers draw the default round ones, sized to the argument.
  if (parentesi) parteArgomento = Concatena({"{\\me{\\md{\\mdPr{\\mctrlPr }}", parteArgomento, "}}"});
  return AvvoltaBreve(
      Concatena({"{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName ", parteNome, "}", parteArgomento, "}"}), avvolgi);
}

std::string cEquazione::MakeGreca(std::string_view lettera) const {
  // Lookup is case-sensitive: "s" is the letter sigma, while "S" and "D" are the summation and
  // increment signs rather than capital letters. Code 962, the final sigma, is left out between
  // "r" and "s".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kLettere = {{
      {"a", "u945"}, {"b", "u946"}, {"g", "u947"}, {"d", "u948"}, {"e", "u949"}, {"z", "u950"},
      {"h", "u951"}, {"q", "u952"}, {"i", "u953"}, {"k", "u954"}, {"l", "u955"}, {"m", "u956"},
      {"n", "u957"}, {"x", "u958"}, {"o", "u959"}, {"p", "u960"}, {"r", "u961"}, {"s", "u963"},
      {"t", "u964"}, {"j", "u966"}, {"c", "u967"}, {"y", "u968"}, {"w", "u969"}, {"S", "u8721"},
      {"D", "u8710"},
  }};
  std::string_view codice;
  for (const auto& [l, c] : kLettere)
    if (l == lettera) {
      codice = c;
      break;
    }
  return Concatena({"{\\mr\\mscr0\\msty0 \\", codice, "\\'3f}"});
}
