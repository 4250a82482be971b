#pragma once
// The factors a code edition prescribes, without any window: putting them
// all back for the edition in force, and telling whether the project still
// holds them. The code-edition dialog's reset button and its change of
// edition run the first; its acceptance runs the second.

// The static and seismic partial-factor sets and the anchors' factors take
// their defaults; the anchors' and piles' correlation factors those of the
// class chosen (the classes stay); the pile resistance factors the code's
// table; the piping and heave safety factors the edition's (2.0 and 1.5 in
// the allowable-stress and 1988/1996 limit-state editions; 1.0 and 1.0 in
// 2008; 2.0 and 1.0 in 2018). The old codes' stability factors stay.
void ImpostaCoefficientiNorma();

// True when nothing needs asking: the 1988/1996 editions, or both
// partial-factor sets and the pile resistance factors are exactly the
// defaults of the edition and both correlation pairs those of their class.
// The anchors' own factors are not compared.
bool CoefficientiDiNorma();
