#include "dialogs/lists/U_frmelencocondizioni.h"

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmcondizione.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/CarichiCondizioni.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "model/U_gestionefasi.h"
#include "platform/DataChange.h"

TSingleWindow<TfrmElencoCondizioni> frmElencoCondizioni;

namespace {

std::string TestoTipoCondizione(const CONDIZIONE& c) {
  std::string testo = c.GetTipoLabel(1);
  if (c.IsVariabile())
    testo += "  -  " + FormatInUnit(c.psi0, UDIM, 2) + "  " + FormatInUnit(c.psi1, UDIM, 2) + "  " +
             FormatInUnit(c.psi2, UDIM, 2);
  return testo;
}

// The question before condition `nome` goes with its loads, naming what
// goes with them.
std::string DomandaEliminazione(const std::string& nome, bool combinazioni) {
  if (!combinazioni)
    return InLingua("Eliminare " + nome + "? I carichi della condizione saranno cancellati.",
                    "Delete " + nome + "? Its loads will be deleted.");
  return InLingua("Eliminare " + nome + "? I carichi della condizione e le combinazioni di carico saranno cancellati.",
                  "Delete " + nome + "? Its loads and the load combinations will be deleted.");
}

}  // namespace

TfrmElencoCondizioni::TfrmElencoCondizioni(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoCondizioni", .caption = {"Elenco Condizioni", "Load cases list"}, .help = 315,
                  .size = QSize(680, 300)},
                 {
                     Pulsante("Button3", {"Modifica", "Edit"}, [this] { Button3Click(); }),
                     Pulsante("Button1", {"Elimina", "Delete"}, [this] { Button1Click(); }),
                 }) {
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N° ", "N° "}, .tipoDato = TINT, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 35},
                    {.intestazione = {"Nome", "Name"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 160},
                    {.intestazione = {"Tipo", "Type"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 230},
                    {.intestazione = {"Nr. carichi", "Nr. loads"}, .tipoDato = TINT, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 70}});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { Button3Click(); };
  Aggiorna();
}

int TfrmElencoCondizioni::Righe() const { return NumeroCondizioni(); }

std::vector<std::uint8_t> TfrmElencoCondizioni::Identita(int row) const {
  if (row < 1 || row > NumeroCondizioni()) return {};
  return StoredForm(Condizioni[std::size_t(row - 1)]);
}

void TfrmElencoCondizioni::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > NumeroCondizioni()) return;
  const CONDIZIONE& c = Condizioni[std::size_t(row - 1)];
  switch (col) {
    case kNumero: value = row; break;
    case kNome: value = QString::fromStdString(c.GetLabel(0, 1)); break;
    case kTipo: value = QString::fromStdString(TestoTipoCondizione(c)); break;
    case kCarichi: value = CountCarichiCondizione(row - 1); break;
    default: break;
  }
}

// A new name alone marks the project modified; what the analysis reads
// throws the results away and asks for a look at the combinations.
void TfrmElencoCondizioni::Button3Click() {
  const int i = Selezionato(NumeroCondizioni());
  if (i < 0) return;
  CONDIZIONE copia = Condizioni[std::size_t(i)];
  bool analisi = false;
  const int esito = CambioConfermato([&] {
    const auto scrive = [&] {
      if (i < NumeroCondizioni()) Condizioni[std::size_t(i)] = copia;
    };
    bool tabella = false;
    if (ModificaCondizione(this, i, &copia, scrive, &tabella) == mrCancel) return int(mrCancel);
    if (i >= NumeroCondizioni()) return int(mrOk);
    if (copia == Condizioni[std::size_t(i)]) {
      if (tabella) SendChanged(MSG_DATACNG);
      return int(mrOk);
    }
    analisi = !copia.IsEqual(Condizioni[std::size_t(i)]);
    Condizioni[std::size_t(i)] = copia;
    Aggiorna();
    SendChanged(analisi ? kDataChangeAll : MSG_DATACNG);
    return int(mrOk);
  });
  if (esito != mrCancel && analisi && Lavoro.nCombinazioni > 0) MsgOk("Controllare le combinazioni presenti.", "");
}

// Every combination goes with a condition that holds loads, and the loads
// with it: none comes back, so Enter keeps them. A condition without loads
// put nothing in any combination: its terms go and the combinations stay,
// the later conditions' terms renumbered, as "Definizione combinazioni"
// does with every empty condition. The question names only what exists,
// and comes after the phases' question, which names only the phase
// operations.
bool TfrmElencoCondizioni::ConfermaCarichiCombinazioni(int i) const {
  const bool carichi = CountCarichiCondizione(i) > 0;
  const bool combinazioni = carichi && (Lavoro.nCombinazioni > 0 || Lavoro.nCombinazioniBase > 0);
  if (!carichi) return true;
  return MsgBox(DomandaEliminazione(NomeElementoFasi(FASE_CARICO, i), combinazioni),
                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                Text({"Cancellazione condizione", "Delete load case"})) == IDYES;
}

// DeleteCondizione removes the condition's loads, phase operations and
// combination terms and moves the later conditions' references down, once.
// A condition without loads changes nothing the analysis computed: its
// stored results stay.
void TfrmElencoCondizioni::Button1Click() {
  const int i = Selezionato(NumeroCondizioni());
  if (i < 0) return;
  if (!ConfermaEliminazione(FASE_CARICO, i) || !ConfermaCarichiCombinazioni(i)) return;
  const bool carichi = CountCarichiCondizione(i) > 0;
  EliminaComeCambio(i, [this, i, carichi] {
    DeleteCondizione(i, 0);
    if (carichi) {
      FreeCombinazioni(Combinazioni, Lavoro.nCombinazioni);
      FreeCombinazioni(CombinazioniBase, Lavoro.nCombinazioniBase);
    }
    Aggiorna();
    SendAllChanged();
  });
}
