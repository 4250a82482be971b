#include "dialogs/lists/ComandiElenchi.h"

#include "app/Comandi.h"
#include "dialogs/lists/ComandiOpzioni.h"
#include "dialogs/lists/Lingua.h"

void InstallaComandiElenchi() {
  Agganci().dialogoLingua = [](std::int32_t& lingua) {
    return RunModalDialog([&lingua] { return new TfrmLingua(nullptr, &lingua); });
  };
  InstallaComandiOpzioni();
}
