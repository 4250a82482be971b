#pragma once
// The editor of the base load combinations: combinations defined by hand
// (conditions with coefficients, static or seismic) or generated from the
// load conditions, and the generation of the calculation combinations the
// analysis runs from them. It edits the live model and has no cancel: it
// closes only through "Chiudi" or "Genera combinazioni di calcolo", asking
// before it leaves calculation combinations that no longer follow the base
// ones. What the editing did is announced once as it closes (6: modified
// and analysis gone; 31 after a coefficient), and only when the
// combinations differ from those it opened on. "Elimina tutte" asks first.
// An act that changes the calculation combinations (the generation, "Elimina
// tutte", the closing's deletion) asks, while the editor is open, whether
// the stored results that read them may go; No leaves the act undone and
// the editor open. The base combinations are read by no stored result.
// Italian only.

#include <cstdint>
#include <functional>
#include <vector>

#include "controls/Zu_form.h"
#include "model/U_defcombinazioni.h"

class QListWidget;

// The generation options dialog on `opzioni`, opened on its page of the
// base (`pagina` 0) or of the calculation combinations (1); its modal
// result. What it changes stays in the record whatever the result.
using DialogoOpzioniGenerazione = std::function<int(QWidget* owner, OPZIONI_GENERAZIONE& opzioni, int pagina)>;
// Installs the options dialog; until one is, generation takes the options
// as they stand.
void SetDialogoOpzioniGenerazione(DialogoOpzioniGenerazione dialogo);

class TfrmCombinazioni2 : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmCombinazioni2(QWidget* owner);

  // The base combination shown below, from 0; -1 for none.
  int Corrente() const { return corrente_; }

 protected:
  // Esc is "Chiudi".
  void reject() override;

 private:
  void BtNuovaClick();
  void BtEliminaClick();
  void BtDelAllClick();
  // Every base and calculation combination ("Elimina tutte", once asked).
  void EliminaTutte();
  void BtAddCondClick();
  void BtDelCondClick();
  void BtGeneraClick();
  // "Genera combinazioni di calcolo": true when they were generated.
  bool GeneraCalcolo();
  void Chiudi(int risultato);
  // Whether the editor may close, asking about calculation combinations
  // that no longer follow the base ones.
  bool ChiusuraConsentita();
  // The closing's deletion of the calculation combinations: false when the
  // user kept what would go with them.
  bool CalcoloCancellato();

  // Notes what an operation changed, to announce as the editor closes.
  void Modificato(int kinds);
  void Seleziona(int corrente);
  void Aggiorna();
  void Base1CellLoaded(int col, int row, QVariant& value) const;
  void Base1EndCellEdit(int col, int row, const std::string& value);
  void Termini2CellLoaded(int col, int row, QVariant& value) const;
  void Termini2EndCellEdit(int col, int row, const std::string& value);
  cCOMBINAZIONE* Combinazione() const;

  OPZIONI_GENERAZIONE opzioni_;
  int corrente_ = -1;
  // The change kinds of the operations done.
  int modifiche_ = 0;
  // The combinations as the editor opened on them, and the base ones as the
  // calculation ones last followed them.
  std::vector<std::uint8_t> iniziali_;
  std::vector<std::uint8_t> baseGenerata_;
  ZUGrid* grid1_ = nullptr;
  ZUGrid* grid2_ = nullptr;
  QListWidget* condizioni_ = nullptr;
};

// The command "Definizione combinazioni": the editor runs on the conditions
// as they are, those without loads too (opening it deletes nothing);
// `elencoCalcolo`, when given, runs after it when calculation combinations
// exist (their list window). Returns the editor's modal result.
int ComandoCombinazioni(QWidget* owner, const std::function<void()>& elencoCalcolo = {});
