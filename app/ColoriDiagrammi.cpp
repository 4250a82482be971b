/*
 * Lets the user choose the diagram colours and two drawing switches, working directly on the
 * global VistaRisultati and OpzioniDisegno. The constructor describes ten swatch rows and two
 * check rows and hands them to Build; a press on a swatch leads to ScegliColore, which writes the
 * new colour into the record and the swatch at once. Nothing is held back until the dialog closes,
 * so undoing on cancel is up to the caller.
 */
#include "app/ColoriDiagrammi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <optional>

#include "controls/Panelcolor.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "platform/Services.h"

namespace {

constexpr int kDeformata = DIAGRAMMA_SPOSTAMENTI;

// The order is that of the diagram numbers, as the same index picks the colours in VistaRisultati.
const std::array<Texts, NUMERO_DIAGRAMMI> kDiagrammi = {{{"Momento", "Bending moment"},
                                                         {"Taglio", "Shear force"},
                                                         {"Sforzo Normale", "Axial force"},
                                                         {"Pressioni", "Pressure"},
                                                         {"Deformata", "Displacement"}}};

FormSpec Spec() {
  return {.name = "frmColorDia",
          .caption = {"Opzioni diagrammi", "Diagram options"},
          .groups = {{"GroupBox1", {" Sfondo ", "Diagram background"}}, {"GroupBox2", {" Linee  ", "Diagrams"}}}};
}

// Returns a reference into the record, so the same function serves to read a colour and to replace
// it.
std::uint32_t& Colore(bool linee, int i) {
  return (linee ? VistaRisultati.ColoriLineeDiagrammi : VistaRisultati.ColoriDiagrammi)[std::size_t(i)];
}

// A swatch that answers a press of any button.
class Campione : public TPanelColor {
 public:
  Campione(QWidget* parent, std::function<void()> premuto) : TPanelColor(parent), premuto_(std::move(premuto)) {
    setFixedSize(60, 18);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { premuto_(); }

 private:
  std::function<void()> premuto_;
};

}  // namespace

TfrmColorDia::TfrmColorDia(QWidget* owner) : TZUForm(owner, Spec()) {
  std::vector<FormRow> righe;
  for (const bool linee : {false, true})
    for (int i = 0; i < NUMERO_DIAGRAMMI; ++i) {
      const int n = i + (linee ? 6 : 1);
      righe.push_back({.name = "Riga" + std::to_string(n), .kind = kCustomRow, .group = linee ? "GroupBox2" : "GroupBox1",
                       .make = [this, linee, i, n](QWidget* parent) {
                         auto* riga = new QWidget(parent);
                         auto* box = new QHBoxLayout(riga);
                         box->setContentsMargins(0, 0, 0, 0);
                         auto* etichetta = new QLabel(QString::fromStdString(Text(kDiagrammi[std::size_t(i)])), riga);
                         etichetta->setObjectName(QStringLiteral("Label%1").arg(n));
                         auto* campione = new Campione(riga, [this, linee, i] { ScegliColore(linee, i); });
                         campione->setObjectName(QStringLiteral("Shape%1").arg(n));
                         campione->SetColor(TColor(Colore(linee, i)));
                         // A disabled widget gets no mouse presses, so this is enough to block the
                         // choice for the displacement diagram outside a check problem.
                         campione->setEnabled(i != kDeformata || Lavoro.tipoProblema == PROBLEMA_VERIFICA);
                         campioni[std::size_t(n - 1)] = campione;
                         box->addWidget(etichetta, 1);
                         box->addWidget(campione);
                         return riga;
                       }});
    }
  // The check rows are bound to the global fields by address.
  righe.push_back({.name = "ZUCheck1", .kind = kCheckRow, .label = {"Quota diagrammi", "Dimension diagram"},
                   .var = &OpzioniDisegno.quotaDiagrammi, .column = 1});
  righe.push_back({.name = "ZUCheck2", .kind = kCheckRow, .label = {"Linee diagrammi", "Diagram lines"},
                   .var = &VistaRisultati.LineeDiagrammi, .column = 1});
  Build(std::move(righe));
  setFixedSize(sizeHint());
}

void TfrmColorDia::ScegliColore(bool linee, int indice) {
  if (indice < 0 || indice >= NUMERO_DIAGRAMMI) return;
  // An empty result means that no colour was chosen, and everything stays as it was.
  const std::optional<TColor> scelto = Platform().ChooseColor(TColor(Colore(linee, indice)));
  if (!scelto) return;
  Colore(linee, indice) = std::uint32_t(*scelto);
  // The same slot as number minus one in the constructor: line diagram 3 is number 9 and has index
  // 3 + 5 = 8.
  campioni[std::size_t(indice + (linee ? 5 : 0))]->SetColor(*scelto);
}
