#pragma once
// LibreOffice as an independent reader of report files: conversion of an RTF
// file to text or flat ODT, and a 96-dpi JPEG to put in a report (the
// word processor sizes a picture by the density its JPEG gives).

#include <cstdint>
#include <string>
#include <vector>

class TempFolder;

namespace libreoffice_prova {

// The message of a test skipped for want of LibreOffice.
inline constexpr const char* kMancaSoffice =
    "soffice not found: install libreoffice-writer-nogui libreoffice-math-nogui";

bool HaSoffice();

// Converts `rtf` with LibreOffice into `formato` ("fodt", "txt:Text
// (encoded):UTF8") in the folder of `tmp`, with a profile of its own there
// and a time limit; the converted file's content, empty on failure.
std::string Converti(const TempFolder& tmp, const std::string& rtf, const std::string& formato);
// The same for several files with one LibreOffice run (it takes seconds to
// start), in their order; all empty when the run fails.
std::vector<std::string> Converti(const TempFolder& tmp, const std::vector<std::string>& rtf,
                                  const std::string& formato);

// The text LibreOffice prints of each file, formulas as it draws them:
// converted to PDF with one run and read back with poppler's pdftotext; all
// empty when the conversion fails, one empty where its reading does.
std::vector<std::string> TestiStampati(const TempFolder& tmp, const std::vector<std::string>& rtf);

// A colour JPEG of that size as the report's figures are written: 96 dpi,
// the program's quality.
std::vector<std::uint8_t> Jpeg(int larghezza, int altezza);

// How many times `parte` stands in `testo`, overlaps included.
int Conta(const std::string& testo, const std::string& parte);

// How many formula objects a report file holds as written, and how many
// LibreOffice read as MathML in its flat ODT conversion.
int FormuleScritte(const std::string& rtf);
int FormuleLette(const std::string& fodt);

// Fails the test where LibreOffice's text of `file` holds a replacement
// character or a number that failed to compute (inf, nan).
void ControllaNumeriLetti(const std::string& testo, const std::string& file);

}  // namespace libreoffice_prova
