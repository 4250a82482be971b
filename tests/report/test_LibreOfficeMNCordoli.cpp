// The M-N diagrams and the capping-beam checks as LibreOffice reads them:
// the laws as MathML, Greek letters and values for people with the user's
// separator, no number that failed to compute. Skipped where LibreOffice is
// absent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Zu_formato.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/RisultatiMemorizzati.h"
#include "platform/ScriptedServices.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_libreoffice_mn_cordoli {

using namespace capitoli_prova;
using libreoffice_prova::ControllaNumeriLetti;
using libreoffice_prova::Converti;
using libreoffice_prova::FormuleLette;
using libreoffice_prova::FormuleScritte;
using libreoffice_prova::HaSoffice;

struct Documento {
  std::string rtf;  // the file's path
  int formule = 0;
};

// A concrete beam at the head with values of every kind, a steel one at 4 m.
void RecordCordoli() {
  ARMATURA_CORDOLO a;
  a.dv = 16;
  a.nv = 4;
  a.dh = 14;
  a.nh = 3;
  a.dst = 10;
  a.sst = 20;
  a.Nbh = a.Nbv = 2;
  a.Mh = 12345.6;
  a.Th = 5432.1;
  a.Muh = a.Muv = 20000;
  a.FSh = a.FSv = 1.62;
  a.VR1h = a.VR1v = 9000;
  a.VR2h = a.VR2v = 7000;
  a.FSTh = a.FSTv = 1.29;
  a.cotgh = a.cotgv = 2.5;
  a.s1 = 45.67;
  a.s2 = 1234.5;
  RisCordoli.assign(2, a);
}

// The chapters in a document of their own (the diagrams when asked), the
// user's separator a comma.
Documento Scrivi(const TempFolder& tmp, const std::string& nome, bool inglese, bool diagrammi) {
  const char separatore = DecimalSeparator();
  SetDecimalSeparator(',');
  relazione_prova::StiliDefault stili;
  Documento d;
  d.rtf = tmp / nome;
  {
    bool ok = false;
    RelazioneQOR r(ok, d.rtf, "QOR", inglese, false);
    EXPECT_TRUE(ok);
    if (diagrammi) r.StampaDiagrammiMN();
    r.StampaVerificheCordoli();
    r.Scrivi("\\par}");
    EXPECT_TRUE(r.Chiudi());
  }
  SetDecimalSeparator(separatore);
  const std::string file = ReadText(d.rtf);
  const rtf_check::Esito controllo = Controlla(file);
  EXPECT_TRUE(controllo.Ok()) << controllo.Elenco();
  d.formule = FormuleScritte(file);
  return d;
}

TEST(LibreOfficeMNCordoli, ReadsTheDiagramsAndTheBeamsWithTheirFormulasLettersAndSeparator) {
  if (!HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  TempFolder tmp;
  std::vector<Documento> documenti;
  {
    // Piles under a stem at the 2018 code, one stem section and the pile stretch.
    ParatiaProva progetto(TipoProva::PaliConMuro);
    Lavoro.normativa = NORMATIVA_NTC2018;
    PassiAnalisi[0].PrimoNodoParatia = 10;
    Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 1;
    Relazione.SezioniMN.Clear();
    Relazione.SezioniMN.Add(-1.2);
    RecordCordoli();
    // A stem wall has no head beam: its second beam, of concrete, shows the
    // concrete block in Italian, of steel the steel block in English.
    Cordoli[1].Materiale = CORDOLO_CA;
    documenti.push_back(Scrivi(tmp, "it.rtf", false, true));
    Cordoli[1].Materiale = CORDOLO_ACCIAIO;
    documenti.push_back(Scrivi(tmp, "en.rtf", true, true));
  }
  {
    // A diaphragm at allowable stresses: its beams only.
    ParatiaProva progetto(TipoProva::Setto);
    Lavoro.normativa = NORMATIVA_DM88_TA;
    MetodoVerifica.metodo = 1;
    RecordCordoli();
    documenti.push_back(Scrivi(tmp, "ta.rtf", false, false));
  }
  EXPECT_TRUE(ui.Messages().empty());
  std::vector<std::string> file;
  for (const Documento& d : documenti) file.push_back(d.rtf);
  const std::vector<std::string> testi = Converti(tmp, file, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testi[0].empty()) << "LibreOffice did not convert the report to text";
  for (std::size_t k = 0; k < testi.size(); ++k) ControllaNumeriLetti(testi[k], file[k]);
  EXPECT_TRUE(Contiene(testi[0], "Verifica a SLU * Diagrammi M-N delle sezioni"));
  EXPECT_TRUE(Contiene(testi[0], "Ordinata sezione muro Y=-1,20 [m]"));
  EXPECT_TRUE(Contiene(testi[0], "Tratto armatura palo 1"));
  EXPECT_TRUE(Contiene(testi[0], "ψ= 0.85"));
  EXPECT_TRUE(Contiene(testi[0], "εcu = 0.0035(0.35%)"));
  // The reader shows the title's padding blanks as narrow spaces.
  EXPECT_TRUE(Contiene(testi[0], "2 (X=4,00 m) (Cordolo in c.a.)"));
  EXPECT_TRUE(Contiene(testi[0], "Staffe φ10/20"));
  EXPECT_TRUE(Contiene(testi[0], "FS=1.62"));
  EXPECT_TRUE(Contiene(testi[0], "cotgθh=2.50"));
  EXPECT_TRUE(Contiene(testi[1], "Ultimate design verification * Diagrams M-N of sections"));
  EXPECT_TRUE(Contiene(testi[1], "2 (X=4,00 m) (Steel curb)"));
  EXPECT_TRUE(Contiene(testi[2], "σc = 45,67 [kg/cmq]"));
  EXPECT_TRUE(NonContiene(testi[2], "Diagrammi M-N"));
  const std::vector<std::string> fodt = Converti(tmp, file, "fodt");
  for (std::size_t k = 0; k < documenti.size(); ++k) {
    ASSERT_FALSE(fodt[k].empty()) << file[k];
    EXPECT_EQ(FormuleLette(fodt[k]), documenti[k].formule) << file[k];
    EXPECT_EQ(Conta(fodt[k], "&lt;?&gt;"), 0) << file[k];
  }
  EXPECT_EQ(documenti[0].formule, 2);
  EXPECT_EQ(documenti[2].formule, 0);
  // Both concrete laws' R*c: LibreOffice reads the star as text (a bare
  // "*" is an operator with nothing to work on) and prints no "¿" for it.
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(Conta(fodt[k], "<mtext>*</mtext>"), 2) << file[k];
  const std::vector<std::string> stampati = libreoffice_prova::TestiStampati(tmp, {file[0], file[1]});
  for (std::size_t k = 0; k < stampati.size(); ++k) {
    ASSERT_FALSE(stampati[k].empty()) << file[k] << ": not printed to PDF or not read back";
    EXPECT_EQ(Conta(stampati[k], "¿"), 0) << file[k];
  }
}

}  // namespace test_libreoffice_mn_cordoli
