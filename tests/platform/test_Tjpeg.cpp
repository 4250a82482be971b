// The JPEG and BMP encoders, read back by Qt's own image readers.

#include "platform/Tjpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cmath>

#include "platform/Tbmp.h"

namespace test_Tjpeg {

// A 64 x 40 picture: white with a red block in the top-left quarter.
TRgbImage Sample(int dpi) {
  // The red block covers x 0 to 31 and y 0 to 19; the rest keeps the white fill.
  TRgbImage picture(64, 40, clWhite);
  picture.dpi = dpi;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 32; ++x) {
      // Pixels are packed three bytes each, red first, in rows of 64 without padding. Pixel (1, 1)
      // starts at byte (64 + 1) * 3 = 195.
      std::uint8_t* p = &picture.rgb[(std::size_t(y) * 64 + std::size_t(x)) * 3];
      p[0] = 255, p[1] = 0, p[2] = 0;
    }
  return picture;
}

QImage Read(const std::vector<std::uint8_t>& bytes, const char* format) {
  // The buffer refers to this array and does not copy it, so the array has to outlive the reading.
  // When decoding fails the returned image is null, which callers check before looking at pixels.
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, format);
  return reader.read();
}

// Files store whole dots per metre, so the way back has to round: 300 dpi is stored as 11811,
// which gives 299.9994 and would truncate to 299.
int Dpi(const QImage& image) { return int(std::lround(image.dotsPerMeterX() * 0.0254)); }

TEST(Tjpeg, ReadBackWithItsSizeDensityAndColours) {
  for (const int dpi : {96, 300}) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeJpeg(Sample(dpi).View(), kJpegQuality, bytes, &error)) << error;
    const QImage back = Read(bytes, "jpeg");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(64, 40));
    EXPECT_EQ(Dpi(back), dpi);
    EXPECT_FALSE(back.isGrayscale());
    // JPEG is lossy, so colours are checked against limits, at points well away from the edges of
    // the red block at x 32 and y 20.
    const QColor red = back.pixelColor(8, 8), white = back.pixelColor(56, 32);
    EXPECT_GT(red.red(), 230);
    EXPECT_LT(red.green(), 30);
    EXPECT_GT(white.blue(), 230);
  }
}

TEST(Tjpeg, QualityShowsInTheSizeAndAnEmptyPictureIsRefused) {
  TRgbImage noisy(128, 128);
  // Neighbouring bytes jump widely (0, 138, 25, ...), which leaves fine detail that a low quality
  // throws away and a high one has to store.
  for (std::size_t i = 0; i < noisy.rgb.size(); ++i) noisy.rgb[i] = std::uint8_t(i * 7919 % 251);
  std::vector<std::uint8_t> low, high;
  ASSERT_TRUE(EncodeJpeg(noisy.View(), 20, low));
  ASSERT_TRUE(EncodeJpeg(noisy.View(), 95, high));
  EXPECT_LT(low.size(), high.size());

  // Filled beforehand so that the check below proves a refusal empties the output and does not
  // leave old bytes in it.
  std::vector<std::uint8_t> none{1, 2, 3};
  std::string error;
  EXPECT_FALSE(EncodeJpeg(TRgbImage().View(), kJpegQuality, none, &error));
  EXPECT_TRUE(none.empty());
  EXPECT_NE(error.find("JPEG"), std::string::npos) << error;
}

TEST(Tbmp, ReadBackWithItsSizeDensityAndColours) {
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(EncodeBmp(Sample(96).View(), bytes));
  // 54 bytes are the two headers, 14 and 40; the pixels add 192 * 40 = 7680.
  EXPECT_EQ(bytes.size(), 54u + 64u * 3u * 40u) << "rows of 192 bytes need no padding";
  const QImage back = Read(bytes, "bmp");
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), QSize(64, 40));
  EXPECT_EQ(Dpi(back), 96);
  EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::red)) << "the first row is the top one";
  EXPECT_EQ(back.pixelColor(63, 39), QColor(Qt::white));

  TRgbImage odd(5, 3, clBlue);  // 15 bytes a row, padded to 16
  // The vector still holds the first file, so the exact size of 54 + 48 = 102 bytes also shows
  // that the encoder replaces its contents and does not append.
  ASSERT_TRUE(EncodeBmp(odd.View(), bytes));
  EXPECT_EQ(bytes.size(), 54u + 16u * 3u);
  EXPECT_EQ(Read(bytes, "bmp").pixelColor(4, 2), QColor(Qt::blue));
  std::string error;
  EXPECT_FALSE(EncodeBmp(TRgbImage().View(), bytes, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace test_Tjpeg
