#pragma once
// Load conditions: groups of loads that act together and share one kind of
// action. The project keeps them in the heap array `Condizioni`, of which the
// first `nCondizioni` of `Lavoro` are in use.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZuReader;
class ZuWriter;

// Kinds of action (`CONDIZIONE::tipo`).
enum TipoCondizione : std::int32_t {
  CONDIZIONE_P = 0,    // permanent
  CONDIZIONE_PNS = 1,  // non-structural permanent
  CONDIZIONE_V = 2,    // variable
  CONDIZIONE_VTF = 3,  // variable traffic
  CONDIZIONE_A = 4,    // exceptional
};

// The partial factors of the actions for one combination, in this order:
// permanent favourable, non-structural permanent favourable, permanent
// unfavourable, non-structural permanent unfavourable, variable favourable,
// variable unfavourable, traffic favourable, traffic unfavourable.
using COEFF_AZIONI = std::array<double, 8>;

struct CONDIZIONE {
  static constexpr std::size_t kStoredSize = 104;
  static constexpr std::size_t kNomeSize = 68;
  // Characters the condition dialog lets the user type.
  static constexpr int kNomeMaxCaratteri = 62;

  std::int32_t tipo = CONDIZIONE_V;
  std::string nome = "Condizione";
  double psi0 = 1.0;
  double psi1 = 1.0;
  double psi2 = 1.0;
  std::int32_t gruppo = 0;  // 0 for none

  void SetDefaults() { *this = CONDIZIONE(); }
  // 1 when kind, psi factors and group are equal; the name is not compared.
  int IsEqual(const CONDIZIONE& o) const;

  int IsVariabile() const { return tipo == CONDIZIONE_V || tipo == CONDIZIONE_VTF; }
  int IsPermanente() const { return tipo == CONDIZIONE_P || tipo == CONDIZIONE_PNS; }
  int IsTipoP() const { return tipo == CONDIZIONE_P; }
  int IsTipoPns() const { return tipo == CONDIZIONE_PNS; }
  int IsTipoV() const { return tipo == CONDIZIONE_V; }
  int IsTipoVtf() const { return tipo == CONDIZIONE_VTF; }
  int IsTipoA() const { return tipo == CONDIZIONE_A; }

  std::int32_t* GetTipoRef() { return &tipo; }
  void SetTipo(std::int32_t t) { tipo = t; }

  // The factor of this condition's kind from a combination's action factors:
  // the favourable one when `favorevole` is nonzero. Exceptional conditions,
  // and kinds outside 0..4, get 1.0.
  double GetCoeffParziale(int favorevole, const COEFF_AZIONI& coeff) const;
  // The kind's long label (`esteso` nonzero) or short one (" (V)"); empty for
  // a kind outside 0..4.
  std::string GetTipoLabel(int esteso) const;
  // The name, then the short kind label when `conTipo` is nonzero, then
  // " - Ig " and the group when `conGruppo` is nonzero and the group is not 0.
  std::string GetLabel(int conTipo, int conGruppo) const;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const CONDIZIONE&, const CONDIZIONE&) = default;
};

// The condition array; its size is the number of allocated slots
// (`CondizioniAllocate`), of which `nCondizioni` of `Lavoro` are in use.
extern std::vector<CONDIZIONE> Condizioni;
// The conditions in use that the array really holds: `nCondizioni` of
// `Lavoro`, cut to the array's size.
std::int32_t NumeroCondizioni();
// Condition `indice`, or null when the array has no such slot (loads and
// combinations name conditions by index: check before use).
CONDIZIONE* GetCondizione(std::int32_t indice);
// The condition a window that showed `condizione` shows once the conditions
// changed elsewhere: one that was in use (`eraInUso`) and is no longer, being
// deleted, gives way to the last one in use, so that a load added there never
// brings a deleted condition back; one stepped to past those in use stays.
std::int32_t CondizioneSeguita(std::int32_t condizione, bool eraInUso);
