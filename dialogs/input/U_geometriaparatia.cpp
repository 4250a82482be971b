/*
 * Opens the geometry window that matches the wall type in Tipologia, and discards the wall's data
 * windows together. Each window sits behind its own instance object, whose Show is handed a
 * factory for building the window with the main window as owner. Piles and micropiles share one
 * window; a type outside the cases opens nothing.
 */
#include "dialogs/input/U_geometriaparatia.h"

#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "model/Tipologia.h"

void ApriGeometria(QWidget* mainWindow) {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      frmPaliMicropali.Show([mainWindow] { return new TfrmPaliMicropali(mainWindow); });
      break;
    case PARATIA_SETTO: frmSetto.Show([mainWindow] { return new TfrmSetto(mainWindow); }); break;
    case PARATIA_ACCIAIO: frmGenerica.Show([mainWindow] { return new TfrmGenerica(mainWindow); }); break;
    case PARATIA_T: frmSezioneT.Show([mainWindow] { return new TfrmSezioneT(mainWindow); }); break;
    case PARATIA_GENERICA:
      frmGenericaTratti.Show([mainWindow] { return new TfrmGenericaTratti(mainWindow); });
      break;
    default: break;
  }
}

void ChiudiDialoghiMuro() {
  // The general-data window is listed too, although ApriGeometria never opens it. An entry with no
  // window is null and is skipped.
  const std::initializer_list<TZUForm*> open = {frmDatiGen, frmPaliMicropali, frmSetto,
                                                frmGenerica, frmSezioneT, frmGenericaTratti};
  for (TZUForm* form : open)
    if (form) form->Discard();
}
