/*
 * Defines the global records of the open project and stores three of them: the header, the
 * descriptive texts and the wall's lengths. Each Write puts the fields in a fixed order that its
 * Read must follow, and each Read fills a local record and copies it over the object only if the
 * reader is still good at the end, so a short file changes nothing. The header alone has two
 * layouts, chosen by the file's date-version. DatiInit brings the model to its start state and
 * DatiExit empties its lists.
 */
#include "model/Dati.h"

#include "foundation/Zu_stream.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/Carico.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"

DATI_GENERALI DatiGenerali;
REC_LAVORO Lavoro;
DIMENSIONI_PARATIA Dimensioni;

// DatiInit itself assigns none of the scalars from here to NumeroRisultatiVincoli, so these values
// hold until other code sets them.
std::int32_t AnalisiEseguita = 0;
std::int32_t LavoroModificato = 0;
double ScalaDisegno = 100.0;
double DimensioneSimboli = 20.0;
std::uint32_t ColoreSfondoTesti = ColoreRGB(255, 255, 255);
// Red goes in the low byte: (0, 160, 160) becomes 0x00A0A000.
std::uint32_t ColoreParatia = ColoreRGB(0, 160, 160);
std::int32_t CondizioniAllocate = 1;
std::int32_t NumeroRisultatiVincoli = 0;
std::array<cPoint2D, NUMERO_PUNTI_PARATIA> PuntiParatia;
Lista<cPoint3D> CoeffPsi;
cPolilinea ProfiloMonte;
cPolilinea ProfiloValle;

namespace {

// From this date-version the header has its 92-byte form.
constexpr std::int32_t kVersioneNuovaTestata = 20180302;
// From this date-version the stability results have a switch of their own.
constexpr std::int32_t kVersioneRisultatiStabilita = 20200511;

// With six texts of 32 bytes these sizes make up the stored 217 bytes: 19 + 6 + 6 * 32.
constexpr std::size_t kRiservato1Size = 19;
constexpr std::size_t kRiservato2Size = 6;

// The old header: 26 int32; the values at the positions not listed are dropped,
// and the stability switch and the spare fields keep what they held.
void ReadOldHeader(ZuReader& r, REC_LAVORO& l) {
  // All 104 / 4 = 26 values are read, the dropped ones too, so that the reader ends just past the
  // header.
  std::array<std::int32_t, REC_LAVORO::kOldStoredSize / 4> v{};
  for (auto& x : v) r.ReadInt32(x);
  l.falda = v[0];
  l.winklerNota = v[1];
  l.tipoProblema = v[2];
  l.risultati = v[3];
  l.risultatiArmature = v[4];
  l.nCordoli = v[6];
  l.nOperazioniFase = v[7];
  l.nNodi = v[8];
  l.nCondizioni = v[10];
  l.nCombinazioni = v[11];
  l.nErrori = v[12];
  l.nPuntoni = v[13];
  l.normativa = v[14];
  l.nCombinazioniBase = v[20];
  l.nFasi = v[21];
}

void ReadHeader(ZuReader& r, REC_LAVORO& l) {
  for (std::int32_t* f : {&l.falda, &l.winklerNota, &l.tipoProblema, &l.risultati,
                          &l.risultatiArmature, &l.nCordoli, &l.nOperazioniFase, &l.nNodi,
                          &l.nCondizioni, &l.nCombinazioni, &l.nErrori, &l.nPuntoni,
                          &l.normativa, &l.nCombinazioniBase, &l.nFasi,
                          &l.risultatiStabilita})
    r.ReadInt32(*f);
  // The 16 values above and these 7 make 23 * 4 = 92 bytes.
  for (auto& x : l.riservati) r.ReadInt32(x);
}

}  // namespace

void REC_LAVORO::SetDefaults() {
  for (std::int32_t* f : {&falda, &winklerNota, &tipoProblema, &risultati, &risultatiArmature,
                          &nCordoli, &nOperazioniFase, &nNodi, &nCondizioni, &nCombinazioni,
                          &nErrori, &nPuntoni, &nCombinazioniBase, &nFasi})
    *f = 0;
  // Set apart from the zeros above, as 0 is itself an edition: DM 88 with allowable stresses.
  normativa = NORMATIVA_NTC2018;
  riservati.fill(0);
}

int REC_LAVORO::IsNTC() const {
  return normativa == NORMATIVA_NTC2008 || normativa == NORMATIVA_NTC2018 ? 1 : 0;
}

void REC_LAVORO::Write(ZuWriter& w) const {
  for (std::int32_t f : {falda, winklerNota, tipoProblema, risultati, risultatiArmature,
                         nCordoli, nOperazioniFase, nNodi, nCondizioni, nCombinazioni, nErrori,
                         nPuntoni, normativa, nCombinazioniBase, nFasi, risultatiStabilita})
    w.WriteInt32(f);
  for (std::int32_t x : riservati) w.WriteInt32(x);
}

bool REC_LAVORO::Read(ZuReader& r, std::int32_t versione) {
  // Starts from the current header and not from a new one, because the old layout fills only some
  // of the fields and the others must keep their values.
  REC_LAVORO l = *this;
  if (versione < kVersioneNuovaTestata) {
    ReadOldHeader(r, l);
  } else {
    ReadHeader(r, l);
    // The 92-byte form has a word for this switch in any case, so it is read first to keep the
    // position and then replaced: with `risultati` at 1 it ends at 1, whatever was stored.
    if (versione < kVersioneRisultatiStabilita) l.risultatiStabilita = l.risultati;
  }
  if (!r.Ok()) return false;
  *this = l;
  return true;
}

void DATI_GENERALI::Write(ZuWriter& w) const {
  w.WriteText(riservato1, kRiservato1Size);
  w.WriteText(riservato2, kRiservato2Size);
  for (const std::string* t : {&progetto, &ditta, &comune, &progettista, &direttoreLavori, &impresa})
    w.WriteText(*t, kTestoSize);
}

bool DATI_GENERALI::Read(ZuReader& r) {
  // Every field comes from the file, so an empty record will do here where the header needs a copy
  // of itself.
  DATI_GENERALI d;
  r.ReadText(d.riservato1, kRiservato1Size);
  r.ReadText(d.riservato2, kRiservato2Size);
  for (std::string* t : {&d.progetto, &d.ditta, &d.comune, &d.progettista, &d.direttoreLavori,
                         &d.impresa})
    r.ReadText(*t, kTestoSize);
  if (!r.Ok()) return false;
  *this = std::move(d);
  return true;
}

void DIMENSIONI_PARATIA::Write(ZuWriter& w) const {
  for (double v : {altezzaFuoriTerra, infissione, altezzaTotale, infissioneTotale, lunghezza})
    w.WriteDouble(v);
}

bool DIMENSIONI_PARATIA::Read(ZuReader& r) {
  DIMENSIONI_PARATIA d;
  // The total height is taken as stored, not worked out again from its two parts (3 + 4 = 7 in the
  // defaults).
  for (double* v : {&d.altezzaFuoriTerra, &d.infissione, &d.altezzaTotale, &d.infissioneTotale,
                    &d.lunghezza})
    r.ReadDouble(*v);
  if (!r.Ok()) return false;
  *this = d;
  return true;
}

void DatiInit() {
  DatiGenerali = DATI_GENERALI();
  EstremoCuneoAttivo = cPoint2D();
  EstremoCuneoPassivo = cPoint2D();
  // A whole new record also zeroes the stability switch, which REC_LAVORO::SetDefaults would leave
  // alone.
  Lavoro = REC_LAVORO();
  Dimensioni = DIMENSIONI_PARATIA();
  Tipologia = TIPOLOGIA_PARATIA();
  TipiTiranti.Clear();
  FileTiranti.Clear();
  OpzioniAnalisi = OPZIONI_ANALISI();
  OpzioniAvanzate.SetDefaults();
  OpzioniIdrauliche.SetDefaults();
  // The method first: the materials' moduli read its cylinder-strength factor.
  MetodoVerifica.SetDefaults();
  Materiali.SetDefaults();
  Falda.SetDefaults();
  OpzioniArmature = OPZIONI_ARMATURE();
  Vincoli.Clear();
  Terreni.Clear();
  RisultatiPortanza.Clear();
  ArmaturaParatia = ARMATURA_PARATIA();
  RisultatiAnalisi.Clear();
  CoeffPsi.Clear();
  ProfiloMonte.Clear();
  ProfiloValle.Clear();
  Superfici.Clear();
  CarichiParatia.Clear();
  CarichiProfilo.Clear();
  CarichiFalda.Clear();
  PuntiParatia.fill(cPoint2D());
  VistaArmature.SetDefaults();
  OpzioniSLE.fill(OPZIONI_SLE());
  OpzioniPortanza.SetDefaults();
  TrattiParatia.Clear();
  CoeffTiranti.SetDefaults();
  CorrelazioneTiranti = CORRELAZIONE_TIRANTI();
  CoeffParziali.fill(COEFF_PARZIALI());
  ParametriSito = cQuakeTaba();
  OpzioniSisma.fill(OPZIONI_SISMA());
}

// The lists are emptied in the reverse of the order DatiInit clears them. Plain records such as
// `Lavoro` and `Tipologia` keep their last values.
void DatiExit() {
  TrattiParatia.Clear();
  CarichiFalda.Clear();
  CarichiProfilo.Clear();
  CarichiParatia.Clear();
  Superfici.Clear();
  ProfiloValle.Clear();
  ProfiloMonte.Clear();
  CoeffPsi.Clear();
  RisultatiPortanza.Clear();
  Terreni.Clear();
  Vincoli.Clear();
  FileTiranti.Clear();
  TipiTiranti.Clear();
}
