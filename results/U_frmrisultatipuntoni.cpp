/*
 * Shows the props in two linked grids: a summary with one line per prop row, and the selected row
 * followed through the steps. TElementiPassi holds the grids and the selected index Elemento,
 * while this class supplies the columns, the cell texts and the group title. Cells are computed
 * when asked for, from FilePuntoni and the analysis steps. The summary takes its force from the
 * governing step found by SforzoMassimo.
 */
#include "results/U_frmrisultatipuntoni.h"

#include <optional>

#include "controls/Zugrid.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisultatiPuntoni> frmRisultatiPuntoni;

namespace {

FormSpec SpecPuntoni() {
  return {.name = "frmRisultatiPuntoni",
          .caption = {"Risultati Puntoni", "Props results"},
          .kind = kDataWindow,
          .groups = {{"GroupBox1", {" Puntone ", " Prop "}}},
          .size = QSize(560, 440),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// The governing force of one strut: its largest compression over the steps
// it stands in that a check may judge (not one of no kind), as the report's
// critical strut; none when it is never compressed (a pull is no
// compression, whatever its size).
const double* SforzoMassimo(const cFilePuntoni& p) {
  // The predicate tells the search which steps it may consider. The result points into the row's
  // own Sforzo list, so it must not outlive a change to that list.
  const std::optional<std::int32_t> passo =
      p.PassoCompressioneMassima([](std::int32_t k) { return !PassoSenzaTipo(k); });
  return passo ? &p.Sforzo[std::size_t(*passo)] : nullptr;
}

}  // namespace

TfrmRisultatiPuntoni::TfrmRisultatiPuntoni(QWidget* owner) : TElementiPassi(owner, SpecPuntoni(), 604) {
  auto t = [this](const char* it, const char* en) { return Text({it, en}); };
  DefinisciColonne(*ZUGrid1, *this, {{"Y ", "", TSTRING, LUNG1, 2, taRightJustify},
                              {"np ", "", TINT, UDIM, 2, taCenter},
                              {"N ", "", TSTRING, FORZA1, 0, taRightJustify},
                              {"Rt/ml ", "", TSTRING, FORZA1, 0, taRightJustify},
                              {"Ncrit ", "", TSTRING, FORZA1, 0, taRightJustify},
                              {"sf ", "", TSTRING, PRESS1, 2, taRightJustify, kLarghezzaTensione}});
  // The type of analysis decides only the heading of the step column, stages or combinations; the
  // rows below are indexed the same way in both cases.
  const bool fasi = OpzioniAnalisi.tipoAnalisi == ANALISI_FASI;
  DefinisciColonne(*ZUGrid2, *this,
                   {{fasi ? t("Fase n°", "Stage n°") : "Comb n°", "", TINT, UDIM, 2, taCenter},
                    {"h ", "", TSTRING, LUNG1, 2, taRightJustify},
                    {"N ", "", TSTRING, FORZA1, 2, taRightJustify},
                    {"u ", t("Spostamento nodo in corrispondenza del puntone", "Displacememt"), TSTRING, LUNG2, 4, taRightJustify},
                    {"Rt/ml ", t("Componenti reazione dir x e y a metro", "Props' reactions dir x and y at meter"), TSTRING,
                     FORZA1, 2, taRightJustify, 120}});
  Avvia(std::int32_t(FilePuntoni.size()));
  frmRisultatiPuntoni.Set(this);
}

std::string TfrmRisultatiPuntoni::TitoloGruppo(bool selezione) const {
  // The leading :: picks the free lookup function; without it the name would mean the member
  // Elemento, the index of the selected row.
  const cFilePuntoni* p = ::Elemento(FilePuntoni, Elemento);
  std::string t = Text({" Puntone ", " Prop "});
  // The selection form of the title drops the leading blank of the caption.
  if (selezione) t.erase(0, 1);
  return t + std::to_string(Elemento + 1) + " (y = " +
         (p ? Numero(p->Profondita(), LUNG1, 2) : std::string(kNonApplicabile)) + " " + UnitSymbol(LUNG1) + ") ";
}

void TfrmRisultatiPuntoni::CellaElemento(int c, int r, QVariant& v) const {
  const cFilePuntoni* p = ::Elemento(FilePuntoni, r - 1);
  if (!p) return;
  const double* n = SforzoMassimo(*p);
  // Per metre of wall: a wall of no length in plan, or a row whose count no
  // recount vouches for, has none.
  const std::optional<std::int32_t> contati = PuntoniContati(*p);
  // This flag guards both dereferences and the division in the next line, and column 4 tests it
  // again so that the placeholder zero is not shown as a result.
  const bool perMetroCalcolabile = n && contati && Dimensioni.lunghezza > 0;
  // Force of one prop times the number of props, spread over the wall's length: 200 with 5 props
  // on 20 m gives 50 per metre.
  const double perMetro = perMetroCalcolabile ? *n * *contati / Dimensioni.lunghezza : 0;
  switch (c) {
    case 1: {
      const double profondita = p->Profondita();
      v = Cella(&profondita, LUNG1, 2);
      return;
    }
    // The count goes in as a number when it is known and as a text mark otherwise, so the cell's
    // type varies.
    case 2: v = contati ? QVariant(*contati) : Cella(kNonApplicabile); return;
    case 3: v = Cella(n, FORZA1, 0); return;
    case 4: v = Cella(perMetroCalcolabile ? &perMetro : nullptr, FORZA1, 0); return;
    case 5: v = Cella(&p->CaricoCritico, FORZA1, 0); return;
    case 6: v = Cella(&p->ValoreAggiuntivo, PRESS1, 2); return;
    default: return;
  }
}

// Row r stands for step r-1 of the prop row selected above. The excavation height belongs to the
// step and is shown whether or not the prop is in place.
void TfrmRisultatiPuntoni::CellaPasso(int c, int r, QVariant& v) const {
  const std::int32_t k = r - 1;
  const PASSO_ANALISI* passo = GetPasso(k);
  const cFilePuntoni* p = ::Elemento(FilePuntoni, Elemento);
  const bool inOpera = p && p->InOpera(k);
  switch (c) {
    case 1: v = r; return;
    case 2: v = Cella(passo ? &passo->AltezzaScavo : nullptr, LUNG1, 2); return;
    // Shown only for steps in which the prop stands, whatever number the list holds for the
    // others.
    case 3: v = Cella(p && inOpera ? ::Elemento(p->Sforzo, k) : nullptr, FORZA1, 0); return;
    case 4: v = Cella(p ? ::Elemento(p->Spostamento, k) : nullptr, LUNG2, 4); return;
    case 5: {
      // The force lookup also confirms that step k has a stored value before GetForza is asked for
      // its components. A wall of no length has no force per metre.
      if (!p || !inOpera || !::Elemento(p->Sforzo, k) || Dimensioni.lunghezza <= 0) {
        v = Cella(kNonApplicabile);
        return;
      }
      const cPoint2D f = p->GetForza(k);
      v = Cella(Numero(f.x, FORZA1, 0) + " * " + Numero(f.y, FORZA1, 0));
      return;
    }
    default: return;
  }
}
