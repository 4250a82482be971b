// Picture files written whole, and a folder that is not there reported.

#include "foundation/Zu_immagine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Tgdi.h"

namespace test_Zu_immagine {

// Returns the first two bytes, enough to recognise the format. A file that cannot be opened gives
// an empty string, so the comparison fails without an exception.
std::string Head(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 2);
}

TEST(Zu_immagine, WritesJpegAndBmpFilesAndReportsAFolderThatIsNotThere) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "qor_zu_immagine";
  std::filesystem::create_directories(folder);
  const TRgbImage picture(20, 10, clRed);
  std::string error;
  ASSERT_TRUE(SaveJpeg((folder / "vista.jpg").string(), picture.View(), kJpegQuality, &error)) << error;
  ASSERT_TRUE(SaveBmp((folder / "vista.bmp").string(), picture.View(), &error)) << error;
  // JPEG data starts with the bytes FF D8 and a BMP file with the letters BM, which shows that
  // each writer produced its own format.
  EXPECT_EQ(Head(folder / "vista.jpg"), "\xFF\xD8");
  EXPECT_EQ(Head(folder / "vista.bmp"), "BM");

  // The folder "manca" is not created, so neither writer can open its file.
  for (const char* name : {"manca/vista.jpg", "manca/vista.bmp"}) {
    // Emptied on each pass, or a message left by the JPEG case would satisfy the check for the BMP
    // case.
    error.clear();
    const std::string path = (folder / name).string();
    const bool saved = std::string(name).ends_with(".jpg") ? SaveJpeg(path, picture.View(), kJpegQuality, &error)
                                                            : SaveBmp(path, picture.View(), &error);
    EXPECT_FALSE(saved) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_FALSE(std::filesystem::exists(path)) << name;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace test_Zu_immagine
