/*
 * Shows one checkable item per stored step and the options that set how dense the tables are. Row
 * k of the list widget stands for flag k of Relazione.Combinazioni from construction to closing. A
 * click on an item changes only the screen; FormClose copies the checks into the flags, while
 * Imposta writes both.
 */
#include "report/ui/U_frmopzcomb.h"

#include <QListWidget>
#include <string>

#include "model/Dati2.h"
#include "model/Risultati.h"
#include "model/OpzioniAnalisi.h"

namespace {

constexpr int kAiutoOpzComb = 803;

FormSpec SpecOpzComb() {
  return {.name = "frmOpzComb", .caption = {"Opzioni", "Options"}, .help = kAiutoOpzComb};
}

// The step labels stay Italian whatever the interface language.
std::string EtichettaPasso(int passo) {
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  // passo counts from 0 and the label from 1: flag 0 reads "Fase n° 1" or "Combinazione n° 1".
  return (fasi ? "Fase n° " : "Combinazione n° ") + std::to_string(passo + 1);
}

}  // namespace

TfrmOpzComb::TfrmOpzComb(QWidget* owner) : TZUForm(owner, SpecOpzComb()) {
  cRelazione& r = Relazione;
  Build({
      {.name = "LbComb", .kind = kCustomRow,
       .make = [this](QWidget* parent) {
         lista_ = new QListWidget(parent);
         for (int k = 0; k < Relazione.Combinazioni.Count(); ++k) {
           // Giving lista_ as the parent appends the item, which keeps row k on flag k.
           auto* voce = new QListWidgetItem(QString::fromStdString(EtichettaPasso(k)), lista_);
           voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
           voce->setCheckState(Relazione.Combinazioni[k] ? Qt::Checked : Qt::Unchecked);
         }
         return lista_;
       }},
      {.name = "btSelAll", .kind = kButtonRow, .label = {"Seleziona tutte", "Select all"},
       .handler = [this] { Imposta(1); }},
      {.name = "btDesAll", .kind = kButtonRow, .label = {"Deseleziona tutte", "Deselect all"},
       .handler = [this] { Imposta(0); }},
      {.name = "ZUCheck11", .kind = kCheckRow,
       .label = {"Valori massimi e minimi (per sollecitazioni, spostamenti e verifiche)", "Maximum and minimum values"},
       .var = &r.ValoriMaxMin, .tipomsg = 0},
      {.name = "ZUCheck13", .kind = kCheckRow, .label = {"Stampa valori nodali", "Print nodal values"},
       .var = &r.ValoriNodali, .tipomsg = 0},
      {.name = "RadioG2", .kind = kRadioRow, .label = {"", ""}, .var = &r.SezioneOgni,
       .items = {{"Tutti i valori nodali", "Una sezione ogni"}, {"All nodal values", "One section on "}},
       .columns = 2, .enabled = [] { return Relazione.ValoriNodali != 0; }},
      {.name = "ZUEdit2", .label = {"", ""}, .var = &r.PassoSezioni, .unit = UDIM, .decimals = 0, .min = 1,
       .max = 63, .tipomsg = 0, .enabled = [] { return Relazione.ValoriNodali != 0; }},
  });
}

void TfrmOpzComb::Imposta(int valore) {
  Lista<int>& c = Relazione.Combinazioni;
  for (int k = 0; k < c.Count(); ++k) {
    c[k] = valore;
    // The screen must change too, or FormClose would copy the old checks back over the new flags.
    // item(k) is null when the widget has fewer rows.
    if (QListWidgetItem* voce = lista_->item(k)) voce->setCheckState(valore ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmOpzComb::FormClose() {
  Lista<int>& c = Relazione.Combinazioni;
  // The loop stops at the shorter of flags and rows, so neither is indexed past its end.
  for (int k = 0; k < c.Count() && k < lista_->count(); ++k)
    c[k] = lista_->item(k)->checkState() == Qt::Checked ? 1 : 0;
}
