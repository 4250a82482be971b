/*
 * Holds the project's soils, stores and reads them field by field, checks and compares them, and
 * names the soil classes and grouting methods. One helper lists the addresses of the main strength
 * and weight values in file order; writing, reading and comparing go through it, so they agree on
 * that group. The rest of the record is spelled out once in Write and once in Read, and the two
 * must keep the same order. Surfaces refer to a soil by index and reach it through the
 * bounds-checked lookup at the end.
 */
#include "model/Terreno.h"

#include "foundation/Zu_stream.h"

Lista<TERRENOBASE> Terreni;

namespace {

// Friction angles stay under a right angle.
constexpr double kAttritoLimite = 90.0;

struct NomeInDueLingue {
  const char* italiano;
  const char* inglese;
};

// The row number is the soil class index, so rows must keep their places: moving one would change
// the name shown for an index already stored in a soil.
constexpr std::array<NomeInDueLingue, NUMERO_TERRENI_BD> kTerreniBD = {{
    {"Ghiaia", "Gravel"},
    {"Ghiaia sabbiosa", "Sandy gravel"},
    {"Sabbia ghiaiosa", "Sandy gravelly"},
    {"Sabbia grossolana", "Coarse sand"},
    {"Sabbia media", "Sand"},
    {"Sabbia fine", "Fine sand"},
    {"Sabbia limosa", "Silty sand"},
    {"Limo", "Silt"},
    {"Argilla", "Clay"},
    {"Marna", "Marl"},
    {"Marna calcarea", "Calcareous marl"},
    {"Arenaria alterata o fratturata", "Sandstone altered or fractured"},
    {"Roccia alterata o fratturata", "Rock altered or fractured"},
}};

// Rows follow the values of TipoIniezione: IRS is 0, IGU is 1.
constexpr std::array<NomeInDueLingue, NUMERO_INIEZIONI_BD> kIniezioniBD = {{
    {"IRS - Iniezione ripetuta e selettiva", "IRS"},
    {"IGU - Iniezione globale unica", "IGU"},
}};

template <std::size_t N>
const char* NomeDa(const std::array<NomeInDueLingue, N>& tabella, std::int32_t indice, int inglese) {
  // The sign is tested before the cast, as -1 (no choice) would turn into a huge unsigned index.
  if (indice < 0 || std::size_t(indice) >= N) return "";
  const NomeInDueLingue& n = tabella[std::size_t(indice)];
  return inglese ? n.inglese : n.italiano;
}

template <std::size_t N>
void WriteDoubleArray(ZuWriter& w, const std::array<double, N>& a) {
  for (double v : a) w.WriteDouble(v);
}

template <std::size_t N>
void ReadDoubleArray(ZuReader& r, std::array<double, N>& a) {
  for (double& v : a) r.ReadDouble(v);
}

// The named strength and weight doubles, `gamma` to `caMed` (file offsets
// 64 to 168), in file order.
template <class T>
auto DoubliIniziali(T& t) {
  // For a const soil these are pointers to const doubles, which suits Write and EqualTerreno; Read
  // gets writable ones. They point into `t`, so they are good only while it lives.
  return std::array{&t.gamma,    &t.gammaSat, &t.phi,      &t.delta,   &t.c,
                    &t.ca,       &t.phiMin,   &t.deltaMin, &t.phiMed,  &t.deltaMed,
                    &t.cMin,     &t.caMin,    &t.cMed,     &t.caMed};
}

}  // namespace

// The parts add up to kStoredSize, 872 bytes: the name takes 64, the fourteen doubles of the
// helper end at 176, and the last reserved array runs from 792 to 872. Changing a length or the
// order shifts what follows it in the file.
void TERRENOBASE::Write(ZuWriter& w) const {
  w.WriteText(nome, kNomeSize);
  for (const double* v : DoubliIniziali(*this)) w.WriteDouble(*v);
  WriteDoubleArray(w, riservatoA);
  w.WriteDouble(riservatoB);
  w.WriteDouble(riservatoC);
  WriteDoubleArray(w, riservatoD);
  WriteDoubleArray(w, bdCar);
  WriteDoubleArray(w, bdMin);
  WriteDoubleArray(w, bdMed);
  WriteDoubleArray(w, riservatoE);
  w.WriteDouble(riservatoF);
  WriteDoubleArray(w, riservatoG);
  w.WriteInt32(riservatoH);
  // `riservatoH` ends at byte 468; four zeros bring the next double to 472, a multiple of 8.
  w.WriteZeros(4);
  WriteDoubleArray(w, riservatoI);
  WriteDoubleArray(w, riservatoL);
  w.WriteInt32(colore);
  w.WriteUInt8(stile);
  // The colour and the one-byte style end at 581; three zeros reach 584, where the doubles go on.
  w.WriteZeros(3);
  WriteDoubleArray(w, fs);
  WriteDoubleArray(w, riservatoM);
  WriteDoubleArray(w, plim);
  WriteDoubleArray(w, riservatoN);
  for (std::int32_t v : riservatoO) w.WriteInt32(v);
  w.WriteInt32(tipoTerrenoBD);
  w.WriteInt32(tipoIniezione);
  WriteDoubleArray(w, riservatoP);
}

bool TERRENOBASE::Read(ZuReader& r) {
  // Reads into a fresh soil that replaces this one only when the reader is good to the end, so a
  // failed read leaves this soil unchanged.
  TERRENOBASE t;
  r.ReadText(t.nome, kNomeSize);
  for (double* v : DoubliIniziali(t)) r.ReadDouble(*v);
  ReadDoubleArray(r, t.riservatoA);
  r.ReadDouble(t.riservatoB);
  r.ReadDouble(t.riservatoC);
  ReadDoubleArray(r, t.riservatoD);
  ReadDoubleArray(r, t.bdCar);
  ReadDoubleArray(r, t.bdMin);
  ReadDoubleArray(r, t.bdMed);
  ReadDoubleArray(r, t.riservatoE);
  r.ReadDouble(t.riservatoF);
  ReadDoubleArray(r, t.riservatoG);
  r.ReadInt32(t.riservatoH);
  // Steps over the padding zeros of Write; without this the fields after it would be read four
  // bytes early.
  r.Skip(4);
  ReadDoubleArray(r, t.riservatoI);
  ReadDoubleArray(r, t.riservatoL);
  r.ReadInt32(t.colore);
  r.ReadUInt8(t.stile);
  r.Skip(3);
  ReadDoubleArray(r, t.fs);
  ReadDoubleArray(r, t.riservatoM);
  ReadDoubleArray(r, t.plim);
  ReadDoubleArray(r, t.riservatoN);
  for (std::int32_t& v : t.riservatoO) r.ReadInt32(v);
  r.ReadInt32(t.tipoTerrenoBD);
  r.ReadInt32(t.tipoIniezione);
  ReadDoubleArray(r, t.riservatoP);
  if (!r.Ok()) return false;
  *this = std::move(t);
  return true;
}

void TERRENOBASE::CopiaFsInBD() {
  // `fs` is ordered characteristic, minimum, mean. The other elements of the three sets stay as
  // they are.
  bdCar[1] = fs[0];
  bdMin[1] = fs[1];
  bdMed[1] = fs[2];
}

int TERRENOBASE::IsAttritoValido() const {
  return phi < kAttritoLimite && phiMin < kAttritoLimite && phiMed < kAttritoLimite ? 1 : 0;
}

const char* CheckTerreno(const TERRENOBASE& t) {
  // The comparisons are strict, so equal values pass: a default soil has 0 for both angles of its
  // minimum and mean sets, and must not be refused for that. Delta 31 with phi 30 is refused. The
  // first failing test decides the message, a literal that the caller must not free.
  if (t.phi < t.delta || t.phiMed < t.deltaMed || t.phiMin < t.deltaMin)
    return "L'angolo di attrito terreno-paratia deve essere inferiore all'angolo di attrito del "
           "terreno (preferibilmente inferiore ai 2/3)";
  if (t.c < t.ca || t.cMed < t.caMed || t.cMin < t.caMin)
    return "L'adesione deve essere inferiore alla coesione";
  if (t.gamma > t.gammaSat)
    return "Il peso di volume del terreno deve essere inferiore al peso di volume saturo";
  // Typed zeros: an exact test is meant.
  if (t.phi == 0 && t.c == 0) return "Attenzione! Angolo di attrito e coesione nulli";
  return nullptr;
}

int EqualTerreno(const TERRENOBASE& a, const TERRENOBASE& b, int flag) {
  // Exact comparison on purpose: it tells whether an edit changed anything.
  const auto da = DoubliIniziali(a);
  const auto db = DoubliIniziali(b);
  // Compares the values pointed to. Comparing the two arrays themselves would compare addresses,
  // which differ for two separate soils.
  for (std::size_t i = 0; i < da.size(); ++i)
    if (*da[i] != *db[i]) return 0;
  const bool uguali =
      a.riservatoA == b.riservatoA && a.riservatoB == b.riservatoB &&
      a.riservatoC == b.riservatoC && a.riservatoD == b.riservatoD && a.bdCar == b.bdCar &&
      a.bdMin == b.bdMin && a.bdMed == b.bdMed && a.riservatoE == b.riservatoE &&
      a.riservatoF == b.riservatoF && a.riservatoG == b.riservatoG &&
      (flag || a.riservatoI == b.riservatoI) && a.riservatoL == b.riservatoL &&
      a.riservatoH == b.riservatoH && a.fs == b.fs && a.riservatoO == b.riservatoO;
  return uguali ? 1 : 0;
}

const char* GetNomeTerrenoBD(std::int32_t indice, int inglese) {
  return NomeDa(kTerreniBD, indice, inglese);
}

const char* GetNomeIniezioneBD(std::int32_t indice, int inglese) {
  return NomeDa(kIniezioniBD, indice, inglese);
}

void WriteItem(ZuWriter& w, const TERRENOBASE& t) { t.Write(w); }

bool ReadItem(ZuReader& r, TERRENOBASE& t) { return t.Read(r); }

TERRENOBASE* GetTerreno(std::int32_t indice) {
  // Covers the -1 style of "none" as well as an index past the end. The pointer leads to the
  // list's own element, so a change made through it changes the project's soil.
  if (indice < 0 || indice >= Terreni.Count()) return nullptr;
  return &Terreni[indice];
}
