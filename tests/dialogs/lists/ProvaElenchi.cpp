#include "tests/dialogs/lists/ProvaElenchi.h"

#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/fixture/ProgettoParatia.h"

namespace prova_elenchi {

namespace {

void TreCordoli() {
  InitCordoli(3);
  Cordoli[1].Quota = 4.0;
  Cordoli[1].Materiale = CORDOLO_ACCIAIO;
  Cordoli[2].Quota = 6.0;
  FILE_TIRANTI terza = FileTiranti[0];
  terza.cordolo = 3;
  terza.quota = 6.0;
  FileTiranti.Add(terza);
  REC_FASE op;
  op.tipo = FASE_TIRANTE;
  op.azione = AZIONE_INSERIMENTO;
  op.fase = 2;
  op.elemento = 2;
  const auto dopo = std::find_if(OperazioniFase.begin(), OperazioniFase.end(), [](const REC_FASE& o) { return o.fase > 2; });
  OperazioniFase.insert(dopo, op);
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
}

void FerriDelMuro() {
  FerriMuro.clear();
  const int sagome[] = {0, 2, 4, 6, 9, 5};
  const int destinazioni[] = {0, 1, 0, -1, 1, 0};
  for (int k = 0; k < 6; ++k) {
    FERRO_MURO f;
    f.sagoma = sagome[k];
    f.destinazione = destinazioni[k];
    f.diametro = 16;
    f.nTondini = 5 + k;
    f.nVertici = 2;
    f.vertici[0] = cPoint2D(10.0 * k, 0);
    f.vertici[1] = cPoint2D(10.0 * k, 100.0 + 10 * k);
    FerriMuro.push_back(f);
  }
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

ELEMENTO Elemento(std::int32_t tipo, std::int32_t i, std::int32_t j, double a) {
  ELEMENTO e;
  e.tipo = tipo;
  e.nodoI = i;
  e.nodoJ = j;
  e.A = a;
  e.In = 2.5e6;
  e.E = 3e5;
  e.kv = 4;
  e.gamma = 2500;
  return e;
}

void Mesh() {
  const std::size_t passi = PassiAnalisi.size();
  NodiPassi.assign(passi, LPointR(8));
  ModelloPassi.assign(passi, Lista<ELEMENTO>());
  for (std::size_t k = 0; k < passi; ++k) {
    for (int n = 0; n < 8; ++n) NodiPassi[k][n] = cPoint2D(0, -100.0 * n);
    Lista<ELEMENTO>& m = ModelloPassi[k];
    const bool ridotto = k == 1;
    for (int n = 0; n < (ridotto ? 3 : 6); ++n) m.Add(Elemento(n < 2 ? 0 : 1, n, n + 1, 8000));
    if (!ridotto) m.Add(Elemento(1, 7, -1, 8000));
    m.Add(Elemento(4, 3, -1, 100.0 + double(k)));
    if (ridotto) continue;
    m.Add(Elemento(6, 4, -1, 0));
    m.Add(Elemento(6, 5, -1, 50));
  }
}

}  // namespace

void CostruisciProgettoElenchi() {
  CostruisciParatiaProva();
  TreCordoli();
  FerriDelMuro();
  Mesh();
}

void ElencoTest::SetUp() {
  kit::WindowTest::SetUp();
  CostruisciProgettoElenchi();
  AzzeraRegistro();
  InstallaComandiElenchi();
}

void ElencoTest::TearDown() {
  for (int f = 0; f < int(Finestra::Numero); ++f) ChiudiFinestra(Finestra(f));
  for (int c = 0; c < int(Compagna::Numero); ++c)
    if (CompagnaAperta(Compagna(c))) ChiudiCompagna(Compagna(c));
  DeliverDeletes();
  AzzeraRegistro();
  kit::WindowTest::TearDown();
}

void ElencoTest::Gioca(std::function<int(TZUForm&)> gioca) {
  ui.QueueDialog([gioca = std::move(gioca)](QDialog& d) {
    kit::Show(d);
    auto* form = qobject_cast<TZUForm*>(&d);
    if (!form) {
      ADD_FAILURE() << "not a form: " << d.objectName().toStdString();
      return int(mrCancel);
    }
    return gioca(*form);
  });
}

void ElencoTest::Accetta() {
  Gioca([](TZUForm& d) { return kit::PressAccept(d); });
}

void ElencoTest::Annulla() {
  Gioca([](TZUForm& d) { return kit::PressCancel(d); });
}

std::vector<std::string> ElencoTest::Messaggi() const {
  std::vector<std::string> out;
  for (const auto& m : ui.Messages()) out.push_back(m.text);
  return out;
}

QVariant ElencoTest::Cella(ZUGrid* grid, int col, int row) {
  QVariant v;
  if (grid->OnCellLoaded) grid->OnCellLoaded(grid, col, row, v);
  return v;
}

void ElencoTest::Riga(ZUGrid* grid, int row) { grid->SetCurrentDataRow(row); }

std::vector<std::uint8_t> Progetto() { return ProjectBytes(); }

}  // namespace prova_elenchi
