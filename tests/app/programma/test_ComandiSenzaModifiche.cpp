// Every command that opens a dialog or a data window, as the user reaches
// it in the program as it ships (the Italian menu bar, the graphics and
// graphic input windows' buttons), on the tests' wall with stored results
// and reinforcement and a few values finer than the windows show: opened,
// gone through without a value changed and accepted (a data window closed,
// a dialog whose accept button is an action closed), it keeps every byte of
// the project, sends no change message and keeps the results. The user goes
// through the values twice: looking (every edit entered and left, every
// number cell opened and closed), and typing every number back as shown;
// each in the default units and in units whose shown values are rounded
// otherwise (lengths in cm or mm, forces in kN or tonnes). A control that
// wrote back a value from its rounded display, or a dialog that re-derived
// one, would move a stored number the engine's results were computed on.

#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/VisteGrafica.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_unita.h"
#include "model/CarichiCondizioni.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OperazioniModello.h"
#include "model/LettureRisultati.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "platform/qt/QtDataChange.h"
#include "section/Qor_verifica_cordoli.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_ComandiSenzaModifiche {

// How the user goes through the values shown, changing none: looking
// (every edit entered and left, every number cell opened and closed), or
// typing each number back as it is shown.
enum class Modo { Guarda, Ribatte };

// What the user does on one dialog; gives its modal result.
using Gioco = std::function<int(QDialog&, Modo)>;

// Shows the pages that hold `controllo`.
void MostraPagina(QWidget& finestra, QWidget* controllo) {
  for (QTabWidget* p : finestra.findChildren<QTabWidget*>())
    for (int i = 0; i < p->count(); ++i)
      if (p->widget(i)->isAncestorOf(controllo) && p->isTabVisible(i)) p->setCurrentIndex(i);
}

// Makes cell (c, r) the current one as the arrow keys do; false when the
// grid does not let the user there.
bool VaiACella(ZUGrid* g, int c, int r) {
  g->setFocus(Qt::MouseFocusReason);
  g->SetCurrentDataRow(r);
  for (int passi = 0; g->CurrentDataCol() < c && passi < g->ColCount(); ++passi) kit::Key(Qt::Key_Right, g);
  for (int passi = 0; g->CurrentDataCol() > c && passi < g->ColCount(); ++passi) kit::Key(Qt::Key_Left, g);
  return g->CurrentDataCol() == c && g->CurrentDataRow() == r;
}

// Every number cell the user can type in opened (F2), typed back as shown
// or left alone, and closed (Enter).
void PercorriGriglia(QWidget& finestra, ZUGrid* g, Modo modo) {
  MostraPagina(finestra, g);
  if (!g->isVisible() || !g->isEnabled()) return;
  for (int r = 1; r <= g->DataRowCount(); ++r)
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      if (g->Column(c).kind != ctEdit || !g->Column(c).visible || !VaiACella(g, c, r)) continue;
      // the window decides on entering the cell whether it may be typed in
      if (!g->Column(c).enabled || g->ReadOnly) continue;
      kit::Key(Qt::Key_F2, g);
      auto* cella = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (modo == Modo::Ribatte && cella) {
        // emptied first: a cell takes "-" only as its first character
        const QString testo = cella->text();
        kit::Key(Qt::Key_Backspace, cella);
        kit::Type(cella, testo);
      }
      kit::Key(Qt::Key_Return);
    }
}

// Whether the user can type the number back as it is shown (an exponent's
// "+" is no key of the edit's).
bool Ribattibile(const TZUEdit& e) {
  return e.Vtype() != TSTRING && e.Vtype() != TCHARP && !e.text().isEmpty() && !e.text().contains('+');
}

// The user going through every field, changing none: each edit the user can
// reach, on its page, and each grid cell.
void Percorri(QWidget& finestra, Modo modo) {
  for (TZUEdit* e : finestra.findChildren<TZUEdit*>()) {
    MostraPagina(finestra, e);
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
    e->setFocus(Qt::TabFocusReason);
    if (modo == Modo::Ribatte && Ribattibile(*e)) kit::Type(e, e->text());
    kit::Leave(e);
  }
  for (ZUGrid* g : finestra.findChildren<ZUGrid*>()) PercorriGriglia(finestra, g, modo);
}

// The dialog's own way out when nothing was changed: the accept button,
// whatever its caption ("Accetta", "Chiudi", "OK"); a data window run
// modally is closed, which accepts it.
int Conferma(QDialog& d, Modo modo) {
  Percorri(d, modo);
  if (auto* f = qobject_cast<TZUForm*>(&d); f && f->Kind() == kDataWindow) {
    EXPECT_TRUE(f->close()) << "the window refused to close";
    return mrOk;
  }
  for (const char* nome : {"btAccetta", "btOK", "Button1", "btnEsci"})
    if (auto* b = d.findChild<QPushButton*>(QString::fromLatin1(nome)); b && b->isVisible()) {
      b->click();
      return d.isVisible() ? 0 : d.result();
    }
  ADD_FAILURE() << "no accept button on " << d.objectName().toStdString();
  return mrCancel;
}

// A dialog whose accept button is an action (the report's writes the
// report, the combinations editor's generates) is closed.
int Chiudi(QDialog& d, Modo modo) {
  Percorri(d, modo);
  return kit::PressCancel(d);
}

// The data window with that name, opened by the command (null when none).
TZUForm* FinestraAperta(const char* nome) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<TZUForm*>(w); f && f->isVisible() && f->objectName() == QLatin1String(nome)) return f;
  return nullptr;
}

// Closes the data window as the user does: closing accepts it.
void ChiudiFinestra(const char* nome, Modo modo) {
  TZUForm* f = FinestraAperta(nome);
  ASSERT_NE(f, nullptr) << nome << " is not open";
  kit::Show(*f);
  Percorri(*f, modo);
  EXPECT_TRUE(f->close()) << nome << " refused to close";
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// On a dialog: opens the sub-dialog behind `pulsante` (played by the next
// queued answer) or, with `finestra`, the data window it shows, which is
// closed; then `fine` on the dialog itself.
Gioco Attraverso(const char* pulsante, Gioco fine, const char* finestra = nullptr) {
  return [=](QDialog& d, Modo modo) {
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(pulsante));
    if (!b || !b->isEnabled()) {
      ADD_FAILURE() << "no button " << pulsante << " to press on " << d.objectName().toStdString();
      return fine(d, modo);
    }
    b->click();
    if (finestra) ChiudiFinestra(finestra, modo);
    return fine(d, modo);
  };
}

struct Caso {
  std::string nome;
  // The menu item that runs the command; none: `poi` alone.
  QString menu;
  QString voce;
  // The modal dialogs the command runs, in the order they open; none: the
  // command shows the data window `finestra`, which is closed.
  std::vector<Gioco> dialoghi;
  const char* finestra = nullptr;
  // The wall this command needs, instead of the tests' wall.
  OpzioniProva muro = {};
  // What the command needs of the wall besides.
  std::function<void()> prepara;
  // What the user does to reach the dialogs after the menu item (a button
  // of the graphics window).
  std::function<void()> poi;
};

Caso Dialogo(std::string nome, QString menu, QString voce, std::vector<Gioco> dialoghi = {Conferma}) {
  return {std::move(nome), std::move(menu), std::move(voce), std::move(dialoghi)};
}
Caso Finestra(std::string nome, QString menu, QString voce, const char* finestra, OpzioniProva muro = {}) {
  return {std::move(nome), std::move(menu), std::move(voce), {}, finestra, muro};
}

// The dialog refuses phases run by neither factor set.
Caso OpzioniFasi() {
  Caso c = Dialogo("OpzioniFasi", "Fasi di Scavo", "Opzioni Fasi");
  c.prepara = [] { OpzioniAnalisi.analisiA1M1 = OpzioniAnalisi.analisiA2M2 = 1; };
  return c;
}

// The report dialog on the report's step selection as the dialog keeps it,
// one flag per stored step: it selects every step again, on opening, in a
// list of another length (one left by an analysis with another number of
// steps).
Caso DialogoRelazione(std::string nome, std::vector<Gioco> dialoghi) {
  Caso c = Dialogo(std::move(nome), "Relazione", "Genera relazione", std::move(dialoghi));
  c.prepara = [] {
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(k == 1 ? 0 : 1);
  };
  return c;
}

// The stem's M-N sections in the structural checks' options, one at a
// level finer than its cell shows.
Caso SezioniMuro() {
  Caso c = DialogoRelazione("GeneraRelazione_verifiche_muro", {Attraverso("btOpzVerifiche", Chiudi), Conferma});
  c.muro = {.tipo = TipoProva::PaliConMuro};
  c.prepara = [seleziona = c.prepara] {
    seleziona();
    Relazione.VerificheStrutturali = Relazione.DiagrammaMNMuro = 1;
    Relazione.SezioniMN.Clear();
    Relazione.SezioniMN.Add(-0.2);
    Relazione.SezioniMN.Add(-1.2345);
  };
  return c;
}

// The graphics window's button `bottone` in view `vista`, on the window
// opened anew on the wall by its command ("Grafica") and showing the view.
Caso Grafica(std::string nome, IdVista vista, QAction* TfrmGrafica::*bottone, OpzioniProva muro = {}) {
  Caso c = Dialogo("Grafica_" + std::move(nome), {}, {});
  c.muro = muro;
  c.prepara = [vista] {
    if (frmGrafica) frmGrafica->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(EseguiComando(Comando::Grafica));
    ASSERT_NE(frmGrafica.Get(), nullptr);
    (frmGrafica.Get()->*RigaVistaGrafica(vista).bottone)->trigger();
    ASSERT_EQ(frmGrafica->vista.Vista, vista);
    // drawn before the bytes are taken: a view's first drawing places its captions
    frmGrafica->Ridisegna();
    QApplication::processEvents();
  };
  c.poi = [bottone] {
    QAction* a = frmGrafica.Get()->*bottone;
    ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    a->trigger();
  };
  return c;
}

// The graphic input window's button `bottone`, on the window opened anew
// on the wall by its command ("Input Grafico").
Caso InputGrafico(std::string nome, QAction* TfrmInputGrafico::*bottone) {
  Caso c = Dialogo("InputGrafico_" + std::move(nome), {}, {});
  c.prepara = [] {
    if (frmInputGrafico) frmInputGrafico->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
    ASSERT_NE(frmInputGrafico.Get(), nullptr);
    QApplication::processEvents();
  };
  c.poi = [bottone] {
    QAction* a = frmInputGrafico.Get()->*bottone;
    ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    a->trigger();
  };
  return c;
}

// The capping beams' reinforcement as the engine stores it, checked as the
// dialog checks the beam it shows on opening.
Caso CordoliArmati() {
  Caso c = Grafica("cordoli_armature", VISTA_CORDOLI, &TfrmGrafica::btModFerro);
  c.prepara = [apri = c.prepara] {
    AggiungiArmatureCordoli();
    CheckCordoli(1);
    apri();
  };
  return c;
}

std::vector<Caso> Casi() {
  const QString dati = "&Dati", geometria = "&Geometria", carichi = "Carichi", fasi = "Fasi di Scavo",
                analisi = "Analisi", armature = "Armature", relazione = "Relazione", strumenti = "Strumenti";
  return {
      Dialogo("OpzioniLetturaFile", "&File", "Opzioni lettura file"),
      Finestra("DatiGenerali", dati, "Dati generali", "frmDatiGen"),
      Dialogo("Normativa", dati, "Normativa"),
      Dialogo("Materiali", dati, "Materiali"),
      Dialogo("Materiali_acciaio", dati, "Materiali", {Attraverso("BtAcciaio", Conferma), Conferma}),
      Finestra("ProfiloTerreno", dati, "Profilo terreno", "frmProfilo"),
      Finestra("Terreno", dati, "Terreno", "frmElencoTerreni"),
      Finestra("Stratigrafia", dati, "Stratigrafia", "frmStratigrafia"),
      Dialogo("Falda", dati, "Falda"),
      Finestra("TipologiaTiranti", dati, "Tipologia Tiranti", "frmElencoTipiTiranti"),
      Dialogo("UnitaMisura", dati, "Unità di misura"),
      Dialogo("Tipologia", geometria, "Tipologia"),
      Finestra("Geometria_pali", geometria, "Geometria", "frmPaliMicropali"),
      Finestra("Geometria_micropali", geometria, "Geometria", "frmPaliMicropali", {.tipo = TipoProva::Micropali}),
      Finestra("Geometria_setto", geometria, "Geometria", "frmSetto", {.tipo = TipoProva::Setto}),
      Finestra("Geometria_acciaio", geometria, "Geometria", "frmGenerica", {.tipo = TipoProva::Acciaio}),
      Finestra("Geometria_sezioneT", geometria, "Geometria", "frmSezioneT", {.tipo = TipoProva::SezioneT}),
      Finestra("Geometria_generica", geometria, "Geometria", "frmGenericaTratti", {.tipo = TipoProva::Generica}),
      Finestra("Cordoli", geometria, "Cordoli", "frmElencoCordoli"),
      Finestra("Tiranti", geometria, "Tiranti", "frmElencoTiranti"),
      Finestra("Vincoli", geometria, "Vincoli", "frmElencoVincoli"),
      Finestra("Puntoni", geometria, "Puntoni", "frmElencoPuntoni"),
      Finestra("CarichiProfilo", carichi, "Carichi profilo terreno", "frmCarichiProf"),
      Finestra("CarichiParatia", carichi, "Carichi paratia", "frmCarichiParatia"),
      // The editor's accept button generates the combinations: "Chiudi" is
      // its way out; the list of the computed ones follows.
      Dialogo("DefinizioneCombinazioni", carichi, "Definizione combinazioni", {Chiudi, Conferma}),
      Finestra("ElencoCondizioni", carichi, "Elenco condizioni", "frmElencoCondizioni"),
      Dialogo("ElencoCombinazioni", carichi, "Elenco combinazioni"),
      Dialogo("DefinizioneFasi", fasi, "Definizione Fasi"),
      OpzioniFasi(),
      Finestra("ElencoFasi", fasi, "Elenco fasi di scavo", "frmElencoFasi"),
      Dialogo("ImpostaAnalisiSismica", analisi, "Imposta analisi sismica"),
      Dialogo("ImpostaAnalisiSismica_dettagli", analisi, "Imposta analisi sismica",
              {Attraverso("BtDettagli", Conferma, "frmLocalitaSisma")}),
      Dialogo("OpzioniAnalisi", analisi, "Opzioni analisi"),
      Dialogo("OpzioniAnalisi_avanzate", analisi, "Opzioni analisi", {Attraverso("BtAvanzate", Conferma), Conferma}),
      Dialogo("OpzioniSpinte", analisi, "Opzioni spinte"),
      Dialogo("OpzioniStabilita", analisi, "Opzioni stabilità globale"),
      Dialogo("OpzioniPortanza", analisi, "Opzioni calcolo portanza"),
      Dialogo("OpzioniArmature", armature, "Opzioni armature"),
      Dialogo("OpzioniProgetto", armature, "Opzioni progetto"),
      Dialogo("OpzioniSLU", armature, "Opzioni verifiche SLU"),
      Dialogo("OpzioniSLEPali", armature, "Opzioni verifiche SLE pali"),
      Dialogo("OpzioniSLEMuro", armature, "Opzioni verifiche SLE muro"),
      Dialogo("ElencoPrezzi", relazione, "Elenco prezzi"),
      Dialogo("ElencoPrezzi_tiranti", relazione, "Elenco prezzi", {Attraverso("BtTiranti", Conferma), Conferma}),
      Dialogo("Formato", relazione, "Formato"),
      DialogoRelazione("GeneraRelazione", {Chiudi}),
      DialogoRelazione("GeneraRelazione_combinazioni", {Attraverso("Button7", Chiudi), Conferma}),
      DialogoRelazione("GeneraRelazione_verifiche", {Attraverso("btOpzVerifiche", Chiudi), Conferma}),
      SezioniMuro(),
      DialogoRelazione("GeneraRelazione_disegni", {Attraverso("btDisegni", Chiudi), Conferma}),
      Grafica("profilo_quote", VISTA_PROFILO, &TfrmGrafica::btQuote),
      Grafica("profilo_caratteri", VISTA_PROFILO, &TfrmGrafica::btChar),
      Grafica("sezione_quote", VISTA_SEZIONE, &TfrmGrafica::btQuote),
      Grafica("pianta_quote", VISTA_PIANTA, &TfrmGrafica::btQuote),
      Grafica("sollecitazioni_opzioni", VISTA_SOLLECITAZIONI, &TfrmGrafica::btOpz),
      Grafica("sollecitazioni_quote", VISTA_SOLLECITAZIONI, &TfrmGrafica::btQuote),
      Grafica("spinte_opzioni", VISTA_SPINTE, &TfrmGrafica::btOpz),
      Grafica("armature_opzioni", VISTA_ARM_PARATIA, &TfrmGrafica::btOpz),
      Grafica("armature_pali", VISTA_ARM_PARATIA, &TfrmGrafica::btModFerro),
      Grafica("armature_setto", VISTA_ARM_PARATIA, &TfrmGrafica::btModFerro, {.tipo = TipoProva::Setto}),
      Grafica("armature_muro_quote", VISTA_ARM_MURO, &TfrmGrafica::btQuote, {.tipo = TipoProva::PaliConMuro}),
      CordoliArmati(),
      InputGrafico("griglia", &TfrmInputGrafico::btgriglia),
      InputGrafico("quote_carichi", &TfrmInputGrafico::btquotacar),
      InputGrafico("caratteri", &TfrmInputGrafico::btchar),
      Dialogo("Temi", "Window", "Temi"),
      Dialogo("ConversioniUnita", strumenti, "Conversioni unità di misura"),
      Dialogo("Lingua", strumenti, "Lingua"),
      Dialogo("Opzioni", strumenti, "Opzioni"),
      Dialogo("Informazioni", "&Help", "Informazioni"),
  };
}

// Values finer than the windows show them, as the graphic input window's
// mouse and the combination generator leave them: an uphill vertex 1.5437 m
// high, the first layer 3.0437 m thick with its uphill surface at 5.125°, a
// base combination's coefficient 1.0125.
void ValoriFini() {
  ASSERT_GE(ProfiloMonte.Count(), 3);
  ProfiloMonte.Get(2).y += 0.0437;
  ASSERT_GE(Superfici.Count(), 2);
  Superfici[0].Spessore = 3.0437;
  Superfici[1].Spessore = 5.9563;
  Superfici[0].InclinazioneMonte = 5.125;
  RebuildSuperfici(-1.0, 1, 1);
  ASSERT_GE(Lavoro.nCombinazioniBase, 1);
  CombinazioniBase[0].coefficienti.at(0) = 1.0125;
}

// The display units the table runs in.
struct Unita {
  std::string nome;
  UNITCHOICE scelta;
};

std::vector<Unita> TutteLeUnita() {
  return {
      {"predefinite", UNITCHOICE{}},
      // lengths in cm, forces in kN and pressures in kPa
      {"cm_kN", {.Lung1 = 1, .Lung2 = 1, .Lung3 = 1, .Forza1 = 2, .Forza2 = 2, .Press1 = 6, .Press2 = 6}},
      // lengths in mm, forces in tonnes, stresses in N/mm2, angles in radians
      {"mm_t", {.Lung1 = 2, .Lung2 = 2, .Lung3 = 2, .Forza1 = 1, .Forza2 = 1, .Press1 = 4, .Press2 = 7, .Angoli = 1}},
  };
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }
void PrintTo(const Unita& u, std::ostream* os) { *os << u.nome; }

using Parametro = std::tuple<Caso, Unita>;

class ComandiSenzaModifiche : public programma::ProgrammaTest, public ::testing::WithParamInterface<Parametro> {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    CostruisciParatiaProva(Riga().muro);
    ValoriFini();
    UnitChoice = std::get<Unita>(GetParam()).scelta;
    if (Riga().prepara) Riga().prepara();
    // The results stand for the project as set up here, as if read with it.
    AdottaLetture();
    LavoroModificato = 0;
    OnDataChangeApplied(&ascolto_, [this](int kinds) { inviati.push_back(kinds); });
  }

  static const Caso& Riga() { return std::get<Caso>(GetParam()); }

  // Starts the command from its menu item, the user playing its dialogs.
  void Esegui(Modo modo) {
    const Caso& c = Riga();
    for (const Gioco& g : c.dialoghi)
      ui.QueueDialog([g, modo](QDialog& d) {
        kit::Show(d);
        return g(d, modo);
      });
    const int eseguiti = ui.DialogsRun();
    if (!c.voce.isEmpty()) {
      finestra->AggiornaMenu();
      QAction* voce = finestra::Voce(finestra->MainMenu1(), c.menu, c.voce);
      ASSERT_TRUE(voce && voce->isEnabled()) << c.voce.toStdString();
      voce->trigger();
    }
    if (c.poi) c.poi();
    EXPECT_EQ(ui.DialogsRun(), eseguiti + int(c.dialoghi.size()));
    EXPECT_EQ(ui.UnansweredDialogs(), 0);
    if (c.finestra) ChiudiFinestra(c.finestra, modo);
  }

  // The command run with the user going through its values as `modo` says:
  // the project keeps every byte and its results, nothing is announced.
  void NienteCambia(Modo modo) {
    ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    const StatoModello prima = StatoModello::Cattura();
    Esegui(modo);
    EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
    EXPECT_TRUE(ProjectBytes() == progetto) << "the project's bytes moved";
    EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
    EXPECT_TRUE(Testi().empty()) << ::testing::PrintToString(Testi());
    EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
    EXPECT_EQ(LavoroModificato, 0);
  }

  QObject ascolto_;
  std::vector<int> inviati;
};

TEST_P(ComandiSenzaModifiche, AcceptedUntouchedKeepsEveryByteAndTheResults) { NienteCambia(Modo::Guarda); }

TEST_P(ComandiSenzaModifiche, EveryNumberTypedBackAsShownKeepsEveryByteAndTheResults) {
  NienteCambia(Modo::Ribatte);
}

INSTANTIATE_TEST_SUITE_P(Tutti, ComandiSenzaModifiche, ::testing::Combine(::testing::ValuesIn(Casi()),
                                                                          ::testing::ValuesIn(TutteLeUnita())),
                         [](const ::testing::TestParamInfo<Parametro>& info) {
                           return std::get<Caso>(info.param).nome + "_" + std::get<Unita>(info.param).nome;
                         });

// ---- every command of the table ----------------------------------------------
//
// Every command of the program (Comando), each window and dialog it opens
// left as the user leaves it untouched: by its accept button, by its cancel
// button (Esc where it has none), by its close box; and, in every window
// with a list, each item's "Modifica" (or "Dettagli") accepted untouched,
// the window then accepted. On the tests' wall with what opening a window
// must leave alone: a load condition without loads, anchor rows out of
// depth order with their own stored results, a phase sequence whose water
// operation carries no vertical seismic sign beside its seismic operation.

enum class Atto { Accetta, Annulla, Chiusura, Modifica };

std::string NomeAtto(Atto a) {
  switch (a) {
    case Atto::Accetta: return "Accetta";
    case Atto::Annulla: return "Annulla";
    case Atto::Chiusura: return "Chiusura";
    case Atto::Modifica: return "Modifica";
  }
  return {};
}

std::string Testo(const QAbstractButton* b) { return b->text().remove('&').trimmed().toStdString(); }

// The button that closes the dialog accepting, when its caption says it
// does; none where the accept button is an action (the combination
// editor's generates, the report's writes).
QPushButton* Accettazione(QDialog& d) {
  static const std::set<std::string> chiude = {"Accetta", "OK", "Ok", "Chiudi", "Esci", "Accept", "Close"};
  for (const char* nome : {"btAccetta", "btOK", "Button1", "btnEsci"})
    if (auto* b = d.findChild<QPushButton*>(QString::fromLatin1(nome)); b && b->isVisible() && b->isEnabled())
      if (chiude.contains(Testo(b))) return b;
  return nullptr;
}

// Leaves the dialog as `atto` says; gives its modal result.
int Lascia(QDialog& d, Atto atto) {
  if (atto == Atto::Accetta || atto == Atto::Modifica)
    if (QPushButton* b = Accettazione(d)) {
      b->click();
      // What the project stores may be what the dialog's rule refuses
      // (phases run by no set of factors): the user then cancels.
      if (!d.isVisible()) return d.result();
    }
  if (atto != Atto::Chiusura) {
    auto* annulla = d.findChild<QPushButton*>(QStringLiteral("btAnnulla"));
    if (annulla && annulla->isVisible())
      annulla->click();
    else
      kit::Key(Qt::Key_Escape, &d);
  }
  if (d.isVisible()) d.close();
  return d.result();
}

// The list's items in turn, each one's "Modifica" pressed; the item dialog
// it opens is played by the answer queued.
void ModificaOgniVoce(QWidget& w) {
  for (QPushButton* b : w.findChildren<QPushButton*>()) {
    const std::string testo = Testo(b);
    if (!testo.starts_with("Modifica") && !testo.starts_with("Dettagli")) continue;
    auto* g = w.findChild<ZUGrid*>();
    if (!g) continue;
    for (int r = 1; r <= g->DataRowCount(); ++r) {
      g->SetCurrentDataRow(r);
      if (b->isVisible() && b->isEnabled()) kit::Click(b);
    }
  }
}

// Plays every modal dialog that comes, however deep, as `atto` says.
void Rispondi(ScriptedServices& ui, Atto atto) {
  ui.QueueDialog([&ui, atto](QDialog& d) {
    Rispondi(ui, atto);
    kit::Show(d);
    if (atto == Atto::Modifica) ModificaOgniVoce(d);
    return Lascia(d, atto);
  });
}

// Leaves a window the command left open as `atto` says: a data window
// accepts by closing and has Esc for cancel.
void LasciaFinestra(QWidget& w, Atto atto) {
  kit::Show(w);
  if (atto == Atto::Modifica) ModificaOgniVoce(w);
  if (atto == Atto::Annulla) kit::Key(Qt::Key_Escape, &w);
  if (w.isVisible()) {
    EXPECT_TRUE(w.close()) << w.objectName().toStdString() << " refused to close";
  }
}

std::vector<QPointer<QWidget>> Visibili() {
  std::vector<QPointer<QWidget>> v;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) v.emplace_back(w);
  return v;
}

// What opening a window must leave alone, added to the tests' wall: a
// third load condition that holds no load, a term of the first base
// combination; the two anchor rows in reverse depth order, the stored
// results and the phase operations going with their rows.
void DaNonToccare() {
  const std::int32_t k = Lavoro.nCondizioni;
  while (std::int32_t(Condizioni.size()) <= k) AddCondizioni();
  Condizioni[std::size_t(k)].nome = "Senza carichi";
  ++Lavoro.nCondizioni;
  ASSERT_EQ(CountCarichiCondizione(k), 0);
  CombinazioniBase.at(0).AddCondizione(k, 1.0);
  ASSERT_EQ(FileTiranti.Count(), 2);
  ASSERT_EQ(RisTiranti.size(), 2u);
  std::swap(FileTiranti[0], FileTiranti[1]);
  std::swap(RisTiranti[0], RisTiranti[1]);
  RisTiranti[0].fila = 0;
  RisTiranti[1].fila = 1;
  RimappaTirantiFasi(0, 1);
  const auto falda = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                                  [](const REC_FASE& op) { return op.tipo == FASE_FALDA; });
  ASSERT_NE(falda, OperazioniFase.end());
  ASSERT_EQ(falda->segnoSismaVerticale, 0.0);
}

// The graphic input window opened and closed once before the bytes are
// taken: its first drawing fills the fonts and places the soil labels the
// project then keeps, as the graphics window's does at the start.
void DisegnaUnaVolta() {
  ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
  ASSERT_NE(frmInputGrafico.Get(), nullptr);
  QApplication::processEvents();
  frmInputGrafico->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using ParametroTabella = std::tuple<Comando, Atto>;

class ComandiSenzaModificheDallaTabella : public programma::ProgrammaTest,
                                          public ::testing::WithParamInterface<ParametroTabella> {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    CostruisciParatiaProva();
    DaNonToccare();
    DisegnaUnaVolta();
    AdottaLetture();
    LavoroModificato = 0;
    OnDataChangeApplied(&ascolto_, [this](int kinds) { inviati.push_back(kinds); });
  }

  QObject ascolto_;
  std::vector<int> inviati;
};

TEST_P(ComandiSenzaModificheDallaTabella, LeftUntouchedKeepsEveryByteAndTheResults) {
  const auto [comando, atto] = GetParam();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
  const std::vector<std::uint8_t> progetto = ProjectBytes();
  const StatoModello prima = StatoModello::Cattura();
  const std::vector<QPointer<QWidget>> aperte = Visibili();
  Rispondi(ui, atto);
  EseguiComando(comando);
  QApplication::processEvents();
  for (const QPointer<QWidget>& w : Visibili()) {
    if (w && std::find(aperte.begin(), aperte.end(), w) == aperte.end()) LasciaFinestra(*w, atto);
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
  EXPECT_TRUE(ProjectBytes() == progetto) << "the project's bytes moved";
  EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
  EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
  EXPECT_EQ(LavoroModificato, 0);
}

std::vector<Comando> ComandiConFinestre() {
  std::vector<Comando> c;
  for (int i = 0; i < int(Comando::Numero); ++i)
    if (programma::ApreFinestre(Comando(i))) c.push_back(Comando(i));
  return c;
}

INSTANTIATE_TEST_SUITE_P(Tutti, ComandiSenzaModificheDallaTabella,
                         ::testing::Combine(::testing::ValuesIn(ComandiConFinestre()),
                                            ::testing::Values(Atto::Accetta, Atto::Annulla, Atto::Chiusura,
                                                              Atto::Modifica)),
                         [](const ::testing::TestParamInfo<ParametroTabella>& info) {
                           return "Comando" + std::to_string(int(std::get<Comando>(info.param))) + "_" +
                                  NomeAtto(std::get<Atto>(info.param));
                         });

}  // namespace test_ComandiSenzaModifiche
