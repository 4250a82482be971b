/*
 * Keeps the rows of struts and the wall's segments, with their storage, their comparison and the
 * checks on their geometry. A row has an input part (Write, Read) and a results part with one
 * value per analysis step (WriteRisultati, ReadRisultati). RisultatiEstesi decides whether the
 * results have two further columns. Read clears that flag, so it must be set again before
 * ReadRisultati when the stream holds those columns. The force queries work on the results, with
 * compression negative.
 */
#include "model/Puntoni.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>
#include <tuple>

#include "foundation/Zu_stream.h"
#include "model/Conteggi.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Elementi.h"
#include "foundation/Zu_utility.h"

std::vector<cFilePuntoni> FilePuntoni;
Lista<cTrattoParatia> TrattiParatia;

namespace {

// Bytes per step of the results part: two doubles and an int32, and two
// more doubles with the extended results.
constexpr std::size_t kBytesPasso = 8 + 8 + 4;
constexpr std::size_t kBytesPassoEstesi = 8 + 8;
// PassoCritico, CaricoCritico and ValoreAggiuntivo: 20 bytes ahead of the steps.
constexpr std::size_t kBytesTestaRisultati = 4 + 8 + 8;

// Lists the fields that make two rows differ. NumeroPuntoni is left out because it is derived, and
// the results because they are not input. A new input field must be added here, or IsEqual will
// miss edits to it.
auto CampiInput(const cFilePuntoni& p) {
  return std::tuple(p.Ordinata, p.Interasse, p.Larghezza, p.Lunghezza, p.Inclinazione,
                    p.Franco, p.Allineamento, p.RisultatiEstesi, p.Area, p.InerziaMinima,
                    p.ModuloResistenza, p.ModuloElastico, p.TensioneProgetto,
                    p.VincoloAppoggio, p.VincoloParatia);
}

template <class T>
void WritePassi(ZuWriter& w, const std::vector<T>& v, std::int32_t n, T riempimento) {
  // Writes exactly n values: a shorter column is filled up, a longer one cut. The reader can then
  // find each column from the step count alone.
  for (std::int32_t k = 0; k < n; ++k) {
    const T x = std::size_t(k) < v.size() ? v[std::size_t(k)] : riempimento;
    if constexpr (std::is_same_v<T, double>)
      w.WriteDouble(x);
    else
      w.WriteInt32(x);
  }
}

// Reads as many values as the vector already holds, so the columns must be sized first. An empty
// one consumes nothing.
void ReadPassi(ZuReader& r, std::vector<double>& v) {
  for (double& x : v) r.ReadDouble(x);
}

void ReadPassi(ZuReader& r, std::vector<std::int32_t>& v) {
  for (std::int32_t& x : v) r.ReadInt32(x);
}

}  // namespace

int cFilePuntoni::IsEqual(const cFilePuntoni& o) const {
  // Exact on purpose (the support point too): an edit that changes nothing
  // must compare equal.
  return CampiInput(*this) == CampiInput(o) && PuntoAppoggio == o.PuntoAppoggio ? 1 : 0;
}

void cFilePuntoni::AllocRisultati(std::int32_t n) {
  const std::size_t m = std::size_t(std::max(n, 0));
  Sforzo.assign(m, 0.0);
  Spostamento.assign(m, 0.0);
  // The initial -1 counts as in place for InOpera, which takes only 0 as absent.
  IndiciPasso.assign(m, -1);
  Estesi1.assign(RisultatiEstesi ? m : 0, 0.0);
  Estesi2.assign(RisultatiEstesi ? m : 0, 0.0);
}

void cFilePuntoni::FreeRisultati() {
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  for (auto* v : {&Sforzo, &Spostamento, &Estesi1, &Estesi2}) std::vector<double>().swap(*v);
  std::vector<std::int32_t>().swap(IndiciPasso);
}

void cFilePuntoni::CalcolaNumeroPuntoni() {
  // The count depends on the wall length as well as on the row, so it goes stale when either
  // changes and must be computed again.
  NumeroPuntoni = CalcolaNumeroElementi(Dimensioni.lunghezza, Franco, Interasse, Allineamento,
                                        ParteIntera(Larghezza));
}

std::optional<double> cFilePuntoni::FattoreInstabilita(double sforzo) const {
  // A force that is not a number is one the results do not hold: so is its factor.
  if (std::isnan(sforzo)) return sforzo;
  // Zero and tension have no buckling factor, which also keeps the division away from zero.
  // CaricoCritico enters with its sign: -900 against a force of -300 gives 3.
  if (!(sforzo < 0.0)) return std::nullopt;
  return CaricoCritico / sforzo;
}

bool cFilePuntoni::InOpera(std::int32_t passo) const {
  return passo >= 0 && std::size_t(passo) < IndiciPasso.size() && IndiciPasso[std::size_t(passo)] != 0;
}

std::optional<std::int32_t> cFilePuntoni::PassoCompressioneMassima(
    const std::function<bool(std::int32_t)>& ammesso) const {
  std::optional<std::int32_t> passo;
  for (std::size_t k = 0; k < Sforzo.size(); ++k) {
    const auto i = std::int32_t(k);
    // A force that is not a number stays a candidate, so that an unknown value is not passed over
    // as if it were harmless.
    const bool compressione = Sforzo[k] < 0.0 || std::isnan(Sforzo[k]);
    if (!compressione || !InOpera(i) || (ammesso && !ammesso(i))) continue;
    // The first candidate is taken as it comes; later ones must be more critical than the one
    // held. The result is empty if no step qualifies.
    if (!passo || PiuCritico(Sforzo[k], Sforzo[std::size_t(*passo)])) passo = i;
  }
  return passo;
}

cPoint2D cFilePuntoni::GetForza(std::int32_t passo) const {
  if (passo < 0 || std::size_t(passo) >= Sforzo.size() || Dimensioni.lunghezza <= 0) return {};
  const double n = Sforzo[std::size_t(passo)];
  const double a = Inclinazione * kGradiInRadianti;
  // A count no recount vouches for gives the row no force per metre.
  const std::optional<std::int32_t> contati = PuntoniContati(*this);
  const double perMetro = contati ? *contati / Dimensioni.lunghezza : std::numeric_limits<double>::quiet_NaN();
  // Spreads the axial force of one strut over the wall length. With 20 struts on 10 m, a force of
  // -50 at 30 degrees gives -50 x 2 = -100 per metre, split into about -86.6 along x and -50 along
  // y.
  return cPoint2D(std::cos(a) * n, std::sin(a) * n) * perMetro;
}

void cFilePuntoni::Write(ZuWriter& w) const {
  for (double v : {Ordinata, Interasse, Larghezza, Lunghezza, Inclinazione, Franco,
                   PuntoAppoggio.x, PuntoAppoggio.y})
    w.WriteDouble(v);
  w.WriteInt32(Allineamento);
  for (double v : {Area, InerziaMinima, ModuloResistenza, ModuloElastico, TensioneProgetto})
    w.WriteDouble(v);
  VincoloAppoggio.Write(w);
  VincoloParatia.Write(w);
  w.WriteInt32(NumeroPuntoni);
}

bool cFilePuntoni::Read(ZuReader& r) {
  // The copy carries the result vectors along, so reading the input part leaves the row's earlier
  // results in place.
  cFilePuntoni p = *this;
  for (double* v : {&p.Ordinata, &p.Interasse, &p.Larghezza, &p.Lunghezza, &p.Inclinazione,
                    &p.Franco, &p.PuntoAppoggio.x, &p.PuntoAppoggio.y})
    r.ReadDouble(*v);
  r.ReadInt32(p.Allineamento);
  for (double* v : {&p.Area, &p.InerziaMinima, &p.ModuloResistenza, &p.ModuloElastico,
                    &p.TensioneProgetto})
    r.ReadDouble(*v);
  p.VincoloAppoggio.Read(r);
  p.VincoloParatia.Read(r);
  r.ReadInt32(p.NumeroPuntoni);
  if (!r.Ok()) return false;
  // The flag is not part of the stored input.
  p.RisultatiEstesi = 0;
  *this = std::move(p);
  return true;
}

void cFilePuntoni::WriteRisultati(ZuWriter& w, std::int32_t nPassi) const {
  w.WriteInt32(PassoCritico);
  w.WriteDouble(CaricoCritico);
  w.WriteDouble(ValoreAggiuntivo);
  WritePassi(w, Sforzo, nPassi, 0.0);
  WritePassi(w, Spostamento, nPassi, 0.0);
  // A row without results (added after the analysis, which never read it)
  // stands in no step; -1 would read as in place with no force.
  const bool nessuno = Sforzo.empty() && Spostamento.empty() && IndiciPasso.empty();
  WritePassi(w, IndiciPasso, nPassi, std::int32_t(nessuno ? 0 : -1));
  if (!RisultatiEstesi) return;
  WritePassi(w, Estesi1, nPassi, 0.0);
  WritePassi(w, Estesi2, nPassi, 0.0);
}

bool cFilePuntoni::ReadRisultati(ZuReader& r, std::int32_t nPassi) {
  const std::size_t n = std::size_t(std::max(nPassi, 0));
  const std::size_t perPasso = kBytesPasso + (RisultatiEstesi ? kBytesPassoEstesi : 0);
  // Checks the size before allocating, so a wrong step count cannot ask for huge vectors. Three
  // steps need 20 + 3 x 20 = 80 bytes, or 20 + 3 x 36 = 128 with the extended columns. The head is
  // tested first so the subtraction cannot wrap, and dividing avoids an overflowing product.
  if (r.Left() < kBytesTestaRisultati || (r.Left() - kBytesTestaRisultati) / perPasso < n) {
    r.Fail();
    return false;
  }
  cFilePuntoni p;
  // Must be set before AllocRisultati, which sizes the extended columns by it.
  p.RisultatiEstesi = RisultatiEstesi;
  p.AllocRisultati(std::int32_t(n));
  r.ReadInt32(p.PassoCritico);
  r.ReadDouble(p.CaricoCritico);
  r.ReadDouble(p.ValoreAggiuntivo);
  ReadPassi(r, p.Sforzo);
  ReadPassi(r, p.Spostamento);
  ReadPassi(r, p.IndiciPasso);
  ReadPassi(r, p.Estesi1);
  ReadPassi(r, p.Estesi2);
  if (!r.Ok()) return false;
  // Only the results move over; the input fields of p are defaults and are left behind.
  PassoCritico = p.PassoCritico;
  CaricoCritico = p.CaricoCritico;
  ValoreAggiuntivo = p.ValoreAggiuntivo;
  Sforzo.swap(p.Sforzo);
  Spostamento.swap(p.Spostamento);
  IndiciPasso.swap(p.IndiciPasso);
  Estesi1.swap(p.Estesi1);
  Estesi2.swap(p.Estesi2);
  return true;
}

void cTrattoParatia::Write(ZuWriter& w) const {
  for (double v : {Area, ModuloResistenza, Inerzia, MomentoUltimo, FattoreTaglio, AltezzaTratto,
                   ModuloElastico, Poisson, Peso})
    w.WriteDouble(v);
  w.WriteInt32(Colore);
  w.WriteZeros(4);
}

bool cTrattoParatia::Read(ZuReader& r) {
  cTrattoParatia t;
  for (double* v : {&t.Area, &t.ModuloResistenza, &t.Inerzia, &t.MomentoUltimo,
                    &t.FattoreTaglio, &t.AltezzaTratto, &t.ModuloElastico, &t.Poisson, &t.Peso})
    r.ReadDouble(*v);
  r.ReadInt32(t.Colore);
  r.Skip(4);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

void WriteItem(ZuWriter& w, const cTrattoParatia& t) { t.Write(w); }
bool ReadItem(ZuReader& r, cTrattoParatia& t) { return t.Read(r); }

void AddTrattoParatiaDefault() { TrattiParatia.Add(cTrattoParatia()); }

// AltezzaTrattiAmmessa measures the segments against this depth, so a change of problem type
// alters which heights it accepts.
double ProfonditaRiferimento() {
  return Lavoro.tipoProblema == PROBLEMA_VERIFICA ? Dimensioni.altezzaTotale : Dimensioni.altezzaFuoriTerra;
}

// Puts altezza in place of the segment at indice; an index that matches none, such as -1, tests an
// addition. With segments of 4 and 3 and a depth of 10, changing the second to 3.5 gives 7.5 and
// passes, while adding 3.5 gives 10.5 and fails. A sum equal to the depth passes.
bool AltezzaTrattiAmmessa(double altezza, int indice) {
  double somma = altezza;
  for (int i = 0; i < TrattiParatia.Count(); ++i)
    if (i != indice) somma += TrattiParatia[i].AltezzaTratto;
  return Millimetri(somma) <= Millimetri(ProfonditaRiferimento());
}

namespace {

// The window shows lengths in cm and slopes in hundredths of a degree:
// within one of them a stored value is the derived one, rounded as shown.
constexpr double kScartoLunghezza = 0.01;  // m
constexpr double kScartoInclinazione = 0.01;  // degrees

}  // namespace

double InclinazionePuntone(double livello, double x, double y) {
  const double dy = y - livello;
  // The slope of the line from the wall, at x = 0, to the support. For dy = -3 and x = -3 it is 45
  // degrees. A vertical strut has no quotient, so its sign is set below to agree with x nearing 0
  // from the negative side: 90 for dy = -3.
  if (Millimetri(x) != 0) return std::atan(dy / x) / kGradiInRadianti;
  return dy < 0 ? 90.0 : dy > 0 ? -90.0 : 0.0;
}

bool AppoggioCoerente(const cFilePuntoni& f) {
  const double inclinazione = InclinazionePuntone(f.Ordinata, f.PuntoAppoggio.x, f.PuntoAppoggio.y);
  const double lunghezza = std::hypot(f.PuntoAppoggio.x, f.PuntoAppoggio.y - f.Ordinata);
  // From level 0 to a support at (-3, -4) the length is 5 and the slope about 53.13 degrees.
  // Stored values of 5 and 53.13 agree; a length of 5.02 does not. A value that is not a number
  // fails the comparison.
  return std::fabs(f.Lunghezza - lunghezza) <= kScartoLunghezza &&
         std::fabs(f.Inclinazione - inclinazione) <= kScartoInclinazione;
}
