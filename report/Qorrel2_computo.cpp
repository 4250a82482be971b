// The quantities and costs of the wall: piles or micropiles, diaphragm or T
// panels, steel or generic sections, with the stem wall, the capping beams
// and the anchors, priced with the project's price list. Italian but for
// the stem-wall, per-diameter and capping-beam blocks. RelazioneQOR members
// (Qorrel2.h).

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "foundation/U_poligono.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Conteggi.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Opzioni.h"
#include "model/Quantita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"

namespace {

constexpr double kPesoAcciaioComputo = 7850.0;  // kg/m³
// The stirrup weight constant of the capping beams: π × 7850 / 1e6.
constexpr double kCostanteStaffe = 0.024661502330679874;
constexpr double kSogliaDiametroKg = 0.001;
constexpr double kSenzaValore = std::numeric_limits<double>::quiet_NaN();

std::string Soldi(double x) { return FormatInUnit(x, UDIM, 2); }

// "--" for a value that divides by a length of zero.
std::string SoldiPer(double x, double divisore) {
  return divisore == 0.0 ? std::string(kNonCalcolabile) : Soldi(x / divisore);
}

void RigaQuantita(RelazioneQOR& r, std::string_view etichetta, double valore, TipoUnita tipo) {
  r.ScriviF("%s\\tab %s\\tab %s", etichetta, UnitLabel(tipo), FormatInUnit(valore, tipo, 2));
}

void RigaSoldi(RelazioneQOR& r, std::string_view etichetta, double valore) {
  r.ScriviF("%s\\tab %s", etichetta, Soldi(valore));
}

// A bar diameter (mm) as the steel list prints it: whole millimetres bare,
// a finer diameter to the hundredth it is listed by.
std::string TestoDiametro(double d) {
  std::string t = FormatF("%.2f", d);
  if (t.find('.') == std::string::npos) return t;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

// A quantity of the beams, when there is one: "--" where a beam no one can
// build leaves it without a value. Only a quantity of nothing is left out:
// whatever the cost adds is printed.
void RigaCordoli(RelazioneQOR& r, const char* etichetta, const char* unita, double valore) {
  if (std::isnan(valore))
    r.ScriviF("\\par %s\\tab %s\\tab %s\n", etichetta, unita, kNonCalcolabile);
  else if (valore < 0 || valore > 0)
    r.ScriviF("\\par %s\\tab %s\\tab %.2f\n", etichetta, unita, valore);
}

// A size of the wall's own section as the bill lists it: none for a
// section whose sizes mean nothing (MisureParatiaSignificative).
double MisuraSezione(double misura) { return MisureParatiaSignificative() ? misura : kSenzaValore; }

bool HaFileTiranti() { return FileTiranti.Count() > 0; }

// The steel by bar diameter of one metre of wall.
QUANTITA_PARATIA AlMetro(const QUANTITA_PARATIA& q) {
  QUANTITA_PARATIA m = q;
  for (ACCIAIO_DIAMETRO& a : m.AcciaioPerDiametro) a.peso = MisuraParatia(a.peso).metro;
  return m;
}

struct Costi {
  double muro = 0;      // per metre of stem wall
  double cordoli = 0;
  double tiranti = 0;
  double prezzoTirante = 0;  // euro per metre, whole; NaN without a value
};

void CostiSupporti(RelazioneQOR& r, QUANTITA_PARATIA& q, Costi& c) {
  c.cordoli = r.StampaComputoCordoli();
  if (HaFileTiranti()) c.tiranti = r.StampaComputoTiranti(q, c.prezzoTirante);
}

void PrezziComuni(RelazioneQOR& r, const Costi& c) {
  RigaSoldi(r, "\\par Prezzo calcestruzzo\\tab (Euro/m{\\super 3})", PrezziValidi().prezzoCls);
  RigaSoldi(r, "\\par Prezzo acciaio per c.a.\\tab (Euro/Kg)", PrezziValidi().prezzoTondini);
  RigaSoldi(r, "\\par Prezzo acciaio profilato\\tab (Euro/Kg)", PrezziValidi().prezzoProfilato);
  if (HaFileTiranti()) RigaSoldi(r, "\\par Prezzo tiranti\\tab (Euro/ml)", c.prezzoTirante);
}

void ComputoPali(RelazioneQOR& r, QUANTITA_PARATIA& q) {
  const bool micropali = Tipologia.tipo == PARATIA_MICROPALI;
  const double le = LunghezzaElementi();
  const double pianta = LunghezzaInPianta();
  // A count no recount vouches for drills and prices nothing.
  const std::optional<std::int32_t> contati = ElementiContati();
  const double n = contati ? double(*contati) : std::numeric_limits<double>::quiet_NaN();
  r.ScriviF("\\par Numero di %s\\tab %s", micropali ? "micropali" : "pali", TestoConteggio(ElementiContati()));
  r.ScriviF("\\par\\par {\\b \\ul Quantità per il singolo %s}", micropali ? "micropalo" : "palo");
  // Piles their section rule refuses are drilled no more than cast.
  const double perforazione = q.PerforazioneElemento;
  RigaQuantita(r, "\\par\\par Perforazione", perforazione, LUNG1);
  // A hole of no positive width is none: it has no diameter to measure.
  RigaQuantita(r, "\\par Diametro perforazione", Tipologia.diametro > 0 ? Tipologia.diametro * 0.01 : kSenzaValore,
               LUNG1);
  RigaQuantita(r, "\\par Volume calcestruzzo", q.VolumeElemento, VOLUME);
  if (micropali) {
    // As the hole's diameter: a size not above zero is none to state.
    const auto misura = [](double mm) { return mm > 0 ? mm : kSenzaValore; };
    r.ScriviF("\\par Peso del tubolare (D=%s %s; s=%s %s)\\tab %s\\tab %s",
              FormatInUnit(misura(OpzioniArmature.diametroTubolare), LUNG3, 2), UnitSymbol(LUNG3),
              FormatInUnit(misura(OpzioniArmature.spessoreTubolare), LUNG3, 2), UnitSymbol(LUNG3),
              UnitSymbol(QLINEARE),
              FormatInUnit(q.AcciaioElemento / le, QLINEARE, 2));
  } else {
    RigaQuantita(r, "\\par Quantità acciaio", q.AcciaioElemento, FORZA1);
    r.StampaAcciaioDiametri(q);
  }
  r.Scrivi("\\par\\par {\\b \\ul Computo delle quantità per tutta la paratia}");
  const double acciaioTotale = q.AcciaioParatia().totale;
  r.ScriviF("\\par\\par Perforazione\\tab (m)\\tab %.2f", n * perforazione);
  r.ScriviF("\\par Volume calcestruzzo\\tab (m{\\super 3})\\tab %.2f", q.VolumeTotale);
  r.ScriviF("\\par Quantità acciaio\\tab (Kg)\\tab %.2f", acciaioTotale);
  Costi c;
  if (Tipologia.muro) c.muro = r.StampaQuantitaMuro();
  CostiSupporti(r, q, c);
  r.Scrivi("\\par\\par {\\b \\ul Analisi dei prezzi}");
  RigaSoldi(r, "\\par\\par Prezzo perforazione\\tab (Euro/ml)", PrezziValidi().prezzoPerforazione);
  PrezziComuni(r, c);
  const double costoPerforazione = n * PrezziValidi().prezzoPerforazione * perforazione;
  const double cls = PrezziValidi().prezzoCls * q.VolumeTotale;
  const double acciaio = (micropali ? PrezziValidi().prezzoProfilato : PrezziValidi().prezzoTondini) * acciaioTotale;
  const double w = costoPerforazione + cls + acciaio;
  r.Scrivi("\\par\\par {\\b \\ul Computo metrico}");
  RigaSoldi(r, "\\par\\par Costo perforazione\\tab Euro", costoPerforazione);
  RigaSoldi(r, "\\par Costo calcestruzzo (paratia)\\tab Euro", cls);
  RigaSoldi(r, "\\par Costo acciaio (paratia)\\tab Euro", acciaio);
  RigaSoldi(r, "\\par\\par Costo totale pali della paratia\\tab Euro", w);
  // The stem alone is measured over the length in plan.
  const double muro = Tipologia.muro ? c.muro * pianta : 0.0;
  if (Tipologia.muro) RigaSoldi(r, "\\par\\par Costo totale muro in testa\\tab Euro", muro);
  RigaSoldi(r, "\\par Costo cordoli\\tab Euro", c.cordoli);
  if (HaFileTiranti()) RigaSoldi(r, "\\par\\par Costo totale tiranti\\tab Euro", c.tiranti);
  RigaSoldi(r, "\\par\\par Costo totale dell'opera\\tab Euro", c.tiranti + w + c.cordoli + muro);
  r.ScriviF("\\par\\par Costo per metro lineare\\tab Euro\\tab %s",
            pianta == 0.0 ? std::string(kNonCalcolabile) : Soldi((w + c.tiranti + c.cordoli) / pianta + c.muro));
}

// A diaphragm's element is one metre of wall; a T wall's is one panel,
// which the metre's figures divide by the width the panel carries.
void ComputoSetto(RelazioneQOR& r, QUANTITA_PARATIA& q) {
  const double pianta = LunghezzaInPianta();
  const MISURA_PARATIA cls = q.Calcestruzzo();
  const MISURA_PARATIA barre = q.AcciaioParatia();
  r.Scrivi("\\par\\par {\\b \\ul Quantità per metro lineare di larghezza}");
  // The trench goes as deep as the panel it is cast for, under the head beam.
  r.ScriviF("\\par Profondità di scavo\\tab (m)\\tab %.2f", LunghezzaElementi());
  if (Tipologia.tipo == PARATIA_SETTO)
    r.ScriviF("\\par Larghezza dello scavo\\tab (m)\\tab %.2f", MisuraSezione(Tipologia.spessore));
  r.ScriviF("\\par Volume dello scavo\\tab (m{\\super 3})\\tab %.2f", cls.metro);
  r.ScriviF("\\par Volume calcestruzzo\\tab (m{\\super 3})\\tab %.2f", cls.metro);
  r.ScriviF("\\par Quantità acciaio\\tab (Kg)\\tab %.2f", barre.metro);
  r.StampaAcciaioDiametri(AlMetro(q));
  r.Scrivi("\\par\\par {\\b \\ul Computo delle quantità per tutta la paratia}");
  r.ScriviF("\\par\\par Scavo\\tab (m{\\super 3})\\tab %.2f", q.Perforazione);
  r.ScriviF("\\par Volume calcestruzzo\\tab (m{\\super 3})\\tab %.2f", q.VolumeTotale);
  r.ScriviF("\\par Quantità acciaio\\tab (Kg)\\tab %.2f", barre.totale);
  Costi c;
  CostiSupporti(r, q, c);
  r.Scrivi("\\par\\par {\\b \\ul Analisi dei prezzi}");
  RigaSoldi(r, "\\par\\par Prezzo scavo\\tab (Euro/m{\\super 3})", PrezziValidi().prezzoScavo);
  PrezziComuni(r, c);
  const double scavo = PrezziValidi().prezzoScavo * q.Perforazione;
  const double costoCls = PrezziValidi().prezzoCls * q.VolumeTotale;
  const double acciaio = PrezziValidi().prezzoTondini * barre.totale;
  const double w = scavo + costoCls + acciaio;
  r.Scrivi("\\par\\par {\\b \\ul Computo metrico}");
  RigaSoldi(r, "\\par\\par Costo scavo\\tab Euro", scavo);
  RigaSoldi(r, "\\par Costo calcestruzzo (paratia)\\tab Euro", costoCls);
  RigaSoldi(r, "\\par Costo acciaio (paratia)\\tab Euro", acciaio);
  RigaSoldi(r, "\\par\\par Costo totale paratia\\tab Euro", w);
  RigaSoldi(r, "\\par Costo cordoli\\tab Euro", c.cordoli);
  if (HaFileTiranti()) RigaSoldi(r, "\\par\\par Costo totale tiranti\\tab Euro", c.tiranti);
  RigaSoldi(r, "\\par\\par Costo totale dell'opera\\tab Euro", c.tiranti + w + c.cordoli);
  r.ScriviF("\\par\\par Costo per metro lineare\\tab Euro\\tab %s", SoldiPer(w + c.tiranti + c.cordoli, pianta));
}

// A steel section given per element is listed per element, then by the
// metre of wall the checks give it; every steel wall then by the whole wall.
void ComputoAcciaio(RelazioneQOR& r, QUANTITA_PARATIA& q) {
  const double pianta = LunghezzaInPianta();
  const bool profilato = Tipologia.tipo == PARATIA_ACCIAIO;
  // A section given in no way the window offers has no element, count or
  // area to list.
  const std::int32_t modo = Tipologia.parametriResistenza;
  const bool perElemento = profilato && (modo == RESISTENZA_SAGOMARIO || modo == RESISTENZA_UTENTE);
  const bool perMetro = profilato && modo == RESISTENZA_A_METRO;
  const MISURA_PARATIA acciaio = q.AcciaioParatia();
  if (perElemento) {
    r.Scrivi("\\par\\par {\\b \\ul Quantità per il singolo profilato}");
    r.ScriviF("\\par Area della sezione\\tab cm{\\super 2}\\tab %.2f", MisuraSezione(Tipologia.area));
    r.ScriviF("\\par Profondità\\tab ml\\tab %.2f", AltezzaTotaleMisurata());
    r.ScriviF("\\par Peso\\tab Kg\\tab %.2f", acciaio.elemento);
    r.ScriviF("\\par Numero di profilati\\tab \\tab %s", TestoConteggio(ElementiContati()));
  }
  r.Scrivi("\\par\\par {\\b \\ul Quantità per metro lineare di larghezza}");
  if (perMetro) r.ScriviF("\\par Area della sezione\\tab cm{\\super 2}\\tab %.2f", MisuraSezione(Tipologia.area));
  r.ScriviF("\\par Profondità\\tab ml\\tab %.2f", AltezzaTotaleMisurata());
  r.ScriviF("\\par Peso\\tab Kg\\tab %.2f", acciaio.metro);
  r.Scrivi("\\par\\par {\\b \\ul Computo delle quantità per tutta la paratia}");
  // A generic wall weighs what its stretches' own material weighs: not steel.
  r.ScriviF("\\par\\par %s\\tab (Kg)\\tab %.2f", Tipologia.HaAcciaio() ? "Quantità acciaio" : "Peso della paratia",
            acciaio.totale);
  Costi c;
  CostiSupporti(r, q, c);
  r.Scrivi("\\par\\par {\\b \\ul Analisi dei prezzi}");
  RigaSoldi(r, "\\par Prezzo acciaio\\tab (Euro/Kg)", PrezziValidi().prezzoProfilato);
  if (HaFileTiranti()) RigaSoldi(r, "\\par Prezzo tiranti\\tab (Euro/ml)", c.prezzoTirante);
  const double w = PrezziValidi().prezzoProfilato * acciaio.totale;
  r.Scrivi("\\par\\par {\\b \\ul Computo metrico}");
  RigaSoldi(r, "\\par\\par Costo totale paratia\\tab Euro", w);
  RigaSoldi(r, "\\par Costo cordoli\\tab Euro", c.cordoli);
  if (HaFileTiranti()) RigaSoldi(r, "\\par\\par Costo totale tiranti\\tab Euro", c.tiranti);
  RigaSoldi(r, "\\par\\par Costo totale dell'opera\\tab Euro", c.tiranti + w + c.cordoli);
  r.ScriviF("\\par\\par Costo per metro lineare\\tab Euro\\tab %s", SoldiPer(w + c.tiranti + c.cordoli, pianta));
}

}  // namespace

void RelazioneQOR::ScriviComputo() {
  WriteTitolo("Computo delle quantità e dei costi", 1, 1);
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  BeginTab(2, {100, 140, 160});
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: ComputoPali(*this, q); break;
    case PARATIA_SETTO:
    case PARATIA_T: ComputoSetto(*this, q); break;
    default: ComputoAcciaio(*this, q); break;
  }
  EndTab();
  Scrivi("\\par");
}

double RelazioneQOR::StampaQuantitaMuro() {
  const bool en = Inglese();
  // A stem that cannot be built has no volume to price.
  const double volume = ImpedimentoMuro(Muro) ? std::numeric_limits<double>::quiet_NaN() : Muro.GetArea();
  const double acciaio = AcciaioMuroMetro();
  const double costo = volume * PrezziValidi().prezzoCls + acciaio * PrezziValidi().prezzoTondini;
  Scrivi(en ? "\\par\\par {\\b \\ul Wall linear meter quantities}" : "\\par\\par {\\b \\ul Quantità per metro lineare di muro}");
  ScriviF(en ? FormatoF<std::string, std::string>("\\par Concrete volume\\tab %s \\tab %s")
             : FormatoF<std::string, std::string>("\\par Volume calcestruzzo\\tab %s \\tab %s"),
          UnitLabel(VOLUME), FormatInUnit(volume, VOLUME, 2));
  RigaSoldi(*this, en ? "\\par Concrete cost\\tab (Euro/m{\\super 3})" : "\\par Prezzo calcestruzzo\\tab (Euro/m{\\super 3})",
            PrezziValidi().prezzoCls);
  ScriviF(en ? FormatoF<std::string, std::string>("\\par Steel \\tab %s \\tab %s")
             : FormatoF<std::string, std::string>("\\par Acciaio armature \\tab %s \\tab %s"),
          UnitLabel(FORZA1), FormatInUnit(acciaio, FORZA1, 2));
  RigaSoldi(*this, en ? "\\par Steel cost\\tab (Euro/Kg)" : "\\par Prezzo acciaio per c.a.\\tab (Euro/Kg)",
            PrezziValidi().prezzoTondini);
  RigaSoldi(*this, en ? "\\par\\par Linear meter cost\\tab Euro" : "\\par\\par Costo per metro lineare\\tab Euro", costo);
  return costo;
}

void RelazioneQOR::StampaAcciaioDiametri(const QUANTITA_PARATIA& q) {
  if (Inglese()) {
    Scrivi("\\par\\par {\\i Steel per diameter}");
    WriteGrassetto("\\par Diameter(mm)\\tab  Quantities(Kg)\\par ");
  } else {
    Scrivi("\\par\\par {\\i Quantità acciaio per diametro}");
    WriteGrassetto("\\par Diametro(mm)\\tab  Quantità (Kg)\\par ");
  }
  for (const ACCIAIO_DIAMETRO& a : q.AcciaioPerDiametro)
    if (std::abs(a.peso) > kSogliaDiametroKg) ScriviF("\\par %s\\tab %.2f", TestoDiametro(a.diametro), a.peso);
  Scrivi("\\par ");
}

double RelazioneQOR::StampaComputoCordoli() {
  if (FindTiranteCordolo(-1) == -1) return 0.0;
  const bool en = Inglese();
  ScriviF("\\par\\par {\\b %s}", en ? "Curbs computation" : "Computo dei cordoli");
  const double pianta = LunghezzaInPianta();
  double volume = 0, tondini = 0, profilato = 0;
  for (int k = 0; k < Lavoro.nCordoli; ++k) {
    const CORDOLO* c = CordoloInUso(k);
    if (!c) continue;
    // A beam no one can build has nothing to price.
    const bool rifiutato = ImpedimentoCordoloInUso(k).has_value();
    if (c->Materiale != CORDOLO_CA) {
      profilato += rifiutato ? kSenzaValore : c->Area / 10000.0 * pianta * kPesoAcciaioComputo;
      continue;
    }
    if (rifiutato) {
      volume = tondini = kSenzaValore;
      continue;
    }
    volume += c->Base * c->Altezza / 10000.0 * pianta;
    // A beam without its reinforcement record is measured by its concrete alone.
    if (std::size_t(k) >= RisCordoli.size()) continue;
    const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(k)];
    const double area = std::pow(0.1 * a.dv, 2) * (a.nv * std::numbers::pi) * 0.25 +
                        std::pow(0.1 * a.dh, 2) * (a.nh * std::numbers::pi) * 0.25;
    tondini += 2.0 * area * 100 / 1000000 * kPesoAcciaioComputo * pianta;
    // A spacing of zero would put infinitely many stirrups: none are counted.
    if (a.sst > 0)
      tondini += std::pow(0.1 * a.dst, 2) * kCostanteStaffe * 0.25 * (a.Nbh * c->Base + a.Nbv * c->Altezza) *
                 pianta * 100 / a.sst;
  }
  RigaCordoli(*this, en ? "Concrete volume" : "Volume calcestruzzo", "mc", volume);
  RigaCordoli(*this, en ? "Reinforcement bars" : "Acciaio tondini", "Kg", tondini);
  RigaCordoli(*this, en ? "Steel" : "Acciaio profilato", "Kg", profilato);
  const PREZZI p = PrezziValidi();
  return volume * p.prezzoCls + tondini * p.prezzoTondini + profilato * p.prezzoProfilato;
}

double RelazioneQOR::StampaComputoTiranti(QUANTITA_PARATIA& q, double& prezzoMetro) {
  const std::optional<double> prezzo = CalcolaQuantitaTiranti(q);
  prezzoMetro = prezzo.value_or(std::numeric_limits<double>::quiet_NaN());
  // Rows of both kinds list both the sheaths and the steel, each beside the
  // price it is priced by (Quantita.h).
  const TipiTendini tendini = TendiniInUso();
  const bool attivi = tendini.trefoli;
  const bool acciaio = tendini.acciaio || !attivi;
  Scrivi("\\par\\par {\\b Computo dei tiranti}");
  // A row without a type, or one its rule refuses, leaves its anchors
  // uncounted; so does a sum past what a count holds.
  if (q.FileSenzaTipo > 0 || q.FileRifiutate > 0 || q.NumeroTiranti > std::numeric_limits<std::int32_t>::max())
    ScriviF("\\par Numero totale tiranti\\tab \\tab %s", std::string(kNonCalcolabile));
  else
    ScriviF("\\par Numero totale tiranti\\tab \\tab %3d", std::int32_t(q.NumeroTiranti));
  ScriviF("\\par Lunghezza complessiva di perforazione\\tab (m)\\tab %.2f", q.LunghezzaTiranti);
  ScriviF("\\par Quantità malta tiranti\\tab (m{\\super 3})\\tab %.2f", q.VolumeMalta);
  if (attivi) ScriviF("\\par Guaine\\tab (m)\\tab %.2f", q.LunghezzaGuaine);
  if (acciaio) ScriviF("\\par Quantità acciaio tiranti\\tab (Kg)\\tab %.2f", q.AcciaioTiranti);
  Scrivi("\\par\\par {\\i Prezzo tiranti}");
  if (PrezziValidi().usaPrezzoTiranteMetro) {
    RigaSoldi(*this, "\\par Prezzo per metro lineare\\tab (Euro/ml)", PrezziValidi().prezzoTiranteMetro);
  } else {
    RigaSoldi(*this, "\\par Prezzo perforazione\\tab (Euro/ml)", PrezziValidi().prezzoPerforazioneTiranti);
    RigaSoldi(*this, "\\par Prezzo malta \\tab (Euro/mc)", PrezziValidi().prezzoMalta);
    if (attivi) RigaSoldi(*this, "\\par Prezzo guaina+trefoli \\tab (Euro/ml)", PrezziValidi().prezzoGuainaTrefoli);
    if (acciaio) RigaSoldi(*this, "\\par Prezzo acciaio \\tab (Euro/Kg)", PrezzoAcciaioTiranti(PrezziValidi()));
    RigaSoldi(*this, "\\par\\par Prezzo tirante per metro lineare \\tab (Euro)", prezzoMetro);
  }
  // The same figure as the bill's total of the anchors, to the cent.
  const double costo = prezzoMetro * q.LunghezzaTiranti;
  RigaSoldi(*this, "\\par Costo complessivo tiranti \\tab (Euro)", costo);
  Scrivi("\\par\\par");
  return costo;
}
