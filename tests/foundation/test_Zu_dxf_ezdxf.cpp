// A DXF export with every entity kind, read back by an independent reader
// (ezdxf). Skipped where /usr/bin/python3 cannot import ezdxf.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DxfTestUtils.h"
#include "foundation/U_cerchio.h"
#include "foundation/U_polilinea.h"

namespace test_Zu_dxf_ezdxf {

// The probe and the real run share this path, so the interpreter that was tested for the module is
// the one that reads the file.
constexpr const char* kPython = "/usr/bin/python3";

// Prints the audit's error count, the layers and one line per entity.
constexpr const char* kReader = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
print("layers", " ".join(sorted(l.dxf.name for l in doc.layers)))
def n(v): return "%g" % round(v, 4)
for e in doc.modelspace():
    t, L = e.dxftype(), e.dxf.layer
    if t == "LINE":
        s, d = e.dxf.start, e.dxf.end
        print(t, L, n(s.x), n(s.y), n(d.x), n(d.y))
    elif t == "POLYLINE":
        print(t, L, int(e.is_closed), " ".join(n(v.dxf.location.x) + "," + n(v.dxf.location.y) for v in e.vertices))
    elif t == "CIRCLE":
        c = e.dxf.center
        print(t, L, n(c.x), n(c.y), n(e.dxf.radius))
    elif t == "ARC":
        c = e.dxf.center
        print(t, L, n(c.x), n(c.y), n(e.dxf.radius), n(e.dxf.start_angle), n(e.dxf.end_angle))
    elif t == "TEXT":
        i, a = e.dxf.insert, e.dxf.align_point
        print(t, L, e.dxf.text, n(i.x), n(i.y), n(a.x), n(a.y), e.dxf.halign, e.dxf.valign, n(e.dxf.rotation), n(e.dxf.height))
    else:
        print(t, L)
)";

bool HaveEzdxf() {
  const std::string command = std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1";
  // A missing interpreter also gives a non-zero status, so it leads to a skip and not to a
  // failure.
  return std::system(command.c_str()) == 0;
}

std::string Output(const std::string& command) {
  std::string out;
  // If the pipe cannot be opened the result is empty, which the comparison in the test then
  // reports as a difference.
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf;
  while (std::fgets(buf.data(), int(buf.size()), pipe)) out += buf.data();
  ::pclose(pipe);
  return out;
}

TEST_F(DxfContext, IndependentReaderFindsWhatWasDrawn) {
  if (!HaveEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  ZU_Dxf& c = Export();
  c.Line(1, 2, 3, 4);
  CurrentLayer = kLayerFerri;
  c.MoveTo(10, 10);
  c.LineTo(20, 10);
  const TPoint pts[] = {{0, 0}, {100, 0}, {100, 50}};
  c.Polyline(pts, 2);
  CurrentLayer = kLayerSezione;
  c.Polygon(pts, 3);
  CurrentLayer = kLayerStaffe;
  // The scale of 100 applies to centre and radius alike: (1, 1) and 0.5 become (100, 100) and 50.
  // The next line adds a quarter arc from 0 to 90 degrees.
  cCerchio(cPoint2D(1, 1), 0.5).Draw(&c, 100);
  cCerchio(cPoint2D(0, 0), 1, 0, 90, 0).Draw(&c, 100);
  CurrentLayer = kLayerTitoli;
  c.Canvas->SetTextAlign(TA_CENTER | TA_BOTTOM);
  TFont font = c.Canvas->Font();
  font.escapement = 900;
  c.Canvas->SetFont(font);
  c.TextOut(200, 300, "Sezione A-A");
  font.escapement = 0;
  // FERRI is not a text layer, so this text must come back on TESTO, with its first f as %%c and
  // its line break as a blank.
  font.name = "Symbol";
  c.Canvas->SetFont(font);
  c.Canvas->SetTextAlign(TA_LEFT);
  CurrentLayer = kLayerFerri;
  c.TextOut(-5, -6, "f16\nbis");
  const cPoint2D profile[] = {{0, 0}, {1, 0.5}};
  cPolilinea(profile, 2).Draw(&c, 10);
  // Each vertex gets a closed square reaching 2 to every side after scaling: (1, 0.5) becomes (10,
  // 5), so its square runs from (8, 3) to (12, 7).
  cPolilinea(profile, 2).DrawVertices(&c, 10, 2, 0);
  // The reader needs the finished file, which is written by this call.
  Close();

  const std::string script = std::string(::testing::TempDir()) + "/read_dxf.py";
  // The unnamed stream is destroyed at the end of the statement, so the script is flushed and
  // closed before Python opens it.
  std::ofstream(script) << kReader;
  // Error output is merged in, so a Python traceback appears in the failed comparison.
  const std::string out = Output(std::string(kPython) + " " + script + " " + path + " 2>&1");
  std::filesystem::remove(script);
  // The reader adds its own layers 0 and Defpoints.
  const std::string expected =
      "errors 0\n"
      "layers 0 Defpoints ELEMENTI_SECONDARI FERRI IMPALCATI LAYER_7 LAYER_8 LINEE_QUOTA PARETI PIASTRE "
      "PIASTRE_FONDAZIONE PILASTRI PLINTI PRINCIPALE SEZIONE SOLAI STAFFE TESTO TITOLI TRAVI_ELEVAZIONE "
      "TRAVI_FONDAZIONE\n"
      "LINE PRINCIPALE 1 2 3 4\n"
      "LINE FERRI 10 10 20 10\n"
      "POLYLINE FERRI 0 0,0 100,0 100,50\n"
      "POLYLINE SEZIONE 1 0,0 100,0 100,50 0,0\n"
      "CIRCLE STAFFE 100 100 50\n"
      "ARC STAFFE 0 0 100 0 90\n"
      "TEXT TITOLI Sezione A-A 0 0 200 300 1 1 -90 10\n"
      "TEXT TESTO %%c16 bis -5 -6 -5 -6 0 3 0 10\n"
      "POLYLINE FERRI 0 0,0 10,5\n"
      "POLYLINE FERRI 1 -2,-2 2,-2 2,2 -2,2 -2,-2\n"
      "POLYLINE FERRI 1 8,3 12,3 12,7 8,7 8,3\n";
  // The whole text is compared, so an extra entity or a changed order fails as well as a wrong
  // number.
  EXPECT_EQ(out, expected);
}

}  // namespace test_Zu_dxf_ezdxf
