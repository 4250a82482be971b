/*
 * Draws the result views with their captions, searches recordings for texts and lines, and exports
 * drawings to DXF for an outside reader. Diagrammi wraps a view as a closure, which can go to a
 * recording or, with a name, to ControllaDxf. That function writes the files first, reads them
 * back in one run and then merges in the failed exports.
 */
#include "tests/drawing/DisegnoRisultatiUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/Didascalie.h"
#include "drawing/QorDisegnaRisultati.h"
#include "model/Dati2.h"

// The pointer leads into the canvas's own list of calls, so it is good only while the recording
// lives and nothing more is drawn on it.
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

// A view number without a case draws no diagram but still gets its captions.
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
  // The captions take the step shifted by one: the envelope, -1, becomes 0 and the first step, 0,
  // becomes 1.
  DrawDidascalie(&ctx, &DidascalieGrafica, vista, passo + 1, nullptr, -1);
}

viste_prova::Disegno Diagrammi(QorDisegnaRisultati& d, int vista, int passo) {
  return [&d, vista, passo](ZU_Dxf& ctx) { DisegnaRisultati(ctx, d, vista, passo); };
}

std::map<std::string, LetturaDxf> ControllaDxf(
    const std::vector<std::pair<std::string, viste_prova::Disegno>>& disegni) {
  std::map<std::string, LetturaDxf> scritti;
  const std::filesystem::path cartella = std::filesystem::path(::testing::TempDir()) / "risultati_dxf";
  std::filesystem::create_directories(cartella);
  SetDxfLayers();
  std::vector<std::string> file;
  for (const auto& [nome, disegno] : disegni) {
    const std::string percorso = (cartella / (nome + ".dxf")).string();
    // A file left from an earlier run could otherwise pass for a fresh export.
    std::filesystem::remove(percorso);
    if (viste_prova::EsportaDxf(disegno, percorso))
      file.push_back(percorso);
    else
      scritti[nome].errori = -2;
  }
  std::map<std::string, LetturaDxf> letture = lettore_dxf::LeggiDxf(file, cartella.string());
  std::filesystem::remove_all(cartella);
  // merge keeps the reader's entry when a name is in both maps, so drawings need distinct names.
  letture.merge(scritti);
  return letture;
}
