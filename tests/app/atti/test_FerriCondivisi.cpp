// The stem's bars, which three windows write: the bar editor (a working
// copy of one bar, applied by "Applica" or before any other write), Elenco
// ferri (a bar's diameter and count typed in its grid, a bar deleted) and
// the graphics window (its selected bar deleted). Each pair at once, on a
// stem whose bar has a twin right after it, alike in every way (as "Nuova
// sagoma" lays two): the editor holding a change of its bar, typed into one
// of its fields (the fields taken in turn), while Elenco ferri types into
// that bar, its twin or the bar before it (left, or still open when the
// editor applies), or deletes one of them, or the graphics window deletes
// one; and the graphics window's selected bar while Elenco ferri deletes
// one of them.
//
// No change lands on another bar: the bars afterwards are those before,
// each change applied by place, worked out apart from the program: the
// editor's change as it comes out applied alone, on its bar; the other
// window's on its row's bar; a deletion taking that bar out (and the
// editor's change with it when it was that bar).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CompagneGrafica.h"
#include "app/MouseArmature.h"
#include "app/U_frmgrafica.h"
#include "app/VerticiFerro.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/WindowKit.h"

namespace test_FerriCondivisi {

using atti::Campo;
using atti::GiroFinestre;
using Ferri = std::vector<FERRO_MURO>;

// The editor's bar: the second; its twin right after it, the first before.
constexpr int kBarra = 1, kGemella = 2, kPrima = 0;

// What the other window does to bar `m`.
struct Atto {
  enum Tipo { Cella, CellaAperta, EliminaElenco, EliminaGrafica } tipo = Cella;
  int col = 0;  // Elenco ferri's column: 2 the diameter, 3 the count
  int m = 0;
  std::string Nome() const {
    static const char* const tipi[] = {"Elenco ferri types into", "Elenco ferri types, the cell left open, into",
                                       "Elenco ferri deletes", "the graphics window deletes"};
    const char* bar = m == kBarra ? "the bar" : m == kGemella ? "its twin" : "the bar before";
    return std::string(tipi[tipo]) + (tipo <= CellaAperta ? " column " + std::to_string(col) + " of " : " ") + bar;
  }
};

// Bar m's field of Elenco ferri's column set to `v`.
void Imposta(FERRO_MURO& f, int col, double v) {
  if (col == 2) f.diametro = v;
  if (col == 3) f.nTondini = std::int32_t(v);
}

// The value typed into Elenco ferri's column for bar f: one it takes.
double Nuovo(const FERRO_MURO& f, int col) { return col == 2 ? f.diametro + 4 : f.nTondini + 3; }

class FerriCondivisi : public GiroFinestre {
 protected:
  // The tests' stem with the twin laid after the editor's bar, the graphics
  // window on the stem view and Elenco ferri open.
  void Apri() {
    Prepara({.tipo = TipoProva::PaliConMuro});
    ui = ScriptedServices();
    FerriMuro.insert(FerriMuro.begin() + kGemella, FerriMuro[kBarra]);
    ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
    if (!frmGrafica) finestra->Esegui(Comando::Grafica);
    QApplication::processEvents();
    ASSERT_TRUE(frmGrafica);
    frmGrafica->btArmMuro->trigger();
    ASSERT_TRUE(ApriCompagna(Compagna::ElencoFerri, {}));
    ASSERT_TRUE(frmElencoFerri);
  }

  static int Riga(int m) {
    const std::vector<int>& indici = frmElencoFerri->Indici();
    return int(std::find(indici.begin(), indici.end(), m) - indici.begin()) + 1;
  }

  void ApriEditore() {
    ContestoCompagna c;
    c.ferro = kBarra;
    ApriCompagna(Compagna::VerticiFerro, c);
    if (frmVerticiFerro) kit::Show(*frmVerticiFerro.Get());
  }

  // The editor's field `c` typed and left: false when it holds no change.
  bool Cambia(const Campo& c) {
    ApriEditore();
    if (!frmVerticiFerro || !Scrivi(*frmVerticiFerro.Get(), c)) return false;
    Lascia(*frmVerticiFerro.Get(), c);
    return frmVerticiFerro && frmVerticiFerro->DaApplicare();
  }

  void Applica() {
    if (frmVerticiFerro) kit::Click(kit::Find(frmVerticiFerro.Get(), "Button2"));
    QApplication::processEvents();
  }

  // The other act, typing `valore` into a cell.
  void Fai(const Atto& a, double valore) {
    ui.AnswerWhen("", IDYES);
    switch (a.tipo) {
      case Atto::Cella:
      case Atto::CellaAperta: {
        kit::Show(*frmElencoFerri.Get());
        ZUGrid* g = frmElencoFerri->Griglia();
        kit::TypeCell(g, a.col, Riga(a.m), Numero(valore, true));
        if (a.tipo == Atto::Cella) kit::Key(Qt::Key_Return);
        break;
      }
      case Atto::EliminaElenco:
        frmElencoFerri->Griglia()->SetCurrentDataRow(Riga(a.m));
        kit::Click(kit::Find(frmElencoFerri.Get(), "btdel"));
        break;
      case Atto::EliminaGrafica:
        frmGrafica->StrumentoArmature().SelezionaFerro(a.m);
        frmGrafica->btDelFerro->trigger();
        break;
    }
    QApplication::processEvents();
  }

  // The bars `prima` with the other act applied by place.
  static Ferri Dopo(Ferri prima, const Atto& a, double valore) {
    if (a.tipo <= Atto::CellaAperta)
      Imposta(prima[std::size_t(a.m)], a.col, valore);
    else
      prima.erase(prima.begin() + a.m);
    return prima;
  }

  static std::vector<Atto> Atti() {
    std::vector<Atto> v;
    for (int m : {kBarra, kGemella, kPrima}) {
      for (int col : {2, 3}) {
        v.push_back({Atto::Cella, col, m});
        v.push_back({Atto::CellaAperta, col, m});
      }
      v.push_back({Atto::EliminaElenco, 0, m});
      v.push_back({Atto::EliminaGrafica, 0, m});
    }
    return v;
  }
};

TEST_F(FerriCondivisi, NoWindowsChangeLandsOnAnotherBar) {
  std::vector<std::string> sbagliati;
  int giocati = 0;
  // The editor's fields, as the window has them.
  Apri();
  ApriEditore();
  ASSERT_TRUE(frmVerticiFerro);
  const std::vector<Campo> campi = Campi(*frmVerticiFerro.Get());
  ASSERT_FALSE(campi.empty());
  std::size_t turno = 0;
  for (const Atto& a : Atti()) {
    Apri();
    const Ferri iniziali = FerriMuro;
    const double valore = a.tipo <= Atto::CellaAperta ? Nuovo(iniziali[std::size_t(a.m)], a.col) : 0;
    // The editor's change applied alone, then the other act: what each
    // makes of the bars, and whether the other act is refused (its bar
    // could not be built so).
    std::optional<Ferri> solo;
    const Campo* campo = nullptr;
    bool rifiutato = false;
    for (std::size_t prove = 0; prove < campi.size() && !solo; ++prove) {
      campo = &campi[turno++ % campi.size()];
      Apri();
      if (!Cambia(*campo)) continue;
      Applica();
      if (frmVerticiFerro && frmVerticiFerro->DaApplicare()) continue;
      solo = FerriMuro;
      Fai(a, valore);
      if (a.tipo == Atto::CellaAperta) kit::Key(Qt::Key_Return, QApplication::focusWidget());
      QApplication::processEvents();
      rifiutato = FerriMuro == *solo;
    }
    ASSERT_TRUE(solo) << "no field of the editor changes its bar";
    // Both at once: the editor's change pending while the other window acts.
    Apri();
    ASSERT_TRUE(Cambia(*campo));
    Fai(a, valore);
    Applica();
    ++giocati;
    const Ferri atteso = rifiutato ? *solo : Dopo(*solo, a, valore);
    if (FerriMuro != atteso)
      sbagliati.push_back("the editor's " + campo->nome + " pending, " + a.Nome() + ", then Applica");
  }
  // The graphics window's selected bar while Elenco ferri deletes a bar.
  for (int m : {kBarra, kGemella, kPrima}) {
    Apri();
    Ferri atteso = FerriMuro;
    frmGrafica->StrumentoArmature().SelezionaFerro(kBarra);
    Fai({Atto::EliminaElenco, 0, m}, 0);
    ui.AnswerWhen("", IDYES);
    frmGrafica->btDelFerro->trigger();
    QApplication::processEvents();
    ++giocati;
    atteso.erase(atteso.begin() + m);
    // The selected bar, by place after Elenco's deletion; none when it went.
    const int scelta = m == kBarra ? -1 : m < kBarra ? kBarra - 1 : kBarra;
    if (scelta >= 0) atteso.erase(atteso.begin() + scelta);
    if (FerriMuro != atteso)
      sbagliati.push_back("the graphics window's selected bar, Elenco ferri deletes " +
                          std::string(m == kBarra ? "it" : m == kGemella ? "its twin" : "the bar before") +
                          ", then the graphics window deletes its selection");
  }
  Riparti();
  std::cout << giocati << " pairs of writes\n";
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati << " left a change on another bar:\n"
                                 << o.str();
}

}  // namespace test_FerriCondivisi
