#include "controls/Zu_runner.h"

#include <QDialog>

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

int RunModalDialog(const DialogFactory& make) {
  std::unique_ptr<QDialog> dialog(make());
  if (!dialog) return mrCancel;
  const int result = Platform().RunModal(*dialog);
  dialog.reset();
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

int RunCommandDialog(const TKeptRecords& kept, const DialogFactory& make, const std::function<void()>& followUp) {
  return RunKeptDialog(kept, make, kDataChangeAll, followUp);
}

int RunKeptDialog(const TKeptRecords& kept, const DialogFactory& make, int kinds,
                  const std::function<void()>& followUp) {
  return FinishKeptDialog(kept, RunModalDialog(make), kinds, followUp);
}

int FinishKeptDialog(const TKeptRecords& kept, int result, int kinds, const std::function<void()>& followUp) {
  if (result == mrCancel) {
    kept.Restore();
    return result;
  }
  if (followUp) followUp();
  if (kinds && kept.Changed()) SendChanged(kinds);
  return result;
}
