/*
 * Derives limits, extremes and critical sections from the global result tables, options and
 * material records, which hold the analysis output and are only read here. A step's type passes
 * through TipoEsercizio to GetMaterialiCombinazione, which picks the kind of check and the stress
 * limits. The two crack searches share one scan that first drops the steps the checks leave out.
 * Results are worked out afresh at each call, except the wedge and pressure extents and the T
 * outline: these are kept in globals, so the functions that fill them have to run again after
 * their inputs change.
 */
#include "model/Estremi.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/MaterialiVerifiche.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/VerificheMuro.h"

cPoint2D EstremoCuneoAttivo;
cPoint2D EstremoCuneoPassivo;
double PressioneLimiteMin = 0;
double PressioneLimiteMax = 0;

namespace {

// Below this the two water thrusts cancel and their level means nothing.
constexpr double kRisultanteMinima = 0.01;
// Crack searches: no section yet, and the factor of a section that does not crack.
constexpr double kFSIniziale = 10000.0;
// Has to stay below kFSIniziale: an uncracked section, at 1000, then still beats the starting
// 10000 and can be returned when no section cracks.
constexpr double kFSSenzaFessure = 1000.0;
// Two crack openings or limits closer than this are the same value.
constexpr double kTolleranzaApertura = 1e-12;

bool Uguali(double a, double b) { return std::fabs(a - b) < kTolleranzaApertura; }

const cCOMBINAZIONE* GetCombinazione(std::int32_t k) {
  if (k < 0 || std::size_t(k) >= Combinazioni.size()) return nullptr;
  return &Combinazioni[std::size_t(k)];
}

// The switch "Esegui verifiche strutturali per combinazioni SLE sismiche",
// held in the wall's serviceability options.
bool VerificheSLESismiche() { return OpzioniSLE[0].riservato != 0; }

// Overwrites the concrete stresses with values derived from the stem's own cube strength and
// leaves the steel alone. With rbkMuro 300, d is 150, so sigmaCls = 60 + 37.5 = 97.5, tauC0 = 4 +
// 2 = 6 and tauC1 = 14 + 4.29 = 18.29.
void MaterialiMuro(MATERIALI& m) {
  const double d = m.rbkMuro - 150;
  m.sigmaCls = 60 + d / 4;
  m.tauC0 = 4 + d / 75;
  m.tauC1 = 14 + d / 35;
}

// The largest and smallest of one quantity, each {value, level}, replaced
// only by a strictly larger (smaller) value, so the first wins a tie. Seeded
// at {0, 0} (`daZero`) or at the first value offered.
class Estremo {
 public:
  // Starting as already begun makes the {0, 0} seed compete with the values. Offered -3 and then
  // -5, a zero-seeded object keeps max 0 and min -5, while an unseeded one gives max -3 and min
  // -5.
  explicit Estremo(bool daZero) : iniziato_(daZero) {}
  void Offri(double v, double quota) {
    if (!iniziato_ || v > max.x) max = cPoint2D(v, quota);
    if (!iniziato_ || v < min.x) min = cPoint2D(v, quota);
    iniziato_ = offerto_ = true;
  }
  // Whether any value was offered: a seed alone is no extreme.
  bool Offerto() const { return offerto_; }
  cPoint2D max;
  cPoint2D min;

 private:
  bool iniziato_;
  bool offerto_ = false;
};

// Scans the nodes in order and stops at the first one without a record, so a partly stored step
// gives the extremes of its leading nodes. The level comes from the shared node list, not from the
// record.
std::optional<EstremiNodi> ValoriNodi(std::int32_t k, bool daZero) {
  Estremo u(daZero), v(daZero);
  const std::vector<double>& quote = RisultatiAnalisi.QuoteNodi;
  for (std::int32_t i = 0; i < Lavoro.nNodi && std::size_t(i) < quote.size(); ++i) {
    const SPOSTAMENTI_NODO* s = GetRecord(RisSpostamenti, k, i);
    if (!s) break;
    u.Offri(s->U, quote[std::size_t(i)]);
    v.Offri(s->V, quote[std::size_t(i)]);
  }
  if (!u.Offerto()) return std::nullopt;
  return EstremiNodi{u.max, u.min, v.max, v.min};
}

// The crack search shared by both forms: `quota`, when given, keeps only the
// sections at that level (cm); `saltaIllimitati` skips the steps without a
// crack limit.
struct RicercaFessure {
  int parte;
  std::int32_t passo;
  const std::int32_t* selezione;
  const double* quota;
  bool saltaIllimitati;
};

// A step the checks skip keeps crack records of zero (or of another run):
// they are no crack width.
bool SaltaPasso(const RicercaFessure& q, std::int32_t i, const PASSO_ANALISI& p) {
  // The selection is indexed by step without a bound check, so the caller's array needs an entry
  // for every element of PassiAnalisi.
  if (q.selezione && q.selezione[i] == 0) return true;
  if (q.passo >= 0 && q.passo != i) return true;
  if (p.IsSLU() || !IsCombinazioneDaVerificare(i)) return true;
  // Asked separately because IsCombinazioneDaVerificare returns 1 at once under the two DM88
  // codes, before it looks at the seismic switch.
  return IsSismicoSenzaVerifiche(p);
}

// Keeps the section with the lowest ratio of crack limit to crack width: a limit of 0.3 with wk
// 0.2 gives 1.5, which beats 2.0 elsewhere. Steps and sections are visited in ascending order and
// a full tie changes nothing, so the first one found stays.
std::optional<NodoPasso> CercaFessure(const RicercaFessure& q) {
  std::optional<NodoPasso> risultato;
  const double larghezza = q.parte == 0 ? Tipologia.GetInterasseEffettivo() : 1.0;
  const OPZIONI_SLE& opzioni = OpzioniSLE[q.parte == 0 ? 0 : 1];
  double migliore = kFSIniziale;
  // No real opening matches -1, so the tie rule below cannot apply before a first section has been
  // taken.
  double aperturaMigliore = -1;
  double domandaMigliore = 0;
  for (std::int32_t i = 0; i < std::int32_t(PassiAnalisi.size()); ++i) {
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(i)];
    if (SaltaPasso(q, i, p)) continue;
    const double limite = opzioni.GetLimiteApertura(p);
    // A NaN limit compares as different from everything, so such a step is not skipped here and
    // gets factor 0 below.
    if (q.saltaIllimitati && Uguali(limite, APERTURA_ILLIMITATA)) continue;
    std::int32_t primo = 0;
    std::int32_t ultimo = 0;
    GetNodiFessure(i, q.parte, primo, ultimo);
    for (std::int32_t c = std::max(primo, 0); c <= ultimo; ++c) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, i, c);
      const RISULTATO_FESSURE* f = RecordFessure(i, c);
      if (!s || !f) break;
      // Levels are matched after rounding to whole hundredths, since stored levels need not equal
      // the requested one bit for bit: 2.996 and 3.004 both become 300.
      if (!f->Verificata() || (q.quota && RoundInt(f->Y * 100) != RoundInt(*q.quota * 100))) continue;
      const double domanda = std::fabs(s->M) * larghezza;
      // A limit no window takes (NaN) holds nothing: the most critical.
      const double fs = std::isnan(limite) ? 0.0 : f->wk == 0 ? kFSSenzaFessure : limite / f->wk;
      // Ties are recognised by equal crack width, not equal factor, and go to the larger moment.
      // When no section cracks, every wk is 0, so the most heavily loaded section is returned
      // rather than the first.
      if (fs < migliore || (Uguali(f->wk, aperturaMigliore) && domanda > domandaMigliore)) {
        migliore = fs;
        aperturaMigliore = f->wk;
        domandaMigliore = domanda;
        risultato = NodoPasso{c, i};
      }
    }
  }
  return risultato;
}

// Signed area and centroid level of the first n points of a water diagram.
double AreaDiagramma(const cPoint2D* punti, std::int32_t n, std::int32_t massimo, double& quota) {
  cPoint2D g;
  quota = 0;
  // The stored count is held to the number of points the caller allows, so a wrong count cannot
  // make the area routine read further. Fewer than three points enclose nothing and give area and
  // level 0.
  const std::int32_t k = std::clamp(n, 0, massimo);
  if (k < 3) return 0;
  const double a = PolygonArea(punti, k, &g);
  quota = g.y;
  return a;
}

}  // namespace

bool IsSismicoSenzaVerifiche(const PASSO_ANALISI& p) {
  return MetodoVerifica.metodo == 2 && p.Sismico && !VerificheSLESismiche();
}

// Only the phase-analysis service type is translated. When the option names none of the three
// limit sets the type comes back as it was, which GetMaterialiCombinazione then checks against the
// allowable stresses.
std::int32_t TipoEsercizio(std::int32_t tipo) {
  if (tipo != COMBINAZIONE_ESE) return tipo;
  switch (OpzioniAnalisi.limitiSLE) {
    case SLE_RARA: return COMBINAZIONE_SLER;
    case SLE_QUASI_PERMANENTE: return COMBINAZIONE_SLEQ;
    case SLE_FREQUENTE: return COMBINAZIONE_SLEF;
    default: return tipo;
  }
}

void GetLimitiEsercizio(std::int32_t tipo, double Rck, double fyk, double& sigmaC,
                        double& sigmaS, int muro) {
  const double fck = Fck(Rck);
  const OPZIONI_SLE& o = OpzioniSLE[muro ? 1 : 0];
  // A fraction no window takes gives no limit (MaterialiVerifiche.h).
  switch (tipo) {
    case COMBINAZIONE_SLER:
      sigmaC = FrazioneLetta(o.SigmaCRara) * fck;
      sigmaS = FrazioneLetta(o.SigmaSRara) * fyk;
      break;
    case COMBINAZIONE_SLEQ:
      sigmaC = FrazioneLetta(o.SigmaCQuasiPermanente) * fck;
      sigmaS = FrazioneLetta(o.SigmaSQuasiPermanente) * fyk;
      break;
    case COMBINAZIONE_SLEF:
      sigmaC = FrazioneLetta(o.SigmaCFrequente) * fck;
      sigmaS = FrazioneLetta(o.SigmaSFrequente) * fyk;
      break;
    default:
      break;
  }
}

// Fills m before deciding the kind of check, so the early returns also leave usable materials
// behind. The service types then replace the allowable stresses with their own limits, but only
// after the method and the code have had their say.
int GetMaterialiCombinazione(std::int32_t k, MATERIALI* m, int muro) {
  const std::int32_t tipo = TipoEsercizio(TipoPasso(k));
  if (m) {
    *m = Materiali;
    if (muro) MaterialiMuro(*m);
    // The stored allowable stresses, as the allowable-stress checks read
    // them; a service step left to them by a choice of limits no window
    // takes has none.
    const bool scelti = tipo != COMBINAZIONE_ESE || LimitiEsercizioScelti();
    // Comparisons with NaN are false, so a test of the form stress <= limit cannot pass against a
    // missing limit, as it could against some arbitrary number.
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    m->sigmaCls = scelti ? TensioneAmmissibileLetta(m->sigmaCls) : nessuno;
    m->sigmaFerro = scelti ? TensioneAmmissibileLetta(m->sigmaFerro) : nessuno;
  }
  // The method outranks the step type: under method 1 even an ultimate combination is checked on
  // stresses, and sigmaCls and sigmaFerro stay the allowable ones set above.
  if (MetodoVerifica.metodo == 1) return VERIFICA_TENSIONI;
  if (Lavoro.normativa == NORMATIVA_DM88_SL && IsAnalisiFasi()) return VERIFICA_ULTIMA;
  switch (tipo) {
    case COMBINAZIONE_SLEQ:
    case COMBINAZIONE_SLEF:
    case COMBINAZIONE_SLER:
      if (m) {
        const double rck = muro ? Materiali.rbkMuro : Materiali.rbk;
        // An unknown steel counts as yield 0, so its limit becomes 0 for any finite fraction
        // instead of keeping the allowable stress.
        const TIPO_ACCIAIO* a = GetAcciaio(muro ? Materiali.acciaioMuro : Materiali.acciaio);
        GetLimitiEsercizio(tipo, rck, a ? a->fyk : 0.0, m->sigmaCls, m->sigmaFerro, muro);
      }
      return VERIFICA_TENSIONI;
    case COMBINAZIONE_TAMM:
    case COMBINAZIONE_ESE:
      return VERIFICA_TENSIONI;
    case COMBINAZIONE_SLU_STR:
    case COMBINAZIONE_A1M1:
    case COMBINAZIONE_A2M2:
    case COMBINAZIONE_SLU:
    case COMBINAZIONE_ECCEZ:
      return VERIFICA_ULTIMA;
    default:
      return VERIFICA_NESSUNA;
  }
}

// The order of the tests matters: the DM88 codes accept every k before any lookup, and A1M1 is
// accepted before the options can exclude anything. HYD and UPL are looked up only outside a phase
// analysis, where k numbers a combination.
int IsCombinazioneDaVerificare(std::int32_t k) {
  if (Lavoro.normativa == NORMATIVA_DM88_TA || Lavoro.normativa == NORMATIVA_DM88_SL) return 1;
  const bool fasi = IsAnalisiFasi();
  const cCOMBINAZIONE* c = GetCombinazione(k);
  if (!fasi && c && (c->tipo == COMBINAZIONE_HYD || c->tipo == COMBINAZIONE_UPL)) return 0;
  const std::int32_t t = TipoPasso(k);
  if (t == COMBINAZIONE_A1M1) return 1;
  if (t == COMBINAZIONE_A2M2 && OpzioniArmature.soloSTR) return 0;
  const bool sle = IsTipoServizio(t);
  const PASSO_ANALISI* p = GetPasso(k);
  if (p && p->Sismico && sle) return VerificheSLESismiche() ? 1 : 0;
  return 1;
}

// The kind of check is ignored and only the filled record is used. For a step that takes no
// service limits the answer is therefore the stored allowable steel stress, or NaN where that has
// none.
double LimiteTensioneAcciaio(std::int32_t k) {
  MATERIALI m;
  GetMaterialiCombinazione(k, &m, 0);
  return m.sigmaFerro;
}

std::optional<EstremiSollecitazioni> GetEstremiSollecitazioni(std::int32_t k) {
  Estremo m(false), t(false), n(false);
  if (k >= 0 && std::size_t(k) < RisSollecitazioni.size())
    for (const SOLLECITAZIONI_NODO& s : RisSollecitazioni[std::size_t(k)]) {
      m.Offri(s.M, s.Y);
      t.Offri(s.T, s.Y);
      n.Offri(s.N, s.Y);
    }
  // M, T and N are offered together for each section, so testing one of them is enough for all
  // three.
  if (!m.Offerto()) return std::nullopt;
  return EstremiSollecitazioni{m.max, m.min, t.max, t.min, n.max, n.min};
}

std::optional<EstremiNodi> GetMaxValoriNodi(std::int32_t k) { return ValoriNodi(k, true); }

std::optional<EstremiNodi> GetEstremiNodi(std::int32_t k) { return ValoriNodi(k, false); }

bool VincoloInOpera(std::int32_t c, std::int32_t k) {
  // The constraint comes first and the step second in this table, the reverse of the node tables
  // above.
  const REAZIONE_VINCOLO* r = GetRecord(RisVincoli, c, k);
  return r && r->Attivo != 0;
}

// The first admitted step seeds all four extremes, so no artificial zero gets in. With R 500, 300
// and 500 at steps 2, 3 and 4, rMax is 500 at step 2 and rMin is 300 at step 3.
std::optional<EstremiVincolo> GetEstremiVincolo(std::int32_t c, const std::function<bool(std::int32_t)>& ammesso) {
  std::optional<EstremiVincolo> e;
  const auto offri = [](EstremoVincolo& min, EstremoVincolo& max, double v, std::int32_t k) {
    if (v < min.valore) min = {v, k};
    if (v > max.valore) max = {v, k};
  };
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
    if (!VincoloInOpera(c, k) || (ammesso && !ammesso(k))) continue;
    // Dereferenced without a test because VincoloInOpera has just found this record.
    const REAZIONE_VINCOLO& r = *GetRecord(RisVincoli, c, k);
    const double m = r.MomentoParete();
    if (!e) e = EstremiVincolo{{r.R, k}, {r.R, k}, {m, k}, {m, k}};
    offri(e->rMin, e->rMax, r.R, k);
    offri(e->mMin, e->mMax, m, k);
  }
  return e;
}

// Levels are stored in metres and y is in centimetres. With sections at 1.0 and 1.5, y = 120 gives
// the first of them, while y = 150 already belongs to the next interval. A step that does not
// exist gives 0, not the section under the stem.
std::int32_t GetSezioneAQuota(double y, std::int32_t k) {
  if (!GetPasso(k) || k >= std::int32_t(RisSollecitazioni.size())) return 0;
  const std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[std::size_t(k)];
  const std::int32_t limite = PrimoNodoSottoMuro(k);
  for (std::int32_t i = 0; i < limite && std::size_t(i) + 1 < s.size(); ++i)
    if (100 * s[std::size_t(i)].Y <= y && y < 100 * s[std::size_t(i) + 1].Y) return i;
  return limite;
}

// Each stretch includes its lower end but not its upper one. With heights 3 and 5, z = 3 gives
// stretch 0 and z = 3.1 gives 1; z = 9, past the end, gives the last stretch, and z = 0 or less
// gives 0.
std::int32_t GetTrattoAQuota(double z) {
  const std::int32_t n = TrattiParatia.Count();
  if (n <= 1) return 0;
  double fine = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const double inizio = fine;
    fine += TrattiParatia[i].AltezzaTratto;
    if (inizio < z && z <= fine) return i;
  }
  return z > fine ? n - 1 : 0;
}

std::optional<NodoPasso> FindSezioneMinima(int parte, std::int32_t passo, const std::int32_t* selezione) {
  return CercaFessure({parte, passo, selezione, nullptr, selezione != nullptr});
}

std::optional<NodoPasso> FindSezioneMinimaAQuota(int parte, double y, std::int32_t passo,
                                                 const std::int32_t* selezione) {
  return CercaFessure({parte, passo, selezione, &y, true});
}

// The level is the area-weighted mean of the two centroids. Areas of 500 at level 2 and -300 at
// level 1 give a thrust of 200 at (1000 - 300) / 200 = 3.5, so with opposite signs the level can
// lie outside both diagrams.
cPoint2D GetRisultanteDiagramma(std::int32_t k) {
  if (k < 0 || std::size_t(k) >= RisIdraulica.size()) return {};
  const IDRAULICA_PASSO& h = RisIdraulica[std::size_t(k)];
  double y1 = 0;
  double y2 = 0;
  const double a1 = AreaDiagramma(h.Monte.data(), h.NumeroPuntiMonte, 3, y1);
  const double a2 = AreaDiagramma(h.Valle.data(), h.NumeroPuntiValle, 4, y2);
  const double r = a1 + a2;
  const double quota = std::fabs(r) > kRisultanteMinima ? (a1 * y1 + a2 * y2) / r : 0.0;
  return {r, quota};
}

// A zero thrust means none only without a water table; with one, a step whose thrusts cancel still
// returns a value, at level 0.
std::optional<cPoint2D> GetSpintaFalda(std::int32_t k) {
  if (!Lavoro.falda) {
    const PASSO_ANALISI* p = GetPasso(k);
    if (!p || p->SpintaAcqua().valore == 0) return std::nullopt;
    return cPoint2D(p->SpintaAcqua().valore, p->SpintaAcqua().quota);
  }
  if (k < 0 || std::size_t(k) >= RisIdraulica.size()) return std::nullopt;
  return GetRisultanteDiagramma(k);
}

// The first step found is taken whatever its sign, so the starting 0 of the maximum never competes
// and a project with only negative thrusts still gets an answer.
std::optional<std::int32_t> FindPassoSpintaMassima() {
  std::optional<std::int32_t> trovato;
  double massimo = 0;
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
    const PASSO_ANALISI* p = GetPasso(k);
    if (!p) continue;
    const double spinta = p->Spinta - p->IncrementoSismico;
    if (!trovato || spinta > massimo) {
      trovato = k;
      massimo = spinta;
    }
  }
  return trovato;
}

int FindTiranteCordolo(std::int32_t b) {
  if (Tipologia.muro && FileTiranti.IsEmpty()) return -1;
  // Rows store the beam counted from 1 while b counts from 0: beam 0 matches rows holding 1.
  return std::any_of(FileTiranti.begin(), FileTiranti.end(),
                     [b](const FILE_TIRANTI& f) { return f.cordolo == b + 1; })
             ? 1
             : 0;
}

// A row whose type cannot be found counts as not active; HasTirantiSenzaDati treats it the same
// way.
int HasTirantiAttivi() {
  return std::any_of(FileTiranti.begin(), FileTiranti.end(), [](const FILE_TIRANTI& f) {
    const cTipoTirante* t = f.GetTipo();
    return t && t->tipo == TIRANTE_ATTIVO_TREFOLI;
  });
}

int HasTirantiSenzaDati() {
  return std::any_of(FileTiranti.begin(), FileTiranti.end(), [](const FILE_TIRANTI& f) {
    const cTipoTirante* t = f.GetTipo();
    return t && t->calcolo == TIRANTE_PROGETTO;
  });
}

// The shared outline is replaced even when no axis is asked for. The axis relies on the point
// order of GetContornoT: points 0 and 1 are the web's foot, 4 and 5 the flange's top. With a foot
// from (-20, 0) to (20, 0) and cover 4, the axis starts at (0, 4).
void GetGeometriaMuro(cSegmento* asse) {
  auto& p = PuntiParatia;
  p = Tipologia.GetContornoT();
  if (!asse) return;
  const double c = OpzioniArmature.copriferro;
  asse->start = (p[0] + p[1]) * 0.5 + cPoint2D(0.0, c);
  asse->end = (p[4] + p[5]) * 0.5 - cPoint2D(0.0, c);
}

namespace {

// The extreme corner of wedge outline `d` over the stored steps, the largest
// coordinates (`alto`) or the smallest; none when no step stores that outline.
std::optional<cPoint2D> AngoloCunei(int d, bool alto) {
  std::optional<cPoint2D> e;
  for (const PASSO_ANALISI& p : PassiAnalisi) {
    const LPointR& c = p.Diagrammi[d].contorno;
    if (c.Count() == 0) continue;
    const cPoint2D a = alto ? c.MaxCorner() : c.MinCorner();
    e = !e ? a : alto ? e->Max(a) : e->Min(a);
  }
  return e;
}

// The corner set on the ground; the cleared point when there is none.
cPoint2D SulProfilo(const std::optional<cPoint2D>& angolo) {
  // Only the corner's x is used; its y is replaced by the ground level there, so it does not
  // matter which step that y came from.
  return angolo ? cPoint2D(angolo->x, GetQuotaProfilo(angolo->x)) : cPoint2D();
}

// `e` becomes the extreme of itself and v: the larger (`massimo`) or smaller.
void Estremo(std::optional<double>& e, double v, bool massimo) {
  e = !e ? v : massimo ? std::max(*e, v) : std::min(*e, v);
}

}  // namespace

// Both points are assigned at every run, so a project without stored wedges gets the cleared point
// instead of keeping the previous one's.
void CalcolaEstremiCunei() {
  EstremoCuneoAttivo = SulProfilo(AngoloCunei(1, true));
  EstremoCuneoPassivo = SulProfilo(AngoloCunei(3, false));
}

// Downhill pressures enter with their sign reversed, so the smallest value found is the strongest
// downhill pressure. In a design problem the scan ends at the first level beyond the total height,
// which relies on the levels being in ascending order.
void CalcolaEstremiPressioni() {
  std::optional<double> minimo;
  std::optional<double> massimo;
  const std::vector<double>& quote = RisultatiAnalisi.QuotePressione;
  for (const PRESSIONI_PASSO& p : PressioniPassi) {
    for (std::int32_t j = 0; j < RisultatiAnalisi.NumeroPuntiPressione; ++j) {
      if (Lavoro.tipoProblema == PROBLEMA_PROGETTO && std::size_t(j) < quote.size() &&
          quote[std::size_t(j)] > Dimensioni.altezzaTotale)
        break;
      if (j < p.PassivaMonte.Count()) Estremo(massimo, p.PassivaMonte[j], true);
      // Points before PrimoPuntoValle are passed over on the downhill side only; the uphill side
      // counts from the first point.
      if (j >= p.PrimoPuntoValle && j < p.PassivaValle.Count()) Estremo(minimo, -p.PassivaValle[j], false);
    }
  }
  // Without a pressure on a side its extent keeps the cleared value.
  PressioneLimiteMin = minimo.value_or(0.0) * 0.0001;
  // Both limits are scaled by 0.0001: an uphill maximum of 50000 becomes 5, and a downhill
  // pressure of 30000 becomes -3.
  PressioneLimiteMax = massimo.value_or(0.0) * 0.0001;
}
