// Nothing shown as a result that was not computed: the tests' walls in the
// states where no step qualifies for a check (no step selected for the
// report, no service step, only seismic service steps with their checks
// off, only a rare service step, only HYD and UPL steps, the checks never
// run), through the full and the summary report in both languages, every
// result window and the seismic filing. No cell may hold a finder's start
// value, and a check kind that no step qualifies for shows "--" (or no row)
// and names no step. Each critical and extreme row of the supports and of
// the crack checks, in the report and in the windows, is the one recomputed
// here from the steps that qualify: selected (the windows take every
// stored step), the support in place, the section on its own part; a row
// that no such step gives is a fault. The stem's sections and the wall's
// are told apart by level, wherever the results file puts its boundary,
// and so are the bending, shear, summary and filing figures; a crack record
// the checks never wrote is shown as no check. Each test takes one table or
// window over every case.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Zugrid.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_utility.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"
#include "report/Qorrel2_verifiche.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmdettaglispinta.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmresidr.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisgerarchia.h"
#include "results/U_frmrisportanza.h"
#include "results/U_frmrisultatipuntoni.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativerifica.h"
#include "results/U_frmrisultativincoli.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmrisversezmuro.h"
#include "results/U_frmsintesirisultati.h"
#include "results/VerificheSezioni.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/results/ProvaRisultati.h"

namespace test_nientecalcolato {

using namespace prova_risultati;

// ---- the states

// The type of every stored step (and calculation combination): a phase
// analysis stores its service phases as 9, checked as the analysis options
// say; a combination analysis as the combination's type.
void TipiPassi(const std::vector<std::int32_t>& tipi) {
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    std::int32_t t = tipi[std::min(k, tipi.size() - 1)];
    if (PassiPerFasi() && (t == COMBINAZIONE_SLEQ || t == COMBINAZIONE_SLER)) {
      OpzioniAnalisi.limitiSLE = t == COMBINAZIONE_SLEQ ? SLE_QUASI_PERMANENTE : SLE_RARA;
      t = COMBINAZIONE_ESE;
    }
    if (PassiPerFasi() && t == COMBINAZIONE_A1M1) t = COMBINAZIONE_SLU_STR;
    PassiAnalisi[k].Tipo = t;
    if (!PassiPerFasi() && k < Combinazioni.size()) Combinazioni[k].tipo = t;
  }
}

void TuttiSelezionati(int valore) {
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(valore);
}

// No stored step selected; the list, saved with more steps, names one past
// them, so the report still writes its result chapters.
void NessunoSelezionato() {
  TuttiSelezionati(0);
  Relazione.Combinazioni.Add(1);
}

constexpr std::int32_t kUltimo = COMBINAZIONE_A1M1;
constexpr std::int32_t kQuasiPermanente = COMBINAZIONE_SLEQ;
constexpr std::int32_t kRaro = COMBINAZIONE_SLER;

// The check kinds no step qualifies for in a state.
struct Vuoti {
  bool ultimi = false;    // bending and shear
  bool tensioni = false;  // service stresses
  bool fessure = false;   // crack widths
};

struct Stato {
  const char* nome;
  bool fasi, combinazioni;        // the analyses the state applies to
  std::function<void()> prepara;  // on the built wall, before the checks run
  bool verifiche;                 // "Verifica armature" runs
  std::function<void()> dopo;     // after the checks, every step selected
  Vuoti vuoti;
  // The report's step selection alone leaves the windows, which do not read
  // it, with what they had: the results summary tells the whole analysis.
  bool soloSelezione = false;
  // Every report chapter in every form, every result window: the states
  // that change what the chapters and windows of no check read (the steps'
  // selection, their types).
  bool completo = false;
};

// The last two phases (the seismic one last), or the second (seismic)
// combination, are quasi-permanent service steps.
void ServizioUltimi() {
  TipiPassi(PassiPerFasi() ? std::vector{kUltimo, kUltimo, kQuasiPermanente} : std::vector{kUltimo, kQuasiPermanente});
}

// The seismic step is the only service step, its checks switched off.
void ServizioSoloSismico() {
  TipiPassi(PassiPerFasi() ? std::vector{kUltimo, kUltimo, kUltimo, kQuasiPermanente}
                           : std::vector{kUltimo, kQuasiPermanente});
  for (OPZIONI_SLE& o : OpzioniSLE) o.riservato = 0;
}

// The only service step is rare, which has no crack limit under NTC 2018.
void ServizioRaro() {
  TipiPassi(PassiPerFasi() ? std::vector{kUltimo, kUltimo, kRaro, kUltimo} : std::vector{kRaro, kUltimo});
}

// The rare step has a crack limit (w2) for the stem only.
void ServizioRaroLimiteDelMuro() {
  ServizioRaro();
  OpzioniSLE[1].LimiteRara = 2;
}

const Stato kStati[] = {
    {"NessunPassoSelezionato", true, true, ServizioUltimi, true, NessunoSelezionato, {true, true, true},
     true, true},
    {"NessunPassoDiServizio", true, true, [] { TipiPassi({kUltimo}); }, true, [] {}, {false, true, true},
     false, true},
    {"ServizioSismicoSenzaVerifiche", true, true, ServizioSoloSismico, true, [] {}, {false, true, true}},
    {"ServizioRaroSenzaLimiteFessure", true, true, ServizioRaro, true, [] {}, {false, false, true}},
    {"ServizioRaroLimiteDelMuro", true, true, ServizioRaroLimiteDelMuro, true, [] {}, {false, false, false}},
    {"SoloHydUpl", false, true, [] { TipiPassi({COMBINAZIONE_HYD, COMBINAZIONE_UPL}); }, true, [] {},
     {true, true, true}},
    {"VerificheMaiEseguite", true, true, ServizioUltimi, false, [] { ClearArmature(); }, {true, true, true}},
    // Steps qualify for everything: what is shown is what they give.
    {"ServizioConLimiti", true, true, ServizioUltimi, true, [] {}, {}},
    {"UltimoNonSelezionato", true, true, ServizioUltimi, true,
     [] { Relazione.Combinazioni[Relazione.Combinazioni.Count() - 1] = 0; }, {}},
};

// Where a results file puts the stem's base (PrimoNodoParatia), which need
// not agree with the stem's height: at the node of the stem's base, at 0,
// or two nodes below the base.
enum class Confine { Base, Zero, SottoBase };

struct Parete {
  TipoProva tipo;
  Confine confine = Confine::Base;
};

const Parete kPareti[] = {{TipoProva::Pali},
                          {TipoProva::Micropali},
                          {TipoProva::Setto},
                          {TipoProva::Acciaio},
                          {TipoProva::SezioneT},
                          {TipoProva::Generica},
                          {TipoProva::PaliConMuro},
                          {TipoProva::PaliConMuro, Confine::Zero},
                          {TipoProva::PaliConMuro, Confine::SottoBase}};

std::string Nome(const Parete& p) {
  constexpr const char* kConfini[] = {"", " (stem boundary stored at 0)", " (stem boundary stored below the base)"};
  return std::to_string(int(p.tipo)) + kConfini[int(p.confine)];
}

// The test's own rule for the stem: a section at or above the stem's base
// (to the millimetre) is the stem's.
bool DelMuro(double y) { return Tipologia.muro && RoundToInt(y, 1000) <= RoundToInt(Muro.altezza, 1000); }

// ---- what is written and shown

// A text and where it was found: "report it", "TfrmRisVerSez step 2", ...;
// a report's as its file holds it, its numbers as they read.
struct Testo {
  std::string dove;
  std::string testo;
  bool relazione = false;
};

// Every result switch on, every twelfth section; the critical form of the
// per-step chapters or (`critica` 0) the form with every step. Without
// `tutti`, the chapters that read neither the checks nor the steps' types
// and selection (the model, thrusts, pressures, stress resultants and
// displacements, quantities, declarations) are left out.
void InterruttoriTutti(int critica, bool tutti = true) {
  for (int i = 0; i < cRelazione::kNumeroInterruttori; ++i)
    if (std::int32_t* s = Relazione.Interruttore(i)) *s = 1;
  Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
  Relazione.CombinazioneCritica = critica;
  // The theory and the data chapters read no result.
  Relazione.DescrizioneMetodi = Relazione.DatiProblema = 0;
  Relazione.PassoSezioni = 12;
  if (tutti) return;
  for (std::int32_t* s : {&Relazione.DatiModello, &Relazione.RisultatiSpinte, &Relazione.Pressioni,
                          &Relazione.Sollecitazioni, &Relazione.Spostamenti, &Relazione.ComputoMateriali,
                          &Relazione.Dichiarazioni})
    *s = 0;
}

std::string Documento(const TempFolder& tmp, bool inglese, const std::function<void(RelazioneQOR&)>& scrivi);

std::string RelazioneScritta(const TempFolder& tmp, int modo, bool inglese) {
  return Documento(tmp, inglese, [&](RelazioneQOR& r) { EXPECT_TRUE(r.GeneraRelazione(modo)); });
}

// The full report in its critical form and the summary, the summary in
// both languages; with `ogniForma` every chapter and the full report also
// with every step, in both languages. The check chapter's every view, in
// both languages, is VerificheDelTipo's.
std::vector<Testo> Relazioni(const TempFolder& tmp, bool ogniForma) {
  std::vector<Testo> t;
  for (bool inglese : {false, true}) {
    const std::string lingua = inglese ? " en" : " it";
    InterruttoriTutti(1, ogniForma);
    if (!inglese) t.push_back({"report it", RelazioneScritta(tmp, 0, false), true});
    t.push_back({"summary report" + lingua, RelazioneScritta(tmp, 1, inglese), true});
    if (!ogniForma) continue;
    InterruttoriTutti(0);
    t.push_back({"report per step" + lingua, RelazioneScritta(tmp, 0, inglese), true});
  }
  return t;
}

// The seismic filing: its document and its five tables.
std::vector<Testo> Deposito(const TempFolder& tmp) {
  std::vector<Testo> t = {{"filing document", risultati_prova::ScriviDeposito(tmp)}};
  for (const char* csv : {kCsvProfiloGeo, kCsvTerreni, kCsvCalcestruzzo, kCsvBarre, kCsvAcciaio})
    if (std::filesystem::exists(tmp / csv)) t.push_back({std::string("filing ") + csv, ReadText(tmp / csv)});
  return t;
}

// Whether `w` lies on a tab its tab widget hides.
bool SuSchedaNascosta(const QWidget* w) {
  for (const QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* schede = qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget())) {
      const int i = schede->indexOf(const_cast<QWidget*>(p));
      if (i >= 0 && !schede->isTabVisible(i)) return true;
    }
  return false;
}

// The visible cells of a grid, row by row, cells split by '|'.
std::string Griglia(ZUGrid* g) {
  std::string t;
  const auto cella = [g](int c, int r) {
    QVariant v;
    if (g->OnCellLoaded) g->OnCellLoaded(g, c, r, v);
    return v;
  };
  for (int r = 1; r <= g->DataRowCount(); ++r) {
    for (int c = 2; c <= g->ColumnCount(); ++c) {
      if (!g->Column(c).visible) continue;
      t += cella(c, r).toString().toStdString() + "|";
    }
    t += "\n";
  }
  return t;
}

// What a window shows on its tabs that are not hidden: group titles,
// labels, then the grids.
std::string Mostrato(const QWidget* w) {
  std::string t;
  for (const QGroupBox* g : w->findChildren<QGroupBox*>())
    if (!g->isHidden() && !SuSchedaNascosta(g)) t += g->title().toStdString() + "\n";
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (!l->isHidden() && !SuSchedaNascosta(l)) t += l->text().toStdString() + "\n";
  for (ZUGrid* g : w->findChildren<ZUGrid*>())
    if (!g->isHidden() && !SuSchedaNascosta(g)) t += Griglia(g);
  return t;
}

// ---- the checks

using Problemi = std::vector<std::string>;

// The first number in `t` that is a finder's start value as it prints
// (100000, 1e10 written out or as an exponent), with its offset; npos when
// none.
std::size_t Inizio(std::string_view t) {
  for (const char* e : {"1e+10", "1e10"})
    if (const std::size_t a = t.find(e); a != std::string_view::npos) return a;
  for (std::size_t i = 0; i < t.size();) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) {
      ++i;
      continue;
    }
    const std::size_t a = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    const std::string_view intera = t.substr(a, i - a);
    bool zeri = true;
    if (i < t.size() && t[i] == '.')
      for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) zeri = zeri && t[i] == '0';
    // Not a decimal's tail, nor an RTF control word's parameter (\\cellx12000).
    const std::size_t segno = a > 0 && t[a - 1] == '-' ? a - 1 : a;
    const bool attaccato = (a > 0 && t[a - 1] == '.') || (segno > 0 && std::isalpha(static_cast<unsigned char>(t[segno - 1])));
    if (!attaccato && zeri && (intera == "100000" || intera == "10000000000")) return a;
  }
  return std::string_view::npos;
}

void NessunInizio(const Testo& t, Problemi& p) {
  const std::size_t dove = Inizio(t.testo);
  if (dove == std::string::npos) return;
  const std::size_t a = t.testo.rfind('\n', dove) + 1;
  const std::size_t b = t.testo.find('\n', dove);
  p.push_back(t.dove + ": " + t.testo.substr(a, b - a));
}

bool Trattino(const std::string& cella) {
  const std::string c = QString::fromStdString(cella).trimmed().toStdString();
  return c.empty() || c == "--" || c == kNonApplicabile;
}

// A step's sub-heading: "Fase n° 4 - SLD", "Combination n° 2 - ...".
std::optional<std::string> PassoNominato(const std::string& piano) {
  for (const char* s : {"Fase n° ", "Combinazione n° ", "Phase n° ", "Combination n° "})
    if (const std::size_t a = piano.find(s); a != std::string::npos) return piano.substr(a, piano.find('\n', a) - a);
  return std::nullopt;
}

// Every body row of `rtf` with a cell from column `da` on that `fuori`
// holds, and a step's sub-heading.
void RigheFuori(const std::string& dove, const std::string& rtf, std::size_t da,
                const std::function<bool(const std::string&)>& fuori, Problemi& p) {
  for (const std::vector<std::string>& riga : risultati_prova::Corpo(rtf))
    if (std::any_of(riga.begin() + std::ptrdiff_t(std::min(da, riga.size())), riga.end(), fuori)) {
      std::string testo;
      for (const std::string& cella : riga) testo += cella + "|";
      p.push_back(dove + ": " + testo);
    }
  if (const std::optional<std::string> n = PassoNominato(capitoli_prova::Piano(rtf))) p.push_back(dove + ": " + *n);
}

// A check kind no step qualifies for: its rows hold "--" after their
// ordinate, and no step is named.
void NienteDelTipo(const std::string& dove, const std::string& rtf, Problemi& p) {
  RigheFuori(dove, rtf, 1, [](const std::string& cella) { return !Trattino(cella); }, p);
}

// A cell naming a step: "3 - SLU - STR", "SLD", "ESE", ...
bool NomePasso(const std::string& cella) {
  std::string_view c = cella;
  while (!c.empty() && (c.front() == ' ' || std::isdigit(static_cast<unsigned char>(c.front())))) c.remove_prefix(1);
  if (c.starts_with("- ")) c.remove_prefix(2);
  for (const char* nome : {"TAMM", "SLU", "SLV", "SLE", "SLD", "ESE", "Eccezionale", "HYD", "UPL"})
    if (c.starts_with(nome)) return true;
  return false;
}

// No step qualifies for anything: no row of a result table names one.
void NessunPassoNominato(const std::string& dove, const std::string& rtf, Problemi& p) {
  RigheFuori(dove, rtf, 0, NomePasso, p);
}

// A report from its chapter of extreme stress resultants on: the data
// chapters stay, and the table of the diagrams' characteristic points
// before it lists every stored step.
std::string DaiRisultati(const std::string& rtf) {
  for (const char* titolo : {"Valori massimi e minimi sollecitazioni per metro di paratia",
                             "Maximum and minimum stress per linear meter"})
    if (const std::size_t a = rtf.find(std::string("}") + titolo + "{\\*\\bkmkend"); a != std::string::npos)
      return rtf.substr(a);
  return {};
}

// The structural-check chapter (every view) and the summary report's check
// block, with only one check kind switched on.
enum class Tipo { Flessione, Taglio, Tensioni, Fessure };
constexpr Tipo kTipi[] = {Tipo::Flessione, Tipo::Taglio, Tipo::Tensioni, Tipo::Fessure};
const char* Nome(Tipo t) {
  switch (t) {
    case Tipo::Flessione: return "bending";
    case Tipo::Taglio: return "shear";
    case Tipo::Tensioni: return "stresses";
    default: return "cracks";
  }
}
bool Vuoto(const Vuoti& v, Tipo t) {
  return t == Tipo::Tensioni ? v.tensioni : t == Tipo::Fessure ? v.fessure : v.ultimi;
}

// Writes a report document whose body `scrivi` writes; its text as the
// file holds it.
std::string Documento(const TempFolder& tmp, bool inglese, const std::function<void(RelazioneQOR&)>& scrivi) {
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  relazione_prova::StiliDefault stili;
  const std::string file = tmp / "r.rtf";
  {
    bool ok = false;
    RelazioneQOR r(ok, file, "QOR", inglese, false);
    EXPECT_TRUE(ok);
    scrivi(r);
  }
  return ReadText(file);
}

void VerificheDelTipo(const TempFolder& tmp, const Vuoti& vuoti, Problemi& p) {
  InterruttoriTutti(1);
  Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
  constexpr std::string_view kSegno = "@@@";
  for (bool inglese : {false, true}) {
    std::vector<Tipo> tipi;
    const std::string rtf = Documento(tmp, inglese, [&](RelazioneQOR& r) {
      for (Tipo t : kTipi) {
        if (!Vuoto(vuoti, t)) continue;
        Relazione.Flessione = t == Tipo::Flessione;
        Relazione.Taglio = t == Tipo::Taglio;
        Relazione.Tensioni = t == Tipo::Tensioni;
        Relazione.Fessurazione = t == Tipo::Fessure;
        r.Scrivi(std::string(kSegno));
        tipi.push_back(t);
        r.ScriviVerificheStrutturali();
        r.StampaSintesiVerifiche();
      }
      r.Scrivi("\\par}");
      r.Chiudi();
    });
    std::size_t a = rtf.find(kSegno);
    for (Tipo t : tipi) {
      const std::size_t b = rtf.find(kSegno, a + 1);
      const std::string parte = rtf.substr(a + kSegno.size(), b == std::string::npos ? std::string::npos : b - a - kSegno.size());
      NienteDelTipo(std::string("report ") + Nome(t) + (inglese ? " en" : " it"), parte, p);
      a = b;
    }
  }
}

// The cells of a grid from column `da` that show something.
void GrigliaVuota(const std::string& dove, ZUGrid* g, int da, Problemi& p) {
  for (int r = 1; r <= g->DataRowCount(); ++r)
    for (int c = da; c <= g->ColumnCount(); ++c) {
      if (!g->Column(c).visible) continue;
      QVariant v;
      g->OnCellLoaded(g, c, r, v);
      if (!Trattino(v.toString().toStdString())) {
        p.push_back(dove + " row " + std::to_string(r) + " col " + std::to_string(c) + ": " +
                    v.toString().toStdString());
        return;
      }
    }
}

// Every visible grid of a section-check window past the level.
void VerificheVuote(const std::string& dove, const TVerificheSezioni& w, Problemi& p) {
  for (int s = 0; s < 4; ++s)
    if (w.Pages()->isTabVisible(s)) GrigliaVuota(dove, w.griglie[std::size_t(s)], 3, p);
  for (const QLabel* l : {w.ValoreCls, w.ValoreFerro})
    if (!Trattino(l->text().toStdString())) p.push_back(dove + ": limit " + l->text().toStdString());
}

// ---- the critical and extreme rows, recomputed

using Ammesso = std::function<bool(int)>;
using Celle = std::vector<std::string>;

int Passi() { return int(NumeroPassiMemorizzati()); }
// The report takes the steps its list selects (a shorter list leaves the
// rest unselected); the windows take every stored step.
bool Selezionato(int k) { return k < Relazione.Combinazioni.Count() && Relazione.Combinazioni[k] != 0; }
bool Ognuno(int) { return true; }

std::string Unite(const Celle& celle) {
  std::string t;
  for (const std::string& c : celle) t += c + "|";
  return t;
}

// Whether a cell shows `testo`, a failing mark or a blank around it allowed.
bool Mostra(const std::string& cella, const std::string& testo) { return cella.find(testo) != std::string::npos; }

// The body rows the report writes with `scrivi` alone, in Italian.
std::vector<Celle> Tabella(const TempFolder& tmp, const std::function<void(RelazioneQOR&)>& scrivi) {
  return risultati_prova::Corpo(Documento(tmp, false, [&](RelazioneQOR& r) {
    scrivi(r);
    r.Scrivi("\\par}");
    r.Chiudi();
  }));
}

std::string CellaGriglia(ZUGrid* g, int c, int r) {
  QVariant v;
  g->OnCellLoaded(g, c, r, v);
  return v.toString().toStdString();
}

// The smallest and largest of a quantity, each with its step; the first
// step wins a tie.
struct Estremi {
  std::optional<std::pair<double, int>> min, max;
  void Offri(double v, int k) {
    if (!min || v < min->first) min = {v, k};
    if (!max || v > max->first) max = {v, k};
  }
};

// -- constraints: in place where the engine's per-step flag says so; the
// printed moment is the one on the wall, the stored one mirrored.

const REAZIONE_VINCOLO* ReazioneInOpera(int c, int k) {
  const REAZIONE_VINCOLO* r = GetRecord(RisVincoli, c, k);
  return r && r->Attivo != 0 ? r : nullptr;
}

struct EstremiVincolo {
  Estremi r, m;
};

EstremiVincolo RicalcolaVincolo(int c, const Ammesso& ammesso) {
  EstremiVincolo e;
  for (int k = 0; k < Passi(); ++k)
    if (const REAZIONE_VINCOLO* v = ReazioneInOpera(c, k); v && ammesso(k)) {
      e.r.Offri(v->R, k);
      e.m.Offri(-v->M, k);
    }
  return e;
}

void VincoliRelazione(const TempFolder& tmp, Problemi& p) {
  std::vector<Celle> righe = Tabella(tmp, [](RelazioneQOR& r) { r.ScriviReazioniVincoliCritiche(); });
  for (int c = 0; c < Vincoli.Count(); ++c) {
    if (!ElementoElencato(c, FASE_VINCOLO)) continue;
    const std::string n = std::to_string(c + 1);
    const auto riga = std::find_if(righe.begin(), righe.end(), [&](const Celle& r) { return !r.empty() && r[0] == n; });
    const EstremiVincolo e = RicalcolaVincolo(c, Selezionato);
    if (!e.r.min) {
      if (riga != righe.end() && !std::all_of(riga->begin() + 1, riga->end(), Trattino))
        p.push_back("report constraint " + n + " from no step it is in place in: " + Unite(*riga));
      continue;
    }
    const VINCOLO& v = Vincoli[c];
    const auto forza = [&](double x) { return v.traslazione ? FormatInUnit(x, FORZA1, 0) : std::string("--"); };
    const auto momento = [&](double x) { return v.rotazione ? FormatInUnit(x, MOMENTO, 0) : std::string("--"); };
    const auto u = [&](int k) { return FormatInUnit(GetRecord(RisVincoli, c, k)->U, LUNG2, 5); };
    const Celle atteso = {n, forza(e.r.min->first), forza(e.r.max->first), momento(e.m.min->first),
                          momento(e.m.max->first), u(e.r.min->second), u(e.r.max->second)};
    if (riga == righe.end() || *riga != atteso)
      p.push_back("report constraint " + n + ": " + (riga == righe.end() ? "no row" : Unite(*riga)) +
                  " recomputed " + Unite(atteso));
  }
}

void VincoliFinestra(QWidget* main, Problemi& p) {
  TfrmRisultatiVincoli w(main);
  for (int c = 0; c < Vincoli.Count(); ++c) {
    const EstremiVincolo e = RicalcolaVincolo(c, Ognuno);
    const VINCOLO& v = Vincoli[c];
    const std::optional<std::pair<double, int>> valori[] = {e.r.min, e.r.max, e.m.min, e.m.max};
    for (int col = 2; col <= 5; ++col) {
      const bool forza = col <= 3;
      const std::optional<std::pair<double, int>>& x = valori[col - 2];
      const bool vincolato = forza ? v.traslazione : v.rotazione;
      const std::string atteso = x && vincolato ? ::Testo(&x->first, forza ? FORZA1 : MOMENTO, 0) : kNonApplicabile;
      const std::string cella = CellaGriglia(w.ZUGrid1, col, c + 1);
      if (cella != atteso)
        p.push_back("TfrmRisultatiVincoli constraint " + std::to_string(c + 1) + " col " + std::to_string(col) + ": " +
                    cella + " recomputed " + atteso);
    }
  }
}

// -- crack widths: the stem from its top to its base, as its own crack
// table lists it; the wall below the stem, to its toe.

struct Fessura {
  int passo, nodo;
  double fs;
  double domanda;  // |M| over the part's width: the larger wins a tie of widths
};

// The sections of step k with their crack factors on part `muro` (1 the
// stem), those a check wrote.
std::vector<Fessura> Fessure(int k, int muro) {
  std::vector<Fessura> f;
  const PASSO_ANALISI& s = PassiAnalisi[std::size_t(k)];
  const double limite = OpzioniSLE[std::size_t(muro)].GetLimiteApertura(s);
  const double larghezza = muro ? 1.0 : Tipologia.GetInterasseEffettivo();
  for (int i = 0; i < s.NumeroNodi; ++i) {
    const RISULTATO_FESSURE* r = GetRecord(RisFessurazione, k, i);
    const SOLLECITAZIONI_NODO* m = GetRecord(RisSollecitazioni, k, i);
    if (!r || !m) break;
    // A record no check wrote holds no width (CrackRecordsNoCheckWroteShowAsNotChecked).
    if (DelMuro(m->Y) != (muro != 0) || !r->Verificata()) continue;
    f.push_back({k, i, r->wk == 0 ? 1000.0 : limite / r->wk, std::fabs(m->M) * larghezza});
  }
  return f;
}

// Whether step k has crack widths of part `muro` to compare: a service step
// the checks take, with a limit when `conLimite`.
bool PassoFessure(int k, int muro, bool conLimite) {
  const PASSO_ANALISI& s = PassiAnalisi[std::size_t(k)];
  if (s.IsSLU() || !IsCombinazioneDaVerificare(k) || IsSismicoSenzaVerifiche(s)) return false;
  return !conLimite || OpzioniSLE[std::size_t(muro)].GetLimiteApertura(s) < APERTURA_ILLIMITATA;
}

// The wall types whose report has crack tables.
bool TabelleFessure() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_SETTO:
    case PARATIA_T: return true;
    case PARATIA_MICROPALI: return Tipologia.muro != 0;
    default: return false;
  }
}

bool Vicini(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

// The sections of `fessure` that may be critical: the smallest factor,
// among those the largest demand (every one that ties both).
std::vector<Fessura> Critiche(const std::vector<Fessura>& fessure) {
  std::vector<Fessura> c;
  for (const Fessura& f : fessure) {
    if (!c.empty() && (Vicini(f.fs, c.front().fs) ? f.domanda < c.front().domanda && !Vicini(f.domanda, c.front().domanda)
                                                    : f.fs > c.front().fs))
      continue;
    if (!c.empty() && !(Vicini(f.fs, c.front().fs) && Vicini(f.domanda, c.front().domanda))) c.clear();
    c.push_back(f);
  }
  return c;
}

// Y, the moment (per metre of stem, per element of wall) and the width of a
// section as a report row (or, `finestra`, the crack window) shows them.
Celle ValoriFessura(const Fessura& f, int muro, bool finestra = false) {
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, f.passo, f.nodo);
  const RISULTATO_FESSURE* r = GetRecord(RisFessurazione, f.passo, f.nodo);
  const double m = s->M * (muro ? 1.0 : Tipologia.GetInterasseEffettivo());
  if (finestra) return {::Testo(&r->Y, LUNG1, 2), ::Testo(&m, MOMENTO, 2), ::Testo(&r->wk, LUNG3, 3)};
  return {FormatInUnit(r->Y, LUNG1, 2), FormatInUnit(m, MOMENTO, 0), FormatInUnit(r->wk, LUNG3, 3)};
}

// A critical row of a report crack table ("Oggetto#n° - Tipo#Y#M#...#wk")
// against the sections that may give it.
void RigaFessura(const std::string& dove, const Celle& riga, int muro, const std::vector<Fessura>& critiche,
                 Problemi& p) {
  const std::string testo = dove + (muro ? " stem" : " wall") + ": " + Unite(riga);
  if (riga.size() != 9 || riga[0] != (muro ? "Muro" : "Paratia")) {
    p.push_back(testo + " where a row of the " + (muro ? "stem" : "wall") + " belongs");
    return;
  }
  for (const Fessura& f : critiche) {
    const std::string numero = std::to_string(NumeroPassoTabella(f.passo)) + " - ";
    const Celle v = ValoriFessura(f, muro);
    if (riga[2] != v[0] || (!riga[1].empty() && !riga[1].starts_with(numero))) continue;
    if (riga[3] != v[1] || !Mostra(riga[8], v[2])) p.push_back(testo + " recomputed M " + v[1] + " wk " + v[2]);
    return;
  }
  std::string attese;
  for (const Fessura& f : critiche)
    attese += " " + std::to_string(NumeroPassoTabella(f.passo)) + "@" + ValoriFessura(f, muro)[0];
  p.push_back(testo + (critiche.empty() ? " from no step that qualifies" : " recomputed at" + attese));
}

void FessureRelazione(const TempFolder& tmp, Problemi& p) {
  if (!TabelleFessure()) return;
  const bool paratia = !(Tipologia.tipo == PARATIA_MICROPALI);
  const std::vector<int> parti = Tipologia.muro ? std::vector{1, 0} : std::vector{0};
  // Per step: the stem's row, then the wall's.
  std::vector<std::pair<int, std::vector<Fessura>>> attese;
  for (int k = 0; k < Passi(); ++k)
    for (int muro : parti) {
      if (!Selezionato(k) || !PassoFessure(k, muro, true) || (muro == 0 && !paratia)) continue;
      if (std::vector<Fessura> c = Critiche(Fessure(k, muro)); !c.empty()) attese.push_back({muro, c});
    }
  const std::vector<Celle> righe = Tabella(tmp, [](RelazioneQOR& r) { r.StampaFessurazioneCritiche(); });
  for (std::size_t i = 0; i < std::max(righe.size(), attese.size()); ++i) {
    if (i >= righe.size()) {
      p.push_back("report critical cracks: no row for step " + std::to_string(attese[i].second[0].passo + 1));
      continue;
    }
    if (i >= attese.size()) {
      p.push_back("report critical cracks: " + Unite(righe[i]) + " from no step that qualifies");
      continue;
    }
    RigaFessura("report critical cracks", righe[i], attese[i].first, attese[i].second, p);
  }
  // Over the selection: one row for the stem, one for the wall.
  const std::vector<Celle> inviluppo = Tabella(tmp, [](RelazioneQOR& r) { r.StampaFessurazioneInviluppoCritiche(); });
  std::size_t riga = 0;
  for (int muro : parti) {
    if (muro == 0 && !paratia) continue;
    std::vector<Fessura> tutte;
    for (int k = 0; k < Passi(); ++k)
      if (Selezionato(k) && PassoFessure(k, muro, true))
        for (const Fessura& f : Fessure(k, muro)) tutte.push_back(f);
    const std::vector<Fessura> c = Critiche(tutte);
    if (c.empty()) continue;
    if (riga >= inviluppo.size()) {
      p.push_back(std::string("report envelope critical cracks: no row for the ") + (muro ? "stem" : "wall"));
      continue;
    }
    RigaFessura("report envelope critical cracks", inviluppo[riga++], muro, c, p);
  }
  for (; riga < inviluppo.size(); ++riga)
    p.push_back("report envelope critical cracks: " + Unite(inviluppo[riga]) + " from no step that qualifies");
}

// The crack window's critical rows ("P" the wall, "M" the stem) at every
// step its arrows reach.
void FessureFinestra(QWidget* main, Problemi& p) {
  TfrmRisFessurazione w(main);
  std::vector<int> visti;
  while (w.Passo >= 0 && std::find(visti.begin(), visti.end(), w.Passo) == visti.end()) {
    const int k = w.Passo;
    visti.push_back(k);
    for (int r = 1; r <= w.ZUGrid2->DataRowCount(); ++r) {
      const int muro = r == 2 ? 1 : 0;
      const std::string dove = "TfrmRisFessurazione step " + std::to_string(k + 1) + (muro ? " stem" : " wall");
      const Celle riga = {CellaGriglia(w.ZUGrid2, 2, r), CellaGriglia(w.ZUGrid2, 3, r), CellaGriglia(w.ZUGrid2, 10, r)};
      const std::vector<Fessura> c = PassoFessure(k, muro, false) ? Critiche(Fessure(k, muro)) : std::vector<Fessura>{};
      if (c.empty()) {
        if (!std::all_of(riga.begin(), riga.end(), Trattino)) p.push_back(dove + " from no section: " + Unite(riga));
        continue;
      }
      const bool trovata =
          std::any_of(c.begin(), c.end(), [&](const Fessura& f) { return ValoriFessura(f, muro, true) == riga; });
      if (!trovata) p.push_back(dove + ": " + Unite(riga) + " recomputed " + Unite(ValoriFessura(c.front(), muro, true)));
    }
    w.btSuccClick();
  }
}

// -- anchors: in place where the engine's per-step list says so; the
// critical step has the smallest factor min(R1, R2, R3) / N of a pull.

bool TiranteInOpera(const RISULTATI_TIRANTE& t, int k) { return k < t.liste[2].Count() && t.liste[2][k] != 0; }

std::optional<std::pair<double, int>> TiranteCritico(const RISULTATI_TIRANTE& t) {
  std::optional<std::pair<double, int>> c;
  for (int k = 0; k < Passi(); ++k) {
    if (!Selezionato(k) || !TiranteInOpera(t, k) || k >= t.tiro.Count() || t.tiro[k] <= 0) continue;
    bool tutte = true;
    double r = 0;
    for (int i = 0; i < 3; ++i) {
      tutte = tutte && k < t.resistenze[std::size_t(i)].Count();
      if (tutte) r = i == 0 ? t.resistenze[0][k] : std::min(r, t.resistenze[std::size_t(i)][k]);
    }
    if (!tutte || k >= t.liste[0].Count()) continue;
    if (!c || r / t.tiro[k] < c->first) c = {r / t.tiro[k], k};
  }
  return c;
}

void TirantiRelazione(const TempFolder& tmp, Problemi& p) {
  const std::vector<Celle> righe = Tabella(tmp, [](RelazioneQOR& r) { r.ScriviTirantiCritici(0); });
  // With no selected step holding a row in place the chapter is one line.
  bool stampato = false;
  for (const RISULTATI_TIRANTE& t : RisTiranti)
    for (int k = 0; k < Passi(); ++k) stampato = stampato || (Selezionato(k) && TiranteInOpera(t, k) && k < t.tiro.Count());
  if (!stampato) {
    if (!righe.empty()) p.push_back("report critical anchors: rows where no selected step holds a row in place");
    return;
  }
  for (std::size_t f = 0; f < RisTiranti.size() && int(f) < FileTiranti.Count(); ++f) {
    const std::string n = std::to_string(f + 1);
    const auto riga = std::find_if(righe.begin(), righe.end(), [&](const Celle& r) { return !r.empty() && r[0] == n; });
    if (riga == righe.end() || riga->size() != 12) {
      p.push_back("report critical anchors: no row " + n);
      continue;
    }
    const RISULTATI_TIRANTE& t = RisTiranti[f];
    const std::optional<std::pair<double, int>> c = TiranteCritico(t);
    const Celle atteso = c ? Celle{FormatInUnit(t.tiro[c->second], FORZA1, 0), FormatF("%.3f", c->first),
                                   std::to_string(c->second + 1)}
                           : Celle{"--", "--", "--"};
    if (!Trattino((*riga)[1]) || c)
      if ((*riga)[1] != atteso[0] || !Mostra((*riga)[10], atteso[1]) || (*riga)[11] != atteso[2])
        p.push_back("report critical anchors: " + Unite(*riga) + " recomputed " + Unite(atteso));
  }
}

// The anchors window: a pull shows at the steps the row is in place in,
// and the governing pull is the largest of them (0 for a row never pulled).
void TirantiFinestra(QWidget* main, Problemi& p) {
  TfrmRisultatiTiranti w(main);
  for (std::size_t f = 0; f < RisTiranti.size() && int(f) < FileTiranti.Count(); ++f) {
    const RISULTATI_TIRANTE& t = RisTiranti[f];
    const std::string fila = "TfrmRisultatiTiranti row " + std::to_string(f + 1);
    w.ZUGrid1RowChanged(int(f));
    double governante = 0;
    for (int k = 0; k < Passi(); ++k) {
      const bool inOpera = TiranteInOpera(t, k) && k < t.tiro.Count();
      if (inOpera) governante = std::max(governante, t.tiro[k]);
      const std::string atteso = inOpera ? ::Testo(&t.tiro[k], FORZA1, 0) : kNonApplicabile;
      if (const std::string cella = CellaGriglia(w.ZUGrid2, 3, k + 1); cella != atteso)
        p.push_back(fila + " step " + std::to_string(k + 1) + ": N " + cella + " recomputed " + atteso);
    }
    const std::string atteso = ::Testo(&governante, FORZA1, 0);
    if (const std::string cella = CellaGriglia(w.ZUGrid1, 3, int(f) + 1); cella != atteso)
      p.push_back(fila + ": governing N " + cella + " recomputed " + atteso);
  }
}

// The filing's two anchor lines over its design steps and the rows in
// place: pull-out R1 / N of a pull, collapse min(R1, R2, R3) / N (100 for
// no pull, none for a push).
void TirantiDeposito(const std::vector<Testo>& deposito, Problemi& p) {
  if (FileTiranti.Count() == 0 || deposito.empty()) return;
  std::optional<double> sfilamento, collasso;
  const auto minimo = [](std::optional<double>& m, double v) { m = std::min(m.value_or(v), v); };
  for (int k = 0; k < PassiEsportazione(); ++k) {
    if (!IsPassoProgetto(k)) continue;
    for (const RISULTATI_TIRANTE& t : RisTiranti) {
      if (!TiranteInOpera(t, k) || k >= t.tiro.Count()) continue;
      const double n = t.tiro[k];
      if (n > 0 && k < t.resistenze[0].Count()) minimo(sfilamento, t.resistenze[0][k] / n);
      if (RoundToInt(n, 100) == 0) {
        minimo(collasso, 100);
      } else if (n > 0) {
        std::optional<double> r;
        for (const Lista<double>& l : t.resistenze)
          if (k < l.Count()) minimo(r, l[k]);
        if (r) minimo(collasso, *r / n);
      }
    }
  }
  const std::string& testo = deposito.front().testo;
  for (const auto& [riga, fs] : {std::pair{"allo sfilamento degli ancoraggi tesi", sfilamento},
                                 std::pair{"al collasso degli ancoraggi tesi", collasso}}) {
    const std::string atteso = fs ? FormatF("%.2f", *fs) : std::string("N.D.");
    const std::size_t a = testo.find(std::string("Fattore di sicurezza ") + riga + "\t");
    const std::size_t b = a == std::string::npos ? a : testo.find('\n', a);
    const std::string scritto = a == std::string::npos ? std::string() : testo.substr(a, b - a);
    if (!scritto.ends_with("\t" + atteso))
      p.push_back("filing: \"" + scritto + "\" recomputed " + atteso);
  }
}

// -- struts: in place where the engine's per-step list says so; the
// governing step has the largest compression.

std::optional<int> PuntoneCritico(const cFilePuntoni& f, const Ammesso& ammesso) {
  std::optional<int> c;
  for (int k = 0; k < Passi() && k < int(f.Sforzo.size()); ++k) {
    const bool inOpera = k < int(f.IndiciPasso.size()) && f.IndiciPasso[std::size_t(k)] != 0;
    if (!ammesso(k) || !inOpera || !(f.Sforzo[std::size_t(k)] < 0)) continue;
    if (!c || f.Sforzo[std::size_t(k)] < f.Sforzo[std::size_t(*c)]) c = k;
  }
  return c;
}

void PuntoniRelazione(const TempFolder& tmp, Problemi& p) {
  const std::vector<Celle> righe = Tabella(tmp, [](RelazioneQOR& r) { r.ScriviPuntoniCritici(0); });
  // With no selected step holding a listed row in place the chapter is one line.
  bool stampato = false;
  for (std::size_t f = 0; f < FilePuntoni.size() && int(f) < Lavoro.nPuntoni; ++f)
    for (int k = 0; k < Passi(); ++k)
      stampato = stampato || (ElementoElencato(std::int32_t(f), FASE_PUNTONE) && Selezionato(k) &&
                              FilePuntoni[f].InOpera(k) && k < int(FilePuntoni[f].Spostamento.size()) &&
                              k < int(FilePuntoni[f].Sforzo.size()));
  if (!stampato) {
    if (!righe.empty()) p.push_back("report critical struts: rows where no selected step holds a row in place");
    return;
  }
  for (std::size_t f = 0; f < FilePuntoni.size() && int(f) < Lavoro.nPuntoni; ++f) {
    if (!ElementoElencato(std::int32_t(f), FASE_PUNTONE)) continue;
    const std::string n = std::to_string(f + 1);
    const auto riga = std::find_if(righe.begin(), righe.end(), [&](const Celle& r) { return !r.empty() && r[0] == n; });
    const std::optional<int> c =
        PuntoneCritico(FilePuntoni[f], [&](int k) { return Selezionato(k) && k < int(FilePuntoni[f].Spostamento.size()); });
    const Celle atteso = c ? Celle{FormatInUnit(FilePuntoni[f].Sforzo[std::size_t(*c)], FORZA1, 0), std::to_string(*c + 1)}
                           : Celle{"--", "--"};
    if (riga == righe.end() || riga->size() != 9 || (*riga)[1] != atteso[0] || (*riga)[8] != atteso[1])
      p.push_back("report critical struts " + n + ": " + (riga == righe.end() ? "no row" : Unite(*riga)) +
                  " recomputed " + Unite(atteso));
  }
}

void PuntoniFinestra(QWidget* main, Problemi& p) {
  TfrmRisultatiPuntoni w(main);
  for (std::size_t f = 0; f < FilePuntoni.size(); ++f) {
    const std::optional<int> c = PuntoneCritico(FilePuntoni[f], Ognuno);
    const std::string atteso = c ? ::Testo(&FilePuntoni[f].Sforzo[std::size_t(*c)], FORZA1, 0) : kNonApplicabile;
    const std::string cella = CellaGriglia(w.ZUGrid1, 3, int(f) + 1);
    if (cella != atteso)
      p.push_back("TfrmRisultatiPuntoni strut " + std::to_string(f + 1) + ": " + cella + " recomputed " + atteso);
  }
}

class NienteCalcolato : public RisultatiTest {
 protected:
  // The wall with what the checks need: the stem's bars and the beams'.
  void Costruisci(const Parete& parete, bool combinazioni) {
    RisultatiTest::Costruisci({.progetto = {.tipo = parete.tipo, .combinazioni = combinazioni}});
    AggiungiArmatureCordoli();
    if (parete.tipo == TipoProva::PaliConMuro) AggiungiFerriMuro();
    BaseMuro(parete.confine);
    VincoloVariabile();
  }

  // The stored stem boundary where `confine` puts it, from the node of the
  // stem's base (the fixture leaves 0).
  static void BaseMuro(Confine confine) {
    if (!Tipologia.muro) return;
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
      const std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[k];
      std::int32_t base = 0;
      while (std::size_t(base) + 1 < s.size() && DelMuro(s[std::size_t(base) + 1].Y)) ++base;
      PassiAnalisi[k].PrimoNodoParatia = confine == Confine::Zero ? 0 : confine == Confine::Base ? base : base + 2;
    }
  }

  // The constraint holds the rotation too and is out of place in the
  // second step (its flag and its phases alike: removed, then put back),
  // with moments of both signs: the extremes of the printed moment are not
  // those of the stored one, and a step out of place has a reaction of 0.
  static void VincoloVariabile() {
    Vincoli[0].rotazione = 1;
    for (const REC_FASE& o : std::vector<REC_FASE>(OperazioniFase))
      if (o.tipo == FASE_VINCOLO)
        for (const auto& [fase, azione] : {std::pair{1, AZIONE_RIMOZIONE}, std::pair{2, AZIONE_INSERIMENTO}}) {
          REC_FASE r = o;
          r.fase = fase;
          r.azione = azione;
          OperazioniFase.push_back(r);
        }
    std::stable_sort(OperazioniFase.begin(), OperazioniFase.end(),
                     [](const REC_FASE& a, const REC_FASE& b) { return a.fase < b.fase; });
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    constexpr double kR[] = {514, 800, 880, 620};
    constexpr double kM[] = {300, -700, 1200, -200, 500, -900, 800, 100};
    for (std::size_t k = 0; k < RisVincoli[0].size(); ++k)
      RisVincoli[0][k] = k == 1 ? REAZIONE_VINCOLO{} : REAZIONE_VINCOLO{kR[k % 4], kM[k % 8], 0.1 * double(k + 1), 1, 0};
  }

  // Hundreds of documents, each flushed to disk by its writer: in memory
  // where the system has a memory-backed folder.
  TempFolder tmp{std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                           : std::filesystem::temp_directory_path()};

  // Calls `verifica` on each wall, by phases and by combinations, in each
  // state that `ammesso` takes (every one without it): the wall built, the
  // state's checks run, every step selected, then the state's last touch.
  // What it finds fails the test under the case's name.
  void OgniCaso(const std::function<void(const Stato&, Problemi&)>& verifica,
                const std::function<bool(const Stato&)>& ammesso = {}) {
    OgniCasoDi([&](const Parete& parete, bool combinazioni, const Stato& s, Problemi& p) {
      if (ammesso && !ammesso(s)) return;
      Prepara(parete, combinazioni, s);
      verifica(s, p);
    });
  }

  // The same, `verifica` building the case itself.
  void OgniCasoDi(const std::function<void(const Parete&, bool, const Stato&, Problemi&)>& verifica) {
    for (const Parete& parete : kPareti)
      for (bool combinazioni : {false, true})
        for (const Stato& s : kStati) {
          if (!(combinazioni ? s.combinazioni : s.fasi)) continue;
          Problemi problemi;
          verifica(parete, combinazioni, s, problemi);
          const std::string caso = Nome(parete) + (combinazioni ? " comb " : " fasi ") + s.nome;
          for (const std::string& x : problemi) ADD_FAILURE() << caso << ", " << x;
        }
  }

  void Prepara(const Parete& parete, bool combinazioni, const Stato& s) {
    Costruisci(parete, combinazioni);
    s.prepara();
    // As the reader leaves them: a record for every section of every step,
    // the stem's computed for the project as the state made it.
    AllocRisultatiVerifiche();
    VerificheMuroDelModello();
    if (s.verifiche) RunVerifiche();
    TuttiSelezionati(1);
    s.dopo();
  }

  // The results summary; the labels of a check kind no step qualifies for
  // show "---".
  std::vector<Testo> Sintesi(const Vuoti& vuoti, bool soloSelezione, Problemi& p) {
    TfrmSintesiRisultati w(&main);
    std::vector<int> vuote;
    if (vuoti.ultimi && !soloSelezione) vuote.insert(vuote.end(), {38, 40, 42, 44});
    if (vuoti.tensioni && !soloSelezione) vuote.insert(vuote.end(), {49, 50, 51, 52, 57, 58, 59, 60});
    for (int l : vuote)
      if (!Trattino(w.Etichetta(l)->text().toStdString()))
        p.push_back("TfrmSintesiRisultati Label" + std::to_string(l) + ": " + w.Etichetta(l)->text().toStdString());
    return {{"TfrmSintesiRisultati", Mostrato(&w)}};
  }

  // The section-check windows of the wall and of the stem at every step and
  // envelope; an envelope no step qualifies for shows "---".
  std::vector<Testo> VerificheSezioni(const Vuoti& vuoti, bool soloSelezione, Problemi& p) {
    std::vector<Testo> t;
    TfrmRisVerSez parete(&main, 0, kNessunInviluppo, nullptr);
    std::optional<TfrmRisVerSezMuro> muro;
    if (Tipologia.muro) muro.emplace(&main, 0, kNessunInviluppo, nullptr);
    for (std::int32_t k = -1; k < std::int32_t(NumeroPassiMemorizzati()); ++k)
      for (int inviluppo : {kInviluppoSLU, kInviluppoSLE}) {
        if (k >= 0 && inviluppo == kInviluppoSLE) continue;
        const std::string dove = k >= 0 ? " step " + std::to_string(k + 1) : " envelope " + std::to_string(inviluppo);
        const bool vuoto = !soloSelezione && k < 0 && (inviluppo == kInviluppoSLU ? vuoti.ultimi : vuoti.tensioni);
        for (TVerificheSezioni* w : {static_cast<TVerificheSezioni*>(&parete), static_cast<TVerificheSezioni*>(muro ? &*muro : nullptr)}) {
          if (!w) continue;
          w->SetPasso(k, inviluppo);
          const std::string nome = w == &parete ? "TfrmRisVerSez" : "TfrmRisVerSezMuro";
          t.push_back({nome + dove, Mostrato(w)});
          if (vuoto) VerificheVuote(nome + dove, *w, p);
        }
      }
    return t;
  }

  // The crack window at every step its arrow reaches; with no step that
  // qualifies its grids show "---".
  std::vector<Testo> FinestraFessure(const Vuoti& vuoti, bool soloSelezione, Problemi& p) {
    std::vector<Testo> t;
    TfrmRisFessurazione w(&main);
    for (std::int32_t k = 0; k < std::max(std::int32_t(NumeroPassiMemorizzati()), 1); ++k) {
      const std::string dove = "TfrmRisFessurazione " + std::to_string(k + 1);
      t.push_back({dove, Mostrato(&w)});
      if (vuoti.fessure && !soloSelezione)
        for (ZUGrid* g : {w.ZUGrid1, w.ZUGrid2}) GrigliaVuota(dove, g, 2, p);
      w.btSuccClick();
    }
    return t;
  }

  // The other result windows, each step of those that show one.
  std::vector<Testo> AltreFinestre() {
    std::vector<Testo> t;
    std::int32_t passo = 0;
    TfrmRisultatiVerifica v(&main, &passo);
    TfrmDettagliComb d(&main, &passo);
    for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
      const std::string dove = " step " + std::to_string(k + 1);
      v.SetPasso(&k);
      t.push_back({"TfrmRisultatiVerifica" + dove, Mostrato(&v)});
      d.SetPasso(k);
      t.push_back({"TfrmDettagliComb" + dove, Mostrato(&d)});
    }
    const auto una = [&](auto&& w, const char* nome) { t.push_back({nome, Mostrato(&w)}); };
    una(TfrmDettagliSpinta(&main), "TfrmDettagliSpinta");
    una(TfrmResIdr(&main), "TfrmResIdr");
    una(TfrmRisPortanza(&main), "TfrmRisPortanza");
    una(TfrmRisultatiTiranti(&main), "TfrmRisultatiTiranti");
    una(TfrmRisultatiPuntoni(&main), "TfrmRisultatiPuntoni");
    una(TfrmRisultatiVincoli(&main), "TfrmRisultatiVincoli");
    una(TfrmRisGerarchia(&main), "TfrmRisGerarchia");
    return t;
  }

  // The stress resultants' value grid per element of the wall, each step.
  std::vector<Testo> ValoriPerElemento() {
    std::vector<Testo> t;
    TfrmGrigliaValori w(&main, 1, 0, VISTA_SOLLECITAZIONI);
    for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
      w.SetPasso(k, 1);
      t.push_back({"TfrmGrigliaValori per element step " + std::to_string(k + 1), Mostrato(&w)});
    }
    return t;
  }

  // Everything shown: every report form, every result window, the filing.
  std::vector<Testo> TuttoMostrato(const Stato& s) {
    Problemi ignorati;
    std::vector<Testo> t = Relazioni(tmp, true);
    for (std::vector<Testo> f : {Sintesi(s.vuoti, s.soloSelezione, ignorati), VerificheSezioni(s.vuoti, s.soloSelezione, ignorati),
                                 FinestraFessure(s.vuoti, s.soloSelezione, ignorati), AltreFinestre(),
                                 ValoriPerElemento(), Deposito(tmp)})
      t.insert(t.end(), f.begin(), f.end());
    return t;
  }
};

void NessunInizio(const std::vector<Testo>& testi, Problemi& p) {
  for (const Testo& t : testi) NessunInizio(t, p);
}

// ---- no start value, and "--" or no row for what no step qualifies for

TEST_F(NienteCalcolato, ReportsHoldNoStartValue) {
  OgniCaso([&](const Stato& s, Problemi& p) { NessunInizio(Relazioni(tmp, s.completo), p); });
}

// With no step selected no result table names one.
TEST_F(NienteCalcolato, NoResultTableNamesAStepWhenNoneIsSelected) {
  OgniCaso(
      [&](const Stato& s, Problemi& p) {
        for (const Testo& t : Relazioni(tmp, s.completo))
          if (t.relazione) NessunPassoNominato(t.dove, DaiRisultati(t.testo), p);
      },
      [](const Stato& s) { return s.soloSelezione; });
}

TEST_F(NienteCalcolato, CheckChaptersShowDashesForWhatNoStepQualifiesFor) {
  OgniCaso([&](const Stato& s, Problemi& p) { VerificheDelTipo(tmp, s.vuoti, p); });
}

TEST_F(NienteCalcolato, SummaryWindowHoldsNoStartValue) {
  OgniCaso([&](const Stato& s, Problemi& p) { NessunInizio(Sintesi(s.vuoti, s.soloSelezione, p), p); });
}

TEST_F(NienteCalcolato, SectionCheckWindowsHoldNoStartValue) {
  OgniCaso([&](const Stato& s, Problemi& p) { NessunInizio(VerificheSezioni(s.vuoti, s.soloSelezione, p), p); });
}

TEST_F(NienteCalcolato, CrackWindowHoldsNoStartValue) {
  OgniCaso([&](const Stato& s, Problemi& p) { NessunInizio(FinestraFessure(s.vuoti, s.soloSelezione, p), p); });
}

// The states that change what they read: the steps' selection and types.
TEST_F(NienteCalcolato, OtherResultWindowsHoldNoStartValue) {
  OgniCaso([&](const Stato&, Problemi& p) { NessunInizio(AltreFinestre(), p); },
           [](const Stato& s) { return s.completo; });
}

TEST_F(NienteCalcolato, FilingHoldsNoStartValue) {
  OgniCaso([&](const Stato&, Problemi& p) { NessunInizio(Deposito(tmp), p); });
}

// ---- each critical and extreme row recomputed

TEST_F(NienteCalcolato, ReportConstraintRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { VincoliRelazione(tmp, p); });
}

TEST_F(NienteCalcolato, ConstraintWindowRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { VincoliFinestra(&main, p); });
}

TEST_F(NienteCalcolato, ReportCrackRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { FessureRelazione(tmp, p); });
}

TEST_F(NienteCalcolato, CrackWindowRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { FessureFinestra(&main, p); });
}

TEST_F(NienteCalcolato, ReportAnchorRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { TirantiRelazione(tmp, p); });
}

TEST_F(NienteCalcolato, AnchorWindowRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { TirantiFinestra(&main, p); });
}

TEST_F(NienteCalcolato, FilingAnchorLinesAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { TirantiDeposito(Deposito(tmp), p); });
}

TEST_F(NienteCalcolato, ReportStrutRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { PuntoniRelazione(tmp, p); });
}

TEST_F(NienteCalcolato, StrutWindowRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { PuntoniFinestra(&main, p); });
}

// ---- one boundary between the stem and the wall

// The first line where `b` departs from `a`, with its neighbour.
std::string PrimaDifferenza(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const auto riga = [i](const std::string& t) {
    const std::size_t x = t.rfind('\n', std::min(i, t.size())) + 1;
    return t.substr(x, std::min<std::size_t>(t.find('\n', i) - x, 160));
  };
  return "\"" + riga(a) + "\" became \"" + riga(b) + "\"";
}

// Where a results file puts the stem's base changes nothing shown: the
// sections of the stem and of the wall are told apart by their levels.
TEST_F(NienteCalcolato, TheStoredStemBoundaryChangesNothingShown) {
  for (bool combinazioni : {false, true})
    for (const Stato& s : kStati) {
      if (!(combinazioni ? s.combinazioni : s.fasi)) continue;
      std::optional<std::vector<Testo>> riferimento;
      for (Confine confine : {Confine::Base, Confine::Zero, Confine::SottoBase}) {
        const Parete parete{TipoProva::PaliConMuro, confine};
        Prepara(parete, combinazioni, s);
        const std::vector<Testo> t = TuttoMostrato(s);
        if (!riferimento) {
          riferimento = t;
          continue;
        }
        const std::string caso = Nome(parete) + (combinazioni ? " comb " : " fasi ") + s.nome;
        ASSERT_EQ(t.size(), riferimento->size()) << caso;
        for (std::size_t i = 0; i < t.size(); ++i)
          if (t[i].testo != (*riferimento)[i].testo)
            ADD_FAILURE() << caso << ", " << t[i].dove << ": " << PrimaDifferenza((*riferimento)[i].testo, t[i].testo);
      }
    }
}

// -- bending and shear: the smallest factor among a part's sections, the
// stem's and the wall's by their levels.

struct Critica {
  int passo;
  double y, fs;
};

enum class Fattore { Flessione, Taglio };

double FattoreDi(const VERIFICA_SEZIONE& v, Fattore f) { return f == Fattore::Flessione ? v.FsFlessione : v.FsTaglio; }

// The steps a critical bending or shear row may come from: selected (or,
// for the results summary, whatever the selection), checked and not a
// service step.
bool PassoUltimo(int k, bool tutti = false) {
  return (tutti || Selezionato(k)) && IsCombinazioneDaVerificare(k) && !PassiAnalisi[std::size_t(k)].IsEsercizio();
}

// The sections of step k on part `muro` with the smallest factor `f` (every
// one that ties). The stem's top, where nothing acts, is no section of the
// tables; the wall's top and toe are, as the checks judge them.
std::vector<Critica> Critiche(int k, int muro, Fattore f) {
  std::vector<Critica> c;
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  for (int i = muro ? 1 : 0; i < p.NumeroNodi; ++i) {
    const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i);
    const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, i);
    if (!s || !v || DelMuro(s->Y) != (muro != 0)) continue;
    const double fs = FattoreDi(*v, f);
    if (!c.empty() && fs > c.front().fs && !Vicini(fs, c.front().fs)) continue;
    if (!c.empty() && !Vicini(fs, c.front().fs)) c.clear();
    c.push_back({k, s->Y, fs});
  }
  return c;
}

std::vector<Critica> CritichePassi(int muro, Fattore f, bool tuttiIPassi = false) {
  std::vector<Critica> tutte;
  for (int k = 0; k < Passi(); ++k)
    if (PassoUltimo(k, tuttiIPassi))
      for (const Critica& c : Critiche(k, muro, f)) tutte.push_back(c);
  std::vector<Critica> c;
  for (const Critica& x : tutte) {
    if (!c.empty() && x.fs > c.front().fs && !Vicini(x.fs, c.front().fs)) continue;
    if (!c.empty() && !Vicini(x.fs, c.front().fs)) c.clear();
    c.push_back(x);
  }
  return c;
}

// Whether a row shows critical section `c`: its level, its factor and its
// step's number.
bool RigaDi(const Celle& riga, const Critica& c) {
  const std::string numero = std::to_string(NumeroPassoTabella(c.passo));
  const auto ha = [&](const std::function<bool(const std::string&)>& p) { return std::any_of(riga.begin(), riga.end(), p); };
  return ha([&](const std::string& x) { return x == FormatInUnit(c.y, LUNG1, 2); }) &&
         ha([&](const std::string& x) { return Mostra(x, FormatF("%.3f", c.fs)); }) &&
         ha([&](const std::string& x) { return x == numero || x.starts_with(numero + " - "); });
}

void RigheCritiche(const std::string& dove, const std::vector<Celle>& righe, const std::vector<std::vector<Critica>>& attese,
                   Problemi& p) {
  for (std::size_t i = 0; i < std::max(righe.size(), attese.size()); ++i) {
    if (i >= righe.size()) {
      p.push_back(dove + ": no row for step " + std::to_string(attese[i].front().passo + 1));
    } else if (i >= attese.size()) {
      p.push_back(dove + ": " + Unite(righe[i]) + " from no section that qualifies");
    } else if (std::none_of(attese[i].begin(), attese[i].end(), [&](const Critica& c) { return RigaDi(righe[i], c); })) {
      const Critica& c = attese[i].front();
      p.push_back(dove + ": " + Unite(righe[i]) + " recomputed " + FormatInUnit(c.y, LUNG1, 2) + " FS " +
                  FormatF("%.3f", c.fs) + " step " + std::to_string(c.passo + 1));
    }
  }
}

struct TabelleFattore {
  Fattore fattore;
  const char* nome;
  // The stem's table, then the wall's under it (the stem's rows first).
  void (RelazioneQOR::*muro)();
  void (RelazioneQOR::*tutte)();
  void (RelazioneQOR::*muroInviluppo)();
  void (RelazioneQOR::*tutteInviluppo)();
};

constexpr TabelleFattore kTabelleFattore[] = {
    {Fattore::Flessione, "bending", &RelazioneQOR::StampaFlessioneMuroCritiche, &RelazioneQOR::StampaFlessionePaliCritiche,
     &RelazioneQOR::StampaFlessioneMuroInviluppoCritiche, &RelazioneQOR::StampaFlessionePaliInviluppoCritiche},
    {Fattore::Taglio, "shear", &RelazioneQOR::StampaTaglioMuroCritiche, &RelazioneQOR::StampaTaglioPaliCritiche,
     &RelazioneQOR::StampaTaglioMuroInviluppoCritiche, &RelazioneQOR::StampaTaglioPaliInviluppoCritiche}};

// The per-step and envelope critical rows of the stem and of the piles
// under it, each from its own part's sections.
void FattoriRelazione(const TempFolder& tmp, Problemi& p) {
  if (!Tipologia.muro || Tipologia.tipo != PARATIA_PALI) return;
  for (const TabelleFattore& t : kTabelleFattore) {
    for (bool inviluppo : {false, true}) {
      const auto muro = inviluppo ? t.muroInviluppo : t.muro;
      const auto tutte = inviluppo ? t.tutteInviluppo : t.tutte;
      const std::vector<Celle> righeMuro = Tabella(tmp, [&](RelazioneQOR& r) { (r.*muro)(); });
      std::vector<Celle> righePali = Tabella(tmp, [&](RelazioneQOR& r) { (r.*tutte)(); });
      righePali.erase(righePali.begin(), righePali.begin() + std::ptrdiff_t(std::min(righeMuro.size(), righePali.size())));
      for (int parte : {1, 0}) {
        std::vector<std::vector<Critica>> attese;
        if (inviluppo) {
          if (std::vector<Critica> c = CritichePassi(parte, t.fattore); !c.empty()) attese.push_back(c);
        } else {
          for (int k = 0; k < Passi(); ++k)
            if (PassoUltimo(k))
              if (std::vector<Critica> c = Critiche(k, parte, t.fattore); !c.empty()) attese.push_back(c);
        }
        const std::string dove = std::string("report ") + (inviluppo ? "envelope " : "") + "critical " + t.nome +
                                 (parte ? " stem" : " piles");
        RigheCritiche(dove, parte ? righeMuro : righePali, attese, p);
      }
    }
  }
}

TEST_F(NienteCalcolato, ReportBendingAndShearRowsAreRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) { FattoriRelazione(tmp, p); });
}

// The results summary's ultimate row: the smallest factor of bending and
// shear (a generic section has no shear check) over the selected steps, of
// the wall's sections and the stem's, at its level; a shear factor says so,
// and bending wins a tie.
TEST_F(NienteCalcolato, SummaryWindowSmallestFactorRowIsRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) {
    if (!Lavoro.risultatiArmature) return;
    TfrmSintesiRisultati w(&main);
    const std::string y = w.Etichetta(38)->text().toStdString();
    const std::string fs = w.Etichetta(44)->text().toStdString();
    std::vector<std::pair<Critica, bool>> c;  // with whether shear gave it
    for (int parte : {0, 1}) {
      if (parte && !Tipologia.muro) continue;
      for (Fattore f : {Fattore::Flessione, Fattore::Taglio}) {
        if (f == Fattore::Taglio && Tipologia.tipo == PARATIA_GENERICA) continue;
        for (const Critica& x : CritichePassi(parte, f, true)) c.push_back({x, f == Fattore::Taglio});
      }
    }
    if (c.empty()) {
      if (!Trattino(y) || !Trattino(fs)) p.push_back("TfrmSintesiRisultati from no section that qualifies: " + y + " FS " + fs);
      return;
    }
    double minimo = c.front().first.fs;
    for (const auto& [x, taglio] : c) minimo = std::min(minimo, x.fs);
    std::erase_if(c, [&](const auto& x) { return !Vicini(x.first.fs, minimo); });
    const bool flessione = std::any_of(c.begin(), c.end(), [](const auto& x) { return !x.second; });
    const bool trovata = std::any_of(c.begin(), c.end(), [&](const auto& x) {
      const std::string atteso = FormatFattore(x.first.fs, MetodoVerifica.coeffSezione) + (x.second ? " (taglio)" : "");
      return x.second != flessione && y.starts_with(::Testo(&x.first.y, LUNG1, 2) + " ") && fs == atteso;
    });
    if (!trovata)
      p.push_back("TfrmSintesiRisultati: " + y + " FS " + fs + " recomputed " + ::Testo(&c.front().first.y, LUNG1, 2) +
                  " FS " + ::Testo(&c.front().first.fs, UDIM, 2) + (c.front().second ? " shear" : " bending"));
  });
}

// The filing's wall line: the smallest capacity factor of the wall's
// sections over the design steps, as the report's critical rows print them:
// bending and shear factors of an ultimate check, limit over stress of a
// stress check (100 where the stress rounds to nothing).
std::optional<double> CollassoParatia() {
  std::optional<double> fs;
  const auto offri = [&fs](double x) { fs = std::min(fs.value_or(x), x); };
  for (int k = 0; k < PassiEsportazione(); ++k) {
    if (!IsPassoProgetto(k) || !IsCombinazioneDaVerificare(k)) continue;
    const bool tensioni = GetMaterialiCombinazione(k, nullptr, 0) == VERIFICA_TENSIONI;
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    for (int i = 0; i < p.NumeroNodi; ++i) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i);
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, i);
      if (!s || !v || DelMuro(s->Y) || *v == VERIFICA_SEZIONE()) continue;
      if (tensioni) {
        offri(RoundToInt(v->Utilizzo, 100) == 0 ? 100.0 : 1 / v->Utilizzo);
        continue;
      }
      offri(v->FsFlessione);
      if (v->FsTaglio != 0 || v->RapportoTaglio != 0) offri(v->FsTaglio);
    }
  }
  return fs;
}

TEST_F(NienteCalcolato, FilingWallLineIsRecomputed) {
  OgniCaso([&](const Stato&, Problemi& p) {
    const std::string testo = Deposito(tmp).front().testo;
    const std::optional<double> fs = CollassoParatia();
    const std::string atteso = fs ? FormatF("%.2f", *fs) : std::string("N.D.");
    const std::string riga = "Fattore di sicurezza al collasso del sistema di pali o diaframmi\t";
    const std::size_t a = testo.find(riga);
    const std::string scritto = a == std::string::npos ? std::string() : testo.substr(a, testo.find('\n', a) - a);
    if (scritto != riga + atteso) p.push_back("filing: \"" + scritto + "\" recomputed " + atteso);
  });
}

// ---- crack records no check wrote

// Every case here reads like a results file without crack records: the
// reader's records, then the checks. A section's record the checks do not
// write is found by building the case again with every record poisoned
// first: a width no check gives stays where no check wrote.
constexpr double kVeleno = 7.777;

using Sezioni = std::set<std::pair<int, int>>;  // (step, node)

Sezioni NonScritte(const Stato& s) {
  for (std::size_t k = 0; k < RisFessurazione.size(); ++k)
    for (std::size_t i = 0; i < RisFessurazione[k].size(); ++i) {
      const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, int(k), int(i));
      RisFessurazione[k][i] = {.Y = n ? n->Y : 0, .calcolato = 1, .sr = 100, .epsSm = 0.001, .wk = kVeleno};
    }
  if (s.verifiche) RunVerifiche();
  Sezioni n;
  for (std::size_t k = 0; k < RisFessurazione.size(); ++k)
    for (std::size_t i = 0; i < RisFessurazione[k].size(); ++i)
      if (RisFessurazione[k][i].wk == kVeleno) n.insert({int(k), int(i)});
  return n;
}

bool Limite(int k, int muro) {
  return OpzioniSLE[std::size_t(muro)].GetLimiteApertura(PassiAnalisi[std::size_t(k)]) < APERTURA_ILLIMITATA;
}

// The node of step k on part `muro` whose level prints as `y`.
std::optional<int> NodoDi(int k, const std::string& y, int muro) {
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  for (int i = 0; i < p.NumeroNodi; ++i)
    if (const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i))
      if (DelMuro(s->Y) == (muro != 0) && FormatInUnit(s->Y, LUNG1, 2) == y) return i;
  return std::nullopt;
}

// The step a report cell names ("3 - ESE"), or none.
std::optional<int> PassoDellaCella(const std::string& cella) {
  for (int k = 0; k < Passi(); ++k)
    if (cella.starts_with(std::to_string(NumeroPassoTabella(k)) + " - ")) return k;
  return std::nullopt;
}

// The per-step chapter: a step's stem table ("n°") on the stem's limit, its
// wall table ("N°") on the wall's; in each row the widths of a section no
// check wrote read "--", every other a number, and the limit "--" where
// the step has none.
void CapitoloFessure(const TempFolder& tmp, const Sezioni& nonScritte, Problemi& p) {
  std::istringstream testo(capitoli_prova::Piano(Documento(tmp, false, [](RelazioneQOR& r) {
    r.StampaFessurazione();
    r.Scrivi("\\par}");
    r.Chiudi();
  })));
  std::optional<int> passo;
  int muro = 0;
  std::map<int, std::set<int>> tabelle;
  for (std::string riga; std::getline(testo, riga);) {
    for (const char* s : {"Fase n° ", "Combinazione n° "})
      if (riga.starts_with(s)) passo = std::stoi(riga.substr(std::strlen(s))) - 1;
    if (riga.starts_with("n°|") || riga.starts_with("N°|")) {
      muro = riga.starts_with("n°") ? 1 : 0;
      if (passo) tabelle[*passo].insert(muro);
    }
    Celle c;
    for (std::size_t a = 0, b; (b = riga.find('|', a)) != std::string::npos; a = b + 1) c.push_back(riga.substr(a, b - a));
    if (!passo || c.size() != 8 || c[0].empty() || !std::isdigit(static_cast<unsigned char>(c[0][0]))) continue;
    const int k = *passo;
    const int nodo = std::stoi(c[0]) - 1;
    const std::string dove = "report cracks step " + std::to_string(k + 1) + (muro ? " stem" : " wall") + ": " + Unite(c);
    const bool scritta = !nonScritte.contains({k, nodo});
    if (!scritta && !std::all_of(c.begin() + 3, c.begin() + 6, Trattino)) p.push_back(dove + " from no check");
    if (!scritta && !Trattino(c[7])) p.push_back(dove + " from no check");
    if (scritta && Trattino(c[7])) p.push_back(dove + " hides a check");
    if (Trattino(c[6]) == Limite(k, muro)) p.push_back(dove + (Limite(k, muro) ? " without its limit" : " with no limit"));
  }
  for (int k = 0; k < Passi(); ++k) {
    if (!Selezionato(k) || !IsCombinazioneDaVerificare(k) || !HasVerificheSLE()) continue;
    std::set<int> attese;
    if (Tipologia.muro && PassoFessure(k, 1, true)) attese.insert(1);
    if (Tipologia.tipo != PARATIA_MICROPALI && PassoFessure(k, 0, true)) attese.insert(0);
    if (tabelle[k] != attese)
      p.push_back("report cracks step " + std::to_string(k + 1) + ": " + std::to_string(tabelle[k].size()) +
                  " tables where " + std::to_string(attese.size()) + " have a limit");
  }
}

// The critical and envelope rows: none from a section no check wrote.
void CriticheFessure(const TempFolder& tmp, const Sezioni& nonScritte, Problemi& p) {
  if (!TabelleFessure()) return;
  for (const auto& [nome, scrivi] : std::vector<std::pair<const char*, std::function<void(RelazioneQOR&)>>>{
           {"critical", [](RelazioneQOR& r) { r.StampaFessurazioneCritiche(); }},
           {"envelope critical", [](RelazioneQOR& r) { r.StampaFessurazioneInviluppoCritiche(); }},
           {"envelope", [](RelazioneQOR& r) {
              const ListaQuote l = QuoteInviluppo(0);
              r.StampaFessurazioneInviluppo(l.Conta(), l.Dati());
            }}}) {
    std::optional<int> passo;
    for (const Celle& c : Tabella(tmp, scrivi)) {
      const bool oggetto = c.size() == 9;
      if (!oggetto && c.size() != 8) continue;
      const std::string& y = c[oggetto ? 2 : 0];
      if (const std::optional<int> k = PassoDellaCella(c[1])) passo = k;
      if (Trattino(c.back()) || Trattino(y)) continue;
      const int muro = oggetto ? c[0] == "Muro" : DelMuro(std::stod(y));
      const std::optional<int> nodo = passo ? NodoDi(*passo, y, muro) : std::nullopt;
      if (!nodo || nonScritte.contains({*passo, *nodo}))
        p.push_back(std::string("report ") + nome + " cracks: " + Unite(c) + " from no check");
    }
  }
}

// The crack window at each step its arrows reach: every section's widths,
// "---" where no check wrote, a number where one did, the limit "---" where
// the step has none; the critical rows from sections a check wrote.
void FinestraFessureScritte(QWidget* main, const Sezioni& nonScritte, Problemi& p) {
  TfrmRisFessurazione w(main);
  std::vector<int> visti;
  while (w.Passo >= 0 && std::find(visti.begin(), visti.end(), w.Passo) == visti.end()) {
    const int k = w.Passo;
    visti.push_back(k);
    for (int r = 1; r <= w.ZUGrid1->DataRowCount(); ++r) {
      const int nodo = r - 1;
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, nodo);
      const int muro = s && DelMuro(s->Y);
      const std::string dove = "TfrmRisFessurazione step " + std::to_string(k + 1) + " row " + std::to_string(r);
      const bool scritta = !nonScritte.contains({k, nodo});
      for (int c = 4; c <= 10; ++c)
        if (!scritta && !Trattino(CellaGriglia(w.ZUGrid1, c, r)))
          p.push_back(dove + " col " + std::to_string(c) + ": " + CellaGriglia(w.ZUGrid1, c, r) + " from no check");
      if (scritta && Trattino(CellaGriglia(w.ZUGrid1, 10, r))) p.push_back(dove + ": a check hidden");
      if (Trattino(CellaGriglia(w.ZUGrid1, 11, r)) == Limite(k, muro))
        p.push_back(dove + ": limit " + CellaGriglia(w.ZUGrid1, 11, r));
    }
    for (int r = 1; r <= w.ZUGrid2->DataRowCount(); ++r) {
      const std::string y = CellaGriglia(w.ZUGrid2, 2, r);
      if (Trattino(y)) continue;
      const std::optional<int> nodo = NodoDi(k, y, r == 2);
      if (!nodo || nonScritte.contains({k, *nodo}))
        p.push_back("TfrmRisFessurazione step " + std::to_string(k + 1) + " critical " + (r == 2 ? "M" : "P") + " at " +
                    y + " from no check");
    }
    w.btSuccClick();
  }
}

// Every reader of crack records against a project whose service steps had
// none stored.
TEST_F(NienteCalcolato, CrackRecordsNoCheckWroteShowAsNotChecked) {
  OgniCasoDi([&](const Parete& parete, bool combinazioni, const Stato& s, Problemi& p) {
    Costruisci(parete, combinazioni);
    s.prepara();
    AllocRisultatiVerifiche();
    const Sezioni nonScritte = NonScritte(s);
    Prepara(parete, combinazioni, s);
    CapitoloFessure(tmp, nonScritte, p);
    CriticheFessure(tmp, nonScritte, p);
    FinestraFessureScritte(&main, nonScritte, p);
  });
}

}  // namespace test_nientecalcolato
