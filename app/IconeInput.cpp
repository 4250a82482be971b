/*
 * Finds the icon for a name in three steps: pictures painted here, then a table of aliases into
 * the graphics window's set, then that set under the name itself. The painters draw on a 24-unit
 * square and pass pen and brush along through the painter, so each shape uses whatever was set
 * last. The helpers resemble those of the graphics icons but are separate functions, local to this
 * file, with their own sizes and arguments.
 */
#include "app/IconeInput.h"

#include <QPainter>
#include <QPolygon>

#include "app/IconeGrafica.h"
#include "app/Pitture.h"

namespace {

constexpr int kLato = 24;

const QColor kRosso(200, 40, 40);
const QColor kVerde(40, 150, 60);

void Penna(QPainter& p, const QColor& c, double w = 1.0) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

void Parete(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(kCalcestruzzo);
  p.drawRect(3, 2, 4, 20);
}

// Sets its own red pen and leaves it set. Here d points back from the tip to the tail, and the
// head scales with the length: a third of it back and a sixth to each side. From (21, 7) to (9,
// 7), d is (12, 0) and the barbs end at (13, 5) and (13, 9). Arrows shorter than 3 units get no
// visible head, as the integer division makes n zero.
void Freccia(QPainter& p, QPoint da, QPoint a) {
  Penna(p, kRosso, 2);
  p.drawLine(da, a);
  const QPoint d = da - a;
  const QPoint n(d.y() / 3, -d.x() / 3);
  p.drawLine(a, a + d / 3 + n / 2);
  p.drawLine(a, a + d / 3 - n / 2);
}

void Carichi(QPainter& p) {
  Parete(p);
  Freccia(p, {21, 7}, {9, 7});
  Freccia(p, {21, 16}, {9, 16});
}

void CarichiTerreno(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTerra);
  p.drawRect(1, 16, 22, 7);
  for (int x : {6, 12, 18}) Freccia(p, {x, 3}, {x, 14});
}

void Vincoli(QPainter& p) {
  Parete(p);
  Penna(p, kInchiostro);
  p.setBrush(kVerde);
  p.drawPolygon(QPolygon({{8, 12}, {18, 6}, {18, 18}}));
  p.drawLine(20, 5, 20, 19);
}

void Strati(QPainter& p) {
  Penna(p, kInchiostro);
  const QColor colori[] = {QColor(220, 190, 120), QColor(170, 130, 80), QColor(120, 100, 90)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(colori[i]);
    // Each band is 7 units thick and drops 2 units from right to left. Its lower edge, 10 + 7i on
    // the left, is the upper edge of the next one, so no gap shows.
    p.drawPolygon(QPolygon({{1, 3 + 7 * i}, {23, 1 + 7 * i}, {23, 8 + 7 * i}, {1, 10 + 7 * i}}));
  }
}

void ProfiloFasi(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTerra);
  p.drawPolygon(QPolygon({{1, 20}, {10, 20}, {10, 23}, {1, 23}}));
  p.drawPolygon(QPolygon({{14, 4}, {23, 4}, {23, 23}, {14, 23}}));
  p.setBrush(kCalcestruzzo);
  p.drawRect(11, 2, 3, 21);
  // The pen is set directly because Penna makes solid lines only.
  p.setPen(QPen(kAcqua, 1.5, Qt::DashDotLine));
  p.drawPolyline(QPolygon({{1, 8}, {6, 8}, {6, 13}, {11, 13}}));
}

void Sposta(QPainter& p) {
  Penna(p, kInchiostro, 2);
  p.drawLine(12, 3, 12, 21);
  p.drawLine(3, 12, 21, 12);
  for (const QPolygon& punta : {QPolygon({{12, 2}, {9, 6}, {15, 6}}), QPolygon({{12, 22}, {9, 18}, {15, 18}}),
                                QPolygon({{2, 12}, {6, 9}, {6, 15}}), QPolygon({{22, 12}, {18, 9}, {18, 15}})}) {
    p.setBrush(kInchiostro);
    p.drawPolygon(punta);
  }
}

void AssegnaTerreno(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(kTerra);
  p.drawRect(2, 12, 20, 10);
  p.setBrush(Qt::white);
  for (int x : {5, 11, 17}) p.drawEllipse(QRect(x, 15, 3, 3));
  Freccia(p, {12, 2}, {12, 10});
}

void Snap(QPainter& p) {
  Penna(p, kRosso, 3);
  // The half circle over the top ends at (19, 10) and (5, 10), exactly where the two legs drawn
  // next begin.
  p.drawArc(QRect(5, 3, 14, 14), 0, 180 * 16);
  p.drawLine(5, 10, 5, 16);
  p.drawLine(19, 10, 19, 16);
  Penna(p, kInchiostro);
  p.drawLine(2, 21, 22, 21);
}

void Punti(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInchiostro);
  for (int x = 4; x < 24; x += 6)
    for (int y = 4; y < 24; y += 6) p.drawEllipse(QRect(x - 1, y - 1, 3, 3));
}

void Vertici(QPainter& p) {
  Penna(p, kInchiostro, 1.5);
  const QPolygon linea({{2, 18}, {9, 10}, {15, 13}, {22, 5}});
  p.drawPolyline(linea);
  p.setBrush(kRosso);
  Penna(p, kRosso);
  // The squares are placed from the same points as the line, so moving a vertex moves its marker
  // too.
  for (const QPoint& v : linea) p.drawRect(v.x() - 2, v.y() - 2, 4, 4);
}

void Assi(QPainter& p) {
  Freccia(p, {4, 20}, {21, 20});
  Freccia(p, {4, 20}, {4, 3});
}

void Falda(QPainter& p) {
  Penna(p, kAcqua, 1.5);
  p.setBrush(QColor(150, 190, 250));
  p.drawPolygon(QPolygon({{6, 4}, {18, 4}, {12, 12}}));
  for (int y : {15, 19}) p.drawLine(3, y, 21, y);
}

void Condizione(QPainter& p) {
  Penna(p, kInchiostro);
  p.setBrush(QColor(255, 250, 200));
  p.drawRect(3, 4, 18, 16);
  for (int y : {9, 13, 17}) p.drawLine(6, y, 18, y);
}

void Annulla(QPainter& p) {
  Penna(p, kAcqua, 2);
  // A negative span turns clockwise: from the top, 240 degrees round by the right and the bottom
  // to the lower left. The arrow head sits at the start of the arc, pointing left.
  p.drawArc(QRect(5, 5, 14, 14), 90 * 16, -240 * 16);
  p.setBrush(kAcqua);
  p.drawPolygon(QPolygon({{4, 5}, {12, 2}, {11, 9}}));
}

struct Voce {
  std::string_view nome;
  Pittura pittura;
};

constexpr Voce kVoci[] = {
    {"btCarichi", Carichi},   {"btCarProf", CarichiTerreno}, {"btVincoli", Vincoli},
    {"btStrati", Strati},     {"btProfFasi", ProfiloFasi},   {"btSposta", Sposta},
    {"btAssegnaTerr", AssegnaTerreno}, {"btSnap", Snap},     {"btgrid", Punti},
    {"btVV", Vertici},        {"btSRif", Assi},              {"btFalda", Falda},
    {"btnomecond", Condizione}, {"Annulla1", Annulla},
};

// The buttons drawn as the graphics window's, by its name for them.
struct Alias {
  std::string_view nome;
  // Must be spelled exactly as in the graphics window's table. It goes straight to IconaGrafica,
  // so an alias cannot name another alias.
  std::string_view grafica;
};

constexpr Alias kAlias[] = {
    {"btchar", "btChar"},       {"btcolor", "btColor"},      {"ToolButton2", "btPreview"},
    {"btquotacar", "btQuote"},  {"btElenco", "btElencoFerri"}, {"btElimina", "btDelFerro"},
    {"btIns", "btInsFerroM"},   {"btMod", "btModFerro"},     {"btgriglia", "btGriglia"},
    {"btZoom", "Zoomp"},        {"btMuovi", "Left"},         {"Impaginadisegno1", "ToolButton1"},
};

}  // namespace

QIcon IconaInput(std::string_view nome) {
  for (const Voce& v : kVoci)
    if (v.nome == nome) return Icona(v.pittura, kLato);
  for (const Alias& a : kAlias)
    if (a.nome == nome) return IconaGrafica(a.grafica);
  // Lets a button that has the same name in both windows share its picture without an entry here;
  // "Zoomm", for instance, is found this way.
  return IconaGrafica(nome);
}
