// The analysis options, the advanced options, the water's kind and the
// hydraulic switches, the bearing capacity and load display options, the phase
// operations, the strut rows' levels and supports, the captions, the ground
// profiles' vertices, a layer, the wall's heights, a ground load's kind,
// condition and levels, an anchor type's interaction shares and expansion, the
// seismic window's choices, a condition's kind, a combination's kind and term,
// the project's code edition, problem kind and water table switch and the
// report's table options, the diagram scales, the site, the drawing options and
// the reinforcement view, a layer's soils and top water pressures, a wall
// load's kind and condition, an anchor row's type and alignment, the pile
// rows' alignment and the materials' classes and grades, swept through the data file's own layout: each field
// is written into the saved file at its offset within its record (the offsets
// the file's tables give), at the edges of its window's range, just past them,
// negative, zero, not a number, infinite and absurdly large, and the file
// opened; and through the old text's token for it. A value outside its window's
// range, or an operation its window refuses, is told once and kept as the file
// has it; any other opens untold. So is an order the phases and beam windows
// keep (excavations, constraints and the earthquake in time, capping beams
// down the table), broken or held at its edge. The ranges and rules are
// written here, apart from the program's tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/FormaMemorizzata.h"
#include "foundation/Zu_stream.h"
#include "model/CampiSezioni.h"
#include "model/Combinazione.h"
#include "model/DiagrammiCarichi.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Carico.h"
#include "model/Cordoli.h"
#include "model/Dati2.h"
#include "model/Didascalia.h"
#include "model/Inviluppi.h"
#include "model/LogFont.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/model/GettoniImportazione.h"

namespace test_CampiOpzioni {

using file_versione::Blocco;
using Bytes = std::vector<std::uint8_t>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
// The phases window's message on accepting an anchor row below the
// excavation, told apart on opening.
constexpr const char* kAvvisoFasi = "Incongruenza scavo-inserimento";
constexpr const char* kTiranteSotto = "Incongruenza scavo-inserimento tirante";

enum class Tipo { I32, F64 };

// One stored field: its record's bytes as the model writes them, its offset
// and type within them, its window's range (`massimoDi`, when given, the
// last index of a list it names), and whether the program reads it as the
// windows enable it (null: always).
struct Campo {
  std::string nome;
  std::function<Bytes()> record;
  std::size_t offset;
  Tipo tipo;
  double minimo, massimo;
  std::function<double()> massimoDi;
  std::function<bool()> letto;
  // A value within the range that a section rule still refuses (a row off
  // the wall), for which the import refuses the whole text.
  std::function<bool(double)> rifiutato = {};
  // A value outside the range that no section can have (a beam above the
  // head): listed with what cannot be built rather than told, and refused
  // by the import.
  std::function<bool(double)> listato = {};
  // Whether the value, within its range, put another record of the wall
  // opened outside its own (a constraint below a shallower excavation),
  // told for that record.
  std::function<bool()> trascina = {};
  // A value the reader refuses the whole file for (a site's position not
  // finite): no project to tell of.
  std::function<bool(double)> illeggibile = {};
};

double Massimo(const Campo& c) { return c.massimoDi ? c.massimoDi() : c.massimo; }

// Not a number for a field its record does not reach: a text the import
// sweep marks may leave a list shorter than the field's item.
double Leggi(const Bytes& b, std::size_t offset, Tipo tipo) {
  const std::size_t n = tipo == Tipo::I32 ? sizeof(std::int32_t) : sizeof(double);
  if (offset > b.size() || b.size() - offset < n) return kNaN;
  if (tipo == Tipo::I32) {
    std::int32_t v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
  }
  double v;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

void Scrivi(Bytes& b, std::size_t offset, Tipo tipo, double x) {
  if (tipo == Tipo::I32) {
    const auto v = std::int32_t(x);
    std::memcpy(b.data() + offset, &v, sizeof v);
    return;
  }
  std::memcpy(b.data() + offset, &x, sizeof x);
}

double Valore(const Campo& c) { return Leggi(c.record(), c.offset, c.tipo); }

// What a shorter wall or a narrower ground leaves outside: a ground load
// past the profiles' ends, a constraint below the excavation, a wall load
// below the toe.
bool CaricoFuoriDalProfilo() {
  const double da = ProfiloValle.Get(0).x, a = ProfiloMonte.Get(ProfiloMonte.Count() - 1).x;
  for (std::int32_t i = 0; i < CarichiProfilo.Count(); ++i) {
    const CARICO& k = CarichiProfilo[i];
    const double inizio = k.tipo == CARICO_CONCENTRATO ? k.punto.x : k.p1.x;
    const double fine = k.tipo == CARICO_CONCENTRATO ? k.punto.x : k.p2.x;
    if (inizio < da || fine > a) return true;
  }
  return false;
}

// A ground profile out of the order its window keeps: uphill the first
// vertex on the wall, x never going back, the last beyond the one before
// it; downhill x always forward to the last, on the wall; no two vertices
// within a centimetre.
bool ProfiloFuoriOrdine() {
  for (const cPolilinea* p : {&ProfiloMonte, &ProfiloValle}) {
    const bool monte = p == &ProfiloMonte;
    const int n = p->Count();
    if (n < 2 || !(std::fabs(p->Get(monte ? 0 : n - 1).x) < 0.0005)) return true;
    for (int i = 1; i < n; ++i) {
      const double x = p->Get(i).x, prima = p->Get(i - 1).x;
      if (monte && i < n - 1 ? !(x >= prima) : !(x > prima)) return true;
      for (int k = 0; k < i; ++k)
        if (!(std::hypot(x - p->Get(k).x, p->Get(i).y - p->Get(k).y) >= 0.01)) return true;
    }
  }
  return false;
}

bool ProfiloOCaricoFuori() { return CaricoFuoriDalProfilo() || ProfiloFuoriOrdine(); }

bool VincoloSottoLoScavo() {
  for (std::int32_t i = 0; i < Vincoli.Count(); ++i)
    if (Vincoli[i].quota < -Dimensioni.altezzaFuoriTerra) return true;
  return false;
}

bool CaricoSottoIlPiede() {
  for (std::int32_t i = 0; i < CarichiParatia.Count(); ++i) {
    const CARICO& k = CarichiParatia[i];
    if (std::min({k.punto.y, k.p1.y, k.p2.y}) < -Dimensioni.altezzaTotale) return true;
  }
  return false;
}

// The fields, record by record as the file's tables lay them out.
std::vector<Campo> Campi() {
  std::vector<Campo> c;
  auto di = [&c](const char* record, std::function<Bytes()> bytes) {
    return [&c, record, bytes](const char* nome, std::size_t offset, Tipo tipo, double lo, double hi,
                               std::function<bool()> letto = {}) {
      c.push_back({std::string(record) + " " + nome, bytes, offset, tipo, lo, hi, {}, std::move(letto)});
    };
  };
  constexpr Tipo I = Tipo::I32, D = Tipo::F64;

  // The analysis options' windows: choices; the limit displacement (cm, up
  // to 100) while the springs stop at it; A, B, n (0 to 100) while the
  // binomial formula is chosen for a known modulus; the grid's 1 to 100
  // points and its step of 0.1 to 10 m when defined.
  auto analisi = di("analysis", [] { return Blocco(OpzioniAnalisi); });
  analisi("method", 0, I, 0, 1);
  analisi("soil failure", 4, I, 0, 3);
  analisi("limit displacement", 28, D, 0, 100, [] { return (OpzioniAnalisi.rottura & 2) != 0; });
  auto binomia = [] { return Lavoro.winklerNota != 0 && OpzioniAvanzate.moduloReazione == 1; };
  analisi("A", 36, D, 0, 100, binomia);
  analisi("B", 44, D, 0, 100, binomia);
  analisi("n", 52, D, 0, 100, binomia);
  analisi("grid points", 64, I, 1, 100);
  analisi("grid step mode", 68, I, 0, 1);
  analisi("grid step", 72, D, 0.1, 10, [] { return OpzioniAnalisi.passoMaglia == 1; });
  analisi("safety method", 80, I, 0, 2);
  analisi("delta influence", 116, I, 0, 5);
  analisi("analysis type", 120, I, -1, 1);
  analisi("service", 124, I, 0, 1);
  analisi("A1-M1", 128, I, 0, 1);
  analisi("A2-M2", 132, I, 0, 1);
  analisi("action factors", 136, I, 0, 1);
  analisi("stress limits", 140, I, 0, 3);
  analisi("mass inertia", 144, I, 0, 1);
  analisi("downhill reduction", 152, I, 0, 1);
  analisi("seismic A2-M2", 156, I, 0, 1);
  analisi("stability shear", 160, I, 0, 1);

  // The advanced options' window.
  auto avanzate = di("advanced", [] { return Blocco(OpzioniAvanzate); });
  avanzate("element length", 0, D, 1, 50);
  avanzate("tolerance", 8, D, 0.000001, 0.01);
  avanzate("loops", 16, I, 10, 10000);
  avanzate("constant step", 20, I, 0, 1);
  avanzate("step size", 24, D, 0.01, 2);
  avanzate("load multiplier", 32, D, 2, 100);
  avanzate("spring reduction", 40, I, 0, 1);
  avanzate("reduction factor", 48, D, 0, 10, [] { return OpzioniAvanzate.riduzioneMolle != 0; });
  avanzate("modulus source", 56, I, 0, 1);

  di("water", [] { return Blocco(Falda); })("type", 16, I, 0, 1);
  auto idrauliche = di("hydraulic", [] { return Blocco(OpzioniIdrauliche); });
  idrauliche("checks", 0, I, 0, 1);
  idrauliche("downhill loads", 24, I, 0, 1);

  // The bearing capacity window: seven methods, two executions, the
  // resistances counted from 1, the base's share (0 to 100 %) for
  // Bustamante-Doix.
  auto portanza = di("bearing", [] { return Blocco(OpzioniPortanza); });
  portanza("method", 0, I, 0, 6);
  portanza("execution", 4, I, 0, 1);
  portanza("resistance", 8, I, 1, 3);
  portanza("friction correction", 12, I, 0, 1);
  portanza("base share", 16, D, 0, 100, [] { return OpzioniPortanza.metodo == 6; });

  // The load display windows: the snap step (1 to 10000 cm) while on, the
  // references of a scale set by hand (1 to 999999).
  auto quote = di("loads display", [] { return Blocco(OpzioniQuoteCarichi); });
  quote("snap", 0, D, 1, 10000, [] { return OpzioniQuoteCarichi.snapCarichiAttivo != 0; });
  quote("snap on", 8, I, 0, 1);
  auto paratia = [] { return OpzioniQuoteCarichi.scalaAutomaticaParatia == 0; };
  auto profilo = [] { return OpzioniQuoteCarichi.scalaAutomaticaProfilo == 0; };
  quote("wall concentrated", 16, D, 1, 999999, paratia);
  quote("wall distributed", 24, D, 1, 999999, paratia);
  quote("profile concentrated", 32, D, 1, 999999, profilo);
  quote("profile distributed", 40, D, 1, 999999, profilo);
  quote("wall automatic", 48, I, 0, 1);
  quote("profile automatic", 52, I, 0, 1);
  quote("values shown", 56, I, 0, 1);

  // The phase windows: the phase 0 to 100, the excavation's depth 0 to 100
  // m, the water levels 0 to 1000 m, a tensioning's pull 0 to 999999 kg; an
  // operation names an element of its kind's list. The first operation of
  // both projects excavates; the tests' wall then puts load condition 1,
  // constraint 1 and the water in place, the old text anchor row 1.
  auto operazione = [](std::size_t i) {
    return [i] { return i < OperazioniFase.size() ? Blocco(OperazioniFase[i]) : Bytes(60); };
  };
  auto tipoOperazione = [](std::int32_t tipo) {
    return [tipo]() -> std::size_t {
      for (std::size_t i = 0; i < OperazioniFase.size(); ++i)
        if (OperazioniFase[i].tipo == tipo) return i;
      return OperazioniFase.size();
    };
  };
  // An operation of a kind: the first of it in the project.
  auto diTipo = [&c, tipoOperazione](const char* nome, std::int32_t tipo, std::size_t offset, Tipo t, double lo,
                                     double hi, std::function<double()> massimoDi = {}) {
    auto trova = tipoOperazione(tipo);
    c.push_back({std::string("phase ") + nome,
                 [trova] {
                   const std::size_t i = trova();
                   return i < OperazioniFase.size() ? Blocco(OperazioniFase[i]) : Bytes(60);
                 },
                 offset, t, lo, hi, std::move(massimoDi), {}});
  };
  auto scavo = di("phase excavation", operazione(0));
  scavo("phase", 8, I, 0, 100);
  scavo("kind", 0, I, 0, 7);
  scavo("depth", 16, D, 0, 100);
  diTipo("load action", FASE_CARICO, 4, I, 0, 1);
  diTipo("load element", FASE_CARICO, 12, I, 0, 0, [] { return Lavoro.nCondizioni - 1.0; });
  diTipo("constraint element", FASE_VINCOLO, 12, I, 0, 0, [] { return Vincoli.Count() - 1.0; });
  diTipo("anchor action", FASE_TIRANTE, 4, I, 0, 3);
  diTipo("anchor element", FASE_TIRANTE, 12, I, 0, 0, [] { return FileTiranti.Count() - 1.0; });
  diTipo("strut element", FASE_PUNTONE, 12, I, 0, 0, [] { return double(FilePuntoni.size()) - 1; });
  // The earthquake: its action and its phase; the tests' wall puts it in
  // once, in its last phase.
  diTipo("seismic action", FASE_SISMA, 4, I, 0, 1);
  diTipo("seismic phase", FASE_SISMA, 8, I, 0, 100);
  diTipo("constraint phase", FASE_VINCOLO, 8, I, 0, 100);
  diTipo("anchor phase", FASE_TIRANTE, 8, I, 0, 100);
  diTipo("water downhill", FASE_FALDA, 24, D, 0, 1000);
  diTipo("water uphill", FASE_FALDA, 32, D, 0, 1000);

  // The strut row's window: its level -1000 to 100 m, its bearing point x
  // -1000 to 100 and y -1000 to 1000, two alignments, an elastic support's
  // stiffness 0 to 999999999.
  auto puntone = di("strut", [] { return FilePuntoni.empty() ? Bytes(208) : Blocco(FilePuntoni[0]); });
  puntone("level", 0, D, -1000, 100);
  // A row stands on the wall, from its head to its toe (the old text's is
  // 10 m long).
  c.back().rifiutato = [](double v) { return !(v <= 0 && v >= -10); };
  puntone("support x", 48, D, -1000, 100);
  puntone("support y", 56, D, -1000, 1000);
  puntone("alignment", 64, I, 0, 1);
  puntone("support stiffness", 108 + 32, D, 0, 999999999, [] {
    return !FilePuntoni.empty() && FilePuntoni[0].VincoloAppoggio.traslazione != 0;
  });
  // The constraints at the row's support and at the wall (each a
  // constraint's record): a motion held or free, a held one's stiffness.
  const auto tiene = [](std::int32_t VINCOLO::*moto, VINCOLO cFilePuntoni::*vincolo) {
    return [moto, vincolo] { return !FilePuntoni.empty() && FilePuntoni[0].*vincolo.*moto != 0; };
  };
  puntone("support translation", 108 + 8, I, 0, 1);
  puntone("support rotation", 108 + 12, I, 0, 1);
  puntone("support rotation stiffness", 108 + 40, D, 0, 999999999,
          tiene(&VINCOLO::rotazione, &cFilePuntoni::VincoloAppoggio));
  puntone("wall translation", 156 + 8, I, 0, 1);
  puntone("wall rotation", 156 + 12, I, 0, 1);
  puntone("wall translation stiffness", 156 + 32, D, 0, 999999999,
          tiene(&VINCOLO::traslazione, &cFilePuntoni::VincoloParatia));
  puntone("wall rotation stiffness", 156 + 40, D, 0, 999999999,
          tiene(&VINCOLO::rotazione, &cFilePuntoni::VincoloParatia));

  // The caption window: a rotation of -360 to 360 degrees, shown or hidden.
  auto didascalia = di("caption", [] { return DidascalieInput.IsEmpty() ? Bytes(280) : Blocco(DidascalieInput[0]); });
  didascalia("rotation", 272, I, -360, 360);
  didascalia("visible", 268, I, 0, 1);
  // Its place where the drawings reach, its font's weight and colour as a
  // font dialog gives them.
  didascalia("x", 192, D, -1073741824, 1073741824);
  didascalia("y", 200, D, -1073741824, 1073741824);
  didascalia("font weight", 128 + 16, I, 0, 1000);
  didascalia("font height", 128, I, -2184, 2184);
  didascalia("font escapement", 128 + 8, I, 0, 0);
  didascalia("colour", 188, I, 0, 0xFFFFFF);

  // The seismic window's choices: the thrusts it acts on, the increase's
  // form while it acts on the active one alone, subsoil A to E and
  // topography T1 to T4 under the 2008 and 2018 codes.
  auto ntc = [] { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; };
  auto sisma = di("seismic", [] { return Blocco(OpzioniSisma[1]); });
  sisma("influence", 0, I, 0, 1);
  sisma("increase form", 4, I, 0, 1, [ntc] { return ntc() && OpzioniSisma[1].Influenza == 0; });
  sisma("topography", 40, I, 0, 3, ntc);
  sisma("subsoil", 44, I, 0, 4, ntc);

  // A load condition's kind: five.
  di("condition", [] { return Condizioni.size() < 2 ? Bytes(104) : Blocco(Condizioni[1]); })("kind", 0, I, 0, 4);

  // A combination's kind (TAMM to UPL) and its first term: a condition of
  // the list, unfavourable or favourable.
  auto combinazione = di("combination", [] { return Combinazioni.empty() ? Bytes(24) : Blocco(Combinazioni[0]); });
  combinazione("kind", 4, I, 0, 11);
  c.push_back({"combination term condition",
               [] { return Combinazioni.empty() ? Bytes(24) : Blocco(Combinazioni[0]); }, 20, I, 0, 0,
               [] { return Lavoro.nCondizioni - 1.0; }, {}});
  combinazione("term side", 24, I, 0, 1);

  // The project header's code edition (four) and problem kind (two).
  auto lavoro = di("project", [] { return Blocco(Lavoro); });
  lavoro("code edition", 48, I, 0, 3);
  lavoro("problem kind", 8, I, 0, 1);

  // The report's table options: every node or one section every 1 to 63,
  // the stride read when chosen; every combination or the critical one.
  auto relazione = di("report", [] { return Blocco(Relazione); });
  relazione("one section every", 84, I, 0, 1);
  relazione("sections", 88, I, 1, 63, [] { return Relazione.SezioneOgni != 0; });
  relazione("critical combination", 92, I, 0, 1);
  // The chapter switches, on or off; 26, 34 and 35 are reserved, read by
  // nothing.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 27, 28, 29, 30,
                31, 32, 33})
    c.push_back({"report switch " + std::to_string(i), [] { return Blocco(Relazione); }, std::size_t(4 * i), I, 0, 1,
                 {}, {}});
  // The steps printed, one flag each after the 36 switches and the count;
  // the tests' wall stores four.
  relazione("first step printed", 36 * 4 + 4, I, 0, 1);
  relazione("last step printed", 36 * 4 + 4 + 3 * 4, I, 0, 1);

  // The ground profiles' window: an uphill vertex 0 to 100000 m out and
  // within 100000 m of the top; a downhill one from -100000 m to 0.1 m
  // short of the wall, not above the top. The wall's vertex is the window's.
  // Either keeps its profile's order.
  auto monte = di("uphill profile", [] { return Blocco(ProfiloMonte); });
  monte("x", 4 + 16, D, 0, 100000);
  c.back().trascina = ProfiloOCaricoFuori;
  monte("y", 4 + 16 + 8, D, -100000, 100000);
  auto valle = di("downhill profile", [] { return Blocco(ProfiloValle); });
  valle("x", 4, D, -100000, -0.1);
  c.back().trascina = ProfiloOCaricoFuori;
  valle("y", 4 + 8, D, -100000, 0);

  // The stratigraphy window: a thickness of 0.5 to 1000 m, slopes within 80
  // degrees either way; the layer's details: Kw 0 to 50, the lateral thrust
  // coefficient 0 to 10.
  auto strato = di("layer", [] { return Superfici.IsEmpty() ? Bytes(192) : StoredForm(Superfici[0]); });
  strato("thickness", 0, D, 0.5, 1000);
  strato("slope uphill", 8, D, -80, 80);
  strato("slope downhill", 16, D, -80, 80);
  strato("Kw uphill", 24, D, 0, 50);
  strato("Kw downhill", 32, D, 0, 50);
  strato("lateral thrust", 40, D, 0, 10);
  // Its soils either side, of the soil list; its own water pressure at its
  // top, 0 to 999999999 kg/m2, read on a side in water (the first layer is
  // in water on neither).
  auto ultimoTerreno = [] { return Terreni.Count() - 1.0; };
  c.push_back({"layer uphill soil", [] { return Superfici.IsEmpty() ? Bytes(192) : StoredForm(Superfici[0]); }, 48,
               I, 0, 0, ultimoTerreno, {}});
  c.push_back({"layer downhill soil", [] { return Superfici.IsEmpty() ? Bytes(192) : StoredForm(Superfici[0]); }, 52,
               I, 0, 0, ultimoTerreno, {}});
  strato("top pressure uphill", 80, D, 0, 999999999, [] { return Superfici[0].FaldaMonte != 0; });
  strato("top pressure downhill", 88, D, 0, 999999999, [] { return Superfici[0].FaldaValle != 0; });

  // The geometry windows: the height above ground 0.1 to 100 m, the
  // embedment 0 to 100 m (the tests' wall is checked, not designed), the
  // total they make.
  auto dimensioni = di("wall", [] { return Blocco(Dimensioni); });
  dimensioni("height above ground", 0, D, 0.1, 100);
  c.back().trascina = VincoloSottoLoScavo;
  dimensioni("embedment", 8, D, 0, 100);
  dimensioni("total height", 16, D, 0.1, 200);
  c.back().trascina = CaricoSottoIlPiede;
  // The old text's rows stand on its 10 m wall.
  c.back().rifiutato = [](double v) { return v < 10; };

  // A ground load: two kinds, a load condition of the list, its levels on
  // the ground the profiles bound (the first of the tests' wall is spread,
  // the second concentrated).
  auto carico = [](std::size_t i) {
    return [i] { return std::int32_t(i) < CarichiProfilo.Count() ? Blocco(CarichiProfilo[std::int32_t(i)]) : Bytes(104); };
  };
  auto distribuito = di("ground load", carico(0));
  distribuito("kind", 0, I, 0, 1);
  c.push_back({"ground load condition", carico(0), 8, I, 0, 0, [] { return Lavoro.nCondizioni - 1.0; }, {}});
  distribuito("first level", 24, D, -100000, 100000);
  distribuito("last level", 40, D, -100000, 100000);
  di("concentrated ground load", carico(1))("level", 72, D, -100000, 100000);

  // The anchor type's window: the shares of the layer's friction and
  // cohesion 0 to 100 % while it takes them from the layers; the expansion
  // coefficient at least 1 (no bulb narrower than its hole) and at most 10.
  auto tirante = di("anchor type", [] { return TipiTiranti.IsEmpty() ? Bytes(272) : Blocco(TipiTiranti[0]); });
  auto perStrato = [] { return TipiTiranti[0].bustamante == 0 && TipiTiranti[0].parametriInterazione == 0; };
  tirante("cohesion share", 40, D, 0, 100, perStrato);
  tirante("friction share", 48, D, 0, 100, perStrato);
  tirante("expansion", 88, D, 1, 10);

  // The diagram scales window: three automatic switches; the value drawn
  // 100 units long, 1 to 9999999 (a displacement's 0.01 to 999), read while
  // its group's switch is off.
  auto scale = di("diagram scales", [] { return Blocco(ScaleDiagrammi); });
  scale("stress automatic", 0, I, 0, 1);
  scale("pressure automatic", 4, I, 0, 1);
  scale("displacement automatic", 8, I, 0, 1);
  auto sollecitazioni = [] { return ScaleDiagrammi.ScalaAutomaticaSollecitazioni == 0; };
  scale("moment", 16, D, 1, 9999999, sollecitazioni);
  scale("axial force", 24, D, 1, 9999999, sollecitazioni);
  scale("shear", 32, D, 1, 9999999, sollecitazioni);
  scale("pressure", 40, D, 1, 9999999, [] { return ScaleDiagrammi.ScalaAutomaticaPressioni == 0; });
  scale("displacement", 48, D, 0.01, 999, [] { return ScaleDiagrammi.ScalaAutomaticaSpostamenti == 0; });

  // The site, read under the 2008 and 2018 codes: a kind of works and a use
  // class the report names, lives of a year or more, a point on the globe;
  // the reader takes no position that is not a number.
  auto sito = di("site", [] {
    ZuWriter w;
    ParametriSito.WriteImmagine(w);
    return w.Take();
  });
  sito("nominal life", 0, I, 1, 2147483647, ntc);
  sito("use class", 4, I, 0, 3, ntc);
  sito("kind of works", 8, I, 0, 2, ntc);
  sito("reference life", 12, I, 1, 2147483647, ntc);
  auto infinito = [](double v) { return !std::isfinite(v); };
  sito("latitude", 32, D, -90, 90, ntc);
  c.back().illeggibile = infinito;
  sito("longitude", 40, D, -180, 180, ntc);
  c.back().illeggibile = infinito;

  // The drawing options' windows: switches, three thrusts shown, four
  // wedges, the dimension lines' distances 0 to 999999 cm, the colours a
  // colour dialog gives.
  auto disegno = di("drawing", [] { return Blocco(OpzioniDisegno); });
  constexpr double kColore = 0xFFFFFF;
  disegno("captions", 0, I, 0, 1);
  disegno("dimension lines", 8, I, 0, 1);
  disegno("diagram values", 12, I, 0, 1);
  disegno("horizontal distance", 16, D, 0, 999999);
  disegno("vertical distance", 24, D, 0, 999999);
  disegno("successive horizontal distance", 32, D, 0, 999999);
  disegno("successive vertical distance", 40, D, 0, 999999);
  disegno("load values", 52, I, 0, 1);
  disegno("layer properties", 56, I, 0, 1);
  disegno("wall dimension", 60, I, 0, 1);
  disegno("loads shown", 64, I, 0, 1);
  disegno("layer values", 68, I, 0, 1);
  disegno("active elements only", 72, I, 0, 1);
  disegno("anchor type colours", 76, I, 0, 1);
  disegno("thrusts", 80, I, 0, 2);
  disegno("wedges", 84, I, 0, 3);
  disegno("water thrust", 88, I, 0, 1);
  disegno("layers in water", 92, I, 0, 1);
  disegno("active thrust colour", 96, I, 0, kColore);
  disegno("passive thrust colour", 100, I, 0, kColore);

  // The reinforcement view's windows: switches, ten diagrams, a text height
  // of 0 to 100, a section's scale of -1 (automatic) to 999999, colours.
  auto armature = di("reinforcement view", [] { return Blocco(VistaArmature); });
  // Where the wall and the diagrams are drawn, as a drag puts them.
  armature("stem section level", 0, D, -1073741824, 1073741824);
  armature("wall section level", 8, D, -1073741824, 1073741824);
  armature("bar details", 16, I, 0, 1);
  armature("text height", 24, D, 0, 100);
  armature("bar text height", 32, D, 0, 100);
  armature("utilisation background", 40, I, 0, kColore);
  armature("utilisation colour", 44, I, 0, kColore);
  armature("section colour", 48, I, 0, kColore);
  armature("section scale", 56, D, -1, 999999);
  armature("utilisation diagram", 64, I, 0, 9);
  armature("stress diagrams", 72, I, 0, 1);
  armature("stress diagrams background", 76, I, 0, kColore);
  armature("stress diagrams colour", 80, I, 0, kColore);

  // The diagram options' window: the five diagrams' fill and line colours,
  // the diagram lines on or off.
  auto vistaRisultati = [] { return Blocco(VistaRisultati); };
  for (std::size_t k = 0; k < 10; ++k)
    c.push_back({"diagram options colour " + std::to_string(k), vistaRisultati, 136 + 4 * k, I, 0, kColore, {}, {}});
  di("diagram options", vistaRisultati)("lines", 184, I, 0, 1);

  // The fonts' table, 28 rows of four fonts and their colours: a weight of
  // 0 to 1000, a colour of the font dialog's.
  auto font = di("fonts", [] {
    ZuWriter w;
    WriteFontDisegno(w, FontDisegno);
    return w.Take();
  });
  // A height of none (unset) or of a character at most 1638 points (2184
  // units at 96 dpi) either way; no escapement, which no font dialog gives.
  font("first row's text height", 0, I, -2184, 2184);
  font("first row's text escapement", 8, I, 0, 0);
  font("last row's diagrams dimensions height", 27 * 256 + 180, I, -2184, 2184);
  font("first row's text weight", 16, I, 0, 1000);
  font("input row's dimensions weight", 20 * 256 + 120 + 16, I, 0, 1000);
  font("first row's text colour", 240, I, 0, kColore);
  font("first row's diagrams dimensions colour", 252, I, 0, kColore);
  font("last row's text colour", 27 * 256 + 240, I, 0, kColore);
  // Its choices: three anchorage surfaces, two free lengths, four earth
  // pressures on the bulb, two interactions, Bustamante-Doix, the
  // corrective coefficient, two grout limits, the 17 concrete classes of the
  // grout, the pull maximised.
  tirante("surface", 8, I, 0, 2);
  tirante("interaction", 12, I, 0, 1);
  tirante("earth pressure", 16, I, 0, 3);
  tirante("free length", 20, I, 0, 1);
  tirante("Bustamante-Doix", 168, I, 0, 1);
  tirante("corrective", 172, I, 0, 1);
  tirante("grout limit", 176, I, 0, 1);
  tirante("grout class", 188, I, 0, 16);
  tirante("pull maximised", 196, I, 0, 1);
  // Its colour, as the colour dialog gives it.
  tirante("colour", 268, I, 0, kColore);

  // What each choice of the type window asks for, 0 to 100 each: its own
  // friction angles and adhesions (mean and minimum, printed whatever the
  // code edition) by type without Bustamante-Doix; an imposed surface's
  // distance (m) and slope (degrees); a defined thrust coefficient. The
  // first type takes its interaction from the layers, the second (in
  // TuttoInUso) makes every choice that asks for them.
  for (std::int32_t k : {0, 1}) {
    auto tipo = [k]() -> const cTipoTirante& { return TipiTiranti[k]; };
    auto record = [k] { return TipiTiranti.Count() <= k ? Bytes(272) : Blocco(TipiTiranti[k]); };
    auto esiste = [k] { return TipiTiranti.Count() > k; };
    auto perTipo = [tipo, esiste] {
      return esiste() && tipo().bustamante == 0 && tipo().parametriInterazione == 1;
    };
    auto imposta = [tipo, esiste] { return esiste() && tipo().superficie == 2; };
    auto definito = [tipo, esiste] { return esiste() && tipo().tipoSpinta == 3; };
    auto proprio = di(k == 0 ? "anchor type's own" : "second anchor type's own", record);
    proprio("mean friction", 96, D, 0, 100, perTipo);
    proprio("mean adhesion", 24, D, 0, 100, perTipo);
    proprio("minimum friction", 104, D, 0, 100, perTipo);
    proprio("minimum adhesion", 32, D, 0, 100, perTipo);
    proprio("surface distance", 64, D, 0, 100, imposta);
    proprio("surface slope", 56, D, 0, 100, imposta);
    proprio("thrust coefficient", 128, D, 0, 100, definito);
  }

  // The anchors' price switch: per metre or made of its parts.
  di("prices", [] { return Blocco(Prezzi); })("anchor price per metre switch", 72, I, 0, 1);
  // The code window's check method: allowable stresses or limit states.
  di("checks", [] { return Blocco(MetodoVerifica); })("method", 0, I, 1, 2);
  // The wall window's known Winkler switch.
  lavoro("known Winkler", 4, I, 0, 1);
  // The water window's switch: the project has a water table or not.
  lavoro("water table", 0, I, 0, 1);
  // The anchors' correlation class: one to five verticals investigated.
  di("anchors correlation", [] { return Blocco(CorrelazioneTiranti); })("class", 0, I, 0, 4);
  // A capping beam's window: its position from the head to the wall's
  // height above ground; concrete or steel. The beams in use (three, in
  // TuttoInUso) stand in order down the table.
  for (std::size_t b : {std::size_t(1), std::size_t(2)}) {
    c.push_back({"curb " + std::to_string(b + 1) + " position", [b] { return Blocco(Cordoli[b]); }, 0, D, 0, 0,
                 [] { return Dimensioni.altezzaFuoriTerra; }, {}});
    c.back().listato = [](double v) { return !(std::isfinite(v) && v >= 0); };
    c.back().rifiutato = c.back().listato;
  }
  di("curb", [] { return Blocco(Cordoli[0]); })("material", 8, I, 0, 1);
  // The old text's beams are concrete, with no steel section to check.
  c.back().rifiutato = [](double v) { return v == double(CORDOLO_ACCIAIO); };
  // A wall load (the first is concentrated): two kinds, a load condition of
  // the list.
  auto caricoParatia = [] { return CarichiParatia.IsEmpty() ? Bytes(104) : Blocco(CarichiParatia[0]); };
  di("wall load", caricoParatia)("kind", 0, I, 0, 1);
  // Made distributed, its ends as the concentrated load left them: its
  // window refuses ends not apart downwards (to the millimetre).
  c.back().trascina = [] {
    const CARICO& k = CarichiParatia[0];
    return k.tipo == 1 && (std::round(k.p2.y * 1000) >= std::round(k.p1.y * 1000) || k.q1 * k.q2 < 0);
  };
  c.push_back({"wall load condition", caricoParatia, 8, I, 0, 0, [] { return Lavoro.nCondizioni - 1.0; }, {}});
  // An anchor row: a type of the list, centred or staggered.
  auto filaTiranti = [] { return FileTiranti.IsEmpty() ? Bytes(92) : Blocco(FileTiranti[0]); };
  c.push_back({"anchor row type", filaTiranti, 0, I, 0, 0, [] { return TipiTiranti.Count() - 1.0; }, {}});
  di("anchor row", filaTiranti)("alignment", 28, I, 0, 1);
  // Its level, from the wall's head to its toe (the old text's wall is 10 m
  // high), and the lengths a design left in it, which no window edits: any
  // not below zero.
  c.push_back({"anchor row level", filaTiranti, 4, D, 0, 0, [] { return Dimensioni.altezzaTotale; }, {}});
  c.back().rifiutato = [](double v) { return !(v >= 0 && v <= 10); };
  di("anchor row", filaTiranti)("design length", 48, D, 0, 999999999);
  di("anchor row", filaTiranti)("design bond", 56, D, 0, 999999999);
  // The pile rows' alignment, on the tests' pile wall.
  auto parete = di("wall", [] { return Blocco(Tipologia); });
  parete("alignment", 32, I, 0, 1);
  // The size the type keeps of its concrete head beam, 5 to 1000 cm as the
  // beam window gives it; the old text's head beam takes it, and one
  // narrower than its piles or too low for its bars is no beam to import
  // (so no mark finds its token: the head beam's own rows judge it there).
  parete("head beam base", 112, D, 5, 1000);
  c.back().rifiutato = [](double v) { return v < 100; };
  parete("head beam height", 120, D, 5, 1000);
  c.back().rifiutato = [](double v) { return v < 100; };
  // The materials window's lists: 17 concrete classes, 17 steel grades; the
  // stem's grade as the file holds it last.
  auto materiali = di("materials", [] { return Blocco(Materiali); });
  materiali("wall bars' grade", 56, I, 0, 16);
  materiali("wall concrete class", 60, I, 0, 16);
  materiali("steel beams' grade", 64, I, 0, 16);
  materiali("beam bars' grade", 124, I, 0, 16);
  materiali("beam concrete class", 128, I, 0, 16);
  return c;
}

// The values tried: the range's edges, just past them, below zero, zero,
// not a number, infinite and absurdly large; an integer's extremes.
std::vector<double> Valori(const Campo& c) {
  const double lo = c.minimo, hi = Massimo(c);
  if (c.tipo == Tipo::I32) {
    // Past an end of int32 there is nothing to store.
    std::vector<double> v;
    for (double x : {lo, hi, lo - 1, hi + 1, -1.0, 0.0, double(std::numeric_limits<std::int32_t>::min()),
                     double(std::numeric_limits<std::int32_t>::max())})
      if (x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max())
        v.push_back(x);
    return v;
  }
  auto passo = [](double x) { return std::max(0.000001, std::fabs(x) * 1e-6); };
  return {lo, hi, lo - passo(lo), hi + passo(hi), -1.0, 0.0, kNaN, std::numeric_limits<double>::infinity(), 1e300};
}

bool Fuori(const Campo& c, double v) { return !(v >= c.minimo && v <= Massimo(c)); }

// The deepest excavation of the phases up to `fase`, 0 for none, whatever
// the order the operations are stored in.
double ScavoFinoA(std::int32_t fase) {
  double h = 0;
  for (const REC_FASE& a : OperazioniFase)
    if (a.tipo == FASE_SCAVO && a.fase <= fase && a.hScavo > h) h = a.hScavo;
  return h;
}

// A depth below another by a millimetre or more, as the windows round them.
bool PiuGiu(double profondita, double fondo) {
  return std::floor(profondita * 1000 + 0.5) > std::floor(fondo * 1000 + 0.5);
}

// A beam of the table the wall has: present; the head beam only on a wall
// of piles, micropiles, a diaphragm, steel or stretches with its switch on
// and no stem; none on a stem wall before its anchor rows.
bool CordoloSullaParatia(std::int32_t b) {
  if (!Cordoli[std::size_t(b)].Presente) return false;
  if (Tipologia.muro != 0 && FileTiranti.Count() == 0) return false;
  return b > 0 || (Tipologia.cordolo != 0 && Tipologia.tipo != PARATIA_T && Tipologia.muro == 0);
}

// The phase windows' rules: an excavation of some depth, no deeper than
// the wall's height above ground (to a millionth of a metre); a seismic
// operation's vertical sign under the 2008 and 2018 codes; and the orders
// the phases and beam windows keep, in time and down the wall.
bool UnaRegolaRifiuta() {
  const bool ntc = Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018;
  // A checked wall's total is its height above ground plus its embedment,
  // as the windows write it (to the half centimetre they round to).
  const DIMENSIONI_PARATIA& d = Dimensioni;
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA &&
      !(std::fabs(d.altezzaTotale - d.altezzaFuoriTerra - d.infissione) <= 0.005))
    return true;
  for (const REC_FASE& o : OperazioniFase) {
    if (o.tipo == FASE_SCAVO && o.hScavo == 0) return true;
    if (o.tipo == FASE_SCAVO && !(o.hScavo <= Dimensioni.altezzaFuoriTerra + 1e-6)) return true;
    if (o.tipo == FASE_SISMA && ntc && o.segnoSismaVerticale != 1 && o.segnoSismaVerticale != -1) return true;
    // The excavations in time: one a phase, none shallower than one before.
    for (const REC_FASE& a : OperazioniFase)
      if (&a != &o && o.tipo == FASE_SCAVO && a.tipo == FASE_SCAVO &&
          (a.fase == o.fase || (a.fase < o.fase && a.hScavo > o.hScavo + 1e-6)))
        return true;
    // A constraint put in place below the deepest excavation so far.
    if (o.tipo == FASE_VINCOLO && o.azione == AZIONE_INSERIMENTO && o.elemento >= 0 &&
        o.elemento < Vincoli.Count() && PiuGiu(-Vincoli[o.elemento].quota, ScavoFinoA(o.fase)))
      return true;
    // The earthquake put in while in, or taken away while out, by the others.
    if (o.tipo == FASE_SISMA) {
      int dentro = 0;
      for (const REC_FASE& a : OperazioniFase)
        if (&a != &o && a.tipo == FASE_SISMA && a.fase <= o.fase)
          dentro += a.azione == AZIONE_INSERIMENTO ? 1 : a.azione == AZIONE_RIMOZIONE ? -1 : 0;
      if (o.azione == AZIONE_INSERIMENTO && dentro > 0) return true;
      if (o.azione == AZIONE_RIMOZIONE && dentro <= 0) return true;
    }
    // A constraint, anchor row, strut row or load condition the same way,
    // but removed only when in place from an earlier phase, and no passive
    // anchor row tensioned or relaxed.
    const bool elemento = o.tipo == FASE_VINCOLO || o.tipo == FASE_CARICO ||
                          (o.tipo == FASE_TIRANTE && FileTiranti.Count() > 0) ||
                          (o.tipo == FASE_PUNTONE && !FilePuntoni.empty());
    if (elemento) {
      int dentro = 0, prima = 0;
      for (const REC_FASE& a : OperazioniFase)
        if (&a != &o && a.tipo == o.tipo && a.elemento == o.elemento && a.fase <= o.fase) {
          const int passo = a.azione == AZIONE_INSERIMENTO ? 1 : a.azione == AZIONE_RIMOZIONE ? -1 : 0;
          dentro += passo;
          if (a.fase < o.fase) prima += passo;
        }
      if (o.azione == AZIONE_INSERIMENTO && dentro > 0) return true;
      if (o.azione == AZIONE_RIMOZIONE && prima <= 0) return true;
      if (o.tipo == FASE_TIRANTE && (o.azione == AZIONE_TESATURA || o.azione == AZIONE_CADUTE)) {
        if (dentro <= 0) return true;
        const FILE_TIRANTI* f = o.elemento >= 0 && o.elemento < FileTiranti.Count() ? &FileTiranti[o.elemento] : nullptr;
        const cTipoTirante* t = f ? f->GetTipo() : nullptr;
        if (t && t->tipo != TIRANTE_ATTIVO_TREFOLI) return true;
      }
    }
  }
  // A strut row's length and slope are those of its support, to a cm and a
  // hundredth of a degree.
  for (const cFilePuntoni& p : FilePuntoni) {
    const double dx = p.PuntoAppoggio.x, dy = p.PuntoAppoggio.y - p.Ordinata;
    const double gradi = std::fabs(dx) >= 0.0005 ? std::atan(dy / dx) * 180 / std::numbers::pi
                         : dy < 0                 ? 90.0
                         : dy > 0                 ? -90.0
                                                  : 0.0;
    if (!(std::fabs(p.Lunghezza - std::sqrt(dx * dx + dy * dy)) <= 0.01) || !(std::fabs(p.Inclinazione - gradi) <= 0.01))
      return true;
  }
  // The beams standing on the wall down the table: none above one before it.
  for (std::int32_t b = 1; b < Lavoro.nCordoli && std::size_t(b) < Cordoli.size(); ++b)
    for (std::int32_t a = 0; a < b; ++a)
      if (CordoloSullaParatia(a) && CordoloSullaParatia(b) &&
          PiuGiu(Cordoli[std::size_t(a)].Quota, Cordoli[std::size_t(b)].Quota))
        return true;
  return false;
}

// An anchor or strut row put in place below the deepest excavation so far:
// told apart, with the phases window's message on accepting.
bool SostegnoSottoLoScavo() {
  for (const REC_FASE& o : OperazioniFase) {
    if (o.azione != AZIONE_INSERIMENTO || o.elemento < 0) continue;
    if (o.tipo == FASE_TIRANTE && o.elemento < FileTiranti.Count() &&
        PiuGiu(FileTiranti[o.elemento].quota, ScavoFinoA(o.fase)))
      return true;
    if (o.tipo == FASE_PUNTONE && std::size_t(o.elemento) < FilePuntoni.size() &&
        PiuGiu(-FilePuntoni[std::size_t(o.elemento)].Ordinata, ScavoFinoA(o.fase)))
      return true;
  }
  return false;
}

bool Atteso(const Campo& c, double v) {
  const bool detto = Fuori(c, v) && (!c.letto || c.letto()) && !(c.listato && c.listato(v));
  return detto || UnaRegolaRifiuta() || (c.trascina && c.trascina());
}

int Messaggi(const ScriptedServices& ui, const char* inizio) {
  int n = 0;
  for (const auto& m : ui.Messages()) n += m.text.rfind(inizio, 0) == 0;
  return n;
}

int Avvisi(const ScriptedServices& ui) { return Messaggi(ui, kAvviso); }

// Every option the windows enable by another is in use: the springs stop
// at the limit displacement, the modulus is known and binomial, the grid's
// step is defined, the springs above ground are reduced, the piles bear by
// Bustamante-Doix, the load scales are set by hand; and the input window
// holds a caption.
void TuttoInUso() {
  OpzioniAnalisi.rottura = 3;
  Lavoro.winklerNota = 1;
  OpzioniAvanzate.moduloReazione = 1;
  OpzioniAnalisi.passoMaglia = 1;
  OpzioniAvanzate.riduzioneMolle = 1;
  OpzioniPortanza.metodo = 6;
  OpzioniQuoteCarichi.scalaAutomaticaParatia = OpzioniQuoteCarichi.scalaAutomaticaProfilo = 0;
  // A vertex of the downhill ground of its own, apart from the phases'.
  const double fondo = ProfiloValle.Get(0).y;
  ProfiloValle.Clear();
  for (double x : {-15.0, -7.5, 0.0}) ProfiloValle.Add({x, fondo});
  DIDASCALIA d;
  d.testo = "Prova";
  d.vista = 0;
  d.angolo = 30;
  DidascalieInput.Add(d);
  Relazione.ValoriNodali = Relazione.SezioneOgni = 1;
  // Every stored step printed.
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  ScaleDiagrammi.ScalaAutomaticaSollecitazioni = ScaleDiagrammi.ScalaAutomaticaPressioni =
      ScaleDiagrammi.ScalaAutomaticaSpostamenti = 0;
  // Fonts chosen for the first and last rows.
  TFont scelto;
  scelto.name = "Arial";
  scelto.height = -13;
  scelto.weight = FW_BOLD;
  for (std::size_t riga : {std::size_t(0), FontDisegno.size() - 1}) {
    for (LOGFONTA& f : FontDisegno[riga].font) f = LogFontDaDialogo(scelto);
    FontDisegno[riga].colore = {clRed, clBlue, clGreen, clNavy};
  }
  // The second anchor type makes every choice that asks for a value of its
  // own: its interaction by type, an imposed surface, a defined thrust.
  cTipoTirante& barre = TipiTiranti[1];
  barre.parametriInterazione = 1;
  barre.phiTipo = 28;
  barre.caTipo = 0.1;
  barre.phiTipo2 = 25;
  barre.caTipo2 = 0.05;
  barre.superficie = 2;
  barre.distanzaSuperficie = 3.5;
  barre.inclinazioneSuperficie = 30;
  barre.tipoSpinta = 3;
  barre.coeffSpinta = 0.45;
  // A third capping beam, below the others.
  Lavoro.nCordoli = 3;
  Cordoli[2] = Cordoli[1];
  Cordoli[2].Quota = 6.0;
  // A site the seismic tool filled.
  ParametriSito.Comune = "Prova";
  ParametriSito.Latitudine = 45.46;
  ParametriSito.Longitudine = 9.19;
  ParametriSito.VitaNominale = 100;
  ParametriSito.ClasseUso = 2;
  ParametriSito.VitaRiferimento = 150;
}

// Where the record lies in the file: its bytes as the model writes them,
// found once.
std::size_t Posizione(const Bytes& file, const Bytes& record) {
  const auto p = std::search(file.begin(), file.end(), record.begin(), record.end());
  EXPECT_NE(p, file.end());
  EXPECT_EQ(std::search(p + 1, file.end(), record.begin(), record.end()), file.end()) << "record not unique";
  return std::size_t(p - file.begin());
}

class OpzioniLette : public ::testing::TestWithParam<int> {};

// Through the reader: the tests' wall with stored results saved, the value
// written into its file at the field's place, the file opened.
TEST_P(OpzioniLette, AValueOutsideItsWindowsRangeIsToldOnOpeningAndKept) {
  Turni turni(GetParam());
  for (const Campo& c : Campi())
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      CartellaProgetto cartella;
      CostruisciParatiaProva();
      TuttoInUso();
      ASSERT_EQ(ProjectSave(), 1);
      Bytes file = ReadBytes(cartella.Dati());
      const std::size_t p = Posizione(file, c.record());
      Scrivi(file, p + c.offset, c.tipo, v);
      WriteBytes(cartella.Dati(), file);
      RipristinaParatiaProva();
      int nuda = -1;
      if (c.illeggibile && c.illeggibile(v)) {
        EXPECT_EQ(ProjectLoad(cartella.Zuq(), nuda), 0);
        EXPECT_EQ(Avvisi(cartella.ui), 0);
        RipristinaParatiaProva();
        continue;
      }
      ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
      EXPECT_EQ(Avvisi(cartella.ui), Atteso(c, v) ? 1 : 0);
      const double letto = Valore(c);
      EXPECT_TRUE(std::isnan(v) ? std::isnan(letto) : letto == v) << letto;
      RipristinaParatiaProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, OpzioniLette, ::testing::Range(0, kParti));

// The token of the old text that fills each field, found once for every
// part: real fields by a mark, levels by a mark below the head (a level
// above it is no strut row the import takes), integers by an integer mark.
const std::map<std::string, Gettone>& GettoniOpzioni() {
  static const std::map<std::string, Gettone> gettoni = [] {
    std::vector<Campo> reali, interi;
    for (const Campo& c : Campi()) (c.tipo == Tipo::I32 ? interi : reali).push_back(c);
    ImportazioneDiProva perReali, perInteri, perNegativi;
    std::map<std::string, Gettone> trovati = perReali.Gettoni(reali, Valore, "7.654321", 7.654321);
    for (const auto& [nome, g] : perInteri.Gettoni(interi, Valore, "7654", 7654)) trovati[nome] = g;
    std::vector<Campo> sotto;
    for (const Campo& c : reali)
      if (!trovati.count(c.nome)) sotto.push_back(c);
    for (const auto& [nome, g] : perNegativi.Gettoni(sotto, Valore, "-7.654321", -7.654321)) trovati[nome] = g;
    return trovati;
  }();
  return gettoni;
}

class OpzioniImportate : public ::testing::TestWithParam<int> {};

// Through the text import: each field the old text fills, at each value; a
// text the import refuses whole is no project to tell of.
TEST_P(OpzioniImportate, AValueOutsideItsWindowsRangeIsToldOnImport) {
  ImportazioneDiProva importazione;
  const std::map<std::string, Gettone>& gettoni = GettoniOpzioni();
  // The analysis and advanced options, the phases, the strut row and its
  // constraints and the anchor row are in the old text.
  for (const char* nome : {"analysis grid points", "analysis grid step", "advanced tolerance", "advanced loops",
                           "phase excavation depth", "phase anchor element", "strut level", "strut alignment",
                           "strut support translation", "strut wall rotation", "anchor row level",
                           "anchor row design length"})
    EXPECT_TRUE(gettoni.count(nome)) << nome;
  Turni turni(GetParam());
  for (const Campo& c : Campi()) {
    const auto g = gettoni.find(c.nome);
    if (g == gettoni.end()) continue;
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      std::string testo = TestoImportazione();
      std::ostringstream scritto;
      scritto.precision(17);
      if (c.tipo == Tipo::I32)
        scritto << std::int64_t(v);
      else
        scritto << v;
      testo.replace(g->second.inizio, g->second.lunghezza, scritto.str());
      RipristinaParatiaProva();
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      if (importazione.Importa(testo) == 1) {
        EXPECT_EQ(Avvisi(ui), Atteso(c, v) ? 1 : 0);
      } else {
        EXPECT_TRUE(Fuori(c, v) || (c.rifiutato && c.rifiutato(v))) << "a legal value refused";
      }
      RipristinaParatiaProva();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, OpzioniImportate, ::testing::Range(0, kParti));

// The tests' wall's excavation of phase `fase`.
REC_FASE& ScavoDellaFase(std::int32_t fase) {
  const auto o = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                              [fase](const REC_FASE& r) { return r.tipo == FASE_SCAVO && r.fase == fase; });
  EXPECT_NE(o, OperazioniFase.end()) << fase;
  return *o;
}

// What the user reads: the record and the field with its range, or the
// window's own message; a field its window leaves disabled is read by
// nothing and told of by nothing.
TEST(OpzioniLette, TheMessageNamesTheRecordAndTheRangeOrTheWindowsRule) {
  struct Caso {
    const char* nome;
    std::function<void()> posa;
    const char* riga;  // a line the message holds; null: no message
  };
  const Caso casi[] = {
      {"grid points", [] { OpzioniAnalisi.puntiMaglia = 100000; }, "Opzioni analisi - N.ro punti maglia: 100000"},
      {"a choice no window offers", [] { OpzioniAnalisi.influenzaDelta = 9; }, "Opzioni analisi - Influenza: 9"},
      {"limit displacement the springs do not stop at", [] {
         OpzioniAnalisi.rottura = 1;
         OpzioniAnalisi.spostamentoLimite = -5;
       },
       nullptr},
      {"tolerance", [] { OpzioniAvanzate.tolleranza = 0; },
       "Opzioni avanzate - Tolleranza sulla soluzione: 0.000000 (0.000001 - 0.010000"},
      {"element length", [] { OpzioniAvanzate.lunghezzaElemento = kNaN; }, "Opzioni avanzate - Lunghezza elemento"},
      {"bearing method", [] { OpzioniPortanza.tipoPortanza = 0; }, "Opzioni portanza - Portanza considerata: 0"},
      {"reference of an automatic scale: the loads set it", [] {
         OpzioniQuoteCarichi.riferimentoConcentratiParatia = 0;
       },
       nullptr},
      {"reference set by hand", [] {
         OpzioniQuoteCarichi.scalaAutomaticaParatia = 0;
         OpzioniQuoteCarichi.riferimentoConcentratiParatia = 0;
       },
       "Opzioni quote carichi - Scala carichi concentrati paratia: 0"},
      {"an operation's phase", [] { OperazioniFase[2].fase = 101; }, "Operazione fase n° 3 - Tempo: 101"},
      {"an operation naming no constraint", [] {
         for (REC_FASE& o : OperazioniFase)
           if (o.tipo == FASE_VINCOLO) o.elemento = 7;
       },
       "- Vincolo: 8 (1 - 1"},
      {"an excavation of no depth", [] { OperazioniFase[0].hScavo = 0; },
       "Operazione fase n° 1: Occorre impostare un' altezza di scavo maggiore di zero"},
      {"an excavation a millimetre deeper than the wall's height above ground",
       [] { OperazioniFase[0].hScavo = Dimensioni.altezzaFuoriTerra + 0.001; },
       "Operazione fase n° 1: E' stata impostata un' altezza di scavo maggiore dell'altezza fuori terra"},
      {"the last excavation at the wall's height above ground",
       [] { ScavoDellaFase(2).hScavo = Dimensioni.altezzaFuoriTerra; }, nullptr},
      {"an excavation shallower than an earlier one", [] { ScavoDellaFase(2).hScavo = ScavoDellaFase(0).hScavo / 2; },
       ": Le altezze di scavo devono essere crescenti!"},
      {"an excavation as deep as the one before it", [] { ScavoDellaFase(2).hScavo = ScavoDellaFase(1).hScavo; }, nullptr},
      {"two excavations at one time", [] { ScavoDellaFase(2).fase = 1; },
       ": Non possono esistere più scavi nell stesso tempo T!"},
      {"a constraint put in below its phase's excavation", [] { Vincoli[0].quota = -ScavoDellaFase(0).hScavo - 0.001; },
       "Operazione fase n° 3: Impossibile inserire il vincolo perchè non è stato realizzato lo scavo"},
      {"the earthquake taken away before it is in", [] {
         for (REC_FASE& o : OperazioniFase)
           if (o.tipo == FASE_SISMA) o.azione = AZIONE_RIMOZIONE;
       },
       ": Impossibile eliminare il sisma perchè non è stato ancora inserito"},
      {"the head beam below the next one", [] { Cordoli[0].Quota = Cordoli[1].Quota + 0.5; },
       "Cordolo n° 2: Posizione cordolo errata. Le ordinate devono essere crescenti"},
      {"a wall lowered above its excavations", [] { Dimensioni.altezzaFuoriTerra = 1; },
       ": E' stata impostata un' altezza di scavo maggiore dell'altezza fuori terra"},
      {"a seismic operation with no sign", [] {
         for (REC_FASE& o : OperazioniFase)
           if (o.tipo == FASE_SISMA) o.segnoSismaVerticale = 0;
       },
       ": Occorre impostare il sisma verticale"},
      {"a layer's water", [] {
         REC_FASE o;
         o.tipo = FASE_FALDA_STRATI;
         o.azione = AZIONE_INSERIMENTO;
         o.fase = 3;
         FaldaStrato f;
         f.PressioneValle = -100;
         o.faldaStrati.Add(f);
         OperazioniFase.push_back(o);
         Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
       },
       ", strato n° 1 - Pressione iniziale valle: -100"},
      {"a strut row's level", [] { FilePuntoni[0].Ordinata = -5000; }, "Fila puntoni n° 1 - Ordinata fila: -5000"},
      {"a rigid support's stiffness: read by nothing", [] {
         FilePuntoni[0].VincoloAppoggio.traslazione = 0;
         FilePuntoni[0].VincoloAppoggio.kTraslazione = -1;
       },
       nullptr},
      {"a caption's rotation", [] {
         DIDASCALIA d;
         d.testo = "Titolo";
         d.angolo = 720;
         DidascalieGrafica.Add(d);
       },
       "Didascalia grafica n° 1 - Rotazione (°): 720"},
      {"a code edition no window offers", [] { Lavoro.normativa = 7; }, "Progetto - Normativa: 7 (0 - 3"},
      {"a problem kind no window offers", [] { Lavoro.tipoProblema = -1; }, "Progetto - Tipo Problema: -1 (0 - 1"},
      {"a water switch no window writes", [] { Lavoro.falda = 2; }, "Progetto - Inserisci falda: 2 (0 - 1"},
      {"the report's stride", [] {
         Relazione.SezioneOgni = 1;
         Relazione.PassoSezioni = INT32_MAX;
       },
       "Opzioni relazione - Sezioni: 2147483647 (1 - 63"},
      {"a stride the report does not read", [] {
         Relazione.SezioneOgni = 0;
         Relazione.PassoSezioni = 0;
       },
       nullptr},
      {"a layer's thickness", [] { Superfici[0].Spessore = 1e300; }, "Strato n° 1 - Spessore: "},
      {"a layer's Kw", [] { Superfici[1].KwValle = -1; }, "Strato n° 2 - Kw valle: -1.00 (0.00 - 50.00"},
      {"an uphill vertex", [] { ProfiloMonte.Get(2).y = kNaN; }, "Profilo di monte, vertice n° 3 - Y"},
      {"the wall's vertex's level: the window's own", [] { ProfiloMonte.Get(0).y = -3; }, nullptr},
      {"the wall's vertex off the wall", [] { ProfiloMonte.Get(0).x = -3; },
       "Profilo di monte, vertice n° 1: Punto non accettato: viola le regole del profilo."},
      {"a phase's downhill vertex", [] { ProfiliFase[1].Get(0).x = 5; },
       "Profilo di valle fase n° 2, vertice n° 1 - X: 5"},
      {"the embedment of a checked wall", [] { Dimensioni.infissione = 150; },
       "Paratia - Profondità di infissione: 150"},
      {"the embedment a design found: any length", [] {
         Lavoro.tipoProblema = PROBLEMA_PROGETTO;
         Dimensioni.infissione = 150;
         Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra + 150;
       },
       nullptr},
      {"the embedment a design holds below zero", [] {
         Lavoro.tipoProblema = PROBLEMA_PROGETTO;
         Dimensioni.infissione = -1;
       },
       "Paratia - Profondità di infissione: -1"},
      {"the total embedment a design holds below zero", [] {
         Lavoro.tipoProblema = PROBLEMA_PROGETTO;
         Dimensioni.infissioneTotale = -5;
       },
       "Paratia - Profondità di infissione totale: -5"},
      {"the total embedment of a checked wall: read by nothing", [] { Dimensioni.infissioneTotale = -5; }, nullptr},
      {"a total not the sum, within its range", [] { Dimensioni.altezzaTotale = 15; },
       "Paratia: L'altezza totale non è l'altezza fuori terra più la profondità di infissione"},
      {"a total off the sum by less than the window's rounding", [] { Dimensioni.altezzaTotale += 0.004; }, nullptr},
      {"a total off the sum by a centimetre", [] { Dimensioni.altezzaTotale += 0.01; },
       "Paratia: L'altezza totale non è"},
      {"a design's total, which its analysis sets", [] {
         Lavoro.tipoProblema = PROBLEMA_PROGETTO;
         Dimensioni.altezzaTotale = 15;
       },
       nullptr},
      {"a total height not a number", [] { Dimensioni.altezzaTotale = kNaN; }, "Paratia - Altezza totale"},
      {"a ground load of no condition", [] { CarichiProfilo[0].condizione = 8; },
       "Carico profilo n° 1 - Condizione: 9"},
      {"a ground load's level", [] { CarichiProfilo[1].punto.y = 1e12; }, "Carico profilo n° 2 - Quota"},
      {"an anchor type's share of cohesion", [] {
         TipiTiranti[0].parametriInterazione = 0;
         TipiTiranti[0].aliquotaC = 250;
       },
       "Tipologia tirante n° 1 - Aliquota coesione: 250"},
      {"a share of a type that takes its own parameters", [] {
         TipiTiranti[0].parametriInterazione = 1;
         TipiTiranti[0].aliquotaC = 250;
       },
       nullptr},
      {"an anchor type's own friction angle", [] {
         TipiTiranti[1].parametriInterazione = 1;
         TipiTiranti[1].phiTipo = -5;
       },
       "Tipologia tirante n° 2 - Angolo attrito (medio): -5.00 (0.00 - 100.00"},
      {"an anchor type's own minimum adhesion under the 1988 code, which the report prints", [] {
         Lavoro.normativa = NORMATIVA_DM88_TA;
         TipiTiranti[1].parametriInterazione = 1;
         TipiTiranti[1].caTipo2 = kNaN;
       },
       "Tipologia tirante n° 2 - Adesione (minimo): "},
      {"own parameters of a type that takes the layers': read by nothing", [] {
         TipiTiranti[0].parametriInterazione = 0;
         TipiTiranti[0].phiTipo = kNaN;
         TipiTiranti[0].caTipo2 = -1e300;
       },
       nullptr},
      {"own parameters of a type bonded by Bustamante-Doix: read by nothing", [] {
         TipiTiranti[0].parametriInterazione = 1;
         TipiTiranti[0].bustamante = 1;
         TipiTiranti[0].phiTipo = 1e9;
       },
       nullptr},
      {"an imposed surface's slope", [] {
         TipiTiranti[0].superficie = 2;
         TipiTiranti[0].inclinazioneSuperficie = 120;
       },
       "Tipologia tirante n° 1 - Inclinazione superficie di ancoraggio: 120.00 (0.00 - 100.00"},
      {"the imposed surface of a type anchored at the failure angle: read by nothing", [] {
         TipiTiranti[0].superficie = 1;
         TipiTiranti[0].distanzaSuperficie = -10;
       },
       nullptr},
      {"a defined thrust coefficient", [] {
         TipiTiranti[0].tipoSpinta = 3;
         TipiTiranti[0].coeffSpinta = -0.5;
       },
       "Tipologia tirante n° 1 - Coeff. di spinta definito: -0.50 (0.00 - 100.00"},
      {"a thrust coefficient not chosen: read by nothing", [] {
         TipiTiranti[0].tipoSpinta = 0;
         TipiTiranti[0].coeffSpinta = kNaN;
       },
       nullptr},
      {"an anchor type's colour", [] { TipiTiranti[1].colore = 0x1000000; },
       "Tipologia tirante n° 2 - Colore tipologia: 16777216 (0 - 16777215"},
      {"a drawing font a billion units high", [] { FontDisegno[0].font[0].lfHeight = 1000000000; },
       "Font riga n° 1, Testo - Altezza: 1000000000 (-2184 - 2184"},
      {"a drawing font of 1638 points", [] { FontDisegno[0].font[0].lfHeight = -2184; }, nullptr},
      {"a turned drawing font", [] { FontDisegno[3].font[2].lfEscapement = 900; },
       "Font riga n° 4, Quotature - Inclinazione: 900 (0 - 0"},
      {"a caption's font turned", [] {
         DIDASCALIA d;
         d.testo = "Titolo";
         d.logFont.lfEscapement = -2700;
         DidascalieGrafica.Add(d);
       },
       "Didascalia grafica n° 1, font - Inclinazione: -2700 (0 - 0"},
      {"a bulb narrower than its hole", [] { TipiTiranti[0].coeffEspansione = 0.5; },
       "Tipologia tirante n° 1: Il coefficiente di espansione deve essere almeno 1"},
      {"the scale an automatic group shows: read by nothing", [] {
         ScaleDiagrammi.ScalaAutomaticaSollecitazioni = 1;
         ScaleDiagrammi.ScalaMomento = 0.001;
       },
       nullptr},
      {"a manual scale", [] {
         ScaleDiagrammi.ScalaAutomaticaPressioni = 0;
         ScaleDiagrammi.ScalaPressioni = 0;
       },
       "Scala diagrammi - Pressione: 0 (1 - 9999999"},
      {"a site's life of no years", [] { ParametriSito.VitaNominale = 0; }, "Sito - Vita Nominale: 0 (1 - 2147483647"},
      {"a use class no label names", [] { ParametriSito.ClasseUso = 4; }, "Sito - Classe d'Uso: 4 (0 - 3"},
      {"a site under the 1988 codes: read by nothing", [] {
         Lavoro.normativa = NORMATIVA_DM88_SL;
         ParametriSito.VitaRiferimento = -1;
       },
       nullptr},
      {"a wedge choice no window offers", [] { OpzioniDisegno.visualizzaCunei = 4; },
       "Opzioni disegno - Visualizza cunei: 4 (0 - 3"},
      {"a dimension line's distance", [] { OpzioniDisegno.distQuoteVerticali = -1; },
       "Opzioni disegno - Distanza quotature verticali: "},
      {"a section's scale", [] { VistaArmature.ScalaSezione = 1e7; }, "Vista armature - Scala: "},
      {"a chapter switch", [] { Relazione.Pressioni = 2; }, "Opzioni relazione - Pressioni: 2 (0 - 1"},
      {"a step's flag", [] {
         Relazione.Combinazioni.Clear();
         for (int f : {1, 0, -1}) Relazione.Combinazioni.Add(f);
       },
       "Opzioni relazione, combinazione/fase n° 3 - Stampata: -1 (0 - 1"},
      {"the reinforcement view's wall not yet placed", [] { VistaArmature.QuotaSezioneMuro = QUOTA_SEZIONE_NESSUNA; },
       nullptr},
      {"the reinforcement view's diagrams past where drawings reach", [] { VistaArmature.QuotaSezioneParatia = 5e9; },
       "Vista armature - Quota sezione paratia: "},
      {"a caption placed where no drawing reaches", [] {
         DIDASCALIA d;
         d.testo = "Titolo";
         d.rettangolo.Init(0, 1e12, 10, 0);
         DidascalieGrafica.Add(d);
       },
       "Didascalia grafica n° 1 - Posizione Y: "},
      {"a caption's font", [] {
         DIDASCALIA d;
         d.testo = "Titolo";
         d.logFont.lfWeight = 5000;
         DidascalieInput.Add(d);
       },
       "Didascalia input n° 1, font - Peso: 5000 (0 - 1000"},
      {"a face longer than the file holds", [] { FontDisegno[5].font[1].lfFaceName = std::string(32, 'A'); },
       "Font riga n° 6, Testo diagrammi - Lunghezza nome: 32 (0 - 31"},
      {"a face of 31 characters", [] { FontDisegno[5].font[1].lfFaceName = std::string(31, 'A'); }, nullptr},
      {"a style switch", [] { FontDisegno[20].font[0].lfItalic = 2; }, "Font riga n° 21, Testo - Corsivo: 2 (0 - 1"},
      {"a font's colour", [] { FontDisegno[27].colore[2] = -1; },
       "Font riga n° 28 - Colore quotature: -1 (0 - 16777215"},
      {"a reserved switch: read by nothing", [] { Relazione.riservato26 = 7; }, nullptr},
      {"a diagram's colour", [] { VistaRisultati.ColoriLineeDiagrammi[4] = 0x1000000; },
       "Opzioni diagrammi - Colore linea deformata: 16777216 (0 - 16777215"},
      {"an anchor type's choice", [] { TipiTiranti[0].bustamante = 9; },
       "Tipologia tirante n° 1 - Usa Bustamante-Doix: 9 (0 - 1"},
      {"a check method no window sets", [] { MetodoVerifica.metodo = 0; }, "Verifiche - Metodo di verifica: 0 (1 - 2"},
      {"a wall type no window offers", [] { Tipologia.tipo = 99; }, "Paratia - Tipo paratia: 99 (0 - 5"},
      {"a diaphragm's panel length", [] {
         Tipologia.tipo = PARATIA_SETTO;
         Tipologia.lunghezzaElemento = -5;
       },
       "Paratia - Lunghezza elemento: -5.00 (0.05 - 100.00"},
      {"a pile wall's panel length: read by nothing", [] { Tipologia.lunghezzaElemento = -5; }, nullptr},
      {"a head beam switch no window writes", [] { Tipologia.cordolo = 2; }, "Paratia - Cordolo in testa: 2 (0 - 1"},
      {"a steel section given in no way the window offers", [] {
         Tipologia.tipo = PARATIA_ACCIAIO;
         Tipologia.parametriResistenza = 3;
       },
       "Paratia - Parametri di resistenza: 3 (0 - 2"},
      {"a capping beam's material", [] { Cordoli[0].Materiale = 9; }, "Cordolo n° 1 - Materiale: 9 (0 - 1"},
      {"an anchor price switch no window sets", [] { Prezzi.usaPrezzoTiranteMetro = 7; },
       "Prezzi tiranti - Prezzo del tirante per ml: 7 (0 - 1"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CostruisciParatiaProva();
    c.posa();
    const std::string testo = TestoFuoriLimiti(ValoriFuoriLimiti());
    if (c.riga) {
      EXPECT_EQ(testo.rfind(kAvviso, 0), 0u);
      EXPECT_NE(testo.find(c.riga), std::string::npos) << testo;
    } else {
      EXPECT_EQ(testo, "");
    }
    RipristinaParatiaProva();
  }
}

// The other side: the tests' wall of every type, with every option in use,
// stored in the form of every date-version, opens untold, its phases and
// beams in the order their windows keep.
TEST(OpzioniLette, EveryDateVersionOfEveryWallWithEveryOptionInUseOpensUntold) {
  for (TipoProva tipo : kTipiProva)
    for (std::int32_t versione : file_versione::VersioniDiOgniForma()) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " at " + std::to_string(versione));
      CartellaProgetto cartella;
      CostruisciParatiaProva({.tipo = tipo, .risultati = false});
      TuttoInUso();
      WriteBytes(cartella.Dati(), file_versione::FileVersione(versione));
      RipristinaParatiaProva();
      int nuda = -1;
      ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
      EXPECT_EQ(Avvisi(cartella.ui), 0);
      EXPECT_EQ(Messaggi(cartella.ui, kAvvisoFasi), 0);
      EXPECT_FALSE(UnaRegolaRifiuta());
      RipristinaParatiaProva();
    }
}

// An order the windows keep, broken one way or held at its exact edge.
struct Ordine {
  std::string nome;
  std::function<void()> posa;
  const char* regola;  // the window's message the case is about
  bool infranto;       // as the case means it: the oracle must agree
};

// Cases generated from the tests' wall's own records: each constraint and
// anchor row an operation puts in place, each seismic operation, each
// capping beam after the first.
std::vector<Ordine> OrdiniDelleFasi() {
  std::vector<Ordine> casi;
  constexpr const char* kVincolo = "Impossibile inserire il vincolo perchè non è stato realizzato lo scavo";
  constexpr const char* kDoppio = "Il sisma è già presente nelle fasi!";
  constexpr const char* kNonInserito = "Impossibile eliminare il sisma perchè non è stato ancora inserito";
  constexpr const char* kCordoli = "Posizione cordolo errata. Le ordinate devono essere crescenti";
  constexpr const char* kScavi = "Le altezze di scavo devono essere crescenti!";
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    const REC_FASE o = OperazioniFase[i];
    const std::string n = "operation " + std::to_string(i + 1) + ": ";
    const std::int32_t k = o.elemento, fase = o.fase;
    if (o.tipo == FASE_VINCOLO && o.azione == AZIONE_INSERIMENTO) {
      casi.push_back({n + "constraint at the excavation's depth", [k, fase] { Vincoli[k].quota = -ScavoFinoA(fase); },
                      kVincolo, false});
      casi.push_back({n + "constraint a millimetre below it",
                      [k, fase] { Vincoli[k].quota = -ScavoFinoA(fase) - 0.001; }, kVincolo, true});
      // Put in later, once the excavation has passed it.
      casi.push_back({n + "constraint below the first excavation, put in after a deeper one",
                      [i] {
                        const double sotto = ScavoFinoA(0) + 0.5;
                        Vincoli[OperazioniFase[i].elemento].quota = -sotto;
                        for (REC_FASE& s : OperazioniFase)
                          if (s.tipo == FASE_SCAVO && s.hScavo >= sotto) {
                            OperazioniFase[i].fase = s.fase;
                            break;
                          }
                        std::stable_sort(OperazioniFase.begin(), OperazioniFase.end(),
                                         [](const REC_FASE& a, const REC_FASE& b) { return a.fase < b.fase; });
                      },
                      kVincolo, false});
    }
    if (o.tipo == FASE_TIRANTE && o.azione == AZIONE_INSERIMENTO) {
      casi.push_back({n + "anchor row at the excavation's depth", [k, fase] { FileTiranti[k].quota = ScavoFinoA(fase); },
                      kTiranteSotto, false});
      casi.push_back({n + "anchor row a millimetre below it",
                      [k, fase] { FileTiranti[k].quota = ScavoFinoA(fase) + 0.001; }, kTiranteSotto, true});
      // Its phase's excavation shallower than one before: the row is judged
      // by the deepest, and the excavation is what is told.
      if (fase > 0)
        casi.push_back({n + "anchor row at the deepest excavation, its phase's shallower",
                        [k, fase] {
                          FileTiranti[k].quota = ScavoFinoA(fase - 1);
                          for (REC_FASE& s : OperazioniFase)
                            if (s.tipo == FASE_SCAVO && s.fase == fase) s.hScavo = ScavoFinoA(fase - 1) / 2;
                        },
                        kScavi, true});
    }
    if (o.tipo == FASE_SISMA && o.azione == AZIONE_INSERIMENTO) {
      casi.push_back({n + "earthquake taken away before it is put in",
                      [i] { OperazioniFase[i].azione = AZIONE_RIMOZIONE; }, kNonInserito, true});
      auto aggiungi = [i](std::int32_t azione) {
        REC_FASE r = OperazioniFase[i];
        r.azione = azione;
        OperazioniFase.push_back(r);
        Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
      };
      casi.push_back({n + "earthquake put in twice", [aggiungi] { aggiungi(AZIONE_INSERIMENTO); }, kDoppio, true});
      casi.push_back({n + "earthquake taken away in its own phase", [aggiungi] { aggiungi(AZIONE_RIMOZIONE); },
                      kNonInserito, false});
      casi.push_back({n + "earthquake taken away and put in again",
                      [aggiungi] {
                        aggiungi(AZIONE_RIMOZIONE);
                        aggiungi(AZIONE_INSERIMENTO);
                      },
                      kDoppio, false});
      casi.push_back({n + "earthquake taken away twice",
                      [aggiungi] {
                        aggiungi(AZIONE_RIMOZIONE);
                        aggiungi(AZIONE_RIMOZIONE);
                      },
                      kNonInserito, true});
    }
  }
  for (std::int32_t b = 1; b < Lavoro.nCordoli; ++b) {
    const std::string n = "curb " + std::to_string(b + 1) + ": ";
    const auto prima = std::size_t(b - 1), questo = std::size_t(b);
    // Level with the one before it: an overlap, which is not this rule.
    casi.push_back({n + "at the position of the one before", [=] { Cordoli[questo].Quota = Cordoli[prima].Quota; },
                    kCordoli, false});
    casi.push_back({n + "a millimetre above the one before",
                    [=] { Cordoli[questo].Quota = Cordoli[prima].Quota - 0.001; }, kCordoli, true});
    casi.push_back({n + "a millimetre below the one before",
                    [=] { Cordoli[questo].Quota = Cordoli[prima].Quota + 0.001; }, kCordoli, false});
  }
  // The head beam switched off stands nowhere: the beam after it is
  // judged by none before it.
  if (Lavoro.nCordoli > 1)
    casi.push_back({"curb 2: above the head beam switched off",
                    [] {
                      Tipologia.cordolo = 0;
                      Cordoli[0].Quota = Cordoli[1].Quota + 0.001;
                    },
                    kCordoli, false});
  return casi;
}

// Each case saved and opened: told in the one message with its window's
// rule where the oracle says it is broken, the anchor rows apart with the
// phases window's message on accepting; the stored results stay. Before the
// rules, only the excavations and the anchor rows read by the last
// excavation were told.
TEST(OrdiniLetti, EachOrderBrokenIsToldOnOpeningAndItsEdgeOpensUntold) {
  CostruisciParatiaProva();
  TuttoInUso();
  const std::vector<Ordine> casi = OrdiniDelleFasi();
  RipristinaParatiaProva();
  // The wall has one of each.
  for (const char* tipo : {"constraint a", "anchor row a", "earthquake put", "curb 3: a millimetre above"})
    EXPECT_TRUE(std::any_of(casi.begin(), casi.end(), [tipo](const Ordine& c) { return c.nome.find(tipo) != std::string::npos; }))
        << tipo;
  for (const Ordine& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    CostruisciParatiaProva();
    TuttoInUso();
    c.posa();
    const bool detto = UnaRegolaRifiuta(), tirante = SostegnoSottoLoScavo();
    EXPECT_EQ(detto || tirante, c.infranto) << "the oracle and the case disagree";
    const std::size_t passi = PassiAnalisi.size();
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    EXPECT_EQ(Avvisi(ui), detto ? 1 : 0);
    EXPECT_EQ(Messaggi(ui, kAvvisoFasi), tirante ? 1 : 0);
    const std::string testo = TestoFuoriLimiti(ValoriFuoriLimiti());
    if (c.regola != kTiranteSotto) {
      EXPECT_EQ(testo.find(c.regola) != std::string::npos, c.infranto) << testo;
    }
    EXPECT_EQ(PassiAnalisi.size(), passi);
    EXPECT_NE(Lavoro.risultati, 0);
    RipristinaParatiaProva();
  }
}

// Through the text import: the old text's phases and beams rewritten, each
// order broken one way or held at its edge, told as the oracle says.
TEST(OrdiniImportati, EachOrderBrokenIsToldOnImportAndItsEdgeIsNot) {
  const std::string fasi = "2\n2\n0 0 0 4 0 0 -1 0 1\n5 0 1 4 0 0 0 0 1\n";
  const std::string cordolo = "2.0 1 0 0 120 900 1\n";
  const std::string scavo = "0 0 0 4 0 0 -1 0 1\n", tirante = "5 0 1 4 0 0 0 0 1\n";
  const std::string dentro0 = "3 0 0 4 0 0 -1 0 1\n", dentro1 = "3 0 1 4 0 0 -1 0 1\n", fuori1 = "3 1 1 4 0 0 -1 0 1\n";
  // Constraint 2 (2 m down) put in at phase 0, under an excavation so deep.
  auto vincolo = [&](const char* h) {
    return std::string("4\n2\n0 0 0 ") + h + " 0 0 -1 0 1\n4 0 0 " + h + " 0 0 1 0 1\n0 0 1 4 0 0 -1 0 1\n" + tirante;
  };
  struct Caso {
    const char* nome;
    std::string da, a;
    const char* regola;
    bool infranto;
  };
  const Caso casi[] = {
      {"earthquake taken away before it is put in", fasi, "3\n2\n" + scavo + tirante + fuori1,
       "Impossibile eliminare il sisma", true},
      {"earthquake put in, then taken away", fasi, "4\n2\n" + scavo + dentro0 + tirante + fuori1,
       "Impossibile eliminare il sisma", false},
      {"earthquake put in twice", fasi, "4\n2\n" + scavo + dentro0 + tirante + dentro1,
       "Il sisma è già presente nelle fasi!", true},
      {"constraint at the excavation's depth", fasi, vincolo("2"), "Impossibile inserire il vincolo", false},
      {"constraint a millimetre below it", fasi, vincolo("1.999"), "Impossibile inserire il vincolo", true},
      {"second beam level with the first", cordolo, "1.0 1 0 0 120 900 1\n", "Posizione cordolo errata", false},
      {"second beam a millimetre above the first", cordolo, "0.999 1 0 0 120 900 1\n", "Posizione cordolo errata",
       true},
  };
  ImportazioneDiProva importazione;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::string testo = TestoImportazione();
    const std::size_t p = testo.find(c.da);
    ASSERT_NE(p, std::string::npos);
    testo.replace(p, c.da.size(), c.a);
    RipristinaParatiaProva();
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    ASSERT_EQ(importazione.Importa(testo), 1);
    EXPECT_EQ(UnaRegolaRifiuta(), c.infranto) << "the oracle and the case disagree";
    EXPECT_EQ(Avvisi(ui), c.infranto ? 1 : 0);
    bool nominata = false;
    for (const auto& m : ui.Messages()) nominata = nominata || m.text.find(c.regola) != std::string::npos;
    EXPECT_EQ(nominata, c.infranto);
    RipristinaParatiaProva();
  }
}

}  // namespace test_CampiOpzioni
