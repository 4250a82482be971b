/*
 * Holds the reinforcement options and the reinforcement laid out by segments, with their defaults,
 * lookups and binary storage. Each record is stored field by field in a fixed order, so Write and
 * Read must change together. Both Reads fill a local record and assign it only when the reader is
 * still good, so a failed read leaves the object as it was. The segment methods also depend on two
 * globals: Tipologia for the section and the number of reinforced faces, and OpzioniArmature for
 * the cover.
 */
#include "model/Armatura.h"

#include <algorithm>
#include <type_traits>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Conversioni.h"
#include "model/ResistenzeProgetto.h"
#include "model/Tipologia.h"

OPZIONI_ARMATURE OpzioniArmature;
ARMATURA_PARATIA ArmaturaParatia;

namespace {

// Date-versions from which the reinforcement options hold their later groups.
constexpr std::int32_t kVersioneSagomati = 20150210;
constexpr std::int32_t kVersioneMicropali = 20180310;
constexpr std::int32_t kVersioneSoloSTR = 20190530;
constexpr std::int32_t kVersioneCotTetaMuro = 20200508;

// No count is written, so N is part of the stored layout: changing an array's size shifts
// everything after it. Elements other than double go out as int32.
template <class T, std::size_t N>
void WriteTutti(ZuWriter& w, const std::array<T, N>& a) {
  for (const T& v : a) {
    if constexpr (std::is_same_v<T, double>)
      w.WriteDouble(v);
    else
      w.WriteInt32(v);
  }
}

template <class T, std::size_t N>
void ReadTutti(ZuReader& r, std::array<T, N>& a) {
  for (T& v : a) {
    if constexpr (std::is_same_v<T, double>)
      r.ReadDouble(v);
    else
      r.ReadInt32(v);
  }
}

// Copies n entries from slot `da` to slot `a` as one block (the ranges may
// overlap).
template <class T>
void Sposta(ARMATURA_PARATIA::PerTratto<T>& v, int a, int da, int n) {
  // The copy is needed when the ranges overlap. With 1, 2, 3, 4 and a = 1, da = 0, n = 3 the
  // result is 1, 1, 2, 3; copying forward in place would repeat the 1.
  const auto copia = v;
  std::copy_n(copia.begin() + da, n, v.begin() + a);
}

}  // namespace

void OPZIONI_ARMATURE::SetDefaults() {
  riservatoR1 = {0, 0};
  diametroFerri = 16;
  diametroStaffe = 10;
  diametroTubolare = 88.8;
  spessoreTubolare = 8.8;
  riservatoR2 = {100, 250, 100, 100};
  // In centimetres: GetRapportoConfinamento subtracts from it a stirrup diameter converted from
  // millimetres.
  copriferro = 3;
  ancoraggio = 30;
  circolare65 = 0;
  bracciStaffe = 2;
  minimiTravi = 1;
  minTesa = 0.15;
  minCompressa = 0;
  nMinTesi = 4;
  nMinCompressi = 4;
  minimiNormativi = 1;
  bracciStaffeMuro = 2;
  ganci = 6;
  diametroGanci = 8;
  diametroFerriMuro = 16;
  diametroStaffeMuro = 10;
  copriferroMuro = 3;
  ancoraggioMuro = 30;
  cotTeta = 1.0;
  diametroSagomati = 10;
  verificaMicropali = MICROPALI_SEZIONE_EQUIVALENTE;
  moduloResistenza = MODULO_AUTOMATICO;
  dominio = DOMINIO_ECCENTRICITA_COSTANTE;
  bielle = BIELLE_DA_CALCOLO;
  soloSTR = 0;
  bielleMuro = BIELLE_DA_CALCOLO;
  cotTetaMuro = 1.0;
}

// The wall must leave a hollow core. The defaults pass, 2 x 8.8 = 17.6 against 88.8; a wall of
// 44.4 gives exactly 88.8 and fails.
int OPZIONI_ARMATURE::IsTuboValido() const {
  return spessoreTubolare > 0 && 2 * spessoreTubolare < diametroTubolare ? 1 : 0;
}

// Writes every group with no version test, so what it writes must be read back with a version of
// at least kVersioneCotTetaMuro.
void OPZIONI_ARMATURE::Write(ZuWriter& w) const {
  WriteTutti(w, riservatoR1);
  for (double v : {diametroFerri, diametroStaffe, diametroTubolare, spessoreTubolare})
    w.WriteDouble(v);
  WriteTutti(w, riservatoR2);
  for (double v : {copriferro, ancoraggio}) w.WriteDouble(v);
  for (std::int32_t v : {circolare65, bracciStaffe, minimiTravi}) w.WriteInt32(v);
  for (double v : {minTesa, minCompressa}) w.WriteDouble(v);
  for (std::int32_t v : {nMinTesi, nMinCompressi, minimiNormativi, bracciStaffeMuro, ganci})
    w.WriteInt32(v);
  for (double v : {diametroGanci, diametroFerriMuro, diametroStaffeMuro, copriferroMuro,
                   ancoraggioMuro, cotTeta, diametroSagomati})
    w.WriteDouble(v);
  for (std::int32_t v : {verificaMicropali, moduloResistenza, dominio, bielle, soloSTR, bielleMuro})
    w.WriteInt32(v);
  for (double v : {cotTetaMuro, riservatoR3}) w.WriteDouble(v);
}

bool OPZIONI_ARMATURE::Read(ZuReader& r, std::int32_t versione) {
  // Starts from the current values, so a field that an older version lacks and no branch below
  // sets keeps what it held, as diametroSagomati does before 20150210.
  OPZIONI_ARMATURE t = *this;
  ReadTutti(r, t.riservatoR1);
  for (double* v : {&t.diametroFerri, &t.diametroStaffe, &t.diametroTubolare, &t.spessoreTubolare})
    r.ReadDouble(*v);
  ReadTutti(r, t.riservatoR2);
  for (double* v : {&t.copriferro, &t.ancoraggio}) r.ReadDouble(*v);
  for (std::int32_t* v : {&t.circolare65, &t.bracciStaffe, &t.minimiTravi}) r.ReadInt32(*v);
  for (double* v : {&t.minTesa, &t.minCompressa}) r.ReadDouble(*v);
  for (std::int32_t* v :
       {&t.nMinTesi, &t.nMinCompressi, &t.minimiNormativi, &t.bracciStaffeMuro, &t.ganci})
    r.ReadInt32(*v);
  for (double* v : {&t.diametroGanci, &t.diametroFerriMuro, &t.diametroStaffeMuro,
                    &t.copriferroMuro, &t.ancoraggioMuro, &t.cotTeta})
    r.ReadDouble(*v);
  // Later groups were appended in order of version, so these tests must stay in ascending order to
  // follow the stream.
  if (versione >= kVersioneSagomati) r.ReadDouble(t.diametroSagomati);
  if (versione >= kVersioneMicropali) {
    for (std::int32_t* v : {&t.verificaMicropali, &t.moduloResistenza, &t.dominio, &t.bielle})
      r.ReadInt32(*v);
  } else {
    t.verificaMicropali = t.dominio = t.bielle = 0;
  }
  if (versione >= kVersioneSoloSTR) {
    r.ReadInt32(t.soloSTR);
    r.ReadInt32(t.bielleMuro);
  } else {
    t.soloSTR = 0;
  }
  if (versione >= kVersioneCotTetaMuro) {
    r.ReadDouble(t.cotTetaMuro);
    r.ReadDouble(t.riservatoR3);
  } else {
    // Versions from 20190530 up to this threshold do store bielleMuro. It is read above to keep
    // the stream in step, then replaced by 0 here.
    t.bielleMuro = 0;
    // Uses cotTeta as just read from the same stream, not the value held before the call.
    t.cotTetaMuro = t.cotTeta;
  }
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

// Bounds the loops over segments, so that an nTratti outside 0..kMaxTratti cannot index past the
// arrays.
int ARMATURA_PARATIA::TrattiInUso() const { return std::clamp(nTratti, 0, kMaxTratti); }

// Slots past the segments in use are ignored, and valoriVerifica is not compared. Doubles must
// match exactly, with no tolerance.
int ARMATURA_PARATIA::IsEqual(const ARMATURA_PARATIA& o) const {
  if (nTratti != o.nTratti || nFerriMuro != o.nFerriMuro) return 0;
  for (int i = 0; i < TrattiInUso(); ++i) {
    const bool uguale = quote[i] == o.quote[i] && tratti[i] == o.tratti[i] &&
                        nFerri[i] == o.nFerri[i] && diametro[i] == o.diametro[i] &&
                        passoStaffe[i] == o.passoStaffe[i] &&
                        diametroStaffe[i] == o.diametroStaffe[i] &&
                        nFerriInf[i] == o.nFerriInf[i] && diametroInf[i] == o.diametroInf[i] &&
                        bracci[i] == o.bracci[i];
    if (!uguale) return 0;
  }
  return 1;
}

int ARMATURA_PARATIA::FindTratto(double y) const {
  // A single segment answers for any y, even one outside its limits.
  if (nTratti == 1) return 0;
  // Both sides are compared as whole millimetres, y scaled by 1000 and the limits by 10: y = 2.5
  // gives 2500 and matches a limit of 250. Both ends are included, so a level shared by two
  // segments goes to the one with the lower index.
  const std::int32_t mm = RoundToInt(y, 1000);
  for (int i = 0; i < TrattiInUso(); ++i) {
    if (mm >= RoundToInt(tratti[i].x, 10) && mm <= RoundToInt(tratti[i].y, 10)) return i;
  }
  return -1;
}

void ARMATURA_PARATIA::GetAreeFerri(int i, double& inferiore, double& superiore) const {
  inferiore = superiore = 0;
  // Checked against the array size, not nTratti: a slot past the segments in use gives the areas
  // of whatever it holds.
  if (i < 0 || i >= kMaxTratti) return;
  superiore = AreaFerri(nFerri[i], diametro[i]);
  inferiore = AreaFerri(nFerriInf[i], diametroInf[i]);
}

void ARMATURA_PARATIA::MoveTratti(int destinazione, int sorgente) {
  if (destinazione < 0 || sorgente < 0) return;
  // The destination must stay within nTratti, so to open a slot the count is raised first. With
  // nTratti already 5, moving from 2 to 3 copies n = 2 entries: slots 2 and 3 land in 3 and 4. The
  // other two terms keep both ranges inside the arrays. The levels in quote and tratti are not
  // moved.
  const int n = std::min({nTratti - destinazione, kMaxTratti - destinazione, kMaxTratti - sorgente});
  if (n <= 0) return;
  Sposta(nFerri, destinazione, sorgente, n);
  Sposta(diametro, destinazione, sorgente, n);
  Sposta(diametroStaffe, destinazione, sorgente, n);
  Sposta(passoStaffe, destinazione, sorgente, n);
  if (!DueFacceArmate()) return;
  Sposta(nFerriInf, destinazione, sorgente, n);
  Sposta(diametroInf, destinazione, sorgente, n);
  Sposta(bracci, destinazione, sorgente, n);
}

double ARMATURA_PARATIA::GetRapportoConfinamento(int i) const {
  if (i < 0 || i >= kMaxTratti) return 0;
  const double c = OpzioniArmature.copriferro;
  const double ds = MmInCm(diametroStaffe[i]);
  const double s = passoStaffe[i];
  // Two steps: the core's outline lies c - ds from the section's, and the stirrup's centre line a
  // further ds / 2. With the default cover of 3 and 10 mm stirrups the offsets are 2 and then 0.5.
  const cPoligono nucleo = Tipologia.GetPoligonoSezione().Offset(c - ds);
  const double Ac = nucleo.Area();
  const double p = nucleo.Offset(ds / 2).Perimeter();
  const double Ast = AreaFerri(1, diametroStaffe[i]);
  // Stirrup volume over core volume for one spacing: centre-line length times bar area, over
  // spacing times core area. A zero spacing or an empty core gives 0 instead of a division by
  // zero.
  return s * Ac > 0 ? p * Ast / (s * Ac) : 0;
}

void ARMATURA_PARATIA::Write(ZuWriter& w) const {
  w.WriteInt32(nTratti);
  // Filler that is part of the layout: Read skips four bytes at the same three places.
  w.WriteZeros(4);
  WriteTutti(w, quote);
  for (const cPoint2D& p : tratti) WriteItem(w, p);
  WriteTutti(w, nFerri);
  w.WriteZeros(4);
  WriteTutti(w, diametro);
  WriteTutti(w, passoStaffe);
  WriteTutti(w, diametroStaffe);
  WriteTutti(w, nFerriInf);
  w.WriteZeros(4);
  WriteTutti(w, diametroInf);
  WriteTutti(w, bracci);
  w.WriteInt32(nFerriMuro);
  WriteTutti(w, valoriVerifica);
}

bool ARMATURA_PARATIA::Read(ZuReader& r) {
  // Starts from a fresh record, unlike the options' Read, and takes no version: the layout is the
  // same for every file.
  ARMATURA_PARATIA t;
  r.ReadInt32(t.nTratti);
  r.Skip(4);
  ReadTutti(r, t.quote);
  for (cPoint2D& p : t.tratti) ReadItem(r, p);
  ReadTutti(r, t.nFerri);
  r.Skip(4);
  ReadTutti(r, t.diametro);
  ReadTutti(r, t.passoStaffe);
  ReadTutti(r, t.diametroStaffe);
  ReadTutti(r, t.nFerriInf);
  r.Skip(4);
  ReadTutti(r, t.diametroInf);
  ReadTutti(r, t.bracci);
  r.ReadInt32(t.nFerriMuro);
  ReadTutti(r, t.valoriVerifica);
  // An impossible count fails the reader itself, not just this record, so the caller can see the
  // error on it as well.
  if (r.Ok() && (t.nTratti < 0 || t.nTratti > kMaxTratti || t.nFerriMuro < 0)) r.Fail();
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

// Evaluated from the current Tipologia at each call, so changing the type changes which arrays
// MoveTratti shifts.
bool DueFacceArmate() { return Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T; }
