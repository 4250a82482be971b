#include "tests/report/LibreOfficeTestUtil.h"

#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>

#include "tests/fixture/TempFolder.h"

namespace libreoffice_prova {

bool HaSoffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

std::vector<std::string> Converti(const TempFolder& tmp, const std::vector<std::string>& rtf,
                                  const std::string& formato) {
  std::string comando = "timeout 300 soffice --headless -env:UserInstallation=file://" + (tmp / "profilo") +
                        " --convert-to '" + formato + "' --outdir " + tmp.Path().string();
  for (const std::string& f : rtf) comando += " " + f;
  comando += " >/dev/null 2>&1";
  if (std::system(comando.c_str()) != 0) return std::vector<std::string>(rtf.size());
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

std::vector<std::uint8_t> Jpeg(int larghezza, int altezza) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errori{};
  c.err = jpeg_std_error(&errori);
  jpeg_create_compress(&c);
  unsigned char* dati = nullptr;
  unsigned long dimensione = 0;
  jpeg_mem_dest(&c, &dati, &dimensione);
  c.image_width = static_cast<JDIMENSION>(larghezza);
  c.image_height = static_cast<JDIMENSION>(altezza);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  c.density_unit = 1;  // dots per inch
  c.X_density = c.Y_density = 96;
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> riga(static_cast<std::size_t>(larghezza) * 3);
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < larghezza; ++x) {
      riga[x * 3] = static_cast<unsigned char>(x * 255 / larghezza);
      riga[x * 3 + 1] = static_cast<unsigned char>(c.next_scanline * 255 / c.image_height);
      riga[x * 3 + 2] = 128;
    }
    JSAMPROW r = riga.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<std::uint8_t> jpeg(dati, dati + dimensione);
  std::free(dati);
  jpeg_destroy_compress(&c);
  return jpeg;
}

int Conta(const std::string& testo, const std::string& parte) {
  int n = 0;
  for (std::size_t at = testo.find(parte); at != std::string::npos; at = testo.find(parte, at + 1)) ++n;
  return n;
}

}  // namespace libreoffice_prova
