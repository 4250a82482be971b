#include "tests/progetto/ProgettoParatia.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/CarichiCondizioni.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Stabilita.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "tests/fixture/ProgettoDiProva.h"

using namespace paratia_prova;

namespace {

constexpr double kPi = std::numbers::pi;
// Scale of the bending moments of the final phase (kg m per metre of wall).
constexpr double kMomentoMassimo = 32000.0;

double Scavo(int fase) { return kScavoFase[fase]; }

// ---- the model ----

struct TerrenoProva {
  const char* nome;
  TColor colore;
  TBrushStyle stile;
  double gamma, phi, delta, c;
};

constexpr TerrenoProva kTerreni[] = {
    {"Riporto", RGB(190, 150, 100), bsFDiagonal, 1800, 28, 0, 0},
    {"Sabbia limosa", RGB(230, 200, 90), bsCross, 1900, 32, 20, 0},
    {"Argilla", RGB(150, 170, 200), bsSolid, 2000, 25, 15, 0.2},
};

void CostruisciTerreni(int n) {
  Terreni.Clear();
  for (int k = 0; k < n; ++k) {
    const TerrenoProva& p = kTerreni[k % 3];
    TERRENOBASE t;
    t.nome = n > 3 ? std::string(p.nome) + " " + std::to_string(k + 1) : p.nome;
    t.colore = p.colore + k / 3 * 0x000010;
    t.stile = p.stile;
    t.gamma = p.gamma;
    t.phi = p.phi;
    t.delta = p.delta;
    t.c = p.c;
    Terreni.Add(t);
  }
}

// Layers 3 m, 6 m and 10 m thick (to -19 m), or n layers down to -19 m.
void CostruisciStrati(int n) {
  Superfici.Clear();
  for (int k = 0; k < n; ++k) {
    cSUPERFICIE s;
    s.Spessore = n == 3 ? std::array{3.0, 6.0, 10.0}[k] : 19.0 / n;
    s.TerrenoMonte = s.TerrenoValle = k;
    if (k == 0) s.InclinazioneMonte = 5.0;
    Superfici.Add(s);
  }
  // The layer under the excavation has another soil downhill than uphill.
  if (n > 2) Superfici[1].TerrenoValle = 2;
  RebuildSuperfici(-1.0, 1, 1);
}

// The uphill ground: flat for 5 m, rising 1.5 m over the next 7, then flat
// to 25 m; the downhill ground at the excavation bottom out to -15 m. With
// more points the same shapes are subdivided.
void CostruisciProfili(int punti) {
  ProfiloMonte.Clear();
  ProfiloValle.Clear();
  const cPoint2D monte[] = {{0, 0}, {5, 0}, {12, 1.5}, {25, 1.5}};
  for (const cPoint2D& p : monte) ProfiloMonte.Add(p);
  ProfiloValle.Add({-15, -kAltezzaScavo});
  ProfiloValle.Add({0, -kAltezzaScavo});
  if (punti > 4) {
    ProfiloMonte.Subdivide(25.0 / punti, false);
    ProfiloValle.Subdivide(15.0 / punti, false);
  }
}

void CostruisciParete(TipoProva tipo) {
  TIPOLOGIA_PARATIA& t = Tipologia;
  t.tipo = PARATIA_PALI;
  t.diametro = 80;
  t.interasse = 1.0;
  t.nFile = 1;
  t.interasseFile = 0.8;
  t.allineamento = FILE_CENTRATE;
  t.cordolo = 1;
  t.baseCordolo = 100;
  t.altezzaCordolo = 80;
  t.muro = 0;
  switch (tipo) {
    case TipoProva::Pali:
      break;
    case TipoProva::PaliSfalsati:
      t.diametro = 60;
      t.interasse = 1.2;
      t.nFile = 2;
      t.interasseFile = 0.7;
      t.allineamento = FILE_SFALSATE;
      t.baseCordolo = 160;
      break;
    case TipoProva::Micropali:
      t.tipo = PARATIA_MICROPALI;
      t.diametro = 25;
      t.interasse = 0.4;
      t.baseCordolo = 60;
      t.altezzaCordolo = 60;
      break;
    case TipoProva::Setto:
      t.tipo = PARATIA_SETTO;
      t.spessore = 0.8;
      t.lunghezzaElemento = 2.5;
      break;
    case TipoProva::Acciaio:
      t.tipo = PARATIA_ACCIAIO;
      t.cordolo = 0;
      t.diametro = 60;
      t.area = 150;
      t.moduloResistenza = 2000;
      t.momentoUltimo = 50000;
      break;
    case TipoProva::SezioneT:
      t.tipo = PARATIA_T;
      t.larghezzaAla = 250;
      t.spessoreAla = 40;
      t.spessoreAnima = 60;
      t.altezzaT = 150;
      t.nElementi = 8;
      break;
    case TipoProva::Generica: {
      t.tipo = PARATIA_GENERICA;
      t.cordolo = 0;
      TrattiParatia.Clear();
      const TColor colori[3] = {RGB(128, 64, 0), RGB(0, 100, 160), RGB(160, 0, 100)};
      for (int k = 0; k < 3; ++k) {
        cTrattoParatia s;
        s.AltezzaTratto = 4.0;
        s.Colore = colori[k];
        TrattiParatia.Add(s);
      }
      break;
    }
    case TipoProva::PaliConMuro:
      t.muro = 1;
      Muro.altezza = 2.5;
      Muro.spessoreTesta = 0.4;
      Muro.inclinazioneEsterna = 5.0;
      Muro.altezzaFondazione = 0.8;
      Muro.larghezzaFondazione = 1.6;
      Muro.CalcolaSpessoreBase();
      break;
  }
  t.CalcolaNumeroPali();
}

void CostruisciCordoli() {
  InitCordoli(2);
  Cordoli[1].Quota = 4.0;
  Cordoli[1].Materiale = CORDOLO_ACCIAIO;
  Cordoli[1].Base = 30;
  Cordoli[1].Altezza = 30;
}

void CostruisciTiranti(int righe) {
  TipiTiranti.Clear();
  cTipoTirante attivo;
  attivo.nome = "Trefoli 3x0.6\"";
  attivo.tipo = TIRANTE_ATTIVO_TREFOLI;
  attivo.calcolo = TIRANTE_PROGETTO;
  attivo.superficie = 1;
  attivo.lunghezzaLibera = 1;
  attivo.colore = RGB(200, 60, 60);
  attivo.diametroPerforazione = 15;
  attivo.coeffEspansione = 1.6;
  attivo.nTrefoli = 3;
  attivo.CalcolaArea();
  TipiTiranti.Add(attivo);
  cTipoTirante barre;
  barre.nome = "Barre D32";
  barre.tipo = TIRANTE_PASSIVO_TONDINI;
  barre.calcolo = TIRANTE_VERIFICA;
  barre.superficie = 0;
  barre.colore = RGB(60, 60, 200);
  barre.diametroPerforazione = 12;
  barre.coeffEspansione = 1.4;
  barre.diametroTondini = 32;
  barre.CalcolaArea();
  TipiTiranti.Add(barre);
  FileTiranti.Clear();
  for (int i = 0; i < righe; ++i) {
    FILE_TIRANTI f;
    f.tipo = i % 2;
    f.quota = righe == 2 ? std::array{1.5, 4.0}[i] : 1.0 + 5.5 * i / righe;
    f.interasse = 2.0;
    f.franco = 0.5;
    f.inclinazione = i % 2 ? 15.0 : 20.0;
    f.cordolo = i % 2 ? 2 : 1;
    f.lunghezza = 14.0;
    f.fondazione = 6.0;
    f.CalcolaNumeroTiranti();
    FileTiranti.Add(f);
  }
}

void CostruisciPuntoni(int righe) {
  FilePuntoni.clear();
  for (int i = 0; i < righe; ++i) {
    cFilePuntoni p;
    p.Ordinata = -5.5 + 0.6 * i;
    p.Interasse = 4.0;
    p.Larghezza = 30;
    p.PuntoAppoggio = cPoint2D(-6.0 + 0.5 * i, -kAltezzaScavo);
    p.Lunghezza = (p.PuntoAppoggio - cPoint2D(0, p.Ordinata)).Length();
    p.Inclinazione = std::atan2(p.Ordinata - p.PuntoAppoggio.y, -p.PuntoAppoggio.x) * 180 / kPi;
    p.VincoloAppoggio.kTraslazione = 5000;
    p.CalcolaNumeroPuntoni();
    FilePuntoni.push_back(p);
  }
  Lavoro.nPuntoni = righe;
}

void CostruisciVincoli() {
  Vincoli.Clear();
  VINCOLO v;
  v.quota = -0.4;
  v.traslazione = 1;
  v.kTraslazione = 2000;
  Vincoli.Add(v);
}

void CostruisciCondizioni() {
  Condizioni.assign(2, CONDIZIONE());
  Condizioni[0].nome = "Permanenti";
  Condizioni[0].SetTipo(CONDIZIONE_P);
  Condizioni[1].nome = "Traffico";
  Condizioni[1].psi0 = 0.75;
  CondizioniAllocate = 2;
  Lavoro.nCondizioni = 2;
  CombinazioniBase.clear();
  Combinazioni.clear();
  cCOMBINAZIONE c;
  c.tipo = COMBINAZIONE_A1M1;
  c.AddCondizione(0, 1.3);
  c.AddCondizione(1, 1.5);
  c.dominante = 1;
  CombinazioniBase.push_back(c);
  Combinazioni.push_back(c);
  c.sismica = 1;
  c.segnoVerticale = 1;
  Combinazioni.push_back(c);
  Lavoro.nCombinazioniBase = 1;
  Lavoro.nCombinazioni = 2;
}

CARICO Distribuito(int condizione, int suProfilo, cPoint2D p1, cPoint2D p2, double q1, double q2) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = suProfilo;
  c.condizione = condizione;
  c.p1 = p1;
  c.p2 = p2;
  c.q1 = q1;
  c.q2 = q2;
  return c;
}

CARICO Concentrato(int condizione, int suProfilo, cPoint2D punto, double fx, double fy) {
  CARICO c;
  c.tipo = CARICO_CONCENTRATO;
  c.suProfilo = suProfilo;
  c.condizione = condizione;
  c.punto = punto;
  c.fx = fx;
  c.fy = fy;
  return c;
}

void CostruisciCarichi() {
  CarichiProfilo.Clear();
  CarichiParatia.Clear();
  CarichiProfilo.Add(Distribuito(0, 1, {2, 0}, {8, 0}, 2000, 2000));
  CarichiProfilo.Add(Concentrato(1, 1, {10, 0}, 0, 5000));
  CarichiProfilo.Add(Distribuito(1, 1, {-12, 0}, {-8, 0}, 800, 800));
  CarichiParatia.Add(Concentrato(0, 0, {0, -0.5}, 2000, 0));
  CarichiParatia.Add(Distribuito(1, 0, {0, 0}, {0, -2}, 1500, 500));
  UpdateCarichiProfilo();
}

void CostruisciFasi() {
  OperazioniFase.clear();
  ProfiliFase.clear();
  auto aggiungi = [](int fase, int tipo, int azione, int elemento) {
    OperazioniFase.push_back(OperazioneFase(fase, tipo, azione, elemento, Scavo(fase)));
    return &OperazioniFase.back();
  };
  aggiungi(0, FASE_SCAVO, AZIONE_INSERIMENTO, -1);
  aggiungi(0, FASE_CARICO, AZIONE_INSERIMENTO, 0);
  aggiungi(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0);
  REC_FASE* falda = aggiungi(0, FASE_FALDA, AZIONE_INSERIMENTO, -1);
  falda->quotaFaldaMonte = falda->quotaFaldaValle = kFaldaMonte;
  aggiungi(1, FASE_SCAVO, AZIONE_INSERIMENTO, -1);
  for (int i = 0; i < FileTiranti.Count(); ++i) aggiungi(i * 2 < FileTiranti.Count() ? 1 : 2, FASE_TIRANTE, AZIONE_INSERIMENTO, i);
  aggiungi(2, FASE_SCAVO, AZIONE_INSERIMENTO, -1);
  aggiungi(2, FASE_CARICO, AZIONE_INSERIMENTO, 1);
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) aggiungi(3, FASE_PUNTONE, AZIONE_INSERIMENTO, int(i));
  falda = aggiungi(3, FASE_FALDA, AZIONE_INSERIMENTO, -1);
  falda->quotaFaldaMonte = kFaldaMonte;
  falda->quotaFaldaValle = kFaldaValle;
  aggiungi(3, FASE_SISMA, AZIONE_INSERIMENTO, -1)->segnoSismaVerticale = 1;
  std::stable_sort(OperazioniFase.begin(), OperazioniFase.end(),
                   [](const REC_FASE& a, const REC_FASE& b) { return a.fase < b.fase; });
  for (int f = 0; f < kFasi; ++f) {
    cPolilinea p;
    p.Add({-15, -Scavo(f)});
    p.Add({0, -Scavo(f)});
    ProfiliFase.push_back(p);
  }
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  Lavoro.nFasi = kFasi;
}

void CostruisciOpzioni() {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Lavoro.normativa = NORMATIVA_NTC2018;
  Lavoro.falda = 1;
  Dimensioni.altezzaFuoriTerra = kAltezzaScavo;
  Dimensioni.infissione = kLunghezzaParete - kAltezzaScavo;
  Dimensioni.altezzaTotale = kLunghezzaParete;
  Dimensioni.lunghezza = kLunghezzaPianta;
  Falda.profonditaMonte = kFaldaMonte;
  Falda.profonditaValle = kFaldaValle;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  OpzioniSisma[0].AgSLUms = 1.5;
  OpzioniSisma[0].AgSLU = 1.5 / 9.81 * 100;
}

// ---- the results ----

double Z(int i, int n) { return kLunghezzaParete * i / (n - 1); }
double Fattore(int k) { return Scavo(k) / kAltezzaScavo * (k == kPassoSismico ? 1.1 : 1.0); }

double Momento(double z, double f) { return f * f * kMomentoMassimo * std::sin(1.6 * kPi * z / kLunghezzaParete) * std::exp(-z / 12); }
double Taglio(double z, double f) {
  const double a = 1.6 * kPi / kLunghezzaParete;
  return f * f * kMomentoMassimo * std::exp(-z / 12) * (a * std::cos(a * z) - std::sin(a * z) / 12);
}

void Nodi(int k, int n, double d) {
  const double f = Fattore(k);
  std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[k];
  std::vector<SPOSTAMENTI_NODO>& u = RisSpostamenti[k];
  std::vector<MOLLA_PASSO>& m = RisPressioni[k];
  for (int i = 0; i < n; ++i) {
    const double z = Z(i, n);
    s.push_back({z, Momento(z, f), Taglio(z, f), 1250 * z + 3000 * f});
    u.push_back({f * (0.6 + 1.4 * std::sin(kPi * std::min(z, 9.0) / 9)) * (1 - z / 15), 0.02 * f, -0.05 * f});
    if (z < d) continue;
    MOLLA_PASSO p;
    p.Quota = 100 * z;
    p.Pressione = 0.4 * f * std::sin(kPi * (z - d) / (kLunghezzaParete - d + 0.01));
    p.Plasticizzata = z < d + 1 ? 1 : 0;
    p.ReazioneMonte = 0.05 * z;
    p.ReazioneValle = p.ReazioneMonte + p.Pressione;
    m.push_back(p);
  }
  RisCarichi[k] = {MOLLA_PASSO{0, 0, 0.15 * f}, MOLLA_PASSO{0, 100, 0.10 * f}, MOLLA_PASSO{0, 200, 0.05 * f}};
}

void Spinte(int k, double d) {
  const std::vector<double>& quote = RisultatiAnalisi.QuotePressione;
  PRESSIONI_PASSO& p = PressioniPassi[k];
  std::array<LPointR, 3>& diagrammi = DiagrammiPressione[k];
  p.PrimoPuntoValle = std::int32_t(quote.size());
  for (std::size_t j = 0; j < quote.size(); ++j) {
    const double z = quote[j];
    const double sotto = std::max(z - d, 0.0);
    if (z >= d && p.PrimoPuntoValle == std::int32_t(quote.size())) p.PrimoPuntoValle = std::int32_t(j);
    p.AttivaMonte.Add(0.33 * 1800 * z);
    p.PassivaMonte.Add(3.0 * 1800 * z);
    p.AttivaValle.Add(0.33 * 1900 * sotto);
    p.PassivaValle.Add(3.5 * 1900 * sotto);
    diagrammi[0].Add({0.33 * 1800 * z, 100 * z});
    diagrammi[1].Add({3.5 * 1900 * sotto, 100 * z});
    diagrammi[2].Add({0.33 * 1800 * z - 0.5 * 3.5 * 1900 * sotto, 100 * z});
  }
  for (int extra = 0; extra < 3; ++extra) diagrammi[2].Add(diagrammi[2].Last());
  PassiAnalisi[k].NumeroPuntiDiagramma = diagrammi[2].Count();
}

// A wedge from the wall at level `base` through a bend to the ground at
// distance `larghezza` (negative downhill), closed along the ground.
LPointR Cuneo(double base, double larghezza, double sopra, int lato) {
  LPointR c;
  c.Add({0, base});
  c.Add({0.3 * larghezza, base + 0.55 * (sopra - base)});
  c.Add({larghezza, lato == 0 ? GetQuotaProfilo(larghezza, PROFILO_MONTE) : sopra});
  c.Add({0, sopra});
  return c;
}

void Cunei(PASSO_ANALISI& p, double d) {
  const double giu = kLunghezzaParete - d;
  p.Diagrammi[0].contorno = Cuneo(-d, 0.6 * d, 0, 0);
  p.Diagrammi[1].contorno = Cuneo(-d, 1.8 * d, 0, 0);
  p.Diagrammi[2].contorno = Cuneo(-kLunghezzaParete, -0.5 * giu, -d, 1);
  p.Diagrammi[3].contorno = Cuneo(-kLunghezzaParete, -2.0 * giu, -d, 1);
  p.Diagrammi[4].contorno = Cuneo(-kLunghezzaParete, 0.6 * kLunghezzaParete, 0, 0);
}

CERCHIO_CRITICO Cerchio(double d, double fs, double sisma) {
  CERCHIO_CRITICO c;
  c.SismaVerticale = sisma;
  c.FS = fs;
  c.Centro = cPoint2D(2, 3);
  c.Raggio = 16.5;
  const double a0 = std::acos(-std::sqrt(c.Raggio * c.Raggio - (3 + d) * (3 + d)) / c.Raggio);
  const double a1 = std::acos(std::sqrt(c.Raggio * c.Raggio - 1.5 * 1.5) / c.Raggio);
  for (int i = 0; i <= 20; ++i) {
    const double a = -(a0 + (2 * kPi - a1 - a0) * i / 20.0);
    c.Punti.Add(c.Centro + cPoint2D(c.Raggio * std::cos(a), c.Raggio * std::sin(a)));
  }
  for (int i = 0; i < 10; ++i) {
    STRISCIA s;
    s.Verticale = 20000 + 3000 * i;
    s.Phi = 28;
    s.AngoloBase = -0.6 + 0.12 * i;
    s.PressioneNeutra = 1000 * (i % 4);
    s.Carichi = i == 7 ? 2000 : 0;
    c.Strisce.Add(s);
  }
  return c;
}

void Idraulica(int k, double d) {
  IDRAULICA_PASSO& w = RisIdraulica[k];
  const double valle = k == 3 ? kFaldaValle : std::max(d, kFaldaMonte);
  w.NumeroPuntiMonte = 2;
  w.Monte[0] = {0, -kFaldaMonte};
  w.Monte[1] = {1000 * (kLunghezzaParete - kFaldaMonte), -kLunghezzaParete};
  w.NumeroPuntiValle = 2;
  w.Valle[0] = {0, -valle};
  w.Valle[1] = {1000 * (kLunghezzaParete - valle), -kLunghezzaParete};
}

void RisultatiTiranti(int passi) {
  RisTiranti.assign(std::size_t(FileTiranti.Count()), RISULTATI_TIRANTE());
  for (int i = 0; i < FileTiranti.Count(); ++i) {
    RISULTATI_TIRANTE& r = RisTiranti[std::size_t(i)];
    r.fila = r.indice = i;
    r.valori = {7.5 + i, 16.0 + i, 0, 0, TipiTiranti[FileTiranti[i].tipo].area, 14.0, 6.0};
    for (int k = 0; k < passi; ++k) {
      const double tiro = k > i ? 28000.0 + 4000 * k : 0.0;
      r.tiro.Add(tiro);
      for (auto& l : r.resistenze) l.Add(90000.0);
      for (auto& l : r.liste) l.Add(tiro > 0 ? 0.2 * k : 0.0);
    }
  }
}

void RisultatiPuntoni(int passi) {
  for (cFilePuntoni& p : FilePuntoni) {
    p.AllocRisultati(passi);
    for (int k = 0; k < passi; ++k) {
      p.Sforzo[std::size_t(k)] = k == 3 ? -45000.0 : 0.0;
      p.Spostamento[std::size_t(k)] = k == 3 ? 0.3 : 0.0;
      p.IndiciPasso[std::size_t(k)] = k;
    }
    p.PassoCritico = 3;
    p.CaricoCritico = -150000;
  }
}

void CostruisciVerifiche(int passi, int n) {
  Lavoro.risultatiArmature = 1;
  ArmaturaParatia = ARMATURA_PARATIA();
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.tratti[0] = cPoint2D(0.0, 100 * kLunghezzaParete);
  ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = 10;
  ArmaturaParatia.diametro[0] = ArmaturaParatia.diametroInf[0] = 24;
  ArmaturaParatia.bracci[0] = 2;
  ArmaturaParatia.diametroStaffe[0] = 10;
  ArmaturaParatia.passoStaffe[0] = 20;
  AllocRisultatiVerifiche();
  const double b = std::max(Tipologia.GetInterasseEffettivo(), 0.1);
  // Phase 2 and the seismic phase 3 (moments 1.21 times larger) go past the
  // resistance near the largest moment; phases 0 and 1 stay well within it.
  double massimo = 0;
  for (const SOLLECITAZIONI_NODO& s : RisSollecitazioni[2]) massimo = std::max(massimo, std::fabs(s.M));
  const double mu = 0.9 * massimo * b;
  for (int k = 0; k < passi; ++k) {
    for (int i = 0; i < n; ++i) {
      VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, i);
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i);
      if (!v || !s) continue;
      const double m = std::fabs(s->M) * b;
      v->Mu = mu;
      v->Nu = s->N * b;
      v->FsFlessione = m > 0 ? std::min(mu / m, 1000.0) : 1000.0;
      v->RapportoFlessione = 1.0 / v->FsFlessione;
      v->VRd = 60000;
      v->FsTaglio = std::min(60000 / std::max(std::fabs(s->T) * b, 1.0), 1000.0);
      v->RapportoTaglio = 1.0 / v->FsTaglio;
      v->AreaFaccia1 = v->AreaFaccia2 = 45.2;
      v->CotTheta = 2.5;
    }
  }
  CalcolaInviluppoVerifiche();
  for (int k : kPassiNonVerificati) AddError(1109, 1, 0, k + 1, -1, -1, -1);
}

void CostruisciRisultati(int n) {
  const int passi = kFasi;
  RisultatiAnalisi.Clear();
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  for (int i = 0; i < n; ++i) RisultatiAnalisi.QuoteNodi.push_back(100 * Z(i, n));
  for (int j = 0; j <= 24; ++j) {
    RisultatiAnalisi.QuotePressione.push_back(0.5 * j);
    RisultatiAnalisi.CoeffPressione.push_back(20.0);
  }
  RisultatiAnalisi.NumeroPuntiPressione = 25;
  RisultatiAnalisi.NumeroPassi = passi;
  Lavoro.nNodi = n;
  PassiAnalisi.assign(passi, PASSO_ANALISI());
  RisSollecitazioni.assign(passi, {});
  RisSpostamenti.assign(passi, {});
  RisPressioni.assign(passi, {});
  RisCarichi.assign(passi, {});
  PressioniPassi.assign(passi, PRESSIONI_PASSO());
  DiagrammiPressione.assign(passi, {});
  RisIdraulica.assign(passi, IDRAULICA_PASSO());
  RisVincoli.assign(std::size_t(Vincoli.Count()), std::vector<REAZIONE_VINCOLO>(passi));
  for (int k = 0; k < passi; ++k) {
    const double d = Scavo(k), f = Fattore(k);
    PASSO_ANALISI& p = PassiAnalisi[k];
    p.AltezzaScavo = d;
    p.Fase = k;
    p.Tipo = 1;
    p.Sismico = k == kPassoSismico;
    p.Spinta = 0.5 * 0.33 * 1800 * d * d * f;
    p.QuotaSpinta = 2 * d / 3;
    p.IncrementoSismico = p.Sismico ? 0.1 * p.Spinta : 0.0;
    p.ResistenzaPassiva = 0.5 * 3.5 * 1900 * (kLunghezzaParete - d) * (kLunghezzaParete - d) * 0.3;
    p.QuotaResistenzaPassiva = d + 2 * (kLunghezzaParete - d) / 3;
    p.Controspinta = 0.2 * p.ResistenzaPassiva;
    p.QuotaControspinta = kLunghezzaParete - 0.5;
    Nodi(k, n, d);
    p.NumeroNodi = n;
    p.NumeroSpostamenti1 = n - 1;
    p.NumeroPressioni = std::int32_t(RisPressioni[k].size());
    p.NumeroCarichi = p.NumeroCarichiDiagramma = 3;
    Spinte(k, d);
    Cunei(p, d);
    Idraulica(k, d);
    for (std::size_t v = 0; v < RisVincoli.size(); ++v) RisVincoli[v][k] = {800 * f, 0, 0.4 * f, 1, 0};
  }
  for (int t = 0; t < 2; ++t) {
    CerchiCritici[t].clear();
    for (int k = 0; k < passi; ++k)
      CerchiCritici[t].push_back(Cerchio(Scavo(k), k == kPassoSismico ? 1.12 : 1.6 - 0.1 * k, t ? -1.0 : 1.0));
  }
  Lavoro.risultatiStabilita = 1;
  RisultatiTiranti(passi);
  RisultatiPuntoni(passi);
  Lavoro.risultati = 1;
  CostruisciVerifiche(passi, n);
  for (int k = 0; k < passi; ++k) PassiAnalisi[k].NumeroPuntiCarichi = CalcolaDiagrammaCarichi(k);
  CalcolaEstremiPassi();
  CalcolaEstremiCunei();
  CalcolaEstremiPressioni();
}

}  // namespace

void CostruisciParatiaProva(const OpzioniProva& o) {
  RipristinaParatiaProva();
  InitNuovoLavoro();
  CostruisciOpzioni();
  CostruisciParete(o.tipo);
  CostruisciTerreni(o.terreni);
  CostruisciProfili(o.puntiProfilo);
  CostruisciStrati(o.terreni);
  CostruisciCordoli();
  CostruisciTiranti(o.fileTiranti);
  CostruisciPuntoni(o.filePuntoni);
  CostruisciVincoli();
  CostruisciCondizioni();
  CostruisciCarichi();
  CostruisciFasi();
  if (o.risultati) CostruisciRisultati(o.nodi);
}

void RipristinaParatiaProva() {
  RipristinaModello();
  EstremoCuneoAttivo = EstremoCuneoPassivo = cPoint2D();
  PressioneLimiteMin = PressioneLimiteMax = 0;
  Muro = MURO();
  Griglia = GRIGLIA();
  OpzioniDisegno = OPZIONI_DISEGNO();
  Falda.SetDefaults();
  OpzioniSisma.fill(OPZIONI_SISMA());
  OpzioniQuoteCarichi = OPZIONI_QUOTE_CARICHI();
}
