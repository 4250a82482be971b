#pragma once
// The five fixed theory recalls of the calculation report: anchors (the
// anchorage length), piles (bearing capacity), the water table (effective
// unit weight) and the global-stability methods of Fellenius and Bishop.
// Each is a fixed sequence of paragraphs and displayed formulas written into
// the report; the chapters around them write the headings.

#include <string_view>

class GeneratoreRelazione;

class RichiamiTeorici {
 public:
  // `relazione` is the report being written (not owned; null writes nothing).
  explicit RichiamiTeorici(GeneratoreRelazione* relazione = nullptr, bool inglese = false)
      : relazione_(relazione), inglese_(inglese) {}

  // The anchor recall in the report's language; `soggetto` 0 makes the
  // Italian text speak of walls in the sense of "Le paratie", 1 "I muri".
  void StampaTeoriaTiranti(int soggetto) const;
  // The pile recall; the English one also covers the finite-element pile
  // model and the pile reactions.
  void StampaTeoriaPali() const;
  // The following are Italian in both languages (Bishop but for one line).
  void StampaTeoriaFalda() const;
  void StampaTeoriaFellenius() const;
  void StampaTeoriaBishop() const;

 private:
  void Scrivi(std::string_view testo) const;
  void StampaFormulaFellenius() const;
  void StampaFormulaBishop() const;
  // 0 the anchor force, 1 the anchorage length.
  void StampaFormulaAncoraggio(int forma) const;
  void StampaFormulaAderenza() const;
  void StampaFormulaKs() const;
  void StampaFormulaCaduta() const;
  // (0, any) total capacity; (1, 0) compressed pile; (1, 1) pile in tension.
  void StampaFormulaPortanzaPalo(int progetto, int trazione) const;
  void StampaFormulaPortanzaPunta() const;
  void StampaFormulaPortanzaLaterale() const;
  void StampaFormulaCoulomb() const;
  void StampaFormulaReazioniPali() const;
  void StampaFormulaPesoEfficace() const;
  void StampaTeoriaTirantiInglese() const;
  void StampaTeoriaTirantiItaliano(int soggetto) const;
  void StampaTeoriaPaliInglese() const;
  void StampaTeoriaPaliItaliano() const;

  GeneratoreRelazione* relazione_;
  bool inglese_;
};
