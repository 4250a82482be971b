#include "model/VerificheMuro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "foundation/Zu_stream.h"
#include "model/ArchivioRisultati.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/MaterialiVerifiche.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Zu_files.h"

namespace {

VERIFICHE_MURO& StatoMuro() { return Archivio.verifiche.muro; }

// The bars drawn once that stand for many spread over the stem's face.
bool FerroSparso(std::int32_t sagoma) { return sagoma == 4 || sagoma == 5 || sagoma == 9; }
bool FerroVerticale(std::int32_t sagoma) { return sagoma == 2 || sagoma == 3; }
constexpr std::int32_t kDestinazioneFondazione = 1;
constexpr std::size_t kAncoraggioBasso = 3;
constexpr std::size_t kAncoraggioAlto = 4;

int VerticiUsati(const FERRO_MURO& f) { return std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici); }

// What a section reads of a bar: all but its label and its place in the
// schedule.
struct LetturaFerro {
  std::int32_t sagoma = 0;
  double diametro = 0;
  std::int32_t nTondini = 0;
  std::int32_t destinazione = 0;
  std::vector<std::pair<double, double>> vertici;
  friend auto operator<=>(const LetturaFerro&, const LetturaFerro&) = default;
};

LetturaFerro Lettura(const FERRO_MURO& f) {
  LetturaFerro l{f.sagoma, f.diametro, f.nTondini, f.destinazione, {}};
  for (int i = 0; i < VerticiUsati(f); ++i) l.vertici.emplace_back(f.vertici[std::size_t(i)].x, f.vertici[std::size_t(i)].y);
  return l;
}

// The readings of the bars a section at level y reads, or of every bar
// (y empty), in an order that does not depend on the bars'.
std::vector<LetturaFerro> Letture(const std::vector<FERRO_MURO>& ferri, std::optional<double> y) {
  std::vector<LetturaFerro> l;
  for (const FERRO_MURO& f : ferri)
    if (!y || SezioneLeggeFerro(f, *y)) l.push_back(Lettura(f));
  std::sort(l.begin(), l.end());
  return l;
}

// The stem bars the model holds (their count may say fewer).
std::vector<FERRO_MURO> FerriDelModello() {
  const std::size_t n = FerriMuroInUso();
  return {FerriMuro.begin(), FerriMuro.begin() + std::ptrdiff_t(n)};
}

}  // namespace

bool ConVerificheMuro() { return Tipologia.muro && Lavoro.risultatiArmature && !RisVerifiche.empty(); }

namespace {

std::size_t PassiConVerifiche() { return std::min(NumeroPassiMemorizzati(), RisVerifiche.size()); }

// The stem's sections of step s that have records.
std::size_t SezioniMuro(std::size_t s) {
  const std::size_t n = std::min(RisVerifiche[s].size(), s < RisSollecitazioni.size() ? RisSollecitazioni[s].size() : 0);
  return std::min(n, std::size_t(std::max(PrimoNodoSottoMuro(std::int32_t(s)), 0)));
}

// The level (cm, stem frame) of section j of step s.
double LivelloSezione(std::size_t s, std::size_t j) { return -100.0 * RisSollecitazioni[s][j].Y; }

// What the model now differs from the basis in.
struct Differenze {
  bool ferri = false;
  bool altri = false;
  bool esercizio = false;  // the service options: only the service steps read them
  double fattore = 1.0;  // new required factor over the one the ratios were judged by
  bool Alcuna() const { return ferri || altri || esercizio || fattore != 1.0; }
};

Differenze Confronta(const BASE_VERIFICHE_MURO& base, const BASE_VERIFICHE_MURO& ora) {
  Differenze d;
  d.ferri = Letture(base.ferri, std::nullopt) != Letture(ora.ferri, std::nullopt);
  d.altri = base.AltriDati(ora);
  d.esercizio = !(base.sle == ora.sle);
  // A new requirement no check can pass against (FattoreRichiesto.h) fails
  // every ratio.
  if (RichiestoValido(base.metodo.coeffSezione) && ora.metodo.coeffSezione != base.metodo.coeffSezione)
    d.fattore = SogliaRichiesta(ora.metodo.coeffSezione) / base.metodo.coeffSezione;
  return d;
}

// What the model differs from the stem's basis in: everything, when the
// basis is unknown.
Differenze DalModello(const VERIFICHE_MURO& m) {
  if (m.baseIgnota) return {.ferri = true, .altri = true, .esercizio = true};
  return Confronta(*m.base, BASE_VERIFICHE_MURO::DelModello());
}

// Which stem sections read "not computed": every one when the other data
// differ, else those whose bars differ, judged once per level.
class Sospese {
 public:
  Sospese(const BASE_VERIFICHE_MURO& base, const Differenze& d) : base_(base), d_(d), ora_(FerriDelModello()) {}
  bool operator()(std::size_t s, std::size_t j) {
    if (d_.altri) return true;
    if (d_.esercizio && InviluppoDelPasso(std::int32_t(s)) != true) return true;
    if (!d_.ferri) return false;
    const double y = LivelloSezione(s, j);
    const auto [it, nuovo] = livelli_.try_emplace(y, false);
    if (nuovo) it->second = Letture(base_.ferri, y) != Letture(ora_, y);
    return it->second;
  }

 private:
  const BASE_VERIFICHE_MURO& base_;
  Differenze d_;
  std::vector<FERRO_MURO> ora_;
  std::map<double, bool> livelli_;
};

// Per step, per stem section, whether it reads "not computed"; empty when
// none can.
std::vector<std::vector<bool>> Marcate(const BASE_VERIFICHE_MURO& base, const Differenze& d) {
  std::vector<std::vector<bool>> m;
  if (!d.ferri && !d.altri && !d.esercizio) return m;
  Sospese sospesa(base, d);
  m.resize(PassiConVerifiche());
  for (std::size_t s = 0; s < m.size(); ++s) {
    m[s].resize(SezioniMuro(s));
    for (std::size_t j = 0; j < m[s].size(); ++j) m[s][j] = sospesa(s, j);
  }
  return m;
}

bool Marcata(const std::vector<std::vector<bool>>& m, std::size_t s, std::size_t j) {
  return s < m.size() && j < m[s].size() && m[s][j];
}

// A record no check computed for the model as it stands.
VERIFICA_SEZIONE NonCalcolata(const VERIFICA_SEZIONE& v) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  VERIFICA_SEZIONE n;
  for (double* x : {&n.SigmaF, &n.SigmaF2, &n.SigmaStaffe, &n.SigmaC, &n.Tau, &n.Utilizzo, &n.FsFlessione, &n.Mu,
                    &n.Nu, &n.VRd, &n.FsTaglio, &n.Vcd, &n.Vwd, &n.VRcd, &n.VRsd, &n.riservato15,
                    &n.RapportoFlessione, &n.RapportoTaglio, &n.RapportoC, &n.RapportoTau, &n.RapportoF,
                    &n.RapportoF2, &n.RapportoStaffe, &n.AreaFaccia2, &n.AreaFaccia1, &n.riservato26, &n.CotTheta,
                    &n.riservato28})
    *x = nan;
  n.Passo = v.Passo;
  n.riservatoPasso = v.riservatoPasso;
  return n;
}

// The ratios of the ultimate checks are the required factor times what the
// section gives: a new factor scales them.
VERIFICA_SEZIONE Rigiudicata(VERIFICA_SEZIONE v, double fattore) {
  if (std::isinf(fattore)) {
    v.RapportoFlessione = v.RapportoTaglio = fattore;
    return v;
  }
  v.RapportoFlessione *= fattore;
  v.RapportoTaglio *= fattore;
  return v;
}

}  // namespace

bool ErroreMuro(const REC_ERRORE& e) { return e.codice == kErroreSezioneMuro || e.codice == kErroreFessureMuro; }

namespace {

// The step an entry names ("fase n° %d"), -1 when none.
std::int32_t PassoErrore(const REC_ERRORE& e) { return e.argomenti[0] > 0 ? e.argomenti[0] - 1 : -1; }

// The stem's entries of the error list: a stored entry stands while nothing
// its step's records read changed; the steps judged again get an entry when
// a section still computed fails, and one when a crack width still computed
// is over the limit.
void SeguiErroriMuro(const std::vector<REC_ERRORE>& memorizzati, const std::vector<bool>& rigiudicati) {
  RemoveErrors(kErroreSezioneMuro);
  RemoveErrors(kErroreFessureMuro);
  const bool alcuno = std::find(rigiudicati.begin(), rigiudicati.end(), true) != rigiudicati.end();
  std::vector<bool> conErrore(rigiudicati.size(), false);
  std::vector<bool> conFessure(rigiudicati.size(), false);
  for (const REC_ERRORE& e : memorizzati) {
    const std::int32_t s = PassoErrore(e);
    const bool tocca = s < 0 || std::size_t(s) >= rigiudicati.size() ? alcuno : bool(rigiudicati[std::size_t(s)]);
    if (tocca) continue;
    ElencoErrori.Add(e);
    if (e.codice == kErroreSezioneMuro && s >= 0) conErrore[std::size_t(s)] = true;
    if (e.codice == kErroreFessureMuro && s >= 0) conFessure[std::size_t(s)] = true;
  }
  for (std::size_t s = 0; s < rigiudicati.size(); ++s) {
    if (!rigiudicati[s] || conErrore[s] || !IsCombinazioneDaVerificare(std::int32_t(s))) continue;
    for (std::size_t j = 0; j < SezioniMuro(s); ++j)
      if (SezioneFallisce(std::int32_t(s), RisVerifiche[s][j])) {
        AddError(kErroreSezioneMuro, 1, 0, std::int32_t(s) + 1, -1, -1, -1);
        break;
      }
  }
  for (std::size_t s = 0; s < rigiudicati.size(); ++s) {
    if (!rigiudicati[s] || conFessure[s] || !IsCombinazioneDaVerificare(std::int32_t(s))) continue;
    for (std::size_t j = 0; j < SezioniMuro(s); ++j)
      if (FessuraOltre(std::int32_t(s), std::int32_t(j), OpzioniSLE[1])) {
        AddError(kErroreFessureMuro, 1, 0, std::int32_t(s) + 1, -1, -1, -1);
        break;
      }
  }
}

// The materials as the stem's checks read them: not the wall's concrete, its
// steel grade or its modular ratio, nor the steel capping beams' grade; nor
// the allowable concrete stresses, which the stem takes from its own
// strength. What may be shared (the allowable steel stress, the tension
// homogenisation, the failure diagram, the legacy values) stays.
MATERIALI MaterialiLetti(MATERIALI m) {
  m.rbk = m.pesoCls = m.ecls = m.n = 0;
  m.classeCls = m.acciaio = m.acciaioCordoli = 0;
  m.sigmaCls = m.tauC0 = m.tauC1 = 0;
  return m;
}

// The one row of the steel table the stem's bars are of; none where the
// index lies outside the table.
std::optional<TIPO_ACCIAIO> AcciaioLetto(const BASE_VERIFICHE_MURO& b) {
  const std::int32_t i = b.materiali.acciaioMuro;
  if (i < 0 || i >= NUMERO_ACCIAI) return std::nullopt;
  return b.acciai[std::size_t(i)];
}

}  // namespace

BASE_VERIFICHE_MURO BASE_VERIFICHE_MURO::DelModello() {
  BASE_VERIFICHE_MURO b;
  b.ferri = FerriDelModello();
  b.materiali = Materiali;
  b.acciai = TabellaAcciai;
  b.metodo = MetodoVerifica;
  b.opzioni = OpzioniArmature;
  b.sle = OpzioniSLE[1];
  return b;
}

bool BASE_VERIFICHE_MURO::AltriDati(const BASE_VERIFICHE_MURO& altra) const {
  METODO_VERIFICA m = metodo;
  m.coeffSezione = altra.metodo.coeffSezione;
  // The factor of steel sections: the stem is of reinforced concrete.
  m.gammaM0 = altra.metodo.gammaM0;
  // The options of the wall's own sections: the stem reads the second group
  // (its cover, bars, stirrups, ties, struts), the minimums, the domain and
  // which combinations are checked.
  const auto delMuro = [](const OPZIONI_ARMATURE& o) {
    return std::tuple(o.minimiTravi, o.minTesa, o.minCompressa, o.nMinTesi, o.nMinCompressi, o.minimiNormativi,
                      o.circolare65, o.bracciStaffeMuro, o.ganci, o.diametroGanci, o.diametroFerriMuro,
                      o.diametroStaffeMuro, o.copriferroMuro, o.ancoraggioMuro, o.diametroSagomati, o.dominio,
                      o.soloSTR, o.bielleMuro, o.cotTetaMuro);
  };
  return !(MaterialiLetti(materiali) == MaterialiLetti(altra.materiali)) ||
         AcciaioLetto(*this) != AcciaioLetto(altra) || !(m == altra.metodo) ||
         delMuro(opzioni) != delMuro(altra.opzioni);
}

void BASE_VERIFICHE_MURO::Write(ZuWriter& w) const {
  w.WriteInt32(std::int32_t(ferri.size()));
  for (const FERRO_MURO& f : ferri) WriteItem(w, f);
  materiali.Write(w);
  for (const TIPO_ACCIAIO& a : acciai) a.Write(w);
  metodo.Write(w);
  opzioni.Write(w);
  sle.Write(w);
}

bool BASE_VERIFICHE_MURO::Read(ZuReader& r) {
  BASE_VERIFICHE_MURO b;
  std::int32_t n = 0;
  if (!r.ReadCount(n, FERRO_MURO::kStoredSize)) return false;
  b.ferri.resize(std::size_t(n));
  for (FERRO_MURO& f : b.ferri)
    if (!ReadItem(r, f)) return false;
  const std::int32_t v = TESTATA_DATI::kVersioneCorrente;
  if (!b.materiali.Read(r, v)) return false;
  for (TIPO_ACCIAIO& a : b.acciai)
    if (!a.Read(r)) return false;
  if (!b.metodo.Read(r, v) || !b.opzioni.Read(r, v) || !b.sle.Read(r)) return false;
  *this = std::move(b);
  return true;
}

void AdottaVerificheMuro() {
  if (!ConVerificheMuro() || StatoMuro().base) return;
  StatoMuro().base = BASE_VERIFICHE_MURO::DelModello();
}

bool BaseVerificheMuroIgnota() {
  if (!ConVerificheMuro()) return false;
  VERIFICHE_MURO& m = StatoMuro();
  // A basis only so that every reader finds one: never compared.
  if (!m.base) m.base = BASE_VERIFICHE_MURO::DelModello();
  m.baseIgnota = true;
  SeguiVerificheMuro();
  return true;
}

void TieniVerificheMuro() {
  VERIFICHE_MURO& m = StatoMuro();
  if (!ConVerificheMuro() || !m.memorizzate.empty()) return;
  const std::size_t passi = PassiConVerifiche();
  m.memorizzate.resize(passi);
  for (std::size_t s = 0; s < passi; ++s)
    m.memorizzate[s].assign(RisVerifiche[s].begin(), RisVerifiche[s].begin() + std::ptrdiff_t(SezioniMuro(s)));
  m.errori.clear();
  for (const REC_ERRORE& e : ElencoErrori)
    if (ErroreMuro(e)) m.errori.push_back(e);
}

void SeguiVerificheMuro() {
  if (!ConVerificheMuro()) {
    StatoMuro().sospese.clear();
    return;
  }
  AdottaVerificheMuro();
  VERIFICHE_MURO& m = StatoMuro();
  const Differenze d = DalModello(m);
  // The crack records read it whether or not the stem can be built.
  m.sospese = Marcate(*m.base, d);
  if (MuroSenzaVerifiche()) return;
  if (!d.Alcuna() && m.memorizzate.empty()) return;
  TieniVerificheMuro();
  const std::size_t passi = std::min(PassiConVerifiche(), m.memorizzate.size());
  std::vector<bool> rigiudicati(passi, false);
  for (std::size_t s = 0; s < passi; ++s) {
    const std::optional<bool> ultimo = InviluppoDelPasso(std::int32_t(s));
    rigiudicati[s] = d.fattore != 1.0 && ultimo == true;
    const std::vector<VERIFICA_SEZIONE>& memorizzate = m.memorizzate[s];
    for (std::size_t j = 0; j < std::min(SezioniMuro(s), memorizzate.size()); ++j) {
      const bool marcata = Marcata(m.sospese, s, j);
      rigiudicati[s] = rigiudicati[s] || marcata;
      RisVerifiche[s][j] = marcata ? NonCalcolata(memorizzate[j]) : Rigiudicata(memorizzate[j], d.fattore);
    }
  }
  const std::vector<REC_ERRORE> errori = m.errori;
  SeguiErroriMuro(errori, rigiudicati);
  // Back as computed: the model's records are the stored ones again.
  if (!d.Alcuna()) {
    m.memorizzate.clear();
    m.errori.clear();
  }
  if (NumeroPassiMemorizzati() > 1) CalcolaInviluppoVerifiche();
}

bool SezioneMuroSospesa(std::int32_t passo, std::int32_t nodo) {
  const VERIFICHE_MURO& m = StatoMuro();
  if (!ConVerificheMuro() || !m.base || passo < 0 || nodo < 0 || std::size_t(passo) >= PassiConVerifiche() ||
      std::size_t(nodo) >= SezioniMuro(std::size_t(passo)))
    return false;
  return Sospese(*m.base, DalModello(m))(std::size_t(passo), std::size_t(nodo));
}

bool SezioneMuroMarcata(std::int32_t passo, std::int32_t nodo) {
  return passo >= 0 && nodo >= 0 && ConVerificheMuro() &&
         Marcata(StatoMuro().sospese, std::size_t(passo), std::size_t(nodo));
}

const RISULTATO_FESSURE* RecordFessure(std::int32_t passo, std::int32_t nodo) {
  static const RISULTATO_FESSURE nonCalcolata = RISULTATO_FESSURE::NonVerificata();
  const RISULTATO_FESSURE* f = GetRecord(RisFessurazione, passo, nodo);
  if (!f || passo < 0 || nodo < 0 || !ConVerificheMuro()) return f;
  return Marcata(StatoMuro().sospese, std::size_t(passo), std::size_t(nodo)) ? &nonCalcolata : f;
}

bool VerificheMuroSospese() {
  const VERIFICHE_MURO& m = StatoMuro();
  if (!ConVerificheMuro() || !m.base) return false;
  const Differenze d = DalModello(m);
  if (!d.ferri && !d.altri) return false;
  Sospese sospesa(*m.base, d);
  for (std::size_t s = 0; s < PassiConVerifiche(); ++s)
    for (std::size_t j = 0; j < SezioniMuro(s); ++j)
      if (sospesa(s, j)) return true;
  return false;
}

const std::vector<VERIFICA_SEZIONE>* VerificheMuroMemorizzate(std::size_t passo) {
  const VERIFICHE_MURO& m = StatoMuro();
  return passo < m.memorizzate.size() ? &m.memorizzate[passo] : nullptr;
}

std::vector<REC_ERRORE> ErroriMuroDelModello() {
  std::vector<REC_ERRORE> errori;
  for (const REC_ERRORE& e : ElencoErrori)
    if (ErroreMuro(e)) errori.push_back(e);
  return errori;
}

bool BaseMuroDaScrivere() {
  const VERIFICHE_MURO& m = StatoMuro();
  return ConVerificheMuro() && m.base && DalModello(m).Alcuna();
}

bool StesseLettureFerri(const std::vector<FERRO_MURO>& a, const std::vector<FERRO_MURO>& b) {
  return Letture(a, std::nullopt) == Letture(b, std::nullopt);
}

bool SezioneLeggeFerro(const FERRO_MURO& f, double y) {
  if (FerroSparso(f.sagoma)) return f.destinazione != kDestinazioneFondazione;
  const int n = VerticiUsati(f);
  if (n == 0) return false;
  double basso = f.vertici[0].y;
  double alto = basso;
  const auto estendi = [&](std::size_t i) {
    basso = std::min(basso, f.vertici[i].y);
    alto = std::max(alto, f.vertici[i].y);
  };
  for (int i = 1; i < n; ++i) estendi(std::size_t(i));
  // The area the checks count takes a vertical bar from these two.
  if (FerroVerticale(f.sagoma)) {
    estendi(kAncoraggioBasso);
    estendi(kAncoraggioAlto);
  }
  return basso <= y && y <= alto;
}
