#pragma once
// Synthetic stored results for the tests: a builder that empties every
// per-step result array, lets a test add a few steps with their nodes,
// records and diagrams, and empties them again (restoring the results
// header and the project header) when it goes out of scope.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Dati.h"
#include "model/RisultatiPassi.h"

class RisultatiDiProva {
 public:
  RisultatiDiProva() : lavoro_(Lavoro), risultati_(RisultatiAnalisi) { Svuota(); }
  ~RisultatiDiProva() {
    Svuota();
    Lavoro = lavoro_;
    RisultatiAnalisi = risultati_;
  }
  RisultatiDiProva(const RisultatiDiProva&) = delete;
  RisultatiDiProva& operator=(const RisultatiDiProva&) = delete;

  // Appends a step of type `tipo` and returns its index; every per-step
  // array grows with it (empty records).
  std::int32_t AggiungiPasso(std::int32_t tipo = 0, std::int32_t sismico = 0) {
    PASSO_ANALISI p;
    p.Tipo = tipo;
    p.Sismico = sismico;
    PassiAnalisi.push_back(p);
    RisSollecitazioni.emplace_back();
    RisSpostamenti.emplace_back();
    RisPressioni.emplace_back();
    RisCarichi.emplace_back();
    PressioniPassi.emplace_back();
    DiagrammiPressione.emplace_back();
    RisIdraulica.emplace_back();
    RisDettaglioFessurazione.emplace_back();
    RisFessurazione.emplace_back();
    RisultatiAnalisi.NumeroPassi = std::int32_t(PassiAnalisi.size());
    return RisultatiAnalisi.NumeroPassi - 1;
  }

  PASSO_ANALISI& Passo(std::int32_t k) { return PassiAnalisi[std::size_t(k)]; }

  // The model's nodes at the given levels (hundredths of a metre).
  void Nodi(const std::vector<double>& quote) {
    RisultatiAnalisi.QuoteNodi = quote;
    Lavoro.nNodi = std::int32_t(quote.size());
  }

  // Sections of step k; the step's node count follows.
  void Sollecitazioni(std::int32_t k, const std::vector<SOLLECITAZIONI_NODO>& s) {
    RisSollecitazioni[std::size_t(k)] = s;
    Passo(k).NumeroNodi = std::int32_t(s.size());
  }

  // Sections of step k at levels 0, 1, 2 ... m with the given moments.
  void Momenti(std::int32_t k, const std::vector<double>& m) {
    std::vector<SOLLECITAZIONI_NODO> s;
    for (std::size_t i = 0; i < m.size(); ++i) s.push_back({double(i), m[i], 0, 0});
    Sollecitazioni(k, s);
  }

  void Spostamenti(std::int32_t k, const std::vector<double>& u) {
    std::vector<SPOSTAMENTI_NODO> s;
    for (double v : u) s.push_back({v, 0, 0});
    RisSpostamenti[std::size_t(k)] = s;
    Passo(k).NumeroSpostamenti1 = std::int32_t(s.size()) - 1;
    Passo(k).NumeroSpostamenti2 = 0;
  }

  // Pressure records of step k: {level cm, pressure kg/cm2}.
  void Pressioni(std::int32_t k, const std::vector<std::pair<double, double>>& r) {
    RisPressioni[std::size_t(k)] = Record(r);
    Passo(k).NumeroPressioni = std::int32_t(r.size());
  }

  // Load records of step k, of which the first `nelDiagramma` enter the diagram.
  void Carichi(std::int32_t k, const std::vector<std::pair<double, double>>& r,
               std::int32_t nelDiagramma) {
    RisCarichi[std::size_t(k)] = Record(r);
    Passo(k).NumeroCarichi = std::int32_t(r.size());
    Passo(k).NumeroCarichiDiagramma = nelDiagramma;
  }

  // The pressure diagram of step k: points (value, level) with `contati` of
  // them counted by the step (the rest lie past its count).
  void DiagrammaPressioni(std::int32_t k, const std::vector<cPoint2D>& punti,
                          std::int32_t contati) {
    LPointR& d = DiagrammiPressione[std::size_t(k)][2];
    d.Clear();
    for (const cPoint2D& p : punti) d.Add(p);
    Passo(k).NumeroPuntiDiagramma = contati;
  }

  // Crack records of step k: {level m, opening}.
  void Fessure(std::int32_t k, const std::vector<std::pair<double, double>>& f) {
    std::vector<RISULTATO_FESSURE> v;
    for (const auto& [y, w] : f) v.push_back({y, 0, 0, 0, 0, w});
    RisFessurazione[std::size_t(k)] = v;
  }

  // Zeroed section-check records for every step's nodes, with the two
  // envelope slots over the model's nodes when there is more than one step;
  // with `fessure` also zeroed crack records for every step's nodes.
  static void Verifiche(bool fessure) {
    const std::size_t passi = PassiAnalisi.size();
    RisVerifiche.assign(passi > 1 ? passi + 2 : passi, {});
    for (std::size_t i = 0; i < RisVerifiche.size(); ++i) {
      const std::int32_t n = i < passi ? PassiAnalisi[i].NumeroNodi : Lavoro.nNodi;
      RisVerifiche[i].assign(std::size_t(std::max(n, 0)), VERIFICA_SEZIONE());
    }
    RisDettaglioFessurazione.clear();
    RisFessurazione.clear();
    if (!fessure) return;
    for (const PASSO_ANALISI& p : PassiAnalisi) {
      RisDettaglioFessurazione.emplace_back(std::size_t(std::max(p.NumeroNodi, 0)));
      RisFessurazione.emplace_back(std::size_t(std::max(p.NumeroNodi, 0)));
    }
  }

 private:
  static std::vector<MOLLA_PASSO> Record(const std::vector<std::pair<double, double>>& r) {
    std::vector<MOLLA_PASSO> v;
    for (const auto& [quota, pressione] : r) {
      MOLLA_PASSO m;
      m.Quota = quota;
      m.Pressione = pressione;
      v.push_back(m);
    }
    return v;
  }

  static void Svuota() {
    PassiAnalisi.clear();
    RisSollecitazioni.clear();
    RisSpostamenti.clear();
    RisPressioni.clear();
    RisCarichi.clear();
    PressioniPassi.clear();
    DiagrammiPressione.clear();
    DiagrammiCarichi.clear();
    RisIdraulica.clear();
    RisVincoli.clear();
    RisDettaglioFessurazione.clear();
    RisFessurazione.clear();
    RisVerifiche.clear();
    RisultatiAnalisi.Clear();
  }

  REC_LAVORO lavoro_;
  RISULTATI_ANALISI risultati_;
};
