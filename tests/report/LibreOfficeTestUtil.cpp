/*
 * Runs soffice and pdftotext as shell commands on report files and returns what they produced as
 * strings, an empty one standing for a failure. The single-file Converti and TestiStampati both go
 * through the batch Converti, which leaves its output in the temporary folder; TestiStampati
 * depends on that, since pdftotext reads the PDF from there. The other helpers build a test
 * picture and count or check marks in text.
 */
#include "tests/report/LibreOfficeTestUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/Tjpeg.h"
#include "tests/fixture/TempFolder.h"

namespace libreoffice_prova {

bool HaSoffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

std::vector<std::string> Converti(const TempFolder& tmp, const std::vector<std::string>& rtf,
                                  const std::string& formato) {
  std::string comando = "timeout 300 soffice --headless -env:UserInstallation=file://" + (tmp / "profilo") +
                        " --convert-to '" + formato + "' --outdir " + tmp.Path().string();
  for (const std::string& f : rtf) comando += " " + f;
  comando += " >/dev/null 2>&1";
  // timeout also exits non-zero when it has to stop a hung run. The result keeps one empty entry
  // per input, so callers can still index it by file.
  if (std::system(comando.c_str()) != 0) return std::vector<std::string>(rtf.size());
  // "txt:Text (encoded):UTF8" gives "txt"; without a colon find returns npos and the whole format
  // is kept, as with "fodt".
  const std::string estensione = formato.substr(0, formato.find(':'));
  std::vector<std::string> convertiti;
  for (const std::string& f : rtf) {
    const std::filesystem::path uscita = tmp.Path() / std::filesystem::path(f).filename().replace_extension(estensione);
    convertiti.push_back(std::filesystem::exists(uscita) ? ReadText(uscita) : std::string());
  }
  return convertiti;
}

std::string Converti(const TempFolder& tmp, const std::string& rtf, const std::string& formato) {
  return Converti(tmp, std::vector<std::string>{rtf}, formato).front();
}

std::vector<std::string> TestiStampati(const TempFolder& tmp, const std::vector<std::string>& rtf) {
  const std::vector<std::string> pdf = Converti(tmp, rtf, "pdf");
  std::vector<std::string> testi;
  for (std::size_t k = 0; k < rtf.size(); ++k) {
    const std::filesystem::path nome = tmp.Path() / std::filesystem::path(rtf[k]).filename();
    const std::filesystem::path stampa = std::filesystem::path(nome).replace_extension("pdf");
    // "a.rtf" becomes "a.stampa.txt", so this text does not overwrite an "a.txt" converted into
    // the same folder.
    const std::filesystem::path testo = std::filesystem::path(nome).replace_extension("stampa.txt");
    const std::string comando = "pdftotext -enc UTF-8 '" + stampa.string() + "' '" + testo.string() + "' >/dev/null 2>&1";
    const bool letto = !pdf[k].empty() && std::system(comando.c_str()) == 0 && std::filesystem::exists(testo);
    testi.push_back(letto ? ReadText(testo) : std::string());
  }
  return testi;
}

std::vector<std::uint8_t> Jpeg(int larghezza, int altezza) {
  TRgbImage immagine(larghezza, altezza, 0x80C0FF);
  // Zeroes the first of the three bytes of each pixel in the left half, so the picture has two
  // colours; with an odd width the middle column stays in the right half.
  for (int y = 0; y < immagine.height; ++y)
    for (int x = 0; x < immagine.width / 2; ++x) immagine.rgb[(std::size_t(y) * immagine.width + x) * 3] = 0;
  std::vector<std::uint8_t> jpeg;
  EncodeJpeg(immagine.View(), kJpegQuality, jpeg);
  return jpeg;
}

int Conta(const std::string& testo, const std::string& parte) {
  int n = 0;
  for (std::size_t at = testo.find(parte); at != std::string::npos; at = testo.find(parte, at + 1)) ++n;
  return n;
}

int FormuleScritte(const std::string& rtf) { return Conta(rtf, "{\\mmath{\\*\\moMath"); }

int FormuleLette(const std::string& fodt) { return Conta(fodt, "<math xmlns=\"http://www.w3.org/1998/Math/MathML\""); }

void ControllaNumeriLetti(const std::string& testo, const std::string& file) {
  EXPECT_EQ(testo.find("\xEF\xBF\xBD"), std::string::npos) << file;
  // Needs a non-letter or a text end on both sides: "-inf" and "nan," match, a word such as
  // "infisso" does not.
  const std::regex guasto(R"re((^|[^A-Za-z])(inf|nan|INF|NAN)([^A-Za-z]|$))re");
  EXPECT_FALSE(std::regex_search(testo, guasto)) << file;
}

}  // namespace libreoffice_prova
