// Writing long calculation reports to a file: 20 000 body rows of a
// 10-column table whose cells are user texts escaped for RTF (braces,
// backslashes, "#", accents, Greek), plus every theory recall in both
// languages, reported in megabytes per second; and the data and settings
// chapters of a large project, 200 phases, 30 soils and layers, 50 loads in
// 20 conditions, 20 anchor rows and 10 struts, with figures off; and the
// results part of a pile wall with 50 stored steps of 400 nodes, 20 anchor
// rows, 10 struts and 5 constraints, every step and chapter on, one section
// in every row, figures off; and the quantities chapter of that project as a
// pile wall under a stem, its bars in three stretches of five diameters and
// its 20 anchor rows bonded across 30 layers.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/Carico.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Stabilita.h"
#include "model/Vincolo.h"
#include "report/CapitoliProgramma.h"
#include "model/ClearLavoro.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/NuovoLavoro.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/Stabilita.h"
#include "report/CapitoliDati.h"
#include "report/Esportazionesismica.h"
#include "report/Gestionerelazione.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/TestoRtf.h"
#include "report/Qorrel2.h"
#include "report/U_richiamiteorici.h"
#include "bench/ParatieBench.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace {

constexpr int kRighe = 20000;
constexpr int kColonne = 10;

std::vector<std::string> Celle() {
  const std::vector<std::string> testi = {"Argilla {A} #2", "C:\\dati\\strato", "Forlì-Cesena", "γ = 18 kN/m³",
                                          "Sabbia limosa", "12.50", "-3.275", "SLU - STR (A1-M1-R1)",
                                          "Reggio nell'Emilia", "φ' = 28°"};
  std::vector<std::string> righe;
  for (int r = 0; r < 16; ++r) {
    std::string riga;
    for (int c = 0; c < kColonne; ++c) {
      if (c) riga += '#';
      riga += TestoRtf(testi[(r + c) % testi.size()]);
    }
    righe.push_back(riga);
  }
  return righe;
}

void ScriviRichiami(GeneratoreRelazione& r) {
  for (bool inglese : {false, true}) {
    const RichiamiTeorici t(&r, inglese);
    t.StampaTeoriaTiranti(0);
    t.StampaTeoriaPali();
    t.StampaTeoriaFalda();
    t.StampaTeoriaFellenius();
    t.StampaTeoriaBishop();
  }
}

void BM_RelazioneTabellaGrande(benchmark::State& state) {
  OpzioniFormato.SetDefault(FontBaseStili());
  std::string cartella = (std::filesystem::temp_directory_path() / "qor_bench_XXXXXX").string();
  if (!::mkdtemp(cartella.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string percorso = cartella + "/relazione.rtf";
  const std::vector<std::string> righe = Celle();
  std::int64_t byte = 0;
  for (auto _ : state) {
    bool ok = false;
    GeneratoreRelazione r(ok, percorso, "QOR", false, false);
    ScriviRichiami(r);
    TABLE t;
    t.SetColonne(kColonne, std::string(kColonne, 'C'), std::string(kColonne, 'L'));
    t.WriteTestata(r, "A#B#C#D#E#F#G#H#I#J");
    for (int i = 0; i < kRighe; ++i)
      // One new escape per row, so the benchmark does not only copy.
      t.WriteRiga(r, righe[i % righe.size()] + TestoRtf(i % 2 ? "{" : "#"));
    t.EndTabella(r);
    r.WriteIndice();
    r.Scrivi("\\par}");
    if (!r.Chiudi()) state.SkipWithError("write failed");
    byte += static_cast<std::int64_t>(std::filesystem::file_size(percorso));
  }
  state.SetBytesProcessed(byte);
  state.counters["MB"] = benchmark::Counter(static_cast<double>(byte) / state.iterations() / 1e6);
  std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_RelazioneTabellaGrande)->Unit(benchmark::kMillisecond);

constexpr int kFasi = 200;
constexpr int kTerreni = 30;
constexpr int kCondizioni = 20;
constexpr int kCarichi = 50;
constexpr int kFileTiranti = 20;
constexpr int kFilePuntoni = 10;

// A check analysed by phases, with every phase stored as a step.
void CostruisciProgettoGrande() {
  ClearLavoro();
  InitNuovoLavoro();
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Lavoro.falda = 1;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  for (int k = 1; k < kTerreni; ++k) {
    TERRENOBASE t;
    t.nome = "Terreno {" + std::to_string(k) + "} #" + std::to_string(k);
    Terreni.Add(t);
  }
  while (Superfici.Count() < kTerreni) Superfici.Add(cSUPERFICIE());
  for (int k = 0; k < kTerreni; ++k) {
    Superfici[k].Spessore = 1.0;
    Superfici[k].TerrenoMonte = Superfici[k].TerrenoValle = k;
  }
  RebuildSuperfici(-Dimensioni.altezzaFuoriTerra, 1, 1);
  Condizioni.assign(kCondizioni, CONDIZIONE());
  for (int k = 0; k < kCondizioni; ++k) Condizioni[std::size_t(k)].nome = "Condizione è " + std::to_string(k + 1);
  CondizioniAllocate = Lavoro.nCondizioni = kCondizioni;
  for (int k = 0; k < kCarichi; ++k) {
    CARICO c;
    c.InitDefault(k % 3 == 0 ? NUOVO_CARICO_PROFILO : k % 3 == 1 ? NUOVO_CONCENTRATO_PARATIA : NUOVO_DISTRIBUITO_PARATIA,
                  k % 3 == 0 ? 1.0 + k * 0.1 : 0.0, -0.05 * k, k % kCondizioni);
    (k % 3 == 0 ? CarichiProfilo : CarichiParatia).Add(c);
  }
  for (int k = 0; k < kFileTiranti; ++k) {
    FILE_TIRANTI f;
    f.quota = 0.5 + 0.3 * k;
    FileTiranti.Add(f);
  }
  for (int k = 0; k < kFilePuntoni; ++k) {
    cFilePuntoni p;
    p.Ordinata = -0.4 - 0.2 * k;
    FilePuntoni.push_back(p);
  }
  Lavoro.nPuntoni = kFilePuntoni;
  for (int f = 0; f < kFasi; ++f) {
    const double h = 0.5 + 6.0 * f / kFasi;
    OperazioniFase.push_back(OperazioneFase(f, FASE_SCAVO, AZIONE_INSERIMENTO, -1, h));
    if (f < kFileTiranti) OperazioniFase.push_back(OperazioneFase(f, FASE_TIRANTE, AZIONE_INSERIMENTO, f, h));
    if (f < kFilePuntoni) OperazioniFase.push_back(OperazioneFase(f, FASE_PUNTONE, AZIONE_INSERIMENTO, f, h));
    cPolilinea p;
    for (int k = 0; k < 5; ++k) p.Add(cPoint2D(-10.0 + 2.0 * k, -h));
    p.Add(cPoint2D(0.0, -h));
    ProfiliFase.push_back(p);
  }
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  Lavoro.nFasi = kFasi;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  RisultatiAnalisi.NumeroPassi = kFasi;
  PassiAnalisi.assign(kFasi, PASSO_ANALISI());
  for (int f = 0; f < kFasi; ++f) {
    PassiAnalisi[std::size_t(f)].Fase = f;
    PassiAnalisi[std::size_t(f)].Tipo = 2;
    Relazione.Combinazioni.Add(1);
  }
  PassiAnalisi.back().Sismico = 1;
  Lavoro.risultati = 1;
  Relazione.DescrizioneMetodi = 0;
  Relazione.StampaDisegni = Relazione.DisGeometria = Relazione.DisStratigrafia = Relazione.DisCondizioni = 0;
}

// A temporary folder for one benchmark, removed with what it holds at the
// end; empty (and the benchmark skipped) when it cannot be made.
class CartellaBench {
 public:
  explicit CartellaBench(benchmark::State& state)
      : cartella_((std::filesystem::temp_directory_path() / "qor_bench_XXXXXX").string()) {
    if (!::mkdtemp(cartella_.data())) {
      state.SkipWithError("no temporary folder");
      cartella_.clear();
    }
  }
  ~CartellaBench() {
    if (!cartella_.empty()) std::filesystem::remove_all(cartella_);
  }
  CartellaBench(const CartellaBench&) = delete;
  CartellaBench& operator=(const CartellaBench&) = delete;
  bool Ok() const { return !cartella_.empty(); }
  std::string File(const std::string& nome) const { return cartella_ + "/" + nome; }

 private:
  std::string cartella_;
};

// The full report of the model as it stands, written each round; its size
// as a counter.
void GeneraRelazioneBench(benchmark::State& state) {
  const CartellaBench cartella(state);
  if (!cartella.Ok()) return;
  const std::string percorso = cartella.File("relazione.rtf");
  std::int64_t byte = 0;
  for (auto _ : state) {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, false);
    if (!r.GeneraRelazione(0)) state.SkipWithError("write failed");
    byte += static_cast<std::int64_t>(std::filesystem::file_size(percorso));
  }
  state.SetBytesProcessed(byte);
  state.counters["MB"] = benchmark::Counter(static_cast<double>(byte) / state.iterations() / 1e6);
}

// The full report with its method chapters off: the identification (none
// installed), the "Dati" chapter with the settings, the index.
void BM_RelazioneParteDati(benchmark::State& state) {
  OpzioniFormato.SetDefault(FontBaseStili());
  CostruisciProgettoGrande();
  InstallaCapitoliDati();
  GeneraRelazioneBench(state);
  InstallaCapitoliRelazione(nullptr);
  ClearLavoro();
}
BENCHMARK(BM_RelazioneParteDati)->Unit(benchmark::kMillisecond);

constexpr int kPassiRisultati = 50;
constexpr int kNodiRisultati = 400;
constexpr int kVincoliRisultati = 5;

// Per-step records of every result chapter beside the stress resultants of
// RisultatiSintetici: displacements, pressures, springs, water, circles,
// rigid body, bearing, anchors, struts and constraints.
void RisultatiCompleti() {
  const int passi = kPassiRisultati, nodi = kNodiRisultati;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  RisultatiAnalisi.NumeroPuntiPressione = nodi;
  RisultatiAnalisi.QuotePressione.clear();
  for (int n = 0; n < nodi; ++n) RisultatiAnalisi.QuotePressione.push_back(0.05 * n);
  PRESSIONI_PASSO pressioni;
  std::vector<SPOSTAMENTI_NODO> spostamenti;
  std::vector<MOLLA_PASSO> molle;
  for (int n = 0; n < nodi; ++n) {
    pressioni.AttivaMonte.Add(100.0 * n);
    pressioni.AttivaValle.Add(0);
    pressioni.PassivaMonte.Add(0);
    pressioni.PassivaValle.Add(300.0 * n);
    spostamenti.push_back({0.001 * n, -0.0005 * n, 0});
    if (n >= nodi / 2) molle.push_back({0, 5.0 * n, 0.01 * n, 0, 0, 0});
  }
  PressioniPassi.assign(passi, pressioni);
  RisSpostamenti.assign(passi, spostamenti);
  RisPressioni.assign(passi, molle);
  DiagrammiPressione.assign(passi, {});
  RisIdraulica.assign(passi, IDRAULICA_PASSO{1, 3, 950, 2.5, 12, 4000, 9000, 1.3});
  RisCorpoRigido.assign(passi, CORPO_RIGIDO());
  RisultatiPortanza.Clear();
  CERCHIO_CRITICO cerchio;
  cerchio.FS = 1.4;
  for (int i = 0; i <= 30; ++i) cerchio.Punti.Add(cPoint2D(-8.0 + 0.5 * i, -10.0 + 0.3 * i));
  for (int i = 0; i < 30; ++i) cerchio.Strisce.Add(STRISCIA{20000, 28, 0.01 * i, 0.1, 500, 0, 0, 0, 0, 0});
  CerchiCritici[0].assign(passi, cerchio);
  Lavoro.risultatiStabilita = 1;
  for (int k = 0; k < passi; ++k) {
    PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    p.Fase = k;
    p.AltezzaScavo = 6.0;
    p.Spinta = 20000;
    p.QuotaSpinta = 4;
    p.NumeroSpostamenti1 = nodi / 2;
    p.NumeroSpostamenti2 = nodi / 2 - 1;
    p.NumeroPressioni = std::int32_t(molle.size());
    RisCorpoRigido[std::size_t(k)].FSRibaltamento = 1.5;
    RisCorpoRigido[std::size_t(k)].FSScorrimento = 1.2;
    RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1e6, 9e5}});
  }
  RisTiranti.assign(kFileTiranti, RISULTATI_TIRANTE());
  for (int i = 0; i < kFileTiranti; ++i) {
    RISULTATI_TIRANTE& r = RisTiranti[std::size_t(i)];
    r.fila = i;
    r.valori = {8, 14, 0, 0, 5.6, 0, 0};
    for (int k = 0; k < passi; ++k) {
      r.tiro.Add(20000 + 100.0 * k);
      for (auto& l : r.resistenze) l.Add(60000);
      for (auto& l : r.liste) l.Add(1.0);
    }
  }
  for (cFilePuntoni& f : FilePuntoni) {
    f.AllocRisultati(passi);
    f.CaricoCritico = -150000;
    for (int k = 0; k < passi; ++k) f.Sforzo[std::size_t(k)] = -30000;
  }
  Vincoli.Clear();
  for (int v = 0; v < kVincoliRisultati; ++v) Vincoli.Add(VINCOLO());
  RisVincoli.assign(kVincoliRisultati, std::vector<REAZIONE_VINCOLO>(passi, REAZIONE_VINCOLO{800, 20, 0.4, 1, 0}));
}

// Every chapter switch of the results on, every step selected, no figures.
void SwitchRisultati() {
  for (int i = 0; i < cRelazione::kNumeroInterruttori; ++i)
    if (std::int32_t* s = Relazione.Interruttore(i)) *s = 1;
  Relazione.SezioneOgni = 0;
  Relazione.CombinazioneCritica = 0;
  Relazione.DescrizioneMetodi = Relazione.DatiProblema = 0;
  Relazione.VerificheStrutturali = 0;  // not part of the results chapters
  Relazione.Combinazioni.Clear();
  for (int k = 0; k < kPassiRisultati; ++k) Relazione.Combinazioni.Add(1);
  Relazione.StampaDisegni = 0;
  for (std::int32_t* d : {&Relazione.DisGeometria, &Relazione.DisStratigrafia, &Relazione.DisCondizioni,
                          &Relazione.DisSpinte, &Relazione.DisPressioni, &Relazione.DisSpostamenti,
                          &Relazione.DisSollecitazioni, &Relazione.DisStabilita, &Relazione.DisVerifiche})
    *d = 0;
}

void BM_RelazioneRisultati(benchmark::State& state) {
  OpzioniFormato.SetDefault(FontBaseStili());
  CostruisciProgettoGrande();
  ParatiaPali();
  RisultatiSintetici(kPassiRisultati, kNodiRisultati);
  RisultatiCompleti();
  Lavoro.nFasi = kPassiRisultati;
  Lavoro.falda = 1;
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  SwitchRisultati();
  InstallaCapitoliProgramma();
  GeneraRelazioneBench(state);
  InstallaCapitoliRelazione(nullptr);
  ClearLavoro();
}
BENCHMARK(BM_RelazioneRisultati)->Unit(benchmark::kMillisecond);

// The quantities chapter alone, written into one report each round: the
// large project's piles under a stem with its bars, three stretches of bars
// and stirrups of five diameters, the anchors' grout measured layer by layer.
void BM_RelazioneComputo(benchmark::State& state) {
  OpzioniFormato.SetDefault(FontBaseStili());
  CostruisciProgettoGrande();
  ParatiaPali();
  Dimensioni.altezzaTotale = 20.0;
  Tipologia.muro = 1;
  AggiungiFerriMuro();
  ARMATURA_PARATIA& a = ArmaturaParatia;
  a.nTratti = 3;
  a.tratti = {cPoint2D(-500, 0), cPoint2D(-1200, -500), cPoint2D(-2000, -1200)};
  a.nFerri = {10, 12, 16};
  a.diametro = {20, 26, 40};
  a.diametroStaffe = {10, 12, 12};
  a.passoStaffe = {20, 15, 10};
  for (cTipoTirante& t : TipiTiranti) {
    t.calcolo = TIRANTE_VERIFICA;
    t.bustamante = 1;
  }
  for (FILE_TIRANTI& f : FileTiranti) {
    f.lunghezza = 18;
    f.fondazione = 9;
  }
  const CartellaBench cartella(state);
  if (cartella.Ok()) {
    bool ok = false;
    RelazioneQOR r(ok, cartella.File("computo.rtf"), "QOR", false, false);
    for (auto _ : state) r.ScriviComputo();
  }
  ClearLavoro();
}
BENCHMARK(BM_RelazioneComputo)->Unit(benchmark::kMicrosecond);

// The seismic-filing export of the large project with stored results of
// 400 nodes per step and the per-step records the nine finders read: the
// document and its five tables, written whole each round.
void RisultatiEsportazione() {
  constexpr int kNodi = 400;
  RisultatiAnalisi.QuoteNodi.assign(kNodi, 0.0);
  Lavoro.nNodi = kNodi;
  Lavoro.risultatiArmature = 1;
  RisSollecitazioni.assign(kFasi, std::vector<SOLLECITAZIONI_NODO>(kNodi, SOLLECITAZIONI_NODO{0, 1000, 500, 2000}));
  RisVerifiche.assign(kFasi + 2, std::vector<VERIFICA_SEZIONE>(kNodi));
  RisultatiPortanza.Clear();
  RisCorpoRigido.assign(kFasi, CORPO_RIGIDO());
  RisIdraulica.assign(kFasi, IDRAULICA_PASSO());
  CerchiCritici[0].assign(kFasi, CERCHIO_CRITICO());
  RisTiranti.assign(kFileTiranti, RISULTATI_TIRANTE());
  for (int k = 0; k < kFasi; ++k) {
    RisultatiPortanza.Add(cRisPortanza{.progetto = {1e6, 2e6}});
    for (RISULTATI_TIRANTE& r : RisTiranti) {
      r.tiro.Add(20000.0 + k);
      for (Lista<double>& l : r.resistenze) l.Add(60000.0);
      r.liste[2].Add(1.0);
    }
  }
  for (cFilePuntoni& p : FilePuntoni) {
    p.Sforzo.assign(kFasi, -15000.0);
    p.IndiciPasso.assign(kFasi, -1);
    p.CaricoCritico = -90000.0;
  }
  OpzioniSisma[1].AgSLUms = 1.962;
  OpzioniSisma[1].AgSLEms = 0.981;
}

// The export into `percorso` each round, as the command runs it (the report
// name holds the document's path); the document's size as a counter.
void EsportaBench(benchmark::State& state, const std::string& percorso) {
  Relazione.NomeFile = percorso;
  for (auto _ : state) {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, true);
    if (!r.EsportaDatiSismici()) state.SkipWithError("export incomplete");
  }
  state.counters["KB"] = benchmark::Counter(static_cast<double>(std::filesystem::file_size(percorso)) / 1e3);
}

void BM_EsportazioneSismica(benchmark::State& state) {
  OpzioniFormato.SetDefault(FontBaseStili());
  CostruisciProgettoGrande();
  RisultatiEsportazione();
  {
    const CartellaBench cartella(state);
    if (cartella.Ok()) EsportaBench(state, cartella.File(kFileEsportazioneSismica));
  }
  ClearLavoro();
}
BENCHMARK(BM_EsportazioneSismica)->Unit(benchmark::kMillisecond);

}  // namespace
