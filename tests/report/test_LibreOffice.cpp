// The report as the office's word processor reads it: a document with every
// equation builder and theory recall, a table of awkward names, a picture
// and the index is converted by LibreOffice, and its text and flat ODT are
// checked. Skipped, with the packages to install, where LibreOffice is absent.

#include <gtest/gtest.h>

#include <regex>

#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "platform/ScriptedServices.h"
#include "report/Gestionerelazione.h"
#include "report/Gestionerelazione_equazioni.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/TestoRtf.h"
#include "report/U_richiamiteorici.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_libreoffice {

using libreoffice_prova::Conta;
using libreoffice_prova::Converti;
using libreoffice_prova::FormuleLette;
using libreoffice_prova::FormuleScritte;
using libreoffice_prova::Jpeg;

// Names as users and files give them: RTF's own characters, a table's cell
// separator, controls, and letters Windows-1252 has or lacks.
const std::vector<std::string> kNomi = {"Argilla {A} #2", "C:\\dati\\strato", "Sabbia\tlimosa",
                                        "Riga 1\nRiga 2", "Forlì-Cesena à °C m² 5 €", "Reggio nell'Emilia",
                                        "Škoda šš", "γ = 18 kN/m³"};

// Must match the list in ScriviDocumento. One entry too many does not compile, but one too few
// leaves an empty string that would be written as an empty formula.
constexpr int kFormuleBuilder = 14;

// Writes the body into a report already open and leaves it open: the caller adds the closing brace
// and calls Chiudi.
void ScriviDocumento(GeneratoreRelazione& r, const std::vector<std::uint8_t>& jpeg) {
  const cEquazione e;
  r.WriteTitolo("Formule", 0, 1);
  const std::string formule[kFormuleBuilder] = {
      e.MakeFrazione("a", "b"),
      e.MakeFrazioneNum(1.5, 2.0, 2, 0),
      e.MakeApice("x", "2"),
      e.MakeApiceNum("K", -1.0, 0),
      e.MakePedice("c", "a"),
      e.MakeApicePedice(e.MakeGreca("S"), "i=0", "n"),
      e.MakeRadice("x"),
      e.MakeIntegrale(e.MakePedice(e.MakeGreca("t"), "a") + "{\\mr dS}", "S", " "),
      e.MakeIntegrale("f", "a", "b"),
      e.MakeParentesi("[", "]", "y"),
      e.MakeFunzione("cos", e.MakePedice(e.MakeGreca("a"), "i"), false, ""),
      e.MakeFunzione("sin", "{\\mr x}", false, "2"),
      e.MakeFunzione("tan", "{\\mr x}", true, ""),
      e.MakeGreca("g") + e.MakeGreca("j") + e.MakeGreca("D"),
  };
  // The builders above return bare pieces that can be nested, as the Greek letter inside a
  // subscript inside an integral. MakeFormula makes a whole formula of each only here.
  for (const std::string& f : formule) r.Scrivi(e.MakeFormula(f, 3));
  // A builder's own wrapping, in its picture and its short form.
  r.Scrivi("\\par " + e.MakeFrazione("p", "q", true) + "\\par " + e.MakeParentesi("(", ")", "{\\mr z}", true) + "\\par ");

  r.WriteTitolo("Richiami", 0, 1);
  // The flag picks the language: false writes the Italian recalls, true the English ones. The text
  // check later looks for a phrase of each.
  const RichiamiTeorici t(&r, false);
  t.StampaTeoriaTiranti(0);
  t.StampaTeoriaPali();
  t.StampaTeoriaFalda();
  t.StampaTeoriaFellenius();
  t.StampaTeoriaBishop();
  const RichiamiTeorici en(&r, true);
  en.StampaTeoriaTiranti(0);
  en.StampaTeoriaPali();

  r.WriteTitolo("Tabella", 1, 1);
  TABLE tab;
  tab.SetColonne(3, "CCC", "LRR");
  tab.SetLarghezze({60, 40, 40});
  tab.WriteTestata(r, "Nome#" + TestoRtf("γ") + "#Valore");
  tab.WriteUnita(r, "#[kN/m³]#[-]");
  // Escaping comes before joining: the '#' in "Argilla {A} #2" would otherwise make a fourth cell,
  // and the row would be refused.
  for (const std::string& n : kNomi)
    tab.WriteRiga(r, TestoRtf(n) + "#" + FormatF("%.2f", 2.5) + "#" + FormatInUnit(1.5, UDIM, 2));
  tab.EndTabella(r);

  r.WriteTitolo("Figura", 1, 1);
  r.BeginParagrafo(2);
  // The pixel size must be that of the JPEG made by the test, 800 by 400. The width asked for is
  // the full line, which the converted document is measured against at the end.
  r.Scrivi(GeneratoreRelazione::MakeImmagine(jpeg, LARGHEZZA_RIGA_MM, 800, 400) + "\\par ");
  r.Scrivi("Fig. 1 - Prova\\par ");
  r.EndParagrafo();
  r.WriteIndice();
}

// The comma as decimal separator for its scope, the separator put back after.
class Virgola {
 public:
  Virgola() { SetDecimalSeparator(','); }
  ~Virgola() { SetDecimalSeparator(prima_); }
  // A copy would put the separator back a second time, at the end of its own scope.
  Virgola(const Virgola&) = delete;
  Virgola& operator=(const Virgola&) = delete;

 private:
  // This initialiser runs before the constructor's body, so it reads the separator in force before
  // the comma is set.
  char prima_ = DecimalSeparator();
};

TEST(LibreOffice, ReadsTheReportWholeWithItsFormulasPictureAndNames) {
  if (!libreoffice_prova::HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  relazione_prova::StiliDefault stili;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  TempFolder tmp;
  const std::string rtf = tmp / "relazione.rtf";
  const std::vector<std::uint8_t> jpeg = Jpeg(800, 400);
  int formule = 0;
  {
    // Numbers for people with the comma while the report is written.
    const Virgola virgola;
    // The constructor reports through `ok` whether the report could be opened; nothing is written
    // before that is checked.
    bool ok = false;
    GeneratoreRelazione r(ok, rtf, "QOR", false, false);
    ASSERT_TRUE(ok);
    ScriviDocumento(r, jpeg);
    // Closes the document's outermost RTF group. Chiudi must then succeed before the file is read
    // back below.
    r.Scrivi("\\par}");
    ASSERT_TRUE(r.Chiudi());
  }
  const std::string file = ReadText(rtf);
  // The RTF is checked on its own first, so that a failure further down points to how LibreOffice
  // reads it and not to a malformed file.
  const rtf_check::Esito controllo = Controlla(file);
  ASSERT_TRUE(controllo.Ok()) << controllo.Elenco();
  ASSERT_EQ(controllo.immagini.size(), 1u);
  // The header row, the units row and one row for each of the 8 names: 10 in all, so nothing else
  // in the document may write table rows.
  EXPECT_EQ(controllo.righeTabella, 2 + static_cast<int>(kNomi.size()));
  EXPECT_EQ(controllo.immagini[0], jpeg);
  EXPECT_TRUE(ui.Messages().empty());
  // Counted in the file rather than taken from kFormuleBuilder, because the builders that wrap
  // themselves and the theory recalls add formulas of their own.
  formule = FormuleScritte(file);

  const std::string testo = Converti(tmp, rtf, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testo.empty()) << "LibreOffice did not convert the report to text";
  // These three bytes are U+FFFD in UTF-8, which a decoder puts where it could not read a
  // character.
  EXPECT_EQ(testo.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character in the text";
  // Both 2.50 and 1,50 are expected: setting the comma does not change every number in the
  // document.
  for (const char* atteso :
       {"Formule", "Richiami", "Tabella", "Figura", "Indice", "Nome", "Valore", "[kN/m³]", "2.50", "1,50",
        "Le paratie possono essere tirantate", "La capacità di resistenza dei tiranti",
        "Calculation of the required length", "dove γ", "è il peso di volume saturo", "τ", "δ", "φ",
        "ω = 1 - 0.075 [n trefoli - 1]", "β", "Fig. 1 - Prova"})
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
  // Names must come back exactly as given, with the tab, the line break and the letters
  // Windows-1252 lacks.
  for (const std::string& nome : kNomi) EXPECT_NE(testo.find(nome), std::string::npos) << nome;

  const std::string fodt = Converti(tmp, rtf, "fodt");
  ASSERT_FALSE(fodt.empty()) << "LibreOffice did not convert the report to flat ODT";
  EXPECT_EQ(FormuleLette(fodt), formule)
      << "one MathML object per formula (libreoffice-math-nogui installed?)";
  // The escaped form of <?>, which LibreOffice Math shows where an operand is missing. A formula
  // can be counted above and still have such a hole.
  EXPECT_EQ(Conta(fodt, "&lt;?&gt;"), 0) << "a formula with an empty slot";
  // Captures the number and its unit from the first frame whose name starts with "Image"; the name
  // must come before the width within the tag.
  const std::regex larghezza(R"re(<draw:frame[^>]*draw:name="Image[^>]*svg:width="([0-9.]+)(cm|in|mm)")re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(fodt, m, larghezza)) << "no picture frame";
  // LibreOffice may give the width in any of the three units, so it is brought to millimetres:
  // 6.693in * 25.4 = 170.
  const double mm = std::stod(m[1].str()) * (m[2] == "cm" ? 10.0 : m[2] == "in" ? 25.4 : 1.0);
  // The full line is 170 mm, with 1% allowed for rounding in the conversion.
  EXPECT_NEAR(mm, 170.0, 1.7);
}

}  // namespace test_libreoffice
