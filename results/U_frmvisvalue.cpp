#include "results/U_frmvisvalue.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <cmath>
#include <optional>

#include "controls/Zu_segueunita.h"
#include "drawing/NodoAQuota.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/TerrenoProgetto.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_stratigrafia.h"
#include "results/AgganciRisultati.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmVisValue> frmVisValue;

namespace {

constexpr int kAltiValori[10] = {4, 25, 46, 66, 87, 108, 129, 149, 171, 191};

FormSpec SpecVisValue() {
  return {.name = "frmVisValue",
          .caption = {"frmVisValue", "frmVisValue"},
          .kind = kDataWindow,
          .size = QSize(189, 211),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// literal + value in the unit + " " + the unit's symbol; "---" for a value
// that is not stored.
std::string Linea(const std::string& testo, std::optional<double> v, TipoUnita u, int decimali) {
  if (!v) return testo + kNonApplicabile;
  return testo + FormatInUnit(*v, u, decimali) + " " + UnitSymbol(u);
}

// The nodes of step k, as many as both the step and its records hold.
int NodiPasso(std::int32_t k) {
  const PASSO_ANALISI* p = GetPasso(k);
  if (!p || std::size_t(k) >= RisSollecitazioni.size()) return 0;
  return std::min<int>(p->NumeroNodi, int(RisSollecitazioni[std::size_t(k)].size()));
}

// The largest value in size over the examined steps, with its step and the
// level (m) of the node it was read at; no step while none was above 0.
struct Massimo {
  double valore = 0;
  std::optional<std::int32_t> passo;
  double quota = 0;
};

void Tieni(Massimo& x, double v, std::int32_t k, double quota) {
  if (std::fabs(v) > std::fabs(x.valore)) x = {v, k, quota};
}

}  // namespace

TfrmVisValue::TfrmVisValue(QWidget* owner, std::int32_t vista, std::int32_t passo)
    : TZUForm(owner, SpecVisValue()), Vista(vista), Passo(passo) {
  Build({{.name = "Panel", .kind = kCustomRow, .make = [this](QWidget* parent) {
            Panel = new QFrame(parent);
            Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Panel->setMinimumSize(189, 140);
            ColoraSfondo(Panel, 15400917);
            for (int i = 0; i < 10; ++i) {
              auto* l = new QLabel(Panel);
              l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
              l->setGeometry(6, kAltiValori[i], 240, 18);
              righe[std::size_t(i)] = l;
            }
            return Panel;
          }}});
  // The panel is the whole client area, as tall as the view's lines.
  if (layout()) layout()->setContentsMargins(0, 0, 0, 0);
  struct Aspetto {
    int altezza;
    Texts titolo;
  };
  std::optional<Aspetto> a;
  if (vista == VISTA_SOLLECITAZIONI) a = Aspetto{150, {"Sollecitazioni", "Stress state"}};
  if (vista == VISTA_PRESSIONI || vista == VISTA_SPINTE) a = Aspetto{202, {"Pressioni terreno", "Pressure"}};
  if (vista == VISTA_DEFORMATA) a = Aspetto{140, {"Spostamenti paratia", "Displacement"}};
  // Room for the panel's frame below the last line.
  Panel->setMinimumHeight((a ? a->altezza : 211) + 4);
  resize(width(), (a ? a->altezza : 211) + 4);
  if (a) setWindowTitle(QString::fromStdString(Text(a->titolo)));
  // Closing ends the graphics window's read-out mode, whoever closes it.
  connect(this, &TZUForm::Closed, this, [] {
    if (PassoGrafica* g = GetPassoGrafica(); g && g->Aperta()) g->FineLettura();
  });
  Pulisci();
  // The lines are in display units: a switch rewrites them for the same point.
  SegueUnita(this, [this] { Rileggi(); });
}

void TfrmVisValue::Pulisci() {
  for (QLabel* l : righe) l->clear();
  lettura_ = Lettura::Nessuna;
}

void TfrmVisValue::Rileggi() {
  if (lettura_ == Lettura::Striscia) MostraStriscia();
  if (lettura_ != Lettura::Punto) return;
  if (Vista == VISTA_SOLLECITAZIONI) MostraSollecitazioni();
  if (Vista == VISTA_PRESSIONI || Vista == VISTA_SPINTE) MostraPressioni();
  if (Vista == VISTA_DEFORMATA) MostraSpostamenti();
}

void TfrmVisValue::Scrivi(int riga, const std::string& testo) { ImpostaTesto(righe[std::size_t(riga - 1)], testo); }

std::int32_t TfrmVisValue::PrimoPasso() const { return Inviluppo ? 0 : Passo; }
std::int32_t TfrmVisValue::UltimoPasso() const { return Inviluppo ? NumeroPassi() - 1 : Passo; }

std::string TfrmVisValue::ParolaPasso() const { return PassiPerFasi() ? Text({"Fase", "Phase"}) : "Comb"; }

void TfrmVisValue::SetPunto(std::int32_t passo, TPoint punto, std::int32_t inviluppo) {
  Passo = passo;
  Inviluppo = inviluppo;
  X = punto.x;
  Y = punto.y;
  lettura_ = Lettura::Punto;
  Rileggi();
}

void TfrmVisValue::SetStriscia(std::int32_t passo, std::int32_t insieme, std::int32_t striscia) {
  Passo = passo;
  Insieme = insieme;
  Striscia = striscia;
  lettura_ = Lettura::Striscia;
  MostraStriscia();
}

std::string TfrmVisValue::RigaPasso(const std::string& etichetta, std::optional<std::int32_t> passo) const {
  return ParolaPasso() + etichetta + " = " + (passo ? std::to_string(*passo + 1) : std::string(kNonApplicabile));
}

void TfrmVisValue::MostraSollecitazioni() {
  Panel->setToolTip(QString::fromStdString(Text({"Sollecitazioni a metro di paratia", "Stress state for one meter"})));
  const double d = -Y;
  Massimo m, n, t;
  std::optional<double> primo;  // the level under the pointer in the first step with nodes
  for (std::int32_t k = PrimoPasso(); k <= UltimoPasso(); ++k) {
    const int nodi = NodiPasso(k);
    const std::vector<SOLLECITAZIONI_NODO>* s = nodi > 0 ? &RisSollecitazioni[std::size_t(k)] : nullptr;
    if (!s) continue;
    const int i = NodoAQuota(d, nodi, [&](int j) { return (*s)[std::size_t(j)].Y * 100; }, true);
    const SOLLECITAZIONI_NODO& r = (*s)[std::size_t(i)];
    if (!primo) primo = r.Y;
    Tieni(m, r.M, k, r.Y);
    Tieni(n, r.N, k, r.Y);
    Tieni(t, r.T, k, r.Y);
  }
  // A step without nodes, or none at all: nothing to read.
  const auto v = [&](const Massimo& x) { return primo ? std::optional<double>(x.valore) : std::nullopt; };
  // The level of the bending moment's node; the others name theirs where
  // their step's node lies elsewhere.
  const double y = m.passo ? m.quota : primo.value_or(0);
  Scrivi(1, Linea("Y = ", primo ? std::optional<double>(y) : std::nullopt, LUNG1, 2));
  Scrivi(2, Linea("M = ", v(m), MOMENTO, 0));
  if (!Inviluppo) {
    Scrivi(3, Linea("N = ", v(n), FORZA1, 0));
    Scrivi(4, Linea("T = ", v(t), FORZA1, 0));
    return;
  }
  const auto passo = [&](const char* etichetta, const Massimo& x) {
    std::string riga = RigaPasso(etichetta, x.passo);
    if (x.passo && RoundToInt(x.quota, 100) != RoundToInt(y, 100)) riga += ", " + Linea("Y = ", x.quota, LUNG1, 2);
    return riga;
  };
  Scrivi(3, passo("(M)", m));
  Scrivi(4, Linea("N = ", v(n), FORZA1, 0));
  Scrivi(5, passo("(N)", n));
  Scrivi(6, Linea("T = ", v(t), FORZA1, 0));
  Scrivi(7, passo("(T)", t));
}

void TfrmVisValue::MostraPressioni() {
  const double cursore = -Y;
  const bool progetto = Lavoro.tipoProblema == PROBLEMA_PROGETTO;
  std::optional<double> p;
  std::optional<std::int32_t> passoP;
  double d = cursore;
  for (std::int32_t k = PrimoPasso(); k <= UltimoPasso(); ++k) {
    // Each step from the pointer's depth: a query moves it to the point it
    // answers with, and the depth shown is that of the value shown.
    double dk = cursore;
    const std::optional<double> q = progetto ? GetPressioneAQuotaProgetto(k, dk) : GetPressioneAQuotaVerifica(k, dk);
    if (q && (!p || std::fabs(*q) > std::fabs(*p))) {
      p = q;
      passoP = k;
      d = dk;
    }
  }
  // A depth no step could answer for is still shown on the wall.
  d = std::clamp(d, 0.0, double(RoundToInt(Dimensioni.altezzaFuoriTerra + Dimensioni.infissione, 100)));
  // In the envelope the components are those of the step that gave p.
  const PRESSIONI_QUOTA c = GetPressioniAQuota(passoP.value_or(PrimoPasso()), d * 0.01);
  Scrivi(1, Linea("Y = ", d * 0.01, LUNG1, 2));
  Scrivi(2, Linea("p = ", p, PRESS2, 2));
  Scrivi(3, Linea("Pam = ", c.Pam, PRESS2, 2));
  Scrivi(4, Linea("Ppm = ", c.Ppm, PRESS2, 2));
  Scrivi(5, Linea("Pav = ", c.Pav, PRESS2, 2));
  Scrivi(6, Linea("Ppv = ", c.Ppv, PRESS2, 2));
  if (Lavoro.falda && Passo != -1) {
    const IDRAULICA_PASSO* h = IdraulicaGiudicata(Passo);
    // A record stored for a step of no kind, which no check may read, shows
    // "--"; no record at all, no water: 0.
    const bool tolto = !h && Elemento(RisIdraulica, Passo);
    const auto acqua = [&](const auto& punti, std::int32_t n) {
      n = std::clamp<std::int32_t>(n, 0, std::int32_t(punti.size()));
      return n > 0 ? InterpolaTabella(d * 0.01, punti.data(), n) : 0.0;
    };
    const auto pressione = [&](double p) { return tolto ? std::nullopt : std::optional<double>(p); };
    Scrivi(7, Linea("Pwm = ", pressione(h ? acqua(h->Monte, h->NumeroPuntiMonte) : 0.0), PRESS2, 2));
    Scrivi(8, Linea("Pwv = ", pressione(h ? -acqua(h->Valle, h->NumeroPuntiValle) : 0.0), PRESS2, 2));
  }
  if (Inviluppo) Scrivi(3, RigaPasso("", passoP));
}

void TfrmVisValue::MostraSpostamenti() {
  const std::vector<double>& livelli = RisultatiAnalisi.QuoteNodi;
  const int nodo = NodoAQuota(-Y, int(livelli.size()), [&](int j) { return livelli[std::size_t(j)]; });
  const double* livello = Elemento(livelli, nodo);
  Scrivi(1, Linea("Y = ", livello ? std::optional<double>(*livello * 0.01) : std::nullopt, LUNG1, 2));
  const auto u = [&](std::int32_t k) -> std::optional<double> {
    const SPOSTAMENTI_NODO* s = GetRecord(RisSpostamenti, k, nodo);
    return s ? std::optional<double>(s->U) : std::nullopt;
  };
  if (!Inviluppo) {
    const SPOSTAMENTI_NODO* s = GetRecord(RisSpostamenti, Passo, nodo);
    Scrivi(2, Linea("u = ", u(Passo), LUNG2, 5));
    Scrivi(3, Linea("v = ", s ? std::optional<double>(s->V) : std::nullopt, LUNG2, 5));
    return;
  }
  const std::int32_t k = Passo != -1 ? Passo : nodo >= 0 ? FindPassoMax(nodo) : -1;
  if (k != -1) {
    Scrivi(2, Linea("umax = ", u(k), LUNG2, 3));
    Scrivi(3, RigaPasso("", k));
    return;
  }
  // No step moves the node: 0 where some step stored it, else nothing.
  bool memorizzato = false;
  for (std::int32_t i = 0; i < NumeroPassi() && !memorizzato; ++i) memorizzato = u(i).has_value();
  Scrivi(2, Linea("umax = ", memorizzato ? std::optional<double>(0.0) : std::nullopt, LUNG2, 3));
  Scrivi(3, RigaPasso("", std::nullopt));
}

void TfrmVisValue::MostraStriscia() {
  if (Striscia == -1 || Insieme < 0 || Insieme > 1 || !PassoConStabilita(Passo)) return;
  const CERCHIO_CRITICO* c = Elemento(CerchiCritici[std::size_t(Insieme)], Passo);
  const STRISCIA* s = c ? Elemento(c->Strisce, Striscia) : nullptr;
  const cPoint2D* a = c ? Elemento(c->Punti, Striscia) : nullptr;
  const cPoint2D* b = c ? Elemento(c->Punti, Striscia + 1) : nullptr;
  if (!s || !a || !b) return;
  setWindowTitle(QString::fromStdString(Text({"Striscia n° ", "Slice n° "}) + std::to_string(Striscia + 1)));
  const double hm = ((GetQuotaProfilo(a->x) - a->y) + (GetQuotaProfilo(b->x) - b->y)) / 2;
  Scrivi(1, "W = " + FormatInUnit(s->Peso(), FORZA1, 2) + "  Qy = " + FormatInUnit(s->Carichi, FORZA1, 2) +
                " " + UnitSymbol(FORZA1));
  Scrivi(2, Linea("a   =  ", s->AngoloBase * 180 / M_PI, ANGOLI, 2));
  Scrivi(3, Linea("phi =  ", s->Phi, ANGOLI, 2));
  Scrivi(4, Linea("c   =  ", s->Coesione, PRESS1, 3));
  int riga = 5;
  if (Lavoro.falda) Scrivi(riga++, Linea("u   =  ", s->PressioneNeutra / 10000, PRESS1, 3));
  Scrivi(riga++, Linea("Xi  =  ", b->x, LUNG1, 2));
  Scrivi(riga++, Linea("Xf  =  ", a->x, LUNG1, 2));
  Scrivi(riga++, Linea("Hm  =  ", hm, LUNG1, 2));
  if (!Lavoro.falda) Scrivi(8, "");
  if (FileTiranti.Count() > 0) {
    Scrivi(9, Linea("Ctn  =  ", s->TiranteNormale, FORZA1, 2));
    Scrivi(10, Linea("Ctt  =  ", s->TiranteTangenziale, FORZA1, 2));
  }
}
