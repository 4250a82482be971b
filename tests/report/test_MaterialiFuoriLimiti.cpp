// Every material field of the materials window and of the steel grade
// window, as the program's own field tables give them, at its window's
// edges, just past them, negative, zero, not a number and 1e300, in a data
// file of the tests' walls with stored results, opened. The oracle is the
// windows' ranges written here apart: a value outside them leaves no check
// that reads it passing (the wall's sections, the capping beams, the stem),
// lists why, and the filing files no such value as sound; a value inside
// keeps the stored checks and the error list exactly as saved. The bill
// reads no material: it stays as the untouched wall's whatever the value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <limits>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "model/CampiDati.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/OsservatoriRisultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/U_check.h"
#include "model/Zu_files.h"
#include "report/Csvsismica.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "section/Qor_verifica_cordoli.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_materiali_fuori_limiti {

using capitoli_prova::Piano;

// The windows' ranges, by the field's label (the materials window's two
// tabs and the steel grade window).
struct Finestra {
  std::string_view campo;
  double minimo, massimo;
};
constexpr Finestra kFinestre[] = {
    {"Peso specifico cls", 10, 1000000},         {"Rck cls", 50, 999999},
    {"Modulo Elastico (E)", 0, 999999999},       {"Coeff. omog. acciaio/cls", 0, 9999},
    {"Coeff. omog. teso/compresso", 0, 9999},    {"Tensione di progetto", 100, 999999},
    {"Tensione snervamento", 100, 999999},       {"Tensione rottura", 100, 999999},
};

const Finestra* FinestraDi(std::string_view campo) {
  for (const Finestra& f : kFinestre)
    if (f.campo == campo) return &f;
  return nullptr;
}

bool Lecito(const Finestra& f, double v) { return v >= f.minimo && v <= f.massimo; }

// The values tried on a field: its window's edges, just past them, and what
// no window takes.
std::vector<double> Valori(const Finestra& f) {
  const auto passo = [](double x) { return std::max(0.01, 1e-6 * std::fabs(x)); };
  return {f.minimo, f.massimo, f.minimo - passo(f.minimo), f.massimo + passo(f.massimo), -1.0, 0.0,
          std::numeric_limits<double>::quiet_NaN(), 1e300};
}

// Where a field of the table lives in its record: the first of the record's
// values that it reads.
template <class R>
double R::*Membro(const CampoDato<R>& c, std::initializer_list<double R::*> membri) {
  constexpr double kSegno = 12345.678;
  for (double R::*m : membri) {
    R r{};
    r.*m = kSegno;
    if (std::fabs(c.leggi(r) - kSegno) < 1e-9) return m;
  }
  return nullptr;
}

double MATERIALI::*MembroMateriali(const CampoDato<MATERIALI>& c) {
  using M = MATERIALI;
  return Membro(c, {&M::rbk, &M::pesoCls, &M::ecls, &M::n, &M::nTesoCompresso, &M::rbkMuro, &M::eclsMuro,
                    &M::pesoClsMuro, &M::nMuro});
}

double TIPO_ACCIAIO::*MembroAcciaio(const CampoDato<TIPO_ACCIAIO>& c) {
  using A = TIPO_ACCIAIO;
  return Membro(c, {&A::tensioneAmmissibile, &A::fyk, &A::ftk});
}

// Which checks a field reads on its wall.
enum class Letto { Paratia, Cordoli, CordoliAcciaio, Muro };

struct Campo {
  std::string nome;
  std::string_view etichetta;  // the table's label, the oracle's key
  Intervallo intervallo;       // the table's range
  TipoProva tipo;
  Letto letto;
  std::function<void(double)> scrivi;
};

// Each field of the program's tables, on the tests' walls whose checks read
// it: the wall's concrete and the grade of its bars on piles, the beams' and
// stem's concrete under the piles' capping beam and under a stem with the
// grade of its bars, the grade of a steel wall.
std::vector<Campo> Campi() {
  std::vector<Campo> campi;
  const auto materiali = [&](const std::vector<CampoDato<MATERIALI>>& tabella, const char* gruppo,
                             std::initializer_list<std::pair<TipoProva, Letto>> dove) {
    for (const CampoDato<MATERIALI>& c : tabella) {
      double MATERIALI::*m = MembroMateriali(c);
      EXPECT_NE(m, nullptr) << c.it;
      if (!m) continue;
      for (auto [tipo, letto] : dove)
        campi.push_back({std::string(gruppo) + " - " + c.it, c.it, c.intervallo, tipo, letto,
                         [m](double v) { Materiali.*m = v; }});
    }
  };
  materiali(CampiMaterialiParatia(), "paratia", {{TipoProva::Pali, Letto::Paratia}});
  materiali(CampiMaterialiCordoli(), "cordoli",
            {{TipoProva::Pali, Letto::Cordoli}, {TipoProva::PaliConMuro, Letto::Muro}});
  using M = MATERIALI;
  const std::tuple<const char*, TipoProva, Letto, std::int32_t M::*> gradi[] = {
      {"acciaio pali", TipoProva::Pali, Letto::Paratia, &M::acciaio},
      {"acciaio muro", TipoProva::PaliConMuro, Letto::Muro, &M::acciaioMuro},
      {"acciaio profilati", TipoProva::Acciaio, Letto::Paratia, &M::acciaio},
      {"acciaio cordoli in acciaio", TipoProva::Pali, Letto::CordoliAcciaio, &M::acciaioCordoli},
  };
  for (const CampoDato<TIPO_ACCIAIO>& c : CampiAcciaio()) {
    double TIPO_ACCIAIO::*a = MembroAcciaio(c);
    EXPECT_NE(a, nullptr) << c.it;
    if (!a) continue;
    for (const auto& [gruppo, tipo, letto, membro] : gradi) {
      // A structured binding cannot be captured by every compiler we build with.
      const auto grado = membro;
      campi.push_back({std::string(gruppo) + " - " + c.it, c.it, c.intervallo, tipo, letto,
                       [a, grado](double v) { TabellaAcciai[std::size_t(Materiali.*grado)].*a = v; }});
    }
  }
  return campi;
}

using risultati_prova::ControlliAllaLettura;

// What the documents and the stored checks read of an opened wall.
struct Stato {
  std::vector<std::int32_t> errori;
  std::string computo;
  std::string archivio;  // the filing's material tables
  int passati[4] = {};   // by Letto: the checks that read as passing
  // The checks and the error list read back as they were saved.
  bool comeSalvato = false;
};

template <class T>
bool StessiByte(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}


// The sections `letto` reads that a step the checks judge passes: a record
// that reads as no failure.
int SezioniPassate(Letto letto) {
  int passate = 0;
  // The stored steps; the envelopes' rows after them are made from them.
  const std::int32_t passi = std::int32_t(std::min(RisVerifiche.size(), PassiAnalisi.size()));
  for (std::int32_t i = 0; i < passi; ++i) {
    if (!InviluppoDelPasso(i)) continue;
    const std::int32_t sottoMuro = PrimoNodoSottoMuro(i);
    const std::vector<VERIFICA_SEZIONE>& passo = RisVerifiche[std::size_t(i)];
    for (std::int32_t j = 0; j < std::int32_t(passo.size()); ++j)
      if ((letto == Letto::Muro) == (j < sottoMuro) && !SezioneFallisce(i, passo[std::size_t(j)])) ++passate;
  }
  return passate;
}

// The beams in use of `materiale` whose stored check reads as passing.
int CordoliPassati(std::int32_t materiale) {
  int passati = 0;
  for (int b = 0; b < std::int32_t(RisCordoli.size()); ++b) {
    const CORDOLO* c = CordoloInUso(b);
    if (c && c->Materiale == materiale && !EsitoCordolo(*c, RisCordoli[std::size_t(b)]).Fallito()) ++passati;
  }
  return passati;
}

int Passati(Letto letto) {
  if (letto == Letto::Cordoli) return CordoliPassati(CORDOLO_CA);
  if (letto == Letto::CordoliAcciaio) return CordoliPassati(CORDOLO_ACCIAIO);
  return SezioniPassate(letto);
}

// The wall `tipo` with `guasta` applied, saved and opened as the program
// opens a file (the sections its rules refuse listed), and what it shows;
// `aperto`, when given, runs on the opened wall before the model is put back.
Stato Apri(TipoProva tipo, Letto letto, const std::function<void()>& guasta,
           const std::function<void()>& aperto = {}) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  // The head beam's reinforcement stored, the beams carrying little, so that
  // the untouched beam passes its checks.
  if (letto == Letto::Cordoli || letto == Letto::CordoliAcciaio) {
    AggiungiArmatureCordoli();
    // A record for each beam of the project, as the file keeps them.
    RisCordoli.resize(std::size_t(Lavoro.nCordoli));
    for (ARMATURA_CORDOLO& a : RisCordoli) a.Mh = a.Mv = a.Th = a.Tv = 1;
  }
  guasta();
  // The stem's stored checks were made for these materials, as a file's; the
  // program's own checks run before saving, as the file keeps them.
  VerificheMuroDelModello();
  RunVerifiche();
  const std::vector<std::vector<VERIFICA_SEZIONE>> salvate = RisVerifiche;
  const std::vector<ARMATURA_CORDOLO> cordoliSalvati = RisCordoli;
  const std::vector<std::int32_t> erroriSalvati = risultati_prova::CodiciErrori();
  EXPECT_EQ(ProjectSave(), 1);
  RipristinaParatiaProva();
  int nudo = 0;
  EXPECT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  SegnalaSezioni();
  Stato s;
  s.errori = risultati_prova::CodiciErrori();
  s.comeSalvato = StessiByte(RisCordoli, cordoliSalvati) && s.errori == erroriSalvati &&
                  RisVerifiche.size() == salvate.size();
  for (std::size_t i = 0; s.comeSalvato && i < salvate.size(); ++i)
    s.comeSalvato = StessiByte(RisVerifiche[i], salvate[i]);
  s.computo = Piano(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
  s.archivio = CsvCalcestruzzo() + CsvBarre() + CsvAcciaio();
  for (Letto l : {Letto::Paratia, Letto::Cordoli, Letto::CordoliAcciaio, Letto::Muro}) s.passati[int(l)] = Passati(l);
  if (aperto) aperto();
  return s;
}

// Garbage a filed table must not hold: a number that is none, a negative
// value, a number too long to be a material's.
::testing::AssertionResult TabellaSana(const std::string& csv) {
  static const std::regex guasto(R"((\b(nan|inf)\b)|(;-\d)|(\d{11,}))", std::regex::icase);
  std::smatch m;
  if (!std::regex_search(csv, m, guasto)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << m.str(0) << "\" in\n" << csv;
}

class MaterialiFuoriLimiti : public ::testing::TestWithParam<int> {};

TEST_P(MaterialiFuoriLimiti, AMaterialNoWindowTakesLeavesNoCheckPassingAndIsFiledAsNone) {
  Turni turni(GetParam());
  ControlliAllaLettura controlli;
  std::map<std::pair<TipoProva, Letto>, Stato> basi;
  for (const Campo& c : Campi()) {
    const Finestra* f = FinestraDi(c.etichetta);
    ASSERT_NE(f, nullptr) << c.nome << ": no window range for it here";
    // The program's table says what the window says.
    EXPECT_DOUBLE_EQ(c.intervallo.Minimo(), f->minimo) << c.nome;
    EXPECT_DOUBLE_EQ(c.intervallo.Massimo(), f->massimo) << c.nome;
    for (double v : Valori(*f)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      const std::pair chiave{c.tipo, c.letto};
      if (!basi.count(chiave)) basi[chiave] = Apri(c.tipo, c.letto, [] {});
      const Stato& base = basi[chiave];
      ASSERT_GT(base.passati[int(c.letto)], 0) << "the untouched wall passes nothing: no proof";
      const Stato s = Apri(c.tipo, c.letto, [&] { c.scrivi(v); });
      EXPECT_EQ(s.computo, base.computo);
      EXPECT_TRUE(TabellaSana(s.archivio));
      if (Lecito(*f, v)) {
        EXPECT_TRUE(s.comeSalvato);
        EXPECT_EQ(s.archivio.find("N.D."), std::string::npos) << s.archivio;
      } else {
        EXPECT_EQ(s.passati[int(c.letto)], 0);
        EXPECT_NE(s.errori, base.errori) << "nothing listed why";
        if (s.archivio != base.archivio) {
          EXPECT_NE(s.archivio.find("N.D."), std::string::npos) << s.archivio;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, MaterialiFuoriLimiti, ::testing::Range(0, kParti));

// The check method chooses the rules every section is checked by: the
// code window sets allowable stresses (1) or limit states (2). Any other a
// file holds leaves the wall's, the beams' and the stem's checks no verdict
// that passes, each listed with its error; the bill reads no method.
TEST(MaterialiFuoriLimiti, ACheckMethodNoWindowSetsLeavesNoSectionCheckPassing) {
  ControlliAllaLettura controlli;
  const std::tuple<TipoProva, Letto, std::int32_t> dove[] = {
      {TipoProva::Pali, Letto::Paratia, kErroreMaterialiParatia},
      {TipoProva::Pali, Letto::Cordoli, kErroreMaterialiCordoli},
      {TipoProva::PaliConMuro, Letto::Muro, kErroreMaterialiCordoli},
  };
  for (const auto& [tipo, letto, errore] : dove) {
    // A structured binding cannot be captured by every compiler we build with.
    const Letto l = letto;
    SCOPED_TRACE(int(l));
    const Stato base = Apri(tipo, l, [] {});
    ASSERT_GT(base.passati[int(l)], 0) << "the untouched wall passes nothing: no proof";
    for (std::int32_t metodo : {0, 3, -1, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()}) {
      SCOPED_TRACE(metodo);
      const Stato s = Apri(tipo, l, [metodo] { MetodoVerifica.metodo = metodo; });
      EXPECT_EQ(s.passati[int(l)], 0);
      EXPECT_NE(std::find(s.errori.begin(), s.errori.end(), errore), s.errori.end());
      EXPECT_EQ(s.computo, base.computo);
    }
    const Stato statiLimite = Apri(tipo, l, [] { MetodoVerifica.metodo = 2; });
    EXPECT_TRUE(statiLimite.comeSalvato);
    EXPECT_EQ(std::find(statiLimite.errori.begin(), statiLimite.errori.end(), errore), statiLimite.errori.end());
  }
}

// The report and the summary of a wall opened from its file, every step
// and every view of the checks chapter selected, in both languages.
struct Relazioni {
  std::string completa[2];
  std::string sintesi[2];
};

Relazioni Scrivi() {
  Relazione.VerificheStrutturali = Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
  Relazione.ValoriNodali = Relazione.ValoriMaxMin = 1;
  Relazione.Flessione = Relazione.Taglio = Relazione.Tensioni = Relazione.Fessurazione = 1;
  Relazione.RisultatiCordoli = 1;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  Relazioni r;
  for (bool inglese : {false, true}) {
    r.completa[inglese] = Piano(capitoli_prova::RelazioneCompleta(inglese));
    r.sintesi[inglese] = Piano(capitoli_prova::RelazioneScritta(1, inglese));
  }
  return r;
}

// Where the checks chapter would be, the report of a wall whose check method
// is none the code window sets says in its language why it holds no checks,
// and so does the summary; it prints none of the chapter's tables. The two
// methods the window sets print their checks and no such note.
TEST(MaterialiFuoriLimiti, ACheckMethodNoWindowSetsIsToldWhereTheChecksWouldBe) {
  ControlliAllaLettura controlli;
  constexpr const char* kNota[] = {"il metodo di verifica memorizzato nel progetto non è valido",
                                   "the check method stored in the project is not valid"};
  constexpr const char* kTitolo[] = {"Verifiche strutturali", "Structural verification"};
  constexpr const char* kFlessione[] = {"Verifica a flessione", "Bending verification"};
  constexpr const char* kTensioni[] = {"Verifica tensioni", "Stress verification"};
  constexpr const char* kVista[] = {"Verifica armatura paratia", "Reinforcement verification"};
  for (std::int32_t metodo : {2, 1, 0, 3, -1, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(metodo);
    Relazioni r;
    // The beams' stored checks and the head beam's bars, as Letto::Cordoli opens them.
    Apri(TipoProva::Pali, Letto::Cordoli, [metodo] { MetodoVerifica.metodo = metodo; }, [&r] { r = Scrivi(); });
    for (int inglese : {0, 1}) {
      SCOPED_TRACE(inglese);
      const std::string& completa = r.completa[inglese];
      const std::string& sintesi = r.sintesi[inglese];
      if (metodo == 1 || metodo == 2) {
        EXPECT_TRUE(capitoli_prova::NonContiene(completa, kNota[inglese]));
        EXPECT_TRUE(capitoli_prova::NonContiene(sintesi, kNota[inglese]));
        EXPECT_TRUE(capitoli_prova::Contiene(completa, kVista[inglese]));
        // The tests' wall stores ultimate steps: the allowable-stress method checks none of them.
        if (metodo == 2) {
          EXPECT_TRUE(capitoli_prova::Contiene(completa, kFlessione[inglese]));
          EXPECT_TRUE(capitoli_prova::Contiene(sintesi, kFlessione[inglese]));
        }
        continue;
      }
      EXPECT_EQ(capitoli_prova::Conta(completa, kNota[inglese]), 1);
      EXPECT_EQ(capitoli_prova::Conta(sintesi, kNota[inglese]), 1);
      // The note stands under the chapter's heading, among the results.
      const std::size_t titolo = completa.find(std::string("\n") + kTitolo[inglese] + "\n");
      EXPECT_NE(titolo, std::string::npos);
      EXPECT_LT(titolo, completa.find(kNota[inglese]));
      for (const std::string_view tabella : {"Verifica armatura paratia", "Reinforcement verification",
                                             "Verifica sezione cordoli", "Curb section verification",
                                             kFlessione[inglese], kTensioni[inglese]}) {
        EXPECT_TRUE(capitoli_prova::NonContiene(completa, tabella));
        EXPECT_TRUE(capitoli_prova::NonContiene(sintesi, tabella));
      }
    }
  }
}

}  // namespace test_materiali_fuori_limiti
