/*
 * Shows the wait cursor and stands a forwarding layer in front of the platform services while the
 * guard lives. Requests that wait on the user or hand over to another program go through Libera(),
 * which restores the cursor before passing them on to the services found at construction. The
 * constructor installs the layer and the destructor takes it out again, so nested guards must end
 * in reverse order of creation.
 */
#include "report/ui/CursoreAttesa.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/Services.h"

// The services in force, each request preceded by the cursor's release.
class CursoreAttesa::Servizi : public PlatformServices {
 public:
  Servizi(CursoreAttesa& guardia, PlatformServices& sotto) : guardia_(guardia), sotto_(sotto) {}

  int MessageBox(const std::string& text, int flags, const std::string& caption) override {
    return Libera().MessageBox(text, flags, caption);
  }
  int RunModal(QDialog& dialog) override { return Libera().RunModal(dialog); }
  bool OpenDocument(const std::string& target) override { return Libera().OpenDocument(target); }
  int StartProgram(const std::string& program, const std::string& argument) override {
    return Libera().StartProgram(program, argument);
  }
  void ShowHelp(const std::string& file, int context) override { Libera().ShowHelp(file, context); }
  std::optional<std::string> OpenFileName(const FileDialogRequest& request) override {
    return Libera().OpenFileName(request);
  }
  std::optional<std::string> SaveFileName(const FileDialogRequest& request) override {
    return Libera().SaveFileName(request);
  }
  std::optional<TColor> ChooseColor(TColor initial) override { return Libera().ChooseColor(initial); }
  std::optional<TFont> ChooseFont(const TFont& initial) override { return Libera().ChooseFont(initial); }
  std::optional<PrintChoice> PrintDialog(QPrinter& printer, const PrintRequest& request) override {
    return Libera().PrintDialog(printer, request);
  }
  bool PrinterSetup(QPrinter& printer) override { return Libera().PrinterSetup(printer); }
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override {
    return Libera().InputQuery(caption, prompt, value);
  }
  // Clipboard writes ask the user nothing, so they skip Libera() and leave the wait cursor
  // showing.
  bool SetClipboardText(const std::string& text) override { return sotto_.SetClipboardText(text); }
  bool SetClipboardImage(const TRgbPixels& image) override { return sotto_.SetClipboardImage(image); }
  bool SetClipboardMetafile(const std::string& wmf) override { return sotto_.SetClipboardMetafile(wmf); }

 private:
  PlatformServices& Libera() {
    guardia_.Rilascia();
    return sotto_;
  }

  CursoreAttesa& guardia_;
  PlatformServices& sotto_;
};

// Platform() is read before the layer is installed; read afterwards, the layer would forward to
// itself without end.
CursoreAttesa::CursoreAttesa() : servizi_(std::make_unique<Servizi>(*this, Platform())) {
  precedenti_ = InstallPlatformServices(servizi_.get());
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// The earlier services go back in force before servizi_ is destroyed with the members, so the
// program does not keep a pointer to a dead layer.
CursoreAttesa::~CursoreAttesa() {
  Rilascia();
  InstallPlatformServices(precedenti_);
}

void CursoreAttesa::Rilascia() {
  // Qt keeps override cursors on a stack, so a second restore would pop one set by somebody else.
  if (!attivo_) return;
  attivo_ = false;
  QGuiApplication::restoreOverrideCursor();
}
