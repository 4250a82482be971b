/*
 * Holds the load conditions and gives each its partial factor, its labels and its stored record.
 * Factors and labels come from tables indexed by the kind, so the kind is range-checked before
 * each lookup. Writing and reading pass through the same fields in the same order and must change
 * together.
 */
#include "model/Condizione.h"

#include <algorithm>

#include "foundation/Zu_stream.h"
#include "model/Dati.h"

std::vector<CONDIZIONE> Condizioni;

std::int32_t NumeroCondizioni() {
  return std::min<std::int32_t>(Lavoro.nCondizioni, std::int32_t(Condizioni.size()));
}

std::int32_t CondizioneSeguita(std::int32_t condizione, bool eraInUso) {
  const std::int32_t n = NumeroCondizioni();
  // With three left in use, a deleted condition 3 gives way to 2; with none left the answer is 0,
  // which still needs the null check.
  return eraInUso && condizione >= n ? std::max(n - 1, 0) : condizione;
}

namespace {

struct EtichettaCondizione {
  const char* estesa;
  const char* breve;
};

constexpr std::array<EtichettaCondizione, 5> kEtichetteCondizione = {{
    {"Permanente", " (P)"},
    {"Permanente NS", " (Pns)"},
    {"Variabile", " (V)"},
    {"Variabile da traffico", " (Vtf)"},
    {"Eccezionale", " (A)"},
}};

// Positions in COEFF_AZIONI of the favourable and unfavourable factor of
// kinds 0 to 3.
constexpr std::array<std::array<std::size_t, 2>, 4> kIndiciCoeff = {{
    {0, 2},
    {1, 3},
    {4, 5},
    {6, 7},
}};

}  // namespace

int CONDIZIONE::IsEqual(const CONDIZIONE& o) const {
  // Exact on purpose: an edit that changes nothing must compare equal.
  return tipo == o.tipo && psi0 == o.psi0 && psi1 == o.psi1 && psi2 == o.psi2 &&
                 gruppo == o.gruppo
             ? 1
             : 0;
}

double CONDIZIONE::GetCoeffParziale(int favorevole, const COEFF_AZIONI& coeff) const {
  // The index table has no row for exceptional conditions, so they must leave here.
  if (tipo < CONDIZIONE_P || tipo > CONDIZIONE_VTF) return 1.0;
  const auto& indici = kIndiciCoeff[std::size_t(tipo)];
  return coeff[favorevole ? indici[0] : indici[1]];
}

std::string CONDIZIONE::GetTipoLabel(int esteso) const {
  if (tipo < CONDIZIONE_P || tipo > CONDIZIONE_A) return {};
  const EtichettaCondizione& e = kEtichetteCondizione[std::size_t(tipo)];
  return esteso ? e.estesa : e.breve;
}

std::string CONDIZIONE::GetLabel(int conTipo, int conGruppo) const {
  std::string s = nome;
  if (conTipo) s += GetTipoLabel(0);
  if (conGruppo && gruppo != 0) s += " - Ig " + std::to_string(gruppo);
  return s;
}

void CONDIZIONE::Write(ZuWriter& w) const {
  w.WriteInt32(tipo);
  w.WriteText(nome, kNomeSize);
  w.WriteDouble(psi0);
  w.WriteDouble(psi1);
  w.WriteDouble(psi2);
  w.WriteInt32(gruppo);
  // Padding fills the record: 4 + 68 + 24 + 4 + 4 = 104 bytes, kStoredSize.
  w.WriteZeros(4);
}

bool CONDIZIONE::Read(ZuReader& r) {
  CONDIZIONE c;
  r.ReadInt32(c.tipo);
  r.ReadText(c.nome, kNomeSize);
  r.ReadDouble(c.psi0);
  r.ReadDouble(c.psi1);
  r.ReadDouble(c.psi2);
  r.ReadInt32(c.gruppo);
  r.Skip(4);
  // Fields were read into a local, so a short read leaves this condition untouched.
  if (!r.Ok()) return false;
  *this = std::move(c);
  return true;
}

// The bound is the allocated slots, so a slot past those in use still gets a pointer; resizing the
// array can invalidate it.
CONDIZIONE* GetCondizione(std::int32_t indice) {
  if (indice < 0 || std::size_t(indice) >= Condizioni.size()) return nullptr;
  return &Condizioni[std::size_t(indice)];
}
