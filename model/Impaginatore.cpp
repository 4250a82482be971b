/*
 * Keeps the list of laid-out drawings and works out their places on pages where y falls from 0 to
 * -H. Impagina gives a page and an origin to the drawings whose page is still -1; CentraH and
 * CentraV then move only those already on the page asked for. Each takes the frame's own edge off
 * the origin, because a drawing's extents need not start at zero.
 */
#include "model/Impaginatore.h"

#include <algorithm>

IMPAGINATORE Impaginatore;

TZURect DisegnoImpaginato::Riquadro() const {
  return TZURect(origine.x + cornice.Left, origine.y + cornice.Top, origine.x + cornice.Right,
                 origine.y + cornice.Bottom);
}

void IMPAGINATORE::Clear() {
  didascalie.Clear();
  ClearDisegni();
  nPagine = 0;
}

// The swap gives up the vector's storage as well, which clear() need not do.
void IMPAGINATORE::ClearDisegni() { std::vector<DisegnoImpaginato>().swap(disegni); }

void IMPAGINATORE::AddDisegno(const DisegnoImpaginato& disegno) { disegni.push_back(disegno); }

void IMPAGINATORE::RemoveDisegno(int i) {
  if (i < 0 || i >= nDisegni()) return;
  disegni.erase(disegni.begin() + i);
  if (disegni.empty()) ClearDisegni();
}

void IMPAGINATORE::AggiornaPagine() {
  std::int32_t ultima = -1;
  for (const DisegnoImpaginato& d : disegni) ultima = std::max(ultima, d.pagina);
  nPagine = ultima + 1;
}

int IMPAGINATORE::FindVista(int view, int step) const {
  for (int i = 0; i < nDisegni(); ++i) {
    const DisegnoImpaginato& d = disegni[std::size_t(i)];
    if (d.vista == view && d.passo == step && d.aggiornabile == 1) return i;
  }
  return -1;
}

int IMPAGINATORE::HitTest(int x, int y, int page) const {
  for (int i = 0; i < nDisegni(); ++i) {
    const DisegnoImpaginato& d = disegni[std::size_t(i)];
    if (d.pagina == page && d.Riquadro().Contains(x, y)) return i;
  }
  return -1;
}

void IMPAGINATORE::CentraH(int W, int page) {
  for (DisegnoImpaginato& d : disegni)
    if (d.pagina == page) d.origine.x = (W - d.Larghezza()) / 2 - d.cornice.Left;
}

// The block's top and bottom are the frames' edges, whatever side of its
// origin a drawing lies on.
void IMPAGINATORE::CentraV(int H, int page) {
  // Pointers are sorted, not the drawings, so the order FindVista and HitTest search in stays as
  // it was.
  std::vector<DisegnoImpaginato*> sulla;
  for (DisegnoImpaginato& d : disegni)
    if (d.pagina == page) sulla.push_back(&d);
  if (sulla.empty()) return;
  double alto = sulla[0]->Riquadro().Top;
  double basso = sulla[0]->Riquadro().Bottom;
  double somma = 0;
  for (const DisegnoImpaginato* d : sulla) {
    alto = std::max(alto, d->Riquadro().Top);
    basso = std::min(basso, d->Riquadro().Bottom);
    somma += d->Altezza();
  }
  const double margine = (H - (alto - basso)) * 0.5;
  // A single drawing has no gap, and the division below would be by zero.
  if (sulla.size() == 1) {
    sulla[0]->origine.y = -margine - sulla[0]->cornice.Top;
    return;
  }
  std::stable_sort(sulla.begin(), sulla.end(), [](const DisegnoImpaginato* a, const DisegnoImpaginato* b) {
    return a->Riquadro().Top > b->Riquadro().Top;
  });
  // With H = 100 and frames 20 and 30 high spanning -10 to -80, the margin is 15 and the gap 70 -
  // 50 = 20: the tops go to -15 and -55, the last bottom to -85.
  const double spazio = (alto - basso - somma) / double(sulla.size() - 1);
  double y = -margine;
  for (DisegnoImpaginato* d : sulla) {
    d->origine.y = y - d->cornice.Top;
    y -= d->Altezza() + spazio;
  }
}

double IMPAGINATORE::Fondo(int pagina) const {
  double y = -kMargineSuperiore;
  for (const DisegnoImpaginato& d : disegni)
    if (d.pagina == pagina) y = std::min(y, d.Riquadro().Bottom - distanza * scala);
  return y;
}

// A new drawing's left edge lies on the page's left edge when it is not
// centred, and its frame is centred across the page when it is, wherever its
// extents lie about its origin.
void IMPAGINATORE::Impagina(int W, int H) {
  std::int32_t c = -1;
  for (const DisegnoImpaginato& d : disegni) c = std::max(c, d.pagina);
  double y = -kMargineSuperiore;
  if (c < 0)
    c = 0;
  else
    y = Fondo(c);
  // Centimetres of paper into page units: 1.0 at `scala` 100 is 100 units.
  const double spazio = distanza * scala;
  for (DisegnoImpaginato& d : disegni) {
    if (d.pagina != -1) continue;
    double y0 = y - d.cornice.Top;
    // The left side is the frame's bottom edge: from y = -60 a frame 50 high would end at -110,
    // past a page of 100, so it opens the next page at y = 0.
    if (y0 + d.cornice.Bottom < -H) {
      ++c;
      y = 0;
      y0 = -d.cornice.Top;
    }
    const double x0 = centraH == 1 ? (W - d.Larghezza()) / 2 - d.cornice.Left : -d.cornice.Left;
    d.origine = cPoint2D(x0, y0);
    d.pagina = c;
    y -= d.Altezza() + spazio;
  }
  nPagine = c + 1;
}
