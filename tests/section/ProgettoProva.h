#pragma once
// A small project for the checks that read the model's globals (the fixture
// library puts the whole model back after each test).
//
// Baseline: Rbk 300 and the wall steel at fyk 4500 kg/cm² (fcd 141.1,
// fyd 3913.04 with the default factors), code edition NTC 2018, cover 4 cm,
// stirrup-diameter option 10 mm, a wall 10 m long.

#include <gtest/gtest.h>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/Tipologia.h"

namespace prova {

inline constexpr double kFcd = 0.85 * 0.83 * 300.0 / 1.5;
inline constexpr double kFyd = 4500.0 / 1.15;

class ProgettoProva : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearErrors();
    Tipologia.SetDefaults();
    ArmaturaParatia = ARMATURA_PARATIA();
    OpzioniArmature.SetDefaults();
    OpzioniArmature.copriferro = 4.0;
    OpzioniArmature.diametroStaffe = 10.0;
    Materiali.SetDefaults();
    Materiali.rbk = 300.0;
    Materiali.diagramma = DIAGRAMMA_PARABOLA_RETTANGOLO;
    MetodoVerifica.SetDefaults();
    Lavoro.normativa = NORMATIVA_NTC2018;
    Dimensioni.lunghezza = 10.0;
    TabellaAcciai[Materiali.acciaio].fyk = 4500.0;
    OpzioniSLE[0].SetDefaults();
    RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
  }

  // One stretch over the whole wall: face 1 (nSup φ dSup), face 2 (nInf φ
  // dInf), stirrups legs φ phiStaffe every passo cm.
  static void UnTratto(int nSup, double dSup, int nInf, double dInf, int legs = 2,
                       double phiStaffe = 10.0, double passo = 20.0) {
    ArmaturaParatia.nTratti = 1;
    ArmaturaParatia.tratti[0] = cPoint2D(0.0, 2000.0);
    ArmaturaParatia.nFerri[0] = nSup;
    ArmaturaParatia.diametro[0] = dSup;
    ArmaturaParatia.nFerriInf[0] = nInf;
    ArmaturaParatia.diametroInf[0] = dInf;
    ArmaturaParatia.bracci[0] = legs;
    ArmaturaParatia.diametroStaffe[0] = phiStaffe;
    ArmaturaParatia.passoStaffe[0] = passo;
  }

  static void Setto(double spessore) {
    Tipologia.tipo = PARATIA_SETTO;
    Tipologia.spessore = spessore;
  }

  // A pile wall of `nPali` piles of diameter D (cm) along its 10 m.
  static void Pali(double D, int nPali) {
    Tipologia.tipo = PARATIA_PALI;
    Tipologia.diametro = D;
    // Piles that touch: closer they would overlap.
    Tipologia.interasse = D / 100;
    Tipologia.nPali = nPali;
  }

};

}  // namespace prova
