// The report's figures: a graphic window's own drawing, switched to the view
// a chapter asks for and to the report's own display choices, written as a
// centred picture 170 mm wide with its numbered caption, the window then put
// back on the view and the choices it had.

#include <cstdint>
#include <string>

#include "model/Dati2.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "report/Qorrel2.h"
#include "report/SorgenteFigura.h"

namespace {

constexpr int kLarghezzaFiguraMm = 170;

// The report's own display state for the span of one figure, like a
// painter's save and restore: the window's view, step and display choices
// and the reinforcement view's choices (saved with the project) are kept,
// the figure is drawn with the total utilisation and no stress-resultant
// diagrams, and everything is put back when the figure is done, written or
// not. A picture never takes what the window was left showing.
class VistaSalvata {
 public:
  explicit VistaSalvata(SorgenteFigura& sorgente)
      : sorgente_(sorgente),
        salvata_(sorgente.LeggiVista()),
        diagramma_(VistaArmature.DiagrammaImpegno),
        mostra_(VistaArmature.MostraImpegno),
        sollecitazioni_(VistaArmature.DiagrammiSollecitazioni) {
    VistaArmature.SetDiagrammaImpegno(IMPEGNO_TOTALE);
    VistaArmature.DiagrammiSollecitazioni = 0;
  }
  ~VistaSalvata() {
    VistaArmature.DiagrammaImpegno = diagramma_;
    VistaArmature.MostraImpegno = mostra_;
    VistaArmature.DiagrammiSollecitazioni = sollecitazioni_;
    sorgente_.RipristinaVista(salvata_);
  }
  VistaSalvata(const VistaSalvata&) = delete;
  VistaSalvata& operator=(const VistaSalvata&) = delete;

 private:
  SorgenteFigura& sorgente_;
  VistaFigura salvata_;
  std::int32_t diagramma_;
  std::uint8_t mostra_;
  std::int32_t sollecitazioni_;
};

// The source of `finestra` when figures are wanted and the window is open.
SorgenteFigura* SorgenteAttiva(FinestraFigura finestra) {
  if (!Relazione.StampaDisegni) return nullptr;
  SorgenteFigura* s = Sorgente(finestra);
  return s && s->Aperta() ? s : nullptr;
}

// A figure whose window drew nothing gets no picture and no number: an empty
// picture under "Fig. n" would only puzzle the reader.
void ScriviFigura(RelazioneQOR& r, SorgenteFigura& sorgente, const VistaFigura& vista, std::string_view titolo,
                  const std::string& suffisso) {
  VistaSalvata salvata(sorgente);
  // `vista` leaves the display choices at their defaults: the report's own.
  sorgente.PreparaVista(vista);
  ImmagineFigura immagine;
  if (!sorgente.Disegna(immagine)) return;
  const std::string picture =
      GeneratoreRelazione::MakeImmagine(immagine.jpeg, kLarghezzaFiguraMm, immagine.larghezza, immagine.altezza);
  if (picture.empty()) return;
  r.BeginParagrafo(2);
  r.Scrivi(picture);
  r.Scrivi("\\par ");
  r.ScriviF("Fig. %d - %s %s %s\\par ", r.nFigure + 1, titolo, "", suffisso);
  r.EndParagrafo();
  ++r.nFigure;
}

std::string Numerata(const char* testo, int numero) { return testo + std::to_string(numero) + ")"; }

}  // namespace

std::string RelazioneQOR::SuffissoFigura(int didascaliaCombinazione, int passo, int didascaliaFase) const {
  if (didascaliaFase) return Numerata(Inglese() ? "(Stages n° " : "(Fase n° ", passo + 1);
  if (!didascaliaCombinazione) return {};
  if (passo == -1 || passo == RisultatiAnalisi.NumeroPassi) return Inglese() ? "Envelope" : "(Inviluppo)";
  return Numerata(Inglese() ? "(Combination n° " : "(Combinazione n° ", passo + 1);
}

void RelazioneQOR::InserisciFiguraGrafica(int vista, std::string_view titolo, int didascaliaCombinazione, int passo,
                                          int didascaliaFase, int inviluppo) {
  SorgenteFigura* s = SorgenteAttiva(FinestraFigura::Grafica);
  if (!s) return;
  ScriviFigura(*this, *s, {vista, passo, inviluppo}, titolo,
               SuffissoFigura(didascaliaCombinazione, passo, didascaliaFase));
}

void RelazioneQOR::InserisciFiguraCondizione(int modo, std::string_view titolo, int condizione) {
  SorgenteFigura* s = SorgenteAttiva(FinestraFigura::Input);
  if (!s) return;
  ScriviFigura(*this, *s, {modo, condizione, 0}, titolo,
               Numerata(Inglese() ? "(Load conditions n° " : "(Condizione n° ", condizione + 1));
}
