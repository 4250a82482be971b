#pragma once
// How commands and list windows run the modal dialogs, so that every one of
// them undoes a cancelled edit and reports a change the same way:
//
//  - a command dialog: the records it may change are copied by value first;
//    the dialog runs and is destroyed; on cancel the copies are written back
//    and nothing else happens; otherwise the command's follow-up runs and,
//    when any record's stored form differs from its copy's, the change
//    message with all five kinds (31) goes to the main window, once;
//  - an item dialog: it edits a working copy of the element, never the
//    element in its list, so a list that grows or shrinks while it is open
//    leaves no control pointing into freed storage; accepted, the copy
//    replaces the element (or is added) and 31 is sent when something
//    differs (always, for an addition).
//
// The dialogs are made by a factory the runner calls after copying, owned by
// the runner and deleted before it returns (before any restore, so what an
// edit's destructor writes is undone too).
//
//   TKeptRecords kept;
//   kept.Keep(Lavoro).Keep(DimensioniParatia);
//   if (RunCommandDialog(kept, [&] { return new TfrmTipologia(frmMain); }) == mrOk) ...
//
//   ModifyItem(Cordoli, row - 1, [&](CORDOLO* c) { return new TfrmDefCordolo(this, row - 1, c); },
//              [&] { Grid->RefreshData(); });

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/FormaMemorizzata.h"
#include "foundation/Zu_stream.h"
#include "platform/Services.h"

class QDialog;

// ---- kept copies ------------------------------------------------------------

// By-value copies of model records, to write back on cancel and to compare
// with afterwards.
class TKeptRecords {
 public:
  // Copies `record` now. The record must outlive this object.
  template <class T>
  TKeptRecords& Keep(T& record) {
    kept_.push_back(std::make_unique<Kept<T>>(record, [](ZuWriter& w, const T& r) { stored_form::Append(w, r); }));
    return *this;
  }
  // The same for a record without a binary form of its own: `write` lays
  // out the fields that matter (T is deduced from the record alone, so a
  // lambda will do).
  template <class T>
  TKeptRecords& Keep(T& record, std::type_identity_t<std::function<void(ZuWriter&, const T&)>> write) {
    kept_.push_back(std::make_unique<Kept<T>>(record, std::move(write)));
    return *this;
  }
  // Copies `record` only to write it back: a setting the project does not
  // hold, whose edit is never a change of the project.
  template <class T>
  TKeptRecords& KeepToRestore(T& record) {
    kept_.push_back(std::make_unique<Kept<T>>(record, nullptr));
    return *this;
  }

  // Writes every copy back.
  void Restore() const;
  // Whether any record's stored form differs from its copy's.
  bool Changed() const;

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void Restore() = 0;
    virtual bool Changed() const = 0;
  };
  template <class T>
  struct Kept : Base {
    Kept(T& r, std::function<void(ZuWriter&, const T&)> w) : record(r), copy(r), write(std::move(w)) {}
    void Restore() override { record = copy; }
    bool Changed() const override { return write && Form(record) != Form(copy); }
    std::vector<std::uint8_t> Form(const T& r) const {
      ZuWriter w;
      write(w, r);
      return w.Take();
    }
    T& record;
    T copy;
    std::function<void(ZuWriter&, const T&)> write;  // none: restored only
  };
  std::vector<std::unique_ptr<Base>> kept_;
};

// ---- runners ------------------------------------------------------------------

using DialogFactory = std::function<QDialog*()>;
// Makes an item dialog on the element given (T is deduced from the list or
// the element finder, never from this).
template <class T>
using ItemDialogFactory = std::type_identity_t<std::function<QDialog*(T*)>>;

// Makes the dialog, runs it modally through the platform services, deletes
// it and returns its modal result (mrOk, mrCancel ...). A null dialog gives
// mrCancel. It is one change (CambioConfermato): a caller that writes the
// dialog's copy into the model after it returns wraps both in one, and
// gives that writing as `scrive` (writes only: no message, no window): the
// change's first dialog asks at its own Accetta, with `scrive` tried on the
// model, so that a No leaves it open on what was typed.
int RunModalDialog(const DialogFactory& make, const std::function<void()>& scrive = {});
// A dialog opened from another whose Accetta commits what it changed,
// whatever the other's end (an anchor type edited from an anchor row, a
// steel grade from an anchor type): it asks at its own Accetta, as a
// change's first dialog does, with `scrive` as RunModalDialog's.
int RunCommittingDialog(const DialogFactory& make, const std::function<void()>& scrive = {});
// Asked by a dialog's Accetta once its closing checks passed: false keeps
// it open. The first dialog of a change asks there whether what the change
// takes away may go (ProvaCambio); the others, and a change already
// confirmed, pass.
bool AccettazioneConfermata(const QDialog& dialog);
// The same question at an act of a change's first dialog that commits part
// of the change while the dialog stays open or before its closing (a
// generation, a deletion): `scrive` is the act's writing (no message, no
// window), tried on the model and taken back. False: the user declined,
// the model as it was and the dialog to stay open.
bool AttoConfermato(const QDialog& dialog, const std::function<void()>& scrive);

// ---- what a change takes away ---------------------------------------------------

// At the start of a change made through dialogs, the judge of its end: true
// keeps the change (asked first when it takes away what only the analysis
// engine makes), false when the user declined and the model was put back as
// it was at the start.
using GiudizioCambio = std::function<bool()>;
// At a dialog's Accetta, with the caller's writing given: true when what
// the change would take away may go (asked, or nothing goes); the model as
// it was either way.
using ProvaCambio = std::function<bool(const std::function<void()>& scrive)>;
// Installed by the main window: what starts the judge, what follows a
// change once it is over (the stored results judged against the model),
// and the question at a dialog's Accetta. Empty functions remove them.
void InstallaConfermaCambio(std::function<GiudizioCambio()> inizio, std::function<void()> segui,
                            ProvaCambio prova = {});
// Whether a change made through dialogs is under way: what it changes waits
// for its end, which asks first, before any stored result goes.
bool CambioInDialogo();
// Runs `corpo` (dialogs and what their caller writes after them) as one
// change: the outermost judges it at its end, mrCancel when the user
// declined (the model then back as it was); then what follows a change.
// Gives what `corpo` gave otherwise. Whatever it gave, `corpo` has put back
// what it does not keep: a caller that restores after a cancelled dialog
// wraps the restore in the same change.
int CambioConfermato(const std::function<int()>& corpo);
// The change's own question named the analysis results and got Yes: the
// end of the change does not ask again.
void PerditaGiaConfermata();

// Sends the change message with all five kinds to the main window when
// `kept` changed; true when it was sent. For the commands that would send it
// unconditionally, which would throw stored results away for nothing.
bool SendIfChanged(const TKeptRecords& kept);

// A command dialog over the records already kept: on mrCancel they are
// written back; otherwise `followUp` runs (when given) and SendIfChanged.
// Returns the modal result.
// `scrive`: what of `followUp` writes into the model (RunModalDialog).
int RunCommandDialog(const TKeptRecords& kept, const DialogFactory& make, const std::function<void()>& followUp = {},
                     const std::function<void()>& scrive = {});

// A dialog over the records already kept, for a window or another dialog
// rather than a command: on mrCancel they are written back; accepted,
// `followUp` runs (when given: what the caller makes of the answer) and,
// with a record changed, `kinds` go to the main window. With `kinds` 0
// nothing is sent: a dialog opened from another leaves that to whoever runs
// the outer one, which compares its own copy. Returns the modal result.
int RunKeptDialog(const TKeptRecords& kept, const DialogFactory& make, int kinds = 0,
                  const std::function<void()>& followUp = {}, const std::function<void()>& scrive = {});
// What RunKeptDialog does once its dialog ended with `result`, for a dialog
// run some other way (modeless, or by a hook that gives its result).
// Returns `result`.
int FinishKeptDialog(const TKeptRecords& kept, int result, int kinds = 0,
                     const std::function<void()>& followUp = {});

// An item dialog on a working copy of an element. `element` finds the
// element after the run (so a list that changed meanwhile is looked up
// anew); `make` builds the dialog on the copy. Accepted and different from
// the element, the copy is written into it, `refresh` runs and 31 is sent.
template <class T>
int ModifyItem(const std::type_identity_t<std::function<T*()>>& element, const ItemDialogFactory<T>& make,
               const std::function<void()>& refresh = {});
// An item dialog adding an element: `fresh` holds the new element's
// defaults; accepted, `store` keeps the copy (false: it could not, nothing
// else happens), `refresh` runs and 31 is sent.
template <class T>
int AddItem(T fresh, const ItemDialogFactory<T>& make, const std::type_identity_t<std::function<bool(const T&)>>& store,
            const std::function<void()>& refresh = {});

// The same on a Lista: element `index` (from 0); an addition goes to `index`
// (the count appends).
template <class T>
int ModifyItem(Lista<T>& list, int index, const ItemDialogFactory<T>& make,
               const std::function<void()>& refresh = {}) {
  return ModifyItem<T>([&list, index]() -> T* { return index >= 0 && index < list.Count() ? &list[index] : nullptr; },
                       make, refresh);
}
template <class T>
int AddItem(Lista<T>& list, int index, T fresh, const ItemDialogFactory<T>& make,
            const std::function<void()>& refresh = {}) {
  return AddItem<T>(std::move(fresh), make,
                    [&list, index](const T& item) {
                      return (index >= list.Count() ? list.Add(item) : list.Insert(index, item)) != 0;
                    },
                    refresh);
}

// Sends 31 to the main window.
void SendAllChanged();
// Sends `kinds` to the main window (0 sends nothing).
void SendChanged(int kinds);

// The same runners for the lists whose changes do not all throw the results
// away: `kinds` gives the change flags for the element before and after an
// edit that changed it (0 sends nothing), or the flags of an addition.
template <class T>
int ModifyItem(Lista<T>& list, int index, const ItemDialogFactory<T>& make,
               const std::type_identity_t<std::function<int(const T& before, const T& after)>>& kinds,
               const std::function<void()>& refresh) {
  if (index < 0 || index >= list.Count()) return mrCancel;
  return CambioConfermato([&] {
    T work = list[index];
    const int result = RunModalDialog([&] { return make(&work); }, [&] {
      if (index < list.Count()) list[index] = work;
    });
    if (result == mrCancel || index >= list.Count() || StoredForm(list[index]) == StoredForm(work)) return result;
    const int flags = kinds(list[index], work);
    list[index] = work;
    if (refresh) refresh();
    SendChanged(flags);
    return result;
  });
}
template <class T>
int AddItem(Lista<T>& list, T fresh, const ItemDialogFactory<T>& make, int kinds,
            const std::function<void()>& refresh) {
  return CambioConfermato([&] {
    const int result = RunModalDialog([&] { return make(&fresh); }, [&] { list.Add(fresh); });
    if (result == mrCancel || !list.Add(fresh)) return result;
    if (refresh) refresh();
    SendChanged(kinds);
    return result;
  });
}

template <class T>
int ModifyItem(const std::type_identity_t<std::function<T*()>>& element, const ItemDialogFactory<T>& make,
               const std::function<void()>& refresh) {
  const T* original = element();
  if (!original) return mrCancel;
  return CambioConfermato([&] {
    T work = *original;
    const int result = RunModalDialog([&] { return make(&work); }, [&] {
      if (T* now = element()) *now = work;
    });
    if (result == mrCancel) return result;
    T* now = element();
    if (!now || StoredForm(*now) == StoredForm(work)) return result;
    *now = work;
    if (refresh) refresh();
    SendAllChanged();
    return result;
  });
}

template <class T>
int AddItem(T fresh, const ItemDialogFactory<T>& make, const std::type_identity_t<std::function<bool(const T&)>>& store,
            const std::function<void()>& refresh) {
  return CambioConfermato([&] {
    const int result = RunModalDialog([&] { return make(&fresh); }, [&] { store(fresh); });
    if (result == mrCancel || !store(fresh)) return result;
    if (refresh) refresh();
    SendAllChanged();
    return result;
  });
}

