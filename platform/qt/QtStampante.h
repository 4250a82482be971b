#pragma once
// The program's printer and what it answers about its page, in the terms the
// drawings ask it (GetDeviceCaps): the printable area in whole millimetres
// (HORZSIZE, VERTSIZE) and in pixels, the whole sheet in pixels
// (PHYSICALWIDTH, PHYSICALHEIGHT) and the resolution (LOGPIXELSX, LOGPIXELSY).
// The preview sizes its sheet from these and the printing canvas answers the
// same, so what the preview shows is what prints.
//
// A printer is QPrinter(HighResolution). With no printer installed Qt gives
// a PDF printer at 1200 dpi; printing to a file writes a PDF.

#include "platform/Tcanvas.h"

class QPrinter;

// The device capabilities of the printer's current page layout: widthMm and
// heightMm the printable area rounded to whole mm, widthPx and heightPx the
// printable area in pixels, physicalWidth and physicalHeight the sheet in
// pixels, dpiX and dpiY the resolution; numColors 2 for a greyscale printer.
TDeviceCaps PrinterCaps(const QPrinter& printer);

// The current printer of the process, made at first use; the print preview
// and the printer setup work on it.
QPrinter& StampanteCorrente();
