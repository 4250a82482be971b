#include "results/U_frmsintesirisultati.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <vector>

#include "foundation/Zu_lingua.h"
#include "foundation/Zu_types.h"
#include "controls/Zu_segueunita.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/VerificheMuro.h"
#include "model/U_defcombinazioni.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_trova.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmSintesiRisultati> frmSintesiRisultati;

namespace {

FormSpec SpecSintesi() {
  return {.name = "frmSintesiRisultati",
          .caption = {"Sintesi Risultati", "Summary results"},
          .kind = kDataWindow,
          .help = 607,
          .pages = {{"TabSheet1", {" SPINTA ", "Thrust"}},
                    {"TabSheet2", {"SPOSTAMENTI", "Displacement"}},
                    {"TabSheet3", {" VERIFICHE STRUTTURALI ", "Structural verifications"}}},
          .size = QSize(438, 283),
          .flags = Qt::WindowStaysOnTopHint};
}

// A value with one blank and its unit label.
std::string ConEtichetta(double v, TipoUnita u, int decimali) { return Numero(v, u, decimali) + " " + UnitLabel(u); }

std::string Y() { return "y " + UnitLabel(LUNG1); }

// The service-state captions of rows 1 to 4 by wall type, Italian and
// English; null for a row that stays "---". Rows marked `vecchie` apply
// only under the two older code editions.
struct RigaSLE {
  const char* it;
  const char* en;
  bool vecchie = false;
};
std::array<RigaSLE, 4> RigheSLE(std::int32_t tipo) {
  const RigaSLE tau = {"Tensione tangenziale massima nel cls ", "Concrete maximum shear stress ", true};
  const RigaSLE nessuna = {nullptr, nullptr};
  switch (tipo) {
    case PARATIA_PALI:
      return {{{"Tensione massima nel cls ", "Concrete maximum stress "},
               {"Tensione massima nell'armatura ", "Reinforcement maximum stress "}, tau, nessuna}};
    case PARATIA_MICROPALI:
      // The tube's three stresses, each under its own name: at a section
      // without shear the ideal and the normal stress are one figure.
      return {{{"Tensione ideale nella sezione del tubolare ", "Ideal stress "},
               {"Tensione normale massima nel tubolare ", "Tube maximum normal stress "},
               {"Tensione tangenziale massima nel tubolare ", "Tube maximum shear stress ", true}, nessuna}};
    case PARATIA_SETTO:
    case PARATIA_T:
      return {{{"Tensione massima nel cls ", "Concrete maximum stress "},
               {"Tensione massima nei ferri (lato valle) ", "Reinforcement maximum stress (lato valle) "},
               {"Tensione massima nei ferri (lato monte) ", "Reinforcement maximum stress (lato monte) "}, tau}};
    default:
      return {{{"Tensione di compressione massima ", "Maximum compressive stress "},
               {"Tensione di trazione massima ", "Maximum  stretching stress "},
               {"Tensione ideale ", "Ideal stress "},
               {"Tensione tangenziale massima ", "Maximum shear stress "}}};
  }
}

bool CodiciVecchi() { return Lavoro.normativa < NORMATIVA_NTC2008; }

// The stirrups' stress: the walls with stirrups, under the two older code
// editions, whose checks judge it.
const RigaSLE kStaffe = {"Tensione massima nelle staffe ", "Stirrups maximum stress ", true};
bool ConStaffe(std::int32_t tipo) {
  return CodiciVecchi() && (tipo == PARATIA_PALI || tipo == PARATIA_SETTO || tipo == PARATIA_T);
}

// What the window says beside a verdict when the stem's stored checks no
// longer hold for the model: the verdict is then the wall's alone.
std::string NotaMuro() {
  if (!Tipologia.muro || !VerificheMuroSospese()) return {};
  return InLingua("muro: verifiche non calcolate (armature o materiali cambiati)",
                  "stem wall: checks not computed (bars or materials changed)");
}

// A caption without its trailing blank.
std::string Nome(const char* caption) {
  std::string t = caption;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Which of the four service stresses s0..s3 each row shows (-1 none).
std::array<int, 4> StressePerRiga(std::int32_t tipo) {
  const int tau = CodiciVecchi() ? 3 : -1;
  switch (tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return {0, 1, tau, -1};
    case PARATIA_SETTO:
    case PARATIA_T: return {0, 1, 2, tau};
    default: return {1, 2, 0, 3};
  }
}

// A group box of caption/value rows: `righe` holds the label numbers of
// each row, left to right.
QGroupBox* Riquadro(QWidget* parent, const char* nome, const std::string& titolo, TColor colore,
                    const std::vector<std::vector<int>>& righe) {
  auto* g = new QGroupBox(QString::fromStdString(titolo), parent);
  g->setObjectName(QString::fromUtf8(nome));
  g->setAutoFillBackground(true);
  ColoraSfondo(g, colore);
  auto* griglia = new QGridLayout(g);
  griglia->setHorizontalSpacing(12);
  for (std::size_t r = 0; r < righe.size(); ++r)
    for (std::size_t c = 0; c < righe[r].size(); ++c) {
      auto* l = new QLabel(QString::fromUtf8(kNonApplicabile), g);
      l->setObjectName(QStringLiteral("Label%1").arg(righe[r][c]));
      griglia->addWidget(l, int(r), int(c));
    }
  griglia->setColumnStretch(int(righe.front().size()), 1);
  return g;
}

}  // namespace

TfrmSintesiRisultati::TfrmSintesiRisultati(QWidget* owner) : TZUForm(owner, SpecSintesi()) {
  CreaSchede();
  Didascalie();
  for (QLabel* l : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label\\d+$"))))
    if (l->text() == QString::fromUtf8(kNonApplicabile)) valori_.push_back(l);
  Aggiorna();
  ImpostaInglese();
  Pages()->setCurrentIndex(2);
  SegueUnita(this, [this] {
    Didascalie();
    Aggiorna();
    ImpostaInglese();
  });
}

void TfrmSintesiRisultati::Didascalie() const {
  const std::string forza = UnitLabel(FORZA1);
  const std::pair<int, std::string> didascalie[] = {
      {1, "Spinta massima " + forza}, {2, "Resistenza passiva " + forza}, {3, "Controspinta " + forza},
      {13, "Incremento sismico " + forza}, {17, "Spinta falda " + forza}, {19, Y()}, {7, Y()}, {8, Y()}, {9, Y()},
      {15, Y()}, {21, "U " + UnitLabel(LUNG2)}, {25, "V " + UnitLabel(LUNG2)}, {29, "U " + UnitLabel(LUNG2)},
      {33, "V " + UnitLabel(LUNG2)}, {23, Y()}, {27, Y()}, {31, Y()}, {35, Y()},
      {37, "Ordinata della sezione con fattore di sicurezza minimo"}, {43, "Fattore di sicurezza della sezione"}};
  for (const auto& [n, testo] : didascalie) Scrivi(n, testo);
  const std::array<RigaSLE, 4> sle = RigheSLE(Tipologia.tipo);
  for (int r = 0; r < 4; ++r) {
    const RigaSLE& riga = sle[std::size_t(r)];
    const bool mostrata = riga.it && (!riga.vecchie || CodiciVecchi());
    Scrivi(45 + r, mostrata ? riga.it + UnitLabel(PRESS1) : std::string(kNonApplicabile));
    if (mostrata) Scrivi(53 + r, Y());
  }
  const bool staffe = ConStaffe(Tipologia.tipo);
  Scrivi(66, staffe ? kStaffe.it + UnitLabel(PRESS1) : std::string(kNonApplicabile));
  if (staffe) Scrivi(68, Y());
  Scrivi(70, "Verifica più gravosa");
  // The notes beside the verdicts are blank unless the stem's checks lapse.
  Scrivi(65, "");
  Scrivi(73, "");
}

void TfrmSintesiRisultati::Aggiorna() {
  for (QLabel* l : valori_) l->setText(QString::fromUtf8(kNonApplicabile));
  GroupBox1->setTitle(QString());
  AggiornaSpinte();
  AggiornaSpostamenti();
  AggiornaVerifiche();
  // Once the layouts have taken the new texts.
  QMetaObject::invokeMethod(this, [this] { AdattaAiTesti(); }, Qt::QueuedConnection);
}

void TfrmSintesiRisultati::AdattaAiTesti() {
  // A refresh once left the longer texts it wrote squeezed in the window as
  // it was opened, the governing row and the Help button cut. The layouts
  // keep the hints of the texts the window was opened with: asked afresh,
  // every level measures what it holds now.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (QLayout* l = w->layout()) l->invalidate();
    w->updateGeometry();
  }
  if (QLayout* l = layout()) {
    l->invalidate();
    l->activate();
  }
  const QSize s = size().expandedTo(sizeHint());
  if (s != size()) resize(s);
}

void TfrmSintesiRisultati::CreaSchede() {
  Build({{.name = "Spinta", .kind = kCustomRow, .page = "TabSheet1", .make = [this](QWidget* p) {
            GroupBox1 = Riquadro(p, "GroupBox1", "", 14548957,
                                 {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}});
            return GroupBox1;
          }},
         {.name = "Massimi", .kind = kCustomRow, .page = "TabSheet2", .make = [](QWidget* p) {
            return Riquadro(p, "GroupBox2", " MAX ", 15138815, {{21, 22, 23, 24, 61}, {25, 26, 27, 28, 62}});
          }},
         {.name = "Minimi", .kind = kCustomRow, .page = "TabSheet2", .make = [](QWidget* p) {
            return Riquadro(p, "GroupBox3", " MIN ", 15138815, {{29, 30, 31, 32, 63}, {33, 34, 35, 36, 64}});
          }},
         {.name = "SLU", .kind = kCustomRow, .page = "TabSheet3", .make = [](QWidget* p) {
            return Riquadro(p, "GroupBox4", " SLU ", 16775400, {{37, 38}, {39, 40}, {41, 42}, {43, 44, 65}});
          }},
         {.name = "SLE", .kind = kCustomRow, .page = "TabSheet3", .make = [](QWidget* p) {
            return Riquadro(p, "GroupBox5", " SLE ", 16775400,
                            {{45, 49, 53, 57},
                             {46, 50, 54, 58},
                             {47, 51, 55, 59},
                             {48, 52, 56, 60},
                             {66, 67, 68, 69}});
          }},
         // Below both boxes: the governing check may be an ultimate one.
         {.name = "Governante", .kind = kCustomRow, .page = "TabSheet3", .make = [](QWidget* p) {
            return Riquadro(p, "GroupBox6", "", 16775400, {{70, 71, 72, 73}});
          }}});
}

QLabel* TfrmSintesiRisultati::Etichetta(int n) const {
  return findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
}

void TfrmSintesiRisultati::Scrivi(int n, const std::string& testo) const { ImpostaTesto(Etichetta(n), testo); }

void TfrmSintesiRisultati::AggiornaSpinte() {
  const std::optional<std::int32_t> a = FindPassoSpintaMassima();
  const PASSO_ANALISI* p = a ? GetPasso(*a) : nullptr;
  if (!p) return;
  GroupBox1->setTitle(QString::fromStdString(" combinazione n° " + std::to_string(*a + 1)));
  double statica = 0, incremento = 0, quotaStatica = 0, quotaIncremento = 0;
  p->SplitSpintaSismica(statica, incremento, quotaStatica, quotaIncremento);
  Scrivi(4, ConEtichetta(p->Spinta - p->IncrementoSismico, FORZA1, 0));
  Scrivi(10, ConEtichetta(quotaStatica, LUNG1, 2));
  Scrivi(5, ConEtichetta(p->ResistenzaPassiva, FORZA1, 0));
  Scrivi(11, ConEtichetta(p->QuotaResistenzaPassiva, LUNG1, 2));
  Scrivi(6, ConEtichetta(p->Controspinta, FORZA1, 0));
  Scrivi(12, ConEtichetta(p->QuotaControspinta, LUNG1, 2));
  if (IsPassoConSisma(*a) && OpzioniSisma[1].Influenza == 0) {
    Scrivi(14, Numero(p->IncrementoSismico, FORZA1, 0));
    Scrivi(16, Numero(quotaIncremento, LUNG1, 2));
  }
  if (const std::optional<cPoint2D> acqua = GetSpintaFalda(*a)) {
    Scrivi(18, Numero(acqua->x, FORZA1, 0));
    Scrivi(20, Numero(acqua->y, LUNG1, 2));
  }
}

void TfrmSintesiRisultati::AggiornaSpostamenti() {
  // A design analysis stores no displacements: the tab keeps "---", as it
  // does when no step stores any.
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA || NumeroPassi() == 0) return;
  const RelazioneQOR relazione;
  const std::optional<SPOSTAMENTI_ESTREMI> e = relazione.TrovaSpostamentiEstremi();
  if (!e) return;
  const struct {
    const cPoint3D& e;
    int valore, quota, passo;
  } righe[] = {{e->maxU, 22, 24, 61}, {e->minU, 30, 32, 63}, {e->maxV, 26, 28, 62}, {e->minV, 34, 36, 64}};
  for (const auto& r : righe) {
    Scrivi(r.valore, Numero(r.e.x, LUNG2, 4));
    Scrivi(r.quota, Numero(r.e.y * 0.01, LUNG1, 2));
    Scrivi(r.passo, "comb. n° " + std::to_string(std::int32_t(r.e.z) + 1));
  }
}

void TfrmSintesiRisultati::AggiornaVerifiche() {
  Scrivi(65, "");
  Scrivi(73, "");
  DidascalieUltime(false);
  if (!Lavoro.risultatiArmature || RisVerifiche.empty()) return;
  const RelazioneQOR relazione;
  const VERIFICHE_CRITICHE c = relazione.TrovaVerificheCritiche();
  AggiornaUltime(c);
  AggiornaTensioni(c);
  AggiornaGovernante(c);
}

void TfrmSintesiRisultati::DidascalieUltime(bool taglio) const {
  if (taglio) {
    Scrivi(39, InLingua("Taglio agente\tVEd", "Design shear force VEd"));
    Scrivi(41, InLingua("Taglio resistente\tVRd", "Shear resistance VRd"));
  } else {
    Scrivi(39, InLingua("Momento ultimo\tMu", "Ultimate moment Mu"));
    Scrivi(41, InLingua("Sforzo normale ultimo\tNu", "Ultimate axial force Nu"));
  }
}

void TfrmSintesiRisultati::AggiornaUltime(const VERIFICHE_CRITICHE& c) {
  // The section of the smallest factor of either check, with that check's
  // own figures: Mu and Nu of bending, VEd and VRd of shear as the shear
  // table prints them; a factor that shear gives says so.
  const double richiesto = MetodoVerifica.coeffSezione;
  if (c.GovernaTaglio()) {
    const TAGLIO_CRITICO& t = *c.taglio;
    DidascalieUltime(true);
    Scrivi(38, ConEtichetta(t.y, LUNG1, 2));
    Scrivi(40, ConEtichetta(t.ved, FORZA1, 0));
    Scrivi(42, ConEtichetta(t.vrd, FORZA1, 0));
    Scrivi(44, FormatFattore(t.fs, richiesto) + (English() ? " (shear)" : " (taglio)"));
  } else if (const std::optional<FLESSIONE_CRITICA>& f = c.flessione) {
    Scrivi(38, ConEtichetta(f->y, LUNG1, 2));
    Scrivi(40, ConEtichetta(f->mu, MOMENTO, 0));
    Scrivi(42, ConEtichetta(f->nu, FORZA1, 0));
    Scrivi(44, FormatFattore(f->fs, richiesto));
  }
  if (c.flessione || c.taglio) Scrivi(65, NotaMuro());
}

void TfrmSintesiRisultati::AggiornaTensioni(const VERIFICHE_CRITICHE& c) {
  // A row that no step filled keeps "---".
  const std::int32_t tipo = Tipologia.tipo;
  const std::array<int, 4> righe = StressePerRiga(tipo);
  for (int r = 0; r < 4; ++r) {
    const int i = righe[std::size_t(r)];
    if (i < 0 || !c.tensioni[i]) continue;
    Scrivi(49 + r, Numero(c.tensioni[i]->valore, PRESS1, 2));
    Scrivi(57 + r, Numero(c.tensioni[i]->riferimento, LUNG1, 2));
  }
  if (ConStaffe(tipo) && c.tensioni[4]) {
    Scrivi(67, Numero(c.tensioni[4]->valore, PRESS1, 2));
    Scrivi(69, Numero(c.tensioni[4]->riferimento, LUNG1, 2));
  }
}

void TfrmSintesiRisultati::AggiornaGovernante(const VERIFICHE_CRITICHE& c) {
  // Every check computed offers its factor measured against its own
  // requirement (the section factor for the ultimate checks, 1 for a
  // stress or a crack width under its limit): the smallest governs.
  struct Candidata {
    double misura;
    std::string nome;
    std::string fs;
  };
  std::optional<Candidata> governante;
  const auto offri = [&](double fs, double richiesto, const std::string& nome) {
    if (fs != fs) return;  // not computed, or no crack
    const double misura = fs / (richiesto > 0 ? richiesto : 1.0);
    if (!governante || misura < governante->misura)
      governante = Candidata{misura, nome, "FS = " + FormatFattore(fs, richiesto)};
  };
  const std::string muro = InLingua("Muro: ", "Stem wall: ");
  const auto parte = [&](double y) { return SezioneDelMuro(y) ? muro : std::string(); };
  const double richiesto = MetodoVerifica.coeffSezione;
  if (c.flessione) offri(c.flessione->fs, richiesto, parte(c.flessione->y) + InLingua("Flessione (SLU)", "Bending (ULS)"));
  if (c.taglio) offri(c.taglio->fs, richiesto, parte(c.taglio->y) + InLingua("Taglio (SLU)", "Shear (ULS)"));
  // The stresses as the rows name them, the stem's by the diaphragm's
  // captions, then the stirrups'.
  const std::int32_t tipo = Tipologia.tipo;
  const std::array<int, 4> righe = StressePerRiga(tipo);
  const std::array<RigaSLE, 4> sle = RigheSLE(tipo);
  const auto nome = [](const RigaSLE& r) { return Nome(InLingua(r.it, r.en)); };
  const auto tensione = [&](const std::optional<TENSIONE_RIFERITA>& t, const std::string& n) {
    if (t) offri(t->rapporto, 1.0, n);
  };
  for (int r = 0; r < 4; ++r)
    if (const int i = righe[std::size_t(r)]; i >= 0) tensione(c.tensioni[i], nome(sle[std::size_t(r)]));
  if (ConStaffe(tipo)) tensione(c.tensioni[4], nome(kStaffe));
  if (Tipologia.muro) {
    const std::array<RigaSLE, 4> striscia = RigheSLE(PARATIA_SETTO);
    for (int q = 0; q < 5; ++q) {
      const RigaSLE& riga = q < 4 ? striscia[std::size_t(q)] : kStaffe;
      if (!riga.vecchie || CodiciVecchi()) tensione(c.tensioniMuro[q], muro + nome(riga));
    }
  }
  // A crack width with its limit, as the crack tables print them.
  const auto fessura = [&](const std::optional<FESSURA_CRITICA>& f, const std::string& prefisso) {
    if (!f) return;
    offri(f->fs, 1.0,
          prefisso + InLingua("Apertura fessure wk ", "Crack width wk ") + Numero(f->wk, LUNG3, 3) + " / " +
              Numero(f->limite, LUNG3, 3) + " " + UnitLabel(LUNG3));
  };
  fessura(c.fessure, "");
  fessura(c.fessureMuro, muro);
  if (!governante) return;
  Scrivi(71, governante->nome);
  Scrivi(72, governante->fs);
  Scrivi(73, NotaMuro());
}

void TfrmSintesiRisultati::ImpostaInglese() {
  if (!English()) return;
  const std::string forza = UnitLabel(FORZA1);
  const std::pair<int, std::string> testi[] = {
      {1, "Maximum thrust " + forza}, {2, "Passive resistance " + forza}, {3, "Counterthrust " + forza},
      {13, "Seismic increase " + forza}, {17, "Water pressure " + forza},
      {37, "Ordinate of the section with minimum safety coefficient"}, {43, "Section safety factor"}};
  for (const auto& [n, testo] : testi) Scrivi(n, testo);
  const std::array<RigaSLE, 4> sle = RigheSLE(Tipologia.tipo);
  for (int r = 0; r < 4; ++r) {
    const RigaSLE& riga = sle[std::size_t(r)];
    if (riga.en && (!riga.vecchie || CodiciVecchi())) Scrivi(45 + r, riga.en + UnitLabel(PRESS1));
  }
  if (ConStaffe(Tipologia.tipo)) Scrivi(66, kStaffe.en + UnitLabel(PRESS1));
  Scrivi(70, "Governing check");
}
