#pragma once
// "Definizione fasi": the excavation-phase sequence, edited operation by
// operation (each in its operation dialog), shifted in time, emptied or
// generated from the supports, and confirmed with its checks, its
// renumbering and the rebuild of the phase profiles. It edits the live
// sequence; its command (ComandoFasi) keeps the sequence and the phase
// profiles and puts both back when it is cancelled. The current row goes
// with the operation added or edited, wherever the sort by phase puts it.
// Messages are Italian only.

#include <cstdint>
#include <vector>

#include "controls/Zu_form.h"
#include "model/U_gestionefasi.h"

class QLabel;
class QListWidget;
class QMenuBar;
class ZUGrid;

// The action last chosen in the dialog ("Azione"), kept from one opening to
// the next for the program's run.
extern std::int32_t AzioneFasi;

class TfrmDefFasi : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmDefFasi(QWidget* owner);

  // The working operation, into which an added or modified operation is
  // edited before it enters the sequence.
  const REC_FASE& OperazioneDiLavoro() const { return lavoro_; }
  // Whether the sequence differs from the one the dialog opened on: an
  // editing that ends as it began is no change.
  bool Modificato() const;

 protected:
  bool CloseQuery() override;
  void FormClose() override;

 private:
  void CreaMenu();
  void AggiornaAzioni();
  bool EditOperazione(bool modifica);
  void BtaggiungifaseClick();
  void BtcancellafaseClick();
  void BtModificafaseClick();
  void Button4Click();
  void Generazioneautomatica1Click();
  void CancellaFasi1Click();
  void ZUGrid1ButtonClick(int row);
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void RefreshGriglia();
  // The current row on operation `indice` (from 0), where an edit or an
  // addition and the sort by phase put it; nothing for -1.
  void Scegli(int indice);
  void AggiornaNumeroFasi();
  // The operation of the grid's current row, -1 without one.
  int OperazioneCorrente() const;
  int Oggetto() const;

  REC_FASE lavoro_;
  // The sequence as the dialog found it, in its stored form.
  std::vector<std::uint8_t> iniziali_;
  bool aggiungiAbilitato_ = true;
  QListWidget* lbOggetti_ = nullptr;
  ZUGrid* grid_ = nullptr;
  QMenuBar* menu_ = nullptr;
};

// The main window's "Definizione Fasi": keeps the sequence and the phase
// profiles, runs the dialog, puts both back when it is cancelled; accepted,
// reloads the graphic input window and, when the sequence changed, drops the
// water loads and announces the change (31). Returns the modal result.
int ComandoFasi(QWidget* owner);
