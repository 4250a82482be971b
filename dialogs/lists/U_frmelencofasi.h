#pragma once
// "Elenco fasi di scavo di calcolo": the phase operations, read-only, with
// under the 2008 and 2018 code editions the analysis kinds the phases will
// be analysed under, and the number of calculation phases that gives. A
// double click shows the operation's phase in the phase-profile preview,
// which then follows the current row.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class QLabel;

class TfrmElencoFasi : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoFasi(QWidget* owner);

  // Columns, panel and count line for the code edition and switches now.
  void RefreshElenco();
  void Aggiorna() override { RefreshElenco(); }

  void ZUGrid1DblClick();

 protected:
  int Righe() const override;
  // The row shows its place: the operation is told by what the user set of
  // it, not by what follows from the operations before it.
  std::vector<std::uint8_t> Identita(int row) const override;
  // The phase-profile preview shows the phase of the operation chosen, its
  // number changed or not.
  void Seguita() override;
  void FormClose() override;

 private:
  enum Colonna { kNumero = 1, kOperazione, kFase, kEsercizio, kA1M1, kA2M2 };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid1RowChanged(int nuova);
  // The phase of operation row `row` (from 1), or -1.
  static int FaseRiga(int row);

  QLabel* attive_[3] = {};
  QLabel* conta_ = nullptr;
};

extern TSingleWindow<TfrmElencoFasi> frmElencoFasi;
