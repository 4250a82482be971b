// Every change of the wall's type, from every type of the wall-type window to
// every type, through its command, on the projects an engineer switches:
// a new project, the tests' wall of each type stored in the form of each
// date-version the readers know and opened, the tests' text of the old
// format with each type it imports with, and a new project whose cover no
// concrete section can take. The oracle lays the sections itself
// (SezioniDiProva.h) and counts the piles and panels along the wall:
//  - a switch that leaves a wall no one can build is refused with a word,
//    the project as it was; one that leaves a wall that can be built is
//    taken (a sound project is never refused);
//  - after it, the report's geometry, the bill and the filing's structural
//    configuration read a wall that stands: the bill priced, nothing "N.D."
//    in the filing's configuration, the report's piles as many as fit along
//    the wall, a T's panels filling the length it prints, the length
//    changed only to round to whole panels and said;
//  - the same type changes nothing.

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/StatoModello.h"
#include "model/Tipologia.h"
#include "model/U_importa.h"
#include "model/Zu_files.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_CambiTipologia {

const percorsi::Voce kTipologia{"&Geometria", "Tipologia", "&Geometry", "Tipology"};

// The tests' wall of each type.
TipoProva ProvaDi(std::int32_t tipo) {
  switch (tipo) {
    case PARATIA_MICROPALI: return TipoProva::Micropali;
    case PARATIA_SETTO: return TipoProva::Setto;
    case PARATIA_ACCIAIO: return TipoProva::Acciaio;
    case PARATIA_T: return TipoProva::SezioneT;
    case PARATIA_GENERICA: return TipoProva::Generica;
    default: return TipoProva::Pali;
  }
}

// A project the switch starts from: how the user comes to it. A sound one
// is switched to every type; the other holds a cover that leaves some
// types no section.
struct Origine {
  std::string nome;
  std::function<bool()> apri;  // false: the project could not be had
  bool sana = true;
};

// The numbers of the first line of `testo` that starts with `etichetta`
// (after the tabs that indent it).
std::vector<double> NumeriDopo(const std::string& testo, const std::string& etichetta) {
  static const std::regex numero(R"((^|\s)(-?\d+(\.\d+)?)(?=$|\s))");
  std::vector<double> v;
  for (std::size_t p = testo.find(etichetta); p != std::string::npos; p = testo.find(etichetta, p + 1)) {
    const std::size_t inizio = testo.rfind('\n', p) == std::string::npos ? 0 : testo.rfind('\n', p) + 1;
    if (testo.find_first_not_of('\t', inizio) != p) continue;
    const std::size_t fine = testo.find('\n', p);
    const std::string riga = testo.substr(p + etichetta.size(), fine == std::string::npos ? fine : fine - p - etichetta.size());
    for (std::sregex_iterator i(riga.begin(), riga.end(), numero), f; i != f; ++i) v.push_back(std::stod((*i)[2]));
    return v;
  }
  return v;
}

// Piles of one row along a wall `lunghezza` m long, `passo` m apart, each
// wholly on it (the diameter to the whole centimetre, as they are counted):
// on the wall's middle, or half a spacing off it.
int PaliInFila(double lunghezza, double passo, double diametro, bool sfalsata) {
  const double mezza = (lunghezza - std::floor(diametro) / 100) / 2;
  int n = 0;
  for (int k = -100000; k <= 100000; ++k) {
    const double x = (k + (sfalsata ? 0.5 : 0.0)) * passo;
    if (std::fabs(x) <= mezza + 1e-4 * passo) ++n;
    if (x > mezza + passo) break;
  }
  return n;
}

// The piles the wall has along it, row by row: a staggered wall's every
// second row (its only row, with one) half a spacing off.
int PaliLungoLaParatia() {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  int n = 0;
  for (int fila = 0; fila < t.nFile; ++fila) {
    const bool sfalsata = t.allineamento == FILE_SFALSATE && (t.nFile == 1 || fila % 2 == 1);
    n += PaliInFila(Dimensioni.lunghezza, t.interasse, t.diametro, sfalsata);
  }
  return n;
}

class CambiTipologia : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PercorsoRisultati::SetUp();
    for (const char* domanda : {"Vuoi salvare i dati su file ?", "Save current work?", "Do you want to save"})
      ui.AnswerWhen(domanda, IDNO);
    Avvia();
  }

  // The types of the wall-type window, by its own radio group.
  std::vector<std::int32_t> Tipi();
  std::vector<Origine> Origini(const std::vector<std::int32_t>& tipi);
  // The command, the type's item chosen and accepted (cancelled when the
  // window stays): whether the window closed.
  bool Cambia(std::int32_t tipo);
  std::vector<std::string> Giudica(std::int32_t tipo, double lunghezzaPrima, std::size_t detti);

  TempFolder cartella_;
};

std::vector<std::int32_t> CambiTipologia::Tipi() {
  std::vector<std::int32_t> tipi;
  ui.QueueDialog([&tipi](QDialog& d) {
    auto& f = static_cast<TZUForm&>(d);
    TRadioG* gruppo = f.Radio("RgTipo");
    for (int i = 0; i < gruppo->Items().size(); ++i) tipi.push_back(gruppo->InitItem() + i);
    return kit::PressCancel(f);
  });
  Clic(kTipologia);
  return tipi;
}

bool CambiTipologia::Cambia(std::int32_t tipo) {
  bool chiusa = false;
  ui.QueueDialog([tipo, &chiusa](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TZUForm&>(d);
    kit::ChooseItem(f.Radio("RgTipo"), tipo - f.Radio("RgTipo")->InitItem());
    const int esito = kit::PressAccept(f);
    chiusa = !d.isVisible();
    return chiusa ? esito : kit::PressCancel(f);
  });
  Clic(kTipologia);
  QApplication::processEvents();
  return chiusa;
}

std::vector<Origine> CambiTipologia::Origini(const std::vector<std::int32_t>& tipi) {
  std::vector<Origine> origini;
  // A new project, switched to each type; and with a cover no concrete
  // section of the tests takes.
  for (bool copertura : {false, true})
    for (std::int32_t tipo : tipi)
      origini.push_back({std::string(copertura ? "a new project at a 45 cm cover" : "a new project") + " of type " +
                             std::to_string(tipo),
                         [this, tipo, copertura] {
                           NuovoProgetto();
                           if (tipo != Tipologia.tipo && !Cambia(tipo)) return false;
                           if (copertura) OpzioniArmature.copriferro = 45;
                           return true;
                         },
                         !copertura});
  // The tests' wall of each type in every date-version's form, opened.
  for (std::int32_t tipo : tipi)
    for (std::int32_t versione : file_versione::VersioniDiOgniForma())
      origini.push_back({"the tests' wall of type " + std::to_string(tipo) + " stored at " + std::to_string(versione),
                         [this, tipo, versione] {
                           CostruisciParatiaProva({.tipo = ProvaDi(tipo), .risultati = false});
                           const std::string nome = "V" + std::to_string(versione) + "T" + std::to_string(tipo);
                           std::filesystem::create_directories(cartella_.Path() / nome);
                           WriteBytes(cartella_.Path() / nome / kNomeFileDati, file_versione::FileVersione(versione));
                           Apri(cartella_ / (nome + ".zuq"));
                           return Tipologia.tipo == tipo;
                         }});
  // The tests' text of the old format, with each type it imports with.
  for (std::int32_t tipo : tipi)
    origini.push_back({"the old text of type " + std::to_string(tipo), [this, tipo] {
                         std::string testo = TestoImportazione();
                         Sostituisci(testo, "\n0\n60  2.5  1.2", "\n" + std::to_string(tipo) + "\n60  2.5  1.2");
                         const std::string file = cartella_ / "vecchio.txt";
                         WriteBytes(file, std::vector<std::uint8_t>(testo.begin(), testo.end()));
                         return ImportaFileTxt(file) == 1;
                       }});
  return origini;
}

// What the user reads of the wall once the switch to `tipo` was taken.
std::vector<std::string> CambiTipologia::Giudica(std::int32_t tipo, double lunghezzaPrima, std::size_t detti) {
  std::vector<std::string> guasti;
  for (const sezioni_prova::Difetto& d : sezioni_prova::Difetti()) guasti.push_back("taken, " + d.testo);
  const std::string geometria = capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaGeometria(0); }, false);
  const std::string computo = capitoli_prova::Testo([](RelazioneQOR& r) { r.ScriviComputo(); }, false);
  const std::string ente = capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaOrganizzazioneStrutturale(); }, false);
  for (const std::string& r : sezioni_prova::RigheSenzaValore(computo)) guasti.push_back("the bill: " + r);
  for (const std::string& r : sezioni_prova::RigheNegative(computo)) guasti.push_back("the bill: " + r);
  for (const char* riga : {"Numero di file di pali", "Interasse delle file di pali [cm]",
                           "Interasse dei pali per fila [cm]", "Lunghezza dei pali in gruppo [m]"})
    if (NumeriDopo(ente, riga).empty())
      guasti.push_back(std::string("the filing: ") + riga + " N.D.");
  const std::vector<double> lunghezza = NumeriDopo(geometria, "Lunghezza paratia");
  if (lunghezza.empty() || std::fabs(lunghezza[0] - Dimensioni.lunghezza) > 0.005)
    guasti.push_back("the report's length is not the wall's");
  if (tipo == PARATIA_PALI || tipo == PARATIA_MICROPALI) {
    const std::vector<double> pali = NumeriDopo(geometria, "Numero totale di");
    if (pali.empty() || pali[0] != PaliLungoLaParatia())
      guasti.push_back("the report's piles: " + (pali.empty() ? std::string("none") : std::to_string(pali[0])) +
                       ", " + std::to_string(PaliLungoLaParatia()) + " fit along the wall");
  }
  if (tipo == PARATIA_T) {
    const std::vector<double> ala = NumeriDopo(geometria, "Larghezza ala"), n = NumeriDopo(geometria, "Numero elementi");
    if (ala.empty() || n.empty() || lunghezza.empty() || std::fabs(n[0] * ala[0] / 100 - lunghezza[0]) > 0.005)
      guasti.push_back("the report's panels do not fill the length it prints");
    // The nearest whole panels, so long as there is at least one.
    const double panello = Tipologia.larghezzaAla / 100;
    if (std::fabs(Dimensioni.lunghezza - lunghezzaPrima) > panello / 2 + 1e-9 && lunghezzaPrima > panello)
      guasti.push_back("the length moved more than half a panel");
    const bool cambiata = std::lround(Dimensioni.lunghezza * 1000) != std::lround(lunghezzaPrima * 1000);
    bool detto = false;
    for (std::size_t i = detti; i < ui.Messages().size(); ++i)
      detto = detto || ui.Messages()[i].text.find("Lunghezza paratia da") != std::string::npos;
    if (cambiata != detto) guasti.push_back(cambiata ? "the length changed unsaid" : "a length said changed");
  }
  return guasti;
}

TEST_P(CambiTipologia, EveryTypeToEveryTypeOnEveryProjectItsReportBillAndFiling) {
  const std::vector<std::int32_t> tipi = Tipi();
  ASSERT_EQ(tipi.size(), 6u) << "the window's types";
  const std::vector<Origine> origini = Origini(tipi);
  int provati = 0, rifiutati = 0, falliti = 0, aperti = 0;
  // A project's switches stay in the part that opens it: opening one costs
  // more than its six switches, and every project has six.
  for (std::size_t k = 0; k < origini.size(); ++k) {
    if (!NellaParte(k, GetParam())) continue;
    const Origine& o = origini[k];
    // The old text imports a type of nothing (steel, T) with nothing: no project.
    if (!o.apri()) {
      if (o.nome.rfind("the old text", 0) != 0) ADD_FAILURE() << o.nome << ": not had";
      continue;
    }
    ++aperti;
    const StatoModello stato = StatoModello::Cattura();
    for (std::int32_t tipo : tipi) {
      stato.Ripristina();
      ++provati;
      const std::int32_t prima = Tipologia.tipo;
      const double lunghezza = Dimensioni.lunghezza;
      const std::vector<std::uint8_t> byte = ProjectBytes();
      const std::size_t detti = ui.Messages().size();
      std::vector<std::string> guasti;
      const bool preso = Cambia(tipo);
      if (tipo == prima) {
        if (!preso || ProjectBytes() != byte) guasti.push_back("the same type changed the project");
      } else if (preso) {
        guasti = Giudica(tipo, lunghezza, detti);
      } else {
        ++rifiutati;
        if (ui.Messages().size() == detti) guasti.push_back("refused without a word");
        if (ProjectBytes() != byte) guasti.push_back("refused, the project changed");
        // The cover's project has every field a type reads: the new type's
        // wall is the project's, judged by the oracle.
        Tipologia.tipo = tipo;
        if (tipo != PARATIA_PALI && tipo != PARATIA_MICROPALI) Tipologia.muro = 0;
        const bool costruibile = sezioni_prova::Difetti().empty();
        if (o.sana || costruibile)
          guasti.push_back("refused: " + (ui.Messages().size() > detti ? ui.Messages().back().text : std::string()));
      }
      if (guasti.empty()) continue;
      ++falliti;
      std::string testo;
      for (const std::string& g : guasti) testo += "\n  " + g;
      ADD_FAILURE() << o.nome << " to type " << tipo << ":" << testo;
    }
  }
  std::cout << "[ sweep ] type switches part " << GetParam() << ": " << provati << " cases (" << aperti
            << " projects), " << rifiutati << " refused, " << falliti << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, CambiTipologia, ::testing::Range(0, kParti));

}  // namespace test_CambiTipologia
