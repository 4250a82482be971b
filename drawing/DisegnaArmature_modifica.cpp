// Editing the stretches of the wall's reinforcement: cutting the bars at a
// level, dragging a stretch boundary, copying stretch 0 into the others.
// Every change ends with the stretches rebuilt and the checks run again.

#include <algorithm>
#include <optional>

#include "drawing/DisegnaArmature.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Tipologia.h"

namespace {

double S() { return ScalaDisegno; }

void Messaggio(const char* italiano, const char* inglese) { MsgOk(Lingua ? inglese : italiano, kTitoloApplicazione); }

// The reinforcement of a stretch: face-1 bars and stirrups, and on a
// diaphragm or T wall also the face-2 bars and the stirrup legs.
void CopiaArmatura(int destinazione, int sorgente) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const std::size_t d = std::size_t(destinazione), s = std::size_t(sorgente);
  a.nFerri[d] = a.nFerri[s];
  a.diametro[d] = a.diametro[s];
  a.passoStaffe[d] = a.passoStaffe[s];
  a.diametroStaffe[d] = a.diametroStaffe[s];
  if (Tipologia.tipo != PARATIA_SETTO && Tipologia.tipo != PARATIA_T) return;
  a.nFerriInf[d] = a.nFerriInf[s];
  a.diametroInf[d] = a.diametroInf[s];
  a.bracci[d] = a.bracci[s];
}

}  // namespace

void DisegnaArmature::CutFerri(int, int y) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  if (a.nTratti >= 3) {
    Messaggio("Taglio ferri impossibile. Massimo 2 tagli", "Bars cannot be cut. 2 cuts at most");
    return;
  }
  if (ConMuro() && y > -Muro.GetAltezzaTotale() * 100) {
    Messaggio("Posizione Taglio ferri all'interno del muro!", "Bar cut inside the stem wall!");
    return;
  }
  const double d = -y;
  if (d < 0 || d > RoundToInt(lunghezza * 100, 1)) {
    Messaggio("Posizione Taglio ferri errata", "Wrong position of the bar cut");
    return;
  }
  if (a.nTratti <= 1) {
    a.nTratti = 1;
    a.quote[0] = d;
    CopiaArmatura(1, 0);
  } else if (d <= a.quote[0]) {
    // The first stretch is cut: its lower part keeps its bars and the old
    // second stretch moves down one, so that no level's bars change.
    a.quote[1] = a.quote[0];
    a.quote[0] = d;
    CopiaArmatura(2, 1);
    CopiaArmatura(1, 0);
  } else {
    a.quote[1] = d;
    CopiaArmatura(2, 1);
  }
  ++a.nTratti;
  UpdateArmatura(0);
}

void DisegnaArmature::UpdateArmatura(int flag) {
  if (flag == 0) {
    RicostruisciSezioni();
    return;
  }
  if (flag == 1) {
    CopiaArmatura(1, 0);
    CopiaArmatura(2, 0);
  }
}

void DisegnaArmature::RicostruisciSezioni() {
  CalcolaTratti();
  for (auto& s : sezioni) s.reset();
  const int n = std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  for (int i = 0; i < n; ++i) CreaSezione(i, xSezioni + 100);
  LoadTratti();
}

void DisegnaArmature::CalcolaTratti() { LimitiTratti(lunghezza); }

void DisegnaArmature::LoadTratti() {
  xFineSezioni = 0;
  for (auto& s : sezioni) {
    if (!s) continue;
    const cPoint2D& t = ArmaturaParatia.tratti[std::size_t(s->tratto)];
    s->SetQuote(t.x, t.y);
    s->posY = SaturatingNeg(RoundToInt((t.x + t.y) / 2, 1));
    xFineSezioni = std::max(xFineSezioni, s->posX + 4 * larghezzaSezione);
  }
  const double dx = xFineSezioni - XDiagrammi();
  rettangoli[HIT_DIAGRAMMA].Offset(dx, 0);
  rettangoli[HIT_TRASCINA_DIAGRAMMA].Offset(dx, 0);
  XDiagrammi() = xFineSezioni;
  RunVerifiche();
}

std::vector<DisegnaArmature::Spostamento> DisegnaArmature::ControllaTagli(int index) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const double alto = ConMuro() ? Muro.GetAltezzaTotale() * S() : 0.0, basso = lunghezza * S();
  const double taglio = a.quote[std::size_t(index)];
  std::vector<Spostamento> spostamenti;
  auto togli = [&](int destinazione, int sorgente) { spostamenti.push_back({destinazione, sorgente, --a.nTratti}); };
  if (a.nTratti == 2) {
    if (taglio < alto) {
      togli(0, 1);
    } else if (taglio > basso) {
      togli(1, 0);
    }
    return spostamenti;
  }
  if (a.nTratti != 3) return spostamenti;
  if (a.quote[1] <= a.quote[0]) {
    togli(1, 2);
    if (index == 0) a.quote[0] = a.quote[1];
  }
  if (a.quote[std::size_t(index)] < alto) {
    togli(0, 1);
    if (index == 0) a.quote[0] = a.quote[1];
  } else if (a.quote[std::size_t(index)] > basso) {
    togli(2, 2);
  }
  return spostamenti;
}

void DisegnaArmature::DropTaglio(int index) {
  if (index < 0 || index > 1) return;
  const std::vector<Spostamento> spostamenti = ControllaTagli(index);
  CalcolaTratti();
  if (spostamenti.empty()) return;
  // Two stretches vanish together when a boundary is dragged past the other
  // and past an end: each move closes its own gap, in order.
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const std::int32_t finale = a.nTratti;
  for (const Spostamento& m : spostamenti) {
    if (m.destinazione >= m.tratti) continue;
    a.nTratti = m.tratti;
    a.MoveTratti(m.destinazione, m.sorgente);
  }
  a.nTratti = finale;
  // The sections that stay keep their place.
  std::array<std::optional<int>, 3> posti;
  for (std::size_t k = 0; k < sezioni.size(); ++k)
    if (sezioni[k]) posti[k] = sezioni[k]->posX;
  for (auto& s : sezioni) s.reset();
  for (int i = 0; i < finale; ++i) {
    CreaSezione(i, xSezioni + 100);
    if (posti[std::size_t(i)]) sezioni[std::size_t(i)]->posX = *posti[std::size_t(i)];
  }
}
