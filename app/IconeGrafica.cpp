/*
 * Paints small pictures with QPainter calls and returns the one filed under a given name as a
 * QIcon. The lookup at the end scans a constant table that pairs names with painter functions, and
 * passes the matching function to Icona with the side of the square. The painters work in that
 * square's units, with y growing downwards, and many build on shared helpers such as the wall, the
 * sheet or the lens. The only state that passes between them is the painter's own: a helper leaves
 * its pen and brush set, so whatever is drawn next inherits them, and later shapes cover earlier
 * ones.
 */
#include "app/IconeGrafica.h"

#include "app/Pitture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <array>
#include <cmath>

namespace {

constexpr int kLato = 24;

const QColor kRosso(200, 40, 40);
const QColor kBlu(40, 90, 200);
const QColor kVerde(40, 150, 60);

// Changes the pen only; the brush stays as it was, so closed shapes drawn next are still filled
// with the last brush set. The round cap is what turns a drawPoint in a wide pen into a round dot.
void Penna(QPainter& p, const QColor& c, double w = 1.0) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

// A line from `da` to `a` with an arrow head at `a`, in the current pen.
void Freccia(QPainter& p, QPointF da, QPointF a) {
  p.drawLine(da, a);
  // d is the unit vector along the arrow and n its perpendicular, so both barbs go 4 back and 4
  // sideways whatever the length. From (20, 14) to (13, 14), d is (-1, 0) and the barbs end at
  // (17, 10) and (17, 18). The two points must differ, or the length divided by is zero.
  const QPointF d = (a - da) / std::hypot(a.x() - da.x(), a.y() - da.y());
  const QPointF n(-d.y(), d.x());
  p.drawLine(a, a - 4 * d + 4 * n);
  p.drawLine(a, a - 4 * d - 4 * n);
}

// The wall: a grey band at x.
void Parete(QPainter& p, int x = 10) {
  // The ink pen and the concrete brush stay set for the caller. With the default x the band spans
  // 10 to 14, the gap that Profilo leaves between its two blocks of ground.
  Penna(p, kInchiostro);
  p.setBrush(kCalcestruzzo);
  p.drawRect(x, 2, 4, 20);
}

void Profilo(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTerra);
  p.drawPolygon(QPolygon({{2, 14}, {10, 14}, {10, 22}, {2, 22}}));
  p.drawPolygon(QPolygon({{14, 6}, {22, 4}, {22, 22}, {14, 22}}));
  Parete(p);
}

void Sezione(QPainter& p) {
  Parete(p);
  Penna(p, kRosso);
  p.drawLine(5, 2, 5, 22);
  p.drawLine(3, 2, 7, 2);
  p.drawLine(3, 22, 7, 22);
}

void Pianta(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(kCalcestruzzo);
  for (int x : {3, 9, 15}) p.drawEllipse(QRect(x, 9, 6, 6));
  p.drawLine(2, 5, 22, 5);
}

// A diagram beside an axis, filled.
void Diagramma(QPainter& p, const QColor& c, std::array<int, 3> x) {
  Penna(p, kInchiostro);
  p.drawLine(6, 2, 6, 22);
  p.setBrush(c);
  // The three values are distances from the axis at x = 6, taken at heights 8, 14 and 20, and the
  // outline returns to the axis at both ends. {6, 14, 4} gives points at x = 12, 20 and 10; a
  // value above 18 would leave the 24-unit square.
  p.drawPolygon(QPolygon({{6, 3}, {6 + x[0], 8}, {6 + x[1], 14}, {6 + x[2], 20}, {6, 21}}));
}

void Sollecitazioni(QPainter& p) { Diagramma(p, QColor(250, 160, 120), {6, 14, 4}); }
void Pressioni(QPainter& p) { Diagramma(p, QColor(120, 170, 250), {3, 9, 15}); }
void Spinte(QPainter& p) {
  Diagramma(p, QColor(250, 210, 90), {4, 8, 12});
  Penna(p, kRosso, 2);
  Freccia(p, {20, 14}, {13, 14});
}

void Forze(QPainter& p) {
  Parete(p);
  Penna(p, kRosso, 2);
  for (int y : {7, 16}) Freccia(p, QPointF(22, y), QPointF(15, y));
}

void Cunei(QPainter& p) {
  Profilo(p);
  Penna(p, kRosso, 1.5);
  p.drawLine(14, 20, 22, 6);
}

void Deformata(QPainter& p) {
  Penna(p, kInchiostro);
  p.drawLine(8, 2, 8, 22);
  QPainterPath c;
  c.moveTo(8, 2);
  c.cubicTo(18, 8, 14, 16, 9, 22);
  Penna(p, kBlu, 2);
  p.setBrush(Qt::NoBrush);
  p.drawPath(c);
}

void Stabilita(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTerra);
  p.drawRect(2, 12, 20, 10);
  Penna(p, kRosso, 1.5);
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
  // circle has its centre at (8, 6) and radius 12, so going from 200 to 320 degrees the arc passes
  // its lowest point at (8, 18), inside the ground that starts at 12. Its left end falls outside
  // the square.
  p.drawArc(QRect(-4, -6, 24, 24), 200 * 16, 120 * 16);
}

void Armature(QPainter& p) {
  Parete(p, 8);
  Penna(p, kRosso, 1.5);
  p.drawLine(9, 3, 9, 21);
  p.drawLine(13, 3, 13, 21);
  p.setBrush(kRosso);
  for (int y : {6, 12, 18}) p.drawEllipse(QPoint(19, y), 2, 2);
}

void ArmatureMuro(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(kCalcestruzzo);
  p.drawPolygon(QPolygon({{9, 2}, {14, 2}, {14, 16}, {20, 16}, {20, 21}, {4, 21}, {4, 16}, {9, 16}}));
  Penna(p, kRosso, 1.5);
  p.drawPolyline(QPolygon({{12, 3}, {12, 19}, {18, 19}}));
}

void Cordoli(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(kCalcestruzzo);
  p.drawRect(4, 5, 16, 14);
  p.setBrush(kRosso);
  for (int x : {7, 12, 17})
    for (int y : {8, 16}) p.drawEllipse(QPoint(x, y), 1, 1);
}

void Tiranti(QPainter& p) {
  Profilo(p);
  Penna(p, kAcciaio, 1.5);
  p.drawLine(14, 8, 22, 14);
  Penna(p, kRosso, 1);
  p.drawLine(6, 22, 22, 10);
}

// A magnifier, with its sign.
void Lente(QPainter& p, int segno) {
  Penna(p, kInchiostro, 2);
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(QRect(3, 3, 12, 12));
  p.drawLine(14, 14, 21, 21);
  Penna(p, kInchiostro, 1.5);
  // The horizontal stroke serves both signs and the vertical one is added for a positive value
  // only: 1 gives a plus, -1 a minus, and 0 leaves the lens empty for callers that add their own
  // marks.
  if (segno != 0) p.drawLine(6, 9, 12, 9);
  if (segno > 0) p.drawLine(9, 6, 9, 12);
}

void ZoomPiu(QPainter& p) { Lente(p, 1); }
void ZoomMeno(QPainter& p) { Lente(p, -1); }
void ZoomFinestra(QPainter& p) {
  Lente(p, 0);
  Penna(p, kRosso);
  p.setBrush(Qt::NoBrush);
  p.drawRect(6, 6, 6, 6);
}
void ZoomTutto(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(Qt::NoBrush);
  p.drawRect(2, 2, 20, 20);
  Lente(p, 0);
}
void ZoomDinamico(QPainter& p) {
  Lente(p, 0);
  Penna(p, kBlu, 1.5);
  p.drawLine(20, 2, 20, 10);
  p.drawLine(18, 4, 20, 2);
  p.drawLine(22, 4, 20, 2);
}

// An arrow across the middle towards (dx, dy).
void Direzione(QPainter& p, int dx, int dy) {
  Penna(p, kBlu, 2.5);
  // The arrow runs from 8 units behind the centre to 8 units past it: (-1, 0) goes from (20, 12)
  // to (4, 12). Because y grows downwards, dy = 1 points down. Passing (0, 0) would give Freccia
  // two equal points.
  Freccia(p, QPointF(12 - 8 * dx, 12 - 8 * dy), QPointF(12 + 8 * dx, 12 + 8 * dy));
}
void Sinistra(QPainter& p) { Direzione(p, -1, 0); }
void Destra(QPainter& p) { Direzione(p, 1, 0); }
void Giu(QPainter& p) { Direzione(p, 0, 1); }
void Su(QPainter& p) { Direzione(p, 0, -1); }

void Mano(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(QColor(250, 220, 180));
  // Four fingers 3 units wide stand side by side from x = 6, the outer two starting 2 units lower.
  // The palm must come after them, since it covers their lower ends.
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRect(6 + 3 * i, 3 + (i == 0 || i == 3 ? 2 : 0), 3, 10), 1, 1);
  p.drawRoundedRect(QRect(5, 10, 13, 10), 3, 3);
}

void Carattere(QPainter& p) {
  Penna(p, kInchiostro, 2);
  p.drawLine(5, 20, 12, 3);
  p.drawLine(12, 3, 19, 20);
  p.drawLine(8, 14, 16, 14);
}

void Colore(QPainter& p) {
  const QColor colori[] = {kRosso, kVerde, kBlu, QColor(240, 200, 40)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    p.setBrush(colori[i]);
    // i % 2 picks the column and i / 2 the row, so the fourth disc, i = 3, starts at (12, 12).
    p.drawEllipse(QRect(3 + (i % 2) * 9, 3 + (i / 2) * 9, 9, 9));
  }
}

void Didascalia(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(QColor(255, 255, 210));
  p.drawRect(2, 6, 20, 12);
  for (int y : {10, 14}) p.drawLine(5, y, 19, y);
}

void Quote(QPainter& p) {
  Penna(p, kInchiostro);
  p.drawLine(3, 6, 3, 18);
  p.drawLine(21, 6, 21, 18);
  Penna(p, kRosso);
  p.drawLine(3, 12, 21, 12);
  p.drawLine(3, 12, 7, 9);
  p.drawLine(3, 12, 7, 15);
  p.drawLine(21, 12, 17, 9);
  p.drawLine(21, 12, 17, 15);
}

void Opzioni(QPainter& p) {
  Penna(p, kInchiostro, 3);
  for (int a = 0; a < 4; ++a) {
    // Each line crosses the centre and sticks out on both sides, so four lines at 0, 45, 90 and
    // 135 degrees make eight teeth. The hub of radius 6 is drawn afterwards and hides all but
    // their outer 3 units.
    const double r = a * 3.14159 / 4;
    const QPointF d(9 * std::cos(r), 9 * std::sin(r));
    p.drawLine(QPointF(12, 12) - d, QPointF(12, 12) + d);
  }
  Penna(p, kInchiostro, 1);
  p.setBrush(kCalcestruzzo);
  p.drawEllipse(QPoint(12, 12), 6, 6);
  p.setBrush(Qt::white);
  p.drawEllipse(QPoint(12, 12), 2, 2);
}

void Foglio(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}}));
}

void Esporta(QPainter& p) {
  Foglio(p);
  Penna(p, kVerde, 2.5);
  Freccia(p, {8, 14}, {22, 14});
}

void Impaginatore(QPainter& p) {
  Foglio(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kCalcestruzzo);
  p.drawRect(8, 6, 8, 6);
  p.drawRect(8, 14, 8, 5);
}

void Anteprima(QPainter& p) {
  Foglio(p);
  Penna(p, kInchiostro, 1.5);
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(QRect(7, 8, 8, 8));
  p.drawLine(14, 15, 19, 20);
}

void Aiuto(QPainter& p) {
  Penna(p, kBlu, 2.5);
  p.setBrush(Qt::NoBrush);
  // Starts at the bottom of the ellipse and turns 270 degrees counterclockwise, over the right
  // side and the top, to end at the left. The bottom is at (12, 12), where the stem of the
  // question mark takes over.
  p.drawArc(QRect(7, 3, 10, 9), -90 * 16, 270 * 16);
  p.drawLine(12, 12, 12, 15);
  p.drawPoint(12, 20);
}



void Inviluppo(QPainter& p) {
  Penna(p, kInchiostro);
  p.drawLine(12, 2, 12, 22);
  Penna(p, kRosso, 1.5);
  p.drawPolyline(QPolygon({{12, 3}, {19, 9}, {16, 15}, {12, 21}}));
  Penna(p, kBlu, 1.5);
  p.drawPolyline(QPolygon({{12, 3}, {6, 10}, {8, 16}, {12, 21}}));
}

void Dettagli(QPainter& p) {
  Penna(p, kBlu);
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(QRect(2, 2, 20, 20));
  Penna(p, kBlu, 2.5);
  p.drawLine(12, 10, 12, 17);
  p.drawPoint(12, 6);
}

void SismaV(QPainter& p) {
  Su(p);
  Penna(p, kRosso, 1.5);
  p.drawPolyline(QPolygon({{2, 20}, {6, 16}, {10, 22}, {14, 16}, {18, 22}, {22, 18}}));
}

void Griglia(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(Qt::white);
  p.drawRect(2, 3, 20, 18);
  for (int y : {8, 13, 18}) p.drawLine(2, y, 22, y);
  p.drawLine(9, 3, 9, 21);
}

void DettaglioFase(QPainter& p) {
  Profilo(p);
  Penna(p, kBlu, 1.5);
  // Needed because Profilo leaves the concrete brush set: the frame would otherwise be filled and
  // hide the section just drawn.
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, 22, 22);
}

void Matita(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(QColor(250, 200, 60));
  p.drawPolygon(QPolygon({{4, 20}, {5, 15}, {17, 3}, {21, 7}, {9, 19}}));
}

void Forbici(QPainter& p) {
  Penna(p, kInchiostro, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRect(3, 14, 6, 6));
  p.drawEllipse(QRect(15, 14, 6, 6));
  p.drawLine(8, 15, 18, 3);
  p.drawLine(16, 15, 6, 3);
}

void Dominio(QPainter& p) {
  Penna(p, kInchiostro);
  p.drawLine(2, 12, 22, 12);
  p.drawLine(12, 2, 12, 22);
  Penna(p, kBlu, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(QPolygon({{4, 12}, {9, 4}, {18, 6}, {20, 12}, {16, 19}, {8, 19}}));
}

void Elimina(QPainter& p) {
  Penna(p, kRosso, 3);
  p.drawLine(5, 5, 19, 19);
  p.drawLine(19, 5, 5, 19);
}

void Inserisci(QPainter& p) {
  Penna(p, kVerde, 3);
  p.drawLine(12, 4, 12, 20);
  p.drawLine(4, 12, 20, 12);
}

void Elenco(QPainter& p) {
  Penna(p, kInchiostro);
  for (int y : {6, 12, 18}) {
    p.setBrush(kRosso);
    p.drawEllipse(QPoint(5, y), 2, 2);
    p.drawLine(10, y, 21, y);
  }
}

void SpostaFerro(QPainter& p) {
  Destra(p);
  Giu(p);
}

void Impegno(QPainter& p) {
  Penna(p, kInchiostro);
  p.drawLine(4, 2, 4, 22);
  p.setPen(Qt::NoPen);
  const QColor colori[] = {kVerde, QColor(240, 200, 40), kRosso};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(colori[i]);
    // The bars start just right of the axis, 6 units apart, and grow by 5 each: widths 6, 11 and
    // 16, the last one ending at x = 21.
    p.drawRect(5, 3 + 6 * i, 6 + 5 * i, 5);
  }
}

void Filtro(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(QColor(250, 210, 90));
  p.drawPolygon(QPolygon({{3, 4}, {21, 4}, {14, 12}, {14, 20}, {10, 22}, {10, 12}}));
}

void Copia(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(Qt::white);
  p.drawRect(3, 3, 12, 14);
  // The white fill makes this second sheet hide the part of the first that it overlaps.
  p.drawRect(9, 7, 12, 14);
}

struct Voce {
  std::string_view nome;
  Pittura pittura;
};

// Names are matched exactly, case included, so "btprec" and "btPress" are unrelated entries.
// Several names may share one painter, as "Left" and "btprec" do. IconaInput also looks up names
// here, so renaming an entry can leave a button there without its picture.
constexpr Voce kVoci[] = {
    {"btProfilo", Profilo},        {"btSezione", Sezione},         {"btPianta", Pianta},
    {"btSoll", Sollecitazioni},    {"btPress", Pressioni},         {"btForze", Forze},
    {"btSpinte", Spinte},          {"btCunei", Cunei},             {"btDeformata", Deformata},
    {"btStab", Stabilita},         {"btArmPalo", Armature},        {"btArmMuro", ArmatureMuro},
    {"btArmCordoli", Cordoli},     {"btSupTira", Tiranti},         {"Zoomp", ZoomPiu},
    {"Zoomm", ZoomMeno},           {"Zoomf", ZoomFinestra},        {"Zoomt", ZoomTutto},
    {"ZoomD1", ZoomDinamico},      {"Left", Sinistra},             {"Right", Destra},
    {"Down", Giu},                 {"Up", Su},                     {"btPan", Mano},
    {"btChar", Carattere},         {"btColor", Colore},            {"btDida", Didascalia},
    {"btQuote", Quote},            {"btOpz", Opzioni},             {"btDxf", Esporta},
    {"ToolButton1", Impaginatore}, {"btPreview", Anteprima},       {"btHelp", Aiuto},
    {"btprec", Sinistra},          {"btsucc", Destra},         {"btinv", Inviluppo},
    {"btdettagli", Dettagli},      {"btSismaV", SismaV},           {"btGriglia", Griglia},
    {"btDettagliProf", DettaglioFase}, {"btModFerro", Matita},     {"btTagliaF", Forbici},
    {"btDominio", Dominio},        {"btDelFerro", Elimina},        {"btInsFerroM", Inserisci},
    {"btElencoFerri", Elenco},     {"btMoveF", SpostaFerro},       {"btimpegno", Impegno},
    {"Copiaimmagine1", Copia},     {"Filtrocerchi1", Filtro},
};

}  // namespace

QIcon IconaGrafica(std::string_view nome) {
  for (const Voce& v : kVoci) {
    // The first match wins, so a second entry with the same name would never be reached.
    if (v.nome == nome) return Icona(v.pittura, kLato);
  }
  // IconaInput ends its own search here too, so this null icon is also its answer for a name that
  // neither file knows.
  return {};
}
