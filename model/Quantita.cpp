#include "model/Quantita.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/Conteggi.h"
#include "model/Conversioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/ResistenzeProgetto.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"

namespace {

// What the data leave without a value: it prints as not computable.
constexpr double kNonCalcolabile = std::numeric_limits<double>::quiet_NaN();
constexpr double kPesoAcciaio = 7850.0;  // kg/m3
constexpr double kPiQuarti = std::numbers::pi / 4;
// Diameters (mm) the report prints alike, to the hundredth, are one entry of
// the steel by diameter.
constexpr double kStessoDiametro = 0.005;

// Area (m2) of a bar of diameter d mm.
double AreaBarra(double d) { return Cm2InM2(AreaFerri(1, d)); }

// Area (m2) of a tube of outer diameter De and thickness s (mm).
double AreaTubo(double De, double s) {
  return kPiQuarti * (Sqr(De * 0.1) - Sqr((De - 2 * s) * 0.1)) / 10000;
}

double AcciaioTratti() {
  double acciaio = 0;
  double sopra = 0;
  const double Lw = AltezzaTotaleMisurata();
  const std::int32_t n = TrattiParatia.Count();
  for (std::int32_t i = 0; i < n; ++i) {
    const cTrattoParatia& t = TrattiParatia[i];
    const double sotto = i == n - 1 ? -Lw : std::max(sopra - t.AltezzaTratto, -Lw);
    acciaio += (sopra - sotto) * t.Area * t.Peso / 10000;
    sopra = sotto;
  }
  return acciaio;
}

// A row whose type does not resolve has no hole or length anyone can
// measure: the anchors' figures are left without a value, never counted
// for some rows and drilled for others.
void Anchors(QUANTITA_PARATIA& q) {
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const FILE_TIRANTI& f = FileTiranti[i];
    // Only a recounted count is summed: a file's own may be anything.
    const std::optional<std::int32_t> n = TirantiContati(f);
    // Each row's count is a 32-bit figure: their sum may pass it.
    if (n) q.NumeroTiranti += std::int64_t(*n);
    if (!f.GetTipo())
      ++q.FileSenzaTipo;
    else if (ImpedimentoFilaTirantiInUso(i) || !n)
      ++q.FileRifiutate;
    if (const std::optional<LunghezzeTirante> l = GetLunghezzeFila(i); l && n) q.LunghezzaTiranti += *n * l->totale;
  }
  if (q.FileSenzaTipo > 0 || q.FileRifiutate > 0) q.LunghezzaTiranti = kNonCalcolabile;
}

// Steel sections given per element (from the catalogue or by the user),
// not per metre of wall.
bool AcciaioPerElemento() {
  return Tipologia.tipo == PARATIA_ACCIAIO && Tipologia.parametriResistenza != RESISTENZA_A_METRO;
}


// Bars of `numero` x diameter d over length l: volume (m3) to the element
// and to the diameter's slot.
void AddBarre(QUANTITA_PARATIA& q, std::int32_t numero, double d, double l) {
  const double v = numero * AreaBarra(d) * l;
  q.AcciaioElemento += v;
  q.AddAcciaioDiametro(d, v);
}

void BarreTratto(QUANTITA_PARATIA& q, int i, int n) {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  const double l = (a.tratti[i].y - a.tratti[i].x) * 0.01;
  const int sovrapposizioni = (i > 0 ? 1 : 0) + (i < n - 1 ? 1 : 0);
  auto faccia = [&](std::int32_t numero, double d) {
    const double lap = OpzioniArmature.ancoraggio * d * 0.1 * 0.01;
    AddBarre(q, numero, d, l + sovrapposizioni * lap);
  };
  faccia(a.nFerri[i], a.diametro[i]);
  if (DueFacceArmate()) faccia(a.nFerriInf[i], a.diametroInf[i]);
}

double LunghezzaStaffa(int i) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  switch (t.tipo) {
    case PARATIA_PALI:
      return (std::numbers::pi * (t.diametro - 2 * OpzioniArmature.copriferro) +
              15 * a.diametroStaffe[i] * 0.1) *
             0.01;
    case PARATIA_SETTO: return a.bracci[i] * t.spessore + 2.0;
    default: return 2 * (t.larghezzaAla + t.spessoreAla + t.spessoreAnima + t.altezzaT) * 0.01;
  }
}

// Stirrups of stretch i; a stretch without a spacing has none.
void StaffeTratto(QUANTITA_PARATIA& q, int i) {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  if (!(a.passoStaffe[i] > 0)) return;
  const std::int32_t numero =
      RoundToInt((a.tratti[i].y - a.tratti[i].x) / a.passoStaffe[i] + 0.5, 1);
  const double v = numero * AreaBarra(a.diametroStaffe[i]) * LunghezzaStaffa(i);
  q.AcciaioStaffe += v;
  q.AddAcciaioDiametro(a.diametroStaffe[i], v);
}

void AcciaioArmatura(QUANTITA_PARATIA& q) {
  const int n = std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  for (int i = 0; i < n; ++i) {
    BarreTratto(q, i, n);
    StaffeTratto(q, i);
  }
  q.AcciaioStaffe *= kPesoAcciaio;
  q.AcciaioElemento = q.AcciaioElemento * kPesoAcciaio + q.AcciaioStaffe;
  for (ACCIAIO_DIAMETRO& a : q.AcciaioPerDiametro) a.peso *= kPesoAcciaio;
}

// The steel of a section that cannot be built counts nothing that exists
// (a pile's stirrups round a negative radius, bars that do not fit).
void SenzaAcciaio(QUANTITA_PARATIA& q) {
  q.AcciaioElemento = q.AcciaioStaffe = kNonCalcolabile;
  for (ACCIAIO_DIAMETRO& a : q.AcciaioPerDiametro) a.peso = kNonCalcolabile;
}

// How many elements the wall has: piles, steel sections given per element
// and T panels are counted; the other walls are measured by the metre in
// plan.
double NumeroElementi() {
  // A count no recount vouches for counts no element.
  const std::optional<std::int32_t> contati = ElementiContati();
  const double pali = contati ? double(*contati) : kNonCalcolabile;
  if (AcciaioPerElemento()) return pali;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return pali;
    case PARATIA_T: {
      const std::optional<std::int32_t> pannelli = ElementiTContati();
      return pannelli ? double(*pannelli) : kNonCalcolabile;
    }
    default: return LunghezzaInPianta();
  }
}

// Width of wall (m) one element carries: as the checks give it, the length
// in plan over the count for piles and steel sections.
double LarghezzaElemento() {
  const std::optional<std::int32_t> contati = ElementiContati();
  const double perElemento = contati && *contati > 0 ? LunghezzaInPianta() / *contati : 0.0;
  if (AcciaioPerElemento()) return perElemento;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return perElemento;
    case PARATIA_T: return Tipologia.larghezzaAla * 0.01;
    default: return 1.0;
  }
}

// Concrete and drilling of elements L m long (LunghezzaElementi).
void Volumi(QUANTITA_PARATIA& q, double L) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  if (t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI) {
    // Piles that overlap share ground and concrete their count would price
    // twice.
    const double l = ImpedimentoInterasse() ? kNonCalcolabile : L;
    q.VolumeElemento = kPiQuarti * Sqr(t.diametro * 0.01) * l;
    q.VolumeTotale = q.Calcestruzzo().totale;
    q.PerforazioneElemento = l;
    q.Perforazione = MisuraParatia(l).totale;
    return;
  }
  // A section whose sizes mean nothing (a thickness not above zero) is cast
  // and dug no more than piles of such a diameter are.
  const std::array<cPoint2D, 8> contorno = t.GetContornoT();
  if (!MisureParatiaSignificative())
    q.VolumeElemento = kNonCalcolabile;
  else if (t.tipo == PARATIA_SETTO)
    q.VolumeElemento = t.spessore * L;
  else if (t.IsSezioneTValida())
    q.VolumeElemento = std::fabs(PolygonArea(contorno.data(), int(contorno.size()))) * 0.0001 * L;
  else
    q.VolumeElemento = kNonCalcolabile;
  q.VolumeTotale = q.Calcestruzzo().totale;
  q.Perforazione = q.VolumeTotale;
}

// A bulb narrower than its hole (expansion below 1) has no grout anyone can
// pour.
double MaltaBulbo(const FILE_TIRANTI& f, const cTipoTirante& t, double alfa, double l) {
  if (!(alfa >= 1)) return kNonCalcolabile;
  return kPiQuarti * Sqr(t.diametroPerforazione * alfa * 0.01) * l * f.nTiranti;
}

// Expansion of the bond in the uphill soil of the layer at p; the type's own
// where no layer or soil answers.
double EspansioneStrato(const cPoint2D& p, const cTipoTirante& t) {
  const std::int32_t s = GetSuperficieAQuota(p.x, p.y);
  if (s < 0 || s >= Superfici.Count()) return t.coeffEspansione;
  const TERRENOBASE* terreno = GetTerreno(Superfici[s].TerrenoMonte);
  return terreno ? terreno->bdCar[0] : t.coeffEspansione;
}

// The bond of row `fila` (lengths Lt, Lb) cut by the uphill traces of the
// layers it crosses, each piece expanded as its layer's soil says. The
// anchor's geometry is that of its results, given the lengths used here.
double MaltaStrati(std::int32_t fila, const FILE_TIRANTI& f, const cTipoTirante& t, double Lt,
                   double Lb) {
  RISULTATI_TIRANTE r;
  r.fila = fila;
  r.valori[0] = r.valori[6] = Lb;
  r.valori[1] = r.valori[5] = Lt;
  // The anchor is laid in depths (down positive), the layers in levels (up
  // positive): the bond turned into levels before it meets them.
  const cSegmento profondita = r.GetPolilinea(1);
  const cSegmento bulbo(cPoint2D(profondita.start.x, -profondita.start.y),
                        cPoint2D(profondita.end.x, -profondita.end.y));
  std::vector<cPoint2D> punti{bulbo.start};
  for (const cSUPERFICIE& s : Superfici) {
    cPoint2D x;
    if (bulbo.Intersection(s.SegmentoMonte, &x) > 2) punti.push_back(x);
  }
  punti.push_back(bulbo.end);
  double v = 0;
  for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
    const cPoint2D medio = (punti[i] + punti[i + 1]) * 0.5;
    v += MaltaBulbo(f, t, EspansioneStrato(medio, t), cSegmento(punti[i], punti[i + 1]).Length());
  }
  return v;
}

// Grout of the bond length of one row.
double MaltaFondazione(std::int32_t fila, const FILE_TIRANTI& f, const cTipoTirante& t,
                       double Lt, double Lb) {
  if (t.bustamante == 1) return MaltaStrati(fila, f, t, Lt, Lb);
  return MaltaBulbo(f, t, t.coeffEspansione, Lb);
}

// Grout of row `fila` (lengths l): its free length drilled, its bond
// expanded. None for a bond longer than its anchor, or narrower than its
// hole by the type's own expansion (which the type's rule refuses whether
// or not the layers give the bond theirs).
double MaltaFila(std::int32_t fila, const FILE_TIRANTI& f, const cTipoTirante& t, const LunghezzeTirante& l) {
  if (ImpedimentoLunghezzeTirante(l, fila + 1) || ImpedimentoEspansioneTirante(t)) return kNonCalcolabile;
  return kPiQuarti * Sqr(t.diametroPerforazione * 0.01) * (l.totale - l.fondazione) * f.nTiranti +
         MaltaFondazione(fila, f, t, l.totale, l.fondazione);
}

// Steel area (m2) of one passive anchor's tendon; 0 for strands, which are
// priced by the metre.
double AreaTendine(const cTipoTirante& t) {
  switch (t.tipo) {
    case TIRANTE_PASSIVO_TONDINI: return t.nTondini * AreaBarra(t.diametroTondini);
    case TIRANTE_PASSIVO_TUBOLARE: return AreaTubo(t.diametroTubolare, t.spessoreTubolare);
    default: return 0;
  }
}

// Adds row `fila`'s grout, steel and sheaths to q, and its drilled length
// to *lunghezza.
void QuantitaFila(QUANTITA_PARATIA& q, std::int32_t fila, const FILE_TIRANTI& f, const cTipoTirante& t,
                  double* lunghezza) {
  // A tendon that does not fit its hole, a type or row whose values mean
  // nothing (a bond expanded past what is poured included) and anchors
  // drilled on each other leave nothing of the row that can be measured,
  // whether or not the row has a length yet. A bond narrower than its hole
  // leaves only the grout without a value (MaltaFila).
  const bool soloEspansione = ImpedimentoEspansioneTirante(t) && !ImpedimentoTendineTirante(t);
  if ((ImpedimentoTipoTirante(t) && !soloEspansione) || ImpedimentoGenereTirante(t) ||
      ImpedimentoFilaTirantiInUso(fila) || !TirantiContati(f)) {
    q.VolumeMalta = q.AcciaioTiranti = q.LunghezzaGuaine = kNonCalcolabile;
    return;
  }
  // A designed row without results has no length yet: no drilling, no grout.
  const std::optional<LunghezzeTirante> l = GetLunghezzeFila(fila);
  if (!l) return;
  const double metri = f.nTiranti * l->totale;
  q.VolumeMalta += MaltaFila(fila, f, t, *l);
  if (t.tipo == TIRANTE_ATTIVO_TREFOLI)
    q.LunghezzaGuaine += metri;
  else
    q.AcciaioTiranti += metri * AreaTendine(t) * kPesoAcciaio;
  *lunghezza += metri;
}

}  // namespace

double AltezzaTotaleMisurata() {
  return AltezzaTotaleIncoerente() ? kNonCalcolabile : Dimensioni.altezzaTotale;
}

double LunghezzaInPianta() {
  const double l = Dimensioni.lunghezza;
  return std::isfinite(l) && l > 0 && !LunghezzaFuoriFinestra() ? l : kNonCalcolabile;
}

double LunghezzaElementi() {
  if (ImpedimentoLunghezzaElementi()) return kNonCalcolabile;
  return AltezzaTotaleMisurata() - AltezzaInTesta(GetCordolo(0));
}

double AcciaioMuroMetro() {
  // Bars that do not fit the stem weigh nothing that can be laid.
  if (ImpedimentoMuro(Muro)) return kNonCalcolabile;
  const std::size_t n =
      FerriMuroInUso();
  double s = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    if (!ContatoNelMetro(f.sagoma)) continue;
    s += f.nTondini * CmInM(f.GetLunghezza()) * AreaBarra(f.diametro) * kPesoAcciaio;
  }
  return s;
}

MISURA_PARATIA MisuraParatia(double elemento) {
  const double larghezza = LarghezzaElemento();
  return {.elemento = elemento,
          .metro = larghezza > 0 ? elemento / larghezza : kNonCalcolabile,
          .totale = elemento * NumeroElementi()};
}

void QUANTITA_PARATIA::AddAcciaioDiametro(double d, double peso) {
  auto dopo = std::find_if(AcciaioPerDiametro.begin(), AcciaioPerDiametro.end(),
                           [d](const ACCIAIO_DIAMETRO& a) { return !(a.diametro < d - kStessoDiametro); });
  if (dopo != AcciaioPerDiametro.end() && std::fabs(dopo->diametro - d) <= kStessoDiametro)
    dopo->peso += peso;
  else
    AcciaioPerDiametro.insert(dopo, {d, peso});
}

void CalcolaQuantitaParatia(QUANTITA_PARATIA& q) {
  q = QUANTITA_PARATIA();
  const TIPOLOGIA_PARATIA& t = Tipologia;
  const double Lw = AltezzaTotaleMisurata();
  // Every wall type is drilled for its anchors, a steel or generic one too.
  Anchors(q);
  if (t.tipo == PARATIA_ACCIAIO || t.tipo == PARATIA_GENERICA) {
    q.AcciaioElemento =
        t.tipo == PARATIA_ACCIAIO ? t.area * kPesoAcciaio / 10000 * Lw : AcciaioTratti();
    if (ImpedimentoParatia()) SenzaAcciaio(q);
    q.AcciaioTotale = q.AcciaioParatia().totale;
    return;
  }
  const double L = LunghezzaElementi();
  Volumi(q, L);
  if (t.tipo == PARATIA_MICROPALI)
    q.AcciaioElemento = OpzioniArmature.IsTuboValido()
                            ? AreaTubo(OpzioniArmature.diametroTubolare, OpzioniArmature.spessoreTubolare) *
                                  L * kPesoAcciaio
                            : kNonCalcolabile;
  else
    AcciaioArmatura(q);
  if (ImpedimentoParatia()) SenzaAcciaio(q);
  q.AcciaioTotale = q.AcciaioParatia().totale;
  if (t.muro) q.AcciaioTotale += AcciaioMuroMetro() * LunghezzaInPianta();
}

TipiTendini TendiniInUso() {
  TipiTendini k;
  for (const FILE_TIRANTI& f : FileTiranti)
    if (const cTipoTirante* t = f.GetTipo()) (t->tipo == TIRANTE_ATTIVO_TREFOLI ? k.trefoli : k.acciaio) = true;
  return k;
}

double PrezzoAcciaioTiranti(const PREZZI& p) {
  const TipiTendini k = TendiniInUso();
  return k.trefoli && k.acciaio ? p.prezzoTondini : p.prezzoGuainaTrefoli;
}

std::optional<double> CalcolaQuantitaTiranti(QUANTITA_PARATIA& q) {
  q.VolumeMalta = q.AcciaioTiranti = q.LunghezzaGuaine = 0;
  double lunghezzaTotale = 0;
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const FILE_TIRANTI& f = FileTiranti[i];
    if (const cTipoTirante* t = f.GetTipo())
      QuantitaFila(q, i, f, *t, &lunghezzaTotale);
    else
      q.VolumeMalta = q.AcciaioTiranti = q.LunghezzaGuaine = lunghezzaTotale = kNonCalcolabile;
  }
  const PREZZI p = PrezziValidi();
  if (p.usaPrezzoTiranteMetro) {
    if (std::isnan(p.prezzoTiranteMetro)) return std::nullopt;
    return p.prezzoTiranteMetro;
  }
  if (!std::isfinite(q.AcciaioTiranti) || !std::isfinite(q.LunghezzaGuaine) || !std::isfinite(q.VolumeMalta) ||
      std::isnan(lunghezzaTotale))
    return std::nullopt;
  if (!(lunghezzaTotale > 0)) return 0;
  const double tendini = q.LunghezzaGuaine * p.prezzoGuainaTrefoli + q.AcciaioTiranti * PrezzoAcciaioTiranti(p);
  const double metro =
      q.VolumeMalta / lunghezzaTotale * p.prezzoMalta + tendini / lunghezzaTotale + p.prezzoPerforazioneTiranti;
  if (!std::isfinite(metro)) return std::nullopt;
  // Whole euros, as a real: no price is cut at an integer's end.
  return RoundReal(metro);
}
