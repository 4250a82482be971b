/*
 * Builds the about box and translates date-versions into published release labels through a sorted
 * table. The constructor draws the picture, stacks the text lines and links under it and only then
 * puts an event filter on the labels, so clicks come back to the dialog's eventFilter, which
 * compares the label pointers and opens the site, the mail or the release page, or shows the
 * version numbers. Texts follow the global Lingua as it stands when the box is built; the
 * project's version is read only when the version line is clicked.
 */
#include "app/About.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>

#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Zu_files.h"

namespace {

// The version is a date written as a decimal number, so comparing integers compares dates:
// 20191231 is less than 20200101.
struct Release {
  std::int32_t versione;
  const char* etichetta;
};

// Every date-version the program was released with, in order; labels as
// they were published (the older ones without a blank before the letter).
constexpr Release kRelease[] = {
    {20140828, "12.01a"},  {20150107, "12.01a"},  {20150109, "12.01a"},  {20150119, "12.01a"},
    {20150205, "12.01a"},  {20150210, "12.01a"},  {20150212, "12.01a"},  {20150512, "12.01a"},
    {20150525, "12.01b"},  {20160114, "12.01c"},  {20160629, "12.01d"},  {20170321, "12.10a"},
    {20170330, "12.10a"},  {20170411, "12.10a"},  {20170421, "12.10a"},  {20170427, "12.10a"},
    {20170628, "12.10a"},  {20171016, "12.10a"},  {20171211, "12.10b"},  {20180201, "12.10b"},
    {20180302, "14.01a"},  {20180308, "14.01a"},  {20180309, "14.01a"},  {20180310, "14.01a"},
    {20180322, "14.01a"},  {20180327, "14.01a"},  {20180330, "14.01a"},  {20180404, "14.01a"},
    {20180405, "14.01a"},  {20180410, "14.01a"},  {20180417, "14.01a"},  {20180423, "14.01b"},
    {20180507, "14.01c"},  {20180524, "14.01c"},  {20180612, "14.01c"},  {20180713, "14.01c"},
    {20180807, "14.01c"},  {20181022, "14.01c"},  {20190214, "14.01d"},  {20190228, "14.01 D"},
    {20190307, "14.01 D"}, {20190323, "14.01 E"}, {20190522, "14.01 E"}, {20190527, "14.01 E"},
    {20190530, "14.01 E"}, {20190725, "14.02 A"}, {20190924, "14.02 A"}, {20190930, "14.02 A"},
    {20191001, "14.02 A"}, {20191014, "14.02 A"}, {20191030, "14.02 A"}, {20191105, "14.02 A"},
    {20200403, "14.02 A"}, {20200511, "14.02 B"}, {20200612, "14.02 B"}, {20200623, "14.02 B"},
    {20200709, "14.02 B"}, {20200720, "14.02 B"}, {20200727, "14.02 C"}, {20200908, "14.02 C"},
    {20200928, "16.01 A"}, {20201005, "16.01 A"}, {20201023, "16.01 A"}, {20210202, "16.01 A"},
    {20210209, "16.01 A"}, {20210315, "16.01 A"}, {20210409, "16.01 A"}, {20210511, "16.01 A"},
    {20210708, "16.01 B"}, {20211213, "16.01 B"}, {20211228, "16.01 B"}, {20220324, "16.01 B"},
    {20220511, "16.02 A"}, {20220616, "16.02 A"}, {20220623, "16.02 A"}, {20221013, "16.02 B"},
    {20221110, "16.02 B"}, {20221124, "16.02 B"}, {20230118, "16.02 B"}, {20230223, "16.02 C"},
    {20230306, "16.02 C"}, {20230704, "16.02 C"}, {20230802, "16.02 C"}, {20230928, "16.02 C"},
};

// The width of the picture is also the fixed width of the dialog; with no side margins in the
// layout the picture reaches both edges.
constexpr int kLarghezza = 479;
constexpr int kAltezza = 282;

// Our splash: a retaining wall holding the ground back over an excavation.
QPixmap Immagine() {
  // A new pixmap has undefined content; the gradient fill below covers all of it before anything
  // else is drawn.
  QPixmap pixmap(kLarghezza, kAltezza);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, kAltezza);
  cielo.setColorAt(0, QColor(150, 255, 180));
  cielo.setColorAt(1, Qt::white);
  p.fillRect(pixmap.rect(), cielo);
  // Without a pen the ground polygons get no outline; the anchor line and the texts need a pen
  // again, which is set before each of them.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 130, 80));
  p.drawPolygon(QPolygon({{250, 120}, {kLarghezza, 100}, {kLarghezza, kAltezza}, {250, kAltezza}}));
  p.drawRect(0, 220, 250, kAltezza - 220);
  p.setBrush(QColor(130, 130, 140));
  p.drawRect(240, 110, 14, 150);
  p.setPen(QPen(QColor(70, 90, 120), 3));
  p.drawLine(254, 150, 360, 195);
  p.setPen(QColor(30, 60, 40));
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 36, QFont::Bold));
  p.drawText(QRect(20, 20, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QOR"));
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  p.drawText(QRect(22, 78, 320, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmo"));
  return pixmap;
}

// A plain label that only looks like a link: it has no click signal, so the caller must put the
// dialog's event filter on it.
QLabel* Collegamento(QWidget* parent, const char* nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(QString::fromLatin1(nome));
  l->setCursor(Qt::PointingHandCursor);
  l->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline"));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QLabel* Riga(QWidget* parent, const char* nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(QString::fromLatin1(nome));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

// Finds the first release not older than the given version by binary search, then accepts it only
// on an exact match. 20230802 gives "16.02 C", while 20230801 lands on the same row, differs and
// gives an empty string. The end test must come first, since a version newer than the last row has
// no element to read. New rows have to keep the ascending order, or the search can miss entries.
std::string EtichettaRelease(std::int32_t versione) {
  const auto it = std::lower_bound(std::begin(kRelease), std::end(kRelease), versione,
                                   [](const Release& r, std::int32_t v) { return r.versione < v; });
  return it != std::end(kRelease) && it->versione == versione ? it->etichetta : "";
}

std::string EtichettaRelease() { return EtichettaRelease(TESTATA_DATI::kVersioneCorrente); }

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("Informazioni"));
  setAutoFillBackground(true);
  // Qt derives the remaining colours of the palette from this one.
  setPalette(QPalette(Qt::white));
  // Zero stands for Italian; every other value selects the English texts.
  const bool inglese = Lingua != 0;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 12);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(Immagine());
  layout->addWidget(Image1);
  Label2 = Riga(this, "Label2", QStringLiteral("QOR") + QStringLiteral(" 16.0"));
  // The font is changed on a copy and set back, so the other labels keep the normal size.
  QFont grande = Label2->font();
  grande.setPointSize(grande.pointSize() + 6);
  grande.setBold(true);
  Label2->setFont(grande);
  Label3 = Riga(this, "Label3",
                inglese ? QStringLiteral("Embedded retaining walls: analysis results, section checks and report")
                        : QStringLiteral("Paratie: risultati dell'analisi, verifiche delle sezioni e relazione"));
  Label14 = Riga(this, "Label14", inglese ? QStringLiteral("Software for structural and geotechnical engineers")
                                          : QStringLiteral("Software per ingegneri strutturisti e geotecnici"));
  // The pointer size gives the word size of the build: 8 bytes times 8 is "[64 bit]". A program
  // version absent from the table would leave the label part empty.
  const std::string versione =
      "vers. " + EtichettaRelease() + "  [" + std::to_string(sizeof(void*) * 8) + " bit]";
  Label9 = Riga(this, "Label9", QString::fromStdString(versione));
  Label9->setCursor(Qt::PointingHandCursor);
  Label5 = Collegamento(this, "Label5", QString::fromLatin1(kSitoWeb));
  Label6 = Collegamento(this, "Label6", QString::fromLatin1(kPostaVelmo));
  Label4 = Collegamento(this, "Label4", QStringLiteral("Controlla aggiornamenti"));
  // The list sets the order from top to bottom. The loop comes after every label is assigned, so
  // the filter compares against valid pointers; the picture is not in it and does not react to
  // clicks.
  for (QLabel* l : {Label2, Label3, Label14, Label9, Label5, Label6, Label4}) {
    layout->addWidget(l);
    l->installEventFilter(this);
  }
  Button1 = new QPushButton(inglese ? QStringLiteral("Close") : QStringLiteral("&Chiudi"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  // Closes the dialog with result 1, the value of QDialog::Accepted.
  connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
  // The stretches on both sides keep the button centred; the outer layout takes ownership of this
  // row when it is added.
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(Button1);
  riga->addStretch(1);
  layout->addLayout(riga);
  setFixedWidth(kLarghezza);
}

// Shows the raw date numbers instead of the label, so two releases that share a label, such as
// 20230704 and 20230802, can still be told apart.
void TfrmAbout::Label9Click() {
  MsgOk("release file: " + std::to_string(TestataDati.versione) +
            " * release software: " + std::to_string(TESTATA_DATI::kVersioneCorrente),
        "");
}

// Reacts when the left button is released over a label. The type is tested before the cast,
// because only then is the event known to be a mouse event. A handled click still goes to the base
// class, so the label receives its event as usual.
bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease ||
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
    return QDialog::eventFilter(watched, event);
  if (watched == Label9) Label9Click();
  if (watched == Label5) ShellOpen(kSitoWeb);
  if (watched == Label6) ShellMail(kPostaVelmo);
  if (watched == Label4) ShellOpen(kPaginaRelease);
  return QDialog::eventFilter(watched, event);
}
