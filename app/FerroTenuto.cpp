#include "app/FerroTenuto.h"

#include <cstddef>

#include "controls/Zu_commit.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"

namespace {

bool Ferro(int indice) { return indice >= 0 && std::size_t(indice) < FerriMuro.size(); }

}  // namespace

bool TogliFerroMuro(int j) {
  if (!Ferro(j) || !ApplicaSospesi() || !Ferro(j)) return false;
  RimuoviFerroMuro(j);
  return true;
}
