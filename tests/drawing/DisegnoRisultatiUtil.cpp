#include "tests/drawing/DisegnoRisultatiUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drawing/Didascalie.h"
#include "drawing/QorDisegnaRisultati.h"
#include "model/Dati2.h"

namespace {

// Per file its name and audit error count, then per entity its layer and,
// for a text, the text itself.
constexpr const char* kLettore = R"(import sys, ezdxf
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    print("F", path.rsplit("/", 1)[-1][:-4], len(doc.audit().errors))
    for e in doc.modelspace():
        print("E", e.dxf.layer)
        if e.dxftype() == "TEXT":
            print("T", e.dxf.text)
)";

}  // namespace

const TCanvasCall* TelaRegistrata::Testo(const std::string& parte) const {
  for (const TCanvasCall& c : canvas.Calls())
    if (c.kind == TCanvasCall::Text && c.text.find(parte) != std::string::npos) return &c;
  return nullptr;
}

std::vector<TCanvasCall> TelaRegistrata::Linee() const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : Di(TCanvasCall::Polyline))
    if (c.points.size() == 2) out.push_back(c);
  return out;
}

void DisegnaRisultati(ZU_Dxf& ctx, QorDisegnaRisultati& d, int vista, int passo) {
  switch (vista) {
    case 3: d.DrawSollecitazioni(&ctx, 0, &passo); break;
    case 4: d.DrawPressioni(&ctx, 0, &passo); break;
    case 15: d.DrawPressioni(&ctx, 1, &passo); break;
    case 5: d.SetStep(passo); d.DrawForze(&ctx); break;
    case 6: d.DrawSpinte(&ctx, &passo); break;
    case 8: d.DrawDeformata(&ctx, &passo); break;
    default: break;
  }
  DrawDidascalie(&ctx, &DidascalieGrafica, vista, passo + 1, nullptr, -1);
}

viste_prova::Disegno Diagrammi(QorDisegnaRisultati& d, int vista, int passo) {
  return [&d, vista, passo](ZU_Dxf& ctx) { DisegnaRisultati(ctx, d, vista, passo); };
}

std::map<std::string, LetturaDxf> ControllaDxf(
    const std::vector<std::pair<std::string, viste_prova::Disegno>>& disegni) {
  std::map<std::string, LetturaDxf> letture;
  const std::filesystem::path cartella = std::filesystem::path(::testing::TempDir()) / "risultati_dxf";
  std::filesystem::create_directories(cartella);
  SetDxfLayers();
  std::string file;
  for (const auto& [nome, disegno] : disegni) {
    const std::string percorso = (cartella / (nome + ".dxf")).string();
    std::filesystem::remove(percorso);
    if (viste_prova::EsportaDxf(disegno, percorso))
      file += " " + percorso;
    else
      letture[nome].errori = -2;
  }
  const std::string script = (cartella / "leggi.py").string();
  std::ofstream(script) << kLettore;
  std::istringstream righe(viste_prova::Esegui(std::string(viste_prova::kPython) + " " + script + file + " 2>&1"));
  LetturaDxf* corrente = nullptr;
  for (std::string riga; std::getline(righe, riga);) {
    if (riga.rfind("F ", 0) == 0) {
      std::istringstream campi(riga.substr(2));
      std::string nome;
      int errori = -1;
      campi >> nome >> errori;
      corrente = &letture[nome];
      corrente->errori = errori;
    } else if (corrente && riga.rfind("E ", 0) == 0) {
      corrente->layerEntita.push_back(riga.substr(2));
    } else if (corrente && riga.rfind("T ", 0) == 0) {
      corrente->testi.push_back(riga.substr(2));
    }
  }
  return letture;
}
