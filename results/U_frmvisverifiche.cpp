/*
 * Builds a panel of thirteen labels and lets a drawing write into them by tag through the
 * LetturaVerifiche interface. The constructor lays out and empties the labels, hooks the unit
 * switch, and last registers the window in frmVisVerifiche. The text lives only in the labels, so
 * after a unit switch it can be remade only through the Rileggi callback.
 */
#include "results/U_frmvisverifiche.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

#include "controls/Zu_segueunita.h"
#include "model/Tipologia.h"

TSingleWindow<TfrmVisVerifiche> frmVisVerifiche;

namespace {

constexpr int kSinistra = 10;
constexpr int kAltezzaRiga = 19;
constexpr int kAlti[13] = {7, 26, 45, 65, 84, 103, 122, 141, 161, 180, 199, 219, 240};
// Lines the drawing writes: tags 0 to 11.
constexpr int kRigheScritte = 12;

FormSpec Spec() {
  return {.name = "frmVisVerifiche",
          .caption = {"Verifiche Sezioni", "Reinforcement verification"},
          .kind = kDataWindow,
          .size = QSize(179, 262),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint};
}

// Every state other than 1 and 2 is black, including the 0 that Pulisci uses.
QColor Colore(int stato) {
  switch (stato) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(0, 0, 255);
    default: return QColor(0, 0, 0);
  }
}

void Colora(QLabel* etichetta, const QColor& colore) {
  QPalette p = etichetta->palette();
  p.setColor(QPalette::WindowText, colore);
  etichetta->setPalette(p);
}

}  // namespace

TfrmVisVerifiche::TfrmVisVerifiche(QWidget* owner) : TZUForm(owner, Spec()) {
  setProperty("Tag", 2);
  Build({{.name = "Panel1", .kind = kCustomRow, .make = [this](QWidget* parent) {
            auto* panel = new QFrame(parent);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setMinimumSize(179, 262);
            // A child frame does not paint its Window colour unless it fills its own background.
            panel->setAutoFillBackground(true);
            QPalette p = panel->palette();
            p.setColor(QPalette::Window, QColor(204, 255, 204));
            panel->setPalette(p);
            for (int i = 0; i < 13; ++i) {
              auto* l = new QLabel(panel);
              l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
              // Tags count from 0 but object names from 1: Label1 has tag 0.
              l->setProperty("Tag", i);
              // The margin comes off both sides: 179 - 2 * 10 = 159 wide.
              l->setGeometry(kSinistra, kAlti[i], 179 - 2 * kSinistra, kAltezzaRiga);
              etichette[std::size_t(i)] = l;
            }
            return panel;
          }}});
  Panel1 = Control<QFrame>("Panel1");
  layout()->setContentsMargins(0, 0, 0, 0);
  move(415, 227);
  if (Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI)
    Panel1->setToolTip(QString::fromUtf8(Text({"Sollecitazioni sul singolo palo", "Stress single pile"}).c_str()));
  Pulisci();
  // Rileggi is tested at each switch, so it may be set after construction.
  SegueUnita(this, [this] {
    if (Rileggi) Rileggi();
  });
  frmVisVerifiche.Set(this);
}

// The other lines need no colour reset, because SetValore sets the colour with every text.
void TfrmVisVerifiche::Pulisci() {
  for (QLabel* l : etichette) l->clear();
  for (int i = 2; i <= 5; ++i) Colora(etichette[std::size_t(i)], Colore(0));
}

void TfrmVisVerifiche::SetValore(int tag, const std::string& testo, int stato) {
  for (int i = 0; i < kRigheScritte; ++i) {
    QLabel* l = etichette[std::size_t(i)];
    if (l->property("Tag").toInt() != tag) continue;
    Colora(l, Colore(stato));
    l->setText(QString::fromUtf8(testo.c_str()));
  }
}

void TfrmVisVerifiche::SetTitolo(const std::string& titolo) { setWindowTitle(QString::fromUtf8(titolo.c_str())); }
