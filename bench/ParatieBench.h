#pragma once
// Walls and synthetic stored results the check benchmarks share.

#include <cmath>
#include <vector>

#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "tests/fixture/ProgettoParatia.h"

// A pile wall, D 80 with 12 φ24 and stirrups φ10 every 20 cm, 10 piles on
// 10 m, code edition NTC 2018.
inline void ParatiaPali() {
  Tipologia.SetDefaults();
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.diametro = 80.0;
  Tipologia.nPali = 10;
  Dimensioni.lunghezza = 10.0;
  Lavoro.normativa = NORMATIVA_NTC2018;
  ArmaturaParatia = ARMATURA_PARATIA();
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.nFerri[0] = 12;
  ArmaturaParatia.diametro[0] = 24.0;
  ArmaturaParatia.diametroStaffe[0] = 10.0;
  ArmaturaParatia.passoStaffe[0] = 20.0;
  ArmaturaParatia.tratti[0] = cPoint2D(0.0, 2000.0);
}

// Stored results of `passi` steps of `nodi` nodes each (type 1 unless the
// caller changes it), 5 cm apart, with zeroed check and crack records and,
// with more than one step, the two envelope rows over the model's nodes.
inline void RisultatiSintetici(int passi, int nodi) {
  RisultatiAnalisi.NumeroPassi = passi;
  RisultatiAnalisi.QuoteNodi.clear();
  for (int n = 0; n < nodi; ++n) RisultatiAnalisi.QuoteNodi.push_back(5.0 * n);
  Lavoro.nNodi = nodi;
  PassiAnalisi.assign(std::size_t(passi), PASSO_ANALISI());
  RisSollecitazioni.assign(std::size_t(passi), {});
  RisVerifiche.assign(std::size_t(passi > 1 ? passi + 2 : passi),
                      std::vector<VERIFICA_SEZIONE>(std::size_t(nodi)));
  RisDettaglioFessurazione.assign(std::size_t(passi),
                                  std::vector<DATI_FESSURAZIONE>(std::size_t(nodi)));
  RisFessurazione.assign(std::size_t(passi), std::vector<RISULTATO_FESSURE>(std::size_t(nodi)));
  for (int p = 0; p < passi; ++p) {
    PassiAnalisi[std::size_t(p)].Tipo = 1;
    PassiAnalisi[std::size_t(p)].NumeroNodi = nodi;
    for (int n = 0; n < nodi; ++n) {
      const double z = 0.05 * n;
      RisSollecitazioni[std::size_t(p)].push_back(
          {z, 40000.0 * std::sin(0.3 * z + p), 15000.0 * std::cos(0.3 * z + p), 2000.0 * z});
    }
  }
}

// The nodes of the reinforcement benchmarks' wall.
inline constexpr int kNodiBench = 400;

// The shared project's pile wall, 20 m long, with `passi` combinations of
// 400 nodes 5 cm apart: the first half ultimate, the rest rare service
// combinations with crack records.
inline void ParatiaQuattrocentoNodi(int passi) {
  CostruisciParatiaProva({.risultati = false});
  ParatiaPali();
  Tipologia.nFile = 1;
  Dimensioni.altezzaTotale = 20.0;
  Dimensioni.altezzaFuoriTerra = 8.0;
  Dimensioni.infissione = 12.0;
  MetodoVerifica.SetDefaults();
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  RisultatiSintetici(passi, kNodiBench);
  for (int p = passi / 2; p < passi; ++p) PassiAnalisi[std::size_t(p)].Tipo = COMBINAZIONE_SLER;
  Lavoro.risultati = Lavoro.risultatiArmature = 1;
  CalcolaEstremiPassi();
}
