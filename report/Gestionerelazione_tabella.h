#pragma once
// One table of the calculation report: up to 32 columns with their widths
// and alignments, a header row and a units row that repeat at the top of
// every page, then body rows. A row is one text whose cells are separated
// by "#"; each cell is an RTF fragment (TestoRtf turns a "#" of a user's
// text into "\'23", so it never splits a cell). The table keeps only its
// layout; rows go to the report's writer as they are given.
//
// A definition or row that does not fit is refused with a message box and
// writes nothing; the caller goes on with the next row.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GeneratoreRelazione;

class TABLE {
 public:
  static constexpr int kMaxColonne = 32;

  // `stileTesto` 0: each kind of row in its table style; not 0: every row in
  // the body-text style.
  explicit TABLE(int stileTesto = 0) : stileTesto(stileTesto) {}

  // Defines n columns of equal width (170 mm / n, whole millimetres). Letters
  // per column: header and units rows "C", "J", "L", "R"; body rows the same
  // (default "L"); vertical "T", "C", "B" (default "T"). An absent string
  // keeps the letters stored; a given one is stored, then checked against n.
  void SetColonne(int n, std::optional<std::string_view> testata = std::nullopt,
                  std::optional<std::string_view> corpo = std::nullopt,
                  std::optional<std::string_view> verticale = std::nullopt);
  // Widths in millimetres of the first columns, in order (a -1 ends them
  // early, as the first is always taken). Widths beyond the columns are
  // ignored.
  void SetLarghezze(std::span<const int> mm);
  void SetLarghezze(std::initializer_list<int> mm) { SetLarghezze(std::span<const int>(mm.begin(), mm.size())); }

  void WriteTestata(GeneratoreRelazione& rel, std::string_view testo);
  void WriteUnita(GeneratoreRelazione& rel, std::string_view testo);
  void WriteRiga(GeneratoreRelazione& rel, std::string_view testo);
  // Ends the table's paragraph and forgets the columns; letters and row
  // settings stay.
  void EndTabella(GeneratoreRelazione& rel);
  // Forgets the columns.
  void Clear();

  int NumeroColonne() const { return nColonne; }

  // The control word of a column's letter, empty for another letter or a
  // column without one.
  std::string_view GetAllineamentoTestata(int colonna) const;
  std::string_view GetAllineamentoCorpo(int colonna) const;
  std::string_view GetAllineamentoVerticale(int colonna) const;
  std::string_view GetAllineamentoRiga() const;

  // -1 left, 0 centred, 1 right: where the whole row sits.
  int allRiga = 0;
  int stileTesto = 0;
  int rientro = 0;  // left indent of the rows, twips
  int margineSx = 57;  // text margins inside each cell, twips
  int margineDx = 57;

 private:
  enum class TipoRiga { Testata, Unita, Corpo };
  void WriteRigaTipo(GeneratoreRelazione& rel, TipoRiga tipo, std::string_view testo) const;

  std::vector<std::int32_t> larghezze;  // twips
  int nColonne = 0;
  std::string allTestata;
  std::string allCorpo = std::string(kMaxColonne, 'L');
  std::string allVerticale = std::string(kMaxColonne, 'T');
};
