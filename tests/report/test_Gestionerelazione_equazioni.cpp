/*
 * Checks the strings cEquazione builds for RTF math: fractions, powers, roots, integrals,
 * brackets, functions and Greek letters. Each builder returns its group as text and the tests
 * compare it whole, so a moved brace is enough to fail. The last test covers numbers, which depend
 * on the program-wide decimal separator.
 */
#include "report/Gestionerelazione_equazioni.h"

#include <gtest/gtest.h>

#include "foundation/Zu_formato.h"

namespace test_equazioni {

const cEquazione E;

// The formula mode adds \par before for 1, after for 2 and on both sides for 3. It is no set of
// bits, since 7 adds none.
TEST(cEquazione, BuildersGiveTheirMathGroups) {
  struct Caso {
    const char* nome;
    std::string ottenuto;
    std::string atteso;
  };
  const std::string pict = "{\\mmath{\\*\\moMath";
  // Wrapping puts the group inside \moMath; the cases called short end without the \mmathPict
  // part. A blank or empty integral limit is hidden, but its group is still written. A function's
  // argument goes in without \mr, so it can be a group already built, while an exponent is
  // attached to the name, as in sin²A. In the Greek cases \'3f is the question mark shown by
  // readers without Unicode, and "S" and "D" give the summation and increment signs, not the
  // capital letters.
  const Caso casi[] = {
      {"formula mode 0", E.MakeFormula("X", 0), "{\\mmath{\\*\\moMathX}{\\mmathPict}}"},
      {"formula mode 1", E.MakeFormula("X", 1), "\\par {\\mmath{\\*\\moMathX}{\\mmathPict}}"},
      {"formula mode 2", E.MakeFormula("X", 2), "{\\mmath{\\*\\moMathX}{\\mmathPict}}\\par "},
      {"formula mode 3", E.MakeFormula("X", 3), "\\par {\\mmath{\\*\\moMathX}{\\mmathPict}}\\par "},
      {"formula other mode", E.MakeFormula("X", 7), "{\\mmath{\\*\\moMathX}{\\mmathPict}}"},
      {"fraction", E.MakeFrazione("a", "b"),
       "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr a}}{\\mden{\\mr b}}}"},
      {"fraction wrapped", E.MakeFrazione("a", "b", true),
       pict + "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr a}}{\\mden{\\mr b}}}}{\\mmathPict}}"},
      {"power", E.MakeApice("x", "2"), "{\\msSup{\\me{\\mr x}}{\\msup{\\mr 2}}}"},
      {"power of a number", E.MakeApiceNum("K", -1.0, 0), "{\\msSup{\\me{\\mr K}}{\\msup{\\mr -1}}}"},
      {"subscript", E.MakePedice("c", "a"), "{\\msSub{\\me{\\mr c}}{\\msub{\\mr a}}}"},
      {"sub and superscript wrapped short", E.MakeApicePedice("N", "c", "'", true),
       pict + "{\\msSubSup{\\me{\\mr N}}{\\msub{\\mr c}}{\\msup{\\mr '}}}}}"},
      {"root wrapped", E.MakeRadice("x", true),
       pict + "{\\mrad{\\mradPr{\\mdegHide on}}{\\mdeg}{\\me {\\mr\\mscr0\\msty2 x}}}}{\\mmathPict}}"},
      {"integral", E.MakeIntegrale("f", "a", "b"),
       "{\\mnary{\\mnaryPr{\\mlimLoc subSup}}{\\msub {\\mr a}}{\\msup {\\mr b}}{\\me {\\mr f}}}"},
      {"integral with a blank upper limit", E.MakeIntegrale("f", "S", " "),
       "{\\mnary{\\mnaryPr{\\mlimLoc subSup}{\\msupHide on}}{\\msub {\\mr S}}{\\msup {\\mr  }}{\\me {\\mr f}}}"},
      {"integral with no lower limit", E.MakeIntegrale("f", "", "b"),
       "{\\mnary{\\mnaryPr{\\mlimLoc subSup}{\\msubHide on}}{\\msub {\\mr }}{\\msup {\\mr b}}{\\me {\\mr f}}}"},
      {"brackets wrapped short", E.MakeParentesi("[", "]", "x", true),
       pict + "{\\md{\\mdPr{\\mbegChr [}{\\mendChr ]}}{\\me{\\mr x}}}}}"},
      {"function", E.MakeFunzione("cos", "A", false, ""),
       "{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName {\\mr cos}}{\\me A}}"},
      {"function with exponent", E.MakeFunzione("sin", "A", false, "2"),
       "{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName {\\msSup{\\me{\\mr {\\mr sin}}}{\\msup{\\mr 2}}}}{\\me A}}"},
      {"function in parentheses", E.MakeFunzione("tan", "A", true, ""),
       "{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName {\\mr tan}}{\\me{\\md{\\mdPr{\\mctrlPr }}{\\me A}}}}"},
      {"alpha", E.MakeGreca("a"), "{\\mr\\mscr0\\msty0 \\u945\\'3f}"},
      {"phi", E.MakeGreca("j"), "{\\mr\\mscr0\\msty0 \\u966\\'3f}"},
      {"summation", E.MakeGreca("S"), "{\\mr\\mscr0\\msty0 \\u8721\\'3f}"},
      {"increment", E.MakeGreca("D"), "{\\mr\\mscr0\\msty0 \\u8710\\'3f}"},
      {"capital A is no letter", E.MakeGreca("A"), "{\\mr\\mscr0\\msty0 \\\\'3f}"},
      {"two letters are no letter", E.MakeGreca("ab"), "{\\mr\\mscr0\\msty0 \\\\'3f}"},
  };
  for (const Caso& c : casi) EXPECT_EQ(c.ottenuto, c.atteso) << c.nome;
}

// The last two arguments are the decimals of numerator and denominator: 0.5 with 2 gives 0.50, and
// 3.0 with 0 gives 3. With no decimals the separator does not appear at all.
TEST(cEquazione, NumbersInFormulasUseTheUsersDecimalSeparator) {
  const char prima = DecimalSeparator();
  SetDecimalSeparator('.');
  EXPECT_EQ(E.MakeFrazioneNum(0.5, 3.0, 2, 0),
            "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr 0.50}}{\\mden{\\mr 3}}}");
  SetDecimalSeparator(',');
  EXPECT_EQ(E.MakeFrazioneNum(0.5, 3.0, 2, 0),
            "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr 0,50}}{\\mden{\\mr 3}}}");
  EXPECT_EQ(E.MakeFrazioneNum(1.0, 2.0, 0, 0), "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr 1}}{\\mden{\\mr 2}}}");
  // The separator is shared by the whole process, so later tests need it put back. The checks
  // above are EXPECT and not ASSERT, so a failed one still reaches this line.
  SetDecimalSeparator(prima);
}

}  // namespace test_equazioni
