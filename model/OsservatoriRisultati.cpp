/*
 * Keeps a list of named callbacks and calls them in order whenever something happens to the
 * results. Joining, replacing and leaving all go through IscriviOsservatore, which looks the name
 * up first.
 */
#include "model/OsservatoriRisultati.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Iscritto {
  std::string nome;
  OsservatoreRisultati osservatore;
};

// The list is built on first use, so an observer may join even while other globals are still being
// constructed.
std::vector<Iscritto>& Iscritti() {
  static std::vector<Iscritto> elenco;
  return elenco;
}

}  // namespace

void IscriviOsservatore(const std::string& nome, OsservatoreRisultati osservatore) {
  std::vector<Iscritto>& elenco = Iscritti();
  const auto it = std::find_if(elenco.begin(), elenco.end(), [&](const Iscritto& i) { return i.nome == nome; });
  if (!osservatore) {
    if (it != elenco.end()) elenco.erase(it);
    return;
  }
  if (it != elenco.end())
    it->osservatore = std::move(osservatore);
  else
    elenco.push_back({nome, std::move(osservatore)});
}

void Annuncia(const AVVISO_RISULTATI& avviso) {
  // A copy: an observer may join, leave or announce while the list is walked.
  const std::vector<Iscritto> elenco = Iscritti();
  // An observer removed during this walk is still called by it.
  for (const Iscritto& i : elenco) i.osservatore(avviso);
}

void Annuncia(EventoRisultati evento) { Annuncia(AVVISO_RISULTATI{.evento = evento}); }

void AzzeraOsservatori() { Iscritti().clear(); }

std::vector<std::string> OsservatoriIscritti() {
  std::vector<std::string> nomi;
  for (const Iscritto& i : Iscritti()) nomi.push_back(i.nome);
  return nomi;
}
