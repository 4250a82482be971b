/*
 * Lists the slices of one critical slip circle, with its vertical seismic sign and the wall's
 * resistance below the grid. SetCerchio stores the set and step indices, then refreshes labels,
 * row count and grid. Cella finds the circle again through Cerchio for each cell, so no pointer
 * into the stored results is kept between repaints. Geometry comes from the circle's points and
 * the ground profile, the other figures from the slice record.
 */
#include "results/U_frmrisstrisce.h"

#include <QHBoxLayout>
#include <QLabel>
#include <numbers>

#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_stratigrafia.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisStrisce> frmRisStrisce;

namespace {

FormSpec SpecStrisce() {
  return {.name = "frmRisStrisce",
          .caption = {"Risultati Strisce", "Slices results"},
          .kind = kDataWindow,
          .size = QSize(720, 402),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// The height of ground above a point of the slip line.
double Copertura(const cPoint2D& p) { return GetQuotaProfilo(p.x) - p.y; }

}  // namespace

// SetCerchio writes to both labels and to the grid, so it can run only after Build has made them
// and the cell callback is in place.
TfrmRisStrisce::TfrmRisStrisce(QWidget* owner, std::int32_t insieme, std::int32_t passo)
    : TZUForm(owner, SpecStrisce()) {
  Build({{.name = "ZUGrid1", .kind = kGridRow},
         {.name = "Panel1", .kind = kCustomRow, .make = [this](QWidget* parent) {
            auto* w = new QWidget(parent);
            auto* h = new QHBoxLayout(w);
            Label1 = new QLabel(w);
            Label1->setObjectName(QStringLiteral("Label1"));
            Label2 = new QLabel(w);
            Label2->setObjectName(QStringLiteral("Label2"));
            h->addWidget(Label1);
            h->addWidget(Label2);
            h->addStretch(1);
            w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            AltezzaPropria(w);
            return w;
          }}});
  ZUGrid1 = Grid("ZUGrid1");
  auto t = [this](const char* it, const char* en) { return Text({it, en}); };
  DefinisciColonne(*ZUGrid1, *this, {{"Nr.", "", TINT, UDIM, 2, taCenter},
                              {"X ", t("Ascisse striscia", "Slice's abscissas"), TSTRING, LUNG1, 2, taRightJustify, 110},
                              {"H ", t("Altezza media striscia", "Slice's average height"), TSTRING, LUNG1, 2, taRightJustify},
                              {"W ", t("Peso striscia", "Slice's weight"), TSTRING, FORZA1, 2, taRightJustify},
                              {"Qy ", t("Carichi striscia", "Slice's loads"), TSTRING, FORZA1, 2, taRightJustify},
                              {"a [°]", "", TSTRING, UDIM, 2, taRightJustify},
                              {"phi [°]", "", TSTRING, UDIM, 2, taRightJustify},
                              {"c ", "", TSTRING, PRESS1, 3, taRightJustify},
                              {"u ", t("Pressione neutra", "Neutral pressure"), TSTRING, PRESS1, 2, taRightJustify},
                              {"Ct ", t("Contributo tiranti", "Anchor's effect"), TSTRING, FORZA1, 2, taRightJustify, 110}});
  ZUGrid1->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { Cella(c, r, v); };
  SetCerchio(insieme, passo);
  frmRisStrisce.Set(this);
}

// The result points into the stored circles. Use it at once and ask again later rather than
// keeping it, since it is only as durable as that storage.
const CERCHIO_CRITICO* TfrmRisStrisce::Cerchio() const {
  // A step the check does not take has no slices to list, whatever its record holds.
  if (Insieme < 0 || std::size_t(Insieme) >= CerchiCritici.size() || !PassoConStabilita(Passo)) return nullptr;
  return Elemento(CerchiCritici[std::size_t(Insieme)], Passo);
}

void TfrmRisStrisce::SetCerchio(std::int32_t insieme, std::int32_t passo) {
  Insieme = insieme;
  Passo = passo;
  const CERCHIO_CRITICO* c = Cerchio();
  // A missing circle counts as zero, which empties the seismic label instead of leaving the sign
  // of the circle shown before.
  const double s = c ? c->SismaVerticale : 0;
  ImpostaTesto(Label1, s > 0 ? "sisma V+" : s < 0 ? "sisma V-" : "");
  ImpostaTesto(Label2, "Rtp = " + Testo(c ? &c->ResistenzaParatia : nullptr, FORZA1, 2));
  ZUGrid1->SetDataRowCount(c ? c->Strisce.Count() : 0);
  ZUGrid1->RefreshData();
}

void TfrmRisStrisce::Cella(int c, int r, QVariant& v) const {
  const CERCHIO_CRITICO* cerchio = Cerchio();
  const STRISCIA* s = cerchio ? Elemento(cerchio->Strisce, r - 1) : nullptr;
  // The slice number needs no record, so it is answered before the test for a missing slice.
  if (c == 1) {
    v = r;
    return;
  }
  if (!s) return;
  // Slice r lies between points r-1 and r, so n slices need n+1 points. If either end is missing,
  // the abscissas and the height cannot be given.
  const cPoint2D* p0 = Elemento(cerchio->Punti, r - 1);
  const cPoint2D* p1 = Elemento(cerchio->Punti, r);
  double valore = 0;
  switch (c) {
    case 2:
      // The second point is printed first: with p0.x = 4 and p1.x = 3, before unit conversion, the
      // cell reads "3.00; 4.00".
      v = ::Cella(p0 && p1 ? Numero(p1->x, LUNG1, 2) + "; " + Numero(p0->x, LUNG1, 2) : std::string(kNonApplicabile));
      return;
    case 3:
      // The mean of the ground cover at the two ends: 2 and 3 give 2.5. The profile between the
      // ends is not sampled, so a break in the ground inside a slice does not count.
      valore = p0 && p1 ? (Copertura(*p0) + Copertura(*p1)) * 0.5 : 0;
      v = ::Cella(p0 && p1 ? &valore : nullptr, LUNG1, 2);
      return;
    case 4:
      valore = s->Peso();
      v = ::Cella(&valore, FORZA1, 2);
      return;
    case 5: v = ::Cella(&s->Carichi, FORZA1, 2); return;
    case 6:
      // The base angle is stored in radians and shown in degrees, so 0.5236 becomes 30. Phi below
      // is printed as stored.
      valore = s->AngoloBase * 180 / std::numbers::pi;
      v = ::Cella(&valore, UDIM, 2);
      return;
    case 7: v = ::Cella(&s->Phi, UDIM, 2); return;
    case 8: v = ::Cella(&s->Coesione, PRESS1, 3); return;
    case 9:
      // Neutral pressure is scaled before it takes the PRESS1 format, unlike the cohesion above: a
      // stored 25000 is passed on as 2.5. Without a water table in the project the cell gets a
      // null value instead of a zero.
      valore = s->PressioneNeutra / 10000;
      v = ::Cella(Lavoro.falda ? &valore : nullptr, PRESS1, 3);
      return;
    case 10:
      // Two components share the cell, normal first and tangential second. The test is on the
      // project having anchor rows, so a slice no anchor acts on still shows its stored numbers.
      v = ::Cella(FileTiranti.Count() > 0
                      ? Numero(s->TiranteNormale, FORZA1, 2) + " " + Numero(s->TiranteTangenziale, FORZA1, 2)
                      : std::string(kNonApplicabile));
      return;
    default: return;
  }
}
