/*
 * Lists pile bearing capacities in a grid, one row per analysis step that has a result. The
 * constructor collects the indices of those steps in Righe, and Cella later turns a grid row into
 * a step through that list. The figures themselves are not copied: they are looked up again for
 * each cell. Righe is not rebuilt after construction, so a window already open keeps its list of
 * steps.
 */
#include "results/U_frmrisportanza.h"

#include <QLabel>

#include "controls/Zugrid.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisPortanza> frmRisPortanza;

namespace {

FormSpec SpecPortanza() {
  return {.name = "frmRisPortanza",
          .caption = {"Risultati", ""},
          .kind = kDataWindow,
          .help = 610,
          .pages = {{"TabSheet1", {"Portanza", ""}}},
          .size = QSize(700, 229),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint,
          .italianOnly = true};
}

}  // namespace

TfrmRisPortanza::TfrmRisPortanza(QWidget* owner) : TZUForm(owner, SpecPortanza()) {
  Build({{.name = "ZUGrid2", .kind = kGridRow, .page = "TabSheet1"},
         {.name = "Panel1",
          .kind = kLabelRow,
          .label = {" I valori di portanza alla punta e laterale sono riportati senza la riduzione dei coefficienti "
                    "Xsi3 e Xsi4"},
          .page = "TabSheet1"}});
  ZUGrid2 = Grid("ZUGrid2");
  const ColonnaRisultato colonne[] = {
      {OpzioniAnalisi.tipoAnalisi == ANALISI_FASI ? "Fasi" : "COMB", "", TSTRING, UDIM, 2, taLeftJustify, 140},
      {"Ppmin ", "Portanza di punta minima", TSTRING, FORZA1, 0, taRightJustify, 80},
      {"Plmin ", "Portanza laterale minima", TSTRING, FORZA1, 0, taRightJustify, 80},
      {"Ppmed ", "Portanza di punta media", TSTRING, FORZA1, 0, taRightJustify, 80},
      {"Plmed ", "Portanza laterale media", TSTRING, FORZA1, 0, taRightJustify, 80},
      {"Pd ", "Portanza assiale di progetto", TSTRING, FORZA1, 0, taRightJustify, 80},
      {"N ", "Sforzo normale punta palo", TSTRING, FORZA1, 0, taRightJustify, 80}};
  DefinisciColonne(*ZUGrid2, *this, {std::begin(colonne), std::end(colonne)});
  ZUGrid2->SetWidthCol0(20);
  // Rows and steps drift apart as soon as a step is skipped. If steps 0, 2 and 3 have results, row
  // 2 stands for index 2 and is labelled "3 - ".
  for (std::int32_t i = 0; i < RisultatiPortanza.Count(); ++i)
    if (GetPortanzaPasso(i)) Righe.push_back(i);
  ZUGrid2->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { Cella(c, r, v); };
  ZUGrid2->SetDataRowCount(int(Righe.size()));
  ZUGrid2->RefreshData();
  frmRisPortanza.Set(this);
}

// Rows count from 1 and Righe from 0. If the row, the stored record or the design result can no
// longer be found, v is left as it came.
void TfrmRisPortanza::Cella(int c, int r, QVariant& v) const {
  const std::int32_t* i = Elemento(Righe, r - 1);
  const cRisPortanza* b = i ? Elemento(RisultatiPortanza, *i) : nullptr;
  const std::optional<PORTANZA_PASSO> p = i ? GetPortanzaPasso(*i) : std::nullopt;
  if (!b || !p) return;
  switch (c) {
    case 1: {
      // This p is the analysis step and hides the outer p, which holds the design result used by
      // columns 6 and 7.
      const PASSO_ANALISI* p = GetPasso(*i);
      v = ::Cella(std::to_string(*i + 1) + " - " + (p ? p->GetTipoDescrizione(1) : std::string(kNonApplicabile)));
      return;
    }
    // In both capacities y holds the minimum and x the mean, hence y for columns 2 and 3 and x for
    // columns 4 and 5.
    case 2: v = ::Cella(&b->punta.y, FORZA1, 0); return;
    case 3: v = ::Cella(&b->laterale.y, FORZA1, 0); return;
    case 4: v = ::Cella(&b->punta.x, FORZA1, 0); return;
    case 5: v = ::Cella(&b->laterale.x, FORZA1, 0); return;
    case 6:
      // The colour is set by column with no row given, so black has to be set again for a row that
      // passes after one that failed. HaDomanda is tested first because sforzo may be empty.
      ZUGrid2->SetColorFont(6, p->HaDomanda() && p->progetto < *p->sforzo ? kRossoFallito : clBlack);
      v = ::Cella(&p->progetto, FORZA1, 0);
      return;
    case 7: v = ::Cella(p->sforzo ? &*p->sforzo : nullptr, FORZA1, 0); return;
    default: return;
  }
}
