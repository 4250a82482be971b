#include "report/ui/U_esportasismica.h"

#include <optional>
#include <string>

#include "foundation/Zu_lingua.h"
#include "model/Dati2.h"
#include "model/LavoroAperto.h"
#include "foundation/Zu_help.h"
#include "platform/Services.h"
#include "report/Esportazionesismica.h"
#include "report/Gestionerelazione_stili.h"
#include "report/PercorsoRelazione.h"
#include "report/Qorrel2.h"
#include "report/ui/CursoreAttesa.h"

namespace {

constexpr const char* kSiglaEsportazione = "QOR";

// Puts back what the export borrows, on every path: the user's report
// styles and the report file name, which the next "Genera relazione" uses.
class PrestitoRelazione {
 public:
  PrestitoRelazione() : stili_(OpzioniFormato), nome_(Relazione.NomeFile) {
    OpzioniFormato = cOpzFormato();
    OpzioniFormato.SetDefault(FontBaseStili());
  }
  ~PrestitoRelazione() {
    OpzioniFormato = stili_;
    Relazione.NomeFile = nome_;
  }
  PrestitoRelazione(const PrestitoRelazione&) = delete;
  PrestitoRelazione& operator=(const PrestitoRelazione&) = delete;

 private:
  cOpzFormato stili_;
  std::string nome_;
};

}  // namespace

void EsportaDatiSismiciComando() {
  const std::optional<std::string> percorso = PercorsoRelazione(kFileEsportazioneSismica);
  if (!percorso) {
    MsgBox(InLingua("Salvare il progetto prima di esportare i dati.", "Save the project before exporting the data."),
           MB_OK | MB_ICONWARNING, kSiglaEsportazione);
    return;
  }
  bool scritta = false;
  {
    const ScritturaNelLavoro scrittura(*percorso);
    if (!scrittura.Consentita()) return;
    PrestitoRelazione prestito;
    CursoreAttesa attesa;
    // The tables go into the document's folder, read from the file name.
    Relazione.NomeFile = *percorso;
    bool aperta = false;
    RelazioneQOR relazione(aperta, *percorso, kSiglaEsportazione, false, true);
    // Not opened or not written: the writer has said why.
    if (aperta) scritta = relazione.EsportaDatiSismici();
  }
  if (!scritta) return;
  MsgBox(InLingua("Relazione e file *.csv generati nella cartella ", "Report and *.csv files written to the folder ") +
             *percorso,
         MB_OK, kSiglaEsportazione);
  ShellOpen(*percorso);
}
