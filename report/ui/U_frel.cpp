/*
 * Edits the report styles in a modal dialog that works directly on the global OpzioniFormato. The
 * constructor copies the styles to aperto_, fills in unset ones and builds the rows, whose names
 * carry the style index. Font buttons and colour swatches write their choice into the style at
 * once and then refresh the labels or swatches, while the radio rows are bound to the fields
 * themselves. Cancelling copies aperto_ back; any other result leaves the edits in place.
 */
#include "report/ui/U_frel.h"

#include <QEvent>
#include <QLabel>
#include <array>

#include "controls/Panelcolor.h"
#include "controls/Zu_runner.h"
#include "platform/Services.h"
#include "report/Gestionerelazione_stili.h"

namespace {

// Styles shown with a font button and label, in the order of the labels.
constexpr std::array<int, 9> kStiliConFont = {0, 1, 2, 15, 14, 16, 17, 18, 19};
// Styles whose background has a swatch: the three table rows and the borders.
constexpr std::array<int, 4> kStiliConSfondo = {16, 17, 18, 19};

// Joins prefix and style index, so style 16 gives "btFont16", "lbFont16" and "pnSfondo16". Rows
// are created and later looked up through this same function, so a prefix changed in one place
// must change in the others.
std::string Nome(const char* prefisso, int stile) { return prefisso + std::to_string(stile); }

const ItemTexts kAllineamenti = {{"Giustificato", "Sinistra", "Centrato", "Destra"}, {}};

}  // namespace

// aperto_ is copied in the initializer list, before the body fills in any defaults, so Cancel
// undoes those as well as the user's edits.
TfrmFRel::TfrmFRel(QWidget* owner)
    : TZUForm(owner, {.name = "frmFRel",
                      .caption = {"Formato relazione", {}},
                      .pages = {{"TsContenuti", {"Contenuti", {}}}, {"TsTabella", {"Tabella", {}}},
                                {"TsAltro", {"Altro", {}}}},
                      .groups = {{"GbTitolo", {"Titolo:", {}}, "TsContenuti", 0},
                                 {"GbParagrafo", {"Paragrafo:", {}}, "TsContenuti", 0},
                                 {"GbSottoparagrafo", {"Sottoparagrafo:", {}}, "TsContenuti", 0},
                                 {"GbSimbologia", {"Simbologia:", {}}, "TsContenuti", 1},
                                 {"GbCorpo", {"Corpo del testo:", {}}, "TsContenuti", 1},
                                 {"GbTestata", {"Testata:", {}}, "TsTabella", 0},
                                 {"GbUnita", {"Unità di misura:", {}}, "TsTabella", 0},
                                 {"GbCorpoTabella", {"Corpo del testo:", {}}, "TsTabella", 0},
                                 {"GbBordi", {"Colore bordi tabella", {}}, "TsTabella", 1},
                                 {"GbVerifiche", {"Verifiche non soddisfatte:", {}}, "TsAltro", 0}}}),
      aperto_(OpzioniFormato) {
  cOpzFormato& f = OpzioniFormato;
  // The title style stands for the whole set: if it is unset, all styles are replaced by the
  // defaults, even if others hold values.
  if (!f.stili[STILE_TITOLO_01].Impostato()) f.SetDefault(FontBaseStili());
  // A style read unset from the settings file gets the dialog's font.
  for (int stile : kStiliConFont)
    if (!f.stili[stile].Impostato()) f.stili[stile].font = LogFontDaDialogo(FontBaseStili());

  std::vector<FormRow> righe;
  const auto conFont = [&](int stile, const std::string& gruppo) {
    // The handler runs after the constructor has returned, so it captures the style index by
    // value; a reference would dangle.
    righe.push_back({.name = Nome("btFont", stile), .kind = kButtonRow, .label = {"Font ...", {}},
                     .handler = [this, stile] { FontButton(stile); }, .group = gruppo});
    righe.push_back({.name = Nome("lbFont", stile), .kind = kLabelRow, .group = gruppo});
  };
  const auto allineamento = [&](int stile, const std::string& gruppo) {
    // The row is given the address of the global style's own field, so there is no separate step
    // that copies the choice on OK, and undoing it rests on done().
    righe.push_back({.name = Nome("rgAllineamento", stile), .kind = kRadioRow, .label = {"Allineamento", {}},
                     .var = &f.stili[stile].allineamento, .items = kAllineamenti, .columns = 2,
                     .group = gruppo, .column = 1});
  };
  // Beside the font button, or alone in its group (the borders).
  const auto sfondo = [&](int stile, const std::string& gruppo, int colonna = 1) {
    righe.push_back({.name = Nome("lbSfondo", stile), .kind = kLabelRow, .label = {"Colore di sfondo", {}},
                     .group = gruppo, .column = colonna});
    // The swatch has no handler of its own: the form installs itself as event filter on it and
    // recognises the click in eventFilter by the object name.
    righe.push_back({.name = Nome("pnSfondo", stile), .kind = kCustomRow, .group = gruppo, .column = colonna,
                     .make = [this](QWidget* parent) {
                       auto* campione = new TPanelColor(parent);
                       campione->setMinimumSize(48, 20);
                       campione->installEventFilter(this);
                       return campione;
                     }});
  };
  conFont(0, "GbTitolo");
  allineamento(0, "GbTitolo");
  conFont(1, "GbParagrafo");
  allineamento(1, "GbParagrafo");
  conFont(2, "GbSottoparagrafo");
  allineamento(2, "GbSottoparagrafo");
  // Style 15 gets a font row but no alignment row, so its alignment cannot be changed from here.
  conFont(15, "GbSimbologia");
  conFont(14, "GbCorpo");
  allineamento(14, "GbCorpo");
  conFont(16, "GbTestata");
  sfondo(16, "GbTestata");
  conFont(17, "GbUnita");
  sfondo(17, "GbUnita");
  conFont(18, "GbCorpoTabella");
  sfondo(18, "GbCorpoTabella");
  sfondo(19, "GbBordi", 0);
  righe.push_back({.name = "rgFormatoColonne", .kind = kRadioRow, .label = {" Formato stampa per colonne ", {}},
                   .var = &f.formatoColonne, .items = {{"Tabulazioni", "Tabelle"}, {}}, .page = "TsTabella",
                   .column = 1});
  // Style 19 is split over two pages: its background colours the table borders in GbBordi, while
  // its font is the one for failed checks here.
  conFont(19, "GbVerifiche");
  // The controls must exist before the next two calls, which find them by name and silently skip a
  // missing one; called earlier, they would leave labels and swatches unfilled.
  Build(std::move(righe));
  DipingiCampioni();
  AggiornaEtichette();
}

// The styles are put back before the base class closes the dialog, so whoever continues after the
// modal run already sees the final set.
void TfrmFRel::done(int result) {
  if (ModalResultOf(result) == mrCancel) OpzioniFormato = aperto_;
  TZUForm::done(result);
}

void TfrmFRel::Esegui(QWidget* owner) {
  RunModalDialog([owner] { return new TfrmFRel(owner); });
}

// Builds the label from face name, style, effects and size. A face "Arial" of weight 700, italic
// and underlined, whose height converts to 12 points, reads "Arial - Grassetto corsivo -
// Sottolineato - 12".
std::string TfrmFRel::DescriviFont(const FORMATO_STILE& stile) {
  const LOGFONTA& f = stile.font;
  // Weights from 600 up count as bold, so semi-bold (600) is labelled "Grassetto" while medium
  // (500) is not.
  const bool grassetto = f.lfWeight >= 600;
  const bool corsivo = f.lfItalic != 0;
  std::string s = f.lfFaceName;
  s += grassetto && corsivo ? " - Grassetto corsivo" : grassetto ? " - Grassetto" : corsivo ? " - Corsivo" : " - Normale";
  if (f.lfUnderline) s += " - Sottolineato";
  if (f.lfStrikeOut) s += " - Barrato";
  return s + " - " + std::to_string(PuntiDaAltezza(f.lfHeight));
}

void TfrmFRel::AggiornaEtichette() {
  for (int stile : kStiliConFont)
    if (auto* l = Control<QLabel>(Nome("lbFont", stile)))
      l->setText(QString::fromStdString(DescriviFont(OpzioniFormato.stili[stile])));
}

// Repaints the four swatches from the global styles, so a change to one style needs no separate
// path.
void TfrmFRel::DipingiCampioni() {
  for (int stile : kStiliConSfondo)
    if (auto* p = Control<TPanelColor>(Nome("pnSfondo", stile)))
      p->SetColor(static_cast<TColor>(OpzioniFormato.stili[stile].coloreSfondo));
}

// A press of any mouse button on a swatch opens the colour choice for its style: "pnSfondo17"
// leads to ColoreSfondo(17). Returning true stops the press there; other events and other objects
// go on to the base class.
bool TfrmFRel::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress)
    for (int stile : kStiliConSfondo)
      if (oggetto->objectName() == QString::fromStdString(Nome("pnSfondo", stile))) {
        ColoreSfondo(stile);
        return true;
      }
  return TZUForm::eventFilter(oggetto, evento);
}

void TfrmFRel::FontButton(int stile) {
  FORMATO_STILE& s = OpzioniFormato.stili[stile];
  // The style keeps its text colour outside the LOGFONTA, which has no field for it, so the colour
  // is carried into the TFont here and stored back separately below.
  TFont iniziale;
  iniziale.name = s.font.lfFaceName;
  iniziale.height = s.font.lfHeight;
  iniziale.weight = s.font.lfWeight;
  iniziale.italic = s.font.lfItalic != 0;
  iniziale.underline = s.font.lfUnderline != 0;
  iniziale.strikeOut = s.font.lfStrikeOut != 0;
  iniziale.charSet = s.font.lfCharSet;
  iniziale.color = static_cast<TColor>(s.coloreTesto);
  // An empty result means no font was chosen: font and colour stay as they were, and refreshing
  // the labels then changes nothing.
  if (const std::optional<TFont> scelto = Platform().ChooseFont(iniziale)) {
    s.font = LogFontDaDialogo(*scelto);
    s.coloreTesto = static_cast<std::uint32_t>(scelto->color);
  }
  AggiornaEtichette();
}

void TfrmFRel::ColoreSfondo(int stile) {
  FORMATO_STILE& s = OpzioniFormato.stili[stile];
  // Without a choice the style keeps its colour and nothing is repainted.
  if (const std::optional<TColor> scelto = Platform().ChooseColor(static_cast<TColor>(s.coloreSfondo))) {
    s.coloreSfondo = static_cast<std::uint32_t>(*scelto);
    DipingiCampioni();
  }
}
