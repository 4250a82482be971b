// The seismic filing against the report: every capacity factor the filing
// writes is the report's own figure, the smallest over the filing's steps
// (the design steps; for global stability by combinations the A2-M2 ones,
// the combination its line names), whatever steps the report selects; or
// the filing says "N.D." and the report has no such figure. The lines come
// from the filing as written, so a line added later joins by itself; each
// names the report chapter that computes its figure. The report's figures
// are read from its tables with every step selected, one step at a time
// where a table's rows are elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_esportazionerelazione {

using Celle = std::vector<std::string>;

int Passi() { return int(NumeroPassiMemorizzati()); }

// ---- the states: results that give every line candidates, the smallest
// factor of each at a different step

// Every anchor row in place and pulled at every step; its bond (R1)
// resisting 90000 kg, its grout-steel bond (R2) 72000.
void Tiranti() {
  for (RISULTATI_TIRANTE& r : RisTiranti)
    for (int k = 0; k < Passi(); ++k) {
      r.tiro[k] = 30000 + 20000 * ((k + 1) % 4);
      r.liste[2][k] = 1;
      r.resistenze[0][k] = r.resistenze[2][k] = 90000;
      r.resistenze[1][k] = 72000;
    }
}

// Every strut row in place and compressed at every step.
void Puntoni() {
  for (cFilePuntoni& f : FilePuntoni)
    for (int k = 0; k < Passi(); ++k) {
      f.Sforzo[std::size_t(k)] = -30000 - 25000 * ((k + 2) % 4);
      f.IndiciPasso[std::size_t(k)] = 1;
    }
}

// Each step's design bearing 50000 and 60000 kg, the toe in compression.
void Portanza() {
  Dimensioni.lunghezza = 20;
  Tipologia.nPali = 10;
  RisultatiPortanza.Clear();
  for (int k = 0; k < Passi(); ++k) {
    RisultatiPortanza.Add(cRisPortanza{.progetto = {50000, 60000}});
    RisSollecitazioni[std::size_t(k)].back().N = 1000 + 1500 * ((k + 3) % 4);
  }
}

void Ribaltamento() {
  constexpr std::array<double, 4> fs = {3.0, 1.2, 2.0, 2.5};
  for (int k = 0; k < Passi(); ++k) RisCorpoRigido[std::size_t(k)].FSRibaltamento = fs[std::size_t(k % 4)];
}

// The hydraulic checks on over a hydrodynamic water table that reaches the
// excavation; the heave and piping factors of each step.
void Idrauliche() {
  constexpr std::array<double, 4> sollevamento = {2.4, 1.9, 0.8, 1.6};
  constexpr std::array<double, 4> sifonamento = {1.7, 0.9, 2.2, 1.3};
  Lavoro.falda = 1;
  Falda.tipoFalda = 1;
  Falda.profonditaValle = 2.0;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  for (int k = 0; k < Passi(); ++k) {
    IDRAULICA_PASSO& d = RisIdraulica[std::size_t(k)];
    d.FSSollevamento = sollevamento[std::size_t(k % 4)];
    d.FSSifonamento = sifonamento[std::size_t(k % 4)];
    d.PerditaCarico = 3.0;
    d.FiltrazioneSifonamento = d.FiltrazioneSollevamento = 10.0;
  }
}

// By combinations the first is the A2-M2 one, the only kind the
// stability line takes (the fixture's are A1-M1).
void ApproccioUnoDue() {
  if (IsAnalisiFasi()) return;
  Combinazioni[0].tipo = PassiAnalisi[0].Tipo = COMBINAZIONE_A2M2;
}

void Tutti() {
  ApproccioUnoDue();
  Tiranti();
  Puntoni();
  Portanza();
  Ribaltamento();
  Idrauliche();
}

// Step k made a service step of the analysis.
void Servizio(int k) {
  const std::int32_t tipo = IsAnalisiFasi() ? COMBINAZIONE_ESE : COMBINAZIONE_SLEQ;
  PassiAnalisi[std::size_t(k)].Tipo = tipo;
  if (!IsAnalisiFasi()) Combinazioni[std::size_t(k)].tipo = tipo;
}

struct Stato {
  const char* nome;
  std::function<void()> prepara;
  bool calcolati;  // every line has a figure (else none has)
};

const Stato kStati[] = {
    {"EveryLineHasCandidates", Tutti, true},
    {"TheSecondStepIsAServiceStep",
     [] {
       Tutti();
       Servizio(1);
     },
     true},
    {"OnlyServiceSteps",
     [] {
       Tutti();
       for (int k = 0; k < Passi(); ++k) Servizio(k);
     },
     false},
};

// The steps the report selects: all, none, every one but the second, the
// first only.
const std::function<void()> kSelezioni[] = {
    [] { Relazione.Combinazioni.Clear(); for (int k = 0; k < Passi(); ++k) Relazione.Combinazioni.Add(1); },
    [] { Relazione.Combinazioni.Clear(); for (int k = 0; k < Passi(); ++k) Relazione.Combinazioni.Add(0); },
    [] { Relazione.Combinazioni.Clear(); for (int k = 0; k < Passi(); ++k) Relazione.Combinazioni.Add(k != 1); },
    [] { Relazione.Combinazioni.Clear(); for (int k = 0; k < Passi(); ++k) Relazione.Combinazioni.Add(k == 0); },
};

// ---- the filing

struct RigaDepositata {
  std::string testo;
  std::optional<double> valore;  // none for "N.D."
};

// The capacity lines of the filing's safety section, as written.
std::vector<RigaDepositata> FattoriDepositati() {
  TempFolder cartella;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = cartella / kFileEsportazioneSismica;
  const std::string testo =
      capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaLivelliSicurezza(); }, false);
  Relazione.NomeFile = nome;
  std::vector<RigaDepositata> righe;
  std::size_t da = 0;
  for (std::size_t a; (a = testo.find('\n', da)) != std::string::npos; da = a + 1) {
    std::string riga = testo.substr(da, a - da);
    riga.erase(0, riga.find_first_not_of('\t'));
    const std::size_t tab = riga.rfind('\t');
    if (riga.rfind("Fattore di sicurezza ", 0) != 0 || tab == std::string::npos) continue;
    const std::string valore = riga.substr(tab + 1);
    righe.push_back({riga.substr(0, tab), valore == "N.D." ? std::nullopt : std::optional(std::stod(valore))});
  }
  return righe;
}

// ---- the report

// Whether step k is one of the filing's: a design step (no service type).
bool PassoDelDeposito(int k) {
  const std::int32_t t = TipoPasso(k);
  return t >= 0 && !IsTipoServizio(t);
}

double Numero(const std::string& cella) { return std::strtod(cella.c_str(), nullptr); }
bool HaNumero(const std::string& cella) {
  char* fine = nullptr;
  std::strtod(cella.c_str(), &fine);
  return fine != cella.c_str();
}

// Where a filed line's figure stands in the report: the chapter, whether
// its rows are elements of one step (else each row names its step in its
// first cell), and the figure a row gives (none where the row has none).
struct Figura {
  const char* chiave;  // a part of the filed line's text
  void (RelazioneQOR::*capitolo)();
  bool perElemento;
  std::function<std::optional<double>(const Celle&)> riga;
  // The step kinds the line takes beyond the design steps' rule.
  std::function<bool(int)> ammesso = [](int) { return true; };
};

std::optional<double> Cella(const Celle& r, std::size_t c) {
  if (c >= r.size() || !HaNumero(r[c])) return std::nullopt;
  return Numero(r[c]);
}

const Figura kFigure[] = {
    {"stabilità globale", &RelazioneQOR::ScriviStabilitaGlobale, false, [](const Celle& r) { return Cella(r, 6); },
     [](int k) { return IsAnalisiFasi() || TipoPasso(k) == COMBINAZIONE_A2M2; }},
    {"rotazione rigida", &RelazioneQOR::ScriviCorpoRigido, false, [](const Celle& r) { return Cella(r, 11); }},
    {"carico limite verticale", &RelazioneQOR::ScriviVerificheGeotecniche, false,
     [](const Celle& r) { return Cella(r, 8); }},
    // The bond's resistance over the pull of a pulled anchor.
    {"sfilamento degli ancoraggi", &RelazioneQOR::ScriviRisultatiTiranti, true,
     [](const Celle& r) -> std::optional<double> {
       const std::optional<double> n = Cella(r, 1), r1 = Cella(r, 7);
       if (!n || !r1 || *n <= 0) return std::nullopt;
       return *r1 / *n;
     }},
    {"sollevamento del fondo scavo", &RelazioneQOR::ScriviSollevamento, false,
     [](const Celle& r) { return Cella(r, r.size() - 1); }},
    {"al sifonamento", &RelazioneQOR::ScriviSifonamento, false, [](const Celle& r) { return Cella(r, r.size() - 1); }},
    {"collasso degli ancoraggi", &RelazioneQOR::ScriviRisultatiTiranti, true,
     [](const Celle& r) -> std::optional<double> {
       const std::optional<double> n = Cella(r, 1);
       if (!n || *n <= 0) return std::nullopt;
       return Cella(r, 10);
     }},
    {"collasso delle strutture di contrasto", &RelazioneQOR::ScriviRisultatiPuntoni, true,
     [](const Celle& r) -> std::optional<double> {
       const std::optional<double> n = Cella(r, 1);
       if (!n || *n > 0) return std::nullopt;
       return Cella(r, 7);
     }},
};

// The wall's collapse factor is the stem/pile boundary's: its own sweep
// compares it with the section checks.
constexpr const char* kParatia = "collasso del sistema di pali o diaframmi";

void SelezionaSolo(int passo) {
  Relazione.Combinazioni.Clear();
  for (int k = 0; k < Passi(); ++k) Relazione.Combinazioni.Add(k == passo);
}

// The figure of each step in the report's chapter `f`; none for a step
// without one.
std::vector<std::optional<double>> FigurePassi(const Figura& f) {
  std::vector<std::optional<double>> figure(static_cast<std::size_t>(Passi()));
  const auto tieni = [&](int k, std::optional<double> v) {
    if (!v || k < 0 || k >= Passi()) return;
    std::optional<double>& x = figure[std::size_t(k)];
    x = std::min(x.value_or(*v), *v);
  };
  const auto scrivi = [&] { return risultati_prova::Scritto([&](RelazioneQOR& r) { (r.*f.capitolo)(); }, false); };
  if (f.perElemento) {
    for (int k = 0; k < Passi(); ++k) {
      SelezionaSolo(k);
      for (const Celle& r : risultati_prova::Corpo(scrivi())) tieni(k, f.riga(r));
    }
  } else {
    Relazione.Combinazioni.Clear();
    for (int k = 0; k < Passi(); ++k) Relazione.Combinazioni.Add(1);
    // The tables number a step from 1, phases within their set.
    for (const Celle& r : risultati_prova::Corpo(scrivi()))
      if (!r.empty() && HaNumero(r[0])) tieni(int(Numero(r[0])) - 1, f.riga(r));
  }
  return figure;
}

// The report's figure over the filing's steps.
std::optional<double> FiguraRelazione(const Figura& f) {
  const std::vector<std::optional<double>> figure = FigurePassi(f);
  std::optional<double> minimo;
  for (int k = 0; k < Passi(); ++k)
    if (const std::optional<double>& v = figure[std::size_t(k)]; v && PassoDelDeposito(k) && f.ammesso(k))
      minimo = std::min(minimo.value_or(*v), *v);
  return minimo;
}

const Figura* FiguraDi(const std::string& riga) {
  for (const Figura& f : kFigure)
    if (riga.find(f.chiave) != std::string::npos) return &f;
  return nullptr;
}

struct Caso {
  const char* analisi;
  OpzioniProva opzioni;
  const Stato* stato;
};

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (const Stato& s : kStati) {
    casi.push_back({"Phases", OpzioniProva{}, &s});
    casi.push_back({"Combinations", OpzioniProva{.combinazioni = true}, &s});
  }
  return casi;
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.analisi << c.stato->nome; }

class DepositoRelazione : public ::testing::TestWithParam<Caso> {};

TEST_P(DepositoRelazione, EveryFiledFactorIsTheReportsFigureOverTheFilingsSteps) {
  const Caso& c = GetParam();
  ParatiaProva progetto(c.opzioni);
  c.stato->prepara();
  // The report's figures, every step of each table read.
  std::vector<std::pair<std::string, std::optional<double>>> attesi;
  for (const Figura& f : kFigure) attesi.emplace_back(f.chiave, FiguraRelazione(f));
  int righe = 0;
  for (const auto& seleziona : kSelezioni) {
    seleziona();
    for (const RigaDepositata& r : FattoriDepositati()) {
      if (r.testo.find(kParatia) != std::string::npos) continue;
      const Figura* f = FiguraDi(r.testo);
      ASSERT_NE(f, nullptr) << "a filed factor the sweep cannot find in the report: " << r.testo;
      ++righe;
      const auto a = std::find_if(attesi.begin(), attesi.end(), [&](const auto& x) { return x.first == f->chiave; });
      const std::optional<double> atteso = a->second;
      SCOPED_TRACE(r.testo);
      EXPECT_EQ(atteso.has_value(), c.stato->calcolati) << "the state gives the report's figure";
      EXPECT_EQ(r.valore.has_value(), atteso.has_value())
          << "filed " << (r.valore ? std::to_string(*r.valore) : "N.D.") << ", the report's "
          << (atteso ? std::to_string(*atteso) : "none");
      if (r.valore && atteso) {
        // Filed with two decimals; the report's factors with three.
        EXPECT_NEAR(*r.valore, *atteso, 0.0051) << "selection " << (&seleziona - kSelezioni);
      }
    }
  }
  EXPECT_GE(righe, 6 * int(std::size(kSelezioni))) << "the filing wrote its capacity lines";
}

INSTANTIATE_TEST_SUITE_P(Stati, DepositoRelazione, ::testing::ValuesIn(Casi()), [](const auto& info) {
  return std::string(info.param.analisi) + info.param.stato->nome;
});

}  // namespace test_esportazionerelazione
