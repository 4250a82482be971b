#include "model/U_importa.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/CampiSezioni.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Conteggi.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "platform/Services.h"
#include "platform/Zu_cp1252.h"

namespace {

const char* const kMarca = "MM_CONVERT_QOR10";

// Longest names kept: the converter's 63 characters, 11 for a steel grade,
// and the first 64 characters of a condition's name.
constexpr std::size_t kNomeMax = 63;
constexpr std::size_t kNomeCondizioneMax = 64;

// No project of the old release came near these; with the bytes left they
// keep a damaged count from asking for memory the text cannot fill.
constexpr std::int32_t kMaxElementi = 10000;
constexpr std::int32_t kMaxPunti = 100000;
constexpr std::int32_t kMaxTermini = 1000;
// A project at those caps but the points' (ten thousand phases with profiles
// of a hundred points, ten thousand combinations of a hundred terms, every
// other list full) writes about 110 MB at 20 bytes a number; a larger text
// is refused unread.
constexpr std::uintmax_t kMaxFileTesto = std::uintmax_t(256) << 20;

// The text as the formatted scanning of the old release saw it: white space
// separates fields, a conversion that fails stops its line and leaves the
// cursor on the offending character.
//
// A field that does not hold what its format reads (a word or a fraction
// where a whole number stands, a number past 32 bits, a token glued to
// another) marks the text damaged: the old scan went on from there and
// filled every later field with its neighbour's value, unseen.
//
// A text cut short is told apart from a damaged line: a field whose token
// runs to the text's end may have lost its last characters, and a field
// after it finds none, so either marks the text as cut. A whole file ends
// its last line, and so its last field, with a line end.
class Scansione {
 public:
  explicit Scansione(std::string_view testo) : t_(testo), ultimoSpazio_(UltimoSpazio(testo)) {}

  std::size_t Resto() const { return t_.size() - p_; }
  bool Troncata() const { return troncata_; }
  bool Guasta() const { return guasta_; }
  // What a count announces does not fit in the text left.
  void Tronca() { troncata_ = true; }

  void Spazi() {
    while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
  }

  bool Intero(std::int32_t& v) {
    Campo();
    std::size_t q = p_;
    if (q < t_.size() && t_[q] == '+') ++q;
    std::int32_t x = 0;
    const auto [fine, errore] = std::from_chars(t_.data() + q, t_.data() + t_.size(), x);
    if (fine == t_.data() + q) return Guasto();
    p_ = std::size_t(fine - t_.data());
    if (errore != std::errc() || !FineNumero(false)) return Guasto();
    v = x;
    return true;
  }

  bool Reale(double& v) {
    Campo();
    std::size_t q = p_;
    if (q < t_.size() && t_[q] == '+') ++q;
    double x = 0;
    const auto [fine, errore] = std::from_chars(t_.data() + q, t_.data() + t_.size(), x);
    if (fine == t_.data() + q) return Guasto();
    p_ = std::size_t(fine - t_.data());
    if (errore != std::errc() || !FineNumero(true)) return Guasto();
    v = x;
    return true;
  }

  // `parola` as the next token: the check reads no further than its length
  // and one character, however long the token in the text.
  bool Segue(std::string_view parola) {
    Campo();
    const std::string_view resto = t_.substr(p_);
    if (!resto.starts_with(parola) ||
        (resto.size() > parola.size() && !std::isspace(static_cast<unsigned char>(resto[parola.size()]))))
      return false;
    p_ += parola.size();
    return true;
  }

  // One token of non-space characters, consumed whole; its bytes as stored.
  bool Parola(std::string& s) {
    Campo();
    const std::size_t inizio = p_;
    while (p_ < t_.size() && !std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
    if (p_ == inizio) return false;
    s.assign(t_.substr(inizio, p_ - inizio));
    return true;
  }

  bool Carattere(char c) {
    Guarda();
    if (p_ >= t_.size() || t_[p_] != c) return Guasto();
    ++p_;
    return true;
  }

 private:
  // A text cut short fails its last field too: that is the cut, not damage.
  bool Guasto() {
    guasta_ = guasta_ || !troncata_;
    return false;
  }
  // A number ends its token: at white space, the text's end, or for a
  // real the comma the hydraulic options' line puts after one.
  bool FineNumero(bool reale) const {
    if (p_ >= t_.size()) return true;
    const unsigned char c = static_cast<unsigned char>(t_[p_]);
    return std::isspace(c) || (reale && c == ',');
  }
  static std::size_t UltimoSpazio(std::string_view t) {
    std::size_t i = t.size();
    while (i > 0 && !std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
    return i;  // one past the last white space; 0 when there is none
  }
  // The token at the cursor reaches the text's end when no white space
  // follows the cursor.
  void Guarda() {
    if (p_ >= ultimoSpazio_) troncata_ = true;
  }
  void Campo() {
    Spazi();
    Guarda();
  }

  std::string_view t_;
  std::size_t ultimoSpazio_;
  std::size_t p_ = 0;
  bool troncata_ = false;
  bool guasta_ = false;
};

// A name of the converter: at most `max` bytes of its token kept, "&" for
// the spaces it could not write.
std::string NomeConvertito(const std::string& token, std::size_t max) {
  std::string s = token.substr(0, max);
  std::replace(s.begin(), s.end(), '&', ' ');
  return Cp1252ToUtf8(s);
}

// One line read with one format: after the first field that does not match,
// the line's other fields are left as they were.
class Riga {
 public:
  explicit Riga(Scansione& s) : s_(s) {}

  Riga& I(std::int32_t& v) {
    ok_ = ok_ && s_.Intero(v);
    return *this;
  }
  Riga& D(double& v) {
    ok_ = ok_ && s_.Reale(v);
    return *this;
  }
  Riga& S(std::string& v, std::size_t max) {
    std::string token;
    ok_ = ok_ && s_.Parola(token);
    if (ok_) v = NomeConvertito(token, max);
    return *this;
  }
  Riga& C(char c) {
    ok_ = ok_ && s_.Carattere(c);
    return *this;
  }
  // A field read and not kept.
  Riga& SaltaI() {
    std::int32_t x = 0;
    return I(x);
  }
  Riga& SaltaD() {
    double x = 0;
    return D(x);
  }

 private:
  Scansione& s_;
  bool ok_ = true;
};

std::int32_t Colore(std::int32_t r, std::int32_t g, std::int32_t b) {
  return std::int32_t(std::uint32_t(std::int64_t(r) + 256 * std::int64_t(g) + 65536 * std::int64_t(b)));
}

class Importazione {
 public:
  explicit Importazione(std::string_view testo) : s_(testo) {}

  bool Marca() { return s_.Segue(kMarca); }
  // Whether the text ended before the last field it must hold, or within it.
  bool Troncata() const { return s_.Troncata(); }
  // Whether a field did not hold what its format reads, before any cut.
  bool Guasta() const { return s_.Guasta(); }
  // Sections 2 to 34; false when a count does not fit.
  bool Sezioni();

 private:
  Riga L() { return Riga(s_); }
  // A count read from the text, refused when negative, above `massimo`, or
  // larger than the text left could hold with `campi` fields per item.
  bool Conta(std::int32_t& n, std::int32_t massimo, std::size_t campi);

  void Testata();
  bool Terreni();
  bool Superfici();
  void TipologiaParatia();
  bool Tratti();
  void Acciai();
  void Materiali();
  bool Profilo(cPolilinea& p);
  bool Vincoli();
  void Vincolo(VINCOLO& v) { L().D(v.quota).I(v.traslazione).I(v.rotazione).D(v.riservatoV[0]).D(v.riservatoV[1]).D(v.kTraslazione).D(v.kRotazione); }
  bool Puntoni();
  bool Tiranti();
  void TipoTirante(cTipoTirante& t, double& franco);
  bool Cordoli();
  bool CarichiProfilo();
  bool CarichiParatia();
  bool Fasi();
  bool Condizioni();
  bool Combinazioni(std::vector<cCOMBINAZIONE>& lista, std::int32_t& conteggio);
  void Opzioni();
  void Sisma();
  void Coefficienti();

  Scansione s_;
  std::array<double, 3> psi_{};
};

bool Importazione::Conta(std::int32_t& n, std::int32_t massimo, std::size_t campi) {
  n = 0;
  L().I(n);
  if (n < 0 || n > massimo) return false;
  if (std::size_t(n) > (s_.Resto() + 1) / (2 * std::max<std::size_t>(campi, 1))) {
    s_.Tronca();
    return false;
  }
  return true;
}

void Importazione::Testata() {
  L().I(Lavoro.tipoProblema).I(Lavoro.winklerNota).I(Lavoro.normativa);
  DIMENSIONI_PARATIA& d = Dimensioni;
  L().D(d.altezzaFuoriTerra).D(d.infissione).D(d.altezzaTotale).D(d.infissioneTotale).D(d.lunghezza);
}

bool Importazione::Terreni() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 27)) return false;
  ::Terreni.Clear();
  TERRENOBASE t;
  for (std::int32_t i = 0; i < n; ++i) {
    Riga r = L();
    r.S(t.nome, kNomeMax);
    for (double* v : {&t.gamma, &t.gammaSat, &t.phi, &t.delta, &t.c, &t.phiMin, &t.deltaMin, &t.cMin,
                      &t.phiMed, &t.deltaMed, &t.cMed})
      r.D(*v);
    for (auto* bd : {&t.bdCar, &t.bdMed, &t.bdMin})
      for (double& v : *bd) r.D(v);
    std::int32_t rosso = 0, verde = 0, blu = 0;
    L().I(rosso).I(verde).I(blu);
    t.colore = Colore(rosso, verde, blu);
    t.fs[0] = t.bdCar[2] * t.bdCar[3] + t.bdCar[1];
    t.fs[1] = t.bdMin[2] * t.bdMin[3] + t.bdMin[1];
    t.fs[2] = t.bdMed[2] * t.bdMed[3] + t.bdMed[1];
    t.bdCar[0] = (t.bdCar[0] + t.bdMin[0] + t.bdMed[0]) / 3.0;
    ::Terreni.Add(t);
  }
  return true;
}

bool Importazione::Superfici() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 16)) return false;
  ::Superfici.Clear();
  for (std::int32_t i = 0; i < n; ++i) {
    cSUPERFICIE f;
    L().D(f.Spessore).D(f.InclinazioneMonte).SaltaD().D(f.KwMonte).D(f.CoeffSpintaLaterale)
        .I(f.TerrenoMonte).SaltaI().SaltaD().SaltaD().SaltaD().SaltaD()
        .I(f.TaglioMonte).I(f.TaglioValle).I(f.SoloMonte).SaltaD().SaltaD();
    f.InclinazioneValle = f.InclinazioneMonte;
    f.KwValle = f.KwMonte;
    f.TerrenoValle = f.TerrenoMonte;
    ::Superfici.Add(f);
  }
  return true;
}

void Importazione::TipologiaParatia() {
  TIPOLOGIA_PARATIA& t = Tipologia;
  L().I(t.tipo);
  L().D(t.diametro).D(t.interasseFile).D(t.interasse).I(t.allineamento).I(t.parametriResistenza)
      .I(t.inerziaPalificata).I(t.nFile).D(t.spessore).D(t.lunghezzaElemento).D(t.area).D(t.inerzia)
      .D(t.moduloResistenza).D(t.fattoreTaglio).D(t.momentoUltimo).I(t.cordolo).I(t.settoContinuo);
  L().D(t.baseCordolo).D(t.altezzaCordolo).I(t.nPali).D(t.riservatoT1).D(t.riservatoT2)
      .D(t.riservatoT3[0]).D(t.riservatoT3[1]).D(t.riservatoT3[2]).D(t.riservatoT3[3])
      .D(t.larghezzaAla).D(t.spessoreAla).D(t.spessoreAnima).D(t.altezzaT).I(t.nElementi).I(t.muro)
      .D(t.altezzaElemento).I(t.indiceProfilato);
  MURO& m = Muro;
  L().D(m.altezza).D(m.spessoreTesta).D(m.spessoreBase).D(m.inclinazioneEsterna).D(m.inclinazioneInterna)
      .D(m.altezzaFondazione).D(m.larghezzaFondazione).D(m.riservatoM[0]).D(m.riservatoM[1]);
}

bool Importazione::Tratti() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 12)) return false;
  TrattiParatia.Clear();
  for (std::int32_t i = 0; i < n; ++i) {
    cTrattoParatia t;
    L().D(t.Area).D(t.ModuloResistenza).D(t.Inerzia).D(t.MomentoUltimo).D(t.FattoreTaglio)
        .D(t.AltezzaTratto).D(t.ModuloElastico).D(t.Poisson).D(t.Peso);
    std::int32_t rosso = 0, verde = 0, blu = 0;
    L().I(rosso).I(verde).I(blu);
    t.Colore = Colore(rosso, verde, blu);
    TrattiParatia.Add(t);
  }
  return true;
}

// The first 13 grades of the steel table; the later ones keep their values.
void Importazione::Acciai() {
  for (std::size_t i = 0; i < 13; ++i) {
    TIPO_ACCIAIO& a = TabellaAcciai[i];
    L().S(a.nome, std::size_t(TIPO_ACCIAIO::kNomeMaxCaratteri)).D(a.tensioneAmmissibile).D(a.fyk).D(a.ftk);
  }
}

void Importazione::Materiali() {
  MATERIALI& m = ::Materiali;
  std::int32_t k = std::int32_t(m.n);
  L().D(m.rbk).D(m.pesoCls).D(m.sigmaCls).D(m.tauC0).D(m.tauC1).D(m.sigmaFerro).D(m.riservatoM1)
      .I(m.acciaio).I(m.acciaioCordoli).I(k).D(m.ecls).D(m.riservatoM2).D(m.riservatoM3)
      .D(m.riservatoM4).I(m.acciaioMuro);
  m.n = k;
  m.nMuro = k;
  m.classeClsMuro = m.classeCls;
  m.rbkMuro = m.rbk;
  m.pesoClsMuro = m.pesoCls;
  m.eclsMuro = m.ecls;
  L().I(Lavoro.falda);
  L().D(Falda.profonditaMonte).D(Falda.profonditaValle).I(Falda.tipoFalda);
}

bool Importazione::Profilo(cPolilinea& p) {
  std::int32_t n = 0;
  if (!Conta(n, kMaxPunti, 2)) return false;
  std::vector<cPoint2D> punti(static_cast<std::size_t>(n));
  for (cPoint2D& q : punti) L().D(q.x).D(q.y);
  p = cPolilinea(punti.data(), n);
  return true;
}

bool Importazione::Vincoli() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 7)) return false;
  ::Vincoli.Clear();
  VINCOLO v;
  for (std::int32_t i = 0; i < n; ++i) {
    Vincolo(v);
    ::Vincoli.Add(v);
  }
  return true;
}

bool Importazione::Puntoni() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 28)) return false;
  FilePuntoni.clear();
  Lavoro.nPuntoni = n;
  if (n == 0) return true;
  double franco = 0;
  L().D(franco);
  for (std::int32_t i = 0; i < n; ++i) {
    cFilePuntoni p;
    L().D(p.Ordinata).D(p.Interasse).D(p.Larghezza).D(p.Lunghezza).D(p.Inclinazione);
    L().D(p.PuntoAppoggio.x).D(p.PuntoAppoggio.y).I(p.Allineamento).D(p.Area).D(p.InerziaMinima)
        .D(p.ModuloResistenza).D(p.ModuloElastico).D(p.TensioneProgetto).I(p.NumeroPuntoni);
    Vincolo(p.VincoloAppoggio);
    Vincolo(p.VincoloParatia);
    p.Franco = franco;
    FilePuntoni.push_back(p);
  }
  return true;
}

void Importazione::TipoTirante(cTipoTirante& t, double& franco) {
  L().D(t.rbkMalta).I(t.acciaio).I(t.classeMalta);
  L().I(t.tipo).I(t.calcolo).I(t.parametriInterazione);
  L().D(t.coeffCaduta).D(franco).D(CoeffTiranti.fsTiranti).D(t.distanzaSuperficie).D(t.inclinazioneSuperficie);
  L().I(t.tipoSpinta).D(t.coeffSpinta).I(t.superficie).I(t.bustamante).D(t.aliquotaPhi).D(t.aliquotaC);
  t.tensioneMalta = 0;
}

// Each row came with its own copy of the type: equal types become one, the
// first of each group, and every row points at its group's survivor.
void UnisciTipiTiranti() {
  const std::int32_t n = TipiTiranti.Count();
  if (n < 2) return;
  std::vector<std::int32_t> primo(static_cast<std::size_t>(n));
  std::vector<std::int32_t> nuovo(static_cast<std::size_t>(n));
  std::int32_t tenuti = 0;
  for (std::int32_t j = 0; j < n; ++j) {
    std::int32_t i = 0;
    while (i < j && !TipiTiranti[i].IsEqual(TipiTiranti[j])) ++i;
    primo[std::size_t(j)] = i;
    nuovo[std::size_t(j)] = i == j ? tenuti++ : nuovo[std::size_t(i)];
  }
  for (FILE_TIRANTI& f : FileTiranti)
    if (f.tipo >= 0 && f.tipo < n) f.tipo = nuovo[std::size_t(f.tipo)];
  for (std::int32_t j = n - 1; j >= 0; --j)
    if (primo[std::size_t(j)] != j) TipiTiranti.Delete(j);
}

bool Importazione::Tiranti() {
  FileTiranti.Clear();
  std::int32_t presenti = 0;
  L().I(presenti);
  if (presenti == 0) return true;
  TipiTiranti.Clear();
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 24)) return false;
  cTipoTirante t;
  double franco = 0;
  TipoTirante(t, franco);
  for (std::int32_t i = 0; i < n; ++i) {
    FILE_TIRANTI f;
    L().D(f.quota).D(f.interasse).I(f.allineamento).D(f.inclinazione).D(t.diametroPerforazione)
        .I(f.nTiranti).I(f.riservatoFT).D(f.lunghezzaProgetto).D(f.fondazioneProgetto).I(f.cordolo)
        .D(t.phiTipo).D(t.caTipo);
    L().D(t.areaTrefolo).I(t.nTrefoli).D(f.tiroIniziale).D(t.diametroTondini).I(t.nTondini)
        .D(t.diametroTubolare).D(t.spessoreTubolare).D(f.lunghezza).D(f.fondazione).D(t.phiTipo2)
        .D(t.caTipo2).D(t.coeffEspansione);
    f.franco = franco;
    f.tipo = TipiTiranti.Count();
    // The text holds the tendon, not its area: the checks and the report
    // read the area, which would otherwise stay a default strand's.
    t.CalcolaArea();
    TipiTiranti.Add(t);
    FileTiranti.Add(f);
  }
  UnisciTipiTiranti();
  return Cordoli();
}

bool Importazione::Cordoli() {
  std::int32_t n = 0;
  if (!Conta(n, NUMERO_CORDOLI, 7)) return false;
  if (::Cordoli.size() != std::size_t(NUMERO_CORDOLI)) ::Cordoli.assign(std::size_t(NUMERO_CORDOLI), CORDOLO());
  Lavoro.nCordoli = n;
  for (std::int32_t i = 0; i < n; ++i) {
    CORDOLO& c = ::Cordoli[std::size_t(i)];
    L().D(c.Quota).I(c.Materiale).D(c.Base).D(c.Altezza).D(c.Area).D(c.ModuloResistenza).I(c.Presente);
    VistaRisultati.CordoliAcciaio = c.Materiale == CORDOLO_ACCIAIO ? 1 : 0;
  }
  return true;
}

bool Importazione::CarichiProfilo() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 10)) return false;
  ::CarichiProfilo.Clear();
  for (std::int32_t i = 0; i < n; ++i) {
    CARICO c;
    c.SetDefaults();
    L().I(c.tipo).I(c.condizione).D(c.p1.x).D(c.p2.x).D(c.q1).D(c.q2).D(c.punto.x).D(c.fx).D(c.fy).D(c.punto.y);
    c.SnapToProfilo();
    ::CarichiProfilo.Add(c);
  }
  return true;
}

bool Importazione::CarichiParatia() {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 5)) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    CARICO c;
    c.SetDefaults();
    L().D(c.punto.y).D(c.momento).D(c.fx).D(c.fy).I(c.condizione);
    ::CarichiParatia.Add(c);
  }
  if (!Conta(n, kMaxElementi, 7)) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    CARICO c;
    c.SetDefaults();
    c.tipo = CARICO_DISTRIBUITO;
    L().D(c.p1.y).D(c.p2.y).D(c.punto.x).D(c.punto.y).D(c.q1).D(c.q2).I(c.condizione);
    ::CarichiParatia.Add(c);
  }
  return true;
}

bool Importazione::Fasi() {
  ClearFasi();
  ProfiliFase.clear();
  std::int32_t operazioni = 0, fasi = 0;
  if (!Conta(operazioni, kMaxElementi, 9) || !Conta(fasi, kMaxElementi, 1)) return false;
  Lavoro.nOperazioniFase = operazioni;
  Lavoro.nFasi = fasi;
  if (operazioni == 0) return true;
  for (std::int32_t i = 0; i < operazioni; ++i) {
    REC_FASE f;
    L().I(f.tipo).I(f.azione).I(f.fase).D(f.hScavo).D(f.quotaFaldaValle).D(f.quotaFaldaMonte).I(f.elemento)
        .D(f.tiro).D(f.segnoSismaVerticale);
    OperazioniFase.push_back(f);
  }
  ProfiliFase.resize(std::size_t(fasi));
  for (cPolilinea& p : ProfiliFase)
    if (!Profilo(p)) return false;
  return true;
}

bool Importazione::Condizioni() {
  L().D(psi_[0]).D(psi_[1]).D(psi_[2]);
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 2)) return false;
  if (n == 0) return true;
  std::vector<CONDIZIONE> condizioni(static_cast<std::size_t>(n));
  for (CONDIZIONE& c : condizioni) {
    c = CONDIZIONE();
    c.nome.clear();
    c.gruppo = 0;
    std::int32_t tipo = -1;
    L().I(tipo).S(c.nome, kNomeCondizioneMax);
    c.tipo = tipo == 1 ? CONDIZIONE_V : CONDIZIONE_P;
    c.psi0 = psi_[0];
    c.psi1 = psi_[1];
    c.psi2 = psi_[2];
  }
  ::Condizioni.swap(condizioni);
  CondizioniAllocate = n;
  Lavoro.nCondizioni = n;
  return true;
}

bool Importazione::Combinazioni(std::vector<cCOMBINAZIONE>& lista, std::int32_t& conteggio) {
  std::int32_t n = 0;
  if (!Conta(n, kMaxElementi, 6)) return false;
  lista.assign(std::size_t(n), cCOMBINAZIONE());
  conteggio = n;
  for (cCOMBINAZIONE& c : lista) {
    std::int32_t termini = 0, favorevole = 0;
    L().I(termini).I(c.tipo).I(favorevole).SaltaI().I(c.sismica).D(c.segnoVerticale);
    if (termini < 0 || termini > kMaxTermini) return false;
    if (std::size_t(termini) > s_.Resto() / 4) {
      s_.Tronca();
      return false;
    }
    c.termini.assign(std::size_t(termini), TERMINE_COMBINAZIONE());
    c.coefficienti.assign(std::size_t(termini), 0.0);
    for (std::size_t k = 0; k < c.termini.size(); ++k) {
      L().I(c.termini[k].condizione).D(c.coefficienti[k]);
      c.termini[k].favorevole = favorevole;
    }
    c.dominante = -1;
  }
  return true;
}

void Importazione::Opzioni() {
  OPZIONI_ANALISI& a = OpzioniAnalisi;
  L().I(a.metodoStabilita).I(a.rottura).I(a.riservatoA1);
  L().D(a.fsStatico).D(a.fsSismico).D(a.spostamentoLimite).D(a.kA).D(a.kB).D(a.kN);
  L().I(a.riservatoA2).I(a.puntiMaglia).D(a.passo).I(a.modoSicurezza).D(a.fattoreInfissione).D(a.fsKp)
      .D(a.fsPhi).D(a.fsC);
  L().I(a.influenzaDelta).I(a.tipoAnalisi).I(a.analisiSLE).I(a.analisiA1M1).I(a.analisiA2M2)
      .I(a.coeffAzioni).I(a.limitiSLE);
  OPZIONI_AVANZATE& v = OpzioniAvanzate;
  L().D(v.lunghezzaElemento).D(v.tolleranza).I(v.maxLoop).I(v.passoCostante).D(v.ampiezzaPasso)
      .D(v.moltiplicatoreCarichi).I(v.riduzioneMolle).D(v.fattoreRiduzione).I(v.moduloReazione);
  METODO_VERIFICA& m = MetodoVerifica;
  L().I(m.metodo).D(m.coeffSezione).D(m.alfaCC).D(m.fattoreRck).D(m.gammaC).D(m.gammaS);
  OPZIONI_SLE& e = OpzioniSLE[0];
  L().I(e.Ambiente).D(e.SigmaCRara).D(e.SigmaSRara).D(e.SigmaCQuasiPermanente).D(e.SigmaSQuasiPermanente)
      .D(e.SigmaCFrequente).D(e.SigmaSFrequente).I(e.riservato).SaltaI();
  e.LimiteRara = 0;
  OpzioniSLE[1] = e;
  OPZIONI_IDRAULICHE& h = OpzioniIdrauliche;
  L().I(h.verificheIdrauliche).D(h.fsSifonamento).C(',').D(h.fsSollevamento);
  OPZIONI_ARMATURE& r = OpzioniArmature;
  L().I(r.riservatoR1[0]).I(r.riservatoR1[1]).D(r.diametroFerri).D(r.diametroStaffe).D(r.diametroTubolare)
      .D(r.spessoreTubolare).D(r.riservatoR2[0]).D(r.riservatoR2[1]).D(r.riservatoR2[2]).D(r.riservatoR2[3])
      .D(r.copriferro).D(r.ancoraggio);
  L().I(r.circolare65).I(r.bracciStaffe).D(r.minTesa).D(r.minCompressa).I(r.nMinTesi).I(r.nMinCompressi)
      .I(r.minimiNormativi).I(r.bracciStaffeMuro).I(r.ganci).D(r.diametroGanci).D(r.diametroFerriMuro)
      .D(r.diametroStaffeMuro).D(r.copriferroMuro).D(r.ancoraggioMuro);
  r.cotTeta = 2.0;
  r.diametroSagomati = r.diametroFerriMuro;
}

void Importazione::Sisma() {
  OPZIONI_SISMA& s = OpzioniSisma[1];
  L().I(s.Influenza).I(s.FormaIncremento).D(s.IntensitaDM).D(s.AgSLU).D(s.St).D(s.SsSLU).I(s.Topografia)
      .I(s.Sottosuolo).D(s.Alfa).D(s.Beta).D(s.AgSLUms).D(s.F0SLU);
  L().D(s.TcSLU).D(s.riservatoSLU1).D(s.riservatoSLU2).D(s.RapportoVH).D(s.Us).D(s.AgSLEms).D(s.F0SLE)
      .D(s.TcSLE).D(s.riservatoSLE1).D(s.riservatoSLE2).D(s.AgSLE).D(s.SsSLE);
}

void Importazione::Coefficienti() {
  for (COEFF_PARZIALI& c : CoeffParziali) {
    Riga azioni = L();
    for (std::size_t i : {0, 1, 2, 3, 8, 9, 10, 11}) azioni.D(c.valori[i]);
    Riga terreni = L();
    for (std::size_t i = 16; i <= 25; ++i) terreni.D(c.valori[i]);
    terreni.D(c.valori[42]);
  }
  L().D(CoeffTiranti.gammaRa);
  L().I(CorrelazioneTiranti.classe).D(CorrelazioneTiranti.xiA3).D(CorrelazioneTiranti.xiA4);
}

bool Importazione::Sezioni() {
  Testata();
  if (!Terreni() || !Superfici()) return false;
  TipologiaParatia();
  if (!Tratti()) return false;
  Acciai();
  Materiali();
  if (!Profilo(ProfiloMonte) || !Profilo(ProfiloValle) || !Vincoli() || !Puntoni() || !Tiranti() ||
      !CarichiProfilo())
    return false;
  ::CarichiParatia.Clear();
  if (!CarichiParatia() || !Fasi() || !Condizioni()) return false;
  if (!Combinazioni(CombinazioniBase, Lavoro.nCombinazioniBase) ||
      !Combinazioni(::Combinazioni, Lavoro.nCombinazioni))
    return false;
  Opzioni();
  Sisma();
  Coefficienti();
  return true;
}

// The whole project starts anew, not the model alone: the new-project
// defaults append their soil, surfaces and anchor type to what is there, so
// soils or strut rows of the project open before would otherwise survive the
// import, and a refused file would leave a doubled soil behind.
void Azzera() { NuovoProgetto(); }

void RifiutaFile(const std::string& messaggio) {
  MsgBox(messaggio, MB_OK | MB_ICONINFORMATION, "");
  Azzera();
}

std::string MsgTroncato(const std::string& path) {
  return InLingua("Il file " + path + " finisce prima della fine dei suoi dati: forse è stato troncato. "
                                      "Il file non è stato importato.",
                  "The file " + path + " ends before the end of its data: it may have been cut short. "
                                      "The file was not imported.");
}

// What the old release left to the program: the beams' minimum steel, the
// capping beam of a pile or diaphragm wall, the stratigraphy's geometry and
// the load-drawing scales.
void Completa() {
  OpzioniArmature.minimiTravi = 1;
  if (Tipologia.tipo >= 0 && Tipologia.tipo <= 2 && !::Cordoli.empty()) {
    ::Cordoli[0].Base = Tipologia.baseCordolo;
    ::Cordoli[0].Altezza = Tipologia.altezzaCordolo;
  }
  RebuildSuperfici(-1.0, 1, 1);
  UpdateScaleCarichi(0);
  UpdateScaleCarichi(1);
}

}  // namespace

int ImportaFileTxt(const std::string& path) {
  int codice = 0;
  const std::optional<std::uintmax_t> dimensione = DimensioneFile(path, codice);
  if (dimensione && *dimensione > kMaxFileTesto) {
    MsgBox(MsgNonFileDati(path), MB_OK | MB_ICONINFORMATION, "");
    return 0;
  }
  std::vector<std::uint8_t> bytes;
  std::string errore;
  // A file gone since it was chosen, or one its user may not read, is told:
  // the command would otherwise end without a word.
  if (!LoadFile(path, bytes, &errore, kMaxFileTesto)) {
    MsgBox(errore, MB_OK | MB_ICONERROR, "");
    return 0;
  }
  Azzera();
  const std::string_view testo(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Importazione importazione(testo);
  if (!importazione.Marca()) {
    RifiutaFile(MsgNonFileDati(path));
    return 0;
  }
  const bool lette = importazione.Sezioni();
  // A text cut short would otherwise be taken with the defaults in place of
  // what it lost.
  // A damaged field comes first: the fields after it, shifted, may ask for
  // more than the text holds.
  if (!lette || importazione.Troncata() || importazione.Guasta()) {
    RifiutaFile(importazione.Troncata() && !importazione.Guasta() ? MsgTroncato(path) : MsgNonFileDati(path));
    return 0;
  }
  Completa();
  // The file describes a section the dialogs would not take: refused with
  // their message.
  if (const std::optional<Impedimento> i = ImpedimentoProgetto()) {
    MsgBox(i->Testo(), MB_OK | MB_ICONINFORMATION, "");
    Azzera();
    return 0;
  }
  // The counts the file gives follow the rule of this program, and are told where they differ.
  RicontaLetti();
  // The old release's values the windows' ranges leave out, which the rules
  // take, are kept as the file has them: only told.
  // A type of a kind the program does not have is taken as the file has it,
  // and told there too.
  AvvisaFuoriLimiti();
  AvvisaCarichiProfilo();
  AvvisaFasiSupporti();
  return 1;
}
