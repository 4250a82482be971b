// The wall's reinforcement (its stretches' bars, stirrups and legs) and the
// reinforcement options, each field at the edges of its window's range,
// just past them, negative, zero, not a number and absurdly large, arriving
// by the ways no window guards: the reader (a data file holding the value)
// and, for the options, the text import. A value that means something but
// lies outside its window's range is told once; one inside opens untold; a
// value no one can build (a negative count or size, no stirrup spacing, a
// negative cover or lap) is refused by the section's rule, so that the
// checks fail with its error and the bill prices no steel from it. The
// ranges and meanings are written here from the windows, not read from the
// program's table.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/Quantita.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_importa.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/common/Parti.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/model/GettoniImportazione.h"
#include "tests/model/ModelTestUtil.h"

namespace test_CampiArmatura {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";

// What a value must be for the checks and the bill to read it.
enum class Senso {
  Numero,       // any number: a minimum or a choice
  NonNegativo,  // a count that may be none, a cover, a lap
  Positivo,     // a diameter, a stirrup spacing, a leg count
};

// Which rule refuses a value that means nothing, and the error the checks
// list for it.
enum class Regola {
  Paratia,  // the wall's section: the bill prices none of its steel
  Cordolo,  // the concrete capping beam
  Muro,     // the stem
  Nessuna,  // read by no check: only told
};

// One stored field with its window's range, on the test wall that reads it.
struct Campo {
  std::string nome;
  TipoProva tipo;
  std::function<double()> leggi;
  std::function<void(double)> scrivi;
  double minimo, massimo;
  Senso senso;
  Regola regola;
  bool intero = false;
  // Puts the project where the field is read (an imposed strut slope).
  std::function<void()> prepara = {};
};

template <class T>
Campo Di(std::string nome, TipoProva tipo, T& campo, double minimo, double massimo, Senso senso, Regola regola,
         std::function<void()> prepara = {}) {
  constexpr bool intero = std::is_same_v<T, std::int32_t>;
  return {std::move(nome),
          tipo,
          [&campo] { return double(campo); },
          [&campo](double v) {
            if constexpr (intero) {
              constexpr double kMin = std::numeric_limits<std::int32_t>::min();
              constexpr double kMax = std::numeric_limits<std::int32_t>::max();
              campo = std::isnan(v) ? 0 : std::int32_t(std::clamp(std::trunc(v), kMin, kMax));
            } else {
              campo = v;
            }
          },
          minimo,
          massimo,
          senso,
          regola,
          intero,
          std::move(prepara)};
}

// A stretch without a stirrup spacing has no stirrups (told: the windows
// take a spacing of 1 cm or more); the test walls' stretches have stirrups,
// whose diameter and legs are then sizes.
//
// The pile window edits a stretch's bars (1 to 999), their diameter and the
// stirrups' (6 to 40 mm), the stirrup spacing (1 to 999 cm); the diaphragm
// and T window each face's bars (1 to 100) and diameter (6 to 40), the
// spacing (5 to 99 cm), the legs (2 to 10), the stirrups' diameter (6 to
// 24). The options window: the covers from 1 cm (to an edit's 100), the
// wall's lap to an edit's 100 diameters and the stem's to 1000, every
// diameter 6 to 32 mm, the tube 10 to 999 and 0.5 to 99 mm, the legs from 2
// (to 100), cot theta 1 to 2.5, hooks to 100, the minimum percentages to
// 100, the minimum bars 0 to 25, every choice 0 or 1.
std::vector<Campo> Campi() {
  using S = Senso;
  using R = Regola;
  ARMATURA_PARATIA& a = ArmaturaParatia;
  OPZIONI_ARMATURE& o = OpzioniArmature;
  const TipoProva pali = TipoProva::Pali, setto = TipoProva::Setto, t = TipoProva::SezioneT;
  const auto imposte = [] { OpzioniArmature.bielle = BIELLE_IMPOSTE; };
  const auto imposteMuro = [] { OpzioniArmature.bielleMuro = BIELLE_IMPOSTE; };
  return {
      Di("pile bars", pali, a.nFerri[0], 1, 999, S::NonNegativo, R::Paratia),
      Di("pile bar diameter", pali, a.diametro[0], 6, 40, S::Positivo, R::Paratia),
      Di("pile stirrup spacing", pali, a.passoStaffe[0], 1, 999, S::NonNegativo, R::Paratia),
      Di("pile stirrup diameter", pali, a.diametroStaffe[0], 6, 40, S::Positivo, R::Paratia),
      Di("diaphragm upper bars", setto, a.nFerri[0], 1, 100, S::NonNegativo, R::Paratia),
      Di("diaphragm upper diameter", setto, a.diametro[0], 6, 40, S::Positivo, R::Paratia),
      Di("diaphragm lower bars", setto, a.nFerriInf[0], 1, 100, S::NonNegativo, R::Paratia),
      Di("diaphragm lower diameter", setto, a.diametroInf[0], 6, 40, S::Positivo, R::Paratia),
      Di("diaphragm stirrup spacing", setto, a.passoStaffe[0], 5, 99, S::NonNegativo, R::Paratia),
      Di("diaphragm legs", setto, a.bracci[0], 2, 10, S::Positivo, R::Paratia),
      Di("diaphragm stirrup diameter", setto, a.diametroStaffe[0], 6, 24, S::Positivo, R::Paratia),
      Di("T lower bars", t, a.nFerriInf[0], 1, 100, S::NonNegativo, R::Paratia),
      Di("T lower diameter", t, a.diametroInf[0], 6, 40, S::Positivo, R::Paratia),
      Di("T stirrup spacing", t, a.passoStaffe[0], 5, 99, S::NonNegativo, R::Paratia),
      Di("cover", pali, o.copriferro, 1, 100, S::NonNegativo, R::Paratia),
      Di("lap", pali, o.ancoraggio, 0, 100, S::NonNegativo, R::Paratia),
      Di("bar diameter", pali, o.diametroFerri, 6, 32, S::Positivo, R::Paratia),
      Di("stirrup diameter", setto, o.diametroStaffe, 6, 32, S::Positivo, R::Paratia),
      Di("legs", setto, o.bracciStaffe, 2, 100, S::Positivo, R::Paratia),
      Di("tube diameter", TipoProva::Micropali, o.diametroTubolare, 10, 999, S::Positivo, R::Paratia),
      Di("tube thickness", TipoProva::Micropali, o.spessoreTubolare, 0.5, 99, S::Positivo, R::Paratia),
      Di("cot theta", pali, o.cotTeta, 1, 2.5, S::Positivo, R::Paratia, imposte),
      Di("curb cover", pali, o.copriferroMuro, 1, 100, S::NonNegativo, R::Cordolo),
      Di("curb bar diameter", pali, o.diametroFerriMuro, 6, 32, S::Positivo, R::Cordolo),
      Di("curb stirrup diameter", pali, o.diametroStaffeMuro, 6, 32, S::Positivo, R::Cordolo),
      Di("curb legs", pali, o.bracciStaffeMuro, 2, 100, S::Positivo, R::Cordolo),
      Di("curb cot theta", pali, o.cotTetaMuro, 1, 2.5, S::Positivo, R::Cordolo, imposteMuro),
      Di("stem cover", TipoProva::PaliConMuro, o.copriferroMuro, 1, 100, S::NonNegativo, R::Muro),
      Di("stem lap", TipoProva::PaliConMuro, o.ancoraggioMuro, 0, 1000, S::NonNegativo, R::Muro),
      Di("shaped bar diameter", TipoProva::PaliConMuro, o.diametroSagomati, 6, 32, S::Positivo, R::Muro),
      Di("hooks", TipoProva::PaliConMuro, o.ganci, 0, 100, S::NonNegativo, R::Muro),
      Di("hook diameter", TipoProva::PaliConMuro, o.diametroGanci, 6, 32, S::Positivo, R::Muro),
      Di("minimum tension %", pali, o.minTesa, 0, 100, S::Numero, R::Nessuna),
      Di("minimum compression %", pali, o.minCompressa, 0, 100, S::Numero, R::Nessuna),
      Di("minimum tension bars", pali, o.nMinTesi, 0, 25, S::Numero, R::Nessuna),
      Di("minimum compression bars", pali, o.nMinCompressi, 0, 25, S::Numero, R::Nessuna),
      Di("code minimum", pali, o.minimiNormativi, 0, 1, S::Numero, R::Nessuna),
      Di("circular 65/97", pali, o.circolare65, 0, 1, S::Numero, R::Nessuna),
      Di("beam minimum", pali, o.minimiTravi, 0, 1, S::Numero, R::Nessuna),
      Di("micropile check", pali, o.verificaMicropali, 0, 1, S::Numero, R::Nessuna),
      Di("tube modulus", pali, o.moduloResistenza, 0, 1, S::Numero, R::Nessuna),
      Di("domain", pali, o.dominio, 0, 1, S::Numero, R::Nessuna),
      Di("struts", pali, o.bielle, 0, 1, S::Numero, R::Nessuna),
      Di("curb struts", pali, o.bielleMuro, 0, 1, S::Numero, R::Nessuna),
      Di("STR only", pali, o.soloSTR, 0, 1, S::Numero, R::Nessuna),
  };
}

// The values tried on a field, as the field holds them: its range's edges,
// just past them, below zero, zero, not a number and absurdly large.
std::vector<double> Valori(const Campo& c) {
  auto passo = [&c](double x) { return c.intero ? 1.0 : std::max(0.001, std::fabs(x) * 1e-6); };
  return {c.minimo, c.massimo, c.minimo - passo(c.minimo), c.massimo + passo(c.massimo), -1.0, 0.0, kNaN, 1e12};
}

bool Significativo(const Campo& c, double v) {
  if (!std::isfinite(v)) return false;
  switch (c.senso) {
    case Senso::Positivo: return v > 0;
    case Senso::NonNegativo: return v >= 0;
    case Senso::Numero: return true;
  }
  return true;
}

bool Fuori(const Campo& c, double v) { return !(v >= c.minimo && v <= c.massimo); }

// Told: a value outside its range; for a value the rules refuse, the rule
// says it. A value read by no rule is told whatever it is.
bool Detto(const Campo& c, double v) { return Fuori(c, v) && (Significativo(c, v) || c.regola == Regola::Nessuna); }

int Avvisi(const ScriptedServices& ui) {
  int n = 0;
  for (const auto& m : ui.Messages()) n += m.text.rfind(kAvviso, 0) == 0;
  return n;
}

// A refusal that says a value means nothing, which a meaningful value must
// never draw (it may break a fit: bars too many for the pile).
bool RifiutoDiSenso(const std::optional<Impedimento>& i) {
  if (!i) return false;
  for (const char* frase : {"il valore deve essere maggiore di zero", "il valore non può essere negativo",
                            "il valore non è un numero"})
    if (i->it.find(frase) != std::string::npos) return true;
  return false;
}

std::optional<Impedimento> RifiutoDella(Regola r) {
  switch (r) {
    case Regola::Paratia: return ImpedimentoParatia();
    case Regola::Cordolo: return ImpedimentoCordoli();
    case Regola::Muro: return Tipologia.muro ? ImpedimentoMuro(Muro) : std::nullopt;
    case Regola::Nessuna: return std::nullopt;
  }
  return std::nullopt;
}

// What a project holding value v of field c must be, as the model stands.
void Verifica(const Campo& c, double v) {
  const std::optional<Impedimento> rifiuto = RifiutoDella(c.regola);
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  // No steel below zero, whatever the value.
  EXPECT_FALSE(q.AcciaioTotale < 0) << q.AcciaioTotale;
  EXPECT_FALSE(q.AcciaioElemento < 0) << q.AcciaioElemento;
  for (const ACCIAIO_DIAMETRO& d : q.AcciaioPerDiametro) EXPECT_FALSE(d.peso < 0) << d.diametro;
  if (Significativo(c, v) || c.regola == Regola::Nessuna) {
    EXPECT_FALSE(RifiutoDiSenso(rifiuto)) << rifiuto->it;
    return;
  }
  ASSERT_TRUE(rifiuto.has_value()) << "a value no one can build taken";
  EXPECT_NE(rifiuto->errore, 0);
  // The bill prices no steel of the wall's section from it.
  if (c.regola == Regola::Paratia) {
    EXPECT_FALSE(std::isfinite(q.AcciaioTotale)) << q.AcciaioTotale;
  }
}

class ArmaturaLetta : public ::testing::TestWithParam<int> {};

// Through the reader: the tests' wall of the field's type with stored
// results, the value put in and saved, the file opened.
TEST_P(ArmaturaLetta, AValueOutsideItsRangeIsToldAndOneNoOneCanBuildRefused) {
  Turni turni(GetParam());
  const std::vector<Campo> campi = Campi();
  for (const Campo& c : campi)
    for (double valore : Valori(c)) {
      if (!turni.Mio()) continue;
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      CostruisciParatiaProva({.tipo = c.tipo});
      if (c.prepara) c.prepara();
      c.scrivi(valore);
      const double v = c.leggi();
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      const ParatiaRiaperta r = SalvaERiapriParatiaProva();
      EXPECT_TRUE(r.letto);
      // As the file holds it.
      EXPECT_TRUE(std::isnan(v) ? std::isnan(c.leggi()) : c.leggi() == v);
      EXPECT_EQ(Avvisi(ui), Detto(c, v) ? 1 : 0);
      Verifica(c, v);
      RipristinaParatiaProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, ArmaturaLetta, ::testing::Range(0, kParti));

// A stretch runs down the wall: one whose levels a file holds reversed is
// laid again from the head to the toe, told, and priced as the wall laid.
TEST(ArmaturaLetta, AStretchRunningUpTheWallIsLaidAgain) {
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::Setto}) {
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    CostruisciParatiaProva({.tipo = tipo});
    QUANTITA_PARATIA prima;
    CalcolaQuantitaParatia(prima);
    ASSERT_TRUE(std::isfinite(prima.AcciaioTotale) && prima.AcciaioTotale > 0);
    std::swap(ArmaturaParatia.tratti[0].x, ArmaturaParatia.tratti[0].y);
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    EXPECT_FALSE(ImpedimentoParatia().has_value());
    QUANTITA_PARATIA q;
    CalcolaQuantitaParatia(q);
    EXPECT_DOUBLE_EQ(q.AcciaioTotale, prima.AcciaioTotale);
    bool detto = false;
    for (const auto& m : ui.Messages()) detto = detto || m.text.find("Armatura: i tratti") != std::string::npos;
    EXPECT_TRUE(detto);
    RipristinaParatiaProva();
  }
}

// The options the old text gives, on its pile wall with concrete beams.
std::vector<Campo> CampiImportati() {
  std::vector<Campo> scelti;
  for (Campo& c : Campi())
    if (c.tipo == TipoProva::Pali && c.nome.find("pile ") != 0) scelti.push_back(std::move(c));
  return scelti;
}

class ArmaturaImportata : public ::testing::TestWithParam<int> {};

TEST_P(ArmaturaImportata, AnOptionOutsideItsRangeIsToldAndOneNoOneCanBuildRefused) {
  ImportazioneDiProva importazione;
  const std::vector<Campo> campi = CampiImportati();
  const std::map<std::string, Gettone>& gettoni =
      importazione.Gettoni(campi, [](const Campo& c) { return c.leggi(); }, "7", 7.0);
  for (const char* nome : {"cover", "lap", "bar diameter", "curb cover", "curb bar diameter", "minimum tension %"})
    EXPECT_TRUE(gettoni.count(nome)) << nome;
  Turni turni(GetParam());
  for (const Campo& c : campi) {
    const auto g = gettoni.find(c.nome);
    if (g == gettoni.end()) continue;
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      // The text holds an integer field's whole value.
      if (c.intero && !(std::isfinite(v) && std::fabs(v) < 1e9)) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      std::string testo = TestoImportazione();
      std::ostringstream scritto;
      scritto.precision(17);
      scritto << v;
      testo.replace(g->second.inizio, g->second.lunghezza, scritto.str());
      RipristinaParatiaProva();
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      const bool importato = importazione.Importa(testo) == 1;
      if (importato) {
        EXPECT_EQ(Avvisi(ui), Detto(c, v) ? 1 : 0);
        EXPECT_TRUE(Significativo(c, v) || c.regola == Regola::Nessuna) << "a value no one can build taken";
      } else {
        // Refused by the rule a value that means nothing breaks; a
        // meaningful one only when it breaks a fit (a cover of 1 m in a pile
        // 80 cm wide).
        bool diSenso = false;
        for (const auto& m : ui.Messages()) diSenso = diSenso || RifiutoDiSenso(Impedimento{0, m.text, ""});
        EXPECT_TRUE(Significativo(c, v) ? !diSenso : c.regola != Regola::Nessuna);
      }
      RipristinaParatiaProva();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, ArmaturaImportata, ::testing::Range(0, kParti));

}  // namespace test_CampiArmatura
