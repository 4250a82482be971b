/*
 * Lets the user choose the chapters of the calculation report and writes it to a file. Esegui
 * copies Relazione before the form exists, and again once the constructor has matched the step
 * flags and wall ordinates to the current project; the first copy serves a cancel, the second
 * tells a real edit. The controls edit Relazione directly, and the option dialogs each run over a
 * copy of their own. Genera commits the typed text, finds the path, writes, and closes the form
 * with mrOk, which is what keeps the edits.
 */
#include "report/ui/U_frmgenrelazione.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/LavoroAperto.h"
#include "model/Opzioni.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_statusfile.h"
#include "model/Vincolo.h"
#include "report/Gestionerelazione_stili.h"
#include "report/PercorsoRelazione.h"
#include "report/Qorrel2.h"
#include "report/ui/CursoreAttesa.h"
#include "report/ui/U_frmdisegnirelazione.h"
#include "report/ui/U_frmopzcomb.h"
#include "report/ui/U_frmopzrelverifiche.h"

namespace {

constexpr int kAiutoRelazione = 802;
constexpr const char* kSigla = "QOR";
bool Risultati() { return Lavoro.risultati != 0; }
bool Idrauliche() {
  return Risultati() && Lavoro.falda && Lavoro.tipoProblema == 1 && OpzioniIdrauliche.verificheIdrauliche;
}

// One flag per stored step, every step selected, unless the list already
// has that length (a new analysis with another count selects all again).
void AllineaCombinazioni() {
  // Without results the count is 0 and the list ends up empty. With 5 flags and 5 steps the user's
  // choices stay; with 5 flags and 8 steps the list becomes eight ones.
  const int passi = Risultati() ? static_cast<int>(NumeroPassiMemorizzati()) : 0;
  Lista<int>& c = Relazione.Combinazioni;
  if (!c.IsEmpty() && c.Count() == passi) return;
  c.Clear();
  for (int k = 0; k < passi; ++k) c.Add(1);
}

// Ordinates left from a taller stem (or a list from a damaged file) would
// ask for sections the stem does not have: the whole list goes.
void ControllaSezioniMN() {
  for (double y : Relazione.SezioniMN)
    if (!Muro.HaQuota(y)) {
      // The return must follow directly: the loop is still walking the list that was just emptied.
      Relazione.SezioniMN.Clear();
      return;
    }
}

// An option dialog over a copy of the settings, put back when it is
// cancelled; the report dialog's runner compares and announces.
void ApriOpzioni(const DialogFactory& make) {
  TKeptRecords kept;
  kept.Keep(Relazione);
  RunKeptDialog(kept, make);
}

FormSpec SpecGenRelazione() {
  return {.name = "frmGenRelazione",
          .caption = {"Relazione di calcolo", "Report"},
          .help = kAiutoRelazione,
          .groups = {{"GbDisegni", {}, "", 0}, {"GbFile", {}, "", 1}}};
}

// With tipomsg 0 a click sends no change message; Esegui sends a single one at the end. An empty
// attiva puts no condition on the row.
FormRow CasellaGen(const char* nome, Texts testo, std::int32_t* var, std::function<bool()> attiva, int colonna) {
  return {.name = nome, .kind = kCheckRow, .label = std::move(testo), .var = var, .tipomsg = 0,
          .enabled = std::move(attiva), .column = colonna};
}

}  // namespace

TfrmGenRelazione::TfrmGenRelazione(QWidget* owner) : TZUForm(owner, SpecGenRelazione()) {
  // The first heading style stands for the whole set: if it is unset, the defaults are loaded.
  if (!OpzioniFormato.stili[STILE_TITOLO_01].Impostato()) OpzioniFormato.SetDefault(FontBaseStili());
  // Both lists are put in order before Build, and before Esegui takes its second copy, so these
  // corrections do not count as edits by the user.
  AllineaCombinazioni();
  ControllaSezioniMN();
  cRelazione& r = Relazione;
  const auto sempre = std::function<bool()>();
  const auto risultati = [] { return Risultati(); };
  // A norm other than NTC 2018 gets the 2008 wording, but ZUCheck21 is enabled only for those two
  // norms, so under a third one the text belongs to a disabled check.
  const std::string dichiarazioni = Lavoro.normativa == NORMATIVA_NTC2018
                                        ? "Dichiarazioni  N.T.C. 2018 (punto 10.2)"
                                        : "Dichiarazioni  N.T.C. 2008 (punto 10.2)";
  // Conditions are passed as functions, not values, because they can change while the form is
  // open: btOpzVerifiche depends on the switch that ZUCheck8 edits. The checks for anchors, props
  // and constraints need both results and at least one such element. ZUCheck11 is bound to
  // DatiModello but kept invisible, so the user cannot change that switch here.
  Build({
      {.name = "Label2", .kind = kLabelRow, .label = {"Dati", "Data"}},
      CasellaGen("ZUCheck1", {"Intestazione", "Header"}, &r.Intestazione, sempre, 0),
      CasellaGen("ZUCheck2", {"Normative di riferimento", "Rule"}, &r.Normative, sempre, 0),
      CasellaGen("ZUCheck3", {"Descrizione metodi di calcolo", "Method"}, &r.DescrizioneMetodi, sempre, 0),
      CasellaGen("ZUCheck4", {"Dati del problema", "Data"}, &r.DatiProblema, sempre, 0),
      {.name = "Button7", .kind = kButtonRow, .label = {"Opzioni Combinazioni/Fasi", "Combination/phase options"},
       .handler = [this] { Button7Click(); }},
      {.name = "Label3", .kind = kLabelRow, .label = {"Risultati", "Results"}, .column = 1},
      CasellaGen("ZUCheck5", {"Risultati di sintesi analisi", "Result"}, &r.RisultatiSintesi, risultati, 1),
      {.name = "ZUCheck11", .kind = kCheckRow, .label = {"Dati modello di calcolo", "Model"}, .var = &r.DatiModello,
       .tipomsg = 0, .visible = [] { return false; }, .column = 1},
      CasellaGen("ZUCheck15", {"Risultati spinte", "Thrust result"}, &r.RisultatiSpinte, risultati, 1),
      CasellaGen("ZUCheck16", {"Pressioni", "Pressure result"}, &r.Pressioni, risultati, 1),
      CasellaGen("ZUCheck6", {"Sollecitazioni", "Stress result"}, &r.Sollecitazioni, risultati, 1),
      CasellaGen("ZUCheck7", {"Spostamenti", "Displacement result"}, &r.Spostamenti, risultati, 1),
      CasellaGen("ZUCheck9", {"Verifiche stabilità globale", "Stabulity result"}, &r.StabilitaGlobale, risultati, 1),
      CasellaGen("ZUCheck12", {"Verifiche corpo rigido", ""}, &r.CorpoRigido, sempre, 1),
      {.name = "RadioG5", .kind = kRadioRow, .label = {" Dettagli verifiche ... ", "Details ..."},
       .var = &r.CombinazioneCritica,
       .items = {{"Tutte le combinazioni", "Combinazione critica"}, {"All combinations", "Only critical combination"}},
       .enabled = risultati, .column = 1},
      CasellaGen("ZUCheck18", {"Verifiche tiranti", "Anchors results"}, &r.VerificheTiranti,
              [] { return Risultati() && FileTiranti.Count() > 0; }, 1),
      CasellaGen("ZUCheck19", {"Verifiche puntoni", "Props results"}, &r.VerifichePuntoni,
              [] { return Risultati() && Lavoro.nPuntoni > 0; }, 1),
      CasellaGen("ZUCheck20", {"Reazioni vincolari", "Constraints results"}, &r.ReazioniVincolari,
              [] { return Risultati() && Vincoli.Count() > 0; }, 1),
      CasellaGen("ZUCheck17", {"Verifiche idrauliche", "Hydraulic results"}, &r.VerificheIdrauliche, Idrauliche, 1),
      CasellaGen("ZUCheck8", {"Verifiche strutturali", "Verification"}, &r.VerificheStrutturali, risultati, 1),
      {.name = "btOpzVerifiche", .kind = kButtonRow,
       .label = {"Specifiche verifiche strutturali", "Reinforcement verification specifics"},
       .handler = [this] { btOpzVerificheClick(); },
       .enabled = [] { return Risultati() && Relazione.VerificheStrutturali != 0; }, .column = 1},
      CasellaGen("ZUCheck10", {"Computo dei materiali", "Calculation"}, &r.ComputoMateriali, risultati, 1),
      CasellaGen("ZUCheck21", {dichiarazioni, "Declarations"}, &r.Dichiarazioni,
              [] { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }, 1),
      {.name = "ZUCheck13", .kind = kCheckRow, .label = {"Stampa disegni in relazione", ""}, .var = &r.StampaDisegni,
       .tipomsg = 0, .group = "GbDisegni"},
      {.name = "Label6", .kind = kLabelRow,
       .label = {"I disegni vengono inseriti nella relazione solo se le relative finestre grafiche sono aperte nel "
                 "momento in cui si avvia la generazione",
                 ""},
       .group = "GbDisegni"},
      {.name = "btDisegni", .kind = kButtonRow, .label = {"Disegni", ""}, .handler = [this] { btDisegniClick(); },
       .group = "GbDisegni"},
      {.name = "rgLingua", .kind = kRadioRow, .label = {" Lingua ", ""}, .var = &lingua_,
       .items = {{"Italiano", "Inglese"}, {}}, .columns = 2, .group = "GbDisegni"},
      {.name = "Label4", .kind = kLabelRow, .label = {"Cartella:", ""}, .group = "GbFile"},
      {.name = "Memo1", .kind = kCustomRow, .group = "GbFile",
       .make = [](QWidget* parent) {
         auto* memo = new QPlainTextEdit(parent);
         memo->setReadOnly(true);
         memo->setFrameShape(QFrame::NoFrame);
         const std::string& lavoro = CartellaLavoro.GetCartellaLavoro();
         // An empty work folder leaves the box blank, rather than showing a path that starts at
         // the root.
         memo->setPlainText(QString::fromStdString(lavoro.empty() ? "" : lavoro + "/" + kCartellaRelazione));
         memo->setMaximumHeight(48);
         return memo;
       }},
      {.name = "ZUEdit1", .label = {"Nome file", "File name"}, .var = &r.NomeFile, .unit = UDIM,
       .maxChars = int(cRelazione::kNomeSize), .tipomsg = 0, .group = "GbFile"},
      {.name = "btGeneraSintesi", .kind = kButtonRow, .label = {"Relazione di sintesi", "Summary report"},
       .handler = [this] { Genera(1); }, .group = "GbFile"},
      {.name = "btBenera", .kind = kButtonRow, .label = {"Genera", "Make"}, .handler = [this] { Genera(0); },
       .group = "GbFile"},
  });
  StileEtichette();
}

void TfrmGenRelazione::StileEtichette() {
  // The section titles, padded so that their underline spans the column.
  const auto titolo = [this](const char* nome, const char* colore) {
    auto* l = Control<QLabel>(nome);
    l->setText(l->text() + QString(40, QChar(0xA0)));
    l->setStyleSheet(QStringLiteral("font-weight: bold; text-decoration: underline; color: %1;").arg(colore));
  };
  titolo("Label2", "green");
  titolo("Label3", "maroon");
  auto* nota = Control<QLabel>("Label6");
  nota->setWordWrap(true);
  nota->setStyleSheet(QStringLiteral("color: red;"));
  for (const char* grassetto : {"btOpzVerifiche", "btGeneraSintesi"}) {
    QFont f = Button(grassetto)->font();
    f.setBold(true);
    Button(grassetto)->setFont(f);
  }
  // The two generation buttons close the dialog; there is nothing to accept.
  Button("btAccetta")->hide();
  // The default role has to move as well, so that Enter starts the full report and not a hidden
  // button.
  Button("btAccetta")->setDefault(false);
  Button("btBenera")->setDefault(true);
}

// The settings as the dialog opens on them (its step list matched to the
// stored steps) are what an edit is told from: opening alone marks nothing.
void TfrmGenRelazione::Esegui(QWidget* owner) {
  // Taken before the constructor can touch the settings. If the flag list is empty and 6 steps are
  // stored, prima holds the empty list and aperto six ones: generating without an edit sends no
  // message, and cancelling brings the empty list back.
  TKeptRecords prima;
  prima.Keep(Relazione);
  TKeptRecords aperto;
  const int result = RunModalDialog([&] {
    auto* dialogo = new TfrmGenRelazione(owner);
    // Must come after the constructor and inside the factory, since RunModalDialog returns only
    // when the form has closed.
    aperto.Keep(Relazione);
    return dialogo;
  });
  // A cancel also undoes what was accepted in the option dialogs, since prima covers Relazione as
  // a whole. The language is a field of the form, so changing it alone marks nothing.
  if (result == mrCancel)
    prima.Restore();
  else if (aperto.Changed())
    SendChanged(MSG_DATACNG);
}

void TfrmGenRelazione::Genera(int modo) {
  // The file name used below is read from Relazione, so text still being typed has to be stored
  // there first. Each early return in this method leaves the form open with the edits in place.
  if (!CommitAll()) return;
  // An empty name would write a hidden ".rtf".
  if (NomeRelazione(Relazione.NomeFile).empty()) {
    MsgBox(Text({"Scrivere il nome del file della relazione.", "Type the report's file name."}), MB_OK | MB_ICONWARNING,
           kSigla);
    Edit("ZUEdit1")->setFocus();
    return;
  }
  const std::optional<std::string> percorso = PercorsoRelazione(Relazione.NomeFile);
  if (!percorso) {
    MsgBox(Text({"Salvare il progetto prima di generare la relazione.", "Save the project before writing the report."}),
           MB_OK | MB_ICONWARNING, kSigla);
    return;
  }
  // Declared outside the block, whose end destroys the writer, the wait cursor and the write
  // permission, in that order, before the message appears and the file is opened.
  bool scritta = false;
  {
    const ScritturaNelLavoro scrittura(*percorso);
    if (!scrittura.Consentita()) return;
    CursoreAttesa attesa;
    bool aperta = false;
    // The constructor reports through aperta whether the file could be opened, so aperta is tested
    // before the writer is used. A lingua_ of 1 asks for English text.
    RelazioneQOR relazione(aperta, *percorso, kSigla, lingua_ == 1, false);
    // Not opened: the writer has said why.
    if (aperta) scritta = relazione.GeneraRelazione(modo);
  }
  if (scritta) {
    // The summary's confirmation has always been Italian.
    const bool inglese = English() && modo == 0;
    // The wording follows the interface language, not the report's: an English report made from an
    // Italian interface is announced in Italian.
    MsgBox((inglese ? "Report created in file " : "Relazione generata nel file ") + *percorso, MB_OK, kSigla);
    ShellOpen(*percorso);
  }
  // Reached even when nothing was written. mrOk makes Esegui keep the settings and compare them
  // with the copy taken at opening.
  done(mrOk);
}

void TfrmGenRelazione::Button7Click() {
  ApriOpzioni([this] { return new TfrmOpzComb(this); });
}

void TfrmGenRelazione::btOpzVerificheClick() {
  ApriOpzioni([this] { return new TfrmOpzRelVerifiche(this); });
}

void TfrmGenRelazione::btDisegniClick() {
  // Owned by the application, as the other two are by this dialog.
  ApriOpzioni([] { return new TfrmDisegniRelazione(nullptr); });
}

