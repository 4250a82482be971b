// A way of the sweep of every value: the catalogue's profile behind an
// import button.

#include "tests/app/programma/VieDeiValori.h"

namespace test_VieDeiValori {

// Writes a profile file, presses the import button that reads it, and judges what the section's
// fields then hold. On the first call a probe finds which of a profile's 13 numbers moves which
// field and by what factor, and the map is kept for later cases. Each case inverts that factor to
// make the field receive the wanted value, then compares snapshots taken before and after the
// press.
Vie::Esito Vie::Catalogo(const Campo& c, double v) {
  static std::map<std::string, Uscita> mappa;
  static bool fatta = false;
  const auto premi = [this](std::size_t b, const std::array<double, 13>& valori) {
    const Bottone& bt = Bottoni()[b];
    WriteBytes(lavoro_.Path() / "Job" / bt.file, FileProfilato("P", valori, 1, 0));
    InFinestra(bt.crea, [&bt](TZUForm& f) { kit::Click(f.Button(bt.nome)); });
  };
  if (!fatta) {
    mappa = MappaCatalogo(TuttiICampi(), premi);
    fatta = true;
  }
  const auto u = mappa.find(SenzaTipo(c) + "@" + std::to_string(c.tipo));
  // The profile tool writes numbers only.
  if (u == mappa.end() || std::isnan(v)) return std::nullopt;
  const Bottone& bt = Bottoni()[u->second.bottone];
  Base(c.tipo);
  const std::vector<double> prima = Fotografia(TuttiICampi(), c.tipo);
  std::array<double, 13> valori = bt.base;
  // The measured slope is undone: with a scale of 0.01, a wanted 5 goes into the profile as 500.
  valori[u->second.valore] = v / u->second.scala;
  const std::size_t messaggi = ui.Messages().size();
  premi(u->second.bottone, valori);
  const std::vector<std::string> detti = Da(messaggi);
  const bool cambiato = !Uguali(Fotografia(TuttiICampi(), c.tipo), prima);
  std::vector<std::string> guasti;
  if (!cambiato) {
    // The profile's own value was there already, or the import said why not.
    if (detti.size() < 2 && std::fabs(c.leggi() - v) > 1e-9 * std::max(1.0, std::fabs(v)))
      guasti.push_back("not taken, without a word");
    return guasti;
  }
  if (!sezioni_prova::Difetti().empty()) guasti.push_back("taken, no section can have it");
  const std::vector<double> dopo = Fotografia(TuttiICampi(), c.tipo);
  // One press can write several fields, so each one that moved is held to its own range, not just
  // the field under test.
  for (std::size_t i = 0; i < dopo.size(); ++i)
    if (!Invariato(dopo[i], prima[i]) && FuoriIntervallo(TuttiICampi()[i], dopo[i]))
      guasti.push_back(TuttiICampi()[i].nome + " taken outside its window's range");
  return guasti;
}

std::map<std::string, Uscita> MappaCatalogo(const std::vector<Campo>& campi, const Premi& premi) {
  std::map<std::string, Uscita> mappa;
  for (std::size_t b = 0; b < Bottoni().size(); ++b) {
    const Bottone& bt = Bottoni()[b];
    for (std::size_t s = 0; s < 13; ++s) {
      Costruisci(bt.tipo);
      std::array<double, 13> valori = bt.base;
      valori[s] *= 1.01;
      // The unchanged profile goes in first; otherwise every field the button writes would seem
      // moved by this one number.
      premi(b, bt.base);
      std::vector<double> prima;
      for (const Campo& c : campi) prima.push_back(c.tipo == bt.tipo ? c.leggi() : 0);
      premi(b, valori);
      for (std::size_t i = 0; i < campi.size(); ++i) {
        const Campo& c = campi[i];
        if (c.tipo != bt.tipo || c.leggi() == prima[i] || std::isnan(prima[i])) continue;
        const std::string chiave = SenzaTipo(c) + "@" + std::to_string(c.tipo);
        // The first number that moves a field keeps it. A number raised from 100 to 101 that moves
        // a field by 0.01 gives a scale of 0.01.
        if (!mappa.count(chiave)) mappa[chiave] = {b, s, (c.leggi() - prima[i]) / (valori[s] - bt.base[s])};
      }
    }
  }
  EXPECT_GE(mappa.size(), 11u) << "the three import buttons write area, modulus, inertia and sizes";
  RipristinaParatiaProva();
  return mappa;
}

}  // namespace test_VieDeiValori
