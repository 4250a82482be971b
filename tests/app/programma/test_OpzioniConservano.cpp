// Every option command of the Italian menu bar (its items named "Opzioni
// ..." and "Imposta ...") × every control of its dialog, changed alone and
// accepted, on the tests' stem wall with stored results: what only the
// analysis engine made (the analysis, the global stability, the stem's bars
// and its stored checks, the capping beams' actions and bars) is kept, or
// the user was asked first, the question naming it and No keeping it. The
// oracle reads the engine's records before the change and the bytes the
// project saves after it.

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/StatoModello.h"
#include "model/Zu_files.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_OpzioniConservano {

// ---- what only the engine made -----------------------------------------------------------

// The stored analysis; the envelope's node map is the checks' own.
ArchivioAnalisi Analisi() {
  ArchivioAnalisi a = Archivio.analisi;
  a.intestazione.PassoNodoInviluppo.clear();
  return a;
}

// A section check as the data file lays it: 18 doubles, the step and a
// spare int32, 10 doubles.
std::vector<std::uint8_t> Immagine(const VERIFICA_SEZIONE& v) {
  ZuWriter w;
  for (double x : {v.SigmaF, v.SigmaF2, v.SigmaStaffe, v.SigmaC, v.Tau, v.Utilizzo, v.FsFlessione, v.Mu, v.Nu, v.VRd,
                   v.FsTaglio, v.Vcd, v.Vwd, v.VRcd, v.VRsd, v.riservato15, v.RapportoFlessione, v.RapportoTaglio})
    w.WriteDouble(x);
  w.WriteInt32(v.Passo);
  w.WriteInt32(v.riservatoPasso);
  for (double x : {v.RapportoC, v.RapportoTau, v.RapportoF, v.RapportoF2, v.RapportoStaffe, v.AreaFaccia2,
                   v.AreaFaccia1, v.riservato26, v.CotTheta, v.riservato28})
    w.WriteDouble(x);
  return w.Take();
}

// The stem's stored checks of every step, as images.
std::vector<std::vector<std::uint8_t>> ImmaginiMuro() {
  std::vector<std::vector<std::uint8_t>> m;
  for (std::size_t k = 0; k < NumeroPassiMemorizzati() && k < RisVerifiche.size() && k < RisSollecitazioni.size(); ++k)
    for (std::size_t j = 0; j < RisVerifiche[k].size() && j < RisSollecitazioni[k].size(); ++j)
      if (RoundToInt(RisSollecitazioni[k][j].Y, 1000) <= RoundToInt(Muro.altezza, 1000))
        m.push_back(Immagine(RisVerifiche[k][j]));
  return m;
}

// The beams' actions and bars, the engine's part of their records.
std::vector<std::vector<double>> AzioniCordoli() {
  std::vector<std::vector<double>> c;
  for (const VERIFICA_CORDOLO& r : RisCordoli)
    c.push_back({r.dv, r.dh, double(r.nv), double(r.nh), r.dst, double(r.Nbh), double(r.Nbv), r.sst, r.Mh, r.Th, r.Mv, r.Tv});
  return c;
}

struct Motore {
  ArchivioAnalisi analisi;
  std::vector<FERRO_MURO> ferri;
  std::vector<std::vector<std::uint8_t>> muro;
  std::vector<std::vector<double>> cordoli;

  static Motore Ora() { return {Analisi(), FerriMuro, ImmaginiMuro(), AzioniCordoli()}; }
};

// A skipping search: the stem's check images are long and recur in the
// file, and a plain search over it, once per option change, was most of
// this test's time under the sanitizers.
bool Contiene(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& parte) {
  return std::search(file.begin(), file.end(), std::boyer_moore_horspool_searcher(parte.begin(), parte.end())) !=
         file.end();
}

// What of `prima` the project no longer holds, by name.
std::vector<std::string> Perduto(const Motore& prima) {
  std::vector<std::string> p;
  const Motore ora = Motore::Ora();
  if (!(ora.analisi.passi == prima.analisi.passi && ora.analisi.sollecitazioni == prima.analisi.sollecitazioni))
    p.push_back("analisi");
  else if (!(ora.analisi == prima.analisi))
    p.push_back("stabilità");
  if (ora.ferri != prima.ferri) p.push_back("stem bars");
  const std::vector<std::uint8_t> file = ProjectBytes();
  for (const std::vector<std::uint8_t>& m : prima.muro)
    if (!Contiene(file, m)) {
      p.push_back("stem checks");
      break;
    }
  if (ora.cordoli != prima.cordoli) p.push_back("beams");
  return p;
}

// ---- the walk ------------------------------------------------------------------------------

// The option items of the Italian menu bar.
std::vector<std::pair<QString, QString>> VociOpzioni(QMenuBar* barra) {
  std::vector<std::pair<QString, QString>> v;
  for (QAction* m : barra->actions())
    if (QMenu* menu = m->menu())
      for (QAction* a : menu->actions()) {
        const QString t = a->text();
        if (!a->menu() && (t.startsWith("Opzioni") || t.startsWith("Imposta"))) v.emplace_back(m->text(), t);
      }
  return v;
}

bool Raggiungibile(TZUForm& form, QWidget* c) {
  if (QTabWidget* pagine = form.Pages())
    for (int i = 0; i < pagine->count(); ++i)
      if (pagine->widget(i)->isAncestorOf(c) && pagine->isTabVisible(i)) pagine->setCurrentIndex(i);
  auto* e = qobject_cast<TZUEdit*>(c);
  return c->isVisible() && c->isEnabled() && !(e && e->isReadOnly()) && !c->objectName().isEmpty();
}

// Changes control `c` as the user does: another value within its limits
// typed, a box ticked, another item chosen. False when it has none.
bool Cambia(QWidget* c) {
  if (auto* e = qobject_cast<TZUEdit*>(c)) {
    if (e->Vtype() == TSTRING || e->Vtype() == TCHARP) {
      kit::Type(e, e->text() + "x");
      kit::Leave(e);
      return true;
    }
    int decimali = 0;
    const double f = GetUnitFactor(e->VUnita(), e->VNumDec(), &decimali);
    if (e->Vtype() == TINT) decimali = 0;
    const double x = e->text().toDouble();
    const double scala = std::pow(10.0, decimali);
    const double passo = std::max(2 / scala, std::round(0.1 * std::abs(x) * scala) / scala);
    for (const double v : {x + passo, x - passo}) {
      const double t = std::round(v * scala) / scala;
      if (t != x && t * f >= e->VMinimo() - 1e-9 && t * f <= e->VMassimo() + 1e-9) {
        kit::Type(e, QString::number(t, 'f', decimali));
        kit::Leave(e);
        return true;
      }
    }
    return false;
  }
  if (auto* s = qobject_cast<TZUCheck*>(c)) {
    kit::Click(s);
    return true;
  }
  if (auto* r = qobject_cast<TRadioG*>(c)) {
    const int n = int(r->Items().size());
    for (int k = 1; k < n; ++k) {
      const int i = (std::max(r->ItemIndex(), 0) + k) % n;
      auto* voce = r->findChild<QRadioButton*>(QStringLiteral("item%1").arg(i));
      if (voce && voce->isEnabled() && voce->isVisible()) {
        kit::ChooseItem(r, i);
        return true;
      }
    }
    return false;
  }
  if (auto* b = qobject_cast<TZUCombo*>(c)) {
    if (b->count() < 2) return false;
    kit::PickItem(b, (b->currentIndex() + 1) % b->count());
    return true;
  }
  return false;
}

bool Modificabile(QWidget* c) {
  return qobject_cast<TZUEdit*>(c) || qobject_cast<TZUCheck*>(c) || qobject_cast<TRadioG*>(c) ||
         qobject_cast<TZUCombo*>(c);
}

class Opzioni : public programma::ProgrammaTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    AvviaMuro();
    AggiungiArmatureCordoli();
    progetto_ = StatoModello::Cattura();
  }

  // The dialog of item (`menu`, `voce`) played by `gioca`.
  void Esegui(const std::pair<QString, QString>& voce, const std::function<int(TZUForm&)>& gioca) {
    GiocaDialogo(
        [&] {
          finestra->AggiornaMenu();
          QAction* a = finestra::Voce(finestra->MainMenu1(), voce.first, voce.second);
          if (a && a->isEnabled()) a->trigger();
        },
        gioca);
  }

  struct Caso {
    std::pair<QString, QString> voce;
    std::string controllo;
  };

  std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (const auto& voce : VociOpzioni(finestra->MainMenu1())) {
      std::vector<std::string> nomi;
      Esegui(voce, [&](TZUForm& f) {
        for (QWidget* c : f.findChildren<QWidget*>())
          if (Modificabile(c) && Raggiungibile(f, c)) nomi.push_back(c->objectName().toStdString());
        return kit::PressCancel(f);
      });
      progetto_.Ripristina();
      for (const std::string& n : nomi) casi.push_back({voce, n});
    }
    return casi;
  }

  StatoModello progetto_ = StatoModello::Cattura();
};

TEST_P(Opzioni, AnOptionChangeKeepsWhatOnlyTheEngineMadeOrAsksFirst) {
  const std::vector<Caso> casi = Casi();
  ASSERT_GT(casi.size(), 30u);
  int cambiati = 0;
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& c = casi[i];
    SCOPED_TRACE(c.voce.second.toStdString() + " " + c.controllo);
    for (const int risposta : {IDNO, IDYES}) {
      progetto_.Ripristina();
      const Motore prima = Motore::Ora();
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("La modifica", risposta);
      bool cambiato = false;
      Esegui(c.voce, [&](TZUForm& f) {
        QWidget* w = f.findChild<QWidget*>(QString::fromStdString(c.controllo));
        cambiato = w && Raggiungibile(f, w) && Cambia(w);
        return kit::PressAccept(f);
      });
      if (!cambiato) continue;
      cambiati += risposta == IDNO;
      std::string domande;
      for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
        if (ui.Messages()[m].flags & MB_YESNO) domande += ui.Messages()[m].text + "\n";
      for (const std::string& p : Perduto(prima)) {
        if (risposta == IDNO || domande.empty()) {
          ADD_FAILURE() << p << " went " << (domande.empty() ? "without a question" : "after No");
          continue;
        }
        const bool nominato = (p == "stabilità" ? domande.find("stabilità") : domande.find("analisi")) != std::string::npos;
        if (!nominato || (p != "analisi" && p != "stabilità" && domande.find("armature") == std::string::npos))
          ADD_FAILURE() << p << " went, the question not naming it: " << domande;
      }
    }
  }
  EXPECT_GT(cambiati, 0);
  progetto_.Ripristina();
}

INSTANTIATE_TEST_SUITE_P(Parti, Opzioni, ::testing::Range(0, kParti));

}  // namespace test_OpzioniConservano
