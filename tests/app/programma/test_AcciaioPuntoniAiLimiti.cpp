// The steel wall's window and the strut row's window, every field the user
// can type into at the ends of its own range and, for steel elements in
// rows, where the elements touch and one step past it: in each way a steel
// section is given (the window's own modes), with one row and with two.
// Typed, left, and the window closed (the strut's accepted), two-sided
// against the oracle that lays the elements and reads the strut itself
// (SezioniDiProva.h): a value no section can have is refused with a word and
// kept where it was typed, never put back; a value a section can have is
// taken as typed, without a word. Sections from practice typed the same
// way are all taken, and a stored strut row without a section modulus opens
// with its stress checked. The other ways the same fields arrive (the
// reader, the text import, the catalogue, the arrows) are
// test_VieDeiValori's.

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "dialogs/input/U_frmgenerica.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/StatoModello.h"
#include "model/Tipologia.h"
#include "platform/qt/QtDataChange.h"
#include "report/Qorrel2.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_AcciaioPuntoniAiLimiti {

using sezioni_prova::Parte;

// A window of one kind of section, on the model as a case leaves it.
struct Finestra {
  std::string nome;
  Parte parte;
  std::function<void()> prepara;  // on the tests' wall of steel or of piles
  std::function<TZUForm*()> crea;
  // Closes it as the user does; whether it closed.
  std::function<bool(TZUForm&)> chiudi;
};

// One value typed into one edit.
struct Caso {
  std::size_t finestra;
  std::string edit;
  QString testo;
  double valore;  // in the edit's internal unit
};

bool ChiudiDati(TZUForm& f) { return f.close(); }
bool Accetta(TZUForm& f) { return kit::PressAccept(f) != 0 && !f.isVisible(); }

// The tests' steel wall given element by element (mode `modo`), elements
// 60 wide and 40 deep at 0.6 m, `file` rows 0.5 m apart.
std::function<void()> Elementi(std::int32_t modo, std::int32_t file) {
  return [modo, file] {
    TIPOLOGIA_PARATIA& t = Tipologia;
    t.parametriResistenza = modo;
    t.diametro = 60;
    t.altezzaElemento = 40;
    t.interasse = 0.6;
    t.nFile = file;
    t.interasseFile = 0.5;
    t.CalcolaNumeroPali();
  };
}

std::vector<Finestra> Finestre() {
  std::vector<Finestra> f;
  const auto acciaio = [] { return new TfrmGenerica(nullptr); };
  // The window's own modes: per metre, the catalogue's element, the user's.
  for (std::int32_t modo : {RESISTENZA_A_METRO, RESISTENZA_SAGOMARIO, RESISTENZA_UTENTE})
    for (std::int32_t file : {1, 2})
      f.push_back({"steel mode " + std::to_string(modo) + ", " + std::to_string(file) + " rows", Parte::Paratia,
                   Elementi(modo, file), acciaio, ChiudiDati});
  f.push_back({"strut row", Parte::Puntone, [] {}, [] { return new TfrmDefPuntone(nullptr, &FilePuntoni[0], 0); },
               Accetta});
  return f;
}

// The typed text of v in the edit's unit and decimals, rounded inwards of
// [minimo, massimo].
QString Testo(const TZUEdit& e, double v, double* scritto) {
  int decimali = 0;
  const double fattore = GetUnitFactor(e.VUnita(), e.VNumDec(), &decimali);
  if (e.Vtype() == TINT) decimali = 0;
  const double scala = std::pow(10.0, decimali);
  double x = std::round(v / fattore * scala) / scala;
  if (x * fattore < e.VMinimo() - 1e-12) x = std::ceil(e.VMinimo() / fattore * scala - 1e-9) / scala;
  if (x * fattore > e.VMassimo() + 1e-12) x = std::floor(e.VMassimo() / fattore * scala + 1e-9) / scala;
  *scritto = x * fattore;
  return QString::number(x, 'f', decimali);
}

// Where the elements of a steel wall in rows touch, and a step past: the
// spacing at the width and under it, the width at the spacing and over it,
// the rows' spacing at the depth and under it, the depth at it and over.
std::vector<std::pair<std::string, double>> Bordi() {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  return {{"EdInterasse", t.diametro / 100},         {"EdInterasse", t.diametro / 100 - 0.01},
          {"EdDiametro", t.interasse * 100},         {"EdDiametro", t.interasse * 100 + 0.1},
          {"EdInterasseFile", t.altezzaElemento / 100}, {"EdInterasseFile", t.altezzaElemento / 100 - 0.01},
          {"EdAltezzaElemento", t.interasseFile * 100}, {"EdAltezzaElemento", t.interasseFile * 100 + 0.1},
          {"EdAltezzaElemento", 120}};
}

class AiLimiti : public programma::ProgrammaTest {
 protected:
  // Without stored results: the question before they go is no word about
  // a field.
  void Base(const Finestra& f) {
    CostruisciParatiaProva(
        {.tipo = f.parte == Parte::Paratia ? TipoProva::Acciaio : TipoProva::Pali, .risultati = false});
    f.prepara();
  }

  // The window made outside the program, bound to the model, played.
  void InFinestra(const Finestra& f, const std::function<void(TZUForm&)>& gioca) {
    QWidget* main = DataChangeMainWindow();
    SetDataChangeMainWindow(nullptr);
    QPointer<TZUForm> form = f.crea();
    kit::Show(*form);
    gioca(*form);
    if (form && form->isVisible()) form->Discard();
    if (form) form->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetDataChangeMainWindow(main);
  }

  std::vector<Caso> Casi(const std::vector<Finestra>& finestre);
};

std::vector<Caso> AiLimiti::Casi(const std::vector<Finestra>& finestre) {
  std::vector<Caso> casi;
  for (std::size_t w = 0; w < finestre.size(); ++w) {
    Base(finestre[w]);
    InFinestra(finestre[w], [&](TZUForm& form) {
      for (TZUEdit* e : form.findChildren<TZUEdit*>()) {
        if (e->Vtype() == TSTRING || e->Vtype() == TCHARP || !e->isEnabled() || e->isReadOnly()) continue;
        const std::string n = e->objectName().toStdString();
        std::vector<double> valori = {e->VMinimo(), e->VMassimo()};
        if (finestre[w].parte == Parte::Paratia)
          for (const auto& [edit, v] : Bordi())
            if (edit == n) valori.push_back(v);
        for (double v : valori) {
          double scritto = 0;
          const QString testo = Testo(*e, v, &scritto);
          casi.push_back({w, n, testo, scritto});
        }
      }
    });
  }
  return casi;
}

TEST_F(AiLimiti, EachFieldAtItsEdgesIsTakenAsTypedOrRefusedAndKept) {
  Avvia();
  const std::vector<Finestra> finestre = Finestre();
  const std::vector<Caso> casi = Casi(finestre);
  ASSERT_GT(casi.size(), 60u) << "the windows' fields";
  int presi = 0, falliti = 0;
  for (const Caso& c : casi) {
    const Finestra& f = finestre[c.finestra];
    Base(f);
    const std::size_t detti = ui.Messages().size();
    bool chiusa = false;
    double letto = NAN;
    InFinestra(f, [&](TZUForm& form) {
      TZUEdit* e = form.Edit(c.edit);
      kit::Type(e, c.testo);
      kit::Leave(e);
      chiusa = f.chiudi(form);
      if (!chiusa) letto = QLocale().toDouble(e->text());
    });
    const bool costruibile = sezioni_prova::Difetti().empty();
    std::vector<std::string> guasti;
    if (chiusa) {
      ++presi;
      if (!costruibile) guasti.push_back("taken, no section can have it");
      if (ui.Messages().size() != detti) guasti.push_back("taken with a word: " + ui.Messages().back().text);
    } else {
      if (costruibile) guasti.push_back("refused a section that can be built");
      if (ui.Messages().size() == detti) guasti.push_back("refused without a word");
      if (std::fabs(letto - c.testo.toDouble()) > 1e-9) guasti.push_back("the typed value put back");
    }
    if (guasti.empty()) continue;
    ++falliti;
    std::string testo;
    for (const std::string& g : guasti) testo += "\n  " + g;
    ADD_FAILURE() << f.nome << " " << c.edit << " = " << c.testo.toStdString() << ":" << testo;
  }
  std::cout << "[ sweep ] steel and strut fields typed: " << casi.size() << " cases, " << presi << " taken, "
            << falliti << " failed\n";
}

// Sections from practice, typed into their windows: taken as typed, without
// a word, and sections the oracle can build.
TEST_F(AiLimiti, SectionsFromPracticeAreTakenAsTyped) {
  Avvia();
  const std::vector<Finestra> finestre = Finestre();
  const std::size_t perMetro = 0, utente = 5, puntone = 6;  // Finestre()'s
  const struct {
    const char* nome;
    std::size_t finestra;
    std::vector<std::pair<const char*, const char*>> campi;
  } sezioni[] = {
      {"sheet piles of 1800 cm3/m", perMetro,
       {{"EdArea", "150"}, {"EdInerzia", "34200"}, {"EdModulo", "1800"}}},
      {"sheet piles of 600 cm3/m", perMetro, {{"EdArea", "94"}, {"EdInerzia", "8400"}, {"EdModulo", "600"}}},
      {"HEB 300 at 0.60 m", utente - 1,
       {{"EdInterasse", "0.6"}, {"EdDiametro", "30"}, {"EdAltezzaElemento", "30"}, {"EdArea", "149"},
        {"EdInerzia", "25170"}, {"EdModulo", "1680"}}},
      {"one row of elements 120 cm deep", utente - 1,
       {{"EdInterasse", "1"}, {"EdDiametro", "40"}, {"EdAltezzaElemento", "120"}}},
      {"two rows 0.50 m apart of elements 40 cm deep and 120 cm wide", utente,
       {{"EdInterasse", "1.2"}, {"EdDiametro", "120"}, {"EdAltezzaElemento", "40"}}},
      {"two rows 0.80 m apart of HEA 400 at 0.50 m", utente,
       {{"EdInterasseFile", "0.8"}, {"EdInterasse", "0.5"}, {"EdDiametro", "30"}, {"EdAltezzaElemento", "39"}}},
      {"HEB 200 struts at 4 m", puntone,
       {{"ZUEdit2", "4"}, {"ZUEdit5", "78.1"}, {"ZUEdit6", "2003"}, {"ZUEdit7", "570"}}},
      {"tube 323.9 x 10 struts at 5 m", puntone,
       {{"ZUEdit2", "5"}, {"ZUEdit5", "98.6"}, {"ZUEdit6", "11690"}, {"ZUEdit7", "722"}}},
      {"struts whose modulus no one gave", puntone, {{"ZUEdit7", "0"}}},
  };
  for (const auto& s : sezioni) {
    SCOPED_TRACE(s.nome);
    const Finestra& f = finestre[s.finestra];
    Base(f);
    const std::size_t detti = ui.Messages().size();
    bool chiusa = false;
    std::vector<double> letti;
    InFinestra(f, [&](TZUForm& form) {
      for (const auto& [edit, testo] : s.campi) {
        kit::Type(form.Edit(edit), QString::fromUtf8(testo));
        kit::Leave(form.Edit(edit));
      }
      for (const auto& [edit, testo] : s.campi) letti.push_back(QLocale().toDouble(form.Edit(edit)->text()));
      chiusa = f.chiudi(form);
    });
    EXPECT_TRUE(chiusa) << "refused";
    EXPECT_EQ(ui.Messages().size(), detti) << (ui.Messages().size() > detti ? ui.Messages().back().text : "");
    for (std::size_t i = 0; i < s.campi.size(); ++i)
      EXPECT_DOUBLE_EQ(letti[i], std::stod(s.campi[i].second)) << s.campi[i].first << " as typed";
    for (const sezioni_prova::Difetto& d : sezioni_prova::Difetti()) ADD_FAILURE() << "the oracle: " << d.testo;
  }
}

// A stored strut row whose section modulus no one gave (0, as its window
// takes) opens as a row that can be built: not listed, its stress checked.
class ModuloNullo : public percorsi::PercorsoRisultati {};

TEST_F(ModuloNullo, AStoredStrutRowWithoutAModulusOpensWithItsStressChecked) {
  ApriParatia({}, [] { FilePuntoni[0].ModuloResistenza = 0; });
  ASSERT_EQ(FilePuntoni[0].ModuloResistenza, 0);
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  EXPECT_EQ(std::find(codici.begin(), codici.end(), kErrorePuntone), codici.end()) << "listed";
  const cRelazione scelte = Relazione;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
  const std::string puntoni = capitoli_prova::Testo([](RelazioneQOR& q) { q.ScriviRisultatiPuntoni(); }, false);
  Relazione = scelte;
  EXPECT_EQ(puntoni.find("--"), std::string::npos) << puntoni;
}

}  // namespace test_AcciaioPuntoniAiLimiti
