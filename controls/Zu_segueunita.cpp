#include "controls/Zu_segueunita.h"

#include <QLabel>
#include <QWidget>
#include <vector>

namespace {

// The follower, a child of what it remakes, so that it goes with it.
class Seguace : public QObject {
 public:
  Seguace(QObject* padre, std::function<void()> rifai) : QObject(padre), rifai_(std::move(rifai)) {}
  void Rifai() const { rifai_(); }

 private:
  std::function<void()> rifai_;
};

constexpr const char* kNomeTesto = "qor_testo_in_unita";

}  // namespace

void SegueUnita(QObject* padre, std::function<void()> rifai) {
  if (padre && rifai) new Seguace(padre, std::move(rifai));
}

void TestoInUnita(QLabel* etichetta, std::function<std::string()> testo) {
  if (!etichetta || !testo) return;
  // Only the last text given for a label is its caption.
  for (QObject* c : etichetta->children())
    if (c->objectName() == QLatin1String(kNomeTesto)) delete c;
  const auto rifai = [etichetta, testo = std::move(testo)] { etichetta->setText(QString::fromStdString(testo())); };
  rifai();
  auto* s = new Seguace(etichetta, rifai);
  s->setObjectName(QLatin1String(kNomeTesto));
}

void RifaiInUnita(QWidget* finestra) {
  if (!finestra) return;
  // Gathered first: a remake may rebuild part of the window.
  std::vector<QPointer<QObject>> seguaci;
  for (QObject* o : finestra->findChildren<QObject*>())
    if (dynamic_cast<Seguace*>(o)) seguaci.emplace_back(o);
  for (const QPointer<QObject>& o : seguaci)
    if (o) static_cast<Seguace*>(o.data())->Rifai();
}
