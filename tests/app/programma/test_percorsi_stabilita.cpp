// Which steps have a global-stability result, on the program as it ships,
// for a wall saved with one circle record per step and opened through
// "Apri": the graphics window's stability button and its step arrows, the
// wall results of a check and of a design problem, the report and the
// seismic filing all name the same steps (the filing keeps the design
// ones). The steps of a code edition the check does not take, and a circle
// without slices, have none; the "non effettuata" drawing appears only when
// no step has one.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <ostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "foundation/Zu_dxf.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/U_stratigrafia.h"
#include "model/U_defcombinazioni.h"
#include "platform/Trecording_canvas.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/Qorrel2.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_percorsi_stabilita {

struct Caso {
  const char* nome;
  std::vector<std::int32_t> tipi;  // of the four phases
  std::int32_t senzaStrisce;        // the phase whose circle lost its slices, -1 none
  std::set<std::int32_t> conStabilita;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Under NTC 2018 the check takes every step but A1-M1 (type 2) and the
// static frequent and quasi-permanent ones; type 1 is the structural
// ultimate state, 9 a service phase (the fourth phase is seismic).
const Caso kCasi[] = {
    {"structural and service phases", {1, 1, 1, 9}, -1, {0, 1, 2, 3}},
    {"A1-M1 and A2-M2", {2, 3, 2, 3}, -1, {1, 3}},
    {"A1-M1 only", {2, 2, 2, 2}, -1, {}},
    {"an A2-M2 circle without slices", {3, 3, 3, 3}, 1, {0, 2, 3}},
};

// Whether the stability view draws a critical circle as a result (its
// factor written beside it).
bool CerchioDisegnato(TfrmGrafica& g) {
  TRecordingCanvas tela;
  ZU_Dxf dxf(&tela);
  g.DisegnaVista(dxf);
  for (const TCanvasCall& t : tela.Calls())
    if (t.kind == TCanvasCall::Text && t.text.rfind("Fs=", 0) == 0) return true;
  return false;
}

class Stabilita : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Caso> {
 protected:
  // The wall with the case's step types saved and opened again.
  TfrmMain& ApriCaso(const Caso& c) {
    TfrmMain& main = ApriParatia();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) PassiAnalisi[k].Tipo = c.tipi[k];
    if (c.senzaStrisce >= 0) CerchiCritici[0][std::size_t(c.senzaStrisce)].Strisce.Clear();
    EXPECT_TRUE(Clic({"&File", "Salva", "&File", "Save "}));
    Nuovo();
    Apri(zuq);
    EXPECT_EQ(CerchiCritici[0].size(), PassiAnalisi.size()) << "one circle record per step";
    return main;
  }
  // The wall window's stability value at step k.
  static std::string Valore(TRisultatiParatia& w, std::int32_t k) {
    w.SetPasso(&k);
    return w.findChild<QLabel*>("valStabilita")->text().toStdString();
  }
  // What the windows show at step k.
  static std::string Atteso(const Caso& c, std::int32_t k) {
    if (c.conStabilita.count(k)) return Numero(CerchiCritici[0][std::size_t(k)].FS, UDIM, 3);
    return k == c.senzaStrisce ? kNonApplicabile : kNonVerificato;
  }
};

TEST_P(Stabilita, EveryPlaceNamesTheSameSteps) {
  const Caso& c = GetParam();
  TfrmMain& main = ApriCaso(c);
  const auto n = std::int32_t(PassiAnalisi.size());
  ASSERT_EQ(n, 4);
  for (std::int32_t k = 0; k < n; ++k) EXPECT_EQ(PassoConStabilita(k), c.conStabilita.count(k) == 1) << k;

  // The graphics window: its button opens on a step with a result, its
  // arrows visit those steps; with none, the view says so.
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btStab));
  ASSERT_EQ(g->vista.Vista, VISTA_STABILITA);
  if (c.conStabilita.empty()) {
    EXPECT_EQ(g->cerchio, nullptr) << "the view says the check was not made";
  } else {
    EXPECT_NE(g->cerchio, nullptr);
    std::set<std::int32_t> visti{g->Passo};
    for (std::int32_t i = 0; i < n; ++i) {
      kit::Click(percorsi::Bottone(g, g->btsucc));
      visti.insert(g->Passo);
    }
    EXPECT_EQ(visti, c.conStabilita);
  }
  // The step counter takes any step (it serves every view): the drawing
  // shows a critical circle only for a step with a result.
  for (std::int32_t k = 0; k < n; ++k) {
    ui.QueueInput(std::to_string(k + 1));
    g->PCClick();
    ASSERT_EQ(g->Passo, k);
    EXPECT_EQ(CerchioDisegnato(*g), c.conStabilita.count(k) == 1) << "step " << k;
  }

  // The wall results of a check and of a design problem.
  ASSERT_TRUE(Clic({"Risultati", "Risultati paratia"}));
  auto* verifica = static_cast<TfrmRisultatiVerifica*>(percorsi::Finestra(&main, "TfrmRisultatiVerifica"));
  ASSERT_NE(verifica, nullptr);
  auto* progetto = new TfrmRisultatiProgetto(&main, nullptr);
  for (std::int32_t k = 0; k < n; ++k) {
    EXPECT_EQ(Valore(*verifica, k), Atteso(c, k)) << "check window, step " << k;
    EXPECT_EQ(Valore(*progetto, k), Atteso(c, k)) << "design window, step " << k;
  }
  progetto->close();

  // The report's table: one row per step with a result, numbered from 1.
  Relazione.Combinazioni.Clear();
  for (std::int32_t k = 0; k < n; ++k) Relazione.Combinazioni.Add(1);
  const std::string rtf = capitoli_prova::Rtf([](RelazioneQOR& r) { r.ScriviStabilitaGlobale(); }, false);
  std::set<std::int32_t> righe;
  for (const std::vector<std::string>& r : capitoli_prova::Righe(rtf))
    if (!r.empty() && !r.front().empty() && std::isdigit(static_cast<unsigned char>(r.front()[0])))
      righe.insert(std::stoi(r.front()) - 1);
  EXPECT_EQ(righe, c.conStabilita) << "the report";

  // The filing (phases): the smallest factor of the design steps with a
  // result; a service phase is none.
  std::optional<double> minimo;
  for (std::int32_t k : c.conStabilita)
    if (PassiAnalisi[std::size_t(k)].Tipo != COMBINAZIONE_ESE)
      minimo = std::min(minimo.value_or(1e9), CerchiCritici[0][std::size_t(k)].FS);
  EXPECT_EQ(FSStabilitaGlobale(), minimo) << "the filing";
}

class LetturaStrisce : public percorsi::PercorsoRisultati {
 protected:
  // A left press on the graphics window's drawing at a point of the model (m).
  static void Premi(TfrmGrafica& g, cPoint2D p) {
    const QPoint d = g.Superficie()->ADispositivo((p * ScalaDisegno).ToTPoint(1));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, QPointF(d), QPointF(g.Superficie()->mapToGlobal(d)), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(g.Superficie(), &e);
    }
  }
};

// The slice read-out of the stability view, then the checks discarded: the
// stability went with them (it took the wall's shear resistance), and a
// press where the slice was finds none, never the circle that was freed.
TEST_F(LetturaStrisce, APressAfterTheStabilityWentFindsNoSlice) {
  ApriParatia();
  OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btStab));
  ASSERT_NE(g->cerchio, nullptr);
  ASSERT_TRUE(PassoConStabilita(g->Passo));
  // A point of the first slice under the ground.
  const CERCHIO_CRITICO& c = CerchiCritici[0][std::size_t(g->Passo)];
  std::int32_t fetta = -1;
  cPoint2D striscia;
  for (std::int32_t i = 0; i + 1 < c.Punti.Count() && fetta < 0; ++i) {
    const cPoint2D a = c.Punti[i], b = c.Punti[i + 1];
    const double fondo = std::min(a.y, b.y), suolo = GetQuotaProfilo(b.x);
    if (fondo >= suolo) continue;
    fetta = i;
    striscia = cPoint2D((a.x + b.x) / 2, (fondo + suolo) / 2);
  }
  ASSERT_GE(fetta, 0);
  Premi(*g, striscia);
  ASSERT_EQ(g->cerchio->StrisciaSelezionata, fetta);
  ASSERT_EQ(g->letturaAttiva, 1);

  // A material factor moves the wall's shear resistance the stability read:
  // asked, the user lets the stability go.
  ui.QueueDialog([](QDialog& d) {
    TZUEdit* e = static_cast<TZUForm&>(d).Edit("EdGammaC");
    kit::Type(e, "1.4");
    kit::Leave(e);
    return kit::PressAccept(d);
  });
  ui.AnswerWhen("La modifica cancella i risultati della stabilità", IDYES);
  ASSERT_TRUE(Clic({"Armature", "Opzioni verifiche SLU"}));
  ASSERT_EQ(Lavoro.risultatiStabilita, 0) << "the stability went with the shear resistance";
  QApplication::processEvents();
  ASSERT_NE(g->cerchio, nullptr) << "the view stays";
  Premi(*g, striscia);
  EXPECT_EQ(g->cerchio->StrisciaSelezionata, -1);
  EXPECT_FALSE(CerchioDisegnato(*g));
}

INSTANTIATE_TEST_SUITE_P(Passi, Stabilita, ::testing::ValuesIn(kCasi), [](const ::testing::TestParamInfo<Caso>& p) {
  std::string nome = p.param.nome;
  std::replace_if(nome.begin(), nome.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return nome;
});

}  // namespace test_percorsi_stabilita
