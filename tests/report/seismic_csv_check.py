"""Reads the five tables of the seismic-filing export back with Python's csv
module, as the filing system would: CR LF line ends, the exact column-name
and unit lines, a constant field count, every data field numeric and finite.
Recomputes KO, KA, KAE, KP and KPE of the soils table from PHI and DELTA
with the slope and seismic angle (radians) given on the command line, and
each steel's FT/FY from its own FY and FT. A passive coefficient that is
unbounded (PHI 90 or more, or the root of the formula reaching 1) must read
"N.D.", the only field that may not be a number.

usage: seismic_csv_check.py FOLDER BETA THETA [TABLE...]
The tables named are read (all five when none is): an export writes only
those its document answers SI for.
"""
import csv
import math
import os
import sys

TABLES = {
    "F1_GEO_PRO.csv": ("LIVELLO;Z;TP;TS;NS;CUB;CUS;QB;QSC;QST;QTR;CSI_MID;CSI_MIN;KW",
                       ";[m];;;;[kPa];[kPa];[kPa];[kPa];[kPa];[kPa];;;[daN/cm3]"),
    "F2_GEO_TER.csv": ("ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE",
                       ";[m];[kN/m3];[kN/m3];[kPa];[kPa];[gradi];[gradi];;;;;"),
    "F2_MAT_CLS.csv": ("ID;TIPO;CLASSE;RC;ECM;GAM_CC;GAM_CT", ";;;[MPa];[MPa];;"),
    "F2_MAT_BAR.csv": ("ID;TIPO;CLASSE;FY;FT;FT/FY;AGT;ES;GAM_S", ";;;[MPa];[MPa];;[%];[MPa];"),
    "F2_MAT_ACC.csv": ("ID;TIPO;CLASSE;GRUPPO;FY;FT;ES;GAM_M0", ";;;;[MPa];[MPa];[MPa];"),
}


def active(psi, phi, delta, beta, theta):
    num = math.sin(psi + phi - theta) ** 2
    base = math.cos(theta) * math.sin(psi) ** 2 * math.sin(psi - theta - delta)
    if beta > phi - theta:
        return num / base
    rad = math.sin(phi + delta) * math.sin(phi - beta - theta) / (math.sin(psi - theta - delta) * math.sin(psi + beta))
    return num / (base * (1 + math.sqrt(max(rad, 0.0))) ** 2)


def passive(psi, phi, beta, theta):
    """None where the coefficient is unbounded."""
    if phi >= math.pi / 2 - 1e-9:
        return None
    num = math.sin(psi + phi - theta) ** 2
    base = math.cos(theta) * math.sin(psi) ** 2 * math.sin(psi + theta)
    rad = math.sin(phi) * math.sin(phi + beta - theta) / (math.sin(psi + beta) * math.sin(psi + theta))
    if rad >= 1 - 1e-9:
        return None
    return num / (base * (1 - math.sqrt(max(rad, 0.0))) ** 2)


NOT_DEFINED = "N.D."
# The columns of a table where "N.D." may stand: KP and KPE of the soils.
MAY_BE_NOT_DEFINED = {"F2_GEO_TER.csv": {11, 12}}


def fail(message):
    print(message)
    sys.exit(1)


def check_table(folder, name, names, units):
    raw = open(os.path.join(folder, name), "rb").read()
    if not raw.endswith(b"\r\n") or raw.replace(b"\r\n", b"").find(b"\n") >= 0:
        fail(name + ": every line must end with CR LF")
    raw.decode("ascii")
    rows = list(csv.reader(raw.decode("ascii").splitlines(), delimiter=";"))
    if ";".join(rows[0]) != names or ";".join(rows[1]) != units:
        fail(name + ": name or unit line differs")
    if len(rows) < 3:
        fail(name + ": no data row")
    for row in rows:
        if len(row) != len(rows[0]):
            fail(name + ": field count differs")
    for row in rows[2:]:
        for column, field in enumerate(row):
            if field == NOT_DEFINED and column in MAY_BE_NOT_DEFINED.get(name, ()):
                continue
            if not math.isfinite(float(field)):
                fail(name + ": field not finite: " + field)
    return rows


def main():
    folder, beta, theta = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    names = sys.argv[4:] or list(TABLES)
    for name in names:
        if name not in TABLES:
            fail(name + ": not a table of the export")
    tables = {name: check_table(folder, name, *TABLES[name]) for name in names}
    for row in tables.get("F2_MAT_BAR.csv", [])[2:]:
        fy, ft, ratio = float(row[3]), float(row[4]), float(row[5])
        # The ratio of the printed FY and FT, off by their own rounding.
        tolerance = 0.0051 + (0.005 * (ft + fy) / (fy * fy) if fy else 0.0)
        if abs(ratio - (ft / fy if fy else 0.0)) > tolerance:
            fail("F2_MAT_BAR.csv: FT/FY %s beside FY %s and FT %s" % (row[5], row[3], row[4]))
    rad = math.pi / 180
    for row in tables.get("F2_GEO_TER.csv", [])[2:]:
        phi, delta = float(row[6]) * rad, float(row[7]) * rad
        expected = [1 - math.sin(phi), active(math.pi / 2, phi, delta, beta, 0.0),
                    active(math.pi / 2, phi, delta, beta, theta), passive(math.pi / 2, phi, beta, 0.0),
                    passive(math.pi / 2, phi, beta, theta)]
        for got, want in zip(row[8:13], expected):
            if want is None:
                if got != NOT_DEFINED:
                    fail("F2_GEO_TER.csv: coefficient %s where none can be stated" % got)
            elif got == NOT_DEFINED or abs(float(got) - want) > 0.0051:
                fail("F2_GEO_TER.csv: coefficient %s, recomputed %.4f" % (got, want))
    print("seismic tables: ok")


main()
