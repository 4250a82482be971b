#include "tests/drawing/DisegnoRisultatiUtil.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/TQtCanvas.h"

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr double kMargine = 0.05;

// Prints the audit's error count, then per entity its layer and, for a
// text, the text itself.
constexpr const char* kLettore = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    print("E", e.dxf.layer)
    if e.dxftype() == "TEXT":
        print("T", e.dxf.text)
)";

std::string Uscita(const std::string& comando) {
  std::string out;
  std::FILE* pipe = ::popen(comando.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf;
  while (std::fgets(buf.data(), int(buf.size()), pipe)) out += buf.data();
  ::pclose(pipe);
  return out;
}

void ImpostaFont(ZU_Dxf& ctx, std::array<TFont, 4>& font) {
  for (std::size_t k = 0; k < font.size(); ++k) ctx.ViewFonts[k] = &font[k];
}

}  // namespace

std::array<TFont, 4> FontVistaProva() {
  std::array<TFont, 4> f;
  const int altezze[] = {-30, -24, -22, -20};
  for (std::size_t k = 0; k < f.size(); ++k) {
    f[k].name = "Arial";
    f[k].height = altezze[k];
    f[k].color = clBlack;
  }
  return f;
}

TelaRegistrata::TelaRegistrata() : canvas({}, MetricheFisse), ctx(&canvas), font(FontVistaProva()) {
  OutputMode = 0;
  ImpostaFont(ctx, font);
}

std::vector<TCanvasCall> TelaRegistrata::Di(TCanvasCall::Kind kind) const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : canvas.Calls())
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<std::string> TelaRegistrata::Testi() const {
  std::vector<std::string> out;
  for (const TCanvasCall& c : canvas.Calls())
    if (c.kind == TCanvasCall::Text) out.push_back(c.text);
  return out;
}

const TCanvasCall* TelaRegistrata::Testo(const std::string& parte) const {
  for (const TCanvasCall& c : canvas.Calls())
    if (c.kind == TCanvasCall::Text && c.text.find(parte) != std::string::npos) return &c;
  return nullptr;
}

bool SalvaImmagine(const std::string& nome, Estensione e, const Disegnatore& disegna, int width, int height) {
  QImage immagine(width, height, QImage::Format_RGB32);
  immagine.fill(Qt::white);
  {
    TQtCanvas canvas(immagine);
    const int w = std::max(1, e.right - e.left);
    const int h = std::max(1, e.top - e.bottom);
    TMapping& m = canvas.Mapping();
    m.SetMapMode(MM_ISOTROPIC);
    m.SetWindowExt(int(w * (1 + 2 * kMargine)), int(h * (1 + 2 * kMargine)));
    m.SetViewportExt(width, -height);
    m.SetWindowOrg((e.left + e.right) / 2, (e.top + e.bottom) / 2);
    m.SetViewportOrg(width / 2, height / 2);
    const std::int32_t modo = OutputMode;
    OutputMode = 0;
    ZU_Dxf ctx(&canvas);
    std::array<TFont, 4> font = FontVistaProva();
    ImpostaFont(ctx, font);
    disegna(ctx);
    OutputMode = modo;
  }
  return immagine.save(QString::fromStdString(nome + ".png"));
}

bool HaveEzdxf() {
  const std::string comando = std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1";
  return std::system(comando.c_str()) == 0;
}

LetturaDxf EsportaDxf(const std::string& nome, const Disegnatore& disegna) {
  LetturaDxf lettura;
  const std::filesystem::path cartella(::testing::TempDir());
  const std::string percorso = (cartella / (nome + ".dxf")).string();
  std::filesystem::remove(percorso);
  {
    const std::int32_t modo = OutputMode;
    OutputMode = 2;
    TRecordingCanvas canvas({}, MetricheFisse);
    ZU_Dxf ctx(&canvas);
    std::array<TFont, 4> font = FontVistaProva();
    ImpostaFont(ctx, font);
    SetDxfLayers();
    const bool aperto = ctx.OpenDxf(percorso);
    if (aperto) disegna(ctx);
    const bool chiuso = aperto && ctx.CloseDxf();
    OutputMode = modo;
    if (!chiuso) {
      lettura.errori = -2;
      return lettura;
    }
  }
  const std::string script = (cartella / "leggi_dxf_risultati.py").string();
  std::ofstream(script) << kLettore;
  std::istringstream righe(Uscita(std::string(kPython) + " " + script + " " + percorso + " 2>&1"));
  std::string riga;
  while (std::getline(righe, riga)) {
    if (riga.rfind("errors ", 0) == 0) lettura.errori = std::atoi(riga.c_str() + 7);
    if (riga.rfind("E ", 0) == 0) lettura.layerEntita.push_back(riga.substr(2));
    if (riga.rfind("T ", 0) == 0) lettura.testi.push_back(riga.substr(2));
  }
  return lettura;
}
