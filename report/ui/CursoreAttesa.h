#pragma once
// The hourglass over the whole program while a report or an export is
// written inside a button or menu handler.
//
// The user never answers under the hourglass: while the guard lives, the
// first request that reaches the platform services (a message box from the
// writer, a dialog, the shell) puts the cursor back before it is served.
// Leaving the scope puts it back on every other path, exceptions included.
//
//   CursoreAttesa attesa;
//   const bool scritta = r.GeneraRelazione(0);
//   attesa.Rilascia();
//   if (scritta) MsgBox(...);

#include <memory>

class PlatformServices;

class CursoreAttesa {
 public:
  CursoreAttesa();
  ~CursoreAttesa();
  CursoreAttesa(const CursoreAttesa&) = delete;
  CursoreAttesa& operator=(const CursoreAttesa&) = delete;

  // Back to the cursor there was before; a second call does nothing.
  void Rilascia();

 private:
  class Servizi;
  bool attivo_ = true;
  std::unique_ptr<Servizi> servizi_;
  PlatformServices* precedenti_ = nullptr;
};
