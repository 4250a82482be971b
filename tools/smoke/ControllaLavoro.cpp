// The check of a project typed in by the smoke session: opens the project
// through the model's own reader, as the program opens it, and compares what
// it holds with the values the session typed:
//   qor_controlla_lavoro <path.zuq> <values file>
// The values file holds one "<name> = <value>" a line ('#' starts a comment);
// the names are those of Fatti() below. Numbers compare to 1e-6 of their
// size, texts exactly. Exit 0 when every value matches; 1 naming the first
// that differs (or a project the reader refused, repaired or took as a bare
// data file); 2 for a usage error or a name the tool does not know.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"

namespace {

using Fatti = std::map<std::string, std::string>;

std::string Numero(double v) {
  char testo[64];
  std::snprintf(testo, sizeof testo, "%.10g", v);
  return testo;
}

// A number outside its table, as "#<number>".
std::string Fuori(std::int32_t i) { return std::to_string(i).insert(0, 1, '#'); }

// The name of record `i` of a list of named records.
template <class Lista>
std::string NomeIn(const Lista& lista, std::int32_t i) {
  return i >= 0 && i < lista.Count() ? lista[i].nome : Fuori(i);
}

// The words of the phase list's objects and actions, in their enum order.
std::string Parola(const char* const* parole, int n, std::int32_t i) { return i >= 0 && i < n ? parole[i] : Fuori(i); }

// A list's records: their number under `numero`, then `valori` of each under
// the names that start "<voce> <1-based index> ".
template <class Lista, class Valori>
void Righe(const std::string& numero, const std::string& voce, const Lista& lista, Fatti& f, Valori valori) {
  f[numero] = Numero(lista.Count());
  for (std::int32_t i = 0; i < lista.Count(); ++i) valori(voce + " " + std::to_string(i + 1) + " ", lista[i]);
}

void Generali(Fatti& f) {
  f["progetto"] = DatiGenerali.progetto;
  f["ditta"] = DatiGenerali.ditta;
  f["comune"] = DatiGenerali.comune;
  f["progettista"] = DatiGenerali.progettista;
  f["direttore"] = DatiGenerali.direttoreLavori;
  f["impresa"] = DatiGenerali.impresa;
  f["problema"] = Lavoro.tipoProblema == PROBLEMA_VERIFICA ? "verifica" : "progetto";
  f["normativa"] = Numero(Lavoro.normativa);
}

void Paratia(Fatti& f) {
  f["tipo"] = Numero(Tipologia.tipo);
  f["altezza"] = Numero(Dimensioni.altezzaFuoriTerra);
  f["lunghezza"] = Numero(Dimensioni.lunghezza);
  f["infissione"] = Numero(Dimensioni.infissione);
  f["file"] = Numero(Tipologia.nFile);
  f["diametro"] = Numero(Tipologia.diametro);
  f["interasse"] = Numero(Tipologia.interasse);
  f["cordolo"] = Numero(Tipologia.cordolo);
  f["peso cls"] = Numero(Materiali.pesoCls);
  f["classe cls"] = Numero(Materiali.classeCls);
}

void Terreno(Fatti& f) {
  Righe("terreni", "terreno", Terreni, f, [&f](const std::string& n, const TERRENOBASE& t) {
    f[n + "nome"] = t.nome;
    f[n + "gamma"] = Numero(t.gamma);
    f[n + "gamma saturo"] = Numero(t.gammaSat);
    f[n + "phi"] = Numero(t.phi);
    f[n + "delta"] = Numero(t.delta);
    f[n + "c"] = Numero(t.c);
  });
  Righe("strati", "strato", Superfici, f, [&f](const std::string& n, const cSUPERFICIE& s) {
    f[n + "spessore"] = Numero(s.Spessore);
    f[n + "monte"] = NomeIn(Terreni, s.TerrenoMonte);
    f[n + "valle"] = NomeIn(Terreni, s.TerrenoValle);
  });
  f["falda"] = Numero(Lavoro.falda);
  f["falda monte"] = Numero(Falda.profonditaMonte);
  f["falda valle"] = Numero(Falda.profonditaValle);
  f["falda tipo"] = Falda.tipoFalda == 0 ? "idrostatica" : "idrodinamica";
}

void Tiranti(Fatti& f) {
  Righe("tipi tiranti", "tipo tirante", TipiTiranti, f, [&f](const std::string& n, const cTipoTirante& t) {
    f[n + "nome"] = t.nome;
    f[n + "trefoli"] = Numero(t.nTrefoli);
    f[n + "perforazione"] = Numero(t.diametroPerforazione);
  });
  Righe("file tiranti", "fila", FileTiranti, f, [&f](const std::string& n, const FILE_TIRANTI& t) {
    f[n + "tipo"] = NomeIn(TipiTiranti, t.tipo);
    f[n + "cordolo"] = Numero(t.cordolo);
    f[n + "interasse"] = Numero(t.interasse);
    f[n + "franco"] = Numero(t.franco);
    f[n + "inclinazione"] = Numero(t.inclinazione);
    f[n + "tiro"] = Numero(t.tiroIniziale);
  });
}

void Fasi(Fatti& f) {
  static const char* const kOggetti[] = {"scavo",   "falda",   "carico",  "sisma",
                                         "vincolo", "tirante", "puntone", "falda strati"};
  static const char* const kAzioni[] = {"inserimento", "rimozione", "tesatura", "cadute"};
  f["operazioni"] = Numero(double(OperazioniFase.size()));
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    const REC_FASE& o = OperazioniFase[i];
    // "<phase> <object> <action> <element> <depth>": the row of the phase list.
    f["operazione " + std::to_string(i + 1)] = Numero(o.fase) + " " + Parola(kOggetti, 8, o.tipo) + " " +
                                               Parola(kAzioni, 4, o.azione) + " " + Numero(o.elemento + 1) +
                                               " " + Numero(o.hScavo);
  }
}

Fatti Raccogli() {
  Fatti f;
  Generali(f);
  Paratia(f);
  Terreno(f);
  Tiranti(f);
  Fasi(f);
  return f;
}

std::string Pulito(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::optional<double> ComeNumero(const std::string& s) {
  char* fine = nullptr;
  const double v = std::strtod(s.c_str(), &fine);
  if (s.empty() || fine != s.c_str() + s.size()) return std::nullopt;
  return v;
}

bool Uguali(const std::string& atteso, const std::string& salvato) {
  const std::optional<double> a = ComeNumero(atteso), s = ComeNumero(salvato);
  if (a && s) return std::abs(*a - *s) <= 1e-6 * std::max(1.0, std::abs(*a));
  return atteso == salvato;
}

// Reads the project as the program's open command does. Empty when it was
// read clean; otherwise why not.
std::string Apri(const std::string& path) {
  ScriptedServices servizi;
  ScopedPlatformServices installati(servizi);
  CartellaLavoro.SetCartelle(2, {kCartellaRelazione, kCartellaImmagini}, 1);
  if (!PointerFileRead(CartellaLavoro, path)) return "the project file cannot be read";
  int fileNudo = 0;
  const int letto = ProjectLoad(path, fileNudo);
  for (const ScriptedServices::Message& m : servizi.Messages()) std::fprintf(stderr, "reader: %s\n", m.text.c_str());
  if (!letto) return "the reader refused the project";
  if (fileNudo) return "no data file in the job folder " + CartellaLavoro.GetCartellaLavoro();
  if (!servizi.Messages().empty()) return "the reader had something to say about the project";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <path.zuq> <values file>\n", argv[0]);
    return 2;
  }
  std::ifstream valori(argv[2]);
  if (!valori) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    return 2;
  }
  if (const std::string errore = Apri(argv[1]); !errore.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], errore.c_str());
    return 1;
  }
  const Fatti fatti = Raccogli();
  std::string riga;
  int controllati = 0;
  for (int numero = 1; std::getline(valori, riga); ++numero) {
    riga = Pulito(riga.substr(0, riga.find('#')));
    if (riga.empty()) continue;
    const auto uguale = riga.find('=');
    const std::string nome = Pulito(riga.substr(0, uguale));
    const auto trovato = fatti.find(nome);
    if (uguale == std::string::npos || trovato == fatti.end()) {
      std::fprintf(stderr, "%s:%d: no value named '%s'\n", argv[2], numero, nome.c_str());
      return 2;
    }
    const std::string atteso = Pulito(riga.substr(uguale + 1));
    if (!Uguali(atteso, trovato->second)) {
      std::fprintf(stderr, "%s: '%s' is '%s', typed '%s'\n", argv[1], nome.c_str(), trovato->second.c_str(),
                   atteso.c_str());
      return 1;
    }
    ++controllati;
  }
  std::printf("%s: %d values as typed\n", argv[1], controllati);
  return 0;
}
