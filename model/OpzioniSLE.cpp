/*
 * Keeps the settings of the reinforcement view and of the serviceability checks, stores them in
 * fixed-size records and works out the crack-width limit of an analysis step. For that limit,
 * GetLimiteApertura asks LimiteLetto, which settles the step's kind with TipoVerifica, rejects
 * choices outside their range and reads the table in LimitiAmbiente. The answer also depends on
 * shared state: the code edition in Lavoro, the kind of analysis in RisultatiAnalisi and the
 * choices in OpzioniAnalisi. UpdateLimiti has to be called again after the edition or the
 * environment class changes.
 */
#include "model/OpzioniSLE.h"

#include <limits>

#include "foundation/Zu_stream.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/MaterialiVerifiche.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"

VISTA_ARMATURE VistaArmature;
std::array<OPZIONI_SLE, 2> OpzioniSLE;

namespace {

// The six stress fractions in stored order: concrete and steel for the rare,
// quasi-permanent and frequent combinations.
using FrazioniTensioni = std::array<double, 6>;
// UpdateLimiti picks these out by index, so the order of the six is fixed. A fraction of 1.0 puts
// the limit at the full strength.
constexpr FrazioniTensioni kFrazioniNTC = {0.6, 0.8, 0.45, 1.0, 1.0, 1.0};
constexpr FrazioniTensioni kFrazioniDM = {0.6, 0.7, 0.45, 1.0, 1.0, 1.0};
constexpr FrazioniTensioni kFrazioniDMAggressivo = {0.5, 0.7, 0.4, 1.0, 1.0, 1.0};

// The step's kind for the crack check: in a phase analysis a service step
// takes the kind chosen among the analysis options.
std::int32_t TipoVerifica(const PASSO_ANALISI& passo) {
  const std::int32_t t = passo.Tipo;
  // The kind of analysis comes from the stored results, not from the options, so a step is judged
  // by the analysis that produced it.
  if (RisultatiAnalisi.TipoAnalisi != ANALISI_FASI || t != COMBINAZIONE_ESE) return t;
  switch (OpzioniAnalisi.limitiSLE) {
    case SLE_RARA: return COMBINAZIONE_SLER;
    case SLE_QUASI_PERMANENTE: return COMBINAZIONE_SLEQ;
    case SLE_FREQUENTE: return COMBINAZIONE_SLEF;
    // SLE_TENSIONI_DM96 ends here too: it names no combination, so the step stays a plain service
    // step.
    default: return t;
  }
}

// Whether `scelta` is one of the window's `n` choices.
bool SceltaValida(std::int32_t scelta, std::size_t n) { return scelta >= 0 && std::size_t(scelta) < n; }

// Limits for the frequent, quasi-permanent and rare kinds.
struct LimitiTipo {
  double frequente, quasiPermanente, rara;
};

// The widths as the checks read them: a width no window takes is no limit.
LimitiTipo LimitiAmbiente(const OPZIONI_SLE& o) {
  const bool sensibili = o.Sensibilita == 0;
  const double nessuno = APERTURA_NESSUNA, libero = APERTURA_ILLIMITATA;
  const double w1 = AperturaLetta(o.W1), w2 = AperturaLetta(o.W2), w3 = AperturaLetta(o.W3);
  // Each row lists frequent, quasi-permanent, rare. With the default widths 0.2, 0.3 and 0.4,
  // class 0 and little sensitive bars give 0.4 for frequent steps, 0.3 for quasi-permanent ones
  // and no limit for rare ones.
  switch (o.Ambiente) {
    case 0: return sensibili ? LimitiTipo{w2, w1, libero} : LimitiTipo{w3, w2, libero};
    case 1: return sensibili ? LimitiTipo{w1, nessuno, libero} : LimitiTipo{w2, w1, libero};
    case 2:
      if (Lavoro.IsNTC())
        return sensibili ? LimitiTipo{nessuno, nessuno, libero} : LimitiTipo{w1, w1, libero};
      // Outside NTC the most aggressive class checks the rare combination in place of the
      // quasi-permanent one, the only case in this table with a rare limit.
      return sensibili ? LimitiTipo{nessuno, libero, w1} : LimitiTipo{w1, libero, w2};
    default: return {libero, libero, libero};
  }
}

}  // namespace

void VISTA_ARMATURE::SetDefaults() {
  QuotaSezioneMuro = QUOTA_SEZIONE_NESSUNA;
  QuotaSezioneParatia = QUOTA_SEZIONE_NESSUNA;
  DettagliFerri = 1;
  AltezzaCaratteri = 25.0;
  AltezzaCaratteri2 = 20.0;
  ColoreSfondoImpegno = RGB(255, 255, 215);
  ColoreImpegno = RGB(0, 255, 0);
  ColoreSezione = RGB(192, 192, 192);
  ScalaSezione = -1.0;
  DiagrammaImpegno = 1;
  MostraImpegno = 1;
  DiagrammiSollecitazioni = 1;
  ColoreSfondoDiagrammi = RGB(220, 255, 255);
  ColoreDiagrammi = RGB(255, 128, 0);
}

// Assigning DiagrammaImpegno directly would leave MostraImpegno at its old value.
void VISTA_ARMATURE::SetDiagrammaImpegno(std::int32_t diagramma) {
  DiagrammaImpegno = diagramma;
  MostraImpegno = diagramma != 0 ? 1 : 0;
}

void VISTA_ARMATURE::Write(ZuWriter& w) const {
  w.WriteDouble(QuotaSezioneMuro);
  w.WriteDouble(QuotaSezioneParatia);
  w.WriteInt32(DettagliFerri);
  w.WriteZeros(4);
  w.WriteDouble(AltezzaCaratteri);
  w.WriteDouble(AltezzaCaratteri2);
  w.WriteInt32(ColoreSfondoImpegno);
  w.WriteInt32(ColoreImpegno);
  w.WriteInt32(ColoreSezione);
  w.WriteZeros(4);
  w.WriteDouble(ScalaSezione);
  w.WriteInt32(DiagrammaImpegno);
  w.WriteUInt8(MostraImpegno);
  // Pads the single byte to four, so the next integer starts at offset 72. Read skips the same
  // gaps.
  w.WriteZeros(3);
  w.WriteInt32(DiagrammiSollecitazioni);
  w.WriteInt32(ColoreSfondoDiagrammi);
  w.WriteInt32(ColoreDiagrammi);
  w.WriteZeros(4);
}

bool VISTA_ARMATURE::Read(ZuReader& r) {
  VISTA_ARMATURE v;
  r.ReadDouble(v.QuotaSezioneMuro);
  r.ReadDouble(v.QuotaSezioneParatia);
  r.ReadInt32(v.DettagliFerri);
  r.Skip(4);
  r.ReadDouble(v.AltezzaCaratteri);
  r.ReadDouble(v.AltezzaCaratteri2);
  r.ReadInt32(v.ColoreSfondoImpegno);
  r.ReadInt32(v.ColoreImpegno);
  r.ReadInt32(v.ColoreSezione);
  r.Skip(4);
  r.ReadDouble(v.ScalaSezione);
  r.ReadInt32(v.DiagrammaImpegno);
  r.ReadUInt8(v.MostraImpegno);
  r.Skip(3);
  r.ReadInt32(v.DiagrammiSollecitazioni);
  r.ReadInt32(v.ColoreSfondoDiagrammi);
  r.ReadInt32(v.ColoreDiagrammi);
  r.Skip(4);
  if (!r.Ok()) return false;
  *this = v;
  return true;
}

// Widths and fractions equal those UpdateLimiti sets under NTC; for another edition UpdateLimiti
// must follow.
void OPZIONI_SLE::SetDefaults() {
  Ambiente = 0;
  Sensibilita = 1;
  AderenzaMigliorata = 1;
  SigmaCRara = 0.6;
  SigmaSRara = 0.8;
  SigmaCQuasiPermanente = 0.45;
  SigmaSQuasiPermanente = 1.0;
  SigmaCFrequente = 1.0;
  SigmaSFrequente = 1.0;
  W1 = 0.2;
  W2 = 0.3;
  W3 = 0.4;
  MetodoFessure = 0;
  riservato = 1;
  LimiteRara = 0;
  TrazionePer = 0;
  MomentoFessurazione = 1;
}

void OPZIONI_SLE::UpdateLimiti() {
  const bool ntc = Lavoro.IsNTC() != 0;
  W1 = ntc ? 0.2 : 0.1;
  W2 = ntc ? 0.3 : 0.2;
  W3 = 0.4;
  // The widths above are already replaced at this point, so an unknown class loses its own widths
  // and keeps only its stress fractions.
  if (Ambiente < 0 || Ambiente > 2) return;
  const FrazioniTensioni& f = ntc ? kFrazioniNTC
                              : Ambiente == 2 ? kFrazioniDMAggressivo
                                              : kFrazioniDM;
  SigmaCRara = f[0];
  SigmaSRara = f[1];
  SigmaCQuasiPermanente = f[2];
  SigmaSQuasiPermanente = f[3];
  SigmaCFrequente = f[4];
  SigmaSFrequente = f[5];
}

// The bond switch has no label array, hence the literal 2: it may be 0 or 1.
bool OPZIONI_SLE::CalcoloFessureScelto() const {
  return SceltaValida(MetodoFessure, kEtichetteMetodoFessure.size()) &&
         SceltaValida(TrazionePer, kEtichetteTrazionePer.size()) &&
         SceltaValida(MomentoFessurazione, kEtichetteMomentoFessurazione.size()) &&
         SceltaValida(AderenzaMigliorata, 2);
}

double OPZIONI_SLE::GetLimiteApertura(const PASSO_ANALISI& passo) const {
  // An unlimited step stays unlimited whatever the switches hold, since they are looked at only
  // for a limit below 100. A NaN limit fails that comparison and is returned as it is.
  const double limite = LimiteLetto(passo);
  // A width computed by a switch no window offers is none a limit can judge.
  if (limite < APERTURA_ILLIMITATA && !CalcoloFessureScelto()) return std::numeric_limits<double>::quiet_NaN();
  return limite;
}

double OPZIONI_SLE::LimiteLetto(const PASSO_ANALISI& passo) const {
  const std::int32_t t = TipoVerifica(passo);
  // A service step left to a choice no window takes (of the analysis
  // options' limits, of the rare limit, of the environment or the bars'
  // sensitivity) has no limit.
  const double nessuno = std::numeric_limits<double>::quiet_NaN();
  if (t == COMBINAZIONE_ESE && RisultatiAnalisi.TipoAnalisi == ANALISI_FASI && !LimitiEsercizioScelti())
    return nessuno;
  // Has to precede the next test, which would take a LimiteRara of 7 for w3, while a negative one
  // would slip through to the table.
  if (t == COMBINAZIONE_SLER && !SceltaValida(LimiteRara, kEtichetteLimiteRara.size())) return nessuno;
  // An explicit choice of width for rare steps bypasses the environment and the bars' sensitivity.
  // Only 0 goes on to the table.
  if (t == COMBINAZIONE_SLER && LimiteRara >= 1)
    return AperturaLetta(LimiteRara == 1 ? W1 : LimiteRara == 2 ? W2 : W3);
  const bool servizio = t == COMBINAZIONE_SLEF || t == COMBINAZIONE_SLEQ || t == COMBINAZIONE_SLER;
  // Without this test the table would give an unknown class no limit at all, and would treat a
  // Sensibilita of 5 as little sensitive.
  if (servizio && (!SceltaValida(Ambiente, kEtichetteAmbiente.size()) ||
                   !SceltaValida(Sensibilita, kEtichetteSensibilita.size())))
    return nessuno;
  const LimitiTipo l = LimitiAmbiente(*this);
  switch (t) {
    case COMBINAZIONE_SLEF: return l.frequente;
    case COMBINAZIONE_SLEQ: return l.quasiPermanente;
    case COMBINAZIONE_SLER: return l.rara;
    default: return APERTURA_ILLIMITATA;
  }
}

void OPZIONI_SLE::Write(ZuWriter& w) const {
  w.WriteInt32(Ambiente);
  w.WriteInt32(Sensibilita);
  w.WriteInt32(AderenzaMigliorata);
  w.WriteZeros(4);
  for (double v : {SigmaCRara, SigmaSRara, SigmaCQuasiPermanente, SigmaSQuasiPermanente,
                   SigmaCFrequente, SigmaSFrequente, W1, W2, W3})
    w.WriteDouble(v);
  for (std::int32_t v : {MetodoFessure, riservato, LimiteRara, TrazionePer, MomentoFessurazione})
    w.WriteInt32(v);
  w.WriteZeros(4);
}

bool OPZIONI_SLE::Read(ZuReader& r, std::size_t dimensione) {
  // Refused before the first read, so the reader has not moved.
  if (dimensione != kStoredSize && dimensione != kOldStoredSize) return false;
  OPZIONI_SLE o = *this;
  r.ReadInt32(o.Ambiente);
  r.ReadInt32(o.Sensibilita);
  r.ReadInt32(o.AderenzaMigliorata);
  r.Skip(4);
  for (double* v : {&o.SigmaCRara, &o.SigmaSRara, &o.SigmaCQuasiPermanente,
                    &o.SigmaSQuasiPermanente, &o.SigmaCFrequente, &o.SigmaSFrequente, &o.W1,
                    &o.W2, &o.W3})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&o.MetodoFessure, &o.riservato, &o.LimiteRara, &o.TrazionePer})
    r.ReadInt32(*v);
  // The older form ends after TrazionePer, at 88 + 16 = 104 bytes, with neither the fifth integer
  // nor the padding that brings the newer one to 112.
  if (dimensione == kStoredSize) {
    r.ReadInt32(o.MomentoFessurazione);
    r.Skip(4);
  }
  if (!r.Ok()) return false;
  *this = o;
  return true;
}
