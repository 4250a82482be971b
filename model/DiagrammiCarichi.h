#pragma once
// The scales of the result diagrams, the value of a step's pressure diagram
// at a level, the load diagram of a check step, and the removal of the
// captions that the result drawings placed.

#include <array>
#include <cstdint>

class ZuReader;
class ZuWriter;

// The scales of the result diagrams: the value of each quantity drawn over
// 100 drawing units. While a group's automatic switch is set the drawings
// store back the scale they computed.
struct SCALE_DIAGRAMMI {
  static constexpr std::size_t kStoredSize = 56;

  std::int32_t ScalaAutomaticaSollecitazioni = 1;
  std::int32_t ScalaAutomaticaPressioni = 1;
  std::int32_t ScalaAutomaticaSpostamenti = 1;
  double ScalaMomento = 1000.0;        // 1 to 9999999
  double ScalaSforzoNormale = 1000.0;  // 1 to 9999999
  double ScalaTaglio = 1000.0;         // 1 to 9999999
  double ScalaPressioni = 1000.0;      // 1 to 9999999
  double ScalaSpostamenti = 0.1;       // 0.01 to 999

  // The 56-byte image, padding as zeros.
  void Write(ZuWriter& w) const;
  // On a short read the record is left unchanged and false is returned.
  bool Read(ZuReader& r);

  friend bool operator==(const SCALE_DIAGRAMMI&, const SCALE_DIAGRAMMI&) = default;
};

extern SCALE_DIAGRAMMI ScaleDiagrammi;

// Answers of GetValoreQuota.
inline constexpr int QUOTA_SOPRA_RIFERIMENTO = -1;
inline constexpr int QUOTA_NON_TROVATA = 0;
inline constexpr int QUOTA_UN_VALORE = 1;
inline constexpr int QUOTA_SALTO = 2;

// Value of step `passo`'s pressure diagram at `quota` (hundredths of the
// diagram's level unit): valore1 interpolated or found (QUOTA_UN_VALORE), or
// the two values of a jump at that level (QUOTA_SALTO); QUOTA_NON_TROVATA,
// or QUOTA_SOPRA_RIFERIMENTO above the step's reference level. Both values
// start at 0.
int GetValoreQuota(std::int32_t passo, double quota, double& valore1, double& valore2);
// Builds the load diagram of check step `passo` into DiagrammiCarichi and
// returns its number of points, the first being (0, 0); 0 when the step names
// no load record for it.
std::int32_t CalcolaDiagrammaCarichi(std::int32_t passo);

// The automatic titles of the result drawings, one flag each.
enum TitoloRisultati : int {
  TITOLO_MOMENTO = 0,
  TITOLO_TAGLIO = 1,
  TITOLO_SFORZO_NORMALE = 2,
  TITOLO_PRESSIONI = 3,
  TITOLO_REAZIONI_MOLLE = 4,
  TITOLO_DEFORMATA = 5,
  TITOLO_FORZE = 6,
  NUMERO_TITOLI_RISULTATI = 7,
};
// The graphics-window view each title is placed in (by TitoloRisultati): the
// three resultant diagrams share the stress view.
inline constexpr std::array<std::int32_t, NUMERO_TITOLI_RISULTATI> kVisteTitoliRisultati = {3, 3, 3, 4, 15, 8, 5};
// Flags with which the result drawings remember they placed their titles
// (by TitoloRisultati). Not stored: SegnaDidascalieRisultati sets them again
// for a project read.
extern std::array<std::int32_t, NUMERO_TITOLI_RISULTATI> FlagDidascalieRisultati;
// Sets the flag of each title whose view already holds a result title in the
// graphics window's caption list (the titles are stored with the project,
// their flags are not), so that opening a project never places them twice.
// A view's drawing places all its titles at once: one title there is enough.
void SegnaDidascalieRisultati();
// Removes the captions of result drawings from the graphics window's list and
// clears the flags, so that the drawings place them again. It runs where the
// analysis is cleared, in a change message's handling: the open caption list
// hears of it with the other lists as the change message ends.
void DeleteDidascalieRisultati();
