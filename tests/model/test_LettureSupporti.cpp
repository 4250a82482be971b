// The records the analysis stores per anchor row, strut row and constraint
// against the record of reads: by phases the analysis reads only the
// supports some phase operation names, so one the phases do not name may be
// added, changed or deleted without losing the analysis; its own record then
// holds nothing computed, and every other record stays with its item. By
// combinations every support is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/ArchivioRisultati.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/IndiciElenchi.h"
#include "model/LettureRisultati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_LettureSupporti {

// The phase operations on one item of a kind taken away: no phase names it.
void NonNominato(std::int32_t tipo, std::int32_t elemento) {
  std::erase_if(OperazioniFase, [&](const REC_FASE& op) { return op.tipo == tipo && op.elemento == elemento; });
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
}

FILE_TIRANTI NuovaFila(double quota) {
  FILE_TIRANTI f = FileTiranti[0];
  f.quota = quota;
  return f;
}

// The records as they stood, for the oracle: which old record each item
// must now hold (-1: nothing computed).
struct Prima {
  std::vector<RISULTATI_TIRANTE> tiranti = RisTiranti;
  std::vector<std::vector<REAZIONE_VINCOLO>> vincoli = RisVincoli;
  std::vector<cFilePuntoni> puntoni = FilePuntoni;
};

// The anchor record the engine made, whatever index it is held at.
RISULTATI_TIRANTE Senza(RISULTATI_TIRANTE t) {
  t.fila = -1;
  return t;
}

void AttesiTiranti(const Prima& p, const std::vector<int>& attesi) {
  ASSERT_EQ(RisTiranti.size(), attesi.size());
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    SCOPED_TRACE("anchor row " + std::to_string(i + 1));
    EXPECT_EQ(RisTiranti[i].fila, std::int32_t(i));
    if (attesi[i] < 0) {
      EXPECT_FALSE(RisTiranti[i].Calcolato());
      if (const cTipoTirante* t = FileTiranti[std::int32_t(i)].GetTipo(); t && t->calcolo == TIRANTE_PROGETTO) {
        EXPECT_EQ(GetLunghezzeFila(std::int32_t(i)), std::nullopt);
      }
    } else {
      EXPECT_EQ(Senza(RisTiranti[i]), Senza(p.tiranti[std::size_t(attesi[i])]));
    }
  }
}

void AttesiVincoli(const Prima& p, const std::vector<int>& attesi) {
  ASSERT_EQ(RisVincoli.size(), attesi.size());
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    SCOPED_TRACE("constraint " + std::to_string(i + 1));
    if (attesi[i] < 0) {
      EXPECT_FALSE(VincoloInOpera(std::int32_t(i), 0) || VincoloInOpera(std::int32_t(i), 3));
    } else {
      EXPECT_EQ(RisVincoli[i], p.vincoli[std::size_t(attesi[i])]);
    }
  }
}

bool SenzaRisultati(const cFilePuntoni& p) {
  return p.Sforzo.empty() && p.Spostamento.empty() && p.IndiciPasso.empty() && p.PassoCritico == -1 &&
         p.CaricoCritico == 0.0;
}
bool StessiRisultati(const cFilePuntoni& a, const cFilePuntoni& b) {
  return a.Sforzo == b.Sforzo && a.Spostamento == b.Spostamento && a.IndiciPasso == b.IndiciPasso &&
         a.PassoCritico == b.PassoCritico && a.CaricoCritico == b.CaricoCritico;
}

struct Caso {
  const char* nome;
  std::function<void()> prepara;  // before the basis is taken
  std::function<void()> cambia;
  std::function<void(const Prima&)> attesi;
};

// A phase wall: two anchor rows, one strut row and one constraint, each
// named by the phases unless a case takes the name away.
TEST(SupportiFuoriDalleFasi, KeepTheAnalysisAndEveryOtherRecordWithItsItem) {
  const Caso casi[] = {
      {"anchor row appended", {}, [] { ASSERT_TRUE(InserisciFilaTiranti(2, NuovaFila(6.0))); },
       [](const Prima& p) { AttesiTiranti(p, {0, 1, -1}); }},
      {"anchor row inserted first, then sorted into depth order", {},
       [] {
         ASSERT_TRUE(InserisciFilaTiranti(0, NuovaFila(6.0)));
         ASSERT_TRUE(ScambiaFileTiranti(0, 1));
         ASSERT_TRUE(ScambiaFileTiranti(1, 2));
       },
       [](const Prima& p) { AttesiTiranti(p, {0, 1, -1}); }},
      {"anchor row the phases do not name, edited", [] { NonNominato(FASE_TIRANTE, 0); },
       [] { FileTiranti[0].inclinazione += 5; }, [](const Prima& p) { AttesiTiranti(p, {-1, 1}); }},
      {"anchor row the phases do not name, deleted", [] { NonNominato(FASE_TIRANTE, 0); },
       [] { ASSERT_TRUE(EliminaFilaTiranti(0)); }, [](const Prima& p) { AttesiTiranti(p, {1}); }},
      // a path that takes the row away without its record (a list replaced whole)
      {"anchor row the phases do not name, gone without its record", [] { NonNominato(FASE_TIRANTE, 0); },
       [] {
         FileTiranti.Delete(0);
         RemoveFasiElemento(FASE_TIRANTE, 0);
       },
       [](const Prima& p) { AttesiTiranti(p, {1}); }},
      {"strut row inserted above", {},
       [] {
         cFilePuntoni nuova = FilePuntoni[0];
         nuova.FreeRisultati();
         nuova.PassoCritico = -1;
         nuova.CaricoCritico = 0;
         nuova.Ordinata = -2.0;
         nuova.PuntoAppoggio.y = nuova.VincoloAppoggio.quota = -2.0;
         ASSERT_TRUE(InserisciFilaPuntoni(0, nuova));
       },
       [](const Prima& p) {
         ASSERT_EQ(FilePuntoni.size(), 2u);
         EXPECT_TRUE(SenzaRisultati(FilePuntoni[0]));
         EXPECT_TRUE(StessiRisultati(FilePuntoni[1], p.puntoni[0]));
       }},
      {"strut row the phases do not name, edited", [] { NonNominato(FASE_PUNTONE, 0); },
       [] { FilePuntoni[0].Lunghezza += 1; }, [](const Prima&) { EXPECT_TRUE(SenzaRisultati(FilePuntoni[0])); }},
      {"constraint inserted above", {},
       [] {
         VINCOLO v = Vincoli[0];
         v.quota = -3.0;
         ASSERT_TRUE(InserisciVincolo(0, v));
       },
       [](const Prima& p) { AttesiVincoli(p, {-1, 0}); }},
      // the graphic input window's tool appends to the list
      {"constraint appended by a path that carries no record", {},
       [] {
         VINCOLO v = Vincoli[0];
         v.quota = -3.0;
         Vincoli.Add(v);
       },
       [](const Prima& p) { AttesiVincoli(p, {0, -1}); }},
      {"constraint the phases do not name, edited", [] { NonNominato(FASE_VINCOLO, 0); },
       [] { Vincoli[0].quota = -1.0; }, [](const Prima& p) { AttesiVincoli(p, {-1}); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva muro;
    if (c.prepara) c.prepara();
    AdottaLetture();
    const Prima prima;
    const std::vector<std::uint8_t> stabilita = LettureDi(GenereLetto::Stabilita);
    c.cambia();
    const PerditaLetture perdita = PerditaInCorso();
    EXPECT_FALSE(perdita.analisi);
    EXPECT_FALSE(perdita.Alcuna());
    SeguiRecordFile();
    c.attesi(prima);
    // Followed once, the records and what they were made for agree: a second
    // follow changes nothing.
    AdottaLetture();
    EXPECT_FALSE(SeguiRecordFile());
  }
}

// The other side: a support some phase names is read, and so is every
// support when the wall is analysed by combinations.
TEST(SupportiLetti, ANamedSupportOrAnySupportByCombinationsIsRead) {
  const Caso casi[] = {
      {"named anchor row edited", {}, [] { FileTiranti[1].inclinazione += 5; }, {}},
      {"named anchor row deleted with its operations", {}, [] { ASSERT_TRUE(EliminaFilaTiranti(1)); }, {}},
      {"named strut row edited", {}, [] { FilePuntoni[0].Lunghezza += 1; }, {}},
      {"named constraint deleted with its operations", {}, [] { ASSERT_TRUE(EliminaVincolo(0)); }, {}},
      {"anchor row named only by a removal, edited",
       [] {
         for (REC_FASE& op : OperazioniFase)
           if (op.tipo == FASE_TIRANTE && op.elemento == 0) op.azione = AZIONE_RIMOZIONE;
       },
       [] { FileTiranti[0].inclinazione += 5; }, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva muro;
    if (c.prepara) c.prepara();
    AdottaLetture();
    c.cambia();
    EXPECT_TRUE(PerditaInCorso().analisi);
  }
  for (const bool tirante : {true, false}) {
    SCOPED_TRACE(tirante ? "anchor row added by combinations" : "constraint added by combinations");
    ParatiaProva muro(OpzioniProva{.combinazioni = true});
    AdottaLetture();
    VINCOLO v = Vincoli[0];
    v.quota = -3.0;
    ASSERT_TRUE(tirante ? InserisciFilaTiranti(2, NuovaFila(6.0)) : InserisciVincolo(1, v));
    EXPECT_TRUE(PerditaInCorso().analisi);
  }
}

// Saved and read back, a row added after the analysis still holds nothing:
// no step puts it in place, no length is taken from its record.
TEST(SupportiFuoriDalleFasi, ARecordOfNothingComputedReadsBackSo) {
  ParatiaProva muro;
  AdottaLetture();
  ASSERT_TRUE(InserisciFilaTiranti(2, NuovaFila(6.0)));
  cFilePuntoni nuova = FilePuntoni[0];
  nuova.FreeRisultati();
  nuova.PassoCritico = -1;
  nuova.CaricoCritico = 0;
  nuova.Ordinata = -2.0;
  nuova.PuntoAppoggio.y = nuova.VincoloAppoggio.quota = -2.0;
  ASSERT_TRUE(InserisciFilaPuntoni(1, nuova));
  VINCOLO v = Vincoli[0];
  v.quota = -3.0;
  ASSERT_TRUE(InserisciVincolo(1, v));
  ASSERT_FALSE(PerditaInCorso().Alcuna());
  SeguiRecordFile();
  const Prima prima;
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  ASSERT_TRUE(r.salvato);
  ASSERT_TRUE(r.letto);
  ASSERT_NE(Lavoro.risultati, 0);
  AttesiTiranti(prima, {0, 1, -1});
  ASSERT_EQ(FilePuntoni.size(), 2u);
  EXPECT_TRUE(StessiRisultati(FilePuntoni[0], prima.puntoni[0]));
  for (std::int32_t passo = 0; passo < paratia_prova::kFasi; ++passo) {
    EXPECT_FALSE(FilePuntoni[1].InOpera(passo)) << passo;
    EXPECT_FALSE(VincoloInOpera(1, passo)) << passo;
  }
  EXPECT_EQ(FilePuntoni[1].PassoCompressioneMassima(), std::nullopt);
  ASSERT_EQ(RisVincoli.size(), 2u);
  EXPECT_EQ(RisVincoli[0], prima.vincoli[0]);
}

}  // namespace test_LettureSupporti
