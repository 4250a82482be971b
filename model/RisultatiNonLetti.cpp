#include "model/RisultatiNonLetti.h"

#include <array>
#include <utility>

#include "foundation/Impronta.h"
#include "model/LettureRisultati.h"

namespace {

enum class Stato {
  Nessuno,  // nothing unread in the file
  Tenuti,   // the file's results section kept, still the model's
  Persi,    // the file holds results a save would delete
};

struct NonLetti {
  Stato stato = Stato::Nessuno;
  // The last file written with the kept section (at first the one read).
  std::string file;
  std::vector<std::uint8_t> sezione;
  REC_LAVORO letta;
  // The model's own results right after the load, to tell whether they changed since.
  std::uint64_t impronta = 0;
  REC_LAVORO dopo;
  // What each kind of result read of the model the section came with
  // (LettureDi); empty until the project is read whole.
  std::array<std::vector<std::uint8_t>, kLettori> letture;
  // The supports as the section lays out their records (LettureFileTutte):
  // kept as bytes, the records cannot follow an item added, deleted or
  // changed that the analysis does not read.
  std::vector<std::uint8_t> supporti;
  bool lettureFissate = false;
};

NonLetti nonLetti;

bool StessiInterruttori(const REC_LAVORO& a, const REC_LAVORO& b) {
  return a.risultati == b.risultati && a.risultatiArmature == b.risultatiArmature &&
         a.risultatiStabilita == b.risultatiStabilita;
}

}  // namespace

void TieniRisultatiNonLetti(const std::string& file, std::vector<std::uint8_t> sezione, const REC_LAVORO& letta,
                            std::span<const std::uint8_t> correnti) {
  nonLetti = {Stato::Tenuti, file, std::move(sezione), letta, ImprontaBytes(correnti), Lavoro};
}

void PerdiRisultatiNonLetti(const std::string& file) {
  NonLetti persi;
  persi.stato = Stato::Persi;
  persi.file = file;
  nonLetti = std::move(persi);
}

void DimenticaRisultatiNonLetti() { nonLetti = {}; }

void ScartaRisultatiNonLetti() {
  if (nonLetti.stato == Stato::Tenuti) PerdiRisultatiNonLetti(nonLetti.file);
}

void ScartaVerificheNonLette() {
  if (nonLetti.stato == Stato::Tenuti && nonLetti.letta.risultatiArmature && !Lavoro.risultatiArmature)
    ScartaRisultatiNonLetti();
}

void FissaLettureNonLette() {
  if (nonLetti.stato != Stato::Tenuti) return;
  for (std::size_t i = 0; i < kLettori; ++i) nonLetti.letture[i] = LettureDi(GenereLetto(i));
  nonLetti.supporti = LettureFileTutte();
  nonLetti.lettureFissate = true;
}

bool LettureNonLetteCambiate() {
  if (nonLetti.stato != Stato::Tenuti || !nonLetti.lettureFissate) return false;
  for (std::size_t i = 0; i < kLettori; ++i)
    if (nonLetti.letture[i] != LettureDi(GenereLetto(i))) return true;
  return nonLetti.supporti != LettureFileTutte();
}

void SeguiLettureNonLette() {
  if (LettureNonLetteCambiate()) ScartaRisultatiNonLetti();
}

bool TieneRisultatiNonLetti() { return nonLetti.stato == Stato::Tenuti; }

const std::vector<std::uint8_t>* SezioneNonLetta() {
  return nonLetti.stato == Stato::Tenuti ? &nonLetti.sezione : nullptr;
}

const std::vector<std::uint8_t>* RisultatiTenuti(std::span<const std::uint8_t> correnti) {
  if (nonLetti.stato != Stato::Tenuti) return nullptr;
  if (ImprontaBytes(correnti) != nonLetti.impronta || !StessiInterruttori(Lavoro, nonLetti.dopo)) {
    DimenticaRisultatiNonLetti();
    return nullptr;
  }
  return &nonLetti.sezione;
}

REC_LAVORO IntestazioneTenuta(const REC_LAVORO& lavoro) {
  REC_LAVORO l = lavoro;
  l.risultati = nonLetti.letta.risultati;
  l.risultatiArmature = nonLetti.letta.risultatiArmature;
  l.risultatiStabilita = nonLetti.letta.risultatiStabilita;
  l.nErrori = nonLetti.letta.nErrori;
  return l;
}

bool RisultatiDaCancellare(const std::string& file) { return nonLetti.stato == Stato::Persi && nonLetti.file == file; }

void RisultatiSalvati(const std::string& file, bool conTenuti) {
  if (conTenuti)
    nonLetti.file = file;
  else if (nonLetti.file == file)
    DimenticaRisultatiNonLetti();
}

void RisultatiSpostati(const std::string& vecchio, const std::string& nuovo) {
  if (nonLetti.stato != Stato::Nessuno && nonLetti.file == vecchio) nonLetti.file = nuovo;
}
