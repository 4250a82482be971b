#include "app/FinestreRisultati.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/Main.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_runner.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "results/AgganciRisultati.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frminfoferri.h"
#include "results/U_frminfosetto.h"
#include "results/U_frmdettaglispinta.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmresidr.h"
#include "results/U_frmrisultatipuntoni.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativincoli.h"
#include "results/U_frmrisportanza.h"
#include "results/U_frmrisstrisce.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisgerarchia.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmsintesirisultati.h"
#include "results/U_frmvisvalue.h"
#include "results/U_frmvisverifiche.h"
#include "results/U_frmrisversezmuro.h"

namespace {

// The graphics window as the result windows' step host.
class GraficaPasso : public PassoGrafica {
 public:
  bool Aperta() const override { return frmGrafica.Get() != nullptr; }
  std::int32_t Passo() const override { return frmGrafica ? frmGrafica->Passo : 0; }
  void Precedente() override {
    if (frmGrafica) frmGrafica->btprecClick();
  }
  void Successivo() override {
    if (frmGrafica) frmGrafica->btsuccClick();
  }
  void Scegli() override {
    if (frmGrafica) frmGrafica->PCClick();
  }
  void Inviluppo() override {
    if (frmGrafica) frmGrafica->btinvClick();
  }
  void FineLettura() override {
    if (frmGrafica) frmGrafica->letturaAttiva = 0;
  }
};

template <class T>
std::function<void()> Chiudi(TSingleWindow<T>& w) {
  return [&w] {
    if (w) w->close();
  };
}

template <class T>
std::function<bool()> Aperta(TSingleWindow<T>& w) {
  return [&w] { return w.Get() != nullptr; };
}

void RisultatiParatia() {
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA)
    frmRisultatiVerifica.Show([] { return new TfrmRisultatiVerifica(frmMain, PassoAperto()); });
  else
    frmRisultatiProgetto.Show([] { return new TfrmRisultatiProgetto(frmMain, PassoAperto()); });
}

void InstallaParatia() {
  InstallaComando(Comando::RisultatiParatia, RisultatiParatia);
  InstallaChiusura(Finestra::RisultatiProgetto, Chiudi(frmRisultatiProgetto));
  InstallaChiusura(Finestra::RisultatiVerifica, Chiudi(frmRisultatiVerifica));
  // Opened from the main window only: the graphics window just pushes its step.
  InstallaCompagna(Compagna::RisultatiProgetto,
                   {.aperta = Aperta(frmRisultatiProgetto),
                    .segui = [](const ContestoCompagna& c) { frmRisultatiProgetto->SetPasso(&c.passo); },
                    .chiudi = Chiudi(frmRisultatiProgetto)});
  InstallaCompagna(Compagna::RisultatiVerifica,
                   {.aperta = Aperta(frmRisultatiVerifica),
                    .segui = [](const ContestoCompagna& c) { frmRisultatiVerifica->SetPasso(&c.passo); },
                    .chiudi = Chiudi(frmRisultatiVerifica)});
}

void InstallaGriglie() {
  InstallaCompagna(Compagna::GrigliaValori,
                   {.aperta = Aperta(frmGrigliaValori),
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmGrigliaValori.Show([&] {
                            return new TfrmGrigliaValori(frmGrafica, c.singoloPalo, c.passo, c.vista);
                          });
                        },
                    .segui = [](const ContestoCompagna& c) { frmGrigliaValori->SetPasso(c.passo, c.singoloPalo); },
                    .chiudi = Chiudi(frmGrigliaValori)});
}

void InstallaDettagli() {
  // Chosen again on an open window, it shows the values of now.
  InstallaComando(Comando::SintesiRisultati, [] {
    if (frmSintesiRisultati) frmSintesiRisultati->Aggiorna();
    frmSintesiRisultati.Show([] { return new TfrmSintesiRisultati(frmMain); });
  });
  InstallaChiusura(Finestra::SintesiRisultati, Chiudi(frmSintesiRisultati));
  InstallaComando(Comando::Dettagli, [] { frmDettagliSpinta.Show([] { return new TfrmDettagliSpinta(frmMain); }); });
  InstallaChiusura(Finestra::DettagliSpinta, Chiudi(frmDettagliSpinta));
  InstallaCompagna(Compagna::DettagliComb,
                   {.aperta = Aperta(frmDettagliComb),
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmDettagliComb.Show([&] { return new TfrmDettagliComb(frmGrafica, &c.passo); });
                        },
                    .segui = [](const ContestoCompagna& c) { frmDettagliComb->SetPasso(c.passo); },
                    .chiudi = Chiudi(frmDettagliComb)});
  // The water-loads window of the ground dialogs, looked up when used: its
  // folder installs it on its own.
  CARICHI_FALDA_RISULTATI& falda = CarichiFaldaRisultati();
  falda.aperta = [] {
    const FALDA_INPUT& f = FinestreInput().falda;
    return f.aperta && f.aperta();
  };
  falda.mostra = [](int fase) {
    if (const FALDA_INPUT& f = FinestreInput().falda; f.mostra) f.mostra(nullptr, fase);
  };
  falda.chiudi = [] {
    if (const FALDA_INPUT& f = FinestreInput().falda; f.chiudi) f.chiudi();
  };
  falda.costruisci = [](int fase, double quota) {
    if (const FALDA_INPUT& f = FinestreInput().falda; f.costruisci) f.costruisci(fase, quota);
  };
}

void InstallaStabilitaPortanzaIdraulica() {
  InstallaCompagna(Compagna::RisStrisce,
                   {.aperta = Aperta(frmRisStrisce),
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmRisStrisce.Show(
                              [&] { return new TfrmRisStrisce(frmGrafica, c.insiemeCerchio, c.passo); });
                        },
                    .segui = [](const ContestoCompagna& c) { frmRisStrisce->SetCerchio(c.insiemeCerchio, c.passo); },
                    .chiudi = Chiudi(frmRisStrisce)});
  InstallaComando(Comando::RisultatiPortanza,
                  [] { frmRisPortanza.Show([] { return new TfrmRisPortanza(frmMain); }); });
  InstallaChiusura(Finestra::RisPortanza, Chiudi(frmRisPortanza));
  InstallaComando(Comando::RisultatiIdraulici, [] {
    if (Lavoro.tipoProblema != PROBLEMA_VERIFICA || !Lavoro.falda || !OpzioniIdrauliche.verificheIdrauliche) return;
    frmResIdr.Show([] { return new TfrmResIdr(frmMain); });
  });
  InstallaChiusura(Finestra::ResIdr, Chiudi(frmResIdr));
}

void InstallaTiranti() {
  InstallaComando(Comando::RisultatiTiranti, [] {
    if (FileTiranti.Count() > 0) frmRisultatiTiranti.Show([] { return new TfrmRisultatiTiranti(frmMain); });
  });
  InstallaChiusura(Finestra::RisultatiTiranti, Chiudi(frmRisultatiTiranti));
}

void InstallaPuntoniVincoli() {
  InstallaComando(Comando::RisultatiPuntoni, [] {
    if (!FilePuntoni.empty()) frmRisultatiPuntoni.Show([] { return new TfrmRisultatiPuntoni(frmMain); });
  });
  InstallaChiusura(Finestra::RisultatiPuntoni, Chiudi(frmRisultatiPuntoni));
  // Constraint reactions are stored for check problems only.
  InstallaComando(Comando::RisultatiVincoli, [] {
    if (Lavoro.tipoProblema == PROBLEMA_VERIFICA && Vincoli.Count() > 0)
      frmRisultatiVincoli.Show([] { return new TfrmRisultatiVincoli(frmMain); });
  });
  InstallaChiusura(Finestra::RisultatiVincoli, Chiudi(frmRisultatiVincoli));
}

// A section-check grid of a reinforcement view: the graphics window hands it
// its step and envelope.
template <class F>
FINESTRA_COMPAGNA GrigliaVerifiche(TSingleWindow<F>& finestra) {
  return {.aperta = Aperta(finestra),
          .apri =
              [&finestra](const ContestoCompagna& c) {
                finestra.Show([&] { return new F(frmGrafica, c.passo, c.inviluppo, c.armature); });
              },
          .segui = [&finestra](const ContestoCompagna& c) { finestra->SetPasso(c.passo, c.inviluppo); },
          .chiudi = Chiudi(finestra)};
}

void InstallaVerificheSezioni() {
  InstallaCompagna(Compagna::RisVerSez, GrigliaVerifiche(frmRisVerSez));
  InstallaCompagna(Compagna::RisVerSezMuro, GrigliaVerifiche(frmRisVerSezMuro));
}

// The value read-out: the point for the result views, and in the stability
// view the slice the graphics window found under it.
void SeguiLettura(const ContestoCompagna& c) {
  if (!frmVisValue) return;
  if (frmVisValue->Vista != VISTA_STABILITA) {
    frmVisValue->SetPunto(c.passo, c.punto, c.inviluppo);
    return;
  }
  if (frmGrafica && frmGrafica->cerchio)
    frmVisValue->SetStriscia(c.passo, frmGrafica->cerchio->IndiceSismaV, frmGrafica->cerchio->StrisciaSelezionata);
}

void InstallaLettura() {
  InstallaCompagna(Compagna::VisValue,
                   {.aperta = Aperta(frmVisValue),
                    .apri =
                        [](const ContestoCompagna& c) {
                          const bool nuova = !frmVisValue;
                          frmVisValue.Show([&] { return new TfrmVisValue(frmGrafica, c.vista, c.passo); });
                          if (nuova && c.vista == VISTA_STABILITA) SeguiLettura(c);
                        },
                    .segui = SeguiLettura,
                    .chiudi = Chiudi(frmVisValue)});
}

// The reinforcement dialogs of "Modifica armature": the graphics window
// keeps the copy, restores it on cancel and re-runs the checks.
void InstallaInfoArmature() {
  InstallaDialogoGrafica(DialogoGrafica::InfoFerri, [](RichiestaDialogo&) {
    return RunModalDialog([] { return new TfrmInfoFerri(frmGrafica); });
  });
  InstallaDialogoGrafica(DialogoGrafica::InfoSetto, [](RichiestaDialogo&) {
    return RunModalDialog([] { return new TfrmInfoSetto(frmGrafica); });
  });
}

void InstallaFessurazione() {
  InstallaComando(Comando::RisultatiFessurazione, [] {
    if (Lavoro.normativa == NORMATIVA_DM88_TA || !HasVerificheSLE() || RisFessurazione.empty()) return;
    frmRisFessurazione.Show([] { return new TfrmRisFessurazione(frmMain); });
  });
  InstallaChiusura(Finestra::RisFessurazione, Chiudi(frmRisFessurazione));
  // Chosen again on an open window, it shows the values of now.
  InstallaComando(Comando::RisultatiGerarchia, [] {
    const OPZIONI_SISMA& s = OpzioniSisma[1];
    if (!s.RisultatiGerarchia || Lavoro.normativa != NORMATIVA_NTC2018 || s.MetodoBetam != 1) return;
    if (frmRisGerarchia) frmRisGerarchia->Aggiorna();
    frmRisGerarchia.Show([] { return new TfrmRisGerarchia(frmMain); });
  });
  InstallaChiusura(Finestra::RisGerarchia, Chiudi(frmRisGerarchia));
}

// Which of the kinds the engine makes that can go alone a window shows
// nothing but.
enum class SoloDi { Niente, Stabilita, Portanza };

// How an open result window follows the announcements of the results: the
// analysis discarded closes every one (the one way they close with it); the checks run refresh those whose
// values they change (`aggiorna`); the checks discarded close those that
// show only what the checks gave (`soloVerifiche`) and refresh the others;
// the stability or the bearing discarded alone closes those that show only
// it (`soloDi`) and refreshes the others.
// A window without `aggiorna` shows nothing the checks change (what only
// the analysis gives).
struct Osservata {
  const char* nome;
  std::function<bool()> aperta;
  std::function<void()> chiudi;
  std::function<void()> aggiorna;
  bool soloVerifiche = false;
  SoloDi soloDi = SoloDi::Niente;
};

template <class T>
Osservata Osserva(const char* nome, TSingleWindow<T>& w, std::function<void(T&)> aggiorna = {},
                   bool soloVerifiche = false, SoloDi soloDi = SoloDi::Niente) {
  Osservata o{nome, Aperta(w), Chiudi(w), {}, soloVerifiche, soloDi};
  if (aggiorna) o.aggiorna = [&w, aggiorna] { aggiorna(*w.Get()); };
  return o;
}

std::vector<Osservata> FinestreOsservate() {
  const auto passo = [](TFinestraPasso& f) { f.SetPasso(nullptr); };
  const auto sezioni = [](TVerificheSezioni& f) { f.SetPasso(f.Passo, f.Inviluppo); };
  return {
      // The stability factor goes when the checks go with it (the wall's
      // shear resistance came from the reinforcement).
      Osserva<TfrmRisultatiProgetto>("risultati progetto", frmRisultatiProgetto, passo),
      Osserva<TfrmRisultatiVerifica>("risultati verifica", frmRisultatiVerifica, passo),
      Osserva<TfrmSintesiRisultati>("sintesi", frmSintesiRisultati, &TfrmSintesiRisultati::Aggiorna),
      Osserva<TfrmRisFessurazione>("fessurazione", frmRisFessurazione,
                                    &TfrmRisFessurazione::Aggiorna, true),
      Osserva<TfrmRisVerSez>("verifiche sezioni", frmRisVerSez, sezioni, true),
      Osserva<TfrmRisVerSezMuro>("verifiche sezioni muro", frmRisVerSezMuro, sezioni, true),
      // It shows what the pointer last met: the next move fills it again.
      Osserva<TfrmVisVerifiche>("verifiche al puntatore", frmVisVerifiche,
                                 [](TfrmVisVerifiche& f) { f.close(); }, true),
      Osserva<TfrmRisStrisce>("strisce", frmRisStrisce,
                               [](TfrmRisStrisce& f) { f.SetCerchio(f.Insieme, f.Passo); }, false,
                               SoloDi::Stabilita),
      // In the stability view it shows a slice, which may go with the checks
      // or alone; the next move of the pointer fills it again.
      Osserva<TfrmVisValue>("valori al puntatore", frmVisValue, {}, true, SoloDi::Stabilita),
      Osserva<TfrmResIdr>("idraulica", frmResIdr),
      Osserva<TfrmDettagliSpinta>("dettagli spinta", frmDettagliSpinta),
      Osserva<TfrmRisultatiPuntoni>("puntoni", frmRisultatiPuntoni),
      Osserva<TfrmRisultatiTiranti>("tiranti", frmRisultatiTiranti, &TfrmRisultatiTiranti::Aggiorna),
      Osserva<TfrmRisultatiVincoli>("vincoli", frmRisultatiVincoli),
      Osserva<TfrmRisPortanza>("portanza", frmRisPortanza, {}, false, SoloDi::Portanza),
      Osserva<TfrmRisGerarchia>("gerarchia", frmRisGerarchia),
      Osserva<TfrmGrigliaValori>("griglia valori", frmGrigliaValori),
      Osserva<TfrmDettagliComb>("dettagli passo", frmDettagliComb),
  };
}

void Segui(const Osservata& o, EventoRisultati e) {
  if (!o.aperta()) return;
  switch (e) {
    case EventoRisultati::AnalisiAzzerata:
      o.chiudi();
      return;
    case EventoRisultati::VerificheAzzerate:
      if (o.soloVerifiche) {
        o.chiudi();
        return;
      }
      [[fallthrough]];
    case EventoRisultati::VerificheEseguite:
      if (o.aggiorna) o.aggiorna();
      return;
    case EventoRisultati::StabilitaAzzerata:
    case EventoRisultati::PortanzaAzzerata:
      if (o.soloDi == (e == EventoRisultati::StabilitaAzzerata ? SoloDi::Stabilita : SoloDi::Portanza)) {
        o.chiudi();
        return;
      }
      if (o.aggiorna) o.aggiorna();
      return;
    case EventoRisultati::RisultatiLetti:
      return;
  }
}

void InstallaOsservatori() {
  for (Osservata& o : FinestreOsservate())
    IscriviOsservatore(std::string("finestra ") + o.nome,
                       [o = std::move(o)](const AVVISO_RISULTATI& a) { Segui(o, a.evento); });
}

}  // namespace

void InstallaFinestreRisultati() {
  static GraficaPasso grafica;
  InstallaPassoGrafica(&grafica);
  InstallaParatia();
  InstallaGriglie();
  InstallaDettagli();
  InstallaStabilitaPortanzaIdraulica();
  InstallaTiranti();
  InstallaPuntoniVincoli();
  InstallaVerificheSezioni();
  InstallaFessurazione();
  InstallaLettura();
  InstallaInfoArmature();
  InstallaOsservatori();
}
