#pragma once
// The stored results of an analysis: their header, and one record per
// analysis step (a load combination or an excavation phase) with what the
// analysis engine computed for it, its labels and its classification.
//
// The engine is not part of this program: the values it alone interprets are
// kept and stored under names that give their place in the record.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Zu_types.h"
#include "model/OpzioniAnalisi.h"

class ZU_Dxf;
class ZuReader;
class ZuWriter;

// The header of the stored results.
struct RISULTATI_ANALISI {
  std::int32_t NumeroPassi = 0;
  // Points of the pressure diagrams: the size of QuotePressione and CoeffPressione.
  std::int32_t NumeroPuntiPressione = 0;
  // What the steps are: ANALISI_COMBINAZIONI, ANALISI_FASI, or
  // ANALISI_NON_SCELTA with no results.
  std::int32_t TipoAnalisi = ANALISI_NON_SCELTA;
  // Level of each node of the model, in hundredths of the node results' metres.
  std::vector<double> QuoteNodi;
  // Per node, the node index within its governing step that the envelope of
  // the section checks took; empty when there is no envelope.
  std::vector<std::int32_t> PassoNodoInviluppo;
  std::vector<double> QuotePressione;
  std::vector<double> CoeffPressione;

  // No results: counts 0, kind none, no arrays.
  void Clear() { *this = RISULTATI_ANALISI(); }

  // `nodi` is the node count of the project header; QuoteNodi and
  // PassoNodoInviluppo are written with exactly that many values (missing
  // ones as 0 and -1). The envelope flag and array follow only with more
  // than one step.
  void Write(ZuWriter& w, std::int32_t nodi) const;
  // Reads the form written for `nodi` nodes into a fresh header. Refused
  // (false, this header unchanged) when a count is negative, when the arrays
  // cannot all be in the bytes left, or on a short read.
  bool Read(ZuReader& r, std::int32_t nodi);

  friend bool operator==(const RISULTATI_ANALISI&, const RISULTATI_ANALISI&) = default;
};

// Members of the stored results `Archivio` (ArchivioRisultati.h).
extern RISULTATI_ANALISI& RisultatiAnalisi;

// One diagram of a step: five engine values, two engine points and the
// outline of the diagram (diagram 1 the active wedge, 3 the passive wedge).
struct DIAGRAMMA_PASSO {
  std::array<double, 5> valori{};
  std::array<cPoint2D, 2> punti{};
  LPointR contorno;

  void Write(ZuWriter& w) const;
  void Read(ZuReader& r);

  friend bool operator==(const DIAGRAMMA_PASSO&, const DIAGRAMMA_PASSO&) = default;
};

inline constexpr int NUMERO_DIAGRAMMI_PASSO = 5;

// A resultant force on the wall, per metre of wall, with the depth of its
// point of application (m below the top).
struct RisultanteParete {
  double valore = 0;
  double quota = 0;
};

// One analysis step. Offsets in the comments are those of the stored record,
// whose order the file follows (the two padding words are not stored).
struct PASSO_ANALISI {
  double AltezzaScavo = 0;  // m, 0
  std::int32_t Fase = 0;    // 8: the excavation phase of the step
  double Spinta = 0;        // 16
  double QuotaSpinta = 0;
  double ResistenzaPassiva = 0;
  double QuotaResistenzaPassiva = 0;
  double Controspinta = 0;
  double QuotaControspinta = 0;
  std::array<double, 6> Motore64{};  // three engine pairs
  double QuotaRiferimento = 0;       // m, 112
  double Motore120 = 0;
  double QuotaNullo = 0;       // 128
  double ProfonditaNullo = 0;  // 136
  double Motore144 = 0;
  double ProfonditaMinimo = 0;  // 152
  std::array<double, 3> Motore160{};
  std::int32_t NumeroPuntiDiagramma = 0;  // 184
  std::int32_t NumeroNodi = 0;
  // Their sum plus 1 is the number of displacement records of the step.
  std::int32_t NumeroSpostamenti1 = 0;
  std::int32_t NumeroSpostamenti2 = 0;
  std::int32_t NumeroPressioni = 0;
  std::int32_t Motore204 = 0;
  std::int32_t NumeroCarichi = 0;
  std::int32_t NumeroCarichiDiagramma = 0;  // 212
  std::array<double, 5> Motore216{};
  double IncrementoSismico = 0;  // 256: the seismic part of Spinta
  double Motore264 = 0;
  std::array<double, 2> Motore272{};
  std::int32_t NumeroPuntiCarichi = 0;  // 288
  std::array<double, 2> Motore296{};
  std::array<DIAGRAMMA_PASSO, NUMERO_DIAGRAMMI_PASSO> Diagrammi;
  std::int32_t Tipo = 0;  // 712: type code as the combinations'
  std::int32_t Sismico = 0;
  std::array<double, 2> Motore720{};
  // With a stem wall, node PrimoNodoParatia + 1 is where the stem meets the wall.
  std::int32_t PrimoNodoParatia = 0;  // 736
  std::int32_t Motore740 = 0;
  double Motore744 = 0;
  double Motore752 = 0;
  std::array<double, 2> Motore760{};

  // "TAMM", "A1-M1", ...; empty for other codes; " S" appended when seismic.
  std::string GetTipoSigla() const;
  // "Fase 3 * SLEQ" in a phase analysis, "Comb 3 * SLEQ" otherwise, for the
  // step at 0-based `indice`.
  std::string GetNome(std::int32_t indice) const;
  // "SLU - GEO", "SLD", ...; empty for other codes.
  std::string GetTipoDescrizioneBreve() const;
  // The label with the design approach of check `verifica`: 0 the structure
  // and general results, 1 the piles' bearing capacity, 2 the anchors, 3 the
  // global stability. Seismic steps read "SLV" for "SLU".
  std::string GetTipoDescrizione(int verifica) const;
  int IsSLU() const;
  int IsEccezionale() const;
  int IsEsercizio() const;
  // Node indices to show: with `muro` the stem wall's own (1 to
  // PrimoNodoParatia + 1); else the wall's, below the stem when the wall type
  // has one.
  void GetIntervalloNodi(int muro, std::int32_t& primo, std::int32_t& ultimo) const;

  // Engine values the result drawings read, by what they hold: the
  // resultants after the three of the record's head, in the same form.
  RisultanteParete TiroTiranti() const { return {Motore64[0], Motore64[1]}; }
  RisultanteParete CarichiEsterni() const { return {Motore64[2], Motore64[3]}; }
  RisultanteParete ReazioniVincoli() const { return {Motore64[4], Motore64[5]}; }
  RisultanteParete ReazioniPuntoni() const { return {Motore272[0], Motore272[1]}; }
  // The rotation centre of the pressure diagram: m below the top, and m
  // below the excavation (as ProfonditaNullo is to QuotaNullo).
  double QuotaCentroRotazione() const { return Motore160[0]; }
  double ProfonditaCentroRotazione() const { return Motore160[1]; }
  // What the wall-results windows read, by meaning: the depth of the null
  // point of the pressure diagram (m below the top, as the engine gives it),
  // the percentage of yielded springs, the two values A and B whose ratio
  // B / A x 100 is shown beside it, the lowering of the downhill ground
  // under the 2018 code (m), and the water thrust with its depth, which the
  // engine fills when the project has no water table.
  double ProfonditaPuntoNullo() const { return Motore120; }
  double PercentualeMollePlasticizzate() const { return Motore216[0]; }
  std::array<double, 2> RiferimentoPlasticizzazione() const { return Motore296; }
  double AbbassamentoValle() const { return Motore744; }
  RisultanteParete SpintaFalda() const { return {Motore760[0], Motore760[1]}; }
  // The springs along the second branch of the displacement curve: its
  // node j (from NumeroSpostamenti1 on) bears spring j - NumeroSpostamenti1
  // + NumeroPressioni - NumeroMolleRamo2().
  std::int32_t NumeroMolleRamo2() const { return Motore204; }
  // The thrust split into its static part and seismic increment, each with
  // its depth of application below the top (m). The static depth is 0 when
  // the static part is 0.001 or less in size.
  void SplitSpintaSismica(double& statica, double& incremento, double& quotaStatica,
                          double& quotaIncremento) const;

  // Draws the outline of diagram k (0 to 4) as a closed polygon, model
  // metres times `scala` giving drawing units. Another k, or an outline with
  // no points, draws nothing.
  void DrawPolilinea(ZU_Dxf& dc, int k, double scala) const;

  void Write(ZuWriter& w) const;
  // Reads the blocks that a file of date-version `versione` holds into a copy
  // of this step; absent blocks keep their values. Refused (false, this step
  // unchanged) on a short read or a point count whose points are missing.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const PASSO_ANALISI&, const PASSO_ANALISI&) = default;
};
