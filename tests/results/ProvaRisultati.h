#pragma once
// The result windows under test: the shared wall project with its stored
// results (tests/fixture/ProgettoParatia.h) in the variants the windows
// tell apart, a fake graphics window as step host, scripted services, and
// every result window closed and the model put back afterwards.

#include <QLabel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "results/AgganciRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

class PannelloValori;
class ZUGrid;

namespace prova_risultati {

// A graphics window that records what the step windows ask of it.
class GraficaFinta : public PassoGrafica {
 public:
  bool aperta = false;
  std::int32_t passo = 0;
  std::vector<std::string> chiamate;  // "prec", "succ", "scegli", "inv"

  bool Aperta() const override { return aperta; }
  std::int32_t Passo() const override { return passo; }
  void Precedente() override { chiamate.push_back("prec"); }
  void Successivo() override { chiamate.push_back("succ"); }
  void Scegli() override { chiamate.push_back("scegli"); }
  void Inviluppo() override { chiamate.push_back("inv"); }
  void FineLettura() override { chiamate.push_back("fine lettura"); }
};

// What differs from the shared project.
struct Variante {
  OpzioniProva progetto;
  std::int32_t normativa = 3;
  bool progettoParatia = false;  // a design problem, 5-point design diagrams
  bool falda = true;
  bool sostegni = true;  // anchors, struts and constraints with their results
};

class RisultatiTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the project of the variant.
  void Costruisci(const Variante& v = {});
  // The text of the label `nome` under `w`.
  static std::string TestoDi(const QWidget* w, const QString& nome);
  // The value label ("val" + riga) or second value ("val2" + riga) of a row.
  static std::string ValoreDi(const QWidget* w, const std::string& riga);
  static std::string SecondoDi(const QWidget* w, const std::string& riga);
  // Cell (c, r) of a grid as its owner gives it, as text (numbers in the
  // column's display format are not applied: raw values).
  static QVariant CellaDi(ZUGrid* g, int c, int r);
  // The screenshot of `w` as <nome>_it.png or <nome>_en.png.
  static void Foto(QWidget& w, const std::string& nome);

  GraficaFinta grafica;
};

}  // namespace prova_risultati
