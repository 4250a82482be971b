#pragma once
// Load combinations, the partial factors of the actions and of the soil for
// static and seismic combinations, the psi table of the variable actions and
// the correlation factors of piles.
//
// A combination names load conditions by their index in `Condizioni`; those
// indices come from files and from edits of the condition list, so every use
// goes through CondizioneTermine, which answers null for an index that names
// no condition in use.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Condizione.h"

class ZuReader;
class ZuWriter;

// Type codes of combinations and of analysis steps (HYD and UPL only for
// combinations).
enum TipoCombinazione : std::int32_t {
  COMBINAZIONE_TAMM = 0,  // allowable stresses
  COMBINAZIONE_SLU_STR = 1,
  COMBINAZIONE_A1M1 = 2,
  COMBINAZIONE_A2M2 = 3,
  COMBINAZIONE_SLEQ = 4,  // quasi-permanent (damage limitation when seismic)
  COMBINAZIONE_SLEF = 5,  // frequent
  COMBINAZIONE_SLER = 6,  // rare
  COMBINAZIONE_SLU = 7,
  COMBINAZIONE_ECCEZ = 8,  // exceptional
  COMBINAZIONE_ESE = 9,    // service
  COMBINAZIONE_HYD = 10,
  COMBINAZIONE_UPL = 11,
};

// One term of a combination: a condition and whether it acts favourably.
struct TERMINE_COMBINAZIONE {
  std::int32_t condizione = 0;  // index in `Condizioni`
  std::int32_t favorevole = 0;  // 1 favourable, 0 unfavourable
  friend bool operator==(const TERMINE_COMBINAZIONE&, const TERMINE_COMBINAZIONE&) = default;
};

// A load combination: which conditions act together, with which coefficient
// (1.0, a psi factor or a chosen value) and of which kind the combination is.
// The terms and their coefficients always have the same count.
class cCOMBINAZIONE {
 public:
  // Stored form: 24 bytes plus 16 per term.
  static constexpr std::size_t kStoredSizeBase = 24;
  static constexpr std::size_t kStoredSizeTermine = 16;

  std::int32_t tipo = COMBINAZIONE_TAMM;
  std::int32_t sismica = 0;
  // Sign of the vertical seismic component: +1, -1, or 0 for none.
  double segnoVerticale = 0;
  std::vector<TERMINE_COMBINAZIONE> termini;
  std::vector<double> coefficienti;
  // Index in `Condizioni` of the leading variable condition, -1 for none.
  std::int32_t dominante = -1;

  std::int32_t NumeroCondizioni() const { return std::int32_t(termini.size()); }

  // Drops every term.
  void Free();
  // n zeroed terms with zero coefficients in place of the present ones.
  void Alloc(std::int32_t n);
  // Appends an unfavourable term with its coefficient.
  void AddCondizione(std::int32_t condizione, double coefficiente);
  // Removes term i; an index outside the terms changes nothing.
  void DeleteCondizione(std::int32_t i);

  // The condition of term i, or null when i is not a term or its index names
  // no condition in use (`nCondizioni` of `Lavoro`).
  const CONDIZIONE* CondizioneTermine(std::int32_t i) const;
  // 1 when some term's condition is variable (V or Vtf).
  int HasVariabili() const;
  // The coefficients of the variable terms from their conditions' psi
  // factors: quasi-permanent psi2; frequent psi1 for the leading condition and
  // psi2 for the others; any other type 1.0 for the leading condition and
  // psi0 for the others. Other terms keep theirs.
  void UpdateCoeffPsi();
  // The action partial factors of this combination in the order of
  // COEFF_AZIONI, from the seismic or the static set of `CoeffParziali`.
  void GetCoeffAzioni(COEFF_AZIONI& coeff) const;

  // "A1-M1", "SLEQ", ...; empty for HYD, UPL and unknown types.
  std::string GetTipoSigla() const;
  // "H", with the vertical component and kv in the NTC editions; empty when
  // not seismic.
  std::string GetSismaSigla() const;
  // "SLU - STR (A1-M1-R1)", "SLV (H+V) - STR (A1-M1-R1)", ...; `inglese`
  // gives the words of an English report ("SLE - Rare"), the acronyms stay.
  std::string GetTipoDescrizione(bool inglese = false) const;

  void Write(ZuWriter& w) const;
  // Reads into a fresh record; the term count is refused when its terms are
  // not all there. On failure this record is left unchanged.
  bool Read(ZuReader& r);

  friend bool operator==(const cCOMBINAZIONE&, const cCOMBINAZIONE&) = default;
};

// The calculation combinations (`nCombinazioni` of `Lavoro`) and the base
// combinations the generator starts from (`nCombinazioniBase`).
extern std::vector<cCOMBINAZIONE> Combinazioni;
extern std::vector<cCOMBINAZIONE> CombinazioniBase;

// Action rows of a partial-factor set, in stored order.
enum RigaAzione : int {
  AZIONE_P_FAV = 0,
  AZIONE_P_SFAV = 1,
  AZIONE_PNS_FAV = 2,
  AZIONE_PNS_SFAV = 3,
  AZIONE_V_FAV = 4,
  AZIONE_V_SFAV = 5,
  AZIONE_VTF_FAV = 6,
  AZIONE_VTF_SFAV = 7,
};
inline constexpr int NUMERO_RIGHE_AZIONI = 8;

// Soil rows of a partial-factor set.
enum RigaTerreno : int {
  TERRENO_TAN_PHI = 0,
  TERRENO_COESIONE = 1,
  TERRENO_CU = 2,
  TERRENO_PESO = 3,
  TERRENO_QU = 4,
};
inline constexpr int NUMERO_RIGHE_TERRENO = 5;

// One set of partial factors: per action row A1, A2, HYD and UPL; per soil
// row M1 and M2; and gamma_R of the global stability.
struct COEFF_PARZIALI {
  static constexpr std::size_t kNumeroValori = 43;
  static constexpr std::size_t kStoredSize = kNumeroValori * 8;

  // In stored order: A1/A2 pairs, M1/M2 pairs, HYD, UPL, gamma_R.
  std::array<double, kNumeroValori> valori{};

  COEFF_PARZIALI() { SetDefaultsStatici(); }
  // Both take the code edition in force (`normativa` of `Lavoro`).
  void SetDefaultsStatici();
  void SetDefaultsSismici();

  double& A1(int riga) { return valori[std::size_t(2 * riga)]; }
  double& A2(int riga) { return valori[std::size_t(2 * riga + 1)]; }
  double& M1(int riga) { return valori[std::size_t(16 + 2 * riga)]; }
  double& M2(int riga) { return valori[std::size_t(17 + 2 * riga)]; }
  double& HYD(int riga) { return valori[std::size_t(26 + riga)]; }
  double& UPL(int riga) { return valori[std::size_t(34 + riga)]; }
  double& GammaR() { return valori[42]; }
  double A1(int riga) const { return valori[std::size_t(2 * riga)]; }
  double A2(int riga) const { return valori[std::size_t(2 * riga + 1)]; }
  double M1(int riga) const { return valori[std::size_t(16 + 2 * riga)]; }
  double M2(int riga) const { return valori[std::size_t(17 + 2 * riga)]; }
  double HYD(int riga) const { return valori[std::size_t(26 + riga)]; }
  double UPL(int riga) const { return valori[std::size_t(34 + riga)]; }
  double GammaR() const { return valori[42]; }

  void Write(ZuWriter& w) const;
  // On a short read the set is left unchanged and false is returned.
  bool Read(ZuReader& r);

  friend bool operator==(const COEFF_PARZIALI&, const COEFF_PARZIALI&) = default;
};

// [0] static combinations, [1] seismic ones.
extern std::array<COEFF_PARZIALI, 2> CoeffParziali;

// Rows of the psi table `CoeffPsi`, one per action category.
inline constexpr std::int32_t NUMERO_CATEGORIE_PSI = 16;
// The label of psi-table row `riga`, empty outside the table.
std::string GetEtichettaPsi(std::int32_t riga);
// Appends the 16 default rows to `CoeffPsi`; the caller empties it first.
void SetDefaultsCoeffPsi();

// Correlation factors of piles by the number of investigated verticals.
// Stored only with the piles' bearing records (Zu_filesrisultati).
struct CORRELAZIONE_PALI {
  static constexpr std::size_t kStoredSize = 40;

  std::int32_t classe = 0;  // 0..6: 1, 2, 3, 4, 5, 7, 10 verticals
  std::int32_t riservato = 0;
  double xi3 = 1.7;
  double xi4 = 1.7;
  std::array<double, 2> riservati{};

  // xi3 and xi4 of the class, spares to 0; a class outside 0..6 keeps the factors.
  void UpdateFattori();
  // Whether the code window would hold them: a class of the table, ξ3 and ξ4
  // within the factors' range (limiti::kFattoreSicurezza). The spares are
  // no one's to judge.
  bool Valida() const;
  // The class, the spare int32, ξ3, ξ4 and the two spare doubles.
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const CORRELAZIONE_PALI&, const CORRELAZIONE_PALI&) = default;
};

inline constexpr std::int32_t NUMERO_CLASSI_CORRELAZIONE = 7;
// The label of class `classe` ("1" ... "10"), empty outside the table.
std::string GetEtichettaClasseCorrelazione(std::int32_t classe);

extern CORRELAZIONE_PALI CorrelazionePali;
