/*
 * Keeps two tables of callbacks, one for companion windows and one for modal dialogs, so the
 * graphics window can reach them without knowing their classes. Install functions fill the slots
 * by enum value; the calls that run a callback copy the slot first and do nothing when it is
 * empty. Following and closing also require the window to report itself open.
 */
#include "app/CompagneGrafica.h"

#include <array>
#include <utility>

#include "platform/Services.h"

namespace {

std::array<FINESTRA_COMPAGNA, std::size_t(Compagna::Numero)> compagne;
std::array<std::function<int(RichiestaDialogo&)>, std::size_t(DialogoGrafica::Numero)> dialoghi;

// A copy: the window's own calls may install or remove entries.
FINESTRA_COMPAGNA Di(Compagna c) { return compagne[std::size_t(c)]; }

}  // namespace

void InstallaCompagna(Compagna compagna, FINESTRA_COMPAGNA finestra) {
  // Replaces the whole entry: callbacks left empty in the new one are not kept from the old.
  compagne[std::size_t(compagna)] = std::move(finestra);
}

bool CompagnaInstallata(Compagna compagna) { return bool(compagne[std::size_t(compagna)].apri); }

bool CompagnaAperta(Compagna compagna) {
  const FINESTRA_COMPAGNA f = Di(compagna);
  return f.aperta && f.aperta();
}

bool ApriCompagna(Compagna compagna, const ContestoCompagna& contesto) {
  const FINESTRA_COMPAGNA f = Di(compagna);
  if (!f.apri) return false;
  f.apri(contesto);
  return true;
}

void SeguiCompagna(Compagna compagna, const ContestoCompagna& contesto) {
  const FINESTRA_COMPAGNA f = Di(compagna);
  if (f.segui && f.aperta && f.aperta()) f.segui(contesto);
}

void ChiudiCompagna(Compagna compagna) {
  const FINESTRA_COMPAGNA f = Di(compagna);
  if (f.chiudi && f.aperta && f.aperta()) f.chiudi();
}

void InstallaDialogoGrafica(DialogoGrafica dialogo, std::function<int(RichiestaDialogo&)> esegui) {
  dialoghi[std::size_t(dialogo)] = std::move(esegui);
}

bool DialogoGraficaInstallato(DialogoGrafica dialogo) { return bool(dialoghi[std::size_t(dialogo)]); }

int EseguiDialogoGrafica(DialogoGrafica dialogo, RichiestaDialogo& richiesta) {
  // Copied, so the dialog may replace its own entry while it runs.
  const std::function<int(RichiestaDialogo&)> esegui = dialoghi[std::size_t(dialogo)];
  return esegui ? esegui(richiesta) : mrCancel;
}

void AzzeraCompagne() {
  compagne = {};
  dialoghi = {};
}
