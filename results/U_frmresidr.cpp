/*
 * Shows the piping and heave checks of one analysis step in two panels of labelled values. The
 * constructor creates the panels and then shows step 0; each refresh through Aggiorna first resets
 * every value and colour, then fills in what applies to the step. The rows are addressed by the
 * string keys of the two tables below, which must match the names used when writing. The records
 * come from the analysis results and are only read here.
 */
#include "results/U_frmresidr.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "foundation/Zu_unita.h"

#include "model/Dati.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmResIdr> frmResIdr;

namespace {

FormSpec SpecIdraulica() {
  return {.name = "frmResIdr",
          .caption = {"Risultati verifiche idrauliche", ""},
          .kind = kDataWindow,
          .size = QSize(400, 353),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint,
          .italianOnly = true};
}

// Keys of the rows, in display order. The constructor pairs them by index with its captions, so a
// row added here needs its caption at the same position and a higher loop bound there.
const char* const kRigheSifonamento[] = {"PerditaS", "LunghezzaS", "Galleggiamento", "Critico", "Efflusso", "FsS"};
const char* const kRigheSollevamento[] = {"PerditaU", "LunghezzaU", "EfflussoU", "Infissione", "Totale", "Idrodinamica",
                                          "FsU"};

// Formats a value with its unit by asking RigaValore for a line with an empty label.
std::string ConUnitaIdr(double v, TipoUnita u, int d) { return RigaValore("", v, u, d); }

// The gradient over a seepage length, "---" for a length that is not above 0.
std::string Gradiente(double perdita, double lunghezza) {
  // A head loss of 1.5 m over 6 m of seepage gives 0.25, written with three decimals. The test on
  // the length also keeps a zero from being divided by.
  return lunghezza > 0 ? Numero(perdita / lunghezza, UDIM, 3) : kNonApplicabile;
}

// A factor as the reports judge it: red when it fails, never rounded up to
// the factor it fails against.
void Fattore(PannelloValori& pannello, const char* riga, double fs, VerificaIdraulica v) {
  // The kind of check picks the required factor, which is passed to the formatter so that the
  // printed number cannot contradict the colour.
  pannello.Valore(riga, FormatFattore(fs, FSIdraulicoRichiesto(v)));
  if (QLabel* valore = pannello.Etichetta("val", riga))
    ColoraTesto(valore, FSIdraulicoInsufficiente(fs, v) ? kRossoFallito : clBlack);
}

}  // namespace

// The panels must exist before MostraPasso, because the refresh writes to both without testing the
// pointers. The window registers itself in frmResIdr last, once it is complete.
TfrmResIdr::TfrmResIdr(QWidget* owner) : TFinestraPasso(owner, SpecIdraulica(), ModoPasso::Autonoma) {
  // The code in force changes only the panel titles, which gain the HYD and UPL marks from NTC
  // 2008 on; the rows stay the same.
  const bool ntc = Lavoro.normativa >= NORMATIVA_NTC2008;
  CostruisciCorpo(
      [&](QWidget* corpo, QVBoxLayout* colonna) {
        sifonamento = new PannelloValori(corpo, QStringLiteral("GroupBox1"), kCianoChiaro,
                                         ntc ? " Verifica sifonamento (HYD) " : " Verifica sifonamento ");
        const char* testi1[] = {"Perdita di carico", "Lunghezza filtrazione", "Peso di galleggiamento medio",
                                "Gradiente idraulico critico (ic)", "Gradiente idraulico di efflusso (ie)",
                                "Coefficiente di sicurezza a sifonamento (ic/ie)"};
        for (int i = 0; i < 6; ++i) sifonamento->Riga(kRigheSifonamento[i], testi1[i]);
        sifonamento->Grassetto("FsS");
        colonna->addWidget(sifonamento);
        sollevamento = new PannelloValori(corpo, QStringLiteral("GroupBox2"), kVerdePallido,
                                          ntc ? " Verifica sollevamento fondo scavo (UPL) "
                                              : " Verifica sollevamento fondo scavo ");
        const char* testi2[] = {"Perdita di carico", "Lunghezza filtrazione", "Gradiente idraulico di efflusso",
                                "Infissione", "Pressione totale al piede", "Pressione idrodinamica al  piede",
                                "Coeff. sicurezza sollevamento fondo scavo"};
        for (int i = 0; i < 7; ++i) sollevamento->Riga(kRigheSollevamento[i], testi2[i]);
        sollevamento->Grassetto("FsU");
        colonna->addWidget(sollevamento);
      },
      false);
  AggiungiHelp(606);
  MostraPasso(0);
  frmResIdr.Set(this);
}

std::string TfrmResIdr::TestoContatore() const {
  // "Combinazione" for phases too, as the window always said.
  const PASSO_ANALISI* p = GetPasso(Passo);
  // Steps count from 0 and are shown from 1, so step 0 reads "Combinazione 1 - " followed by its
  // short type, or by nothing if the step does not exist.
  return "Combinazione " + std::to_string(Passo + 1) + " - " + (p ? p->GetTipoSigla() : std::string());
}

// Puts both panels back to the state without results. Aggiorna fills the piping rows only for some
// steps, so without this the numbers of the previous step would stay on view.
void TfrmResIdr::Azzera() {
  for (const char* r : kRigheSifonamento) sifonamento->Valore(r, kNonApplicabile);
  // The piping length is left blank where the other rows show "---".
  sifonamento->Valore("LunghezzaS", "");
  for (const char* r : kRigheSollevamento) sollevamento->Valore(r, kNonApplicabile);
  // Fattore sets a colour only when it writes a factor, so a red left by the last step has to be
  // cleared here.
  for (const auto& [pannello, riga] : {std::pair{sifonamento, "FsS"}, std::pair{sollevamento, "FsU"}})
    if (QLabel* valore = pannello->Etichetta("val", riga)) ColoraTesto(valore, clBlack);
}

void TfrmResIdr::Aggiorna() {
  Azzera();
  const PASSO_ANALISI* p = GetPasso(Passo);
  const IDRAULICA_PASSO* d = IdraulicaGiudicata(Passo);
  // A step without a judged hydraulic record stops here and keeps the placeholders just written.
  if (!p || !d) return;
  // Piping applies where the downhill water reaches the excavation.
  if (FaldaAffiora(Passo)) {
    sifonamento->Valore("PerditaS", ConUnitaIdr(d->PerditaCarico, LUNG1, 2));
    sifonamento->Valore("LunghezzaS", ConUnitaIdr(d->FiltrazioneSifonamento, LUNG1, 2));
    sifonamento->Valore("Galleggiamento", ConUnitaIdr(d->GammaImmerso, PESO, 2));
    sifonamento->Valore("Critico", Numero(d->GradienteCritico, UDIM, 3));
    sifonamento->Valore("Efflusso", Gradiente(d->PerditaCarico, d->FiltrazioneSifonamento));
    Fattore(*sifonamento, "FsS", d->FSSifonamento, VerificaIdraulica::Sifonamento);
  }
  // Heave is filled in whether or not the water reaches the excavation. It shares the head loss
  // with piping but has its own seepage length, so the two exit gradients can differ.
  sollevamento->Valore("PerditaU", ConUnitaIdr(d->PerditaCarico, LUNG1, 2));
  sollevamento->Valore("LunghezzaU", ConUnitaIdr(d->FiltrazioneSollevamento, LUNG1, 2));
  sollevamento->Valore("EfflussoU", Gradiente(d->PerditaCarico, d->FiltrazioneSollevamento));
  const double lunghezza = Dimensioni.altezzaFuoriTerra + Dimensioni.infissione;
  // The embedment is that of the shown step, not the final one: a 10 m wall with the excavation at
  // 6 m has 4 m left in the ground.
  sollevamento->Valore("Infissione", ConUnitaIdr(lunghezza - p->AltezzaScavo, LUNG1, 2));
  sollevamento->Valore("Totale", ConUnitaIdr(d->PressioneTotale, PRESS2, 0));
  sollevamento->Valore("Idrodinamica", ConUnitaIdr(d->PressioneIdrodinamica, PRESS2, 0));
  Fattore(*sollevamento, "FsU", d->FSSollevamento, VerificaIdraulica::Sollevamento);
}
