// The report's figures: a graphic window's own drawing of the view a
// chapter asks for, drawn with the report's display choices and over the
// steps the report prints, written as a centred picture 170 mm wide with its
// numbered caption. The window goes on showing what it showed.

#include <cstdint>
#include <string>

#include "model/Dati2.h"
#include "model/Risultati.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "report/SorgenteFigura.h"

namespace {

constexpr int kLarghezzaFiguraMm = 170;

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
  ImmagineFigura immagine;
  if (!sorgente.Disegna(vista, immagine)) return;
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

bool RelazioneQOR::PassoDelleFigure(std::int32_t passo) { return PassoInRelazione(passo, FiltroPassi::Stretto); }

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
  VistaFigura v;
  v.vista = vista;
  v.passo = passo;
  v.inviluppo = inviluppo;
  v.passi = &PassoDelleFigure;
  ScriviFigura(*this, *s, v, titolo, SuffissoFigura(didascaliaCombinazione, passo, didascaliaFase));
}

void RelazioneQOR::InserisciFiguraCondizione(int modo, std::string_view titolo, int condizione) {
  SorgenteFigura* s = SorgenteAttiva(FinestraFigura::Input);
  if (!s) return;
  VistaFigura v;
  v.vista = modo;
  v.passo = condizione;
  ScriviFigura(*this, *s, v, titolo,
               Numerata(Inglese() ? "(Load conditions n° " : "(Condizione n° ", condizione + 1));
}
