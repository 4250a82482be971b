// The other side of the section rules: sections engineers build every day,
// each on the tests' wall of its kind, saved and opened as the program opens
// a project. None may be listed as a section no one can build, told out of
// its windows' ranges, or leave a quantity of the bill without a value: a
// rule that refuses one of them refuses what can be built. Bored piles of the
// common diameters at their usual spacings (secant ones included, and two
// staggered rows), diaphragms, micropile tubes in their holes, steel sheet
// piles by the metre and king piles one by one, head beams and walers,
// strut rows of common tubes and broad-flange profiles, anchors of strands,
// bars and tubes in the holes they are drilled with.

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Zu_stream.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_SezioniDiPratica {

struct Sezione {
  const char* nome;
  TipoProva tipo;
  std::function<void()> posa;
};

void PrintTo(const Sezione& s, std::ostream* os) { *os << s.nome; }

// ---- the sections ------------------------------------------------------------------------

// The head beam b x h cm over the wall, with the engine's reinforcement.
void Testa(double b, double h) {
  Tipologia.baseCordolo = Cordoli[0].Base = b;
  Tipologia.altezzaCordolo = Cordoli[0].Altezza = h;
}

// One stretch of n bars of d mm a face (a pile's all round), stirrups of
// 10 mm every 20 cm, two legs.
void Gabbia(std::int32_t n, double d) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  a.nFerri[0] = a.nFerriInf[0] = n;
  a.diametro[0] = a.diametroInf[0] = d;
  a.diametroStaffe[0] = 10;
  a.passoStaffe[0] = 20;
  a.bracci[0] = 2;
}

// Bored piles D cm every `passo` m with n bars of d mm, under a head beam
// 20 cm wider and at least 80 cm, 80 high.
std::function<void()> Pali(double D, double passo, std::int32_t n, double d) {
  return [=] {
    Tipologia.diametro = D;
    Tipologia.interasse = passo;
    Tipologia.CalcolaNumeroPali();
    Gabbia(n, d);
    Testa(std::max(D + 20, 80.0), 80);
  };
}

// A diaphragm s m thick with n bars of d mm a face in each metre.
std::function<void()> Setto(double s, std::int32_t n, double d) {
  return [=] {
    Tipologia.spessore = s;
    Gabbia(n, d);
    Testa(std::max(s * 100, 80.0), 80);
  };
}

// Micropiles drilled D cm every `passo` m, a tube De x t mm.
std::function<void()> Micropali(double D, double passo, double De, double t) {
  return [=] {
    Tipologia.diametro = D;
    Tipologia.interasse = passo;
    Tipologia.CalcolaNumeroPali();
    OpzioniArmature.diametroTubolare = De;
    OpzioniArmature.spessoreTubolare = t;
  };
}

// Sheet piles by the metre: area cm2, inertia cm4, modulus cm3.
std::function<void()> Palancole(double A, double J, double W) {
  return [=] {
    TIPOLOGIA_PARATIA& t = Tipologia;
    t.parametriResistenza = RESISTENZA_A_METRO;
    t.area = A;
    t.inerzia = J;
    t.moduloResistenza = W;
    t.momentoUltimo = W * 3550 / 100;  // kg m, at a yield of 3550 kg/cm2
  };
}

// King piles one by one: b x h cm broad-flange profiles every `passo` m.
std::function<void()> Profilati(double b, double h, double passo, double A, double J, double W) {
  return [=] {
    TIPOLOGIA_PARATIA& t = Tipologia;
    t.parametriResistenza = RESISTENZA_UTENTE;
    t.diametro = b;
    t.altezzaElemento = h;
    t.interasse = passo;
    t.nFile = 1;
    t.area = A;
    t.inerzia = J;
    t.moduloResistenza = W;
    t.momentoUltimo = W * 3550 / 100;
    t.CalcolaNumeroPali();
  };
}

// A steel waler of a broad-flange profile at the second anchor row.
std::function<void()> Trave(double A, double W, double b) {
  return [=] {
    CORDOLO& c = Cordoli[1];
    c.Materiale = CORDOLO_ACCIAIO;
    c.Area = A;
    c.ModuloResistenza = W;
    c.Base = c.Altezza = b;
  };
}

// The strut row of a profile: its section and the width it takes along
// the wall, every `passo` m.
std::function<void()> Puntoni(double A, double J, double W, double larghezza, double passo) {
  return [=] {
    cFilePuntoni& p = FilePuntoni[0];
    p.Area = A;
    p.InerziaMinima = J;
    p.ModuloResistenza = W;
    p.Larghezza = larghezza;
    p.Interasse = passo;
    p.CalcolaNumeroPuntoni();
  };
}

// Both anchor types of a kind in holes of D cm every `passo` m, expanded
// `espansione` times; `tendine` sets the tendon.
std::function<void()> Tiranti(std::int32_t tipo, double D, double passo, double espansione,
                              std::function<void(cTipoTirante&)> tendine) {
  return [=] {
    for (cTipoTirante& t : TipiTiranti) {
      t.tipo = tipo;
      t.diametroPerforazione = D;
      t.coeffEspansione = espansione;
      tendine(t);
      t.CalcolaArea();
    }
    for (FILE_TIRANTI& f : FileTiranti) {
      f.interasse = passo;
      f.CalcolaNumeroTiranti();
    }
  };
}
std::function<void()> Trefoli(std::int32_t n, double D, double passo) {
  return Tiranti(TIRANTE_ATTIVO_TREFOLI, D, passo, 1.5, [n](cTipoTirante& t) {
    t.nTrefoli = n;
    t.areaTrefolo = 1.39;  // a 0.6 in strand
  });
}
std::function<void()> Barre(std::int32_t n, double d, double D, double passo) {
  return Tiranti(TIRANTE_PASSIVO_TONDINI, D, passo, 1.3, [n, d](cTipoTirante& t) {
    t.nTondini = n;
    t.diametroTondini = d;
  });
}
std::function<void()> Tubi(double De, double s, double D, double passo) {
  return Tiranti(TIRANTE_PASSIVO_TUBOLARE, D, passo, 1.2, [De, s](cTipoTirante& t) {
    t.diametroTubolare = De;
    t.spessoreTubolare = s;
  });
}

std::function<void()> Insieme(std::vector<std::function<void()>> posa) {
  return [posa] {
    for (const auto& p : posa) p();
  };
}

const std::vector<Sezione>& Sezioni() {
  static const std::vector<Sezione> s = {
      {"Piles40At50", TipoProva::Pali, Pali(40, 0.5, 8, 16)},
      {"Piles60At80", TipoProva::Pali, Pali(60, 0.8, 12, 20)},
      {"Piles80At100", TipoProva::Pali, Pali(80, 1.0, 16, 24)},
      {"SecantPiles80At80", TipoProva::Pali, Pali(80, 0.8, 16, 24)},
      {"Piles100At120", TipoProva::Pali, Pali(100, 1.2, 20, 26)},
      {"Piles120At140", TipoProva::Pali, Pali(120, 1.4, 24, 26)},
      {"TwoStaggeredRowsOf60", TipoProva::PaliSfalsati, [] {
         Tipologia.interasse = 1.2;
         Tipologia.interasseFile = 0.5;
         Gabbia(12, 20);
         Testa(130, 80);
       }},
      {"PilesUnderTheStem", TipoProva::PaliConMuro,
       Insieme({Pali(80, 1.0, 16, 24), [] { AggiungiFerriMuro(false); }})},
      {"Diaphragm50", TipoProva::Setto, Setto(0.5, 5, 20)},
      {"Diaphragm80", TipoProva::Setto, Setto(0.8, 7, 24)},
      {"Diaphragm120", TipoProva::Setto, Setto(1.2, 7, 30)},
      {"Micropiles20Tube89", TipoProva::Micropali, Micropali(20, 0.4, 88.9, 8)},
      {"Micropiles25Tube114", TipoProva::Micropali, Micropali(25, 0.5, 114.3, 10)},
      {"Micropiles30Tube140", TipoProva::Micropali, Micropali(30, 0.6, 139.7, 10)},
      {"SheetPiles1300", TipoProva::Acciaio, Palancole(132, 20740, 1300)},
      {"SheetPiles2200", TipoProva::Acciaio, Palancole(165, 39000, 2200)},
      {"SheetPiles3200", TipoProva::Acciaio, Palancole(215, 67000, 3200)},
      {"KingPiles30At100", TipoProva::Acciaio, Profilati(30, 30, 1.0, 149, 25170, 1680)},
      {"KingPiles30At30", TipoProva::Acciaio, Profilati(30, 30, 0.3, 149, 25170, 1680)},
      {"HeadBeam140x80WalerOf300", TipoProva::Pali, Insieme({[] { Testa(140, 80); }, Trave(149, 1680, 30)})},
      {"StrutsOfTube406", TipoProva::Pali, Puntoni(124.5, 24480, 1205, 40.6, 6)},
      {"StrutsOf300Flanges", TipoProva::Pali, Puntoni(149, 8563, 571, 30, 4)},
      {"StrutsOf300FlangesSideBySide", TipoProva::Pali, Puntoni(149, 8563, 571, 30, 0.3)},
      {"TwoStrandsIn12", TipoProva::Pali, Trefoli(2, 12, 1.5)},
      {"FourStrandsIn14", TipoProva::Pali, Trefoli(4, 14, 2.0)},
      {"SixStrandsIn16", TipoProva::Pali, Trefoli(6, 16, 2.5)},
      {"Bar26In10", TipoProva::Pali, Barre(1, 26.5, 10, 1.5)},
      {"Bar32In12", TipoProva::Pali, Barre(1, 32, 12, 2.0)},
      {"TwoBars32In12", TipoProva::Pali, Barre(2, 32, 12, 2.0)},
      {"Bar40In15", TipoProva::Pali, Barre(1, 40, 15, 2.5)},
      {"Tube89In15", TipoProva::Pali, Tubi(88.9, 8, 15, 2.0)},
      {"Tube114In20", TipoProva::Pali, Tubi(114.3, 9, 20, 2.5)},
      {"AnchorsAsCloseAsTheirHoles", TipoProva::Pali, Tubi(139.7, 10, 50, 0.5)},
  };
  return s;
}

// ---- the test -----------------------------------------------------------------------------

class Pratica : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Sezione> {
 protected:
  // The practice wall as the program saves it: its section laid over the
  // tests' wall, then checked with its own bars.
  void ApriPratica() {
    const Sezione& s = GetParam();
    ApriParatia({.tipo = s.tipo}, [&s] {
      s.posa();
      RunVerifiche();
    });
  }
};

// The errors that list a section no one can build.
constexpr std::int32_t kRifiuti[] = {1107, 1116, 1121, 1122, 1123, 1160, 1161, 1162, 1163};

TEST_P(Pratica, IsOpenedAsItIsListedNowhereAndPriced) {
  ApriPratica();
  for (std::int32_t codice : risultati_prova::CodiciErrori())
    EXPECT_EQ(std::find(std::begin(kRifiuti), std::end(kRifiuti), codice), std::end(kRifiuti))
        << "listed " << codice;
  for (const std::string& m : Testi())
    EXPECT_NE(m.rfind("Valori fuori dai limiti delle finestre", 0), 0u) << m;
  EXPECT_EQ(sezioni_prova::Difetti().size(), 0u) << "the tests' own layout finds a fault";
  const std::string computo =
      capitoli_prova::Piano(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
  EXPECT_EQ(sezioni_prova::RigheSenzaValore(computo), std::vector<std::string>{});
  EXPECT_EQ(sezioni_prova::RigheNegative(computo), std::vector<std::string>{});
}

// Only the project header's water switch says whether the hydraulic
// results are stored. The file as saved opens with its results, untold and
// as it holds them; the switch set the other way by hand, the results are
// refused with the message for results that cannot be read.
TEST_P(Pratica, ItsResultsAreTakenOnlyWithTheWaterSwitchTheyWereStoredWith) {
  const Sezione& s = GetParam();
  ApriPratica();
  ASSERT_EQ(Lavoro.risultati, 1);
  const std::string dati = CartellaLavoro.GetCartellaLavoro() + "/" + kNomeFileDati;
  std::vector<std::uint8_t> file = ReadBytes(dati);
  EXPECT_TRUE(Archivio.analisi == salvati.analisi) << "the analysis read is not the one saved";
  // The model part holds what the open windows set (the views); the results
  // are the file's last bytes. The stem's bars laid after its checks were
  // stored make the opening check its sections again.
  ZuWriter risultati;
  WriteRisultatiFile(risultati);
  const std::vector<std::uint8_t>& letti = risultati.Bytes();
  ASSERT_LE(letti.size(), file.size());
  if (s.tipo != TipoProva::PaliConMuro) {
    EXPECT_TRUE(std::equal(letti.begin(), letti.end(), file.end() - std::ptrdiff_t(letti.size())))
        << "the results read are not those the file holds";
  }
  const auto letturaFallita = [this] {
    const std::vector<std::string> testi = Testi();
    return std::count(testi.begin(), testi.end(), std::string(kMsgLetturaRisultati));
  };
  EXPECT_EQ(letturaFallita(), 0);
  ZuWriter w;
  Lavoro.Write(w);
  const std::vector<std::uint8_t> intestazione = w.Take();
  const auto falda = std::search(file.begin(), file.end(), intestazione.begin(), intestazione.end());
  ASSERT_NE(falda, file.end());
  // The switch is the header's first field.
  const std::int32_t altra = Lavoro.falda ? 0 : 1;
  std::memcpy(&*falda, &altra, sizeof altra);
  WriteBytes(dati, file);
  Apri(zuq);
  EXPECT_EQ(Lavoro.falda, altra);
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(letturaFallita(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tutte, Pratica, ::testing::ValuesIn(Sezioni()),
                         [](const ::testing::TestParamInfo<Sezione>& info) { return std::string(info.param.nome); });

}  // namespace test_SezioniDiPratica
