/*
 * Pins down the binary form of the analysis results and the values, labels and node ranges read
 * from them. Steps and headers are built in memory, written to bytes, checked at fixed offsets,
 * then read back and compared, or damaged first to see that the reader refuses them and leaves its
 * target alone. Distinct values in each slot make a misplaced read show up as a wrong number.
 * Labels, thrust splitting and node ranges also depend on globals such as the code edition and the
 * wall type, which the tests set before each call. One test scans the source tree instead, to keep
 * the stored stem boundary out of other code.
 */
#include "model/Risultati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "ModelTestUtil.h"
#include "model/Dati.h"
#include "foundation/Zu_dxf.h"
#include "model/Datimuro.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "platform/Trecording_canvas.h"
#include "tests/fixture/PassoMotore.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_Risultati {

// Fixed blocks of a step on file (no padding words), then per diagram 76
// bytes plus 16 a point, then the 32 bytes of the late blocks.
constexpr std::size_t kFissi = 336;
// Five doubles (40 bytes), two points (32) and the int32 point count (4); the outline's own points
// follow.
constexpr std::size_t kDiagrammaVuoto = 76;
constexpr std::size_t kCoda = 32;

// Fills a step so that its blocks can be told apart on file. Values without a named field are set
// by their byte offset in the record, mostly as that offset plus 0.5. Diagrams 1 and 4 get
// outlines of two and one points and the others stay empty, so variable-length data sits both in
// the middle and at the end of the diagrams.
PASSO_ANALISI PassoCompleto() {
  PASSO_ANALISI p;
  p.AltezzaScavo = 6.5;
  p.Fase = 3;
  p.Spinta = 120;
  p.QuotaControspinta = -4.5;
  ImpostaMotore(p, 104, 64.5);
  p.QuotaRiferimento = -2.25;
  p.QuotaNullo = -7;
  p.ProfonditaNullo = 0.5;
  p.ProfonditaMinimo = 1.5;
  ImpostaMotore(p, 176, 176.5);
  p.NumeroPuntiDiagramma = 11;
  p.NumeroNodi = 41;
  p.NumeroCarichiDiagramma = 9;
  ImpostaMotore(p, 216, 216.5);
  p.IncrementoSismico = 30;
  ImpostaMotore(p, 264, 264.5);
  p.NumeroPuntiCarichi = 13;
  ImpostaMotore(p, 304, 304.5);
  p.Tipo = 3;
  p.Sismico = 1;
  ImpostaMotore(p, 728, 728.5);
  p.PrimoNodoParatia = 5;
  ImpostaMotoreInt32(p, 740, 740);
  for (std::size_t offset : {744, 752, 760, 768}) ImpostaMotore(p, offset, double(offset) + 0.5);
  p.Diagrammi[1].valori[4] = 1.25;
  p.Diagrammi[1].punti[1] = cPoint2D(2, -3);
  p.Diagrammi[1].contorno.AddXY(0, 0);
  p.Diagrammi[1].contorno.AddXY(1, -2);
  p.Diagrammi[4].contorno.AddXY(5, 5);
  return p;
}

TEST(PassoAnalisi, StoredFormFollowsTheRecordOffsetsWithoutPadding) {
  const PASSO_ANALISI p = PassoCompleto();
  const Bytes b = Scrivi(p);
  // 336 + 5·76 + 3·16 + 32 = 796 bytes, the three points being two in diagram 1 and one in diagram
  // 4.
  ASSERT_EQ(b.size(), kFissi + 5 * kDiagrammaVuoto + 3 * 16 + kCoda);
  // File offset = record offset - 4 after the first padding word, - 8 after the second.
  EXPECT_EQ(DoubleA(b, 0), 6.5);
  EXPECT_EQ(Int32A(b, 8), 3);
  EXPECT_EQ(DoubleA(b, 12), 120.0);
  EXPECT_EQ(DoubleA(b, 104 - 4), 64.5);
  EXPECT_EQ(DoubleA(b, 112 - 4), -2.25);
  EXPECT_EQ(DoubleA(b, 128 - 4), -7.0);
  EXPECT_EQ(DoubleA(b, 152 - 4), 1.5);
  EXPECT_EQ(DoubleA(b, 176 - 4), 176.5);
  EXPECT_EQ(Int32A(b, 184 - 4), 11);
  EXPECT_EQ(Int32A(b, 188 - 4), 41);
  EXPECT_EQ(Int32A(b, 212 - 4), 9);
  EXPECT_EQ(DoubleA(b, 216 - 4), 216.5);
  EXPECT_EQ(DoubleA(b, 256 - 4), 30.0);
  EXPECT_EQ(DoubleA(b, 264 - 4), 264.5);
  EXPECT_EQ(Int32A(b, 288 - 4), 13);
  EXPECT_EQ(DoubleA(b, 304 - 8), 304.5);
  // From here the file leaves the record's order: the diagrams come after these fields, not before
  // them. Record offsets 712 to 743 therefore land 408 bytes lower, 712 at 304 and 740 at 332, and
  // the fixed part ends at 336.
  EXPECT_EQ(Int32A(b, 312 - 8), 3);   // Tipo (record 712)
  EXPECT_EQ(Int32A(b, 316 - 8), 1);   // Sismico
  EXPECT_EQ(DoubleA(b, 328 - 8), 728.5);
  EXPECT_EQ(Int32A(b, 336 - 8), 5);   // PrimoNodoParatia (record 736)
  EXPECT_EQ(Int32A(b, 340 - 8), 740);
  // Diagram 1: five doubles, two points, count, points.
  const std::size_t d1 = kFissi + kDiagrammaVuoto;
  // Within a diagram the five doubles take bytes 0 to 39 and the two points 40 to 71, so the
  // second point starts at 56. The count is at 72 and the outline starts at 76; its second point's
  // y is 16 + 8 bytes further on.
  EXPECT_EQ(DoubleA(b, d1 + 32), 1.25);
  EXPECT_EQ(DoubleA(b, d1 + 56), 2.0);
  EXPECT_EQ(DoubleA(b, d1 + 64), -3.0);
  EXPECT_EQ(Int32A(b, d1 + 72), 2);
  EXPECT_EQ(DoubleA(b, d1 + 76 + 24), -2.0);
  const std::size_t coda = b.size() - kCoda;
  // The late blocks come after all the diagrams, so they are found from the end of the data,
  // whatever the number of outline points.
  EXPECT_EQ(DoubleA(b, coda), 744.5);
  EXPECT_EQ(DoubleA(b, coda + 8), 752.5);
  EXPECT_EQ(DoubleA(b, coda + 24), 768.5);

  PASSO_ANALISI letto;
  ZuReader r(b.data(), b.size());
  // This date-version is recent enough for the reader to expect all the late blocks.
  ASSERT_TRUE(letto.Read(r, 20200709));
  EXPECT_EQ(r.Left(), 0u);
  // Comparing the bytes of a second write also covers the values that have no named field to
  // compare.
  EXPECT_EQ(Scrivi(letto), b);
}

// Every stored double of a step holds its own record offset plus 0.25, so a
// value read from the wrong place names the place it came from.
PASSO_ANALISI PassoDistinto() {
  PASSO_ANALISI p;
  std::vector<std::size_t> doppi;
  // Bytes 184 to 215 and 288 to 295 are skipped because int32 counts live there, and 312 to 719
  // because they hold the diagrams, the type and the seismic flag. A double written over them
  // would corrupt those fields.
  for (std::size_t o = 16; o < 184; o += 8) doppi.push_back(o);
  for (std::size_t o = 216; o < 288; o += 8) doppi.push_back(o);
  for (std::size_t o : {0, 296, 304, 720, 728, 744, 752, 760, 768}) doppi.push_back(o);
  for (std::size_t o : doppi) ImpostaMotore(p, o, double(o) + 0.25);
  return p;
}

TEST(PassoAnalisi, EachEngineValueComesFromItsOwnStoredDouble) {
  const PASSO_ANALISI p = PassoDistinto();
  const struct {
    const char* nome;
    double valore;
    std::size_t offset;
  } casi[] = {
      // The anchors' pull and its depth, stored negated, are read back as printed.
      {"anchorPull", -p.TiroTiranti().valore, 64},
      {"anchorPullDepth", -p.TiroTiranti().quota, 72},
      {"wallLoads", p.CarichiEsterni().valore, 80},
      {"wallLoadsDepth", p.CarichiEsterni().quota, 88},
      {"constraints", p.ReazioniVincoli().valore, 96},
      {"constraintsDepth", p.ReazioniVincoli().quota, 104},
      {"nullPoint", p.ProfonditaPuntoNullo(), 120},
      {"rotationCentre", p.ProfonditaCentroRotazione(), 136},
      {"inversionPoint", p.ProfonditaInversione(), 152},
      {"equilibriumDepth", p.QuotaEquilibrio(), 160},
      {"yieldedSprings", p.PercentualeMolleSnervate(), 216},
      {"largestSpringForce", p.ReazioneMolleMassima(), 296},
      {"springForce", p.ReazioneMolle(), 304},
      {"struts", p.ReazioniPuntoni().valore, 720},
      {"strutsDepth", p.ReazioniPuntoni().quota, 728},
      {"downhillLowering", p.AbbassamentoValle(), 744},
      {"water", p.SpintaAcqua().valore, 760},
      {"waterDepth", p.SpintaAcqua().quota, 768},
  };
  // An offset plus 0.25 is exact in binary, so plain equality is enough.
  for (const auto& c : casi) EXPECT_EQ(c.valore, double(c.offset) + 0.25) << c.nome;
  // The rotation centre below the top: the excavation (0) plus its depth below it.
  EXPECT_EQ(p.QuotaCentroRotazione(), 0.25 + 136.25);
}

// Older files: a step without the blocks its date-version did not have.
Bytes FormaVecchia(const PASSO_ANALISI& p, int diagrammi, bool b744, bool b752, bool b760) {
  // Rebuilds an old file from today's form: the 336 fixed bytes are the same in each version, then
  // come the first diagrams only, then the late doubles the version had. The outlines have
  // variable length, so the diagrams are written one by one instead of being cut from the full
  // bytes.
  ZuWriter w;
  const Bytes tutto = Scrivi(p);
  w.WriteBytes(tutto.data(), kFissi);
  for (int k = 0; k < diagrammi; ++k) p.Diagrammi[std::size_t(k)].Write(w);
  // The order of this table is the order on file. The last flag covers two doubles, 760 and 768,
  // which appeared together.
  const std::pair<bool, std::vector<std::size_t>> tarde[] = {{b744, {744}}, {b752, {752}}, {b760, {760, 768}}};
  for (const auto& [scritto, offsets] : tarde)
    for (std::size_t offset : offsets)
      if (scritto) w.WriteDouble(MotoreA(p, offset));
  return w.Take();
}

TEST(PassoAnalisi, OlderVersionsLeaveTheirMissingBlocksAlone) {
  // The rows sit on the dates where the form grows: 20180322 adds the double at 744, 20190307 the
  // one at 752, 20191014 the fifth diagram and 20200709 the pair at 760. Rows one day before the
  // first and last dates check that the comparison includes the date itself.
  const struct {
    const char* nome;
    std::int32_t versione;
    int diagrammi;
    bool b744, b752, b760;
  } casi[] = {
      {"before20180322", 20180321, 4, false, false, false},
      {"from20180322", 20180322, 4, true, false, false},
      {"from20190307", 20190307, 4, true, true, false},
      {"from20191014", 20191014, 5, true, true, false},
      {"before20200709", 20200708, 5, true, true, false},
      {"from20200709", 20200709, 5, true, true, true},
  };
  const PASSO_ANALISI p = PassoCompleto();
  for (const auto& c : casi) {
    const Bytes b = FormaVecchia(p, c.diagrammi, c.b744, c.b752, c.b760);
    PASSO_ANALISI letto;
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letto.Read(r, c.versione)) << c.nome;
    // Nothing left over means the reader neither skipped a block that was there nor took one the
    // version lacks; asking for too much would already have failed the read.
    EXPECT_EQ(r.Left(), 0u) << c.nome;
    // Only diagram 4 depends on the version; its single outline point is there when five diagrams
    // were written.
    EXPECT_EQ(letto.Diagrammi[4].contorno.Count(), c.diagrammi == 5 ? 1 : 0) << c.nome;
    EXPECT_EQ(letto.AbbassamentoValle(), c.b744 ? 744.5 : 0.0) << c.nome;
    EXPECT_EQ(MotoreA(letto, 752), c.b752 ? 752.5 : 0.0) << c.nome;
    EXPECT_EQ(letto.SpintaAcqua().quota, c.b760 ? 768.5 : 0.0) << c.nome;
    EXPECT_EQ(letto.Diagrammi[1].contorno.Count(), 2) << c.nome;
  }
}

TEST(PassoAnalisi, DamagedStepIsRefusedAndLeavesTheRecord) {
  Bytes b = Scrivi(PassoCompleto());
  // The outline count of diagram 1, at byte 336 + 76 + 72 = 484; diagram 0 has no outline and so
  // takes just its 76 bytes.
  const std::size_t conteggio = kFissi + kDiagrammaVuoto + 72;
  // A count of 2^28 points of 16 bytes asks for 2^32 bytes, which would wrap to 0 in 32-bit
  // arithmetic and seem to fit. The last row keeps the true count of 2 and drops the final byte,
  // so the read fails only after the diagrams have been parsed.
  const struct {
    const char* nome;
    std::int32_t punti;
    std::size_t taglio;
  } casi[] = {
      {"pointCountPastTheEnd", 1 << 28, 0},
      {"negativePointCount", -2, 0},
      {"shortTail", 2, 1},
  };
  for (const auto& c : casi) {
    Bytes d = b;
    std::memcpy(d.data() + conteggio, &c.punti, 4);
    d.resize(d.size() - c.taglio);
    PASSO_ANALISI letto;
    // The damaged data holds type 3, so a 7 that survives proves that nothing was copied into the
    // step before the failure.
    letto.Tipo = 7;
    ZuReader r(d.data(), d.size());
    EXPECT_FALSE(letto.Read(r, 20200709)) << c.nome;
    EXPECT_EQ(letto.Tipo, 7) << c.nome;
    EXPECT_EQ(letto.Diagrammi[1].contorno.Count(), 0) << c.nome;
  }
}

// The three classes never overlap, and types 10 and 11 belong to none of them even though they
// have a label. Types 1 and 2 share the same short label, which therefore can't be used to tell
// them apart.
TEST(PassoAnalisi, ShortLabelsAndClasses) {
  const struct {
    std::int32_t tipo;
    const char* sigla;
    int slu, eccezionale, esercizio;
  } casi[] = {
      {0, "TAMM", 0, 0, 1},  {1, "A1-M1", 1, 0, 0}, {2, "A1-M1", 1, 0, 0}, {3, "A2-M2", 1, 0, 0},
      {4, "SLEQ", 0, 0, 1},  {5, "SLEF", 0, 0, 1},  {6, "SLER", 0, 0, 1},  {7, "SLU", 1, 0, 0},
      {8, "ECCEZ", 0, 1, 0}, {9, "ESE", 0, 0, 1},   {10, "HYD", 0, 0, 0}, {11, "UPL", 0, 0, 0},
      {12, "", 0, 0, 0},     {-1, "", 0, 0, 0},
  };
  for (const auto& c : casi) {
    PASSO_ANALISI p;
    p.Tipo = c.tipo;
    EXPECT_EQ(p.GetTipoSigla(), c.sigla) << c.tipo;
    EXPECT_EQ(p.IsSLU(), c.slu) << c.tipo;
    EXPECT_EQ(p.IsEccezionale(), c.eccezionale) << c.tipo;
    EXPECT_EQ(p.IsEsercizio(), c.esercizio) << c.tipo;
    p.Sismico = 1;
    // The suffix is added without looking at the label, so an unknown type marked seismic reads "
    // S".
    EXPECT_EQ(p.GetTipoSigla(), std::string(c.sigla) + " S") << c.tipo;
  }
}

TEST(PassoAnalisi, Names) {
  // The analysis type is a global, saved here and put back by hand at the end. Failed EXPECT
  // checks don't leave the test, so the restore is still reached.
  const std::int32_t vecchio = RisultatiAnalisi.TipoAnalisi;
  const struct {
    const char* nome;
    std::int32_t tipoAnalisi, indice, tipo, sismico;
    const char* atteso;
  } casi[] = {
      {"combination", ANALISI_COMBINAZIONI, 2, 4, 0, "Comb 3 * SLEQ"},
      {"phase", ANALISI_FASI, 2, 4, 0, "Fase 3 * SLEQ"},
      {"noResultsReadsComb", ANALISI_NON_SCELTA, 0, 9, 1, "Comb 1 * ESE S"},
      {"unknownType", ANALISI_FASI, 11, 12, 0, "Fase 12 * "},
  };
  for (const auto& c : casi) {
    RisultatiAnalisi.TipoAnalisi = c.tipoAnalisi;
    PASSO_ANALISI p;
    p.Tipo = c.tipo;
    p.Sismico = c.sismico;
    // The index counts from 0 and the printed number from 1: index 2 reads "Comb 3". Only the
    // phase analysis prints "Fase"; with no analysis chosen the name still says "Comb".
    EXPECT_EQ(p.GetNome(c.indice), c.atteso) << c.nome;
  }
  RisultatiAnalisi.TipoAnalisi = vecchio;
}

TEST(PassoAnalisi, MediumLabels) {
  const struct {
    std::int32_t tipo;
    const char* statica;
    const char* sismica;
  } casi[] = {
      {0, "TAMM", "TAMM"},
      {1, "SLU - STR", "SLV - STR"},
      {2, "SLU - STR", "SLV - STR"},
      {3, "SLU - GEO", "SLV - GEO"},
      {4, "SLE - Quasi permanente", "SLD"},
      {5, "SLE - Frequente", "SLE - Frequente"},
      {6, "SLE - Rara", "SLE - Rara"},
      {7, "SLU", "SLV"},
      {8, "Eccezionale", "Eccezionale"},
      {9, "ESE", "ESE"},
      {10, "HYD", "HYD"},
      {11, "UPL", "UPL"},
      {12, "", ""},
  };
  for (const auto& c : casi) {
    PASSO_ANALISI p;
    p.Tipo = c.tipo;
    EXPECT_EQ(p.GetTipoDescrizioneBreve(), c.statica) << c.tipo;
    p.Sismico = 1;
    // The seismic flag turns SLU into SLV for types 1, 2, 3 and 7 and the quasi-permanent label
    // into SLD; the other labels ignore it.
    EXPECT_EQ(p.GetTipoDescrizioneBreve(), c.sismica) << c.tipo;
  }
  // An English report keeps the code's acronyms and translates the words.
  const struct {
    std::int32_t tipo, sismico;
    const char* inglese;
  } inglesi[] = {{1, 0, "SLU - STR"}, {1, 1, "SLV - STR"}, {4, 0, "SLE - Quasi-permanent"}, {4, 1, "SLD"}, {5, 1, "SLE - Frequent"},
                 {6, 0, "SLE - Rare"}, {8, 0, "Exceptional"}, {12, 0, ""}};
  for (const auto& c : inglesi) {
    PASSO_ANALISI p;
    p.Tipo = c.tipo;
    p.Sismico = c.sismico;
    EXPECT_EQ(p.GetTipoDescrizioneBreve(true), c.inglese) << c.tipo;
    // Types 2 and 3 are not in this table because their long label adds the factor sets in
    // brackets; for the types listed, both calls give the same text.
    EXPECT_EQ(p.GetTipoDescrizione(0, true), c.inglese) << c.tipo;
  }
  // The report's tables print the medium label, the windows the long one:
  // a step reads the same limit state in both ("SLV" when seismic).
  for (std::int32_t tipo = 0; tipo <= 11; ++tipo)
    for (std::int32_t sismico : {0, 1}) {
      PASSO_ANALISI p;
      p.Tipo = tipo;
      p.Sismico = sismico;
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // "SLU - STR" is a prefix of "SLU - STR (A1-M1-R1)", for instance.
      EXPECT_EQ(p.GetTipoDescrizione(0).rfind(p.GetTipoDescrizioneBreve(), 0), 0u) << tipo << " " << sismico;
    }
}

TEST(PassoAnalisi, FullLabelsByCheckAndEdition) {
  // The row names give the meaning of the check: 0 structure, 1 piles, 2 anchors, 3 and 4
  // stability. The R set depends on type, edition, check and seismic flag together: type 3 piles
  // in edition 2 take R2, or R3 when seismic, but R1 in edition 3. Type 2 has no label for
  // stability, so the text is empty there instead of naming a set that doesn't apply.
  const struct {
    const char* nome;
    std::int32_t normativa, tipo, sismico;
    int verifica;
    const char* atteso;
  } casi[] = {
      {"tamm", 2, 0, 0, 0, "TAMM"},
      {"strSeismic", 2, 1, 1, 2, "SLV - STR"},
      {"a1Ed3Structure", 3, 2, 0, 0, "SLU - STR (A1-M1-R1)"},
      {"a1Ed3StructureSeismicR3", 3, 2, 1, 0, "SLV - STR (A1-M1-R3)"},
      {"a1Ed3Piles", 3, 2, 0, 1, "SLU - STR (A1-M1-R3)"},
      {"a1Ed3Anchors", 3, 2, 1, 2, "SLV - STR (A1-M1-R3)"},
      {"a1Ed3Stability", 3, 2, 0, 3, ""},
      {"a1Ed2Piles", 2, 2, 0, 1, "SLU - STR (A1-M1-R1)"},
      {"a1Ed2PilesSeismic", 2, 2, 1, 1, "SLV - STR (A1-M1-R1)"},
      {"a1Ed2Anchors", 2, 2, 0, 2, "SLU - STR (A1-M1-R3)"},
      {"a1Ed1Stability", 1, 2, 0, 4, ""},
      {"a2Ed2Structure", 2, 3, 0, 0, "SLU - GEO (A2-M2-R1)"},
      {"a2Ed2Piles", 2, 3, 0, 1, "SLU - GEO (A2-M2-R2)"},
      {"a2Ed2PilesSeismic", 2, 3, 1, 1, "SLV - GEO (A2-M2-R3)"},
      {"a2Ed2Anchors", 2, 3, 0, 2, "SLU - GEO (A2-M2-R1)"},
      {"a2Ed3Piles", 3, 3, 0, 1, "SLU - GEO (A2-M2-R1)"},
      {"a2Ed3Stability", 3, 3, 1, 3, "SLV - GEO (A2-M2-R2)"},
      {"a2Ed2Stability", 2, 3, 0, 3, "SLU - GEO (A2-M2-R2)"},
      {"quasiPermanentSeismic", 2, 4, 1, 0, "SLD"},
      {"quasiPermanent", 2, 4, 0, 0, "SLE - Quasi permanente"},
      {"frequentSeismic", 3, 5, 1, 0, "SLE - Frequente"},
      {"sluSeismic", 2, 7, 1, 0, "SLV"},
      {"exceptional", 2, 8, 0, 3, "Eccezionale"},
      {"service", 2, 9, 0, 0, "ESE"},
      {"uplift", 2, 11, 0, 0, "UPL"},
      {"unknown", 2, 12, 0, 0, ""},
  };
  for (const auto& c : casi) {
    // Must be alive while the label is built, since the edition comes from a global and not from
    // the step.
    NormativaTemporanea ed(c.normativa);
    PASSO_ANALISI p;
    p.Tipo = c.tipo;
    p.Sismico = c.sismico;
    EXPECT_EQ(p.GetTipoDescrizione(c.verifica), c.atteso) << c.nome;
  }
}

// The static part is the total less the increment, and its depth follows from the moments:
// total·depth = static·static depth + increment·increment depth. With 100 at depth 4 and an
// increment of 40 at depth 2, the static 60 acts at (400 - 80)/60 = 5.33.
TEST(PassoAnalisi, SplitOfTheSeismicThrust) {
  // A copy of the whole global, put back after the loop because each case overwrites the
  // increment's shape.
  const auto vecchie = OpzioniSisma;
  const struct {
    const char* nome;
    std::int32_t normativa, forma;
    double spinta, quota, incremento;
    double statica, quotaStatica, quotaIncremento;
  } casi[] = {
      // H = 6: increment at H/3 (old editions), H/2 (rectangular), 2H/3.
      {"oldEdition", 1, 0, 100, 4, 40, 60, (400 - 40 * 2.0) / 60, 2},
      {"rectangular", 2, 0, 100, 4, 40, 60, (400 - 40 * 3.0) / 60, 3},
      {"shapedAsStatic", 3, 1, 100, 4, 40, 60, (400 - 40 * 4.0) / 60, 4},
      {"noIncrementKeepsDepth", 3, 1, 100, 4, 0, 100, 4, 4},
      {"allSeismic", 3, 1, 40, 4, 40, 0, 0, 4},
      {"nearlyAllSeismic", 3, 1, 40.0005, 4, 40, 0.0005, 0, 4},
  };
  for (const auto& c : casi) {
    NormativaTemporanea ed(c.normativa);
    OpzioniSisma[1].FormaIncremento = c.forma;
    PASSO_ANALISI p;
    p.AltezzaScavo = 6;
    p.Spinta = c.spinta;
    p.QuotaSpinta = c.quota;
    p.IncrementoSismico = c.incremento;
    // None of the expected results is -1, so an output that is never assigned fails its check.
    double s = -1, i = -1, qs = -1, qi = -1;
    p.SplitSpintaSismica(s, i, qs, qi);
    EXPECT_NEAR(s, c.statica, 1e-9) << c.nome;
    EXPECT_EQ(i, c.incremento) << c.nome;
    EXPECT_NEAR(qs, c.quotaStatica, 1e-9) << c.nome;
    EXPECT_NEAR(qi, c.quotaIncremento, 1e-12) << c.nome;
  }
  OpzioniSisma = vecchie;
}

// Sections every 25 cm from the top; the stem, 0.75 m high, holds nodes 0
// to 3 (its base). Whatever the file stores as the boundary, the ranges
// follow the levels.
TEST(PassoAnalisi, NodeRangesFollowTheStemsBaseNotTheStoredBoundary) {
  // Node 3 lies at 0.25·3 = 0.75, exactly the stem's base, and belongs to the stem: its range is 1
  // to 4 with the end excluded, and the wall starts at node 4. The crack range of the stem starts
  // at node 0 instead of 1 and includes its end. When only nodes 0 to 2 exist, the stem takes them
  // all and the wall's range is empty, as 3 to 3 or as 3 to 2.
  const struct {
    const char* nome;
    int muro;
    std::int32_t tipologiaMuro, nodi;
    std::int32_t primo, ultimo;            // GetIntervalloNodi, ultimo excluded
    std::int32_t primoCrepe, ultimoCrepe;  // GetNodiFessure, both included
  } casi[] = {
      {"stemOwnResults", 1, 1, 41, 1, 4, 0, 3},
      {"wallBelowTheStemToItsToe", 0, 1, 41, 4, 41, 4, 40},
      {"wallWithoutStemToItsToe", 0, 0, 41, 0, 41, 0, 40},
      {"noStemSectionsWithoutAStem", 1, 0, 41, 1, 0, 0, -1},
      {"stemBaseBeyondTheSections", 1, 1, 3, 1, 3, 0, 2},
      {"wallBelowAStemBeyondTheSections", 0, 1, 3, 3, 3, 3, 2},
  };
  for (const auto& c : casi)
    for (std::int32_t confine : {0, 2, 3, 6, -5, std::numeric_limits<std::int32_t>::max()}) {
      RisultatiDiProva r;
      const std::int32_t k = r.AggiungiPasso();
      std::vector<SOLLECITAZIONI_NODO> s;
      for (std::int32_t i = 0; i < c.nodi; ++i) s.push_back({0.25 * i, 0, 0, 0});
      r.Sollecitazioni(k, s);
      // A deliberately misleading value, negative or far past the last section in some rounds,
      // which must not change either range.
      r.Passo(k).PrimoNodoParatia = confine;
      Tipologia.muro = c.tipologiaMuro;
      Muro.altezza = 0.75;
      const std::string caso = std::string(c.nome) + " stored " + std::to_string(confine);
      // Values that no case expects, so a call that leaves its outputs untouched is noticed.
      std::int32_t primo = -9, ultimo = -9;
      GetIntervalloNodi(k, c.muro, primo, ultimo);
      EXPECT_EQ(primo, c.primo) << caso;
      EXPECT_EQ(ultimo, c.ultimo) << caso;
      GetNodiFessure(k, c.muro, primo, ultimo);
      EXPECT_EQ(primo, c.primoCrepe) << caso;
      EXPECT_EQ(ultimo, c.ultimoCrepe) << caso;
    }
  // A step not stored has no sections.
  std::int32_t primo = -9, ultimo = -9;
  GetIntervalloNodi(7, 0, primo, ultimo);
  // Just the emptiness is required, not particular bounds: a loop from primo to ultimo then does
  // nothing.
  EXPECT_GE(primo, ultimo);
}

// One boundary: in what ships, the results file's own is read by its reader
// and writer alone; every other reader splits the sections by level.
TEST(PassoAnalisi, OnlyTheResultsFileReadsTheStoredStemBoundary) {
  std::vector<std::string> letture;
  // The iterator is kept by hand because only it, not the entry, can be told to stay out of a
  // folder.
  for (auto it = std::filesystem::recursive_directory_iterator(QOR_SORGENTI); it != decltype(it)(); ++it) {
    const std::filesystem::directory_entry& e = *it;
    const std::filesystem::path relativo = std::filesystem::relative(e.path(), QOR_SORGENTI);
    const std::string cartella = relativo.begin()->string();
    // The tests and benchmarks build synthetic results: they set it. The
    // build folders are not entered: other test programs write there meanwhile.
    if (cartella == "tests" || cartella == "bench" || cartella.starts_with("build") || cartella.starts_with(".")) {
      // Cancels the descent into this folder; the plain continue alone would still have entered it
      // on the next step.
      it.disable_recursion_pending();
      continue;
    }
    if (!e.is_regular_file()) continue;
    const std::string estensione = e.path().extension().string();
    if (estensione != ".cpp" && estensione != ".h") continue;
    std::ifstream file(e.path());
    std::string riga;
    for (int n = 1; std::getline(file, riga); ++n)
      if (riga.find("PrimoNodoParatia") != std::string::npos)
        letture.push_back(relativo.string() + ":" + std::to_string(n) + ": " + riga);
  }
  const auto ammessa = [](const std::string& l) {
    // Three kinds of line pass: the write and the read in the results source, the declaration in
    // its header, and a mention that comes after a comment mark. In the last case both positions
    // must be found and the name must come second, so code followed by a comment does not pass.
    return (l.starts_with("model/Risultati.cpp:") &&
            (l.ends_with("w.WriteInt32(PrimoNodoParatia);") || l.ends_with("r.ReadInt32(PrimoNodoParatia);"))) ||
           (l.starts_with("model/Risultati.h:") && l.find("std::int32_t PrimoNodoParatia = 0;") != std::string::npos) ||
           (l.find("//") != std::string::npos && l.find("PrimoNodoParatia") > l.find("//"));
  };
  for (const std::string& l : letture) EXPECT_TRUE(ammessa(l)) << l;
  // The loop above passes on an empty list, so this count also proves that the scan reached the
  // sources and that one write and one read still exist.
  EXPECT_EQ(std::count_if(letture.begin(), letture.end(), [](const std::string& l) { return l.find("Int32(PrimoNodoParatia)") != std::string::npos; }), 2);
}

TEST(PassoAnalisi, DrawsOneWedgeOutlineAsAPolygon) {
  PASSO_ANALISI p;
  p.Diagrammi[3].contorno.AddXY(0, 0);
  p.Diagrammi[3].contorno.AddXY(-1.5, 0);
  p.Diagrammi[3].contorno.AddXY(0, -2.004);
  const struct {
    const char* nome;
    int k;
    std::size_t disegni;
  } casi[] = {{"passiveWedge", 3, 1}, {"emptyOutline", 1, 0}, {"pastTheLast", 5, 0}, {"negative", -1, 0}};
  for (const auto& c : casi) {
    TRecordingCanvas canvas;
    ZU_Dxf dc(&canvas);
    p.DrawPolilinea(dc, c.k, 100);
    // Stops the test on a mismatch, because the first call is indexed just below.
    ASSERT_EQ(canvas.Calls().size(), c.disegni) << c.nome;
    if (!c.disegni) continue;
    const TCanvasCall& call = canvas.Calls()[0];
    EXPECT_EQ(call.kind, TCanvasCall::Polygon) << c.nome;
    ASSERT_EQ(call.points.size(), 3u) << c.nome;
    EXPECT_EQ(call.points[1].x, -150) << c.nome;
    EXPECT_EQ(call.points[2].y, -200) << c.nome;
  }
}

// Three node levels and two pressure points. The node count is not a field of the header, so
// callers pass 3 separately when they write or read it.
RISULTATI_ANALISI Testata(std::int32_t passi, bool inviluppo) {
  RISULTATI_ANALISI h;
  h.NumeroPassi = passi;
  h.NumeroPuntiPressione = 2;
  h.TipoAnalisi = ANALISI_COMBINAZIONI;
  h.QuoteNodi = {0, -50, -100};
  if (inviluppo) h.PassoNodoInviluppo = {0, 2, 1};
  h.QuotePressione = {0.5, 1.5};
  h.CoeffPressione = {20, 25};
  return h;
}

TEST(RisultatiAnalisi, StoredForm) {
  // Three int32 fields take 12 bytes, three levels 24, the envelope flag 4, three envelope entries
  // 12, and two arrays of two pressure values 32. The full form is therefore 84 bytes. The flag
  // exists only with more than one step.
  const struct {
    const char* nome;
    std::int32_t passi;
    bool inviluppo;
    std::size_t dimensione;
  } casi[] = {
      {"oneStepHasNoEnvelopeFlag", 1, true, 12 + 24 + 32},
      {"twoStepsNoEnvelope", 2, false, 12 + 24 + 4 + 32},
      {"twoStepsWithEnvelope", 2, true, 12 + 24 + 4 + 12 + 32},
  };
  for (const auto& c : casi) {
    const RISULTATI_ANALISI h = Testata(c.passi, c.inviluppo);
    ZuWriter w;
    h.Write(w, 3);
    const Bytes b = w.Take();
    ASSERT_EQ(b.size(), c.dimensione) << c.nome;
    EXPECT_EQ(Int32A(b, 0), c.passi) << c.nome;
    EXPECT_EQ(Int32A(b, 8), ANALISI_COMBINAZIONI) << c.nome;
    EXPECT_EQ(DoubleA(b, 12 + 16), -100.0) << c.nome;
    EXPECT_EQ(DoubleA(b, b.size() - 8), 25.0) << c.nome;
    if (c.passi > 1) {
      // The flag follows the 12 header bytes and the 24 bytes of levels, hence offset 36.
      EXPECT_EQ(Int32A(b, 36), c.inviluppo ? 1 : 0) << c.nome;
    }

    RISULTATI_ANALISI letta;
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letta.Read(r, 3)) << c.nome;
    EXPECT_EQ(r.Left(), 0u) << c.nome;
    // With a single step the envelope is dropped on writing, so it comes back empty even though
    // the source had one.
    EXPECT_EQ(letta.PassoNodoInviluppo.empty(), !(c.inviluppo && c.passi > 1)) << c.nome;
    EXPECT_EQ(letta.CoeffPressione, h.CoeffPressione) << c.nome;
    ZuWriter w2;
    letta.Write(w2, 3);
    EXPECT_EQ(w2.Bytes(), b) << c.nome;
  }
}

TEST(RisultatiAnalisi, DamagedHeaderIsRefused) {
  ZuWriter w;
  Testata(2, true).Write(w, 3);
  const Bytes buono = w.Take();
  // Offset 0 is the number of steps and offset 4 the number of pressure points. In the last two
  // rows the bytes are intact and the node count passed in is wrong: 40 levels need 320 bytes,
  // more than the 84 there are.
  const struct {
    const char* nome;
    std::size_t offset;
    std::int32_t valore;
    std::int32_t nodi;
  } casi[] = {
      {"negativeSteps", 0, -1, 3},
      {"negativePressurePoints", 4, -1, 3},
      {"hugePressurePoints", 4, 1 << 29, 3},
      {"moreNodesThanStored", 0, 2, 40},
      {"negativeNodes", 0, 2, -3},
  };
  for (const auto& c : casi) {
    Bytes b = buono;
    std::memcpy(b.data() + c.offset, &c.valore, 4);
    // The target starts with one step while the stored header says two, so a partial read would
    // show in the step count.
    RISULTATI_ANALISI letta = Testata(1, false);
    ZuReader r(b.data(), b.size());
    EXPECT_FALSE(letta.Read(r, c.nodi)) << c.nome;
    EXPECT_EQ(letta.QuoteNodi.size(), 3u) << c.nome;
    EXPECT_EQ(letta.NumeroPassi, 1) << c.nome;
  }
}

TEST(RisultatiAnalisi, ClearLeavesNoResults) {
  RISULTATI_ANALISI h = Testata(3, true);
  h.Clear();
  EXPECT_EQ(h.NumeroPassi, 0);
  EXPECT_EQ(h.TipoAnalisi, ANALISI_NON_SCELTA);
  EXPECT_TRUE(h.QuoteNodi.empty());
  EXPECT_TRUE(h.PassoNodoInviluppo.empty());
}

}  // namespace test_Risultati
