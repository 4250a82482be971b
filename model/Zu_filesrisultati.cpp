#include "model/Zu_filesrisultati.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/DiagrammiCarichi.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/LettureRisultati.h"
#include "model/U_gestionefasi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "model/Vincolo.h"

std::int32_t OpzLetturaRisultati = 1;
std::int32_t OpzLetturaGrafica = 1;
std::int32_t OpzLetturaArmature = 1;
OPZIONI_PROGRAMMA OpzioniProgramma;

namespace {

// Date-versions at which the stored results changed form.
constexpr std::int32_t kVersioneGriglia = 20180309;  // circle grid; reinforcement of 248 bytes
constexpr std::int32_t kVersioneCorpoRigidoRisultati = 20180404;
constexpr std::int32_t kVersionePortanza = 20190527;
constexpr std::int32_t kVersioneFlagCordoli = 20190725;
constexpr std::int32_t kVersioneVerifiche = 20200508;  // section and capping-beam checks at full size
constexpr std::int32_t kVersioneDueTabelle = 20200511;

constexpr std::size_t kVerificaSezione = 232;
constexpr std::size_t kVerificaSezioneVecchia = 216;
constexpr std::size_t kArmaturaVecchia = 224;

// Every step stores at least its pressure block (int32 and four empty
// lists) and its shortest rigid-body record, so a step count beyond the
// bytes left over that size cannot be genuine; the hard cap keeps a large
// damaged file from asking for millions of step records.
constexpr std::size_t kMinimoPasso = 4 + 4 * 4 + CORPO_RIGIDO::kStoredSizeVecchio;
constexpr std::int32_t kMaxPassi = 100000;
// The stability grid size is 1 to 100.
constexpr std::int32_t kMaxMaglia = 100;
// The shortest stored circle: its doubles, centre and two empty counts.
constexpr std::size_t kMinimoCerchio = 4 * 8 + 16 + 4 + 4;

// What follows the results when the stem's stored checks no longer fit the
// model (VerificheMuro.h): a tag, the length of the rest, the basis the
// checks were computed for and the stem's error entries as stored; with
// nothing after the length when the basis is unknown. Readers of older
// releases stop before it.
constexpr char kCodaMuro[8] = {'Q', 'O', 'R', 'M', 'U', 'R', 'O', '1'};

std::string MsgBaseMuroIllegibile() {
  return InLingua(
      "Il file non dice in modo leggibile per quali armature e materiali sono state calcolate le verifiche delle "
      "sezioni del muro: queste risultano non calcolate. Gli altri risultati sono stati letti; per verificare il "
      "muro rieseguire l'analisi.",
      "The file does not say readably which bars and materials the stem's section checks were computed for: they "
      "read as not computed. The other results were read; run the analysis again to check the stem.");
}

// What follows the results, and the stem's tail if any, when piles' bearing
// records are stored: a tag, the length of the rest, then the factors the
// bearing was made with and is shown with (COEFF_PORTANZA, CORRELAZIONE_PALI),
// which the project keeps nowhere else; a later release may lengthen the
// rest. Readers of older releases stop before it: on a stem wall with stored
// checks the stem's tail, the one thing they look for after the errors, is
// then always written first.
constexpr char kCodaPali[8] = {'Q', 'O', 'R', 'P', 'O', 'R', 'T', '1'};
constexpr std::size_t kFattoriPali = COEFF_PORTANZA::kStoredSize + CORRELAZIONE_PALI::kStoredSize;

struct FattoriPali {
  COEFF_PORTANZA coeff;
  CORRELAZIONE_PALI correlazione;
};

std::string MsgFattoriPaliIllegibili() {
  return InLingua(
      "I coefficienti dei pali con cui è stata calcolata la portanza non sono leggibili nel file: sono stati presi "
      "quelli di normativa. Gli altri risultati sono stati letti; per una portanza calcolata con i coefficienti "
      "mostrati rieseguire l'analisi.",
      "The pile factors the bearing capacity was computed with cannot be read from the file: the code's factors "
      "were taken. The other results were read; run the analysis again for a bearing capacity computed with the "
      "factors shown.");
}

// Whether what `r` has left opens with the factors' tag.
bool ApreCodaPali(ZuReader r) {
  std::array<char, sizeof kCodaPali> tag{};
  return r.ReadBytes(tag.data(), tag.size()) && std::equal(tag.begin(), tag.end(), kCodaPali);
}

void ScriviCodaPali(ZuWriter& w) {
  w.WriteBytes(kCodaPali, sizeof kCodaPali);
  w.WriteInt32(std::int32_t(kFattoriPali));
  CoeffPortanza.Write(w);
  CorrelazionePali.Write(w);
}

// The tag, a length the bytes left hold and that holds the factors, and in
// that many bytes the factors, then whatever a later release added.
bool CodaPaliIntera(ZuReader& r, FattoriPali& f) {
  std::int32_t n = 0;
  if (!ApreCodaPali(r) || !r.Skip(sizeof kCodaPali) || !r.ReadCount(n, 1) || std::size_t(n) < kFattoriPali)
    return false;
  return f.coeff.Read(r) && f.correlazione.Read(r) && r.Skip(std::size_t(n) - kFattoriPali);
}

const char* const kMessaggioPortanza =
    "E' stato modificato il calcolo della portanza della paratia. Rieseguire l'analisi.";

// The stored steps whose own kind lies outside the table of kinds, one line
// each; empty when there are none. They stay as the file holds them: no
// check judges such a step (PassoSenzaTipo), and the user is told which.
std::string TestoTipiPassiFuori() {
  const bool fasi = IsAnalisiFasi();
  const Intervallo& tipi = limiti::kTipoPasso;
  const std::string campo = InLingua(" - tipo: ", " - kind: ");
  const std::string nome = fasi ? InLingua("Fase n° ", "Stage n° ") : InLingua("Combinazione n° ", "Combination n° ");
  std::string righe;
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    const std::int32_t t = PassiAnalisi[k].Tipo;
    if (tipi.Contiene(t)) continue;
    for (const std::string& pezzo : {std::string("\n"), nome, std::to_string(k + 1), campo, std::to_string(t),
                                     std::string(" ("), std::to_string(std::int64_t(tipi.Minimo())), std::string(" - "),
                                     std::to_string(std::int64_t(tipi.Massimo())), std::string(")")})
      righe += pezzo;
  }
  if (righe.empty()) return {};
  return InLingua("Passi dei risultati di tipo fuori dai limiti, tenuti come il file li ha: nessuna verifica li "
                  "giudica.",
                  "Result steps of a kind outside the limits, kept as the file holds them: no check judges them.") +
         righe;
}


// Stored forms of the per-step records that the model's queries read.
void Scrivi(ZuWriter& w, const MOLLA_PASSO& m) {
  for (double v : {m.Motore0, m.Quota, m.Pressione}) w.WriteDouble(v);
  w.WriteInt32(m.Plasticizzata);
  w.WriteZeros(4);
  w.WriteDouble(m.ReazioneMonte);
  w.WriteDouble(m.ReazioneValle);
}
bool LeggiElemento(ZuReader& r, MOLLA_PASSO& m) {
  for (double* v : {&m.Motore0, &m.Quota, &m.Pressione}) r.ReadDouble(*v);
  r.ReadInt32(m.Plasticizzata);
  r.Skip(4);
  r.ReadDouble(m.ReazioneMonte);
  return r.ReadDouble(m.ReazioneValle);
}
constexpr std::size_t Dimensione(const MOLLA_PASSO*) { return 48; }

void Scrivi(ZuWriter& w, const REAZIONE_VINCOLO& v) {
  for (double x : {v.R, v.M, v.U}) w.WriteDouble(x);
  w.WriteInt32(v.Attivo);
  w.WriteInt32(v.Riservato);
}
bool LeggiElemento(ZuReader& r, REAZIONE_VINCOLO& v) {
  for (double* x : {&v.R, &v.M, &v.U}) r.ReadDouble(*x);
  r.ReadInt32(v.Attivo);
  return r.ReadInt32(v.Riservato);
}
constexpr std::size_t Dimensione(const REAZIONE_VINCOLO*) { return 32; }

// The 29 doubles of a section check in stored order, the step index standing
// in for the nineteenth.
template <class V, class D = std::conditional_t<std::is_const_v<V>, const double*, double*>>
std::array<D, 28> DoppiVerifica(V& v) {
  return {&v.SigmaF,    &v.SigmaF2,   &v.SigmaStaffe, &v.SigmaC,      &v.Tau,
          &v.Utilizzo,  &v.FsFlessione, &v.Mu,        &v.Nu,          &v.VRd,
          &v.FsTaglio,  &v.Vcd,       &v.Vwd,         &v.VRcd,        &v.VRsd,
          &v.riservato15, &v.RapportoFlessione, &v.RapportoTaglio, &v.RapportoC,
          &v.RapportoTau, &v.RapportoF, &v.RapportoF2, &v.RapportoStaffe,
          &v.AreaFaccia2, &v.AreaFaccia1, &v.riservato26, &v.CotTheta, &v.riservato28};
}
constexpr std::size_t kDoppiPrimaDelPasso = 18;

void Scrivi(ZuWriter& w, const VERIFICA_SEZIONE& v) {
  const auto d = DoppiVerifica(v);
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i == kDoppiPrimaDelPasso) {
      w.WriteInt32(v.Passo);
      w.WriteInt32(v.riservatoPasso);
    }
    w.WriteDouble(*d[i]);
  }
}
bool LeggiElemento(ZuReader& r, VERIFICA_SEZIONE& v) {
  const auto d = DoppiVerifica(v);
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i == kDoppiPrimaDelPasso) {
      r.ReadInt32(v.Passo);
      r.ReadInt32(v.riservatoPasso);
    }
    r.ReadDouble(*d[i]);
  }
  return r.Ok();
}
constexpr std::size_t Dimensione(const VERIFICA_SEZIONE*) { return kVerificaSezione; }

// Records of a fixed size that carry their own stored form: the raw records
// and the crack widths.
template <class T>
concept RecordProprio = requires { StoredSize(std::type_identity<T>{}); };

template <RecordProprio T>
void Scrivi(ZuWriter& w, const T& x) {
  WriteItem(w, x);
}
template <RecordProprio T>
bool LeggiElemento(ZuReader& r, T& x) {
  return ReadItem(r, x);
}
template <RecordProprio T>
constexpr std::size_t Dimensione(const T*) {
  return StoredSize(std::type_identity<T>{});
}

template <class T>
constexpr std::size_t DimensioneDi = Dimensione(static_cast<const T*>(nullptr));

// True when `n` items of `size` bytes can still be in the reader.
bool Entrano(const ZuReader& r, std::int64_t n, std::size_t size) {
  return n >= 0 && std::uint64_t(n) <= r.Left() / std::max<std::size_t>(size, 1);
}

// Reads n items of at least `size` stored bytes each with `leggi` into a
// fresh vector, after checking that they can be there.
template <class T, class F>
bool LeggiVettore(ZuReader& r, std::int64_t n, std::size_t size, std::vector<T>& out, F leggi) {
  if (!Entrano(r, n, size)) {
    r.Fail();
    return false;
  }
  std::vector<T> v(static_cast<std::size_t>(n));
  for (T& item : v)
    if (!leggi(item) || !r.Ok()) {
      r.Fail();
      return false;
    }
  out.swap(v);
  return true;
}

// Reads n records that are nothing but doubles, stored in member order with
// no gap, in one piece: the nodes' records are most of a results file, and
// field by field they cost several times a copy. The file is little-endian,
// as the machine (Zu_stream.cpp).
template <class T>
bool LeggiDoppi(ZuReader& r, std::int64_t n, std::vector<T>& out) {
  static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T> && sizeof(T) % sizeof(double) == 0);
  if (!Entrano(r, n, sizeof(T))) {
    r.Fail();
    return false;
  }
  std::vector<T> v(static_cast<std::size_t>(n));
  if (!r.ReadBytes(v.data(), v.size() * sizeof(T))) return false;
  out.swap(v);
  return true;
}
static_assert(sizeof(SOLLECITAZIONI_NODO) == 4 * sizeof(double) && offsetof(SOLLECITAZIONI_NODO, Y) == 0 &&
              offsetof(SOLLECITAZIONI_NODO, M) == 8 && offsetof(SOLLECITAZIONI_NODO, T) == 16 &&
              offsetof(SOLLECITAZIONI_NODO, N) == 24);
static_assert(sizeof(SPOSTAMENTI_NODO) == 3 * sizeof(double) && offsetof(SPOSTAMENTI_NODO, U) == 0 &&
              offsetof(SPOSTAMENTI_NODO, V) == 8 && offsetof(SPOSTAMENTI_NODO, Rotazione) == 16);

// A record of which an older file holds only the first `letti` bytes: read
// as the current record padded with zeros.
template <class T>
bool LeggiCorto(ZuReader& r, T& x, std::size_t letti) {
  std::vector<std::uint8_t> immagine(DimensioneDi<T>, 0);
  if (!r.ReadBytes(immagine.data(), std::min(letti, immagine.size()))) return false;
  ZuReader breve(immagine.data(), immagine.size());
  return LeggiElemento(breve, x);
}

template <class T>
bool LeggiRecord(ZuReader& r, std::int64_t n, std::vector<T>& out,
                 std::size_t letti = DimensioneDi<T>) {
  return LeggiVettore(r, n, letti, out, [&](T& x) { return LeggiCorto(r, x, letti); });
}

template <class T>
const T& Oppure(const std::vector<T>& v, std::size_t i) {
  static const T vuoto{};
  return i < v.size() ? v[i] : vuoto;
}

std::int32_t NonNegativo(std::int32_t n) { return std::max(n, 0); }

// Everything the reader fills before it is made the model's.
struct Letti {
  ArchivioRisultati archivio;
  bool portanzaVecchia = false;
  // Section records of an older form, without their cot θ.
  bool verificheCorte = false;
  ARMATURA_PARATIA armatura;
  std::vector<FERRO_MURO> ferri;
  std::vector<cFilePuntoni> puntoni;
  std::vector<REC_ERRORE> errori;
  // What the stem's checks were computed for, when the file says.
  std::optional<BASE_VERIFICHE_MURO> baseMuro;
  std::vector<REC_ERRORE> erroriMuro;
  // Something follows the errors that is no whole tail.
  bool codaMuroIllegibile = false;
  // The piles' factors of their tail, when whole and such as the code
  // window holds.
  std::optional<FattoriPali> fattoriPali;
  // Something follows the results that is no whole tail of such factors, or
  // may have held one (a stem's tail that is not whole).
  bool codaPaliIllegibile = false;
  // ... and it opens with the factors' tag: a damaged tail, not blocks read
  // out of step.
  bool codaPaliGuasta = false;
  // The bytes left where the factors' tail begins, or would.
  std::size_t restoPrimaDeiPali = 0;
};

// Present with reinforcement results, except on a wall with a stem wall on
// top and no anchor rows, whose capping beams are not checked.
bool CordoliMemorizzati() { return Lavoro.risultatiArmature && FindTiranteCordolo(-1) != -1; }

class Lettore {
 public:
  // `idraulica`: whether the section holds the hydraulic records, as the
  // project header's water switch says when not given.
  Lettore(ZuReader& r, std::int32_t versione, bool idraulica = Lavoro.falda != 0)
      : r_(r), versione_(versione), idraulica_(idraulica) {}

  bool LeggiTutto(Letti& l);
  // Blocks 1 to 9 only: as far as the stem's bars.
  bool LeggiFinoAiFerri(Letti& l);

 private:
  std::int32_t NumeroPassi() const { return a_->intestazione.NumeroPassi; }
  std::size_t Passi() const { return std::size_t(NumeroPassi()); }
  std::int32_t Punti() const { return a_->intestazione.NumeroPuntiPressione; }

  bool Intestazione();
  bool Portanza();
  bool Pressioni();
  bool CorpoRigido();
  bool Steps();
  bool Cerchio(CERCHIO_CRITICO& c) { return c.Read(r_, versione_); }
  bool Cerchi();
  bool Griglia();
  bool Armatura();
  bool Diagrammi();
  bool Tiranti();
  bool Puntoni();
  bool Nodi();
  bool NodiPasso(std::size_t s);
  bool Idraulica();
  bool Verifiche();
  bool VerificheSezione();
  bool Inviluppi(std::vector<VERIFICA_SEZIONE>& slu, std::vector<VERIFICA_SEZIONE>& sle,
                 std::size_t size);
  bool Fessurazione();
  bool Reazioni();
  bool Modello();
  bool Cordoli();
  bool Errori();
  bool CodaMuro();
  bool CodaMuroIntera(ZuReader& r);
  bool CodaPali();

  ZuReader& r_;
  std::int32_t versione_;
  bool idraulica_;
  Letti* l_ = nullptr;
  ArchivioAnalisi* a_ = nullptr;
  ArchivioVerifiche* v_ = nullptr;
};

bool Lettore::LeggiTutto(Letti& l) {
  return LeggiFinoAiFerri(l) && Diagrammi() && Tiranti() && Puntoni() && Nodi() && Idraulica() && Verifiche() &&
         Reazioni() && Modello() && Cordoli() && Errori() && CodaMuro() && CodaPali();
}

bool Lettore::LeggiFinoAiFerri(Letti& l) {
  l_ = &l;
  a_ = &l.archivio.analisi;
  v_ = &l.archivio.verifiche;
  return Intestazione() && Portanza() && Pressioni() && CorpoRigido() && Steps() && Cerchi() && Griglia() &&
         Armatura();
}

bool Lettore::Intestazione() {
  if (!a_->intestazione.Read(r_, Lavoro.nNodi)) return false;
  const std::int32_t s = NumeroPassi();
  if (s > kMaxPassi || !Entrano(r_, s, kMinimoPasso)) r_.Fail();
  return r_.Ok();
}

bool Lettore::Portanza() {
  if (versione_ >= kVersionePortanza) return a_->portanza.Read(r_);
  // Older files kept one value per step, the tip and design capacity alike.
  r_.Skip(4);
  Lista<double> valori;
  if (!valori.Read(r_)) return false;
  a_->portanza.SetCount(valori.Count());
  for (std::int32_t i = 0; i < valori.Count(); ++i) {
    const double v = valori[i];
    a_->portanza[i].punta = cPoint2D(v, v);
    a_->portanza[i].progetto = cPoint2D(v, v);
  }
  l_->portanzaVecchia = true;
  return true;
}

bool Lettore::Pressioni() {
  return LeggiVettore(r_, NumeroPassi(), kMinimoPasso, a_->pressioniPassi,
                      [&](PRESSIONI_PASSO& p) {
                        r_.ReadInt32(p.PrimoPuntoValle);
                        for (Lista<double>* d : {&p.AttivaMonte, &p.AttivaValle, &p.PassivaMonte,
                                                 &p.PassivaValle})
                          if (!d->Read(r_)) return false;
                        return true;
                      });
}

bool Lettore::CorpoRigido() {
  if (versione_ >= kVersioneCorpoRigidoRisultati) return LeggiRecord(r_, NumeroPassi(), a_->corpoRigido);
  if (!LeggiRecord(r_, NumeroPassi(), a_->corpoRigido, CORPO_RIGIDO::kStoredSizeVecchio))
    return false;
  for (CORPO_RIGIDO& c : a_->corpoRigido) {
    c.S = c.SVecchia;
    c.R = c.RVecchia;
  }
  return true;
}

bool Lettore::Steps() {
  return LeggiVettore(r_, NumeroPassi(), 1, a_->passi,
                      [&](PASSO_ANALISI& p) { return p.Read(r_, versione_); });
}

bool Lettore::Cerchi() {
  const auto leggi = [&](CERCHIO_CRITICO& c) { return Cerchio(c); };
  if (!LeggiVettore(r_, NumeroPassi(), kMinimoCerchio, a_->stabilita.cerchiCritici[0], leggi)) return false;
  if (versione_ >= kVersioneDueTabelle)
    return LeggiVettore(r_, NumeroPassi(), kMinimoCerchio, a_->stabilita.cerchiCritici[1], leggi);
  // Older files held one table: the second is its copy.
  a_->stabilita.cerchiCritici[1] = a_->stabilita.cerchiCritici[0];
  return true;
}

bool Lettore::Griglia() {
  if (versione_ < kVersioneGriglia || r_.Int32() != 1) return r_.Ok();
  const std::int32_t g = OpzioniAnalisi.puntiMaglia;
  if (g < 0 || g > kMaxMaglia) {
    r_.Fail();
    return false;
  }
  const std::int64_t perPasso = 3 * std::int64_t(g) * g;
  const std::size_t minimo = std::size_t(perPasso) * kMinimoCerchio;
  return LeggiVettore(r_, NumeroPassi(), std::max<std::size_t>(minimo, 1), a_->stabilita.griglia,
                      [&](std::vector<CERCHIO_CRITICO>& cerchi) {
                        return LeggiVettore(r_, perPasso, kMinimoCerchio, cerchi,
                                            [&](CERCHIO_CRITICO& c) { return Cerchio(c); });
                      });
}

bool Lettore::Armatura() {
  if (versione_ >= kVersioneGriglia) {
    if (!l_->armatura.Read(r_)) return false;
  } else {
    // The older record is the current one cut short: read it padded with zeros.
    std::array<std::uint8_t, ARMATURA_PARATIA::kStoredSize> immagine{};
    if (!r_.ReadBytes(immagine.data(), kArmaturaVecchia)) return false;
    ZuReader breve(immagine.data(), immagine.size());
    if (!l_->armatura.Read(breve)) {
      r_.Fail();
      return false;
    }
  }
  return LeggiVettore(r_, l_->armatura.nFerriMuro, FERRO_MURO::kStoredSize, l_->ferri,
                      [&](FERRO_MURO& f) { return ReadItem(r_, f); });
}

bool Lettore::Diagrammi() {
  const std::int64_t m = Punti();
  const std::size_t perPasso = std::size_t(3 * m + 3) * 16;
  return LeggiVettore(r_, NumeroPassi(), perPasso, a_->diagrammiPressione,
                      [&](std::array<LPointR, 3>& d) {
                        for (std::size_t k = 0; k < 3; ++k) {
                          d[k] = LPointR(std::int32_t(m + (k == 2 ? 3 : 0)));
                          for (std::int32_t i = 0; i < d[k].Count(); ++i) ReadItem(r_, d[k][i]);
                        }
                        return r_.Ok();
                      });
}

bool Lettore::Tiranti() {
  std::int32_t fila = 0;
  return LeggiVettore(r_, FileTiranti.Count(), 4 + 7 * 8 + 8 * 4, a_->tiranti,
                      [&](RISULTATI_TIRANTE& t) {
                        t.fila = fila++;
                        return t.Read(r_, versione_);
                      });
}

bool Lettore::Puntoni() {
  l_->puntoni = FilePuntoni;
  for (cFilePuntoni& p : l_->puntoni)
    if (!p.ReadRisultati(r_, NumeroPassi())) return false;
  return true;
}

bool Lettore::Nodi() {
  const std::size_t s = Passi();
  a_->sollecitazioni.resize(s);
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA) {
    a_->pressioni.resize(s);
    a_->spostamenti.resize(s);
    a_->carichi.resize(s);
  }
  for (std::size_t i = 0; i < s; ++i)
    if (!NodiPasso(i)) return false;
  return true;
}

bool Lettore::NodiPasso(std::size_t s) {
  const PASSO_ANALISI& p = a_->passi[s];
  if (!LeggiDoppi(r_, p.NumeroNodi, a_->sollecitazioni[s])) return false;
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA) return true;
  return LeggiRecord(r_, p.NumeroPressioni, a_->pressioni[s]) &&
         LeggiDoppi(r_, Lavoro.nNodi, a_->spostamenti[s]) &&
         (p.NumeroCarichi <= 0 || LeggiRecord(r_, p.NumeroCarichi, a_->carichi[s]));
}

bool Lettore::Idraulica() {
  return !idraulica_ || LeggiRecord(r_, NumeroPassi(), a_->idraulica);
}

bool Lettore::Verifiche() {
  if (!Lavoro.risultatiArmature) return true;
  return VerificheSezione() && Fessurazione();
}

// The section checks of every step and, with several steps, the limit-state
// and the service envelopes over the model's nodes.
bool Lettore::VerificheSezione() {
  const std::size_t size = versione_ >= kVersioneVerifiche ? kVerificaSezione : kVerificaSezioneVecchia;
  const std::size_t s = Passi();
  l_->verificheCorte = size < kVerificaSezione && s > 0;
  v_->sezioni.resize(s > 1 ? s + 2 : s);
  for (std::size_t i = 0; i < s; ++i)
    if (!LeggiRecord(r_, a_->passi[i].NumeroNodi, v_->sezioni[i], size)) return false;
  return s <= 1 || Inviluppi(v_->sezioni[s], v_->sezioni[s + 1], size);
}

// The two envelopes are stored node by node: a node's limit-state record,
// then its service record.
bool Lettore::Inviluppi(std::vector<VERIFICA_SEZIONE>& slu, std::vector<VERIFICA_SEZIONE>& sle,
                        std::size_t size) {
  const std::int32_t n = Lavoro.nNodi;
  if (!Entrano(r_, 2 * std::int64_t(n), size)) {
    r_.Fail();
    return false;
  }
  slu.assign(std::size_t(n), VERIFICA_SEZIONE());
  sle.assign(std::size_t(n), VERIFICA_SEZIONE());
  for (std::size_t i = 0; i < std::size_t(n); ++i)
    if (!LeggiCorto(r_, slu[i], size) || !LeggiCorto(r_, sle[i], size)) {
      r_.Fail();
      return false;
    }
  return true;
}

bool Lettore::Fessurazione() {
  if (r_.Int32() != 1) return r_.Ok();
  const std::size_t s = Passi();
  v_->dettaglioFessurazione.resize(s);
  v_->fessurazione.resize(s);
  auto leggiDettaglio = [&](DATI_FESSURAZIONE& d) { return ReadItem(r_, d); };
  for (std::size_t i = 0; i < s; ++i)
    if (!LeggiVettore(r_, a_->passi[i].NumeroNodi, kDimensioneMinimaDatiFessurazione, v_->dettaglioFessurazione[i],
                      leggiDettaglio))
      return false;
  for (std::size_t i = 0; i < s; ++i)
    if (!LeggiRecord(r_, a_->passi[i].NumeroNodi, v_->fessurazione[i])) return false;
  return true;
}

bool Lettore::Reazioni() {
  const std::size_t perVincolo = std::max<std::size_t>(Passi() * 32, 1);
  return LeggiVettore(r_, Vincoli.Count(), perVincolo, a_->vincoli,
                      [&](std::vector<REAZIONE_VINCOLO>& v) {
                        return LeggiRecord(r_, NumeroPassi(), v);
                      });
}

bool Lettore::Modello() {
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA) return true;
  const std::size_t s = Passi();
  a_->nodiPassi.resize(s);
  a_->modelloPassi.resize(s);
  for (std::size_t i = 0; i < s; ++i) {
    if (!a_->nodiPassi[i].Read(r_) || !a_->modelloPassi[i].Read(r_)) return false;
  }
  return true;
}

bool Lettore::Cordoli() {
  if (!CordoliMemorizzati()) return true;
  if (versione_ >= kVersioneFlagCordoli && r_.Int32() != 1) return r_.Ok();
  if (Lavoro.nCordoli > NUMERO_CORDOLI) {
    r_.Fail();
    return false;
  }
  const std::size_t size = versione_ >= kVersioneVerifiche ? ARMATURA_CORDOLO::kStoredSize
                                                           : ARMATURA_CORDOLO::kStoredSizeVecchio;
  return LeggiRecord(r_, Lavoro.nCordoli, v_->cordoli, size);
}

bool Lettore::Errori() {
  if (Lavoro.nErrori > kMaxErrori) {
    r_.Fail();
    return false;
  }
  return LeggiVettore(r_, Lavoro.nErrori, StoredSize(std::type_identity<REC_ERRORE>{}), l_->errori,
                      [&](REC_ERRORE& e) { return ReadItem(r_, e); });
}

// The tail is optional and last: whatever follows the errors that is no
// whole tail costs only the basis it would have given (the stem's checks
// then read "not computed"), never the results before it, which are whole.
bool Lettore::CodaMuro() {
  if (!Lavoro.risultatiArmature || r_.Left() == 0 || ApreCodaPali(r_)) return r_.Ok();
  ZuReader coda = r_;
  if (CodaMuroIntera(coda)) {
    r_ = coda;
    return true;
  }
  l_->codaMuroIllegibile = true;
  l_->codaPaliIllegibile = true;
  l_->erroriMuro.clear();
  return r_.Skip(r_.Left());
}

// Optional and last too: whatever follows that is no whole tail of factors
// the code window holds costs only the factors, never the results before.
bool Lettore::CodaPali() {
  l_->restoPrimaDeiPali = r_.Left();
  if (r_.Left() == 0) return r_.Ok();
  ZuReader coda = r_;
  FattoriPali f;
  if (!CodaPaliIntera(coda, f)) {
    l_->codaPaliIllegibile = true;
    l_->codaPaliGuasta = ApreCodaPali(r_);
    return true;
  }
  r_ = coda;
  if (f.coeff.Validi() && f.correlazione.Valida())
    l_->fattoriPali = f;
  else
    l_->codaPaliIllegibile = true;
  return true;
}

// The tag, a length that the bytes left hold, and in exactly that many bytes
// the basis and the stem's error entries.
bool Lettore::CodaMuroIntera(ZuReader& r) {
  std::array<char, sizeof kCodaMuro> tag{};
  std::int32_t n = 0;
  if (!r.ReadBytes(tag.data(), tag.size()) || !std::equal(tag.begin(), tag.end(), kCodaMuro) ||
      !r.ReadCount(n, 1))
    return false;
  std::vector<std::uint8_t> byte(static_cast<std::size_t>(n));
  if (!r.ReadBytes(byte.data(), byte.size())) return false;
  ZuReader coda(byte.data(), byte.size());
  BASE_VERIFICHE_MURO base;
  std::int32_t errori = 0;
  if (!base.Read(coda) || !coda.ReadCount(errori, StoredSize(std::type_identity<REC_ERRORE>{}), kMaxErrori) ||
      !LeggiVettore(coda, errori, StoredSize(std::type_identity<REC_ERRORE>{}), l_->erroriMuro,
                    [&](REC_ERRORE& e) { return ReadItem(coda, e); }) ||
      coda.Left() != 0)
    return false;
  l_->baseMuro = std::move(base);
  return true;
}

void AdottaPuntoni(const std::vector<cFilePuntoni>& letti) {
  for (std::size_t i = 0; i < letti.size() && i < FilePuntoni.size(); ++i) {
    cFilePuntoni& p = FilePuntoni[i];
    const cFilePuntoni& q = letti[i];
    p.PassoCritico = q.PassoCritico;
    p.CaricoCritico = q.CaricoCritico;
    p.ValoreAggiuntivo = q.ValoreAggiuntivo;
    p.Sforzo = q.Sforzo;
    p.Spostamento = q.Spostamento;
    p.IndiciPasso = q.IndiciPasso;
    p.Estesi1 = q.Estesi1;
    p.Estesi2 = q.Estesi2;
  }
}

// The piles' factors the bearing `portanza` read came with it; a file that
// stores none (an older one) or whose tail cannot be read gives the code's,
// never those of the project open before. Without bearing records they
// describe nothing: the model's stay.
void AdottaFattoriPali(const Letti& l, bool portanza) {
  if (!portanza) return;
  if (l.fattoriPali) {
    CoeffPortanza = l.fattoriPali->coeff;
    CorrelazionePali = l.fattoriPali->correlazione;
    return;
  }
  CoeffPortanza.SetDefaults();
  CorrelazionePali = CORRELAZIONE_PALI();
  if (l.codaPaliIllegibile) MsgOk(MsgFattoriPaliIllegibili(), "");
}

// What was read becomes the model's results; the reinforcement checks only
// when asked for (otherwise the current ones stay).
void Adotta(Letti& l, bool armature) {
  if (!armature) std::swap(l.archivio.verifiche, Archivio.verifiche);
  Archivio = std::move(l.archivio);
  ArmaturaParatia = l.armatura;
  PrendiFerriMuro(std::move(l.ferri));
  AdottaPuntoni(l.puntoni);
  NumeroRisultatiVincoli = std::int32_t(RisVincoli.size());
  ElencoErrori.Clear();
  for (const REC_ERRORE& e : l.errori) ElencoErrori.Add(e);
}

// The section checks read: the stem's against what the file says they were
// computed for (the bars and materials read, when it says nothing), and the
// envelope rows chosen again from the step records, whatever rule the file
// was written by (an older one compared the bending ratio alone).
void AdottaVerificheLette(Letti& l) {
  if (l.baseMuro) {
    Archivio.verifiche.muro.base = std::move(l.baseMuro);
    TieniVerificheMuro();
    Archivio.verifiche.muro.errori = std::move(l.erroriMuro);
  } else if (l.codaMuroIllegibile && BaseVerificheMuroIgnota()) {
    MsgOk(MsgBaseMuroIllegibile(), "");
  }
  AdottaVerificheMuro();
  SeguiVerificheMuro();
  if (NumeroPassiMemorizzati() > 1) CalcolaInviluppoVerifiche();
}

// What the results carry only implicitly: the load diagrams of a check
// problem, the extremes of the diagrams, of the failure wedges and of the
// limit pressures.
void Ricostruisci() {
  DiagrammiCarichi.clear();
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA)
    for (std::size_t s = 0; s < PassiAnalisi.size(); ++s)
      PassiAnalisi[s].NumeroPuntiCarichi = CalcolaDiagrammaCarichi(std::int32_t(s));
  CalcolaEstremiPassi();
  CalcolaEstremiCunei();
  CalcolaEstremiPressioni();
}

// ---- writing ----

template <class T, class F>
void ScriviN(const std::vector<T>& v, std::int32_t n, F scrivi) {
  for (std::size_t i = 0; i < std::size_t(NonNegativo(n)); ++i) scrivi(Oppure(v, i));
}

template <class T>
void ScriviRecord(ZuWriter& w, const std::vector<T>& v, std::int32_t n) {
  ScriviN(v, n, [&](const T& x) { Scrivi(w, x); });
}

// Writes the stored results `a` in block order. Every count comes from the
// headers: an array shorter than its count is completed with zeroed records.
class Scrittore {
 public:
  Scrittore(ZuWriter& w, const ArchivioRisultati& a, const std::vector<FERRO_MURO>& ferri)
      : w_(w), a_(a.analisi), v_(a.verifiche), ferri_(ferri) {}

  // `fattoriPali`: with the piles' factors' tail.
  void ScriviTutto(bool fattoriPali);

 private:
  std::size_t Passi() const { return std::size_t(NonNegativo(a_.intestazione.NumeroPassi)); }
  const PASSO_ANALISI& Passo(std::size_t s) const { return Oppure(a_.passi, s); }

  void Pressioni(std::size_t s);
  void Cerchi(const std::vector<CERCHIO_CRITICO>& cerchi, std::int64_t n);
  void Griglia();
  void Armatura();
  void Diagrammi(std::size_t s);
  void Nodi(std::size_t s);
  void Verifiche();
  void Fessurazione();
  void Modello(std::size_t s);
  void Cordoli();
  void CodaMuro();

  ZuWriter& w_;
  const ArchivioAnalisi& a_;
  const ArchivioVerifiche& v_;
  const std::vector<FERRO_MURO>& ferri_;
};

void Scrittore::ScriviTutto(bool fattoriPali) {
  a_.intestazione.Write(w_, Lavoro.nNodi);
  const std::size_t passi = Passi();
  a_.portanza.Write(w_);
  for (std::size_t s = 0; s < passi; ++s) Pressioni(s);
  ScriviRecord(w_, a_.corpoRigido, std::int32_t(passi));
  for (std::size_t s = 0; s < passi; ++s) Passo(s).Write(w_);
  for (const std::vector<CERCHIO_CRITICO>& tabella : a_.stabilita.cerchiCritici)
    Cerchi(tabella, std::int64_t(passi));
  Griglia();
  Armatura();
  for (std::size_t s = 0; s < passi; ++s) Diagrammi(s);
  ScriviN(a_.tiranti, FileTiranti.Count(), [&](const RISULTATI_TIRANTE& t) { t.Write(w_); });
  for (const cFilePuntoni& p : FilePuntoni) p.WriteRisultati(w_, std::int32_t(passi));
  for (std::size_t s = 0; s < passi; ++s) Nodi(s);
  if (Lavoro.falda) ScriviRecord(w_, a_.idraulica, std::int32_t(passi));
  if (Lavoro.risultatiArmature) Verifiche();
  for (std::size_t v = 0; v < std::size_t(Vincoli.Count()); ++v)
    ScriviRecord(w_, Oppure(a_.vincoli, v), std::int32_t(passi));
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA)
    for (std::size_t s = 0; s < passi; ++s) Modello(s);
  if (CordoliMemorizzati()) Cordoli();
  if (Lavoro.nErrori != 0) WriteErrori(w_);
  const bool portanza = !a_.portanza.IsEmpty();
  if (Lavoro.risultatiArmature && (BaseMuroDaScrivere() || (portanza && ConVerificheMuro()))) CodaMuro();
  if (portanza && fattoriPali) ScriviCodaPali(w_);
}

void Scrittore::Pressioni(std::size_t s) {
  const PRESSIONI_PASSO& p = Oppure(a_.pressioniPassi, s);
  w_.WriteInt32(p.PrimoPuntoValle);
  for (const Lista<double>* d : {&p.AttivaMonte, &p.AttivaValle, &p.PassivaMonte, &p.PassivaValle})
    d->Write(w_);
}

void Scrittore::Cerchi(const std::vector<CERCHIO_CRITICO>& cerchi, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) Oppure(cerchi, std::size_t(i)).Write(w_);
}

void Scrittore::Griglia() {
  const bool presente = !a_.stabilita.griglia.empty();
  w_.WriteInt32(presente ? 1 : 0);
  const std::int64_t g = OpzioniAnalisi.puntiMaglia;
  for (std::size_t s = 0; presente && s < Passi(); ++s)
    Cerchi(Oppure(a_.stabilita.griglia, s), 3 * g * g);
}

void Scrittore::Armatura() {
  ArmaturaParatia.Write(w_);
  ScriviN(ferri_, ArmaturaParatia.nFerriMuro, [&](const FERRO_MURO& f) { WriteItem(w_, f); });
}

void Scrittore::Diagrammi(std::size_t s) {
  static const std::array<LPointR, 3> vuoti{};
  const std::array<LPointR, 3>& d = s < a_.diagrammiPressione.size() ? a_.diagrammiPressione[s] : vuoti;
  const std::int32_t m = a_.intestazione.NumeroPuntiPressione;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::int32_t n = m + (k == 2 ? 3 : 0);
    for (std::int32_t i = 0; i < n; ++i) WriteItem(w_, i < d[k].Count() ? d[k][i] : cPoint2D());
  }
}

void Scrittore::Nodi(std::size_t s) {
  const PASSO_ANALISI& p = Passo(s);
  ScriviN(Oppure(a_.sollecitazioni, s), p.NumeroNodi, [&](const SOLLECITAZIONI_NODO& n) {
    for (double v : {n.Y, n.M, n.T, n.N}) w_.WriteDouble(v);
  });
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA) return;
  ScriviRecord(w_, Oppure(a_.pressioni, s), p.NumeroPressioni);
  ScriviN(Oppure(a_.spostamenti, s), Lavoro.nNodi, [&](const SPOSTAMENTI_NODO& n) {
    for (double v : {n.U, n.V, n.Rotazione}) w_.WriteDouble(v);
  });
  if (p.NumeroCarichi > 0) ScriviRecord(w_, Oppure(a_.carichi, s), p.NumeroCarichi);
}

void Scrittore::Verifiche() {
  const std::size_t passi = Passi();
  for (std::size_t i = 0; i < passi; ++i) {
    // The stem's records as stored, whatever the model now reads of them.
    const std::vector<VERIFICA_SEZIONE>& sezioni = Oppure(v_.sezioni, i);
    const std::vector<VERIFICA_SEZIONE>& muro = Oppure(v_.muro.memorizzate, i);
    ScriviN(sezioni, Passo(i).NumeroNodi, [&, j = std::size_t(0)](const VERIFICA_SEZIONE& v) mutable {
      Scrivi(w_, j < muro.size() ? muro[j] : v);
      ++j;
    });
  }
  if (passi > 1) {
    // Node by node: the limit-state envelope's record, then the service one's.
    const std::vector<VERIFICA_SEZIONE>& slu = Oppure(v_.sezioni, passi);
    const std::vector<VERIFICA_SEZIONE>& sle = Oppure(v_.sezioni, passi + 1);
    for (std::size_t i = 0; i < std::size_t(NonNegativo(Lavoro.nNodi)); ++i) {
      Scrivi(w_, Oppure(slu, i));
      Scrivi(w_, Oppure(sle, i));
    }
  }
  Fessurazione();
}

void Scrittore::Fessurazione() {
  const bool presenti = !v_.dettaglioFessurazione.empty();
  w_.WriteInt32(presenti ? 1 : 0);
  if (!presenti) return;
  for (std::size_t s = 0; s < Passi(); ++s)
    ScriviN(Oppure(v_.dettaglioFessurazione, s), Passo(s).NumeroNodi,
            [&](const DATI_FESSURAZIONE& d) { WriteItem(w_, d); });
  for (std::size_t s = 0; s < Passi(); ++s)
    ScriviRecord(w_, Oppure(v_.fessurazione, s), Passo(s).NumeroNodi);
}

void Scrittore::Modello(std::size_t s) {
  Oppure(a_.nodiPassi, s).Write(w_);
  Oppure(a_.modelloPassi, s).Write(w_);
}

void Scrittore::Cordoli() {
  const bool presenti = !v_.cordoli.empty();
  w_.WriteInt32(presenti ? 1 : 0);
  if (presenti) ScriviRecord(w_, v_.cordoli, Lavoro.nCordoli);
}

// Also where the model is what the checks were computed for: the basis is
// then the model's, and the stem's error entries are the list's unless the
// stored records are kept apart.
void Scrittore::CodaMuro() {
  ZuWriter coda;
  if (!v_.muro.baseIgnota) {
    const bool tenuti = BaseMuroDaScrivere() || !v_.muro.memorizzate.empty();
    (v_.muro.base ? *v_.muro.base : BASE_VERIFICHE_MURO::DelModello()).Write(coda);
    const std::vector<REC_ERRORE> errori = tenuti ? v_.muro.errori : ErroriMuroDelModello();
    coda.WriteInt32(std::int32_t(errori.size()));
    for (const REC_ERRORE& e : errori) WriteItem(coda, e);
  }
  w_.WriteBytes(kCodaMuro, sizeof kCodaMuro);
  w_.WriteInt32(std::int32_t(coda.Size()));
  w_.WriteBytes(coda.Bytes().data(), coda.Size());
}

// Section records of the older form hold no cot θ, and no check run on
// opening computes the stem's: the stem's read "not computed" (NaN) in
// every step and in the envelopes, never a strut angle of 0.
void CotThetaMuroNonCalcolata() {
  const double nonCalcolata = std::numeric_limits<double>::quiet_NaN();
  const std::size_t passi = NumeroPassiMemorizzati();
  for (std::size_t s = 0; s < RisVerifiche.size(); ++s) {
    const std::int32_t muro = s < passi ? PrimoNodoSottoMuro(std::int32_t(s)) : PrimoNodoInviluppoSottoMuro();
    std::vector<VERIFICA_SEZIONE>& v = RisVerifiche[s];
    for (std::size_t j = 0; j < std::min(v.size(), std::size_t(std::max(muro, 0))); ++j) v[j].CotTheta = nonCalcolata;
  }
}

// Whether the blocks `r` has read end where the section ends: no byte left
// over and no stem's tail that is not whole; but a damaged factors' tail,
// whose tag the blocks read in step alone reach.
bool FinisceConLaSezione(const ZuReader& r, const Letti& l) {
  return r.Ok() && (r.Left() == 0 || l.codaPaliGuasta) && !l.codaMuroIllegibile;
}

// Whether `sezione` reads whole to its last byte with the hydraulic records
// present or not, as `idraulica` says. Nothing of the model changes.
bool SezioneInteraConIdraulica(ZuReader sezione, std::int32_t versione, bool idraulica) {
  try {
    Letti letti;
    return Lettore(sezione, versione, idraulica).LeggiTutto(letti) && FinisceConLaSezione(sezione, letti);
  } catch (const std::exception&) {
    return false;
  }
}

// `sezione` read into `letti` as the model now stands with the result
// switches and the error count of `intestazione`, the project header it
// goes with; whether it reads whole to its last byte. Nothing of the model
// changes.
bool LeggiSezione(std::span<const std::uint8_t> sezione, std::int32_t versione, const REC_LAVORO& intestazione,
                  Letti& letti) {
  const REC_LAVORO lavoro = Lavoro;
  Lavoro.risultati = intestazione.risultati;
  Lavoro.risultatiArmature = intestazione.risultatiArmature;
  Lavoro.nErrori = intestazione.nErrori;
  bool intera = false;
  try {
    ZuReader r(sezione.data(), sezione.size());
    intera = Lettore(r, versione).LeggiTutto(letti) && FinisceConLaSezione(r, letti);
  } catch (const std::exception&) {
    intera = false;
  }
  Lavoro = lavoro;
  return intera;
}

// The engine stops an analysis at a convergence error, an equilibrium it
// cannot find, a lack of memory or the user's request, and stores the steps
// it finished: fewer than the model gives.
bool AnalisiInterrotta(const std::vector<REC_ERRORE>& errori) {
  return std::any_of(errori.begin(), errori.end(), [](const REC_ERRORE& e) {
    return e.codice == 1101 || e.codice == 1102 || e.codice == 1104 || e.codice == 1126 || e.codice == 1146;
  });
}

// As many steps as `attesi`, or fewer from an analysis stopped early.
bool PassiContati(std::size_t passi, std::size_t attesi, bool interrotta) {
  return passi == attesi || (interrotta && passi < attesi);
}

// Every step's sections run from the wall's head to its toe, one per node.
bool SezioniDeiNodi(const std::vector<PASSO_ANALISI>& passi) {
  return std::all_of(passi.begin(), passi.end(), [](const PASSO_ANALISI& p) { return p.NumeroNodi == Lavoro.nNodi; });
}

// By combinations each step is the calculation combination in its place,
// of the type and the seismic switch the file stores for it (a type no
// table names is told apart).
bool PassiDelleCombinazioni(const std::vector<PASSO_ANALISI>& passi, bool interrotta) {
  if (!PassiContati(passi.size(), Combinazioni.size(), interrotta)) return false;
  for (std::size_t j = 0; j < passi.size(); ++j) {
    const PASSO_ANALISI& p = passi[j];
    const cCOMBINAZIONE& c = Combinazioni[j];
    const bool tipiNoti = limiti::kTipoPasso.Contiene(p.Tipo) && limiti::kTipoCombinazione.Contiene(c.tipo);
    if ((tipiNoti && p.Tipo != c.tipo) || (p.Sismico != 0) != (c.sismica != 0)) return false;
  }
  return true;
}

// By phases the engine runs every phase for each set of factors in turn:
// step j is phase j mod nFasi, and an anchor row takes part in it exactly
// when the phases have it in place. Without phases nothing is judged.
bool PassiDelleFasi(const std::vector<PASSO_ANALISI>& passi, const std::vector<RISULTATI_TIRANTE>& tiranti,
                    bool interrotta) {
  const std::int32_t fasi = Lavoro.nFasi;
  if (fasi <= 0) return true;
  const std::size_t insiemi = (passi.size() + std::size_t(fasi) - 1) / std::size_t(fasi);
  if (!PassiContati(passi.size(), insiemi * std::size_t(fasi), interrotta)) return false;
  for (std::size_t j = 0; j < passi.size(); ++j)
    if (passi[j].Fase != std::int32_t(j % std::size_t(fasi))) return false;
  for (const RISULTATI_TIRANTE& t : tiranti) {
    if (!ElementoLettoDallAnalisi(FASE_TIRANTE, t.fila)) continue;
    const std::size_t n = std::min(passi.size(), std::size_t(std::max(t.liste[2].Count(), 0)));
    for (std::size_t j = 0; j < n; ++j)
      if ((t.liste[2][std::int32_t(j)] != 0.0) != ElementoInPosto(FASE_TIRANTE, t.fila, passi[j].Fase)) return false;
  }
  return true;
}

// Whether results read whole are of the model they were read with: their
// shape (steps, sections, phases, the anchors in place) is the one the
// model gives the engine. Results of another model would print its actions
// and verdicts beside this one's data.
bool DelModello(const Letti& l) {
  const ArchivioAnalisi& a = l.archivio.analisi;
  const bool interrotta = AnalisiInterrotta(l.errori);
  if (!SezioniDeiNodi(a.passi)) return false;
  if (a.intestazione.TipoAnalisi == ANALISI_COMBINAZIONI) return PassiDelleCombinazioni(a.passi, interrotta);
  if (a.intestazione.TipoAnalisi == ANALISI_FASI) return PassiDelleFasi(a.passi, a.tiranti, interrotta);
  return true;
}

}  // namespace

bool ReadRisultatiFile(ZuReader& r, std::int32_t versione, bool delModello) {
  const ZuReader sezione = r;
  const bool idraulica = Lavoro.falda != 0;
  Letti letti;
  // Only the project header's water switch says whether the hydraulic
  // records are there. Set by hand against its results, it makes every later
  // block read from the wrong bytes, and such a reading may still end as a
  // tail that is not whole or as bytes left over: when the other reading
  // ends exactly with the section, the results were not written for this
  // header and nothing of them is taken.
  if (!Lettore(r, versione, idraulica).LeggiTutto(letti) ||
      (!FinisceConLaSezione(r, letti) && SezioneInteraConIdraulica(sezione, versione, !idraulica)) ||
      (delModello && !DelModello(letti))) {
    Lavoro.risultati = 0;
    Lavoro.nErrori = 0;
    MsgOk(kMsgLetturaRisultati, "");
    return false;
  }
  const bool armature = Lavoro.risultatiArmature && OpzLetturaArmature;
  if (!OpzLetturaArmature) Lavoro.risultatiArmature = 0;
  const bool portanzaVecchia = letti.portanzaVecchia;
  Adotta(letti, armature);
  AdottaFattoriPali(letti, !RisultatiPortanza.IsEmpty());
  // The engine stores service steps without crack records: the checks need
  // their arrays all the same. Section records of an older form lack a value
  // the checks compute: they count as made here too.
  const bool creati = armature && (AllocRisultatiVerifiche() || letti.verificheCorte);
  if (armature && letti.verificheCorte) CotThetaMuroNonCalcolata();
  if (portanzaVecchia && Lavoro.IsNTC()) MsgOk(kMessaggioPortanza, "");
  if (const std::string tipi = TestoTipiPassiFuori(); !tipi.empty()) MsgOk(tipi, "");
  Ricostruisci();
  if (armature) AdottaVerificheLette(letti);
  // Records made here hold zeros that would read, print and be saved as
  // passed checks: whoever listens runs the checks at once.
  Annuncia({.evento = EventoRisultati::RisultatiLetti, .verificheMancanti = creati});
  return true;
}

bool RisultatiLeggibili(std::span<const std::uint8_t> sezione, std::int32_t versione, const REC_LAVORO& intestazione) {
  // A tail that cannot be read may be blocks read out of step with a
  // changed model: such a section is not written back.
  Letti letti;
  return LeggiSezione(sezione, versione, intestazione, letti);
}

std::optional<std::vector<std::uint8_t>> SezioneDaRiscrivere(std::span<const std::uint8_t> sezione,
                                                             std::int32_t versione, const REC_LAVORO& intestazione) {
  Letti letti;
  if (!LeggiSezione(sezione, versione, intestazione, letti)) return std::nullopt;
  ZuWriter w;
  w.Reserve(sezione.size());
  w.WriteBytes(sezione.data(), sezione.size() - letti.restoPrimaDeiPali);
  if (!letti.archivio.analisi.portanza.IsEmpty()) ScriviCodaPali(w);
  return w.Take();
}

void AdottaFattoriPaliNonLetti(std::span<const std::uint8_t> sezione, std::int32_t versione,
                               const REC_LAVORO& intestazione) {
  Letti letti;
  LeggiSezione(sezione, versione, intestazione, letti);
  AdottaFattoriPali(letti, !letti.archivio.analisi.portanza.IsEmpty());
}

void WriteRisultatiFile(ZuWriter& w, bool fattoriPali) { Scrittore(w, Archivio, FerriMuro).ScriviTutto(fattoriPali); }

std::optional<std::vector<FERRO_MURO>> FerriMuroNeiRisultati(std::span<const std::uint8_t> sezione,
                                                            std::int32_t versione) {
  ZuReader r(sezione.data(), sezione.size());
  try {
    Letti letti;
    if (!Lettore(r, versione).LeggiFinoAiFerri(letti) || !r.Ok()) return std::nullopt;
    return std::move(letti.ferri);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
