/*
 * Covers the reinforcement view record and the serviceability options, from their stored bytes to
 * the limits derived from them. UpdateLimiti fills widths and stress fractions from the code
 * edition and the environment class; GetLimiteApertura then picks one width for an analysis step,
 * and also depends on the global analysis type and phase option. Tests that change those globals
 * must put them back, since later tests share them. The last test checks that DatiInit resets the
 * global records.
 */
#include "model/OpzioniSLE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ModelTestUtil.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"

namespace test_OpzioniSLE {

TEST(VistaArmature, StoredFormAndDefaults) {
  VISTA_ARMATURE v;
  v.QuotaSezioneParatia = -3.5;
  // One call sets two stored fields: the 9 goes to offset 64 and the flag at byte 68 is 1. With 0
  // the flag becomes 0, as checked on the second record below.
  v.SetDiagrammaImpegno(9);
  const Bytes b = Scrivi(v);
  ASSERT_EQ(b.size(), VISTA_ARMATURE::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), -1e20);
  EXPECT_EQ(DoubleA(b, 8), -3.5);
  EXPECT_EQ(Int32A(b, 16), 1);
  EXPECT_TRUE(ZeriA(b, 20, 4));
  EXPECT_EQ(DoubleA(b, 24), 25.0);
  EXPECT_EQ(DoubleA(b, 32), 20.0);
  EXPECT_EQ(Int32A(b, 40), 0xD7FFFF);
  EXPECT_EQ(Int32A(b, 44), 0x00FF00);
  EXPECT_EQ(Int32A(b, 48), 0xC0C0C0);
  EXPECT_TRUE(ZeriA(b, 52, 4));
  EXPECT_EQ(DoubleA(b, 56), -1.0);
  EXPECT_EQ(Int32A(b, 64), 9);
  EXPECT_EQ(b[68], 1);
  EXPECT_TRUE(ZeriA(b, 69, 3));
  EXPECT_EQ(Int32A(b, 72), 1);
  EXPECT_EQ(Int32A(b, 76), 0xFFFFDC);
  EXPECT_EQ(Int32A(b, 80), 0x0080FF);
  EXPECT_TRUE(ZeriA(b, 84, 4));

  VISTA_ARMATURE letta;
  // Puts both fields in a state opposite to the stored one, so only a real read can make the bytes
  // match.
  letta.SetDiagrammaImpegno(0);
  EXPECT_EQ(letta.MostraImpegno, 0);
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(Scrivi(letta), b);

  // One byte short is enough to refuse the whole record, and the first field keeps its default
  // although its bytes were available.
  ZuReader corto(b.data(), b.size() - 1);
  VISTA_ARMATURE intatta;
  EXPECT_FALSE(intatta.Read(corto));
  EXPECT_EQ(intatta.QuotaSezioneParatia, -1e20);
}

TEST(OpzioniSLE, StoredFormAndOlderForm) {
  OPZIONI_SLE o;
  o.Ambiente = 2;
  o.W3 = 0.35;
  o.LimiteRara = 3;
  // Differs from the default 1, which lets the older form below show that it leaves this field
  // alone.
  o.MomentoFessurazione = 0;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_SLE::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 2);
  EXPECT_EQ(Int32A(b, 4), 1);
  EXPECT_EQ(Int32A(b, 8), 1);
  EXPECT_TRUE(ZeriA(b, 12, 4));
  EXPECT_EQ(DoubleA(b, 16), 0.6);
  EXPECT_EQ(DoubleA(b, 32), 0.45);
  EXPECT_EQ(DoubleA(b, 80), 0.35);
  EXPECT_EQ(Int32A(b, 88), 0);
  EXPECT_EQ(Int32A(b, 92), 1);
  EXPECT_EQ(Int32A(b, 96), 3);
  EXPECT_EQ(Int32A(b, 104), 0);
  EXPECT_TRUE(ZeriA(b, 108, 4));

  OPZIONI_SLE letta;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(Scrivi(letta), b);

  // The older 104 bytes leave the cracking-moment basis as it was.
  OPZIONI_SLE vecchia;
  // The older form ends at byte 104, exactly where MomentoFessurazione begins, so everything
  // before it is read and that field stays at 1.
  ZuReader rv(b.data(), OPZIONI_SLE::kOldStoredSize);
  ASSERT_TRUE(vecchia.Read(rv, OPZIONI_SLE::kOldStoredSize));
  EXPECT_EQ(rv.Left(), 0u);
  EXPECT_EQ(vecchia.LimiteRara, 3);
  EXPECT_EQ(vecchia.MomentoFessurazione, 1);

  OPZIONI_SLE intatta;
  // Shorter than even the older form: Ambiente is stored as 2 at offset 0 but must stay 0.
  ZuReader corto(b.data(), 100);
  EXPECT_FALSE(intatta.Read(corto, OPZIONI_SLE::kOldStoredSize));
  EXPECT_EQ(intatta.Ambiente, 0);
  ZuReader altra(b.data(), b.size());
  // The buffer is complete, but 108 is neither of the two accepted sizes, so the requested size
  // itself is refused.
  EXPECT_FALSE(intatta.Read(altra, 108));
}

TEST(OpzioniSLE, LimitsByEditionAndEnvironment) {
  // Expected w1, w2, w3, then the six fractions; an unknown class keeps 9s.
  const struct {
    const char* nome;
    std::int32_t normativa, ambiente;
    std::array<double, 9> attesi;
  } casi[] = {
      {"ed1Env2", 1, 2, {0.1, 0.2, 0.4, 0.5, 0.7, 0.4, 1.0, 1.0, 1.0}},
      {"ed0Env0", 0, 0, {0.1, 0.2, 0.4, 0.6, 0.7, 0.45, 1.0, 1.0, 1.0}},
      {"ed1Env1", 1, 1, {0.1, 0.2, 0.4, 0.6, 0.7, 0.45, 1.0, 1.0, 1.0}},
      {"ed2Env2", 2, 2, {0.2, 0.3, 0.4, 0.6, 0.8, 0.45, 1.0, 1.0, 1.0}},
      {"ed3Env0", 3, 0, {0.2, 0.3, 0.4, 0.6, 0.8, 0.45, 1.0, 1.0, 1.0}},
      {"unknownEnvKeepsFractions", 3, 5, {0.2, 0.3, 0.4, 9, 9, 9, 9, 9, 9}},
  };
  for (const auto& c : casi) {
    // The edition reaches UpdateLimiti through this object and not through the record, so it must
    // exist before the call.
    NormativaTemporanea ed(c.normativa);
    OPZIONI_SLE o;
    o.Ambiente = c.ambiente;
    // A 9 is no result of the table, so it marks fractions left unwritten. With environment 5 the
    // three widths are still set from the edition while all six fractions keep their 9.
    o.SigmaCRara = o.SigmaSRara = o.SigmaCQuasiPermanente = o.SigmaSQuasiPermanente =
        o.SigmaCFrequente = o.SigmaSFrequente = 9;
    o.UpdateLimiti();
    const std::array<double, 9> v = {o.W1, o.W2, o.W3, o.SigmaCRara, o.SigmaSRara,
                                     o.SigmaCQuasiPermanente, o.SigmaSQuasiPermanente,
                                     o.SigmaCFrequente, o.SigmaSFrequente};
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], c.attesi[i]) << c.nome << " " << i;
  }
}

TEST(OpzioniSLE, CrackWidthLimitOfAStep) {
  const double kNessuno = std::numeric_limits<double>::quiet_NaN();
  // Saved here and restored by hand after the loop. The loop uses only EXPECT checks, which do not
  // leave the function, so a failing case still reaches the restoring lines.
  const auto vecchioTipo = RisultatiAnalisi.TipoAnalisi;
  const auto vecchioLimite = OpzioniAnalisi.limitiSLE;
  // w1 = 0.1, w2 = 0.2, w3 = 0.3 so that every answer names its source.
  const struct {
    const char* nome;
    std::int32_t normativa, ambiente, sensibilita, limiteRara;
    std::int32_t analisi, opzioneFasi, tipo;
    double atteso;
    // Rows that omit the last value get 0.2; the two edge rows set it, showing that a width of 10
    // is accepted and 10.001 is not.
    double w2 = 0.2;
  } casi[] = {
      {"env0SensitiveFrequent", 3, 0, 0, 0, 0, 0, 5, 0.2},
      {"env0SensitiveQuasiPerm", 3, 0, 0, 0, 0, 0, 4, 0.1},
      {"env0NotSensitiveFrequent", 3, 0, 1, 0, 0, 0, 5, 0.3},
      {"env0NotSensitiveQuasiPerm", 3, 0, 1, 0, 0, 0, 4, 0.2},
      {"env0RareNoLimit", 3, 0, 1, 0, 0, 0, 6, 100},
      {"env0RareWithW3", 3, 0, 1, 3, 0, 0, 6, 0.3},
      {"env1SensitiveQuasiPermNoCrack", 3, 1, 0, 0, 0, 0, 4, 0},
      {"env1SensitiveFrequent", 3, 1, 0, 0, 0, 0, 5, 0.1},
      {"env1NotSensitiveQuasiPerm", 3, 1, 1, 0, 0, 0, 4, 0.1},
      {"env2OldSensitiveRare", 1, 2, 0, 0, 0, 0, 6, 0.1},
      {"env2OldSensitiveFrequent", 1, 2, 0, 0, 0, 0, 5, 0},
      {"env2OldNotSensitiveRare", 0, 2, 1, 0, 0, 0, 6, 0.2},
      {"env2OldQuasiPermNoLimit", 1, 2, 1, 0, 0, 0, 4, 100},
      {"env2OldRareOverridden", 1, 2, 1, 1, 0, 0, 6, 0.1},
      {"env2NtcSensitiveQuasiPerm", 2, 2, 0, 0, 0, 0, 4, 0},
      {"env2NtcNotSensitiveFrequent", 2, 2, 1, 0, 0, 0, 5, 0.1},
      {"env2NtcRare", 3, 2, 1, 0, 0, 0, 6, 100},
      {"ultimateStep", 3, 1, 0, 2, 0, 0, 7, 100},
      {"serviceStepInCombinations", 3, 1, 0, 0, 0, 1, 9, 100},
      {"phaseServiceAsQuasiPerm", 3, 1, 0, 0, 1, 1, 9, 0},
      {"phaseServiceAsRare", 3, 0, 1, 2, 1, 0, 9, 0.2},
      {"phaseServiceAsFrequent", 3, 0, 0, 0, 1, 2, 9, 0.2},
      // A choice no window takes leaves a service step no limit a width passes.
      {"phaseServiceUnknownOption", 3, 1, 0, 0, 1, 7, 9, kNessuno},
      {"unknownEnvironment", 3, 4, 0, 0, 0, 0, 4, kNessuno},
      {"unknownSensitivity", 3, 0, 2, 0, 0, 0, 5, kNessuno},
      {"unknownRareLimit", 3, 0, 1, 4, 0, 0, 6, kNessuno},
      {"unknownRareLimitOnAFrequentStep", 3, 0, 1, -1, 0, 0, 5, 0.3},
      {"unknownEnvironmentOnAnUltimateStep", 3, 4, 0, 0, 0, 0, 7, 100},
      {"w2 past its edge", 3, 0, 1, 0, 0, 0, 4, kNessuno, 10.001},
      {"w2 at its edge", 3, 0, 1, 0, 0, 0, 4, 10, 10},
  };
  for (const auto& c : casi) {
    NormativaTemporanea ed(c.normativa);
    RisultatiAnalisi.TipoAnalisi = c.analisi;
    OpzioniAnalisi.limitiSLE = c.opzioneFasi;
    OPZIONI_SLE o;
    o.W1 = 0.1;
    o.W2 = c.w2;
    o.W3 = 0.3;
    o.Ambiente = c.ambiente;
    o.Sensibilita = c.sensibilita;
    o.LimiteRara = c.limiteRara;
    PASSO_ANALISI p;
    p.Tipo = c.tipo;
    // NaN compares unequal even to itself, so EXPECT_EQ would fail on a correct answer and these
    // cases need their own check.
    if (std::isnan(c.atteso)) {
      EXPECT_TRUE(std::isnan(o.GetLimiteApertura(p))) << c.nome;
    } else {
      EXPECT_EQ(o.GetLimiteApertura(p), c.atteso) << c.nome;
    }
  }
  RisultatiAnalisi.TipoAnalisi = vecchioTipo;
  OpzioniAnalisi.limitiSLE = vecchioLimite;
}

TEST(DatiInit, ResetsTheCheckAndResultRecords) {
  // Each record is first moved away from its expected state; otherwise the checks would pass even
  // if DatiInit did nothing.
  VistaArmature.SetDiagrammaImpegno(0);
  OpzioniSLE[1].W1 = 9;
  RisultatiAnalisi.NumeroPassi = 4;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  CoeffParziali[1].GammaR() = 3;
  DatiInit();
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 1);
  EXPECT_EQ(VistaArmature.MostraImpegno, 1);
  EXPECT_EQ(OpzioniSLE[1].W1, 0.2);
  EXPECT_EQ(RisultatiAnalisi.NumeroPassi, 0);
  EXPECT_EQ(RisultatiAnalisi.TipoAnalisi, ANALISI_NON_SCELTA);
  // Both sets start with the static defaults; the seismic ones come with a new project.
  EXPECT_EQ(CoeffParziali[1].GammaR(), 1.1);
}

}  // namespace test_OpzioniSLE
