#include "model/U_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/U_errori.h"
#include "foundation/U_libgeom.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/Carico.h"
#include "model/Conversioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/IndiciElenchi.h"
#include "model/MaterialiVerifiche.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"

namespace {

// The ground's levels are compared at a centimetre (lengths at a millimetre).
constexpr double kCentimetri = 100.0;
constexpr double kCmInMm = 10.0;
constexpr double kMInCm = 100.0;
// Half a row's width in cm, in metres: the clearance two rows need.
constexpr double kMezzoCm = 0.005;
// Angles closer than this are the same slope, radians.
constexpr double kStessoAngolo = 1e-9;
// Abscissas of profile vertices closer than this are the same.
constexpr double kStessaAscissa = 1e-9;
// Profile vertices must stay this far apart, m.
constexpr double kDistanzaVertici = 0.01;
// A vertex on the wall: its abscissa is 0 to the millimetre.
constexpr double kMezzoMillimetro = 0.0005;

bool Inglese() { return Lingua == 1; }

// Shows the message (with the element's number when given) and refuses.
int Rifiuta(const char* italiano, const char* inglese, int numero = -1) {
  std::string testo = Inglese() ? inglese : italiano;
  if (numero >= 0) testo += std::to_string(numero);
  MsgOk(testo, "");
  return 0;
}

bool Attivo(std::int32_t tipo, std::int32_t elemento, std::int32_t fase) {
  return IsElementoAttivo(tipo, elemento, fase) != 0;
}

// The row has been tensioned by phase `fase`. Losses may come phases after
// the tensioning, as the generated sequences place them.
bool Tesato(std::int32_t elemento, std::int32_t fase) {
  return std::any_of(OperazioniFase.begin(), OperazioniFase.end(), [&](const REC_FASE& op) {
    return op.tipo == FASE_TIRANTE && op.azione == AZIONE_TESATURA && op.elemento == elemento && op.fase <= fase;
  });
}

// A row of struts or anchors as the overlap test sees it.
struct Fila {
  double livello;      // m at the wall, negative down
  double angolo;       // radians below the horizontal, away from the wall
  std::int32_t allineamento;
  double interasse;    // m
  std::int32_t numero;
  double larghezza;    // cm taken by one element
};

enum Conflitto { NESSUNO, SOVRAPPOSIZIONE, POSIZIONE };

Fila DiPuntoni(const cFilePuntoni& f) {
  // atan2 keeps a support point on the wall line (x 0) from dividing by zero.
  const double angolo = std::atan2(f.Ordinata - f.PuntoAppoggio.y, -f.PuntoAppoggio.x);
  return {f.Ordinata, angolo, f.Allineamento, f.Interasse, f.NumeroPuntoni, f.Larghezza};
}

Fila DiTiranti(const FILE_TIRANTI& f) {
  const cTipoTirante* tipo = f.GetTipo();
  const double foro = tipo ? tipo->diametroPerforazione : 0.0;
  const double angolo = Radianti(f.inclinazione);
  return {-f.quota, angolo, f.allineamento, f.interasse, f.nTiranti, foro};
}

double Sfalsamento(const Fila& f) {
  return f.allineamento == FILE_SFALSATE ? f.interasse / 2 : 0.0;
}

bool AngoloNullo(double a) { return std::fabs(a) < kStessoAngolo; }

// The rows' axes, drawn over the excavation's height, cross within both.
bool AssiIncrociati(const Fila& a, const Fila& b) {
  if ((AngoloNullo(a.angolo) && AngoloNullo(b.angolo)) || a.angolo * b.angolo < 0) return false;
  const double h = Dimensioni.altezzaFuoriTerra;
  const cPoint2D a0(0.0, a.livello), a1(h, a.livello - std::tan(a.angolo) * h);
  const cPoint2D b0(0.0, b.livello), b1(h, b.livello - std::tan(b.angolo) * h);
  cPoint2D x;
  return IntersectSegments(a0, a1, b0, b1, x) == 3;
}

// Row `f` (the one being checked) against row `g`.
Conflitto Confronta(const Fila& f, const Fila& g) {
  const double c = (g.larghezza + f.larghezza) * kMezzoCm;
  const double dy = std::fabs(g.livello - f.livello);
  if (!(dy <= c || std::fabs(g.angolo - f.angolo) > kStessoAngolo)) return NESSUNO;
  const bool stessoInterasse = Millimetri(g.interasse) == Millimetri(f.interasse);
  if (g.allineamento == f.allineamento && (stessoInterasse || f.allineamento == FILE_CENTRATE) &&
      dy < c)
    return SOVRAPPOSIZIONE;
  const double dx = std::fabs(Sfalsamento(g) - Sfalsamento(f));
  if (g.numero > 0 && f.numero > 0 && dx <= c && std::hypot(dy, dx) < c) return POSIZIONE;
  return AssiIncrociati(f, g) ? SOVRAPPOSIZIONE : NESSUNO;
}

const cPolilinea& Profilo(int profilo) {
  return profilo == PROFILO_VALLE ? ProfiloValle : ProfiloMonte;
}

// Far end of the downhill profile and of the uphill one; the wall without them.
double InizioValle() { return ProfiloValle.Count() > 0 ? ProfiloValle.Get(0).x : 0.0; }
double FineMonte() { return ProfiloMonte.Count() > 0 ? ProfiloMonte.Last().x : 0.0; }

std::int32_t Cm(double x) { return RoundToInt(x, kCentimetri); }

bool Dopo(double x, double prima) { return x > prima + kStessaAscissa; }
bool NonPrima(double x, double prima) { return x >= prima - kStessaAscissa; }

bool InOrdineValle(const cPolilinea& p, int i) {
  const cPoint2D& v = p.Get(i);
  if (!(v.y < 0 && v.x <= 0)) return false;
  if (i > 0 && !Dopo(v.x, p.Get(i - 1).x)) return false;
  return i == p.Count() - 1 || Dopo(p.Get(i + 1).x, v.x);
}

// Uphill the ground may step vertically, except at its far end.
bool InOrdineMonte(const cPolilinea& p, int i) {
  const double x = p.Get(i).x;
  if (i == p.Count() - 1) return i == 0 || Dopo(x, p.Get(i - 1).x);
  return (i == 0 || NonPrima(x, p.Get(i - 1).x)) && NonPrima(p.Get(i + 1).x, x);
}

bool HaVicini(const cPolilinea& p, int i) {
  for (int k = 0; k < p.Count(); ++k)
    if (k != i && (p.Get(k) - p.Get(i)).Length() < kDistanzaVertici) return true;
  return false;
}

// The farthest abscissa from the wall that a ground load reaches.
double Portata(const CARICO& c) {
  if (c.IsConcentrato()) return std::fabs(c.punto.x);
  return std::fmax(std::fabs(c.p1.x), std::fabs(c.p2.x));
}

}  // namespace

int CheckFasiVincoli() {
  if (Vincoli.IsEmpty()) return 1;
  for (const REC_FASE& op : OperazioniFase) {
    if (op.tipo != FASE_VINCOLO || op.azione != AZIONE_INSERIMENTO) continue;
    const VINCOLO* v = GetVincolo(op.elemento);
    if (v && SottoScavoRaggiunto(-v->quota, op.fase))
      return Rifiuta("Incongruenza scavo-inserimento vincolo ",
                     "Incongruity between excavation and constraint input  ", DaUno(op.elemento));
  }
  for (const REC_FASE& op : OperazioniFase) {
    if (op.tipo == FASE_VINCOLO && op.azione == AZIONE_RIMOZIONE &&
        !Attivo(FASE_VINCOLO, op.elemento, FasePrecedente(op.fase)))
      return Rifiuta("Eliminazione vincolo non ancora inserito. Vincolo nr.",
                     "Removal of not inserted constraint. Constraint nr.", DaUno(op.elemento));
  }
  return 1;
}

int CheckFasiCarichi() {
  if (Lavoro.nCondizioni == 0) return 1;
  for (const REC_FASE& op : OperazioniFase) {
    if (op.tipo == FASE_CARICO && op.azione == AZIONE_RIMOZIONE &&
        !Attivo(FASE_CARICO, op.elemento, FasePrecedente(op.fase)))
      return Rifiuta("Eliminazione carico non ancora inserito. Carico nr.",
                     "Removal of not inserted load. Load nr.", DaUno(op.elemento));
  }
  return 1;
}

namespace {

int TirantiSottoLoScavo() {
  for (const REC_FASE& op : OperazioniFase) {
    if (op.tipo != FASE_TIRANTE || op.azione != AZIONE_INSERIMENTO) continue;
    const FILE_TIRANTI* f = GetFilaTiranti(op.elemento);
    if (f && SottoScavoRaggiunto(f->quota, op.fase))
      return Rifiuta("Incongruenza scavo-inserimento tirante ",
                     "Incongruity between excavation and anchor input ", DaUno(op.elemento));
  }
  return 1;
}

// The anchors' operations in phase order; those on a row not in place only
// with `nonInPosto`.
int OrdineTiranti(bool nonInPosto) {
  for (const REC_FASE& op : OperazioniFase) {
    if (op.tipo != FASE_TIRANTE) continue;
    const int n = DaUno(op.elemento);
    const bool inOpera = Attivo(FASE_TIRANTE, op.elemento, op.fase);
    switch (op.azione) {
      case AZIONE_TESATURA:
        if (nonInPosto && !inOpera)
          return Rifiuta("Applicata tesatura sul tirante non ancora inserito. Tirante nr.",
                         "Stretching of not inserted anchor. Anchor nr.", n);
        break;
      case AZIONE_RIMOZIONE:
        if (nonInPosto && !Attivo(FASE_TIRANTE, op.elemento, FasePrecedente(op.fase)))
          return Rifiuta("Eliminazione del tirante non ancora inserito. Tirante nr.",
                         "Removal of not inserted anchor. Anchor nr.", n);
        break;
      case AZIONE_CADUTE:
        if (!inOpera) {
          if (!nonInPosto) break;
          return Rifiuta(
              "Applicate cadute di tensione su tirante non ancora inserito. Tirante nr.",
              "Relaxing not inserted anchor. Anchor nr.", n);
        }
        if (!Tesato(op.elemento, op.fase))
          return Rifiuta("Applicate cadute di tensione su tirante non ancora tesato. Tirante nr.",
                         "Relaxing not stretched anchor. Anchor nr.", n);
        break;
      default:
        break;
    }
  }
  return 1;
}

// The strut rows put in place below the excavation; their removals too
// with `rimozioni`.
int OrdinePuntoni(bool rimozioni) {
  for (const REC_FASE& op : OperazioniFase) {
    if (op.tipo != FASE_PUNTONE || op.elemento < 0 || std::size_t(op.elemento) >= FilePuntoni.size()) continue;
    if (op.azione == AZIONE_INSERIMENTO) {
      if (ImpedimentoFasePuntone(FilePuntoni[std::size_t(op.elemento)], op.elemento))
        return Rifiuta("Incongruenza scavo-inserimento puntone ", "Incongruity between excavation and prop input ",
                       DaUno(op.elemento));
    } else if (rimozioni && op.azione == AZIONE_RIMOZIONE &&
               !Attivo(FASE_PUNTONE, op.elemento, FasePrecedente(op.fase))) {
      return Rifiuta("Eliminazione puntone non ancora inserito. Puntone nr.",
                     "Removal of not inserted prop. Prop nr.", DaUno(op.elemento));
    }
  }
  return 1;
}

}  // namespace

int CheckFasiTiranti() {
  if (FileTiranti.IsEmpty()) return 1;
  return TirantiSottoLoScavo() && OrdineTiranti(true);
}

int CheckFasiPuntoni() { return OrdinePuntoni(true); }

namespace {

// An element at `profondita` (m below the head) put in place by an
// operation of kind `tipo` on element `indice` deeper than the excavation
// its phase has reached (SottoScavoRaggiunto): the number of that phase
// from 1, else 0.
int FaseTroppoProfonda(std::int32_t tipo, int indice, double profondita) {
  for (const REC_FASE& op : OperazioniFase)
    if (op.tipo == tipo && op.azione == AZIONE_INSERIMENTO && op.elemento == indice &&
        SottoScavoRaggiunto(profondita, op.fase))
      return DaUno(op.fase);
  return 0;
}

}  // namespace

std::optional<Impedimento> ImpedimentoFaseTiranti(const FILE_TIRANTI& f, int indice) {
  if (!FaseTroppoProfonda(FASE_TIRANTE, indice, f.quota)) return std::nullopt;
  const std::string n = std::to_string(indice + 1);
  return Impedimento{0, "Incongruenza scavo-inserimento tirante " + n,
                     "Incongruity between excavation and anchor input " + n};
}

std::optional<Impedimento> ImpedimentoFasePuntone(const cFilePuntoni& p, int indice) {
  if (!FaseTroppoProfonda(FASE_PUNTONE, indice, p.Profondita())) return std::nullopt;
  const std::string n = std::to_string(indice + 1);
  return Impedimento{kErrorePuntone, "Incongruenza scavo-inserimento puntone " + n,
                     "Incongruity between excavation and prop input " + n};
}

void AvvisaFasiSupporti() {
  // An operation on an element not in place, and a constraint below the
  // excavation, are listed with the values out of range
  // (RegoleInserimentoFase), in the phases window's words: told here is
  // only what its closing check alone refuses.
  if (!FileTiranti.IsEmpty() && !(TirantiSottoLoScavo() && OrdineTiranti(false))) return;
  OrdinePuntoni(false);
}

std::optional<Impedimento> ConflittoPuntoni(const cFilePuntoni* fila, int indice) {
  const int n = int(FilePuntoni.size());
  if (!fila) {
    if (indice < 0 || indice >= n) return std::nullopt;
    fila = &FilePuntoni[std::size_t(indice)];
  }
  const Fila f = DiPuntoni(*fila);
  for (int j = 0; j < n; ++j) {
    if (j == indice) continue;
    switch (Confronta(f, DiPuntoni(FilePuntoni[std::size_t(j)]))) {
      case SOVRAPPOSIZIONE:
        return Impedimento{0, "Attenzione! Sovrapposizione tra le file dei puntoni.",
                           "Attention! Overlap between the prop rows."};
      case POSIZIONE:
        return Impedimento{0, "Attenzione! Posizione file puntoni errata.",
                           "Attention! The position of the prop rows is not correct."};
      case NESSUNO:
        break;
    }
  }
  return std::nullopt;
}

int CheckPuntoni(const cFilePuntoni* fila, int indice) {
  const std::optional<Impedimento> conflitto = ConflittoPuntoni(fila, indice);
  return conflitto ? Rifiuta(conflitto->it.c_str(), conflitto->en.c_str()) : 1;
}

int CheckDistanzaTiranti(int* numero, const FILE_TIRANTI* riga, int indice) {
  if (numero) *numero = 0;
  if (!riga) riga = GetFilaTiranti(indice);
  if (!riga) return 0;
  const Fila f = DiTiranti(*riga);
  for (int j = 0; j < FileTiranti.Count(); ++j) {
    if (j == indice || Confronta(f, DiTiranti(FileTiranti[j])) == NESSUNO) continue;
    if (numero) *numero = j + 1;
    return kTirantiInConflitto;
  }
  return 0;
}

namespace {

// Staggered rows alternate: the rows two apart stand at the same places,
// twice the row spacing apart, and their piles must clear each other as
// neighbouring rows' do. Only round piles and micropiles: a steel element's
// rows are kept apart by its height. `diametro` in mm.
bool FileAlterneDistinte(const TIPOLOGIA_PARATIA& t, std::int32_t diametro) {
  const bool tonde = t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI;
  if (!tonde || t.allineamento != FILE_SFALSATE || t.nFile < 3) return true;
  return Millimetri(2 * t.interasseFile) >= diametro;
}

}  // namespace

int SortTiranti(int segui) {
  bool spostate = false;
  const int n = FileTiranti.Count();
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (Millimetri(FileTiranti[j].quota) >= Millimetri(FileTiranti[i].quota)) continue;
      ScambiaFileTiranti(i, j);
      segui = segui == i ? j : segui == j ? i : segui;
      spostate = true;
    }
  }
  if (spostate) MsgOk("Riordinati i tiranti in funzione della posizione", "");
  return segui;
}

void RimappaTirantiFasi(int i, int j) {
  // A straight swap: an operation that names no row keeps naming none.
  for (REC_FASE& op : OperazioniFase) {
    if (op.tipo != FASE_TIRANTE) continue;
    if (op.elemento == i)
      op.elemento = j;
    else if (op.elemento == j)
      op.elemento = i;
  }
}

int CheckInterassePali() {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  const std::int32_t diametro = RoundToInt(t.diametro, kCmInMm);
  if (Millimetri(t.interasse) < diametro) return 0;
  if (t.tipo == PARATIA_ACCIAIO &&
      Millimetri(t.interasseFile) < RoundToInt(t.altezzaElemento, kCmInMm))
    return 0;
  // Centre distances in cm between neighbouring piles of adjacent rows.
  const double sfalsamento = t.allineamento == FILE_SFALSATE ? t.interasse * kMInCm / 2 : 0.0;
  const double d = t.nFile >= 2 ? t.interasseFile * kMInCm : 0.0;
  const double e = t.nFile == 1 ? t.interasse * kMInCm : sfalsamento;
  if (RoundToInt(std::hypot(e, d), kCmInMm) < diametro) return 0;
  return FileAlterneDistinte(t, diametro) ? 1 : 0;
}

int CheckPuntoProfilo(int vertice, int profilo) {
  const cPolilinea& p = Profilo(profilo);
  if (vertice < 0 || vertice >= p.Count()) return 0;
  const bool ordine =
      profilo == PROFILO_VALLE ? InOrdineValle(p, vertice) : InOrdineMonte(p, vertice);
  return ordine && !HaVicini(p, vertice) ? 1 : 0;
}

int CheckNuovoPuntoProfilo(const cPoint2D& p, int profilo) {
  // Within 1 cm in x is also within 1 cm of the point: the one test covers both.
  const cPolilinea& profiloScelto = Profilo(profilo);
  for (int i = 0; i < profiloScelto.Count(); ++i)
    if (std::fabs(profiloScelto.Get(i).x - p.x) < kDistanzaVertici) return 0;
  return 1;
}

std::vector<int> VerticiFuoriOrdine(const cPolilinea& p, int profilo) {
  std::vector<int> fuori;
  const int n = p.Count();
  const bool valle = profilo == PROFILO_VALLE;
  const int parete = valle ? n - 1 : 0;
  for (int i = 0; i < n; ++i) {
    const double x = p.Get(i).x;
    // NaN fails every comparison: the vertex is told.
    bool buono = i != parete || std::fabs(x) < kMezzoMillimetro;
    if (i > 0) {
      const double prima = p.Get(i - 1).x;
      // Uphill the ground may step vertically, except at its far end.
      buono = buono && (valle || i == n - 1 ? Dopo(x, prima) : NonPrima(x, prima));
    }
    // In order, only the vertices just before it can be within reach.
    for (int k = i - 1; k >= 0 && buono && !(x - p.Get(k).x >= kDistanzaVertici); --k)
      buono = (p.Get(i) - p.Get(k)).Length() >= kDistanzaVertici;
    if (!buono) fuori.push_back(i);
  }
  return fuori;
}

bool ProfiloTroppoCorto(const cPolilinea& p) { return p.Count() < 2; }

std::optional<Impedimento> ImpedimentoCaricoProfilo(const CARICO& carico) {
  const double xs = InizioValle();
  const std::int32_t xe = Cm(FineMonte());
  bool fuori = false;
  if (carico.tipo == CARICO_CONCENTRATO) {
    fuori = Cm(carico.punto.x) > xe || carico.punto.x <= xs;
  } else if (carico.tipo == CARICO_DISTRIBUITO) {
    if (!(carico.p1.x <= carico.p2.x))
      return Impedimento{0, "Ascissa iniziale maggiore di quella finale!", "Start abscissa greater than the end one!"};
    if (carico.p1.x * carico.p2.x < 0) return Impedimento{0, "Ascisse incompatibili!", "Incorrect abscissas !"};
    fuori = Cm(carico.p2.x) > xe || carico.p1.x < xs;
  }
  if (!fuori) return std::nullopt;
  return Impedimento{0, "Carico al di fuori del profilo!", "Load external profile!"};
}

int CheckCaricoProfilo(const CARICO& carico, int mostra) {
  const std::optional<Impedimento> impedimento = ImpedimentoCaricoProfilo(carico);
  if (!impedimento) return 1;
  if (mostra) Rifiuta(impedimento->it.c_str(), impedimento->en.c_str());
  return 0;
}

std::vector<int> CarichiProfiloRovesciati() {
  std::vector<int> n;
  for (int i = 0; i < CarichiProfilo.Count(); ++i) {
    const CARICO& c = CarichiProfilo[i];
    if (c.tipo == CARICO_DISTRIBUITO && !(c.p1.x <= c.p2.x)) n.push_back(i + 1);
  }
  return n;
}

void AvvisaCarichiProfilo() {
  const std::vector<int> n = CarichiProfiloRovesciati();
  if (n.empty()) return;
  std::string testo = Inglese() ? "Ground loads whose start abscissa is greater than the end one, kept as the file "
                                  "holds them: n°"
                                : "Carichi sul profilo con l'ascissa iniziale maggiore di quella finale, tenuti come "
                                  "il file li ha: n°";
  for (int k : n) {
    testo += ' ';
    testo += std::to_string(k);
  }
  MsgOk(testo, "");
}

int RemoveCarichiFuoriProfilo(int profilo) {
  const bool valle = profilo == PROFILO_VALLE;
  const int lato = valle ? LATO_CARICO_VALLE : LATO_CARICO_MONTE;
  const std::int32_t limite = Cm(std::fabs(valle ? InizioValle() : FineMonte()));
  bool chiesto = false;
  for (int i = CarichiProfilo.Count() - 1; i >= 0; --i) {
    const CARICO& c = CarichiProfilo[i];
    // Loads on the other side of the wall are not this profile's to remove.
    const int latoCarico = c.GetLato();
    if (latoCarico != lato && latoCarico != LATO_CARICO_ENTRAMBI) continue;
    if (Cm(Portata(c)) <= limite) continue;
    if (!chiesto) {
      const char* domanda = Inglese() ? "Removal of the load on the trait. Do you want to continue?"
                                      : "Cancellazione del carico sul tratto. Continuo?";
      if (MsgBox(domanda, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "") != IDYES) return 0;
      chiesto = true;
    }
    CarichiProfilo.Delete(i);
  }
  return 1;
}

void SegnalaTipiTiranti() {
  RemoveErrors(kErroreTipoTirante);
  RemoveErrors(kErroreFilaSenzaTipo);
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    if (ImpedimentoTipoTirante(TipiTiranti[i]) || ImpedimentoGenereTirante(TipiTiranti[i]) ||
        ImpedimentoAreaTirante(TipiTiranti[i]))
      AddErrorOnce(kErroreTipoTirante, 1, 0, i + 1, -1, -1, -1);
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i)
    if (!FileTiranti[i].GetTipo()) AddErrorOnce(kErroreFilaSenzaTipo, 1, 0, i + 1, -1, -1, -1);
  RemoveErrors(kErroreFilaTiranti);
  // A row of no type is listed once, by its own error above.
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i)
    if (FileTiranti[i].GetTipo() && ImpedimentoFilaTirantiInUso(i))
      AddErrorOnce(kErroreFilaTiranti, 1, 0, i + 1, -1, -1, -1);
  RemoveErrors(kErrorePuntone);
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i)
    if (ImpedimentoPuntone(FilePuntoni[i], int(i) + 1)) AddErrorOnce(kErrorePuntone, 1, 0, int(i) + 1, -1, -1, -1);
}

void SegnalaSezioni() {
  if (const std::optional<Impedimento> i = ImpedimentoParatia(); i && i->errore)
    AddErrorOnce(i->errore, 1, 0, -1, -1, -1, -1);
  if (Tipologia.muro)
    if (const std::optional<Impedimento> m = ImpedimentoMuro(Muro)) AddErrorOnce(m->errore, 1, 0, -1, -1, -1, -1);
  for (int b = 0; b < Lavoro.nCordoli; ++b)
    if (ImpedimentoCordoloInUso(b)) AddErrorOnce(kErroreCordolo, 1, 0, b + 1, -1, -1, -1);
  SegnalaTipiTiranti();
  SegnalaMateriali();
}
