/*
 * Helpers for the tests of the result chapters, the seismic export and saving with reopening. They
 * act on the global model, results and report records, so what a test set up beforehand decides
 * what is written. Chapters are written through capitoli_prova, with CapitoliProgrammaRegistrati
 * noting figure calls as text where a whole report is made. DocumentiFirmati and DepositoPiano
 * reduce their output to a single plain string.
 */
#include "tests/report/RisultatiTestUtil.h"

#include <gtest/gtest.h>

#include "foundation/U_errori.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RelazioneTestUtil.h"

namespace risultati_prova {

std::string Scritto(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese) {
  // Created before the writing so that it collects the message boxes raised meanwhile; each
  // becomes a test failure, yet the text is still returned.
  ScriptedServices ui;
  std::string rtf = capitoli_prova::Rtf(scrivi, inglese);
  for (const ScriptedServices::Message& m : ui.Messages()) ADD_FAILURE() << "message box: " << m.text;
  return rtf;
}

std::vector<std::int32_t> CodiciErrori() {
  std::vector<std::int32_t> c;
  for (int i = 0; i < ElencoErrori.Count(); ++i) c.push_back(ElencoErrori.Get(i).codice);
  return c;
}

std::string CapitoloComputo(const std::string& testo) {
  // The search text stops before the end of the word, so the match does not depend on how its
  // accented letter is encoded.
  const std::size_t da = testo.find("Computo delle quantit");
  if (da == std::string::npos) return {};
  const std::size_t a = testo.find("\nDichiarazioni", da);
  // Starts at the heading and leaves out the newline before "Dichiarazioni": from 100 with the end
  // found at 250 it takes 150 characters. Without an end mark it runs to the end of the text.
  return testo.substr(da, a == std::string::npos ? std::string::npos : a - da);
}

std::string PrefissoNonSoddisfatte() {
  std::string prefisso;
  // The prefix is asked of a live report object, so a document is written just to have one and its
  // text is dropped.
  capitoli_prova::Rtf([&](RelazioneQOR& r) { prefisso = r.Prefisso(STILE_VERIFICHE_NON_SODDISFATTE); }, false);
  EXPECT_FALSE(prefisso.empty());
  return prefisso;
}

bool HaCelleNonSoddisfatte(const std::string& rtf) {
  return rtf.find("{" + PrefissoNonSoddisfatte() + " ") != std::string::npos;
}

// Sets the analysis type in both the results and the options so that they agree, and leaves
// PassiAnalisi as it is: a test that needs steps must fill it.
void AnalisiDiProva(int passi, bool fasi) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  Lavoro.nFasi = fasi ? passi : 0;
  RisultatiAnalisi.TipoAnalisi = fasi ? ANALISI_FASI : ANALISI_COMBINAZIONI;
  OpzioniAnalisi.tipoAnalisi = RisultatiAnalisi.TipoAnalisi;
  MetodoVerifica.metodo = 2;
  Relazione.Combinazioni.Clear();
  for (int k = 0; k < passi; ++k) Relazione.Combinazioni.Add(1);
}

std::vector<std::vector<std::string>> Corpo(std::string_view rtf) {
  std::vector<std::vector<std::string>> corpo;
  // Cuts the text at each "\trowd": with marks at 10 and 60 in 100 characters the slices are 10 to
  // 59 and 60 to 99. The last slice also carries whatever follows the final row.
  for (std::size_t da = rtf.find("\\trowd"); da != std::string_view::npos;) {
    const std::size_t a = rtf.find("\\trowd", da + 1);
    const std::string_view riga = rtf.substr(da, a == std::string_view::npos ? rtf.size() - da : a - da);
    // Header and units rows repeat on every page; body rows do not.
    if (riga.find("\\trhdr") == std::string_view::npos)
      for (auto& r : capitoli_prova::Righe(riga)) corpo.push_back(std::move(r));
    // After the last row this is npos, which ends the loop.
    da = a;
  }
  return corpo;
}

// Installing returns the chapters that were active, and the destructor puts them back; nested
// objects must therefore end in reverse order.
CapitoliProgrammaRegistrati::CapitoliProgrammaRegistrati() : prima_(InstallaCapitoliRelazione(this)) {}

CapitoliProgrammaRegistrati::~CapitoliProgrammaRegistrati() { InstallaCapitoliRelazione(prima_); }

void CapitoliProgrammaRegistrati::InserisciFigura(RelazioneQOR&, int vista, std::string_view titolo, int, int passo,
                                                  int, int) {
  figure.push_back("vista " + std::to_string(vista) + " " + std::string(titolo) + " passo " + std::to_string(passo));
}

std::string DocumentiFirmati() {
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  // Installed before the loop, so that all four reports find the recorder in place.
  CapitoliProgrammaRegistrati capitoli;
  std::string d;
  // The order is Italian full, Italian summary, English full, English summary.
  for (bool inglese : {false, true})
    d += capitoli_prova::Piano(capitoli_prova::RelazioneCompleta(inglese)) +
         capitoli_prova::Piano(capitoli_prova::RelazioneScritta(1, inglese));
  return d;
}

std::string ScriviDeposito(const TempFolder& cartella) {
  relazione_prova::StiliDefault stili;
  const std::string percorso = cartella / kFileEsportazioneSismica;
  const std::string nome = Relazione.NomeFile;
  // The global report name is pointed at the temporary file for the export and given back its old
  // value afterwards.
  Relazione.NomeFile = percorso;
  {
    // The block ends the report object's life before the file is read back; Chiudi is not called
    // here.
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, true);
    EXPECT_TRUE(ok);
    r.EsportaDatiSismici();
  }
  Relazione.NomeFile = nome;
  return capitoli_prova::Piano(ReadText(percorso));
}

std::string DepositoPiano() {
  TempFolder cartella;
  return ScriviDeposito(cartella) + "\n" + CsvProfiloGeo() + CsvTerreni() + CsvCalcestruzzo() + CsvBarre() +
         CsvAcciaio();
}

// `guasta` runs after the checks have filled the results and before the save, so its changes are
// what goes into the file. It is called without a test, so an empty function would throw.
void VerificaSalvaERiapri(const std::function<void()>& guasta) {
  AllocRisultatiVerifiche();
  VerificheMuroDelModello();
  RunVerifiche();
  guasta();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  EXPECT_TRUE(r.salvato);
  EXPECT_TRUE(r.letto);
}

}  // namespace risultati_prova
