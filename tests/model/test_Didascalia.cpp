/*
 * Checks a caption's defaults, its fixed-size stored form and the reading of caption lists. A
 * caption is written, inspected at known offsets, read back and written again to compare the
 * bytes.
 */
#include "model/Didascalia.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "foundation/U_liste.h"

namespace test_Didascalia {

DIDASCALIA Titolo(const char* testo) {
  DIDASCALIA d;
  d.testo = testo;
  d.logFont.lfHeight = -12;
  d.logFont.lfFaceName = "Arial";
  d.colore = clRed;
  // The arguments are left, top, right and bottom, as the stored offsets below confirm. Top is
  // larger than bottom because y grows upwards.
  d.rettangolo.Init(10, 50, 90, 20);
  d.rettangolo.Angle = 30;
  d.vista = 4;
  d.visibile = 0;
  d.angolo = 30;
  d.marca = MARCA_TITOLO_RISULTATI;
  return d;
}

TEST(Didascalia, NewCaption) {
  const DIDASCALIA d;
  EXPECT_EQ(d.testo, "");
  EXPECT_EQ(d.vista, -1);
  EXPECT_EQ(d.visibile, 1);
  EXPECT_EQ(d.angolo, 0);
  EXPECT_EQ(d.marca, 0);
  EXPECT_EQ(d.rettangolo.Width(), 0.0);
}

TEST(Didascalia, StoredFormAndRoundTrip) {
  const DIDASCALIA d = Titolo("Momento flettente €");
  const Bytes b = Scrivi(d);
  ASSERT_EQ(b.size(), DIDASCALIA::kStoredSize);
  // Text is stored with one byte per character in the Windows code page, where the euro sign is
  // 0x80.
  EXPECT_EQ(TestoA(b, 0, 128), "Momento flettente \x80");
  EXPECT_EQ(Int32A(b, 128), -12);
  EXPECT_EQ(TestoA(b, 128 + 28, 32), "Arial");
  EXPECT_EQ(Int32A(b, 188), clRed);
  EXPECT_EQ(DoubleA(b, 192), 10.0);  // Left
  EXPECT_EQ(DoubleA(b, 200), 50.0);  // Top
  EXPECT_EQ(DoubleA(b, 216), 20.0);  // Bottom
  EXPECT_EQ(Int32A(b, 224), 30);
  EXPECT_EQ(DoubleA(b, 232), 10.0);
  EXPECT_EQ(Int32A(b, 264), 4);
  EXPECT_EQ(Int32A(b, 268), 0);
  EXPECT_EQ(Int32A(b, 272), 30);
  EXPECT_EQ(Int32A(b, 276), 1);
  DIDASCALIA letta;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(letta.testo, d.testo);
  EXPECT_EQ(Scrivi(letta), b);
}

TEST(Didascalia, ListsKeepOrderAndRefuseMissingItems) {
  Lista<DIDASCALIA> lista;
  lista.Add(Titolo("primo"));
  lista.Add(Titolo("secondo"));
  ZuWriter w;
  lista.Write(w);
  Bytes b = w.Take();
  ASSERT_EQ(b.size(), 4u + 2 * DIDASCALIA::kStoredSize);
  Lista<DIDASCALIA> letta;
  {
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letta.Read(r));
  }
  ASSERT_EQ(letta.Count(), 2);
  EXPECT_EQ(letta[1].testo, "secondo");
  // One missing byte makes the second caption incomplete. The list then ends up empty: neither the
  // first caption nor the two read earlier remain.
  b.pop_back();
  ZuReader corto(b.data(), b.size());
  EXPECT_FALSE(letta.Read(corto));
  EXPECT_EQ(letta.Count(), 0);
}

}  // namespace test_Didascalia
