#pragma once
// What the tests of the rules that say whether a section can be built share
// (test_SezioneCostruibile*.cpp): builders of each wall kind's section.

#include "model/SezioneCostruibile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ModelTestUtil.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "foundation/U_errori.h"

namespace test_SezioneCostruibile {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One stretch of n bars of phi mm on each face, stirrups of 10 mm.
inline void Tratto(std::int32_t n, double phi, std::int32_t nInf, double phiInf) {
  ArmaturaParatia = ARMATURA_PARATIA();
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.nFerri[0] = n;
  ArmaturaParatia.diametro[0] = phi;
  ArmaturaParatia.nFerriInf[0] = nInf;
  ArmaturaParatia.diametroInf[0] = phiInf;
  ArmaturaParatia.diametroStaffe[0] = 10;
}

// A pile D (cm) under a cover of 3 cm with n bars of 24 mm, in one row of
// piles that touch, under a head beam as wide.
inline void Palo(double D, std::int32_t n) {
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.diametro = D;
  Tipologia.baseCordolo = D;
  for (CORDOLO& c : Cordoli) c.Base = std::max(c.Base, D);
  Tipologia.interasse = D / 100;
  Tipologia.nFile = 1;
  OpzioniArmature.copriferro = 3;
  Tratto(n, 24, 0, 0);
}

// A diaphragm 80 cm thick, n bars of 24 mm a face, the cover c.
inline void Setto(std::int32_t n, double c) {
  Tipologia.tipo = PARATIA_SETTO;
  Tipologia.spessore = 0.8;
  OpzioniArmature.copriferro = c;
  Tratto(n, 24, n, 24);
}

// The tests' T: flange 250 x 40, web 60, height 150.
inline void SezioneT(std::int32_t n, std::int32_t nInf, double c) {
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 250;
  Tipologia.spessoreAla = 40;
  Tipologia.spessoreAnima = 60;
  Tipologia.altezzaT = 150;
  OpzioniArmature.copriferro = c;
  Tratto(n, 24, nInf, 24);
}

inline void Micropalo(double tubo, double spessore) {
  Tipologia.tipo = PARATIA_MICROPALI;
  Tipologia.diametro = 25;
  OpzioniArmature.diametroTubolare = tubo;
  OpzioniArmature.spessoreTubolare = spessore;
}


}  // namespace test_SezioneCostruibile
