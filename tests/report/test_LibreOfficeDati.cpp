// The full report of the report tests' project as LibreOffice reads it, in
// Italian and English: the data chapters' titles, cells, Greek letters and
// values in the text; the shear formulas as MathML and the figures at 170 mm
// in the flat ODT. Skipped where LibreOffice is absent.

#include <gtest/gtest.h>

#include <regex>

#include "foundation/Zu_formato.h"
#include "platform/ScriptedServices.h"
#include "report/CapitoliDati.h"
#include "report/Qorrel2.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_libreoffice_dati {

using namespace capitoli_prova;
using libreoffice_prova::Converti;
using libreoffice_prova::FormuleLette;
using libreoffice_prova::FormuleScritte;
using libreoffice_prova::HaSoffice;
using libreoffice_prova::Jpeg;

// The data chapters with a picture for every figure they ask for, captioned
// and counted as the report's figures are.
class CapitoliConFigure : public CapitoliDati {
 public:
  explicit CapitoliConFigure(std::vector<std::uint8_t> jpeg)
      : jpeg_(std::move(jpeg)), prima_(InstallaCapitoliRelazione(this)) {}
  ~CapitoliConFigure() override { InstallaCapitoliRelazione(prima_); }
  CapitoliConFigure(const CapitoliConFigure&) = delete;
  CapitoliConFigure& operator=(const CapitoliConFigure&) = delete;

  void InserisciFigura(RelazioneQOR& r, int, std::string_view titolo, int didascaliaCombinazione, int passo,
                       int didascaliaFase, int) override {
    std::string didascalia;
    if (didascaliaFase) didascalia = FormatF("(%s n° %d)", r.Inglese() ? "Stages" : "Fase", passo + 1);
    else if (didascaliaCombinazione) didascalia = FormatF("(%s n° %d)", r.Inglese() ? "Combination" : "Combinazione", passo + 1);
    Figura(r, titolo, didascalia);
  }
  void InserisciFiguraInput(RelazioneQOR& r, int, std::string_view titolo, int condizione) override {
    Figura(r, titolo, FormatF("(%s n° %d)", r.Inglese() ? "Load conditions" : "Condizione", condizione + 1));
  }

 private:
  void Figura(RelazioneQOR& r, std::string_view titolo, const std::string& didascalia) {
    r.BeginParagrafo(2);
    r.Scrivi(GeneratoreRelazione::MakeImmagine(jpeg_, LARGHEZZA_RIGA_MM, 800, 400) + "\\par ");
    r.ScriviF("Fig. %d - %s %s %s\\par ", r.nFigure + 1, titolo, "", didascalia);
    r.EndParagrafo();
    ++r.nFigure;
  }

  std::vector<std::uint8_t> jpeg_;
  CapitoliRelazione* prima_;
};

struct Documento {
  std::string rtf;  // the file's path
  int formule = 0;
  int figure = 0;
};

// The full report of the project, with the user's separator a comma so
// that the values formatted for people differ from the printf ones.
Documento Scrivi(const TempFolder& tmp, const std::string& nome, const OpzioniRelazione& opzioni, bool inglese,
                 const std::vector<std::uint8_t>& jpeg) {
  ProgettoRelazione progetto(opzioni);
  SetDecimalSeparator(',');
  CapitoliConFigure capitoli(jpeg);
  Documento d;
  d.rtf = tmp / nome;
  relazione_prova::StiliDefault stili;
  {
    bool ok = false;
    RelazioneQOR r(ok, d.rtf, "QOR", inglese, false);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(r.GeneraRelazione(0));
    d.figure = r.nFigure;
  }
  const std::string file = ReadText(d.rtf);
  const rtf_check::Esito controllo = Controlla(file);
  EXPECT_TRUE(controllo.Ok()) << controllo.Elenco();
  EXPECT_EQ(static_cast<int>(controllo.immagini.size()), d.figure);
  d.formule = FormuleScritte(file);
  return d;
}

void ControllaTesto(const std::string& testo, bool inglese) {
  EXPECT_TRUE(NonContiene(testo, "\xEF\xBF\xBD"));
  for (const std::string& titolo : TitoliParteDati(inglese)) EXPECT_TRUE(Contiene(testo, titolo));
  for (const char* atteso :
       {progetto_relazione::kTerreno0, progetto_relazione::kTerreno2, progetto_relazione::kTipoTirante,
        progetto_relazione::kCondizione1, progetto_relazione::kComune, progetto_relazione::kProvincia, "CAR", "MIN",
        "MED", "γ", "φ", "δ", "σ", "Ψ", "1800,0", "3,00", "1.30", "12 - 14 - 15 ", "Fig. 1 - "})
    EXPECT_TRUE(Contiene(testo, atteso));
  EXPECT_TRUE(Contiene(testo, inglese ? "Soil thrust" : "Spinta terreno"));
  EXPECT_TRUE(Contiene(testo, inglese ? "UNFAV" : "SFAV"));
  EXPECT_TRUE(Contiene(testo, inglese ? "Rigid" : "Rigido"));
  EXPECT_TRUE(Contiene(testo, inglese ? "Height above land\t3,00\t[m]" : "Altezza fuori terra\t3,00\t[m]"));
}

// The widths of the picture frames, in millimetres.
std::vector<double> LarghezzeFigure(const std::string& fodt) {
  // Formulas sit in frames too: a picture's frame is named "Image...".
  const std::regex cornice(R"re(<draw:frame[^>]*draw:name="Image[^>]*svg:width="([0-9.]+)(cm|in|mm)")re");
  std::vector<double> mm;
  for (auto it = std::sregex_iterator(fodt.begin(), fodt.end(), cornice); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    mm.push_back(std::stod(m[1].str()) * (m[2] == "cm" ? 10.0 : m[2] == "in" ? 25.4 : 1.0));
  }
  return mm;
}

// The subscripts of V in the MathML objects: the left sides of the shear
// formulas ("Rsd" of V_Rsd), their tags and blanks taken out.
std::vector<std::string> PediciDiV(const std::string& fodt) {
  const std::regex pedice(R"re(<msub>\s*<mi>V</mi>([\s\S]*?)</msub>)re");
  const std::regex tag(R"re(<[^>]*>|\s)re");
  std::vector<std::string> pedici;
  for (auto it = std::sregex_iterator(fodt.begin(), fodt.end(), pedice); it != std::sregex_iterator(); ++it)
    pedici.push_back(std::regex_replace((*it)[1].str(), tag, ""));
  return pedici;
}

TEST(LibreOfficeDati, ReadsTheFullReportOfTheProjectWithItsFormulasAndFigures) {
  if (!HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  TempFolder tmp;
  const std::vector<std::uint8_t> jpeg = Jpeg(800, 400);
  const PareteRelazione micropali = PareteRelazioneTutte()[3];
  ASSERT_STREQ(micropali.nome, "MicropaliConMuro");
  const OpzioniRelazione ntc{.parete = micropali, .normativa = 3, .risultati = true};
  const OpzioniRelazione dm88{.parete = micropali, .normativa = 1, .risultati = true};
  const std::vector<Documento> documenti = {Scrivi(tmp, "it.rtf", ntc, false, jpeg),
                                            Scrivi(tmp, "en.rtf", ntc, true, jpeg),
                                            Scrivi(tmp, "dm88.rtf", dm88, false, jpeg)};
  EXPECT_TRUE(ui.Messages().empty());
  std::vector<std::string> file;
  for (const Documento& d : documenti) file.push_back(d.rtf);

  const std::vector<std::string> testi = Converti(tmp, file, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testi[0].empty()) << "LibreOffice did not convert the report to text";
  ControllaTesto(testi[0], false);
  ControllaTesto(testi[1], true);

  const std::vector<std::string> fodt = Converti(tmp, file, "fodt");
  for (std::size_t k = 0; k < documenti.size(); ++k) {
    ASSERT_FALSE(fodt[k].empty()) << file[k];
    EXPECT_EQ(FormuleLette(fodt[k]), documenti[k].formule) << file[k];
    EXPECT_EQ(Conta(fodt[k], "&lt;?&gt;"), 0) << file[k];
    const std::vector<double> larghezze = LarghezzeFigure(fodt[k]);
    EXPECT_EQ(static_cast<int>(larghezze.size()), documenti[k].figure) << file[k];
    for (double mm : larghezze) EXPECT_NEAR(mm, 170.0, 1.7) << file[k];
  }
  // E5, E3 and E4 under the 2018 code in either language, E5, E1 and E2
  // under the 1996 one.
  EXPECT_EQ(PediciDiV(fodt[0]), (std::vector<std::string>{"c,Rd", "Rsd", "Rcd"}));
  EXPECT_EQ(PediciDiV(fodt[1]), (std::vector<std::string>{"c,Rd", "Rsd", "Rcd"}));
  EXPECT_EQ(PediciDiV(fodt[2]), (std::vector<std::string>{"c,Rd", "cd", "wd"}));
}

}  // namespace test_libreoffice_dati
