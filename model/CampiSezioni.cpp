#include "model/CampiSezioni.h"

#include <algorithm>
#include <cmath>

#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"

namespace {

// The check method whose ultimate moment of a steel section is given.
constexpr std::int32_t kStatiLimite = 2;
// A value a rounding away from a limit is at the limit.
constexpr double kArrotondamento = 1e-9;

bool Pali(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI; }
bool Acciaio(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_ACCIAIO; }
bool PerElemento(const TIPOLOGIA_PARATIA& t) { return Acciaio(t) && t.parametriResistenza != RESISTENZA_A_METRO; }
// Elements in rows along the wall: their number, width and spacing.
bool InFile(const TIPOLOGIA_PARATIA& t) { return Pali(t) || PerElemento(t); }
bool PiuFile(const TIPOLOGIA_PARATIA& t) { return InFile(t) && t.nFile > 1; }
bool Setto(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_SETTO; }
bool SezioneT(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_T; }
bool MomentoDato(const TIPOLOGIA_PARATIA& t) { return Acciaio(t) && MetodoVerifica.metodo == kStatiLimite; }
bool CordoloAcciaio(const CORDOLO& c) { return c.Materiale == CORDOLO_ACCIAIO; }
bool CordoloCalcestruzzo(const CORDOLO& c) { return c.Materiale == CORDOLO_CA; }
double AltezzaFuoriTerra() { return Dimensioni.altezzaFuoriTerra; }
// Where a beam may stand: from the wall's head down to the excavation.
constexpr Intervallo kQuotaCordolo{0, 0, AltezzaFuoriTerra};

using S = Significato;
using T = TIPOLOGIA_PARATIA;

template <class R>
void Elenca(std::vector<ValoreFuoriLimiti>& v, const std::vector<CampoSezione<R>>& campi, const R& r,
            const std::string& it, const std::string& en) {
  for (const CampoSezione<R>& c : campi) {
    const double x = c.Leggi(r);
    if (!c.Usato(r) || !c.Significativo(x) || c.intervallo.Contiene(x)) continue;
    v.push_back({it + " - " + c.it, en + " - " + c.en, x, c.intervallo.minimo, c.intervallo.Massimo(), c.unita,
                 c.Intero() ? 0 : 2});
  }
}

}  // namespace

bool Intervallo::Contiene(double v) const {
  const double alto = Massimo();
  return v >= minimo - kArrotondamento * std::max(1.0, std::fabs(minimo)) &&
         v <= alto + kArrotondamento * std::max(1.0, std::fabs(alto));
}

template <class R>
void CampoSezione<R>::Scrivi(R& r, double v) const {
  if (const auto* d = std::get_if<double R::*>(&campo)) {
    r.**d = v;
    return;
  }
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  r.*std::get<std::int32_t R::*>(campo) = std::isnan(v) ? 0 : std::int32_t(std::clamp(std::trunc(v), kMin, kMax));
}

template <class R>
bool CampoSezione<R>::Significativo(double v) const {
  if (!std::isfinite(v)) return false;
  switch (significato) {
    case S::Positivo: return v > 0;
    case S::NonNegativo: return v >= 0;
    case S::Numero: return true;
  }
  return true;
}

template struct CampoSezione<TIPOLOGIA_PARATIA>;
template struct CampoSezione<cTrattoParatia>;
template struct CampoSezione<CORDOLO>;
template struct CampoSezione<ARMATURA_CORDOLO>;
template struct CampoSezione<cFilePuntoni>;

const std::vector<CampoSezione<TIPOLOGIA_PARATIA>>& CampiParatia() {
  namespace l = limiti;
  static const std::vector<CampoSezione<T>> campi = {
      {"Numero file", "Rows number", &T::nFile, UDIM, l::kFile, S::Positivo, InFile},
      {"Diametro o larghezza elemento", "Diameter or element width", &T::diametro, LUNG2, l::kDiametro,
       S::Positivo, InFile},
      {"Interasse", "Spacing", &T::interasse, LUNG1, l::kInterasse, S::Positivo, InFile},
      {"Interasse file", "Space rows", &T::interasseFile, LUNG1, l::kInterasseFile, S::Positivo, PiuFile},
      {"Spessore paratia", "Sheet wall thickness", &T::spessore, LUNG1, l::kSpessoreSetto, S::Positivo, Setto},
      {"Larghezza ala", "Wing width", &T::larghezzaAla, LUNG2, l::kLarghezzaAla, S::Positivo, SezioneT},
      {"Spessore ala", "Wing thickness", &T::spessoreAla, LUNG2, l::kSpessoreAla, S::Positivo, SezioneT},
      {"Spessore anima", "Core thickness", &T::spessoreAnima, LUNG2, l::kSpessoreAnima, S::Positivo, SezioneT},
      {"Altezza totale", "Total height", &T::altezzaT, LUNG2, l::kAltezzaT, S::Positivo, SezioneT},
      {"Numero elementi", "Number of elements", &T::nElementi, UDIM, l::kElementiT, S::NonNegativo, SezioneT},
      {"Area", "Area", &T::area, AREA, l::kAreaAcciaio, S::Positivo, Acciaio},
      {"Inerzia", "Inertia", &T::inerzia, INERZIA, l::kInerziaAcciaio, S::Positivo, Acciaio},
      {"Modulo resistenza", "Resistance module", &T::moduloResistenza, WRES, l::kModuloAcciaio, S::Positivo,
       Acciaio},
      {"Fattore taglio", "Shear factor", &T::fattoreTaglio, UDIM, l::kFattoreTaglio, S::Positivo, Acciaio},
      {"Momento ultimo", "Ultimate moment", &T::momentoUltimo, MOMENTO, l::kMomentoUltimo, S::Positivo,
       MomentoDato},
      {"Altezza elemento", "Height of the element", &T::altezzaElemento, LUNG2, l::kAltezzaElemento, S::Positivo,
       PerElemento},
  };
  return campi;
}

const std::vector<CampoSezione<cTrattoParatia>>& CampiTratto() {
  namespace l = limiti;
  using R = cTrattoParatia;
  static const std::vector<CampoSezione<R>> campi = {
      {"Altezza tratto", "Element height", &R::AltezzaTratto, LUNG1, l::kAltezzaTratto, S::Positivo},
      {"Area", "Area", &R::Area, AREA, l::kAreaTratto, S::Positivo},
      {"Inerzia", "Inertia", &R::Inerzia, INERZIA, l::kInerziaTratto, S::Positivo},
      {"Modulo resistenza", "Resistance module", &R::ModuloResistenza, WRES, l::kModuloTratto, S::Positivo},
      {"Momento ultimo", "Ultimate moment", &R::MomentoUltimo, MOMENTO, l::kMomentoTratto, S::Positivo},
      {"Fattore di taglio", "Shear factor", &R::FattoreTaglio, UDIM, l::kTaglioTratto, S::Positivo},
      {"Modulo elastico", "Elastic module", &R::ModuloElastico, PRESS1, l::kElasticoTratto, S::Positivo},
      {"Coefficiente di Poisson", "Poisson coefficient", &R::Poisson, UDIM, l::kPoissonTratto, S::Numero},
      {"Peso", "Weight", &R::Peso, PESO, l::kPesoTratto, S::Positivo},
  };
  return campi;
}

const std::vector<CampoSezione<CORDOLO>>& CampiCordolo() {
  namespace l = limiti;
  using R = CORDOLO;
  static const std::vector<CampoSezione<R>> campi = {
      {"Posizione cordolo", "Position", &R::Quota, LUNG1, kQuotaCordolo, S::NonNegativo},
      // A steel beam's sizes are only drawn (files of the old release hold
      // none): its area and modulus are what is checked and priced.
      {"Base", "Length", &R::Base, LUNG2, l::kBaseCordolo, S::Positivo, CordoloCalcestruzzo},
      {"Altezza", "Height", &R::Altezza, LUNG2, l::kAltezzaCordolo, S::Positivo, CordoloCalcestruzzo},
      {"Area", "Area", &R::Area, AREA, l::kAreaCordolo, S::Positivo, CordoloAcciaio},
      {"Modulo di resistenza", "Resistance module", &R::ModuloResistenza, WRES, l::kModuloCordolo, S::Positivo,
       CordoloAcciaio},
  };
  return campi;
}

const std::vector<CampoSezione<ARMATURA_CORDOLO>>& CampiArmaturaCordolo() {
  namespace l = limiti;
  using R = ARMATURA_CORDOLO;
  static const std::vector<CampoSezione<R>> campi = {
      {"Ferri lati verticali", "Bars of the vertical sides", &R::nv, UDIM, l::kFerriLatiVerticali, S::Positivo},
      {"Diametro ferri lati verticali", "Diameter of the vertical sides' bars", &R::dv, LUNG3,
       l::kDiametroFerriCordolo, S::Positivo},
      {"Ferri lati orizzontali", "Bars of the horizontal sides", &R::nh, UDIM, l::kFerriLatiOrizzontali,
       S::NonNegativo},
      {"Diametro ferri lati orizzontali", "Diameter of the horizontal sides' bars", &R::dh, LUNG3,
       l::kDiametroFerriCordolo, S::Positivo},
      {"Passo staffe", "Stirrup spacing", &R::sst, LUNG2, l::kPassoStaffeCordolo, S::NonNegativo},
      {"Diametro staffe", "Stirrup diameter", &R::dst, LUNG3, l::kDiametroStaffeCordolo, S::Positivo},
      {"Bracci staffe verticali", "Vertical stirrup legs", &R::Nbv, UDIM, l::kBracciCordolo, S::Positivo},
      {"Bracci staffe orizzontali", "Horizontal stirrup legs", &R::Nbh, UDIM, l::kBracciCordolo, S::Positivo},
  };
  return campi;
}

const std::vector<CampoSezione<cFilePuntoni>>& CampiPuntone() {
  namespace l = limiti;
  using R = cFilePuntoni;
  static const std::vector<CampoSezione<R>> campi = {
      {"Interasse", "Distance", &R::Interasse, LUNG1, l::kInterassePuntoni, S::Positivo},
      {"Lunghezza", "Length", &R::Lunghezza, LUNG1, l::kLunghezzaPuntone, S::Positivo},
      {"Inclinazione", "Slope", &R::Inclinazione, UDIM, l::kInclinazionePuntone, S::Numero},
      {"Area", "Area", &R::Area, AREA, l::kAreaPuntone, S::Positivo},
      {"Inerzia minima", "Inertia", &R::InerziaMinima, INERZIA, l::kInerziaPuntone, S::Positivo},
      // Printed with the row and read by no check: none is a value a row
      // can have, as its window's range says.
      {"Modulo resistenza", "Resistance module", &R::ModuloResistenza, WRES, l::kModuloPuntone, S::NonNegativo},
      {"Modulo elastico", "Elastic module", &R::ModuloElastico, PRESS1, l::kElasticoPuntone, S::Positivo},
      {"Tensione di progetto", "Project stress", &R::TensioneProgetto, PRESS1, l::kTensionePuntone, S::Positivo},
  };
  return campi;
}

std::vector<ValoreFuoriLimiti> ValoriFuoriLimiti() {
  std::vector<ValoreFuoriLimiti> v;
  Elenca(v, CampiParatia(), Tipologia, "Paratia", "Wall");
  if (Tipologia.tipo == PARATIA_GENERICA)
    for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i) {
      const std::string n = std::to_string(i + 1);
      Elenca(v, CampiTratto(), TrattiParatia[i], "Tratto n° " + n, "Stretch n° " + n);
    }
  for (int b = 0; b < Lavoro.nCordoli; ++b) {
    const CORDOLO* c = CordoloInUso(b);
    if (!c) continue;
    const std::string n = std::to_string(b + 1);
    Elenca(v, CampiCordolo(), *c, "Cordolo n° " + n, "Curb n° " + n);
    if (c->Materiale == CORDOLO_CA && std::size_t(b) < RisCordoli.size())
      Elenca(v, CampiArmaturaCordolo(), RisCordoli[std::size_t(b)], "Armature del cordolo n° " + n,
             "Curb n° " + n + " steel");
  }
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    Elenca(v, CampiPuntone(), FilePuntoni[i], "Fila puntoni n° " + n, "Props row n° " + n);
  }
  return v;
}

std::string TestoFuoriLimiti(const std::vector<ValoreFuoriLimiti>& valori) {
  if (valori.empty()) return {};
  std::string testo = InLingua("Valori fuori dai limiti delle finestre, tenuti come il file li ha:",
                               "Values outside the windows' limits, kept as the file holds them:");
  for (const ValoreFuoriLimiti& v : valori) {
    // Appended piece by piece: GCC 12 warns, wrongly, on a literal joined
    // to a temporary string here.
    for (const std::string& pezzo :
         {std::string("\n"), InLingua(v.it, v.en), std::string(": "), FormatInUnit(v.valore, v.unita, v.decimali),
          std::string(" ("), FormatInUnit(v.minimo, v.unita, v.decimali), std::string(" - "),
          FormatInUnit(v.massimo, v.unita, v.decimali), std::string(" "), UnitSymbol(v.unita), std::string(")")})
      testo += pezzo;
  }
  return testo;
}

void AvvisaFuoriLimiti() {
  const std::string testo = TestoFuoriLimiti(ValoriFuoriLimiti());
  if (!testo.empty()) MsgOk(testo, "");
}
