// Every value a section's checks, quantities or filing read, on each test
// wall that has it, at the edges of its windows' range and of the geometry,
// arriving every way but typing (typing is test_CampiCostruibili's): the
// project reader, the text import with its anchors and capping beams and
// without, the catalogue's profile behind an import button, and each arrow
// and button of the windows that writes it. The fields come from the
// program's table of section fields (CampiSezioni.h: the wall, generic
// stretches, beams and their bars, strut rows, anchor types and rows, the
// stem with its plinth and its bars), whose ranges are checked here against
// the windows that show them; the ways a value takes are found in the
// program, not listed: the text's token that fills a field, the profile's
// value a button writes, the control that moves a field. The edges include
// where one record meets another (a row's spacing and its holes or its
// struts' width, a plinth or head beam and the pile rows under it), and the
// test walls are made so that each edge lies within the range of every way
// that reaches the field (a head beam whose bars stop fitting within its
// window's 2 to 20, holes as wide as a row window's spacing). The oracle
// lays the sections out itself (SezioniDiProva.h: bars from corner to corner
// at the cover, strands as round bars, elements, holes and beams by where
// they stand), never asking the program's rule:
//  - a value the oracle finds no section can have is refused with a word on
//    the ways that write it, or, read from a file, listed with its error,
//    its checks failed and its quantities "--" (the text import refuses the
//    whole file);
//  - a value a section can have is taken, kept within its window's range by
//    the ways that write it, and, from a file or the text import, told once
//    when it lies outside that range.

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_frecce.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "dialogs/input/U_frmdeftirante.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "dialogs/input/U_frmtrattog.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/CampiSezioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "model/U_importa.h"
#include "model/U_profilato.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "platform/qt/QtDataChange.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_VieDeiValori {

using sezioni_prova::Difetto;
using sezioni_prova::Parte;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- the walls and their fields ---------------------------------------------------

// The records beside the wall's own section a kind's fields are taken from.
enum Parti : unsigned { kParatia = 1, kCordoli = 2, kPuntoni = 4, kTiranti = 8, kMuro = 16 };

// A test wall as a kind of section.
struct Tipo {
  const char* nome;
  TipoProva prova;
  void (*ritocco)();
  unsigned parti = 0;
};

// Steel elements 60 x 40 cm one by one, two rows 0.5 m apart at 0.6 m.
void AcciaioPerElemento() {
  TIPOLOGIA_PARATIA& t = Tipologia;
  t.parametriResistenza = RESISTENZA_UTENTE;
  t.diametro = 60;
  t.altezzaElemento = 40;
  t.interasse = 0.6;
  t.nFile = 2;
  t.interasseFile = 0.5;
  t.CalcolaNumeroPali();
}

// Piles of 60 cm under a head beam 70 x 50 cm with bars of 32 mm: the bars
// that fit a side lie within the reinforcement window's 2 to 20, so its
// arrows reach where they stop fitting.
void CordoloFitto() {
  Tipologia.diametro = 60;
  Tipologia.CalcolaNumeroPali();
  Tipologia.baseCordolo = Cordoli[0].Base = 70;
  Tipologia.altezzaCordolo = Cordoli[0].Altezza = 50;
  ARMATURA_CORDOLO& a = RisCordoli[0];
  a.dv = a.dh = 32;
  a.nv = 4;
  a.nh = 2;
}

// The tests' stem with its bars, on two rows of piles 0.8 m apart that its
// plinth just covers.
void ConFerriMuro() {
  AggiungiFerriMuro(false);
  Tipologia.nFile = 2;
  Tipologia.interasseFile = 0.8;
  Tipologia.CalcolaNumeroPali();
}

// Anchors drilled 60 cm wide, the first type in check mode with tendons of
// kind `primo`, the second of kind `secondo`: a row's spacing meets its
// holes within the row window's 0.5 to 100 m, and the lengths are given.
// The text import holds one kind for every row: each kind first once.
void TirantiLarghi(std::int32_t primo, std::int32_t secondo) {
  TipiTiranti[0].diametroPerforazione = 60;
  TipiTiranti[0].calcolo = TIRANTE_VERIFICA;
  TipiTiranti[0].tipo = primo;
  TipiTiranti[1].tipo = secondo;
  for (cTipoTirante& t : TipiTiranti) t.CalcolaArea();
  for (FILE_TIRANTI& f : FileTiranti) f.CalcolaNumeroTiranti();
}
void TrefoliETubi() { TirantiLarghi(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PASSIVO_TUBOLARE); }
void Tondini() { TirantiLarghi(TIRANTE_PASSIVO_TONDINI, TIRANTE_PASSIVO_TONDINI); }
void Tubi() { TirantiLarghi(TIRANTE_PASSIVO_TUBOLARE, TIRANTE_PASSIVO_TUBOLARE); }

const Tipo kTipi[] = {
    {"Pali", TipoProva::Pali, nullptr, kParatia | kCordoli | kPuntoni | kTiranti},
    {"PaliSfalsati", TipoProva::PaliSfalsati, nullptr, kParatia},
    {"Micropali", TipoProva::Micropali, nullptr, kParatia},
    {"Setto", TipoProva::Setto, nullptr, kParatia},
    {"SezioneT", TipoProva::SezioneT, nullptr, kParatia},
    {"Acciaio", TipoProva::Acciaio, nullptr, kParatia},
    {"AcciaioPerElemento", TipoProva::Acciaio, AcciaioPerElemento, kParatia},
    {"Generica", TipoProva::Generica, nullptr, kParatia},
    {"CordoloFitto", TipoProva::Pali, CordoloFitto, kCordoli},
    {"PaliConMuro", TipoProva::PaliConMuro, ConFerriMuro, kParatia | kMuro},
    {"TirantiLarghi", TipoProva::Pali, TrefoliETubi, kTiranti},
    {"TirantiTondini", TipoProva::Pali, Tondini, kTiranti},
    {"TirantiTubolari", TipoProva::Pali, Tubi, kTiranti},
};

// The tests' wall of kind `k`, with its beams' reinforcement.
void Costruisci(std::size_t k) {
  CostruisciParatiaProva({.tipo = kTipi[k].prova});
  AggiungiArmatureCordoli();
  if (kTipi[k].ritocco) kTipi[k].ritocco();
}

// One field of one record of the project, through the program's table.
struct Campo {
  std::size_t tipo;  // kTipi
  std::string nome;  // "Pali Cordolo n° 2 - Area"
  Parte parte;
  int elemento = -1;  // the beam or the strut row, from 0
  std::string etichetta;  // the table's Italian name, as the out-of-range message gives it
  Intervallo intervallo;
  bool intero = false;
  std::function<double()> leggi;
  std::function<void(double)> scrivi;
  // Values the geometry makes an edge of (touching, one more than fits).
  std::vector<double> geometria;
  // The values it is tried at, on its wall (Valori).
  std::vector<double> valori;
  // Whether the project as it stands reads it (a row's lengths only for a
  // type in check mode): one it does not read is not told out of range.
  std::function<bool()> usato;
};

// The record, when the project has it (a beam's reinforcement comes with
// the results, which an import leaves out).
template <class R>
using Record = std::function<R*()>;

template <class R>
void Aggiungi(std::vector<Campo>& v, std::size_t tipo, const std::string& chi, Parte parte, int elemento,
              const std::vector<CampoSezione<R>>& campi, Record<R> record) {
  for (const CampoSezione<R>& c : campi) {
    if (!c.Usato(*record())) continue;
    const CampoSezione<R>* p = &c;
    v.push_back({tipo, std::string(kTipi[tipo].nome) + " " + chi + c.it, parte, elemento, c.it, c.intervallo,
                 c.Intero(), [p, record] { return record() ? p->Leggi(*record()) : kNaN; },
                 [p, record](double x) {
                   if (record()) p->Scrivi(*record(), x);
                 },
                 {}, {}, [p, record] { return record() && p->Usato(*record()); }});
  }
}

template <class R>
R* Elemento(std::vector<R>& v, std::size_t i) {
  return i < v.size() ? &v[i] : nullptr;
}

// Where bars, elements and beams touch, and one step past it, as this
// test lays them: the corner bars at the cover, each side's bars from
// corner to corner; elements and beams edge to edge.
void Geometria(Campo& c) {
  const std::string& n = c.etichetta;
  if (c.parte == Parte::Cordolo && std::size_t(c.elemento) < RisCordoli.size()) {
    const CORDOLO& k = Cordoli[std::size_t(c.elemento)];
    const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(c.elemento)];
    const double cop = OpzioniArmature.copriferro;
    const double alto = k.Altezza - 2 * cop, largo = k.Base - 2 * cop;  // cm between the corners' centres
    if (n == "Ferri lati verticali") {
      const double piu = std::floor(alto / (a.dv / 10) + 1e-9) + 1;
      c.geometria = {piu, piu + 1};
    } else if (n == "Ferri lati orizzontali") {
      const double piu = std::floor(largo / (a.dh / 10) + 1e-9) - 1;
      c.geometria = {piu, piu + 1};
    } else if (n == "Diametro ferri lati verticali" && a.nv > 1) {
      const double d = std::floor(alto / (a.nv - 1) * 100 + 1e-9) / 10;  // mm, to 0.1
      c.geometria = {d, d + 0.1};
    } else if (n == "Diametro ferri lati orizzontali") {
      const double d = std::floor(largo / (a.nh + 1) * 100 + 1e-9) / 10;
      c.geometria = {d, d + 0.1};
    }
  }
  if (c.parte == Parte::Cordolo && c.elemento > 0 && n == "Posizione cordolo") {
    // Beam 2 just under the head beam, then a centimetre into it.
    const double sotto = Cordoli[0].Quota + Cordoli[0].Altezza / 100 + Cordoli[std::size_t(c.elemento)].Altezza / 200;
    c.geometria = {sotto, sotto - 0.01};
  }
  if (c.parte == Parte::Paratia && c.elemento < 0) {
    const TIPOLOGIA_PARATIA& t = Tipologia;
    // A row's elements side by side; the rows one behind the other.
    if (n == "Interasse") c.geometria = {t.diametro / 100, t.diametro / 100 - 0.001};
    if (n == "Interasse file" && t.tipo == PARATIA_ACCIAIO)
      c.geometria = {t.altezzaElemento / 100, t.altezzaElemento / 100 - 0.001};
    // The rows as wide as the plinth or the concrete head beam over them,
    // then a millimetre wider.
    const bool pali = t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI;
    const double copertura = t.muro ? Muro.larghezzaFondazione * 100 : Cordoli[0].Base;
    if (pali && (t.muro || Cordoli[0].Materiale == CORDOLO_CA)) {
      const double file = (t.nFile - 1) * t.interasseFile * 100;
      if (n == "Diametro o larghezza elemento") c.geometria.insert(c.geometria.end(), {copertura - file, copertura - file + 0.1});
      if (n == "Interasse file" && t.nFile > 1) {
        const double i = (copertura - t.diametro) / (t.nFile - 1) / 100;
        c.geometria.insert(c.geometria.end(), {i, i + 0.001});
      }
    }
  }
  // A concrete head beam as wide as the piles' rows, a millimetre narrower.
  if (c.parte == Parte::Cordolo && c.elemento == 0 && n == "Base") {
    const TIPOLOGIA_PARATIA& t = Tipologia;
    const double file = (t.nFile - 1) * t.interasseFile * 100 + t.diametro;
    c.geometria = {file, file - 0.1};
  }
  // Struts side by side along the row, then on each other.
  if (c.parte == Parte::Puntone && n == "Interasse") {
    const double b = FilePuntoni[std::size_t(c.elemento)].Larghezza / 100;
    c.geometria = {b, b - 0.001};
  }
  // Anchors drilled side by side along the row, then on each other; the
  // bond as long as the anchor, then a millimetre longer.
  if (c.parte == Parte::FilaTiranti) {
    const FILE_TIRANTI& f = FileTiranti[c.elemento];
    if (const cTipoTirante* t = f.GetTipo(); t && n == "Interasse tiranti lungo la fila")
      c.geometria = {t->diametroPerforazione / 100, t->diametroPerforazione / 100 - 0.001};
    if (n == "Lunghezza totale") c.geometria = {f.fondazione, f.fondazione - 0.001};
    if (n == "Lunghezza fondazione") c.geometria = {f.lunghezza, f.lunghezza + 0.001};
  }
  // A type's holes as wide as the spacing of its closest row, then wider.
  if (c.parte == Parte::Tirante && n == "Diametro perforazione") {
    double passo = std::numeric_limits<double>::infinity();
    for (const FILE_TIRANTI& f : FileTiranti)
      if (f.tipo == c.elemento) passo = std::min(passo, f.interasse * 100);
    if (std::isfinite(passo)) c.geometria = {passo, passo + 0.1};
  }
  if (c.parte == Parte::Muro && c.elemento < 0 && n == "Larghezza fondazione") {
    const TIPOLOGIA_PARATIA& t = Tipologia;
    const double file = ((t.nFile - 1) * t.interasseFile * 100 + t.diametro) / 100;
    c.geometria = {file, file - 0.001};
  }
  // A stem bar's count filling the metre, then one more; its diameter
  // filling the stem's cover, then a tenth of a millimetre more.
  if (c.parte == Parte::Muro && c.elemento >= 0) {
    const FERRO_MURO& f = FerriMuro[std::size_t(c.elemento)];
    if (n == "Numero tondini" && ContatoNelMetro(f.sagoma)) {
      const double pieno = std::floor(1000 / f.diametro + 1e-9);
      c.geometria = {pieno, pieno + 1};
    }
    if (n == "Diametro") {
      const double d = 20 * OpzioniArmature.copriferroMuro;
      c.geometria = {d, d + 0.1};
    }
  }
}

// The values a field is tried at: its range's ends and a step past each,
// nothing, less than nothing, no number, and its geometric edges.
std::vector<double> Valori(const Campo& c) {
  const double lo = c.intervallo.minimo, hi = c.intervallo.Massimo();
  const auto passo = [&c](double x) { return c.intero ? 1.0 : std::max(1e-3, std::fabs(x) * 1e-2); };
  std::vector<double> v = {lo, hi, lo - passo(lo), hi + passo(hi), 0.0, -std::max(1.0, std::fabs(lo)), kNaN};
  for (double g : c.geometria) v.push_back(g);
  std::vector<double> unici;
  for (double x : v) {
    if (c.intero && std::isfinite(x)) x = std::trunc(x);
    const bool gia = std::any_of(unici.begin(), unici.end(), [x](double y) {
      return (std::isnan(x) && std::isnan(y)) || x == y;
    });
    if (!gia) unici.push_back(x);
  }
  return unici;
}

std::vector<Campo> Campi() {
  std::vector<Campo> v;
  for (std::size_t k = 0; k < std::size(kTipi); ++k) {
    Costruisci(k);
    const std::size_t inizio = v.size();
    if (kTipi[k].parti & kParatia)
      Aggiungi<TIPOLOGIA_PARATIA>(v, k, "Paratia - ", Parte::Paratia, -1, CampiParatia(), [] { return &Tipologia; });
    if ((kTipi[k].parti & kParatia) && Tipologia.tipo == PARATIA_GENERICA)
      for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i)
        Aggiungi<cTrattoParatia>(v, k, "Tratto n° " + std::to_string(i + 1) + " - ", Parte::Paratia, i, CampiTratto(),
                                 [i] { return i < TrattiParatia.Count() ? &TrattiParatia[i] : nullptr; });
    // The beams, struts and anchors are the same on every wall: the piles'
    // have them, and the kinds that move them where a window reaches.
    if (kTipi[k].parti & kCordoli) {
      for (int b = 0; b < Lavoro.nCordoli; ++b) {
        const std::string n = "Cordolo n° " + std::to_string(b + 1) + " - ";
        const std::size_t i = std::size_t(b);
        Aggiungi<CORDOLO>(v, k, n, Parte::Cordolo, b, CampiCordolo(), [i] { return Elemento(Cordoli, i); });
        if (Cordoli[i].Materiale == CORDOLO_CA && i < RisCordoli.size())
          Aggiungi<ARMATURA_CORDOLO>(v, k, n + "armature - ", Parte::Cordolo, b, CampiArmaturaCordolo(),
                                     [i] { return Elemento(RisCordoli, i); });
      }
    }
    if (kTipi[k].parti & kPuntoni)
      for (std::size_t p = 0; p < FilePuntoni.size(); ++p)
        Aggiungi<cFilePuntoni>(v, k, "Fila puntoni n° " + std::to_string(p + 1) + " - ", Parte::Puntone, int(p),
                               CampiPuntone(), [p] { return Elemento(FilePuntoni, p); });
    if (kTipi[k].parti & kTiranti) {
      for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
        Aggiungi<cTipoTirante>(v, k, "Tipologia tirante n° " + std::to_string(i + 1) + " - ", Parte::Tirante, i,
                               CampiTipoTirante(), [i] { return GetTipoTirante(i); });
      for (std::int32_t i = 0; i < FileTiranti.Count(); ++i)
        Aggiungi<FILE_TIRANTI>(v, k, "Fila tiranti n° " + std::to_string(i + 1) + " - ", Parte::FilaTiranti, i,
                               CampiFilaTiranti(), [i] { return GetFilaTiranti(i); });
    }
    if (kTipi[k].parti & kMuro) {
      Aggiungi<MURO>(v, k, "Muro - ", Parte::Muro, -1, CampiMuro(), [] { return &Muro; });
      for (std::size_t i = 0; i < FerriMuro.size(); ++i)
        Aggiungi<FERRO_MURO>(v, k, "Ferro del muro n° " + std::to_string(i + 1) + " - ", Parte::Muro, int(i),
                             CampiFerroMuro(), [i] { return Elemento(FerriMuro, i); });
    }
    EXPECT_EQ(sezioni_prova::Difetti().size(), 0u) << kTipi[k].nome << ": the kind's wall can be built";
    for (std::size_t i = inizio; i < v.size(); ++i) {
      Geometria(v[i]);
      v[i].valori = Valori(v[i]);
    }
  }
  RipristinaParatiaProva();
  return v;
}

std::string Numero(double x) {
  if (std::isnan(x)) return "nan";
  std::ostringstream s;
  s.precision(17);
  s << x;
  return s.str();
}

// ---- what the user is shown -----------------------------------------------------------

// The oracle's faults of the project as it stands, by part.
bool Difettoso(const std::vector<Difetto>& d, Parte parte) {
  return std::any_of(d.begin(), d.end(), [parte](const Difetto& x) { return x.parte == parte; });
}

bool FuoriIntervallo(const Campo& c, double v) { return !std::isnan(v) && !c.intervallo.Contiene(v) && c.usato(); }

// The message that tells values kept outside their windows' ranges, and
// whether it names the field.
bool AvvisoFuoriLimiti(const std::vector<std::string>& messaggi, const Campo& c) {
  for (const std::string& m : messaggi)
    if (m.rfind("Valori fuori dai limiti delle finestre", 0) == 0 &&
        m.find(" - " + c.etichetta + ":") != std::string::npos)
      return true;
  return false;
}

bool Contiene(const std::vector<std::int32_t>& v, std::int32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// The values of every field of the kind's wall, to tell what a control or
// an import wrote from what a window recomputes beside it.
std::vector<double> Fotografia(const std::vector<Campo>& campi, std::size_t tipo) {
  std::vector<double> v;
  for (const Campo& c : campi) v.push_back(c.tipo == tipo ? c.leggi() : 0.0);
  return v;
}

bool Invariato(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool Uguali(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]) && !(std::isnan(a[i]) && std::isnan(b[i]))) return false;
  return true;
}

const std::vector<Campo>& TuttiICampi() {
  static const std::vector<Campo> c = Campi();
  return c;
}

// ---- the fixture ----------------------------------------------------------------------

class Vie : public programma::ProgrammaTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    CartellaLavoro.SetCartellaLavoro(lavoro_ / "Job.zuq");
    std::filesystem::create_directory(lavoro_.Path() / "Job");
  }
  void TearDown() override {
    CartellaLavoro.SetCartellaLavoro("");
    ProgrammaTest::TearDown();
  }

  // The messages shown from `da` on.
  std::vector<std::string> Da(std::size_t da) const {
    std::vector<std::string> m;
    for (std::size_t i = da; i < ui.Messages().size(); ++i) m.push_back(ui.Messages()[i].text);
    return m;
  }

  // The kind's wall, as each case starts from it.
  void Base(std::size_t k) {
    if (!basi_.count(k)) {
      Costruisci(k);
      basi_.emplace(k, StatoModello::Cattura());
    }
    basi_.at(k).Ripristina();
  }

  std::string File(const std::string& nome) const { return lavoro_ / nome; }

  // Each way's failures for the value; none when the way does not reach
  // the field.
  using Esito = std::optional<std::vector<std::string>>;
  Esito Reader(const Campo& c, double v);
  Esito Testo(const Campo& c, double v, bool tiranti);
  Esito Catalogo(const Campo& c, double v);
  Esito Controllo(const Campo& c, double v);

  // A window of the kind made outside the program, bound to the model as it
  // is, played and closed without announcing its changes.
  void InFinestra(const std::function<TZUForm*()>& crea, const std::function<void(TZUForm&)>& gioca);

  TempFolder lavoro_;
  std::map<std::size_t, StatoModello> basi_;
};

void Vie::InFinestra(const std::function<TZUForm*()>& crea, const std::function<void(TZUForm&)>& gioca) {
  QWidget* main = DataChangeMainWindow();
  SetDataChangeMainWindow(nullptr);
  QPointer<TZUForm> form = crea();
  kit::Show(*form);
  gioca(*form);
  if (form) form->Discard();
  if (form) form->deleteLater();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SetDataChangeMainWindow(main);
}

// ---- the reader -------------------------------------------------------------------------

// The anchors' results in the report, every stored step chosen: a row no
// one can build, or of a type no one can build, shows its checks "--".
// Results the reading dropped (a count the value changed) check nothing.
bool ControlliTirantiSenzaValore() {
  if (!Lavoro.risultati) return true;
  const cRelazione scelte = Relazione;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
  const std::string tiranti = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviRisultatiTiranti(); }, false);
  Relazione = scelte;
  return tiranti.find("--") != std::string::npos;
}

// The value stored and the project opened as the program opens one: read,
// its checks run again by the reader, its refused sections listed.
Vie::Esito Vie::Reader(const Campo& c, double v) {
  Base(c.tipo);
  c.scrivi(v);
  const double scritto = c.leggi();
  const std::size_t prima = ui.Messages().size();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  if (!r.letto) return std::vector<std::string>{"not opened"};
  SegnalaSezioni();
  const std::vector<std::string> messaggi = Da(prima);
  std::vector<std::string> guasti;
  // The kind's wall can be built: whatever the oracle finds is the value's.
  const std::vector<Difetto> difetti = sezioni_prova::Difetti();
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  bool prezzato = false;
  for (Parte parte : {Parte::Paratia, Parte::Cordolo, Parte::Muro, Parte::Tirante, Parte::FilaTiranti,
                      Parte::Puntone, Parte::Altezze}) {
    if (!Difettoso(difetti, parte)) continue;
    switch (parte) {
      case Parte::Paratia:
        if (!Contiene(codici, 1121) && !Contiene(codici, 1122) && !Contiene(codici, 1123) && !Contiene(codici, 1116))
          guasti.push_back("the wall is not listed");
        if (sezioni_prova::QualcheNodoVerificato()) guasti.push_back("a node of the wall still holds");
        break;
      case Parte::Cordolo:
        if (!Contiene(codici, 1107)) guasti.push_back("the beam is not listed");
        break;
      case Parte::Muro:
        if (!Contiene(codici, 1121)) guasti.push_back("the stem is not listed");
        break;
      case Parte::Tirante:
        if (!Contiene(codici, 1160)) guasti.push_back("the anchor type is not listed");
        if (!ControlliTirantiSenzaValore()) guasti.push_back("its anchors checked");
        break;
      case Parte::FilaTiranti:
        if (!Contiene(codici, 1163)) guasti.push_back("the anchor row is not listed");
        if (!ControlliTirantiSenzaValore()) guasti.push_back("its anchors checked");
        break;
      case Parte::Puntone: {
        if (!Contiene(codici, 1162)) guasti.push_back("the strut row is not listed");
        // Every stored step in the report, as the user may choose them.
        const cRelazione scelte = Relazione;
        Relazione.Combinazioni.Clear();
        for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
        const std::string puntoni = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviRisultatiPuntoni(); }, false);
        Relazione = scelte;
        // Results the reading dropped (a count the value changed) check nothing.
        if (Lavoro.risultati && puntoni.find("--") == std::string::npos) guasti.push_back("its stress checked");
        break;
      }
      case Parte::Altezze: break;
    }
  }
  for (const Difetto& d : difetti) prezzato = prezzato || (d.quantita && d.parte != Parte::Puntone);
  if (prezzato) {
    const std::string computo = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviComputo(); }, false);
    if (sezioni_prova::RigheSenzaValore(computo).empty()) guasti.push_back("priced");
  }
  // A section that can be built opens as it is; outside its window's range
  // it is told, once.
  if (difetti.empty() && FuoriIntervallo(c, scritto) != AvvisoFuoriLimiti(messaggi, c))
    guasti.push_back(FuoriIntervallo(c, scritto) ? "outside its range, not told" : "told out of range");
  return guasti;
}

// ---- the text import ---------------------------------------------------------------

// The text's numbers, each with where it stands.
struct Gettone {
  std::size_t inizio, fine;
};

std::vector<Gettone> Gettoni(const std::string& t) {
  std::vector<Gettone> g;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    const std::size_t a = i;
    while (i < t.size() && !std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    if (i > a) g.push_back({a, i});
  }
  return g;
}

std::string Sostituito(const std::string& t, const Gettone& g, const std::string& con) {
  return t.substr(0, g.inizio) + con + t.substr(g.fine);
}

// The test's text of the old format, with its anchors and their capping
// beams, or with none (no beam read: the head beam from the wall's line).
std::string TestoBase(bool tiranti) {
  std::string t = TestoImportazione();
  if (!tiranti) {
    // The anchors' section: a count of 0 and nothing after it up to the loads.
    const std::size_t a = t.find("\n1\n3\n300 9 1\n");
    const std::size_t b = t.find("1\n1 0 2 6 1000 2000");
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos) << "the test's text changed";
    if (a != std::string::npos && b != std::string::npos) t = t.substr(0, a) + "\n0\n" + t.substr(b);
  }
  return t;
}

int Importa(const std::string& testo, const std::string& file) {
  std::ofstream(file, std::ios::binary) << testo;
  return ImportaFileTxt(file);
}

// Which token of the text fills which field (the first one that does), and
// which fills the wall's type: found by changing each token whose number a
// field holds after the import and seeing what reads the change.
// What else of the text decides which fields a wall reads: its type, how a
// steel section is given, the check method.
// The stem's switch too, and whether the first anchor type is checked, not
// designed (none where the text has no anchors).
struct Scelta {
  const char* nome;
  std::int32_t* (*valore)();
};
const Scelta kScelte[] = {
    {"tipo", [] { return &Tipologia.tipo; }},
    {"parametri", [] { return &Tipologia.parametriResistenza; }},
    {"metodo", [] { return &MetodoVerifica.metodo; }},
    {"muro", [] { return &Tipologia.muro; }},
    {"calcolo", []() -> std::int32_t* { return FileTiranti.IsEmpty() ? nullptr : &TipiTiranti[0].calcolo; }},
    {"tendine", []() -> std::int32_t* { return FileTiranti.IsEmpty() ? nullptr : &TipiTiranti[0].tipo; }},
};
double Scelto(const Scelta& x) {
  const std::int32_t* v = x.valore();
  return v ? double(*v) : kNaN;
}

struct Mappa {
  std::string base;
  std::map<std::string, std::size_t> campi;  // by the field's name without its wall; kScelte's by theirs
};

std::string SenzaTipo(const Campo& c) { return c.nome.substr(c.nome.find(' ') + 1); }

const Mappa& MappaTesto(bool tiranti, const std::vector<Campo>& campi, const std::string& file) {
  static std::map<bool, Mappa> mappe;
  if (mappe.count(tiranti)) return mappe.at(tiranti);
  Mappa m;
  m.base = TestoBase(tiranti);
  const std::vector<Gettone> g = Gettoni(m.base);
  // Every field once, by its name: every kind reads the text the same way.
  std::vector<const Campo*> pali;
  std::set<std::string> nomi;
  for (const Campo& c : campi)
    if (nomi.insert(SenzaTipo(c)).second) pali.push_back(&c);
  EXPECT_EQ(Importa(m.base, file), 1) << "the test's text imports";
  std::map<std::string, double> letti;
  for (const Campo* c : pali) letti[SenzaTipo(*c)] = c->leggi();
  for (const Scelta& x : kScelte) letti[x.nome] = Scelto(x);
  const auto legge = [&pali](const std::string& n) {
    for (const Scelta& x : kScelte)
      if (n == x.nome) return Scelto(x);
    for (const Campo* c : pali)
      if (SenzaTipo(*c) == n) return c->leggi();
    return kNaN;
  };
  for (std::size_t i = 0; i < g.size(); ++i) {
    const std::string parola = m.base.substr(g[i].inizio, g[i].fine - g[i].inizio);
    double x = 0;
    std::istringstream in(parola);
    if (!(in >> x) || !in.eof()) continue;
    bool candidato = false;
    for (const auto& [n, y] : letti) candidato = candidato || x == y;
    if (!candidato) continue;
    // A value the section still takes: a whole number one more (whole and
    // real fields alike read it), a real one a hundredth more, 7 for none.
    const bool intero = parola.find_first_of(".eE") == std::string::npos;
    const double segno = x == 0 ? 7 : intero ? x + 1 : x * 1.01;
    // A count changed shifts what follows: many fields move, and none is
    // this token's.
    if (Importa(Sostituito(m.base, g[i], Numero(segno)), file) != 1) continue;
    std::vector<std::string> mossi;
    for (const auto& [n, y] : letti)
      if (!Invariato(legge(n), y)) mossi.push_back(n);
    if (mossi.size() > 3) continue;
    for (const std::string& n : mossi)
      if (legge(n) == segno && !m.campi.count(n)) m.campi[n] = i;
  }
  for (const Scelta& x : kScelte)
    EXPECT_TRUE(m.campi.count(x.nome) || std::isnan(letti.at(x.nome))) << "the text's " << x.nome << " not found";
  return mappe.emplace(tiranti, m).first->second;
}

// The value written into the test's text for the field, the wall's type and
// its fields set to the kind's wall; imported. A file the oracle finds no
// section in is refused with a word; one it finds sections in is taken and
// told once of a value outside its window's range.
Vie::Esito Vie::Testo(const Campo& c, double v, bool tiranti) {
  const std::vector<Campo>& tutti = TuttiICampi();
  const Mappa& m = MappaTesto(tiranti, tutti, File("prova.txt"));
  const auto dove = m.campi.find(SenzaTipo(c));
  // A whole number's field reads no "nan": the line stops there.
  if (dove == m.campi.end() || (c.intero && std::isnan(v))) return std::nullopt;
  const std::vector<Gettone> g = Gettoni(m.base);
  // The kind's wall into the text, from its last token back.
  Base(c.tipo);
  std::map<std::size_t, std::string> sostituzioni;
  for (const Scelta& x : kScelte)
    if (m.campi.count(x.nome) && x.valore()) sostituzioni[m.campi.at(x.nome)] = std::to_string(*x.valore());
  // Every field of the kind the text holds, so that the edges the kind's
  // wall gives its values lie where the text's sections meet them.
  for (const Campo& altro : tutti)
    if (altro.tipo == c.tipo && m.campi.count(SenzaTipo(altro)))
      sostituzioni[m.campi.at(SenzaTipo(altro))] = Numero(altro.leggi());
  // What the file describes: the text with the kind's wall as it imports,
  // the value then put in place.
  std::string base = m.base;
  for (auto s = sostituzioni.rbegin(); s != sostituzioni.rend(); ++s) base = Sostituito(base, g[s->first], s->second);
  sostituzioni[dove->second] = Numero(v);
  std::string testo = m.base;
  for (auto s = sostituzioni.rbegin(); s != sostituzioni.rend(); ++s) testo = Sostituito(testo, g[s->first], s->second);
  const std::size_t primaBase = ui.Messages().size();
  if (Importa(base, File("base.txt")) != 1) {
    const std::vector<std::string> detti = Da(primaBase);
    const std::string perche = detti.empty() ? std::string() : detti.back();
    return std::vector<std::string>{"the kind's wall does not import: " + perche};
  }
  c.scrivi(v);
  const double scritto = c.leggi();
  const bool difettoso = !sezioni_prova::Difetti().empty();
  const std::size_t prima = ui.Messages().size();
  const int esito = Importa(testo, File("prova.txt"));
  const std::vector<std::string> messaggi = Da(prima);
  std::vector<std::string> guasti;
  if (difettoso) {
    if (esito != 0 || messaggi.empty()) guasti.push_back("taken");
  } else if (esito != 1) {
    guasti.push_back("refused: " + (messaggi.empty() ? std::string("without a word") : messaggi.back()));
  } else if (FuoriIntervallo(c, scritto) != AvvisoFuoriLimiti(messaggi, c)) {
    guasti.push_back(FuoriIntervallo(c, scritto) ? "outside its range, not told" : "told out of range");
  }
  return guasti;
}

// ---- the catalogue -------------------------------------------------------------------

// An import button, its profile file and the window that holds it.
struct Bottone {
  const char* file;
  const char* nome;
  std::function<TZUForm*()> crea;
  std::size_t tipo;             // the wall it is tried on
  std::array<double, 13> base;  // a profile the section takes
};

const std::vector<Bottone>& Bottoni() {
  static const std::vector<Bottone> b = {
      {kFileProfiloSezione, "BtImporta",
       [] {
         Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
         return new TfrmGenerica(nullptr);
       },
       6, {500, 400, 10, 15, 18, 150, 118, 20000, 5000, 1000, 250, 11, 5}},
      {kFileProfiloCordolo, "Button4", [] { return new TfrmDefCordolo(nullptr, &Cordoli[1], 1, 0); }, 0,
       {200, 190, 6.5, 10, 18, 53.8, 42.3, 3692, 1336, 369.2, 133.6, 8.3, 5}},
      {kFileProfiloPuntone, "Button4", [] { return new TfrmDefPuntone(nullptr, &FilePuntoni[0], 0); }, 0,
       {200, 190, 6.5, 10, 18, 53.8, 42.3, 3692, 1336, 369.2, 133.6, 8.3, 5}},
  };
  return b;
}

// What each profile value moves: the field and by how much per unit.
struct Uscita {
  std::size_t bottone, valore;
  double scala;
};

// Presses button b with a profile of these values in its file.
using Premi = std::function<void(std::size_t, const std::array<double, 13>&)>;

std::map<std::string, Uscita> MappaCatalogo(const std::vector<Campo>& campi, const Premi& premi);

// ---- the whole sweep ---------------------------------------------------------------

enum class Via { Lettore, TestoConTiranti, TestoSenzaTiranti, Catalogo, Controllo };
const char* NomeVia(Via v) {
  switch (v) {
    case Via::Lettore: return "reader";
    case Via::TestoConTiranti: return "text with anchors";
    case Via::TestoSenzaTiranti: return "text without anchors";
    case Via::Catalogo: return "catalogue";
    case Via::Controllo: return "arrow or button";
  }
  return "";
}

struct Caso {
  std::size_t campo;
  double valore;
  Via via;
};

Vie::Esito Vie::Catalogo(const Campo& c, double v) {
  static std::map<std::string, Uscita> mappa;
  static bool fatta = false;
  const auto premi = [this](std::size_t b, const std::array<double, 13>& valori) {
    const Bottone& bt = Bottoni()[b];
    WriteBytes(lavoro_.Path() / "Job" / bt.file, FileProfilato("P", valori, 1, 0));
    InFinestra(bt.crea, [&bt](TZUForm& f) { kit::Click(f.Button(bt.nome)); });
  };
  if (!fatta) {
    mappa = MappaCatalogo(TuttiICampi(), premi);
    fatta = true;
  }
  const auto u = mappa.find(SenzaTipo(c) + "@" + std::to_string(c.tipo));
  // The profile tool writes numbers only.
  if (u == mappa.end() || std::isnan(v)) return std::nullopt;
  const Bottone& bt = Bottoni()[u->second.bottone];
  Base(c.tipo);
  const std::vector<double> prima = Fotografia(TuttiICampi(), c.tipo);
  std::array<double, 13> valori = bt.base;
  valori[u->second.valore] = v / u->second.scala;
  const std::size_t messaggi = ui.Messages().size();
  premi(u->second.bottone, valori);
  const std::vector<std::string> detti = Da(messaggi);
  const bool cambiato = !Uguali(Fotografia(TuttiICampi(), c.tipo), prima);
  std::vector<std::string> guasti;
  if (!cambiato) {
    // The profile's own value was there already, or the import said why not.
    if (detti.size() < 2 && std::fabs(c.leggi() - v) > 1e-9 * std::max(1.0, std::fabs(v)))
      guasti.push_back("not taken, without a word");
    return guasti;
  }
  if (!sezioni_prova::Difetti().empty()) guasti.push_back("taken, no section can have it");
  const std::vector<double> dopo = Fotografia(TuttiICampi(), c.tipo);
  for (std::size_t i = 0; i < dopo.size(); ++i)
    if (!Invariato(dopo[i], prima[i]) && FuoriIntervallo(TuttiICampi()[i], dopo[i]))
      guasti.push_back(TuttiICampi()[i].nome + " taken outside its window's range");
  return guasti;
}

std::map<std::string, Uscita> MappaCatalogo(const std::vector<Campo>& campi, const Premi& premi) {
  std::map<std::string, Uscita> mappa;
  for (std::size_t b = 0; b < Bottoni().size(); ++b) {
    const Bottone& bt = Bottoni()[b];
    for (std::size_t s = 0; s < 13; ++s) {
      Costruisci(bt.tipo);
      std::array<double, 13> valori = bt.base;
      valori[s] *= 1.01;
      premi(b, bt.base);
      std::vector<double> prima;
      for (const Campo& c : campi) prima.push_back(c.tipo == bt.tipo ? c.leggi() : 0);
      premi(b, valori);
      for (std::size_t i = 0; i < campi.size(); ++i) {
        const Campo& c = campi[i];
        if (c.tipo != bt.tipo || c.leggi() == prima[i] || std::isnan(prima[i])) continue;
        const std::string chiave = SenzaTipo(c) + "@" + std::to_string(c.tipo);
        if (!mappa.count(chiave)) mappa[chiave] = {b, s, (c.leggi() - prima[i]) / (valori[s] - bt.base[s])};
      }
    }
  }
  EXPECT_GE(mappa.size(), 11u) << "the three import buttons write area, modulus, inertia and sizes";
  RipristinaParatiaProva();
  return mappa;
}

// ---- the arrows and buttons -----------------------------------------------------------------

// A control that writes without typing, in a window of a kind.
struct Comando {
  std::size_t finestra;  // Finestre()
  std::string nome;      // the arrows' widget and "btSu"/"btGiu", or the button's name
};

struct FinestraDi {
  std::size_t tipo;
  std::function<TZUForm*()> crea;
};

const std::vector<FinestraDi>& Finestre() {
  static const std::vector<FinestraDi> f = {
      {0, [] { return new TfrmPaliMicropali(nullptr); }},
      {1, [] { return new TfrmPaliMicropali(nullptr); }},
      {2, [] { return new TfrmPaliMicropali(nullptr); }},
      {3, [] { return new TfrmSetto(nullptr); }},
      {4, [] { return new TfrmSezioneT(nullptr); }},
      {5, [] { return new TfrmGenerica(nullptr); }},
      {6, [] { return new TfrmGenerica(nullptr); }},
      {0, [] { return new TfrmArmCordoli(nullptr); }},
      {8, [] { return new TfrmArmCordoli(nullptr); }},
      {9, [] { return new TfrmPaliMicropali(nullptr); }},
      {9, [] { return new TfrmElencoFerri(nullptr); }},
      {10, [] { return new TfrmTipoTirante(nullptr, &TipiTiranti[0], 0); }},
      {10, [] { return new TfrmDefTirante(nullptr, &FileTiranti[0], 0, 0); }},
  };
  return f;
}

// Every arrow and every button of the window but accepting, cancelling and
// help.
std::vector<std::pair<std::string, QAbstractButton*>> Pulsanti(TZUForm& f) {
  std::vector<std::pair<std::string, QAbstractButton*>> p;
  for (TFrecce* frecce : f.findChildren<TFrecce*>())
    for (QToolButton* b : frecce->findChildren<QToolButton*>())
      p.emplace_back(frecce->objectName().toStdString() + "." + b->objectName().toStdString(), b);
  for (QPushButton* b : f.findChildren<QPushButton*>()) {
    const std::string n = b->objectName().toStdString();
    if (n != "btAccetta" && n != "btAnnulla" && n != "btHelp") p.emplace_back(n, b);
  }
  return p;
}

Vie::Esito Vie::Controllo(const Campo& c, double v) {
  // Which control moves which field of the kind's wall, found once.
  static std::map<std::string, std::vector<Comando>> perCampo;
  static bool fatta = false;
  const std::vector<Campo>& tutti = TuttiICampi();
  if (!fatta) {
    // No profile waits behind an import button: it writes nothing here.
    for (const Bottone& b : Bottoni()) std::filesystem::remove(lavoro_.Path() / "Job" / b.file);
    for (std::size_t w = 0; w < Finestre().size(); ++w) {
      const FinestraDi& fin = Finestre()[w];
      std::vector<std::string> nomi;
      Base(fin.tipo);
      InFinestra(fin.crea, [&nomi](TZUForm& f) {
        for (const auto& [n, b] : Pulsanti(f)) nomi.push_back(n);
      });
      for (const std::string& n : nomi) {
        Base(fin.tipo);
        std::vector<double> prima;
        for (const Campo& x : tutti) prima.push_back(x.tipo == fin.tipo ? x.leggi() : 0);
        InFinestra(fin.crea, [&n](TZUForm& f) {
          for (const auto& [m, b] : Pulsanti(f))
            if (m == n && b->isEnabled()) kit::Click(b);
        });
        for (std::size_t i = 0; i < tutti.size(); ++i)
          if (tutti[i].tipo == fin.tipo && tutti[i].leggi() != prima[i] && !std::isnan(prima[i]))
            perCampo[tutti[i].nome].push_back({w, n});
      }
    }
    // The beams' eight arrows, the rows' arrows on piles and steel, the
    // steel's ultimate moment: found, or the sweep reaches nothing.
    EXPECT_GE(perCampo.size(), 13u) << "controls that write a section's field";
    fatta = true;
  }
  std::vector<std::string> guasti;
  const auto comandi = perCampo.find(c.nome);
  if (comandi == perCampo.end()) return std::nullopt;
  for (const Comando& k : comandi->second) {
    Base(c.tipo);
    c.scrivi(v);
    const bool difettosoPrima = !sezioni_prova::Difetti().empty();
    const std::vector<double> prima = Fotografia(tutti, c.tipo);
    const std::size_t ferriPrima = FerriMuro.size();
    InFinestra(Finestre()[k.finestra].crea, [&k](TZUForm& f) {
      for (const auto& [m, b] : Pulsanti(f))
        if (m == k.nome && b->isEnabled()) kit::Click(b);
    });
    // Unmoved: at its range's end, or refused with the rule's word.
    if (Uguali(Fotografia(tutti, c.tipo), prima)) continue;
    // Taking a bar away is how a stem no one can build is mended.
    if (FerriMuro.size() < ferriPrima) continue;
    if (!sezioni_prova::Difetti().empty())
      guasti.push_back(k.nome + ": taken, no section can have it" + (difettosoPrima ? " (nor could before)" : ""));
    for (const Campo& x : tutti)
      if (x.tipo == c.tipo && FuoriIntervallo(x, x.leggi()) && !(x.nome == c.nome && Invariato(x.leggi(), v)))
        guasti.push_back(k.nome + ": " + x.nome + " taken outside its window's range");
  }
  return guasti;
}

// ---- the cases -----------------------------------------------------------------------------

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  const std::vector<Campo>& campi = TuttiICampi();
  for (std::size_t i = 0; i < campi.size(); ++i)
    for (double v : campi[i].valori)
      for (Via via : {Via::Lettore, Via::TestoConTiranti, Via::TestoSenzaTiranti, Via::Catalogo, Via::Controllo})
        casi.push_back({i, v, via});
  return casi;
}

TEST_P(Vie, EveryValueEveryWayIsRefusedOrListedOrItsSectionsCanBeBuilt) {
  const std::vector<Campo>& campi = TuttiICampi();
  const std::vector<Caso> casi = Casi();
  std::map<Via, int> provati, falliti;
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& k = casi[i];
    const Campo& c = campi[k.campo];
    Esito e;
    switch (k.via) {
      case Via::Lettore: e = Reader(c, k.valore); break;
      case Via::TestoConTiranti: e = Testo(c, k.valore, true); break;
      case Via::TestoSenzaTiranti: e = Testo(c, k.valore, false); break;
      case Via::Catalogo: e = Catalogo(c, k.valore); break;
      case Via::Controllo: e = Controllo(c, k.valore); break;
    }
    if (!e) continue;
    ++provati[k.via];
    const std::vector<std::string>& g = *e;
    if (g.empty()) continue;
    ++falliti[k.via];
    std::string testo;
    for (const std::string& x : g) testo += "\n  " + x;
    ADD_FAILURE() << c.nome << " = " << Numero(k.valore) << " by " << NomeVia(k.via) << ":" << testo;
  }
  for (const auto& [via, n] : provati)
    std::cout << "[ sweep ] part " << GetParam() << " " << NomeVia(via) << ": " << n << " cases, " << falliti[via]
              << " failed\n";
}

// The range each window declares for a field is the table's: every numeric
// edit of the windows that write a section, typed at the middle of its
// range, and the field that takes the value holding the same range.
TEST_F(Vie, EachWindowDeclaresTheRangeOfTheFieldItWrites) {
  const std::vector<Campo>& campi = TuttiICampi();
  struct Dialogo {
    std::size_t tipo;
    std::function<TZUForm*()> crea;
  };
  std::vector<Dialogo> finestre;
  for (const FinestraDi& f : Finestre()) finestre.push_back({f.tipo, f.crea});
  finestre.push_back({0, [] { return new TfrmDefCordolo(nullptr, &Cordoli[0], 0, 0); }});
  finestre.push_back({0, [] {
                        Cordoli[1].Quota = 4;
                        return new TfrmDefCordolo(nullptr, &Cordoli[1], 1, 0);
                      }});
  finestre.push_back({0, [] { return new TfrmDefPuntone(nullptr, &FilePuntoni[0], 0); }});
  finestre.push_back({7, [] { return new TfrmTrattoG(nullptr, 0, &TrattiParatia[0]); }});
  finestre.push_back({10, [] { return new TfrmTipoTirante(nullptr, &TipiTiranti[1], 1); }});
  int trovati = 0;
  for (const Dialogo& d : finestre) {
    Base(d.tipo);
    std::vector<std::string> edit;
    InFinestra(d.crea, [&edit](TZUForm& f) {
      for (TZUEdit* e : f.findChildren<TZUEdit*>())
        if (e->Vtype() != TSTRING && e->Vtype() != TCHARP && e->isEnabled() && !e->isReadOnly())
          edit.push_back(e->objectName().toStdString());
    });
    for (const std::string& n : edit) {
      Base(d.tipo);
      const std::vector<double> prima = Fotografia(campi, d.tipo);
      double minimo = 0, massimo = 0, scritto = 0;
      InFinestra(d.crea, [&](TZUForm& f) {
        TZUEdit* e = f.Edit(n);
        int decimali = 0;
        const double fattore = GetUnitFactor(e->VUnita(), e->VNumDec(), &decimali);
        if (e->Vtype() == TINT) decimali = 0;
        minimo = e->VMinimo();
        massimo = e->VMassimo();
        const double scala = std::pow(10.0, decimali);
        const double digitato = std::round((minimo + massimo) / 2 / fattore * scala) / scala;
        scritto = digitato * fattore;
        kit::Type(e, QString::number(digitato, 'f', decimali));
        kit::Leave(e);
      });
      for (std::size_t i = 0; i < campi.size(); ++i) {
        const Campo& c = campi[i];
        if (c.tipo != d.tipo || Invariato(c.leggi(), prima[i]) ||
            std::fabs(c.leggi() - scritto) > 1e-6 * std::max(1.0, std::fabs(scritto)))
          continue;
        ++trovati;
        EXPECT_NEAR(c.intervallo.Minimo(), minimo, 1e-9 * std::max(1.0, std::fabs(minimo))) << c.nome << " in " << n;
        EXPECT_NEAR(c.intervallo.Massimo(), massimo, 1e-9 * std::max(1.0, std::fabs(massimo))) << c.nome << " in " << n;
      }
    }
  }
  EXPECT_GE(trovati, 40) << "the windows' fields found in the table";
}

// As the user opens a project: a strut row no one can build and a steel
// beam's area outside its window's range, both stored; the row is listed
// and the errors window opens on it, the area is told and kept.
class ApreProgetto : public percorsi::PercorsoRisultati {};

TEST_F(ApreProgetto, ARefusedRowIsListedAndAValueOutOfRangeToldAndKept) {
  TfrmMain& main = ApriParatia({}, [] {
    FilePuntoni[0].Area = 0;
    Cordoli[1].Area = 5;
  });
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  EXPECT_NE(std::find(codici.begin(), codici.end(), 1162), codici.end()) << "the strut row listed";
  const std::vector<std::string> aperte = percorsi::FinestreAperte(&main);
  EXPECT_NE(std::find(aperte.begin(), aperte.end(), "TfrmErrori"), aperte.end()) << "the errors are shown";
  bool detto = false;
  for (const std::string& m : Testi())
    detto = detto || (m.rfind("Valori fuori dai limiti delle finestre", 0) == 0 &&
                      m.find("Cordolo n° 2 - Area: ") != std::string::npos);
  EXPECT_TRUE(detto) << "the beam's area told";
  EXPECT_EQ(Cordoli[1].Area, 5) << "kept as the file holds it";
  EXPECT_EQ(LavoroModificato, 0);
}

INSTANTIATE_TEST_SUITE_P(Parti, Vie, ::testing::Range(0, kParti));

}  // namespace test_VieDeiValori
