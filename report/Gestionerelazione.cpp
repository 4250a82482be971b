/*
 * Turns RTF fragments handed in by callers into one report on disk, together with its attached
 * files. Fragments are encoded into a buffer, which goes to a FileAtomico in blocks; closing first
 * prepares all the files and then puts them in place. The style prefixes are built before the
 * document head because the stylesheet, headings and index insert the same strings. Headings are
 * also kept in two parallel lists, from which the index is made. Some groups are opened by one
 * call and closed by another, so the order of calls decides whether the braces balance.
 */
#include "report/Gestionerelazione.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "foundation/CartellaAperta.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "report/TestoRtf.h"

namespace {

// Bytes gathered before they go to the file.
constexpr std::size_t kBlocco = 1 << 16;
// Bytes of a picture per hexadecimal line.
constexpr std::size_t kBytePerRiga = 64;

// Indexed by style, so the order must follow the STILE_ constants. The same strings go into the
// stylesheet and into the TOC field of WriteIndice, where the reader matches styles by name: a
// name spelled differently in the two places would drop its headings from the index.
constexpr std::array<const char*, NUMERO_STILI> kNomiStili = {
    "Titolo 01", "Titolo 02", "Titolo 03", "Titolo 04", "Titolo 05", "Titolo 06", "Titolo 07",
    "Titolo 08", "Titolo 09", "Titolo 10", "Titolo 11", "Titolo 12", "Titolo 13", "Stile NO",
    "Corpo del testo", "Simbologia", "Testata tabella", "Unità di misura tabella", "Corpo tabella",
    "Verifiche non soddisfatte"};

// Stylesheet entries are numbered from 2: font 1 and colour 1 are fixed.
int NumeroStile(int stile) { return stile + 2; }
// The stylesheet number of the style after this one, for \snext: index 0 is style 2 and names 3.
// The cap at 20 makes index 18 (number 20) follow itself and sends index 19 (number 21) back to
// 20.
int StileSuccessivo(int stile) { return std::min(stile + 3, 20); }

// The font size in half points. A height read from the settings file may be
// any int32: one past what a font dialog takes is written at that end, so no
// reader is asked for a character taller than a page.
int MezziPunti(std::int32_t altezza) {
  return 2 * PuntiDaAltezza(std::clamp(altezza, -kAltezzaFontMassima, kAltezzaFontMassima));
}

// The empty word for an unknown value adds nothing to a style prefix, and BeginParagrafo takes it
// as the sign to open no group.
const char* ParolaAllineamento(int allineamento) {
  static constexpr std::array<const char*, 4> kParole = {"\\qj", "\\ql", "\\qc", "\\qr"};
  return allineamento >= 0 && allineamento < 4 ? kParole[allineamento] : "";
}

// With an empty word GruppoTab writes \tx alone, which RTF reads as a plain left stop.
const char* ParolaTab(int tipo) {
  static constexpr std::array<const char*, 3> kParole = {"\\tql", "\\tqc", "\\tqr"};
  return tipo >= 0 && tipo < 3 ? kParole[tipo] : "";
}

int TipoDaLettera(char lettera) {
  switch (lettera) {
    case 'L': return 0;
    case 'C': return 1;
    case 'R': return 2;
    default: return -1;
  }
}

// "{" then one stop per kind and position, then the space that ends the words.
std::string GruppoTab(std::span<const int> tipi, std::initializer_list<int> posizioni) {
  // The brace opened here is left open for the caller: EndTab closes it, or WriteIndice with the
  // same text. One stop of kind 2 at 170 mm gives "{\tqr\tx9639 ".
  std::string s = "{";
  std::size_t k = 0;
  for (int p : posizioni) {
    // The kinds are checked first, so tipi[k++] below stays in range when there are more positions
    // than kinds.
    if (k == tipi.size() || (k > 0 && p == -1)) break;
    s += FormatF("%s\\tx%d", ParolaTab(tipi[k++]), TwipsDaMm(p));
  }
  s += ' ';
  return s;
}

// One colour table entry; the semicolon is part of it, as readers count entries by their
// semicolons.
std::string Colore(std::uint32_t c) {
  const TColor t = static_cast<TColor>(c);
  return FormatF("\\red%d\\green%d\\blue%d;", GetRValue(t), GetGValue(t), GetBValue(t));
}

// Page measures are in twips: 11906 less two margins of 1134 leaves 9638, the 170 mm of
// LARGHEZZA_RIGA_MM. The text ends inside the group of level 9, which WriteHeader closes with its
// next write, so nothing may be written between the two.
const char* kImpaginazione =
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708\\widowctrl\\ftnbj"
    "\\aenddoc\\hyphhotz283\\formshade \\fet0\\sectd \\linex0\\headery709\\footery709\\colsx709\\endnhere "
    "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl2\n"
    "\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720"
    "\\pnhang{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}"
    "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\n"
    "\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1"
    "\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720"
    "\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang\n";

}  // namespace

std::int32_t TwipsDaMm(int mm) { return RoundToInt(mm, TWIPS_PER_MM); }

GeneratoreRelazione::GeneratoreRelazione() = default;

GeneratoreRelazione::GeneratoreRelazione(bool& ok, const std::string& percorso, std::string_view sigla,
                                         bool inglese, bool esportazione, std::string_view titolo)
    : inglese_(inglese), nonStampabile_(esportazione ? kNonDefinito : kNumeroNonCalcolabile) {
  // The folder handle is opened before the file because the file is created through it, and
  // attached files later share it.
  ok = true;
  const std::filesystem::path p(percorso);
  cartella_ = std::make_shared<const CartellaAperta>(p.parent_path().string());
  file_ = std::make_unique<FileAtomico>(cartella_, p.filename().string(), percorso);
  if (!file_->Ok()) {
    const std::string sorte = cartella_->Sorte();
    MsgOk(InLingua("Impossibile creare il file ", "Cannot create the file ") + percorso + "\n" +
              MotivoSistema(file_->Codice()) + (sorte.empty() ? "" : "\n" + sorte),
          "");
    // Dropping the file is what turns later Scrivi and Chiudi calls into no-ops; it comes after
    // the message, which still needs its error code.
    file_.reset();
    ok = false;
    return;
  }
  // WriteHeader copies the prefixes into the stylesheet, so they must exist by then.
  BuildStili();
  WriteHeader(sigla, esportazione, titolo);
}

// Defined here and not in the header, where FileAtomico is only declared: unique_ptr needs the
// complete type to delete it.
GeneratoreRelazione::~GeneratoreRelazione() = default;

// An index outside the range gives the nearest style, so -1 reads style 0 and 25 reads style 19.
const std::string& GeneratoreRelazione::Prefisso(int stile) const {
  return prefissi_[std::clamp(stile, 0, NUMERO_STILI - 1)];
}

// The buffer is flushed after the fragment is added, so it can exceed kBlocco by the length of the
// last fragment. Without a file the fragment is dropped.
void GeneratoreRelazione::Scrivi(std::string_view frammento) {
  if (!file_) return;
  CodificaRtf(frammento, uscita_);
  if (uscita_.size() >= kBlocco) Svuota();
}

// Uses file_ unchecked: both callers test it first. The result of the write is not looked at here,
// since a failure stays with the file and comes out when Chiudi prepares it.
void GeneratoreRelazione::Svuota() {
  file_->Scrivi({reinterpret_cast<const std::uint8_t*>(uscita_.data()), uscita_.size()});
  uscita_.clear();
}

void GeneratoreRelazione::Allega(std::string path, std::string testo) {
  allegati_.emplace_back(std::move(path), std::move(testo));
}

// The reason later opens the error list in Prepara, which is enough to keep every file of the
// report from going in place.
void GeneratoreRelazione::AllegatoImpossibile(std::string motivo) { allegatiImpossibili_.push_back(std::move(motivo)); }

namespace {

// Tells the user that the report was not put in place: each failure, then
// what stays as it was. A document that failed itself says so in its own
// failure; `sostituiti` are the attached files a failed rename left new.
void AvvisaNonSostituita(const std::vector<std::string>& errori, bool documentoFallito, bool conAllegati,
                         const std::vector<std::string>& sostituiti, const CartellaAperta& cartella) {
  std::string testo = InLingua("Errore di scrittura della relazione.", "The report could not be written.");
  for (const std::string& e : errori) testo += "\n" + e;
  // The caller says through documentoFallito whether one of the errors above is already the
  // document's, so its fate is not told twice.
  if (!documentoFallito) testo += InLingua("\nLa relazione non è stata sostituita.", "\nThe report was not replaced.");
  if (conAllegati && sostituiti.empty())
    testo += InLingua("\nNessuno dei file che la accompagnano è stato sostituito.",
                      "\nNone of the files that go with it was replaced.");
  if (!sostituiti.empty()) {
    testo += InLingua("\nSono stati sostituiti questi file che la accompagnano:",
                      "\nThese files that go with it were replaced:");
    for (const std::string& s : sostituiti) testo += "\n" + s;
  }
  if (const std::string sorte = cartella.Sorte(); !sorte.empty()) testo += "\n" + sorte;
  MsgOk(testo, "");
}

// The files went in place whole, but the folder is no longer where they
// were asked for: said, with where they are now.
bool AvvisaSeSpostata(const CartellaAperta& cartella) {
  // An empty answer means the folder is still where it was asked for. True makes Chiudi return
  // false although every rename succeeded.
  const std::string sorte = cartella.Sorte();
  if (sorte.empty()) return false;
  MsgOk(sorte + InLingua("\nLa relazione e i file che la accompagnano vi sono stati scritti per intero.",
                        "\nThe report and the files that go with it were written there whole."),
        "");
  return true;
}

// The path's folder, spelled as a comparison of folders wants it.
std::filesystem::path CartellaNormale(const std::string& path) {
  // Works on the text alone, without touching the disk: "a/../b/t.txt" gives "b". A folder reached
  // through a link therefore compares as different from its real path.
  return std::filesystem::path(path).parent_path().lexically_normal();
}

}  // namespace

bool GeneratoreRelazione::Chiudi() {
  if (!file_) return false;
  // The tail of the buffer must reach the file before Prepara flushes it to disk, or the report
  // would lack its last bytes.
  Svuota();
  // Attachments that could not be made count too, so the message speaks of accompanying files even
  // when only a reason was recorded.
  const bool conAllegati = !allegati_.empty() || !allegatiImpossibili_.empty();
  std::vector<Allegato> allegati;
  const std::vector<std::string> errori = Prepara(allegati);
  // No rename is tried unless the error list is empty. That is why the failure message on the next
  // line passes an empty list of replaced files.
  bool fatto = errori.empty() && Sostituisci(allegati, conAllegati);
  if (!errori.empty()) AvvisaNonSostituita(errori, !file_->Ok(), conAllegati, {}, *cartella_);
  if (fatto && AvvisaSeSpostata(*cartella_)) fatto = false;
  // From here the object is as if it had no file: a second Chiudi returns false and further
  // fragments are dropped.
  allegati_.clear();
  allegatiImpossibili_.clear();
  file_.reset();
  return fatto;
}

std::vector<std::string> GeneratoreRelazione::Prepara(std::vector<Allegato>& allegati) {
  // With the document failed nothing goes in place: the attached files are not made.
  if (!file_->Prepara()) return {file_->Errore()};
  // Starting from the recorded reasons makes the list non-empty even if every file below is
  // written well.
  std::vector<std::string> errori = allegatiImpossibili_;
  for (const auto& [path, testo] : allegati_) {
    // In the document's folder, through its handle: never by the path again.
    const std::filesystem::path p(path);
    // An attachment in another folder opens its own file by path; it cannot use the document's
    // handle, which reaches one folder only.
    auto a = CartellaNormale(path) == std::filesystem::path(cartella_->Percorso()).lexically_normal()
                 ? std::make_unique<FileAtomico>(cartella_, p.filename().string(), path)
                 : std::make_unique<FileAtomico>(path);
    // A failed attachment does not stop the loop, so the user gets every reason in one message.
    if (a->Scrivi({reinterpret_cast<const std::uint8_t*>(testo.data()), testo.size()}) && a->Prepara())
      allegati.push_back({path, std::move(a)});
    else
      errori.push_back(a->Errore());
  }
  return errori;
}

// Stops at the first rename that fails, since going on would put the new document beside an old
// attachment. With three attachments and the second failing, the message lists the first as
// replaced, and the third and the document are left alone.
bool GeneratoreRelazione::Sostituisci(std::vector<Allegato>& allegati, bool conAllegati) {
  std::vector<std::string> sostituiti;
  for (Allegato& a : allegati) {
    if (!a.file->Concludi()) {
      AvvisaNonSostituita({a.file->Errore()}, false, conAllegati, sostituiti, *cartella_);
      return false;
    }
    sostituiti.push_back(a.path);
  }
  if (file_->Concludi()) return true;
  AvvisaNonSostituita({file_->Errore()}, false, conAllegati, sostituiti, *cartella_);
  return false;
}

void GeneratoreRelazione::BuildStili() {
  for (int i = 0; i < NUMERO_STILI; ++i) {
    const FORMATO_STILE& s = OpzioniFormato.stili[i];
    // Font and colour share one number because both tables put a single fixed entry before the
    // styles: style 0 uses \f2 and \cf2. The prefix ends in a control word with no space, so
    // whoever inserts it must follow it with a space, a brace or another control word.
    std::string p = FormatF("\\f%d\\cf%d", NumeroStile(i), NumeroStile(i));
    if (i < STILE_UNITA_TABELLA) p += ParolaAllineamento(s.allineamento);
    p += FormatF("\\fs%d", MezziPunti(s.font.lfHeight));
    // Windows weights run from 0 to 1000 with 700 as bold; from 600, semibold, RTF can only say
    // \b.
    if (s.font.lfWeight >= 600) p += "\\b";
    if (s.font.lfItalic) p += "\\i";
    if (s.font.lfUnderline) p += "\\ul";
    if (s.font.lfStrikeOut) p += "\\strike";
    prefissi_[i] = std::move(p);
  }
}

void GeneratoreRelazione::WriteHeader(std::string_view sigla, bool esportazione, std::string_view titolo) {
  // A given title wins, then the English text, then the export one: an English export without a
  // title is headed "Calculation report".
  std::string_view intestazione = titolo;
  if (intestazione.empty())
    intestazione = inglese_ ? "Calculation report" : esportazione ? "Esportazione dati" : "Relazione di calcolo";
  // This brace encloses the whole document and stays open after WriteHeader; the owner's closing
  // text ends it. Fonts, colours and stylesheet must follow in this order, as RTF lays down and as
  // the styles refer to the first two.
  Scrivi("{\\rtf1\\ansi\\deff5\\deflang1040");
  WriteFontTable();
  WriteColorTable();
  Scrivi("{\\stylesheet{\\*\\cs10 \\additive Default Paragraph Font;}");
  for (int i = 0; i < NUMERO_STILI; ++i)
    ScriviF("{\\s%d %s\\lang1040 \\sbasedon0\\snext%d %s;}", NumeroStile(i), prefissi_[i], StileSuccessivo(i),
            kNomiStili[i]);
  Scrivi("}\n");
  Scrivi("{\\info{\\author Velmo}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}{\\version1}{\\edmins1}"
         "{\\nofpages0}{\\nofwords0}{\\nofchars0}{\\vern49213}}\n");
  Scrivi(kImpaginazione);
  // The leading groups and the extra brace finish the level 9 group left open by kImpaginazione;
  // only then does body text begin.
  ScriviF("{\\pntxtb (}{\\pntxta )}}\\pard\\plain%s\n", prefissi_[STILE_CORPO_TESTO]);
  Scrivi("{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\n");
  ScriviF("\\tqc\\tx4819\\tqr\\tx10348 %s\\ \n", prefissi_[STILE_CORPO_TESTO]);
  // Both values are plain text and pass through TestoRtf, so a brace or backslash in them cannot
  // break the group. The tabs move to the centred and right stops set just above.
  ScriviF("Velmo s.r.l. * %s\t%s\t", TestoRtf(sigla), TestoRtf(intestazione));
  Scrivi("{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\n");
}

void GeneratoreRelazione::WriteFontTable() {
  // Font 1 keeps its number for the styles' numbering; nothing uses it:
  // Greek letters are written as Unicode. Every style font is declared
  // Windows-1252, whatever charset its description holds, so readers decode
  // accented letters as such.
  Scrivi("{\\fonttbl{\\f1\\froman\\fcharset2\\fprq2 Symbol;}");
  for (int i = 0; i < NUMERO_STILI; ++i) {
    const LOGFONTA& f = OpzioniFormato.stili[i].font;
    // The face name comes from the settings and is escaped, as a brace in it would end the table
    // early.
    ScriviF("{\\f%d\\fdontcare\\fcharset0\\fprq%d %s;}", NumeroStile(i), int(f.lfPitchAndFamily),
            TestoRtf(f.lfFaceName));
  }
  Scrivi("}");
}

void GeneratoreRelazione::WriteColorTable() {
  // The lone semicolon after \colortbl makes entry 0 the automatic colour and black entry 1. Text
  // colours follow from 2, which is what \cf in the prefixes counts on; with twenty styles the
  // backgrounds start at 22, so they must stay after the text colours.
  std::string s = "{\\colortbl;\\red0\\green0\\blue0;";
  for (const FORMATO_STILE& st : OpzioniFormato.stili) s += Colore(st.coloreTesto);
  for (const FORMATO_STILE& st : OpzioniFormato.stili) s += Colore(st.coloreSfondo);
  s += '}';
  Scrivi(s);
}

void GeneratoreRelazione::WriteTitolo(std::string_view titolo, int livello, int nuovaPagina) {
  const int l = std::clamp(livello, -1, STILE_TITOLO_13);
  livelli_.push_back(l);
  // Counted after the push, so bookmarks run _Toc1, _Toc2 and so on. WriteIndice rebuilds the same
  // numbers from positions in titoli_, so each heading must add one entry to both lists.
  const int n = static_cast<int>(livelli_.size());
  Scrivi(l == 0 && nuovaPagina != 0 ? "\\page " : "\\par ");
  const std::string stile =
      l == -1 ? "\\s15" + prefissi_[STILE_NO] : FormatF("\\s%d%s", NumeroStile(l), prefissi_[l]);
  // The title is inserted as a fragment, not escaped, and the same string is kept for the index
  // line.
  ScriviF("{%s {\\*\\bkmkstart _Toc%d}%s%s{\\*\\bkmkend _Toc%d}\\par }\\par ", stile, n, titolo, "", n);
  titoli_.emplace_back(titolo);
}

void GeneratoreRelazione::WriteIndice() {
  // Starting at 0 ignores the -1 headings and keeps the range valid when there are no others. A
  // deepest level of 2 gives "1-3" and the pairs "Titolo 01;1;Titolo 02;2;Titolo 03;3;".
  int massimo = 0;
  for (int l : livelli_) massimo = std::max(massimo, l);
  Scrivi("\\page ");
  ScriviF("{%s %s\\par}\\par ", prefissi_[STILE_TITOLO_01], inglese_ ? "Index" : "Indice");
  Scrivi("{\\field\\fldedit");
  // The four backslashes leave two in the file, which RTF reads as one literal backslash: the
  // field switch \o.
  ScriviF("{\\*\\fldinst { TOC \\\\o \"1-%d\" \\\\t \"", massimo + 1);
  for (int k = 1; k <= massimo + 1; ++k) ScriviF("%s;%d;", kNomiStili[k - 1], k);
  Scrivi("\"}}");
  // The field result, shown until the reader updates the field. Its lines end in a tab to the
  // right stop at 170 mm, where the page number goes.
  Scrivi("{\\fldrslt ");
  BeginTab(2, {LARGHEZZA_RIGA_MM});
  for (std::size_t j = 0; j < titoli_.size(); ++j) {
    const int n = static_cast<int>(j + 1);
    ScriviF("{\\field\\fldedit{\\s14%s{\\*\\fldinst { HYPERLINK \\\\l \"_Toc%d\" }}{\\fldrslt %s\\tab "
            "{\\field {\\*\\fldinst { PAGEREF _Toc%d \\\\h }}}}}}\\par ",
            prefissi_[STILE_CORPO_TESTO], n, titoli_[j], n);
  }
  // Closes the tab group, then the field result, then the field, in the reverse order of their
  // opening.
  Scrivi("\\par }\\par ");
  Scrivi("}");
  Scrivi("}");
}

// The brace is closed by EndParagrafo, which must not be called when an alignment outside 0 to 3
// opened none. The group starts with bare \keep, so the text that follows needs a leading space or
// control word.
void GeneratoreRelazione::BeginParagrafo(int allineamento) {
  const std::string_view parola = ParolaAllineamento(allineamento);
  if (!parola.empty()) ScriviF("{%s\\par\\keep", parola);
}

void GeneratoreRelazione::EndParagrafo() { Scrivi("\\par}"); }

void GeneratoreRelazione::BeginTab(int tipo, std::initializer_list<int> posizioni) {
  const std::vector<int> tipi(posizioni.size(), tipo);
  Scrivi(GruppoTab(tipi, posizioni));
}

// "LR" with 50 and 170 gives "{\tql\tx2835\tqr\tx9639 ". With no letters no group is opened, so
// EndTab must be skipped as well.
void GeneratoreRelazione::BeginTabMiste(std::string_view lettere, std::initializer_list<int> posizioni) {
  if (lettere.empty()) return;
  std::vector<int> tipi;
  for (char c : lettere) tipi.push_back(TipoDaLettera(c));
  Scrivi(GruppoTab(tipi, posizioni));
}

// The first \par is inside the group because a paragraph takes the tab stops in force at its end;
// the second leaves an empty line.
void GeneratoreRelazione::EndTab() { Scrivi("\\par }\\par "); }

void GeneratoreRelazione::WriteGrassetto(std::string_view testo) { ScriviF("{\\b %s}", testo); }

std::string GeneratoreRelazione::MakeImmagine(std::span<const std::uint8_t> jpeg, int larghezzaMm,
                                              int larghezzaPx, int altezzaPx) {
  if (jpeg.empty() || larghezzaPx <= 0 || altezzaPx <= 0) return {};
  // 57 twips per millimetre and 15 per pixel, as the picture was always sized.
  const int scala = static_cast<int>((57.0 * larghezzaMm) / (larghezzaPx * 15.0) * 100.0);
  std::string s = FormatF("{\\pict\\picscalex%d\\picscaley%d\\piccropl0\\piccropr0\\piccropt0\\piccropb0"
                          "\\picw%d\\pich%d\\jpegblip\n",
                          scala, scala, larghezzaPx, altezzaPx);
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Two digits per byte, one newline per full line, and two more for a short last line and the
  // brace: 130 bytes need 260 + 2 + 2, exactly what is appended.
  s.reserve(s.size() + jpeg.size() * 2 + jpeg.size() / kBytePerRiga + 2);
  for (std::size_t i = 0; i < jpeg.size(); ++i) {
    s += kHex[jpeg[i] >> 4];
    s += kHex[jpeg[i] & 0xF];
    // One test covers both cases, so a picture of exactly 128 bytes ends with a single newline.
    if ((i + 1) % kBytePerRiga == 0 || i + 1 == jpeg.size()) s += '\n';
  }
  s += '}';
  return s;
}
