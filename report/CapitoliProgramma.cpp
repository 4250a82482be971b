#include "report/CapitoliProgramma.h"

#include "report/Qorrel2.h"

// Until their writers exist these chapters write nothing, as the base set.
void CapitoliProgramma::StampaIntestazione(RelazioneQOR&) {}
void CapitoliProgramma::StampaRichiamiTeorici(RelazioneQOR&) {}
void CapitoliProgramma::StampaElementiFiniti(RelazioneQOR&) {}
void CapitoliProgramma::StampaTeoriaStabilita(RelazioneQOR&) {}
void CapitoliProgramma::StampaTeoriaIdraulica(RelazioneQOR&) {}
void CapitoliProgramma::InserisciFigura(RelazioneQOR&, int, std::string_view, int, int, int, int) {}
void CapitoliProgramma::InserisciFiguraInput(RelazioneQOR&, int, std::string_view, int) {}

void InstallaCapitoliProgramma() {
  static CapitoliProgramma capitoli;
  InstallaCapitoliRelazione(&capitoli);
}
