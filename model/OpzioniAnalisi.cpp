/*
 * Holds the single set of analysis options the program shares, OpzioniAnalisi, and moves it to and
 * from a stream. The constructor fills the record through SetDefaults. Write puts out the newest
 * layout, while Read takes the stream's date-version and accepts the two shorter layouts too. Both
 * name the fields in the stored order, so a change to one needs the same change in the other.
 */
#include "model/OpzioniAnalisi.h"

#include "foundation/Zu_stream.h"

OPZIONI_ANALISI OpzioniAnalisi;

namespace {

// Date-versions from which the record holds its later field groups.
constexpr std::int32_t kVersioneRiduzioneValle = 20180302;
constexpr std::int32_t kVersioneTaglioStabilita = 20200511;
// Files before this one applied the seismic A2-M2 factors to the increment
// only, whatever they store.
constexpr std::int32_t kVersioneSismaA2M2Opzioni = 20180423;

}  // namespace

void OPZIONI_ANALISI::SetDefaults() {
  metodoStabilita = STABILITA_FELLENIUS;
  rottura = ROTTURA_PRESSIONE_PASSIVA;
  riservatoA1 = 0;
  fsStatico = 1.3;
  fsSismico = 1.3;
  spostamentoLimite = 1.5;
  kA = 1.0;
  kB = 1.0;
  kN = 1.0;
  riservatoA2 = 50;
  puntiMaglia = 10;
  passoMaglia = MAGLIA_AUTOMATICA;
  passo = 0.5;
  modoSicurezza = SICUREZZA_INFISSIONE;
  fattoreInfissione = 1.5;
  fsKp = 2.0;
  fsPhi = 1.25;
  fsC = 1.4;
  influenzaDelta = DELTA_SOLO_ATTIVA;
  tipoAnalisi = ANALISI_NON_SCELTA;
  analisiSLE = 0;
  analisiA1M1 = 0;
  analisiA2M2 = 0;
  coeffAzioni = 0;
  limitiSLE = SLE_QUASI_PERMANENTE;
  inerziaMassa = 0;
  riservatoA3 = 0;
  riduzioneValle = 0;
  sismaA2M2 = A2M2_SOLO_INCREMENTO;
  taglioStabilita = TAGLIO_TAUC1;
  riservatoA4 = 0;
}

void OPZIONI_ANALISI::Write(ZuWriter& w) const {
  for (std::int32_t v : {metodoStabilita, rottura, riservatoA1}) w.WriteInt32(v);
  for (double v : {fsStatico, fsSismico, spostamentoLimite, kA, kB, kN}) w.WriteDouble(v);
  for (std::int32_t v : {riservatoA2, puntiMaglia, passoMaglia}) w.WriteInt32(v);
  w.WriteDouble(passo);
  w.WriteInt32(modoSicurezza);
  for (double v : {fattoreInfissione, fsKp, fsPhi, fsC}) w.WriteDouble(v);
  // The last four values are those that older layouts lack, wholly or in part. A new field can
  // therefore only follow them, read under a version constant of its own.
  for (std::int32_t v : {influenzaDelta, tipoAnalisi, analisiSLE, analisiA1M1, analisiA2M2,
                         coeffAzioni, limitiSLE, inerziaMassa, riservatoA3, riduzioneValle,
                         sismaA2M2, taglioStabilita, riservatoA4})
    w.WriteInt32(v);
}

bool OPZIONI_ANALISI::Read(ZuReader& r, std::int32_t versione) {
  // Starts from the current values because riservatoA4 gets no fallback of its own below: with an
  // older layout, whatever it held remains.
  OPZIONI_ANALISI t = *this;
  for (std::int32_t* v : {&t.metodoStabilita, &t.rottura, &t.riservatoA1}) r.ReadInt32(*v);
  for (double* v : {&t.fsStatico, &t.fsSismico, &t.spostamentoLimite, &t.kA, &t.kB, &t.kN})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&t.riservatoA2, &t.puntiMaglia, &t.passoMaglia}) r.ReadInt32(*v);
  r.ReadDouble(t.passo);
  r.ReadInt32(t.modoSicurezza);
  for (double* v : {&t.fattoreInfissione, &t.fsKp, &t.fsPhi, &t.fsC}) r.ReadDouble(*v);
  for (std::int32_t* v : {&t.influenzaDelta, &t.tipoAnalisi, &t.analisiSLE, &t.analisiA1M1,
                          &t.analisiA2M2, &t.coeffAzioni, &t.limitiSLE, &t.inerziaMassa,
                          &t.riservatoA3})
    r.ReadInt32(*v);
  t.riduzioneValle = 0;
  t.sismaA2M2 = 0;
  t.taglioStabilita = 0;
  if (versione >= kVersioneRiduzioneValle) {
    r.ReadInt32(t.riduzioneValle);
    r.ReadInt32(t.sismaA2M2);
  }
  // Must come after the read above. A stream of version 20180310 does hold sismaA2M2, so its four
  // bytes are consumed first and only then is the value replaced by 1.
  if (versione < kVersioneSismaA2M2Opzioni) t.sismaA2M2 = A2M2_SOLO_INCREMENTO;
  if (versione >= kVersioneTaglioStabilita) {
    r.ReadInt32(t.taglioStabilita);
    r.ReadInt32(t.riservatoA4);
  }
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

bool IsAnalisiFasi() { return OpzioniAnalisi.tipoAnalisi == ANALISI_FASI; }
