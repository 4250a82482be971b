#pragma once
// The stored results of an analysis: their header, and one record per
// analysis step (a load combination or an excavation phase) with what the
// analysis engine computed for it, its labels and its classification.
//
// The engine is not part of this program: what it alone writes is kept as
// it stored it and read by meaning through the step's accessors.

#include <array>
#include <cstdint>
#include <optional>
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
// The values only the engine writes are kept raw, in stored order, and read
// through the accessors below by what they hold; the raw fields are the
// reader's and the writer's alone.
struct PASSO_ANALISI {
  double AltezzaScavo = 0;  // m, 0
  std::int32_t Fase = 0;    // 8: the excavation phase of the step
  double Spinta = 0;        // 16
  double QuotaSpinta = 0;
  double ResistenzaPassiva = 0;
  double QuotaResistenzaPassiva = 0;
  double Controspinta = 0;
  double QuotaControspinta = 0;
  double QuotaRiferimento = 0;  // m, 112
  // As the file holds them. For a check project the result extremes derive
  // the first two after reading (nulloDerivato) and the third is rewritten:
  // the level (m below the top) where the net pressure first changes sign,
  // that level below AltezzaScavo, and the level of the least pressure below
  // AltezzaScavo. For a design project they are the engine's.
  double QuotaNullo = 0;        // 128
  double ProfonditaNullo = 0;   // 136
  double ProfonditaMinimo = 0;  // 152
  // The null point's level (m below the top) the result extremes derived
  // for a check step; not stored, so that reading and saving leave the
  // file's QuotaNullo and ProfonditaNullo as they were.
  std::optional<double> nulloDerivato;
  std::int32_t NumeroPuntiDiagramma = 0;  // 184
  std::int32_t NumeroNodi = 0;
  // Their sum plus 1 is the number of displacement records of the step.
  std::int32_t NumeroSpostamenti1 = 0;
  std::int32_t NumeroSpostamenti2 = 0;
  std::int32_t NumeroPressioni = 0;  // 200: also the step's spring count
  std::int32_t NumeroCarichi = 0;
  std::int32_t NumeroCarichiDiagramma = 0;  // 212
  double IncrementoSismico = 0;  // 256: the seismic part of Spinta
  std::int32_t NumeroPuntiCarichi = 0;  // 288
  std::array<DIAGRAMMA_PASSO, NUMERO_DIAGRAMMI_PASSO> Diagrammi;
  std::int32_t Tipo = 0;  // 712: type code as the combinations'
  std::int32_t Sismico = 0;
  // The engine's boundary between a stem wall and the wall, kept for the
  // file only: it need not agree with the stem's height. The sections are
  // split by level (PrimoNodoSottoMuro, RisultatiPassi.h).
  std::int32_t PrimoNodoParatia = 0;  // 736

  // ---- what the engine computed, by meaning ----
  // Resultants are per metre of wall (kg) with the depth of their point of
  // application (m below the top of the wall); a positive resultant pushes
  // the wall downhill unless said otherwise.

  // The anchors' pulls (64/72) as every window, table and drawing prints
  // them: a pull positive, its depth positive below the top. The engine
  // stores both with the opposite sign.
  RisultanteParete TiroTiranti() const { return {-Motore64[0], -Motore64[1]}; }
  // The loads on the wall (80/88).
  RisultanteParete CarichiEsterni() const { return {Motore64[2], Motore64[3]}; }
  // The constraints' reactions (96/104).
  RisultanteParete ReazioniVincoli() const { return {Motore64[4], Motore64[5]}; }
  // The struts' reactions (720/728).
  RisultanteParete ReazioniPuntoni() const { return {Motore720[0], Motore720[1]}; }
  // The water thrust (760/768), which the program uses when the project has
  // no water table; 0 in files before 2020-07-09.
  RisultanteParete SpintaAcqua() const { return {Motore760[0], Motore760[1]}; }

  // Points of the net pressure diagram, m below the excavation bottom
  // (AltezzaScavo): the null point (120), the rotation centre (136, the
  // stored double of ProfonditaNullo) and the inversion point (152, that of
  // ProfonditaMinimo).
  double ProfonditaPuntoNullo() const { return Motore120; }
  double ProfonditaCentroRotazione() const {
    return nulloDerivato ? *nulloDerivato - AltezzaScavo : ProfonditaNullo;
  }
  double ProfonditaInversione() const { return ProfonditaMinimo; }
  // The same points in m below the top of the wall: the reference of every
  // window, report table and drawing.
  double QuotaPuntoNullo() const { return AltezzaScavo + ProfonditaPuntoNullo(); }
  double QuotaCentroRotazione() const { return AltezzaScavo + ProfonditaCentroRotazione(); }
  double QuotaInversione() const { return AltezzaScavo + ProfonditaInversione(); }
  // Depth from the top of the wall at which equilibrium is reached (160), m:
  // the embedment strictly necessary plus the height above ground.
  double QuotaEquilibrio() const { return Motore160[0]; }

  // Percentage of the springs that yielded (216), 0 to 100.
  double PercentualeMolleSnervate() const { return Motore216[0]; }
  // The largest force the springs can give and the force they give (296 and
  // 304, kg per metre); the program shows 100 x the second over the first.
  double ReazioneMolleMassima() const { return Motore296[0]; }
  double ReazioneMolle() const { return Motore296[1]; }
  // The springs along the second branch of the displacement curve (204): its
  // node j (from NumeroSpostamenti1 on) bears spring j - NumeroSpostamenti1
  // + NumeroPressioni - NumeroMolleRamo2().
  std::int32_t NumeroMolleRamo2() const { return Motore204; }
  // Lowering of the downhill ground level applied under the 2018 code (744),
  // m; 0 in files before 2018-03-22.
  double AbbassamentoValle() const { return Motore744; }

  // "TAMM", "A1-M1", ...; empty for other codes; " S" appended when seismic.
  std::string GetTipoSigla() const;
  // "Fase 3 * SLEQ" in a phase analysis, "Comb 3 * SLEQ" otherwise, for the
  // step at 0-based `indice`.
  std::string GetNome(std::int32_t indice) const;
  // "SLU - GEO", "SLD", ...; empty for other codes. `inglese` gives the
  // words of an English report ("SLE - Rare"); the acronyms stay.
  std::string GetTipoDescrizioneBreve(bool inglese = false) const;
  // The label with the design approach of check `verifica`: 0 the structure
  // and general results, 1 the piles' bearing capacity, 2 the anchors, 3 the
  // global stability. Seismic steps read "SLV" for "SLU".
  std::string GetTipoDescrizione(int verifica, bool inglese = false) const;
  int IsSLU() const;
  int IsEccezionale() const;
  int IsEsercizio() const;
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

 private:
  void WriteFixedBlocks(ZuWriter& w) const;
  void ReadFixedBlocks(ZuReader& r);

  std::array<double, 6> Motore64{};
  double Motore120 = 0;
  double Motore144 = 0;
  std::array<double, 3> Motore160{};
  std::int32_t Motore204 = 0;
  std::array<double, 5> Motore216{};
  double Motore264 = 0;
  std::array<double, 2> Motore272{};
  std::array<double, 2> Motore296{};
  std::array<double, 2> Motore720{};
  std::int32_t Motore740 = 0;
  double Motore744 = 0;
  double Motore752 = 0;
  std::array<double, 2> Motore760{};
};
