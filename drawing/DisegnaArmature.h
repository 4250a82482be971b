#pragma once
// The reinforcement view of the graphics window: VISTA_ARM_PARATIA, the wall,
// and VISTA_ARM_MURO, the stem wall on top of it. For the wall it lays out side by side
// the elevation with the designed bars, one cross-section per reinforcement
// stretch (SezioneParatia), the stretch dimension lines and bar labels, the
// utilisation diagram and the stress-resultant diagrams; it answers the
// mouse's hit tests, cuts the bars into stretches and moves the stretch
// boundaries (running the section checks again after each change), and fills
// the section-check read-out. For the stem wall it draws the stem with its
// bars in place, the bar schedule and the stem's utilisation diagram.
//
// The graphics window owns one object while VISTA_ARM_PARATIA or VISTA_ARM_MURO is shown, sets
// `passo` and `inviluppo` and the fonts, draws it through a ZU_Dxf (screen,
// printer, picture, DXF) and forwards the mouse. The same object serves the
// report's pictures. The places of the view's parts are kept with the
// project (VISTA_ARMATURE, and OPZIONI_FERRI_MURO for the stem's diagram).
//
// Coordinates: drawing units of one centimetre (model metres times
// ScalaDisegno), y = 0 at the top of the structure (the stem's top when there
// is one), y up: a depth d (cm) below the top is drawn at y = -d.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/DisegnaArmature_comune.h"
#include "drawing/SezioneParatia.h"
#include "foundation/Zu_region.h"
#include "model/Inviluppi.h"
#include "model/Verificasezione.h"

class cPolilinea;
struct FERRO_MURO;
struct MATERIALI;
struct VERIFICA_SEZIONE;

// The floating read-out of the section checks, as the drawing fills it.
class LetturaVerifiche {
 public:
  // Line `tag` (0 to 11): red for state 1, blue for 2, black otherwise.
  virtual void SetValore(int tag, const std::string& testo, int stato) = 0;
  virtual void SetTitolo(const std::string& titolo) = 0;

 protected:
  ~LetturaVerifiche() = default;
};

// Answers of DisegnaArmature::HitTest on the wall view, below the section
// codes (part + 10 stretch + 10).
enum ParteVistaArmature : int {
  HIT_NESSUNA = -1,
  HIT_DIAGRAMMA = 0,          // the utilisation-diagram area
  HIT_TRASCINA_DIAGRAMMA = 1, // its drag box underneath
  HIT_TAGLIO_1 = 2,           // the handle of the first stretch boundary
  HIT_TAGLIO_2 = 3,
  HIT_PARATIA = 4,            // an elevation
};

class DisegnaArmature {
 public:
  // muro nonzero: the stem view (SetupMuro), else the wall view (SetupParatia).
  explicit DisegnaArmature(int muro);
  ~DisegnaArmature();
  DisegnaArmature(const DisegnaArmature&) = delete;
  DisegnaArmature& operator=(const DisegnaArmature&) = delete;

  // ---- layout and drawing of the wall view ----
  // Lays the wall view out again from the model: sections, diagram area
  // (placed right of the sections once, then kept), scales, element width.
  void SetupParatia();
  void SetupMuro();
  // Drawing units per kg·m of moment, kg of shear and of axial force: from
  // the user's factors, or with the automatic scale a third of the wall per
  // range of values over all steps (0 for a range of 0.0001 or less, the
  // factor then reads 1).
  void CalcolaScaleDiagrammi();
  void CalcolaLarghezzaSezione();
  // Width of the wall view, for the window's extents.
  double GetWidth() const;
  // Stem, elevation, sections, stretch labels, utilisation diagram, stress
  // resultants. The canvas's pen, brush, font and modes are given back.
  void Draw(ZU_Dxf* dxf);
  void DrawSezioni(ZU_Dxf* dxf);
  // The box of section `index` alone (the drag outline).
  void DrawSezione(ZU_Dxf* dxf, int index);
  void MoveSezione(int index, int x, int y);
  // What lies at (x, y): with `muro` 1 in the stem's diagram drag box, else
  // 0; otherwise a ParteVistaArmature (the first rectangle in index order; a
  // boundary handle only while that boundary exists), or the last section
  // part found (part + 10 stretch + 10), or -1. It paints nothing.
  int HitTest(int x, int y, int muro);
  // After the dimensioning options change: nothing to do.
  void UpdateQuote() {}
  // The sections take the view's section scale.
  void SetQuotaSezioni();

  // ---- checks and read-out ----
  void RunVerifiche();
  // Fills lines 0 to 9 of the read-out with the check of the wall at the
  // level of ordinate y (and the caption); lines 0 to 11 for the stem.
  void ShowVerifiche(LetturaVerifiche& lettura, int y);
  void ShowVerificheMuro(LetturaVerifiche& lettura, int y);
  // The check record at ordinate y: the node of the step (or of the
  // envelope) nearest to it, the upper node when half-way, with its level
  // (m) and M, N, T per metre (NaN for an envelope row whose step has no
  // node at that level); *step (when given) the step an envelope value came
  // from, -1 for a single step. Null when there is no such record.
  const VERIFICA_SEZIONE* TrovaVerificaAQuota(int y, double& quota, double& M, double& N, double& T,
                                              int* step = nullptr) const;
  void ImpostaTitoloVerifiche(LetturaVerifiche& lettura) const;
  // Whether the row shown holds checks: a step the checks take, or an
  // envelope that some checked step fills. Else its records are zeros that
  // no check wrote: no read-out values and no utilisation diagram.
  bool VerificheMostrate() const;

  // ---- stretch editing ----
  // Cuts the bars at depth -y (cm), refused with a message: a third cut,
  // a cut inside the stem, or outside the wall. Then rebuilds and checks.
  void CutFerri(int x, int y);
  // 0: rebuild the stretches and sections and run the checks; 1: stretch 0's
  // reinforcement into stretches 1 and 2, nothing else.
  void UpdateArmatura(int flag);
  void RicostruisciSezioni();
  // Stretch limits from the cuts (LimitiTratti over this view's length).
  void CalcolaTratti();
  // Sections take their stretch's limits and middle level, the diagram area
  // moves right of them, and the checks run.
  void LoadTratti();
  // After cut `index` (0 or 1) was dragged: the stretches that vanished (a
  // boundary dragged above the top, below the foot or across the other), as
  // the moves of per-stretch data that close the gap, in order. Updates the
  // stretch count and the cuts.
  struct Spostamento {
    int destinazione, sorgente, tratti;  // tratti: the stretch count after it
  };
  std::vector<Spostamento> ControllaTagli(int index);
  // Applies ControllaTagli and rebuilds the sections where they were. The
  // window then calls LoadTratti.
  void DropTaglio(int index);

  // ---- stem view (VISTA_ARM_MURO) and the stem drawn in the wall view ----
  // The stem with its bars in place, the detached bars of the schedule and,
  // when shown, the stem's utilisation diagram.
  void DrawMuro(ZU_Dxf* dxf);
  // The stem outline and then its bars; with `vista` (the wall view) moved to
  // the elevation's abscissa, bars grey, no distribution-bar label.
  void DrawMuroContorno(ZU_Dxf* dxf, bool vista);
  void DrawFerriMuro(ZU_Dxf* dxf, bool vista);
  // One detached bar of the schedule: stem bar `index`, or `ferro` when given
  // (the bar editor's working copy). Red when highlighted.
  void DrawFerroMuro(ZU_Dxf* dxf, int index, int highlight, const FERRO_MURO* ferro = nullptr);
  // (largest x, smallest y) of the bars' schedule offsets, from (0, 0).
  cPoint2D GetFerriMuroExtent() const;
  void DrawImpegnoMuro(ZU_Dxf* dxf);

  // ---- parts, public for the window and the report ----
  std::vector<TZURect> rettangoli;  // [0] diagram, [1] its drag box, [2..3] handles, [4 + r] elevation of row r
  std::array<TZURect, 2> rettangoliMuro{};
  int sezioneSelezionata = -1;
  int tipologia = 0;
  double lunghezza = 0;  // wall length L, m
  int passo = 0;         // -1 while the window shows an envelope
  int inviluppo = 0;     // 0 one step, 1 ultimate envelope, 2 service envelope
  int muro = 0;
  int xSezioni = 0;
  double xFineSezioni = 0;
  double larghezzaSezione = 20;
  double altezzaMuro = 0;  // stem height, m; 0 without a stem
  std::array<double, 3> lunghezzePiega{};
  int xQuotaTratti = 0;
  std::array<std::unique_ptr<SezioneParatia>, 3> sezioni;
  std::array<TZURect, 3> rettangoliSollecitazioni{};
  std::array<double, 3> scaleDiagrammi{};
  double interasse = 1.0;
  // The host's fonts for the labels.
  FontArmature font;
  // The stored steps an envelope's utilisation diagram takes: every one
  // when null (the window's drawing), the report's selection in a report
  // picture.
  SceltaPassi scelta = nullptr;

 private:
  // 5.133: elevations by wall type.
  void DrawPali(ZU_Dxf* dxf);
  void DrawMicropalo(ZU_Dxf* dxf);
  void DrawSetto(ZU_Dxf* dxf);
  void DrawSezioneT(ZU_Dxf* dxf);
  void DrawAcciaio(ZU_Dxf* dxf);
  void DrawQuotaParatia(ZU_Dxf* dxf, double k);
  void DrawStaffe(ZU_Dxf* dxf, int tratto, double da, double a, bool arrotonda);
  void DrawAncoraggioFerri(ZU_Dxf* dxf, double a, int verso);
  // 5.134: stretch labels and utilisation diagram.
  void DrawTratti(ZU_Dxf* dxf);
  void DrawImpegno(ZU_Dxf* dxf);
  // 5.146: stress-resultant diagrams.
  void DrawSollecitazioni(ZU_Dxf* dxf, double x);
  double DrawDiagramma(ZU_Dxf* dxf, double* x, int r, double h);
  void DrawValoriPasso(ZU_Dxf* dxf, int step, int r, double X);
  void DrawValoriInviluppo(ZU_Dxf* dxf, int r);
  void DrawAsseDiagramma(ZU_Dxf* dxf, double X);
  int ValoreDiagramma(int step, int r, int node, double h) const;
  // 5.147
  void DrawGanci(ZU_Dxf* dxf, const cPolilinea& d, const cPolilinea& e, double D, int spaziatura, int modo);
  void DrawQuoteFerroMuro(ZU_Dxf* dxf, const cPoint2D* p, const FERRO_MURO& ferro);
  void DrawPartePlinto(ZU_Dxf* dxf, double xa, double xb, cPoint2D V, double s, double D, int t, int modo);

  void CreaSezione(int i, int xBase);
  // The step and envelope shown: an envelope over one stored step shows that
  // step, whose envelope rows the checks never fill.
  int PassoMostrato() const;
  int InviluppoMostrato() const;
  // The kind of check shown (1 stresses, 2 ultimate) and the row of the
  // check records; the kind of a step with the `parte` selector (0 wall, 1
  // stem) and its limits into `materiali` when given.
  int TipoVerifica(int parte, MATERIALI* materiali) const;
  int RigaVerifiche() const;
  // The check records the utilisation diagrams read, by node of the row
  // shown: the stored row RigaVerifiche, or for an envelope over the steps
  // `scelta` takes that envelope, made into `propria`. Null when the row is
  // not stored.
  const std::vector<VERIFICA_SEZIONE>* RigaMostrata(std::vector<VERIFICA_SEZIONE>& propria) const;
  // The limit-state envelope at level `quota` (m) as the read-out shows it:
  // the record kept in letturaUltima_, M and N of the step that governs
  // bending, T of the one that governs shear (NaN without one); null, the
  // three left as they are, when no step has a section there.
  const VERIFICA_SEZIONE* LetturaUltima(double quota, double& M, double& N, double& T) const;
  // The limit-state envelope's record the read-out shows last, each check
  // from the step that governs it (VerificaUltimaAQuota).
  mutable VERIFICA_SEZIONE letturaUltima_{};
  // The service envelope at level `quota` (m) as the read-out shows it:
  // each stress from the step that governs it (VerificaEsercizioAQuota),
  // kept in letturaEsercizio_; null when no stress is found there.
  const VERIFICA_SEZIONE* LetturaEsercizio(double quota) const;
  mutable VERIFICA_SEZIONE letturaEsercizio_{};
  // Whether a read-out stress fails: over `limite` in a step, in the service
  // envelope over its own step's limit (its ratio) for part `parte`.
  bool TensioneFallita(const VERIFICA_SEZIONE& v, double VERIFICA_SEZIONE::*campo, double limite, int parte) const;
};

// Service stress limits of the envelope into `materiali`: the smallest of
// the three service factors of the wall's (0) or the stem's (1) options
// times fck and fyk.
void ImpostaLimitiSLE(MATERIALI& materiali, int parte);

// The value a utilisation diagram draws for a check record: choice `scelta`
// of VISTA_ARMATURE::DiagrammaImpegno under check kind `tipo`, `apertura`
// being the node's crack-width ratio (RapportoApertura; 0 where no check
// computed one). The total of a service check is the larger of the stress
// and the crack-width ratios; 0 for a choice that names no diagram.
double ValoreImpegno(const VERIFICA_SEZIONE& v, int scelta, int tipo, double apertura);
// Whether the value of `scelta` under `tipo` reads the crack-width ratio.
bool ConApertura(int scelta, int tipo);
// A crack width over its limit; a limit of 0 ("no crack allowed") gives 0
// for no crack and more than 1 for any crack.
double RapportoApertura(double apertura, double limite);
// RapportoApertura at depth z (m) over every step (or those `scelta`
// takes): the section with the smallest safety factor there; 0 when none
// is found.
double RapportoAperturaInviluppo(double z, SceltaPassi scelta = nullptr);
// ValoreImpegno of record `node` of check row `riga`; 0 without a record.
// In the limit-state envelope the bending-only and shear-only choices read,
// at the node's level, the step that governs that check
// (VerificaUltimaAQuota), and in the service envelope each stress choice
// the step that governs that stress (VerificaEsercizioAQuota); the total
// the stored row, the overall verdict. NaN where no step computed the check
// (a stem section whose bars changed, an envelope no step fills): no bar.
double ValoreImpegnoNodo(int node, int riga, int tipo, double apertura);
// The same for record `v` at model node `node` of envelope `inviluppo` (1
// limit-state, 2 service; 0 a step's record), the governing steps among
// those `scelta` takes (null: every one).
double ValoreImpegnoRecord(const VERIFICA_SEZIONE& v, int node, int inviluppo, int tipo, double apertura,
                           SceltaPassi scelta);

// Stem bars: true when one is a tie counted per square metre (shape 5 or 9).
bool HasGanci();
// Gives the canvas `font` turned along P-Q so that the text reads upright;
// `fisso` is the bar's lock flag, `lato` its label side. 1 when the text was
// turned by half a turn against P-Q.
int RuotaFontQuota(ZU_Dxf* dxf, cPoint2D P, cPoint2D Q, int fisso, int lato, const TFont* font);
// Node levels (m) within the stem, of the first step with the most nodes.
std::vector<double> GetNodiMuro();
