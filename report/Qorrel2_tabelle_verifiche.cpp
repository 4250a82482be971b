// The tables of the structural checks: the descriptors, the table writer
// that fills them, and the thin RelazioneQOR members (Qorrel2.h) of each
// family and view. Bending of the wall and of the stem wall.

#include "report/Qorrel2_tabelle_verifiche.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "report/Qorrel2_trova.h"
#include "report/Qorrel2_verifiche.h"

namespace {

using C = CampoVerifica;

// ---- Descriptors

constexpr ColonnaVerifica kIndice{C::Indice};
constexpr ColonnaVerifica kNumero{C::Numero};
constexpr ColonnaVerifica kNome{C::Nome};
constexpr ColonnaVerifica kPassoTipo{C::PassoTipo};
constexpr ColonnaVerifica kY{C::Y, LUNG1, 2};
constexpr ColonnaVerifica kH{C::H, LUNG2, 2};
constexpr ColonnaVerifica kArea1{C::Area1, AREA, 2};
constexpr ColonnaVerifica kArea2{C::Area2, AREA, 2};
constexpr ColonnaVerifica kArea1Tratto{C::Area1Tratto, AREA, 2};
constexpr ColonnaVerifica kArea2Tratto{C::Area2Tratto, AREA, 2};
constexpr ColonnaVerifica kM{C::M, MOMENTO, 0};
constexpr ColonnaVerifica kN{C::N, FORZA1, 0};
constexpr ColonnaVerifica kMu{C::Mu, MOMENTO, 0};
constexpr ColonnaVerifica kNu{C::Nu, FORZA1, 0};
constexpr ColonnaVerifica kFS{C::FS};

// One family's four tables, one per view.
struct TabelleFamiglia {
  TabellaVerifica passi;
  TabellaVerifica critiche;
  TabellaVerifica inviluppo;
  TabellaVerifica inviluppoCritiche;
};

const TabelleFamiglia kFlessionePali{
    {"RRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#FS",
     "n°#Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#FS", {kIndice, kY, kArea1Tratto, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#A{\\sub f}#M#N#Mu#Nu#FS",
     "Y#n° - Type#A{\\sub f}#M#N#Mu#Nu#FS", {kY, kPassoTipo, kArea1, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#A{\\sub f}#M#N#Mu#Nu#FS",
     "Y#n° - Tipo#A{\\sub f}#M#N#Mu#Nu#FS", {kY, kPassoTipo, kArea1Tratto, kM, kN, kMu, kNu, kFS}},
    {"LRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#Af#M#N#Mu#Nu#FS", "n° - Type#Y#Af#M#N#Mu#Nu#FS",
     {kPassoTipo, kY, kArea1, kM, kN, kMu, kNu, kFS}}};

const TabelleFamiglia kFlessioneMicropali{
    {"CRRRRRR", {10, 15, 15, 15, 15, 15, 15}, "n°#Y#M#N#M{\\sub u}#N{\\sub u}#FS",
     "n°#Y#M#N#M{\\sub u}#N{\\sub u}#FS", {kIndice, kY, kM, kN, {C::Mu, MOMENTO, 2}, {C::Nu, FORZA1, 2}, kFS}},
    {"RLRRRRR", {15, 30, 15, 15, 15, 15, 15}, "Y#n° - Tipo#M#N#Mu#Nu#FS", "Y#n° - Type#M#N#Mu#Nu#FS",
     {kY, kPassoTipo, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRR", {15, 30, 15, 15, 15, 15, 15}, "Y#n° - Tipo#M#N#Mu#Nu#FS", "Y#n° - Tipo#M#N#Mu#Nu#FS",
     {kY, kPassoTipo, kM, kN, kMu, kNu, kFS}},
    {"LRRRRRR", {30, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#M#N#Mu#Nu#FS", "n° - Type#Y#M#N#Mu#Nu#FS",
     {kPassoTipo, kY, kM, kN, kMu, kNu, kFS}}};

const TabelleFamiglia kFlessioneSetto{
    {"RRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Y#A{\\sub fs}#A{\\sub fi}#M#N#M{\\sub u}#N{\\sub u}#FS",
     "n°#Y#A{\\sub fs}#A{\\sub fi}#M#N#M{\\sub u}#N{\\sub u}#FS",
     {kIndice, kY, kArea1Tratto, kArea2Tratto, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#Afs#Afi#M#N#Mu#Nu#FS",
     "Y#n° - Type#Afs#Afi#M#N#Mu#Nu#FS", {kY, kPassoTipo, kArea1, kArea2, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#Afs#Afi#M#N#Mu#Nu#FS",
     "Y#n° - Type#Afs#Afi#M#N#Mu#Nu#FS", {kY, kPassoTipo, kArea1, kArea2, kM, kN, kMu, kNu, kFS}},
    {"LRRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#Afi#Afs#M#N#Mu#Nu#FS",
     "n° - Type#Y#Afi#Afs#M#N#Mu#Nu#FS", {kPassoTipo, kY, kArea2, kArea1, kM, kN, kMu, kNu, kFS}}};

const TabelleFamiglia kFlessioneAcciaio{
    {"RRRRR", {10, 15, 15, 15, 15}, "n°#Y#M#M{\\sub u}#FS", "n°#Y#M#M{\\sub u}#FS", {kIndice, kY, kM, kMu, kFS}},
    {"RLRRR", {15, 30, 15, 15, 15}, "Y#n° - Tipo#M#Mu#FS", "Y#n° - Type#M#Mu#FS", {kY, kPassoTipo, kM, kMu, kFS}},
    {"RLRRR", {15, 30, 15, 15, 15}, "Y#n° - Tipo#M#Mu#FS", "Y#n° - Type#M#Mu#FS", {kY, kPassoTipo, kM, kMu, kFS}},
    {"LRRRR", {30, 15, 15, 15, 15}, "n° - Tipo#Y#M#Mu#FS", "n° - Type#Y#M#Mu#FS", {kPassoTipo, kY, kM, kMu, kFS}}};

const TabelleFamiglia kFlessioneMuro{
    {"CRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15},
     "n°#Y#H#A{\\sub fi}#A{\\sub fs}#M#N#M{\\sub u}#N{\\sub u}#FS",
     "n°#Y#H#A{\\sub fi}#A{\\sub fs}#M#N#M{\\sub u}#N{\\sub u}#FS", {kIndice, kY, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRRRRRR", {10, 25, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "n°#Tipo#Y#H#Afi#Afs#M#N#Mu#Nu#FS",
     "n°#Type#Y#H#Afi#Afs#M#N#Mu#Nu#FS", {kNumero, kNome, kY, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}},
    {"RLRRRRRRRR", {15, 30, 15, 15, 15, 15, 15, 15, 15, 15}, "Y#n° - Tipo#H#A{\\sub fi}#A{\\sub fs}#M#N#Mu#Nu#FS",
     "Y#n° - Type#H#A{\\sub fi}#A{\\sub fs}#M#N#Mu#Nu#FS", {kY, kPassoTipo, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}},
    {"LRRRRRRRRR", {30, 15, 15, 15, 15, 15, 15, 15, 15, 15}, "n° - Tipo#Y#H#Afi#Afs#M#N#Mu#Nu#FS",
     "n° - Type#Y#H#Afi#Afs#M#N#Mu#Nu#FS", {kPassoTipo, kY, kH, kArea2, kArea1, kM, kN, kMu, kNu, kFS}}};

// ---- Rows

// What a row can show; each descriptor picks its columns.
struct ValoriRiga {
  int indice = 0;
  int passo = 0;
  double y = 0, h = 0, m = 0, n = 0, mu = 0, nu = 0, fs = 0;
  double area1 = 0, area2 = 0;
};

// Writes one descriptor's table: header and units on construction, the end
// on destruction.
class ScrittoreTabella {
 public:
  ScrittoreTabella(RelazioneQOR& r, const TabellaVerifica& d) : r_(r), d_(d) {
    RigaTabella unita;
    for (const ColonnaVerifica& c : d.colonne) {
      if (Dimensionale(c.campo)) unita.Unita(c.unita);
      else unita.Vuota();
    }
    ApriTabella(t_, r, d.corpo, d.larghezze, r.Inglese() ? d.testataEn : d.testataIt, unita);
  }
  ~ScrittoreTabella() { t_.EndTabella(r_); }
  ScrittoreTabella(const ScrittoreTabella&) = delete;
  ScrittoreTabella& operator=(const ScrittoreTabella&) = delete;

  void Riga(const ValoriRiga& v) {
    RigaTabella riga;
    // The bar areas of a stretch stand on its first row only.
    const int tratto = ArmaturaParatia.FindTratto(v.y);
    const bool nuovoTratto = tratto >= 0 && tratto != tratto_;
    tratto_ = tratto;
    for (const ColonnaVerifica& c : d_.colonne) Cella(riga, c, v, nuovoTratto);
    ScriviRiga(t_, r_, riga);
  }

 private:
  static bool Dimensionale(C campo) {
    return campo != C::Indice && campo != C::Numero && campo != C::Nome && campo != C::PassoTipo && campo != C::FS;
  }

  static double AreaTratto(double y, int faccia) {
    double inferiore = 0;
    double superiore = 0;
    ArmaturaParatia.GetAreeFerri(ArmaturaParatia.FindTratto(y), inferiore, superiore);
    return faccia == 1 ? superiore : inferiore;
  }

  void Cella(RigaTabella& riga, const ColonnaVerifica& c, const ValoriRiga& v, bool nuovoTratto) const {
    switch (c.campo) {
      case C::Indice: riga.Intero(v.indice); return;
      case C::Numero: riga.Intero(NumeroPassoTabella(v.passo)); return;
      case C::Nome: riga.Testo(r_.GetNomeCombinazione(v.passo, 0, 1)); return;
      case C::PassoTipo:
        riga.Testo(FormatF("%d - %s", NumeroPassoTabella(v.passo), r_.GetNomeCombinazione(v.passo, 0, 1)));
        return;
      case C::Y: riga.Misura(v.y, c.unita, c.decimali); return;
      case C::H: riga.Misura(v.h, c.unita, c.decimali); return;
      case C::Area1: riga.Misura(v.area1, c.unita, c.decimali); return;
      case C::Area2: riga.Misura(v.area2, c.unita, c.decimali); return;
      case C::Area1Tratto:
      case C::Area2Tratto:
        if (!nuovoTratto) riga.Vuota();
        else riga.Misura(AreaTratto(v.y, c.campo == C::Area1Tratto ? 1 : 2), c.unita, c.decimali);
        return;
      case C::M: riga.Misura(v.m, c.unita, c.decimali); return;
      case C::N: riga.Misura(v.n, c.unita, c.decimali); return;
      case C::Mu: riga.Misura(v.mu, c.unita, c.decimali); return;
      case C::Nu: riga.Misura(v.nu, c.unita, c.decimali); return;
      case C::FS: riga.Verifica(r_, v.fs, FattoreInsufficiente(v.fs, MetodoVerifica.coeffSezione)); return;
    }
  }

  RelazioneQOR& r_;
  const TabellaVerifica& d_;
  TABLE t_;
  int tratto_ = -1;
};

// ---- Row sources

double SpessoreMuro(double y) { return Muro.GetSpessore(y) * 100.0; }

// Section i of step k with M and N scaled by `w`; nullopt without records.
std::optional<ValoriRiga> RigaSezione(int k, int i, double w) {
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i);
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, i);
  if (!s || !v) return std::nullopt;
  ValoriRiga r;
  r.indice = i + 1;
  r.passo = k;
  r.y = s->Y;
  r.h = SpessoreMuro(s->Y);
  r.m = w * s->M;
  r.n = w * s->N;
  r.mu = v->Mu;
  r.nu = v->Nu;
  r.fs = v->FsFlessione;
  r.area1 = v->AreaFaccia1;
  r.area2 = v->AreaFaccia2;
  return r;
}

ValoriRiga RigaCritica(const FLESSIONE_CRITICA& f) {
  ValoriRiga r;
  r.passo = f.passo;
  r.y = f.y;
  r.h = SpessoreMuro(f.y);
  r.m = f.m;
  r.n = f.n;
  r.mu = f.mu;
  r.nu = f.nu;
  r.fs = f.fs;
  r.area1 = f.areaFaccia1;
  r.area2 = f.areaFaccia2;
  return r;
}

// The steps of the per-step bending tables: selected, ultimate, checked.
bool PassoFlessione(int k) {
  return PassoInRelazione(k, FiltroPassi::Stretto) && !PassiAnalisi[std::size_t(k)].IsEsercizio() &&
         IsCombinazioneDaVerificare(k);
}

bool ConMuro() { return Tipologia.muro != 0; }
bool FamigliaConMuro() { return Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI; }

// The wall sections of step k from the stem's base with a stem wall (piles
// and micropiles), else from the top, every passoSezioni, scaled by `w`;
// `mu` replaces the stored Mu when given.
void RigheSezioniParatia(RelazioneQOR& r, ScrittoreTabella& t, int k, std::optional<double> mu) {
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  const int primo = ConMuro() && FamigliaConMuro() ? std::max(p.PrimoNodoParatia, 0) : 0;
  const double w = Tipologia.GetInterasseEffettivo();
  PerOgniNodo(primo, p.NumeroNodi, r.passoSezioni, [&](int i) {
    std::optional<ValoriRiga> v = RigaSezione(k, i, w);
    if (!v) return;
    if (mu) v->mu = *mu;
    t.Riga(*v);
  });
}

// The per-step writer of a wall family: the legend, then per step the
// sub-heading, the stem's table (piles and micropiles) and the wall's.
void FlessionePassi(RelazioneQOR& r, void (RelazioneQOR::*legenda)(), const TabellaVerifica& d,
                    std::optional<double> mu = std::nullopt) {
  (r.*legenda)();
  PerOgniPasso(FiltroPassi::Nessuno, [&](int k) {
    if (!PassoFlessione(k)) return;
    r.StampaTitoloCombinazione(k, 0);
    if (FamigliaConMuro()) r.StampaFlessioneMuro(k);
    ScrittoreTabella t(r, d);
    RigheSezioniParatia(r, t, k, mu);
  });
}

// The critical wall section of every step that has one.
std::vector<FLESSIONE_CRITICA> CritichePerPasso(const RelazioneQOR& r, int muro) {
  std::vector<FLESSIONE_CRITICA> critiche;
  PerOgniPasso(FiltroPassi::Nessuno, [&](int k) {
    FLESSIONE_CRITICA f;
    f.passo = k;
    if (r.TrovaFlessioneCritica(muro, k, &f)) critiche.push_back(f);
  });
  return critiche;
}

void TabellaCritiche(RelazioneQOR& r, const TabellaVerifica& d, const std::vector<FLESSIONE_CRITICA>& critiche) {
  if (critiche.empty()) return;
  ScrittoreTabella t(r, d);
  for (const FLESSIONE_CRITICA& f : critiche) t.Riga(RigaCritica(f));
}

void TabellaInviluppo(RelazioneQOR& r, const TabellaVerifica& d, int n, const double* livelli) {
  ScrittoreTabella t(r, d);
  PerOgniNodo(0, n, r.passoSezioni, [&](int i) {
    FLESSIONE_CRITICA f;
    r.TrovaFlessioneAQuota(livelli[i], &f);
    ValoriRiga v = RigaCritica(f);
    v.y = livelli[i];
    v.h = SpessoreMuro(v.y);
    t.Riga(v);
  });
}

std::optional<FLESSIONE_CRITICA> CriticaInviluppo(const RelazioneQOR& r, int muro) {
  FLESSIONE_CRITICA f;
  if (!r.TrovaFlessioneCritica(muro, -1, &f)) return std::nullopt;
  return f;
}

void TabellaInviluppoCritica(RelazioneQOR& r, const TabellaVerifica& d, const std::optional<FLESSIONE_CRITICA>& f) {
  if (!f) return;
  ScrittoreTabella t(r, d);
  t.Riga(RigaCritica(*f));
}

// ---- Legends

constexpr std::string_view kDidascaliaIt = "{\\i Simbologia adottata}";
constexpr std::string_view kDidascaliaEn = "{\\i Adopted simbols}";
constexpr std::string_view kChiusura = "}\\par ";

constexpr RigaLegenda kLegendaPaliIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par A{\\sub f}\\tab area di armatura del palo espressa in ", AREA},
    {"\\par A{\\sub fi}, A{\\sub fs}\\tab Area ferri lato valle e monte nel muro, espresse in ", AREA},
    {"\\par M\\tab momento flettente agente sul palo espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale agente sul palo espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par N{\\sub u}\\tab sforzo normale ultimo di riferimento espresso in ", FORZA1},
    {"\\par Fs\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaPaliEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top, in ", LUNG1},
    {"\\par A{\\sub f}\\tab reinforcing area piles in ", AREA},
    {"\\par A{\\sub fi}, A{\\sub fs}\\tab top and down reinforcement area wall in ", AREA},
    {"\\par M\\tab bending moment acting on the pile in ", MOMENTO},
    {"\\par N\\tab axial force acting on the pile in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par N{\\sub u}\\tab ultimate axial force in ", FORZA1},
    {"\\par Fs\\tab safety coefficient (ratio between ultimate and sercive condition)"}};
constexpr std::size_t kRigaMuroPali = 3;

constexpr RigaLegenda kLegendaMicropaliIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par Afi, Afs\\tab Area ferri lato valle e monte, espresse in ", AREA},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par N{\\sub u}\\tab sforzo normale ultimo di riferimento espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaMicropaliEn[] = {
    {"\\par n°\\tab section identification number"},
    {"\\par Y\\tab ordinate of the section with origin reference at the top in ", LUNG1},
    {"\\par Afi, Afs\\tab top and down reinforcement area in ", AREA},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par N\\tab axial force in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par N{\\sub u}\\tab ultimate axial force in ", FORZA1},
    {"\\par FS\\tab safety factor (ultimate/service)"}};
constexpr std::size_t kRigaMuroMicropali = 2;

constexpr RigaLegenda kLegendaSettoIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa espressa in ", LUNG1},
    {"\\par Tipo\\tab Tipo della Combinazione/Fase"},
    {"\\par A{\\sub fs}\\tab area di armatura superiore espressa in ", AREA},
    {"\\par A{\\sub fi}\\tab area di armatura inferiore espressa in ", AREA},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par N\\tab sforzo normale espresso in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par N{\\sub u}\\tab sforzo normale ultimo di riferimento espresso in ", FORZA1},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaSettoEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference at the top in ", LUNG1},
    {"\\par Type\\tab Combination/Phase type"},
    {"\\par A{\\sub fs}\\tab top reinforcement area in ", AREA},
    {"\\par A{\\sub fi}\\tab down reinforcement area in ", AREA},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par N\\tab axial force in ", FORZA1, " (positivo di compressione)"},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par N{\\sub u}\\tab ultimate axial force in ", FORZA1},
    {"\\par FS\\tab safety factor (ultimate/service)"}};

constexpr RigaLegenda kLegendaAcciaioIt[] = {
    {"\\par n°\\tab numero d'ordine della sezione"},
    {"\\par Y\\tab ordinata della sezione rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par M\\tab momento flettente espresso in ", MOMENTO},
    {"\\par M{\\sub u}\\tab momento ultimo di riferimento espresso in ", MOMENTO},
    {"\\par FS\\tab coefficiente di sicurezza (rapporto fra la sollecitazione ultima e la sollecitazione di "
     "esercizio)"}};
constexpr RigaLegenda kLegendaAcciaioEn[] = {
    {"\\par n°\\tab identification number of the section"},
    {"\\par Y\\tab ordinate of the section with reference to the top of the wall in ", LUNG1},
    {"\\par M\\tab bending moment in ", MOMENTO},
    {"\\par M{\\sub u}\\tab ultimate moment in ", MOMENTO},
    {"\\par FS\\tab safety factor (ultimate/service)"}};

// The micropile tube's steel area (cm²) from its diameter and thickness (mm).
double AreaTubolare() {
  const double d = 0.1 * OpzioniArmature.diametroTubolare;
  const double t = 0.1 * OpzioniArmature.spessoreTubolare;
  return std::numbers::pi * 0.25 * (d * d - (d - 2 * t) * (d - 2 * t));
}

}  // namespace

std::span<const TabellaVerifica* const> TabelleVerifica() {
  static const TabellaVerifica* const kTutte[] = {
      &kFlessionePali.passi,       &kFlessionePali.critiche,       &kFlessionePali.inviluppo,
      &kFlessionePali.inviluppoCritiche,
      &kFlessioneMicropali.passi,  &kFlessioneMicropali.critiche,  &kFlessioneMicropali.inviluppo,
      &kFlessioneMicropali.inviluppoCritiche,
      &kFlessioneSetto.passi,      &kFlessioneSetto.critiche,      &kFlessioneSetto.inviluppo,
      &kFlessioneSetto.inviluppoCritiche,
      &kFlessioneAcciaio.passi,    &kFlessioneAcciaio.critiche,    &kFlessioneAcciaio.inviluppo,
      &kFlessioneAcciaio.inviluppoCritiche,
      &kFlessioneMuro.passi,       &kFlessioneMuro.critiche,       &kFlessioneMuro.inviluppo,
      &kFlessioneMuro.inviluppoCritiche};
  return kTutte;
}

// ---- Bending legends

void RelazioneQOR::StampaLegendaFlessionePali() {
  const auto it = RigheLegenda(kLegendaPaliIt, !ConMuro(), kRigaMuroPali);
  const auto en = RigheLegenda(kLegendaPaliEn, !ConMuro(), kRigaMuroPali);
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
  // The stem's sections are strips one metre wide.
  if (ConMuro())
    ScriviF(Inglese() ? FormatoF<std::string, std::string>("\\par Section height wall:\\tab B = %s %s\\par ")
                      : FormatoF<std::string, std::string>("\\par Larghezza sezione muro:\\tab B = %s %s\\par "),
            FormatInUnit(100.0, LUNG2, 2), UnitSymbol(LUNG2));
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaFlessioneMicropali() {
  const auto it = RigheLegenda(kLegendaMicropaliIt, !ConMuro(), kRigaMuroMicropali);
  const auto en = RigheLegenda(kLegendaMicropaliEn, !ConMuro(), kRigaMuroMicropali);
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, it, en, kChiusura);
  const std::string area = FormatInUnit(AreaTubolare(), AREA, 2);
  if (Inglese()) {
    ScriviF("\\par Tubular section area %s %s", area, UnitLabel(AREA));
  } else {
    BeginTab(0, {50, 70, 90});
    ScriviF("\\par Area della sezione del tubolare\\tab\\tab %s\\tab %s", area, UnitLabel(AREA));
    if (OpzioniArmature.verificaMicropali == 1) {
      Scrivi("\\par Sezione resistente:\\tab SOLO TUBOLARE");
      // Worked on a copy: the legend must not change the model.
      TIPOLOGIA_PARATIA tipologia = Tipologia;
      std::int32_t classe = 0;
      double modulo = 0;
      tipologia.CalcolaResistenzaTubolare(&classe, &modulo);
      ScriviF("\\par Sezione in classe di resistenza\\tab %d", int(classe));
      const bool elastico = classe > 2 || OpzioniArmature.moduloResistenza == 1;
      ScriviF("\\par Modulo di resistenza\\tab %s\\tab %s\\tab %s", std::string(elastico ? "ELASTICO" : "PLASTICO"),
              FormatInUnit(modulo, WRES, 2), UnitLabel(WRES));
    }
    EndTab();
  }
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaFlessioneSetto() {
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, kLegendaSettoIt, kLegendaSettoEn, kChiusura);
  Scrivi("\\par ");
}

void RelazioneQOR::StampaLegendaFlessioneAcciaio() {
  ScriviLegenda(*this, kDidascaliaIt, kDidascaliaEn, kLegendaAcciaioIt, kLegendaAcciaioEn, kChiusura);
  // Italian in both languages.
  ScriviF("\\par La verifica a flessione è stata eseguita considerando una sezione di area A = %s %s\\par \\par ",
          FormatInUnit(Tipologia.GetInterasseEffettivo() * Tipologia.area, AREA, 2), UnitSymbol(AREA));
}

// ---- Bending of the wall

void RelazioneQOR::StampaFlessionePali() {
  FlessionePassi(*this, &RelazioneQOR::StampaLegendaFlessionePali, kFlessionePali.passi);
}

void RelazioneQOR::StampaFlessionePaliCritiche() {
  StampaLegendaFlessionePali();
  StampaFlessioneMuroCritiche();
  TabellaCritiche(*this, kFlessionePali.critiche, CritichePerPasso(*this, 0));
}

void RelazioneQOR::StampaFlessionePaliInviluppo(int n, const double* livelli) {
  StampaLegendaFlessionePali();
  StampaFlessioneMuroInviluppo();
  TabellaInviluppo(*this, kFlessionePali.inviluppo, n, livelli);
}

void RelazioneQOR::StampaFlessionePaliInviluppoCritiche() {
  StampaLegendaFlessionePali();
  StampaFlessioneMuroInviluppoCritiche();
  TabellaInviluppoCritica(*this, kFlessionePali.inviluppoCritiche, CriticaInviluppo(*this, 0));
}

void RelazioneQOR::StampaFlessioneMicropali() {
  FlessionePassi(*this, &RelazioneQOR::StampaLegendaFlessioneMicropali, kFlessioneMicropali.passi);
}

void RelazioneQOR::StampaFlessioneMicropaliCritiche() {
  StampaLegendaFlessioneMicropali();
  StampaFlessioneMuroCritiche();
  TabellaCritiche(*this, kFlessioneMicropali.critiche, CritichePerPasso(*this, 0));
}

void RelazioneQOR::StampaFlessioneMicropaliInviluppo(int n, const double* livelli) {
  StampaLegendaFlessioneMicropali();
  StampaFlessioneMuroInviluppo();
  TabellaInviluppo(*this, kFlessioneMicropali.inviluppo, n, livelli);
}

void RelazioneQOR::StampaFlessioneMicropaliInviluppoCritiche() {
  StampaLegendaFlessioneMicropali();
  StampaFlessioneMuroInviluppoCritiche();
  TabellaInviluppoCritica(*this, kFlessioneMicropali.inviluppoCritiche, CriticaInviluppo(*this, 0));
}

void RelazioneQOR::StampaFlessioneSetto() {
  FlessionePassi(*this, &RelazioneQOR::StampaLegendaFlessioneSetto, kFlessioneSetto.passi);
}

void RelazioneQOR::StampaFlessioneSettoCritiche() {
  StampaLegendaFlessioneSetto();
  TabellaCritiche(*this, kFlessioneSetto.critiche, CritichePerPasso(*this, 0));
}

void RelazioneQOR::StampaFlessioneSettoInviluppo(int n, const double* livelli) {
  StampaLegendaFlessioneSetto();
  TabellaInviluppo(*this, kFlessioneSetto.inviluppo, n, livelli);
}

void RelazioneQOR::StampaFlessioneSettoInviluppoCritiche() {
  const std::optional<FLESSIONE_CRITICA> f = CriticaInviluppo(*this, 0);
  if (!f) return;
  StampaLegendaFlessioneSetto();
  TabellaInviluppoCritica(*this, kFlessioneSetto.inviluppoCritiche, f);
}

void RelazioneQOR::StampaFlessioneAcciaio() {
  // Every row shows the section's own ultimate moment.
  FlessionePassi(*this, &RelazioneQOR::StampaLegendaFlessioneAcciaio, kFlessioneAcciaio.passi,
                 Tipologia.momentoUltimo);
}

void RelazioneQOR::StampaFlessioneAcciaioCritiche() {
  const std::vector<FLESSIONE_CRITICA> critiche = CritichePerPasso(*this, 0);
  if (critiche.empty()) return;
  StampaLegendaFlessioneAcciaio();
  TabellaCritiche(*this, kFlessioneAcciaio.critiche, critiche);
}

void RelazioneQOR::StampaFlessioneAcciaioInviluppo(int n, const double* livelli) {
  StampaLegendaFlessioneAcciaio();
  TabellaInviluppo(*this, kFlessioneAcciaio.inviluppo, n, livelli);
}

void RelazioneQOR::StampaFlessioneAcciaioInviluppoCritiche() {
  const std::optional<FLESSIONE_CRITICA> f = CriticaInviluppo(*this, 0);
  if (!f) return;
  StampaLegendaFlessioneAcciaio();
  TabellaInviluppoCritica(*this, kFlessioneAcciaio.inviluppoCritiche, f);
}

// ---- Bending of the stem wall

void RelazioneQOR::StampaFlessioneMuro(int passo) {
  if (!ConMuro()) return;
  const PASSO_ANALISI* p = passo >= 0 && passo < NumeroPassiRelazione() ? &PassiAnalisi[std::size_t(passo)] : nullptr;
  if (!p) return;
  ScrittoreTabella t(*this, kFlessioneMuro.passi);
  // The stem's top section is never written; its base is.
  const int base = std::min(p->PrimoNodoParatia, p->NumeroNodi - 1);
  PerOgniNodo(1, base + 1, passoSezioni, [&](int i) {
    if (const std::optional<ValoriRiga> v = RigaSezione(passo, i, 1.0)) t.Riga(*v);
  });
}

void RelazioneQOR::StampaFlessioneMuroCritiche() {
  if (!ConMuro()) return;
  TabellaCritiche(*this, kFlessioneMuro.critiche, CritichePerPasso(*this, 1));
}

void RelazioneQOR::StampaFlessioneMuroInviluppo() {
  if (!ConMuro()) return;
  const ListaQuote livelli = QuoteInviluppo(1);
  TabellaInviluppo(*this, kFlessioneMuro.inviluppo, livelli.Conta(), livelli.Dati());
}

void RelazioneQOR::StampaFlessioneMuroInviluppoCritiche() {
  if (!ConMuro()) return;
  TabellaInviluppoCritica(*this, kFlessioneMuro.inviluppoCritiche, CriticaInviluppo(*this, 1));
}
