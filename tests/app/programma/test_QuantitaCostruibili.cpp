// What the quantities chapter measures, on the program as it ships: a value
// a window takes is one the chapter can measure. Every bar diameter the
// reinforcement dialogs take is listed in the steel by diameter, and the
// list sums to the steel it breaks down.

#include <QApplication>
#include <QDialog>
#include <cmath>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "controls/Zuedit.h"
#include "model/SezioneCostruibile.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_QuantitaCostruibili {

class Quantita : public percorsi::PercorsoRisultati {
 protected:
  using PercorsoRisultati::Grafica;

  // The chapter of quantities of the Italian report of the project open.
  static std::string Computo() {
    return capitoli_prova::Piano(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
  }
};

// ---- every bar diameter a dialog takes --------------------------------------------------------

// A number as the report prints it, its thousands separators dropped.
double Numero(const std::string& testo) {
  std::string cifre;
  for (char ch : testo)
    if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-') cifre += ch;
  return cifre.empty() ? std::nan("") : std::stod(cifre);
}

// The steel list of the chapter: diameter as printed, kg.
std::vector<std::pair<std::string, double>> AcciaioPerDiametro(const std::string& computo) {
  const std::string titolo = "Diametro(mm)\t Quantità (Kg)\n";
  std::vector<std::pair<std::string, double>> righe;
  std::size_t p = computo.find(titolo);
  if (p == std::string::npos) return righe;
  p = computo.find('\n', p + titolo.size());
  while (p != std::string::npos && p + 1 < computo.size()) {
    const std::size_t fine = computo.find('\n', p + 1);
    const std::string riga = computo.substr(p + 1, fine - p - 1);
    const std::size_t tab = riga.find('\t');
    if (tab == std::string::npos) break;
    righe.emplace_back(riga.substr(0, tab), Numero(riga.substr(tab + 1)));
    p = fine;
  }
  return righe;
}

// The steel the list breaks down: one pile's, or one metre's of a panel wall.
double AcciaioScomposto(const std::string& computo) {
  const std::size_t p = computo.find("\nQuantità acciaio\t");
  if (p == std::string::npos) return std::nan("");
  const std::size_t fine = computo.find('\n', p + 1);
  const std::string riga = computo.substr(p + 1, fine - p - 1);
  return Numero(riga.substr(riga.rfind('\t') + 1));
}

class DiametriDialogo : public Quantita, public ::testing::WithParamInterface<TipoProva> {};

// "Modifica armature" on the wall of each kind with bars: every diameter
// field of the dialog (the edits in mm) at every whole diameter its range
// takes. A section the dialog would refuse on "Accetta" is left out.
TEST_P(DiametriDialogo, EveryDiameterTakenIsListedAndTheListSumsToTheSteel) {
  ApriParatia({.tipo = GetParam()});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btArmPalo));
  QApplication::processEvents();
  int provati = 0;
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    for (TZUEdit* e : d.findChildren<TZUEdit*>()) {
      if (e->VUnita() != LUNG3 || !e->isEnabled()) continue;
      const QString prima = e->text();
      for (int diametro = int(e->VMinimo()); diametro <= int(e->VMassimo()); ++diametro) {
        kit::Type(e, QString::number(diametro));
        kit::Leave(e);
        if (ImpedimentoParatia()) continue;
        ++provati;
        const std::string computo = Computo();
        const auto righe = AcciaioPerDiametro(computo);
        double somma = 0;
        bool elencato = false;
        for (const auto& [testo, kg] : righe) {
          somma += kg;
          elencato = elencato || testo == std::to_string(diametro);
        }
        const std::string dove = e->objectName().toStdString() + " at " + std::to_string(diametro) + " mm";
        EXPECT_TRUE(elencato) << dove;
        EXPECT_NEAR(somma, AcciaioScomposto(computo), 0.005 * double(righe.size() + 1)) << dove;
      }
      kit::Type(e, prima);
      kit::Leave(e);
    }
    return kit::PressCancel(d);
  });
  kit::Click(percorsi::Bottone(g, g->btModFerro));
  QApplication::processEvents();
  EXPECT_GT(provati, 60);
}

INSTANTIATE_TEST_SUITE_P(Tutti, DiametriDialogo,
                         ::testing::Values(TipoProva::Pali, TipoProva::Setto, TipoProva::SezioneT),
                         [](const ::testing::TestParamInfo<TipoProva>& info) {
                           switch (info.param) {
                             case TipoProva::Pali: return std::string("Piles");
                             case TipoProva::Setto: return std::string("Diaphragm");
                             default: return std::string("TPanels");
                           }
                         });

}  // namespace test_QuantitaCostruibili
