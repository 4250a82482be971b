#pragma once
// The cross-section of the wall for one reinforcement stretch, drawn beside
// the reinforcement elevation: one element (a pile, a micropile with its
// tube, a 100 cm strip of a diaphragm, a T element, a steel profile or a
// sheet-pile symbol) with its bars, stirrups, width dimension and clickable
// labels ("4f16" four bars of 16 mm, "f8/20" stirrups of 8 mm every 20 cm,
// printed in a Symbol font so that f reads phi). The reinforcement view
// (DisegnaArmature) owns one per stretch, draws and drags them and asks them
// which label part lies under the mouse.
//
// Drawing units are centimetres of the wall's view, y up; the section itself
// is drawn in centimetres of section times `scala`. The counts, diameters and
// spacing shown are read live from the stretch of ARMATURA_PARATIA.

#include <array>
#include <cstdint>

#include "drawing/DisegnaArmature_comune.h"
#include "foundation/Zu_region.h"

// Parts of a section: what a hit test answers and the labels' rectangles.
enum ParteSezione : int {
  PARTE_BOX = 0,           // the section's bounding box
  PARTE_NUMERO_FERRI1 = 1, // first-layer bar count
  PARTE_DIAMETRO_FERRI1 = 2,
  PARTE_DIAMETRO_STAFFE = 3,
  PARTE_PASSO_STAFFE = 4,
  PARTE_NUMERO_FERRI2 = 5,  // second layer (diaphragm and T only)
  PARTE_DIAMETRO_FERRI2 = 6,
};
inline constexpr int kPartiSezione = 7;

class SezioneParatia {
 public:
  // The section of stretch `tratto` (0 to 2) of the current wall type, its
  // centre `xOffset` plus one section width to the right. A negative section
  // scale in the view settings (a new project) becomes 2 there and here.
  // `font` (the owner's, never null) gives the labels' Symbol font.
  SezioneParatia(int tratto, int xOffset, const FontArmature* font);

  // scala = 2, also written into the view settings.
  void ResetScala();
  // The view settings' scale: past the window's range its end; automatic
  // (-1) or not a number, ResetScala.
  void PrendiScala();
  // Mode 0 everything; mode 1 only the section's shape (the highlight and
  // drag outline); other modes as 0 with a clear brush. Rewrites the label
  // rectangles.
  void Draw(ZU_Dxf* dxf, int mode);
  // Moves the centre: x always, y only while the level -y lies strictly
  // within the stretch, so a section drags vertically within its own stretch.
  void Move(int x, int y);
  // The part under (x, y) among those of the last drawing, coded part + 10
  // tratto + 10, or -1. It paints nothing: the labels show no selection, so
  // the window repaints only when it acts on the answer.
  int HitTest(int x, int y);
  // The labels alone (none for micropiles, steel and generic walls).
  void DrawEtichette(ZU_Dxf* dxf);
  // The stretch's bounding levels (cm below the top, either order).
  void SetQuote(double a, double b);

  int parteSelezionata = -1;
  std::int32_t posX = 0;
  std::int32_t posY = 0;
  double quotaMax = 0;
  double quotaMin = 0;
  double scala = 2;
  std::array<TZURect, kPartiSezione> rettangoliParti{};
  int nParti = 5;
  int tratto = 0;
  int larghezzaElemento = 0;  // W, cm
  // Into stretch `tratto` of ARMATURA_PARATIA; the second layer only for
  // diaphragms and T sections (null otherwise).
  std::int32_t* pNumFerri1 = nullptr;
  double* pDiamFerri1 = nullptr;
  double* pPassoStaffe = nullptr;
  double* pDiamStaffe = nullptr;
  std::int32_t* pNumFerri2 = nullptr;
  double* pDiamFerri2 = nullptr;
  double copriferro = 0;  // stirrup cover, cm

 private:
  // Half width and half height of the section box, drawing units.
  double MezzaLarghezza() const;
  double MezzaAltezza() const;
  void DrawQuotaLarghezza(ZU_Dxf* dxf);
  void DrawPalo(ZU_Dxf* dxf);
  void DrawMicropalo(ZU_Dxf* dxf);
  void DrawSetto(ZU_Dxf* dxf);
  void DrawContornoT(ZU_Dxf* dxf);
  void DrawSezioneT(ZU_Dxf* dxf);
  void DrawAcciaio(ZU_Dxf* dxf);
  void DrawProfilato(ZU_Dxf* dxf);
  // The label's rectangles with their bottom-left corner at (x, y): kind 0
  // the bars of layer part (1 or 5), kind 1 the stirrups (parts 3 and 4).
  void SetRettangoliEtichetta(ZU_Dxf* dxf, int x, int y, int parte, int tipo);
  void DrawEtichetta(ZU_Dxf* dxf, int parte);
  void UsaFontSimbolo(ZU_Dxf* dxf) const;

  const FontArmature* font_;
};

// Bars of diameter d (mm) that fit in a length (cm), with covers c each side
// times k: trunc((length - 2 c k) / (0.1 d + gap)), gap d / 10 above 20 mm,
// else 2 cm.
int NumeroMassimoFerri(double lunghezza, double d, double c, int k);
