/*
 * Forwards each chapter request to the report passed in, asking r.Inglese() to pick the English or
 * Italian text for the heading and three of the theory chapters. The figure requests go straight
 * through.
 */
#include "report/CapitoliProgramma.h"

#include "report/Qorrel2.h"

void CapitoliProgramma::StampaIntestazione(RelazioneQOR& r) {
  r.Inglese() ? r.StampaIntestazioneInglese() : r.StampaIntestazioneItaliana();
}

void CapitoliProgramma::StampaRichiamiTeorici(RelazioneQOR& r) {
  r.Inglese() ? r.StampaRichiamiTeoriciInglese() : r.StampaRichiamiTeoriciItaliani();
}

void CapitoliProgramma::StampaElementiFiniti(RelazioneQOR& r) {
  r.Inglese() ? r.StampaElementiFinitiInglese() : r.StampaElementiFinitiItaliani();
}

void CapitoliProgramma::StampaTeoriaStabilita(RelazioneQOR& r) {
  r.Inglese() ? r.StampaTeoriaStabilitaInglese() : r.StampaTeoriaStabilitaItaliana();
}

// One call serves both languages, so no choice is made here.
void CapitoliProgramma::StampaTeoriaIdraulica(RelazioneQOR& r) { r.StampaTeoriaSifonamento(); }

// Four of the arguments are plain ints passed on in the same order; swapping two would still
// compile.
void CapitoliProgramma::InserisciFigura(RelazioneQOR& r, int vista, std::string_view titolo,
                                        int didascaliaCombinazione, int passo, int didascaliaFase, int inviluppo) {
  r.InserisciFiguraGrafica(vista, titolo, didascaliaCombinazione, passo, didascaliaFase, inviluppo);
}

void CapitoliProgramma::InserisciFiguraInput(RelazioneQOR& r, int modo, std::string_view titolo, int condizione) {
  r.InserisciFiguraCondizione(modo, titolo, condizione);
}

void InstallaCapitoliProgramma() {
  // Built on the first call; later calls install the same object again.
  static CapitoliProgramma capitoli;
  InstallaCapitoliRelazione(&capitoli);
}
