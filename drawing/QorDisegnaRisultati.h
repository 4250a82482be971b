#pragma once
// The stored analysis results of one step, or the envelope of all steps, as
// diagrams along the wall: deformed shape (VISTA_DEFORMATA), earth
// pressures and spring reactions (VISTA_PRESSIONI, VISTA_MOLLE), earth
// thrusts (VISTA_SPINTE), bending moment, shear and axial force
// (VISTA_SOLLECITAZIONI) and the forces on the wall (VISTA_FORZE). The
// graphics window keeps one object while results last; the report and the
// print preview make one per picture.
//
// Drawing units: model metres times 100, origin on the wall axis at the top
// of the wall, y up (a depth z in metres lies at y = -100 z). A value v of a
// diagram with scale s lies at x = RoundInt(v s) from the diagram's axis.
// The drawings choose no DXF layer of their own.
//
// Every read of the stored results stays within what is stored: a node,
// spring or point that has no record lies on the axis or is left out.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/U_poligono.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_region.h"
#include "model/Inviluppi.h"
#include "platform/Tgdi.h"

class ZU_Dxf;

// Sollecitazione: all three stress resultants side by side.
inline constexpr std::int32_t TUTTE_SOLLECITAZIONI = -1;
// The envelope of every stored step.
inline constexpr std::int32_t PASSO_INVILUPPO = -1;

class QorDisegnaRisultati {
 public:
  explicit QorDisegnaRisultati(std::int32_t passo);

  // The frame of each diagram kind (DiagrammaRisultato) as last drawn; the
  // graphics window sizes the stress-resultant view on them.
  std::array<TZURect, NUMERO_DIAGRAMMI> Rettangoli;
  // TUTTE_SOLLECITAZIONI, or the one kind shown: 0 moment, 1 shear, 2 axial force.
  std::int32_t Sollecitazione = TUTTE_SOLLECITAZIONI;
  // 1: stress resultants per element (pile, panel) instead of per metre.
  std::int32_t SingoloPalo = 0;
  // The step drawn, or PASSO_INVILUPPO.
  std::int32_t Passo = PASSO_INVILUPPO;
  // Drawing units per internal unit of each kind; recomputed by every drawing.
  std::array<double, NUMERO_DIAGRAMMI> Scala{};
  // The stored steps the envelope draws, and whose extremes set the scales,
  // the frames and the envelope's labels: every one when null (the
  // window's drawing), the report's selection in a report picture. A single
  // step is drawn whatever it says.
  SceltaPassi Scelta = nullptr;

  void SetStep(std::int32_t passo) { Passo = passo; }

  // The envelope's colour of step i, from a cycle of 16.
  static TColor ColorePasso(std::int32_t i);

  // Each draws `*passo` when given (Passo is put back afterwards), else Passo.
  // Nothing for a design problem, whose results carry no displacements.
  void DrawDeformata(ZU_Dxf* ctx, const std::int32_t* passo);
  void DrawDeformata(ZU_Dxf* ctx) { DrawDeformata(ctx, nullptr); }
  // molle 0 earth pressures (VISTA_PRESSIONI), 1 spring reactions (VISTA_MOLLE).
  void DrawPressioni(ZU_Dxf* ctx, int molle, const std::int32_t* passo);
  void DrawPressioni(ZU_Dxf* ctx) { DrawPressioni(ctx, 0, nullptr); }
  void DrawSpinte(ZU_Dxf* ctx, const std::int32_t* passo);
  void DrawSpinte(ZU_Dxf* ctx) { DrawSpinte(ctx, nullptr); }
  // From abscissa x (drawing units).
  void DrawSollecitazioni(ZU_Dxf* ctx, double x, const std::int32_t* passo);
  void DrawSollecitazioni(ZU_Dxf* ctx) { DrawSollecitazioni(ctx, 0, nullptr); }
  void DrawForze(ZU_Dxf* ctx);

  // The pressure outline of step `passo` in drawing units at `scala`: tipo 0
  // the pressures, 1 the uphill and 2 the downhill spring reactions (check
  // problems). A design problem gives its design pressures whatever tipo.
  cPoligono GetPoligonoPressioni(double scala, std::int32_t passo, int tipo) const;

  // The blocks the diagrams share.
  // The scales of the five kinds from the options and the extremes; an
  // automatic scale is written back into the options as its manual value.
  void CalcolaScale();
  // The wall axis at x with the excavation level mark; leaves a black pen of width 0.
  void DrawAsse(ZU_Dxf* ctx, double x);
  void DrawUnita(ZU_Dxf* ctx, int k);
  // The extremes of kind k over every step, or of the step drawn.
  void DrawEstremiInviluppo(ZU_Dxf* ctx, int k);
  void DrawEstremiPasso(ZU_Dxf* ctx, int k);
  // n value ticks on each side, spaced ampiezza / n.
  void DrawScalaValori(ZU_Dxf* ctx, int k, double ampiezza, int n);
  // A tick at every whole metre down to the toe.
  void DrawScalaQuote(ZU_Dxf* ctx, int k);
  // The colours of the envelope's steps in a box from x0.
  void DrawLegendaPassi(ZU_Dxf* ctx, int x0);
  // A level line from x0 to the right edge of frame k with its depth (m),
  // or `mostrata` when given (NaN prints "--"); none at a level that is no
  // number.
  void DrawLivello(ZU_Dxf* ctx, int k, double quota, int x0, std::optional<double> mostrata = std::nullopt);

 private:
  // Puts Passo back when a drawing of a given step ends.
  class PassoDisegnato {
   public:
    PassoDisegnato(QorDisegnaRisultati& d, const std::int32_t* passo) : d_(d), salvato_(d.Passo) {
      if (passo) d.Passo = *passo;
    }
    ~PassoDisegnato() { d_.Passo = salvato_; }
    PassoDisegnato(const PassoDisegnato&) = delete;
    PassoDisegnato& operator=(const PassoDisegnato&) = delete;

   private:
    QorDisegnaRisultati& d_;
    std::int32_t salvato_;
  };

  // The steps of the envelope: every stored step Scelta takes.
  std::vector<std::int32_t> PassiInviluppo() const;
  // The steps a drawing covers: those of the envelope for the envelope,
  // else Passo when it is stored.
  std::vector<std::int32_t> PassiDisegnati() const;
  bool Inviluppo() const { return Passo == PASSO_INVILUPPO; }
  // Extremes of kind k over every step Scelta takes; 0 where no value was
  // stored.
  double MassimoGlobale(int k) const;
  double MinimoGlobale(int k) const;
  // 1.2 times the largest size of kind k over the same steps.
  double Ampiezza(int k) const;
  // Depth (m) of the last node of step i; the wall's toe when it has none.
  static double ProfonditaPasso(std::int32_t i);
  // The automatic title `titolo` (TitoloRisultati) in its view, added once,
  // centred at (x, 100).
  void AggiungiTitoloVista(ZU_Dxf* ctx, int titolo, double x);

  // The thrust view.
  double DrawTerrenoSpinte(ZU_Dxf* ctx);
  void DrawDiagrammaSpinta(ZU_Dxf* ctx, const Lista<double>& valori, double xa, double xb, int lato,
                           std::int32_t inizio);
  void DrawEtichetteSpinta(ZU_Dxf* ctx, const cPolilinea& diagramma, double fattore, int lato);
  // As DrawLivello, for the thrust diagrams.
  void DrawLivelloSpinte(ZU_Dxf* ctx, double quota, double x, std::optional<double> mostrata = std::nullopt);
  void DrawSpintePasso(ZU_Dxf* ctx, std::int32_t i);
  void DrawSpintaFalda(ZU_Dxf* ctx, std::int32_t i);

  // The stress-resultant view.
  int DrawSollecitazione(ZU_Dxf* ctx, int* x0, int k, double scala);
  // The abscissae of the segment from node j to j + 1 of step `passo`;
  // from node `sottoMuro` (PrimoNodoSottoMuro, asked once per step) down the
  // values are per element when SingoloPalo is set.
  void GetAscisseNodo(std::int32_t passo, int k, int x0, std::int32_t j, std::int32_t sottoMuro, int* x1, int* x2,
                      double scala) const;
  void DrawQuoteInviluppo(ZU_Dxf* ctx, int k, int x0);
  void DrawQuotePasso(ZU_Dxf* ctx, std::int32_t passo, int k, int x0);
  void DrawValoriSollecitazione(ZU_Dxf* ctx, int k, int x0);

  // The forces view; returns the legend ordinate of the next force.
  int DrawForza(ZU_Dxf* ctx, std::int32_t passo, double scala, const char* sigla, const char* legenda,
                int xl, int yl, double valore, double quota, int verso, double fattore);

  // The deformed shape and pressure views.
  void DrawCurvaDeformata(ZU_Dxf* ctx, std::int32_t i);
  void DrawLivelliPressioni(ZU_Dxf* ctx, int molle);
  // The frame of kind k filled with its colour.
  void DrawCornice(ZU_Dxf* ctx, int k, int x1, int x2, int profondita);
};
