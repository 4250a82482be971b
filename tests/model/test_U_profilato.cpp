/*
 * Checks the steel profile record, from its bytes on disk to the figures that a capping beam, a
 * strut and the wall section take from it. ImportaProfilato reads a file of the job folder into a
 * cProfilato and tells the outcome in a message; DatiCordolo, DatiPuntone and DatiSezione then
 * derive their values, following the axis that AsseX picks. A refused file has to leave the
 * caller's record as it was, so the failure tests fill part of it beforehand.
 */
#include "model/U_profilato.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Zu_stream.h"
#include "tests/model/ModelTestUtil.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_U_profilato {

// Absolute margin for results that go through a conversion, such as 200 mm to 20 cm, where
// rounding may touch the last digits.
constexpr double kTol = 1e-12;
const char* const kNonImportato = "Non è stato importato il profilato. Eseguire l'importazione dal menu DATI.";

// An HEB 200 as the profile tool would write it: b, h, tw, tf, r (mm), area
// (cm2), weight, Jx, Jy (cm4), Wx, Wy (cm3), ix, iy.
constexpr std::array<double, 13> kHeb200 = {200, 200, 9, 15, 18, 78.1, 61.3, 5696, 2003, 569.6, 200.3, 8.54, 5.07};

// The moduli are set to a tenth of the moments, so the expected modulus follows from the chosen
// moment: Jx = 2000 gives Wx = 200. The values not set here keep the zeros of a fresh profile.
cProfilato Profilo(double b, double h, double jx, double jy, int orientamento) {
  cProfilato p;
  p.Valori[cProfilato::kB] = b;
  p.Valori[cProfilato::kH] = h;
  p.Valori[cProfilato::kArea] = 50;
  p.Valori[cProfilato::kJx] = jx;
  p.Valori[cProfilato::kJy] = jy;
  p.Valori[cProfilato::kWx] = jx / 10;
  p.Valori[cProfilato::kWy] = jy / 10;
  p.Orientamento = orientamento;
  return p;
}

TEST(Profilato, AFreshProfileIsEmptyAndFromNoDatabase) {
  const cProfilato p;
  EXPECT_EQ(p.Nome, "");
  EXPECT_EQ(p.IndiceDatabase, -1);
  EXPECT_EQ(p.Orientamento, 0);
  for (double v : p.Valori) EXPECT_EQ(v, 0.0);
}

TEST(Profilato, ReadsTheRecordAtItsOffsets) {
  const Bytes b = FileProfilato("HEB 200", kHeb200, 42, 1);
  ASSERT_EQ(b.size(), cProfilato::kStoredSize);
  // The builder's bytes are checked before the reader runs, so a wrong fixture is not mistaken for
  // a wrong Read. The name takes 64 bytes and the 13 doubles follow: the area, at index 5, lies at
  // 64 + 5 * 8 = 104, and the database index at 64 + 13 * 8 = 168.
  ASSERT_EQ(DoubleA(b, 64 + 5 * 8), 78.1);
  ASSERT_EQ(Int32A(b, 168), 42);
  cProfilato p;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(p.Read(r));
  EXPECT_EQ(p.Nome, "HEB 200");
  EXPECT_EQ(p.Valori, kHeb200);
  EXPECT_EQ(p.IndiceDatabase, 42);
  EXPECT_EQ(p.Orientamento, 1);
}

// With the switch off the x axis needs Jx > Jy, with it on Jx < Jy. Both comparisons are strict,
// so equal moments give the y axis either way.
TEST(Profilato, TheLargerMomentPicksTheAxisUnlessTheProfileIsTurned) {
  // b = 100 mm, h = 200 mm; Wx = Jx / 10, Wy = Jy / 10. The switch turns the
  // profile: the smaller moment's axis, for a capping beam, a strut's
  // modulus and the wall's section alike. A strut takes the smaller second
  // moment when the switch is set.
  struct Case {
    const char* name;
    double jx, jy;
    int orientamento;
    bool asseX;
    double inerziaPuntone;
  } cases[] = {
      {"strong x, switch off", 2000, 150, 0, true, 2000},
      {"strong x, switch on", 2000, 150, 1, false, 150},
      {"strong y, switch off", 150, 2000, 0, false, 2000},
      {"strong y, switch on", 150, 2000, 1, true, 150},
      {"equal moments, switch off", 800, 800, 0, false, 800},
      {"equal moments, switch on", 800, 800, 1, false, 800},
  };
  for (const Case& c : cases) {
    const cProfilato p = Profilo(100, 200, c.jx, c.jy, c.orientamento);
    // A wrong axis stops the test here, because the expected values below are worked out from
    // c.asseX.
    ASSERT_EQ(p.AsseX(), c.asseX) << c.name;
    const double j = c.asseX ? c.jx : c.jy, w = j / 10;

    const ProfiloCordolo cordolo = DatiCordolo(p);
    EXPECT_NEAR(cordolo.modulo, w, kTol) << c.name;
    // Millimetres become centimetres. About the x axis the beam's base is h, 200 mm = 20 cm, and
    // its height is b, 10 cm; DatiSezione below does the opposite, with b as the width and h as
    // the height.
    EXPECT_NEAR(cordolo.base, c.asseX ? 20 : 10, kTol) << c.name;
    EXPECT_NEAR(cordolo.altezza, c.asseX ? 10 : 20, kTol) << c.name;
    EXPECT_EQ(cordolo.area, 50) << c.name;

    const ProfiloPuntone puntone = DatiPuntone(p);
    EXPECT_EQ(puntone.inerzia, c.inerziaPuntone) << c.name;
    EXPECT_NEAR(puntone.modulo, w, kTol) << c.name;
    EXPECT_EQ(puntone.area, 50) << c.name;

    const ProfiloSezione sezione = DatiSezione(p);
    EXPECT_EQ(sezione.inerzia, j) << c.name;
    EXPECT_NEAR(sezione.modulo, w, kTol) << c.name;
    EXPECT_NEAR(sezione.larghezza, c.asseX ? 10 : 20, kTol) << c.name;
    EXPECT_NEAR(sezione.altezza, c.asseX ? 20 : 10, kTol) << c.name;
    EXPECT_EQ(sezione.area, 50) << c.name;
  }
}

TEST(Profilato, ImportsEachFileOfTheJobFolderAndSaysWhich) {
  CartellaPropria c;
  const char* files[] = {kFileProfiloCordolo, kFileProfiloPuntone, kFileProfiloSezione};
  // Each profile name contains the name of its own file, so an import that opened the wrong one of
  // the three would show in Nome and in the message.
  for (const char* nome : files) WriteBytes(c.File(nome), FileProfilato(std::string("HEB 200 ") + nome, kHeb200, 7, 0));
  for (const char* nome : files) {
    cProfilato p;
    ASSERT_EQ(ImportaProfilato(c.status, nome, p), 1) << nome;
    EXPECT_EQ(p.Nome, std::string("HEB 200 ") + nome);
    EXPECT_EQ(p.Valori, kHeb200);
  }
  ASSERT_EQ(c.ui.Messages().size(), 3u);
  EXPECT_EQ(c.ui.Messages()[0].text, "Importato profilato HEB 200 _Cprofilato.bin");
  EXPECT_EQ(c.ui.Messages()[2].text, "Importato profilato HEB 200 _Sprofilato.bin");

  // An HEB 200 in a capping beam, bending about its strong axis.
  cProfilato p;
  // Jx = 5696 exceeds Jy = 2003 and the switch is 0, so the x axis holds: the modulus is Wx =
  // 569.6 and the base is h = 200 mm, 20 cm.
  ASSERT_EQ(ImportaProfilato(c.status, kFileProfiloCordolo, p), 1);
  const ProfiloCordolo cordolo = DatiCordolo(p);
  EXPECT_NEAR(cordolo.modulo, 569.6, kTol);
  EXPECT_NEAR(cordolo.base, 20.0, kTol);
  EXPECT_NEAR(cordolo.area, 78.1, kTol);
}

TEST(Profilato, AMissingOrDamagedFileIsNotImportedAndChangesNothing) {
  const Bytes buono = FileProfilato("IPE 300", kHeb200, 1, 0);
  Bytes corto(buono.begin(), buono.end() - 1);
  Bytes lungo = buono;
  lungo.push_back(0);
  Bytes nan = buono;
  const double x = std::nan("");
  // Index 7 is Jx, at byte 64 + 7 * 8 = 120. The length stays right, so the value alone has to
  // cause the refusal.
  std::memcpy(nan.data() + 64 + 7 * 8, &x, sizeof x);
  struct Case {
    const char* name;
    const Bytes* bytes;  // null: no file
  } cases[] = {
      {"missing", nullptr},
      {"one byte short", &corto},
      {"one byte too many", &lungo},
      {"second moment not a number", &nan},
  };
  for (const Case& k : cases) {
    CartellaPropria c;
    if (k.bytes) WriteBytes(c.File(kFileProfiloPuntone), *k.bytes);
    cProfilato p;
    p.Nome = "prima";
    p.Valori[cProfilato::kArea] = 12.5;
    EXPECT_EQ(ImportaProfilato(c.status, kFileProfiloPuntone, p), 0) << k.name;
    EXPECT_EQ(p.Nome, "prima") << k.name;
    EXPECT_EQ(p.Valori[cProfilato::kArea], 12.5) << k.name;
    ASSERT_EQ(c.ui.Messages().size(), 1u) << k.name;
    EXPECT_EQ(c.ui.Messages()[0].text, kNonImportato) << k.name;
  }
}

// A file that is there but cannot be read is not imported, and the user is
// told which file and why.
TEST(Profilato, AFileThatCannotBeReadSaysWhyAndChangesNothing) {
  // The mode bits have to bind whoever runs the test, root included, or the file without
  // permissions would simply open.
  const FileModesHold modi;
  ASSERT_TRUE(modi.Hold());
  for (bool cartella : {false, true}) {
    SCOPED_TRACE(cartella ? "a folder in its place" : "unreadable file");
    CartellaPropria c;
    const std::filesystem::path file = c.File(kFileProfiloPuntone);
    if (cartella) {
      std::filesystem::create_directory(file);
    } else {
      WriteBytes(file, FileProfilato("IPE 300", kHeb200, 1, 0));
      std::filesystem::permissions(file, std::filesystem::perms::none);
    }
    cProfilato p;
    p.Nome = "prima";
    EXPECT_EQ(ImportaProfilato(c.status, kFileProfiloPuntone, p), 0);
    EXPECT_EQ(p.Nome, "prima");
    ASSERT_EQ(c.ui.Messages().size(), 1u);
    // The usual text comes first and the reason follows on a second line, whereas a missing or
    // damaged file gives the first line alone.
    EXPECT_EQ(c.ui.Messages()[0].text, std::string(kNonImportato) + "\nImpossibile leggere il file " + file.string() +
                                           ": " + (cartella ? "È una cartella" : "Permesso negato"));
  }
}

}  // namespace test_U_profilato
