#pragma once
// The loads seen through their load conditions: which loads a condition
// holds, deleting a condition with its loads, which loads act in a
// combination or a phase and with which factor, the diagrams of the
// distributed loads along the wall and along the ground, the reference
// intensities of the load-drawing scales, and the water loads rebuilt from
// the per-layer water of the stratigraphy.
//
// Free functions over the model globals. Loads and combinations name
// conditions by index and pairs name loads by index: every index is checked
// before it reaches a list, and one that names nothing is skipped.

#include <cstdint>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"
#include "model/Carico.h"
#include "model/U_gestionefasi.h"

// A load acting with a factor: the load's index in its list and the factor
// x 10 000 rounded half up.
struct CARICO_FATTORE {
  std::int32_t carico = 0;
  std::int32_t fattore = 0;

  double Fattore() const { return fattore * 0.0001; }
  friend bool operator==(const CARICO_FATTORE&, const CARICO_FATTORE&) = default;
};

using CarichiFattori = Lista<CARICO_FATTORE>;

// The diagram of the distributed wall loads: x the intensity (kg/m2), y the
// level (m); the signed area of the diagram and the level of its centroid.
struct DIAGRAMMA_CARICHI {
  std::vector<cPoint2D> punti;
  double risultante = 0;
  double quotaRisultante = 0;

  std::int32_t Count() const { return std::int32_t(punti.size()); }
};

// Lists of GetCarichiCondizione.
enum ListaCarichi : int {
  LISTA_PARATIA = 0,
  LISTA_PROFILO = 1,
};

// Filters of the wall-load queries: concentrated, distributed, or (any other
// value) all.
enum FiltroCarichi : int {
  FILTRO_TUTTI = -1,
  FILTRO_CONCENTRATI = 0,
  FILTRO_DISTRIBUITI = 1,
};

// Indexes of condition `condizione`'s loads in `CarichiParatia` (lista 0) or
// `CarichiProfilo` (lista 1), in list order; none for another list.
void GetCarichiCondizione(Lista<int>& out, int condizione, int lista);
// Loads of the condition in both lists.
int CountCarichiCondizione(int condizione);
// Deletes condition k (nothing for an index not in use): unless `keepLoads`,
// its wall and profile loads go too (pass it only for a condition that has
// none). Everything that names later conditions moves down with them: loads,
// the terms and leaders of every combination, and the phase operations on
// load conditions, whose operations on k are deleted.
void DeleteCondizione(int k, int keepLoads);
// Places every profile load on the ground (CARICO::SnapToProfilo).
void UpdateCarichiProfilo();
// With its family's automatic switch on, sets the reference intensities of
// the wall loads (family 0) or the profile loads (1) to the largest load
// value, never below 1000. Anything else changes nothing.
void UpdateScaleCarichi(int famiglia);
// Highest level (m) of the uphill ground, at least 0; with results stored,
// also of the drawn tips of the profile loads.
double GetMaxCarichiProfilo();

// The wall loads (filter FiltroCarichi) of calculation combination c with
// their design factors; `out` is emptied first. An index that names no
// combination gives no pairs.
void GetCarichiParatiaCombinazione(CarichiFattori& out, int combinazione, int filtro);
// The same for the profile loads of side `lato` (-1 all, else LatoCarico);
// appends to `out`.
void GetCarichiProfiloCombinazione(CarichiFattori& out, int combinazione, int lato);
// The wall loads of the conditions in place at phase `fase`, with the action
// factors of stored step `passo` when the analysis options apply them
// (exceptional conditions always 1.0); `out` is emptied first.
void GetCarichiParatiaFase(CarichiFattori& out, int passo, int fase, int filtro);
// The same for the profile loads of a side; appends to `out`.
void GetCarichiProfiloFase(CarichiFattori& out, int passo, int fase, int lato);
// The unfavourable action factors of stored step `passo` for permanent,
// non-structural permanent, variable and traffic conditions: A1 for types 1
// and 2, A2 for type 3, else (and for a step not stored) 1.0.
void GetCoeffAzioniPasso(int passo, double& fP, double& fPns, double& fV, double& fVtf);

// Sum at level y (m) of the distributed wall loads of the conditions.
double SommaCarichiCondizioniAQuota(double y, const Lista<int>& condizioni);
// Sum at level y of the pairs' distributed wall loads times their factors.
double SommaCarichiCombinazioneAQuota(double y, const CarichiFattori& coppie);
// Diagram of the distributed wall loads of the conditions (each named once):
// steps at each band's ends, points from the bottom up, coincident points
// dropped. Left as it is when there are no wall loads; emptied when none is
// selected.
void GetDiagrammaCarichiCondizioni(DIAGRAMMA_CARICHI& out, const Lista<int>& condizioni);
void GetDiagrammaCarichiCombinazione(DIAGRAMMA_CARICHI& out, const CarichiFattori& coppie);
// Diagram (x, intensity) of the pairs' distributed profile loads on side
// `lato` (0 uphill, 1 downhill, chosen by the load's first end), closed to 0
// at both ends; empty when none. Loads of no width carry nothing. When its
// area disagrees with the loads' resultant the user is told.
LPointR GetDiagrammaCarichiParatia(const CarichiFattori& coppie, int lato);
// Intensity x factor of a profile load at abscissa x, 0 outside it (ends at
// the millimetre) and for a load of no width.
double GetValoreCaricoProfilo(const CARICO& carico, double fattore, double x);
// Adds one trapezoidal strip to a diagram sorted by x that already holds
// points at both ends of the load: a step is made at each end that has none.
// A load whose ends are not found adds nothing.
void AggiungiCaricoDiagramma(const CARICO& carico, double fattore, std::vector<cPoint2D>& punti);

// Rebuilds `CarichiFalda` from the water of the stratigraphy at excavation
// depth `quota` (m, positive): uphill and downhill water pressures on the
// wall, layer by layer (1000 kg/m3). With `saltaConFalda` and the project's
// water table on, the list is only emptied. With a per-layer water list and
// a phase, those take the place of the surfaces' water and the downhill
// profile for the time of the call; the surfaces and the profile are left as
// they were.
void RebuildCarichiFalda(double quota, int saltaConFalda, const Lista<FaldaStrato>* faldaStrati,
                         int fase);
