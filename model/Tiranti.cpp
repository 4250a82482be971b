/*
 * Models the ground anchors of the wall: anchor types, rows placed on the wall, correlation and
 * partial factors, and the results of each row by step. The links are indices, not pointers: a row
 * names its type in `TipiTiranti` and a result names its row in `FileTiranti`, and each lookup
 * gives null when the index is out of range. From the stored lists the results derive forces per
 * metre, safety factors, displacements and the drawn line. Type and row reading depend on the
 * file's date-version, and rows also look at the types already loaded.
 */
#include "model/Tiranti.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>
#include <numbers>
#include <tuple>

#include "foundation/Zu_stream.h"
#include "model/Conteggi.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Elementi.h"
#include "model/Materiali.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiMemorizzati.h"
#include "model/U_defcombinazioni.h"

COEFF_TIRANTI CoeffTiranti;
CORRELAZIONE_TIRANTI CorrelazioneTiranti;
Lista<cTipoTirante> TipiTiranti;
Lista<FILE_TIRANTI> FileTiranti;

namespace {

// Date-versions from which fields entered the stored forms.
constexpr std::int32_t kVersioneTensioneMalta = 20140205;
// Older files without results do not give a usable bond length for passive anchors;
// FILE_TIRANTI::Read clears it.
constexpr std::int32_t kVersioneFondazionePassivi = 20180330;
constexpr std::int32_t kVersioneLunghezzaLibera = 20190522;
constexpr std::int32_t kVersioneSpostamentiTesta = 20220623;
constexpr std::int32_t kVersioneMassimizzaTiro = 20230118;

// Below this required bond length a check-mode factor has no meaning.
constexpr double kFondazioneMinima = 0.00001;
// Answer of GetFattoreSicurezzaMin when no step yields a factor.
constexpr double kFattoreSenzaTiro = 100.0;
// Answer in check mode when the required bond length is practically nil, in place of a division by
// almost zero.
constexpr double kFattoreSenzaFondazione = 1000.0;

struct FattoriClasse {
  double xiA3;
  double xiA4;
};

// Indexed by `classe`, 0 to 4. The first row must stay equal to the values SetDefaults gives for
// class 0.
constexpr std::array<FattoriClasse, 5> kFattoriClasse = {{
    {1.8, 1.8},
    {1.75, 1.7},
    {1.7, 1.65},
    {1.65, 1.6},
    {1.6, 1.55},
}};

// The fourteen doubles that follow the leading int32 of an anchor type, in
// file order.
template <class T>
auto DoubliCentrali(T& t) {
  // Write passes a const record and Read a mutable one, so this single list fixes the order for
  // both: moving an entry changes the file format.
  return std::array{&t.caTipo,          &t.caTipo2,          &t.aliquotaC,
                    &t.aliquotaPhi,     &t.inclinazioneSuperficie, &t.distanzaSuperficie,
                    &t.areaTrefolo,     &t.coeffCaduta,      &t.coeffEspansione,
                    &t.phiTipo,         &t.phiTipo2,         &t.diametroTondini,
                    &t.diametroTubolare, &t.coeffSpinta};
}

// The fields of an anchor type that the analysis reads, for comparison.
auto CampiAnalisi(const cTipoTirante& t) {
  // Name, colour, grout class and the derived `area` are left out, so changing just those leaves
  // two types equal. A new field that affects the results must be added here.
  return std::tuple(t.tipo, t.calcolo, t.superficie, t.lunghezzaLibera, t.diametroPerforazione,
                    t.areaTrefolo, t.nTrefoli, t.diametroTondini, t.nTondini,
                    t.diametroTubolare, t.spessoreTubolare, t.phiTipo, t.caTipo, t.phiTipo2,
                    t.caTipo2, t.coeffEspansione, t.coeffCaduta, t.distanzaSuperficie,
                    t.inclinazioneSuperficie, t.tipoSpinta, t.coeffSpinta,
                    t.parametriInterazione, t.aliquotaPhi, t.aliquotaC, t.bustamante,
                    t.correttivo, t.tensioneMalta, t.rbkMalta, t.acciaio, t.massimizzaTiro,
                    t.riservatoTT);
}

auto CampiFila(const FILE_TIRANTI& f) {
  // These are the same fields that Write stores, the computed count `nTiranti` included.
  return std::tuple(f.tipo, f.quota, f.franco, f.interasse, f.allineamento, f.inclinazione,
                    f.nTiranti, f.riservatoFT, f.lunghezzaProgetto, f.fondazioneProgetto,
                    f.cordolo, f.tiroIniziale, f.lunghezza, f.fondazione);
}

double AreaCerchio(double diametro) { return std::numbers::pi * diametro * diametro / 4; }

// Value k of a per-step list, or null when the list has no such step.
const double* ValorePasso(const Lista<double>& l, std::int32_t k) {
  // The pointer leads into the list itself, so it must not be kept across a change of that list.
  return k >= 0 && k < l.Count() ? &l[k] : nullptr;
}

}  // namespace

void COEFF_TIRANTI::Write(ZuWriter& w) const {
  w.WriteDouble(gammaRa);
  w.WriteDouble(fsTiranti);
}

bool COEFF_TIRANTI::Read(ZuReader& r) {
  COEFF_TIRANTI c;
  r.ReadDouble(c.gammaRa);
  r.ReadDouble(c.fsTiranti);
  // The global is replaced once both values have been read; a short read leaves the old ones in
  // force.
  if (!r.Ok()) return false;
  *this = c;
  return true;
}

void CORRELAZIONE_TIRANTI::SetDefaults() {
  classe = 0;
  xiA3 = 1.8;
  xiA4 = 1.8;
}

// Copies the pair of factors of the current class: class 2 gives 1.7 and 1.65. A class outside the
// table keeps the factors as they are.
void CORRELAZIONE_TIRANTI::UpdateFattori() {
  if (classe < 0 || std::size_t(classe) >= kFattoriClasse.size()) return;
  xiA3 = kFattoriClasse[std::size_t(classe)].xiA3;
  xiA4 = kFattoriClasse[std::size_t(classe)].xiA4;
}

void CORRELAZIONE_TIRANTI::Write(ZuWriter& w) const {
  w.WriteInt32(classe);
  w.WriteZeros(4);
  w.WriteDouble(xiA3);
  w.WriteDouble(xiA4);
}

bool CORRELAZIONE_TIRANTI::Read(ZuReader& r) {
  CORRELAZIONE_TIRANTI c;
  r.ReadInt32(c.classe);
  r.Skip(4);
  r.ReadDouble(c.xiA3);
  r.ReadDouble(c.xiA4);
  if (!r.Ok()) return false;
  *this = c;
  return true;
}

int cTipoTirante::IsEqual(const cTipoTirante& o) const {
  // Exact on purpose: an edit that changes nothing must compare equal.
  return CampiAnalisi(*this) == CampiAnalisi(o) ? 1 : 0;
}

// Compares addresses, not contents: it answers for an element of `TipiTiranti`, while a copy of a
// type is found in no row.
int cTipoTirante::IsUsato() const {
  return std::any_of(FileTiranti.begin(), FileTiranti.end(),
                     [this](const FILE_TIRANTI& f) { return f.GetTipo() == this; })
             ? 1
             : 0;
}

// Refreshes the stored `area` (cm2) from the strands, bars or tube of the type. It must be called
// again when one of these changes; an unknown type keeps its previous area.
void cTipoTirante::CalcolaArea() {
  switch (tipo) {
    case TIRANTE_ATTIVO_TREFOLI:
      area = nTrefoli * areaTrefolo;
      break;
    case TIRANTE_PASSIVO_TONDINI:
      area = AreaFerri(nTondini, diametroTondini);
      break;
    case TIRANTE_PASSIVO_TUBOLARE:
      // Outer circle less inner circle, the inner diameter being D - 2t: for 76 mm and 6 mm, pi /
      // 4 * (5776 - 4096) = 1319.5 mm2, or 13.19 cm2.
      area = Mm2InCm2(AreaCerchio(diametroTubolare) -
                      AreaCerchio(diametroTubolare - 2 * spessoreTubolare));
      break;
    default:
      break;
  }
}

double cTipoTirante::GetResistenzaAcciaio() const {
  const RESISTENZE_PROGETTO r = ResistenzeAcciaio(acciaio, -1);
  // The two DM88 editions take `sigmaS` as the resistance of the steel, the other editions the
  // design yield stress `fyd`.
  if (Lavoro.normativa == NORMATIVA_DM88_TA || Lavoro.normativa == NORMATIVA_DM88_SL)
    return r.sigmaS;
  return r.fyd;
}

// Writes the newest form whatever version the type was read from, so the order here must match
// Read with its version branches all taken.
void cTipoTirante::Write(ZuWriter& w) const {
  for (std::int32_t v : {tipo, calcolo, superficie, parametriInterazione, tipoSpinta,
                         lunghezzaLibera})
    w.WriteInt32(v);
  for (const double* v : DoubliCentrali(*this)) w.WriteDouble(*v);
  w.WriteInt32(nTondini);
  w.WriteInt32(nTrefoli);
  for (double v : {spessoreTubolare, diametroPerforazione, area}) w.WriteDouble(v);
  for (std::int32_t v : {bustamante, correttivo, tensioneMalta}) w.WriteInt32(v);
  w.WriteDouble(rbkMalta);
  for (std::int32_t v : {classeMalta, acciaio, massimizzaTiro, riservatoTT}) w.WriteInt32(v);
  w.WriteText(nome, kNomeSize);
  w.WriteInt32(colore);
}

bool cTipoTirante::Read(ZuReader& r, std::int32_t versione) {
  // Starts from the current type: `tensioneMalta` and `riservatoTT`, when the file is too old to
  // hold them, keep their present values.
  cTipoTirante t = *this;
  for (std::int32_t* v : {&t.tipo, &t.calcolo, &t.superficie, &t.parametriInterazione,
                          &t.tipoSpinta})
    r.ReadInt32(*v);
  // Unlike those two, this field is reset to 0 before the version test, so an older file never
  // inherits the value the record had; `massimizzaTiro` is treated the same way below.
  t.lunghezzaLibera = 0;
  if (versione >= kVersioneLunghezzaLibera) r.ReadInt32(t.lunghezzaLibera);
  for (double* v : DoubliCentrali(t)) r.ReadDouble(*v);
  r.ReadInt32(t.nTondini);
  r.ReadInt32(t.nTrefoli);
  for (double* v : {&t.spessoreTubolare, &t.diametroPerforazione, &t.area}) r.ReadDouble(*v);
  r.ReadInt32(t.bustamante);
  r.ReadInt32(t.correttivo);
  if (versione >= kVersioneTensioneMalta) r.ReadInt32(t.tensioneMalta);
  r.ReadDouble(t.rbkMalta);
  r.ReadInt32(t.classeMalta);
  r.ReadInt32(t.acciaio);
  t.massimizzaTiro = 0;
  if (versione >= kVersioneMassimizzaTiro) {
    r.ReadInt32(t.massimizzaTiro);
    r.ReadInt32(t.riservatoTT);
  }
  r.ReadText(t.nome, kNomeSize);
  r.ReadInt32(t.colore);
  if (!r.Ok()) return false;
  *this = std::move(t);
  return true;
}

cTipoTirante* FILE_TIRANTI::GetTipo() const { return GetTipoTirante(tipo); }

void FILE_TIRANTI::CalcolaNumeroTiranti() {
  const cTipoTirante* t = GetTipo();
  // Without a type there is no drilling diameter to count with, and the previous count stays.
  if (!t) return;
  nTiranti = CalcolaNumeroElementi(Dimensioni.lunghezza, franco, interasse, allineamento,
                                   ParteIntera(t->diametroPerforazione));
}

int FILE_TIRANTI::IsEqual(const FILE_TIRANTI& o, int conTipo) const {
  // Exact on purpose: an edit that changes nothing must compare equal.
  if (CampiFila(*this) != CampiFila(o)) return 0;
  // With `conTipo` zero the type is compared by its index alone; otherwise the analysis fields of
  // the two types must match too.
  if (!conTipo) return 1;
  const cTipoTirante* a = GetTipo();
  const cTipoTirante* b = o.GetTipo();
  if (!a || !b) return a == b ? 1 : 0;
  return a->IsEqual(*b);
}

// The fields follow one another with no padding, even where a double comes after a single int32,
// unlike CORRELAZIONE_TIRANTI.
void FILE_TIRANTI::Write(ZuWriter& w) const {
  w.WriteInt32(tipo);
  for (double v : {quota, franco, interasse}) w.WriteDouble(v);
  w.WriteInt32(allineamento);
  w.WriteDouble(inclinazione);
  w.WriteInt32(nTiranti);
  w.WriteInt32(riservatoFT);
  w.WriteDouble(lunghezzaProgetto);
  w.WriteDouble(fondazioneProgetto);
  w.WriteInt32(cordolo);
  for (double v : {tiroIniziale, lunghezza, fondazione}) w.WriteDouble(v);
}

bool FILE_TIRANTI::Read(ZuReader& r, std::int32_t versione) {
  FILE_TIRANTI f;
  r.ReadInt32(f.tipo);
  for (double* v : {&f.quota, &f.franco, &f.interasse}) r.ReadDouble(*v);
  r.ReadInt32(f.allineamento);
  r.ReadDouble(f.inclinazione);
  r.ReadInt32(f.nTiranti);
  r.ReadInt32(f.riservatoFT);
  r.ReadDouble(f.lunghezzaProgetto);
  r.ReadDouble(f.fondazioneProgetto);
  r.ReadInt32(f.cordolo);
  for (double* v : {&f.tiroIniziale, &f.lunghezza, &f.fondazione}) r.ReadDouble(*v);
  if (!r.Ok()) return false;
  const cTipoTirante* t = f.GetTipo();
  // Applies to passive anchors in files before that version and without results. It needs
  // `Lavoro.risultati` and the anchor types to be in place before the rows are read: with no type
  // found, the stored length is kept.
  if (versione < kVersioneFondazionePassivi && Lavoro.risultati == 0 && t &&
      t->tipo != TIRANTE_ATTIVO_TREFOLI)
    f.fondazione = 0;
  *this = f;
  return true;
}

const FILE_TIRANTI* RISULTATI_TIRANTE::GetFila() const { return GetFilaTiranti(fila); }

cTipoTirante* RISULTATI_TIRANTE::GetTipo() const {
  const FILE_TIRANTI* f = GetFila();
  return f ? f->GetTipo() : nullptr;
}

// Empties the per-step lists; `indice`, `valori` and `fila` are not touched.
void RISULTATI_TIRANTE::Clear() {
  for (auto& l : resistenze) l.Clear();
  tiro.Clear();
  for (auto& l : liste) l.Clear();
}

void RISULTATI_TIRANTE::GetValoriProgetto(double& fondazione, double& totale) const {
  const cTipoTirante* t = GetTipo();
  // A check-mode anchor keeps its actual lengths in valori[6] (bond) and valori[5] (total), a
  // design one in valori[0] and valori[1]. A result whose type cannot be found is read as a design
  // one.
  const bool verifica = t && t->calcolo == TIRANTE_VERIFICA;
  fondazione = verifica ? valori[6] : valori[0];
  totale = verifica ? valori[5] : valori[1];
}

cPoint2D RISULTATI_TIRANTE::GetForza(std::int32_t passo) const {
  const FILE_TIRANTI* f = GetFila();
  const double* t = ValorePasso(tiro, passo);
  // A zero vector answers for a missing row, a step without a pull and a wall with no length,
  // which would otherwise be a divisor.
  if (!f || !t || Dimensioni.lunghezza <= 0) return {};
  const double a = f->inclinazione * kGradiInRadianti;
  // A count no recount vouches for gives the row no force per metre.
  const std::optional<std::int32_t> contati = TirantiContati(*f);
  const double perMetro = contati ? *contati / Dimensioni.lunghezza : std::numeric_limits<double>::quiet_NaN();
  // The pull of one anchor is split along its inclination, then spread over the wall: 20000 at 30°
  // with 10 anchors on 20 m gives (17321, 10000) * 0.5 = (8660, 5000).
  return cPoint2D(*t * std::cos(a), *t * std::sin(a)) * perMetro;
}

bool RISULTATI_TIRANTE::Calcolato() const {
  const auto piena = [](const Lista<double>& l) { return l.Count() > 0; };
  // One non-zero value or one non-empty list is enough. NaN differs from 0, so a NaN in `valori`
  // also counts as a result.
  return indice != 0 || std::any_of(valori.begin(), valori.end(), [](double v) { return v != 0.0; }) ||
         piena(tiro) || std::any_of(liste.begin(), liste.end(), piena) ||
         std::any_of(resistenze.begin(), resistenze.end(), piena);
}

bool RISULTATI_TIRANTE::InOpera(std::int32_t passo) const {
  // liste[2] holds a presence mark for each step; a step beyond its end counts as not in place.
  const double* presente = ValorePasso(liste[2], passo);
  return presente && *presente != 0.0;
}

// NaN is the mark of a pull that was not calculated, distinct from a pull of zero.
bool TiroNonCalcolato(double tiro) { return std::isnan(tiro); }

std::optional<double> FattoreTiro(double tiro, double resistenza) {
  // The NaN is passed on as a factor, so that a caller can tell "not calculated" from "no factor",
  // which is the empty value given for a zero or negative pull.
  if (TiroNonCalcolato(tiro)) return tiro;
  if (tiro <= 0.0) return std::nullopt;
  return resistenza / tiro;
}

std::optional<double> RISULTATI_TIRANTE::FattorePasso(std::int32_t passo) const {
  // A step of no kind is judged by no check.
  if (!InOpera(passo) || PassoSenzaTipo(passo)) return std::nullopt;
  const double* t = ValorePasso(tiro, passo);
  const double* r1 = ValorePasso(resistenze[0], passo);
  const double* r2 = ValorePasso(resistenze[1], passo);
  const double* r3 = ValorePasso(resistenze[2], passo);
  // The pull and the three resistances must all be stored for this step; a list that stops short
  // gives no factor rather than one on partial data.
  if (!t || !r1 || !r2 || !r3) return std::nullopt;
  // The governing resistance is the lowest: 30000, 25000 and 40000 against a pull of 20000 give
  // 25000 / 20000 = 1.25.
  return FattoreTiro(*t, MinimoCalcolato({*r1, *r2, *r3}));
}

double RISULTATI_TIRANTE::GetFattoreSicurezzaMin(std::int32_t* passo) const {
  std::optional<double> minimo;
  std::int32_t trovato = -1;
  for (std::int32_t k = 0; k < tiro.Count(); ++k) {
    const std::optional<double> fs = FattorePasso(k);
    // PiuCritico makes the comparison because a factor may be NaN, which a plain "less than" would
    // never let replace a number.
    if (fs && (!minimo || PiuCritico(*fs, *minimo))) {
      minimo = fs;
      trovato = k;
    }
  }
  // `passo` is not written on this path, so the caller must give it a value beforehand.
  if (!minimo) return kFattoreSenzaTiro;
  if (passo) *passo = trovato;
  return *minimo;
}

double RISULTATI_TIRANTE::GetFattoreSicurezza() const {
  const cTipoTirante* t = GetTipo();
  if (!t || t->calcolo != TIRANTE_VERIFICA) return GetFattoreSicurezzaMin(nullptr);
  // Available bond length over required one: 8 m against 5 m gives 1.6. In design mode the minimum
  // over the steps was returned above.
  return valori[0] > kFondazioneMinima ? valori[6] / valori[0] : kFattoreSenzaFondazione;
}

std::optional<cPoint2D> RISULTATI_TIRANTE::GetSpostamento(std::int32_t passo) const {
  const FILE_TIRANTI* f = GetFila();
  // liste[1] holds the head displacement along the anchor axis, projected here on the two
  // directions. Results read from files before its introduction have no such list and give no
  // displacement.
  const double* d = ValorePasso(liste[1], passo);
  if (!f || !d) return std::nullopt;
  const double a = f->inclinazione * kGradiInRadianti;
  return cPoint2D(*d * std::cos(a), *d * std::sin(a));
}

cSegmento RISULTATI_TIRANTE::GetPolilinea(int soloFondazione) const {
  const FILE_TIRANTI* f = GetFila();
  if (!f) return {};
  double fondazione = 0;
  double totale = 0;
  GetValoriProgetto(fondazione, totale);
  const double a = f->inclinazione * kGradiInRadianti;
  cSegmento s(cPoint2D(0.0, f->quota), totale, a);
  // The bond length is the far end of the anchor, so the start moves past the free part: 15 m in
  // total with 6 m of bond starts at (15 - 6) / 15 = 0.6 of the line.
  if (soloFondazione) s.start = s.PointAt(totale > 0 ? (totale - fondazione) / totale : 0);
  return s;
}

void RISULTATI_TIRANTE::Write(ZuWriter& w) const {
  w.WriteInt32(indice);
  for (double v : valori) w.WriteDouble(v);
  tiro.Write(w);
  for (const auto& l : liste) l.Write(w);
  for (const auto& l : resistenze) l.Write(w);
}

bool RISULTATI_TIRANTE::Read(ZuReader& r, std::int32_t versione) {
  RISULTATI_TIRANTE t;
  // `fila` is not in the file, so it is carried over by hand; otherwise the assignment at the end
  // would lose the link to the row.
  t.fila = fila;
  r.ReadInt32(t.indice);
  for (double& v : t.valori) r.ReadDouble(v);
  t.tiro.Read(r);
  // The lists are stored one after another, so an absent liste[1] must be skipped: reading it
  // would consume the list that follows.
  for (std::size_t i = 0; i < t.liste.size(); ++i)
    if (i != 1 || versione >= kVersioneSpostamentiTesta) t.liste[i].Read(r);
  for (auto& l : t.resistenze) l.Read(r);
  if (!r.Ok()) return false;
  *this = std::move(t);
  return true;
}

cTipoTirante* GetTipoTirante(std::int32_t indice) {
  if (indice < 0 || indice >= TipiTiranti.Count()) return nullptr;
  return &TipiTiranti[indice];
}

FILE_TIRANTI* GetFilaTiranti(std::int32_t indice) {
  if (indice < 0 || indice >= FileTiranti.Count()) return nullptr;
  return &FileTiranti[indice];
}

std::optional<LunghezzeTirante> GetLunghezzeFila(std::int32_t fila) {
  const FILE_TIRANTI* f = GetFilaTiranti(fila);
  const cTipoTirante* tipo = f ? f->GetTipo() : nullptr;
  if (!tipo) return std::nullopt;
  // In check mode the lengths are input data of the row and are available before an analysis has
  // run.
  if (tipo->calcolo == TIRANTE_VERIFICA) return LunghezzeTirante{f->lunghezza, f->fondazione};
  // In design mode the lengths are results, so they need a calculated entry at the row's own index
  // in `RisTiranti`. GetFilaTiranti has already refused a negative index, which makes the cast
  // valid.
  if (!Lavoro.risultati || std::size_t(fila) >= RisTiranti.size() || !RisTiranti[std::size_t(fila)].Calcolato())
    return std::nullopt;
  double fondazione = 0, totale = 0;
  RisTiranti[std::size_t(fila)].GetValoriProgetto(fondazione, totale);
  // Total first, bond second: the reverse of the argument order of GetValoriProgetto.
  return LunghezzeTirante{totale, fondazione};
}

// liste[3] holds the bond length of each step and liste[4] the total length; a step that was not
// stored gives null, which the caller must test.
const double* RISULTATI_TIRANTE::FondazionePasso(std::int32_t passo) const { return ValorePasso(liste[3], passo); }

const double* RISULTATI_TIRANTE::TotalePasso(std::int32_t passo) const { return ValorePasso(liste[4], passo); }
