/*
 * Puts the code edition's factors into the project's global records and tests whether those
 * records still hold them. Both directions rely on the same SetDefaults and UpdateFattori calls,
 * so the test follows the reset if a default changes. The test works on local objects and leaves
 * the project untouched.
 */
#include "dialogs/lists/CoefficientiNorma.h"

#include <cstring>

#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Tiranti.h"

namespace {

bool NormeTensioniAmmissibili() {
  return Lavoro.normativa == NORMATIVA_DM88_TA || Lavoro.normativa == NORMATIVA_DM88_SL;
}

// Bit for bit: a factor typed as the default shows as the default, and the
// question is about what is stored.
template <class T>
bool StessiByte(const T& a, const T& b) {
  // T is deduced by reference, so an array member would be compared over its full size. 0.0 and
  // -0.0 count as different.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void ImpostaCoefficientiNorma() {
  CoeffParziali[0].SetDefaultsStatici();
  CoeffParziali[1].SetDefaultsSismici();
  CoeffTiranti.SetDefaults();
  CorrelazioneTiranti.UpdateFattori();
  CoeffPortanza.SetDefaults();
  CorrelazionePali.UpdateFattori();
  OpzioniIdrauliche.fsSifonamento = Lavoro.normativa == NORMATIVA_NTC2008 ? 1.0 : 2.0;
  OpzioniIdrauliche.fsSollevamento = NormeTensioniAmmissibili() ? 1.5 : 1.0;
}

bool CoefficientiDiNorma() {
  if (NormeTensioniAmmissibili()) return true;
  COEFF_PARZIALI statici;
  statici.SetDefaultsStatici();
  COEFF_PARZIALI sismici;
  sismici.SetDefaultsSismici();
  COEFF_PORTANZA portanza;
  portanza.SetDefaults();
  // Copied from the project, not built fresh, so that UpdateFattori works from the chosen class.
  CORRELAZIONE_TIRANTI tiranti = CorrelazioneTiranti;
  tiranti.UpdateFattori();
  CORRELAZIONE_PALI pali = CorrelazionePali;
  pali.UpdateFattori();
  return StessiByte(CoeffParziali[0].valori, statici.valori) && StessiByte(CoeffParziali[1].valori, sismici.valori) &&
         StessiByte(CoeffPortanza.coeff, portanza.coeff) && tiranti.xiA3 == CorrelazioneTiranti.xiA3 &&
         tiranti.xiA4 == CorrelazioneTiranti.xiA4 && pali.xi3 == CorrelazionePali.xi3 &&
         pali.xi4 == CorrelazionePali.xi4;
}
