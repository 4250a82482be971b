/*
 * Lets the user pick a soil's fill pattern and colour, writing each pick straight through the
 * caller's two pointers. Dipingi then redraws the swatches from those values, while done() puts
 * back the opening ones on cancel. Both pointers are read in the constructor and must stay valid
 * until the dialog has closed.
 */
#include "dialogs/input/U_frmcoloreterreno.h"

#include <QGridLayout>
#include <QWidget>

#include "dialogs/input/CampioneTerreno.h"
#include "platform/Services.h"

namespace {

constexpr int kStili = 8;

QString NomeCampione(int tag) { return QStringLiteral("Shape%1").arg(tag + 1); }

}  // namespace

TfrmColoreTerreno::TfrmColoreTerreno(QWidget* owner, std::uint8_t* stile, std::int32_t* colore)
    : TZUForm(owner, {.name = "frmColoreTerreno",
                      .caption = {"Fillatura terreno"},
                      .flags = Qt::Tool,
                      .italianOnly = true}),
      stile_(stile),
      colore_(colore),
      stileIniziale_(*stile),
      coloreIniziale_(*colore) {
  Build({
      {.name = "PanelFill", .kind = kCustomRow,
       .make = [this](QWidget* parent) {
         auto* pannello = new QWidget(parent);
         auto* griglia = new QGridLayout(pannello);
         for (int tag = 0; tag < kStili; ++tag) {
           auto* campione = new TCampioneTerreno(pannello);
           campione->setObjectName(NomeCampione(tag));
           campione->setFixedSize(48, 32);
           campione->OnClick = [this, tag] {
             *stile_ = std::uint8_t(tag);
             Dipingi();
           };
           // Four swatches to a row: tag 5 goes to row 1, column 1.
           griglia->addWidget(campione, tag / 4, tag % 4);
         }
         return pannello;
       }},
      {.name = "Button3", .kind = kButtonRow, .label = {"Colore>>"}, .handler = [this] { ScegliColore(); }},
  });
  Dipingi();
}

void TfrmColoreTerreno::Dipingi() {
  // The swatches are found again by object name, so NomeCampione must serve both here and where
  // they are built. Only the one whose tag equals the stored pattern is passed red.
  for (int tag = 0; tag < kStili; ++tag)
    if (auto* campione = findChild<TCampioneTerreno*>(NomeCampione(tag)))
      campione->Imposta(*colore_, tag, tag == *stile_ ? clRed : clBlack);
}

void TfrmColoreTerreno::done(int result) {
  // The values go back before the base class ends the dialog, so the caller finds them restored.
  if (ModalResultOf(result) == mrCancel) {
    *stile_ = stileIniziale_;
    *colore_ = coloreIniziale_;
  }
  TZUForm::done(result);
}

void TfrmColoreTerreno::ScegliColore() {
  if (const std::optional<TColor> scelto = Platform().ChooseColor(*colore_)) {
    *colore_ = *scelto;
    Dipingi();
  }
}
