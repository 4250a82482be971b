// The stem's stored checks after every edit of what they read, made as the
// user makes it in the program as it ships: each listed stem bar's diameter
// and count in "Elenco ferri" and its deletion there, each bar's diameter
// in the bar editor and its deletion from the drawing, a new bar of each
// shape, each field of the checks' options (the materials' factors and the
// required factor), each field of the wall's bars, each control of "Dati >
// Materiali" and a steel grade edited there, the stem's and others. The
// oracle is the test's own: the levels each bar lies across, from its
// vertices, what of the materials the stem reads, and the records stored
// before the edit. Where an edit reaches a stem section, no document or
// window gives a verdict from before it: the stem's window, the report's stem
// tables, the utilisation picture, the error list; a new required factor
// judges the stored factors again; an edit that reached no stem section
// leaves every stem record byte for byte and the stem's error entries as
// stored; an edit of the wall's bars leaves nothing that running the checks
// again would change.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/CompagneGrafica.h"
#include "app/Progetto.h"
#include "app/NuovaSagoma.h"
#include "app/U_frmgrafica.h"
#include "app/VerticiFerro.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/StatoModello.h"
#include "model/VerificheMuro.h"
#include "platform/Trecording_canvas.h"
#include "report/Qorrel2.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisversezmuro.h"
#include "results/VerificheSezioni.h"
#include "drawing/VistaGrafica.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_VerificheMuroMemorizzate {

using Problemi = std::vector<std::string>;

// ---- the oracle, apart from the program ----------------------------------------------------

// A level of the stem frame in whole centimetres (0 at the stem's top, up
// positive), as a stem section at Y metres below the top lies at -100 Y.
int Livello(double yMetri) { return RoundToInt(-100.0 * yMetri, 1); }

// What a section reads of a bar lying across it.
using Lettura = std::tuple<std::int32_t, double, std::int32_t, std::int32_t, std::vector<std::pair<double, double>>>;

// The bars lying across level `cm`: a bar drawn where it lies spans its
// vertices' heights; the bars that stand for many spread over the stem's
// face (distribution bars and ties: shapes 4, 5, 9) lie across every level
// of the stem.
std::vector<Lettura> Letture(const std::vector<FERRO_MURO>& ferri, int cm) {
  std::vector<Lettura> l;
  for (const FERRO_MURO& f : ferri) {
    const int n = std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici);
    std::vector<std::pair<double, double>> v;
    double basso = 1e9, alto = -1e9;
    for (int i = 0; i < n; ++i) {
      v.emplace_back(f.vertici[std::size_t(i)].x, f.vertici[std::size_t(i)].y);
      basso = std::min(basso, f.vertici[std::size_t(i)].y);
      alto = std::max(alto, f.vertici[std::size_t(i)].y);
    }
    const bool sparso = (f.sagoma == 4 || f.sagoma == 5 || f.sagoma == 9) && f.destinazione != 1;
    if (sparso || (n > 0 && basso <= cm + 0.5 && cm - 0.5 <= alto))
      l.emplace_back(f.sagoma, f.diametro, f.nTondini, f.destinazione, std::move(v));
  }
  std::sort(l.begin(), l.end());
  return l;
}

// Whether an edit changed what the stem's checks read of the materials: its
// own concrete and steel grade with that grade's row, and whatever the
// record does not give to the wall or to another element alone (the wall's
// concrete, steel and modular ratio, the steel capping beams' grade and the
// allowable concrete stresses, which the stem takes from its own strength).
bool MaterialiLettiCambiati(const MATERIALI& prima, const TABELLA_ACCIAI& acciaiPrima) {
  const auto letti = [](MATERIALI m) {
    m.rbk = m.pesoCls = m.ecls = m.n = m.sigmaCls = m.tauC0 = m.tauC1 = 0;
    m.classeCls = m.acciaio = m.acciaioCordoli = 0;
    return m;
  };
  const auto riga = [](const TABELLA_ACCIAI& t, std::int32_t i) {
    return i >= 0 && i < NUMERO_ACCIAI ? std::optional(t[std::size_t(i)]) : std::nullopt;
  };
  return !(letti(prima) == letti(::Materiali)) ||
         riga(acciaiPrima, prima.acciaioMuro) != riga(TabellaAcciai, ::Materiali.acciaioMuro);
}

// The stem's sections: at or above its base, to the millimetre.
bool DelMuro(double y) { return RoundToInt(y, 1000) <= RoundToInt(Muro.altezza, 1000); }

// The stem's sections of the stored steps, with the records stored before the edit.
struct SezioneMuro {
  int passo = 0;
  int nodo = 0;
  int cm = 0;
  VERIFICA_SEZIONE v;
};

std::vector<SezioneMuro> SezioniMuro() {
  std::vector<SezioneMuro> s;
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
    for (int j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
      const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, k, j);
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, j);
      if (!n || !v || !DelMuro(n->Y)) break;
      s.push_back({k, j, Livello(n->Y), *v});
    }
  return s;
}

// The stem levels whose bars an edit changed.
std::set<int> LivelliToccati(const std::vector<FERRO_MURO>& prima, const std::vector<SezioneMuro>& sezioni) {
  std::set<int> t;
  for (const SezioneMuro& s : sezioni)
    if (Letture(prima, s.cm) != Letture(FerriMuro, s.cm)) t.insert(s.cm);
  return t;
}

// Whether step k's ultimate checks judge the stem: a step "Verifica armature"
// takes, of an ultimate kind.
bool PassoUltimo(int k) { return IsCombinazioneDaVerificare(k) && InviluppoDelPasso(k) == true; }

// A stored section that fails against the required factor `richiesto`.
bool Fallisce(const VERIFICA_SEZIONE& v, double richiesto) {
  return v.FsFlessione < richiesto || v.FsTaglio < richiesto;
}

bool Trattini(const std::string& t) { return t == "--" || t == "---"; }

double Numero(const std::string& t) {
  try {
    return std::stod(t);
  } catch (...) {
    return std::nan("");
  }
}

// ---- the documents and windows --------------------------------------------------------------

struct Esito {
  std::set<int> toccati;       // levels whose checks no longer hold
  bool tutto = false;          // every level
  double richiesto = 1.0;      // the required factor after the edit
  std::vector<SezioneMuro> memorizzate;
  bool Toccato(int cm) const { return tutto || toccati.count(cm) != 0; }
  bool Alcuno() const { return tutto || !toccati.empty(); }
};

// The stem's window, each step and the ultimate envelope: at a level the
// edit reached, every value of the checks reads "---".
void Finestra(const Esito& e, Problemi& p) {
  const std::vector<double> quote = GetNodiMuro();
  for (int k = -1; k < int(NumeroPassiMemorizzati()); ++k) {
    TfrmRisVerSezMuro w(nullptr, k, k < 0 ? kInviluppoSLU : kNessunInviluppo, nullptr);
    for (const char* griglia : {"ZUGrid1", "ZUGrid2"}) {
      ZUGrid* g = w.Grid(griglia);
      for (int r = 1; r <= g->DataRowCount() && r <= int(quote.size()); ++r) {
        if (!e.Toccato(Livello(quote[std::size_t(r - 1)]))) continue;
        for (int c : std::string(griglia) == "ZUGrid1" ? std::vector{5, 6, 7, 8, 9} : std::vector{7}) {
          const std::string t = g->CellText(c, r).toStdString();
          if (!Trattini(t))
            p.push_back("stem window step " + std::to_string(k + 1) + " " + griglia + " row " + std::to_string(r) +
                        " col " + std::to_string(c) + ": " + t);
        }
      }
    }
  }
}

// The report's stem tables: per step, bending (n°, Y, H, Afi, Afs, M, N,
// Mu, Nu, FS) and shear (n°, Y, H, Asag, VEd, VRd, FS, cot θ); at a level
// the edit reached the checks' values read "--". The legend says why when
// any does; nothing reads as failed there.
void Relazione(const Esito& e, Problemi& p) {
  struct Tabella {
    const char* nome;
    void (RelazioneQOR::*scrivi)(int);
    std::size_t celle;
    std::vector<std::size_t> verifica;
  };
  const Tabella tabelle[] = {{"bending", &RelazioneQOR::StampaFlessioneMuro, 10, {3, 4, 7, 8, 9}},
                             {"shear", &RelazioneQOR::StampaTaglioMuro, 8, {5, 6}}};
  for (const Tabella& t : tabelle) {
    const std::string rtf = risultati_prova::Scritto(
        [&](RelazioneQOR& r) {
          for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) (r.*t.scrivi)(k);
        },
        false);
    for (const std::vector<std::string>& riga : risultati_prova::Corpo(rtf)) {
      if (riga.size() != t.celle) continue;
      const double y = Numero(riga[1]);
      if (std::isnan(y) || !e.Toccato(Livello(y))) continue;
      for (std::size_t c : t.verifica)
        if (!Trattini(riga[c])) p.push_back(std::string("report ") + t.nome + " row at " + riga[1] + " cell " + std::to_string(c) + ": " + riga[c]);
    }
  }
  const std::string legenda = capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaLegendaFlessionePali(); }, false);
  const bool detto = legenda.find("non valgono più") != std::string::npos;
  if (detto != e.Alcuno()) p.push_back(std::string("report legend ") + (detto ? "says" : "does not say") + " the stem's checks no longer hold");
}

// The stem's utilisation picture of one step, as the graphics window shows
// it with diagram `diagramma`, recorded.
struct Impegno {
  std::vector<TCanvasCall> chiamate;
  TZURect area;
  struct Barra {
    bool barra = false;  // a bar drawn across the level
    bool rossa = false;  // one of them red
  };
  // The bars (filled polygons from the picture's left side, not its ground)
  // drawn across level `cm` of the stem frame.
  Barra BarraA(int cm) const {
    Barra b;
    for (const TCanvasCall& c : chiamate) {
      if (c.kind != TCanvasCall::Polygon || c.points.empty()) continue;
      if (c.brush.color == TColor(VistaArmature.ColoreSfondoImpegno)) continue;
      const auto [xa, xb] = std::minmax_element(c.points.begin(), c.points.end(), [](TPoint p, TPoint q) { return p.x < q.x; });
      const auto [ya, yb] = std::minmax_element(c.points.begin(), c.points.end(), [](TPoint p, TPoint q) { return p.y < q.y; });
      if (xa->x != int(area.Left) || xb->x == xa->x || ya->y > cm || yb->y < cm) continue;
      b.barra = true;
      b.rossa = b.rossa || c.brush.color == clRed;
    }
    return b;
  }
};

// The stem's view at step k opened in the graphics window `g` and its
// utilisation picture drawn; none without the view.
std::optional<Impegno> ImpegnoMuro(TfrmGrafica& g, int k, int diagramma) {
  // Its commands as the results now stand: an earlier case may have taken
  // them away before the model was put back.
  g.AggiornaStatoComandi();
  g.btArmMuro->trigger();
  g.ImpostaVista(VISTA_ARM_MURO, k, 0);
  if (!g.armature) return std::nullopt;
  DisegnaArmature& a = *g.armature;
  VistaArmature.MostraImpegno = 1;
  VistaArmature.SetDiagrammaImpegno(diagramma);
  TRecordingCanvas canvas;
  ZU_Dxf ctx(&canvas);
  a.passo = k;
  a.inviluppo = 0;
  a.DrawMuro(&ctx);
  return Impegno{canvas.Calls(), a.rettangoliMuro[0]};
}

// The stem's utilisation picture at each step: no bar at a level the edit
// reached; with a new required factor a bar is red exactly where the stored
// factor fails it.
void Disegno(const Esito& e, bool fattore, Problemi& p) {
  TfrmGrafica* g = frmGrafica.Get();
  if (!g) {
    p.push_back("no graphics window");
    return;
  }
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) {
    if (!PassoUltimo(k)) continue;
    const std::optional<Impegno> impegno = ImpegnoMuro(*g, k, IMPEGNO_TOTALE);
    if (!impegno) {
      p.push_back("no stem view");
      return;
    }
    for (const SezioneMuro& s : e.memorizzate) {
      if (s.passo != k || s.nodo == 0) continue;
      const auto [barra, rossa] = impegno->BarraA(s.cm);
      const std::string dove = "picture step " + std::to_string(k + 1) + " at " + std::to_string(s.cm) + " cm";
      if (e.Toccato(s.cm) && barra) p.push_back(dove + ": a bar drawn");
      if (fattore && !e.Toccato(s.cm) && rossa != Fallisce(s.v, e.richiesto))
        p.push_back(dove + (rossa ? ": red" : ": not red") + " against factor " + std::to_string(e.richiesto));
    }
  }
}

// The error list: an insufficient stem section at a step stands only where a
// section the edit did not reach fails by its stored factors (against the
// required factor after the edit); with a new factor, exactly there.
void Errori(const Esito& e, bool fattore, const std::set<int>& memorizzati, Problemi& p) {
  std::set<int> passi;
  for (int i = 0; i < ElencoErrori.Count(); ++i)
    if (ElencoErrori[i].codice == 1141) passi.insert(ElencoErrori[i].argomenti[0] - 1);
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) {
    bool fallisce = false;
    bool toccato = false;
    for (const SezioneMuro& s : e.memorizzate)
      if (s.passo == k) {
        toccato = toccato || e.Toccato(s.cm);
        fallisce = fallisce || (!e.Toccato(s.cm) && PassoUltimo(k) && Fallisce(s.v, e.richiesto));
      }
    const bool c = passi.count(k) != 0;
    const bool atteso = fattore || toccato ? fallisce : memorizzati.count(k) != 0;
    if (c != atteso && (c || fattore))
      p.push_back("error 1141 at step " + std::to_string(k + 1) + (c ? " listed" : " missing"));
  }
}

// An edit that reached no stem section leaves them as stored: each record
// byte for byte and the stem's error entries.
void Tenute(const Esito& e, const std::set<int>& memorizzati, Problemi& p) {
  if (e.Alcuno()) return;
  for (const SezioneMuro& s : e.memorizzate) {
    const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, s.passo, s.nodo);
    if (!v || std::memcmp(v, &s.v, sizeof s.v) != 0)
      p.push_back("step " + std::to_string(s.passo + 1) + " section " + std::to_string(s.nodo) + " at " +
                  std::to_string(s.cm) + " cm: not the record stored");
  }
  std::set<int> passi;
  for (int i = 0; i < ElencoErrori.Count(); ++i)
    if (ElencoErrori[i].codice == 1141) passi.insert(ElencoErrori[i].argomenti[0] - 1);
  if (passi != memorizzati) p.push_back("the stem's error entries are not those stored");
}

// ---- the edits ------------------------------------------------------------------------------

class VerificheMuro : public programma::ProgrammaTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    AvviaMuro();
    // The engine found the stem insufficient at step 2.
    AddError(1141, 1, 0, 2, -1, -1, -1);
    VerificheMuroDelModello();
    // Whatever an option change asks to take away goes: the sweep follows
    // the change through.
    ui.AnswerWhen("La modifica cancella", IDYES);
    for (int i = 0; i < ElencoErrori.Count(); ++i)
      if (ElencoErrori[i].codice == 1141) erroriMemorizzati_.insert(ElencoErrori[i].argomenti[0] - 1);
    progetto_ = StatoModello::Cattura();
  }

  void Ripristina() {
    ChiudiCompagna(Compagna::ElencoFerri);
    ChiudiCompagna(Compagna::VerticiFerro);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    progetto_.Ripristina();
  }


  void Menu(const char* menu, const char* voce) {
    finestra->AggiornaMenu();
    QAction* a = finestra::Voce(finestra->MainMenu1(), QString::fromUtf8(menu), QString::fromUtf8(voce));
    ASSERT_TRUE(a && a->isEnabled()) << voce;
    a->trigger();
  }

  // The edits a dialog's fields offer: each edit the user can type into,
  // found on a first run that is cancelled.
  std::vector<std::string> Campi(const std::function<void()>& avvia) {
    std::vector<std::string> nomi;
    GiocaDialogo(avvia, [&](TZUForm& f) {
      for (TZUEdit* e : f.findChildren<TZUEdit*>())
        if (e->isEnabled() && !e->isReadOnly() && !e->objectName().isEmpty()) nomi.push_back(e->objectName().toStdString());
      return kit::PressCancel(f);
    });
    Ripristina();
    return nomi;
  }

  // Another value of field `nome` within its limits, typed, then "Accetta".
  static int CambiaCampo(TZUForm& f, const std::string& nome) {
    Cambia(f.Edit(nome.c_str()));
    return kit::PressAccept(f);
  }

  // Another value of edit `e` within its limits, typed.
  static void Cambia(TZUEdit* e) {
    const double x = e->text().toDouble();
    int decimali = 0;
    const double fattore = GetUnitFactor(e->VUnita(), e->VNumDec(), &decimali);
    const double passo = std::max(std::pow(10.0, -decimali) * 2, std::abs(x) * 0.1);
    for (double v : {x + passo, x - passo})
      if (v * fattore >= e->VMinimo() && v * fattore <= e->VMassimo()) {
        kit::Type(e, QString::number(v, 'f', decimali));
        kit::Leave(e);
        break;
      }
  }

  // The choices a dialog's combo boxes and radio groups offer, found on a
  // first run that is cancelled.
  std::vector<std::string> Scelte(const std::function<void()>& avvia) {
    std::vector<std::string> nomi;
    GiocaDialogo(avvia, [&](TZUForm& f) {
      for (QWidget* w : f.findChildren<QWidget*>())
        if ((qobject_cast<TZUCombo*>(w) || qobject_cast<TRadioG*>(w)) && w->isEnabled() && !w->objectName().isEmpty())
          nomi.push_back(w->objectName().toStdString());
      return kit::PressCancel(f);
    });
    Ripristina();
    return nomi;
  }

  // The next item of combo box or radio group `nome`, then "Accetta".
  static int CambiaScelta(TZUForm& f, const std::string& nome) {
    const QString n = QString::fromStdString(nome);
    if (auto* c = f.findChild<TZUCombo*>(n)) kit::PickItem(c, (c->currentIndex() + 1) % c->count());
    if (auto* g = f.findChild<TRadioG*>(n))
      kit::ChooseItem(g, (g->ItemIndex() + 1) % int(g->findChildren<QRadioButton*>().size()));
    return kit::PressAccept(f);
  }

  // In "Dati > Materiali": grade `grado` picked in combo box `combo`, its
  // yield stress changed with button `bottone`, accepted.
  int CambiaAcciaio(TZUForm& f, const char* combo, int grado, const char* bottone) {
    kit::PickItem(f.findChild<TZUCombo*>(combo), grado);
    ui.QueueDialog([](QDialog& d) {
      kit::Show(d);
      auto* a = qobject_cast<TZUForm*>(&d);
      if (!a) return kit::PressCancel(d);
      Cambia(a->Edit("EdFyk"));
      return kit::PressAccept(d);
    });
    kit::Click(f.Button(bottone));
    return kit::PressAccept(f);
  }

  struct Caso {
    std::string nome;
    std::function<void()> fai;
  };

  std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    // "Elenco ferri": every row, every column the user types into; every row deleted.
    ApriCompagna(Compagna::ElencoFerri, {});
    ZUGrid* g = frmElencoFerri->findChild<ZUGrid*>();
    const int righe = g->DataRowCount();
    std::vector<int> colonne;
    for (int c = 1; c <= g->ColumnCount(); ++c)
      if (g->Column(c).enabled && g->Column(c).visible) colonne.push_back(c);
    Ripristina();
    for (int r = 1; r <= righe; ++r) {
      for (int c : colonne)
        casi.push_back({"list row " + std::to_string(r) + " column " + std::to_string(c), [r, c] {
                          ApriCompagna(Compagna::ElencoFerri, {});
                          kit::Show(*frmElencoFerri);
                          ZUGrid* g = frmElencoFerri->findChild<ZUGrid*>();
                          const QString nuovo = QString::number(g->CellText(c, r).toDouble() + (c == 2 ? 2 : 1));
                          kit::TypeCell(g, c, r, nuovo);
                          QWidget* editor = QApplication::focusWidget();
                          kit::Key(Qt::Key_Return, editor ? editor : g);
                        }});
      casi.push_back({"list row " + std::to_string(r) + " deleted", [r] {
                        ApriCompagna(Compagna::ElencoFerri, {});
                        frmElencoFerri->findChild<ZUGrid*>()->SetCurrentDataRow(r);
                        kit::Click(frmElencoFerri->findChild<QPushButton*>("btdel"));
                      }});
    }
    // Every bar: its diameter a step up in the bar editor, applied; deleted from the drawing.
    for (int k = 0; k < int(FerriMuro.size()); ++k) {
      if (FerriMuro[std::size_t(k)].sagoma == 6) continue;
      casi.push_back({"editor bar " + std::to_string(k), [k] {
                        ContestoCompagna c;
                        c.ferro = k;
                        if (!ApriCompagna(Compagna::VerticiFerro, c) || !frmVerticiFerro.Get()) return;
                        frmVerticiFerro->UpDown9ChangingEx(true);
                        frmVerticiFerro->Button2Click();
                      }});
      casi.push_back({"drawing bar " + std::to_string(k) + " deleted", [this, k] {
                        frmGrafica->btArmMuro->trigger();
                        frmGrafica->StrumentoArmature().SelezionaFerro(k);
                        ui.AnswerWhen("Cancellare la sagoma", IDYES);
                        frmGrafica->btDelFerroClick();
                      }});
    }
    // A new bar of each shape the dialog offers.
    for (int sagoma = 0; sagoma < 10; ++sagoma)
      casi.push_back({"new bar of shape " + std::to_string(sagoma), [this, sagoma] {
                        ui.QueueDialog([sagoma](QDialog& d) {
                          kit::Show(d);
                          auto* b = d.findChild<QToolButton*>(QStringLiteral("btSagoma%1").arg(sagoma));
                          if (!b) return int(mrCancel);
                          kit::Click(b);
                          return kit::PressAccept(d);
                        });
                        InserisciFerroMuro(finestra.get());
                      }});
    // Every field of the checks' options and of the wall's bars.
    const auto slu = [this] { Menu("Armature", "Opzioni verifiche SLU"); };
    for (const std::string& campo : Campi(slu))
      casi.push_back({"checks' options " + campo, [this, slu, campo] {
                        GiocaDialogo(slu, [campo](TZUForm& f) { return CambiaCampo(f, campo); });
                      }});
    // Every control of "Dati > Materiali"; a steel grade edited there: the
    // stem's, the capping beams' own, the wall's own.
    const auto materiali = [this] { Menu("&Dati", "Materiali"); };
    for (const std::string& campo : Campi(materiali))
      casi.push_back({"materials " + campo, [this, materiali, campo] {
                        GiocaDialogo(materiali, [campo](TZUForm& f) { return CambiaCampo(f, campo); });
                      }});
    for (const std::string& scelta : Scelte(materiali))
      casi.push_back({"materials " + scelta, [this, materiali, scelta] {
                        GiocaDialogo(materiali, [scelta](TZUForm& f) { return CambiaScelta(f, scelta); });
                      }});
    const struct {
      const char* combo;
      int grado;
      const char* bottone;
    } acciai[] = {{"CoAcciaioMuro", 11, "BtAcciaioMuro"},
                  {"CoAcciaioCordoli", 13, "BtAcciaioCordoli"},
                  {"CoAcciaio", 5, "BtAcciaio"}};
    for (const auto& a : acciai) {
      const std::string nome = std::string("steel grade ") + std::to_string(a.grado) + " by " + a.bottone;
      casi.push_back({nome, [this, materiali, a] {
                        GiocaDialogo(materiali, [this, a](TZUForm& f) {
                          return CambiaAcciaio(f, a.combo, a.grado, a.bottone);
                        });
                      }});
    }
    const auto ferri = [] {
      frmGrafica->btArmPalo->trigger();
      frmGrafica->btModFerroClick();
    };
    for (const std::string& campo : Campi(ferri))
      casi.push_back({"wall bars " + campo, [this, ferri, campo] {
                        GiocaDialogo(ferri, [campo](TZUForm& f) { return CambiaCampo(f, campo); });
                      }});
    return casi;
  }

  StatoModello progetto_ = StatoModello::Cattura();
  std::set<int> erroriMemorizzati_;
};

// What the wall's checks print.
std::string TabelleParatia() {
  return risultati_prova::Scritto(
      [](RelazioneQOR& r) {
        r.StampaFlessionePali();
        r.StampaTaglioPali();
      },
      false);
}

TEST_P(VerificheMuro, NoDocumentGivesAStemVerdictFromBeforeAnEditOfWhatItRead) {
  const std::vector<Caso> casi = Casi();
  ASSERT_GT(casi.size(), 20u);
  int provati = 0;
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& caso = casi[i];
    SCOPED_TRACE(caso.nome);
    Ripristina();
    const std::vector<FERRO_MURO> ferri = FerriMuro;
    const MATERIALI materiali = ::Materiali;
    const TABELLA_ACCIAI acciai = TabellaAcciai;
    METODO_VERIFICA metodo = MetodoVerifica;
    const ARMATURA_PARATIA paratia = ArmaturaParatia;
    const double richiestoPrima = MetodoVerifica.coeffSezione;
    Esito e;
    e.memorizzate = SezioniMuro();
    caso.fai();
    QApplication::processEvents();
    ++provati;
    e.richiesto = MetodoVerifica.coeffSezione;
    metodo.coeffSezione = e.richiesto;
    // γM0 is the factor of steel sections: the stem, of reinforced
    // concrete, reads none.
    metodo.gammaM0 = MetodoVerifica.gammaM0;
    e.tutto = MaterialiLettiCambiati(materiali, acciai) || !(MetodoVerifica == metodo);
    e.toccati = LivelliToccati(ferri, e.memorizzate);
    const bool fattore = !e.tutto && e.richiesto != richiestoPrima;
    Problemi p;
    Finestra(e, p);
    Relazione(e, p);
    Disegno(e, fattore, p);
    Errori(e, fattore, erroriMemorizzati_, p);
    // Where the edit took the analysis away, the stem's records went with it.
    if (!fattore && Lavoro.risultati) Tenute(e, erroriMemorizzati_, p);
    const bool diMateriali = caso.nome.rfind("materials ", 0) == 0 || caso.nome.rfind("steel ", 0) == 0;
    if (diMateriali && ::Materiali == materiali && TabellaAcciai == acciai) p.push_back("the edit changed no material");
    if (!(ArmaturaParatia == paratia)) {
      const std::string dopo = TabelleParatia();
      EseguiComando(Comando::VerificaArmature);
      if (TabelleParatia() != dopo) p.push_back("the wall's checks were not run again with its bars");
    }
    for (const std::string& x : p) ADD_FAILURE() << x;
  }
  EXPECT_GT(provati, 0);
  Ripristina();
}

INSTANTIATE_TEST_SUITE_P(Parti, VerificheMuro, ::testing::Range(0, kParti));

class Scenario : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    AvviaMuro();
  }
};

// As a user tries it on the tests' stem wall: both vertical bar groups of
// the stem deleted in "Elenco ferri", "Verifica armature", the project
// saved and opened again. The stem's window and the report give no factor,
// bar area or resistance the deleted bars gave; the report says why; the
// file still holds the records the engine stored.
TEST_F(Scenario, StemBarsDeletedCheckedSavedAndReopenedGiveNoVerdictOfTheBarsGone) {
  VerificheMuroDelModello();
  const std::vector<SezioneMuro> memorizzate = SezioniMuro();
  ApriCompagna(Compagna::ElencoFerri, {});
  for (bool tolto = true; tolto;) {
    tolto = false;
    const std::vector<int>& indici = frmElencoFerri->Indici();
    for (std::size_t r = 0; r < indici.size() && !tolto; ++r) {
      const std::int32_t s = FerriMuro[std::size_t(indici[r])].sagoma;
      if (s != 2 && s != 3) continue;
      frmElencoFerri->findChild<ZUGrid*>()->SetCurrentDataRow(int(r + 1));
      kit::Click(frmElencoFerri->findChild<QPushButton*>("btdel"));
      tolto = true;
    }
  }
  for (const FERRO_MURO& f : FerriMuro) ASSERT_TRUE(f.sagoma != 2 && f.sagoma != 3);
  finestra->Esegui(Comando::VerificaArmature);
  const std::string zuq = SalvaProgetto("muro");
  ASSERT_TRUE(ApriProgetto(*finestra, zuq));
  QApplication::processEvents();
  Esito e;
  e.memorizzate = memorizzate;
  for (const SezioneMuro& s : memorizzate)
    if (s.nodo > 0) e.toccati.insert(s.cm);
  Problemi p;
  Finestra(e, p);
  Relazione(e, p);
  for (const std::string& x : p) ADD_FAILURE() << x;
  // The records as stored are still the file's, whatever the model reads.
  for (const SezioneMuro& s : memorizzate) {
    SCOPED_TRACE(std::to_string(s.passo) + " " + std::to_string(s.nodo));
    EXPECT_TRUE(std::isnan(RisVerifiche[std::size_t(s.passo)][std::size_t(s.nodo)].FsFlessione) || s.nodo == 0);
  }
  EXPECT_EQ(Archivio.verifiche.muro.memorizzate.size(), NumeroPassiMemorizzati());
  for (const SezioneMuro& s : memorizzate)
    EXPECT_EQ(Archivio.verifiche.muro.memorizzate[std::size_t(s.passo)][std::size_t(s.nodo)], s.v);
}


// The legend says why the stem reads "--": a basis that could not be read
// names no change of the bars or materials; a bar changed does.
TEST_F(Scenario, TheLegendSaysWhyTheStemReadsNotComputed) {
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  AggiungiFerriMuro();
  VerificheMuroDelModello();
  const auto legenda = [] {
    return capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaLegendaFlessionePali(); }, false);
  };
  const std::string nulla = legenda();
  EXPECT_EQ(nulla.find("(--)"), std::string::npos) << nulla;
  ASSERT_TRUE(BaseVerificheMuroIgnota());
  const std::string ignota = legenda();
  EXPECT_NE(ignota.find("Non è stato possibile leggere"), std::string::npos) << ignota;
  EXPECT_EQ(ignota.find("materiali attuali"), std::string::npos) << ignota;

  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  AggiungiFerriMuro();
  VerificheMuroDelModello();
  // A vertical bar of the stem, which its sections read.
  const auto verticale = std::find_if(FerriMuro.begin(), FerriMuro.end(),
                                      [](const FERRO_MURO& f) { return f.sagoma == 2 || f.sagoma == 3; });
  ASSERT_NE(verticale, FerriMuro.end());
  RimuoviFerroMuro(int(verticale - FerriMuro.begin()));
  const std::string cambiata = legenda();
  EXPECT_NE(cambiata.find("materiali attuali"), std::string::npos) << cambiata;
  EXPECT_EQ(cambiata.find("Non è stato possibile leggere"), std::string::npos) << cambiata;
}

// The stem's crack widths come with the stored results as its section
// checks do. A short bar up the uphill face deleted: at every level it
// crossed the crack window, the report's stem table, the critical section
// and the crack picture give no width and no verdict; elsewhere each reads
// the width stored; the stored records stay as they were.
TEST_F(Scenario, AStemBarDeletedLeavesNoCrackWidthWhereItCrossed) {
  // Service phases judged by the frequent limit.
  OpzioniAnalisi.limitiSLE = SLE_FREQUENTE;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_ESE;
  FERRO_MURO corto = FerroMontanteProva();
  // Hooked inwards: the stem's face is 3 cm beyond the bar.
  corto.vertici[1] = {17, -120};
  corto.vertici[2] = {0, -120};
  corto.vertici[3] = corto.vertici[4] = corto.vertici[1];
  ASSERT_FALSE(AggiungiFerroMuroCostruibile(corto));
  const std::vector<SezioneMuro> sezioni = SezioniMuro();
  // Widths falling down the stem, the top one least: the worst lies where
  // the bar ran. The wall's sections below barely crack.
  const auto apertura = [](int nodo, bool muro) { return !muro ? 0.02 : nodo == 0 ? 0.01 : 0.5 - 0.01 * nodo; };
  std::set<std::pair<int, int>> delMuro;
  for (const SezioneMuro& s : sezioni) delMuro.insert({s.passo, s.nodo});
  RisFessurazione.assign(PassiAnalisi.size(), {});
  RisDettaglioFessurazione.assign(PassiAnalisi.size(), {});
  for (int k = 0; k < int(PassiAnalisi.size()); ++k)
    for (int j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
      RISULTATO_FESSURE f;
      f.Y = RisSollecitazioni[std::size_t(k)][std::size_t(j)].Y;
      f.calcolato = 1;
      f.sr = 150;
      f.epsSm = 0.001;
      f.wk = apertura(j, delMuro.count({k, j}) != 0);
      RisFessurazione[std::size_t(k)].push_back(f);
      DATI_FESSURAZIONE d;
      d.azioniFessurazione.y = 1000;
      RisDettaglioFessurazione[std::size_t(k)].push_back(d);
    }
  VerificheMuroDelModello();
  const std::vector<std::vector<RISULTATO_FESSURE>> memorizzate = RisFessurazione;
  const std::vector<FERRO_MURO> prima = FerriMuro;
  RimuoviFerroMuro(int(FerriMuro.size()) - 1);
  const std::set<int> toccati = LivelliToccati(prima, sezioni);
  ASSERT_FALSE(toccati.empty());
  EXPECT_EQ(RisFessurazione, memorizzate);
  int confronti = 0;
  int righe = 0;
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1));
    // The worst width of a section the edit left alone.
    int critica = -1;
    for (const SezioneMuro& s : sezioni)
      if (s.passo == k && !toccati.count(s.cm) && (critica < 0 || apertura(s.nodo, true) > apertura(critica, true)))
        critica = s.nodo;
    const std::optional<NodoPasso> trovata = FindSezioneMinima(1, k, nullptr);
    if (!trovata) continue;
    ++confronti;
    EXPECT_EQ(trovata->nodo, critica) << "critical stem section";
    TfrmRisFessurazione w(nullptr);
    w.Passo = k;
    w.SetPasso();
    EXPECT_EQ(w.NodoMuro, critica);
    const std::string rtf = risultati_prova::Scritto([k](RelazioneQOR& r) { r.StampaFessurazioneMuro(k); }, false);
    std::map<int, std::string> tabella;
    for (const std::vector<std::string>& riga : risultati_prova::Corpo(rtf))
      if (riga.size() == 8 && !std::isnan(Numero(riga[1]))) tabella[Livello(Numero(riga[1]))] = riga[7];
    TfrmGrafica* g = frmGrafica.Get();
    ASSERT_TRUE(g);
    g->AggiornaStatoComandi();
    const std::optional<Impegno> impegno = ImpegnoMuro(*g, k, IMPEGNO_FESSURAZIONE);
    ASSERT_TRUE(impegno);
    for (const SezioneMuro& s : sezioni) {
      if (s.passo != k) continue;
      const bool toccata = toccati.count(s.cm) != 0;
      const double wk = apertura(s.nodo, true);
      const std::string dove = "at " + std::to_string(s.cm) + " cm";
      const std::string finestra = w.ZUGrid1->CellText(10, s.nodo + 1).toStdString();
      EXPECT_EQ(Trattini(finestra), toccata) << "window " << dove << ": " << finestra;
      if (!toccata) {
        EXPECT_NEAR(Numero(finestra), wk, 1e-3) << "window " << dove;
      }
      const auto riga = tabella.find(s.cm);
      if (riga != tabella.end()) {
        ++righe;
        EXPECT_EQ(Trattini(riga->second), toccata) << "report " << dove << ": " << riga->second;
        if (!toccata) {
          EXPECT_NEAR(Numero(riga->second), wk, 1e-3) << "report " << dove;
        }
      }
      if (s.nodo == 0) continue;
      EXPECT_EQ(impegno->BarraA(s.cm).barra, !toccata) << "picture " << dove;
    }
    // The wall's sections read as stored.
    const int piede = PassiAnalisi[std::size_t(k)].NumeroNodi;
    EXPECT_NEAR(Numero(w.ZUGrid1->CellText(10, piede).toStdString()), 0.02, 1e-3) << "the wall's last section";
  }
  EXPECT_GT(confronti, 0) << "no step's stem cracks were judged";
  EXPECT_GT(righe, 0) << "no stem crack table in the report";
}

}  // namespace test_VerificheMuroMemorizzate
