/*
 * Builds the widgets shared by the option dialogs: tables of numeric edits with headings, colour
 * samples, and pairs of arrows that step a value. All of them work directly on variables the
 * caller passes by pointer, so those variables must outlive the widgets; undoing a cancelled
 * dialog is left to the caller. After a variable is changed from outside, RicaricaEdit makes the
 * edits show it again.
 */
#include "dialogs/lists/TabellaOpzioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "controls/Panelcolor.h"
#include "controls/Zu_commit.h"
#include "controls/Zuedit.h"
#include "platform/Services.h"

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// A clickable colour sample. A left click opens the platform's colour chooser, and the choice goes
// into the caller's variable at once; leaving the chooser without a choice changes nothing.
class Swatch : public TPanelColor {
 public:
  Swatch(QWidget* parent, TColor* colore) : TPanelColor(parent), colore_(colore) {
    setMinimumSize(48, 20);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    SetColor(*colore_);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<TColor> scelto = Platform().ChooseColor(*colore_);
    if (!scelto) return;
    *colore_ = *scelto;
    SetColor(*colore_);
  }

 private:
  TColor* colore_;
};

// Common body of the two Frecce overloads. The edit is passed as a function and looked up at each
// click, so the arrows can be built before the edit exists, and a null answer simply skips the
// redisplay.
template <class T>
QWidget* Coppia(QWidget* parent, const std::string& name, T* valore, T passo, T min, T max,
                std::function<TZUEdit*()> edit) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto freccia = [&](const char* verso, Qt::ArrowType tipo, T delta) {
    auto* b = new QToolButton(box);
    b->setObjectName(Qs(verso + name));
    b->setArrowType(tipo);
    // Everything is captured by value because the clicks come after this function has returned.
    // With box as context, the connection ends when the box is destroyed.
    QObject::connect(b, &QToolButton::clicked, box, [box, valore, delta, min, max, edit] {
      // The arrow takes no focus: what the window holds typed goes first.
      if (!CommitPending(box->window())) return;
      // A value typed beyond the arrows' range stays: an arrow never moves
      // it against its own direction.
      const T nuovo = std::clamp<T>(*valore + delta, min, max);
      // With a maximum of 10 and a typed 12, Up by 1 clamps 13 to 10, which is lower, so 12 stays;
      // Down clamps 11 to 10 and is accepted.
      if (delta > 0 ? nuovo <= *valore : nuovo >= *valore) return;
      *valore = nuovo;
      if (TZUEdit* e = edit()) e->Aggiorna();
    });
    row->addWidget(b);
  };
  freccia("Su", Qt::UpArrow, passo);
  freccia("Giu", Qt::DownArrow, -passo);
  row->addStretch(1);
  return box;
}

}  // namespace

QWidget* TabellaEdit(QWidget* parent, const std::vector<std::string>& teste, const std::vector<std::string>& righe,
                     const std::vector<std::vector<CellaTabella>>& celle, const std::string& testaRighe) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  // Captions take column 0 and headings row 0 only when they are given, so a table without them
  // starts its cells at the corner.
  const int primaColonna = righe.empty() ? 0 : 1;
  const int primaRiga = teste.empty() && testaRighe.empty() ? 0 : 1;
  if (!testaRighe.empty()) {
    auto* head = new QLabel(Qs(testaRighe), box);
    // Labels are named after a cell, this one after the table's first and each caption after the
    // first of its row, which lets a dialog find them by name.
    if (!celle.empty() && !celle[0].empty()) head->setObjectName(Qs("lblTesta" + celle[0][0].name));
    head->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(head, 0, 0);
  }
  for (std::size_t c = 0; c < teste.size(); ++c) {
    auto* head = new QLabel(Qs(teste[c]), box);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, int(c) + primaColonna);
  }
  for (std::size_t r = 0; r < celle.size(); ++r) {
    // There may be fewer captions than rows of cells; the rows beyond them go without.
    if (r < righe.size()) {
      auto* caption = new QLabel(Qs(righe[r]), box);
      if (!celle[r].empty()) caption->setObjectName(Qs("lbl" + celle[r][0].name));
      grid->addWidget(caption, int(r) + primaRiga, 0);
    }
    for (std::size_t c = 0; c < celle[r].size(); ++c) {
      const CellaTabella& cella = celle[r][c];
      auto* edit = new TZUEdit(box);
      edit->setObjectName(Qs(cella.name));
      edit->SetVuni(UDIM);
      edit->Setndec(cella.decimals);
      edit->SetVmin(cella.min);
      edit->SetVmax(cella.max);
      // Wide enough for a typical number in the current font, with a little room for the frame.
      edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("99999.99")) + 12);
      edit->SetVar(cella.var, nullptr, nullptr, 1);
      grid->addWidget(edit, int(r) + primaRiga, int(c) + primaColonna);
    }
  }
  return box;
}

void RicaricaEdit(QWidget* finestra) {
  // The search goes through all levels of children, so edits inside nested tables are reached as
  // well.
  for (TZUEdit* edit : finestra->findChildren<TZUEdit*>()) edit->Aggiorna();
}

QWidget* Campione(QWidget* parent, const std::string& testo, const std::string& name, TColor* colore) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(Qs(testo), box));
  auto* swatch = new Swatch(box, colore);
  swatch->setObjectName(Qs(name));
  row->addWidget(swatch);
  row->addStretch(1);
  return box;
}

QWidget* Frecce(QWidget* parent, const std::string& name, double* valore, double passo, double min, double max,
                std::function<TZUEdit*()> edit) {
  return Coppia<double>(parent, name, valore, passo, min, max, std::move(edit));
}

QWidget* Frecce(QWidget* parent, const std::string& name, std::int32_t* valore, int passo, int min, int max,
                std::function<TZUEdit*()> edit) {
  // The explicit type turns the int step and limits into the variable's own type.
  return Coppia<std::int32_t>(parent, name, valore, passo, min, max, std::move(edit));
}
