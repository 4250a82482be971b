/*
 * Runs the folders' install functions one after another, with no arguments, no results read and no
 * state kept here.
 */
#include "app/programma/Programma.h"

#include "app/ComandiPrincipali.h"
#include "app/FinestreRisultati.h"
#include "dialogs/input/ComandiCarichi.h"
#include "dialogs/input/ComandiMuro.h"
#include "dialogs/input/ComandiTerreno.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "drawing/ui/U_frmdidascalia.h"
#include "report/CapitoliProgramma.h"
#include "report/ui/ComandiRelazione.h"
#include "section/Qor_verifica_armature.h"

// Nothing is caught or undone here: an exception from one step leaves the earlier steps' installs
// in place and skips the later ones.
void InstallaProgramma() {
  InstallaCapitoliProgramma();
  InstallaVerificheLettura();
  InstallaComandiPrincipali();
  InstallaComandiElenchi();
  InstallaDialoghiMuro();
  InstallaComandiTerreno();
  InstallaComandiCarichi();
  InstallaDialogoDidascalia();
  InstallaComandiRelazione();
  InstallaFinestreRisultati();
}
