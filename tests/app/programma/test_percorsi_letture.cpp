// The value read-outs of the graphics window, on the program as it ships:
// for every view of the window's view table whose press on the wall opens
// a read-out, at every stored step and in the envelope, the pointer moved
// down the wall node by node and between nodes. Every line the read-out
// prints is checked against the stored results: its value is that of the
// step it names (the window's step, or the step its line prints in the
// envelope) at the level it prints; a step it names exists, and "---"
// names none only where no step gives a value. A line the sweep has no
// reading for fails it, so a new line joins it.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "controls/Zu_disegno.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/U_defcombinazioni.h"
#include "model/U_stratigrafia.h"
#include "model/TerrenoProgetto.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmvisvalue.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_percorsi_letture {

// ---- what the stored results hold at a step and a level (cm)

bool StessaQuota(double a, double b) { return RoundToInt(a, 1) == RoundToInt(b, 1); }

// The values of kind `chiave` that step k stores at level `cm`; empty
// where it stores none there.
std::vector<double> Memorizzati(const std::string& chiave, std::int32_t k, double cm) {
  std::vector<double> v;
  if (chiave == "M" || chiave == "N" || chiave == "T") {
    if (k < 0 || std::size_t(k) >= RisSollecitazioni.size()) return v;
    for (const SOLLECITAZIONI_NODO& s : RisSollecitazioni[std::size_t(k)])
      if (StessaQuota(s.Y * 100, cm)) v.push_back(chiave == "M" ? s.M : chiave == "N" ? s.N : s.T);
  } else if (chiave == "u" || chiave == "umax" || chiave == "v") {
    const std::vector<double>& quote = RisultatiAnalisi.QuoteNodi;
    for (std::size_t j = 0; j < quote.size(); ++j)
      if (StessaQuota(quote[j], cm))
        if (const SPOSTAMENTI_NODO* s = GetRecord(RisSpostamenti, k, std::int32_t(j))) v.push_back(chiave == "v" ? s->V : s->U);
  } else if (chiave == "p") {
    // The net pressure of a check: the combined diagram's points, then the
    // springs' records below it.
    if (k >= 0 && std::size_t(k) < DiagrammiCarichi.size())
      for (std::int32_t i = 0; i < DiagrammiCarichi[std::size_t(k)].Count(); ++i)
        if (StessaQuota(DiagrammiCarichi[std::size_t(k)][i].y, cm)) v.push_back(DiagrammiCarichi[std::size_t(k)][i].x);
    if (k >= 0 && std::size_t(k) < RisPressioni.size())
      for (const MOLLA_PASSO& m : RisPressioni[std::size_t(k)])
        if (StessaQuota(m.Quota, cm)) v.push_back(m.Pressione * 10000);
  } else if (chiave == "Pwm" || chiave == "Pwv") {
    // The water pressure of the step's uphill (downhill, negative) diagram.
    if (k < 0 || std::size_t(k) >= RisIdraulica.size()) return v;
    const IDRAULICA_PASSO& h = RisIdraulica[std::size_t(k)];
    const bool monte = chiave == "Pwm";
    const int n = std::clamp(monte ? h.NumeroPuntiMonte : h.NumeroPuntiValle, 0, monte ? 3 : 4);
    const double w = n > 0 ? InterpolaTabella(cm * 0.01, monte ? h.Monte.data() : h.Valle.data(), n) : 0.0;
    v.push_back(monte ? w : -w);
  } else {
    // The earth-pressure components, interpolated at the level.
    const PRESSIONI_QUOTA c = GetPressioniAQuota(k, cm * 0.01);
    const std::map<std::string, double> componenti = {{"Pam", c.Pam}, {"Ppm", c.Ppm}, {"Pav", c.Pav}, {"Ppv", c.Ppv}};
    if (const auto i = componenti.find(chiave); i != componenti.end()) v.push_back(i->second);
  }
  return v;
}

struct Formato {
  TipoUnita unita;
  int decimali;
};

// The lines the sweep can read: the value's unit and decimals as printed.
const std::map<std::string, Formato> kFormati = {
    {"M", {MOMENTO, 0}}, {"N", {FORZA1, 0}},  {"T", {FORZA1, 0}},  {"p", {PRESS2, 2}},
    {"Pam", {PRESS2, 2}}, {"Ppm", {PRESS2, 2}}, {"Pav", {PRESS2, 2}}, {"Ppv", {PRESS2, 2}},
    {"Pwm", {PRESS2, 2}}, {"Pwv", {PRESS2, 2}}, {"u", {LUNG2, 5}},  {"v", {LUNG2, 5}},  {"umax", {LUNG2, 3}},
};

std::string Testo(double v, const Formato& f) { return FormatInUnit(v, f.unita, f.decimali) + " " + UnitSymbol(f.unita); }

double NumeroStampato(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  return std::strtod(t.c_str(), nullptr);
}

// ---- what a read-out prints

struct Riga {
  std::string chiave;  // "M", "Fase(M)", "Y", ...
  std::string valore;  // as printed after " = "
};

std::vector<Riga> Righe(const TfrmVisValue& f) {
  std::vector<Riga> righe;
  for (const QLabel* l : f.righe) {
    const std::string t = l->text().toStdString();
    const std::size_t uguale = t.find(" = ");
    if (t.empty() || uguale == std::string::npos) continue;
    std::string chiave = t.substr(0, uguale);
    chiave.erase(chiave.find_last_not_of(' ') + 1);
    std::string valore = t.substr(uguale + 3);
    valore.erase(0, valore.find_first_not_of(' '));
    righe.push_back({chiave, valore});
  }
  return righe;
}

// "Fase(M)" → "M"; "Fase" → "" (the step of the read-out's only value);
// none for a line that names no step.
std::optional<std::string> ValoreDelPasso(const std::string& chiave) {
  for (const char* parola : {"Fase", "Phase", "Comb"}) {
    const std::string p = parola;
    if (chiave == p) return std::string();
    if (chiave.rfind(p + "(", 0) == 0 && chiave.back() == ')') return chiave.substr(p.size() + 1, chiave.size() - p.size() - 2);
  }
  return std::nullopt;
}

// A step line: the step (none for "---") and, when it adds one, the level
// of its value ("3, Y = 7.25 m").
struct PassoStampato {
  std::optional<std::int32_t> passo;
  std::optional<double> cm;
};

PassoStampato LeggiPasso(const std::string& valore) {
  PassoStampato p;
  if (valore.rfind(kNonApplicabile, 0) != 0) p.passo = std::int32_t(std::lround(NumeroStampato(valore))) - 1;
  if (const std::size_t y = valore.find("Y = "); y != std::string::npos) p.cm = NumeroStampato(valore.substr(y + 4)) * 100;
  return p;
}

// Checks one read-out: `passo` the window's step (-1 the envelope).
void Controlla(const TfrmVisValue& f, std::int32_t passo, const std::string& dove) {
  const std::vector<Riga> righe = Righe(f);
  std::optional<double> cm;
  std::map<std::string, PassoStampato> passi;
  for (const Riga& r : righe) {
    if (r.chiave == "Y") {
      if (r.valore != kNonApplicabile) cm = NumeroStampato(r.valore) * 100;
    } else if (const std::optional<std::string> v = ValoreDelPasso(r.chiave)) {
      passi[*v] = LeggiPasso(r.valore);
    }
  }
  for (const Riga& r : righe) {
    if (r.chiave == "Y" || ValoreDelPasso(r.chiave)) continue;
    SCOPED_TRACE(dove + ": " + r.chiave + " = " + r.valore);
    const auto formato = kFormati.find(r.chiave);
    if (formato == kFormati.end()) {
      ADD_FAILURE() << "a read-out line the sweep cannot read";
      continue;
    }
    if (r.valore == kNonApplicabile) continue;
    // The step of the value: the window's, or in the envelope the one its
    // line (or the read-out's only step line) names.
    std::optional<std::int32_t> k = passo;
    std::optional<double> livello = cm;
    if (passo < 0) {
      auto s = passi.find(r.chiave);
      if (s == passi.end()) s = passi.find("");
      if (s == passi.end()) {
        ADD_FAILURE() << "an envelope value that names no step";
        continue;
      }
      if (s->second.passo && (*s->second.passo < 0 || *s->second.passo >= std::int32_t(NumeroPassiMemorizzati())))
        ADD_FAILURE() << "names a step that does not exist: " << *s->second.passo + 1;
      k = s->second.passo;
      if (s->second.cm) livello = s->second.cm;
    }
    if (!livello) {
      ADD_FAILURE() << "a value without a level";
      continue;
    }
    if (!k) {
      // No step named: no step may give a value other than 0 there.
      EXPECT_EQ(NumeroStampato(r.valore), 0.0) << "a value that names no step";
      for (std::int32_t i = 0; i < std::int32_t(NumeroPassiMemorizzati()); ++i)
        for (double x : Memorizzati(r.chiave, i, *livello))
          EXPECT_EQ(Testo(x, formato->second), Testo(0, formato->second)) << "step " << i + 1 << " gives one";
      continue;
    }
    const std::vector<double> memorizzati = Memorizzati(r.chiave, *k, *livello);
    const bool trovato = std::any_of(memorizzati.begin(), memorizzati.end(),
                                     [&](double x) { return Testo(x, formato->second) == r.valore; });
    EXPECT_TRUE(trovato) << "step " << *k + 1 << " at " << *livello / 100 << " m holds "
                         << (memorizzati.empty() ? std::string("nothing") : Testo(memorizzati.front(), formato->second));
  }
}

// The slice read-out: every line is a value of the slice its caption
// names, of the critical circle of the window's step in the set drawn.
void ControllaStriscia(const TfrmVisValue& f, std::int32_t passo, std::int32_t insieme, const std::string& dove) {
  const std::string titolo = f.windowTitle().toStdString();
  const std::size_t n = titolo.find("n° ");
  ASSERT_NE(n, std::string::npos) << dove << ": the caption names the slice: " << titolo;
  const std::int32_t k = std::int32_t(std::lround(NumeroStampato(titolo.substr(n + 4)))) - 1;
  ASSERT_TRUE(PassoConStabilita(passo)) << dove << ": a slice of a step without a stability result";
  const CERCHIO_CRITICO& c = CerchiCritici[std::size_t(insieme)][std::size_t(passo)];
  ASSERT_TRUE(k >= 0 && k < c.Strisce.Count() && k + 1 < c.Punti.Count()) << dove << ": slice " << k + 1;
  const STRISCIA& s = c.Strisce[k];
  const cPoint2D a = c.Punti[k], b = c.Punti[k + 1];
  const double hm = ((GetQuotaProfilo(a.x) - a.y) + (GetQuotaProfilo(b.x) - b.y)) / 2;
  const std::map<std::string, std::string> attesi = {
      {"W", FormatInUnit(s.Peso(), FORZA1, 2) + "  Qy = " + Testo(s.Carichi, {FORZA1, 2})},
      {"a", Testo(s.AngoloBase * 180 / M_PI, {ANGOLI, 2})},
      {"phi", Testo(s.Phi, {ANGOLI, 2})},
      {"c", Testo(s.Coesione, {PRESS1, 3})},
      {"u", Testo(s.PressioneNeutra / 10000, {PRESS1, 3})},
      {"Xi", Testo(b.x, {LUNG1, 2})},
      {"Xf", Testo(a.x, {LUNG1, 2})},
      {"Hm", Testo(hm, {LUNG1, 2})},
      {"Ctn", Testo(s.TiranteNormale, {FORZA1, 2})},
      {"Ctt", Testo(s.TiranteTangenziale, {FORZA1, 2})},
  };
  for (const Riga& r : Righe(f)) {
    const auto a = attesi.find(r.chiave);
    if (a == attesi.end())
      ADD_FAILURE() << dove << ": a slice line the sweep cannot read: " << r.chiave;
    else
      EXPECT_EQ(r.valore, a->second) << dove << ", slice " << k + 1 << ", " << r.chiave;
  }
}

// ---- the sweep on the program

struct Caso {
  const char* nome;
  OpzioniProva opzioni;
  std::function<void()> ritocco;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// By combinations the second is made A2-M2, so that a step has slices.
const Caso kCasi[] = {{"Phases", OpzioniProva{}, {}},
                      {"Combinations", OpzioniProva{.combinazioni = true},
                       [] { Combinazioni[1].tipo = PassiAnalisi[1].Tipo = COMBINAZIONE_A2M2; }}};

class Letture : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Caso> {
 protected:
  // A mouse event on the graphics window's drawing at a point of its
  // logical units (cm, y up from the head).
  static void Mouse(TfrmGrafica& g, QEvent::Type tipo, TPoint p) {
    const QPoint d = g.Superficie()->ADispositivo(p);
    const Qt::MouseButton b = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(d), QPointF(g.Superficie()->mapToGlobal(d)), b,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.Superficie(), &e);
  }
  // Shows view `riga` by its button (a view reached by pressing another
  // view's button again takes more than one press); false when it cannot.
  static bool Mostra(TfrmGrafica& g, const RigaVista& riga) {
    if (!riga.bottone || !(g.*riga.bottone)->isEnabled()) return false;
    for (int i = 0; i < 3 && g.vista.Vista != riga.id; ++i) kit::Click(percorsi::Bottone(&g, g.*riga.bottone));
    return g.vista.Vista == riga.id;
  }
  // The pointer's depths: above the head, every node, midway between nodes,
  // below the toe.
  static std::vector<int> Profondita() {
    std::vector<int> d = {-50};
    const std::vector<double>& q = RisultatiAnalisi.QuoteNodi;
    for (std::size_t j = 0; j < q.size(); ++j) {
      d.push_back(int(std::lround(q[j])));
      if (j + 1 < q.size()) d.push_back(int(std::lround((q[j] + q[j + 1]) / 2)));
    }
    d.push_back(int(std::lround(q.back())) + 300);
    return d;
  }
  // The read-out of view `riga` at the window's step, opened by a press on
  // the wall's axis and fed down the wall; false when the press opens none.
  bool Percorri(TfrmGrafica& g, const RigaVista& riga) {
    Mouse(g, QEvent::MouseButtonPress, {0, -100});
    Mouse(g, QEvent::MouseButtonRelease, {0, -100});
    TfrmVisValue* lettura = frmVisValue.Get();
    if (!lettura) return false;
    const std::string passo = g.Passo < 0 ? std::string("envelope") : "step " + std::to_string(g.Passo + 1);
    for (int d : Profondita()) {
      Mouse(g, QEvent::MouseMove, {0, -d});
      const std::string dove = std::string(riga.nome[0]) + ", " + passo + ", pointer at " + std::to_string(d) + " cm";
      if (lettura->Vista == VISTA_STABILITA)
        ControllaStriscia(*lettura, g.Passo, g.cerchio ? g.cerchio->IndiceSismaV : 0, dove);
      else
        Controlla(*lettura, g.Passo, dove);
    }
    lettura->close();
    QApplication::processEvents();
    return true;
  }
};

TEST_P(Letture, EveryReadOutPrintsTheStepAndLevelOfItsValue) {
  ApriParatia(GetParam().opzioni, GetParam().ritocco);
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  const auto n = std::int32_t(NumeroPassiMemorizzati());
  ASSERT_GT(n, 1);
  int letture = 0;
  for (const RigaVista& riga : VisteGrafica()) {
    if (!riga.passo || !Mostra(*g, riga)) continue;
    bool apre = false;
    for (std::int32_t k = 0; k < n; ++k) {
      ui.QueueInput(std::to_string(k + 1));
      g->PCClick();
      ASSERT_EQ(g->Passo, k);
      apre = Percorri(*g, riga) || apre;
    }
    if (apre && riga.inviluppo) {
      kit::Click(percorsi::Bottone(g, g->btinv));
      ASSERT_EQ(g->Passo, -1) << riga.nome[0];
      // The slices have no envelope; the other read-outs have.
      EXPECT_EQ(Percorri(*g, riga), riga.id != VISTA_STABILITA) << riga.nome[0];
      kit::Click(percorsi::Bottone(g, g->btinv));
    }
    letture += apre;
  }
  EXPECT_EQ(letture, 5) << "the stress, pressure, thrust, displacement and stability views read values";
}

INSTANTIATE_TEST_SUITE_P(Analisi, Letture, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.nome); });

}  // namespace test_percorsi_letture
