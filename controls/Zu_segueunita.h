#pragma once
// What a window shows in the display units that no bound control converts
// by itself: a caption naming a unit, a value formatted into a label, a
// panel of read-outs. Each is remade, in the units chosen now, from the
// function the window gives, when the units are switched while the window
// is open (SeguiUnitaAperte, controls/Zu_editall.h); the window's bound
// edits and grids follow by themselves. The function goes with the widget
// it is attached to.

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QLabel;
class QWidget;

// Runs `rifai` after every unit switch while `padre` lives (not now).
void SegueUnita(QObject* padre, std::function<void()> rifai);
// Sets the label's text to `testo`() now and again after every unit switch.
// A second call for the same label takes the place of the first.
void TestoInUnita(QLabel* etichetta, std::function<std::string()> testo);
// Runs what every widget under `finestra` (itself included) asked for.
void RifaiInUnita(QWidget* finestra);
