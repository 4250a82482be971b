#include "app/TraduzioneQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "foundation/Zu_lingua.h"

namespace {

// One translator for the whole run, made on first need and owned by the
// application; installed only while the interface is Italian.
QTranslator* Italiano() {
  static QPointer<QTranslator> traduttore;
  if (!traduttore && QCoreApplication::instance()) {
    traduttore = new QTranslator(QCoreApplication::instance());
    if (!traduttore->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      return nullptr;
  }
  return traduttore && !traduttore->isEmpty() ? traduttore.data() : nullptr;
}

}  // namespace

bool SeguiLinguaQt() {
  QTranslator* it = Italiano();
  if (!it) return false;
  if (Lingua == 0) return QCoreApplication::installTranslator(it);
  QCoreApplication::removeTranslator(it);
  return false;
}
