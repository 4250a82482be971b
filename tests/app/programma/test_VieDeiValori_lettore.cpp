// The first way of the sweep of every value: the project reader.

#include "tests/app/programma/VieDeiValori.h"

namespace test_VieDeiValori {

// ---- the reader -------------------------------------------------------------------------

// The anchors' results in the report, every stored step chosen: a row no
// one can build, or of a type no one can build, shows its checks "--".
// Results the reading dropped (a count the value changed) check nothing.
bool ControlliTirantiSenzaValore() {
  if (!Lavoro.risultati) return true;
  const cRelazione scelte = Relazione;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
  const std::string tiranti = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviRisultatiTiranti(); }, false);
  Relazione = scelte;
  return tiranti.find("--") != std::string::npos;
}

// The value stored and the project opened as the program opens one: read,
// its checks run again by the reader, its refused sections listed.
Vie::Esito Vie::Reader(const Campo& c, double v) {
  Base(c.tipo);
  c.scrivi(v);
  const double scritto = c.leggi();
  const std::size_t prima = ui.Messages().size();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  if (!r.letto) return std::vector<std::string>{"not opened"};
  SegnalaSezioni();
  const std::vector<std::string> messaggi = Da(prima);
  std::vector<std::string> guasti;
  // The kind's wall can be built: whatever the oracle finds is the value's.
  const std::vector<Difetto> difetti = sezioni_prova::Difetti();
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  bool prezzato = false;
  for (Parte parte : {Parte::Paratia, Parte::Cordolo, Parte::Muro, Parte::Tirante, Parte::FilaTiranti,
                      Parte::Puntone, Parte::Altezze}) {
    if (!Difettoso(difetti, parte)) continue;
    switch (parte) {
      case Parte::Paratia:
        if (!Contiene(codici, 1121) && !Contiene(codici, 1122) && !Contiene(codici, 1123) && !Contiene(codici, 1116))
          guasti.push_back("the wall is not listed");
        if (sezioni_prova::QualcheNodoVerificato()) guasti.push_back("a node of the wall still holds");
        break;
      case Parte::Cordolo:
        if (!Contiene(codici, 1107)) guasti.push_back("the beam is not listed");
        break;
      case Parte::Muro:
        if (!Contiene(codici, 1121)) guasti.push_back("the stem is not listed");
        break;
      case Parte::Tirante:
        if (!Contiene(codici, 1160)) guasti.push_back("the anchor type is not listed");
        if (!ControlliTirantiSenzaValore()) guasti.push_back("its anchors checked");
        break;
      case Parte::FilaTiranti:
        if (!Contiene(codici, 1163)) guasti.push_back("the anchor row is not listed");
        if (!ControlliTirantiSenzaValore()) guasti.push_back("its anchors checked");
        break;
      case Parte::Puntone: {
        if (!Contiene(codici, 1162)) guasti.push_back("the strut row is not listed");
        // Every stored step in the report, as the user may choose them.
        const cRelazione scelte = Relazione;
        Relazione.Combinazioni.Clear();
        for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
        const std::string puntoni = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviRisultatiPuntoni(); }, false);
        Relazione = scelte;
        // Results the reading dropped (a count the value changed) check nothing.
        if (Lavoro.risultati && puntoni.find("--") == std::string::npos) guasti.push_back("its stress checked");
        break;
      }
      case Parte::Altezze: break;
    }
  }
  for (const Difetto& d : difetti) prezzato = prezzato || (d.quantita && d.parte != Parte::Puntone);
  if (prezzato) {
    const std::string computo = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviComputo(); }, false);
    if (sezioni_prova::RigheSenzaValore(computo).empty()) guasti.push_back("priced");
  }
  // A section that can be built opens as it is; outside its window's range
  // it is told, once.
  if (difetti.empty() && FuoriIntervallo(c, scritto) != AvvisoFuoriLimiti(messaggi, c))
    guasti.push_back(FuoriIntervallo(c, scritto) ? "outside its range, not told" : "told out of range");
  return guasti;
}

}  // namespace test_VieDeiValori
