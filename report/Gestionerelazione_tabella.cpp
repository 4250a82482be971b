/*
 * Turns each row's text into one complete RTF table row and hands it to the report in a single
 * Scrivi call. SetColonne must come first, since it sets the column count and widths that
 * SetLarghezze then adjusts and WriteRigaTipo reads; the three public row methods differ only in
 * the row kind they pass on. EndTabella clears those columns, so the next table needs its own
 * SetColonne. Alignment letters are kept as given and become control words when a row is written.
 */
#include "report/Gestionerelazione_tabella.h"

#include <array>

#include "foundation/Zu_help.h"
#include "report/Gestionerelazione.h"

namespace {

// Borders of rows and cells: single lines 5 twips wide in colour 41, the
// background of the failed-check style.
constexpr int kSpessoreBordo = 5;
constexpr int kColoreBordo = 41;

// The numbers run in step with the style indices: colour is style + 22 and the "\s" number is
// style + 2, so style 16 has 38 and 18. The border colour 41 is 19 + 22. They must change
// together.
struct AspettoRiga {
  bool ripetuta;  // repeated at the top of every page
  int sfondo;     // colour index: the background of the row's style
  int numeroStile;
  int stile;
};

// Header, units and body rows, in the order of TABLE::TipoRiga.
constexpr std::array<AspettoRiga, 3> kAspetto = {{
    {true, 38, 18, STILE_TESTATA_TABELLA},
    {true, 39, 19, STILE_UNITA_TABELLA},
    {false, 40, 20, STILE_CORPO_TABELLA},
}};

// The view points into the stored string, so it holds only until those letters change. Calling
// substr on the string itself would return a view of a temporary.
std::string_view Lettera(const std::string& lettere, int colonna) {
  return colonna >= 0 && colonna < int(lettere.size()) ? std::string_view(lettere).substr(colonna, 1)
                                                      : std::string_view();
}

std::string_view ParolaOrizzontale(std::string_view lettera) {
  if (lettera == "C") return "\\qc";
  if (lettera == "J") return "\\qj";
  if (lettera == "L") return "\\ql";
  if (lettera == "R") return "\\qr";
  return {};
}

std::string_view ParolaVerticale(std::string_view lettera) {
  if (lettera == "T") return "\\clvertalt";
  if (lettera == "C") return "\\clvertalc";
  if (lettera == "B") return "\\clvertalb";
  return {};
}

std::string Bordo(std::string_view parola) {
  return FormatF("%s\\brdrs\\brdrw%d\\brdrcf%d", parola, kSpessoreBordo, kColoreBordo);
}

}  // namespace

void TABLE::SetColonne(int n, std::optional<std::string_view> testata, std::optional<std::string_view> corpo,
                       std::optional<std::string_view> verticale) {
  if (n < 1 || n > kMaxColonne) {
    MsgOk("Numero di colonne non valido!", "");
    return;
  }
  const std::array<std::pair<std::optional<std::string_view>, std::string*>, 3> lettere = {{
      {testata, &allTestata}, {corpo, &allCorpo}, {verticale, &allVerticale}}};
  static constexpr std::array<const char*, 3> kMessaggi = {"Allineamenti orizzontali testata non validi!",
                                                           "Allineamenti orizzontali non validi!",
                                                           "Allineamenti verticali non validi!"};
  for (std::size_t k = 0; k < lettere.size(); ++k) {
    const auto& [data, stored] = lettere[k];
    if (!data) continue;
    *stored = std::string(*data);
    if (int(data->size()) != n) {
      MsgOk(kMessaggi[k], "");
      return;
    }
  }
  // Reached only when the given strings all have n letters, so a refused call leaves the previous
  // columns and widths in force.
  nColonne = n;
  larghezze.assign(n, TwipsDaMm(LARGHEZZA_RIGA_MM / n));
}

void TABLE::SetLarghezze(std::span<const int> mm) {
  std::size_t i = 0;
  for (int m : mm) {
    // Columns past the end of the list keep their width: after SetColonne(3), which gives 56 mm
    // each, {40, 60} leaves 40, 60 and 56 mm.
    if (i == larghezze.size() || (i > 0 && m == -1)) break;
    larghezze[i++] = TwipsDaMm(m);
  }
}

void TABLE::WriteTestata(GeneratoreRelazione& rel, std::string_view testo) {
  WriteRigaTipo(rel, TipoRiga::Testata, testo);
}

void TABLE::WriteUnita(GeneratoreRelazione& rel, std::string_view testo) {
  WriteRigaTipo(rel, TipoRiga::Unita, testo);
}

void TABLE::WriteRiga(GeneratoreRelazione& rel, std::string_view testo) {
  WriteRigaTipo(rel, TipoRiga::Corpo, testo);
}

void TABLE::EndTabella(GeneratoreRelazione& rel) {
  rel.Scrivi("\\pard\\par ");
  Clear();
}

void TABLE::Clear() {
  larghezze.clear();
  nColonne = 0;
}

std::string_view TABLE::GetAllineamentoTestata(int colonna) const {
  return ParolaOrizzontale(Lettera(allTestata, colonna));
}

std::string_view TABLE::GetAllineamentoCorpo(int colonna) const {
  return ParolaOrizzontale(Lettera(allCorpo, colonna));
}

std::string_view TABLE::GetAllineamentoVerticale(int colonna) const {
  return ParolaVerticale(Lettera(allVerticale, colonna));
}

std::string_view TABLE::GetAllineamentoRiga() const {
  switch (allRiga) {
    case -1: return "\\trql";
    case 0: return "\\trqc";
    case 1: return "\\trqr";
    default: return {};
  }
}

void TABLE::WriteRigaTipo(GeneratoreRelazione& rel, TipoRiga tipo, std::string_view testo) const {
  const std::vector<std::string> celle = SplitString(std::string(testo), "#", 1);
  // The loops below index `celle` and `larghezze` up to nColonne, so the counts must agree: with
  // three columns "a#b" is refused.
  if (int(celle.size()) != nColonne) {
    MsgOk("Numero dati diverso dal numero di colonne!", "");
    return;
  }
  const AspettoRiga& a = kAspetto[static_cast<int>(tipo)];
  std::string s = FormatF("\\trowd\\trgaph0%s\\trleft%d", GetAllineamentoRiga(), rientro);
  if (a.ripetuta) s += "\\trhdr";
  for (const char* lato : {"\\trbrdrt", "\\trbrdrl", "\\trbrdrb", "\\trbrdrr", "\\trbrdrh", "\\trbrdrv"})
    s += Bordo(lato);
  s += FormatF("\\trcbpat%d", a.sfondo);
  std::int32_t bordoDestro = 0;
  for (int i = 0; i < nColonne; ++i) {
    // "\cellx" takes the cell's right edge, not its width: widths of 1000, 2000 and 1500 twips
    // give 1000, 3000 and 4500. It also closes the cell's definition, so the alignment, border and
    // shading words must come before it.
    bordoDestro += larghezze[i];
    s += GetAllineamentoVerticale(i);
    for (const char* lato : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"}) s += Bordo(lato);
    s += FormatF("\\clcbpat%d\\cltxlrtb\\clcbpatraw%d\\cellx%d", a.sfondo, a.sfondo, bordoDestro);
  }
  const int stile = stileTesto != 0 ? STILE_CORPO_TESTO : a.stile;
  s += FormatF("\\pard\\li%d\\ri%d\\intbl\\adjustright{\\s%d%s", margineSx, margineDx, a.numeroStile,
               rel.Prefisso(stile));
  for (int i = 0; i < nColonne; ++i) {
    // The units row shares the header's letters. "\pard" is written once per row, so a column with
    // no alignment word keeps that of the cell before it.
    const std::string_view parola = tipo == TipoRiga::Corpo ? GetAllineamentoCorpo(i) : GetAllineamentoTestata(i);
    s += FormatF("%s %s\\cell", parola, celle[i]);
  }
  s += "}\\row";
  rel.Scrivi(s);
}
