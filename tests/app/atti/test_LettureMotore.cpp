// Every field and choice of every window the program opens
// (tests/app/atti/FinestreDati.h) changed and the window left as the user
// leaves it (a dialog by its accept button with Yes to the question, a
// data window closed): what only the analysis engine made goes exactly where
// the engine read the change, both ways. The analysis where the analysis
// reads it (and the stability and the piles' bearing with it, made from the
// analysis), the stability alone where only the global stability reads it,
// nothing where no engine result reads it. What reads what is the table
// below, written from what each window's data is to the analysis, not from
// the program's record of reads: two independent statements of the same
// thing, so that a read missing from the record (results kept over a
// changed model) or one too many (results thrown away for nothing) shows
// as a disagreement. Cut into parts (tests/common/Parti.h).

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/IndiciElenchi.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_quaketab.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_LettureMotore {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;
using atti::Scelta;

// What of the engine's results a change reached: the analysis (everything
// the engine made goes with it), the global stability alone, the piles'
// bearing records alone, or nothing.
enum class Letto { Niente, Stabilita, Portanza, Analisi };

const char* Nome(Letto l) {
  switch (l) {
    case Letto::Niente: return "nothing";
    case Letto::Stabilita: return "stability";
    case Letto::Portanza: return "bearing";
    case Letto::Analisi: return "analysis";
  }
  return "";
}

// A rule of the oracle: a window by its object name, a field or choice of
// it (empty: the window's default; ending in '/' or '[': every control
// under that path or every cell of that grid; else the edit's exact name),
// and what of the engine's results read it. The first rule that fits a
// field holds, so a window's field rules come before its default.
struct Regola {
  const char* finestra;
  const char* campo;
  Letto letto;
  // When given, the rule holds only for a window reached by a way whose
  // name ends so (a list's button).
  const char* via = nullptr;
};

constexpr Letto A = Letto::Analisi, S = Letto::Stabilita, P = Letto::Portanza, N = Letto::Niente;

// The tests' walls: an NTC 2018 project analysed by excavation phases, with
// anchor rows, struts and a constraint, its stability computed with the
// soil's own shear (tauc1), so that the stability reads none of the wall's
// bars nor the section checks' factors. They store no bearing records: the
// bearing's own rules stand here for the reading, the sweep cannot show them.
// clang-format off
const Regola kOracolo[] = {
    // The wall: its geometry, stiffness and weight are the beam on springs.
    {"frmTipologia", "", A},  // wall type, problem type, known subgrade modulus
    {"frmPaliMicropali", "PageControl1/qt_tabwidget_stackedwidget/TsPali/CbCordolo/", N},  // see the steel wall
    {"frmPaliMicropali", "", A},  // piles, rows, spacing, group inertia; the stem on top retains the ground too
    {"frmSetto", "", A},
    {"frmSezioneT", "", A},
    // Steel wall: area, inertia and shear factor make its stiffness; the
    // section modulus only checks the section; the capping-beam switch
    // takes no part in the analysis (the beam's checks and the quantities
    // read it). Whether the engine lets the wall yield at its ultimate
    // moment is unclear: counted as read.
    {"frmGenerica", "EdModulo", N},
    {"frmGenerica", "body/CbCordolo/", N},
    {"frmGenerica", "", A},
    {"frmGenericaTratti", "body/CbCordolo/", N},
    {"frmGenericaTratti", "", A},
    // A stretch of the generic wall: as the steel wall's section.
    {"frmTrattoG", "EdModulo", N},
    {"frmTrattoG", "", A},
    // Capping beams are checked by the program for the anchors' pulls; the
    // analysis, per metre of wall, does not see them. But a beam confirmed
    // changed sets again the level of every anchor row fixed to it, and the
    // sweep's beam (the first, from the wall's window) carries the tests'
    // rows at levels of their own: every change of it moves them.
    {"frmDefCordolo", "", A},
    // Materials: the wall's modulus and weight, and its concrete strength
    // (a new class or Rck computes the modulus again); not the steels, the
    // homogenisation, the stress diagram, nor the stem's and capping beams'
    // materials (the stem is rigid, the beams are checked by the program).
    {"frmMateriali", "EdModulo", A},
    {"frmMateriali", "EdPesoCls", A},
    {"frmMateriali", "EdRck", A},
    {"frmMateriali", "PageControl1/qt_tabwidget_stackedwidget/TsParatia/CoClasseCls/", A},
    {"frmMateriali", "", N},
    {"frmDefAcciaio", "", N},  // a steel grade: strengths for the checks
    // The ground: profiles, layers, soils, water, loads, phases.
    {"frmProfilo", "", A},
    {"frmStratigrafia", "", A},
    {"frmDettagliStrato", "", A},  // the layer's subgrade moduli and lateral thrust coefficient
    // A soil, an anchor type: the sweep reaches their dialogs from their
    // lists' Aggiungi, a new one that no layer and no anchor row uses yet,
    // so nothing reads it. (A soil in use is read whole but its name and
    // colour, the minimum and mean sets and the Bustamante-Doix ones too:
    // they give the anchors' bond resistance the engine stores per step.)
    {"frmDefTerreno2", "", N},
    {"frmTipoTirante", "", N},
    {"frmFalda", "", A},
    {"frmCarFase", "", A},  // a phase's depth, water levels; its time is unclear, counted as read
    {"frmDefCarico", "", A},
    {"frmDefCaricoProf", "", A},
    // A load condition: its name, its group and its ψ factors (read only when
    // combinations are generated, which write them into the calculation
    // combinations) are no read; its kind gives the partial factor of its
    // loads in a phase analysis.
    {"frmCondizione", "ZUEdit1", N},
    {"frmCondizione", "ZUEdit2", N},
    {"frmCondizione", "ZUEdit45", N},
    {"frmCondizione", "ZUEdit46", N},
    {"frmCondizione", "ZUEdit47", N},
    {"frmCondizione", "", A},
    // The base combinations become calculation combinations only on
    // "Genera", and a phase analysis reads neither.
    {"frmCombinazioni2", "", N},
    {"frmOpzGenerazione", "", N},
    // Anchors, struts, constraints: the sweep reaches a row's dialog from
    // its list's Aggiungi, so that whatever its field the row is new; the
    // tests' wall is analysed by phases, which put in place only what their
    // operations insert, and none names a new row: no read (of a row in use,
    // the strut's section modulus and design stress only judge its stress:
    // see CioCheLeggonoSoloLeVerifiche below).
    // Reached by the list's Modifica (its fourth button) on the list's first
    // row, which the phases name: read.
    {"frmDefTirante", "", A, "> 3"},
    {"frmDefPuntone", "", A, "> 3"},
    {"frmDefVincolo", "", A, "> 3"},
    {"frmDefTirante", "", N},
    {"frmDefPuntone", "", N},
    {"frmDefVincolo", "", N},
    // Code and partial factors: the actions' and the soil's factors are the
    // analysis' (design values per step); so are the uplift actions'
    // factors, whose hydraulic checks the engine stores with the steps. The
    // global stability's and the piping check's required factors only judge.
    // The anchors' resistance factor and correlation factors reach the
    // resistances of each anchor the engine stores per step, and the design
    // bond length.
    // The piles' base and shaft factors make the bearing records' design
    // capacities; the piles' correlation factors are applied when the
    // bearing is shown (the records are stored without them).
    {"frmNormativa", "EdPunta", P},
    {"frmNormativa", "EdLaterale", P},
    {"frmNormativa", "EdGammaRStatico", N},
    {"frmNormativa", "EdGammaRSismico", N},
    {"frmNormativa", "EdSifonamento", N},
    {"frmNormativa", "EdXi3", N},
    {"frmNormativa", "EdXi4", N},
    {"frmNormativa", "PageControl1/qt_tabwidget_stackedwidget/TsPortanza/CbClassePali/", N},
    {"frmNormativa", "", A},
    // Analysis options.
    {"frmOpzAnaV", "", A},
    {"frmAvanzate", "", A},
    {"frmOpzSpinta", "", A},
    // The global stability's seismic reduction factors are its own.
    {"frmOpzSisma", "EdBetaSSLU", S},
    {"frmOpzSisma", "EdBetaSSLE", S},
    {"frmOpzSisma", "", A},  // the SLE set is unclear for a project with no seismic SLE step, counted as read
    // Which analyses the phases run, and whether the actions' factors
    // apply; the stress limits only judge the service checks.
    {"frmOpzAnaFasi", "body/RgLimiti/", N},
    {"frmOpzAnaFasi", "", A},
    {"frmOpzStab", "", S},
    {"frmOpzPortanza", "", P},
    // Reinforcement and checks: the micropiles' tube is their section, the
    // rest designs and checks bars the analysis does not see.
    {"frmOpzArm", "EdDiametroTubolare", A},
    {"frmOpzArm", "EdSpessoreTubolare", A},
    {"frmOpzArm", "", N},
    {"frmOpzPrgArm", "", N},
    {"frmVerificaSLE", "", N},
    {"frmVerificheSLU", "", N},
    {"frmCharArmature", "", N},
    {"frmElencoFerri", "", N},
    {"frmInfoFerri", "", N},
    {"frmInfoSetto", "", N},
    {"frmNuovaSagoma", "", N},
    {"frmQuotaArm", "", N},
    {"frmVerticiFerro", "", N},
    {"frmImpegno", "", N},
    // Descriptions, prices, units, language, program switches, drawing,
    // view and report settings.
    {"frmDatiGen", "", N},
    {"frmPrezzi", "", N},
    {"frmPrezziTiranti", "", N},
    {"frmUmisura", "", N},
    {"frmLingua", "", N},
    {"frmOption", "", N},
    {"frmOpzLettura", "", N},
    {"frmOpzVis", "", N},
    {"frmOpzQuote", "", N},
    {"frmQuotaCarProf", "", N},
    {"frmScalaDia", "", N},
    {"frmColorDia", "", N},
    {"frmGriglia", "", N},
    {"frmFiltro", "", N},
    {"frmDidascalia", "", N},
    {"frmDisegniRelazione", "", N},
    {"frmElencoDisegni", "", N},
    {"frmFRel", "", N},
    {"frmGenRelazione", "", N},
    {"frmOpzComb", "", N},
    {"frmOpzRelVerifiche", "", N},
    {"frmOpzImpaginatore", "", N},
};
// clang-format on

// The oracle's answer for a field of a window; none when no rule names the
// window (a window the table does not know yet is a failure of its own).
std::optional<Letto> Oracolo(const std::string& finestra, const std::string& campo, const std::string& via) {
  for (const Regola& r : kOracolo) {
    if (finestra != r.finestra) continue;
    if (r.via && !via.ends_with(r.via)) continue;
    const std::string regola = r.campo;
    if (regola.empty()) return r.letto;
    const char ultimo = regola.back();
    if ((ultimo == '/' || ultimo == '[') ? campo.compare(0, regola.size(), regola) == 0 : campo == regola)
      return r.letto;
  }
  return std::nullopt;
}

// What only the engine made, split as it goes: the analysis (the envelope's
// node map aside: the checks' own; the stability and the bearing records
// apart), the stability, the piles' bearing records.
struct Motore {
  ArchivioAnalisi analisi;
  ArchivioStabilita stabilita;
  Lista<cRisPortanza> portanza;
  static Motore Ora() {
    Motore m{Archivio.analisi, Archivio.analisi.stabilita, Archivio.analisi.portanza};
    m.analisi.intestazione.PassoNodoInviluppo.clear();
    m.analisi.stabilita = {};
    m.analisi.portanza = {};
    // A support added since holds a record of nothing computed, which is no
    // stored value.
    m.analisi = atti::RecordDelMotore(m.analisi);
    return m;
  }
};

class LettureMotore : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  struct Esito {
    bool giocato = false;
    bool intatto = false;  // the model as it was, before or as the window opened
    bool stabilita = false;  // a stability was stored to lose
    bool analisiPersa = false, stabilitaPersa = false, portanzaPersa = false;
    bool portanza = false;  // bearing records were stored to lose
    // What went; both the stability and the bearing alone count as the
    // analysis' reach would (a mix no change makes).
    Letto Perso() const {
      if (analisiPersa || (stabilitaPersa && portanzaPersa)) return Letto::Analisi;
      return stabilitaPersa ? Letto::Stabilita : portanzaPersa ? Letto::Portanza : Letto::Niente;
    }
  };

  Esito Gioca(const FinestraDati& f, const std::function<bool(QWidget&)>& cambia) {
    Prepara(f.via.muro);
    Esito e;
    const std::vector<std::uint8_t> chiusa = ProjectBytes();
    std::vector<std::uint8_t> aperta;
    const Motore prima = Motore::Ora();
    e.stabilita = Lavoro.risultatiStabilita != 0;
    e.portanza = Archivio.analisi.portanza.Count() > 0;
    Raggiungi(f.via, [&](QWidget& w) {
      // The reach installs services of its own: the question is answered
      // there.
      if (auto* servizi = dynamic_cast<ScriptedServices*>(&Platform()))
        servizi->AnswerWhen("La modifica cancella", IDYES);
      // The dialogs the window was reached through: left by their accept
      // button too, or their callers put back their copies and the change
      // with them.
      std::vector<QPointer<QDialog>> esterni;
      for (QWidget* t : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(t);
        if (!d || d == &w || !d->isVisible()) continue;
        // a data window or a list keeps what its item dialogs wrote
        if (const auto* forma = qobject_cast<const TZUForm*>(d); forma && forma->Kind() == kDataWindow) continue;
        esterni.emplace_back(d);
      }
      QPointer<QWidget> finestra = &w;
      aperta = ProjectBytes();
      if (!cambia(w) || !finestra || !finestra->isVisible()) return;
      if (!f.modale) {
        e.giocato = w.close();
      } else {
        auto* d = qobject_cast<QDialog*>(&w);
        QPushButton* ok = d ? GiroFinestre::Accettazione(*d) : nullptr;
        if (!ok) return;
        ok->click();
        // a value the window's rule refuses keeps it open
        e.giocato = !finestra || !finestra->isVisible();
      }
      for (QPointer<QDialog>& esterno : esterni) {
        if (!e.giocato || !esterno || !esterno->isVisible()) continue;
        QPushButton* ok = GiroFinestre::Accettazione(*esterno);
        if (ok) ok->click();
        e.giocato = ok && (!esterno || !esterno->isVisible());
      }
    });
    QApplication::processEvents();
    const std::vector<std::uint8_t> dopo = ProjectBytes();
    e.intatto = dopo == chiusa || dopo == aperta;
    const Motore ora = Motore::Ora();
    e.analisiPersa = !(ora.analisi == prima.analisi);
    e.stabilitaPersa = !(ora.stabilita == prima.stabilita);
    e.portanzaPersa = !(ora.portanza == prima.portanza);
    return e;
  }

  static std::string Elenco(const std::vector<std::string>& v) {
    std::ostringstream o;
    for (const std::string& s : v) o << s << "\n";
    return o.str();
  }
};

TEST_P(LettureMotore, AChangeTakesExactlyTheEnginesResultsThatReadIt) {
  int giocati = 0;
  std::vector<std::string> sbagliati, ignote, saltati;
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte()) {
    const auto prova = [&](const std::string& nome, const std::function<bool(QWidget&)>& cambia) {
      if (!turni.Mio()) return;
      const std::string caso = f.nome + " " + nome + " (" + f.via.nome + ")";
      const std::optional<Letto> oracolo = Oracolo(f.nome, nome, f.via.nome);
      if (!oracolo) {
        ignote.push_back(caso);
        return;
      }
      const Esito e = Gioca(f, cambia);
      if (!e.giocato) {
        saltati.push_back(caso);
        return;
      }
      ++giocati;
      // A change the model does not keep is read by nothing; what was not
      // stored cannot go.
      Letto atteso = e.intatto ? Letto::Niente : *oracolo;
      if ((atteso == Letto::Stabilita && !e.stabilita) || (atteso == Letto::Portanza && !e.portanza))
        atteso = Letto::Niente;
      const Letto perso = e.Perso();
      if (perso != atteso) sbagliati.push_back(caso + ": " + Nome(perso) + " went, " + Nome(atteso) + " read it");
    };
    for (const Campo& c : f.campi)
      prova(c.nome, [&c](QWidget& w) {
        if (!Scrivi(w, c)) return false;
        Lascia(w, c);
        return true;
      });
    for (const Scelta& s : f.scelte) prova(s.nome, [&s](QWidget& w) { return Cambia(w, s); });
  }
  std::cout << giocati << " changes accepted with Yes; not played (the window refused or kept the value):\n"
            << Elenco(saltati);
  EXPECT_TRUE(ignote.empty()) << ignote.size() << " fields of windows the oracle does not know:\n" << Elenco(ignote);
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " changes took other engine results than those that read them:\n"
                                 << Elenco(sbagliati);
}

// The record of reads itself, on the fields no window of the sweep changes
// on a row in use: what only the checks, the quantities and the report read
// of the wall's section, struts and capping beams leaves the analysis (the
// checks still read it); the anchors' resistance and correlation factors,
// which make the design resistances the engine stores, take it.
TEST(CioCheLeggonoSoloLeVerifiche, AreNoReadOfTheAnalysisAndTheAnchorsFactorsAre) {
  struct Caso {
    const char* nome;
    TipoProva muro;
    std::function<void()> cambia;
    bool analisi;  // the analysis reads it
  };
  const Caso casi[] = {
      {"steel wall's section modulus", TipoProva::Acciaio, [] { Tipologia.moduloResistenza *= 2; }, false},
      {"stretch's section modulus", TipoProva::Generica, [] { TrattiParatia[0].ModuloResistenza *= 2; }, false},
      {"strut's section modulus", TipoProva::Pali, [] { FilePuntoni.at(0).ModuloResistenza *= 2; }, false},
      {"strut's design stress", TipoProva::Pali, [] { FilePuntoni.at(0).TensioneProgetto *= 2; }, false},
      {"capping-beam switch", TipoProva::Acciaio, [] { Tipologia.cordolo = !Tipologia.cordolo; }, false},
      {"capping beam's width", TipoProva::Pali,
       [] {
         Cordoli.at(0).Base += 10;
         Tipologia.baseCordolo = Cordoli.at(0).Base;
       },
       false},
      {"steel beam's area and modulus", TipoProva::Pali,
       [] {
         Cordoli.at(1).Area *= 2;
         Cordoli.at(1).ModuloResistenza *= 2;
       },
       false},
      {"strut's area", TipoProva::Pali, [] { FilePuntoni.at(0).Area *= 2; }, true},
      {"stretch's inertia", TipoProva::Generica, [] { TrattiParatia[0].Inerzia *= 2; }, true},
      {"capping beam's height", TipoProva::Pali, [] { Cordoli.at(0).Altezza += 10; }, true},
      {"anchors' resistance factor", TipoProva::Pali, [] { CoeffTiranti.gammaRa += 0.1; }, true},
      {"anchors' correlation factors", TipoProva::Pali,
       [] {
         CorrelazioneTiranti.classe = 2;
         CorrelazioneTiranti.UpdateFattori();
       },
       true},
  };
  // The piles' base and shaft factors make the stored design bearing; their
  // correlation factors do not. The tests' piles are bored: the factor of
  // R1 bored piles.
  {
    ParatiaProva muro(TipoProva::Pali);
    ASSERT_EQ(OpzioniPortanza.modalitaEsecutiva, 0);
    const std::vector<std::uint8_t> portanza = LettureDi(GenereLetto::Portanza);
    CorrelazionePali.classe = 3;
    CorrelazionePali.UpdateFattori();
    EXPECT_EQ(LettureDi(GenereLetto::Portanza), portanza);
    CoeffPortanza.coeff[0][1] += 0.1;
    EXPECT_NE(LettureDi(GenereLetto::Portanza), portanza);
  }
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva muro(c.muro);
    const std::vector<std::uint8_t> analisi = LettureDi(GenereLetto::Analisi);
    const std::vector<std::uint8_t> verifiche = LettureDi(GenereLetto::Verifiche);
    c.cambia();
    EXPECT_EQ(LettureDi(GenereLetto::Analisi) != analisi, c.analisi);
    EXPECT_NE(LettureDi(GenereLetto::Verifiche), verifiche);
  }
}

// The bearing reads, of the piles' factors, those of the kind of pile the
// execution switch chooses (bored: the second of each set of three, driven:
// the first) in every resistance row, the transverse row whole, and the
// switch itself; a switch outside its two choices reads every factor.
TEST(CioCheLeggeLaPortanza, TheFactorsOfTheChosenKindOfPile) {
  struct Caso {
    const char* nome;
    std::int32_t modalita;
    int colonna;  // of each set of three; -1 every one
  };
  const Caso casi[] = {{"bored", 0, 1}, {"driven", 1, 0}, {"a switch outside its choices", 7, -1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva muro(TipoProva::Pali);
    OpzioniPortanza.modalitaEsecutiva = c.modalita;
    const std::vector<std::uint8_t> portanza = LettureDi(GenereLetto::Portanza);
    for (std::size_t r = 0; r < COEFF_PORTANZA::kRighe; ++r)
      for (std::size_t k = 0; k < COEFF_PORTANZA::kColonne; ++k) {
        SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(k));
        const double prima = CoeffPortanza.coeff[r][k];
        CoeffPortanza.coeff[r][k] = prima + 0.25;
        const bool letto = r == COEFF_PORTANZA::kRighe - 1 || c.colonna < 0 || int(k % 3) == c.colonna;
        EXPECT_EQ(LettureDi(GenereLetto::Portanza) != portanza, letto);
        CoeffPortanza.coeff[r][k] = prima;
      }
    OpzioniPortanza.modalitaEsecutiva = c.modalita == 0 ? 1 : 0;
    EXPECT_NE(LettureDi(GenereLetto::Portanza), portanza) << "the switch";
  }
}

// Of the capping beams the analysis reads their count (a new beam has no
// design actions but the engine's) and the level each holds its anchor
// rows at: what only draws a steel beam or names a lower beam's material
// leaves it (the beams' checks run again); a beam added or inserted, a
// beam's level under a row, and the height of a first concrete beam, which
// holds its rows at half of it, take it. The tests' wall: row 1 on the
// head beam, row 2 on steel beam 2.
TEST(CioCheLeggeLAnalisiDeiCordoli, OnlyTheLevelTheyHoldTheirRowsAt) {
  const auto nuovo = [](double quota) {
    CORDOLO c;
    c.Quota = quota;
    return c;
  };
  struct Caso {
    const char* nome;
    std::function<bool()> cambia;
    bool analisi;
  };
  const Caso casi[] = {
      {"a beam added below the others", [&] { return InserisciCordolo(Lavoro.nCordoli, nuovo(5.0)); }, true},
      {"a beam inserted above a used one", [&] { return InserisciCordolo(1, nuovo(3.0)); }, true},
      {"a steel beam's height", [] { return (Cordoli.at(1).Altezza += 10) > 0; }, false},
      {"a lower beam's material", [] { return (Cordoli.at(1).Materiale = CORDOLO_CA) == CORDOLO_CA; }, false},
      {"a used beam's level", [] { return (Cordoli.at(1).Quota += 0.5) > 0; }, true},
      {"a concrete head beam's height", [] { return (Cordoli.at(0).Altezza += 10) > 0; }, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva muro(TipoProva::Pali);
    ASSERT_EQ(Cordoli.at(0).Materiale, CORDOLO_CA);
    const std::vector<std::uint8_t> analisi = LettureDi(GenereLetto::Analisi);
    const std::vector<std::uint8_t> verifiche = LettureDi(GenereLetto::Verifiche);
    ASSERT_TRUE(c.cambia());
    EXPECT_EQ(LettureDi(GenereLetto::Analisi) != analisi, c.analisi);
    EXPECT_NE(LettureDi(GenereLetto::Verifiche), verifiche);
  }
}

// The stability taken with the wall's shear resistance reads a stretch's
// lower face and stirrup legs where the wall has them: a diaphragm and a T
// panel; a pile wall has neither.
TEST(CioCheLeggeLaStabilita, TheLowerFaceAndLegsOfTheWallsThatHaveThem) {
  for (const TipoProva tipo : {TipoProva::Setto, TipoProva::SezioneT, TipoProva::Pali}) {
    SCOPED_TRACE(int(tipo));
    ParatiaProva muro(tipo);
    OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
    const bool dueFacce = tipo != TipoProva::Pali;
    const std::vector<std::uint8_t> stabilita = LettureDi(GenereLetto::Stabilita);
    ArmaturaParatia.bracci[0] += 2;
    EXPECT_EQ(LettureDi(GenereLetto::Stabilita) != stabilita, dueFacce) << "legs";
    ArmaturaParatia.bracci[0] -= 2;
    ArmaturaParatia.nFerriInf[0] += 1;
    EXPECT_EQ(LettureDi(GenereLetto::Stabilita) != stabilita, dueFacce) << "lower face";
  }
}

// What names or colours an item, or only the global stability reads, is no
// read of the analysis: a stretch's colour, the site's place names and the
// seismic tool's point, the stability's seismic reduction factors (which
// the stability reads, under the code that takes them).
TEST(CioCheNonLeggeLAnalisi, NamesColoursAndTheStabilitysOwnFactors) {
  struct Caso {
    const char* nome;
    TipoProva muro;
    std::function<void()> cambia;
    bool stabilita;  // the stability reads it
  };
  const Caso casi[] = {
      {"stretch's colour", TipoProva::Generica, [] { TrattiParatia[0].Colore = RGB(1, 2, 3); }, false},
      {"site's town", TipoProva::Pali, [] { ParametriSito.Comune = "Altrove"; }, false},
      {"site's region and province", TipoProva::Pali,
       [] {
         ParametriSito.Regione = "R";
         ParametriSito.Provincia = "P";
       },
       false},
      {"seismic tool's point", TipoProva::Pali, [] { ParametriSito.Punto = cPoint2D(3, 4); }, false},
      {"stability's beta, ultimate", TipoProva::Pali, [] { OpzioniSisma[1].BetaStabSLU = 0.30; }, true},
      {"stability's beta, service", TipoProva::Pali, [] { OpzioniSisma[1].BetaStabSLE = 0.30; }, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva muro(c.muro);
    Lavoro.normativa = NORMATIVA_NTC2018;
    const std::vector<std::uint8_t> analisi = LettureDi(GenereLetto::Analisi);
    const std::vector<std::uint8_t> stabilita = LettureDi(GenereLetto::Stabilita);
    c.cambia();
    EXPECT_EQ(LettureDi(GenereLetto::Analisi), analisi);
    EXPECT_EQ(LettureDi(GenereLetto::Stabilita) != stabilita, c.stabilita);
  }
  // Under an older code the stability takes the analysis' own factors.
  ParatiaProva muro(TipoProva::Pali);
  Lavoro.normativa = NORMATIVA_NTC2008;
  const std::vector<std::uint8_t> stabilita = LettureDi(GenereLetto::Stabilita);
  OpzioniSisma[1].BetaStabSLU = 0.30;
  EXPECT_EQ(LettureDi(GenereLetto::Stabilita), stabilita);
}

INSTANTIATE_TEST_SUITE_P(Parti, LettureMotore, ::testing::Range(0, kParti));

}  // namespace test_LettureMotore
