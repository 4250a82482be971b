// A way of the sweep of every value: each arrow and button of the windows
// that writes a field.

#include "tests/app/programma/VieDeiValori.h"

namespace test_VieDeiValori {

// help.
std::vector<std::pair<std::string, QAbstractButton*>> Pulsanti(TZUForm& f) {
  std::vector<std::pair<std::string, QAbstractButton*>> p;
  for (TFrecce* frecce : f.findChildren<TFrecce*>())
    for (QToolButton* b : frecce->findChildren<QToolButton*>())
      p.emplace_back(frecce->objectName().toStdString() + "." + b->objectName().toStdString(), b);
  for (QPushButton* b : f.findChildren<QPushButton*>()) {
    const std::string n = b->objectName().toStdString();
    if (n != "btAccetta" && n != "btAnnulla" && n != "btHelp") p.emplace_back(n, b);
  }
  return p;
}

Vie::Esito Vie::Controllo(const Campo& c, double v) {
  // Which control moves which field of the kind's wall, found once.
  static std::map<std::string, std::vector<Comando>> perCampo;
  static bool fatta = false;
  const std::vector<Campo>& tutti = TuttiICampi();
  if (!fatta) {
    // No profile waits behind an import button: it writes nothing here.
    for (const Bottone& b : Bottoni()) std::filesystem::remove(lavoro_.Path() / "Job" / b.file);
    for (std::size_t w = 0; w < Finestre().size(); ++w) {
      const FinestraDi& fin = Finestre()[w];
      std::vector<std::string> nomi;
      Base(fin.tipo);
      InFinestra(fin.crea, [&nomi](TZUForm& f) {
        for (const auto& [n, b] : Pulsanti(f)) nomi.push_back(n);
      });
      for (const std::string& n : nomi) {
        Base(fin.tipo);
        std::vector<double> prima;
        for (const Campo& x : tutti) prima.push_back(x.tipo == fin.tipo ? x.leggi() : 0);
        InFinestra(fin.crea, [&n](TZUForm& f) {
          for (const auto& [m, b] : Pulsanti(f))
            if (m == n && b->isEnabled()) kit::Click(b);
        });
        for (std::size_t i = 0; i < tutti.size(); ++i)
          if (tutti[i].tipo == fin.tipo && tutti[i].leggi() != prima[i] && !std::isnan(prima[i]))
            perCampo[tutti[i].nome].push_back({w, n});
      }
    }
    // The beams' eight arrows, the rows' arrows on piles and steel, the
    // steel's ultimate moment: found, or the sweep reaches nothing.
    EXPECT_GE(perCampo.size(), 13u) << "controls that write a section's field";
    fatta = true;
  }
  std::vector<std::string> guasti;
  const auto comandi = perCampo.find(c.nome);
  if (comandi == perCampo.end()) return std::nullopt;
  for (const Comando& k : comandi->second) {
    Base(c.tipo);
    c.scrivi(v);
    const bool difettosoPrima = !sezioni_prova::Difetti().empty();
    const std::vector<double> prima = Fotografia(tutti, c.tipo);
    const std::size_t ferriPrima = FerriMuro.size();
    InFinestra(Finestre()[k.finestra].crea, [&k](TZUForm& f) {
      for (const auto& [m, b] : Pulsanti(f))
        if (m == k.nome && b->isEnabled()) kit::Click(b);
    });
    // Unmoved: at its range's end, or refused with the rule's word.
    if (Uguali(Fotografia(tutti, c.tipo), prima)) continue;
    // Taking a bar away is how a stem no one can build is mended.
    if (FerriMuro.size() < ferriPrima) continue;
    if (!sezioni_prova::Difetti().empty())
      guasti.push_back(k.nome + ": taken, no section can have it" + (difettosoPrima ? " (nor could before)" : ""));
    for (const Campo& x : tutti)
      if (x.tipo == c.tipo && FuoriIntervallo(x, x.leggi()) && !(x.nome == c.nome && Invariato(x.leggi(), v)))
        guasti.push_back(k.nome + ": " + x.nome + " taken outside its window's range");
  }
  return guasti;
}

}  // namespace test_VieDeiValori
