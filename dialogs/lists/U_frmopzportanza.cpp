/*
 * Lays out the pile bearing-capacity options as rows bound straight to the global OpzioniPortanza.
 * There are no handlers: the one dependency between rows is the base share, which is open to
 * editing just while the Bustamante-Doix method is selected.
 */
#include "dialogs/lists/U_frmopzportanza.h"

#include "model/Opzioni.h"

TfrmOpzPortanza::TfrmOpzPortanza(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzPortanza",
                      .caption = {"Opzioni portanza"},
                      .help = 530,
                      .groups = {{"GbPunta", {" Portanza alla punta (Bustamante-Doix)  "}, "", 1}},
                      .italianOnly = true}) {
  OPZIONI_PORTANZA& o = OpzioniPortanza;
  // The base-share predicate reads the global record and not the local alias o, so it needs no
  // capture and sees the method as it stands when called.
  Build({
      {.name = "RgMetodo", .kind = kRadioRow, .label = {" Portanza "}, .var = &o.metodo,
       .items = {{"Terzaghi", "Meyerhof", "Hansen", "Vesic", "Berezantzev", "Berezantzev ridotto", "Bustamante-Doix"}}},
      {.name = "EdAliquota", .label = {"Portanza di punta come aliquota di quella laterale [%]"}, .var = &o.aliquotaPunta,
       .unit = UDIM, .enabled = [] { return OpzioniPortanza.metodo == PORTANZA_BUSTAMANTE_DOIX; }, .group = "GbPunta"},
      {.name = "RgEsecuzione", .kind = kRadioRow, .label = {" Modalità esecuitiva "}, .var = &o.modalitaEsecutiva,
       .items = {{"Trivellato", "Infisso"}}, .columns = 2, .column = 1},
      {.name = "RgTipo", .kind = kRadioRow, .label = {" Portanza "}, .var = &o.tipoPortanza,
       .items = {{"Laterale", "Punta", "Entrambe"}}, .initItem = PORTANZA_LATERALE, .columns = 3, .column = 1},
      {.name = "CbCorrezione", .kind = kCheckRow,
       .label = {"Correzione angolo di attrito in funzione del tipo di palo (infisso/trivellato)"},
       .var = &o.correzioneAttrito},
  });
}
