/*
 * Turns stored numbers into display text and gives the result windows their common grid setup,
 * colours and step picker. Numbers pass through Numero, which applies the unit; Testo puts the
 * guard for missing and non-finite values in front of it, and the value form of Cella wraps that
 * text for a grid.
 */
#include "results/RisultatiComuni.h"

#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "controls/ColonneGriglia.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "platform/Services.h"

namespace {

// The lowest byte is red: kMarrone, 128, gives red 128 with green and blue 0.
QColor ColoreQt(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

std::string Numero(double valore, TipoUnita unita, int decimali) { return FormatInUnit(valore, unita, decimali); }

std::string RigaValore(const std::string& testo, double valore, TipoUnita unita, int decimali) {
  const std::string etichetta = UnitLabel(unita);
  return testo + Numero(valore, unita, decimali) + (etichetta.empty() ? "" : " " + etichetta);
}

std::string Testo(const double* valore, TipoUnita unita, int decimali) {
  // The null test must come first, as the value is read right after it; infinities and NaN also
  // give kNonApplicabile.
  return valore && std::isfinite(*valore) ? Numero(*valore, unita, decimali) : kNonApplicabile;
}

std::string DidascaliaQuota() {
  std::string s("Y");
  s.append(UnitLabel(LUNG1));
  s.append("= ");
  return s;
}

std::string ConUnita(const std::string& testo, TipoUnita unita) { return testo + UnitLabel(unita); }

// A negative index or one equal to the count gives null, so callers can pass an index without
// checking it.
const cPoint2D* Elemento(const LPointR& v, std::int32_t i) { return i >= 0 && i < v.Count() ? &v[i] : nullptr; }

std::int32_t NumeroPassi() { return std::int32_t(NumeroPassiMemorizzati()); }

bool PassiPerFasi() { return RisultatiAnalisi.TipoAnalisi == ANALISI_FASI; }

void StileGriglia(ZUGrid& grid) { grid.SetFont("Arial", 9, 8, kMarrone, clBlack); }

void DefinisciColonne(ZUGrid& grid, const TZUForm& form, const std::vector<ColonnaRisultato>& colonne) {
  std::vector<ColonnaGriglia> griglia;
  for (const ColonnaRisultato& col : colonne) {
    // The headers and hints come already in the window's language.
    griglia.push_back({.intestazione = {col.intestazione, col.intestazione}, .tipoDato = col.tipo, .unita = col.unita,
                       .decimali = col.decimali, .allineamento = eTextAlign(col.allineamento), .modificabile = false,
                       .hint = {col.suggerimento, col.suggerimento}, .larghezza = col.larghezza});
  }
  // Passing the grid's address picks the overload that takes ColonnaGriglia columns, not this
  // function again.
  DefinisciColonne(&grid, form, griglia);
  grid.ReadOnly = true;
  StileGriglia(grid);
}

void BarraInFondo(QWidget* finestra, QWidget* barra) {
  QLayout* l = finestra->layout();
  if (!l || !barra) return;
  // Taking the bar out and adding it again moves it behind the items already in the layout; the
  // widget itself is not destroyed.
  l->removeWidget(barra);
  l->addWidget(barra);
}

QVariant Cella(const std::string& testo) { return QString::fromStdString(testo); }

QVariant Cella(const double* valore, TipoUnita unita, int decimali) { return Cella(Testo(valore, unita, decimali)); }

void ImpostaTesto(QLabel* etichetta, const std::string& testo) {
  if (etichetta) etichetta->setText(QString::fromStdString(testo));
}

void ColoraTesto(QWidget* w, TColor colore) {
  QPalette p = w->palette();
  // Labels draw their text with WindowText and push buttons with ButtonText; setting both lets one
  // function serve either.
  p.setColor(QPalette::WindowText, ColoreQt(colore));
  p.setColor(QPalette::ButtonText, ColoreQt(colore));
  w->setPalette(p);
}

void ColoraSfondo(QWidget* w, TColor colore) {
  // Without this a plain child widget does not paint its Window colour and the parent shows
  // through.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ColoreQt(colore));
  w->setPalette(p);
}

std::optional<std::int32_t> ScegliPasso(std::int32_t passo, std::int32_t n) {
  const std::string risposta = InputBox("Seleziona combinazione", "Indice", std::to_string(passo + 1));
  const std::optional<long long> k = Intero(risposta);
  if (!k) {
    MsgBox("'" + risposta + "' is not a valid integer value.", MB_OK | MB_ICONERROR, "");
    return std::nullopt;
  }
  // Clamped as long long before narrowing, so a huge answer cannot wrap. With n = 5, 9 gives 4 and
  // 0 gives 0; with n = 0 the upper bound is raised to 0, which keeps the range valid.
  return std::int32_t(std::clamp<long long>(*k - 1, 0, std::max(n - 1, 0)));
}
