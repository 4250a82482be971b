// Anchor rows, anchor types, strut rows and ground loads as a stored file
// or the old text holds them, each field at its window's range edges, just
// past them, negative, zero, not a number, infinite and absurdly large. The
// oracle is written here from the windows' ranges and what a row must be to
// stand (on the wall between its head and its toe, on a capping beam the
// table has, put in place no deeper than its phase has dug; a tendon of a
// known kind, a steel grade of the table; struts no wider than their
// spacing), not read from the program's tables: a value outside its range
// that a row can have is told, one no row can have is listed on opening,
// refuses the import and leaves the anchors' bill without a value, and a
// legal value opens untold with the bill priced.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Carico.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_importa.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_SupportiFuoriLimiti {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr double kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr const char* kAvvisoLimiti = "Valori fuori dai limiti delle finestre";
constexpr const char* kAvvisoFasi = "Incongruenza scavo-inserimento";
constexpr const char* kAvvisoCarichi = "Carichi sul profilo con l'ascissa iniziale";
// The errors that list an anchor type, a strut row and an anchor row that
// cannot be built.
constexpr std::int32_t kErroriSupporti[] = {1160, 1162, 1163};

// What a value is for the row that holds it.
enum class Esito {
  Legale,     // opens untold
  Detto,      // outside its window's range, a value a row can have: told
  DettoFasi,  // on the wall, deeper than its phase has dug: told
  Rifiutato,  // no row can have it: listed, priced "--", the import refused
  DettoTipo,  // a type of no kind: imported and told, listed and priced "--"
};

struct Campo {
  std::string nome;
  std::function<void(double)> scrivi;
  std::function<Esito(double)> esito;
  std::vector<double> valori;
};

bool Numero(double v) { return std::isfinite(v); }

// A window's range [lo, hi] over a value a row can have from `rifiuto` on:
// finite and not below zero.
std::function<Esito(double)> Intervallo(double lo, double hi) {
  return [lo, hi](double v) {
    if (!Numero(v) || v < 0) return Esito::Rifiutato;
    return v >= lo && v <= hi ? Esito::Legale : Esito::Detto;
  };
}

std::function<Esito(double)> Indice(double lo, double hi) {
  return [lo, hi](double v) { return v >= lo && v <= hi ? Esito::Legale : Esito::Rifiutato; };
}

std::vector<double> Bordi(double lo, double hi) {
  auto passo = [](double x) { return std::max(0.001, std::fabs(x) * 1e-6); };
  return {lo, hi, lo - passo(lo), hi + passo(hi), -1.0, 0.0, kNaN, kInf, 1e300};
}

std::vector<double> BordiIndice(double lo, double hi) { return {lo, hi, lo - 1, hi + 1, -1, 0, 99, kMaxInt, kMinInt}; }

// The fields on the tests' wall: 12 m high, its excavation 4.5 m deep when
// anchor row 1 goes in (phase 2) and 7 m when the strut row does (phase 4),
// two capping beams, anchor row 1 of type 1 (strands, designed), the strut
// row's struts 4 m apart.
std::vector<Campo> CampiParete() {
  using namespace paratia_prova;
  const double altezza = kLunghezzaParete;
  const double scavoTirante = kScavoFase[1], scavoPuntone = kScavoFase[3];
  auto fila = [](double FILE_TIRANTI::*m) { return [m](double v) { FileTiranti[0].*m = v; }; };
  auto filaIntera = [](std::int32_t FILE_TIRANTI::*m) {
    return [m](double v) { FileTiranti[0].*m = std::int32_t(v); };
  };
  auto tipo = [](std::int32_t cTipoTirante::*m) {
    return [m](double v) { TipiTiranti[0].*m = std::int32_t(v); };
  };
  // A kind comes with its tendon's area, as the type window leaves it.
  auto genere = [](double v) {
    TipiTiranti[0].tipo = std::int32_t(v);
    TipiTiranti[0].CalcolaArea();
  };
  auto puntone = [](double cFilePuntoni::*m) { return [m](double v) { FilePuntoni[0].*m = v; }; };
  std::vector<double> quote = Bordi(0, altezza);
  for (double q : {scavoTirante, scavoTirante + 0.001, -50.0, altezza + 1000}) quote.push_back(q);
  std::vector<double> ordinate = Bordi(-altezza, 0);
  for (double q : {-scavoPuntone, -scavoPuntone - 0.001, 50.0, -altezza - 50}) ordinate.push_back(q);
  return {
      // The row window takes a clearance of 0.5 m up, a new row has 0.2.
      {"anchor clearance", fila(&FILE_TIRANTI::franco), Intervallo(0, 100), Bordi(0.5, 100)},
      {"anchor depth", fila(&FILE_TIRANTI::quota),
       [=](double v) {
         if (!(v >= 0 && v <= altezza)) return Esito::Rifiutato;
         return v <= scavoTirante ? Esito::Legale : Esito::DettoFasi;
       },
       quote},
      {"anchor beam", filaIntera(&FILE_TIRANTI::cordolo), Indice(0, 2), BordiIndice(0, 2)},
      {"anchor kind", genere, Indice(0, 2), BordiIndice(0, 2)},
      {"anchor calculation", tipo(&cTipoTirante::calcolo), Indice(0, 1), BordiIndice(0, 1)},
      {"anchor steel", tipo(&cTipoTirante::acciaio), Indice(0, 16), BordiIndice(0, 16)},
      // The row's window derives the length and slope from the level and
      // the support.
      {"strut level",
       [](double v) {
         cFilePuntoni& p = FilePuntoni[0];
         p.Ordinata = v;
         const double dx = p.PuntoAppoggio.x, dy = p.PuntoAppoggio.y - v;
         p.Lunghezza = std::sqrt(dx * dx + dy * dy);
         p.Inclinazione = std::atan(dy / dx) * 180 / std::numbers::pi;
       },
       [=](double v) {
         if (!(v <= 0 && v >= -altezza)) return Esito::Rifiutato;
         return v >= -scavoPuntone ? Esito::Legale : Esito::DettoFasi;
       },
       ordinate},
      // No window edits it: any width up to the spacing (400 cm) stands.
      {"strut width", puntone(&cFilePuntoni::Larghezza),
       [](double v) { return v >= 0 && v <= 400 ? Esito::Legale : Esito::Rifiutato; }, Bordi(0, 401)},
      {"strut clearance", puntone(&cFilePuntoni::Franco), Intervallo(0, 100), Bordi(0, 100)},
  };
}

int Messaggi(const ScriptedServices& ui, const char* inizio) {
  int n = 0;
  for (const auto& m : ui.Messages()) n += m.text.rfind(inizio, 0) == 0;
  return n;
}

// Whether a message names `parte`.
bool Nominano(const ScriptedServices& ui, const char* parte) {
  for (const auto& m : ui.Messages())
    if (m.text.find(parte) != std::string::npos) return true;
  return false;
}

// The rows the project lists as no one can build, as an opened project
// lists them.
int Elencati() {
  ClearErrors();
  SegnalaSezioni();
  int n = 0;
  for (const REC_ERRORE& e : ElencoErrori)
    for (std::int32_t c : kErroriSupporti) n += e.codice == c;
  ClearErrors();
  return n;
}

// The anchors' bill: no negative figure, and a value for each only when
// every row can be built.
void BillDeiTiranti(bool prezzato) {
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  const std::optional<double> prezzo = CalcolaQuantitaTiranti(q);
  for (double x : {q.LunghezzaTiranti, q.VolumeMalta, q.AcciaioTiranti, q.LunghezzaGuaine})
    EXPECT_FALSE(x < 0) << x;
  if (prezzato) {
    EXPECT_GE(q.NumeroTiranti, 0);
    EXPECT_TRUE(std::isfinite(q.LunghezzaTiranti) && std::isfinite(q.VolumeMalta) &&
                std::isfinite(q.LunghezzaGuaine));
    ASSERT_TRUE(prezzo.has_value());
    EXPECT_TRUE(std::isfinite(*prezzo) && *prezzo >= 0);
  } else {
    EXPECT_TRUE(q.FileRifiutate > 0 || std::isnan(q.VolumeMalta) || std::isnan(q.LunghezzaGuaine) ||
                std::isnan(q.AcciaioTiranti));
    EXPECT_FALSE(prezzo.has_value() && std::isfinite(*prezzo));
  }
}

class SupportiLetti : public ::testing::TestWithParam<int> {};

// Through the reader: the tests' wall with stored results, the value put
// in (the rows counted by it, as a window counts them) and saved, the file
// opened.
TEST_P(SupportiLetti, ARowsOrTypesValueIsToldOrListedOnOpeningAndLegalOnesOpenUntold) {
  Turni turni(GetParam());
  for (const Campo& c : CampiParete())
    for (double v : c.valori) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      CostruisciParatiaProva();
      c.scrivi(v);
      for (FILE_TIRANTI& f : FileTiranti) f.CalcolaNumeroTiranti();
      for (cFilePuntoni& p : FilePuntoni) p.CalcolaNumeroPuntoni();
      ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
      const Esito e = c.esito(v);
      if (e != Esito::Rifiutato) {
        EXPECT_EQ(Messaggi(ui, kAvvisoLimiti), e == Esito::Detto ? 1 : 0);
        EXPECT_EQ(Messaggi(ui, kAvvisoFasi), e == Esito::DettoFasi ? 1 : 0);
        EXPECT_EQ(Elencati(), 0);
        // A clearance outside its window vouches no count: the row keeps
        // its count, unpriced.
        BillDeiTiranti(!(e == Esito::Detto && c.nome == "anchor clearance"));
      } else {
        EXPECT_GE(Elencati(), 1);
        if (c.nome.rfind("anchor", 0) == 0) BillDeiTiranti(false);
      }
      RipristinaParatiaProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, SupportiLetti, ::testing::Range(0, kParti));

int Importa(const TempFolder& cartella, const std::string& testo) {
  const std::string file = (cartella.Path() / "vecchio.txt").string();
  std::ofstream(file, std::ios::binary) << testo;
  return ImportaFileTxt(file);
}

std::string Scritto(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

// A field of the old text: the line it is on as the fixture writes it, the
// token's place on it, and whether it reads a whole number.
struct CampoTesto {
  std::string nome;
  std::string riga;
  int gettone;
  bool intero;
  std::function<Esito(double, double)> esito;  // value, wall height
  std::vector<double> valori;
};

// `riga` with its k-th whitespace-separated token (from 0) replaced, its
// line breaks kept.
std::string ConGettone(const std::string& riga, int k, const std::string& valore) {
  std::size_t p = 0;
  for (int i = 0;; ++i) {
    p = riga.find_first_not_of(" \n", p);
    const std::size_t q = riga.find_first_of(" \n", p);
    if (i == k) return riga.substr(0, p) + valore + riga.substr(q);
    p = q;
  }
}

class SupportiImportati : public ::testing::TestWithParam<int> {};

// Through the text import: the first anchor row's level and beam, the
// clearance of every anchor row, the type's kind, calculation and steel,
// the strut row's level and width and the struts' clearance.
TEST_P(SupportiImportati, ARowNoOneCanBuildRefusesTheImportAndARangesValueIsTold) {
  TempFolder cartella;
  ScriptedServices muto;
  double altezza = 0;
  {
    ScopedPlatformServices installato{muto};
    RipristinaParatiaProva();
    ASSERT_EQ(Importa(cartella, TestoImportazione()), 1);
    altezza = Dimensioni.altezzaTotale;
    ASSERT_EQ(Lavoro.nCordoli, 2);
    RipristinaParatiaProva();
  }
  auto intervallo = [](double lo, double hi) {
    return [f = Intervallo(lo, hi)](double v, double) { return f(v); };
  };
  auto indice = [](double lo, double hi) { return [f = Indice(lo, hi)](double v, double) { return f(v); }; };
  auto dettoTipo = [](double lo, double hi) {
    return [lo, hi](double v, double) { return v >= lo && v <= hi ? Esito::Legale : Esito::DettoTipo; };
  };
  // On the wall: what the phases say of it is not judged here.
  auto sullaParete = [](double segno) {
    return [segno](double v, double h) {
      const double d = segno * v;
      return d >= 0 && d <= h ? Esito::Legale : Esito::Rifiutato;
    };
  };
  const std::string tirante0 = kRigheTirantiImportazione[0];
  const std::string riga0 = tirante0.substr(0, tirante0.find('\n') + 1);
  const std::vector<CampoTesto> campi = {
      {"anchor clearance", "1.3 0.25 2.5 0 30\n", 1, false, intervallo(0, 100), Bordi(0.5, 100)},
      {"anchor depth", riga0, 0, false, sullaParete(1), {0.0, altezza, -0.001, altezza + 0.001, -50.0, 1012.0, kNaN}},
      {"anchor beam", riga0, 9, true, indice(0, 2), {0, 2, -1, 3, 99}},
      // The import takes a type of no kind as the file has it, and tells it.
      {"anchor kind", "0 0 1\n", 0, true, dettoTipo(0, 2), {0, 2, -1, 3, 99}},
      {"anchor calculation", "0 0 1\n", 1, true, dettoTipo(0, 1), {0, 1, -1, 2}},
      {"anchor steel", "300 9 1\n", 1, true, indice(0, 16), {0, 16, -1, 17, 9999}},
      // The text keeps the row's support, 4 m long and level at -0.5 m: at
      // another level its length and slope are not the support's.
      {"strut level", "-0.5 3.0 20 4.0 0\n", 0, false,
       [=](double v, double h) {
         const Esito e = sullaParete(-1)(v, h);
         return e == Esito::Legale && v != -0.5 ? Esito::Detto : e;
       },
       {0.0, -altezza, 0.001, -altezza - 0.001, 50.0, -altezza - 50, kNaN}},
      // No window edits it: any width up to the spacing (300 cm) stands.
      {"strut width", "-0.5 3.0 20 4.0 0\n", 2, false,
       [](double v, double) { return v >= 0 && v <= 300 ? Esito::Legale : Esito::Rifiutato; },
       {0.0, 300.0, 301.0, -10.0, -0.001, kNaN, 1e300}},
      {"strut clearance", "1\n0.3\n", 1, false, intervallo(0, 100), Bordi(0, 100)},
  };
  Turni turni(GetParam());
  for (const CampoTesto& c : campi)
    for (double v : c.valori) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      std::string testo = TestoImportazione();
      const std::string valore = c.intero ? std::to_string(std::int64_t(v)) : Scritto(v);
      Sostituisci(testo, c.riga, ConGettone(c.riga, c.gettone, valore));
      RipristinaParatiaProva();
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      const int importato = Importa(cartella, testo);
      const Esito e = c.esito(v, altezza);
      if (e == Esito::Rifiutato) {
        EXPECT_EQ(importato, 0);
        EXPECT_FALSE(ui.Messages().empty());
      } else {
        EXPECT_EQ(importato, 1);
        // A type of no kind told with the values outside their ranges.
        EXPECT_EQ(Messaggi(ui, kAvvisoLimiti), e == Esito::Detto || e == Esito::DettoTipo ? 1 : 0);
        EXPECT_EQ(Nominano(ui, "Tipologia tirante"), e == Esito::DettoTipo);
        if (e == Esito::DettoTipo) {
          EXPECT_GE(Elencati(), 1);
          BillDeiTiranti(false);
        }
      }
      RipristinaParatiaProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, SupportiImportati, ::testing::Range(0, kParti));

// The other side: the tests' wall of every type, stored in the form of
// every date-version, opens with no row listed, no phase or ground load
// told, and its anchors priced.
TEST(SupportiLetti, EveryOlderDateVersionOfTheTestsWallsOpensWithItsRowsUntold) {
  for (TipoProva tipo : kTipiProva)
    for (std::int32_t versione : file_versione::VersioniDiOgniForma()) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " at " + std::to_string(versione));
      CartellaProgetto cartella;
      CostruisciParatiaProva({.tipo = tipo, .risultati = false});
      WriteBytes(cartella.Dati(), file_versione::FileVersione(versione));
      RipristinaParatiaProva();
      int nuda = -1;
      ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
      EXPECT_EQ(Messaggi(cartella.ui, kAvvisoFasi), 0);
      EXPECT_EQ(Messaggi(cartella.ui, kAvvisoCarichi), 0);
      EXPECT_EQ(Elencati(), 0);
      BillDeiTiranti(true);
      RipristinaParatiaProva();
    }
}

// A ground load's strip from its start to its end: one stored backwards is
// refused by the load windows and told on opening.
TEST(CarichiProfilo, AStripStoredWithItsEndsReversedIsRefusedAndToldOnOpening) {
  struct Caso {
    const char* nome;
    double x1, x2;
    bool valido;
  };
  const Caso casi[] = {
      {"uphill", 2, 8, true},          {"uphill reversed", 8, 2, false}, {"downhill", -12, -8, true},
      {"downhill reversed", -8, -12, false}, {"start not a number", kNaN, 8, false},
      {"end not a number", 2, kNaN, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    CostruisciParatiaProva();
    CARICO& carico = CarichiProfilo[0];
    ASSERT_EQ(carico.tipo, CARICO_DISTRIBUITO);
    carico.p1.x = c.x1;
    carico.p2.x = c.x2;
    EXPECT_EQ(CheckCaricoProfilo(carico, 0) == 1, c.valido);
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    EXPECT_EQ(Messaggi(ui, kAvvisoCarichi), c.valido ? 0 : 1);
    RipristinaParatiaProva();
  }
}

// A strut row taken away in a phase before any put it in place is told on
// opening, once, in the words the phases window refuses the operation with.
TEST(FasiPuntoni, AStrutRowRemovedBeforeItIsInPlaceIsToldOnOpening) {
  ScriptedServices ui;
  ScopedPlatformServices installato{ui};
  CostruisciParatiaProva();
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_PUNTONE) op.azione = AZIONE_RIMOZIONE;
  constexpr const char* kChiusura = "Eliminazione puntone non ancora inserito";
  constexpr const char* kFinestra = "eliminare un puntone non presente";
  EXPECT_EQ(CheckFasiPuntoni(), 0);
  ASSERT_EQ(Messaggi(ui, kChiusura), 1);
  ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
  EXPECT_EQ(Messaggi(ui, kChiusura), 1) << "not told again in the closing check's words";
  EXPECT_TRUE(Nominano(ui, kFinestra));
  RipristinaParatiaProva();
}

}  // namespace test_SupportiFuoriLimiti
