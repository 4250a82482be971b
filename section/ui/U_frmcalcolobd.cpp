/*
 * Presents the Bustamante-Doix data of one soil and runs its calculation on demand. Most rows are
 * bound straight to the soil's fields, but the soil class goes through indice_, which the handlers
 * and the closing step turn back into a class. Each handler stores the class, lets the model work
 * on the soil, then reloads the fields the model may have changed.
 */
#include "section/ui/U_frmcalcolobd.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_lingua.h"
#include "model/Terreno.h"
#include "platform/Tsymbol.h"
#include "section/Calcolobd.h"

namespace {

constexpr const char* kEditFs[] = {"ZUEdit8", "ZUEdit7", "ZUEdit9"};  // characteristic, minimum, mean

// The leading "---" shifts the classes by one: class 0 is item 1, and item 0 stands for class -1.
ItemTexts NomiTerreni() {
  ItemTexts nomi{{"---"}, {"---"}};
  for (int i = 0; i < NUMERO_TERRENI_BD; ++i) {
    nomi.it.push_back(GetNomeTerrenoBD(i, 0));
    nomi.en.push_back(GetNomeTerrenoBD(i, 1));
  }
  return nomi;
}

}  // namespace

// The soil is dereferenced at once and its address kept, so it must be non-null and outlive the
// form. Class 3 opens on item 4; a class that GetTipoTerrenoBD does not find opens on "---", and
// closing then stores -1.
TfrmCalcoloBD::TfrmCalcoloBD(QWidget* owner, TERRENOBASE* terreno)
    : TZUForm(owner, {.name = "frmCalcoloBD",
                      .caption = {"Metodo di Bustamante e Doix", "Bustamante-Doix method"},
                      .groups = {{"GroupBox1", {" Tipo di terreno ", " Soil type "}},
                                 {"GbValori", {}}}}),
      terreno_(terreno),
      indice_(GetTipoTerrenoBD(terreno->tipoTerrenoBD) ? terreno->tipoTerrenoBD + 1 : 0) {
  const auto pressione = [&](const char* nome, const char* etichetta, double* var, int colonna, int decimali) {
    return FormRow{.name = nome, .label = {etichetta, etichetta}, .var = var, .unit = PRESS1, .decimals = decimali,
                   .max = 999999, .group = "GbValori", .column = colonna};
  };
  const auto intestazione = [](const char* nome, Texts testo, int colonna) {
    return FormRow{.name = nome, .kind = kLabelRow, .label = std::move(testo), .group = "GbValori", .column = colonna};
  };
  TERRENOBASE& t = *terreno_;
  Build({
      {.name = "ZUCombo1", .kind = kComboRow, .var = &indice_, .items = NomiTerreni(),
       .handler = [this] { ZUCombo1Change(); }, .group = "GroupBox1"},
      {.name = "RadioG1", .kind = kRadioRow, .label = {" Tipo di iniezione ", " Injection type "},
       .var = &t.tipoIniezione,
       .items = {{"IRS (Iniezione Ripetuta Selettiva)", "IGU (Iniezione Globale Unica)"}, {"IRS", "IGU"}},
       .columns = 2},
      {.name = "ZUEdit5", .label = {SymbolText("a"), SymbolText("a")}, .var = &t.bdCar[0], .unit = UDIM},
      intestazione("Label1", {"Caratteristici", "Characteristic"}, 0),
      pressione("ZUEdit1", "Plim", &t.plim[0], 0, 2),
      pressione("ZUEdit8", "fs", &t.fs[0], 0, 3),
      intestazione("Label2", {"Minimi", "Minimum"}, 1),
      pressione("ZUEdit2", "", &t.plim[1], 1, 2),
      pressione("ZUEdit7", "", &t.fs[1], 1, 3),
      intestazione("Label3", {"Medi", "Average"}, 2),
      pressione("ZUEdit3", "", &t.plim[2], 2, 2),
      pressione("ZUEdit9", "", &t.fs[2], 2, 3),
      {.name = "btCalcola", .kind = kButtonRow, .label = {"Calcola fs", "Calculation fs"},
       .handler = [this] { BtCalcolaClick(); }},
  });
  // Attached after the build: opening the calculator must not clear the
  // soil's fs as choosing another grouting method does.
  Radio("RadioG1")->OnClick = [this](QObject*) { ZUCombo1Change(); };
  // The fs values are results, so they can be neither typed over nor reached by focus.
  for (const char* nome : kEditFs) {
    Edit(nome)->setReadOnly(true);
    Edit(nome)->setFocusPolicy(Qt::NoFocus);
  }
  // Edits are already in the soil, so there is nothing to accept or cancel.
  Button("btAccetta")->setText(QString::fromStdString(Text({"Chiudi", "Close"})));
  Button("btAnnulla")->hide();
  // The size must be settled first, because the centring below uses rect().
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TfrmCalcoloBD::RicaricaValori() {
  Edit("ZUEdit5")->Aggiorna();
  for (const char* nome : kEditFs) Edit(nome)->Aggiorna();
}

void TfrmCalcoloBD::ZUCombo1Change() {
  // The class goes in first: ImpostaTipoBD receives only the soil and cannot see the combo's
  // index.
  terreno_->tipoTerrenoBD = indice_ - 1;
  ImpostaTipoBD(*terreno_);
  RicaricaValori();
}

void TfrmCalcoloBD::BtCalcolaClick() {
  // The button takes no focus: a pressure still being typed counts.
  if (!CommitAll()) return;
  terreno_->tipoTerrenoBD = indice_ - 1;
  CalcolaFsTerreno(*terreno_);
  RicaricaValori();
}

// The combo writes only indice_, so the class is stored once more however the form closes.
void TfrmCalcoloBD::FormClose() { terreno_->tipoTerrenoBD = indice_ - 1; }
