/*
 * Keeps one program-wide pointer to the installed chapter set, with null standing for a shared set
 * that writes nothing.
 */
#include "report/CapitoliRelazione.h"

namespace {

CapitoliRelazione& Vuoti() {
  static CapitoliRelazione vuoti;
  return vuoti;
}

CapitoliRelazione* installati = nullptr;

}  // namespace

CapitoliRelazione& Capitoli() { return installati ? *installati : Vuoti(); }

CapitoliRelazione* InstallaCapitoliRelazione(CapitoliRelazione* capitoli) {
  // Returned so that a caller can reinstall it afterwards.
  CapitoliRelazione* prima = installati;
  installati = capitoli;
  return prima;
}
