// The dialogs that edit the project in place, reached as the user reaches
// them in the program as it ships, on the tests' wall opened through "Apri"
// with its stored results: an edit closed by "Annulla", Esc or the close box
// leaves the project's bytes, its results and the whole model as they were,
// sends nothing and leaves the project unmodified; the same edit accepted
// lands and sends its change once. A dialog opened from another one undoes
// its own edit, whatever the outer one then does: the outer one is accepted.
// Where the outer one owns the edit (a condition's psi table), the outer
// one closed without accepting gives back what the inner one accepted.

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/lists/U_frmelencocondizioni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "foundation/Zu_unita.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Impaginatore.h"
#include "model/Inviluppi.h"
#include "model/LogFont.h"
#include "model/Opzioni.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"

namespace test_AnnullaDialoghi {

class Annullabili;

// One dialog and the way to it: the window it is opened from made ready
// (once, before the project is looked at), the program's own start (a menu
// item, a window's button), then in each dialog on the way the click that
// opens the next one.
struct Dialogo {
  std::string nome;
  OpzioniProva paratia;  // the wall opened
  std::function<void(Annullabili&)> prepara;
  std::function<void(Annullabili&)> avvia;
  std::vector<std::function<void(TZUForm&)>> strada;
  // The user's edit in the last dialog, and what it leaves in the model.
  std::function<void(TZUForm&)> modifica;
  std::function<bool()> modificato;
  // The change messages of accepting the edit, in order.
  std::vector<int> inviati;
  // How the last dialog is accepted, and how a dialog on the way is left
  // once the last one is done when the edit is accepted and when it is not;
  // none: by "Accetta".
  std::function<int(TZUForm&)> accetta;
  std::function<int(TZUForm&)> esciAccettando;
  std::function<int(TZUForm&)> esciAnnullando;
  bool senzaAnnulla = false;  // the dialog shows no "Annulla", only Esc and the close box
  // The way's dialogs own the last one's edit: closed without accepting,
  // they give back what it accepted.
  bool restituita = false;
};

void PrintTo(const Dialogo& d, std::ostream* os) { *os << d.nome; }

// How the user closes a dialog without accepting it.
struct Chiusura {
  const char* nome;
  std::function<void(QDialog&)> chiudi;
};

const Chiusura kChiusure[] = {
    {"Annulla", [](QDialog& d) { kit::PressCancel(d); }},
    {"Esc", [](QDialog& d) { kit::Key(Qt::Key_Escape, &d); }},
    {"close box", [](QDialog& d) { d.close(); }},
};

class Annullabili : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Dialogo> {
 public:
  using PercorsoRisultati::Clic;

  // A row of the list window chosen and its button clicked.
  static void Riga(TZUForm* elenco, int riga, const char* bottone) {
    ASSERT_NE(elenco, nullptr);
    elenco->findChild<ZUGrid*>()->SetCurrentDataRow(riga);
    kit::Click(elenco->Button(bottone));
  }
  static void Azione(QWidget* finestra, QAction* azione) {
    ASSERT_NE(finestra, nullptr);
    kit::Click(percorsi::Bottone(finestra, azione));
  }

 protected:
  void SetUp() override {
    PercorsoRisultati::SetUp();
    ApriParatia(GetParam().paratia);
    // The beams' reinforcement comes from the engine with the others.
    AggiungiArmatureCordoli();
    ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
    ASSERT_EQ(LavoroModificato, 0);
    if (GetParam().prepara) GetParam().prepara(*this);
    OnDataChangeApplied(&ascolto_, [this](int kinds) { inviati.push_back(kinds); });
  }

  // Runs the dialog's way: every dialog on it opens the next and is left by
  // `esci` (none: "Accetta"), the last one is played by `ultimo`; gives the
  // last one's result. With `proprio` each dialog on the way checks that the
  // one it opened left the model as it was before it opened.
  int Esegui(const std::function<int(TZUForm&)>& ultimo, const std::function<int(TZUForm&)>& esci, bool proprio) {
    const Dialogo& d = GetParam();
    int risultato = -1;
    for (const auto& apri : d.strada)
      ui.QueueDialog([apri, esci, proprio](QDialog& q) {
        kit::Show(q);
        auto& form = static_cast<TZUForm&>(q);
        std::optional<std::vector<std::uint8_t>> progetto;
        std::optional<StatoModello> prima;
        if (proprio) {
          progetto = ProjectBytes();
          prima = StatoModello::Cattura();
        }
        apri(form);
        if (proprio) {
          EXPECT_TRUE(ProjectBytes() == *progetto) << "the inner dialog left the project's bytes changed";
          EXPECT_EQ(StatoModello::Cattura().Differenze(*prima), std::vector<std::string>{}) << "inner dialog";
        }
        return esci ? esci(form) : kit::PressAccept(form);
      });
    ui.QueueDialog([&](QDialog& q) {
      kit::Show(q);
      return risultato = ultimo(static_cast<TZUForm&>(q));
    });
    const int eseguiti = ui.DialogsRun();
    d.avvia(*this);
    QApplication::processEvents();
    EXPECT_EQ(ui.DialogsRun(), eseguiti + int(d.strada.size()) + 1) << "every dialog of the way ran once";
    return risultato;
  }

  QObject ascolto_;
  std::vector<int> inviati;
};

TEST_P(Annullabili, ClosedWithoutAcceptingLeavesTheProjectAndItsResults) {
  for (const Chiusura& c : kChiusure) {
    SCOPED_TRACE(c.nome);
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    const StatoModello prima = StatoModello::Cattura();
    const bool senzaAnnulla = GetParam().senzaAnnulla;
    if (senzaAnnulla && std::string(c.nome) == "Annulla") continue;
    inviati.clear();
    const int risultato = Esegui([&](TZUForm& f) {
      if (senzaAnnulla) {
        EXPECT_FALSE(f.Button("btAnnulla")->isVisible());
      }
      GetParam().modifica(f);
      c.chiudi(f);
      EXPECT_FALSE(f.isVisible());
      return f.result();
    }, GetParam().esciAnnullando, true);
    EXPECT_EQ(risultato, int(mrCancel));
    EXPECT_TRUE(ProjectBytes() == progetto) << "the project's bytes changed";
    EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
    EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
    EXPECT_EQ(LavoroModificato, 0);
    EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
  }
}

// The dialogs whose way owns their edit (`restituita`).
class Restituite : public Annullabili {};

TEST_P(Restituite, TheWayClosedWithoutAcceptingGivesBackWhatTheLastDialogAccepted) {
  for (const Chiusura& c : kChiusure) {
    SCOPED_TRACE(c.nome);
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    const StatoModello prima = StatoModello::Cattura();
    inviati.clear();
    Esegui(
        [](TZUForm& f) {
          GetParam().modifica(f);
          return GetParam().accetta ? GetParam().accetta(f) : kit::PressAccept(f);
        },
        [&c](TZUForm& f) {
          c.chiudi(f);
          EXPECT_FALSE(f.isVisible());
          return f.result();
        },
        false);
    EXPECT_TRUE(ProjectBytes() == progetto) << "the project's bytes changed";
    EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
    EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
    EXPECT_EQ(LavoroModificato, 0);
    EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
  }
}

TEST_P(Annullabili, AcceptedTheEditLandsAndIsAnnouncedOnce) {
  // The user who accepts an edit that takes the analysis with it says so.
  ui.AnswerWhen("La modifica cancella", IDYES);
  EXPECT_EQ(Esegui([](TZUForm& f) {
              GetParam().modifica(f);
              return GetParam().accetta ? GetParam().accetta(f) : kit::PressAccept(f);
            }, GetParam().esciAccettando, false),
            int(mrOk));
  EXPECT_TRUE(GetParam().modificato());
  EXPECT_EQ(inviati, GetParam().inviati);
  int kinds = 0;
  for (const int k : GetParam().inviati) kinds |= k;
  EXPECT_EQ(LavoroModificato != 0, (kinds & MSG_DATACNG) != 0);
  EXPECT_EQ(Lavoro.risultati != 0, !(kinds & MSG_AZZERAANA));
}

// ---- the dialogs --------------------------------------------------------------------------

std::function<void(Annullabili&)> Menu(const char* menu, const char* voce) {
  return [menu, voce](Annullabili& t) { t.Clic({menu, voce, "", ""}); };
}
std::function<void(TZUForm&)> Bottone(const char* nome) {
  return [nome](TZUForm& f) { kit::Click(f.Button(nome)); };
}
std::function<void(TZUForm&)> Scrivi(const char* edit, const char* testo) {
  return [edit, testo](TZUForm& f) {
    kit::Type(f.Edit(edit), QString::fromUtf8(testo));
    kit::Leave(f.Edit(edit));
  };
}
std::function<void(TZUForm&)> Spunta(const char* check) {
  return [check](TZUForm& f) { kit::Click(f.Check(check)); };
}
std::function<void(TZUForm&)> Scegli(const char* combo, int voce) {
  return [combo, voce](TZUForm& f) { kit::PickItem(f.Combo(combo), voce); };
}

const cTipoTirante& PrimoTipo() { return TipiTiranti[0]; }

// The font and colour dialogs answer through the platform's services.
ScriptedServices& Servizi() { return dynamic_cast<ScriptedServices&>(Platform()); }

// A font chosen by the text button of the font dialog, and whether a row
// holds it.
TFont FontScelto() {
  TFont f;
  f.name = "Times New Roman";
  f.height = -16;
  f.color = clMaroon;
  return f;
}
void ScegliFontTesto(TZUForm& f) {
  Servizi().QueueFont(FontScelto());
  kit::Click(f.Button("bttesto"));
}
bool HaFontScelto(std::size_t riga) {
  return FontDisegno[riga].font[0] == LogFontDaDialogo(FontScelto()) && FontDisegno[riga].colore[0] == clMaroon;
}

// The graphics window by one of its buttons.
std::function<void(Annullabili&)> InGrafica(QAction* TfrmGrafica::*azione) {
  return [azione](Annullabili&) {
    TfrmGrafica* g = frmGrafica.Get();
    ASSERT_NE(g, nullptr);
    Annullabili::Azione(g, g->*azione);
  };
}

// The graphics window's view by its button, drawn once (which places its
// titles).
std::function<void(Annullabili&)> DisegnataInGrafica(QAction* TfrmGrafica::*vista) {
  return [vista](Annullabili& t) {
    InGrafica(vista)(t);
    QApplication::processEvents();
  };
}

// The graphic input window by one of its buttons.
std::function<void(Annullabili&)> InInput(QAction* TfrmInputGrafico::*azione) {
  return [azione](Annullabili&) {
    TfrmInputGrafico* i = frmInputGrafico.Get();
    ASSERT_NE(i, nullptr);
    Annullabili::Azione(i, i->*azione);
  };
}

// The anchor-type dialog's three material controls; the first type uses
// grout class 0 and steel 0 of the tests' wall.
const std::function<void(TZUForm&)> kClasseMalta = Scegli("ZUComboclstira", 3);
bool ClasseCambiata(const cTipoTirante& t) { return t.classeMalta == 3; }

// A factor of the psi table's second row committed, the first row left
// current; the condition's own factors typed back as the tests' second
// condition has them, so that accepting it changes only the table.
const std::function<void(TZUForm&)> kTabellaPsi = [](TZUForm& f) {
  kit::TypeCell(f.Grid("ZUGrid1"), 3, 2, "0.45");
  kit::Key(Qt::Key_Up, QApplication::focusWidget());
};
bool TabellaPsiCambiata() { return CoeffPsi[1].y == 0.45; }
const std::function<int(TZUForm&)> kFattoriRimessi = [](TZUForm& f) {
  const std::pair<const char*, const char*> fattori[] = {{"ZUEdit45", "0.75"}, {"ZUEdit46", "1"}, {"ZUEdit47", "1"}};
  for (const auto& [campo, valore] : fattori) {
    kit::Type(f.Edit(campo), QString::fromLatin1(valore));
    kit::Leave(f.Edit(campo));
  }
  return kit::PressAccept(f);
};

std::vector<Dialogo> Dialoghi() {
  const auto annulla = [](TZUForm& f) { return kit::PressCancel(f); };
  const auto tipi = Menu("&Dati", "Tipologia Tiranti");
  const auto elencoTipi = [](const char* bottone) {
    return [bottone](Annullabili&) { Annullabili::Riga(frmElencoTipiTiranti.Get(), 1, bottone); };
  };
  const auto generaSintesi = [](TZUForm& f) {
    kit::Click(f.Button("btGeneraSintesi"));
    return f.result();
  };
  // Generating the report redraws the figures of the open windows: the
  // report dialog is left by "Annulla" when its option dialog is not accepted.
  const auto relazione = Menu("Relazione", "Genera relazione");
  return {
      {.nome = "ArmatureCordoli",
       .prepara = InGrafica(&TfrmGrafica::btArmCordoli),
       .avvia = InGrafica(&TfrmGrafica::btModFerro),
       .modifica = Scrivi("ZUEdit2", "6"),
       .modificato = [] { return RisCordoli[0].nv == 6; },
       .inviati = {MSG_DATACNG}},
      {.nome = "TipoTirante_classe", .prepara = tipi, .avvia = elencoTipi("btModifica"), .modifica = kClasseMalta,
       .modificato = [] { return ClasseCambiata(PrimoTipo()); }, .inviati = {kDataChangeAll}},
      {.nome = "TipoTirante_rbk", .prepara = tipi, .avvia = elencoTipi("btModifica"), .modifica = Scrivi("ZUEdit19", "350"),
       .modificato = [] { return PrimoTipo().rbkMalta == 350; }, .inviati = {kDataChangeAll}},
      {.nome = "TipoTirante_acciaio", .prepara = tipi, .avvia = elencoTipi("btModifica"), .modifica = Scegli("ZUCombo2", 2),
       .modificato = [] { return PrimoTipo().acciaio == 2; }, .inviati = {kDataChangeAll}},
      {.nome = "TipoTirante_aggiungi", .prepara = tipi, .avvia = elencoTipi("btAggiungi"), .modifica = kClasseMalta,
       .modificato = [] { return TipiTiranti.Count() == 3 && ClasseCambiata(TipiTiranti[2]); },
       .inviati = {MSG_DATACNG}},
      // The type is edited in its list, whatever becomes of the row.
      {.nome = "TipoTirante_fila", .prepara = Menu("&Geometria", "Tiranti"),
       .avvia = [](Annullabili&) { Annullabili::Riga(frmElencoTiranti.Get(), 1, "btModifica"); },
       .strada = {Bottone("Button4")}, .modifica = kClasseMalta,
       .modificato = [] { return ClasseCambiata(*FileTiranti[0].GetTipo()); }, .inviati = {kDataChangeAll},
       .esciAccettando = annulla, .esciAnnullando = annulla},
      {.nome = "OpzioniAvanzate", .avvia = Menu("Analisi", "Opzioni analisi"), .strada = {Bottone("BtAvanzate")},
       .modifica = Scrivi("EdLoop", "300"), .modificato = [] { return OpzioniAvanzate.maxLoop == 300; },
       .inviati = {kDataChangeAll}},
      {.nome = "PrezziTiranti", .avvia = Menu("Relazione", "Elenco prezzi"), .strada = {Bottone("BtTiranti")},
       .modifica = Scrivi("EdMalta", "70"), .modificato = [] { return Prezzi.prezzoMalta == 70; },
       .inviati = {MSG_DATACNG}},
      {.nome = "Prezzi", .avvia = Menu("Relazione", "Elenco prezzi"), .modifica = Scrivi("EdPerforazione", "30"),
       .modificato = [] { return Prezzi.prezzoPerforazione == 30; }, .inviati = {MSG_DATACNG},
       .senzaAnnulla = true},
      {.nome = "UnitaMisura", .avvia = Menu("&Dati", "Unità di misura"),
       .modifica = [](TZUForm& f) { kit::ChooseItem(f.Radio("RgL1"), 1); },
       .modificato = [] { return UnitChoice.Lung1 == 1; }, .inviati = {MSG_GRAPH | MSG_DATACNG}},
      // The psi table edited from a variable condition, whose own factors
      // are typed back before it is accepted: only the table changes.
      {.nome = "CoeffPsi_elenco", .prepara = Menu("Carichi", "Elenco condizioni"),
       .avvia = [](Annullabili&) { Annullabili::Riga(frmElencoCondizioni.Get(), 2, "Button3"); },
       .strada = {Bottone("Button4")}, .modifica = kTabellaPsi, .modificato = TabellaPsiCambiata,
       .inviati = {MSG_DATACNG}, .esciAccettando = kFattoriRimessi, .restituita = true},
      {.nome = "CoeffPsi_carichi",
       .prepara =
           [](Annullabili& t) {
             t.Clic({"Carichi", "Carichi paratia", "", ""});
             ASSERT_NE(frmCarichiParatia.Get(), nullptr);
             kit::Click(frmCarichiParatia->Button("Button3"));
           },
       .avvia = [](Annullabili&) { kit::Click(frmCarichiParatia->Button("Button4")); },
       .strada = {Bottone("Button4")}, .modifica = kTabellaPsi, .modificato = TabellaPsiCambiata,
       .inviati = {MSG_DATACNG}, .esciAccettando = kFattoriRimessi, .restituita = true},
      {.nome = "CoeffPsi_input",
       .prepara =
           [](Annullabili& t) {
             t.Clic({"Window", "Input Grafico", "", ""});
             TfrmInputGrafico* i = frmInputGrafico.Get();
             ASSERT_NE(i, nullptr);
             i->btCarichi->trigger();
             i->btsucc->trigger();
           },
       .avvia = InInput(&TfrmInputGrafico::btnomecond), .strada = {Bottone("Button4")}, .modifica = kTabellaPsi,
       .modificato = TabellaPsiCambiata, .inviati = {MSG_DATACNG}, .esciAccettando = kFattoriRimessi,
       .restituita = true},
      {.nome = "Griglia", .prepara = Menu("Window", "Input Grafico"),
       .avvia = InInput(&TfrmInputGrafico::btgriglia),
       .modifica =
           [](TZUForm& f) {
             Scrivi("EdSnapCarichi", "20")(f);
             Scrivi("EdPassoX", "0.5")(f);
           },
       .modificato = [] { return OpzioniQuoteCarichi.snapCarichi == 20 && Griglia.passoX == 0.5; },
       .inviati = {MSG_DATACNG}},
      {.nome = "FontGrafica", .avvia = InGrafica(&TfrmGrafica::btChar), .modifica = ScegliFontTesto,
       .modificato = [] { return HaFontScelto(std::size_t(frmGrafica->vista.Vista)); }, .inviati = {MSG_DATACNG}},
      {.nome = "FontInputGrafico", .prepara = Menu("Window", "Input Grafico"),
       .avvia = InInput(&TfrmInputGrafico::btchar),
       .modifica = ScegliFontTesto,
       .modificato = [] { return HaFontScelto(FONT_DISEGNO_INPUT + std::size_t(frmInputGrafico->ModoInput)); },
       .inviati = {MSG_DATACNG}},
      // The bending moment's background and the diagrams' lines; the view is
      // drawn once first, which places its titles.
      {.nome = "ColoriDiagrammi",
       .prepara = DisegnataInGrafica(&TfrmGrafica::btSoll),
       .avvia = InGrafica(&TfrmGrafica::btOpz),
       .modifica =
           [](TZUForm& f) {
             Servizi().QueueColor(clTeal);
             kit::Click(f.Control<QWidget>("Shape1"));
             kit::Click(f.Check("ZUCheck2"));
           },
       .modificato = [] { return VistaRisultati.ColoriDiagrammi[0] == std::uint32_t(clTeal); },
       .inviati = {MSG_DATACNG}},
      // The drawing options the project saves: an accepted change is an edit.
      {.nome = "OpzioniVista", .prepara = InGrafica(&TfrmGrafica::btSpinte), .avvia = InGrafica(&TfrmGrafica::btOpz),
       .modifica = Spunta("CbFalda"), .modificato = [] { return OpzioniDisegno.spintaFalda == 0; },
       .inviati = {MSG_DATACNG}, .senzaAnnulla = true},
      {.nome = "OpzioniQuote", .prepara = InGrafica(&TfrmGrafica::btSezione), .avvia = InGrafica(&TfrmGrafica::btQuote),
       .modifica = Spunta("CbAttiva"), .modificato = [] { return OpzioniDisegno.attivaQuotature == 0; },
       .inviati = {MSG_DATACNG}},
      {.nome = "QuoteCarichi", .prepara = InGrafica(&TfrmGrafica::btProfilo), .avvia = InGrafica(&TfrmGrafica::btQuote),
       .modifica = Spunta("CbQuotaCarichi"), .modificato = [] { return OpzioniDisegno.quotaCarichi == 1; },
       .inviati = {MSG_DATACNG}},
      {.nome = "QuoteCarichiInput", .prepara = Menu("Window", "Input Grafico"),
       .avvia = InInput(&TfrmInputGrafico::btquotacar),
       .modifica = Spunta("CbQuotaCarichi"), .modificato = [] { return OpzioniQuoteCarichi.quotaCarichiInput == 0; },
       .inviati = {MSG_DATACNG}},
      {.nome = "ScalaDiagrammi",
       .prepara = DisegnataInGrafica(&TfrmGrafica::btSoll),
       .avvia = InGrafica(&TfrmGrafica::btQuote),
       .modifica = Spunta("CbAutoSollecitazioni"),
       .modificato = [] { return ScaleDiagrammi.ScalaAutomaticaSollecitazioni == 0; }, .inviati = {MSG_DATACNG}},
      {.nome = "QuoteArmature", .prepara = InGrafica(&TfrmGrafica::btArmPalo), .avvia = InGrafica(&TfrmGrafica::btOpz),
       .modifica = Scrivi("EdAltezza", "30"), .modificato = [] { return VistaArmature.AltezzaCaratteri == 30; },
       .inviati = {MSG_DATACNG}},
      // The stem bars' labels are the session's, not the project's.
      {.nome = "QuotatureFerriMuro", .paratia = {.tipo = TipoProva::PaliConMuro},
       .prepara = InGrafica(&TfrmGrafica::btArmMuro), .avvia = InGrafica(&TfrmGrafica::btQuote),
       .modifica = Spunta("ZUCheck1"), .modificato = [] { return OpzioniFerriMuro.quotaFerri == 0; }},
      // The layout is the session's, not the project's.
      {.nome = "Impaginatore",
       .avvia = InGrafica(&TfrmGrafica::ToolButton1),
       .modifica = Scrivi("ZUEdit1", "250"), .modificato = [] { return Impaginatore.scala == 250; }},
      {.nome = "Relazione", .avvia = relazione, .modifica = Spunta("ZUCheck1"),
       .modificato = [] { return Relazione.Intestazione == 0; }, .inviati = {MSG_DATACNG},
       .accetta = generaSintesi},
      {.nome = "Relazione_combinazioni", .avvia = relazione, .strada = {Bottone("Button7")},
       .modifica = Spunta("ZUCheck11"), .modificato = [] { return Relazione.ValoriMaxMin == 0; },
       .inviati = {MSG_DATACNG}, .esciAccettando = generaSintesi, .esciAnnullando = annulla},
      {.nome = "Relazione_verifiche", .avvia = relazione, .strada = {Bottone("btOpzVerifiche")},
       .modifica = Spunta("ZUCheck1"), .modificato = [] { return Relazione.VerificheCombinazioni == 1; },
       .inviati = {MSG_DATACNG}, .esciAccettando = generaSintesi, .esciAnnullando = annulla},
      // The figure switches are not stored with the project.
      {.nome = "Relazione_disegni", .avvia = relazione, .strada = {Bottone("btDisegni")},
       .modifica = Spunta("ZUCheck8"), .modificato = [] { return Relazione.DisGeometria == 0; },
       .esciAccettando = generaSintesi, .esciAnnullando = annulla},
  };
}

INSTANTIATE_TEST_SUITE_P(Tutti, Annullabili, ::testing::ValuesIn(Dialoghi()),
                         [](const ::testing::TestParamInfo<Dialogo>& info) { return info.param.nome; });

std::vector<Dialogo> DialoghiRestituiti() {
  std::vector<Dialogo> restituiti;
  for (const Dialogo& d : Dialoghi())
    if (d.restituita) restituiti.push_back(d);
  return restituiti;
}

INSTANTIATE_TEST_SUITE_P(Tutti, Restituite, ::testing::ValuesIn(DialoghiRestituiti()),
                         [](const ::testing::TestParamInfo<Dialogo>& info) { return info.param.nome; });

}  // namespace test_AnnullaDialoghi
