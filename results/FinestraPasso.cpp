/*
 * Drives the step index of a result window from its buttons, its counter, the graphics window or a
 * unit switch. Each change of the shown step ends in MostraPasso, which sets Passo, lets the
 * derived window refresh through Aggiorna and then rewrites the counter. Scorri decides by modo_
 * whether the window moves itself, asks the graphics window, or does both.
 */
#include "results/FinestraPasso.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/Zu_segueunita.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "results/AgganciRisultati.h"
#include "results/RisultatiComuni.h"

namespace {

// Gives null both when there is no graphics window and when it is not open, so callers need a
// single test.
PassoGrafica* GraficaAperta() {
  PassoGrafica* g = GetPassoGrafica();
  return g && g->Aperta() ? g : nullptr;
}

}  // namespace

TFinestraPasso::TFinestraPasso(QWidget* owner, FormSpec form, ModoPasso modo)
    : TZUForm(owner, std::move(form)), modo_(modo) {
  // Every value is formatted in the display units: a switch shows them again.
  SegueUnita(this, [this] { MostraPasso(-1); });
}

void TFinestraPasso::CostruisciCorpo(const std::function<void(QWidget*, QVBoxLayout*)>& riempi,
                                     bool contatoreAttivo) {
  // The first maker holds `riempi` and the local captures by reference, so it must run before this
  // method returns; the bar's maker copies its flag.
  Build({{.name = "Corpo",
          .kind = kCustomRow,
          .make =
              [&](QWidget* parent) {
                auto* corpo = new QWidget(parent);
                auto* colonna = new QVBoxLayout(corpo);
                colonna->setContentsMargins(0, 0, 0, 0);
                riempi(corpo, colonna);
                return corpo;
              }},
         {.name = "Barra", .kind = kCustomRow, .make = [this, contatoreAttivo](QWidget* parent) {
            return CreaBarra(parent, contatoreAttivo);
          }}});
}

QWidget* TFinestraPasso::CreaBarra(QWidget* parent, bool contatoreAttivo) {
  auto* w = new QWidget(parent);
  barra = new QHBoxLayout(w);
  barra->setContentsMargins(4, 2, 4, 2);
  meno = new QPushButton(QStringLiteral("<"), w);
  meno->setObjectName(QStringLiteral("meno"));
  meno->setFixedWidth(32);
  Panel3 = new QPushButton(w);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFlat(true);
  QFont f = Panel3->font();
  f.setBold(true);
  Panel3->setFont(f);
  ColoraTesto(Panel3, kMarrone);
  piu = new QPushButton(QStringLiteral(">"), w);
  piu->setObjectName(QStringLiteral("piu"));
  piu->setFixedWidth(32);
  barra->addWidget(meno);
  barra->addWidget(Panel3, 1);
  barra->addWidget(piu);
  connect(meno, &QPushButton::clicked, this, [this] { menoClick(); });
  connect(piu, &QPushButton::clicked, this, [this] { piuClick(); });
  if (contatoreAttivo) {
    Panel3->setCursor(Qt::PointingHandCursor);
    connect(Panel3, &QPushButton::clicked, this, [this] { Panel3Click(); });
  }
  // The step count is read once, while the bar is built: with 0 or 1 stored steps the three
  // controls are hidden, yet a button added to the bar later still shows.
  const bool passi = NumeroPassi() > 1;
  meno->setVisible(passi);
  Panel3->setVisible(passi);
  piu->setVisible(passi);
  AltezzaPropria(w);
  return w;
}

void TFinestraPasso::AggiungiHelp(int contesto) {
  // Needs the bar: `barra` is null until CreaBarra has run.
  auto* b = new QPushButton(QStringLiteral("Help"), barra->parentWidget());
  b->setObjectName(QStringLiteral("Button1"));
  barra->addWidget(b);
  connect(b, &QPushButton::clicked, this, [contesto] { HelpContext(contesto); });
}

std::string TFinestraPasso::TestoContatore() const {
  return std::to_string(Passo + 1) + " / " + std::to_string(NumeroPassi());
}

void TFinestraPasso::MostraPasso(std::int32_t passo) {
  if (passo >= 0) Passo = passo;
  Aggiorna();
  // Panel3 is null until the bar exists, so a refresh before that skips the counter.
  if (Panel3) Panel3->setText(QString::fromStdString(TestoContatore()));
}

void TFinestraPasso::SetPasso(const std::int32_t* passo) { MostraPasso(passo ? *passo : -1); }

void TFinestraPasso::Scorri(int verso) {
  // In Autonoma `g` stays null even with the graphics window open, so neither call to it below is
  // reached.
  PassoGrafica* g = modo_ == ModoPasso::Autonoma ? nullptr : GraficaAperta();
  if (g && modo_ == ModoPasso::SegueGrafica) {
    verso < 0 ? g->Precedente() : g->Successivo();
    return;
  }
  verso < 0 ? PrevIndex(Passo, NumeroPassi()) : NextIndex(Passo, NumeroPassi());
  // No stored step: the index stays at the first.
  MostraPasso(std::max(Passo, 0));
  // Only PrimaSeStessa gets here with `g` set. Its own step is already shown, so a step pushed
  // back through SetPasso comes last and wins.
  if (g) verso < 0 ? g->Precedente() : g->Successivo();
}

void TFinestraPasso::menoClick() { Scorri(-1); }

void TFinestraPasso::piuClick() { Scorri(1); }

void TFinestraPasso::Panel3Click() {
  // Only SegueGrafica hands the choice over. PrimaSeStessa uses its own picker even while the
  // graphics window is open, and does not pass the chosen step on to it.
  if (PassoGrafica* g = modo_ == ModoPasso::SegueGrafica ? GraficaAperta() : nullptr) {
    g->Scegli();
    return;
  }
  // No answer means no refresh either: the shown step is left untouched.
  if (const std::optional<std::int32_t> k = ScegliPasso(Passo, NumeroPassi())) MostraPasso(*k);
}
