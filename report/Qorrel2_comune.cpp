/*
 * Turns table indices, names and numbers into report text, with a placeholder for an index outside
 * its table, an empty name or an unprintable count, and writes labelled lines and symbol legends
 * straight into the report it is given, in call order.
 */
#include "report/Qorrel2_comune.h"

#include "model/LettureRisultati.h"
#include "model/OpzioniAnalisi.h"
#include "report/Qorrel2.h"

std::string_view Voce(std::span<const char* const> nomi, std::int32_t indice) {
  // With three names, 0 to 2 are looked up; -1 and 3 both give the placeholder.
  if (indice < 0 || static_cast<std::size_t>(indice) >= nomi.size()) return kNessunNome;
  return nomi[static_cast<std::size_t>(indice)];
}

std::string_view NomeOppureTrattini(std::string_view nome) { return nome.empty() ? kNessunNome : nome; }

void ScriviLegenda(RelazioneQOR& r, std::string_view didascaliaIt, std::string_view didascaliaEn,
                   std::span<const RigaLegenda> it, std::span<const RigaLegenda> en, std::string_view chiusura) {
  r.Scrivi(r.Inglese() ? didascaliaEn : didascaliaIt);
  // Only `chiusura` closes this group, so it must carry the matching brace or the legend's style
  // runs on into later text.
  r.Scrivi("{");
  r.Scrivi(r.Prefisso(STILE_SIMBOLOGIA));
  for (const RigaLegenda& riga : r.Inglese() ? en : it) {
    r.Scrivi(riga.testo);
    // Skips `dopo` too: text set there without a unit is not printed.
    if (riga.unita == kSenzaUnita) continue;
    r.Scrivi(UnitLabel(static_cast<TipoUnita>(riga.unita)));
    r.Scrivi(riga.dopo);
  }
  r.Scrivi(chiusura);
}

std::string InteroStampato(double n) {
  // The test comes before the cast because converting NaN or an out-of-range double to an integer
  // is undefined. The cast drops decimals: 2.9 prints as 2.
  return Stampabile(n) ? std::to_string(static_cast<long long>(n)) : std::string(kNumeroNonCalcolabile);
}

std::string Decimali(double v, int decimali) { return NumeroFisso(v, decimali); }

void RigaTesto(RelazioneQOR& r, std::string_view etichetta, std::string_view testo) {
  r.ScriviF("%s\\tab %s", etichetta, testo);
}

void RigaValore(RelazioneQOR& r, std::string_view etichetta, double valore, TipoUnita tipo, int decimali) {
  r.ScriviF("%s\\tab %s\\tab %s", etichetta, FormatInUnit(valore, tipo, decimali), UnitLabel(tipo));
}

// The analysis' own rule: it stores something for the elements it reads.
bool ElementoElencato(std::int32_t elemento, std::int32_t tipo) { return ElementoLettoDallAnalisi(tipo, elemento); }
