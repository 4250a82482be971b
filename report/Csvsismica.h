#pragma once
// The five tables of the seismic-filing export and the soil and pile values
// they hold. The regional filing system takes the tables as uploaded: ';'
// between fields, CR LF after every line, '.' as decimal point, ASCII, a
// line of column names and a line of units before the rows. The filing
// puts the tables in place with its document, all or none (an older set
// stays).
//
// Every value is finite: a degenerate model (a zero length, diameter or
// embedment, a ground profile that falls too steeply for the passive
// formula) gives 0.00 where the formula would divide by zero or take the
// root of a negative number; a passive coefficient that is unbounded is
// filed as "N.D.". A stored value outside its window's range (a soil's unit
// weight, angles or cohesion, a concrete's Rck or modulus, a steel grade's
// stresses, a material factor) is filed as "N.D." too, and so is what is
// made from it.
//
// Reads the model and its stored results; changes nothing.

#include <optional>
#include <string>

// The rows of the material tables: the head beams' and stem's materials
// (and in F2_MAT_ACC the beams' structural steel), then the wall's. The
// document's identifier lines name each element's own row.
inline constexpr int kRigaCsvCordoli = 1;
inline constexpr int kRigaCsvParatia = 2;

// Whether a steel beam is in use. F2_MAT_ACC holds a row of its steel, and
// one of the wall's when the wall holds structural steel
// (TIPOLOGIA_PARATIA::HaAcciaio).
bool CordoliInAcciaio();

// The file names the document tells the user to upload.
inline constexpr const char* kCsvProfiloGeo = "F1_GEO_PRO.csv";
inline constexpr const char* kCsvTerreni = "F2_GEO_TER.csv";
inline constexpr const char* kCsvCalcestruzzo = "F2_MAT_CLS.csv";
inline constexpr const char* kCsvBarre = "F2_MAT_BAR.csv";
inline constexpr const char* kCsvAcciaio = "F2_MAT_ACC.csv";

// The tables' texts, which the filing puts in place with its document.
std::string CsvProfiloGeo();
std::string CsvTerreni();
std::string CsvCalcestruzzo();
std::string CsvBarre();
std::string CsvAcciaio();
// The path of table `nome` in `cartella`; nothing, with `errore` saying so
// when given, without a folder (a table never goes to the root).
std::optional<std::string> PercorsoTabellaCsv(const std::string& cartella, const char* nome,
                                              std::string* errore = nullptr);

// The mean slope, in degrees, of the uphill / downhill ground profile: each
// segment's angle weighted by its length, a vertical segment counting +90
// whichever its direction, a falling one negative. The profile's total
// length (m) goes to `lunghezza` when given. 0 for a profile of no length.
double PendenzaMediaMonte(double* lunghezza = nullptr);
double PendenzaMediaValle(double* lunghezza = nullptr);

// Earth-pressure coefficients of EN 1998-5 Annex E, angles in radians: ψ the
// back face's inclination to the horizontal (π/2 for a vertical wall), φ the
// friction angle, δ the wall friction (not used by the passive formula), β
// the ground's slope, θ the seismic angle atan(kh / (1 + kv)). The passive
// coefficient is unbounded, and none is given, for φ of 90° or more or where
// the formula's radicand reaches 1 (a ground rising steeply enough); the
// table then files "N.D.".
double CoeffSpintaAttiva(double psi, double phi, double delta, double beta, double theta);
std::optional<double> CoeffSpintaPassiva(double psi, double phi, double delta, double beta, double theta);

// The largest unit base and lateral resistances of the piles over the
// filing's design steps (IsPassoProgetto), in kPa; 0 without results.
void CalcolaResistenzePalo(double* qb, double* qs);

// The uphill subgrade modulus averaged over the wall's length, layers below
// the toe left out; as stored (kg/cm3). The filing writes it in daN/cm3.
double CalcolaKwMedio();

// The filing system's class code of a concrete: its class index less 2 from
// index 3 on, else 0; none for an index the class table does not hold.
// `muro` 1 the capping-beam and stem concrete, 0 the wall's.
std::optional<int> GetClasseCalcestruzzo(int muro);

// The filing system's code of a reinforcing steel grade: 1 "B450C", 2
// "B450A", 0 any other.
int GetCodiceAcciaio(int grado);
