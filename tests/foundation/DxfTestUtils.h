#pragma once
// A drawing context over a recording canvas, exporting to a DXF file in the
// test's temporary folder (named by process, as runs from several build trees
// share it): shared by the tests of everything drawn through it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_file.h"
#include "platform/Trecording_canvas.h"

// Text 10 units wide per byte, cell 20 high (ascent 16): easy numbers to check.
inline TTextMetrics FixedTextMetrics(const TFont&, int, std::string_view text) {
  return {int(text.size()) * 10, 16, 4};
}

class DxfContext : public ::testing::Test {
 protected:
  void SetUp() override {
    OutputMode = 0;
    SetDxfLayers();
    path = (std::filesystem::path(::testing::TempDir()) /
            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()) + ".dxf"))
               .string();
    std::filesystem::remove(path);
  }
  void TearDown() override {
    OutputMode = 0;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }

  // A context over a fresh recording canvas; numColors 2 is a monochrome printer.
  ZU_Dxf& Make(int mode = 0, int numColors = -1) {
    OutputMode = mode;
    TDeviceCaps caps;
    caps.numColors = numColors;
    canvas = std::make_unique<TRecordingCanvas>(caps, FixedTextMetrics);
    ctx = std::make_unique<ZU_Dxf>(canvas.get());
    return *ctx;
  }
  // A context in DXF mode with its file open.
  ZU_Dxf& Export() {
    ZU_Dxf& c = Make(2);
    EXPECT_TRUE(c.OpenDxf(path));
    return c;
  }
  // Closes the file and returns its whole text.
  std::string Close() {
    std::string error;
    EXPECT_TRUE(ctx->CloseDxf(&error)) << error;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(LoadFile(path, bytes));
    return std::string(bytes.begin(), bytes.end());
  }
  // The entities section of the closed file, between its head and its end.
  std::string Entities() {
    const std::string all = Close();
    const std::string head = "ENTITIES\r\n";
    const std::size_t from = all.find(head) + head.size();
    const std::string tail = "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    EXPECT_TRUE(all.ends_with(tail));
    return all.substr(from, all.size() - tail.size() - from);
  }
  const std::vector<TCanvasCall>& Calls() const { return canvas->Calls(); }

  std::string path;
  std::unique_ptr<TRecordingCanvas> canvas;
  std::unique_ptr<ZU_Dxf> ctx;
};

// "a\nb\n" with the file's line ends.
inline std::string Crlf(std::string_view lines) {
  std::string out;
  for (char c : lines) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}
