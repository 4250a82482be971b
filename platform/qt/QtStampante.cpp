/*
 * Turns a QPrinter's page layout into a TDeviceCaps and holds the process-wide printer. The
 * capabilities are a snapshot: after a change of layout, resolution or colour mode they must be
 * read again.
 */
#include "platform/qt/QtStampante.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

TDeviceCaps PrinterCaps(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const int dpi = printer.resolution();
  const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
  const QRect area = layout.paintRectPixels(dpi);
  const QRect sheet = layout.fullRectPixels(dpi);
  TDeviceCaps caps;
  caps.widthMm = int(std::lround(mm.width()));
  caps.heightMm = int(std::lround(mm.height()));
  caps.widthPx = area.width();
  caps.heightPx = area.height();
  caps.physicalWidth = sheet.width();
  caps.physicalHeight = sheet.height();
  caps.dpiX = dpi;
  caps.dpiY = dpi;
  caps.numColors = printer.colorMode() == QPrinter::GrayScale ? 2 : -1;
  return caps;
}

QPrinter& StampanteCorrente() {
  // Built on the first call, which must come after the QApplication exists.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}
