#pragma once
// The pages of a page layout (model/Impaginatore.h) as the print preview
// shows them and the printer prints them: the page size at a scale, the
// mapping of a page onto a device, the half-centimetre ticks of the preview,
// the drawings of one page, each drawn again by the window it came from, and
// the printing of a run of pages onto sheets.
//
// No window here: the preview and the print job give a canvas, and the
// windows that own the drawings draw them through TProprietarioDisegni.

#include <cstdint>

#include "platform/Tmapping.h"

class IMPAGINATORE;
struct DisegnoImpaginato;
struct VistaFigura;
class TCanvas;
class TZURect;
class ZU_Dxf;

// The window that laid drawings out draws them again, each from the
// description it keeps (VistaFigura): the graphics window a view at a step
// with its display choices, the graphic input window an edit mode. The
// drawing goes into `ctx` in its own drawing units, on the canvas's mapping
// whose viewport origin the caller has moved to where the drawing's origin
// lies on the page; the owner may change the canvas's pen, brush, font and
// alignment, not its mapping.
class TProprietarioDisegni {
 public:
  virtual ~TProprietarioDisegni() = default;
  virtual void DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& disegno) = 0;
};

// The windows' "Impagina disegno" command: appends the picture `figura`
// (its view, step, -1 none, and display choices) with the window's drawing
// extents (drawing units, Top > Bottom), not yet placed. With the layout's
// insert mode 2 a view and step already laid out is refused with the
// message "Disegno già inserito". True when the drawing was added.
bool ImpaginaVista(IMPAGINATORE& layout, const VistaFigura& figura, const TZURect& estensione);

// OutputMode set for a scope and the previous value put back after it.
class ModoUscitaTemporaneo {
 public:
  explicit ModoUscitaTemporaneo(std::int32_t modo);
  ~ModoUscitaTemporaneo();
  ModoUscitaTemporaneo(const ModoUscitaTemporaneo&) = delete;
  ModoUscitaTemporaneo& operator=(const ModoUscitaTemporaneo&) = delete;

 private:
  std::int32_t prima_;
};

// The output mode of pages, on the preview's screen as on the printer: the
// drawings take their printed look.
inline constexpr std::int32_t kModoStampante = 1;

// The longest page side, in page units, that the 16-bit coordinates of the
// printers the layouts were made for can address.
inline constexpr int kLatoMassimoPagina = 32500;

// A page side in page units: `mm` millimetres of printable paper at `scala`
// (one centimetre of paper shows `scala` units).
int LatoPagina(int mm, double scala);

// Page (0, 0) at the top-left corner of a device area `larghezza` x
// `altezza` pixels, page (W, -H) at its bottom-right, y up, one unit the
// same length across and down.
void MappaPagina(TMapping& mapping, int W, int H, int larghezza, int altezza);

// The ticks along the four edges of the printable area: one every half
// centimetre of paper, the centimetres twice as long, W / 120 units.
void DisegnaTacche(ZU_Dxf& ctx, int W, int H, int horzMm, int vertMm, double scala);

// How the page origin of a drawing becomes a whole page point: the preview
// truncates it, the printer rounds it half up.
enum class OrigineDisegno { Troncata, Arrotondata };

// Draws the drawings of `page`, in the order they were added, through their
// owner, each with the viewport origin at its origin and put back to (0, 0)
// afterwards. Returns how many were drawn.
int DisegnaDisegniPagina(ZU_Dxf& ctx, const IMPAGINATORE& layout, int page, TProprietarioDisegni& owner,
                         OrigineDisegno origine);

// The sheets of a print job: one canvas for the whole job (a printer
// answers its page in GetDeviceCaps: HORZSIZE, VERTSIZE in mm, HORZRES,
// VERTRES in pixels), and the next sheet on request.
class TFogliStampa {
 public:
  virtual ~TFogliStampa() = default;
  virtual TCanvas& Tela() = 0;
  // Ends the sheet and starts the next; false when the printer failed.
  virtual bool NuovoFoglio() = 0;
};

// Prints pages `prima` to `ultima` (from 0) of the layout, in order, each at
// the layout's scale on the printable area: first every page caption of the
// page as stored (hidden ones too, tokens not expanded), then its drawings in
// printer output mode. A page with no drawing shares its sheet with the
// next page. False as soon as a new sheet could not be started.
bool StampaPagine(const IMPAGINATORE& layout, int prima, int ultima, TProprietarioDisegni& owner,
                  TFogliStampa& fogli);
