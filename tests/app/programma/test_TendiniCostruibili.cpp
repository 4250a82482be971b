// Every tendon count of the anchor-type window from its least to twelve, and
// its most, for strands and rods of the sizes anchors are made of, in holes
// the tests' oracle lays them in (ImpaccamentiDiProva.h: the published
// tightest packings up to thirteen, its own layouts past them; it never asks
// the program): the narrowest hole the window can take that holds them, the
// widest that cannot, and the drill a builder would choose. Each through
// every way a tendon arrives: typed in the anchor-type window, stored in a
// project and opened, read from a file of the old text format. A hole that
// holds them is taken, the bill priced; one that cannot is refused with a
// word, or, stored, its anchors priced "--".

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "foundation/Zu_unita.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/U_importa.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ImpaccamentiDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_TendiniCostruibili {

using namespace impaccamenti_prova;

// A tendon of equal round bars, as the window gives it.
struct Genere {
  const char* nome;
  std::int32_t tipo;      // the window's kind
  const char* misura;     // the edit of one bar's size
  const char* quanti;     // the edit of their count
  std::vector<double> misure;  // in the size edit's internal unit
  // One bar's diameter (cm) from its size.
  double (*diametro)(double misura);
};

// Strands (cm2): 0.5" and 0.6", plain and super; laid as round bars of their
// area. Rods (mm): bars, bars with rolled threads and threadbars.
const Genere kGeneri[] = {
    {"strands", TIRANTE_ATTIVO_TREFOLI, "ZUEdit11", "ZUEdit12", {0.93, 1.0, 1.39, 1.4, 1.5},
     [](double area) { return 2 * std::sqrt(area / std::numbers::pi); }},
    {"rods", TIRANTE_PASSIVO_TONDINI, "ZUEdit15", "ZUEdit14",
     {20, 24, 25, 26.5, 28, 32, 36, 40, 47, 50, 57.5, 63.5, 75}, [](double mm) { return mm / 10; }},
};

// The drills anchors are bored with (mm), and the grout a builder leaves
// round a bundle (cm).
constexpr double kPunte[] = {76, 90, 100, 115, 125, 140, 152, 165, 178, 200, 220, 250, 300};
constexpr double kMalta = 2.0;
// The hole edit's hundredths of a centimetre.
constexpr double kPassoForo = 100;
constexpr const char* kForo = "ZUEdit18";

struct Caso {
  const Genere* genere;
  double misura;
  int barre;
  double foro;  // cm
  const char* quale;
  // What the oracle finds: the bars laid in the hole, or no hole so wide
  // can hold them.
  bool entrano;
};

std::string Nome(const Caso& c) {
  return std::to_string(c.barre) + " " + c.genere->nome + " of " + FormatInUnit(c.misura, UDIM, 2) + " in " +
         FormatInUnit(c.foro, UDIM, 2) + " cm (" + c.quale + ")";
}

// The counts from the window's least to twelve, and its most.
std::vector<int> Conteggi(const TZUEdit& e) {
  std::vector<int> n;
  for (int k = int(e.VMinimo()); k <= 12; ++k) n.push_back(k);
  n.push_back(int(e.VMassimo()));
  return n;
}

// The holes of one bundle: the narrowest the hole edit takes that holds the
// bars as the oracle lays them; the widest the published packing (past it,
// the bars' own area) cannot hold them in; the drill with the grout round.
void Fori(std::vector<Caso>& casi, const Genere& g, double misura, int n) {
  const double d = g.diametro(misura);
  const double fascio = d * RaggioMinimoPosato(n);
  // Clear of the touching hole, which a rounding of the data decides.
  constexpr double kStacco = 1e-9;
  casi.push_back({&g, misura, n, (std::floor(fascio * (1 + kStacco) * kPassoForo) + 1) / kPassoForo,
                  "narrowest it fits", true});
  double stretto = std::floor(fascio * kPassoForo) / kPassoForo;
  while (!NonEntrano(n, stretto / d * (1 + kStacco))) stretto -= 1 / kPassoForo;
  casi.push_back({&g, misura, n, stretto, "widest it cannot fit", false});
  for (double punta : kPunte)
    if (punta / 10 >= fascio + 2 * kMalta) {
      casi.push_back({&g, misura, n, punta / 10, "a drill with its grout", true});
      break;
    }
}

class Tendini : public programma::ProgrammaTest, public ::testing::WithParamInterface<int> {
 public:
  std::vector<std::string> Digitato(const Caso& c);
  std::vector<std::string> Memorizzato(const Caso& c);
  std::vector<std::string> Importato(const Caso& c);

 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    // The tests' wall: its first anchor row's type, priced with its results.
    CostruisciParatiaProva();
    base_ = StatoModello::Cattura();
  }

  // The window on a copy of the first type, as the anchor-type list opens it.
  TfrmTipoTirante* Finestra(cTipoTirante& copia) {
    auto* f = new TfrmTipoTirante(nullptr, &copia);
    kit::Show(*f);
    return f;
  }

  std::vector<Caso> Casi();

  StatoModello base_ = StatoModello::Cattura();
  TempFolder cartella_;
};

std::vector<Caso> Tendini::Casi() {
  std::vector<Caso> casi;
  cTipoTirante copia = TipiTiranti[0];
  QPointer<TfrmTipoTirante> f = Finestra(copia);
  for (const Genere& g : kGeneri) {
    kit::ChooseItem(f->Radio("RadioG1"), g.tipo);
    for (int n : Conteggi(*f->Edit(g.quanti)))
      for (double m : g.misure) Fori(casi, g, m, n);
  }
  kit::PressCancel(*f);
  delete f;
  return casi;
}

// The size, the count and the hole typed, then "Accetta".
std::vector<std::string> Tendini::Digitato(const Caso& c) {
  cTipoTirante copia = TipiTiranti[0];
  QPointer<TfrmTipoTirante> f = Finestra(copia);
  kit::ChooseItem(f->Radio("RadioG1"), c.genere->tipo);
  for (const auto& [edit, valore] : {std::pair{c.genere->misura, c.misura}, std::pair{c.genere->quanti, double(c.barre)},
                                     std::pair{kForo, c.foro}}) {
    kit::Type(f->Edit(edit), QString::number(valore, 'f', edit == c.genere->quanti ? 0 : 2));
    kit::Leave(f->Edit(edit));
  }
  const std::size_t detti = ui.Messages().size();
  const bool preso = kit::PressAccept(*f) != 0 && !f->isVisible();
  if (f && f->isVisible()) kit::PressCancel(*f);
  delete f;
  std::vector<std::string> guasti;
  if (preso && !c.entrano) guasti.push_back("typed: taken");
  if (!preso && c.entrano) guasti.push_back("typed: refused");
  if (!preso && ui.Messages().size() == detti) guasti.push_back("typed: refused without a word");
  const double misura = c.genere->tipo == TIRANTE_ATTIVO_TREFOLI ? copia.areaTrefolo : copia.diametroTondini;
  const int barre = c.genere->tipo == TIRANTE_ATTIVO_TREFOLI ? copia.nTrefoli : copia.nTondini;
  if (preso && (misura != c.misura || barre != c.barre || copia.diametroPerforazione != c.foro))
    guasti.push_back("typed: not stored as typed");
  return guasti;
}

// The tendon in the wall's first type, saved and opened: its anchors priced,
// or "--" where no such tendon exists.
std::vector<std::string> Tendini::Memorizzato(const Caso& c) {
  base_.Ripristina();
  cTipoTirante& t = TipiTiranti[0];
  t.tipo = c.genere->tipo;
  (c.genere->tipo == TIRANTE_ATTIVO_TREFOLI ? t.areaTrefolo : t.diametroTondini) = c.misura;
  (c.genere->tipo == TIRANTE_ATTIVO_TREFOLI ? t.nTrefoli : t.nTondini) = c.barre;
  t.diametroPerforazione = c.foro;
  std::vector<std::string> guasti;
  if (!SalvaERiapriParatiaProva().letto) return {"stored: not opened"};
  const std::string computo = capitoli_prova::Testo([](RelazioneQOR& r) { r.ScriviComputo(); }, false);
  const bool prezzato = sezioni_prova::RigheSenzaValore(computo).empty();
  if (prezzato && !c.entrano) guasti.push_back("stored: priced");
  if (!prezzato && c.entrano) guasti.push_back("stored: not priced");
  return guasti;
}

// The text's words, and the text again from them.
std::vector<std::string> Parole(const std::string& riga) {
  std::vector<std::string> p;
  std::istringstream in(riga);
  for (std::string w; in >> w;) p.push_back(w);
  return p;
}

std::string Riga(const std::vector<std::string>& parole) {
  std::string r;
  for (const std::string& w : parole) r += (r.empty() ? "" : " ") + w;
  return r + "\n";
}

// The tests' text of the old format with the tendon in its three anchor
// rows (the second's wider hole made the same).
std::vector<std::string> Tendini::Importato(const Caso& c) {
  std::string testo = TestoImportazione();
  Sostituisci(testo, "\n0 0 1\n1.3 0.25", "\n" + std::to_string(c.genere->tipo) + " 0 1\n1.3 0.25");
  const bool trefoli = c.genere->tipo == TIRANTE_ATTIVO_TREFOLI;
  const std::string misura = QString::number(c.misura, 'f', 2).toStdString();
  for (const char* riga : kRigheTirantiImportazione) {
    const std::string r = riga;
    // The first line holds the hole (5th word); the second the strands'
    // area and count and the rods' diameter and count (1st, 2nd, 4th, 5th).
    const std::size_t fine = r.find('\n');
    std::vector<std::string> prima = Parole(r.substr(0, fine)), seconda = Parole(r.substr(fine + 1));
    prima[4] = QString::number(c.foro, 'f', 2).toStdString();
    seconda[trefoli ? 0 : 3] = misura;
    seconda[trefoli ? 1 : 4] = std::to_string(c.barre);
    Sostituisci(testo, r, Riga(prima) + Riga(seconda));
  }
  const std::string file = cartella_ / "tendini.txt";
  WriteBytes(file, std::vector<std::uint8_t>(testo.begin(), testo.end()));
  const std::size_t detti = ui.Messages().size();
  const bool preso = ImportaFileTxt(file) == 1;
  std::vector<std::string> guasti;
  if (preso && !c.entrano) guasti.push_back("imported: taken");
  if (!preso && c.entrano) guasti.push_back("imported: refused");
  if (!preso && ui.Messages().size() == detti) guasti.push_back("imported: refused without a word");
  return guasti;
}

TEST_P(Tendini, EveryCountInTheHolesTheOracleLaysItInEveryWay) {
  const std::vector<Caso> casi = Casi();
  int provati = 0, falliti = 0;
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& c = casi[i];
    ++provati;
    std::vector<std::string> guasti;
    for (auto via : {&Tendini::Digitato, &Tendini::Memorizzato, &Tendini::Importato}) {
      base_.Ripristina();
      for (std::string& g : (this->*via)(c)) guasti.push_back(std::move(g));
    }
    if (guasti.empty()) continue;
    ++falliti;
    std::string testo;
    for (const std::string& g : guasti) testo += "\n  " + g;
    ADD_FAILURE() << Nome(c) << ":" << testo;
  }
  std::cout << "[ sweep ] tendons part " << GetParam() << ": " << provati << " cases, " << falliti << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, Tendini, ::testing::Range(0, kParti));

}  // namespace test_TendiniCostruibili
