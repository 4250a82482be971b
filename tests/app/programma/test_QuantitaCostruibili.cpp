// What the quantities chapter measures, on the program as it ships: a value
// a window takes is one the chapter can measure. A stem, or a pile wall's
// head beam, as tall as the wall leaves the piles no length: its windows
// refuse it (Italian and English), and so do the save command while a data
// window holds it and the txt import; a stored one prints "--" for the
// drilling, the concrete and the costs, never a negative length. Every bar
// diameter the reinforcement dialogs take is listed in the steel by
// diameter, and the list sums to the steel it breaks down. An anchor row
// whose bond is longer than its anchor is refused by its dialog and by the
// import; a stored one prints "--" for the grout and the anchors' price. A
// stored row, anchor type or stem whose values no window takes (lengths
// below zero, a bond expanded a million times, a bar count below zero or a
// bar out of the concrete, a plinth of negative height) is listed, prints
// "--" for what it makes and no figure cut at an integer's end, and the
// import refuses it.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_QuantitaCostruibili {

using percorsi::Voce;

const Voce kGeometria{"&Geometria", "Geometria", "&Geometry", "Wall Geometry"};
const Voce kTiranti{"&Geometria", "Tiranti", "&Geometry", "Anchors"};
const Voce kSalva{"&File", "Salva", "&File", "Save "};
const Voce kImporta{"&File", "Importa file txt QOR 10", "&File", "Import file txt"};

struct Messaggio {
  const char* it;
  const char* en;
};

const Messaggio kMuroAlto{
    "L'altezza del muro in testa con la sua fondazione deve essere minore dell'altezza della paratia",
    "The height of the stem with its foundation must be less than the wall height"};
const Messaggio kCordoloAlto{"L'altezza del cordolo in testa deve essere minore dell'altezza della paratia",
                            "The height of the top curb must be less than the wall height"};

// In a dialog or data window: the fields typed, each left as the user
// leaves it.
void Scrivi(TZUForm& f, const std::vector<std::pair<const char*, const char*>>& campi) {
  for (const auto& [edit, testo] : campi) {
    TZUEdit* e = f.Edit(edit);
    ASSERT_NE(e, nullptr) << edit;
    kit::Type(e, QString::fromUtf8(testo));
    kit::Leave(e);
  }
}

class Quantita : public percorsi::PercorsoRisultati {
 protected:
  using PercorsoRisultati::Clic;
  using PercorsoRisultati::Grafica;

  // A value typed into a geometry window reaches the model, its rule to
  // judge, once the user lets the stored analysis go.
  void SetUp() override {
    PercorsoRisultati::SetUp();
    ui.AnswerWhen("La modifica cancella", IDYES);
    ui.AnswerWhen("The change deletes", IDYES);
  }

  // The message boxes' texts from the `prima`-th on, but the question
  // before the stored analysis goes, which SetUp answers.
  std::vector<std::string> Messaggi(std::size_t prima) const {
    std::vector<std::string> testi;
    for (std::size_t i = prima; i < ui.Messages().size(); ++i) {
      const std::string& t = ui.Messages()[i].text;
      if (t.rfind("La modifica cancella", 0) != 0 && t.rfind("The change deletes", 0) != 0) testi.push_back(t);
    }
    return testi;
  }
  // The visible data window of that name.
  static TZUForm* Finestra(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(nome)) return qobject_cast<TZUForm*>(w);
    return nullptr;
  }
  // The chapter of quantities of the Italian report of the project open.
  static std::string Computo() {
    return capitoli_prova::Piano(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
  }
  // The import file, changed by `cambia`, through "Importa file txt": the
  // messages it gave, and whether it offered the project for saving.
  std::vector<std::string> Importa(const std::function<void(std::string&)>& cambia, bool& offerto) {
    Avvia();
    std::string testo = TestoImportazione();
    cambia(testo);
    const std::string file = (lavori.Path() / "quantita.txt").string();
    WriteText(file, testo);
    const std::size_t prima = ui.Messages().size();
    const std::size_t richieste = ui.FileRequests().size();
    ui.QueueFileName(file);
    ui.QueueFileName(std::nullopt);
    Clic(kImporta);
    offerto = ui.FileRequests().size() > richieste + 1;
    return Messaggi(prima);
  }
};

// ---- a stem or a head beam as tall as the wall -----------------------------------------------

// The wall is 12 m high; the tests' stem 2.5 m on a plinth of 0.8, its
// outer face at 5° (upright where a case makes the stem tall).
struct CasoAltezza {
  const char* nome;
  TipoProva tipo;
  Messaggio regola;
  std::vector<std::pair<const char*, const char*>> campi;  // in the geometry window
  // Typed in the head beam's dialog ("Definisci >>") after those, when any.
  std::vector<std::pair<const char*, const char*>> cordolo;
  std::function<void()> guasta;  // the value as a stored project holds it
  std::function<void(std::string&)> importa;
};

void PrintTo(const CasoAltezza& c, std::ostream* os) { *os << c.nome; }

// The import file's type line and stem line (its wall is 10 m high).
constexpr char kSezioneT[] = "70  60  0  0  0  0  0 0  0 0  0 0  0  3  0  0 -1";
constexpr char kMuro[] = "2.5  0.4  0.4  0  0  0.5  1.0  0.3  0.3";

std::vector<CasoAltezza> CasiAltezza() {
  return {
      {.nome = "AStemOf12mOnTheWallOf12",
       .tipo = TipoProva::PaliConMuro,
       .regola = kMuroAlto,
       .campi = {{"EdInclinazioneEsterna", "0"}, {"EdAltezzaMuro", "12"}},
       .guasta =
           [] {
             Muro.altezza = 14;
             Muro.inclinazioneEsterna = 0;
             Muro.CalcolaSpessoreBase();
           },
       .importa =
           [](std::string& t) {
             Sostituisci(t, kSezioneT, "70  60  0  0  0  0  0 0  0 0  0 0  0  3  1  0 -1");
             Sostituisci(t, kMuro, "14  0.4  0.4  0  0  0.5  1.0  0.3  0.3");
           }},
      {.nome = "APlinthUpToTheWallsFoot",
       .tipo = TipoProva::PaliConMuro,
       .regola = kMuroAlto,
       .campi = {{"EdAltezzaFondazione", "9.5"}},
       .guasta = [] { Muro.altezzaFondazione = 9.5; },
       .importa =
           [](std::string& t) {
             Sostituisci(t, kSezioneT, "70  60  0  0  0  0  0 0  0 0  0 0  0  3  1  0 -1");
             Sostituisci(t, kMuro, "2.5  0.4  0.4  0  0  7.5  1.0  0.3  0.3");
           }},
      // The beam's dialog takes up to 10 m: the wall is made 9 m high first.
      {.nome = "AHeadBeamOf10mOnPiles",
       .tipo = TipoProva::Pali,
       .regola = kCordoloAlto,
       .campi = {{"EdInfissione", "2"}},
       .cordolo = {{"ZUEdit3", "1000"}},
       .guasta = [] { Cordoli[0].Altezza = Tipologia.altezzaCordolo = 1300; },
       .importa = [](std::string& t) { Sostituisci(t, "70  60  0  0", "70  1000  0  0"); }},
      // Micropiles stop under their head beam as piles do.
      {.nome = "AHeadBeamOf10mOnMicropiles",
       .tipo = TipoProva::Micropali,
       .regola = kCordoloAlto,
       .campi = {{"EdInfissione", "2"}},
       .cordolo = {{"ZUEdit3", "1000"}},
       .guasta = [] { Cordoli[0].Altezza = Tipologia.altezzaCordolo = 1300; },
       .importa = [](std::string& t) { Sostituisci(t, "70  60  0  0", "70  1000  0  0"); }},
  };
}

class AltezzaDialogo : public Quantita, public ::testing::WithParamInterface<std::tuple<CasoAltezza, bool>> {};
class AltezzaFile : public Quantita, public ::testing::WithParamInterface<CasoAltezza> {};

// The geometry window refuses its closing, and the save command, with the
// rule's message; the head beam's dialog its "Accetta".
TEST_P(AltezzaDialogo, TheWindowRefusesItWithTheRule) {
  // Named, not bound: a structured binding cannot be captured by the lambdas below with clang 14.
  const CasoAltezza& c = std::get<0>(GetParam());
  const bool inglese = std::get<1>(GetParam());
  const std::string regola = inglese ? c.regola.en : c.regola.it;
  ApriParatiaIn(inglese, {.tipo = c.tipo});
  const double testa = Cordoli[0].Altezza;
  const std::size_t prima = ui.Messages().size();
  Clic(kGeometria);
  QApplication::processEvents();
  QPointer<TZUForm> f = Finestra("frmPaliMicropali");
  ASSERT_NE(f, nullptr);
  kit::Show(*f);
  Scrivi(*f, c.campi);
  if (!c.cordolo.empty()) {
    ASSERT_TRUE(Messaggi(prima).empty());
    bool aperto = false;
    ui.QueueDialog([&](QDialog& d) {
      aperto = true;
      kit::Show(d);
      auto& dialogo = static_cast<TZUForm&>(d);
      Scrivi(dialogo, c.cordolo);
      EXPECT_EQ(kit::PressAccept(dialogo), 0) << "the dialog stays";
      const std::vector<std::string> testi = Messaggi(prima);
      EXPECT_FALSE(testi.empty() || testi.back() != regola) << ::testing::PrintToString(testi);
      return kit::PressCancel(dialogo);
    });
    kit::Click(f->Button("BtCordolo"));
    QApplication::processEvents();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(Cordoli[0].Altezza, testa) << "the head beam as it was";
  } else {
    EXPECT_FALSE(f->close()) << "the window stays";
    std::vector<std::string> testi = Messaggi(prima);
    ASSERT_FALSE(testi.empty());
    EXPECT_EQ(testi.back(), regola);
    const std::size_t dopo = ui.Messages().size();
    Clic(kSalva);
    testi = Messaggi(dopo);
    ASSERT_EQ(testi.size(), 1u) << "the save command is refused as the closing";
    EXPECT_EQ(testi.back(), regola);
  }
  if (f) f->Discard();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opened as saved: no negative length, volume or cost; "--" where the
// piles have no length.
TEST_P(AltezzaFile, AStoredProjectPrintsDashesForThePiles) {
  const CasoAltezza& c = GetParam();
  ApriParatia({.tipo = c.tipo}, c.guasta);
  const std::string computo = Computo();
  static const std::regex negativo(R"(\t-\d)");
  std::smatch n;
  EXPECT_FALSE(std::regex_search(computo, n, negativo)) << computo;
  for (const char* riga : {"\nPerforazione\t[m]\t--\n", "\nVolume calcestruzzo\t[mc]\t--\n",
                           "\nPerforazione\t(m)\t--\n", "\nVolume calcestruzzo\t(m3)\t--\n",
                           "\nCosto totale pali della paratia\tEuro\t--\n", "\nCosto totale dell'opera\tEuro\t--\n"})
    EXPECT_TRUE(capitoli_prova::Contiene(computo, riga));
}

TEST_P(AltezzaFile, TheTxtImportRefusesIt) {
  const CasoAltezza& c = GetParam();
  bool offerto = false;
  const std::vector<std::string> testi = Importa(c.importa, offerto);
  ASSERT_FALSE(testi.empty()) << "imported without a word";
  EXPECT_EQ(testi.front(), c.regola.it);
  EXPECT_FALSE(offerto) << "the imported project was offered for saving";
}

INSTANTIATE_TEST_SUITE_P(Tutti, AltezzaDialogo, ::testing::Combine(::testing::ValuesIn(CasiAltezza()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<CasoAltezza, bool>>& info) {
                           return std::string(std::get<0>(info.param).nome) +
                                  (std::get<1>(info.param) ? "_en" : "_it");
                         });
INSTANTIATE_TEST_SUITE_P(Tutti, AltezzaFile, ::testing::ValuesIn(CasiAltezza()),
                         [](const ::testing::TestParamInfo<CasoAltezza>& info) { return info.param.nome; });

// The piles under the tests' stem, and under a head beam, measured by the
// length the model measures them by, in the report too.
TEST_F(Quantita, TheReportsDrillingIsThePilesLengthUnderTheHeadBeam) {
  ApriParatia({.tipo = TipoProva::Pali});
  const double pali = Dimensioni.altezzaTotale - Cordoli[0].Altezza / 100;
  ASSERT_LT(pali, Dimensioni.altezzaTotale);
  const std::string computo = Computo();
  EXPECT_TRUE(capitoli_prova::Contiene(computo, FormatF("\nPerforazione\t[m]\t%.2f\n", pali)));
  EXPECT_TRUE(capitoli_prova::Contiene(computo, FormatF("\nPerforazione\t(m)\t%.2f\n", Tipologia.nPali * pali)));
}

// ---- every bar diameter a dialog takes --------------------------------------------------------

// A number as the report prints it, its thousands separators dropped.
double Numero(const std::string& testo) {
  std::string cifre;
  for (char ch : testo)
    if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-') cifre += ch;
  return cifre.empty() ? std::nan("") : std::stod(cifre);
}

// The steel list of the chapter: diameter as printed, kg.
std::vector<std::pair<std::string, double>> AcciaioPerDiametro(const std::string& computo) {
  const std::string titolo = "Diametro(mm)\t Quantità (Kg)\n";
  std::vector<std::pair<std::string, double>> righe;
  std::size_t p = computo.find(titolo);
  if (p == std::string::npos) return righe;
  p = computo.find('\n', p + titolo.size());
  while (p != std::string::npos && p + 1 < computo.size()) {
    const std::size_t fine = computo.find('\n', p + 1);
    const std::string riga = computo.substr(p + 1, fine - p - 1);
    const std::size_t tab = riga.find('\t');
    if (tab == std::string::npos) break;
    righe.emplace_back(riga.substr(0, tab), Numero(riga.substr(tab + 1)));
    p = fine;
  }
  return righe;
}

// The steel the list breaks down: one pile's, or one metre's of a panel wall.
double AcciaioScomposto(const std::string& computo) {
  const std::size_t p = computo.find("\nQuantità acciaio\t");
  if (p == std::string::npos) return std::nan("");
  const std::size_t fine = computo.find('\n', p + 1);
  const std::string riga = computo.substr(p + 1, fine - p - 1);
  return Numero(riga.substr(riga.rfind('\t') + 1));
}

class DiametriDialogo : public Quantita, public ::testing::WithParamInterface<TipoProva> {};

// "Modifica armature" on the wall of each kind with bars: every diameter
// field of the dialog (the edits in mm) at every whole diameter its range
// takes. A section the dialog would refuse on "Accetta" is left out.
TEST_P(DiametriDialogo, EveryDiameterTakenIsListedAndTheListSumsToTheSteel) {
  ApriParatia({.tipo = GetParam()});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btArmPalo));
  QApplication::processEvents();
  int provati = 0;
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    for (TZUEdit* e : d.findChildren<TZUEdit*>()) {
      if (e->VUnita() != LUNG3 || !e->isEnabled()) continue;
      const QString prima = e->text();
      for (int diametro = int(e->VMinimo()); diametro <= int(e->VMassimo()); ++diametro) {
        kit::Type(e, QString::number(diametro));
        kit::Leave(e);
        if (ImpedimentoParatia()) continue;
        ++provati;
        const std::string computo = Computo();
        const auto righe = AcciaioPerDiametro(computo);
        double somma = 0;
        bool elencato = false;
        for (const auto& [testo, kg] : righe) {
          somma += kg;
          elencato = elencato || testo == std::to_string(diametro);
        }
        const std::string dove = e->objectName().toStdString() + " at " + std::to_string(diametro) + " mm";
        EXPECT_TRUE(elencato) << dove;
        EXPECT_NEAR(somma, AcciaioScomposto(computo), 0.005 * double(righe.size() + 1)) << dove;
      }
      kit::Type(e, prima);
      kit::Leave(e);
    }
    return kit::PressCancel(d);
  });
  kit::Click(percorsi::Bottone(g, g->btModFerro));
  QApplication::processEvents();
  EXPECT_GT(provati, 60);
}

INSTANTIATE_TEST_SUITE_P(Tutti, DiametriDialogo,
                         ::testing::Values(TipoProva::Pali, TipoProva::Setto, TipoProva::SezioneT),
                         [](const ::testing::TestParamInfo<TipoProva>& info) {
                           switch (info.param) {
                             case TipoProva::Pali: return std::string("Piles");
                             case TipoProva::Setto: return std::string("Diaphragm");
                             default: return std::string("TPanels");
                           }
                         });

// ---- an anchor row's bond longer than its anchor ----------------------------------------------

class FilaDialogo : public Quantita, public ::testing::WithParamInterface<bool> {};

// The tests' second row: bars D32 of a type checked, 14 m long bonded over 6.
TEST_P(FilaDialogo, TheAnchorRowsDialogRefusesABondLongerThanTheAnchor) {
  const bool inglese = GetParam();
  {
    ApriParatiaIn(inglese);
    Clic(kTiranti);
    QApplication::processEvents();
    TfrmElencoTiranti* elenco = frmElencoTiranti.Get();
    ASSERT_NE(elenco, nullptr);
    elenco->findChild<ZUGrid*>()->SetCurrentDataRow(2);
    const std::size_t prima = ui.Messages().size();
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      Scrivi(f, {{"ZUEdit13", "20"}});
      EXPECT_EQ(kit::PressAccept(f), 0) << "the dialog stays";
      return kit::PressCancel(f);
    });
    kit::Click(elenco->Button("btModifica"));
    QApplication::processEvents();
    const std::vector<std::string> testi = Messaggi(prima);
    ASSERT_FALSE(testi.empty());
    EXPECT_EQ(testi.back(), inglese ? "The foundation length of anchor row n° 2 cannot be greater than the total length"
                                    : "La lunghezza di fondazione della fila di tiranti n° 2 non può superare la "
                                      "lunghezza totale");
    EXPECT_EQ(FileTiranti[1].fondazione, 6);
    elenco->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

INSTANTIATE_TEST_SUITE_P(Tutti, FilaDialogo, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "en" : "it"; });

// A bond of 20 m on the 14 m row, as an older project holds it: no grout
// and no price where one row has none; the grout of the others never
// took it away or added it.
TEST_F(Quantita, AStoredBondLongerThanItsAnchorPrintsDashesForTheGrout) {
  ApriParatia({}, [] { FileTiranti[1].fondazione = 20; });
  const std::string computo = Computo();
  EXPECT_TRUE(capitoli_prova::Contiene(computo, "\nQuantità malta tiranti\t(m3)\t--\n"));
  EXPECT_TRUE(capitoli_prova::Contiene(computo, "\nPrezzo tirante per metro lineare \t(Euro)\t--\n"));
  EXPECT_TRUE(capitoli_prova::Contiene(computo, "\nCosto complessivo tiranti \t(Euro)\t--\n"));
  EXPECT_TRUE(capitoli_prova::Contiene(computo, "\nCosto totale dell'opera\tEuro\t--\n"));
}

// The import's first row made of passive bars, checked, bonded over 20 m
// of its 15.
TEST_F(Quantita, TheTxtImportRefusesABondLongerThanItsAnchor) {
  bool offerto = false;
  const std::vector<std::string> testi = Importa(
      [](std::string& t) {
        Sostituisci(t, "300 9 1\n0 0 1\n", "300 9 1\n1 1 1\n");
        Sostituisci(t, "88.9 8.8 15 10 32", "88.9 8.8 15 20 32");
      },
      offerto);
  ASSERT_FALSE(testi.empty()) << "imported without a word";
  EXPECT_EQ(testi.front(), "La lunghezza di fondazione della fila di tiranti n° 1 non può superare la lunghezza totale");
  EXPECT_FALSE(offerto);
}

// A row, a type or a stem no one can build, as an older project or another
// program may hold it: opened, listed by its error, and every quantity it
// makes printed "--", none negative and none cut at an integer's end.
TEST_F(Quantita, AStoredRowTypeOrStemNoOneCanBuildIsListedAndPricedDashes) {
  const struct {
    const char* nome;
    TipoProva tipo;
    std::function<void()> guasta;
    std::int32_t errore;
    std::vector<std::string> senzaValore;  // the lines, by how they start, printed "--"
  } casi[] = {
      {"a checked row -12 m long bonded over -20", TipoProva::Pali,
       [] {
         FileTiranti[1].lunghezza = -12;
         FileTiranti[1].fondazione = -20;
       },
       1163,
       {"Numero totale tiranti", "Lunghezza complessiva di perforazione", "Quantità malta tiranti",
        "Costo complessivo tiranti"}},
      {"a type's bond expanded a million times", TipoProva::Pali, [] { TipiTiranti[1].coeffEspansione = 1e6; },
       1160, {"Quantità malta tiranti", "Prezzo tirante per metro lineare", "Costo complessivo tiranti"}},
      {"a stem bar counted -5", TipoProva::PaliConMuro,
       [] {
         AggiungiFerriMuro(false);
         FerriMuro[0].nTondini = -5;
       },
       1121, {"Acciaio armature"}},
      {"a stem bar 10 m off the stem", TipoProva::PaliConMuro,
       [] {
         AggiungiFerriMuro(false);
         FerriMuro[0].vertici[1] = {1000, -200};
       },
       1121, {"Acciaio armature"}},
      {"a plinth -0.5 m high", TipoProva::PaliConMuro, [] { Muro.altezzaFondazione = -0.5; }, 1121,
       {"Volume calcestruzzo", "Costo totale muro in testa"}},
  };
  bool avviato = false;
  int n = 0;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    if (avviato)
      RiapriParatia({.tipo = c.tipo}, c.guasta, "Caso" + std::to_string(n++));
    else
      ApriParatia({.tipo = c.tipo}, c.guasta);
    avviato = true;
    const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
    EXPECT_NE(std::find(codici.begin(), codici.end(), c.errore), codici.end()) << "listed";
    const std::string computo = Computo();
    const std::vector<std::string> trattini = sezioni_prova::RigheSenzaValore(computo);
    for (const std::string& inizio : c.senzaValore)
      EXPECT_TRUE(std::any_of(trattini.begin(), trattini.end(),
                              [&inizio](const std::string& r) { return r.rfind(inizio, 0) == 0; }))
          << inizio << " priced";
    EXPECT_EQ(sezioni_prova::RigheNegative(computo), std::vector<std::string>{});
    EXPECT_EQ(computo.find("2147483647"), std::string::npos);
  }
}

// Values no window takes, in the import file: refused with the rule's
// message, the project not offered for saving.
struct CasoImporta {
  const char* nome;
  std::vector<std::pair<std::string, std::string>> cambi;
  const char* messaggio;
};

class ImportaRifiuta : public Quantita, public ::testing::WithParamInterface<CasoImporta> {};

TEST_P(ImportaRifiuta, TheTxtImportRefusesAnAnchorOrAStemNoOneCanBuild) {
  const CasoImporta& c = GetParam();
  bool offerto = false;
  const std::vector<std::string> testi = Importa(
      [&c](std::string& t) {
        for (const auto& [da, a] : c.cambi) Sostituisci(t, da, a);
      },
      offerto);
  ASSERT_FALSE(testi.empty()) << "imported without a word";
  EXPECT_EQ(testi.front(), c.messaggio);
  EXPECT_FALSE(offerto);
}

INSTANTIATE_TEST_SUITE_P(
    Tutti, ImportaRifiuta,
    ::testing::Values(
        CasoImporta{"ACheckedRowOfNegativeLengths",
                    {{"300 9 1\n0 0 1\n", "300 9 1\n0 1 1\n"}, {"88.9 8.8 15 10 32", "88.9 8.8 -12 -20 32"}},
                    "Fila tiranti n° 1 - Lunghezza totale: il valore deve essere maggiore di zero"},
        CasoImporta{"ABondExpandedAMillionTimes",
                    {{"32 0.3 1.1\n", "32 0.3 1000000\n"}},
                    "Tipologia tirante - Coeff. espansione: il valore supera il massimo costruibile (10.00)"},
        CasoImporta{"APlinthOfNegativeHeight",
                    {{kSezioneT, "70  60  0  0  0  0  0 0  0 0  0 0  0  3  1  0 -1"},
                     {"2.5  0.4  0.4  0  0  0.5  1.0", "2.5  0.4  0.4  0  0  -0.5  1.0"}},
                    "Muro - Altezza fondazione: il valore deve essere maggiore di zero"}),
    [](const ::testing::TestParamInfo<CasoImporta>& info) { return std::string(info.param.nome); });

}  // namespace test_QuantitaCostruibili
