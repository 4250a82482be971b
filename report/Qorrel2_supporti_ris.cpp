// The result chapters of the supports: constraint reactions, anchor results
// with the hierarchy-of-resistances check, strut results; each per step or
// at the critical step. RelazioneQOR members (Qorrel2.h).
//
// Per-row results are read below each list's own length: a step a list does
// not reach writes no row.

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/MaterialiVerifiche.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"

namespace {

constexpr std::string_view kFineLegendaSupporti = "}\\par \\par ";
// The factor of a step without a force in the per-step tables.
constexpr double kFSSenzaForza = 100.0;
constexpr std::int32_t kTipoA2M2 = 3;

bool AnalisiPerFasi() { return RisultatiAnalisi.TipoAnalisi == ANALISI_FASI; }
bool PiuPassi() { return NumeroPassiRelazione() > 1; }

template <class T>
std::optional<T> VoceRis(const std::vector<T>& v, int i) {
  if (i < 0 || std::size_t(i) >= v.size()) return std::nullopt;
  return v[std::size_t(i)];
}
std::optional<double> VoceRis(const Lista<double>& l, int i) {
  if (i < 0 || i >= l.Count()) return std::nullopt;
  return l[i];
}

// ---- Constraints

constexpr RigaLegenda kLegendaVincoliRisIt[] = {
    {"\\par n°\\tab Indice del vincolo"},
    {"\\par R{\\sub x}\\tab reazione in direzione orizzontale a metro lineare, positiva verso valle, espressa in ",
     FORZA1},
    {"\\par R{\\sub θ}\\tab reazione momento a metro lineare, positiva antioraria, espressa in ", MOMENTO},
    {"\\par u\\tab spostamento orizzontale, positivo verso valle, espresso in ", LUNG2}};
constexpr RigaLegenda kLegendaVincoliRisEn[] = {
    {"\\par n°\\tab Index support"},
    {"\\par R{\\sub x}\\tab horizontal reaction per linear meter, positive towards downstream side, in ", FORZA1},
    {"\\par R{\\sub θ}\\tab moment reaction per linear meter, positive counter-clockwise, in ", MOMENTO},
    {"\\par u\\tab horizontal displacement, positive towards downstream side, in ", LUNG2}};

const REAZIONE_VINCOLO* Reazione(int vincolo, int passo) { return GetRecord(RisVincoli, vincolo, passo); }


bool HaVincoliElencati() {
  for (int k = 0; k < Vincoli.Count(); ++k)
    if (ElementoElencato(k, FASE_VINCOLO)) return true;
  return false;
}

int VincoliAttivi(int passo) {
  int n = 0;
  for (int k = 0; k < Vincoli.Count(); ++k) n += VincoloInOpera(k, passo) ? 1 : 0;
  return n;
}

// The step's sub-heading of the constraint tables; false when the step has
// no active constraint in a phase analysis (its table is left out).
bool TitoloPassoVincoli(RelazioneQOR& r, int passo) {
  if (!PiuPassi()) return true;
  const bool en = r.Inglese();
  const std::string nome = r.GetNomeCombinazione(passo, 0, 1);
  const int numero = NumeroPassoTitolo(passo);
  if (!AnalisiPerFasi()) {
    if (en)
      r.ScriviF("\\par {\\b Support reactions - Combinations n° %d - %s}\\par ", numero, nome);
    else
      r.ScriviF("\\par {\\b Combinazione n° %d - %s}\\par ", numero, nome);
    return true;
  }
  const int attivi = VincoliAttivi(passo);
  if (en) {
    // A blank ends the control word: the next line begins with a letter.
    r.ScriviF("{\\b Stage n° %d - %s - }\\par ", numero, nome);
    if (attivi == 0) r.Scrivi("Are no supports.\\par \\par ");
    else r.ScriviF("The number of active supports in this stage is %d\\par ", attivi);
  } else {
    r.ScriviF("{\\b Fase n° %d - %s - }", numero, nome);
    if (attivi == 0) r.Scrivi("Non sono presenti vincoli.\\par \\par ");
    else r.ScriviF("numero %d vincoli presenti nella fase.\\par", attivi);
  }
  return attivi > 0;
}

// A reaction shows only in a direction the constraint holds; the moment is
// the one on the wall (REAZIONE_VINCOLO::MomentoParete).
std::string CellaRx(double r, const VINCOLO& v) {
  return v.traslazione ? FormatInUnit(r, FORZA1, 0) : std::string(kNessunNome);
}
std::string CellaMomento(double m, const VINCOLO& v) {
  return v.rotazione ? FormatInUnit(m, MOMENTO, 0) : std::string(kNessunNome);
}

// ---- Anchors

constexpr RigaLegenda kLegendaTirantiRisIt[] = {
    {"\\par N\\tab sforzo su ogni tirante della fila espresso in ", FORZA1},
    {"\\par A{\\sub f}\\tab area di armatura in ogni tirante espressa in ", AREA},
    {"\\par L\\tab lunghezza totale di progetto del tirante espressa in ", LUNG1},
    {"\\par Lf\\tab lunghezza di fondazione di progetto del tirante espressa in ", LUNG1},
    {"\\par σ{\\sub f}\\tab tensione di trazione nell'acciaio del tirante espressa in ", PRESS1},
    {"\\par u\\tab spostamento orizzontale del tirante della fila, positivo verso valle, espresso in ", LUNG2},
    {"\\par R1, R2, R3\\tab resistenza nei tre meccanismi considerati (sfilamento della fondazione, aderenza "
     "malta-armatura, resistenza malta) espressa in ",
     FORZA1},
    {"\\par FS\\tab Fattore di sicurezza (rapporto min(R1, R2, R3)/N)"}};
constexpr RigaLegenda kLegendaTirantiRisEn[] = {
    {"\\par N\\tab axial force in each anchor of the row in ", FORZA1},
    {"\\par A{\\sub f}\\tab Reinforcement area in each anchor in ", AREA},
    {"\\par L\\tab total design length of the anchor in ", LUNG1},
    {"\\par Lf\\tab effective design length of the anchors in ", LUNG1},
    {"\\par σ{\\sub f}\\tab tensile reinforcement stress in ", PRESS1},
    {"\\par u\\tab horizontal displacement of the anchors in the row, positive to downstream side, in ", LUNG2},
    {"\\par R1, R2, R3\\tab resistance of the three mechanisms considered (pull-out of the bond length, grout-tendon "
     "bond, grout strength) in ",
     FORZA1},
    {"\\par FS\\tab Safety factor (min(R1, R2, R3)/N)"}};

constexpr RigaLegenda kLegendaGerarchia[] = {
    {"\\par Rg\\tab resistenza di progetto allo snervamento, espresso in ", FORZA1},
    {"\\par R1\\tab resistenza allo sfilamento della fondazione, espressa in ", FORZA1},
    {"\\par FS\\tab Fattore di sicurezza (Rg/R1)"}};

// What one anchor row holds for one step; nullopt when a list does not reach it.
struct PassoTirante {
  double n, u, r1, r2, r3;
  double Resistenza() const { return MinimoCalcolato({r1, r2, r3}); }
  // FattoreTiro, kFSSenzaForza without a pull.
  double Fattore() const { return FattoreTiro(n, Resistenza()).value_or(kFSSenzaForza); }
};

std::optional<PassoTirante> ValoriTirante(const RISULTATI_TIRANTE& t, int passo) {
  const auto n = VoceRis(t.tiro, passo), u = VoceRis(t.liste[0], passo);
  const auto r1 = VoceRis(t.resistenze[0], passo), r2 = VoceRis(t.resistenze[1], passo),
             r3 = VoceRis(t.resistenze[2], passo);
  if (!n || !u || !r1 || !r2 || !r3) return std::nullopt;
  return PassoTirante{*n, *u, *r1, *r2, *r3};
}

// An anchor row at a step of no kind is judged by no check, nor printed
// with a verdict (PassoSenzaTipo).
bool TirantePresente(int fila, int passo) {
  return !PassoSenzaTipo(passo) && fila >= 0 && std::size_t(fila) < RisTiranti.size() &&
         RisTiranti[std::size_t(fila)].InOpera(passo);
}

bool HaTirantiElencatiRis() {
  const int n = std::min<int>(FileTiranti.Count(), int(RisTiranti.size()));
  for (int k = 0; k < n; ++k)
    if (ElementoElencato(k, FASE_TIRANTE)) return true;
  return false;
}

int TirantiPresenti(int passo) {
  int n = 0;
  for (int k = 0; k < int(RisTiranti.size()); ++k) n += TirantePresente(k, passo) ? 1 : 0;
  return n;
}

// The step's sub-heading of the anchor tables; false when a phase has no
// anchor row in place (its table is left out).
bool TitoloPassoTiranti(RelazioneQOR& r, int passo) {
  if (!PiuPassi()) return true;
  const bool en = r.Inglese();
  const std::string nome = r.GetNomeCombinazione(passo, 0, 1);
  const int numero = NumeroPassoTitolo(passo);
  if (!AnalisiPerFasi()) {
    r.ScriviF(en ? FormatoF<int, std::string>("{\\b Combination n° %d - %s}\\par")
                 : FormatoF<int, std::string>("{\\b Combinazione n° %d - %s}\\par"),
              numero, nome);
    return true;
  }
  r.ScriviF(en ? FormatoF<int, std::string>("{\\b Stage n° %d - %s} ")
               : FormatoF<int, std::string>("{\\b Fase n° %d - %s} "),
            numero, nome);
  const int presenti = TirantiPresenti(passo);
  if (presenti == 0) {
    r.Scrivi(en ? "Are no anchors\\par\\par" : "non sono presenti tiranti\\par \\par ");
    return false;
  }
  r.ScriviF(en ? FormatoF<int>("n° %d of anchors in this stage\\par ")
               : FormatoF<int>("n° %d file di tiranti presenti nella fase\\par "),
            presenti);
  return true;
}

// Row k, or its type, is one no one can build (ImpedimentoFilaTirantiInUso,
// a row of no type included,
// ImpedimentoTipoTirante), or its steel one no window takes
// (ImpedimentoMaterialiTirante): the engine's pull and resistances of
// anchors that cannot exist check nothing, and its stress and factor fail "--".
bool TiranteRifiutato(int k) {
  const FILE_TIRANTI* f = GetFilaTiranti(k);
  const cTipoTirante* tipo = f ? f->GetTipo() : nullptr;
  return !tipo || TipoTiranteSenzaVerifiche(*tipo) || ImpedimentoFilaTirantiInUso(k);
}

// The factor FS of row k as printed: "--" for a row no one can build.
std::string FattoreTirante(int k, double fs) {
  return TiranteRifiutato(k) ? std::string(kNonCalcolabile) : FormatF("%.3f", fs);
}

// σf: a zero steel area cannot give a stress; it fails when the anchor
// pulls. A pull not computed (TiroNonCalcolato) gives none either, and fails.
std::string CellaSigmaTirante(const RelazioneQOR& r, const RISULTATI_TIRANTE& t, double n, double area) {
  const cTipoTirante* tipo = t.GetTipo();
  if (TiranteRifiutato(t.fila) || TiroNonCalcolato(n)) return CellaVerifica(r, kNonCalcolabile, true);
  if (area == 0.0) return CellaVerifica(r, kNonCalcolabile, n > 0);
  const double sigma = n / area;
  return CellaVerifica(r, FormatInUnit(sigma, PRESS1, 2), tipo && OltreLimite(sigma, tipo->GetResistenzaAcciaio()));
}

// ---- Struts

constexpr RigaLegenda kLegendaPuntoniRisIt[] = {
    {"\\par n°\\tab Identificativo della fila di puntoni"},
    {"\\par N\\tab reazione del puntone della fila espresso in ", FORZA1},
    {"\\par Ncr\\tab Carico critico puntone espresso in ", FORZA1},
    {"\\par σ{\\sub f}\\tab tensione di compressione/trazione nel puntone espressa in ", PRESS1},
    {"\\par u\\tab spostamento orizzontale del puntone della fila, positivo verso valle, espresso in ", LUNG2},
    {"\\par FS\\tab Fattore di sicurezza (rapporto tra Ncr/N)"}};
constexpr RigaLegenda kLegendaPuntoniRisEn[] = {
    {"\\par n°\\tab Id number of the row"},
    {"\\par N\\tab reaction of the prop in the row in ", FORZA1},
    {"\\par Ncr\\tab Critical load of the prop in ", FORZA1},
    {"\\par σ{\\sub f}\\tab compressive/tensile stress in the prop in ", PRESS1},
    {"\\par u\\tab Horizontal displacement of the prop in the row, positive on the downstream side, in ", LUNG2},
    {"\\par FS\\tab Safety factor (Ncr/N)"}};

int NumeroFilePuntoni() { return std::clamp<int>(Lavoro.nPuntoni, 0, int(FilePuntoni.size())); }

bool HaPuntoniElencati() {
  for (int k = 0; k < NumeroFilePuntoni(); ++k)
    if (ElementoElencato(k, FASE_PUNTONE)) return true;
  return false;
}

// A strut row at a step of no kind is judged by no check, nor printed with
// a verdict (PassoSenzaTipo).
bool PuntoneInOpera(const cFilePuntoni& f, int passo) { return !PassoSenzaTipo(passo) && f.InOpera(passo); }

int PuntoniPresenti(int passo) {
  int n = 0;
  for (int k = 0; k < NumeroFilePuntoni(); ++k) n += PuntoneInOpera(FilePuntoni[std::size_t(k)], passo) ? 1 : 0;
  return n;
}

bool TitoloPassoPuntoni(RelazioneQOR& r, int passo) {
  if (!PiuPassi()) return true;
  const bool en = r.Inglese();
  const std::string nome = r.GetNomeCombinazione(passo, 0, 1);
  const int numero = NumeroPassoTitolo(passo);
  if (!AnalisiPerFasi()) {
    r.ScriviF("{\\b %s n° %d - %s}\\par ", en ? "Combination" : "Combinazione", numero, nome);
    return true;
  }
  r.ScriviF("{\\b %s n° %d %s - } ", en ? "Stage" : "Fase", numero, nome);
  const int presenti = PuntoniPresenti(passo);
  if (presenti == 0) {
    r.Scrivi(en ? "Are no props\\par " : "Non sono presenti puntoni.\\par ");
    return false;
  }
  r.ScriviF(en ? FormatoF<int>("The number of active props in this stage is %d\\par ")
               : FormatoF<int>("Numero %d puntoni presenti nella fase.\\par "),
            presenti);
  return true;
}

// σ = -N / A, positive in compression. A row no one can build
// (ImpedimentoPuntone: an area or a design stress not above zero) has no
// stress and fails.
std::string CellaSigmaPuntone(const RelazioneQOR& r, const cFilePuntoni& f, int k, double n) {
  if (ImpedimentoPuntone(f, k + 1)) return CellaVerifica(r, kNonCalcolabile, true);
  const double sigma = -n / f.Area;
  return CellaVerifica(r, FormatInUnit(sigma, PRESS1, 2), OltreLimite(sigma, f.TensioneProgetto));
}

// The answer of a critical search of an anchor or strut row: its step, the
// factor to *fs; none when no selected step qualifies.
std::optional<int> Critico(const std::optional<PassoCriticoTrovato>& c, double* fs) {
  if (!c) return std::nullopt;
  if (fs) *fs = c->valore;
  return c->passo;
}

// The cells of a critical row that no selected step qualifies for: `valori`
// step values, the factor and the step, each "--"; nothing fails.
void SenzaPassoCritico(const RelazioneQOR& r, RigaTabella& riga, int valori) {
  for (int i = 0; i < valori; ++i) riga.Testo(kNonCalcolabile);
  riga.Verifica(r, kNonCalcolabile, false).Testo(kNonCalcolabile);
}

RigaTabella RigaPuntone(const RelazioneQOR& r, int k, const cFilePuntoni& f, double n, double u, double fs) {
  RigaTabella riga;
  riga.Intero(k + 1)
      .Misura(n, FORZA1, 0)
      .Misura(-f.CaricoCritico, FORZA1, 0)
      .Misura(CampoNellaFinestra(CampiPuntone(), f, &cFilePuntoni::Lunghezza), LUNG1, 2)
      .Misura(CampoNellaFinestra(CampiPuntone(), f, &cFilePuntoni::Area), AREA, 2)
      .Testo(CellaSigmaPuntone(r, f, k, n))
      .Misura(u, LUNG2, 5);
  // The engine's buckling load of a row no one can build proves nothing.
  if (ImpedimentoPuntone(f, k + 1))
    riga.Verifica(r, kNonCalcolabile, true);
  else
    riga.Verifica(r, fs, FattoreInsufficiente(fs));
  return riga;
}

// Whether a listed constraint is in place at step `passo`.
bool VincoliInPasso(int passo) {
  for (int k = 0; k < Vincoli.Count(); ++k)
    if (ElementoElencato(k, FASE_VINCOLO) && VincoloInOpera(k, passo) && Reazione(k, passo)) return true;
  return false;
}

// Calls f(k, values) for each listed anchor row in place at `passo` with
// its values, as the tables list them; stops at the first true.
template <class F>
bool PerTirantiInPasso(int passo, F&& f) {
  for (int k = 0; k < int(RisTiranti.size()) && k < FileTiranti.Count(); ++k) {
    if (!ElementoElencato(k, FASE_TIRANTE) || !TirantePresente(k, passo)) continue;
    if (const std::optional<PassoTirante> v = ValoriTirante(RisTiranti[std::size_t(k)], passo); v && f(k, *v))
      return true;
  }
  return false;
}
bool TirantiInPasso(int passo) {
  return PerTirantiInPasso(passo, [](int, const PassoTirante&) { return true; });
}
// A row fails as the tables mark it: a row no one can build, a factor
// under its requirement, σf over the steel's resistance or with no area.
bool TirantiFalliti(int passo) {
  return PerTirantiInPasso(passo, [](int k, const PassoTirante& v) {
    const RISULTATI_TIRANTE& ris = RisTiranti[std::size_t(k)];
    const double area = ris.valori[4];
    const cTipoTirante* tipo = ris.GetTipo();
    const bool sigma = TiroNonCalcolato(v.n) ||
                       (area == 0.0 ? v.n > 0 : tipo && OltreLimite(v.n / area, tipo->GetResistenzaAcciaio()));
    const std::optional<double> fs = FattoreTiro(v.n, v.Resistenza());
    return TiranteRifiutato(k) || (fs && FattoreInsufficiente(*fs)) || sigma;
  });
}

// The same of the strut rows.
template <class F>
bool PerPuntoniInPasso(int passo, F&& f) {
  for (int k = 0; k < NumeroFilePuntoni(); ++k) {
    const cFilePuntoni& r = FilePuntoni[std::size_t(k)];
    const auto n = VoceRis(r.Sforzo, passo), u = VoceRis(r.Spostamento, passo);
    if (ElementoElencato(k, FASE_PUNTONE) && PuntoneInOpera(r, passo) && n && u && f(k, r, *n)) return true;
  }
  return false;
}
bool PuntoniInPasso(int passo) {
  return PerPuntoniInPasso(passo, [](int, const cFilePuntoni&, double) { return true; });
}
bool PuntoniFalliti(int passo) {
  return PerPuntoniInPasso(passo, [](int k, const cFilePuntoni& r, double n) {
    const double fs = r.FattoreInstabilita(n).value_or(kFSSenzaForza);
    return ImpedimentoPuntone(r, k + 1) || FattoreInsufficiente(fs) || OltreLimite(-n / r.Area, r.TensioneProgetto);
  });
}

// A chapter of supports none of whose rows belongs to a printed step: its
// heading and one line naming the left-out steps where a row fails.
template <class F, class G>
bool NessunSupportoStampato(RelazioneQOR& r, F&& inPasso, G&& fallito, std::string_view titoloIt,
                            std::string_view titoloEn, std::string_view it, std::string_view en) {
  if (PassoStampato(inPasso)) return false;
  TitoloCapitolo(r, titoloIt, titoloEn);
  NessunPassoStampato(r, it, en, PassiNonStampati(fallito));
  return true;
}

bool NessunVincoloStampato(RelazioneQOR& r) {
  return NessunSupportoStampato(r, VincoliInPasso, [](int) { return false; }, "Risultati vincoli",
                                "Support reactions", "vincoli in opera", "supports in place");
}
bool NessunTiranteStampato(RelazioneQOR& r) {
  return NessunSupportoStampato(r, TirantiInPasso, TirantiFalliti, "Risultati tiranti", "Anchors analysis",
                                "tiranti in opera", "anchors in place");
}
bool NessunPuntoneStampato(RelazioneQOR& r) {
  return NessunSupportoStampato(r, PuntoniInPasso, PuntoniFalliti, "Risultati puntoni", "Prop analysis",
                                "puntoni in opera", "props in place");
}

// The active strand anchor rows in place at an ultimate step of the
// hierarchy check, each with its yield resistance Rg and its pull-out
// resistance R1: f(k, rg, r1) returns true to stop.
template <class F>
bool PerGerarchiaInPasso(int passo, F&& f) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p || p->IsEsercizio() || p->Tipo == kTipoA2M2) return false;
  for (int k = 0; k < int(RisTiranti.size()) && k < FileTiranti.Count(); ++k) {
    const cTipoTirante* tipo = FileTiranti[k].GetTipo();
    if (!ElementoElencato(k, FASE_TIRANTE) || !TirantePresente(k, passo) || !tipo ||
        tipo->tipo != TIRANTE_ATTIVO_TREFOLI)
      continue;
    const std::optional<double> r1 = VoceRis(RisTiranti[std::size_t(k)].resistenze[0], passo);
    if (r1 && f(k, tipo->area * tipo->GetResistenzaAcciaio(), *r1)) return true;
  }
  return false;
}
// An anchor no one can build has no yield resistance and passes no check;
// without a pull-out resistance there is no ratio, and nothing fails.
bool GerarchiaInsufficiente(int k, double rg, double r1) {
  return TiranteRifiutato(k) || (r1 != 0.0 && FattoreInsufficiente(rg / r1));
}
bool GerarchiaInPasso(int passo) {
  return PerGerarchiaInPasso(passo, [](int, double, double) { return true; });
}
bool GerarchiaFallita(int passo) { return PerGerarchiaInPasso(passo, GerarchiaInsufficiente); }

}  // namespace

// ---- Constraints

void RelazioneQOR::StampaLegendaVincoli() {
  TitoloCapitolo(*this, "Risultati vincoli", "Support reactions");
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbology}", kLegendaVincoliRisIt,
                kLegendaVincoliRisEn, kFineLegendaSupporti);
}

void RelazioneQOR::ScriviReazioniVincoli(int /*sintesi*/) {
  if (!HaVincoliElencati() || NessunVincoloStampato(*this)) return;
  StampaLegendaVincoli();
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    if (!TitoloPassoVincoli(*this, passo)) return;
    Scrivi("\\par ");
    TABLE t;
    ApriTabella(t, *this, "CRRR", {10, 15, 15, 15}, "n°#R{\\sub x}#R{\\sub θ}#u",
                RigaTabella().Vuota().Unita(FORZA1).Unita(MOMENTO).Unita(LUNG2));
    for (int k = 0; k < Vincoli.Count(); ++k) {
      if (!ElementoElencato(k, FASE_VINCOLO) || !VincoloInOpera(k, passo)) continue;
      const REAZIONE_VINCOLO& rv = *Reazione(k, passo);
      ScriviRiga(t, *this,
                 RigaTabella()
                     .Intero(k + 1)
                     .Testo(CellaRx(rv.R, Vincoli[k]))
                     .Testo(CellaMomento(rv.MomentoParete(), Vincoli[k]))
                     .Misura(rv.U, LUNG2, 5));
    }
    t.EndTabella(*this);
  });
}

std::optional<EstremiVincolo> RelazioneQOR::TrovaReazioniEstreme(int vincolo) const {
  return GetEstremiVincolo(vincolo, [](std::int32_t passo) { return PassoInRelazione(passo, FiltroPassi::Stretto); });
}

void RelazioneQOR::ScriviReazioniVincoliCritiche() {
  if (!HaVincoliElencati() || NessunVincoloStampato(*this)) return;
  StampaLegendaVincoli();
  TABLE t;
  ApriTabella(t, *this, "CRRRRRR", {10, 15, 15, 15, 15, 15, 15},
              "n°#R{\\sub x,min}#R{\\sub x,max}#R{\\sub θ,min}#R{\\sub θ,max}#u{\\sub min}#u{\\sub max}",
              RigaTabella().Vuota().Unita(FORZA1).Unita(FORZA1).Unita(MOMENTO).Unita(MOMENTO).Unita(LUNG2).Unita(
                  LUNG2));
  for (int k = 0; k < Vincoli.Count(); ++k) {
    if (!ElementoElencato(k, FASE_VINCOLO)) continue;
    RigaTabella riga;
    riga.Intero(k + 1);
    const std::optional<EstremiVincolo> e = TrovaReazioniEstreme(k);
    if (!e) {
      // In place in no selected step: nothing to show, not a step's record.
      for (int i = 0; i < 6; ++i) riga.Testo(kNonCalcolabile);
      ScriviRiga(t, *this, riga);
      continue;
    }
    const VINCOLO& v = Vincoli[k];
    // u where the horizontal reaction is smallest and largest.
    riga.Testo(CellaRx(e->rMin.valore, v))
        .Testo(CellaRx(e->rMax.valore, v))
        .Testo(CellaMomento(e->mMin.valore, v))
        .Testo(CellaMomento(e->mMax.valore, v))
        .Misura(Reazione(k, e->rMin.passo)->U, LUNG2, 5)
        .Misura(Reazione(k, e->rMax.passo)->U, LUNG2, 5);
    ScriviRiga(t, *this, riga);
  }
  t.EndTabella(*this);
}

// ---- Anchors

void RelazioneQOR::StampaLegendaTiranti() {
  TitoloCapitolo(*this, "Risultati tiranti", "Anchors analysis");
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaTirantiRisIt,
                kLegendaTirantiRisEn, kFineLegendaSupporti);
}

void RelazioneQOR::ScriviRisultatiTiranti() {
  if (!HaTirantiElencatiRis() || NessunTiranteStampato(*this)) return;
  StampaLegendaTiranti();
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    if (!TitoloPassoTiranti(*this, passo)) return;
    Scrivi("\\par ");
    TABLE t;
    ApriTabella(t, *this, "RRRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
                "n°#N#A#L#Lf#σ{\\sub f}#u#R1#R2#R3#FS",
                RigaTabella().Vuota().Unita(FORZA1).Unita(AREA).Unita(LUNG1).Unita(LUNG1).Unita(PRESS1).Unita(LUNG2)
                    .Unita(FORZA1).Unita(FORZA1).Unita(FORZA1).Vuota());
    for (int k = 0; k < int(RisTiranti.size()) && k < FileTiranti.Count(); ++k) {
      if (!ElementoElencato(k, FASE_TIRANTE) || !TirantePresente(k, passo)) continue;
      const RISULTATI_TIRANTE& ris = RisTiranti[std::size_t(k)];
      const std::optional<PassoTirante> v = ValoriTirante(ris, passo);
      if (!v) continue;
      const double area = ris.valori[4];
      const double fs = v->Fattore();
      double fondazione = 0, totale = 0;
      ris.GetValoriProgetto(fondazione, totale);
      const bool rifiutato = TiranteRifiutato(k);
      ScriviRiga(t, *this,
                 RigaTabella()
                     .Intero(k + 1)
                     .Misura(v->n, FORZA1, 0)
                     .Misura(area, AREA, 2)
                     .Misura(totale, LUNG1, 2)
                     .Misura(fondazione, LUNG1, 2)
                     .Testo(v->n > 0 || rifiutato || TiroNonCalcolato(v->n)
                                ? CellaSigmaTirante(*this, ris, v->n, area)
                                : CellaVerifica(*this, FormatInUnit(0.0, PRESS1, 2), false))
                     .Misura(v->u, LUNG2, 5)
                     .Misura(v->r1, FORZA1, 0)
                     .Misura(v->r2, FORZA1, 0)
                     .Misura(v->r3, FORZA1, 0)
                     .Verifica(*this, FattoreTirante(k, fs), rifiutato || FattoreInsufficiente(fs)));
    }
    t.EndTabella(*this);
    Scrivi("\\par ");
  });
  if (StampaGerarchiaResistenze()) ScriviTabelleGerarchia();
}

std::optional<int> RelazioneQOR::TrovaTiranteCritico(int fila, double* fs) const {
  if (fila < 0 || std::size_t(fila) >= RisTiranti.size()) return std::nullopt;
  const RISULTATI_TIRANTE& ris = RisTiranti[std::size_t(fila)];
  const std::optional<PassoCriticoTrovato> c =
      PassoCritico(FiltroPassi::Stretto, Estremo::Minimo, [&](int passo) -> std::optional<double> {
        if (!TirantePresente(fila, passo) || !ValoriTirante(ris, passo)) return std::nullopt;
        return ris.FattorePasso(passo);
      });
  return Critico(c, fs);
}

void RelazioneQOR::ScriviTirantiCritici(int /*sintesi*/) {
  if (FileTiranti.Count() == 0 || NessunTiranteStampato(*this)) return;
  StampaLegendaTiranti();
  TABLE t;
  ApriTabella(t, *this, "RRRRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 10},
              "n°#N#Af#Lf#L#σ{\\sub f}#u#R1#R2#R3#FS#cmb",
              RigaTabella().Vuota().Unita(FORZA1).Unita(AREA).Unita(LUNG1).Unita(LUNG1).Unita(PRESS1).Unita(LUNG2)
                  .Unita(FORZA1).Unita(FORZA1).Unita(FORZA1).Vuota().Vuota());
  for (int k = 0; k < int(RisTiranti.size()) && k < FileTiranti.Count(); ++k) {
    double fs = 0;
    const std::optional<int> passo = TrovaTiranteCritico(k, &fs);
    const RISULTATI_TIRANTE& ris = RisTiranti[std::size_t(k)];
    double fondazione = 0, totale = 0;
    ris.GetValoriProgetto(fondazione, totale);
    const double area = ris.valori[4];
    const auto dati = [&](RigaTabella& riga) {
      // A row the analysis computed nothing for has no area or lengths of its.
      if (!ris.Calcolato()) {
        for (int i = 0; i < 3; ++i) riga.Testo(kNonCalcolabile);
        return;
      }
      riga.Misura(area, AREA, 2).Misura(fondazione, LUNG1, 2).Misura(totale, LUNG1, 2);
    };
    RigaTabella riga;
    riga.Intero(k + 1);
    if (!passo) {
      dati(riga.Testo(kNonCalcolabile));
      SenzaPassoCritico(*this, riga, 5);
      ScriviRiga(t, *this, riga);
      continue;
    }
    // The search took only steps that hold every value.
    const PassoTirante v = *ValoriTirante(ris, *passo);
    dati(riga.Misura(v.n, FORZA1, 0));
    riga.Testo(CellaSigmaTirante(*this, ris, v.n, area))
        .Misura(v.u, LUNG2, 5)
        .Misura(v.r1, FORZA1, 0)
        .Misura(v.r2, FORZA1, 0)
        .Misura(v.r3, FORZA1, 0)
        .Verifica(*this, FattoreTirante(k, fs), TiranteRifiutato(k) || FattoreInsufficiente(fs))
        .Intero(*passo + 1);
    ScriviRiga(t, *this, riga);
  }
  t.EndTabella(*this);
}

int RelazioneQOR::StampaGerarchiaResistenze() {
  if (Lavoro.normativa < NORMATIVA_NTC2008) return 0;
  const bool attivi = std::any_of(FileTiranti.begin(), FileTiranti.end(), [](const FILE_TIRANTI& f) {
    const cTipoTirante* t = f.GetTipo();
    return t && t->tipo == TIRANTE_ATTIVO_TREFOLI;
  });
  if (!attivi) return 0;
  WriteTitolo("Verifica gerarchia delle resistenze", 2, 1);
  if (!PassoStampato(GerarchiaInPasso)) {
    NessunPassoStampato(*this, "la verifica di gerarchia delle resistenze", "the hierarchy of resistances check",
                        PassiNonStampati(GerarchiaFallita));
    return 0;
  }
  // Italian in both languages, as the rest of this check.
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Simbologia adottata}", kLegendaGerarchia,
                kLegendaGerarchia, kFineLegendaSupporti);
  return 1;
}

void RelazioneQOR::ScriviTabelleGerarchia() {
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    const PASSO_ANALISI* p = GetPasso(passo);
    if (p->IsEsercizio() || p->Tipo == kTipoA2M2) return;
    if (!TitoloPassoTiranti(*this, passo)) return;
    Scrivi("\\par ");
    TABLE t;
    ApriTabella(t, *this, "RRRR", {10, 15, 15, 15}, "n°#Rg#R1#FS",
                RigaTabella().Vuota().Unita(FORZA1).Unita(FORZA1).Vuota());
    PerGerarchiaInPasso(passo, [&](int k, double rg, double r1) {
      RigaTabella riga;
      riga.Intero(k + 1);
      if (TiranteRifiutato(k))
        riga.Testo(kNonCalcolabile).Misura(r1, FORZA1, 0).Verifica(*this, kNonCalcolabile, true);
      else if (r1 == 0.0)
        riga.Misura(rg, FORZA1, 0).Misura(r1, FORZA1, 0).Verifica(*this, kNonCalcolabile, false);
      else
        riga.Misura(rg, FORZA1, 0).Misura(r1, FORZA1, 0).Verifica(*this, rg / r1, GerarchiaInsufficiente(k, rg, r1));
      ScriviRiga(t, *this, riga);
      return false;
    });
    t.EndTabella(*this);
    Scrivi("\\par ");
  });
}

// ---- Struts

void RelazioneQOR::StampaLegendaPuntoni() {
  TitoloCapitolo(*this, "Risultati puntoni", "Prop analysis");
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaPuntoniRisIt,
                kLegendaPuntoniRisEn, kFineLegendaSupporti);
}

void RelazioneQOR::ScriviRisultatiPuntoni() {
  if (!HaPuntoniElencati() || NessunPuntoneStampato(*this)) return;
  StampaLegendaPuntoni();
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    if (!TitoloPassoPuntoni(*this, passo)) return;
    Scrivi("\\par ");
    TABLE t;
    ApriTabella(t, *this, "CRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, "n°#N#Ncr#L#A#σ{\\sub f}#u#FS",
                RigaTabella().Vuota().Unita(FORZA1).Unita(FORZA1).Unita(LUNG1).Unita(AREA).Unita(PRESS1).Unita(LUNG2)
                    .Vuota());
    for (int k = 0; k < NumeroFilePuntoni(); ++k) {
      const cFilePuntoni& f = FilePuntoni[std::size_t(k)];
      const auto n = VoceRis(f.Sforzo, passo), u = VoceRis(f.Spostamento, passo);
      if (!ElementoElencato(k, FASE_PUNTONE) || !PuntoneInOpera(f, passo) || !n || !u) continue;
      // A strut not in compression cannot buckle.
      const double fs = f.FattoreInstabilita(*n).value_or(kFSSenzaForza);
      ScriviRiga(t, *this, RigaPuntone(*this, k, f, *n, *u, fs));
    }
    t.EndTabella(*this);
  });
}

std::optional<int> RelazioneQOR::TrovaPuntoneCritico(int fila, double* fs) const {
  if (fila < 0 || fila >= NumeroFilePuntoni()) return std::nullopt;
  const cFilePuntoni& f = FilePuntoni[std::size_t(fila)];
  // The largest compression governs buckling, as in the strut results window.
  const std::optional<std::int32_t> passo = f.PassoCompressioneMassima([&f](std::int32_t p) {
    return PassoInRelazione(p, FiltroPassi::Stretto) && !PassoSenzaTipo(p) &&
           VoceRis(f.Spostamento, p).has_value();
  });
  if (!passo) return std::nullopt;
  if (fs) *fs = f.FattoreInstabilita(f.Sforzo[std::size_t(*passo)]).value_or(kFSSenzaForza);
  return *passo;
}

void RelazioneQOR::ScriviPuntoniCritici(int /*sintesi*/) {
  if (!HaPuntoniElencati() || NessunPuntoneStampato(*this)) return;
  StampaLegendaPuntoni();
  TABLE t;
  ApriTabella(t, *this, "CRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 10}, "n°#N#Ncr#L#A#σ{\\sub f}#u#FS#cmb",
              RigaTabella().Vuota().Unita(FORZA1).Unita(FORZA1).Unita(LUNG1).Unita(AREA).Unita(PRESS1).Unita(LUNG2)
                  .Vuota().Vuota());
  for (int k = 0; k < NumeroFilePuntoni(); ++k) {
    if (!ElementoElencato(k, FASE_PUNTONE)) continue;
    double fs = 0;
    const std::optional<int> passo = TrovaPuntoneCritico(k, &fs);
    const cFilePuntoni& f = FilePuntoni[std::size_t(k)];
    const auto n = passo ? VoceRis(f.Sforzo, *passo) : std::nullopt;
    const auto u = passo ? VoceRis(f.Spostamento, *passo) : std::nullopt;
    if (n && u) {
      ScriviRiga(t, *this, RigaPuntone(*this, k, f, *n, *u, fs).Intero(*passo + 1));
      continue;
    }
    RigaTabella riga;
    riga.Intero(k + 1)
        .Testo(kNonCalcolabile)
        .Misura(-f.CaricoCritico, FORZA1, 0)
        .Misura(CampoNellaFinestra(CampiPuntone(), f, &cFilePuntoni::Lunghezza), LUNG1, 2)
        .Misura(CampoNellaFinestra(CampiPuntone(), f, &cFilePuntoni::Area), AREA, 2);
    SenzaPassoCritico(*this, riga, 2);
    ScriviRiga(t, *this, riga);
  }
  t.EndTabella(*this);
}
