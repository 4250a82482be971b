#include "app/programma/Programma.h"

#include "app/ComandiPrincipali.h"
#include "app/FinestreRisultati.h"
#include "dialogs/input/ComandiCarichi.h"
#include "dialogs/input/ComandiMuro.h"
#include "dialogs/input/ComandiTerreno.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "drawing/ui/U_frmdidascalia.h"
#include "model/Zu_filesrisultati.h"
#include "report/CapitoliProgramma.h"
#include "report/ui/ComandiRelazione.h"
#include "section/Qor_verifica_armature.h"
#include "section/Qor_verifica_cordoli.h"

void InstallaProgramma() {
  InstallaCapitoliProgramma();
  // Results of older files get their capping beams checked again on reading.
  SetControlloCordoli(CheckCordoli);
  // Results whose crack records the engine left out get them checked on
  // reading, instead of zeros that read as passed.
  SetVerificheDopoLettura(RunVerifiche);
  InstallaComandiPrincipali();
  InstallaComandiElenchi();
  InstallaDialoghiMuro();
  InstallaComandiTerreno();
  InstallaComandiCarichi();
  InstallaDialogoDidascalia();
  InstallaComandiRelazione();
  InstallaFinestreRisultati();
}
