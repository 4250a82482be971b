#pragma once
// The checks of the capping beams against their stored design actions: a
// steel beam by its section modulus and area, a reinforced-concrete beam by
// allowable stresses (check method 1) or at the ultimate limit state, each in
// the horizontal and in the vertical plane. They write the check fields of
// the beam's record in `RisCordoli` and only the capping-beam error 1107
// ("Sezione del cordolo n° %d insufficiente"): the wall's own errors stay.
//
// Units: beam sizes in cm, bar diameters in mm, moments in kg·m, forces in
// kg, stresses in kg/cm².

#include "model/RisultatiMemorizzati.h"
#include "section/Analisisezionestatolimite.h"
#include "section/Qor_verifica_armature.h"

struct CORDOLO;

enum PianoCordolo : int {
  PIANO_ORIZZONTALE = 0,  // bent by Mh, the section H wide and B deep
  PIANO_VERTICALE = 1,    // bent by Mv, the section B wide and H deep
};

// What a beam's check judged of each value its record holds, true where
// the value fails: a steel beam's stress above its limit, a concrete
// beam's stress that reaches its allowable one, a factor strictly below
// the required one (an equal one passes, as on the wall); a value that is
// no number fails. The check decides by it and the report marks
// the values it names failing by it.
struct ESITO_CORDOLO {
  // The stresses s1..s4: a steel beam's ideal, bending and shear stresses
  // (s4 unchecked); a concrete beam's concrete, bar and stirrup stresses
  // (s3, the concrete's shear stress, unchecked).
  bool tensioni[4] = {};
  // The limit-state factors FSh, FSTh, FSv, FSTv.
  bool fsh = false, fsth = false, fsv = false, fstv = false;
  bool Fallito() const {
    return tensioni[0] || tensioni[1] || tensioni[2] || tensioni[3] || fsh || fsth || fsv || fstv;
  }
};
// The verdicts of beam `c`'s record `a` by the beam's material and the
// project's check method; nothing fails for a kind of value the method
// does not check.
ESITO_CORDOLO EsitoCordolo(const CORDOLO& c, const ARMATURA_CORDOLO& a);

// Checks beam `beam` (0-based) and writes its record; 1 when it passes, 0
// when it fails or has no beam or record. A concrete beam that cannot be
// built (ImpedimentoCordolo) fails, its stresses infinite and its
// resistances and factors NaN, all shown "--". With addErrors nonzero the
// beam's 1107 is removed first and added again, once, when it fails.
int CheckCordolo(int beam, int addErrors);

// Checks every beam the wall uses (CordoloInUso). Nothing happens on a wall
// with a stem wall and no anchor rows (its beams are not stored); otherwise
// every 1107 goes first.
void CheckCordoli(int addErrors);

// The M-N domain of a concrete beam in one plane, its design values and the
// wall cover: two equal layers of the bars of the sides the plane bends
// (the vertical sides' bars for the horizontal plane; for the vertical plane
// the horizontal sides' bars plus the two corner bars). No points without
// the beam or its record. Nothing is stored.
DOMINIO_NM DominioCordolo(int beam, int piano, int count);

// The variable-strut shear resistance of a beam section (N = 0): the wall
// rule with the beams' own strut switch, the strut balance over the section's
// height, the beams' cover in `s.c`, starting from cotTheta.
RESISTENZA_TAGLIO ResistenzaTaglioCordoloNTC(const SEZIONE_TAGLIO& s, const RESISTENZE_PROGETTO& r,
                                             double cotTheta);
