// Every value a section's checks, quantities or filing read, on each test
// wall that has it, at the edges of its windows' range and of the geometry,
// arriving every way but typing (typing is test_CampiCostruibili's): the
// project reader, the text import with its anchors and capping beams and
// without, the catalogue's profile behind an import button, and each arrow
// and button of the windows that writes it. The fields come from the
// program's table of section fields (CampiSezioni.h: the wall, generic
// stretches, beams and their bars, strut rows, anchor types and rows, the
// stem with its plinth and its bars), whose ranges are checked here against
// the windows that show them; the ways a value takes are found in the
// program, not listed: the text's token that fills a field, the profile's
// value a button writes, the control that moves a field. The edges include
// where one record meets another (a row's spacing and its holes or its
// struts' width, a plinth or head beam and the pile rows under it), and the
// test walls are made so that each edge lies within the range of every way
// that reaches the field (a head beam whose bars stop fitting within its
// window's 2 to 20, holes as wide as a row window's spacing). The oracle
// lays the sections out itself (SezioniDiProva.h: bars from corner to corner
// at the cover, strands as round bars, elements, holes and beams by where
// they stand), never asking the program's rule:
//  - a value the oracle finds no section can have is refused with a word on
//    the ways that write it, or, read from a file, listed with its error,
//    its checks failed and its quantities "--" (the text import refuses the
//    whole file);
//  - a value a section can have is taken, kept within its window's range by
//    the ways that write it, and, from a file or the text import, told once
//    when it lies outside that range.
#include "tests/app/programma/VieDeiValori.h"

namespace test_VieDeiValori {

// ---- the whole sweep ---------------------------------------------------------------

enum class Via { Lettore, TestoConTiranti, TestoSenzaTiranti, Catalogo, Controllo };
const char* NomeVia(Via v) {
  switch (v) {
    case Via::Lettore: return "reader";
    case Via::TestoConTiranti: return "text with anchors";
    case Via::TestoSenzaTiranti: return "text without anchors";
    case Via::Catalogo: return "catalogue";
    case Via::Controllo: return "arrow or button";
  }
  return "";
}

struct Caso {
  std::size_t campo;
  double valore;
  Via via;
};

// ---- the cases -----------------------------------------------------------------------------

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  const std::vector<Campo>& campi = TuttiICampi();
  for (std::size_t i = 0; i < campi.size(); ++i)
    for (double v : campi[i].valori)
      for (Via via : {Via::Lettore, Via::TestoConTiranti, Via::TestoSenzaTiranti, Via::Catalogo, Via::Controllo})
        casi.push_back({i, v, via});
  return casi;
}

TEST_P(Vie, EveryValueEveryWayIsRefusedOrListedOrItsSectionsCanBeBuilt) {
  const std::vector<Campo>& campi = TuttiICampi();
  const std::vector<Caso> casi = Casi();
  std::map<Via, int> provati, falliti;
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& k = casi[i];
    const Campo& c = campi[k.campo];
    Esito e;
    switch (k.via) {
      case Via::Lettore: e = Reader(c, k.valore); break;
      case Via::TestoConTiranti: e = Testo(c, k.valore, true); break;
      case Via::TestoSenzaTiranti: e = Testo(c, k.valore, false); break;
      case Via::Catalogo: e = Catalogo(c, k.valore); break;
      case Via::Controllo: e = Controllo(c, k.valore); break;
    }
    if (!e) continue;
    ++provati[k.via];
    const std::vector<std::string>& g = *e;
    if (g.empty()) continue;
    ++falliti[k.via];
    std::string testo;
    for (const std::string& x : g) testo += "\n  " + x;
    ADD_FAILURE() << c.nome << " = " << Numero(k.valore) << " by " << NomeVia(k.via) << ":" << testo;
  }
  for (const auto& [via, n] : provati)
    std::cout << "[ sweep ] part " << GetParam() << " " << NomeVia(via) << ": " << n << " cases, " << falliti[via]
              << " failed\n";
}

// The range each window declares for a field is the table's: every numeric
// edit of the windows that write a section, typed at the middle of its
// range, and the field that takes the value holding the same range.
TEST_F(Vie, EachWindowDeclaresTheRangeOfTheFieldItWrites) {
  const std::vector<Campo>& campi = TuttiICampi();
  struct Dialogo {
    std::size_t tipo;
    std::function<TZUForm*()> crea;
  };
  std::vector<Dialogo> finestre;
  for (const FinestraDi& f : Finestre()) finestre.push_back({f.tipo, f.crea});
  finestre.push_back({0, [] { return new TfrmDefCordolo(nullptr, &Cordoli[0], 0, 0); }});
  finestre.push_back({0, [] {
                        Cordoli[1].Quota = 4;
                        return new TfrmDefCordolo(nullptr, &Cordoli[1], 1, 0);
                      }});
  finestre.push_back({0, [] { return new TfrmDefPuntone(nullptr, &FilePuntoni[0], 0); }});
  finestre.push_back({7, [] { return new TfrmTrattoG(nullptr, 0, &TrattiParatia[0]); }});
  finestre.push_back({10, [] { return new TfrmTipoTirante(nullptr, &TipiTiranti[1], 1); }});
  int trovati = 0;
  for (const Dialogo& d : finestre) {
    Base(d.tipo);
    std::vector<std::string> edit;
    InFinestra(d.crea, [&edit](TZUForm& f) {
      for (TZUEdit* e : f.findChildren<TZUEdit*>())
        if (e->Vtype() != TSTRING && e->Vtype() != TCHARP && e->isEnabled() && !e->isReadOnly())
          edit.push_back(e->objectName().toStdString());
    });
    for (const std::string& n : edit) {
      Base(d.tipo);
      const std::vector<double> prima = Fotografia(campi, d.tipo);
      double minimo = 0, massimo = 0, scritto = 0;
      InFinestra(d.crea, [&](TZUForm& f) {
        TZUEdit* e = f.Edit(n);
        int decimali = 0;
        const double fattore = GetUnitFactor(e->VUnita(), e->VNumDec(), &decimali);
        if (e->Vtype() == TINT) decimali = 0;
        minimo = e->VMinimo();
        massimo = e->VMassimo();
        const double scala = std::pow(10.0, decimali);
        const double digitato = std::round((minimo + massimo) / 2 / fattore * scala) / scala;
        scritto = digitato * fattore;
        kit::Type(e, QString::number(digitato, 'f', decimali));
        kit::Leave(e);
      });
      for (std::size_t i = 0; i < campi.size(); ++i) {
        const Campo& c = campi[i];
        if (c.tipo != d.tipo || Invariato(c.leggi(), prima[i]) ||
            std::fabs(c.leggi() - scritto) > 1e-6 * std::max(1.0, std::fabs(scritto)))
          continue;
        ++trovati;
        EXPECT_NEAR(c.intervallo.Minimo(), minimo, 1e-9 * std::max(1.0, std::fabs(minimo))) << c.nome << " in " << n;
        EXPECT_NEAR(c.intervallo.Massimo(), massimo, 1e-9 * std::max(1.0, std::fabs(massimo))) << c.nome << " in " << n;
      }
    }
  }
  EXPECT_GE(trovati, 40) << "the windows' fields found in the table";
}

// As the user opens a project: a strut row no one can build and a steel
// beam's area outside its window's range, both stored; the row is listed
// and the errors window opens on it, the area is told and kept.
class ApreProgetto : public percorsi::PercorsoRisultati {};

TEST_F(ApreProgetto, ARefusedRowIsListedAndAValueOutOfRangeToldAndKept) {
  TfrmMain& main = ApriParatia({}, [] {
    FilePuntoni[0].Area = 0;
    Cordoli[1].Area = 5;
  });
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  EXPECT_NE(std::find(codici.begin(), codici.end(), 1162), codici.end()) << "the strut row listed";
  const std::vector<std::string> aperte = percorsi::FinestreAperte(&main);
  EXPECT_NE(std::find(aperte.begin(), aperte.end(), "TfrmErrori"), aperte.end()) << "the errors are shown";
  bool detto = false;
  for (const std::string& m : Testi())
    detto = detto || (m.rfind("Valori fuori dai limiti delle finestre", 0) == 0 &&
                      m.find("Cordolo n° 2 - Area: ") != std::string::npos);
  EXPECT_TRUE(detto) << "the beam's area told";
  EXPECT_EQ(Cordoli[1].Area, 5) << "kept as the file holds it";
  EXPECT_EQ(LavoroModificato, 0);
}

INSTANTIATE_TEST_SUITE_P(Parti, Vie, ::testing::Range(0, kParti));

}  // namespace test_VieDeiValori
