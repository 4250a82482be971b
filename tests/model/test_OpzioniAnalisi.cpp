/*
 * Pins the defaults, the byte layout and the version handling of the analysis options record. The
 * version test writes one full record and reads it under dates around each change of format, so it
 * shows which fields are read, which are reset and which keep their earlier value. The last test
 * requires a failed read to change nothing.
 */
#include "model/OpzioniAnalisi.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace test_OpzioniAnalisi {

TEST(OpzioniAnalisi, Defaults) {
  const OPZIONI_ANALISI o;
  EXPECT_EQ(o.metodoStabilita, STABILITA_FELLENIUS);
  EXPECT_EQ(o.rottura, ROTTURA_PRESSIONE_PASSIVA);
  EXPECT_EQ(o.fsStatico, 1.3);
  EXPECT_EQ(o.spostamentoLimite, 1.5);
  EXPECT_EQ(o.riservatoA2, 50);
  EXPECT_EQ(o.puntiMaglia, 10);
  EXPECT_EQ(o.passo, 0.5);
  EXPECT_EQ(o.fattoreInfissione, 1.5);
  EXPECT_EQ(o.fsKp, 2.0);
  EXPECT_EQ(o.fsPhi, 1.25);
  EXPECT_EQ(o.fsC, 1.4);
  EXPECT_EQ(o.influenzaDelta, DELTA_SOLO_ATTIVA);
  EXPECT_EQ(o.tipoAnalisi, ANALISI_NON_SCELTA);
  EXPECT_EQ(o.limitiSLE, SLE_QUASI_PERMANENTE);
  EXPECT_EQ(o.sismaA2M2, A2M2_SOLO_INCREMENTO);
  EXPECT_EQ(o.taglioStabilita, TAGLIO_TAUC1);
}

TEST(OpzioniAnalisi, StoredFormAndRoundTrip) {
  OPZIONI_ANALISI o;
  o.metodoStabilita = STABILITA_BISHOP;
  o.rottura = 3;
  o.kN = 0.5;
  o.passoMaglia = MAGLIA_DEFINITA;
  o.fsC = 1.6;
  o.tipoAnalisi = ANALISI_FASI;
  o.riservatoA3 = 7;
  o.riduzioneValle = 1;
  o.sismaA2M2 = A2M2_SPINTA_TOTALE;
  o.taglioStabilita = TAGLIO_VRD;
  o.riservatoA4 = 9;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_ANALISI::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_EQ(Int32A(b, 4), 3);
  // The doubles at 12, 52, 84 and 108 are not on multiples of eight: this record is stored packed,
  // and aligning its members would shift the fields after them.
  EXPECT_EQ(DoubleA(b, 12), 1.3);
  EXPECT_EQ(DoubleA(b, 52), 0.5);
  EXPECT_EQ(Int32A(b, 60), 50);
  EXPECT_EQ(Int32A(b, 68), 1);
  EXPECT_EQ(DoubleA(b, 72), 0.5);
  EXPECT_EQ(DoubleA(b, 84), 1.5);
  EXPECT_EQ(DoubleA(b, 108), 1.6);
  EXPECT_EQ(Int32A(b, 116), DELTA_SOLO_ATTIVA);
  EXPECT_EQ(Int32A(b, 120), ANALISI_FASI);
  EXPECT_EQ(Int32A(b, 148), 7);
  EXPECT_EQ(Int32A(b, 152), 1);
  EXPECT_EQ(Int32A(b, 156), 0);
  // taglioStabilita and riservatoA4 occupy the last eight bytes, the part that forms before
  // 20200511 do not hold.
  EXPECT_EQ(Int32A(b, 160), 1);
  EXPECT_EQ(Int32A(b, 164), 9);

  ZuReader r(b.data(), b.size());
  OPZIONI_ANALISI letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(OpzioniAnalisi, OlderFilesHoldShorterForms) {
  // Absent fields are not treated alike. At 20180301 only 152 bytes are read and riduzioneValle
  // becomes 0, not the preset 5; at 20180302 the stored sismaA2M2 of 0 is consumed but replaced by
  // 1, and from 20180423 it is kept. Before 20200511 taglioStabilita becomes 0, while riservatoA4
  // keeps its preset 4.
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t letti;
    std::int32_t riduzioneValle;
    std::int32_t sismaA2M2;
    std::int32_t taglioStabilita;
    std::int32_t riservatoA4;
  } casi[] = {
      {"before20180302", 20180301, 152, 0, 1, 0, 4},
      {"from20180302SeismicForcedToOne", 20180302, 160, 1, 1, 0, 4},
      {"from20180423StoredSeismicKept", 20180423, 160, 1, 0, 0, 4},
      {"before20200511", 20200510, 160, 1, 0, 0, 4},
      {"from20200511", 20200511, 168, 1, 0, 1, 9},
  };
  OPZIONI_ANALISI scritto;
  scritto.riduzioneValle = 1;
  scritto.sismaA2M2 = 0;
  scritto.taglioStabilita = 1;
  scritto.riservatoA4 = 9;
  const Bytes b = Scrivi(scritto);
  for (const auto& c : casi) {
    ZuReader r(b.data(), b.size());
    OPZIONI_ANALISI o;
    // Presets that match neither the stored values nor the reset ones, so a field left untouched
    // can be told from one that was read or reset.
    o.riduzioneValle = 5;
    o.taglioStabilita = 5;
    o.riservatoA4 = 4;
    ASSERT_TRUE(o.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.letti) << c.nome;
    EXPECT_EQ(o.riduzioneValle, c.riduzioneValle) << c.nome;
    EXPECT_EQ(o.sismaA2M2, c.sismaA2M2) << c.nome;
    EXPECT_EQ(o.taglioStabilita, c.taglioStabilita) << c.nome;
    EXPECT_EQ(o.riservatoA4, c.riservatoA4) << c.nome;
  }
}

TEST(OpzioniAnalisi, ShortReadLeavesTheRecordUnchanged) {
  OPZIONI_ANALISI scritto;
  scritto.fsStatico = 2.0;
  const Bytes b = Scrivi(scritto);
  // Four bytes are missing at the end, yet fsStatico at offset 12 is present in the buffer. It
  // must still read 1.3, so a failed read may not leave the record partly filled.
  ZuReader r(b.data(), b.size() - 4);
  OPZIONI_ANALISI o;
  EXPECT_FALSE(o.Read(r, kVersioneCorrente));
  EXPECT_EQ(o.fsStatico, 1.3);
}

}  // namespace test_OpzioniAnalisi
