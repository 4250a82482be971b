#include "platform/Services.h"

#include "platform/ScriptedServices.h"

namespace {

PlatformServices* installed = nullptr;

PlatformServices& Quiet() {
  static ScriptedServices quiet;
  return quiet;
}

}  // namespace

int DefaultAnswer(int flags) {
  const int buttons = flags & MB_TYPEMASK;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

PlatformServices& Platform() { return installed ? *installed : Quiet(); }

PlatformServices* InstallPlatformServices(PlatformServices* services) {
  PlatformServices* previous = installed;
  installed = services;
  return previous;
}
