#pragma once
// What the five geometry windows of the wall share (piles and micropiles,
// diaphragm, T section, steel, generic by stretches): they are data windows
// that edit the live model, and
//
//  - ask before a commit takes the stored analysis away: each field left,
//    switch clicked, arrow step or button is one change (TZUForm::Giudicato),
//    No by default; No puts the model back and the window shows it;
//  - relay a change of the height above ground: their height edit sends its
//    change message to the window, which moves the downhill profile by the
//    change, rebuilds the layer surfaces and passes the kinds on to the main
//    window; a height changed elsewhere (seen on activation) moves nothing;
//  - keep the wall's total height equal to the height above ground plus
//    the embedment, and enable the embedment only in a check project;
//  - open the capping-beam dialog on the first beam ("Definisci >>");
//  - the pile window checks the spacing of its piles on leaving an edit
//    and corrects the value by a fixed rule when it fails;
//  - the pile and steel windows step the number of rows with up and down
//    arrows.
//
// Controls bound to the same model field carry the same object name in
// every window ("EdDiametro" is the pile diameter and the steel element's
// width alike), so the shared rules find them.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "controls/Zu_form.h"

struct CORDOLO;
class TRadioG;

// The usual change kinds of a control that changes the wall's geometry or
// section: redraw, modified, stored analysis and reinforcement gone.
inline constexpr std::uint8_t kMsgGeometria = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;

// The capping-beam item dialog on beam `index` (from 0), made by the window
// that owns it. Until one is installed "Definisci >>" stays disabled.
using FinestraCordolo = std::function<QDialog*(QWidget* owner, int index, CORDOLO* beam)>;
void SetFinestraCordolo(FinestraCordolo make);
bool HasFinestraCordolo();

// The correction a failed spacing check applies, by the edit that was left.
enum RegolaInterasse : int {
  kRegolaLarghezza,     // the diameter (element width) := the spacing in a row
  kRegolaInterasse,     // the spacing in a row := the diameter
  kRegolaInterasseFile, // the row spacing := the diameter
  kRegolaAllineamento,  // the rows become staggered
};

class TfrmGeometria : public TZUForm {
  Q_OBJECT
 public:
  // Redisplays a radio group's bound value without announcing it or running
  // its handler (a value the code put back after a click).
  static void MostraValore(TRadioG* group, std::int32_t value);
  // A declined change put the model back: the height the relay starts from
  // and what the window recomputes are taken again.
  void ModelloRimesso() override;

 protected:
  TfrmGeometria(QWidget* owner, FormSpec form);

  // The three rows of the wall's main lengths, to be placed by the caller.
  // The height's messages come to this window (the relay).
  static FormRow RigaAltezza(Texts label);
  static FormRow RigaLunghezza(std::function<void()> onExit);
  static FormRow RigaInfissione(Texts hint = {});
  // Enabling of the embedment: a check project only. The total height is
  // also kept at the height above ground plus the embedment here (this runs
  // wherever the enabling rules run, which is what keeps it so) and by the
  // height's relay, in both kinds of project.
  static bool InfissioneAttiva();
  static void RicalcolaAltezzaTotale();
  // The closing check of the windows of a wall's section: the section must
  // be one that can be built (ImpedimentoParatia), with the reinforcement
  // and its options as they are, and so must the head beam when the window
  // puts it in use (ImpedimentoCordoloInUso); what stands on the wall's
  // head (stem or head beam) leaves it a length (ImpedimentoLunghezzaElementi).
  static ClosingCheck RegolaSezione();
  // The closing check of every wall's geometry window: no excavation of the
  // phases goes below the wall as it is now high (ScaviOltreLaParatia),
  // refused as the operation's window refuses it, in its words.
  static ClosingCheck RegolaScavi();

  // "Definisci >>": the capping-beam dialog on a copy of the first beam.
  // Accepted, the copy is stored; a change of the material, or of the
  // section that material uses, sends all kinds to the main window, any
  // other change only marks the project modified.
  void DefinisciCordolo();

  // Puts up and down arrows beside the rows edit "EdFile": 1 to 9 rows.
  void AggiungiFrecceFile();
  // One arrow step: a typed number is committed first; the rows move within
  // 1..9 unless the wall's rule refuses the rows they leave (its message
  // shown, nothing moved), the window recomputes, and all kinds go to the
  // main window when the number moved.
  void PassoFile(int delta);

  // The piles' spacing check after an edit was left or a switch clicked: on
  // failure "Errore interasse" and `regola`'s correction, redisplayed, and
  // sent as a geometry change when it changed the model.
  void ControllaInterasse(RegolaInterasse regola);

  // What the window recomputes and redisplays after its edits (counts of
  // anchors, struts and piles, labels).
  virtual void Ricalcola() {}
  // The derived window's constructor is done. Until then the spacing check
  // only recomputes: the click handlers that hold it run once while the
  // window is built, and opening a window must not correct the model.
  void Pronta() { pronta_ = true; }

  void OnDataChange(int kinds, std::intptr_t tag) override;
  void FormActivate() override;

 private:
  void Ridisegna(const char* name);

  double altezzaPrecedente_;
  bool pronta_ = false;
};
