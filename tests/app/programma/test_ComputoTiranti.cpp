// The anchors in the bill of quantities, on every wall type, with rows of
// strands, of rods, of tubes and of strands and rods together, and every
// field of the anchor-type dialog at the limits it declares and at the
// limits the hole sets (the tendon filling it, the bond's expansion at 1),
// stored in the project and opened: each anchor quantity the chapter
// prints (count, drilling, grout, sheaths, steel, price a metre, the
// anchors' cost and their share of the work's total) is the recomputation
// below from the model's lists, count x length x section; or "--" where
// the type cannot be built: its grout, steel and price for a tendon that
// does not fit its hole, its grout and price for a bond narrower than it.

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_ComputoTiranti {

constexpr double kPi = std::numbers::pi;
constexpr double kPeso = 7850.0;  // kg/m3

// The tendons the project's two anchor types are given.
enum class Tendini { Trefoli, Tondini, Tubolari, Misti };
constexpr Tendini kTendini[] = {Tendini::Trefoli, Tendini::Tondini, Tendini::Tubolari, Tendini::Misti};
const char* Nome(Tendini t) {
  switch (t) {
    case Tendini::Trefoli: return "strands";
    case Tendini::Tondini: return "rods";
    case Tendini::Tubolari: return "tubes";
    default: return "strands and rods";
  }
}

// The tests' types (strands, rods D32) made of one kind; the mixture as
// they are.
void DaiTendini(Tendini t) {
  for (std::int32_t k = 0; k < TipiTiranti.Count(); ++k) {
    cTipoTirante& tipo = TipiTiranti[k];
    switch (t) {
      case Tendini::Trefoli: tipo.tipo = TIRANTE_ATTIVO_TREFOLI; break;
      case Tendini::Tondini: tipo.tipo = TIRANTE_PASSIVO_TONDINI; break;
      case Tendini::Tubolari: tipo.tipo = TIRANTE_PASSIVO_TUBOLARE; break;
      default: break;
    }
    tipo.CalcolaArea();
  }
}

// ---- the values -------------------------------------------------------------------

// One value given to type `tipo`, and its name.
struct Valore {
  std::string nome;
  std::int32_t tipo = 0;
  std::function<void()> imposta;
};

// The type's numeric fields the user can type on the dialog's first page,
// where the tendon and the hole are, each at its least and greatest value
// as typed (to the decimals its unit shows, rounded inwards), written as
// the dialog writes them.
std::vector<Valore> LimitiDichiarati(std::int32_t tipo) {
  std::vector<Valore> valori;
  auto* d = new TfrmTipoTirante(nullptr, &TipiTiranti[tipo]);
  kit::Show(*d);
  d->Pages()->setCurrentIndex(0);
  for (TZUEdit* e : d->findChildren<TZUEdit*>()) {
    if (e->Vtype() == TSTRING || e->Vtype() == TCHARP || !e->isVisible() || !e->isEnabled()) continue;
    int decimali = 0;
    const double fattore = GetUnitFactor(e->VUnita(), e->VNumDec(), &decimali);
    if (e->Vtype() == TINT) decimali = 0;
    const double scala = std::pow(10.0, decimali);
    const std::string campo = e->objectName().toStdString();
    for (bool massimo : {false, true}) {
      const double v = massimo ? std::floor(e->VMassimo() / fattore * scala + 1e-9) / scala
                               : std::ceil(e->VMinimo() / fattore * scala - 1e-9) / scala;
      const QString testo = QString::number(v, 'f', decimali);
      valori.push_back({campo + (massimo ? " max " : " min ") + testo.toStdString(), tipo, [tipo, campo, testo] {
                          QPointer<TfrmTipoTirante> f = new TfrmTipoTirante(nullptr, &TipiTiranti[tipo]);
                          kit::Show(*f);
                          TZUEdit* campoEdit = f->Edit(campo);
                          kit::Type(campoEdit, testo);
                          kit::Leave(campoEdit);
                          if (f) f->Discard();
                          if (f) f->deleteLater();
                          QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        }});
    }
  }
  d->Discard();
  d->deleteLater();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return valori;
}

// The hole (cm) the type's tendon fills: strands by their sections, up to
// six rods round the axis touching each other and more by their sections,
// a tube by its outer diameter.
double Ingombro(const cTipoTirante& t) {
  switch (t.tipo) {
    case TIRANTE_ATTIVO_TREFOLI: return std::sqrt(4 * t.nTrefoli * t.areaTrefolo / kPi);
    case TIRANTE_PASSIVO_TONDINI: {
      const int n = std::max(t.nTondini, 1);
      const double d = t.diametroTondini / 10;
      return n == 1 ? d : n <= 6 ? d + d / std::sin(kPi / n) : d * std::sqrt(double(n));
    }
    default: return t.diametroTubolare / 10;
  }
}

// The limits the hole sets: drilled just as wide as the tendon, and a
// little wider; the bond expanded just under once, and once.
std::vector<Valore> LimitiGeometrici(std::int32_t tipo) {
  std::vector<Valore> valori;
  for (double f : {1.0, 1.001})
    valori.push_back({"hole x " + FormatF("%.3f", f) + " of the tendon", tipo,
                      [tipo, f] { TipiTiranti[tipo].diametroPerforazione = Ingombro(TipiTiranti[tipo]) * f; }});
  for (double a : {0.999, 1.0})
    valori.push_back({"expansion " + FormatF("%.3f", a), tipo, [tipo, a] { TipiTiranti[tipo].coeffEspansione = a; }});
  return valori;
}

// ---- the recomputation --------------------------------------------------------------

// The bill's anchors by hand from the rows, their types and the stored
// results. NaN: none can be given.
struct Atteso {
  double numero = 0;
  double perforazione = 0, malta = 0, guaine = 0, acciaio = 0;
  double prezzo = 0;  // a metre, whole euro
  double prezzoGuaine = 0, prezzoAcciaio = 0;  // euro a metre of sheath, a kg of steel
  double costo = 0;   // price x drilling
  bool attivi = false, passivi = false;
};

double Cerchio(double d) { return kPi / 4 * d * d; }

// Steel section (m2) of one passive tendon.
double Sezione(const cTipoTirante& t) {
  if (t.tipo == TIRANTE_PASSIVO_TONDINI) return t.nTondini * Cerchio(t.diametroTondini / 1000);
  return Cerchio(t.diametroTubolare / 1000) - Cerchio((t.diametroTubolare - 2 * t.spessoreTubolare) / 1000);
}

// What the oracle of buildable sections finds wrong with the anchor types,
// and whether it finds a row whose anchors cannot be drilled as given.
struct Rifiuti {
  bool tendine = false, espansione = false, fila = false;
};
Rifiuti RifiutiTipi() {
  Rifiuti r;
  for (const sezioni_prova::Difetto& d : sezioni_prova::Difetti()) {
    r.fila = r.fila || d.parte == sezioni_prova::Parte::FilaTiranti;
    if (d.parte != sezioni_prova::Parte::Tirante || !d.quantita) continue;
    (d.testo == "a bond narrower than its hole" ? r.espansione : r.tendine) = true;
  }
  return r;
}

Atteso Ricalcola() {
  Atteso a;
  const Rifiuti rifiuti = RifiutiTipi();
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const FILE_TIRANTI& f = FileTiranti[i];
    a.numero += f.nTiranti;
    const cTipoTirante& t = TipiTiranti[f.tipo];
    const bool attivo = t.tipo == TIRANTE_ATTIVO_TREFOLI;
    (attivo ? a.attivi : a.passivi) = true;
    double lt = f.lunghezza, lb = f.fondazione;
    if (t.calcolo != TIRANTE_VERIFICA) {
      // A designed row is as long as the stored design; none without it.
      if (!Lavoro.risultati || std::size_t(i) >= RisTiranti.size()) continue;
      lt = RisTiranti[std::size_t(i)].valori[1];
      lb = RisTiranti[std::size_t(i)].valori[0];
    }
    const double D = t.diametroPerforazione / 100;
    a.perforazione += f.nTiranti * lt;
    a.malta += f.nTiranti * (Cerchio(D) * (lt - lb) + Cerchio(D * t.coeffEspansione) * lb);
    (attivo ? a.guaine : a.acciaio) += f.nTiranti * lt * (attivo ? 1.0 : Sezione(t) * kPeso);
  }
  const double nan = std::nan("");
  if (rifiuti.tendine || rifiuti.fila) a.acciaio = a.guaine = nan;
  if (rifiuti.tendine || rifiuti.espansione || rifiuti.fila) a.malta = nan;
  // Anchors drilled on each other, or of no length, are neither counted nor drilled.
  if (rifiuti.fila) a.numero = a.perforazione = nan;
  const PREZZI& p = Prezzi;
  // The sheaths by the metre at their price; the rods' and tubes' steel by
  // the kg, at the one tendon price when no strands stand beside them, else
  // at the bars' price.
  a.prezzoGuaine = p.prezzoGuainaTrefoli;
  a.prezzoAcciaio = a.attivi && a.passivi ? p.prezzoTondini : p.prezzoGuainaTrefoli;
  const double tendini = (a.attivi ? a.guaine * a.prezzoGuaine : 0) + (a.passivi ? a.acciaio * a.prezzoAcciaio : 0);
  a.prezzo = a.perforazione > 0 ? std::floor(a.malta / a.perforazione * p.prezzoMalta + tendini / a.perforazione +
                                             p.prezzoPerforazioneTiranti + 0.5)
                                : 0;
  if (!std::isfinite(a.malta + a.acciaio + a.guaine)) a.prezzo = nan;
  a.costo = a.prezzo * a.perforazione;
  return a;
}

// ---- the chapter ---------------------------------------------------------------------

// The number ending the chapter's line that starts with `etichetta`, as
// printed ("--" NaN); nullopt when there is no such line.
std::optional<double> Cifra(const std::string& computo, const std::string& etichetta) {
  const std::size_t da = computo.find("\n" + etichetta);
  if (da == std::string::npos) return std::nullopt;
  const std::size_t fine = computo.find('\n', da + 1);
  const std::string riga = computo.substr(da + 1, fine - da - 1);
  const std::string testo = riga.substr(riga.rfind('\t') + 1);
  if (testo.find("--") != std::string::npos) return std::nan("");
  std::string cifre;
  for (char c : testo)
    if ((c >= '0' && c <= '9') || c == '-') cifre += c;
    else if (c == '.' || c == ',') cifre += '.';  // the locale's decimal separator; no grouping is printed
  return cifre.empty() ? std::nan("") : std::stod(cifre);
}

// The cost of the wall's parts other than the anchors, as printed.
double AltriCosti(const std::string& computo) {
  double s = 0;
  for (const char* etichetta : {"Costo totale pali della paratia\t", "Costo totale paratia\t", "Costo totale muro in testa\t",
                                "Costo cordoli\t"})
    if (const std::optional<double> v = Cifra(computo, etichetta)) s += *v;
  return s;
}

// The lines of the chapter that differ from the recomputation, one each.
std::vector<std::string> Scarti(const std::string& computo, const Atteso& a) {
  std::vector<std::string> scarti;
  auto confronta = [&](const std::string& etichetta, double atteso, double tolleranza) {
    const std::optional<double> letto = Cifra(computo, etichetta);
    const bool uguali = letto && (std::isnan(atteso) ? std::isnan(*letto) : std::fabs(*letto - atteso) <= tolleranza);
    if (!uguali)
      scarti.push_back(etichetta + ": " + (letto ? FormatF("%.3f", *letto) : std::string("no line")) + " for " +
                       FormatF("%.3f", atteso));
  };
  confronta("Numero totale tiranti\t", a.numero, 0);
  confronta("Lunghezza complessiva di perforazione\t", a.perforazione, 0.006);
  confronta("Quantità malta tiranti\t", a.malta, 0.006);
  if (a.attivi) confronta("Guaine\t", a.guaine, 0.006);
  if (a.passivi) confronta("Quantità acciaio tiranti\t", a.acciaio, 0.006 + 1e-9 * a.acciaio);
  if (a.attivi) confronta("Prezzo guaina+trefoli \t", a.prezzoGuaine, 0.006);
  if (a.passivi) confronta("Prezzo acciaio \t", a.prezzoAcciaio, 0.006);
  confronta("Prezzo tirante per metro lineare ", a.prezzo, 0);
  confronta("Costo complessivo tiranti ", std::floor(a.costo + 0.5), 0);
  confronta("Costo totale tiranti\t", a.costo, 0.006);
  // The anchors' share of the total: the total less the other parts.
  const std::optional<double> totale = Cifra(computo, "Costo totale dell'opera\t");
  const double quota = totale ? *totale - AltriCosti(computo) : std::nan("");
  if (std::isnan(a.costo) != std::isnan(quota) || std::fabs(quota - a.costo) > 0.03)
    scarti.push_back("the total's share of the anchors: " + FormatF("%.2f", quota) + " for " + FormatF("%.2f", a.costo));
  return scarti;
}

std::string Computo() {
  return capitoli_prova::Testo([](RelazioneQOR& r) { r.ScriviComputo(); }, false);
}

const char* NomeParete(TipoProva t) {
  static const char* const kNomi[] = {"piles", "staggered piles", "micropiles", "diaphragm",
                                      "steel",  "T panels",        "generic",    "piles under a stem"};
  return kNomi[static_cast<int>(t)];
}

// Every wall type, tendon and value, stored and opened.
class ComputoTiranti : public ::testing::TestWithParam<int> {};

TEST_P(ComputoTiranti, EveryAnchorQuantityIsCountTimesLengthTimesSectionOrDashes) {
  int casi = 0, guasti = 0;
  std::size_t coppia = 0;
  for (TipoProva parete : kTipiProva)
    for (Tendini tendini : kTendini) {
      if (!NellaParte(coppia++, GetParam())) continue;
      ParatiaProva progetto(parete);
      DaiTendini(tendini);
      std::vector<Valore> valori;
      for (std::int32_t k = 0; k < TipiTiranti.Count(); ++k) {
        for (Valore& v : LimitiDichiarati(k)) valori.push_back(std::move(v));
        for (Valore& v : LimitiGeometrici(k)) valori.push_back(std::move(v));
      }
      for (const Valore& v : valori) {
        CostruisciParatiaProva({.tipo = parete});
        DaiTendini(tendini);
        v.imposta();
        const ParatiaRiaperta r = SalvaERiapriParatiaProva();
        ASSERT_TRUE(r.salvato && r.letto) << v.nome;
        ++casi;
        const std::vector<std::string> s = Scarti(Computo(), Ricalcola());
        if (s.empty()) continue;
        ++guasti;
        std::string testo;
        for (const std::string& x : s) testo += "\n  " + x;
        ADD_FAILURE() << NomeParete(parete) << ", " << Nome(tendini) << ", type " << v.tipo + 1 << " "
                      << v.nome << ":" << testo;
      }
    }
  std::cout << "[ sweep ] anchors in the bill: " << casi << " cases, " << guasti << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, ComputoTiranti, ::testing::Range(0, kParti));

}  // namespace test_ComputoTiranti
