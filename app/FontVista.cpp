/*
 * Lets the user change the fonts of one font-table row. Each of the four buttons calls ScegliFont
 * with its own slot; that runs the platform's font dialog and writes an accepted font and colour
 * straight into the caller's row. No copy is kept here for undoing, and the double click only
 * raises a flag for the caller.
 */
#include "app/FontVista.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <optional>

#include "model/Dati2.h"
#include "model/LogFont.h"
#include "platform/Services.h"

namespace {

// The slots of a font-table row.
enum : int { FONT_TESTO = 0, FONT_TESTO_DIAGRAMMI = 1, FONT_QUOTE = 2, FONT_QUOTE_DIAGRAMMI = 3 };

FormSpec Spec() {
  return {.name = "frmFont", .caption = {"Impostazione Font"}, .groups = {{"GroupBox1", {" Diagrammi "}}},
          .italianOnly = true};
}

}  // namespace

TfrmFont::TfrmFont(QWidget* owner, std::int32_t* reset, int diagrammi, FONT_DISEGNO* riga)
    : TZUForm(owner, Spec()), reset_(reset), riga_(riga) {
  const bool attivi = diagrammi != 0;
  Build({
      {.name = "Panel1", .kind = kCustomRow, .make = [this](QWidget* parent) {
         panel1_ = new QFrame(parent);
         panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
         auto* box = new QHBoxLayout(panel1_);
         for (auto [nome, k] : {std::pair{"btquote", FONT_QUOTE}, std::pair{"bttesto", FONT_TESTO}}) {
           auto* b = new QPushButton(k == FONT_QUOTE ? QStringLiteral("Quotature") : QStringLiteral("Testo"), panel1_);
           b->setObjectName(QString::fromLatin1(nome));
           b->setAutoDefault(false);
           // The slot is copied into the handler: the loop variable is gone by the time of a
           // click.
           connect(b, &QPushButton::clicked, this, [this, k = k] { ScegliFont(k); });
           box->addWidget(b);
         }
         panel1_->installEventFilter(this);
         return panel1_;
       }},
      {.name = "btqd", .kind = kButtonRow, .label = {"Quotature"},
       .handler = [this] { ScegliFont(FONT_QUOTE_DIAGRAMMI); }, .enabled = [attivi] { return attivi; },
       .group = "GroupBox1"},
      {.name = "bttd", .kind = kButtonRow, .label = {"Testo"}, .handler = [this] { ScegliFont(FONT_TESTO_DIAGRAMMI); },
       .enabled = [attivi] { return attivi; }, .group = "GroupBox1"},
  });
  Control<QWidget>("GroupBox1")->setEnabled(attivi);
  setFixedSize(sizeHint());
}

void TfrmFont::ScegliFont(int k) {
  // With no row, or a slot outside it, the dialog does not open.
  if (!riga_ || k < 0 || k >= int(riga_->font.size())) return;
  LOGFONTA& record = riga_->font[std::size_t(k)];
  TColor& colore = riga_->colore[std::size_t(k)];
  // Height 0 marks a slot with no font yet: the dialog then starts from a default TFont, but still
  // in the slot's own colour.
  TFont iniziale = record.lfHeight == 0 ? TFont() : FontDaLogFont(record, colore);
  iniziale.color = colore;
  const std::optional<TFont> scelto = Platform().ChooseFont(iniziale);
  if (!scelto) return;
  record = LogFontDaDialogo(*scelto);
  // The stored font is always horizontal, whatever angle the old record had.
  record.lfEscapement = 0;
  colore = scelto->color;
}

void TfrmFont::Panel1DblClick() {
  if (reset_) *reset_ = 1;
}

// A double click on the panel itself: its buttons take their own clicks.
bool TfrmFont::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed, then passed on to the base class.
  if (watched == panel1_ && event->type() == QEvent::MouseButtonDblClick) Panel1DblClick();
  return TZUForm::eventFilter(watched, event);
}
