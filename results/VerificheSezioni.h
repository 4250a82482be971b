#pragma once
// The body shared by the two section-check windows (the wall's and the stem
// wall's): four tabs of grids (bending, shear, shear by the 1996 rules,
// stresses), the bar with "<<", ">>", "INV", the step caption and the
// remark label, and the panel of the design stress limits.
//
// The window keeps the shown step (or -1 with the envelope kind) and a
// working copy of the materials with the step's limits; the grids read the
// stored check records on every paint. An envelope over a single stored step
// shows that step: its envelope rows are never filled.

#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/Zu_form.h"
#include "model/Materiali.h"
#include "model/Verificasezione.h"
#include "results/RisultatiComuni.h"

class DisegnaArmature;
class QGroupBox;
class QLabel;
class QPushButton;
class ZUGrid;
struct SOLLECITAZIONI_NODO;
struct VERIFICA_SEZIONE;

// Kinds of envelope: none, ultimate checks, service checks.
enum InviluppoVerifiche : std::int32_t { kNessunInviluppo = 0, kInviluppoSLU = 1, kInviluppoSLE = 2 };

// What one row of a grid reads: the check record, stored or made for the
// row, and the stress resultants it was computed from. Verifica() is null
// when there is no record; it points into the row while one was made, so
// the row must outlive what reads it.
struct RigaVerifica {
  const VERIFICA_SEZIONE* registrata = nullptr;
  std::optional<VERIFICA_SEZIONE> fatta;
  const SOLLECITAZIONI_NODO* sollecitazioni = nullptr;

  const VERIFICA_SEZIONE* Verifica() const { return fatta ? &*fatta : registrata; }
};

class TVerificheSezioni : public TZUForm {
  Q_OBJECT
 public:
  // The step shown, -1 for an envelope.
  std::int32_t Passo = 0;
  std::int32_t Inviluppo = kNessunInviluppo;
  // The materials with the limits of the shown step.
  MATERIALI Materiali{};
  // The graphics window's reinforcement drawing; the grids do not read it.
  DisegnaArmature* Armature = nullptr;

  // Shows step `passo`, or with -1 envelope `inviluppo` (1 or 2).
  void SetPasso(std::int32_t passo, std::int32_t inviluppo);
  // The check kind of the shown step or envelope (VERIFICA_TENSIONI,
  // VERIFICA_ULTIMA, or neither).
  int TipoVerifica() const { return tipo_; }
  virtual void btPrecClick() = 0;
  virtual void btSuccClick() = 0;
  // The graphics window's envelope button, when it is open.
  void btInvClick();

  enum Scheda { kFlessione = 0, kTaglio = 1, kTaglio96 = 2, kTensioni = 3 };
  // The grids by tab: ZUGrid1, ZUGrid2, ZUGrid7, ZUGrid4.
  std::array<ZUGrid*, 4> griglie{};
  QPushButton* btPrec = nullptr;
  QPushButton* btSucc = nullptr;
  QPushButton* btInv = nullptr;
  QLabel* Panel2 = nullptr;  // the step caption
  QLabel* Label7 = nullptr;  // fcd or Wres
  QGroupBox* PanelTensioni = nullptr;
  QLabel* ValoreCls = nullptr;
  QLabel* ValoreFerro = nullptr;

 protected:
  // `muro` 1 for the stem wall (its materials and tabs).
  TVerificheSezioni(QWidget* owner, FormSpec forma, int muro, DisegnaArmature* armature);
  // The form of a check window: the four tabs, 720 wide, a tool window on top.
  static FormSpec Forma(std::string nome, Texts didascalia, int altezza);
  // A column of a check grid, and whether the checks fill it (the level
  // and the stress resultants they are not).
  struct ColonnaSezione {
    ColonnaRisultato colonna;
    bool verifica = false;
  };
  // The grids' columns: the row number; a level or stress resultant, and a
  // value the checks fill, each of `d` decimals in `u`.
  static ColonnaSezione NrVerifica();
  static ColonnaSezione Col(const std::string& h, TipoUnita u, int d, int larghezza, std::string hint = {});
  static ColonnaSezione ColVerifica(const std::string& h, TipoUnita u, int d, int larghezza);
  // Defines the columns of tab `scheda`'s grid.
  void DefinisciScheda(int scheda, const std::vector<ColonnaSezione>& colonne);

  // The records tab `scheda` shows at node `nodo` of the step, or of the
  // envelope (a model node): the stored envelope row, but for the checks of
  // the limit-state envelope, each read at the row's level from the step
  // that governs that check (the report's envelope tables' rule); nothing
  // where no step has a section there.
  // In the service envelope the stress tab's stresses come each from the
  // section that governs it (VerificaEsercizioAQuota), beside the stored
  // row's resultants.
  RigaVerifica Riga(int scheda, std::int32_t nodo) const;
  // Whether stress `campo` of `x` fails: over `limite` in a step, in the
  // envelope over its own step's limit (its ratio).
  bool TensioneFallita(const VERIFICA_SEZIONE& x, double VERIFICA_SEZIONE::*campo, double limite) const;
  // Whether the shown step is a service step (never for an envelope).
  bool PassoEsercizio() const;
  // Whether "Verifica armature" skips the shown step (never an envelope):
  // its records hold no check, so its check columns read kNonApplicabile
  // and no limit or remark is shown for it.
  bool PassoNonVerificato() const;
  // Whether the shown envelope is one no checked step fills (the service
  // envelope without service steps, the limit-state one under allowable
  // stresses): past the level every cell reads kNonApplicabile, the stress
  // resultants too, which would be another step's, and no remark is shown.
  bool InviluppoVuoto() const;
  // The grids' cells from column 2 (the row number is column 1): grid by
  // tab, column and 1-based row, the font already black.
  virtual void Cella(int scheda, int c, int r, QVariant& v) = 0;
  // Row counts for the shown step, labels and the step's caption (an
  // envelope's is "Inviluppo SLU" or "Inviluppo SLE").
  virtual void ImpostaRighe() = 0;
  virtual std::string Didascalia() const = 0;
  virtual void ImpostaPannelli() = 0;
  // Whether tab `scheda` applies to the wall type (the stem: always).
  virtual bool SchedaAmmessa(int /*scheda*/) const { return true; }
  // The check grids' fonts: Arial 8, headers bold maroon (after the columns).
  void StileVerifiche();
  // A safety factor's cell, red below the required factor.
  QVariant CellaFs(int scheda, int c, const VERIFICA_SEZIONE* x, double VERIFICA_SEZIONE::*fs);
  // Columns 4 on of the 1996 shear tab of a concrete section: Vcd, Vwd, Vrd
  // and the factor.
  QVariant CellaTaglio96(int c, const VERIFICA_SEZIONE* x);
  // Fills a stress label: "= " + the limit in PRESS1 + " " + the unit.
  static void ScriviLimite(QLabel* l, double limite);

  int muro_ = 0;

 private:
  void ImpostaSchede();
  // What the grid shows in column c of tab `scheda`: kNonApplicabile where
  // nothing was checked, else the window's own cell.
  void CellaScheda(int scheda, int c, int r, QVariant& v);
  int tipo_ = 0;
  // The service envelope's record at the level of model node `nodo`;
  // nothing where no stress is found.
  std::optional<VERIFICA_SEZIONE> RigaEsercizio(std::int32_t nodo) const;
  // Per tab, per 1-based column: filled by the checks.
  std::array<std::vector<bool>, 4> colonneVerifica_;
};

// A cell of a check value with two decimals; kNonApplicabile when the
// record is missing.
QVariant CellaVerifica(const VERIFICA_SEZIONE* v, double VERIFICA_SEZIONE::*campo, TipoUnita unita, int decimali);
