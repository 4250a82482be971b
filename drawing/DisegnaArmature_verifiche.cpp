// The section-check read-out of the reinforcement view: the check at the
// level under the mouse, by wall type, check kind and code edition, each
// failing value in red.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "drawing/DisegnaArmature.h"
#include "drawing/NodoAQuota.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/FattoreRichiesto.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "model/VerificheAQuota.h"

namespace {

constexpr int kRosso = 1;
// What stands for a value no check computed.
constexpr const char* kNonCalcolato = "---";

// A line of the read-out: label, value in its unit and the unit.
std::string Valore(const char* etichetta, double v, TipoUnita unita, int decimali) {
  std::string riga = etichetta;
  riga += FormatInUnit(v, unita, decimali);
  riga += ' ';
  riga += UnitSymbol(unita);
  return riga;
}
// A safety factor: no unit.
std::string Fattore(const char* etichetta, double v) {
  std::string riga = etichetta;
  riga += FormatInUnit(v, UDIM, 2);
  return riga;
}

// The check lines of the read-out. With `nulla` (nothing computed) each
// line keeps its label and reads "---", never red.
struct Righe {
  LetturaVerifiche& l;
  bool nulla = false;
  void Scrivi(int tag, const std::string& testo, bool rosso = false) {
    l.SetValore(tag, testo, rosso && !nulla ? kRosso : 0);
  }
  std::string Misura(const char* etichetta, double v, TipoUnita unita, int decimali) const {
    return nulla || std::isnan(v) ? std::string(etichetta) + kNonCalcolato : Valore(etichetta, v, unita, decimali);
  }
  void Sigma(int tag, const char* etichetta, double v) { Scrivi(tag, Misura(etichetta, v, PRESS1, 2)); }
  void Fs(int tag, const char* etichetta, double v, double richiesto) {
    Scrivi(tag, nulla || std::isnan(v) ? std::string(etichetta) + kNonCalcolato : Fattore(etichetta, v),
           !std::isnan(v) && FattoreInsufficiente(v, richiesto));
  }
  void Forza(int tag, const char* etichetta, double v, int decimali) { Scrivi(tag, Misura(etichetta, v, FORZA1, decimali)); }
  void Resistenza(int tag, const VERIFICA_SEZIONE& v) {
    Forza(tag, "Nu = ", v.Nu, 0);
    Scrivi(tag + 1, Misura("Mu = ", v.Mu, MOMENTO, 0));
  }
};

bool NormeVecchie() { return Lavoro.normativa < NORMATIVA_NTC2008; }

}  // namespace

void ImpostaLimitiSLE(MATERIALI& m, int parte) {
  const RESISTENZE_PROGETTO r = parte ? ResistenzeCordoli(-1) : ResistenzeParatia(-1);
  const double fck = r.fck;
  const double fyk = r.fyk;
  const OPZIONI_SLE& o = OpzioniSLE[parte ? 1 : 0];
  m.sigmaCls = std::min({o.SigmaCRara, o.SigmaCQuasiPermanente, o.SigmaCFrequente}) * fck;
  m.sigmaFerro = std::min({o.SigmaSRara, o.SigmaSQuasiPermanente, o.SigmaSFrequente}) * fyk;
}

int DisegnaArmature::PassoMostrato() const {
  return inviluppo > 0 && NumeroPassiMemorizzati() <= 1 ? 0 : passo;
}

int DisegnaArmature::InviluppoMostrato() const { return NumeroPassiMemorizzati() > 1 ? inviluppo : 0; }

int DisegnaArmature::RigaVerifiche() const {
  const int env = InviluppoMostrato();
  return env ? int(NumeroPassiMemorizzati()) + env - 1 : PassoMostrato();
}

bool DisegnaArmature::VerificheMostrate() const {
  const int env = InviluppoMostrato();
  return env ? InviluppoVerificheRiempito(env == 1, scelta) : IsCombinazioneDaVerificare(PassoMostrato()) != 0;
}

const std::vector<VERIFICA_SEZIONE>* DisegnaArmature::RigaMostrata(std::vector<VERIFICA_SEZIONE>& propria) const {
  const int env = InviluppoMostrato();
  if (!env || !scelta) return Elemento(RisVerifiche, RigaVerifiche());
  propria = InviluppoVerifiche(env == 1, scelta);
  return &propria;
}

int DisegnaArmature::TipoVerifica(int parte, MATERIALI* m) const {
  const int env = InviluppoMostrato();
  if (!env) {
    const int tipo = GetMaterialiCombinazione(PassoMostrato(), m, parte);
    // A skipped step of no check kind (HYD, UPL) is an ultimate state.
    return tipo == VERIFICA_NESSUNA && !VerificheMostrate() ? VERIFICA_ULTIMA : tipo;
  }
  if (m) {
    *m = Materiali;
    if (Lavoro.normativa > NORMATIVA_DM88_TA) ImpostaLimitiSLE(*m, parte);
  }
  return env == 1 ? VERIFICA_ULTIMA : VERIFICA_TENSIONI;
}

const VERIFICA_SEZIONE* DisegnaArmature::TrovaVerificaAQuota(int y, double& quota, double& M, double& N, double& T,
                                                             int* step) const {
  const int riga = RigaVerifiche();
  const double d = -y;
  int s = PassoMostrato(), nodo = 0;
  if (!InviluppoMostrato()) {
    const PASSO_ANALISI* p = GetPasso(s);
    const int n = p ? std::min<int>(p->NumeroNodi, int(s < int(RisSollecitazioni.size()) ? RisSollecitazioni[std::size_t(s)].size() : 0)) : 0;
    const int k = NodoAQuota(d, n, [&](int j) { return RisSollecitazioni[std::size_t(s)][std::size_t(j)].Y * 100; });
    if (k < 0) return nullptr;
    quota = RisSollecitazioni[std::size_t(s)][std::size_t(k)].Y;
    nodo = k;
    if (step) *step = -1;
  } else {
    const std::vector<double>& livelli = RisultatiAnalisi.QuoteNodi;
    const int k = NodoAQuota(d, int(livelli.size()), [&](int j) { return livelli[std::size_t(j)]; });
    const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, riga, k);
    if (k < 0 || !v) return nullptr;
    quota = livelli[std::size_t(k)] * 0.01;
    s = v->Passo;
    nodo = NodoPassoInviluppo(k, s);
    if (step) *step = s;
    // A step with no node at this level has no resultants here.
    M = N = T = std::numeric_limits<double>::quiet_NaN();
    if (const SOLLECITAZIONI_NODO* r = GetRecord(RisSollecitazioni, s, nodo)) {
      M = r->M;
      N = r->N;
      T = r->T;
    }
    const VERIFICA_SEZIONE* propria = InviluppoMostrato() == 1 ? LetturaUltima(quota, M, N, T) : LetturaEsercizio(quota);
    return propria ? propria : v;
  }
  const SOLLECITAZIONI_NODO& r = RisSollecitazioni[std::size_t(s)][std::size_t(nodo)];
  M = r.M;
  N = r.N;
  T = r.T;
  return GetRecord(RisVerifiche, riga, nodo);
}

const VERIFICA_SEZIONE* DisegnaArmature::LetturaUltima(double quota, double& M, double& N, double& T) const {
  const std::optional<VERIFICA_SEZIONE> v = VerificaUltimaAQuota(quota);
  if (!v) return nullptr;
  const GovernantiAQuota g = GovernantiUltimiAQuota(quota);
  letturaUltima_ = *v;
  const SOLLECITAZIONI_NODO* f = g.flessione ? GetRecord(RisSollecitazioni, g.flessione->passo, g.flessione->nodo) : nullptr;
  const SOLLECITAZIONI_NODO* t = g.taglio ? GetRecord(RisSollecitazioni, g.taglio->passo, g.taglio->nodo) : nullptr;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  M = f ? f->M : nan;
  N = f ? f->N : nan;
  T = t ? t->T : nan;
  return &letturaUltima_;
}

const VERIFICA_SEZIONE* DisegnaArmature::LetturaEsercizio(double quota) const {
  const std::optional<VERIFICA_SEZIONE> v = VerificaEsercizioAQuota(quota);
  if (!v) return nullptr;
  letturaEsercizio_ = *v;
  return &letturaEsercizio_;
}

bool DisegnaArmature::TensioneFallita(const VERIFICA_SEZIONE& v, double VERIFICA_SEZIONE::*campo, double limite,
                                      int parte) const {
  // A limit no window takes (NaN) is one no stress holds to.
  if (InviluppoMostrato() != 2) return v.*campo > limite || (std::isnan(limite) && !std::isnan(v.*campo));
  // The service envelope's stresses come from different steps: each is
  // judged against its own step's limit, as the report judges it.
  double VERIFICA_SEZIONE::*rapporto = RapportoDellaTensione(campo, parte);
  return rapporto && v.*rapporto > 1.0;
}

void DisegnaArmature::ImpostaTitoloVerifiche(LetturaVerifiche& lettura) const {
  if (NumeroPassiMemorizzati() < 2) return;
  const bool en = Lingua != 0;
  if (inviluppo > 0) {
    lettura.SetTitolo(en ? "Envelope" : "Inviluppo");
    return;
  }
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  const char* nome = fasi ? (en ? "Phase nr. " : "Fase nr. ") : (en ? "Combination nr. " : "Combinazione nr. ");
  std::string titolo = nome;
  titolo += std::to_string(passo + 1);
  lettura.SetTitolo(titolo);
}

namespace {

// Tags 0 to 3: level and stress resultants; false when there is no record.
// An envelope that no check filled names no step, so no resultants. The
// stem's view (`muro`) reads only the stem's sections: at a level whose
// nearest section is the wall's below, every line reads "---". The stem's
// resultants stay per metre in either view, the wall's are per element.
// `quota` takes the section's level (m).
const VERIFICA_SEZIONE* Intestazione(const DisegnaArmature& d, LetturaVerifiche& l, int y, double& quota,
                                     bool muro) {
  double M = 0, N = 0, T = 0;
  int passo = -1;
  const VERIFICA_SEZIONE* v = d.TrovaVerificaAQuota(y, quota, M, N, T, &passo);
  d.ImpostaTitoloVerifiche(l);
  if (!v) return nullptr;
  const bool delMuro = SezioneDelMuro(quota);
  const bool altraParte = muro && !delMuro;
  const bool inviluppo = passo >= 0;
  Righe r{l, altraParte || (inviluppo && !d.VerificheMostrate())};
  r.Scrivi(0, altraParte ? r.Misura("Y = ", 0, LUNG2, 2) : Valore("Y = ", quota * 100, LUNG2, 2));
  const double fattore = delMuro ? 1.0 : d.interasse;
  r.Scrivi(1, r.Misura("M = ", M * fattore, MOMENTO, 0));
  r.Scrivi(2, r.Misura("N = ", N * fattore, FORZA1, 0));
  r.Scrivi(3, r.Misura("T = ", T * fattore, FORZA1, 0));
  return v;
}

}  // namespace

void DisegnaArmature::ShowVerifiche(LetturaVerifiche& lettura, int y) {
  double quota = 0;
  const VERIFICA_SEZIONE* record = Intestazione(*this, lettura, y, quota, false);
  if (!record) return;
  Righe r{lettura, !VerificheMostrate()};
  // The section found is the stem's (at the pile head, its base): the
  // stem's view reads it out.
  if (SezioneDelMuro(quota)) {
    for (int tag = 4; tag <= 9; ++tag) r.Scrivi(tag, "");
    return;
  }
  MATERIALI m;
  const int tipo = TipoVerifica(0, &m);
  const double Fs = MetodoVerifica.coeffSezione, sc = m.sigmaCls, sf = m.sigmaFerro, tau = m.tauC1;
  const VERIFICA_SEZIONE& v = *record;
  const bool ca = tipologia == PARATIA_PALI || tipologia == PARATIA_SETTO || tipologia == PARATIA_T;
  if (tipo == VERIFICA_ULTIMA) {
    r.Resistenza(4, v);
    r.Fs(6, "Cs = ", v.FsFlessione, Fs);
    if (ca && NormeVecchie()) {
      r.Forza(7, "Tr = ", v.VRd, 2);
      r.Fs(8, "CsT= ", v.FsTaglio, Fs);
    } else if (ca) {
      r.Forza(7, "VRcd = ", v.VRcd, 2);
      r.Forza(8, "VRsd= ", v.VRsd, 2);
      r.Fs(9, "CsT= ", v.FsTaglio, Fs);
    } else if (tipologia == PARATIA_MICROPALI || tipologia == PARATIA_ACCIAIO) {
      r.Forza(7, "Tr = ", v.VRd, 2);
      r.Fs(8, "CsT = ", v.FsTaglio, Fs);
    }
    return;
  }
  if (tipo != VERIFICA_TENSIONI) return;
  using V = VERIFICA_SEZIONE;
  const auto sigma = [&](int tag, const char* etichetta, double V::*campo, double limite) {
    r.Scrivi(tag, r.Misura(etichetta, v.*campo, PRESS1, 2), TensioneFallita(v, campo, limite, 0));
  };
  switch (tipologia) {
    case PARATIA_PALI:
      sigma(4, "sc = ", &V::SigmaC, sc);
      sigma(5, "sf = ", &V::SigmaF, sf);
      if (NormeVecchie()) {
        sigma(6, "tc = ", &V::Tau, tau);
        sigma(7, "sst = ", &V::SigmaStaffe, sf);
      }
      break;
    case PARATIA_SETTO:
    case PARATIA_T:
      sigma(4, "sc = ", &V::SigmaC, sc);
      sigma(5, "sfs = ", &V::SigmaF2, sf);
      sigma(6, "sfi = ", &V::SigmaF, sf);
      if (NormeVecchie()) {
        sigma(7, "tc = ", &V::Tau, tau);
        sigma(8, "sst = ", &V::SigmaStaffe, sf);
      }
      break;
    case PARATIA_MICROPALI:
      r.Sigma(4, "sf = ", v.SigmaF);
      sigma(5, "sid = ", &V::SigmaC, sf);
      r.Sigma(6, "tf = ", v.Tau);
      break;
    default:
      r.Sigma(4, "sf = ", v.SigmaF);
      r.Sigma(5, "s'f = ", v.SigmaF2);
      r.Sigma(6, "sid = ", v.SigmaC);
      r.Sigma(7, "tf = ", v.Tau);
      break;
  }
}

void DisegnaArmature::ShowVerificheMuro(LetturaVerifiche& lettura, int y) {
  double quota = 0;
  const VERIFICA_SEZIONE* record = Intestazione(*this, lettura, y, quota, true);
  if (!record) return;
  // Below the stem the lines keep their labels and read "---": a record of
  // the wall's holds nothing of the stem's, not even which lines apply.
  static const VERIFICA_SEZIONE kNessuna{};
  const bool delMuro = SezioneDelMuro(quota);
  const VERIFICA_SEZIONE& v = delMuro ? *record : kNessuna;
  Righe r{lettura, !delMuro || !VerificheMostrate()};
  r.Scrivi(4, r.Misura("afi = ", v.AreaFaccia2, AREA, 2));
  r.Scrivi(5, r.Misura("afs = ", v.AreaFaccia1, AREA, 2));
  MATERIALI m;
  const int tipo = TipoVerifica(1, &m);
  if (tipo == VERIFICA_TENSIONI) {
    using V = VERIFICA_SEZIONE;
    const auto sigma = [&](int tag, const char* etichetta, double V::*campo, double limite) {
      r.Scrivi(tag, r.Misura(etichetta, v.*campo, PRESS1, 2), TensioneFallita(v, campo, limite, 1));
    };
    sigma(6, "sc = ", &V::SigmaC, m.sigmaCls);
    sigma(7, "sfi = ", &V::SigmaF, m.sigmaFerro);
    sigma(8, "sfs = ", &V::SigmaF2, m.sigmaFerro);
    sigma(9, "tc = ", &V::Tau, m.tauC1);
    return;
  }
  if (tipo != VERIFICA_ULTIMA) return;
  r.Resistenza(6, v);
  r.Fs(8, "Cs = ", v.FsFlessione, MetodoVerifica.coeffSezione);
  if (NormeVecchie()) {
    r.Forza(9, "Vcd = ", v.Vcd, 2);
    r.Forza(10, "Vwd= ", v.Vwd, 2);
  } else if (HasVRdSenzaArmatura(v)) {
    r.Forza(9, "VRd = ", VRdMuro(v), 2);
    r.Scrivi(10, "");
  } else {
    r.Forza(9, "VRcd = ", v.VRcd, 2);
    r.Forza(10, "VRsd= ", v.VRsd, 2);
  }
  // The stem's shear fails below the required factor, as its ratio, its
  // window and the report judge it.
  r.Fs(11, "CsT = ", v.FsTaglio, MetodoVerifica.coeffSezione);
}
