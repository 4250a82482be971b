/*
 * Runs modal dialogs as changes to the model, counting the nested ones so that the outermost
 * judges the whole. CambioConfermato takes a judgement before its body and asks it afterwards,
 * unless the loss was already confirmed; a refusal turns the result into mrCancel. RunModalDialog
 * registers the first dialog with its writing, which AccettazioneConfermata uses while that dialog
 * is still open. RunKeptDialog adds the kept records, restored on cancel and otherwise compared
 * before the change message goes out.
 */
#include "controls/Zu_runner.h"

#include <QDialog>
#include <utility>

#include "platform/DataChange.h"
#include "platform/qt/QtDataChange.h"

void TKeptRecords::Restore() const {
  for (const auto& k : kept_) k->Restore();
}

bool TKeptRecords::Changed() const {
  for (const auto& k : kept_)
    if (k->Changed()) return true;
  return false;
}

namespace {

std::function<GiudizioCambio()> inizio;
std::function<void()> segui;
ProvaCambio prova;
int aperti = 0;           // changes under way, one inside another
bool confermata = false;  // the outermost's own question named what goes
// The change's first dialog, which asks at its Accetta, and what its caller
// writes after it.
const QDialog* chiede = nullptr;
const std::function<void()>* scriveChi = nullptr;

}  // namespace

int RunModalDialog(const DialogFactory& make, const std::function<void()>& scrive) {
  return CambioConfermato([&] {
    std::unique_ptr<QDialog> dialog(make());
    if (!dialog) return int(mrCancel);
    const bool primo = chiede == nullptr;
    if (primo) {
      chiede = dialog.get();
      scriveChi = &scrive;
    }
    const int result = Platform().RunModal(*dialog);
    // scriveChi points at the caller's argument, so it must not outlive this call.
    if (primo) {
      chiede = nullptr;
      scriveChi = nullptr;
    }
    return result;
  });
}

int RunCommittingDialog(const DialogFactory& make, const std::function<void()>& scrive) {
  // With chiede emptied, the inner dialog counts as a first one and asks its own question when
  // accepted. RunModalDialog nulls both pointers after such a dialog, so the outer pair is put
  // back.
  const QDialog* fuori = std::exchange(chiede, nullptr);
  const std::function<void()>* scriveFuori = scriveChi;
  const int result = RunModalDialog(make, scrive);
  chiede = fuori;
  scriveChi = scriveFuori;
  return result;
}

bool AccettazioneConfermata(const QDialog& dialog) {
  // Only the change's first dialog has a writing registered.
  return &dialog != chiede || AttoConfermato(dialog, *scriveChi);
}

bool AttoConfermato(const QDialog& dialog, const std::function<void()>& scrive) {
  if (&dialog != chiede || confermata || !prova) return true;
  return prova(scrive);
}

void InstallaConfermaCambio(std::function<GiudizioCambio()> i, std::function<void()> s, ProvaCambio p) {
  inizio = std::move(i);
  segui = std::move(s);
  prova = std::move(p);
}

bool CambioInDialogo() { return aperti > 0; }

void PerditaGiaConfermata() { confermata = true; }

int CambioConfermato(const std::function<int()>& corpo) {
  // What a dialog opened from another changes is part of the outer change,
  // which the outer one judges.
  const bool esterno = aperti == 0;
  const GiudizioCambio giudizio = esterno && inizio ? inizio() : GiudizioCambio();
  if (esterno) confermata = false;
  ++aperti;
  int result = corpo();
  --aperti;
  if (!esterno) return result;
  // Cancelled too: what a dialog opened from it accepted stays.
  if (giudizio && !confermata && !giudizio()) result = mrCancel;
  confermata = false;
  // aperti is back at 0 here, so a change started by segui is judged as one of its own.
  if (segui) segui();
  return result;
}

void SendAllChanged() { SendDataChange(DataChangeMainWindow(), kDataChangeAll, 0); }

void SendChanged(int kinds) {
  if (kinds) SendDataChange(DataChangeMainWindow(), kinds, 0);
}

bool SendIfChanged(const TKeptRecords& kept) {
  if (!kept.Changed()) return false;
  SendAllChanged();
  return true;
}

int RunCommandDialog(const TKeptRecords& kept, const DialogFactory& make, const std::function<void()>& followUp,
                     const std::function<void()>& scrive) {
  return RunKeptDialog(kept, make, kDataChangeAll, followUp, scrive);
}

int RunKeptDialog(const TKeptRecords& kept, const DialogFactory& make, int kinds,
                  const std::function<void()>& followUp, const std::function<void()>& scrive) {
  // The CambioConfermato here makes the restoring, followUp and the message part of the judged
  // change; the one inside RunModalDialog then finds aperti above 0 and returns its result
  // unjudged.
  return CambioConfermato([&] { return FinishKeptDialog(kept, RunModalDialog(make, scrive), kinds, followUp); });
}

int FinishKeptDialog(const TKeptRecords& kept, int result, int kinds, const std::function<void()>& followUp) {
  if (result == mrCancel) {
    kept.Restore();
    return result;
  }
  // Runs before the comparison, so what it writes into the kept records counts as a change.
  if (followUp) followUp();
  if (kinds && kept.Changed()) SendChanged(kinds);
  return result;
}
