/*
 * Lays out the reinforcement view, draws it part by part and tells what lies under the mouse. The
 * constructor runs one of two layouts, for the wall or for the stem; the wall's computes the
 * diagram scales and section width first, then creates the sections and places the diagram area
 * beside them. Drawing and hit testing read the rectangles, sections and scales stored by that
 * layout, so it has to run again when the model changes. Places and automatic scale factors are
 * written back to the global options.
 */
#include "drawing/DisegnaArmature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "drawing/Disegno_comune.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/Tipologia.h"
#include "section/Qor_verifica_armature.h"

namespace {

// The diagram area's drag box hangs this far below the wall's foot.
constexpr double kAltezzaTrascina = 100;
// The automatic scale draws the range of a result over a third of the wall.
constexpr double kFrazioneParete = 0.333;
constexpr double kRangeMinimo = 0.0001;
constexpr double kLarghezzaSezioneDefault = 20;

double S() { return ScalaDisegno; }

// An overall extreme of result diagram r; 0 while none was found.
double Estremo(int r, bool massimo) {
  const std::optional<EstremoPasso> e = massimo ? MassimoGlobale(r) : MinimoGlobale(r);
  return e ? e->valore : 0.0;
}

// Returns a reference, so that CalcolaScaleDiagrammi can also store the automatic factor through
// it. Whatever is neither moment nor shear counts as axial force.
double& FattoreScala(int r) {
  switch (r) {
    case DIAGRAMMA_MOMENTO: return ScaleDiagrammi.ScalaMomento;
    case DIAGRAMMA_TAGLIO: return ScaleDiagrammi.ScalaTaglio;
    default: return ScaleDiagrammi.ScalaSforzoNormale;
  }
}

bool SingoloElemento() { return Tipologia.parametriResistenza != RESISTENZA_A_METRO; }

// Whether the wall's width per element is its length in plan over its
// elements (piles, micropiles, steel sections given per element).
bool LarghezzaDallaPianta() {
  const int t = Tipologia.tipo;
  return t == PARATIA_PALI || t == PARATIA_MICROPALI || (t == PARATIA_ACCIAIO && SingoloElemento());
}

}  // namespace

// Only one layout runs: an object made for the stem has no sections and an empty rettangoli.
DisegnaArmature::DisegnaArmature(int muro_) : muro(muro_) {
  if (muro)
    SetupMuro();
  else
    SetupParatia();
}

DisegnaArmature::~DisegnaArmature() = default;

void DisegnaArmature::CreaSezione(int i, int xBase) {
  sezioni[std::size_t(i)] = std::make_unique<SezioneParatia>(i, xBase, &font);
}

void DisegnaArmature::SetupParatia() {
  altezzaMuro = ConMuro() ? Muro.altezza : 0.0;
  rettangoli.assign(std::size_t(NumeroFileDisegno() + 5), TZURect());
  // All slots are emptied first, so that a layout with fewer stretches leaves no old section
  // behind; the loops over sezioni skip the empty ones.
  for (auto& s : sezioni) s.reset();
  tipologia = Tipologia.tipo;
  lunghezza = AltezzaTotaleDisegnata();
  passo = 0;
  inviluppo = 0;
  sezioneSelezionata = -1;
  xFineSezioni = 0;
  // Has to come before the width below, which uses the moment scale it sets.
  CalcolaScaleDiagrammi();
  const double k0 = scaleDiagrammi[0];
  // Half the sum of the two moment extremes as drawn: with -20 and 30 at 4 units each, 40 + 60 =
  // 100 units.
  const double w = Tronca(std::fabs(Estremo(0, false)) * k0 * 0.5 + std::fabs(Estremo(0, true)) * k0 * 0.5);
  // Sets xSezioni and larghezzaSezione, which the loop that creates the sections needs.
  CalcolaLarghezzaSezione();
  xQuotaTratti = Tronca(-OpzioniDisegno.distQuoteVertSuccessive);
  const int n = std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  for (int i = 0; i < n; ++i) {
    CreaSezione(i, xSezioni);
    xFineSezioni = std::max(xFineSezioni, sezioni[std::size_t(i)]->posX + 4 * larghezzaSezione);
  }
  if (NonPiazzata(XDiagrammi())) XDiagrammi() = xFineSezioni;
  const double X = XDiagrammi(), L = lunghezza * S();
  rettangoli[HIT_DIAGRAMMA].Init(X, -altezzaMuro * S(), X + w, -L);
  rettangoli[HIT_TRASCINA_DIAGRAMMA].Init(X, -L, X + w, -L - kAltezzaTrascina);
  // A length in plan no window gives (told on opening) gives no width per
  // element: the values per element print "--".
  interasse = LarghezzaDallaPianta() && LunghezzaFuoriFinestra() ? std::numeric_limits<double>::quiet_NaN()
                                                                 : Tipologia.GetInterasseEffettivo();
  lunghezzePiega.fill(-1e10);
}

void DisegnaArmature::SetupMuro() {
  const double h = MuroDisegnato().GetAltezzaTotale() * 0.25 * 100;
  passo = 0;
  inviluppo = 0;
  sezioneSelezionata = -1;
  double& x0 = OpzioniFerriMuro.posizione.x;
  // x0 refers to the stored option, so the place computed here is kept for later layouts. With a 2
  // m foundation and h = 100 it is -100 - 100 - 25 = -225, and the diagram ends at -125.
  if (NonPiazzata(x0)) x0 = -MuroDisegnato().larghezzaFondazione * 0.5 * S() - h - 25;
  const double H = MuroDisegnato().altezza * S();
  rettangoliMuro[0].Init(x0, 0, x0 + h, -H);
  rettangoliMuro[1].Init(x0, -H, x0 + h, -H - kAltezzaTrascina);
}

void DisegnaArmature::CalcolaScaleDiagrammi() {
  for (int r = 0; r < 3; ++r) {
    double& fattore = FattoreScala(r);
    double& scala = scaleDiagrammi[std::size_t(r)];
    if (!ScaleDiagrammi.ScalaAutomaticaSollecitazioni) {
      // A factor of 0 or less is never divided by; the scale then stays as it was.
      if (fattore > 0) scala = 100 / ScalaManualeInUso(fattore, limiti::kScalaDiagramma, fattore);
      continue;
    }
    const double range = std::fabs(Estremo(r, true) - Estremo(r, false));
    // For a 10 m wall and a range of 50, 10 * 0.333 * 100 / 50 = 6.66 units, so the whole range is
    // drawn 333 units wide. An almost constant result gets 0 instead of a huge scale.
    scala = range > kRangeMinimo ? AltezzaTotaleDisegnata() * kFrazioneParete * 100 / range : 0.0;
    fattore = ScalaAutomaticaMostrata(scala, limiti::kScalaDiagramma);
  }
}

void DisegnaArmature::CalcolaLarghezzaSezione() {
  // A type the switch doesn't name keeps this width and leaves xSezioni unchanged.
  larghezzaSezione = kLarghezzaSezioneDefault;
  switch (Tipologia.tipo) {
    case PARATIA_SETTO:
      // The thickness is in metres and is brought to drawing units here, while the other sizes are
      // used as they stand: 0.6 gives a width of 60 and sections starting at 120.
      larghezzaSezione = Tipologia.spessore * 100;
      xSezioni = Tronca(2 * larghezzaSezione);
      break;
    case PARATIA_T:
      larghezzaSezione = Tipologia.altezzaT;
      xSezioni = Tronca(larghezzaSezione);
      break;
    case PARATIA_PALI:
      larghezzaSezione = Tipologia.diametro;
      xSezioni = Tronca(larghezzaSezione * 0.5);
      break;
    case PARATIA_ACCIAIO:
      if (SingoloElemento()) {
        // Small steel elements are laid out as if 40 wide: a diameter of 24 gives a width of 40
        // and xSezioni 20.
        larghezzaSezione = std::max(Tipologia.diametro, 40.0);
        xSezioni = Tronca(larghezzaSezione * 0.5);
        break;
      }
      // Steel walls given per metre take the same layout as micropiles and generic walls.
      [[fallthrough]];
    case PARATIA_MICROPALI:
    case PARATIA_GENERICA:
      larghezzaSezione = Tipologia.diametro;
      xSezioni = Tronca(larghezzaSezione);
      break;
    default: break;
  }
}

double DisegnaArmature::GetWidth() const {
  const double k0 = scaleDiagrammi[0];
  return 0.3 * lunghezza * S() + 4 * (std::fabs(Estremo(0, false)) * k0 * 0.5 + std::fabs(Estremo(0, true)) * k0 * 0.5);
}

void DisegnaArmature::Draw(ZU_Dxf* dxf) {
  const StatoCanvas stato(dxf);
  if (ConMuro()) DrawMuroContorno(dxf, true);
  // Uses the type stored by SetupParatia, not the model's current one, so the elevation agrees
  // with the rectangles until the next layout.
  switch (tipologia) {
    case PARATIA_PALI: DrawPali(dxf); break;
    case PARATIA_MICROPALI: DrawMicropalo(dxf); break;
    case PARATIA_SETTO: DrawSetto(dxf); break;
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA: DrawAcciaio(dxf); break;
    case PARATIA_T: DrawSezioneT(dxf); break;
    default: break;
  }
  DrawSezioni(dxf);
  DrawTratti(dxf);
  if (VistaArmature.MostraImpegno) DrawImpegno(dxf);
  // The stress diagrams start right of the utilisation area, a twelfth of the wall's length away:
  // 100 units for a 12 m wall.
  if (VistaArmature.DiagrammiSollecitazioni)
    DrawSollecitazioni(dxf, rettangoli[HIT_DIAGRAMMA].Right + lunghezza * 100 / 12);
  CurrentLayer = 0;
}

void DisegnaArmature::DrawSezioni(ZU_Dxf* dxf) {
  for (auto& s : sezioni)
    if (s) s->Draw(dxf, 0);
}

void DisegnaArmature::DrawSezione(ZU_Dxf* dxf, int index) {
  if (index >= 0 && index < int(sezioni.size()) && sezioni[std::size_t(index)])
    sezioni[std::size_t(index)]->Draw(dxf, 1);
}

void DisegnaArmature::MoveSezione(int index, int x, int y) {
  if (index >= 0 && index < int(sezioni.size()) && sezioni[std::size_t(index)])
    sezioni[std::size_t(index)]->Move(x, y);
}

int DisegnaArmature::HitTest(int x, int y, int muro_) {
  if (muro_) return rettangoliMuro[1].Contains(x, y) ? 1 : 0;
  sezioneSelezionata = -1;
  // Boundaries are one fewer than stretches: three stretches have two, one has none. The lower
  // limit of 1 keeps the count from going negative.
  const int tagli = std::clamp(ArmaturaParatia.nTratti, 1, ARMATURA_PARATIA::kMaxTratti) - 1;
  for (int i = 0; i < int(rettangoli.size()); ++i) {
    const bool maniglia = i == HIT_TAGLIO_1 || i == HIT_TAGLIO_2;
    if (maniglia && i - HIT_TAGLIO_1 >= tagli) continue;
    // Elevation rows start at index 4 and all give the same answer: row 2, at index 6, is returned
    // as HIT_PARATIA.
    if (rettangoli[std::size_t(i)].Contains(x, y)) return std::min(i, int(HIT_PARATIA));
  }
  // Every section drops its selected part before any is tested, so that no mark stays from an
  // earlier call.
  for (auto& s : sezioni)
    if (s) s->parteSelezionata = -1;
  for (auto& s : sezioni) {
    if (!s) continue;
    const int codice = s->HitTest(x, y);
    // There is no break, so where sections overlap the last one wins, which is also the one
    // DrawSezioni draws last.
    if (codice > 0) sezioneSelezionata = codice;
  }
  return sezioneSelezionata;
}

void DisegnaArmature::SetQuotaSezioni() {
  for (auto& s : sezioni)
    if (s) s->PrendiScala();
}

// The leading :: selects the global function; without it the method would call itself without end.
void DisegnaArmature::RunVerifiche() { ::RunVerifiche(); }
