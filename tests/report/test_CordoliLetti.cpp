// The capping beams as every reader takes them: the section view, the beams'
// view, the beams' table, their checks and their chapter, the bill and the
// seismic filing agree on which beams the wall uses, on every wall type,
// with the head beam there or not, switched on or off, an anchor row tied
// to it or not, at its sizes, taller than the wall, with the beams' cover
// past its depth and with bars that do not fit, as built and as a saved
// project opens. The piles and a diaphragm's panels stop under the head
// beam exactly when the bill prices it, the filing files the bill's length,
// and a beam no one can build prints "--".

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/DisegnaCordoli.h"
#include "drawing/DisegnoParatia.h"
#include "drawing/VistaGrafica.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "platform/Trecording_canvas.h"
#include "report/Esportazionesismica.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_cordoli.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/common/Parti.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_cordoli_letti {

using namespace capitoli_prova;

constexpr double kTolleranza = 1e-6;

// What is done to the head beam's values.
enum class Valori { Date, PiuAltaDellaParatia, CopriferroOltre, FerriCheNonEntrano };
constexpr Valori kValori[] = {Valori::Date, Valori::PiuAltaDellaParatia, Valori::CopriferroOltre,
                              Valori::FerriCheNonEntrano};

struct Caso {
  TipoProva tipo;
  bool presente, interruttore, legata, riaperto;
  Valori valori;

  std::string Nome() const {
    const char* v[] = {"given", "taller than the wall", "cover past its depth", "bars that do not fit"};
    return "type " + std::to_string(int(tipo)) + (presente ? ", present" : ", absent") +
           (interruttore ? ", switch on" : ", switch off") + (legata ? ", row tied" : ", no row tied") + ", " +
           v[int(valori)] + (riaperto ? ", reopened" : "");
  }
};

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (TipoProva tipo : kTipiProva)
    for (bool presente : {true, false})
      for (bool interruttore : {true, false})
        for (bool legata : {true, false})
          for (Valori valori : kValori)
            // A beam not there opens as it was saved; saving is slow enough
            // to keep to the beams the reader has something to judge of.
            for (bool riaperto : {false, true})
              if (presente || !riaperto) casi.push_back({tipo, presente, interruttore, legata, riaperto, valori});
  return casi;
}

void Prepara(const Caso& c) {
  CostruisciParatiaProva({.tipo = c.tipo});
  AggiungiArmatureCordoli();
  Cordoli[0].Presente = c.presente;
  Tipologia.cordolo = c.interruttore;
  // The fixture ties its first row to the head beam, its second to beam 2.
  if (!c.legata)
    for (FILE_TIRANTI& f : FileTiranti) f.cordolo = 2;
  CORDOLO& testa = Cordoli[0];
  switch (c.valori) {
    case Valori::Date: break;
    case Valori::PiuAltaDellaParatia: testa.Altezza = Dimensioni.altezzaTotale * 100 + 20; break;
    case Valori::CopriferroOltre: OpzioniArmature.copriferroMuro = std::min(testa.Base, testa.Altezza) + 10; break;
    case Valori::FerriCheNonEntrano:
      if (!RisCordoli.empty()) {
        RisCordoli[0].nv = 30;
        RisCordoli[0].dv = 30;
      }
      break;
  }
  if (c.riaperto) {
    const ParatiaRiaperta r = SalvaERiapriParatiaProva();
    ASSERT_TRUE(r.salvato && r.letto) << c.Nome();
  }
}

// ---- the oracle: the beams the wall uses, recomputed -----------------------------------------

bool Pali() { return Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI; }
bool ConMuro() { return Pali() && Tipologia.muro; }
// Elements cast in the ground stop under a head beam; steel sheets and
// generic sections run up into it.
bool Gettati() { return Pali() || Tipologia.tipo == PARATIA_SETTO; }

// A beam is used when it is counted and there; a stem wall takes none
// without anchor rows, and no head beam at all, nor does a T; the head
// beam of the other walls is the switch's.
bool InUso(int i) {
  if (i >= Lavoro.nCordoli || std::size_t(i) >= Cordoli.size() || !Cordoli[std::size_t(i)].Presente) return false;
  if (Tipologia.muro && FileTiranti.Count() == 0) return false;
  return i > 0 || (Tipologia.cordolo && Tipologia.tipo != PARATIA_T && !Tipologia.muro);
}

// Whether the builder can lay beam i: its bars at the wall's cover inside
// it and side by side along its sides, a depth left under the beams' cover,
// and a head beam shorter than the wall.
bool Costruibile(int i) {
  const CORDOLO& c = Cordoli[std::size_t(i)];
  if (i == 0 && !(c.Altezza / 100 < Dimensioni.altezzaTotale - kTolleranza)) return false;
  if (c.Materiale != CORDOLO_CA) return true;
  if (!(OpzioniArmature.copriferroMuro < std::min(c.Base, c.Altezza))) return false;
  if (std::size_t(i) < RisCordoli.size()) {
    const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(i)];
    if (a.nv * a.dv / 10 > c.Altezza + kTolleranza || (a.nh + 2) * a.dh / 10 > c.Base + kTolleranza) return false;
  }
  return true;
}

// The elements' length (m) under what stands on them; none when nothing is left.
std::optional<double> LunghezzaPali() {
  const double lw = Dimensioni.altezzaTotale;
  double testa = 0;
  if (ConMuro())
    testa = Muro.altezza + Muro.altezzaFondazione;
  else if (InUso(0) && Gettati())
    testa = Cordoli[0].Altezza / 100;
  if (InUso(0) && !(Cordoli[0].Altezza / 100 < lw - kTolleranza)) return std::nullopt;
  if (!(lw - testa > kTolleranza)) return std::nullopt;
  return lw - testa;
}

// ---- what the readers print ----------------------------------------------------------------

// The text after `etichetta` to the end of its line; none without the line.
std::optional<std::string> Dopo(const std::string& testo, const std::string& etichetta) {
  const std::size_t p = testo.find(etichetta);
  if (p == std::string::npos) return std::nullopt;
  const std::size_t inizio = p + etichetta.size();
  return testo.substr(inizio, testo.find('\n', inizio) - inizio);
}

std::string Cifre(double v) { return FormatF("%.2f", v); }

// The head beam's rectangle in the section view.
bool TestaDisegnata() {
  TRecordingCanvas canvas;
  ZU_Dxf ctx{&canvas};
  DrawSezioneParatia(&ctx, VISTA_PROFILO, -1, nullptr);
  const CORDOLO& c = Cordoli[0];
  for (const TCanvasCall& k : canvas.Calls()) {
    if (k.kind != TCanvasCall::Polygon || k.points.empty()) continue;
    int x0 = k.points[0].x, x1 = x0, y0 = k.points[0].y, y1 = y0;
    for (const TPoint& p : k.points) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (x0 == -RoundToInt(c.Base / 2, 1) && x1 == RoundToInt(c.Base / 2, 1) && y1 == 0 &&
        y0 == -RoundToInt(c.Altezza, 1))
      return true;
  }
  return false;
}

bool ErroreCordolo(int numero) {
  for (const REC_ERRORE& e : ElencoErrori)
    if (e.codice == kErroreCordolo && e.argomenti[0] == numero) return true;
  return false;
}

// The filing's structural organisation, its tables written in `cartella`.
std::string Organizzazione(const TempFolder& cartella) {
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = cartella / kFileEsportazioneSismica;
  const std::string testo = Testo([](RelazioneQOR& r) { r.StampaOrganizzazioneStrutturale(); }, false);
  Relazione.NomeFile = nome;
  return testo;
}

// Every disagreement of the readers with the oracle, one line each.
std::vector<std::string> Disaccordi(const TempFolder& cartella) {
  std::vector<std::string> d;
  const bool inUso = InUso(0);
  const CORDOLO& testa = Cordoli[0];
  if (TestaDisegnata() != inUso) d.push_back("section view");
  if ((DisegnaCordoli().FindCordolo(1, 1) == 0) != inUso) d.push_back("beams' view");
  bool elencata = false;
  for (const std::vector<std::string>& r : Righe(Rtf([](RelazioneQOR& r) { r.StampaCordoli(); }, false)))
    elencata = elencata || (r.size() == 7 && r[0] == "1");
  if (elencata != inUso) d.push_back("beams' table");

  CheckCordoli(1);
  const bool sezioneRifiutata = inUso && testa.Materiale == CORDOLO_CA && !Costruibile(0) &&
                                testa.Altezza / 100 < Dimensioni.altezzaTotale - kTolleranza;
  if (ErroreCordolo(1) && !inUso) d.push_back("1107 for a beam not used");
  if (sezioneRifiutata && !RisCordoli.empty() && !ErroreCordolo(1)) d.push_back("no 1107 for a beam no one can build");
  const std::string verifiche = Testo([](RelazioneQOR& r) { r.StampaVerificheCordoli(); }, false);
  if ((verifiche.find("Cordolo N°  1 ") != std::string::npos) != (inUso && !RisCordoli.empty()))
    d.push_back("beams' checks chapter");

  // The bill: the concrete of the concrete beams used, "--" when one cannot be built.
  const std::string computo = Testo([](RelazioneQOR& r) { r.ScriviComputo(); }, false);
  double volume = 0;
  bool rifiutato = false;
  for (int i = 0; i < Lavoro.nCordoli; ++i) {
    if (!InUso(i)) continue;
    rifiutato = rifiutato || !Costruibile(i);
    const CORDOLO& c = Cordoli[std::size_t(i)];
    if (c.Materiale == CORDOLO_CA) volume += c.Base * c.Altezza / 10000 * Dimensioni.lunghezza;
  }
  const std::optional<std::string> cls = Dopo(computo, "Volume calcestruzzo\tmc\t");
  const std::optional<std::string> atteso =
      rifiutato ? std::optional<std::string>("--") : volume > 0 ? std::optional(Cifre(volume)) : std::nullopt;
  if (cls != atteso) d.push_back("beams' concrete " + cls.value_or("none") + ", expected " + atteso.value_or("none"));
  if (rifiutato && Dopo(computo, "Costo cordoli\tEuro\t") != "--") d.push_back("a beam refused still costs");

  // The piles' length: in the bill, never both under the beam and in it; filed alike.
  const std::optional<double> lunghezza = LunghezzaPali();
  const std::string attesa = lunghezza ? Cifre(*lunghezza) : "--";
  if (Pali()) {
    const std::optional<std::string> perforazione = Dopo(computo, "\nPerforazione\t[m]\t");
    if (perforazione != attesa) d.push_back("pile length " + perforazione.value_or("none") + ", expected " + attesa);
  }
  if (Tipologia.tipo == PARATIA_SETTO) {
    // The panels' concrete of the whole wall: thickness x their length x the plan.
    const std::size_t tutta = computo.find("per tutta la paratia");
    const std::optional<std::string> pannelli =
        Dopo(computo.substr(std::min(tutta, computo.size())), "Volume calcestruzzo\t(m3)\t");
    const std::string atteso =
        lunghezza ? Cifre(Tipologia.spessore * *lunghezza * Dimensioni.lunghezza) : "--";
    if (pannelli != atteso) d.push_back("panels' concrete " + pannelli.value_or("none") + ", expected " + atteso);
    if (Dopo(computo, "Profondità di scavo\t(m)\t") != attesa) d.push_back("trench depth");
  }
  const std::string filing = Organizzazione(cartella);
  const std::optional<std::string> filata = Dopo(filing, "Lunghezza dei pali in gruppo [m]\t");
  if (filata != (lunghezza ? attesa : "N.D.")) d.push_back("filed pile length " + filata.value_or("none"));
  const bool filataTesta = inUso && testa.Materiale == CORDOLO_CA && Costruibile(0);
  const std::string altezza = filataTesta ? Cifre(testa.Altezza) : "N.D.";
  if (Dopo(filing, "Altezza della trave di coronamento [cm]\t") != altezza) d.push_back("filed head beam");
  return d;
}

class CordoliLetti : public ::testing::TestWithParam<int> {};

TEST_P(CordoliLetti, EveryReaderTakesTheBeamsTheWallUses) {
  int falliti = 0;
  const std::vector<Caso> casi = Casi();
  const TempFolder cartella;
  Turni turni(GetParam());
  for (const Caso& c : casi) {
    if (!turni.Mio()) continue;
    Prepara(c);
    const std::vector<std::string> d = Disaccordi(cartella);
    if (!d.empty()) {
      ++falliti;
      std::string elenco;
      for (const std::string& s : d) elenco += s + "; ";
      ADD_FAILURE() << c.Nome() << ": " << elenco;
    }
    RipristinaParatiaProva();
  }
  std::cout << "[ sweep ] beams read: " << casi.size() << " cases, " << falliti << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, CordoliLetti, ::testing::Range(0, kParti));

}  // namespace test_cordoli_letti
