/*
 * Removes a stem bar once pending edits are applied, testing its index before and after.
 */
#include "app/FerroTenuto.h"

#include "controls/Zu_commit.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"

bool TogliFerroMuro(int j) {
  if (!FerroMuroEsiste(j) || !ApplicaSospesi() || !FerroMuroEsiste(j)) return false;
  RimuoviFerroMuro(j);
  return true;
}
