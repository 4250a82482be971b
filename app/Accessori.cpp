#include "app/Accessori.h"

#include "app/Comandi.h"
#include "app/Conversione.h"
#include "app/Main.h"
#include "controls/Zu_runner.h"

void InstallaAccessori() {
  InstallaComando(Comando::ConversioniUnita, [] { RunModalDialog([] { return new TfrmConversione(frmMain); }); });
}
