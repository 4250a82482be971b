#pragma once
// What the sweep of every value every way (test_VieDeiValori*.cpp) shares:
// the test walls and their fields, what the user is shown, the fixture with
// one function per way (each in its own file), the catalogue's buttons and
// the windows whose arrows and buttons write.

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
inline void AcciaioPerElemento() {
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
inline void CordoloFitto() {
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
inline void ConFerriMuro() {
  AggiungiFerriMuro(false);
  Tipologia.nFile = 2;
  Tipologia.interasseFile = 0.8;
  Tipologia.CalcolaNumeroPali();
}

// Anchors drilled 60 cm wide, the first type in check mode with tendons of
// kind `primo`, the second of kind `secondo`: a row's spacing meets its
// holes within the row window's 0.5 to 100 m, and the lengths are given.
// The text import holds one kind for every row: each kind first once.
inline void TirantiLarghi(std::int32_t primo, std::int32_t secondo) {
  TipiTiranti[0].diametroPerforazione = 60;
  TipiTiranti[0].calcolo = TIRANTE_VERIFICA;
  TipiTiranti[0].tipo = primo;
  TipiTiranti[1].tipo = secondo;
  for (cTipoTirante& t : TipiTiranti) t.CalcolaArea();
  for (FILE_TIRANTI& f : FileTiranti) f.CalcolaNumeroTiranti();
}
inline void TrefoliETubi() { TirantiLarghi(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PASSIVO_TUBOLARE); }
inline void Tondini() { TirantiLarghi(TIRANTE_PASSIVO_TONDINI, TIRANTE_PASSIVO_TONDINI); }
inline void Tubi() { TirantiLarghi(TIRANTE_PASSIVO_TUBOLARE, TIRANTE_PASSIVO_TUBOLARE); }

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
inline void Costruisci(std::size_t k) {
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
inline void Aggiungi(std::vector<Campo>& v, std::size_t tipo, const std::string& chi, Parte parte, int elemento,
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
inline R* Elemento(std::vector<R>& v, std::size_t i) {
  return i < v.size() ? &v[i] : nullptr;
}

// Where bars, elements and beams touch, and one step past it, as this
// test lays them: the corner bars at the cover, each side's bars from
// corner to corner; elements and beams edge to edge.
inline void Geometria(Campo& c) {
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
inline std::vector<double> Valori(const Campo& c) {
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

inline std::vector<Campo> Campi() {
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

inline std::string Numero(double x) {
  if (std::isnan(x)) return "nan";
  std::ostringstream s;
  s.precision(17);
  s << x;
  return s.str();
}

// ---- what the user is shown -----------------------------------------------------------

// The oracle's faults of the project as it stands, by part.
inline bool Difettoso(const std::vector<Difetto>& d, Parte parte) {
  return std::any_of(d.begin(), d.end(), [parte](const Difetto& x) { return x.parte == parte; });
}

inline bool FuoriIntervallo(const Campo& c, double v) { return !std::isnan(v) && !c.intervallo.Contiene(v) && c.usato(); }

// The message that tells values kept outside their windows' ranges, and
// whether it names the field.
inline bool AvvisoFuoriLimiti(const std::vector<std::string>& messaggi, const Campo& c) {
  for (const std::string& m : messaggi)
    if (m.rfind("Valori fuori dai limiti delle finestre", 0) == 0 &&
        m.find(" - " + c.etichetta + ":") != std::string::npos)
      return true;
  return false;
}

inline bool Contiene(const std::vector<std::int32_t>& v, std::int32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// The values of every field of the kind's wall, to tell what a control or
// an import wrote from what a window recomputes beside it.
inline std::vector<double> Fotografia(const std::vector<Campo>& campi, std::size_t tipo) {
  std::vector<double> v;
  for (const Campo& c : campi) v.push_back(c.tipo == tipo ? c.leggi() : 0.0);
  return v;
}

inline bool Invariato(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline bool Uguali(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]) && !(std::isnan(a[i]) && std::isnan(b[i]))) return false;
  return true;
}

inline const std::vector<Campo>& TuttiICampi() {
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

inline void Vie::InFinestra(const std::function<TZUForm*()>& crea, const std::function<void(TZUForm&)>& gioca) {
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

inline std::string SenzaTipo(const Campo& c) { return c.nome.substr(c.nome.find(' ') + 1); }

// ---- the catalogue -------------------------------------------------------------------

// An import button, its profile file and the window that holds it.
struct Bottone {
  const char* file;
  const char* nome;
  std::function<TZUForm*()> crea;
  std::size_t tipo;             // the wall it is tried on
  std::array<double, 13> base;  // a profile the section takes
};

inline const std::vector<Bottone>& Bottoni() {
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

inline const std::vector<FinestraDi>& Finestre() {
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

}  // namespace test_VieDeiValori
