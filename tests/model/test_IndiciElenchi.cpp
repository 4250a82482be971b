#include "model/IndiciElenchi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace test_IndiciElenchi {

// The items of each collection carry their identity in a level: 1, 2, 3 for
// the three items there, 99 for the one a test adds.
constexpr double kNuovo = 99;

struct Collezione {
  const char* nome;
  std::int32_t tipoFase;
  std::int32_t codiceErrore;  // an error entry naming an item by its number
  std::function<int()> conta;
  std::function<double(int)> identita;
  std::function<bool(int, double)> inserisci;
  std::function<bool(int)> elimina;
};

void Riempi() {
  FileTiranti.Clear();
  FilePuntoni.clear();
  Vincoli.Clear();
  for (int k = 1; k <= 3; ++k) {
    FILE_TIRANTI t;
    t.quota = k;
    FileTiranti.Add(t);
    cFilePuntoni p;
    p.Ordinata = k;
    FilePuntoni.push_back(p);
    VINCOLO v;
    v.quota = k;
    Vincoli.Add(v);
  }
  Lavoro.nPuntoni = 3;
  OperazioniFase.clear();
  for (std::int32_t tipo : {FASE_CARICO, FASE_VINCOLO, FASE_TIRANTE, FASE_PUNTONE})
    for (std::int32_t e = 0; e < 3; ++e) {
      REC_FASE op;
      op.tipo = tipo;
      op.elemento = e;
      op.fase = e;
      OperazioniFase.push_back(op);
    }
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  // an entry of the analysis naming each item
  ClearErrors();
  for (std::int32_t codice : {1108, 1147, 1119})
    for (std::int32_t k = 1; k <= 3; ++k) AddError(codice, 1, 0, k, -1, -1, -1);
}

const std::vector<Collezione>& Collezioni() {
  static const std::vector<Collezione> c = {
      {"anchorRows", FASE_TIRANTE, 1108, [] { return FileTiranti.Count(); }, [](int i) { return FileTiranti[i].quota; },
       [](int p, double q) {
         FILE_TIRANTI t;
         t.quota = q;
         return InserisciFilaTiranti(p, t);
       },
       EliminaFilaTiranti},
      {"strutRows", FASE_PUNTONE, 1147, [] { return int(FilePuntoni.size()); },
       [](int i) { return FilePuntoni[std::size_t(i)].Ordinata; },
       [](int p, double q) {
         cFilePuntoni f;
         f.Ordinata = q;
         return InserisciFilaPuntoni(p, f);
       },
       EliminaFilaPuntoni},
      {"constraints", FASE_VINCOLO, 1119, [] { return Vincoli.Count(); }, [](int i) { return Vincoli[i].quota; },
       [](int p, double q) {
         VINCOLO v;
         v.quota = q;
         return InserisciVincolo(p, v);
       },
       EliminaVincolo},
  };
  return c;
}

// What each phase operation names: the identity of its item for the kind
// of the collection, the raw element for the other kinds; then what each
// error entry names in the same way.
std::vector<double> Nominati(const Collezione& c) {
  std::vector<double> out;
  for (const REC_FASE& op : OperazioniFase)
    out.push_back(op.tipo == c.tipoFase ? c.identita(op.elemento) : 1000.0 * op.tipo + op.elemento);
  for (const REC_ERRORE& e : ElencoErrori) {
    const std::int32_t n = e.argomenti[0];
    out.push_back(e.codice == c.codiceErrore && n >= 1 && n <= c.conta() ? c.identita(n - 1)
                                                                           : 10000.0 * e.codice + n);
  }
  return out;
}

TEST(IndiciElenchi, InsertingAtTheFirstAMiddleAndTheEndKeepsEveryPhaseReference) {
  for (const Collezione& c : Collezioni())
    for (int p : {0, 1, 3}) {
      Riempi();
      const std::vector<double> prima = Nominati(c);
      ASSERT_TRUE(c.inserisci(p, kNuovo)) << c.nome << " at " << p;
      EXPECT_EQ(c.conta(), 4) << c.nome;
      EXPECT_EQ(c.identita(p), kNuovo) << c.nome << " at " << p;
      EXPECT_EQ(Nominati(c), prima) << c.nome << " at " << p;
    }
}

TEST(IndiciElenchi, DeletingAtTheFirstAMiddleAndTheLastDropsItsOperationsAndKeepsTheOthers) {
  for (const Collezione& c : Collezioni())
    for (int i : {0, 1, 2}) {
      Riempi();
      const double andato = c.identita(i);
      std::vector<double> attesi;
      for (double n : Nominati(c))
        if (n != andato) attesi.push_back(n);
      ASSERT_TRUE(c.elimina(i)) << c.nome << " " << i;
      EXPECT_EQ(c.conta(), 2) << c.nome;
      EXPECT_EQ(Nominati(c), attesi) << c.nome << " " << i;
      EXPECT_EQ(Lavoro.nOperazioniFase, std::int32_t(OperazioniFase.size())) << c.nome;
    }
}

TEST(IndiciElenchi, IndexesOutsideTheCollectionChangeNothing) {
  for (const Collezione& c : Collezioni()) {
    Riempi();
    const std::vector<double> prima = Nominati(c);
    EXPECT_FALSE(c.inserisci(-1, kNuovo)) << c.nome;
    EXPECT_FALSE(c.inserisci(4, kNuovo)) << c.nome;
    EXPECT_FALSE(c.elimina(-1)) << c.nome;
    EXPECT_FALSE(c.elimina(3)) << c.nome << ": the list's own delete would take the last";
    EXPECT_EQ(c.conta(), 3) << c.nome;
    EXPECT_EQ(Nominati(c), prima) << c.nome;
  }
}

// Three beams at levels 0, 2, 4 and a row on each, numbered from 1; each
// beam's stored record holds as many bars as its level, and an entry of the
// error list names each one.
void TreCordoli() {
  InitCordoli(3);
  RisCordoli.assign(3, ARMATURA_CORDOLO());
  ClearErrors();
  for (int k = 0; k < 3; ++k) {
    Cordoli[std::size_t(k)].Quota = 2.0 * k;
    RisCordoli[std::size_t(k)].nv = 2 * k;
    AddError(1107, 1, 0, k + 1, -1, -1, -1);
  }
  FileTiranti.Clear();
  for (int k = 1; k <= 3; ++k) {
    FILE_TIRANTI t;
    t.cordolo = k;
    FileTiranti.Add(t);
  }
}

std::vector<double> QuoteDeiCordoliDelleFile() {
  std::vector<double> out;
  for (const FILE_TIRANTI& f : FileTiranti) out.push_back(Cordoli[std::size_t(f.cordolo - 1)].Quota);
  return out;
}

// Per beam: its level, the bars of its record (-1 for an empty one) and
// the levels of the beams the error entries name.
std::vector<double> CordoliConRecord() {
  std::vector<double> out;
  for (int k = 0; k < Lavoro.nCordoli; ++k) {
    out.push_back(Cordoli[std::size_t(k)].Quota);
    if (std::size_t(k) >= RisCordoli.size()) {
      out.push_back(-2);
      continue;
    }
    const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(k)];
    out.push_back(a == ARMATURA_CORDOLO() ? -1 : a.nv);
  }
  for (const REC_ERRORE& e : ElencoErrori) {
    const std::int32_t n = e.argomenti[0];
    out.push_back(n >= 1 && n <= Lavoro.nCordoli ? Cordoli[std::size_t(n - 1)].Quota : -2);
  }
  return out;
}

TEST(IndiciElenchi, CappingBeamsMoveTheRowsBeamNumbersWithThem) {
  for (int p : {1, 2, 3}) {
    TreCordoli();
    CORDOLO nuovo;
    nuovo.Quota = kNuovo;
    std::vector<double> attesi = CordoliConRecord();
    attesi.insert(attesi.begin() + 2 * p, {kNuovo, -1});
    ASSERT_TRUE(InserisciCordolo(p, nuovo)) << p;
    EXPECT_EQ(Lavoro.nCordoli, 4);
    EXPECT_EQ(Cordoli[std::size_t(p)].Quota, kNuovo);
    EXPECT_EQ(QuoteDeiCordoliDelleFile(), (std::vector<double>{0, 2, 4})) << "insert at " << p;
    EXPECT_EQ(CordoliConRecord(), attesi) << "insert at " << p;
  }
  for (int i : {1, 2}) {
    TreCordoli();
    FileTiranti.Delete(i);  // the beam's own row goes first: it is in use otherwise
    EXPECT_FALSE(CordoloUsato(i + 1));
    std::vector<double> attesi = CordoliConRecord();
    attesi.erase(attesi.begin() + 6 + i);
    attesi.erase(attesi.begin() + 2 * i, attesi.begin() + 2 * i + 2);
    ASSERT_TRUE(EliminaCordolo(i)) << i;
    EXPECT_EQ(Lavoro.nCordoli, 2);
    std::vector<double> attese = {0, 2, 4};
    attese.erase(attese.begin() + i);
    EXPECT_EQ(QuoteDeiCordoliDelleFile(), attese) << "delete " << i;
    EXPECT_EQ(CordoliConRecord(), attesi) << "delete " << i;
  }
}

TEST(IndiciElenchi, TheTopBeamAndAFullTableRefuse) {
  TreCordoli();
  EXPECT_TRUE(CordoloUsato(1));
  EXPECT_FALSE(InserisciCordolo(0, CORDOLO())) << "nothing goes before the top beam";
  EXPECT_FALSE(EliminaCordolo(0));
  EXPECT_FALSE(EliminaCordolo(3));
  EXPECT_FALSE(EliminaCordolo(1)) << "a row bears on it";
  InitCordoli(NUMERO_CORDOLI);
  const std::vector<CORDOLO> pieno = Cordoli;
  EXPECT_FALSE(InserisciCordolo(NUMERO_CORDOLI, CORDOLO())) << "a 33rd beam";
  EXPECT_FALSE(InserisciCordolo(5, CORDOLO()));
  EXPECT_EQ(Lavoro.nCordoli, NUMERO_CORDOLI);
  EXPECT_EQ(Cordoli, pieno);
}

// The error entries that name an anchor type (a type its rule refuses).
std::vector<std::string> TipiNominati() {
  std::vector<std::string> out;
  for (const REC_ERRORE& e : ElencoErrori) {
    const std::int32_t n = e.argomenti[0];
    out.push_back(n >= 1 && n <= TipiTiranti.Count() ? TipiTiranti[n - 1].nome : "?");
  }
  return out;
}

TEST(IndiciElenchi, SoilsAndAnchorTypesKeepTheirUsersPointingAtTheSameItem) {
  for (int i : {0, 1, 2}) {
    Terreni.Clear();
    TipiTiranti.Clear();
    Superfici.Clear();
    FileTiranti.Clear();
    ClearErrors();
    for (int k = 0; k < 3; ++k) {
      TERRENOBASE t;
      t.nome = "T" + std::to_string(k);
      Terreni.Add(t);
      cTipoTirante tipo;
      tipo.nome = "A" + std::to_string(k);
      TipiTiranti.Add(tipo);
      // A type that cannot be built, and one whose steel no window takes.
      AddError(1160, 1, 0, k + 1, -1, -1, -1);
      AddError(1166, 1, 0, k + 1, -1, -1, -1);
    }
    std::vector<std::string> tipi = TipiNominati();
    std::erase(tipi, "A" + std::to_string(i));
    for (int k = 0; k < 3; ++k) {
      if (k == i) continue;
      cSUPERFICIE s;
      s.TerrenoMonte = k;
      s.TerrenoValle = k;
      Superfici.Add(s);
      FILE_TIRANTI f;
      f.tipo = k;
      FileTiranti.Add(f);
    }
    ASSERT_TRUE(EliminaTerreno(i));
    ASSERT_TRUE(EliminaTipoTirante(i));
    int n = 0;
    for (int k = 0; k < 3; ++k) {
      if (k == i) continue;
      EXPECT_EQ(Terreni[Superfici[n].TerrenoMonte].nome, "T" + std::to_string(k)) << "delete " << i;
      EXPECT_EQ(Terreni[Superfici[n].TerrenoValle].nome, "T" + std::to_string(k)) << "delete " << i;
      EXPECT_EQ(TipiTiranti[FileTiranti[n].tipo].nome, "A" + std::to_string(k)) << "delete " << i;
      ++n;
    }
    EXPECT_EQ(TipiNominati(), tipi) << "delete " << i;
  }
  EXPECT_FALSE(EliminaTerreno(2));
  EXPECT_FALSE(EliminaTipoTirante(-1));
}

// Three layers told apart by their thickness (1, 2, 3) and two
// layered-water operations, one with an entry for each layer (its uphill
// pressure the layer's thickness) and one that stops after the first layer:
// each entry stays with its layer, a new layer's is dry, and an operation
// that stops short stays as it is unless its own layer goes.
TEST(IndiciElenchi, SurfacesTakeTheirLayeredWaterEntriesAlong) {
  const StatoModello prima = StatoModello::Cattura();
  struct Caso {
    const char* nome;
    std::function<bool()> modifica;
    std::vector<double> strati;
    std::vector<double> tutte;   // the full operation's entries
    std::vector<double> corta;   // the short one's
  };
  cSUPERFICIE nuova;
  nuova.Spessore = kNuovo;
  const Caso casi[] = {
      {"insert first", [&] { return InserisciSuperficie(0, nuova); }, {99, 1, 2, 3}, {0, 1, 2, 3}, {0, 1}},
      {"insert second", [&] { return InserisciSuperficie(1, nuova); }, {1, 99, 2, 3}, {1, 0, 2, 3}, {1, 0}},
      {"append", [&] { return InserisciSuperficie(3, nuova); }, {1, 2, 3, 99}, {1, 2, 3, 0}, {1}},
      {"delete first", [] { return EliminaSuperficie(0); }, {2, 3}, {2, 3}, {}},
      {"delete middle", [] { return EliminaSuperficie(1); }, {1, 3}, {1, 3}, {1}},
      {"delete last", [] { return EliminaSuperficie(2); }, {1, 2}, {1, 2}, {1}},
  };
  const auto voci = [](const REC_FASE& op) {
    std::vector<double> v;
    for (const FaldaStrato& f : op.faldaStrati) v.push_back(f.PressioneMonte);
    return v;
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Superfici.Clear();
    REC_FASE tutte, corta, scavo;
    tutte.tipo = corta.tipo = FASE_FALDA_STRATI;
    scavo.tipo = FASE_SCAVO;
    for (int k = 1; k <= 3; ++k) {
      cSUPERFICIE s;
      s.Spessore = k;
      Superfici.Add(s);
      FaldaStrato f;
      f.FaldaMonte = 1;
      f.PressioneMonte = k;
      tutte.faldaStrati.Add(f);
      if (k == 1) corta.faldaStrati.Add(f);
    }
    OperazioniFase = {scavo, tutte, corta};
    ASSERT_TRUE(c.modifica());
    std::vector<double> strati;
    for (const cSUPERFICIE& s : Superfici) strati.push_back(s.Spessore);
    EXPECT_EQ(strati, c.strati);
    ASSERT_EQ(OperazioniFase.size(), 3u);
    EXPECT_EQ(voci(OperazioniFase[1]), c.tutte);
    EXPECT_EQ(voci(OperazioniFase[2]), c.corta);
    EXPECT_TRUE(OperazioniFase[0].faldaStrati.IsEmpty());
  }
  EXPECT_FALSE(InserisciSuperficie(5, nuova));
  EXPECT_FALSE(EliminaSuperficie(-1));
  Superfici.SetCount(1);
  EXPECT_FALSE(EliminaSuperficie(0)) << "the only surface";
  EXPECT_EQ(Superfici.Count(), 1);
  prima.Ripristina();
}

}  // namespace test_IndiciElenchi
