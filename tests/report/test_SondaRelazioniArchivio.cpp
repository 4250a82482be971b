// Probes: relations between stored records that every window keeps and a
// file may break, read as the engineer who signs reads them. The tests'
// wall is changed before its checks are computed (so the stored checks are
// those of the broken model, as a file written by hand with its results
// would hold them), saved, opened, and its documents written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/VerificheMuro.h"
#include "platform/ScriptedServices.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace sonda_relazioni_archivio {

using capitoli_prova::Conta;
using capitoli_prova::Linee;
using capitoli_prova::Piano;

constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
constexpr const char* kTrattiPosati = "Armatura: i tratti ora vanno dalla testa";

struct Documenti {
  int avvisi = 0;         // opening messages that list values outside the windows
  std::string messaggi;   // every message shown on saving and opening
  std::string it, en;     // the full report, plain text
  int fallite = 0;        // failing cells of the Italian report
  std::string impedimento;
};

// The wall of `tipo`; `prima` changes it before its checks are computed and
// stored, `dopo` after; then saved, opened and its documents written.
Documenti Apri(TipoProva tipo, const std::function<void()>& prima, const std::function<void()>& dopo = [] {}) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  prima();
  risultati_prova::VerificaSalvaERiapri(dopo);
  Documenti d;
  for (const auto& m : cartella.ui.Messages()) {
    d.avvisi += m.text.rfind(kAvviso, 0) == 0;
    d.messaggi += m.text + "\n";
  }
  if (const std::optional<Impedimento> i = ImpedimentoProgetto()) d.impedimento = i->Testo();
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  {
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    const std::string it = capitoli_prova::RelazioneCompleta(false);
    d.fallite = Conta(it, "{" + risultati_prova::PrefissoNonSoddisfatte() + " ");
    d.it = Piano(it);
    d.en = Piano(capitoli_prova::RelazioneCompleta(true));
  }
  RipristinaParatiaProva();
  return d;
}

// The line of `t` that starts with `etichetta`, empty when none does.
std::string Riga(const std::string& t, const std::string& etichetta) {
  for (const std::string& l : Linee(t))
    if (l.rfind(etichetta, 0) == 0) return l;
  return {};
}

// Two stretches of the first one's bars, cut at `taglio` cm, with the
// limits `primo` and `secondo` as a file may hold them.
void DueTratti(double taglio, cPoint2D primo, cPoint2D secondo) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  a.nTratti = 2;
  a.quote[0] = taglio;
  a.tratti[0] = primo;
  a.tratti[1] = secondo;
  a.nFerri[1] = a.nFerri[0];
  a.diametro[1] = a.diametro[0];
  a.passoStaffe[1] = a.passoStaffe[0];
  a.diametroStaffe[1] = a.diametroStaffe[0];
  a.bracci[1] = a.bracci[0];
}

// The wall's reinforcement stretches run from the wall's head to its toe
// without a gap (the reinforcement window cuts the wall; it never sets a
// stretch's ends): the checks then take, at every level, the bars the bill
// prices there. A file that holds the one stretch 1 m long on the 12 m wall
// has the checks credit its bars over the whole wall (a single stretch
// holds every level) while the bill prices 1 m of them; one 1000 m long
// prices 1000 m of bars on the 12 m wall; two stretches overlapping by 4 m
// price those 4 m twice; two stretches with 4 m of wall
// between them leave those nodes unchecked, and no failing cell marks them.
// Each is laid again from its cuts on opening, told, and the bill prices the
// stretches so laid.
TEST(SondaRelazioniArchivio, StretchesThatDoNotCoverTheWallAreLaidAgainAndTold) {
  struct Caso {
    const char* nome;
    std::function<void()> guasta;
  };
  const Caso casi[] = {
      {"one stretch 1 m long", [] { ArmaturaParatia.tratti[0] = cPoint2D(0.0, 100.0); }},
      {"one stretch 1000 m long", [] { ArmaturaParatia.tratti[0] = cPoint2D(0.0, 100000.0); }},
      {"two stretches overlapping by 4 m", [] { DueTratti(800, {0.0, 800.0}, {400.0, 1200.0}); }},
      {"two stretches, 4 m of wall between them", [] { DueTratti(400, {0.0, 400.0}, {800.0, 1200.0}); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The same stretches as the reinforcement view lays them.
    const std::function<void()> guasta = c.guasta;
    const Documenti posata = Apri(TipoProva::Pali, [guasta] {
      guasta();
      LimitiTratti(paratia_prova::kLunghezzaParete);
    });
    const std::string atteso = Riga(risultati_prova::CapitoloComputo(posata.it), "Quantità acciaio");
    ASSERT_FALSE(atteso.empty());
    const Documenti d = Apri(TipoProva::Pali, guasta);
    const std::string acciaio = Riga(risultati_prova::CapitoloComputo(d.it), "Quantità acciaio");
    EXPECT_NE(d.messaggi.find(kTrattiPosati), std::string::npos) << d.messaggi;
    EXPECT_EQ(posata.messaggi.find(kTrattiPosati), std::string::npos) << posata.messaggi;
    EXPECT_EQ(acciaio, atteso);
  }
}

// The phases window refuses an anchor row put in place below the excavation
// its phase has reached (nothing holds the drill there), as it refuses a
// constraint. The reader tells it ("Incongruenza
// scavo-inserimento tirante"), the control of the phase orders below.
// Row 2, put in place in phase 3 where the excavation has reached 7 m,
// moved to 9 m (still 3 m above the toe).
TEST(SondaRelazioniArchivio, AnAnchorRowInPlaceBelowItsPhasesExcavationIsToldOnOpening) {
  const Documenti d = Apri(TipoProva::Pali, [] {}, [] { FileTiranti[1].quota = 9.0; });
  EXPECT_NE(d.messaggi.find("Incongruenza scavo-inserimento tirante"), std::string::npos) << d.messaggi;
}

// The strut row window derives the row's length and slope from its level
// and support point (or the support from them): the three never disagree.
// A file may hold a length of 0.5 m and a slope of 80° for a row whose
// support lies 6.2 m away at 14°; the data tables print the stored length
// and slope beside the support, and the row's force on the wall is taken
// along the stored slope. Told on opening, as the window's relation.
TEST(SondaRelazioniArchivio, AStrutRowsLengthOrSlopeOffItsSupportPointIsTold) {
  struct Caso {
    const char* nome;
    std::function<void()> guasta;
  };
  const Caso casi[] = {
      {"length 0.5 m", [] { FilePuntoni[0].Lunghezza = 0.5; }},
      {"slope 80 degrees", [] { FilePuntoni[0].Inclinazione = 80; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(TipoProva::Pali, [] {}, c.guasta);
    EXPECT_GE(d.avvisi + !d.impedimento.empty(), 1) << d.messaggi;
  }
}

// The phases window refuses taking away a load condition or a constraint
// not yet in place; a file holding such a removal is told so on opening, in
// the window's words, as the same file's anchor and strut orders are.
TEST(SondaRelazioniArchivio, ARemovalBeforeItsInsertionIsToldOnOpening) {
  struct Caso {
    const char* nome;
    std::int32_t fase;
    std::int32_t tipo;
    std::int32_t elemento;
  };
  // Condition 2 and anchor row 2 go in place in phase 3, the constraint in
  // phase 1.
  const Caso casi[] = {
      {"load condition 2 removed in phase 2", 1, FASE_CARICO, 1},
      {"constraint 1 removed in phase 1", 0, FASE_VINCOLO, 0},
      {"anchor row 2 removed in phase 2", 1, FASE_TIRANTE, 1},  // control: told
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::int32_t fase = c.fase, tipo = c.tipo, elemento = c.elemento;
    const Documenti d = Apri(TipoProva::Pali, [] {}, [fase, tipo, elemento] {
      // First among its phase's operations, before any insertion in it.
      const auto dove = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                                     [fase](const REC_FASE& op) { return op.fase >= fase; });
      OperazioniFase.insert(dove, OperazioneFase(fase, tipo, AZIONE_RIMOZIONE, elemento, 0.0));
      Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    });
    EXPECT_NE(d.messaggi.find("Si sta tentando di eliminare"), std::string::npos) << d.messaggi;
  }
}

// A generic wall's stretches reach no deeper than the wall (the stretch
// window refuses "Altezza totale tratti maggiore dell'altezza paratia!");
// the first of the three 4 m stretches made 40 m deep reaches 48 m on the
// 12 m wall. Told on opening, as the window's rule.
TEST(SondaRelazioniArchivio, AGenericWallsStretchesPastItsToeAreTold) {
  const Documenti d = Apri(TipoProva::Generica, [] {}, [] { TrattiParatia[0].AltezzaTratto = 40; });
  EXPECT_GE(d.avvisi + !d.impedimento.empty(), 1) << d.messaggi;
}

// More orders the phases window keeps ("Si sta tentando di inserire un ...
// già presente!!", "... di tesare un tirante passivo!!") that a file may
// break, each told on opening. An element put in place twice and taken
// away once stays in place (every reader counts insertions against
// removals), while the phase table prints it removed.
TEST(SondaRelazioniArchivio, PhaseOrdersTheWindowRefusesAreToldOnOpening) {
  struct Caso {
    const char* nome;
    REC_FASE operazione;
    REC_FASE seconda;  // tipo -1: none
  };
  REC_FASE tesatura = OperazioneFase(3, FASE_TIRANTE, AZIONE_TESATURA, 1, 7.0);
  tesatura.tiro = 30000;
  const Caso casi[] = {
      {"load condition 1 put in place again in phase 3, removed in phase 4",
       OperazioneFase(2, FASE_CARICO, AZIONE_INSERIMENTO, 0, 7.0), OperazioneFase(3, FASE_CARICO, AZIONE_RIMOZIONE, 0, 7.0)},
      {"constraint 1 put in place again in phase 3", OperazioneFase(2, FASE_VINCOLO, AZIONE_INSERIMENTO, 0, 7.0), {}},
      {"strut row 1 put in place again in phase 4", OperazioneFase(3, FASE_PUNTONE, AZIONE_INSERIMENTO, 0, 7.0), {}},
      {"passive anchor row 2 (bars) tensioned in phase 4", tesatura, {}},
  };
  const Documenti base = Apri(TipoProva::Pali, [] {});
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const REC_FASE prima = c.operazione, seconda = c.seconda;
    const Documenti d = Apri(TipoProva::Pali, [] {}, [prima, seconda] {
      for (const REC_FASE& op : {prima, seconda}) {
        if (op.tipo < 0) continue;
        // Last among its phase's operations.
        const std::int32_t fase = op.fase;
        const auto dove = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                                       [fase](const REC_FASE& o) { return o.fase > fase; });
        OperazioniFase.insert(dove, op);
      }
      Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    });
    EXPECT_NE(d.messaggi, base.messaggi) << "untold";
  }
}

// Two anchor rows, or two strut rows, in one place (same level, slope,
// spacing and alignment) collide: the row window refuses "Intersezione con
// la fila n°" and the strut rows' list "Sovrapposizione tra le file dei
// puntoni". A file holding them is told so on opening, with the window's
// message (the bill prices both rows).
TEST(SondaRelazioniArchivio, RowsThatCollideAreToldOnOpening) {
  struct Caso {
    const char* nome;
    std::function<void()> guasta;
  };
  const Caso casi[] = {
      {"anchor row 2 where row 1 is",
       [] {
         FILE_TIRANTI& f = FileTiranti[1];
         const FILE_TIRANTI& g = FileTiranti[0];
         f.quota = g.quota;
         f.inclinazione = g.inclinazione;
         f.interasse = g.interasse;
         f.allineamento = g.allineamento;
       }},
      {"strut row 1 twice",
       [] {
         FilePuntoni.push_back(FilePuntoni[0]);
         Lavoro.nPuntoni = std::int32_t(FilePuntoni.size());
       }},
  };
  const Documenti base = Apri(TipoProva::Pali, [] {});
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(TipoProva::Pali, [] {}, c.guasta);
    EXPECT_TRUE(d.messaggi != base.messaggi || !d.impedimento.empty()) << "untold";
  }
}

// Under a stem the piles' reinforcement runs from the stem's base (2.5 m
// below the head) to the toe: the reinforcement view lays the stretches so.
// A file may store the one stretch from the head (0 to 12 m): the bill
// priced 12 m of cage (519.22 kg, the plain 12 m pile's) for a pile
// drilled 8.70 m, untold. Opened, it is laid from the stem's base and told.
TEST(SondaRelazioniArchivio, AStretchUnderTheStemStartingAtTheHeadIsToldOrPricedFromTheStemsBase) {
  const Documenti posata =
      Apri(TipoProva::PaliConMuro, [] { ArmaturaParatia.tratti[0] = cPoint2D(250.0, 1200.0); });
  const Documenti d = Apri(TipoProva::PaliConMuro, [] { ArmaturaParatia.tratti[0] = cPoint2D(0.0, 1200.0); });
  const std::string atteso = Riga(risultati_prova::CapitoloComputo(posata.it), "Quantità acciaio");
  const std::string letto = Riga(risultati_prova::CapitoloComputo(d.it), "Quantità acciaio");
  EXPECT_TRUE(letto == atteso || d.avvisi + !d.impedimento.empty() >= 1)
      << "untold: '" << letto << "', the stretch from the stem's base: '" << atteso << "'";
}

// A wall whose section checks are stored holds its reinforcement: no window
// takes the last stretch away (a new project has none, and no checks). A
// file holding the checks and no stretch opened untold, its checks chapter
// passing on 45.24 cm² of bars ("4 - SLV - STR|3.25|45.24|…|  1.870|")
// beside a bill of 0.00 kg of steel. Opened, the checks are told to be made
// again (the program then runs them, and no stretch passes).
TEST(SondaRelazioniArchivio, StoredChecksOfAWallWithoutStretchesAreToldToBeMadeAgain) {
  for (const TipoProva tipo : {TipoProva::Pali, TipoProva::Setto, TipoProva::SezioneT}) {
    const Documenti d = Apri(tipo, [] {}, [] { ArmaturaParatia.nTratti = 0; });
    EXPECT_NE(d.messaggi.find("le verifiche memorizzate sono da rifare"), std::string::npos) << d.messaggi;
  }
  // A micropile wall's checks lay their own stretch.
  const Documenti m = Apri(TipoProva::Micropali, [] {}, [] { ArmaturaParatia.nTratti = 0; });
  EXPECT_EQ(m.messaggi.find("le verifiche memorizzate sono da rifare"), std::string::npos) << m.messaggi;
}

// The same with bars a window takes (2 bars of 12 mm in place of 10 of
// 24): the section checks are the program's own and read the bars, yet a
// file holding the checks of other bars opened untold and the checks
// chapter printed the stored area and verdict (45.24 cm², FS 1.870) while
// the data and the bill held 2.26 cm². Each record keeps the areas it
// read: opened, the checks are told to be made again. Either face, any
// stretch, each wall whose checks read bars.
TEST(SondaRelazioniArchivio, StoredChecksOfOtherBarsAreToldToBeMadeAgain) {
  constexpr const char* kAltriFerri = "le verifiche memorizzate sono state fatte con ferri diversi";
  struct Caso {
    const char* nome;
    TipoProva tipo;
    std::function<void()> ferri;
  };
  const std::vector<Caso> casi = {
      {"piles, fewer and thinner bars", TipoProva::Pali,
       [] {
         ArmaturaParatia.nFerri[0] = 2;
         ArmaturaParatia.diametro[0] = 12;
       }},
      {"piles, one bar more", TipoProva::Pali, [] { ++ArmaturaParatia.nFerri[0]; }},
      {"piles, the second stretch's bars",
       TipoProva::Pali,
       [] { ArmaturaParatia.diametro[1] = ArmaturaParatia.diametro[0] + 2; }},
      {"diaphragm, the lower face", TipoProva::Setto, [] { ArmaturaParatia.diametroInf[0] += 4; }},
      {"diaphragm, the upper face", TipoProva::Setto, [] { ArmaturaParatia.nFerri[0] += 1; }},
      {"T wall, the lower face", TipoProva::SezioneT, [] { ArmaturaParatia.nFerriInf[0] += 1; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const bool dueTratti = std::string(c.nome).find("second") != std::string::npos;
    const auto tratti = [dueTratti] {
      if (dueTratti) DueTratti(600.0, cPoint2D(0.0, 600.0), cPoint2D(600.0, 1200.0));
    };
    const Documenti stessi = Apri(c.tipo, tratti);
    EXPECT_EQ(stessi.messaggi.find(kAltriFerri), std::string::npos) << stessi.messaggi;
    const Documenti d = Apri(c.tipo, tratti, c.ferri);
    EXPECT_NE(d.messaggi.find(kAltriFerri), std::string::npos) << d.messaggi;
  }
  // A micropile wall's checks read its tube, whatever bars the record holds.
  const Documenti m = Apri(TipoProva::Micropali, [] {}, [] { ArmaturaParatia.nFerri[0] = 2; });
  EXPECT_EQ(m.messaggi.find(kAltriFerri), std::string::npos) << m.messaggi;
}

}  // namespace sonda_relazioni_archivio
