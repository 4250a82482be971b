// Every path the user gives the program, of every kind a file manager (or
// another copy of the program) can leave there, on the program as it ships.
// The readers and writers are found, not listed: each command of the table,
// and each action of the windows the commands open, run once with the file
// dialog cancelled; those that asked for a file are the ones swept (with
// the recent list, whose dialog names paths). Whatever the kind, nothing
// hangs (a pipe is watched and freed, and a reader that waited on it fails
// the case), nothing the user made is lost, and a path that is not a
// regular file when the command is done is named in a message with why.

#include "tests/app/lavoro/PercorsiSpeciali.h"

namespace test_PercorsiSpeciali {

// The path of kind `t` at `path`, its target (for links) in `altrove`.
void Crea(Tipo t, const fs::path& path, const fs::path& altrove, std::optional<TuboSorvegliato>& tubo) {
  switch (t) {
    case Tipo::Mancante: return;
    case Tipo::Cartella:
      fs::create_directory(path);
      WriteText(path / "dentro.txt", "dentro");
      return;
    case Tipo::Tubo: tubo.emplace(path); return;
    case Tipo::CollegamentoAFile:
      WriteText(altrove / path.filename(), "un file dell'utente");
      fs::create_symlink(altrove / path.filename(), path);
      return;
    case Tipo::CollegamentoANulla: fs::create_symlink(altrove / "nulla", path); return;
    case Tipo::Anello: fs::create_symlink(path.filename(), path); return;
  }
}

// What stands at `path` now, links not followed, and what a folder holds.
std::pair<fs::file_type, std::map<std::string, std::vector<std::uint8_t>>> Stato(const fs::path& path) {
  std::error_code ec;
  const fs::file_type tipo = fs::symlink_status(path, ec).type();
  return {tipo, tipo == fs::file_type::directory ? FolderContents(path) : decltype(FolderContents(path)){}};
}

TEST_F(PercorsiSpeciali, EveryPathOfEveryKindIsReadOrRefusedAndNothingIsLost) {
  Prepara();
  const std::vector<Sorgente> sorgenti = Sorgenti();
  // The floor a hand list would have: opening, saving as, importing, the drawing's export.
  ASSERT_GE(sorgenti.size(), 5u);
  int k = 0;
  for (const Sorgente& s : sorgenti)
    for (const TipoDiPercorso& t : kTipi) {
      SCOPED_TRACE(s.Nome() + ", " + t.nome);
      Riapri();
      const fs::path cartella = lavori.Path() / ("caso" + std::to_string(++k));
      const fs::path altrove = cartella / "altrove";
      fs::create_directories(altrove);
      std::string ext = s.defaultExt;
      if (!ext.empty() && ext[0] != '.') ext = "." + ext;
      const fs::path path = cartella / ("prova" + ext);
      std::optional<TuboSorvegliato> tubo;
      Crea(t.tipo, path, altrove, tubo);
      const auto lavoroPrima = DelUtente();
      const auto altrovePrima = FolderContents(altrove);
      const auto statoPrima = Stato(path);
      const std::size_t prima = ui.Messages().size();
      Esegui(s, path.string());
      if (tubo) {
        EXPECT_FALSE(tubo->Bloccato()) << "the program opened the pipe and waited on it";
      }
      EXPECT_TRUE(DelUtente() == lavoroPrima) << "the open job changed";
      std::error_code ec;
      const bool normale = fs::is_regular_file(path, ec);
      if (t.tipo == Tipo::CollegamentoAFile) {
        EXPECT_TRUE(fs::is_symlink(path)) << "the link was replaced";
        continue;
      }
      if (normale) continue;
      EXPECT_TRUE(Stato(path) == statoPrima) << "what stands at the path changed";
      EXPECT_TRUE(FolderContents(altrove) == altrovePrima);
      bool detto = false;
      for (std::size_t i = prima; i < ui.Messages().size(); ++i) {
        const std::string& testo = ui.Messages()[i].text;
        detto = detto || (testo.find(path.string()) != std::string::npos && testo.find(t.motivo) != std::string::npos);
      }
      EXPECT_TRUE(detto) << "no message names " << path << " with \"" << t.motivo << "\""
                         << (ui.Messages().size() > prima ? ": " + ui.Messages().back().text : "");
    }
}

}  // namespace test_PercorsiSpeciali
