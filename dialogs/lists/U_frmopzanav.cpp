/*
 * Edits the options of a check problem and also holds the command that chooses between this dialog
 * and the design one. Most rows write to OpzioniAnalisi or OpzioniAvanzate directly, but the two
 * failure boxes work on members of the form, because both are bits of the single field rottura.
 * The constructor splits the bits into the members before Build, and CloseQuery joins them again.
 * ComandoOpzioniAnalisi registers both records before either dialog is made.
 */
#include "dialogs/lists/U_frmopzanav.h"

#include "app/Comandi.h"
#include "dialogs/input/U_frmavanzate.h"
#include "dialogs/lists/U_frmopzanap.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"

namespace {

constexpr int kHelp = 503;

bool Ntc2018() { return Lavoro.normativa == NORMATIVA_NTC2018; }
bool ModuloNoto() { return Lavoro.winklerNota != 0; }
// The binomial formula counts only while the modulus is a known datum. If winklerNota is 0 the
// result is false even when moduloReazione is still 1 from an earlier choice.
bool Binomia() { return ModuloNoto() && OpzioniAvanzate.moduloReazione == 1; }

// One of the A, B and n coefficients. It has no limits of its own and is enabled through Binomia,
// so choosing "Da strato" disables all three but leaves their values in place.
FormRow Coefficiente(const char* name, const char* label, double* var) {
  return {.name = name, .label = {label}, .var = var, .unit = UDIM, .enabled = Binomia, .group = "GbRigidezza"};
}

}  // namespace

// The two members must hold their values before Build, which receives their addresses for the
// check boxes. They are reduced to 1 or 0 instead of the masked bit, so both boxes work with the
// same plain flag whatever bit they stand for.
TfrmOpzAnaV::TfrmOpzAnaV(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzAnaV",
                      .caption = {"Opzioni di analisi", "Analysys options"},
                      .help = kHelp,
                      .groups = {{"GbRottura", {" Rottura del terreno ", "Soil failure"}},
                                 {"GbRigidezza", {" Rigidezza terreno ", "Soil stiffness"}, "", 1}}}),
      passiva_((OpzioniAnalisi.rottura & ROTTURA_PRESSIONE_PASSIVA) ? 1 : 0),
      spostamento_((OpzioniAnalisi.rottura & ROTTURA_SPOSTAMENTO_LIMITE) ? 1 : 0) {
  OPZIONI_ANALISI& o = OpzioniAnalisi;
  OPZIONI_AVANZATE& a = OpzioniAvanzate;
  std::vector<FormRow> rows = {
      {.name = "RgTipoAnalisi", .kind = kRadioRow, .label = {" TIPO ANALISI "}, .var = &o.tipoAnalisi,
       .items = {{"Combinazioni", "Fasi di scavo"}}, .columns = 2},
  };
  // The shared rows go between the type of analysis and the rows of this dialog, hence the three
  // separate steps in filling the list.
  for (FormRow& row : RigheSismaA2M2()) rows.push_back(std::move(row));
  std::vector<FormRow> altre = {
      {.name = "CbPassiva", .kind = kCheckRow, .label = {"Pressione passiva", "Soil passive pressure"},
       .var = &passiva_, .group = "GbRottura"},
      {.name = "CbSpostamento", .kind = kCheckRow, .label = {"Spostamento limite", "Limit displacement"},
       .var = &spostamento_, .group = "GbRottura"},
      {.name = "EdSpostamentoLimite", .label = {"Spostamento limite molle", " "}, .var = &o.spostamentoLimite,
       .unit = LUNG2, .enabled = [this] { return spostamento_ != 0; }, .group = "GbRottura"},
      {.name = "RgModulo", .kind = kRadioRow,
       .label = {" Modulo di reazione orizzontale [Kg/cmq/cm] ", " Horizontal Winkler constant [kg/cmq/cm] "},
       .var = &a.moduloReazione,
       .items = {{"Da strato", "Formula binomia (K = A+B*z^n)"}, {"From layer", "Binomial formula (K = A+B*z^n)"}},
       .enabled = ModuloNoto, .group = "GbRigidezza"},
      Coefficiente("EdA", "A=", &o.kA),
      Coefficiente("EdB", "B=", &o.kB),
      Coefficiente("EdN", "n=", &o.kN),
      {.name = "CbRiduzione", .kind = kCheckRow,
       .label = {"Riduzione rigidezza molle fuori terra", "Reduction stiffness spings"}, .var = &a.riduzioneMolle,
       .group = "GbRigidezza"},
      {.name = "EdFattoreRiduzione", .label = {"Fattore di riduzione", "Reduction factor"}, .var = &a.fattoreRiduzione,
       .unit = UDIM, .max = 10, .enabled = [] { return OpzioniAvanzate.riduzioneMolle != 0; },
       .group = "GbRigidezza"},
      {.name = "CbRiduzioneValle", .kind = kCheckRow,
       .label = {"Applica diminuzione quota valle secondo NTC2018 - par 6.5.2.2"}, .var = &o.riduzioneValle,
       .enabled = Ntc2018},
      {.name = "BtAvanzate", .kind = kButtonRow, .label = {"Avanzate >>", "Other/advanced >>"},
       .handler = [this] { ApriAvanzate(this); }},
  };
  for (FormRow& row : altre) rows.push_back(std::move(row));
  Build(std::move(rows));
}

// Writes the failure flags and then asks for confirmation if the passive pressure limit is off. A
// No returns false with the flags already written; the next attempt builds them again from the
// boxes.
bool TfrmOpzAnaV::CloseQuery() {
  // The field is composed from nothing, not updated, so a bit left from before cannot survive.
  // With passiva_ = 1 and spostamento_ = 0 the result is ROTTURA_PRESSIONE_PASSIVA alone; with
  // both at 0 it is 0.
  OpzioniAnalisi.rottura =
      (passiva_ ? ROTTURA_PRESSIONE_PASSIVA : 0) | (spostamento_ ? ROTTURA_SPOSTAMENTO_LIMITE : 0);
  if (passiva_) return true;
  return MsgBox("Attenzione!! Il modello di rottura del terreno impostato potrebbe non essere realistico.\nContinuare? ",
                MB_YESNO | MB_ICONQUESTION, "Check dati") == IDYES;
}

// Both records are kept whichever dialog opens, because the check dialog also edits
// OpzioniAvanzate, from its own rows and behind its "Avanzate" button. On acceptance the function
// reports all kinds of change without comparing values.
int ComandoOpzioniAnalisi(QWidget* mainWindow) {
  TKeptRecords kept;
  kept.Keep(OpzioniAnalisi).Keep(OpzioniAvanzate);
  return ComandoConCopia(
      kept,
      [mainWindow]() -> QDialog* {
        // The two branches return different classes, so the lambda has to state QDialog* as its
        // return type.
        if (Lavoro.tipoProblema == PROBLEMA_PROGETTO) return new TfrmOpzAnaP(mainWindow);
        return new TfrmOpzAnaV(mainWindow);
      },
      [] { return kDataChangeAll; });
}
