// The wall results windows and the report state one value for one thing:
// the pressure diagram's characteristic points measured from the same
// reference, and a water thrust the analysis stored without a water table
// read by the windows, the report's forces and rigid-body tables and the
// filing's total thrust alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/fixture/PassoMotore.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/results/ProvaRisultati.h"

namespace test_finestrerelazione {

using namespace prova_risultati;
using risultati_prova::Corpo;
using risultati_prova::Scritto;

class FinestreRelazione : public RisultatiTest {
 protected:
  // The wall results window of the problem, at step k.
  TRisultatiParatia* Finestra(bool verifica, std::int32_t k) {
    TRisultatiParatia* f = verifica ? static_cast<TRisultatiParatia*>(new TfrmRisultatiVerifica(&main, &k))
                                    : new TfrmRisultatiProgetto(&main, &k);
    kit::Show(*f);
    return f;
  }
  static void Chiudi(QWidget* f) {
    f->close();
    DeliverDeletes();
  }
  // The report's table rows of `scrivi`, every step selected.
  static std::vector<std::vector<std::string>> Righe(const std::function<void(RelazioneQOR&)>& scrivi) {
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    return Corpo(Scritto(scrivi, false));
  }
};

// The null point, the inversion point and the rotation centre: the window
// shows each with three decimals, the report with two, both from the head.
TEST_F(FinestreRelazione, CharacteristicPointsFromTheSameReference) {
  for (bool verifica : {true, false}) {
    SCOPED_TRACE(verifica ? "check" : "design");
    Costruisci({.progetto = {.combinazioni = !verifica}, .progettoParatia = !verifica});
    for (PASSO_ANALISI& p : PassiAnalisi) {
      ImpostaMotore(p, 120, 2.0);   // below the excavation bottom
      ImpostaMotore(p, 136, 5.0);
      ImpostaMotore(p, 152, 0.5);
      // As the file holds it, not as reading derived it from the pressures.
      p.nulloDerivato.reset();
    }
    const std::vector<std::vector<std::string>> righe = Righe([](RelazioneQOR& r) { r.ScriviPuntiCaratteristici(); });
    ASSERT_EQ(righe.size(), PassiAnalisi.size());
    for (std::int32_t k = 0; k < std::int32_t(PassiAnalisi.size()); ++k) {
      TRisultatiParatia* f = Finestra(verifica, k);
      const double h = PassiAnalisi[std::size_t(k)].AltezzaScavo;
      const std::vector<std::string>& r = righe[std::size_t(k)];
      const struct {
        const char* riga;
        std::size_t colonna;
        double attesa;
      } punti[] = {{"Nullo", 2, h + 2.0}, {"Inversione", 3, h + 0.5}, {"Rotazione", 4, h + 5.0}};
      for (const auto& p : punti) {
        EXPECT_EQ(ValoreDi(f, p.riga), Numero(p.attesa, LUNG1, 3)) << p.riga << ", step " << k + 1;
        EXPECT_EQ(r[p.colonna], Numero(p.attesa, LUNG1, 2)) << p.riga << ", step " << k + 1;
      }
      Chiudi(f);
    }
  }
}

// No water table, a water thrust stored with each step (the engine's own
// water): every reader takes it.
TEST_F(FinestreRelazione, AStoredWaterThrustWithoutAWaterTableIsReadByAll) {
  Costruisci({.falda = false});
  ASSERT_EQ(Lavoro.falda, 0);
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    ImpostaMotore(PassiAnalisi[k], 760, 3210 + 100.0 * double(k));
    ImpostaMotore(PassiAnalisi[k], 768, 8.0);
  }
  const auto spinta = [](std::size_t k) { return 3210 + 100.0 * double(k); };
  const std::vector<std::vector<std::string>> righeForze = Righe([](RelazioneQOR& r) { r.ScriviForze(0); });
  const std::vector<std::vector<std::string>> righeRigido = Righe([](RelazioneQOR& r) { r.ScriviCorpoRigido(); });
  ASSERT_EQ(righeForze.size(), PassiAnalisi.size());
  ASSERT_EQ(righeRigido.size(), PassiAnalisi.size());
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1));
    TRisultatiParatia* f = Finestra(true, std::int32_t(k));
    EXPECT_EQ(ValoreDi(f, "Falda"), Numero(spinta(k), FORZA1, 1));
    EXPECT_EQ(SecondoDi(f, "Falda"), Numero(8.0, LUNG1, 1));
    Chiudi(f);
    // The forces table: Pw after Pa and, when its columns are there, the
    // seismic increment.
    const std::vector<std::string>& r = righeForze[k];
    const std::size_t pw = r.size() == 12 ? 6 : 4;
    ASSERT_GT(r.size(), pw + 1);
    EXPECT_EQ(r[pw], FormatInUnit(spinta(k), FORZA1, 0));
    EXPECT_EQ(r[pw + 1], FormatInUnit(8.0, LUNG1, 2));
    EXPECT_EQ(righeRigido[k][4], FormatInUnit(spinta(k), FORZA1, 2) + "\n" + FormatInUnit(8.0, LUNG1, 2));
  }
  // The filing's largest static thrust, water included (kN/m).
  double massima = 0;
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
    if (!IsPassoConSisma(std::int32_t(k))) massima = std::max(massima, PassiAnalisi[k].Spinta + spinta(k));
  TempFolder cartella;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = cartella / kFileEsportazioneSismica;
  const std::string testo = capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaAnalisiStrutturale(); }, false);
  Relazione.NomeFile = nome;
  const std::string riga = "comprensiva degli effetti idraulici, se presenti [kN/m]\t";
  const std::size_t i = testo.find(riga);
  ASSERT_NE(i, std::string::npos) << testo;
  EXPECT_NEAR(std::strtod(testo.c_str() + i + riga.size(), nullptr), massima * 0.00980665, 0.006);
}

}  // namespace test_finestrerelazione
