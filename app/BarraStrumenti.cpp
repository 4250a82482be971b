/*
 * Builds the main tool bar from one table and draws its icons with QPainter. The constructor walks
 * the table, creates a separator, a button or the panel for each row, and reports the commands
 * with their rules to the caller's list, which it uses to enable them. ImpostaSuggerimenti walks
 * the same table again and finds the buttons by object name, so names must be unique and agree in
 * both passes. The constructor has to run first, since the other methods use the button and panel
 * pointers it sets.
 */
#include "app/BarraStrumenti.h"

#include "app/Pitture.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <cmath>

namespace {

// The drawing functions use fixed coordinates within a square of this side, so a change here means
// redrawing the pictures.
constexpr int kLato = 28;

// The blank sheet with a folded corner, shared by the new-file and report icons, which draw over
// it.
void Foglio(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{6, 3}, {18, 3}, {23, 8}, {23, 25}, {6, 25}}));
  p.drawPolyline(QPolygon({{18, 3}, {18, 8}, {23, 8}}));
}

void Nuovo(QPainter& p) {
  Foglio(p);
  p.setPen(QPen(QColor(230, 160, 0), 2));
  p.drawLine(10, 14, 18, 14);
  p.drawLine(14, 10, 14, 18);
}

void Apri(QPainter& p) {
  p.setPen(QPen(QColor(150, 110, 0), 1));
  p.setBrush(QColor(250, 210, 90));
  p.drawPolygon(QPolygon({{3, 7}, {10, 7}, {12, 9}, {24, 9}, {24, 23}, {3, 23}}));
  p.setBrush(QColor(255, 230, 140));
  p.drawPolygon(QPolygon({{3, 23}, {7, 13}, {27, 13}, {24, 23}}));
}

void Disco(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(QColor(60, 100, 190));
  p.drawRect(4, 4, 20, 20);
  p.setBrush(Qt::white);
  p.drawRect(8, 4, 12, 8);
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(8, 16, 12, 8);
}

void Salva(QPainter& p) { Disco(p); }

// The disk of the save icon with a thick red stroke across its lower right corner.
void SalvaCome(QPainter& p) {
  Disco(p);
  p.setPen(QPen(QColor(200, 60, 40), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(16, 26, 26, 16);
}

void Righello(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(QColor(250, 220, 120));
  p.drawRect(2, 10, 24, 9);
  // The step of 3 flips the parity of x each time, so short and long marks alternate: x = 5 ends
  // at 14, x = 8 at 16, x = 11 at 14, and so on up to 23.
  for (int x = 5; x < 26; x += 3) p.drawLine(x, 10, x, x % 2 ? 14 : 16);
}

// A bound code book with a seal. The pictures use no fonts: loading one
// would cost the start of the program more than all the pictures.
void Norma(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(QColor(160, 40, 40));
  p.drawRect(6, 3, 16, 22);
  p.setPen(QPen(Qt::white, 1));
  for (int y : {7, 10}) p.drawLine(10, y, 18, y);
  p.setBrush(QColor(230, 190, 60));
  p.drawEllipse(QPoint(14, 18), 4, 4);
}

void Pali(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  for (int x : {5, 12, 19}) p.drawRect(x, 4, 5, 21);
}

void Geometria(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  p.drawRect(10, 3, 7, 22);
  p.setPen(QPen(QColor(200, 40, 40), 1));
  p.drawLine(4, 3, 4, 25);
  p.drawLine(2, 3, 6, 3);
  p.drawLine(2, 25, 6, 25);
}

void Materiali(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  p.drawRect(4, 4, 20, 20);
  p.setBrush(kAcciaio);
  // Two columns by two rows give the four bars in the corners of the section.
  for (int x : {8, 18})
    for (int y : {8, 18}) p.drawEllipse(QPoint(x, y), 2, 2);
}

void Terreno(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTerra);
  p.drawRect(2, 12, 24, 13);
  p.setPen(QPen(QColor(90, 60, 20), 1));
  for (int x = 0; x < 26; x += 5) p.drawLine(x + 2, 25, x + 8, 13);
  // The ground line comes last, so that it lies over the upper edge of the soil.
  p.setPen(QPen(QColor(60, 150, 60), 2));
  p.drawLine(2, 12, 26, 12);
}

void Stratigrafia(QPainter& p) {
  const QColor strati[] = {QColor(210, 180, 120), QColor(170, 130, 80), QColor(120, 100, 90)};
  // Three bands of 7 start at 4, 11 and 18 and end at 25, which fills exactly the 21 high frame
  // drawn afterwards.
  for (int i = 0; i < 3; ++i) p.fillRect(3, 4 + i * 7, 22, 7, strati[i]);
  p.setPen(QPen(kInchiostro, 1));
  // An empty brush keeps the frame from painting over the bands.
  p.setBrush(Qt::NoBrush);
  p.drawRect(3, 4, 22, 21);
}

void Falda(QPainter& p) {
  p.setPen(QPen(kAcqua, 2));
  for (int y : {9, 15, 21}) {
    QPainterPath onda;
    onda.moveTo(3, y);
    // Each curve has one control point above the line and one below, which gives a crest and then
    // a trough; the second starts where the first ends, at x = 15.
    onda.cubicTo(8, y - 4, 11, y + 4, 15, y);
    onda.cubicTo(19, y - 4, 22, y + 4, 26, y);
    p.drawPath(onda);
  }
}

void Combinazioni(QPainter& p) {
  p.setPen(QPen(QColor(20, 90, 160), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // Five points left open on the right form a capital sigma; the mitred joins keep its corners
  // sharp.
  p.drawPolyline(QPolygon({{21, 6}, {7, 6}, {15, 14}, {7, 22}, {21, 22}}));
}

void Cordoli(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  for (int x : {6, 13, 20}) p.drawRect(x, 11, 3, 14);
  p.setBrush(QColor(120, 120, 120));
  // The beam goes from 5 to 11, so it rests on the heads of the piles, which begin at 11.
  p.drawRect(3, 5, 22, 6);
}

void Tiranti(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  p.drawRect(3, 3, 5, 22);
  p.setPen(QPen(kAcciaio, 2));
  p.drawLine(8, 10, 25, 19);
  p.setBrush(kAcciaio);
  // The thick end sits on the bar: at x = 22 the line from (8, 10) to (25, 19) has come down to
  // about y = 17.
  p.drawEllipse(QPoint(22, 17), 3, 2);
}

void Vincoli(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(QColor(90, 160, 90));
  p.drawPolygon(QPolygon({{14, 6}, {23, 20}, {5, 20}}));
  p.drawLine(3, 23, 25, 23);
  // Short strokes slanting down to the left mark the ground line as fixed.
  for (int x = 5; x < 25; x += 4) p.drawLine(x, 23, x - 3, 26);
}

void Puntoni(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  p.drawRect(2, 4, 4, 20);
  p.drawRect(22, 4, 4, 20);
  p.setBrush(kAcciaio);
  p.drawRect(6, 12, 16, 4);
}

void Sisma(QPainter& p) {
  p.setPen(QPen(QColor(200, 50, 30), 2));
  p.drawPolyline(QPolygon({{2, 14}, {6, 14}, {8, 6}, {11, 22}, {14, 4}, {17, 24}, {20, 9}, {22, 14}, {26, 14}}));
}

void Armature(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo);
  p.drawEllipse(3, 3, 22, 22);
  p.setBrush(kAcciaio);
  // Eight bars at 45 degree steps on a circle of radius 7.5 around the centre (14, 14), inside the
  // concrete of radius 11. As y grows downwards, i = 2 gives the lowest bar, at (14, 21.5).
  for (int i = 0; i < 8; ++i) {
    const double a = i * 3.14159265 / 4;
    p.drawEllipse(QPointF(14 + 7.5 * std::cos(a), 14 + 7.5 * std::sin(a)), 1.8, 1.8);
  }
}

void OpzioniAnalisi(QPainter& p) {
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(QColor(130, 130, 150));
  QPolygonF ruota;
  // Sixteen points at 22.5 degree steps alternate between the radii 11.5 and 8, which makes a
  // wheel with eight pointed teeth: i = 0 is a tip at (25.5, 14), i = 1 a hollow.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159265 / 8;
    const double r = i % 2 ? 8.0 : 11.5;
    ruota << QPointF(14 + r * std::cos(a), 14 + r * std::sin(a));
  }
  p.drawPolygon(ruota);
  p.setBrush(Qt::white);
  p.drawEllipse(QPoint(14, 14), 3, 3);
}

void Analisi(QPainter& p) {
  p.setPen(QPen(QColor(20, 110, 20), 1));
  p.setBrush(QColor(60, 180, 60));
  p.drawPolygon(QPolygon({{7, 4}, {24, 14}, {7, 24}}));
}

void AzzeraAnalisi(QPainter& p) {
  p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(7, 7, 21, 21);
  p.drawLine(21, 7, 7, 21);
}

void Relazione(QPainter& p) {
  Foglio(p);
  p.setPen(QPen(QColor(90, 90, 160), 1));
  for (int y = 11; y < 24; y += 3) p.drawLine(9, y, 20, y);
}

// One row of the bar. A null name makes a separator, whose other fields are unused; a null picture
// makes a text button, or the panel when the command is Normativa. The captions are UTF-8, as in
// "Unità di misura", while the names are plain Latin-1.
struct Bottone {
  const char* nome;
  const char* it;
  const char* en;
  Comando comando;
  Regola regola;
  Pittura pittura;
};

// In order, the separators where the groups change.
const Bottone kBottoni[] = {
    {"btNuovo", "Nuovo", "New", Comando::Nuovo, Regola::Sempre, Nuovo},
    {"btApri", "Apri", "Open", Comando::Apri, Regola::Sempre, Apri},
    {"btSalva", "Salva", "Save", Comando::Salva, Regola::Sempre, Salva},
    {"btSalvaCome", "Salva con nome ...", "Save as ...", Comando::SalvaConNome, Regola::Sempre, SalvaCome},
    {nullptr},
    {"btUnitaMisura", "Unità di misura", "Units", Comando::UnitaMisura, Regola::Sempre, Righello},
    {"btNorm", "Normative", "Rules", Comando::Normativa, Regola::Sempre, Norma},
    {"PanelNorm", "Normativa", "Rule", Comando::Normativa, Regola::Sempre, nullptr},
    {nullptr},
    {"ToolButton4", "Tipologia", "Tipology", Comando::Tipologia, Regola::Sempre, Pali},
    {"btGeom", "Geometria", "Geometry", Comando::Geometria, Regola::Sempre, Geometria},
    {"btMat", "Materiali", "Materials", Comando::Materiali, Regola::Sempre, Materiali},
    {"btTerr", "Terreni", "Soil", Comando::Terreno, Regola::Sempre, Terreno},
    {"btStrat", "Stratigrafia", "Layers", Comando::Stratigrafia, Regola::Sempre, Stratigrafia},
    {"btFalda", "Falda", "Water level", Comando::Falda, Regola::Sempre, Falda},
    {"btComb", "Combinazioni", "Combinations", Comando::DefinizioneCombinazioni, Regola::Sempre, Combinazioni},
    {nullptr},
    {"btCordoli", "Cordoli", "Curbs", Comando::Cordoli, Regola::Sempre, Cordoli},
    {"btTira", "Tiranti", "Anchors", Comando::Tiranti, Regola::Sempre, Tiranti},
    {"btVincoli", "Vincoli", "Constraints", Comando::Vincoli, Regola::Verifica, Vincoli},
    {"btPuntoni", "Puntoni", "Props", Comando::Puntoni, Regola::Verifica, Puntoni},
    {"btSisma", "Sisma", "Earthquake", Comando::ImpostaAnalisiSismica, Regola::Sempre, Sisma},
    {nullptr},
    {"btopzarm", "Armature", "Steel", Comando::OpzioniArmature, Regola::Sempre, Armature},
    {"btOpzAna", "Opzioni analisi", "Analysis Options", Comando::OpzioniAnalisi, Regola::Sempre, OpzioniAnalisi},
    {"btAna", "Analisi", "Analysis", Comando::AvviaAnalisi, Regola::Sempre, Analisi},
    {"btAzzeraAna", "Azzera analisi", "Delete analysis", Comando::AzzeraAnalisi, Regola::Risultati, AzzeraAnalisi},
    {"btGenRel", "Relazione", "Report", Comando::GeneraRelazione, Regola::Sempre, Relazione},
    {nullptr},
    {"btInputG", "Input grafico", "Graphical input", Comando::InputGrafico, Regola::Sempre, nullptr},
    {"btGrafica", "Grafica", "Graphical result", Comando::Grafica, Regola::Sempre, nullptr},
};

// The code-edition panel: white, navy text; a click runs its command.
class TPannelloNorma : public QLabel {
 public:
  // The label fills its own background, otherwise the gradient of the bar would show through
  // behind the text.
  TPannelloNorma(QWidget* parent, std::function<void()> clic) : QLabel(parent), clic_(std::move(clic)) {
    setObjectName(QStringLiteral("PanelNorm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(pal);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMargin(4);
  }

 protected:
  // Runs the command on the press, not on the release, and only for the left button.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && isEnabled()) clic_();
  }

 private:
  std::function<void()> clic_;
};

}  // namespace

// Creates the items in table order and appends each one except the separators to voci, which
// therefore keeps the order of the bar.
TBarraStrumenti::TBarraStrumenti(QWidget* parent, const std::function<void(Comando)>& esegui,
                                 std::vector<VoceAttiva>& voci)
    : QToolBar(parent) {
  setObjectName(QStringLiteral("ToolBarMenu"));
  setMovable(false);
  setIconSize(QSize(kLato, kLato));
  for (const Bottone& b : kBottoni) {
    // This test comes first because a separator row has no usable command or picture.
    if (!b.nome) {
      addSeparator();
      continue;
    }
    const Comando c = b.comando;
    // Normativa occurs in two rows, an icon button and the panel; the missing picture tells them
    // apart.
    if (b.comando == Comando::Normativa && !b.pittura) {
      // The function is copied into the lambda, since the reference received by the constructor
      // may be gone when the user clicks.
      PanelNorm = new TPannelloNorma(this, [esegui, c] { esegui(c); });
      // addWidget returns the action that represents the panel on the bar, so the list can treat
      // it like the button actions.
      voci.push_back({addWidget(PanelNorm), c, b.regola});
      continue;
    }
    QAction* a = addAction(QString::fromUtf8(b.it));
    a->setObjectName(QString::fromLatin1(b.nome));
    if (b.pittura) a->setIcon(Icona(b.pittura, kLato));
    connect(a, &QAction::triggered, this, [esegui, c] { esegui(c); });
    auto* bottone = qobject_cast<QToolButton*>(widgetForAction(a));
    bottone->setObjectName(QString::fromLatin1(b.nome));
    // Only the graphic input and graphics rows come here without a picture. They can stay pressed,
    // hence checkable; another row of this kind would overwrite btGrafica.
    if (!b.pittura) {
      a->setCheckable(true);
      bottone->setToolButtonStyle(Qt::ToolButtonTextOnly);
      (c == Comando::InputGrafico ? btInputG : btGrafica) = bottone;
    }
    voci.push_back({a, c, b.regola});
  }
}

void TBarraStrumenti::ImpostaSuggerimenti(bool inglese) {
  for (const Bottone& b : kBottoni) {
    if (!b.nome) continue;
    const QString hint = QString::fromUtf8(inglese ? b.en : b.it);
    // The action and its button share a name, and the type in the search picks the action. The
    // action of the panel has no name, so its row finds nothing and takes the other branch.
    if (QAction* a = findChild<QAction*>(QString::fromLatin1(b.nome))) {
      // The text buttons show their hint as their caption too.
      if (!b.pittura) a->setText(hint);
      a->setToolTip(hint);
    } else {
      PanelNorm->setToolTip(hint);
    }
  }
}

void TBarraStrumenti::SetNorma(const QString& testo) { PanelNorm->setText(testo); }

void TBarraStrumenti::SetGradiente(const GRADIENTE& gradiente) {
  gradiente_ = gradiente;
  update();
}

// Sets both buttons from one comparison each, so at most one is pressed; any other command
// releases both.
void TBarraStrumenti::Premi(Comando comando) {
  btInputG->setChecked(comando == Comando::InputGrafico);
  btGrafica->setChecked(comando == Comando::Grafica);
}

// Any command other than InputGrafico releases the graphics button, so callers should pass one of
// the two.
void TBarraStrumenti::Rilascia(Comando comando) {
  (comando == Comando::InputGrafico ? btInputG : btGrafica)->setChecked(false);
}

// Replaces the normal painting of the bar with the gradient; the buttons and the panel are child
// widgets and paint themselves over it.
void TBarraStrumenti::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DisegnaGradiente(p, rect(), gradiente_);
}
