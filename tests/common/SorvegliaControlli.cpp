// The watch over the presses in course on drawing areas (Sorveglianza.h):
// each holds the application's event filter until it ends. For the programs
// that link the controls.

#include <cstdio>

#include "controls/Zu_disegno.h"
#include "tests/common/Sorveglianza.h"

namespace {

std::vector<std::string> Pressioni() {
  std::vector<std::string> aree;
  for (const TZUDisegno* a : TZUDisegno::AreeConPressione()) {
    char indirizzo[32];
    std::snprintf(indirizzo, sizeof indirizzo, "%p", static_cast<const void*>(a));
    aree.push_back("drawing area \"" + a->objectName().toStdString() + "\" " + indirizzo);
  }
  return aree;
}

}  // namespace

SORVEGLIA(SorvegliaNomi("application event filter of a press in course", Pressioni, TZUDisegno::AnnullaTrascinamenti));
