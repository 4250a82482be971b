// The limit-state envelope read check by check. Bending and shear govern at
// different steps of each level, their factors around 1 and 2: every check
// tab of the two section-check windows, the reinforcement view's read-outs
// and its bending-only and shear-only diagrams show at each level the
// section the report's envelope tables take for that check, found here
// from the stored records, and paint a factor red exactly below the
// required one. The service envelope likewise stress by stress: each
// stress column, read-out line and stress diagram from the section nearest
// its own step's limit, with service steps alone, among ultimate ones and
// under allowable stresses. On every wall of the tests, the stem's stored
// boundary at 0, at its base, past it, and its base node a hair below the
// stem.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "report/FormatoF.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmrisversezmuro.h"
#include "tests/results/ProvaRisultati.h"

namespace test_inviluppo_verifiche {

using namespace prova_risultati;
using V = VERIFICA_SEZIONE;

// Where the results file puts the stem's base, and the base node's level.
enum class Confine { Base, Zero, Oltre, BaseScostata };

struct Parete {
  TipoProva tipo;
  Confine confine = Confine::Base;
};

std::vector<Parete> Pareti() {
  std::vector<Parete> p;
  for (TipoProva t : kTipiProva) {
    p.push_back({t});
    if (t == TipoProva::PaliConMuro)
      for (Confine c : {Confine::Zero, Confine::Oltre, Confine::BaseScostata}) p.push_back({t, c});
  }
  return p;
}

std::int32_t Passi() { return std::int32_t(NumeroPassiMemorizzati()); }

// The test's own rule for the stem: at or above its base, to the millimetre.
bool DelMuro(double y) { return Tipologia.muro && RoundToInt(y, 1000) <= RoundToInt(Muro.altezza, 1000); }

// The stem's base node a hair below the stem in every step, and the stored
// boundary where `c` puts it.
void Confina(Confine c) {
  if (!Tipologia.muro) return;
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[k];
    std::int32_t base = 0;
    while (std::size_t(base) + 1 < s.size() && DelMuro(s[std::size_t(base) + 1].Y)) ++base;
    if (c == Confine::BaseScostata) s[std::size_t(base)].Y = Muro.altezza + 1e-9;
    PassiAnalisi[k].PrimoNodoParatia = c == Confine::Zero ? 0 : c == Confine::Oltre ? base + 2 : base;
  }
}

// Bending and shear factors of every record in steps of 1/8 from 0.75 to
// 2.375 (1 and 2 among them), shifted so that at most levels the smallest
// bending and the smallest shear factor lie in different steps; the ratios
// as the checks write them, and the envelope rows again.
void FattoriSfalsati(double richiesto) {
  MetodoVerifica.coeffSezione = richiesto;
  for (std::int32_t k = 0; k < Passi(); ++k)
    for (std::size_t j = 0; j < RisVerifiche[std::size_t(k)].size(); ++j) {
      V& v = RisVerifiche[std::size_t(k)][j];
      v.FsFlessione = 0.75 + 0.125 * double((j + 5 * std::size_t(k)) % 14);
      v.FsTaglio = 0.75 + 0.125 * double((j + 9 * std::size_t(Passi() - k)) % 14);
      v.RapportoFlessione = richiesto / v.FsFlessione;
      v.RapportoTaglio = richiesto / v.FsTaglio;
    }
  CalcolaInviluppoVerifiche();
}

// The section of smallest factor `fs` at level y (m, to the centimetre) over
// the steps the ultimate checks fill, the first of equal ones: recomputed
// from the records.
struct Sezione {
  const SOLLECITAZIONI_NODO* s = nullptr;
  const V* v = nullptr;
};

Sezione Governante(double y, double V::*fs) {
  Sezione g;
  for (std::int32_t k = 0; k < Passi(); ++k) {
    if (!IsCombinazioneDaVerificare(k) || GetMaterialiCombinazione(k, nullptr, 0) != VERIFICA_ULTIMA) continue;
    for (std::int32_t j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, j);
      const V* v = GetRecord(RisVerifiche, k, j);
      if (!s || !v || RoundToInt(s->Y * 100, 1) != RoundToInt(y * 100, 1)) continue;
      if (!g.v || v->*fs < g.v->*fs) g = {s, v};
    }
  }
  return g;
}

double Livello(std::int32_t k) { return RisultatiAnalisi.QuoteNodi[std::size_t(k)] / 100; }

class InviluppoVerifiche : public RisultatiTest {
 protected:
  // What differs from the recomputation, one line each, for the case `nome`.
  std::vector<std::string> problemi;
  std::string caso;

  void Prepara(const Parete& p, double richiesto) {
    Costruisci({.progetto = {.tipo = p.tipo}});
    Confina(p.confine);
    FattoriSfalsati(richiesto);
    caso = std::to_string(int(p.tipo)) + " boundary " + std::to_string(int(p.confine)) + " required " +
           FormatF("%.1f", richiesto);
  }
  int confronti = 0;
  void Confronta(const std::string& dove, const std::string& visto, const std::string& atteso) {
    ++confronti;
    if (visto != atteso) problemi.push_back(caso + ", " + dove + ": \"" + visto + "\" where \"" + atteso + "\"");
  }
  static std::string Fs(const Sezione& g, double V::*fs) {
    return g.v ? Numero(g.v->*fs, UDIM, 2) : std::string(kNonApplicabile);
  }
  static bool Rosso(const Sezione& g, double V::*fs) { return g.v && g.v->*fs < MetodoVerifica.coeffSezione; }

  // Every visible check tab of a window in the limit-state envelope: each
  // factor column and each stress-resultant column of row r, whose model
  // node is `nodo`(r), against the section that governs the tab's check.
  void Finestra(TVerificheSezioni* f, const std::string& nome, double w, const std::function<std::int32_t(int)>& nodo) {
    for (int scheda : {TVerificheSezioni::kFlessione, TVerificheSezioni::kTaglio, TVerificheSezioni::kTaglio96}) {
      if (!f->Pages()->isTabVisible(scheda)) continue;
      ZUGrid* g = f->griglie[std::size_t(scheda)];
      double V::*fs = scheda == TVerificheSezioni::kFlessione ? &V::FsFlessione : &V::FsTaglio;
      for (int r = 1; r <= g->DataRowCount(); ++r) {
        const double y = Livello(nodo(r));
        const Sezione atteso = Governante(y, fs);
        for (int c = 3; c <= g->ColumnCount(); ++c) {
          if (!g->Column(c).visible) continue;
          const std::string h = g->Column(c).header;
          const std::string dove = nome + " tab " + std::to_string(scheda) + " " + h + " at " + FormatF("%.2f", y);
          const QVariant v = CellaDi(g, c, r);
          if (h.starts_with("Fs")) {
            Confronta(dove, v.toString().toStdString(), Fs(atteso, fs));
            Confronta(dove + " red", g->Column(c).textColorOverride == kRossoFallito ? "red" : "black",
                      Rosso(atteso, fs) ? "red" : "black");
          } else if (h.starts_with("M ") || h == "T" || h.starts_with("T ")) {
            const double x = !atteso.s ? 0 : (h[0] == 'M' ? atteso.s->M : atteso.s->T) * w;
            Confronta(dove, v.toString().toStdString(),
                      atteso.s ? Numero(x, h[0] == 'M' ? MOMENTO : FORZA1, 0) : std::string(kNonApplicabile));
          }
        }
      }
    }
  }

  void Finestre() {
    auto* f = new TfrmRisVerSez(&main, -1, kInviluppoSLU, nullptr);
    frmRisVerSez.Set(f);
    kit::Show(*f);
    Finestra(f, "wall window", f->Interasse, [&](int r) { return r - 1 + f->PrimoNodo(); });
    f->close();
    if (!Tipologia.muro) return DeliverDeletes();
    auto* m = new TfrmRisVerSezMuro(&main, -1, kInviluppoSLU, nullptr);
    frmRisVerSezMuro.Set(m);
    kit::Show(*m);
    std::int32_t primo = 0, ultimo = 0;
    GetNodiFessure(0, 1, primo, ultimo);
    Confronta("stem window rows", std::to_string(m->griglie[0]->DataRowCount()), std::to_string(ultimo - primo + 1));
    Finestra(m, "stem window", 1.0, [](int r) { return r - 1; });
    m->close();
    DeliverDeletes();
  }
};

// A read-out that keeps its lines by tag.
struct Lettura : LetturaVerifiche {
  std::map<int, std::pair<std::string, int>> righe;
  void SetValore(int tag, const std::string& testo, int stato) override { righe[tag] = {testo, stato}; }
  void SetTitolo(const std::string&) override {}
  // The line whose text starts with `etichetta`, or none.
  const std::pair<std::string, int>* Riga(const std::string& etichetta) const {
    for (const auto& [tag, r] : righe)
      if (r.first.starts_with(etichetta)) return &r;
    return nullptr;
  }
};

TEST_F(InviluppoVerifiche, EveryEnvelopeTabReadsTheStepThatGovernsItsOwnCheck) {
  for (const Parete& p : Pareti())
    for (double richiesto : {1.0, 2.0}) {
      Prepara(p, richiesto);
      Finestre();
    }
  for (std::size_t i = 0; i < std::min<std::size_t>(problemi.size(), 12); ++i) ADD_FAILURE() << problemi[i];
  EXPECT_EQ(problemi.size(), 0u);
}

// The read-outs of the wall's and the stem's reinforcement views in the
// limit-state envelope, at every node's level: "Cs" from the section that
// governs bending with its M, "CsT" from the one that governs shear with
// its T, each red below the required factor.
TEST_F(InviluppoVerifiche, TheEnvelopeReadOutTakesEachChecksOwnStep) {
  for (const Parete& p : Pareti())
    for (double richiesto : {1.0, 2.0}) {
      Prepara(p, richiesto);
      for (int muro : {0, 1}) {
        if (muro && !Tipologia.muro) continue;
        DisegnaArmature d(muro);
        d.passo = -1;
        d.inviluppo = kInviluppoSLU;
        d.interasse = muro ? 1.0 : Tipologia.GetInterasseEffettivo();
        for (std::int32_t k = 0; k < Lavoro.nNodi; ++k) {
          const double y = Livello(k);
          if (DelMuro(y) != (muro == 1)) continue;
          Lettura l;
          if (muro)
            d.ShowVerificheMuro(l, -RoundToInt(y * 100, 1));
          else
            d.ShowVerifiche(l, -RoundToInt(y * 100, 1));
          const std::string dove = std::string(muro ? "stem" : "wall") + " read-out at " + FormatF("%.2f", y);
          const struct {
            const char* etichetta;
            double V::*fs;
            const char* risultante;
            double SOLLECITAZIONI_NODO::*campo;
          } verifiche[] = {{"Cs = ", &V::FsFlessione, "M = ", &SOLLECITAZIONI_NODO::M},
                           {"CsT", &V::FsTaglio, "T = ", &SOLLECITAZIONI_NODO::T}};
          for (const auto& q : verifiche) {
            const std::pair<std::string, int>* r = l.Riga(q.etichetta);
            if (!r) continue;  // no such check for the wall type
            const Sezione g = Governante(y, q.fs);
            const std::string testo = r->first.substr(r->first.find('=') + 1);
            Confronta(dove + " " + q.etichetta, testo.substr(testo.find_first_not_of(' ')), Fs(g, q.fs));
            Confronta(dove + " " + q.etichetta + " red", r->second == 1 ? "red" : "black",
                      Rosso(g, q.fs) ? "red" : "black");
            const std::pair<std::string, int>* s = l.Riga(q.risultante);
            const TipoUnita u = q.campo == &SOLLECITAZIONI_NODO::M ? MOMENTO : FORZA1;
            if (s && g.s)
              Confronta(dove + " " + q.risultante, s->first,
                        q.risultante + FormatInUnit(g.s->*q.campo * d.interasse, u, 0) + " " + UnitSymbol(u));
          }
        }
      }
    }
  for (std::size_t i = 0; i < std::min<std::size_t>(problemi.size(), 12); ++i) ADD_FAILURE() << problemi[i];
  EXPECT_EQ(problemi.size(), 0u);
}

// Every utilisation choice of the reinforcement view that reads an
// ultimate ratio ("Impegno ..."), at every node of the limit-state
// envelope: the bending-only and shear-only bars the ratio of the section
// that governs that check; the total the larger of the two.
TEST_F(InviluppoVerifiche, TheSingleCheckDiagramsDrawTheRatioOfTheirOwnStep) {
  for (const Parete& p : Pareti())
    for (double richiesto : {1.0, 2.0}) {
      Prepara(p, richiesto);
      const std::int32_t riga = Passi();
      std::map<int, std::vector<double>> valori;
      for (int scelta = 0; scelta < int(kEtichetteDiagrammaImpegno.size()); ++scelta) {
        if (!std::string(kEtichetteDiagrammaImpegno[std::size_t(scelta)]).starts_with("Impegno")) continue;
        VistaArmature.DiagrammaImpegno = scelta;
        for (std::int32_t k = 0; k < Lavoro.nNodi; ++k) valori[scelta].push_back(ValoreImpegnoNodo(k, riga, VERIFICA_ULTIMA, 0.0));
      }
      ASSERT_EQ(valori.size(), 3u) << "total, bending and shear";
      const std::vector<double>& totale = valori.begin()->second;
      for (std::int32_t k = 0; k < Lavoro.nNodi; ++k) {
        const double y = Livello(k);
        const Sezione f = Governante(y, &V::FsFlessione), t = Governante(y, &V::FsTaglio);
        const double flessione = f.v ? f.v->RapportoFlessione : 0, taglio = t.v ? t.v->RapportoTaglio : 0;
        const std::string dove = "diagram at " + FormatF("%.2f", y);
        auto [b, s] = std::pair{std::next(valori.begin())->second[std::size_t(k)],
                                std::next(valori.begin(), 2)->second[std::size_t(k)]};
        Confronta(dove + " bending", FormatF("%.6f", b), FormatF("%.6f", flessione));
        Confronta(dove + " shear", FormatF("%.6f", s), FormatF("%.6f", taglio));
        Confronta(dove + " total", FormatF("%.6f", totale[std::size_t(k)]), FormatF("%.6f", std::max(flessione, taglio)));
      }
    }
  for (std::size_t i = 0; i < std::min<std::size_t>(problemi.size(), 12); ++i) ADD_FAILURE() << problemi[i];
  EXPECT_EQ(problemi.size(), 0u);
}


// ---- The service envelope read stress by stress.

// Which steps check stresses: every one a service step, every other one
// (the others ultimate), or every one under allowable stresses by the older
// rules (shear and stirrup stresses checked too).
enum class Esercizio { Tutti, Alterni, Ammissibili };

// The five stresses of a check record, as the report's envelope finder
// numbers them, and the steel walls' ideal stress.
using Campo = double V::*;
constexpr Campo kTensioni[] = {&V::SigmaC, &V::SigmaF, &V::SigmaF2, &V::Tau, &V::SigmaStaffe};

// The wall types whose stresses are judged by the ideal stress alone, with
// the other stresses of its section.
bool PerIdeale(bool muro) {
  return !muro && (Tipologia.tipo == PARATIA_MICROPALI || Tipologia.tipo == PARATIA_ACCIAIO ||
                   Tipologia.tipo == PARATIA_GENERICA);
}

// The step's limit of stress `campo` of the wall (0) or the stem (1).
double Limite(std::int32_t k, bool muro, Campo campo) {
  MATERIALI m;
  GetMaterialiCombinazione(k, &m, muro ? 1 : 0);
  if (PerIdeale(muro)) return m.sigmaFerro;
  return campo == &V::SigmaC ? m.sigmaCls : campo == &V::Tau ? m.tauC1 : m.sigmaFerro;
}

// Whether step k's stresses enter the service envelope of the part.
bool PassoDiEsercizio(std::int32_t k, bool muro) {
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  if (!IsCombinazioneDaVerificare(k) || IsSismicoSenzaVerifiche(p)) return false;
  if (PerIdeale(muro)) return !p.IsSLU() && !p.IsEccezionale();
  return GetMaterialiCombinazione(k, nullptr, muro ? 1 : 0) != VERIFICA_ULTIMA;
}

// The ratio field the checks write for each stress (a strip measures its
// face-1 bars by RapportoF).
Campo RapportoDi(Campo campo, bool striscia) {
  if (campo == &V::SigmaC) return &V::RapportoC;
  if (campo == &V::Tau) return &V::RapportoTau;
  if (campo == &V::SigmaStaffe) return &V::RapportoStaffe;
  if (campo == &V::SigmaF) return striscia ? &V::RapportoF2 : &V::RapportoF;
  return striscia ? &V::RapportoF : &V::RapportoF2;
}
bool Striscia(bool muro) { return muro || Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T; }

// Every stress of every record a multiple of its step's limit from 0.5 to
// 1.5 in steps of 1/8, each stress shifted by its own step pattern so that
// at most levels the five peak at different steps; the ratios and the
// utilisation as the checks write them, and the envelope rows again.
void TensioniSfalsate(Esercizio e) {
  OpzioniAnalisi.limitiSLE = SLE_RARA;
  if (e == Esercizio::Ammissibili) MetodoVerifica.metodo = 1;
  for (std::int32_t k = 0; k < Passi(); ++k) {
    PassiAnalisi[std::size_t(k)].Tipo = e == Esercizio::Alterni && k % 2 == 0 ? COMBINAZIONE_SLU_STR : COMBINAZIONE_ESE;
    for (std::size_t j = 0; j < RisVerifiche[std::size_t(k)].size(); ++j) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, std::int32_t(j));
      const bool muro = s && DelMuro(s->Y);
      V& v = RisVerifiche[std::size_t(k)][j];
      v.Utilizzo = 0;
      for (std::size_t q = 0; q < std::size(kTensioni); ++q) {
        const std::size_t passo = std::size_t(k) * (2 * q + 1) + 3 * q;
        const double x = Limite(k, muro, kTensioni[q]) * (0.5 + 0.125 * double((j + passo) % 9));
        v.*kTensioni[q] = x;
        const double r = x / Limite(k, muro, kTensioni[q]);
        v.*RapportoDi(kTensioni[q], Striscia(muro)) = r;
        v.Utilizzo = std::max(v.Utilizzo, r);
      }
      v.AreaFaccia1 = 10 + double(j) + 100 * double(k);
      v.AreaFaccia2 = 20 + double(j) + 100 * double(k);
    }
  }
  CalcolaInviluppoVerifiche();
}

// The section whose stress `campo` comes nearest its own step's limit at
// level y over the service steps of the part, the first of equal ones, and
// that ratio; a stress that rounds to 0.00 is none.
struct Tensione {
  const V* v = nullptr;
  double rapporto = 0;  // stress / limit
};

Tensione Critica(double y, Campo campo) {
  const bool muro = DelMuro(y);
  Tensione t;
  for (std::int32_t k = 0; k < Passi(); ++k) {
    if (!PassoDiEsercizio(k, muro)) continue;
    for (std::int32_t j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, j);
      const V* v = GetRecord(RisVerifiche, k, j);
      if (!s || !v || RoundToInt(s->Y * 100, 1) != RoundToInt(y * 100, 1) || RoundToInt(v->*campo, 100) == 0) continue;
      const double r = std::abs(v->*campo / Limite(k, muro, campo));
      if (!t.v || r > t.rapporto) t = {v, r};
    }
  }
  return t;
}

// What the envelope shows of stress `campo` at level y: the stress of the
// section that governs it, or for a steel wall the stress of the section
// of the largest ideal stress; with whether it fails (limited columns).
struct Atteso {
  const V* v = nullptr;
  double valore = 0;
  bool rosso = false;
};

Atteso AttesoDi(double y, Campo campo) {
  const bool muro = DelMuro(y);
  const Tensione t = Critica(y, PerIdeale(muro) ? &V::SigmaC : campo);
  if (!t.v) return {};
  const bool limitata = !PerIdeale(muro) || (campo == &V::SigmaC && Tipologia.tipo == PARATIA_MICROPALI);
  return {t.v, t.v->*campo, limitata && t.rapporto > 1};
}

class InviluppoEsercizio : public InviluppoVerifiche {
 protected:
  void PreparaEsercizio(const Parete& p, Esercizio e) {
    const std::int32_t normativa = e == Esercizio::Ammissibili ? NORMATIVA_DM88_TA : NORMATIVA_NTC2018;
    Costruisci({.progetto = {.tipo = p.tipo}, .normativa = normativa});
    Confina(p.confine);
    TensioniSfalsate(e);
    caso = std::to_string(int(p.tipo)) + " boundary " + std::to_string(int(p.confine)) + " service " +
           std::to_string(int(e));
  }
  static std::string Testo(const Atteso& a) {
    return a.v ? Numero(a.valore, PRESS1, 2) : std::string(kNonApplicabile);
  }

  // The stress tab of a window in the service envelope: each stress column
  // (by header) and each bar area of row r against the section that governs
  // that stress at the row's level.
  void Stress(TVerificheSezioni* f, const std::string& nome, const std::function<std::int32_t(int)>& nodo) {
    const std::map<std::string, Campo> colonne = {
        {"sc ", &V::SigmaC}, {"sid ", &V::SigmaC}, {"sf ", &V::SigmaF},  {"sfi ", &V::SigmaF},
        {"sfs ", &V::SigmaF2}, {"s'f ", &V::SigmaF2}, {"tc ", &V::Tau},  {"tf ", &V::Tau},
        {"sst ", &V::SigmaStaffe}};
    ZUGrid* g = f->griglie[TVerificheSezioni::kTensioni];
    Confronta(nome + " stress tab open", std::to_string(f->Pages()->currentIndex()),
              std::to_string(TVerificheSezioni::kTensioni));
    for (int r = 1; r <= g->DataRowCount(); ++r) {
      const double y = Livello(nodo(r));
      for (int c = 3; c <= g->ColumnCount(); ++c) {
        if (!g->Column(c).visible) continue;
        const std::string h = g->Column(c).header;
        const std::string dove = nome + " " + h + "at " + FormatF("%.2f", y);
        const std::string visto = CellaDi(g, c, r).toString().toStdString();
        if (h == "afi " || h == "afs ") {
          // Each area with the steel stress it was found with.
          const Atteso a = AttesoDi(y, h == "afi " ? &V::SigmaF : &V::SigmaF2);
          const double area = !a.v ? 0 : h == "afi " ? a.v->AreaFaccia2 : a.v->AreaFaccia1;
          Confronta(dove, visto, a.v ? Numero(area, AREA, 2) : std::string(kNonApplicabile));
          continue;
        }
        const auto i = colonne.find(h);
        if (i == colonne.end()) continue;
        const Atteso a = AttesoDi(y, i->second);
        Confronta(dove, visto, Testo(a));
        Confronta(dove + " red", g->Column(c).textColorOverride == kRossoFallito ? "red" : "black",
                  a.rosso ? "red" : "black");
      }
    }
  }

  void FinestreEsercizio() {
    auto* f = new TfrmRisVerSez(&main, -1, kInviluppoSLE, nullptr);
    frmRisVerSez.Set(f);
    kit::Show(*f);
    Stress(f, "wall window", [&](int r) { return r - 1 + f->PrimoNodo(); });
    f->close();
    if (!Tipologia.muro) return DeliverDeletes();
    auto* m = new TfrmRisVerSezMuro(&main, -1, kInviluppoSLE, nullptr);
    frmRisVerSezMuro.Set(m);
    kit::Show(*m);
    Stress(m, "stem window", [](int r) { return r - 1; });
    m->close();
    DeliverDeletes();
  }

  void Rapporto() {
    EXPECT_GT(confronti, 0) << "nothing compared";
    for (std::size_t i = 0; i < std::min<std::size_t>(problemi.size(), 12); ++i) ADD_FAILURE() << problemi[i];
    EXPECT_EQ(problemi.size(), 0u);
  }
};

constexpr Esercizio kEsercizi[] = {Esercizio::Tutti, Esercizio::Alterni, Esercizio::Ammissibili};

TEST_F(InviluppoEsercizio, EachStressColumnReadsTheStepThatGovernsThatStress) {
  for (const Parete& p : Pareti())
    for (Esercizio e : kEsercizi) {
      PreparaEsercizio(p, e);
      FinestreEsercizio();
    }
  Rapporto();
}

// The read-outs of the wall's and the stem's reinforcement views in the
// service envelope at every node's level: each stress line from the section
// that governs that stress, red when it passes its own step's limit.
TEST_F(InviluppoEsercizio, TheServiceReadOutTakesEachStressFromItsOwnStep) {
  const std::pair<const char*, Campo> righe[] = {
      {"sc = ", &V::SigmaC}, {"sid = ", &V::SigmaC}, {"sf = ", &V::SigmaF}, {"sfi = ", &V::SigmaF},
      {"sfs = ", &V::SigmaF2}, {"s'f = ", &V::SigmaF2}, {"tc = ", &V::Tau}, {"tf = ", &V::Tau},
      {"sst = ", &V::SigmaStaffe}};
  for (const Parete& p : Pareti())
    for (Esercizio e : kEsercizi) {
      PreparaEsercizio(p, e);
      for (int muro : {0, 1}) {
        if (muro && !Tipologia.muro) continue;
        DisegnaArmature d(muro);
        d.passo = -1;
        d.inviluppo = kInviluppoSLE;
        d.interasse = muro ? 1.0 : Tipologia.GetInterasseEffettivo();
        for (std::int32_t k = 0; k < Lavoro.nNodi; ++k) {
          const double y = Livello(k);
          if (DelMuro(y) != (muro == 1)) continue;
          Lettura l;
          if (muro)
            d.ShowVerificheMuro(l, -RoundToInt(y * 100, 1));
          else
            d.ShowVerifiche(l, -RoundToInt(y * 100, 1));
          const std::string dove = std::string(muro ? "stem" : "wall") + " read-out at " + FormatF("%.2f", y);
          for (const auto& [etichetta, campo] : righe) {
            const std::pair<std::string, int>* r = l.Riga(etichetta);
            if (!r) continue;  // no such stress for the wall type or rules
            const Atteso a = AttesoDi(y, campo);
            Confronta(dove + " " + etichetta, r->first,
                      etichetta + (a.v ? FormatInUnit(a.valore, PRESS1, 2) + " " + UnitSymbol(PRESS1) : std::string("---")));
            Confronta(dove + " " + etichetta + "red", r->second == 1 ? "red" : "black", a.rosso ? "red" : "black");
          }
        }
      }
    }
  Rapporto();
}

// Every stress choice of the utilisation diagram ("Sigma ...", "Tau ...")
// at every node of the service envelope: the ratio of the section that
// governs the stress that ratio measures; for a steel wall, the ratios of
// the section of the largest ideal stress.
TEST_F(InviluppoEsercizio, EachStressDiagramDrawsTheRatioOfItsOwnStep) {
  const std::pair<int, Campo> scelte[] = {{4, &V::RapportoC}, {5, &V::RapportoTau}, {6, &V::RapportoF},
                                          {7, &V::RapportoF2}, {8, &V::RapportoStaffe}};
  for (const Parete& p : Pareti())
    for (Esercizio e : kEsercizi) {
      PreparaEsercizio(p, e);
      for (const auto& [scelta, rapporto] : scelte) {
        const std::string nome = kEtichetteDiagrammaImpegno[std::size_t(scelta)];
        ASSERT_TRUE(nome.starts_with("Sigma") || nome.starts_with("Tau")) << nome;
        VistaArmature.DiagrammaImpegno = scelta;
        for (std::int32_t k = 0; k < Lavoro.nNodi; ++k) {
          const double y = Livello(k);
          const bool muro = DelMuro(y);
          // The stress this ratio measures, as the checks write it.
          Campo campo = &V::SigmaC;
          for (Campo c : kTensioni)
            if (RapportoDi(c, Striscia(muro)) == rapporto) campo = c;
          const Atteso a = AttesoDi(y, PerIdeale(muro) ? &V::SigmaC : campo);
          // A steel wall's ideal-stress ratio is that of its own step's limit.
          const double atteso = !a.v                              ? 0
                                : PerIdeale(muro) && scelta == 4 ? Critica(y, &V::SigmaC).rapporto
                                                                  : a.v->*rapporto;
          Confronta("diagram " + nome + " at " + FormatF("%.2f", y),
                    FormatF("%.6f", ValoreImpegnoNodo(k, Passi() + 1, VERIFICA_TENSIONI, 0.0)), FormatF("%.6f", atteso));
        }
      }
    }
  Rapporto();
}

}  // namespace test_inviluppo_verifiche
