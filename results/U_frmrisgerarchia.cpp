/*
 * Shows the outcome of the critical-acceleration analysis as three figures in a strip and a
 * one-row grid. Everything is computed on demand from one seismic options record, so the window
 * holds no results of its own. The constructor builds the controls and then calls Aggiorna, which
 * rewrites the labels and has the grid ask ZUGrid1CellLoaded for its cells again. Call Aggiorna
 * after the options change, or the labels keep the old figures.
 */
#include "results/U_frmrisgerarchia.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/Zugrid.h"
#include "model/Sisma.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisGerarchia> frmRisGerarchia;

namespace {

FormSpec SpecRisGerarchia() {
  return {.name = "frmRisGerarchia",
          .caption = {"Calcolo Bm secondo Circolare 21/01/2019 n° 7 C.S.LL.PP. (par C7.11.6.3)", ""},
          .kind = kDataWindow,
          .size = QSize(474, 119),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint,
          .italianOnly = true};
}

// Labels and cells both read their record through here, so the index must stay the same for the
// two to agree.
const OPZIONI_SISMA& Sisma() { return OpzioniSisma[1]; }

// The site's largest acceleration, m/s2.
double AccelerazioneMassima() { return Sisma().AgSLUms * Sisma().St * Sisma().SsSLU; }

}  // namespace

// The labels exist only once Build has run the row's make function, and the grid pointer only
// after the lookup, so Aggiorna has to come last.
TfrmRisGerarchia::TfrmRisGerarchia(QWidget* owner) : TZUForm(owner, SpecRisGerarchia()) {
  Build({{.name = "GroupBox3", .kind = kCustomRow, .make = [this](QWidget* parent) {
            auto* g = new QGroupBox(parent);
            g->setObjectName(QStringLiteral("GroupBox3"));
            ColoraSfondo(g, 15269864);
            g->setAutoFillBackground(true);
            auto* riga = new QHBoxLayout(g);
            riga->setContentsMargins(8, 4, 8, 4);
            const auto etichetta = [&](const char* nome) {
              auto* l = new QLabel(g);
              l->setObjectName(QString::fromUtf8(nome));
              ColoraTesto(l, kMarrone);
              riga->addWidget(l);
              return l;
            };
            Label1 = etichetta("Label1");
            Label2 = etichetta("Label2");
            // Beta in the Greek script, followed by "m,critico = ".
            QLabel* beta = etichetta("Label3");
            beta->setText(QString::fromUtf8("β"));
            Label4 = etichetta("Label4");
            riga->addStretch();
            return g;
          }},
         {.name = "ZUGrid1", .kind = kGridRow}});
  ZUGrid1 = Grid("ZUGrid1");
  DefinisciColonne(*ZUGrid1, *this,
                   {{"Verifica SLV", "", TSTRING, UDIM, 0, taLeftJustify, 160},
                    {"Bm", "Coeff. di riduzione", TSTRING, UDIM, 3, taRightJustify, 60},
                    {"Kh [%]", "Coeff. di intensità sismica orizzontale", TSTRING, UDIM, 3, taRightJustify, 60},
                    {"Kv [%]", "Coeff. di intensità sismica verticale", TSTRING, UDIM, 3, taRightJustify, 60},
                    {"us", "Spostamento in funzione di betam (diagramma fig. 7.11.3)", TSTRING, LUNG1, 3,
                     taRightJustify, 60}});
  ZUGrid1->SetWidthCol0(20);
  // The row argument is dropped because the grid has a single data row.
  ZUGrid1->OnCellLoaded = [this](QObject*, int c, int, QVariant& v) { ZUGrid1CellLoaded(c, v); };
  ZUGrid1->SetDataRowCount(1);
  Aggiorna();
}

void TfrmRisGerarchia::Aggiorna() {
  const OPZIONI_SISMA& s = Sisma();
  const double amax = AccelerazioneMassima();
  // Both accelerations carry the same St and SsSLU factors, so the ratio in Label4 is also the
  // ratio of these two. With AgCritico 1, AgSLUms 2, St 1.2 and SsSLU 1.5 they read 1.8 and 3.6,
  // and the ratio is 0.5.
  ImpostaTesto(Label1, "AgCrit = " + Numero(s.AgCritico * s.St * s.SsSLU, UDIM, 3) + " [m/s^2]");
  ImpostaTesto(Label2, "Amax = " + Numero(amax, UDIM, 3) + " [m/s^2]");
  // No site acceleration: no ratio to show.
  ImpostaTesto(Label4, "m,critico = " + (s.AgSLUms > 0 ? Numero(s.AgCritico / s.AgSLUms, UDIM, 3)
                                                       : std::string(kNonApplicabile)));
  ZUGrid1->RefreshData();
}

void TfrmRisGerarchia::ZUGrid1CellLoaded(int c, QVariant& v) const {
  const OPZIONI_SISMA& s = Sisma();
  // The largest acceleration as a percentage of gravity: 1.962 m/s2 gives 20. With a critical beta
  // of 0.5, Kh is then 10, and a GetKv(0) of 0.5 makes Kv 5.
  const double a = AccelerazioneMassima() / 9.81 * 100;
  double valore = 0;
  switch (c) {
    case 1: v = Cella(std::string("Scorrimento")); return;
    case 2: valore = s.BetaCritico; break;
    case 3: valore = s.BetaCritico * a; break;
    case 4: valore = s.GetKv(0) * (a * s.BetaCritico); break;
    // Serves the displacement column, which returns here because it is a length and must not pass
    // through the UDIM formatting below.
    default: v = Cella(Numero(s.GetUsDaBeta(), LUNG1, 3)); return;
  }
  v = Cella(Numero(valore, UDIM, 3));
}
