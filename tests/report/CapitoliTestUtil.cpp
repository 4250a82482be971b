#include "tests/report/CapitoliTestUtil.h"

#include <set>
#include <sstream>

#include "platform/Zu_cp1252.h"
#include "report/Qorrel2.h"
#include "report/TestoRtf.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace capitoli_prova {

namespace {

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Groups whose content a reader does not show as text.
bool Nascosto(std::string_view parola) {
  static const std::set<std::string_view> kNascosti = {"fonttbl", "colortbl", "stylesheet", "info",
                                                       "header",  "pict",     "fldinst"};
  return kNascosti.contains(parola);
}

// The headings of the data part as the report writes them: the soils'
// Bustamante-Doix table comes with the soils.
const std::vector<std::string> kTitoliIt = {
    "Dati",
    "Geometria paratia",
    "Geometria cordoli",
    "Geometria profilo terreno",
    "Descrizione terreni",
    "Caratteristiche del terreno secondo il metodo di Bustamante-Doix per il calcolo dei tiranti",
    "Descrizione stratigrafia",
    "Falda",
    "Caratteristiche tiranti di ancoraggio",
    "Descrizione tiranti di ancoraggio",
    "Vincoli lungo l'altezza della paratia",
    "Descrizione puntoni",
    "Caratteristiche materiali utilizzati",
    "Condizioni di carico",
    "Combinazioni di carico",
    "Impostazioni di progetto",
    "Impostazioni di analisi",
    "Impostazioni analisi sismica"};
const std::vector<std::string> kTitoliEn = {"Data",
                                            "Wall geometry",
                                            "Curbs description",
                                            "Soil profile geometry",
                                            "Soil description",
                                            "Bustamante-Doix soil description",
                                            "Stratigraphic description",
                                            "Water level",
                                            "Anchors properties",
                                            "Anchors description",
                                            "Supports along the wall",
                                            "Prop description",
                                            "Material properties",
                                            "Load conditions",
                                            "Load combinations",
                                            "Design settings",
                                            "Analysis settings",
                                            "Seismic analysis settings"};

}  // namespace

std::vector<std::string> TitoliParteDati(bool inglese) { return inglese ? kTitoliEn : kTitoliIt; }

std::string Rtf(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese) {
  relazione_prova::StiliDefault stili;
  return relazione_prova::CorpoRelazione(scrivi, inglese);
}

std::string RelazioneScritta(int modo, bool inglese) {
  relazione_prova::StiliDefault stili;
  TempFolder tmp;
  const std::string percorso = tmp / "relazione.rtf";
  bool ok = false;
  {
    RelazioneQOR rel(ok, percorso, "QOR", inglese, false);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(rel.GeneraRelazione(modo));
  }
  return ReadText(percorso);
}

std::string RelazioneCompleta(bool inglese) {
  const std::string testo = RelazioneScritta(0, inglese);
  const rtf_check::Esito esito = Controlla(testo);
  EXPECT_TRUE(esito.Ok()) << esito.Elenco();
  return testo;
}

std::vector<std::string> Linee(const std::string& testo) {
  std::vector<std::string> v;
  std::istringstream s(testo);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

std::string Piano(std::string_view rtf) {
  const std::vector<rtf_check::Token> tokens = rtf_check::Tokenizza(rtf);
  std::string out;
  std::vector<bool> nascosto{false};  // per open group
  int saltaFallback = 0;
  char16_t altoSurrogato = 0;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const rtf_check::Token& t = tokens[k];
    const bool silenzio = nascosto.back();
    switch (t.tipo) {
      case rtf_check::TipoToken::Apri: nascosto.push_back(silenzio); break;
      case rtf_check::TipoToken::Chiudi:
        if (nascosto.size() > 1) nascosto.pop_back();
        break;
      case rtf_check::TipoToken::Simbolo:
        if (t.testo == "*") nascosto.back() = true;
        if (silenzio || t.testo == "*") break;
        if (t.testo.size() == 3) {
          if (saltaFallback > 0) {
            --saltaFallback;
            break;
          }
          out += Cp1252ToUtf8(std::string(1, static_cast<char>(std::stoi(t.testo.substr(1), nullptr, 16))));
        } else if (t.testo == "\\" || t.testo == "{" || t.testo == "}") {
          out += t.testo;
        }
        break;
      case rtf_check::TipoToken::Parola:
        if (Nascosto(t.testo)) nascosto.back() = true;
        if (nascosto.back()) break;
        if (t.testo == "par" || t.testo == "line" || t.testo == "row" || t.testo == "page") out += '\n';
        if (t.testo == "tab") out += '\t';
        if (t.testo == "cell") out += '|';
        if (t.testo == "u" && t.parametro) {
          const auto unita = static_cast<char16_t>(*t.parametro);
          saltaFallback = 1;
          if (unita >= 0xD800 && unita < 0xDC00) {
            altoSurrogato = unita;
          } else if (unita >= 0xDC00 && unita < 0xE000) {
            AppendUtf8(0x10000 + ((char32_t(altoSurrogato) - 0xD800) << 10) + (unita - 0xDC00), out);
          } else {
            AppendUtf8(unita, out);
          }
        }
        break;
      case rtf_check::TipoToken::Testo: {
        if (silenzio) break;
        std::string testo;
        for (char c : t.testo)
          if (c != '\r' && c != '\n') testo += c;
        if (saltaFallback > 0 && !testo.empty()) {
          testo.erase(0, 1);
          saltaFallback = 0;
        }
        out += Cp1252ToUtf8(testo);
        break;
      }
    }
  }
  return out;
}

std::string Testo(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese) {
  return Piano(Rtf(scrivi, inglese));
}

std::vector<std::vector<std::string>> Righe(std::string_view rtf) {
  std::vector<std::vector<std::string>> righe;
  std::size_t da = 0;
  while (true) {
    const std::size_t inizio = rtf.find("\\intbl", da);
    if (inizio == std::string_view::npos) break;
    const std::size_t fine = rtf.find("\\row", inizio);
    const std::string piano = Piano(rtf.substr(inizio, fine - inizio));
    std::vector<std::string> celle;
    std::size_t a = 0;
    for (std::size_t b; (b = piano.find('|', a)) != std::string::npos; a = b + 1) {
      std::string cella = piano.substr(a, b - a);
      // The writer puts a blank between a cell's alignment word and its text.
      while (!cella.empty() && cella.front() == ' ') cella.erase(0, 1);
      celle.push_back(cella);
    }
    righe.push_back(std::move(celle));
    da = fine;
  }
  return righe;
}

std::string Codificato(std::string_view frammento) {
  std::string s;
  CodificaRtf(frammento, s);
  return s;
}

::testing::AssertionResult Contiene(const std::string& testo, std::string_view parte) {
  if (testo.find(parte) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << parte << "\" is not in:\n" << testo;
}

::testing::AssertionResult NonContiene(const std::string& testo, std::string_view parte) {
  if (testo.find(parte) == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << parte << "\" is in:\n" << testo;
}

CapitoliRegistrati::CapitoliRegistrati() : prima_(InstallaCapitoliRelazione(this)) {}

CapitoliRegistrati::~CapitoliRegistrati() { InstallaCapitoliRelazione(prima_); }

void CapitoliRegistrati::InserisciFigura(RelazioneQOR&, int vista, std::string_view titolo,
                                         int didascaliaCombinazione, int passo, int didascaliaFase, int inviluppo) {
  figure.push_back("vista " + std::to_string(vista) + " " + std::string(titolo) + " passo " + std::to_string(passo) +
                   " didascalie " + std::to_string(didascaliaCombinazione) + std::to_string(didascaliaFase) +
                   " inviluppo " + std::to_string(inviluppo));
}

void CapitoliRegistrati::InserisciFiguraInput(RelazioneQOR&, int modo, std::string_view titolo, int condizione) {
  figure.push_back("input " + std::to_string(modo) + " " + std::string(titolo) + " condizione " +
                   std::to_string(condizione));
}

int Conta(const std::string& testo, std::string_view parte) {
  int n = 0;
  for (std::size_t i = testo.find(parte); i != std::string::npos; i = testo.find(parte, i + parte.size())) ++n;
  return n;
}

}  // namespace capitoli_prova
