/*
 * Edits the options of the structural-check chapter and the list of wall ordinates for M-N
 * diagrams. The checks are bound straight to Relazione, and several are enabled according to the
 * verification method, the presence of a wall and the structure type. The grid works on
 * Relazione.SezioniMN through two callbacks, one to fill a cell and one to store an edited value.
 * Add and delete change the list first and then call Aggiorna, which brings the grid back into
 * step with it.
 */
#include "report/ui/U_frmopzrelverifiche.h"

#include <algorithm>

#include "controls/ColonneGriglia.h"
#include "controls/Zugrid.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"

namespace {

constexpr int kAiutoOpzVerifiche = 803;
// Data columns and rows count from 1, so grid row n shows SezioniMN[n - 1].
constexpr int kColonnaNumero = 1;
constexpr int kColonnaQuota = 2;
constexpr double kPrimaQuota = -0.2;   // m, the first ordinate of an empty list
constexpr double kPassoQuota = 0.1;    // m, between added ordinates
constexpr std::int32_t kStatiLimite = 2;

bool StatiLimite() { return MetodoVerifica.metodo == kStatiLimite; }
bool ConMuro() { return Tipologia.muro != 0; }
// Cracking needs the limit-state method and a suitable type: piles, diaphragm and T sections
// qualify by themselves, micropiles only together with a wall.
bool Fessurazione() {
  const std::int32_t t = Tipologia.tipo;
  const bool calcestruzzo = t == PARATIA_PALI || t == PARATIA_SETTO || t == PARATIA_T;
  return StatiLimite() && (calcestruzzo || (t == PARATIA_MICROPALI && ConMuro()));
}
// Follows the DiagrammaMNMuro check of this same form, so the grid and its two buttons are enabled
// only while that diagram is asked for.
bool SezioniMuro() { return ConMuro() && StatiLimite() && Relazione.DiagrammaMNMuro != 0; }

FormSpec SpecOpzRelVerifiche() {
  return {.name = "frmOpzRelVerifiche",
          .caption = {"Opzioni verifiche strutturali", "Reinforcement verification options"},
          .help = kAiutoOpzVerifiche,
          .groups = {{"GroupBox3", {" Stampa verifiche per ... ", " Print verification for ..."}},
                     {"GroupBox4", {" Verifiche strutturali ... ", " Reinforcement verification ..."}},
                     {"GroupBox2", {" Specifiche muro ", " Wall"}},
                     {"GroupBox1", {" Sezioni diagramma M-N ", " Domain sections "}},
                     {"gbSez", {" Verifiche sezioni paratia ", "Piles verifications"}}}};
}

FormRow CasellaVerifiche(const char* nome, Texts testo, std::int32_t* var, const char* gruppo,
                std::function<bool()> attiva = {}) {
  return {.name = nome, .kind = kCheckRow, .label = std::move(testo), .var = var, .tipomsg = 0,
          .enabled = std::move(attiva), .group = gruppo};
}

}  // namespace

TfrmOpzRelVerifiche::TfrmOpzRelVerifiche(QWidget* owner) : TZUForm(owner, SpecOpzRelVerifiche()) {
  cRelazione& r = Relazione;
  // Curb results are barred in one case only: a wall with no anchors. Bending, shear, cracking and
  // both M-N diagrams need limit states; the stress check has no condition.
  Build({
      CasellaVerifiche("ZUCheck1", {"Combinazioni/Fasi", "Combinations/phases"}, &r.VerificheCombinazioni, "GroupBox3"),
      CasellaVerifiche("ZUCheck3", {"Inviluppo", "Envelope"}, &r.VerificheInviluppo, "GroupBox3"),
      CasellaVerifiche("ZUCheck11", {"Flessione", "Bending"}, &r.Flessione, "GroupBox4", StatiLimite),
      CasellaVerifiche("ZUCheck12", {"Taglio", "Shear"}, &r.Taglio, "GroupBox4", StatiLimite),
      CasellaVerifiche("ZUCheck13", {"Tensioni", "Stress"}, &r.Tensioni, "GroupBox4"),
      CasellaVerifiche("ZUCheck10", {"Fessurazione", "Cracking"}, &r.Fessurazione, "GroupBox4", Fessurazione),
      CasellaVerifiche("ZUCheck4", {"Stampa diagramma M-N", "Print diagram M-N"}, &r.DiagrammaMNMuro, "GroupBox2",
              [] { return ConMuro() && StatiLimite(); }),
      {.name = "ZUGrid1", .kind = kGridRow, .enabled = SezioniMuro, .group = "GroupBox1"},
      {.name = "btAggiungi", .kind = kButtonRow, .label = {"Aggiungi", ""}, .handler = [this] { btAggiungiClick(); },
       .enabled = SezioniMuro, .group = "GroupBox1"},
      {.name = "btElimina", .kind = kButtonRow, .label = {"Elimina", ""}, .handler = [this] { btEliminaClick(); },
       .enabled = SezioniMuro, .group = "GroupBox1"},
      CasellaVerifiche("ZUCheck5", {"Stampa diagramma M-N", "Print domain sections diagram M-N"}, &r.DiagrammaMNParatia,
              "gbSez",
              [] {
                return StatiLimite() && Tipologia.tipo != PARATIA_ACCIAIO && Tipologia.tipo != PARATIA_GENERICA;
              }),
      CasellaVerifiche("ZUCheck2", {"Risultati cordolo/i", "Curb results"}, &r.RisultatiCordoli, "gbSez",
              [] { return !(ConMuro() && FileTiranti.Count() == 0); }),
  });
  grid_ = Grid("ZUGrid1");
  grid_->SetWidthCol0(20);
  grid_->setMinimumHeight(150);
  // A typed ordinate is limited to the wall: with a height of 3 m the column's range is -3 to 0.
  // The number column cannot be edited.
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"n°"}, .tipoDato = TINT, .allineamento = taLeftJustify, .modificabile = false,
                     .larghezza = 30},
                    {.intestazione = {"y "}, .unita = LUNG1, .min = -Muro.altezza, .max = 0,
                     .allineamento = taLeftJustify, .larghezza = 64}});
  grid_->SetFont("Arial", 9, 9, clBlack, clBlack);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string&) { ZUGrid1EndCellEdit(col, row); };
  grid_->SetDataRowCount(r.SezioniMN.Count());
}

void TfrmOpzRelVerifiche::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  // Row 0 and rows past the last ordinate have no element, so value is left as it came.
  if (row < 1 || row > Relazione.SezioniMN.Count()) return;
  if (col == kColonnaNumero) value = row;
  if (col == kColonnaQuota) value = Relazione.SezioniMN[row - 1];
}

void TfrmOpzRelVerifiche::ZUGrid1EndCellEdit(int col, int row) {
  if (col != kColonnaQuota || row < 1 || row > Relazione.SezioniMN.Count()) return;
  grid_->GetDataCol(col, &Relazione.SezioniMN[row - 1]);
}

void TfrmOpzRelVerifiche::btAggiungiClick() {
  Lista<double>& s = Relazione.SezioniMN;
  // From a last ordinate of -2.95 and a 3 m wall, -3.05 is raised to -3. The next press gets -3.1,
  // again raised to -3, which AddUnique does not add twice. The empty test also keeps Last from
  // being called on an empty list.
  const double candidata = s.IsEmpty() ? kPrimaQuota : s.Last() - kPassoQuota;
  s.AddUnique(std::max(candidata, -Muro.altezza));
  Aggiorna();
}

void TfrmOpzRelVerifiche::btEliminaClick() {
  Lista<double>& s = Relazione.SezioniMN;
  if (s.IsEmpty()) return;
  const int riga = grid_->CurrentDataRow();
  // The current row is checked against the list before it becomes an index: row 3 deletes element
  // 2.
  if (riga >= 1 && riga <= s.Count()) s.Delete(riga - 1);
  Aggiorna();
}

void TfrmOpzRelVerifiche::Aggiorna() {
  // The count goes first, so that the refresh works on the rows the list now has.
  grid_->SetDataRowCount(Relazione.SezioniMN.Count());
  grid_->RefreshData();
}
