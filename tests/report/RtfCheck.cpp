/*
 * Reads an RTF byte string in two passes and gathers what is wrong with it in one result. The
 * first pass looks at raw bytes; the second splits the text into tokens and feeds them in order to
 * a checker that keeps group depth, the current table row and the current picture. Errors
 * accumulate instead of stopping at the first, so byte errors come before token errors whatever
 * their offsets. The checker holds a reference to the caller's result and adds errors, decoded
 * pictures and the row count directly to it. Its end-of-file checks make sense only after the last
 * token has been fed.
 */
#include "tests/report/RtfCheck.h"

#include <algorithm>
#include <array>
#include <set>

namespace rtf_check {

namespace {

// An allow list: a control word missing here is reported even if it is valid RTF, so a writer that
// starts using a new word needs it added. The views point at string literals, which outlive the
// static set.
const std::set<std::string_view>& ParoleNote() {
  static const std::set<std::string_view> parole = {
      // document, fonts, colours, styles, information
      "rtf", "ansi", "deff", "deflang", "fonttbl", "f", "froman", "fcharset", "fprq", "fdontcare", "colortbl",
      "red", "green", "blue", "stylesheet", "cs", "additive", "s", "lang", "sbasedon", "snext", "cf", "info",
      "author", "creatim", "yr", "mo", "dy", "hr", "min", "version", "edmins", "nofpages", "nofwords",
      "nofchars", "vern",
      // page and section
      "paperw", "paperh", "margl", "margr", "margt", "margb", "deftab", "widowctrl", "ftnbj", "aenddoc",
      "hyphhotz", "formshade", "fet", "sectd", "linex", "headery", "footery", "colsx", "endnhere", "pnseclvl",
      "pnucrm", "pnstart", "pnindent", "pnhang", "pntxta", "pntxtb", "pnucltr", "pndec", "pnlcltr", "pnlcrm",
      "header",
      // paragraphs and characters
      "pard", "plain", "par", "page", "line", "tab", "keep", "nowidctlpar", "qj", "ql", "qc", "qr", "fs", "b",
      "i", "ul", "strike", "sub", "super", "tqc", "tqr", "tql", "tx", "li", "ri", "brdrb", "brdrs", "brdrw",
      "brsp", "u",
      // fields and bookmarks
      "field", "fldinst", "fldrslt", "fldedit", "bkmkstart", "bkmkend",
      // tables
      "trowd", "trgaph", "trql", "trqc", "trqr", "trleft", "trhdr", "trbrdrt", "trbrdrl", "trbrdrb", "trbrdrr",
      "trbrdrh", "trbrdrv", "brdrcf", "trcbpat", "clvertalt", "clvertalc", "clvertalb", "clbrdrt", "clbrdrl",
      "clbrdrb", "clbrdrr", "clcbpat", "cltxlrtb", "clcbpatraw", "cellx", "intbl", "adjustright", "cell", "row",
      // pictures
      "pict", "picscalex", "picscaley", "piccropl", "piccropr", "piccropt", "piccropb", "picw", "pich",
      "jpegblip",
      // Office Math
      "mmath", "moMath", "mmathPict", "mf", "mfPr", "mctrlPr", "mtype", "mnum", "mden", "mr", "msSup", "me",
      "msup", "msSub", "msub", "msSubSup", "mrad", "mradPr", "mdegHide", "mdeg", "mscr", "msty", "mnary",
      "mnaryPr", "mlimLoc", "md", "mdPr", "mbegChr", "mendChr", "mfunc", "mfuncPr", "mfName", "msupHide",
      "msubHide", "mnor"};
  return parole;
}

bool IsLettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsCifra(char c) { return c >= '0' && c <= '9'; }

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; callers test the sign before
// using the value.
int Esadecimale(char c) {
  if (IsCifra(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Dove(std::size_t pos) { return " at byte " + std::to_string(pos); }

void ControllaByte(std::string_view rtf, std::vector<std::string>& errori) {
  static constexpr std::array<unsigned char, 5> kIndefiniti = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and fall into the control
    // character test below; the cast prevents that.
    const auto b = static_cast<unsigned char>(rtf[i]);
    if (std::find(kIndefiniti.begin(), kIndefiniti.end(), b) != kIndefiniti.end())
      errori.push_back("byte undefined in Windows-1252" + Dove(i));
    else if (b == '\n' && (i == 0 || rtf[i - 1] != '\r'))
      errori.push_back("line feed without carriage return" + Dove(i));
    else if (b == '\r' && (i + 1 == rtf.size() || rtf[i + 1] != '\n'))
      errori.push_back("carriage return without line feed" + Dove(i));
    else if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
      errori.push_back("control character " + std::to_string(b) + Dove(i));
  }
}

// Tracks rows and pictures through the token stream.
class Controllore {
 public:
  explicit Controllore(Esito& esito) : esito_(esito) {}

  void Apri() { ++profondita_; }
  int Profondita() const { return profondita_; }

  // The comparisons use the depth before it is lowered, since a group's recorded depth is the one
  // in force inside it. In "{\rtf1{\fonttbl{\f1 Symbol;}}}" the font table is recorded at depth 2,
  // so closing the font at depth 3 leaves it open and the next brace ends it.
  void Chiudi(std::size_t pos) {
    if (profondita_ == fonttbl_) fonttbl_ = 0;
    if (profondita_ == pict_) ChiudiImmagine(pos);
    if (--profondita_ < 0) Errore("group closed that was never opened", pos);
  }

  void Parola(const Token& t, const Token* dopo) {
    if (!ParoleNote().contains(t.testo)) Errore("unknown control word \\" + t.testo, t.posizione);
    if (t.testo == "fonttbl") fonttbl_ = profondita_;
    if (t.testo == "f" && t.parametro == 1 && fonttbl_ == 0) Errore("\\f1 outside the font table", t.posizione);
    if (t.testo == "pict") {
      pict_ = profondita_;
      esadecimale_.clear();
    }
    if (t.testo == "u" && !(dopo && ((dopo->tipo == TipoToken::Testo && dopo->testo.starts_with('?')) ||
                                     (dopo->tipo == TipoToken::Simbolo && dopo->testo == "'3f"))))
      Errore("\\u without its fallback", t.posizione);
    Tabella(t);
  }

  // Collects digits only at the picture group's own depth, so text in groups nested inside it is
  // left out. Line breaks that wrap the data are dropped, and the digits may arrive over several
  // text tokens.
  void Testo(const Token& t) {
    if (pict_ != 0 && profondita_ == pict_)
      for (char c : t.testo)
        if (c != '\r' && c != '\n') esadecimale_ += c;
  }

  void Fine(std::size_t pos) {
    if (profondita_ != 0) Errore("groups left open: " + std::to_string(profondita_), pos);
    if (inRiga_) Errore("table row without \\row", pos);
  }

 private:
  void Errore(std::string testo, std::size_t pos) { esito_.errori.push_back(testo + Dove(pos)); }

  void Tabella(const Token& t) {
    if (t.testo == "trowd") {
      // A repeated \trowd is accepted while no \cell has been met, and it restarts the \cellx
      // count; after a cell it means the previous row never reached its \row.
      if (inRiga_ && celle_ > 0) Errore("\\trowd inside a row", t.posizione);
      inRiga_ = true;
      cellx_ = 0;
      celle_ = 0;
    } else if (t.testo == "cellx") {
      ++cellx_;
    } else if (t.testo == "cell") {
      if (!inRiga_) Errore("\\cell outside a row", t.posizione);
      ++celle_;
    } else if (t.testo == "row") {
      if (!inRiga_) Errore("\\row without \\trowd", t.posizione);
      // Two \cellx and one \cell give "row with 1 cells and 2 \cellx". A row that defines no cell
      // is an error even though the counts agree at zero.
      if (celle_ != cellx_ || cellx_ == 0)
        Errore("row with " + std::to_string(celle_) + " cells and " + std::to_string(cellx_) + " \\cellx",
               t.posizione);
      inRiga_ = false;
      // Counts rows with errors as well.
      ++esito_.righeTabella;
    }
  }

  // Turns the collected digits into bytes, two at a time: "d8" gives 13 * 16 + 8 = 216. With an
  // odd count the last digit is ignored and the picture is still stored; a character that is not
  // hexadecimal drops the whole picture, so the result can hold fewer pictures than the file.
  void ChiudiImmagine(std::size_t pos) {
    pict_ = 0;
    if (esadecimale_.size() % 2 != 0) Errore("picture with an odd number of digits", pos);
    std::vector<std::uint8_t> byte;
    for (std::size_t i = 0; i + 1 < esadecimale_.size(); i += 2) {
      const int alto = Esadecimale(esadecimale_[i]);
      const int basso = Esadecimale(esadecimale_[i + 1]);
      if (alto < 0 || basso < 0) {
        Errore("picture data that is not hexadecimal", pos);
        return;
      }
      byte.push_back(static_cast<std::uint8_t>(alto * 16 + basso));
    }
    esito_.immagini.push_back(std::move(byte));
  }

  Esito& esito_;
  int profondita_ = 0;
  // Depth of the open font table group, 0 when outside one; `pict_` follows the same convention
  // for pictures.
  int fonttbl_ = 0;
  int pict_ = 0;
  std::string esadecimale_;
  bool inRiga_ = false;
  int cellx_ = 0;
  int celle_ = 0;
};

}  // namespace

// Splits without judging: each token keeps the offset of its first byte for the error messages.
// "\fs24 Ab" becomes the word "fs" with parameter 24, then the text "Ab".
std::vector<Token> Tokenizza(std::string_view rtf) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < rtf.size()) {
    const std::size_t inizio = i;
    const char c = rtf[i];
    if (c == '{' || c == '}') {
      tokens.push_back({c == '{' ? TipoToken::Apri : TipoToken::Chiudi, {}, {}, inizio});
      ++i;
    } else if (c == '\\' && i + 1 < rtf.size() && IsLettera(rtf[i + 1])) {
      std::size_t j = i + 1;
      while (j < rtf.size() && IsLettera(rtf[j])) ++j;
      Token t{TipoToken::Parola, std::string(rtf.substr(i + 1, j - i - 1)), {}, inizio};
      const std::size_t inizioNumero = j;
      if (j < rtf.size() && rtf[j] == '-') ++j;
      while (j < rtf.size() && IsCifra(rtf[j])) ++j;
      // A hyphen with no digit after it is not a parameter: the position goes back to just after
      // the letters, and the hyphen becomes part of the text that follows.
      if (j > inizioNumero && IsCifra(rtf[j - 1])) t.parametro = std::stol(std::string(rtf.substr(inizioNumero, j - inizioNumero)));
      else j = inizioNumero;
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      tokens.push_back(std::move(t));
      i = j;
    } else if (c == '\\') {
      // A control symbol; "\'hh" carries its two digits.
      const std::size_t lunghezza = i + 1 < rtf.size() && rtf[i + 1] == '\'' ? 3 : 1;
      tokens.push_back({TipoToken::Simbolo, std::string(rtf.substr(i + 1, lunghezza)), {}, inizio});
      // A backslash or \' cut short by the end of the file yields a shorter token and moves the
      // index past the end, which ends the loop. Controlla then reports the short symbol as
      // unknown.
      i += 1 + lunghezza;
    } else {
      std::size_t j = i;
      while (j < rtf.size() && rtf[j] != '{' && rtf[j] != '}' && rtf[j] != '\\') ++j;
      tokens.push_back({TipoToken::Testo, std::string(rtf.substr(i, j - i)), {}, inizio});
      i = j;
    }
  }
  return tokens;
}

std::string Esito::Elenco() const {
  std::string s;
  for (const std::string& e : errori) s += e + "\n";
  return s;
}

Esito Controlla(std::string_view rtf) {
  Esito esito;
  ControllaByte(rtf, esito.errori);
  if (!rtf.starts_with("{\\rtf1")) esito.errori.push_back("the file does not start with {\\rtf1");
  const std::vector<Token> tokens = Tokenizza(rtf);
  Controllore c(esito);
  bool fine = false;  // the outer group closed: the rest is not read
  static const std::set<std::string_view> kSimboli = {"\\", "{", "}", "*", "~", "-", "_", " "};
  for (std::size_t k = 0; k < tokens.size() && !fine; ++k) {
    const Token& t = tokens[k];
    switch (t.tipo) {
      case TipoToken::Apri: c.Apri(); break;
      case TipoToken::Chiudi:
        c.Chiudi(t.posizione);
        // Closing the outer group is right only on the last token. Even a line break after the
        // final brace is a text token and is reported here.
        if (c.Profondita() <= 0 && k + 1 < tokens.size()) {
          esito.errori.push_back("the document ends before the file" + Dove(t.posizione));
          fine = true;
        }
        break;
      case TipoToken::Parola: c.Parola(t, k + 1 < tokens.size() ? &tokens[k + 1] : nullptr); break;
      case TipoToken::Simbolo:
        // Three characters can only be \' with its two digits, so those are checked as
        // hexadecimal; other symbols must be in the list.
        if (t.testo.size() == 3 ? (Esadecimale(t.testo[1]) < 0 || Esadecimale(t.testo[2]) < 0)
                                : !kSimboli.contains(t.testo))
          esito.errori.push_back("unknown control symbol \\" + t.testo + Dove(t.posizione));
        break;
      case TipoToken::Testo: c.Testo(t); break;
    }
  }
  // Skipped when reading stopped early, because the state then describes only part of the file and
  // that error is already recorded.
  if (!fine) c.Fine(rtf.size());
  if (!fine && !rtf.empty() && rtf.back() != '}') esito.errori.push_back("the file does not end with the closing brace");
  return esito;
}

}  // namespace rtf_check
