#include "model/Zu_filesrisultati.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ModelTestUtil.h"
#include "foundation/U_errori.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/FileRisultatiVecchio.h"

namespace test_Zu_filesrisultati {

// Deterministic filler, different for every call site and index.
double Valore(int a, int b, int c = 0) { return a * 1000.0 + b * 10.0 + c + 0.25; }

// The double stored as the eight bytes first, first + 1, ... first + 7.
double Doppio(int primo) {
  std::uint8_t b[8];
  for (int i = 0; i < 8; ++i) b[i] = std::uint8_t(primo + i);
  double v = 0;
  ZuReader(b, 8).ReadDouble(v);
  return v;
}

// Records with every named and reserved place filled.
CORPO_RIGIDO CorpoRigido(int seme) {
  CORPO_RIGIDO c;
  c.SVecchia = Valore(seme, 0);
  c.riservato1 = {Valore(seme, 1), Valore(seme, 2), Valore(seme, 3), Valore(seme, 4),
                  Valore(seme, 5)};
  c.RVecchia = Valore(seme, 6);
  c.riservato7 = Valore(seme, 7);
  c.YS = Valore(seme, 8);
  c.riservato9 = {Valore(seme, 9), Valore(seme, 10)};
  c.YR = Valore(seme, 11);
  c.FSScorrimentoSpinte = Valore(seme, 17);
  c.S = Valore(seme, 18);
  c.riservato19 = {Valore(seme, 19), Valore(seme, 20)};
  c.R = Valore(seme, 21);
  return c;
}

ELEMENTO Elemento(int seme) {
  ELEMENTO e;
  e.A = Valore(seme, 1);
  e.In = Valore(seme, 2);
  e.nodoI = seme;
  e.nodoJ = -1;
  e.tipo = 6;
  e.gamma = Valore(seme, 3);
  e.riservato = {Valore(seme, 4), Valore(seme, 5)};
  return e;
}

ARMATURA_CORDOLO Cordolo(int seme) {
  ARMATURA_CORDOLO a;
  a.dv = 16;
  a.nv = seme;
  a.Nbv = 4;
  a.Tv = Valore(seme, 1);
  a.s4 = Valore(seme, 2);
  a.cotgv = Valore(seme, 3);
  return a;
}

void SvuotaRisultati() {
  Archivio = ArchivioRisultati();
  DiagrammiCarichi.clear();
  for (cFilePuntoni& p : FilePuntoni) p.FreeRisultati();
  ArmaturaParatia = ARMATURA_PARATIA();
  ElencoErrori.Clear();
  NumeroRisultatiVincoli = 0;
}

CERCHIO_CRITICO Cerchio(int seme, int strisce) {
  CERCHIO_CRITICO c;
  c.SismaVerticale = seme % 2 ? 1.0 : -1.0;
  c.FS = Valore(30, seme);
  c.Raggio = 5 + seme;
  c.Centro = cPoint2D(seme, 2.0 * seme);
  for (int i = 0; i <= strisce; ++i) c.Punti.AddXY(i, -seme);
  for (int i = 0; i < strisce; ++i) {
    STRISCIA st;
    st.Verticale = Valore(31, seme, i);
    st.Motore72 = i;
    c.Strisce.Add(st);
  }
  return c;
}

VERIFICA_SEZIONE Verifica(int seme) {
  VERIFICA_SEZIONE v;
  v.Utilizzo = Valore(32, seme);
  v.RapportoFlessione = Valore(33, seme);
  v.Passo = seme;
  v.riservato28 = seme;
  return v;
}

// A check project with a water table, reinforcement results, three steps,
// four model nodes, two anchor rows, a strut row, two constraints, two
// capping beams and two stored errors.
void RiempiProgetto() {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Lavoro.falda = 1;
  Lavoro.risultati = 1;
  Lavoro.risultatiArmature = 1;
  Lavoro.nNodi = 4;
  Lavoro.nCordoli = 2;
  Lavoro.nErrori = 2;
  Tipologia.muro = 0;
  OpzioniAnalisi.puntiMaglia = 2;
  FileTiranti.Clear();
  FileTiranti.Add(FILE_TIRANTI());
  FileTiranti.Add(FILE_TIRANTI());
  FilePuntoni.assign(1, cFilePuntoni());
  Vincoli.Clear();
  Vincoli.Add(VINCOLO());
  Vincoli.Add(VINCOLO());
}

void RiempiRisultati() {
  const int s = 3, m = 3, n = 4;
  RisultatiAnalisi.NumeroPassi = s;
  RisultatiAnalisi.NumeroPuntiPressione = m;
  RisultatiAnalisi.TipoAnalisi = 1;
  for (int i = 0; i < n; ++i) {
    RisultatiAnalisi.QuoteNodi.push_back(Valore(1, i));
    RisultatiAnalisi.PassoNodoInviluppo.push_back(i % 3);
  }
  for (int i = 0; i < m; ++i) {
    RisultatiAnalisi.QuotePressione.push_back(Valore(2, i));
    RisultatiAnalisi.CoeffPressione.push_back(Valore(3, i));
  }
  for (int k = 0; k < s; ++k) {
    RisultatiPortanza.Add({{Valore(4, k), 1}, {2, 3}, {4, 5}, {6, Valore(5, k)}});
    PRESSIONI_PASSO p;
    p.PrimoPuntoValle = k;
    for (int i = 0; i < m; ++i) {
      p.AttivaMonte.Add(Valore(6, k, i));
      p.PassivaValle.Add(Valore(7, k, i));
    }
    PressioniPassi.push_back(p);
    RisCorpoRigido.push_back(CorpoRigido(k));
    PASSO_ANALISI passo;
    passo.AltezzaScavo = Valore(10, k);
    passo.NumeroNodi = 3;
    passo.NumeroPressioni = 2;
    passo.NumeroCarichi = k == 1 ? 0 : 2;
    passo.NumeroCarichiDiagramma = passo.NumeroCarichi;
    passo.Tipo = k;
    passo.Diagrammi[1].contorno.AddXY(Valore(11, k), 2);
    PassiAnalisi.push_back(passo);
    CerchiCritici[0].push_back(Cerchio(k, 2 + k));
    CerchiCritici[1].push_back(Cerchio(10 + k, 1));
    std::vector<CERCHIO_CRITICO> griglia;
    for (int c = 0; c < 12; ++c) griglia.push_back(Cerchio(20 + c, c % 3));
    GrigliaCerchi.push_back(griglia);
    std::array<LPointR, 3> d;
    for (std::size_t j = 0; j < 3; ++j)
      for (int i = 0; i < m + (j == 2 ? 3 : 0); ++i) d[j].AddXY(Valore(12, k, i), double(j));
    DiagrammiPressione.push_back(d);
    std::vector<SOLLECITAZIONI_NODO> sol;
    std::vector<SPOSTAMENTI_NODO> spo;
    for (int i = 0; i < 3; ++i) sol.push_back({Valore(13, k, i), 1, 2, 3});
    for (int i = 0; i < n; ++i) spo.push_back({Valore(14, k, i), 4, 5});
    RisSollecitazioni.push_back(sol);
    RisSpostamenti.push_back(spo);
    RisPressioni.push_back({{1, 50.0 * k, 0.5, 1, 2, 3}, {1, 50.0 * k + 100, -0.5, 0, 2, 3}});
    RisCarichi.push_back(
        passo.NumeroCarichi ? std::vector<MOLLA_PASSO>{{0, 20, 0.1, 0, 0, 0}, {0, 40, 0.2, 0, 0, 0}}
                            : std::vector<MOLLA_PASSO>{});
    IDRAULICA_PASSO idr;
    idr.FSSifonamento = Valore(15, k);
    idr.NumeroPuntiMonte = 2;
    idr.Valle[3] = cPoint2D(k, 1);
    RisIdraulica.push_back(idr);
    LPointR nodi;
    nodi.AddXY(Valore(15, k), 1);
    nodi.AddXY(2, 3);
    NodiPassi.push_back(nodi);
    Lista<ELEMENTO> elementi;
    elementi.Add(Elemento(70 + k));
    ModelloPassi.push_back(elementi);
    RisVerifiche.push_back({Verifica(40 + k), Verifica(41), Verifica(42)});
    std::vector<DATI_FESSURAZIONE> det(3);
    for (int i = 0; i < 3; ++i) {
      det[std::size_t(i)].azioniFessurazione.x = k + i + 1;
      det[std::size_t(i)].areaFerri = Valore(21, k, i);
      det[std::size_t(i)].interi.assign(std::size_t(i), k * 10 + i);
      det[std::size_t(i)].retta[1].y = 9;
    }
    RisDettaglioFessurazione.push_back(det);
    RisFessurazione.push_back({{Valore(16, k), 1, 0, 1, 2, 3}, {}, {}});
  }
  for (int e = 0; e < 2; ++e)
    RisVerifiche.push_back(std::vector<VERIFICA_SEZIONE>(std::size_t(n), Verifica(50 + e)));
  for (int f = 0; f < 2; ++f) {
    RISULTATI_TIRANTE t;
    t.fila = f;
    t.indice = f;
    t.valori[0] = Valore(16, f);
    for (int k = 0; k < s; ++k) {
      t.tiro.Add(Valore(17, f, k));
      t.liste[1].Add(Valore(18, f, k));
    }
    RisTiranti.push_back(t);
  }
  cFilePuntoni& p = FilePuntoni[0];
  p.AllocRisultati(s);
  p.PassoCritico = 1;
  p.CaricoCritico = -Valore(19, 0);
  for (int k = 0; k < s; ++k) p.Sforzo[std::size_t(k)] = Valore(19, k);
  for (int v = 0; v < 2; ++v)
    RisVincoli.push_back({{Valore(20, v), 1, 2, 1, 0}, {3, 4, 5, 0, 7}, {6, 7, 8, 1, 1}});
  NumeroRisultatiVincoli = 2;
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.nFerriMuro = 1;
  FerriMuro.assign(1, FERRO_MURO());
  RisCordoli = {Cordolo(100), Cordolo(101)};
  ElencoErrori.Add({1107, 2, 0, {1, 2, 3, 4}});
  ElencoErrori.Add({1106, 1, 5, {-1, -1, -1, -1}});
}

// The step values the reader derives again, as it will derive them, so that
// a save after a load gives back the same bytes.
void Deriva() {
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA)
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
      PassiAnalisi[k].NumeroPuntiCarichi = CalcolaDiagrammaCarichi(std::int32_t(k));
  CalcolaEstremiPassi();
  // The envelope rows are chosen again from the step records.
  if (Lavoro.risultatiArmature && PassiAnalisi.size() > 1) CalcolaInviluppoVerifiche();
}

Bytes Scrivi() {
  ZuWriter w;
  WriteRisultatiFile(w);
  return w.Take();
}

// Keeps every global these tests touch and gives each test the project above.
class FileRisultati : public ::testing::Test {
 protected:
  void SetUp() override {
    SvuotaRisultati();
    // The piles' factors a new project holds, stored with the bearing records.
    CoeffPortanza.SetDefaults();
    CorrelazionePali = CORRELAZIONE_PALI();
    RiempiProgetto();
    RiempiRisultati();
    Deriva();
  }
  void TearDown() override {
    SvuotaRisultati();
    CoeffPortanza.SetDefaults();
    CorrelazionePali = CORRELAZIONE_PALI();
    OpzLetturaArmature = 1;
    AzzeraOsservatori();
  }

  bool Leggi(const Bytes& b, std::int32_t versione = kVersioneCorrente) {
    SvuotaRisultati();
    ZuReader r(b.data(), b.size());
    const bool ok = ReadRisultatiFile(r, versione);
    rimasti_ = r.Left();
    return ok;
  }

  // The project an older-form results file (FileRisultatiVecchio) was
  // stored with: two nodes, one capping beam, one error, one circle, no
  // anchors, struts or constraints.
  static void ProgettoVecchio(std::int32_t normativa = NORMATIVA_NTC2018) {
    Lavoro = REC_LAVORO();
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    Lavoro.nNodi = 2;
    Lavoro.nCordoli = 1;
    Lavoro.nErrori = 1;
    Lavoro.normativa = normativa;
    OpzioniAnalisi.puntiMaglia = 1;
    FileTiranti.Clear();
    FilePuntoni.clear();
    Vincoli.Clear();
  }

  std::size_t rimasti_ = 0;
  ScriptedServices ui_;
  ScopedPlatformServices installato_{ui_};
};

TEST_F(FileRisultati, ARoundTripGivesBackTheSameBytesAndValues) {
  const Bytes scritti = Scrivi();
  ASSERT_TRUE(Leggi(scritti));
  EXPECT_EQ(rimasti_, 0u);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(Scrivi(), scritti);

  ASSERT_EQ(PassiAnalisi.size(), 3u);
  EXPECT_DOUBLE_EQ(PassiAnalisi[2].AltezzaScavo, Valore(10, 2));
  EXPECT_DOUBLE_EQ(RisSollecitazioni[1][2].Y, Valore(13, 1, 2));
  EXPECT_DOUBLE_EQ(RisSpostamenti[2][3].U, Valore(14, 2, 3));
  EXPECT_TRUE(RisCarichi[1].empty());
  EXPECT_EQ(CerchiCritici[0][2].Strisce.Count(), 4);
  EXPECT_DOUBLE_EQ(CerchiCritici[1][1].FS, Valore(30, 11));
  EXPECT_EQ(GrigliaCerchi[2].size(), 12u);
  EXPECT_DOUBLE_EQ(RisVerifiche[2][0].RapportoFlessione, Valore(33, 42));
  EXPECT_DOUBLE_EQ(RisVincoli[1][0].R, Valore(20, 1));
  EXPECT_GT(PassiAnalisi[0].NumeroPuntiCarichi, 0);
  EXPECT_EQ(RisTiranti[1].fila, 1);
  EXPECT_DOUBLE_EQ(RisTiranti[1].liste[1][2], Valore(18, 1, 2));
  EXPECT_DOUBLE_EQ(FilePuntoni[0].Sforzo[2], Valore(19, 2));
  EXPECT_EQ(RisDettaglioFessurazione[2][2].interi, (std::vector<std::int32_t>{22, 22}));
  EXPECT_DOUBLE_EQ(RisDettaglioFessurazione[2][1].areaFerri, Valore(21, 2, 1));
  EXPECT_DOUBLE_EQ(RisDettaglioFessurazione[2][1].retta[1].y, 9.0);
  EXPECT_DOUBLE_EQ(RisFessurazione[1][0].Y, Valore(16, 1));
  EXPECT_EQ(RisFessurazione[1][0].calcolato, 1);
  EXPECT_DOUBLE_EQ(RisFessurazione[1][0].wk, 3.0);
  EXPECT_EQ(RisCordoli[1], Cordolo(101));
  EXPECT_EQ(NumeroRisultatiVincoli, 2);
  ASSERT_EQ(ElencoErrori.Count(), 2);
  EXPECT_EQ(ElencoErrori[1].codice, 1106);
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(Lavoro.risultatiArmature, 1);
}

// A 232-byte section check as the file lays it out: 18 doubles, the int32
// step and a spare int32, 10 doubles; here the first double and the step
// carry the values, the rest is zero.
void RecordVerifica(ZuWriter& w, double sigmaF, std::int32_t passo) {
  w.WriteDouble(sigmaF);
  w.WriteZeros(17 * 8);
  w.WriteInt32(passo);
  w.WriteZeros(4 + 10 * 8);
}

VERIFICA_SEZIONE Verifica(double sigmaF, std::int32_t passo) {
  VERIFICA_SEZIONE v;
  v.SigmaF = sigmaF;
  v.Passo = passo;
  return v;
}

// The envelopes follow the steps' checks node by node: the limit-state
// record of a node, then its service record. The block is written here from
// that layout, after the blocks before it; the writer must lay the model's
// envelopes so, and the reader must take the block whole (the rows it then
// chooses again from the step records).
TEST_F(FileRisultati, EnvelopeChecksAreStoredNodeByNode) {
  // Nothing after the reinforcement block: a design project, no water
  // table, constraints, capping-beam checks, errors nor bearing records (so
  // no factors' tail); no service step, so no crack checks either.
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  RisultatiPortanza.Clear();
  Lavoro.falda = 0;
  Vincoli.Clear();
  RisVincoli.clear();
  Tipologia.muro = 1;
  FileTiranti.Clear();
  RisTiranti.clear();
  Lavoro.nErrori = 0;
  ElencoErrori.Clear();
  RisDettaglioFessurazione.clear();
  RisFessurazione.clear();
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_SLU_STR;
  Deriva();
  Lavoro.risultatiArmature = 0;
  const Bytes prima = Scrivi();

  ZuWriter blocco;
  for (std::int32_t s = 0; s < 3; ++s)
    for (std::int32_t i = 0; i < 3; ++i) RecordVerifica(blocco, 100 + 10 * s + i, s);
  for (std::int32_t i = 0; i < 4; ++i) {
    RecordVerifica(blocco, 200 + i, 0);  // limit state
    RecordVerifica(blocco, 300 + i, 1);  // service
  }
  blocco.WriteInt32(0);  // no crack checks
  Bytes file = prima;
  file.insert(file.end(), blocco.Bytes().begin(), blocco.Bytes().end());

  Lavoro.risultatiArmature = 1;
  RisVerifiche.clear();
  for (std::int32_t s = 0; s < 3; ++s)
    RisVerifiche.push_back({Verifica(100 + 10 * s, s), Verifica(101 + 10 * s, s), Verifica(102 + 10 * s, s)});
  RisVerifiche.push_back({});
  RisVerifiche.push_back({});
  for (std::int32_t i = 0; i < 4; ++i) {
    RisVerifiche[3].push_back(Verifica(200 + i, 0));
    RisVerifiche[4].push_back(Verifica(300 + i, 1));
  }
  EXPECT_TRUE(Scrivi() == file) << "the writer lays the block out otherwise";
  ASSERT_TRUE(Leggi(file));
  EXPECT_EQ(rimasti_, 0u);
  ASSERT_EQ(RisVerifiche.size(), 5u);
  EXPECT_EQ(RisVerifiche[2][1].SigmaF, 121);
  EXPECT_EQ(RisVerifiche[0][2].SigmaF, 102);
}

// Which optional blocks a project holds decides the file's length; each
// case drops one and checks that the reader agrees with the writer.
TEST_F(FileRisultati, OptionalBlocksFollowTheProject) {
  struct Caso {
    const char* nome;
    void (*cambia)();
  };
  const Caso casi[] = {
      {"design project: no springs, displacements, loads or element models",
       [] { Lavoro.tipoProblema = PROBLEMA_PROGETTO; }},
      {"no water table: no hydraulic checks", [] { Lavoro.falda = 0; }},
      {"no reinforcement results: no section, crack or capping-beam checks",
       [] { Lavoro.risultatiArmature = 0; }},
      // Without bearing records too: with them a stem wall stores its
      // stem's tail (TheStemsTailStaysWholeForAReaderThatDoesNotKnowTheNextTail).
      {"stem wall without anchors: no capping-beam checks",
       [] {
         Tipologia.muro = 1;
         FileTiranti.Clear();
         RisTiranti.clear();
         RisultatiPortanza.Clear();
       }},
      {"no errors", [] {
         Lavoro.nErrori = 0;
         ElencoErrori.Clear();
       }},
      {"single step: no envelope flag nor envelope checks", [] {
         RisultatiAnalisi.NumeroPassi = 1;
         RisultatiAnalisi.PassoNodoInviluppo.clear();
       }},
      {"no service step: no crack checks", [] {
         for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_SLU_STR;
         RisDettaglioFessurazione.clear();
         RisFessurazione.clear();
       }},
      {"no constraints, anchors or struts", [] {
         Vincoli.Clear();
         FileTiranti.Clear();
         FilePuntoni.clear();
       }},
  };
  const std::size_t completo = Scrivi().size();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    c.cambia();
    Deriva();
    const Bytes scritti = Scrivi();
    EXPECT_LT(scritti.size(), completo);
    ASSERT_TRUE(Leggi(scritti));
    EXPECT_EQ(rimasti_, 0u);
    EXPECT_EQ(Scrivi(), scritti);
  }
}

// The engine stores service steps without crack records: read, they get
// records marked not checked, one per node of each step, for the checks to
// fill; the next save stores them, mark and all, and reads back as it was.
// The section checks read stay as they were. The allowable-stress edition
// and a project without service steps have no crack checks.
TEST_F(FileRisultati, ServiceStepsWithoutCrackRecordsReadBackWithRecordsMarkedNotChecked) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    std::int32_t tipo;  // of every step
    bool fessure;
  };
  const Caso casi[] = {
      {"limit states, quasi-permanent steps", NORMATIVA_NTC2018, COMBINAZIONE_SLEQ, true},
      {"allowable stresses", NORMATIVA_DM88_TA, COMBINAZIONE_TAMM, false},
      {"limit states, ultimate steps only", NORMATIVA_NTC2018, COMBINAZIONE_SLU_STR, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    NormativaTemporanea normativa(c.normativa);
    for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = c.tipo;
    RisDettaglioFessurazione.clear();
    RisFessurazione.clear();
    Deriva();
    const ArchivioVerifiche scritte = Archivio.verifiche;
    const Bytes scritti = Scrivi();
    ASSERT_TRUE(Leggi(scritti));
    EXPECT_EQ(rimasti_, 0u);
    EXPECT_EQ(RisVerifiche, scritte.sezioni);
    if (!c.fessure) {
      EXPECT_TRUE(RisFessurazione.empty());
      EXPECT_TRUE(RisDettaglioFessurazione.empty());
      EXPECT_EQ(Scrivi(), scritti);
      continue;
    }
    ASSERT_EQ(RisFessurazione.size(), 3u);
    ASSERT_EQ(RisDettaglioFessurazione.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(RisFessurazione[k], std::vector<RISULTATO_FESSURE>(3, RISULTATO_FESSURE::NonVerificata()));
      EXPECT_EQ(RisDettaglioFessurazione[k], std::vector<DATI_FESSURAZIONE>(3));
    }
    const Bytes salvati = Scrivi();
    EXPECT_GT(salvati.size(), scritti.size());
    ASSERT_TRUE(Leggi(salvati));
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_EQ(RisFessurazione[k].size(), 3u);
      for (const RISULTATO_FESSURE& f : RisFessurazione[k]) EXPECT_FALSE(f.Verificata());
    }
  }
}

// No check computes a stem's crack widths. A file saved before the stem's
// records were marked holds zeros there, an uncracked section checked and
// passed to every reader: read, the stem's records (its base node
// included) are marked not checked, their cracking data zeroed, and saved
// they keep the mark. The wall's records stay as the checks wrote them,
// uncracked ones (calcolato 0) included, and without a stem nothing
// changes.
TEST_F(FileRisultati, AStemsCrackRecordsReadAsNoCheck) {
  const MURO muro = Muro;
  NormativaTemporanea normativa(NORMATIVA_NTC2018);
  for (const bool conMuro : {true, false}) {
    SCOPED_TRACE(conMuro ? "with a stem" : "without a stem");
    SetUp();
    Tipologia.muro = conMuro;
    Muro.altezza = 1.0;
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
      PassiAnalisi[k].Tipo = COMBINAZIONE_SLEQ;
      for (int i = 0; i < 3; ++i) RisSollecitazioni[k][std::size_t(i)].Y = i;  // the stem's base at node 1
      RisFessurazione[k] = {{}, {}, {.Y = 2, .calcolato = 0}};
      if (k == 1) RisFessurazione[k][2] = {.Y = 2, .calcolato = 1, .sr = 150, .epsSm = 0.001, .wk = 0.25};
    }
    Deriva();
    const ArchivioVerifiche scritte = Archivio.verifiche;
    ASSERT_TRUE(Leggi(Scrivi()));
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(RisFessurazione[k].size(), 3u);
      for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(RisFessurazione[k][i].Verificata(), !conMuro) << i;
        EXPECT_EQ(RisDettaglioFessurazione[k][i] == DATI_FESSURAZIONE(), conMuro) << i;
      }
      EXPECT_EQ(RisFessurazione[k][2], scritte.fessurazione[k][2]);
      EXPECT_EQ(RisDettaglioFessurazione[k][2], scritte.dettaglioFessurazione[k][2]);
    }
    const ArchivioVerifiche lette = Archivio.verifiche;
    ASSERT_TRUE(Leggi(Scrivi()));
    EXPECT_EQ(Archivio.verifiche, lette);
  }
  Muro = muro;
}

// A read that had to make check records says so when it announces itself,
// on arrays already sized, so that the checks run once; a file that holds
// every record, a project without service checks and a read that skips the
// reinforcement do not ask for them.
TEST_F(FileRisultati, ChecksRunOnceWhenTheReaderMadeCheckRecords) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    std::int32_t tipo;  // of every step
    bool fessureNelFile;
    std::int32_t letturaArmature;
    int verifiche;
  };
  const Caso casi[] = {
      {"service steps without crack records", NORMATIVA_NTC2018, COMBINAZIONE_SLEQ, false, 1, 1},
      {"service steps with their crack records", NORMATIVA_NTC2018, COMBINAZIONE_SLEQ, true, 1, 0},
      {"ultimate steps only", NORMATIVA_NTC2018, COMBINAZIONE_SLU_STR, false, 1, 0},
      {"allowable stresses", NORMATIVA_DM88_TA, COMBINAZIONE_TAMM, false, 1, 0},
      {"reinforcement not read", NORMATIVA_NTC2018, COMBINAZIONE_SLEQ, false, 0, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    NormativaTemporanea normativa(c.normativa);
    for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = c.tipo;
    if (!c.fessureNelFile) {
      RisDettaglioFessurazione.clear();
      RisFessurazione.clear();
    }
    Deriva();
    const Bytes scritti = Scrivi();
    OpzLetturaArmature = c.letturaArmature;
    int verifiche = 0;
    IscriviOsservatore("prova", [&](const AVVISO_RISULTATI& a) {
      ASSERT_EQ(a.evento, EventoRisultati::RisultatiLetti);
      if (!a.verificheMancanti) return;
      ++verifiche;
      ASSERT_EQ(RisFessurazione.size(), 3u);
      EXPECT_EQ(RisFessurazione[2].size(), std::size_t(PassiAnalisi[2].NumeroNodi));
    });
    ASSERT_TRUE(Leggi(scritti));
    EXPECT_EQ(verifiche, c.verifiche);
    OpzLetturaArmature = 1;
  }
}

TEST_F(FileRisultati, WithoutReinforcementReadingTheLaterBlocksStillLineUp) {
  const Bytes scritti = Scrivi();
  ASSERT_TRUE(Leggi(scritti));
  const double reazione = RisVincoli[1][2].R;
  const auto modello = ModelloPassi;

  OpzLetturaArmature = 0;
  Lavoro.risultatiArmature = 1;
  ASSERT_TRUE(Leggi(scritti));
  EXPECT_EQ(rimasti_, 0u);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_TRUE(RisCordoli.empty());
  EXPECT_TRUE(RisDettaglioFessurazione.empty());
  EXPECT_EQ(FerriMuro.size(), 1u);  // the reinforcement itself is always stored
  ASSERT_EQ(RisVincoli.size(), 2u);
  EXPECT_DOUBLE_EQ(RisVincoli[1][2].R, reazione);
  ASSERT_EQ(ModelloPassi.size(), modello.size());
  EXPECT_EQ(ModelloPassi[2][0], modello[2][0]);
  ASSERT_EQ(ElencoErrori.Count(), 2);
  EXPECT_EQ(ElencoErrori[0].codice, 1107);
}

void ControllaFallimento(const REC_LAVORO& prima, const ScriptedServices& ui) {
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.nErrori, 0);
  EXPECT_EQ(Lavoro.nNodi, prima.nNodi);
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text, "Lettura risultati fallita.");
  EXPECT_TRUE(PassiAnalisi.empty());
  EXPECT_TRUE(RisSollecitazioni.empty());
  EXPECT_EQ(ElencoErrori.Count(), 0);
}

Bytes SenzaCodaPali(const Bytes& b);

// A damaged results part is refused as a whole, never half taken (the
// piles' factors' tail after it is ADamagedFactorsTailCostsOnlyTheFactors').
TEST_F(FileRisultati, CutOrDamagedResultsAreDroppedWhole) {
  const Bytes scritti = Scrivi();
  const std::size_t risultati = SenzaCodaPali(scritti).size();
  const REC_LAVORO prima = Lavoro;
  for (std::size_t taglio = 0; taglio < risultati; taglio += 1 + scritti.size() / 150) {
    SCOPED_TRACE(taglio);
    Lavoro = prima;
    const Bytes corto(scritti.begin(), scritti.begin() + std::ptrdiff_t(taglio));
    ASSERT_FALSE(Leggi(corto));
    ControllaFallimento(prima, ui_);
  }
  // Flipped bits may still give a readable file; either way nothing may
  // crash, and a refusal leaves no results behind.
  for (std::size_t k = 0; k < 300; ++k) {
    Lavoro = prima;
    Bytes guasto = scritti;
    const std::size_t i = (k * 7919) % guasto.size();
    guasto[i] ^= std::uint8_t(1u << (k % 8));
    if (k % 3 == 0) guasto[(i + 3) % guasto.size()] = 0xFF;
    if (!Leggi(guasto)) ControllaFallimento(prima, ui_);
  }
}

// Only the project header's water switch says whether the hydraulic
// records are stored. Set by hand against the results, the blocks after
// them read from the wrong bytes: whatever the project stores after them,
// such a section is refused whole, and with its own switch it reads whole.
TEST_F(FileRisultati, ResultsStoredWithTheOtherWaterSwitchAreRefusedWhole) {
  struct Caso {
    std::int32_t falda;
    std::int32_t armature;
    bool errori;
  };
  const Caso casi[] = {{1, 1, true}, {1, 1, false}, {1, 0, true}, {1, 0, false},
                       {0, 1, true}, {0, 1, false}, {0, 0, true}, {0, 0, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.falda) + " water, " + std::to_string(c.armature) + " reinforcement, " +
                 (c.errori ? "errors" : "no errors"));
    SvuotaRisultati();
    RiempiProgetto();
    Lavoro.falda = c.falda;
    Lavoro.risultatiArmature = c.armature;
    RiempiRisultati();
    if (!c.errori) ElencoErrori.Clear();
    Lavoro.nErrori = ElencoErrori.Count();
    Deriva();
    const Bytes scritti = Scrivi();
    const REC_LAVORO scritto = Lavoro;
    const std::size_t messaggi = ui_.Messages().size();
    ASSERT_TRUE(Leggi(scritti));
    EXPECT_EQ(rimasti_, 0u);
    EXPECT_EQ(ui_.Messages().size(), messaggi);
    EXPECT_EQ(Scrivi(), scritti);
    Lavoro = scritto;
    Lavoro.falda = 1 - c.falda;
    EXPECT_FALSE(Leggi(scritti)) << "read with the other switch";
    ControllaFallimento(scritto, ui_);
  }
  // The older forms, stored without water, read with the switch on.
  for (std::int32_t versione : {20150301, 20180401, 20190601, 20200510, kVersioneCorrente}) {
    SCOPED_TRACE(versione);
    ProgettoVecchio();
    Lavoro.falda = 1;
    const REC_LAVORO prima = Lavoro;
    EXPECT_FALSE(Leggi(FileRisultatiVecchio(versione), versione));
    ControllaFallimento(prima, ui_);
  }
}

TEST_F(FileRisultati, CountsBeyondTheModelLimitsAreRefusedBeforeAllocating) {
  struct Caso {
    const char* nome;
    void (*guasta)();
  };
  const Caso casi[] = {
      {"negative node count", [] { Lavoro.nNodi = -1; }},
      {"huge node count", [] { Lavoro.nNodi = 0x7FFFFFFF; }},
      {"capping beams beyond the table", [] { Lavoro.nCordoli = 33; }},
      {"huge error count", [] { Lavoro.nErrori = 0x40000000; }},
      {"circle grid beyond its size range", [] { OpzioniAnalisi.puntiMaglia = 5000; }},
      {"circle grid larger than the file", [] { OpzioniAnalisi.puntiMaglia = 100; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    const Bytes scritti = Scrivi();
    c.guasta();
    EXPECT_FALSE(Leggi(scritti));
    EXPECT_EQ(Lavoro.risultati, 0);
  }
  // A step count far beyond the file: the header's own field.
  Bytes scritti = Scrivi();
  const std::int32_t enorme = 50000000;
  std::memcpy(scritti.data(), &enorme, 4);
  EXPECT_FALSE(Leggi(scritti));
}

TEST_F(FileRisultati, OlderFilesAreReadInTheirOwnFormAndConverted) {
  struct Caso {
    std::int32_t versione;
    bool portanzaVecchia;
    bool corpoRigidoCorto;
  };
  const Caso casi[] = {
      {20150301, true, true},    {20180308, true, true},    {20180401, true, true},
      {20190601, false, false},  {20200510, false, false},  {20200601, false, false},
      {20211201, false, false},  {20211213, false, false},  {kVersioneCorrente, false, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.versione);
    ProgettoVecchio();
    // Every version is announced once, whoever listens (the capping beams
    // are checked again on every reading, not by the file's age).
    int letture = 0;
    bool mancanti = false;
    IscriviOsservatore("prova", [&](const AVVISO_RISULTATI& a) {
      EXPECT_EQ(a.evento, EventoRisultati::RisultatiLetti);
      ++letture;
      mancanti = a.verificheMancanti;
    });
    const std::size_t messaggi = ui_.Messages().size();
    ASSERT_TRUE(Leggi(FileRisultatiVecchio(c.versione), c.versione));
    EXPECT_EQ(rimasti_, 0u);
    EXPECT_EQ(letture, 1);
    // Section records without their cot θ would show and print 0 for it:
    // the checks run again.
    EXPECT_EQ(mancanti, c.versione < 20200508);
    ASSERT_EQ(RisultatiPortanza.Count(), 1);
    const double portanza = c.portanzaVecchia ? 7.5 : 0.0;
    EXPECT_EQ(RisultatiPortanza[0].punta, cPoint2D(portanza, portanza));
    EXPECT_EQ(RisultatiPortanza[0].progetto, cPoint2D(portanza, portanza));
    EXPECT_EQ(RisultatiPortanza[0].laterale, cPoint2D(0, 0));
    EXPECT_EQ(ui_.Messages().size(), messaggi + (c.portanzaVecchia ? 1 : 0));
    if (c.portanzaVecchia) {
      EXPECT_EQ(
          ui_.Messages().back().text,
          "E' stato modificato il calcolo della portanza della paratia. Rieseguire l'analisi.");
    }
    EXPECT_EQ(RisCorpoRigido[0].S, c.corpoRigidoCorto ? 11.0 : 0.0);
    EXPECT_EQ(RisCorpoRigido[0].R, c.corpoRigidoCorto ? 22.0 : 0.0);
    EXPECT_EQ(RisDettaglioFessurazione[0][1].interi, std::vector<std::int32_t>{5});
    const bool intere = c.versione >= 20200508;
    ASSERT_EQ(RisVerifiche.size(), 1u);
    EXPECT_EQ(RisVerifiche[0][1].RapportoFlessione, 17.0);
    EXPECT_EQ(RisVerifiche[0][1].riservato26, 27.0);
    EXPECT_EQ(RisVerifiche[0][1].riservato28, intere ? 29.0 : 0.0);
    ASSERT_EQ(RisCordoli.size(), 1u);
    // Bytes 1, 2, ... as written: the last shear factor ends at byte 208,
    // the cot θ that older files lack at 224.
    EXPECT_EQ(RisCordoli[0].dv, Doppio(1));
    EXPECT_EQ(RisCordoli[0].nh, 0x18171615);
    EXPECT_EQ(RisCordoli[0].FSTv, Doppio(201));
    EXPECT_EQ(RisCordoli[0].cotgv, intere ? Doppio(217) : 0.0);
    EXPECT_EQ(ElencoErrori.Count(), 1);
    for (const auto& tabella : CerchiCritici) {
      ASSERT_EQ(tabella.size(), 1u);
      EXPECT_EQ(tabella[0].Punti.Count(), 2);
      EXPECT_EQ(tabella[0].Strisce.Count(), 1);
    }
    EXPECT_EQ(GrigliaCerchi.size(), c.versione >= 20180309 ? 1u : 0u);
  }
}

// Section records of the older form hold no cot θ, and no check run on
// opening computes the stem's: its section reads the angle as not computed
// (NaN, printed "--"), never 0; the wall's is left to the checks; a file
// that holds the angle keeps it.
TEST_F(FileRisultati, AnOlderFileLeavesTheStemsStrutAngleNotComputed) {
  const TIPOLOGIA_PARATIA tipologia = Tipologia;
  const MURO muro = Muro;
  Tipologia.muro = 1;
  Muro.altezza = 0.5;  // node 0 (0 m) is the stem's, node 1 (1 m) the wall's
  for (std::int32_t versione : {20150301, 20180401, 20190601, 20200501, 20200510, 20211213, kVersioneCorrente}) {
    SCOPED_TRACE(versione);
    ProgettoVecchio();
    // A stem without anchor rows: no capping beams are stored.
    CONTENUTO_VECCHIO c{.cordoli = false};
    c.nodi[1].Y = 1.0;
    ASSERT_TRUE(Leggi(FileRisultatiVecchio(versione, c), versione));
    EXPECT_EQ(rimasti_, 0u);
    ASSERT_EQ(RisVerifiche.size(), 1u);
    const bool senzaAngolo = versione < 20200508;
    EXPECT_EQ(std::isnan(RisVerifiche[0][0].CotTheta), senzaAngolo);
    if (!senzaAngolo) {
      EXPECT_EQ(RisVerifiche[0][0].CotTheta, 28.0);
    }
    EXPECT_FALSE(std::isnan(RisVerifiche[0][1].CotTheta)) << "the wall's is the checks'";
  }
  Tipologia = tipologia;
  Muro = muro;
}

TEST_F(FileRisultati, TheBearingMessageIsOnlyForTheLimitStateEditions) {
  for (std::int32_t normativa : {NORMATIVA_DM88_TA, NORMATIVA_DM88_SL}) {
    ProgettoVecchio(normativa);
    ASSERT_TRUE(Leggi(FileRisultatiVecchio(20190101), 20190101));
    EXPECT_TRUE(ui_.Messages().empty());
  }
}

// ---- the piles' factors stored with the bearing they made ----

constexpr std::size_t kCodaPali = 8 + 4 + 400;

// Factors an engineer chose: some shown in the code window, one of a row it
// never shows, a class and a ξ3 of his own.
void FattoriUtente() {
  CoeffPortanza.SetDefaults();
  CoeffPortanza.coeff[0][3] = 1.6;
  CoeffPortanza.coeff[1][4] = 1.55;
  CoeffPortanza.coeff[0][8] = 1.4;
  CoeffPortanza.coeff[4][5] = 0.5;
  CorrelazionePali.classe = 3;
  CorrelazionePali.UpdateFattori();
  CorrelazionePali.xi3 = 1.58;
}

// What a project opened anew holds before its file says otherwise.
void FattoriNuovoProgetto() {
  CoeffPortanza.SetDefaults();
  CorrelazionePali = CORRELAZIONE_PALI();
}

// The tail laid out by hand: the tag, the length of the rest, the 45
// factors row by row, the class, a spare int32, ξ3, ξ4, two spare doubles;
// `lunghezza` as stored, `oltre` bytes a later release might add.
Bytes CodaPali(const COEFF_PORTANZA& c, const CORRELAZIONE_PALI& p, std::int32_t lunghezza = 400,
               const Bytes& oltre = {}) {
  ZuWriter w;
  w.WriteBytes("QORPORT1", 8);
  w.WriteInt32(lunghezza);
  for (const auto& riga : c.coeff)
    for (double v : riga) w.WriteDouble(v);
  w.WriteInt32(p.classe);
  w.WriteInt32(p.riservato);
  w.WriteDouble(p.xi3);
  w.WriteDouble(p.xi4);
  for (double v : p.riservati) w.WriteDouble(v);
  w.WriteBytes(oltre.data(), oltre.size());
  return w.Take();
}

// The section without the factors' tail it may end with.
Bytes SenzaCodaPali(const Bytes& b) {
  if (b.size() < kCodaPali || std::memcmp(b.data() + b.size() - kCodaPali, "QORPORT1", 8) != 0) return b;
  return Bytes(b.begin(), b.end() - std::ptrdiff_t(kCodaPali));
}

Bytes Unito(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::size_t Occorrenze(const Bytes& b, const char* tag) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 8 <= b.size(); ++i) n += std::memcmp(b.data() + i, tag, 8) == 0;
  return n;
}

// Saved with the bearing records, the factors they were made with come back
// with them, byte for byte, whatever the model held before.
TEST_F(FileRisultati, ThePileFactorsComeBackWithTheBearingTheyMade) {
  FattoriUtente();
  const COEFF_PORTANZA coeff = CoeffPortanza;
  const CORRELAZIONE_PALI pali = CorrelazionePali;
  const Bytes scritti = Scrivi();
  ASSERT_GE(scritti.size(), kCodaPali);
  EXPECT_TRUE(Bytes(scritti.end() - std::ptrdiff_t(kCodaPali), scritti.end()) == CodaPali(coeff, pali))
      << "the tail ends the section";
  FattoriNuovoProgetto();
  ASSERT_TRUE(Leggi(scritti));
  EXPECT_EQ(rimasti_, 0u);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_TRUE(CoeffPortanza == coeff);
  EXPECT_TRUE(CorrelazionePali == pali);
  EXPECT_EQ(RisultatiPortanza.Count(), 3);
  EXPECT_EQ(ElencoErrori.Count(), 2);
  EXPECT_EQ(Scrivi(), scritti);
}

// Without bearing records nothing is stored of the factors: the section is
// as every earlier release wrote it, whatever the factors.
TEST_F(FileRisultati, WithoutBearingRecordsNoFactorsAreStored) {
  for (std::int32_t armature : {1, 0}) {
    SCOPED_TRACE(armature);
    SetUp();
    Lavoro.risultatiArmature = armature;
    RisultatiPortanza.Clear();
    FattoriNuovoProgetto();
    const Bytes predefiniti = Scrivi();
    FattoriUtente();
    const Bytes scritti = Scrivi();
    EXPECT_TRUE(scritti == predefiniti);
    EXPECT_EQ(Occorrenze(scritti, "QORPORT1"), 0u);
    ASSERT_TRUE(Leggi(scritti));
    EXPECT_EQ(rimasti_, 0u);
    EXPECT_TRUE(ui_.Messages().empty());
  }
}

// A file without the tail (any older one) keeps the factors of a new
// project; a tail that is not whole, or holds a value the code window would
// refuse, costs only the factors, the user told once; never the results.
TEST_F(FileRisultati, ADamagedFactorsTailCostsOnlyTheFactors) {
  FattoriUtente();
  const COEFF_PORTANZA coeff = CoeffPortanza;
  const CORRELAZIONE_PALI pali = CorrelazionePali;
  const Bytes risultati = SenzaCodaPali(Scrivi());
  const Bytes coda = CodaPali(coeff, pali);
  const auto conCoeff = [&](std::size_t r, std::size_t c, double v) {
    COEFF_PORTANZA x = coeff;
    x.coeff[r][c] = v;
    return CodaPali(x, pali);
  };
  const auto conPali = [&](std::int32_t classe, double xi3, double xi4) {
    CORRELAZIONE_PALI p = pali;
    p.classe = classe;
    p.xi3 = xi3;
    p.xi4 = xi4;
    return CodaPali(coeff, p);
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nome;
    Bytes coda;
    bool letti;  // the factors taken; otherwise a new project's, and a message
  };
  const Caso casi[] = {
      {"no tail: an older file", {}, false},
      {"whole", coda, true},
      {"longer, from a later release", CodaPali(coeff, pali, 408, Bytes(8, 0xAB)), true},
      {"the tag alone", Bytes(coda.begin(), coda.begin() + 8), false},
      {"cut in the factors", Bytes(coda.begin(), coda.begin() + 200), false},
      {"one byte short", Bytes(coda.begin(), coda.end() - 1), false},
      {"a length beyond the bytes", CodaPali(coeff, pali, 401), false},
      {"a length short of the record", CodaPali(coeff, pali, 392), false},
      {"a negative length", CodaPali(coeff, pali, -1), false},
      {"another tag", Unito(Bytes{'Q', 'O', 'R', 'P', 'O', 'R', 'T', '9'}, Bytes(coda.begin() + 8, coda.end())), false},
      {"bytes that are no tail", Bytes(40, 0x11), false},
      {"a base factor below 1", conCoeff(0, 0, 0.99), false},
      {"a shaft factor above 100", conCoeff(1, 7, 100.5), false},
      {"a factor not a number", conCoeff(1, 2, nan), false},
      {"a factor never shown, infinite", conCoeff(3, 1, std::numeric_limits<double>::infinity()), false},
      {"a factor never shown, negative", conCoeff(4, 8, -1), false},
      {"a class below the table", conPali(-1, 1.7, 1.7), false},
      {"a class beyond the table", conPali(7, 1.7, 1.7), false},
      {"ξ3 below 1", conPali(0, 0.5, 1.7), false},
      {"ξ4 above 100", conPali(0, 1.7, 101), false},
      {"ξ4 not a number", conPali(0, 1.7, nan), false},
      {"the range's ends", conPali(6, 1, 100), true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    FattoriNuovoProgetto();
    const std::size_t messaggi = ui_.Messages().size();
    ASSERT_TRUE(Leggi(Unito(risultati, c.coda)));
    EXPECT_EQ(Lavoro.risultati, 1);
    EXPECT_EQ(Lavoro.risultatiArmature, 1);
    EXPECT_EQ(PassiAnalisi.size(), 3u);
    EXPECT_EQ(RisultatiPortanza.Count(), 3);
    EXPECT_EQ(RisCordoli.size(), 2u);
    EXPECT_EQ(ElencoErrori.Count(), 2);
    COEFF_PORTANZA predefiniti;
    predefiniti.SetDefaults();
    if (c.letti) {
      const Bytes letti = CodaPali(CoeffPortanza, CorrelazionePali);
      EXPECT_TRUE(std::equal(letti.begin() + 12, letti.end(), c.coda.begin() + 12)) << "as stored";
    } else {
      EXPECT_TRUE(CoeffPortanza == predefiniti);
      EXPECT_TRUE(CorrelazionePali == CORRELAZIONE_PALI());
    }
    const bool avvisato = !c.letti && !c.coda.empty();
    EXPECT_EQ(ui_.Messages().size(), messaggi + (avvisato ? 1 : 0));
    if (avvisato && ui_.Messages().size() > messaggi) {
      EXPECT_NE(ui_.Messages().back().text.find("coefficienti"), std::string::npos) << ui_.Messages().back().text;
    }
  }
}

// A stem wall with bearing records stores its stem's tail before the
// factors', even when the checks were computed for the model as it stands,
// so that a reader that knows only the stem's tail (the previous release)
// finds it whole and meets the bytes after it as it meets any bytes left
// over: these, a tail it does not know, cost nothing, results, stem checks
// and factors alike.
TEST_F(FileRisultati, TheStemsTailStaysWholeForAReaderThatDoesNotKnowTheNextTail) {
  Tipologia.muro = 1;
  FileTiranti.Clear();
  RisTiranti.clear();
  Deriva();
  FattoriUtente();
  const COEFF_PORTANZA coeff = CoeffPortanza;
  const CORRELAZIONE_PALI pali = CorrelazionePali;
  const Bytes scritti = Scrivi();
  EXPECT_EQ(Occorrenze(scritti, "QORMURO1"), 1u);
  ASSERT_EQ(Occorrenze(scritti, "QORPORT1"), 1u);
  EXPECT_TRUE(Bytes(scritti.end() - std::ptrdiff_t(kCodaPali), scritti.end()) == CodaPali(coeff, pali));
  const Bytes ignota = Unito(Bytes{'Q', 'O', 'R', 'N', 'U', 'O', 'V', '1', 4, 0, 0, 0}, Bytes(4, 7));
  for (const Bytes& file : {scritti, Unito(scritti, ignota)}) {
    FattoriNuovoProgetto();
    ASSERT_TRUE(Leggi(file));
    EXPECT_TRUE(ui_.Messages().empty());
    EXPECT_FALSE(VerificheMuroSospese());
    EXPECT_FALSE(BaseMuroDaScrivere());
    EXPECT_EQ(RisVerifiche[2][0].RapportoFlessione, Valore(33, 42));
    EXPECT_EQ(ElencoErrori.Count(), 2);
    EXPECT_TRUE(CoeffPortanza == coeff);
    EXPECT_TRUE(CorrelazionePali == pali);
  }
}

}  // namespace test_Zu_filesrisultati
