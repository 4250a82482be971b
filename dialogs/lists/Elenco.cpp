/*
 * Implements the common behaviour of the list windows: building the grid and button panel,
 * tracking the current item, and refreshing every open list. Each window enters a shared set when
 * built and leaves it when closed or destroyed. AggiornaAperti walks that set and calls Segui,
 * which redisplays through the virtual Aggiorna while TSeguiRiga keeps the row on its item, then
 * tells the subclass through Seguita.
 */
#include "dialogs/lists/Elenco.h"

#include <QPointer>

#include <algorithm>
#include <set>

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"

namespace {

std::set<TfrmElenco*>& Aperti() {
  static std::set<TfrmElenco*> aperti;
  return aperti;
}

}  // namespace

TfrmElenco::TfrmElenco(QWidget* owner, FormSpec forma, std::vector<FormRow> righe)
    : TZUForm(owner, [&forma] {
        // The kind is forced before the base class receives the form, whatever the subclass asked
        // for.
        forma.kind = kDataWindow;
        return std::move(forma);
      }()) {
  if (std::none_of(righe.begin(), righe.end(), [](const FormRow& r) { return r.kind == kGridRow; }))
    righe.insert(righe.begin(), FormRow{.name = "ZUGrid1", .kind = kGridRow});
  Build(std::move(righe));
  ProporzioniColonne(this, {6, 1});
  grid_ = Grid("ZUGrid1");
  FontElenco();
  // Identita is virtual: asked through the window, once it is built.
  segui_ = std::make_unique<TSeguiRiga>(grid_, [this](int row) { return Identita(row); });
  Aperti().insert(this);
  connect(this, &TZUForm::Closed, this, [this] { Aperti().erase(this); });
}

// Covers a window destroyed without the Closed signal; erasing one that has already left does
// nothing.
TfrmElenco::~TfrmElenco() { Aperti().erase(this); }

FormRow TfrmElenco::Pulsante(const char* nome, Texts testo, std::function<void()> azione,
                             std::function<bool()> abilitato) {
  return FormRow{.name = nome, .kind = kButtonRow, .label = std::move(testo), .handler = std::move(azione),
                 .enabled = std::move(abilitato), .column = 1};
}

void TfrmElenco::FontElenco() {
  grid_->SetFont("Arial", 8, 8, clBlack, clBlack);
}

int TfrmElenco::Selezionato(int conta) const {
  // Grid rows count from 1 and items from 0: row 3 of 5 items gives 2, but gives -1 once only 2
  // items remain.
  const int r = grid_ ? grid_->CurrentDataRow() : 0;
  return r >= 1 && r <= conta ? r - 1 : -1;
}

void TfrmElenco::Scegli(int indice) {
  if (indice < 0 || indice >= grid_->DataRowCount()) return;
  grid_->SetCurrentDataRow(indice + 1);
  Seguita();
}

std::vector<std::uint8_t> TfrmElenco::Identita(int) const { return {}; }

void TfrmElenco::Aggiorna() {
  grid_->SetDataRowCount(Righe());
  grid_->RefreshData();
  ApplyEnabling();
  // Must come last, so that what is remembered matches the rows just shown.
  segui_->Ricorda();
}

void TfrmElenco::EliminaComeCambio(int indice, const std::function<void()>& elimina) {
  const QPointer<TfrmElenco> finestra(this);
  const int esito = CambioConfermato([&elimina] {
    elimina();
    return int(mrOk);
  });
  // Only a declined deletion needs the list restored here. The guarded pointer matters because the
  // window may be gone by the time the question is answered.
  if (esito != mrCancel || !finestra) return;
  Aggiorna();
  Scegli(indice);
}

void TfrmElenco::Segui() {
  segui_->Segui([this] { Aggiorna(); });
  Seguita();
}

void TfrmElenco::AggiornaAperti() {
  // Over a copy, and only windows still open: a refresh must survive a list
  // opening or closing meanwhile.
  const std::set<TfrmElenco*> aperti = Aperti();
  for (TfrmElenco* f : aperti)
    if (Aperti().count(f)) f->Segui();
}

std::string Troncato(std::string nome, std::size_t caratteri) {
  std::size_t contati = 0;
  for (std::size_t i = 0; i < nome.size(); ++i) {
    // Continuation bytes belong to the character before.
    if ((static_cast<unsigned char>(nome[i]) & 0xC0) == 0x80) continue;
    // Cuts only where a new character starts, so none is split: "però" cut to 3 becomes "per",
    // while cut to 4 it keeps all 5 of its bytes.
    if (contati++ == caratteri) {
      nome.resize(i);
      break;
    }
  }
  return nome;
}
