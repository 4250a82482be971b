/*
 * Ties the option commands and drawing dialogs to the global records they edit. Before such a
 * dialog opens, the records it may change are kept in a TKeptRecords, so that a cancelled dialog
 * can put them back and an accepted one can announce the change with the right flags. Opzione,
 * OpzioneSLE and DisegnoConCopia are the three forms of this pattern. Commands with more to do
 * call their own Comando function, and the program and file-reading switches run without a kept
 * copy.
 */
#include "dialogs/lists/ComandiOpzioni.h"

#include <QDialog>
#include <memory>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/Main.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmnuovo.h"
#include "dialogs/lists/U_frmnormativa.h"
#include "dialogs/lists/U_frmopzanafasi.h"
#include "dialogs/lists/U_frmopzanav.h"
#include "dialogs/lists/U_frmopzarm.h"
#include "dialogs/lists/U_frmopzgenerazione.h"
#include "dialogs/lists/U_frmopzportanza.h"
#include "dialogs/lists/U_frmopzprgarm.h"
#include "dialogs/lists/U_frmopzquote.h"
#include "dialogs/lists/U_frmopzreadfile.h"
#include "dialogs/lists/U_frmopzsisma.h"
#include "dialogs/lists/U_frmopzspinta.h"
#include "dialogs/lists/U_frmopzstab.h"
#include "dialogs/lists/U_frmopzvis.h"
#include "dialogs/lists/U_frmoption.h"
#include "dialogs/lists/U_frmquotaarm.h"
#include "dialogs/lists/U_frmquotacarprof.h"
#include "dialogs/lists/U_frmscaladia.h"
#include "dialogs/lists/U_frmverificasle.h"
#include "dialogs/lists/U_frmverificheslu.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "platform/DataChange.h"

namespace {

// For options that touch the reinforcement checks: the change marks the project and carries
// MSG_AZZERAARM, instead of the full kDataChangeAll that the analysis options send.
constexpr int kDataChangeArmature = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM;

template <class Form>
int Esegui(QWidget* owner) {
  // The owner is a parameter so that the same function serves the main window's commands and the
  // hooks that bring their own parent.
  return RunModalDialog([owner] { return new Form(owner); });
}

int Tutti() { return kDataChangeAll; }
int Armature() { return kDataChangeArmature; }

template <class Form>
void Opzione(Comando comando, TKeptRecords (*tieni)(), int (*flags)()) {
  // tieni is called inside the command, so each opening keeps the records as they are at that
  // moment and not as they were at installation.
  InstallaComando(comando, [tieni, flags] {
    ComandoConCopia(tieni(), [] { return new Form(frmMain); }, flags);
  });
}

// Writes one field of the analysis options. The earth-pressure command hands it to Keep as the
// record's writer, while the stability command keeps the same record without one.
void ScriviInfluenza(ZuWriter& w, const OPZIONI_ANALISI& o) { w.WriteInt32(o.influenzaDelta); }

void OpzioneSLE(Comando comando, int quale) {
  InstallaComando(comando, [quale] {
    // A reference into the global array, so the dialog edits the project's own element: 0 for the
    // piles, 1 for the wall.
    OPZIONI_SLE& opzioni = OpzioniSLE[std::size_t(quale)];
    TKeptRecords kept;
    kept.Keep(opzioni);
    ComandoConCopia(kept, [&opzioni] { return new TfrmVerificaSLE(frmMain, opzioni); }, Armature);
  });
}

// The drawing dialogs: a cancelled one puts back what it showed; an
// accepted change is an edit of the project, which saves these records, so
// it marks it (no result depends on them). The window that opened the
// dialog repaints.
template <class Record>
int DisegnoConCopia(Record& record, const DialogFactory& make) {
  TKeptRecords kept;
  kept.Keep(record);
  return RunKeptDialog(kept, make, MSG_DATACNG);
}

void InstallaDialoghiDisegno() {
  InstallaDialogoGrafica(DialogoGrafica::OpzioniVista, [](RichiestaDialogo&) {
    return DisegnoConCopia(OpzioniDisegno, [] { return new TfrmOpzVis(frmMain); });
  });
  InstallaDialogoGrafica(DialogoGrafica::OpzioniQuote, [](RichiestaDialogo&) {
    return DisegnoConCopia(OpzioniDisegno, [] { return new TfrmOpzQuote(frmMain); });
  });
  // The graphics window keeps and restores the reinforcement view itself.
  InstallaDialogoGrafica(DialogoGrafica::QuoteArmature, [](RichiestaDialogo&) { return Esegui<TfrmQuotaArm>(frmMain); });
  InstallaDialogoGrafica(DialogoGrafica::ScalaDiagrammi, [](RichiestaDialogo&) {
    return DisegnoConCopia(ScaleDiagrammi, [] { return new TfrmScalaDia(frmMain); });
  });
  InstallaDialogoGrafica(DialogoGrafica::QuoteCarichi, [](RichiestaDialogo&) {
    // Both records are kept because this dialog is given a field of OpzioniDisegno while
    // OpzioniQuoteCarichi can change with it; a cancel has to cover the two together.
    TKeptRecords kept;
    kept.Keep(OpzioniDisegno).Keep(OpzioniQuoteCarichi);
    return RunKeptDialog(kept, [] { return new TfrmQuotaCarProf(frmMain, 1, &OpzioniDisegno.quotaCarichi); },
                         MSG_DATACNG);
  });
  // The input window runs the dialog it is given: the copy goes back from
  // the dialog's own end when it is cancelled.
  FinestreInput().quoteCarichi = [](QWidget* owner) -> QDialog* {
    // The dialog is returned and ends after this function has left, so the copy cannot live on the
    // stack. The connection's lambda shares its ownership and keeps it alive as long as the dialog
    // may still finish.
    auto kept = std::make_shared<TKeptRecords>();
    kept->Keep(OpzioniQuoteCarichi);
    auto* dialog = new TfrmQuotaCarProf(owner, 0, &OpzioniQuoteCarichi.quotaCarichiInput);
    QObject::connect(dialog, &QDialog::finished, [kept](int result) { FinishKeptDialog(*kept, result, MSG_DATACNG); });
    return dialog;
  };
}

}  // namespace

void InstallaComandiOpzioni() {
  InstallaComando(Comando::Normativa, [] { ComandoNormativa(frmMain); });
  InstallaComando(Comando::ImpostaAnalisiSismica, [] { ComandoOpzioniSisma(frmMain); });
  InstallaComando(Comando::OpzioniAnalisi, [] { ComandoOpzioniAnalisi(frmMain); });
  InstallaComando(Comando::OpzioniFasi, [] { ComandoOpzioniFasi(frmMain); });
  // Keep returns the set it was called on, here a temporary; std::move takes its contents before
  // the temporary dies at the end of the statement. The same holds for the entries below.
  Opzione<TfrmOpzSpinta>(
      Comando::OpzioniSpinte,
      [] { return std::move(TKeptRecords().Keep<OPZIONI_ANALISI>(OpzioniAnalisi, ScriviInfluenza)); }, Tutti);
  Opzione<TfrmOpzStab>(Comando::OpzioniStabilita, [] { return std::move(TKeptRecords().Keep(OpzioniAnalisi)); },
                       Tutti);
  Opzione<TfrmOpzPortanza>(Comando::OpzioniPortanza, [] { return std::move(TKeptRecords().Keep(OpzioniPortanza)); },
                           Tutti);
  InstallaComando(Comando::OpzioniArmature, [] { ComandoOpzioniArmature(frmMain); });
  InstallaComando(Comando::OpzioniProgetto, [] { ComandoOpzioniProgetto(frmMain); });
  // The check method is a record apart from the materials, so both are kept for the one dialog.
  Opzione<TfrmVerificheSLU>(Comando::OpzioniSLU,
                            [] { return std::move(TKeptRecords().Keep(Materiali).Keep(MetodoVerifica)); }, Armature);
  OpzioneSLE(Comando::OpzioniSLEPali, 0);
  OpzioneSLE(Comando::OpzioniSLEMuro, 1);
  InstallaComando(Comando::Opzioni, [] { Esegui<TfrmOption>(frmMain); });
  InstallaComando(Comando::OpzioniLetturaFile, [] { Esegui<TfrmOpzLettura>(frmMain); });
  // Passed as a plain function, so whoever opens file reading supplies the owner; the command
  // above always uses frmMain.
  SetDialogoOpzioniLettura(Esegui<TfrmOpzLettura>);
  SetDialogoOpzioniGenerazione(EseguiOpzioniGenerazione);
  InstallaDialoghiDisegno();
}
