/*
 * Defines the global option records and moves them to and from a fixed binary layout. Each Read
 * takes the fields in the order its Write puts them, skipping the zero bytes written as padding,
 * so the two must be changed together. Reads work on a copy that replaces the record only on
 * success. The water table and the bearing-capacity options also take the file's date-version, to
 * read only the blocks that file holds. Apart from storage, the code judges the pile factors
 * against their ranges and gives out prices with unusable values turned to NaN.
 */
#include "model/Opzioni.h"

#include <cmath>
#include <limits>

#include "foundation/Zu_stream.h"
#include "model/CampiSezioni.h"

FALDA Falda;
OPZIONI_AVANZATE OpzioniAvanzate;
OPZIONI_IDRAULICHE OpzioniIdrauliche;
OPZIONI_PORTANZA OpzioniPortanza;
COEFF_PORTANZA CoeffPortanza;
OPZIONI_QUOTE_CARICHI OpzioniQuoteCarichi;
PREZZI Prezzi;

namespace {

// From this date-version the water table holds `riservatoF2` and its padding.
constexpr std::int32_t kVersioneFalda32 = 20150107;
// From these date-versions the bearing-capacity options are stored.
constexpr std::int32_t kVersionePortanzaInteri = 20190527;
constexpr std::int32_t kVersionePortanzaAliquota = 20210305;

// The pile resistance factors of the 2008/2018 technical code.
constexpr std::array<std::array<double, COEFF_PORTANZA::kColonne>, COEFF_PORTANZA::kRighe>
    kCoeffPortanzaNTC = {{
        {1.0, 1.0, 1.0, 1.45, 1.7, 1.6, 1.15, 1.35, 1.3},
        {1.0, 1.0, 1.0, 1.45, 1.45, 1.45, 1.15, 1.15, 1.15},
        {1.0, 1.0, 1.0, 1.45, 1.6, 1.55, 1.15, 1.3, 1.25},
        {1.0, 1.0, 1.0, 1.6, 1.6, 1.6, 1.25, 1.25, 1.25},
        {1.0, 1.6, 1.3, 0, 0, 0, 0, 0, 0},
    }};

// Reads into a copy of `rec` and keeps it only when every field was there.
template <class Rec, class Fields>
bool ReadInto(ZuReader& r, Rec& rec, Fields fields) {
  // Starting from the current record, not from a blank one, is what lets a field that an older
  // file lacks keep its value.
  Rec t = rec;
  fields(t);
  // Asked once, after all the fields, so this relies on the reader remembering an earlier failure.
  // On false the caller's record is untouched.
  if (!r.Ok()) return false;
  rec = t;
  return true;
}

}  // namespace

void FALDA::Write(ZuWriter& w) const {
  w.WriteDouble(profonditaMonte);
  w.WriteDouble(profonditaValle);
  w.WriteInt32(tipoFalda);
  w.WriteInt32(riservatoF1);
  w.WriteInt32(riservatoF2);
  // Brings the record to kStoredSize: two doubles and three int32 make 28 bytes, plus 4 is 32.
  w.WriteZeros(4);
}

bool FALDA::Read(ZuReader& r, std::int32_t versione) {
  return ReadInto(r, *this, [&](FALDA& f) {
    r.ReadDouble(f.profonditaMonte);
    r.ReadDouble(f.profonditaValle);
    r.ReadInt32(f.tipoFalda);
    r.ReadInt32(f.riservatoF1);
    // Leaves only the lambda: ReadInto still checks the reader and keeps the 24 bytes read so far.
    if (versione < kVersioneFalda32) return;
    r.ReadInt32(f.riservatoF2);
    r.Skip(4);
  });
}

void OPZIONI_AVANZATE::SetDefaultAnalisiNumerica() {
  // A default-constructed record supplies the values, so the member initialisers in the header
  // remain their only source.
  const OPZIONI_AVANZATE d;
  lunghezzaElemento = d.lunghezzaElemento;
  tolleranza = d.tolleranza;
  maxLoop = d.maxLoop;
  ampiezzaPasso = d.ampiezzaPasso;
  moltiplicatoreCarichi = d.moltiplicatoreCarichi;
}

void OPZIONI_AVANZATE::Write(ZuWriter& w) const {
  w.WriteDouble(lunghezzaElemento);
  w.WriteDouble(tolleranza);
  w.WriteInt32(maxLoop);
  w.WriteInt32(passoCostante);
  w.WriteDouble(ampiezzaPasso);
  w.WriteDouble(moltiplicatoreCarichi);
  w.WriteInt32(riduzioneMolle);
  // Pads 44 bytes to 48, so the next double starts on a multiple of 8; the last padding brings 60
  // to 64.
  w.WriteZeros(4);
  w.WriteDouble(fattoreRiduzione);
  w.WriteInt32(moduloReazione);
  w.WriteZeros(4);
}

bool OPZIONI_AVANZATE::Read(ZuReader& r) {
  return ReadInto(r, *this, [&](OPZIONI_AVANZATE& o) {
    r.ReadDouble(o.lunghezzaElemento);
    r.ReadDouble(o.tolleranza);
    r.ReadInt32(o.maxLoop);
    r.ReadInt32(o.passoCostante);
    r.ReadDouble(o.ampiezzaPasso);
    r.ReadDouble(o.moltiplicatoreCarichi);
    r.ReadInt32(o.riduzioneMolle);
    r.Skip(4);
    r.ReadDouble(o.fattoreRiduzione);
    r.ReadInt32(o.moduloReazione);
    r.Skip(4);
  });
}

void OPZIONI_IDRAULICHE::Write(ZuWriter& w) const {
  w.WriteInt32(verificheIdrauliche);
  w.WriteZeros(4);
  w.WriteDouble(fsSifonamento);
  w.WriteDouble(fsSollevamento);
  w.WriteInt32(carichiPermanentiValle);
  // The reserved bytes are written back as they were read, so opening and saving a file preserves
  // them. They close the record at 28 + 20 = 48 bytes.
  w.WriteBytes(riservatoI.data(), riservatoI.size());
}

bool OPZIONI_IDRAULICHE::Read(ZuReader& r) {
  return ReadInto(r, *this, [&](OPZIONI_IDRAULICHE& o) {
    r.ReadInt32(o.verificheIdrauliche);
    r.Skip(4);
    r.ReadDouble(o.fsSifonamento);
    r.ReadDouble(o.fsSollevamento);
    r.ReadInt32(o.carichiPermanentiValle);
    r.ReadBytes(o.riservatoI.data(), o.riservatoI.size());
  });
}

// Both blocks are written whatever version the data came from; 16 + 8 = 24 bytes, with no padding.
void OPZIONI_PORTANZA::Write(ZuWriter& w) const {
  for (std::int32_t v : {metodo, modalitaEsecutiva, tipoPortanza, correzioneAttrito})
    w.WriteInt32(v);
  w.WriteDouble(aliquotaPunta);
}

bool OPZIONI_PORTANZA::Read(ZuReader& r, std::int32_t versione) {
  return ReadInto(r, *this, [&](OPZIONI_PORTANZA& o) {
    // The two tests are independent: version 20200101 reads the four integers and keeps
    // aliquotaPunta, while one before 20190527 reads nothing and still succeeds if the reader is
    // in order.
    if (versione >= kVersionePortanzaInteri)
      for (std::int32_t* v : {&o.metodo, &o.modalitaEsecutiva, &o.tipoPortanza,
                              &o.correzioneAttrito})
        r.ReadInt32(*v);
    if (versione >= kVersionePortanzaAliquota) r.ReadDouble(o.aliquotaPunta);
  });
}

// Within rows 0 to 3 the column is three times the R index plus the pile type, both from 0: R2 for
// bored piles is column 3 + 1 = 4, which in row 0 gives 1.7.
void COEFF_PORTANZA::SetDefaults() { coeff = kCoeffPortanzaNTC; }

bool COEFF_PORTANZA::Validi() const {
  constexpr Intervallo kNonMostrati{0, limiti::kFattoreSicurezza.massimo};
  for (std::size_t r = 0; r < kRighe; ++r) {
    // Rows 2 to 4 get the range that starts at 0, without which the six unused zeros of row 4
    // could not be told from factors out of range.
    const Intervallo& intervallo = r < kRigheMostrate ? limiti::kFattoreSicurezza : kNonMostrati;
    for (double v : coeff[r])
      if (!intervallo.Contiene(v)) return false;
  }
  return true;
}

void COEFF_PORTANZA::Write(ZuWriter& w) const {
  for (const auto& riga : coeff)
    for (double v : riga) w.WriteDouble(v);
}

bool COEFF_PORTANZA::Read(ZuReader& r) {
  return ReadInto(r, *this, [&](COEFF_PORTANZA& c) {
    for (auto& riga : c.coeff)
      for (double& v : riga) r.ReadDouble(v);
  });
}

void OPZIONI_QUOTE_CARICHI::Write(ZuWriter& w) const {
  w.WriteDouble(snapCarichi);
  w.WriteInt32(snapCarichiAttivo);
  w.WriteZeros(4);
  // The loops fix the stored order by the order of their lists, and Read repeats the same lists
  // with pointers. A field added or moved in one list alone would shift every value after it.
  for (double v : {riferimentoConcentratiParatia, riferimentoDistribuitiParatia,
                   riferimentoConcentratiProfilo, riferimentoDistribuitiProfilo})
    w.WriteDouble(v);
  for (std::int32_t v : {scalaAutomaticaParatia, scalaAutomaticaProfilo, quotaCarichiInput,
                         riservatoQ})
    w.WriteInt32(v);
}

bool OPZIONI_QUOTE_CARICHI::Read(ZuReader& r) {
  return ReadInto(r, *this, [&](OPZIONI_QUOTE_CARICHI& o) {
    r.ReadDouble(o.snapCarichi);
    r.ReadInt32(o.snapCarichiAttivo);
    r.Skip(4);
    // The pointers aim into the copy, not into this record, so a read that fails halfway changes
    // nothing here.
    for (double* v : {&o.riferimentoConcentratiParatia, &o.riferimentoDistribuitiParatia,
                      &o.riferimentoConcentratiProfilo, &o.riferimentoDistribuitiProfilo})
      r.ReadDouble(*v);
    for (std::int32_t* v : {&o.scalaAutomaticaParatia, &o.scalaAutomaticaProfilo,
                            &o.quotaCarichiInput, &o.riservatoQ})
      r.ReadInt32(*v);
  });
}

void PREZZI::Write(ZuWriter& w) const {
  for (double v : {prezzoCls, prezzoTondini, riservatoP, prezzoScavo, prezzoPerforazione,
                   prezzoMalta, prezzoGuainaTrefoli, prezzoPerforazioneTiranti,
                   prezzoTiranteMetro})
    w.WriteDouble(v);
  w.WriteInt32(usaPrezzoTiranteMetro);
  w.WriteZeros(4);
  // Kept out of the loop above because it is stored after the switch and its padding: 72 + 4 + 4 +
  // 8 = 88 bytes.
  w.WriteDouble(prezzoProfilato);
}

bool PREZZI::Read(ZuReader& r) {
  return ReadInto(r, *this, [&](PREZZI& p) {
    for (double* v : {&p.prezzoCls, &p.prezzoTondini, &p.riservatoP, &p.prezzoScavo,
                      &p.prezzoPerforazione, &p.prezzoMalta, &p.prezzoGuainaTrefoli,
                      &p.prezzoPerforazioneTiranti, &p.prezzoTiranteMetro})
      r.ReadDouble(*v);
    r.ReadInt32(p.usaPrezzoTiranteMetro);
    r.Skip(4);
    r.ReadDouble(p.prezzoProfilato);
  });
}

PREZZI PrezziValidi() {
  // Works on a copy, so the global prices keep what the file or the user gave, including the
  // values refused here.
  PREZZI p = Prezzi;
  // The condition is a negated acceptance, so a NaN, an infinity and a negative price all end as
  // NaN, while 0 is kept as a price. The reserved value riservatoP is not judged.
  for (double* v : {&p.prezzoCls, &p.prezzoTondini, &p.prezzoScavo, &p.prezzoPerforazione, &p.prezzoMalta,
                    &p.prezzoGuainaTrefoli, &p.prezzoPerforazioneTiranti, &p.prezzoTiranteMetro, &p.prezzoProfilato})
    if (!(std::isfinite(*v) && *v >= 0)) *v = std::numeric_limits<double>::quiet_NaN();
  // A switch no window sets chose no way to price the anchors: they take
  // the price per metre, which is then none.
  if (p.usaPrezzoTiranteMetro != 0 && p.usaPrezzoTiranteMetro != 1) {
    // Runs after the loop and drops even a good price per metre: a switch of 2 with 43.9 comes out
    // as 1 with NaN.
    p.usaPrezzoTiranteMetro = 1;
    p.prezzoTiranteMetro = std::numeric_limits<double>::quiet_NaN();
  }
  return p;
}
