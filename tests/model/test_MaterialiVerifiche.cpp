// Which checks a material outside its window's range refuses: those that
// read it, and no other. A concrete wall reads its concrete, its bars' grade
// and the concrete and bar factors; a steel wall its grade and γM0; the
// concrete head beam and the stem the beams' concrete and the stem's grade;
// the steel beam its own grade; an anchor type its grade and γs. Each value
// here is just past its window's edge, or not a number.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_materiali_verifiche {

// Who refuses, as the case leaves the project.
struct Rifiuti {
  bool paratia, cordoloCls, cordoloAcciaio, muro, tirante;
  friend bool operator==(const Rifiuti&, const Rifiuti&) = default;
};

std::ostream& operator<<(std::ostream& o, const Rifiuti& r) {
  return o << "paratia " << r.paratia << ", cordolo c.a. " << r.cordoloCls << ", cordolo acciaio "
           << r.cordoloAcciaio << ", muro " << r.muro << ", tirante " << r.tirante;
}

Rifiuti Leggi() {
  CORDOLO cls, acciaio;
  cls.Materiale = CORDOLO_CA;
  acciaio.Materiale = CORDOLO_ACCIAIO;
  return {ImpedimentoMaterialiParatia().has_value(), ImpedimentoMaterialiCordolo(cls).has_value(),
          ImpedimentoMaterialiCordolo(acciaio).has_value(), ImpedimentoMaterialiMuro().has_value(),
          ImpedimentoMaterialiTirante(TipiTiranti[0]).has_value()};
}

TIPO_ACCIAIO& Grado(std::int32_t indice) { return TabellaAcciai[std::size_t(indice)]; }

TEST(MaterialiVerifiche, AValueOutsideItsRangeRefusesTheChecksThatReadItAndNoOther) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*posa)();
    Rifiuti attesi;
  };
  const Caso casi[] = {
      {"untouched piles", TipoProva::Pali, [] {}, {false, false, false, false, false}},
      {"untouched steel wall", TipoProva::Acciaio, [] {}, {false, false, false, false, false}},
      {"wall Rck 49.99", TipoProva::Pali, [] { Materiali.rbk = 49.99; }, {true, false, false, false, false}},
      {"wall Rck of a steel wall: read by nothing", TipoProva::Acciaio, [] { Materiali.rbk = 49.99; },
       {false, false, false, false, false}},
      {"wall modulus -0.01", TipoProva::Pali, [] { Materiali.ecls = -0.01; }, {true, false, false, false, false}},
      {"beams' unit weight not a number", TipoProva::Pali, [] { Materiali.pesoClsMuro = std::nan(""); },
       {false, true, false, true, false}},
      {"beams' Rck 1000000", TipoProva::Pali, [] { Materiali.rbkMuro = 1000000; },
       {false, true, false, true, false}},
      {"wall grade's yield 99.99", TipoProva::Pali,
       [] {
         Materiali.acciaio = 3;
         Materiali.acciaioMuro = Materiali.acciaioCordoli = TipiTiranti[0].acciaio = 4;
         Grado(3).fyk = 99.99;
       },
       {true, false, false, false, false}},
      {"steel beams' grade rupture 1000000", TipoProva::Pali,
       [] {
         Materiali.acciaio = Materiali.acciaioMuro = TipiTiranti[0].acciaio = 3;
         Materiali.acciaioCordoli = 4;
         Grado(4).ftk = 1000000;
       },
       {false, false, true, false, false}},
      {"an anchor type's grade outside the table", TipoProva::Pali, [] { TipiTiranti[0].acciaio = 17; },
       {false, false, false, false, true}},
      {"γc 0.99: the concrete", TipoProva::Pali, [] { MetodoVerifica.gammaC = 0.99; },
       {true, true, false, true, false}},
      {"γc of a steel wall: read by its concrete beam only", TipoProva::Acciaio,
       [] { MetodoVerifica.gammaC = 0.99; }, {false, true, false, true, false}},
      {"γs not a number: the bars", TipoProva::Pali, [] { MetodoVerifica.gammaS = std::nan(""); },
       {true, true, false, true, true}},
      {"γM0 10.01: the structural steel", TipoProva::Pali, [] { MetodoVerifica.gammaM0 = 10.01; },
       {false, false, true, false, false}},
      {"γM0 of a steel wall", TipoProva::Acciaio, [] { MetodoVerifica.gammaM0 = 10.01; },
       {true, false, true, false, false}},
      {"αcc 1.01", TipoProva::Pali, [] { MetodoVerifica.alfaCC = 1.01; }, {true, true, false, true, false}},
      {"the grades' edges: 100 and 999999", TipoProva::Pali,
       [] {
         for (TIPO_ACCIAIO& a : TabellaAcciai) {
           a.tensioneAmmissibile = a.fyk = 100;
           a.ftk = 999999;
         }
       },
       {false, false, false, false, false}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CostruisciParatiaProva({.tipo = c.tipo, .risultati = false});
    c.posa();
    EXPECT_EQ(Leggi(), c.attesi);
    RipristinaParatiaProva();
  }
}

// The allowable-stress method reads no material factor of the sections: a
// factor past its edge refuses none of their checks, and the same factor
// refuses the checks of the limit-state method that read it. An anchor's
// steel reads γs by the code edition, whatever the method: under the
// technical codes, not under the older editions.
TEST(MaterialiVerifiche, TheAllowableStressMethodReadsNoMaterialFactor) {
  const double nan = std::nan("");
  struct Fattore {
    const char* nome;
    double METODO_VERIFICA::*membro;
    double valore;
    Rifiuti letti;  // by the limit-state method, on piles
  };
  using M = METODO_VERIFICA;
  const Fattore fattori[] = {
      {"γc 0.99", &M::gammaC, 0.99, {true, true, false, true, false}},
      {"γc nan", &M::gammaC, nan, {true, true, false, true, false}},
      {"αcc 1.01", &M::alfaCC, 1.01, {true, true, false, true, false}},
      {"Rck-fck 0.49", &M::fattoreRck, 0.49, {true, true, false, true, false}},
      {"γs 10.01", &M::gammaS, 10.01, {true, true, false, true, true}},
      {"γM0 nan", &M::gammaM0, nan, {false, false, true, false, false}},
      {"γM0 0.99", &M::gammaM0, 0.99, {false, false, true, false, false}},
  };
  for (const Fattore& f : fattori)
    for (std::int32_t metodo : {1, 2}) {
      SCOPED_TRACE(std::string(f.nome) + (metodo == 1 ? ", allowable stresses" : ", limit states"));
      CostruisciParatiaProva({.tipo = TipoProva::Pali, .risultati = false});
      MetodoVerifica.metodo = metodo;
      MetodoVerifica.*f.membro = f.valore;
      Rifiuti attesi = f.letti;
      if (metodo == 1) attesi = {false, false, false, false, f.letti.tirante};
      EXPECT_EQ(Leggi(), attesi);
      Lavoro.normativa = NORMATIVA_DM88_SL;
      attesi.tirante = false;
      EXPECT_EQ(Leggi(), attesi) << "older editions";
      RipristinaParatiaProva();
    }
}

}  // namespace test_materiali_verifiche
