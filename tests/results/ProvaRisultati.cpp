/*
 * Common ground for the result-window tests, which work on a global model and on globally held
 * windows. Each test starts with cleared hooks and its own step host, then builds a project and
 * edits the stored data into the wanted variant. Tests read windows back through label names or a
 * grid's own cell callback. Teardown closes the windows before the model under them is restored.
 */
#include "tests/results/ProvaRisultati.h"

#include <QLabel>

#include "controls/Zugrid.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmdettaglispinta.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmdettristiranti.h"
#include "results/U_frmresidr.h"
#include "results/U_frmrisultatipuntoni.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativincoli.h"
#include "results/U_frmrisportanza.h"
#include "results/U_frmrisstrisce.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmsintesirisultati.h"
#include "results/U_frmvisvalue.h"
#include "results/U_frmrisversezmuro.h"

namespace prova_risultati {

namespace {

template <class T>
void Chiudi(TSingleWindow<T>& w) {
  // An empty holder is skipped, so a test need not have opened every window.
  if (w) w->close();
}

void ChiudiTutteRisultati() {
  Chiudi(frmRisultatiProgetto);
  Chiudi(frmRisultatiVerifica);
  Chiudi(frmGrigliaValori);
  Chiudi(frmDettagliComb);
  Chiudi(frmDettagliSpinta);
  Chiudi(frmRisStrisce);
  Chiudi(frmRisPortanza);
  Chiudi(frmResIdr);
  Chiudi(frmDettRisTiranti);
  Chiudi(frmRisultatiTiranti);
  Chiudi(frmRisultatiPuntoni);
  Chiudi(frmRisultatiVincoli);
  Chiudi(frmRisVerSez);
  Chiudi(frmRisVerSezMuro);
  Chiudi(frmRisFessurazione);
  Chiudi(frmVisValue);
  Chiudi(frmSintesiRisultati);
}

}  // namespace

void RisultatiTest::SetUp() {
  kit::WindowTest::SetUp();
  AzzeraAgganciRisultati();
  InstallaPassoGrafica(&grafica);
}

void RisultatiTest::TearDown() {
  ChiudiTutteRisultati();
  DeliverDeletes();
  // The installed host points to a member of this fixture, so the hook must go before the fixture
  // is destroyed.
  AzzeraAgganciRisultati();
  RipristinaParatiaProva();
  kit::WindowTest::TearDown();
}

void RisultatiTest::Costruisci(const Variante& v) {
  CostruisciParatiaProva(v.progetto);
  Lavoro.normativa = v.normativa;
  if (!v.falda) Lavoro.falda = 0;
  // Rows go together with their stored results, and the separate strut count with its list, so
  // none outlives the other.
  if (!v.sostegni) {
    FileTiranti.Clear();
    RisTiranti.clear();
    FilePuntoni.clear();
    Lavoro.nPuntoni = 0;
    Vincoli.Clear();
    RisVincoli.clear();
  }
  if (v.progettoParatia) {
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
      LPointR& d = DiagrammiPressione[k][2];
      d.Clear();
      // Gives (0, 0), (1000, 2) up to (4000, 8); the count stored below must match these five
      // points.
      for (int i = 0; i < 5; ++i) d.Add({1000.0 * i, 2.0 * i});
      PassiAnalisi[k].NumeroPuntiDiagramma = 5;
    }
  }
}

std::string RisultatiTest::TestoDi(const QWidget* w, const QString& nome) {
  const auto* l = kit::Find<QLabel>(w, nome);
  // A missing label gives a marker, distinct from a label with empty text.
  return l ? l->text().toStdString() : std::string("<none>");
}

std::string RisultatiTest::ValoreDi(const QWidget* w, const std::string& riga) {
  return TestoDi(w, QString::fromStdString("val" + riga));
}

std::string RisultatiTest::SecondoDi(const QWidget* w, const std::string& riga) {
  return TestoDi(w, QString::fromStdString("val2" + riga));
}

QVariant RisultatiTest::CellaDi(ZUGrid* g, int c, int r) {
  QVariant v;
  // Calls the owner's handler directly, so its side effects, such as a column's text colour,
  // happen too. Without a grid or handler the result is an invalid QVariant.
  if (g && g->OnCellLoaded) g->OnCellLoaded(g, c, r, v);
  return v;
}

void RisultatiTest::Foto(QWidget& w, const std::string& nome) {
  kit::Screenshot(w, nome + (Lingua ? "_en" : "_it"));
  EXPECT_EQ(kit::ClippedHeaders(w), std::vector<std::string>()) << nome << (Lingua ? " in English" : " in Italian");
}

}  // namespace prova_risultati
