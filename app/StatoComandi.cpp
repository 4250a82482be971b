/*
 * Answers whether a rule holds for the current project. DalModello copies the needed values out of
 * the model's globals into one record, and Abilitata judges from that record alone, so a new
 * record must be taken once the model has changed.
 */
#include "app/StatoComandi.h"

#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/Vincolo.h"

StatoProgetto StatoProgetto::DalModello() {
  StatoProgetto s;
  s.P = Lavoro.tipoProblema;
  s.R = Lavoro.risultati != 0;
  s.A = Lavoro.risultatiArmature != 0;
  s.N = Lavoro.normativa;
  s.W = Tipologia.tipo;
  s.F = Lavoro.falda != 0;
  s.IC = OpzioniIdrauliche.verificheIdrauliche != 0;
  s.nC = Lavoro.nCombinazioni;
  s.nT = FileTiranti.Count();
  s.nS = Lavoro.nPuntoni;
  s.nV = Vincoli.Count();
  s.nB = RisultatiPortanza.Count();
  s.MT = Tipologia.muro != 0;
  s.BM = OpzioniSisma[1].MetodoBetam;
  s.RC = OpzioniSisma[1].RisultatiGerarchia != 0;
  // Only the crack-results rule asks for it, and only with results.
  s.SLE = s.A && HasVerificheSLE() != 0;
  return s;
}

bool Abilitata(Regola regola, const StatoProgetto& s) {
  switch (regola) {
    case Regola::Sempre:
      return true;
    case Regola::Verifica:
      return s.P == 1;
    case Regola::ProgettoArmature:
      return s.R && s.W != PARATIA_ACCIAIO && s.W != PARATIA_GENERICA;
    case Regola::VerificaArmature:
      return s.R && s.A;
    case Regola::Risultati:
      return s.R;
    case Regola::NormaAlmeno1:
      return s.N >= 1;
    case Regola::NormaAlmeno2:
      // With N at 1 the rule above passes and this one fails; at 2 both pass.
      return s.N >= 2;
    case Regola::Combinazioni:
      return s.nC != 0;
    case Regola::RisTiranti:
      return s.nT != 0 && s.R;
    case Regola::RisPuntoni:
      return s.nS != 0 && s.R;
    case Regola::RisVincoli:
      return s.nV != 0 && s.R;
    case Regola::Idraulica:
      return s.F && s.IC && s.P == 1 && s.R;
    case Regola::Mesh:
      return s.R && s.P == 1;
    case Regola::Portanza:
      // Needs no results, unlike RisPortanza below, so it can hold before any calculation.
      return s.W == PARATIA_PALI || s.W == PARATIA_MICROPALI || s.W == PARATIA_SETTO;
    case Regola::RisPortanza:
      return s.R && s.nB != 0;
    case Regola::Gerarchia:
      return s.RC && s.N == NORMATIVA_NTC2018 && s.BM == 1;
    case Regola::Fessurazione:
      // MT matters only for PARATIA_MICROPALI: that type with MT false fails even when A and SLE
      // are true, while PARATIA_PALI passes with either value of MT.
      return s.A && s.W != PARATIA_ACCIAIO && s.W != PARATIA_GENERICA && (s.W != PARATIA_MICROPALI || s.MT) &&
             s.SLE;
  }
  // Reached only by a value that matches no case; such a rule counts as not satisfied.
  return false;
}
