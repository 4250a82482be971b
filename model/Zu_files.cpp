#include "model/Zu_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "foundation/CartellaAperta.h"
#include "foundation/Impronta.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Conteggi.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/LavoroAperto.h"
#include "model/LettureRisultati.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/CampiSezioni.h"
#include "model/Puntoni.h"
#include "model/RisultatiNonLetti.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "model/Vincolo.h"
#include "model/Zu_filesrisultati.h"

TESTATA_DATI TestataDati;

namespace {

// A data file must be longer than this to hold its header and first blocks.
constexpr std::size_t kDimensioneMinima = 216;
// Magics are compared as texts over the first bytes of the header.
constexpr std::size_t kMagicConfronto = 18;
// The results take a few hundred bytes per analysis node and step: a hundred
// steps over a thousand nodes, far beyond a wall's analysis, stay under
// 100 MB, and the model is smaller still. A file from 512 MiB on is refused
// before it is read.
constexpr std::uintmax_t kMaxFileDati = std::uintmax_t(512) << 20;
constexpr const char* kMagicVecchio = "MM VELMO QOR 10.0";
constexpr const char* kMagicAccettati[] = {"MM VELMO QOR 12.0", "MM VELMO QOR 14.0",
                                           "MM VELMO QOR 16.0"};

constexpr const char* kMsgVecchio =
    "Il file selezionato è un file dati di QOR 10.0\nOccorre convertirlo in foramto txt e poi "
    "importarlo.\nCliccare sulla voce <Converti file > del menu strumenti.";
// The converter's item is in the Italian menus only.
constexpr const char* kMsgVecchioInglese =
    "The selected file is a QOR 10.0 data file.\nConvert it to the txt format (Strumenti > Converti file QOR 10, "
    "in the Italian menus), then import it with File > Import file txt.";

// Date-versions at which the model blocks changed beyond what the record
// readers handle themselves.
constexpr std::int32_t kVersioneRisultatiValidi = 20150109;
constexpr std::int32_t kVersioneRelazione = 20171211;
constexpr std::int32_t kVersioneBetaStab = 20180302;
constexpr std::int32_t kVersioneIdraulica = 20190323;
constexpr std::int32_t kVersioneSismaCritico = 20190522;
constexpr std::int32_t kVersioneSecondoSLE = 20200511;
constexpr std::int32_t kVersioneSottosuoloAlfa = 20200511;
constexpr std::int32_t kVersioneSLE112 = 20200720;
constexpr std::int32_t kVersioneTerreniBD = 20200720;
constexpr std::int32_t kVersioneTipoE = 20200908;
constexpr std::int32_t kVersioneMomentoFessurazione = 20201005;
constexpr std::int32_t kVersioneCopieFs = 20210708;
constexpr std::int32_t kVersioneSismaA2M2 = 20220324;
constexpr std::int32_t kVersioneFessurazione = 20200720;

// The size of the project file last read or written: the writer reserves
// it, as a large buffer grown by doubling costs most of a save in copies and
// page faults.
std::size_t dimensioneAttesa = 0;

// Smallest stored sizes of the items whose count the header holds.
constexpr std::size_t kMinOperazioneFase = REC_FASE::kStoredSize + 4;
constexpr std::size_t kMinPolilinea = 4;
constexpr std::size_t kMinTipoTirante = 256;  // the oldest form

// The stem's bars in a file without results: after the model blocks, where
// a reader of any earlier release never looks, since it reads nothing after
// them when the header says there are no results. The tag, the length of
// the rest, then the count and the bars in their stored form. A file with
// results holds the bars among them instead, where every release reads
// them (FerriMuroNeiRisultati), and no such block.
constexpr char kTagFerri[8] = {'Q', 'O', 'R', 'F', 'E', 'R', 'R', '1'};

// The user-interface messages of this unit carry the program's caption.
void Avvisa(const std::string& testo) { MsgOk(testo, ""); }
// A file that is refused is named: the data file read may not be the file
// the user chose (a project file stands for its job's data file).
std::string MsgNonValido(const std::string& file) {
  return InLingua("File dati non valido!!", "Invalid data file!!") + std::string("\n") + file;
}
std::string MsgInesistente(const std::string& path) { return InLingua("File inesistente: ", "File not found: ") + path; }
// A question whose Yes writes over something, No by default.
bool Conferma(const std::string& testo) {
  return MsgBox(testo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, "") == IDYES;
}
void Informa(const std::string& testo) { MsgBox(testo, MB_OK | MB_ICONINFORMATION, ""); }

// With results present the message says the analysis is dropped too.
void AvvisaRiparazione(const std::string& testo, const std::string& ultimaRiga) {
  Avvisa(Lavoro.risultati ? testo + "\n" + ultimaRiga : testo);
}

// A count taken from the header for items of at least `minimo` bytes each:
// refused (the reader fails) when negative, above `massimo` or beyond the
// bytes left.
bool ContaValida(ZuReader& r, std::int32_t n, std::size_t minimo,
                 std::int32_t massimo = kListaMaxItems) {
  if (n < 0 || n > massimo || std::size_t(n) * minimo > r.Left()) r.Fail();
  return r.Ok();
}

template <class Rec>
void Leggi(ZuReader& r, Rec& rec) {
  if (!rec.Read(r)) r.Fail();
}

template <class Rec>
void LeggiVersione(ZuReader& r, Rec& rec, std::int32_t v) {
  if (!rec.Read(r, v)) r.Fail();
}

template <class T>
void LeggiLista(ZuReader& r, Lista<T>& lista) {
  lista.Read(r);
}

void LeggiPolilinea(ZuReader& r, cPolilinea& p) {
  if (p.Read(r) == 0) r.Fail();
}

std::array<std::int32_t*, 8> CampiUnita(UNITCHOICE& u) {
  return {&u.Lung1, &u.Lung2, &u.Lung3, &u.Forza1, &u.Forza2, &u.Press1, &u.Press2, &u.Angoli};
}

void LeggiUnita(ZuReader& r) {
  UNITCHOICE u;
  for (std::int32_t* c : CampiUnita(u)) r.ReadInt32(*c);
  if (r.Ok()) UnitChoice = u;
}

// ---- the stem's bars ----

// The first n bars of `ferri` in their stored form, one after the other.
std::vector<std::uint8_t> ImmagineFerri(const std::vector<FERRO_MURO>& ferri, std::size_t n) {
  ZuWriter w;
  for (std::size_t i = 0; i < std::min(n, ferri.size()); ++i) WriteItem(w, ferri[i]);
  return w.Take();
}

void ScriviFerri(ZuWriter& w) {
  const std::vector<std::uint8_t> ferri = ImmagineFerri(FerriMuro, FerriMuroInUso());
  if (ferri.empty()) return;
  w.WriteBytes(kTagFerri, sizeof kTagFerri);
  w.WriteInt32(std::int32_t(4 + ferri.size()));
  w.WriteInt32(std::int32_t(FerriMuroInUso()));
  w.WriteBytes(ferri.data(), ferri.size());
}

// The bars' block whole: the tag, a length that is exactly the bytes left,
// and in them a count of whole, usable bars.
std::optional<std::vector<FERRO_MURO>> BloccoFerri(ZuReader& r) {
  std::array<char, sizeof kTagFerri> tag{};
  std::int32_t lunghezza = 0;
  std::int32_t n = 0;
  if (!r.ReadBytes(tag.data(), tag.size()) || !std::equal(tag.begin(), tag.end(), kTagFerri) ||
      !r.ReadCount(lunghezza, 1) || std::size_t(lunghezza) != r.Left() ||
      !r.ReadCount(n, FERRO_MURO::kStoredSize) || r.Left() != std::size_t(n) * FERRO_MURO::kStoredSize)
    return std::nullopt;
  std::vector<FERRO_MURO> ferri(static_cast<std::size_t>(n));
  for (FERRO_MURO& f : ferri)
    if (!ReadItem(r, f)) return std::nullopt;
  return ferri;
}

// Whatever follows the model of a file without results is the bars' block:
// one that is not whole costs only the bars, and the user is told.
void LeggiFerri(ZuReader& r) {
  if (r.Left() == 0) return;
  if (std::optional<std::vector<FERRO_MURO>> ferri = BloccoFerri(r))
    PrendiFerriMuro(std::move(*ferri));
  else
    Avvisa(InLingua("I ferri del muro salvati nel file non sono leggibili: il progetto è stato aperto senza di essi.",
                    "The stem bars stored in the file cannot be read: the project was opened without them."));
  r.Skip(r.Left());
}

// The bars of a results section the model did not take (a reading switch
// off, results of an older analysis dropped, a section damaged after them).
void RecuperaFerri(std::span<const std::uint8_t> sezione, std::int32_t v) {
  if (std::optional<std::vector<FERRO_MURO>> ferri = FerriMuroNeiRisultati(sezione, v)) PrendiFerriMuro(std::move(*ferri));
}

// ---- reading the model blocks ----

void LeggiSisma(ZuReader& r, std::int32_t v) {
  OPZIONI_SISMA& s = OpzioniSisma[1];
  LeggiVersione(r, s, v);
  if (v < kVersioneBetaStab) {
    s.BetaStabSLU = 0.38;
    s.BetaStabSLE = 0.47;
  }
  if (v < kVersioneSismaCritico) {
    s.AgCritico = 0.0;
    s.BetaCritico = 0.0;
    s.MetodoBetam = 0;
    s.RisultatiGerarchia = 0;
  }
  if (v < kVersioneSottosuoloAlfa) s.SottosuoloAlfa = SOTTOSUOLO_E;
  if (v < kVersioneTipoE && s.Sottosuolo == SOTTOSUOLO_E &&
      s.SottosuoloAlfa == SOTTOSUOLO_NESSUNO && Lavoro.normativa == NORMATIVA_NTC2018)
    s.SottosuoloAlfa = SOTTOSUOLO_E;
}

void LeggiSLE(ZuReader& r, std::int32_t v) {
  const std::size_t dimensione =
      v < kVersioneSLE112 ? OPZIONI_SLE::kOldStoredSize : OPZIONI_SLE::kStoredSize;
  if (!OpzioniSLE[0].Read(r, dimensione)) r.Fail();
  if (v < kVersioneSecondoSLE)
    OpzioniSLE[1] = OpzioniSLE[0];
  else if (!OpzioniSLE[1].Read(r, dimensione))
    r.Fail();
  for (OPZIONI_SLE& o : OpzioniSLE) {
    if (v < kVersioneSLE112) o.TrazionePer = o.MomentoFessurazione = 1;
    if (v < kVersioneMomentoFessurazione) o.MomentoFessurazione = 0;
  }
}

void ConvertiTerreni(std::int32_t v) {
  for (TERRENOBASE& t : Terreni) {
    if (v < kVersioneTerreniBD) {
      t.tipoTerrenoBD = NESSUN_INDICE_BD;
      t.tipoIniezione = NESSUN_INDICE_BD;
      t.bdCar[0] = (t.bdCar[0] + t.bdMin[0] + t.bdMed[0]) / 3.0;
      t.CopiaFsInBD();
    } else if (v > kVersioneTerreniBD && v < kVersioneCopieFs) {
      t.CopiaFsInBD();
    }
  }
}

// Blocks 2 to 23: texts, units, header, factors, options and materials.
void LeggiGenerali(ZuReader& r, std::int32_t v) {
  Leggi(r, DatiGenerali);
  LeggiUnita(r);
  LeggiVersione(r, Lavoro, v);
  Leggi(r, CoeffParziali[0]);
  Leggi(r, CoeffParziali[1]);
  Leggi(r, CoeffTiranti);
  Leggi(r, CorrelazioneTiranti);
  LeggiLista(r, CoeffPsi);
  LeggiVersione(r, OpzioniAnalisi, v);
  LeggiSisma(r, v);
  if (!ParametriSito.ReadImmagine(r)) r.Fail();
  LeggiVersione(r, MetodoVerifica, v);
  LeggiSLE(r, v);
  Leggi(r, Dimensioni);
  LeggiVersione(r, Tipologia, v);
  Leggi(r, Muro);
  LeggiLista(r, TrattiParatia);
  LeggiVersione(r, Materiali, v);
  LeggiVersione(r, Falda, v);
  LeggiVersione(r, OpzioniArmature, v);
  LeggiLista(r, Terreni);
  ConvertiTerreni(v);
}

void LeggiCondizioni(ZuReader& r) {
  const std::int32_t n = Lavoro.nCondizioni;
  if (!ContaValida(r, n, CONDIZIONE::kStoredSize)) return;
  if (n == 0) {
    // Every project has at least one slot for the condition dialogs.
    CondizioniAllocate = 1;
    Condizioni.assign(1, CONDIZIONE());
    Condizioni[0].nome = "Condizione 1";
    Condizioni[0].SetTipo(CONDIZIONE_V);
    return;
  }
  std::vector<CONDIZIONE> lette(static_cast<std::size_t>(n));
  for (CONDIZIONE& c : lette) Leggi(r, c);
  if (!r.Ok()) return;
  CondizioniAllocate = n;
  Condizioni.swap(lette);
}

void LeggiFasi(ZuReader& r) {
  const std::int32_t n = Lavoro.nOperazioniFase;
  if (!ContaValida(r, n, kMinOperazioneFase)) return;
  std::vector<REC_FASE> operazioni(static_cast<std::size_t>(n));
  for (REC_FASE& o : operazioni) Leggi(r, o);
  if (!r.Ok()) return;
  OperazioniFase.swap(operazioni);
  if (n == 0) {
    Lavoro.nFasi = 0;  // no profiles are stored without operations
    return;
  }
  if (!ContaValida(r, Lavoro.nFasi, kMinPolilinea)) return;
  std::vector<cPolilinea> profili(static_cast<std::size_t>(Lavoro.nFasi));
  for (cPolilinea& p : profili) LeggiPolilinea(r, p);
  if (r.Ok()) ProfiliFase.swap(profili);
}

void LeggiCombinazioni(ZuReader& r, std::int32_t n, std::vector<cCOMBINAZIONE>& lista) {
  if (!ContaValida(r, n, cCOMBINAZIONE::kStoredSizeBase)) return;
  std::vector<cCOMBINAZIONE> lette(static_cast<std::size_t>(n));
  for (cCOMBINAZIONE& c : lette) Leggi(r, c);
  if (r.Ok()) lista.swap(lette);
}

// Blocks 24 to 34: profiles, layers, loads, constraints, conditions, phases
// and combinations.
void LeggiGeometria(ZuReader& r) {
  LeggiPolilinea(r, ProfiloMonte);
  LeggiPolilinea(r, ProfiloValle);
  LeggiLista(r, Superfici);
  LeggiLista(r, CarichiParatia);
  LeggiLista(r, Vincoli);
  LeggiLista(r, CarichiProfilo);
  LeggiCondizioni(r);
  LeggiFasi(r);
  LeggiCombinazioni(r, Lavoro.nCombinazioniBase, CombinazioniBase);
  LeggiCombinazioni(r, Lavoro.nCombinazioni, Combinazioni);
}

// Blocks 35 to 43: drawing options, fonts, views, captions, prices, steels.
void LeggiDisegno(ZuReader& r, std::int32_t v) {
  LeggiVersione(r, OpzioniDisegno, v);
  if (!ReadFontDisegno(r, FontDisegno)) r.Fail();
  Leggi(r, VistaArmature);
  Leggi(r, VistaRisultati);
  Leggi(r, OpzioniQuoteCarichi);
  LeggiLista(r, DidascalieGrafica);
  LeggiLista(r, DidascalieInput);
  Leggi(r, Prezzi);
  if (!ReadTabellaAcciai(r, v)) r.Fail();
}

void LeggiTipiTiranti(ZuReader& r, std::int32_t v) {
  std::int32_t n = 0;
  if (!r.ReadCount(n, kMinTipoTirante)) return;
  Lista<cTipoTirante> tipi;
  tipi.SetCount(n);
  for (cTipoTirante& t : tipi) {
    // What an older file lacks stays 0, as in a zeroed item.
    t.tensioneMalta = 0;
    t.riservatoTT = 0;
    LeggiVersione(r, t, v);
  }
  if (r.Ok()) std::swap(TipiTiranti, tipi);
}

void LeggiFileTiranti(ZuReader& r, std::int32_t v) {
  std::int32_t n = 0;
  if (!r.ReadCount(n, FILE_TIRANTI::kStoredSize)) return;
  Lista<FILE_TIRANTI> file;
  file.SetCount(n);
  for (FILE_TIRANTI& f : file) LeggiVersione(r, f, v);
  if (!r.Ok()) return;
  std::swap(FileTiranti, file);
  if (FileTiranti.IsEmpty()) {
    if (CORDOLO* c = GetCordolo(0)) {
      c->Base = Tipologia.baseCordolo;
      c->Altezza = Tipologia.altezzaCordolo;
    }
  }
}

// The rows whose support point lies uphill, told in one message.
void AvvisaPuntoniPositivi() {
  std::string numeri;
  int quanti = 0;
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    if (FilePuntoni[i].PuntoAppoggio.x <= 0.0) continue;
    numeri += (quanti++ ? " - " : "") + std::to_string(i + 1);
  }
  if (quanti == 0) return;
  const std::string testo =
      "L' ascissa del punto appoggio dei puntoni deve essere definita negativa.\n";
  Avvisa(testo + (quanti == 1 ? "Controllare la fila n° " : "Controllare le file n° ") + numeri +
         ".");
}

void LeggiPuntoni(ZuReader& r) {
  const std::int32_t n = Lavoro.nPuntoni;
  if (!ContaValida(r, n, cFilePuntoni::kStoredSize)) return;
  std::vector<cFilePuntoni> file(static_cast<std::size_t>(n));
  for (cFilePuntoni& p : file) Leggi(r, p);
  if (!r.Ok()) return;
  FilePuntoni.swap(file);
}

void LeggiRelazione(ZuReader& r, std::int32_t v) {
  if (v >= kVersioneRelazione) {
    LeggiVersione(r, Relazione, v);
    return;
  }
  std::vector<std::uint8_t> vecchio(cRelazione::kDimensioneVecchieOpzioni);
  if (!r.ReadBytes(vecchio.data(), vecchio.size())) return;
  Relazione.SetOpzioni(vecchio);
  // Files this old predate the rigid-body switch, which then was always on.
  Relazione.CorpoRigido = 1;
}

// Blocks 44 to 53: capping beams, anchors, struts and the last options.
void LeggiSostegni(ZuReader& r, std::int32_t v) {
  if (!ContaValida(r, Lavoro.nCordoli, CORDOLO::kStoredSize, NUMERO_CORDOLI)) return;
  if (!ReadCordoli(r, Lavoro.nCordoli)) r.Fail();
  LeggiTipiTiranti(r, v);
  LeggiFileTiranti(r, v);
  LeggiPuntoni(r);
  Leggi(r, OpzioniAvanzate);
  Leggi(r, ScaleDiagrammi);
  LeggiRelazione(r, v);
  Leggi(r, OpzioniIdrauliche);
  LeggiVersione(r, OpzioniPortanza, v);
}

// ---- repairs after reading ----

int Centimetri(double v) { return RoundInt(100.0 * v); }

// Phase profiles of a check: none ends above the ground's top, and the last
// ends at the excavation bottom. An empty profile, or none at all, is wrong.
bool ProfiliFaseCorretti() {
  if (ProfiliFase.empty()) return false;
  for (const cPolilinea& p : ProfiliFase)
    if (p.Count() == 0 || p.Last().y > 0.0) return false;
  // In 64 bits: a huge stored height saturates at INT32_MIN, whose negation
  // does not fit an int32.
  return std::int64_t(Centimetri(ProfiliFase.back().Last().y)) ==
         -std::int64_t(Centimetri(Dimensioni.altezzaFuoriTerra));
}

bool IsVerificaConFasi() {
  return !OperazioniFase.empty() && Lavoro.tipoProblema == PROBLEMA_VERIFICA;
}

void RiparaProfiliFase() {
  if (!IsVerificaConFasi() || ProfiliFaseCorretti()) return;
  AvvisaRiparazione(
      "I profili delle FASI di scavo non sono definiti correttamente [controllare nella "
      "finestra Input Grafico].\nRigenerare le FASI di scavo.",
      "L'analisi sarà annullata.");
  Lavoro.risultati = 0;
}

// Returns true when some water operation was changed.
bool RiparaFasiFalda() {
  if (!IsVerificaConFasi()) return false;
  bool cambiate = false;
  for (REC_FASE& o : OperazioniFase) {
    if (o.tipo != FASE_FALDA || o.azione == AZIONE_INSERIMENTO) continue;
    o.azione = AZIONE_INSERIMENTO;
    cambiate = true;
  }
  if (cambiate && Lavoro.risultati) {
    Avvisa("Le FASI di scavo relative alla falda non sono definite correttamente e saranno "
           "rigenerate.\nL'analisi sarà annullata.");
    Lavoro.risultati = 0;
  }
  return cambiate;
}

void RiparaProfiloValle(bool fasiFaldaCambiate) {
  const double h = Dimensioni.altezzaFuoriTerra;
  const bool vuoto = ProfiloValle.Count() == 0;
  const bool quotaErrata =
      vuoto || Centimetri(std::abs(ProfiloValle.Last().y)) != Centimetri(std::abs(h));
  const bool ascissaErrata = vuoto || Centimetri(std::abs(ProfiloValle.Last().x)) != 0;
  if (!quotaErrata && !ascissaErrata) return;
  if (quotaErrata) {
    if (!OperazioniFase.empty() && !fasiFaldaCambiate && !ProfiliFase.empty() &&
        ProfiliFase.back().Count() > 0)
      ProfiloValle = ProfiliFase.back();
    else if (ProfiloValle.Count() > 0)
      ProfiloValle.Last().y = -h;
    else
      ProfiloValle.Add(cPoint2D(0.0, -h));
  }
  if (ascissaErrata) ProfiloValle.Last().x = 0.0;
  AvvisaRiparazione("Profilo di valle non definito correttamente. I punti verranno modificati.",
                    "L'analisi sarà azzerata.");
  Lavoro.risultati = 0;
}

void RiparaPrimaFase() {
  if (OperazioniFase.empty() || IsElementoAttivo(FASE_SCAVO, -1, 0)) return;
  AvvisaRiparazione(
      "La prima operazione delle FASI non prevede uno scavo!\nModificare le fasi definite.",
      "L' analisi verrà annullata.");
  Lavoro.risultati = 0;
}

void EliminaRisultati() {
  Lavoro.risultati = 0;
  Lavoro.risultatiArmature = 0;
}

// Repairs of files written before the analysis changed. Results such a file
// holds were computed by the older analysis: they are dropped, and the user
// is told which change made them stale, rather than finding them gone.
void RiparaVecchieVersioni(std::int32_t v) {
  std::vector<std::string> motivi;
  if (v < kVersioneRisultatiValidi)
    motivi.push_back(InLingua("il file precede la versione del 09/01/2015, con la quale sono cambiati i risultati",
                              "the file predates the release of 2015-01-09, which changed the results"));
  if (v < kVersioneIdraulica && Lavoro.falda) {
    motivi.push_back(InLingua("il progetto ha la falda e il file precede la versione del 23/03/2019, con la quale "
                              "sono cambiate le verifiche idrauliche",
                              "the project has a water table and the file predates the release of 2019-03-23, "
                              "which changed the hydraulic checks"));
    if (Lavoro.normativa == NORMATIVA_NTC2018) {
      constexpr double kHyd[NUMERO_RIGHE_AZIONI] = {1.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0};
      for (int i = 0; i < NUMERO_RIGHE_AZIONI; ++i) CoeffParziali[0].HYD(i) = kHyd[i];
    }
  }
  if (v < kVersioneSismaA2M2 && OpzioniSisma[1].Influenza == 1 && OpzioniAnalisi.sismaA2M2 == 0)
    motivi.push_back(InLingua("il sisma agisce sulle combinazioni A2-M2 e il file precede la versione del "
                              "24/03/2022, con la quale è cambiata la loro analisi sismica",
                              "the earthquake acts on the A2-M2 combinations and the file predates the release "
                              "of 2022-03-24, which changed their seismic analysis"));
  if (motivi.empty()) return;
  if (Lavoro.risultati) {
    std::string testo = InLingua("I risultati salvati nel file non sono stati letti e l'analisi sarà annullata:",
                                 "The results stored in the file were not read and the analysis will be cleared:");
    for (const std::string& m : motivi) testo += "\n- " + m + ".";
    Avvisa(testo);
  }
  EliminaRisultati();
}

void RiparaModello(std::int32_t v) {
  RiparaProfiliFase();
  const bool fasiFaldaCambiate = RiparaFasiFalda();
  RiparaProfiloValle(fasiFaldaCambiate);
  RiparaPrimaFase();
  RiparaVecchieVersioni(v);
}

// "Leggi risultati analisi" off drops the results. With "Leggi armature" off
// the results reader steps over the stored reinforcement itself, so its
// switch must still say whether it is there.
void ApplicaOpzioniLettura() {
  if (!OpzLetturaRisultati) EliminaRisultati();
}

// The stored results; a failure drops them (the reader tells the user) and
// the model stays as read. False when the file holds results that could not
// be read.
bool LeggiRisultati(ZuReader& r, std::int32_t v) {
  bool letti = true;
  if (Lavoro.risultati) {
    try {
      letti = ReadRisultatiFile(r, v, true);
    } catch (const std::exception&) {
      letti = false;
      Lavoro.risultati = 0;
      Avvisa(kMsgLetturaRisultati);
    }
  }
  // Without the analysis there is nothing the other switches could describe.
  if (!Lavoro.risultati) {
    Lavoro.nErrori = 0;
    Lavoro.risultatiArmature = 0;
    Lavoro.risultatiStabilita = 0;
  }
  return letti;
}

void AvvisaFessurazione(std::int32_t v) {
  const std::int32_t t = Tipologia.tipo;
  const bool armato =
      t == PARATIA_PALI || t == PARATIA_MICROPALI || t == PARATIA_SETTO || t == PARATIA_T;
  if (v < kVersioneFessurazione && Lavoro.risultatiArmature && armato)
    Informa("E' stata modificata la procedura di verifica di fessurazione.\nControllare le "
            "impostazioni nella finestra <Opzioni verifiche SLE> e rieseguire il "
            "progetto/verifica delle armature.");
}

// `intestazione`: the project header as the file gives it, before any
// repair or recount touches it.
bool LeggiModello(ZuReader& r, REC_LAVORO& intestazione) {
  if (!TestataDati.Read(r)) return false;
  const std::int32_t v = TestataDati.versione;
  LeggiGenerali(r, v);
  intestazione = Lavoro;
  LeggiGeometria(r);
  LeggiDisegno(r, v);
  LeggiSostegni(r, v);
  return r.Ok();
}

std::string FileDatiLavoro() { return CartellaLavoro.GetCartellaLavoro() + "/" + kNomeFileDati; }

// Why the job folder cannot be searched for its data file; nothing when it
// can be, or is not there at all.
std::optional<int> CartellaIllegibile(const std::string& cartella) {
  std::error_code ec;
  const std::filesystem::file_type tipo = std::filesystem::status(cartella, ec).type();
  if (tipo == std::filesystem::file_type::not_found) return std::nullopt;
  if (ec) return ec.value();
  if (tipo != std::filesystem::file_type::directory) return ENOTDIR;
  // Judged by the rights the reading will have.
  if (::faccessat(AT_FDCWD, cartella.c_str(), R_OK | X_OK, AT_EACCESS) != 0) return errno;
  return std::nullopt;
}

// The data file to read for the chosen `path`. A file named as a project
// file, whatever it holds (a project file emptied or cut short by a full
// stick, or one this user cannot read), a well-formed project file of any
// name, or a chosen file that has gone (a recent entry), stands for its
// job: "dati.dat" in the job folder. Any other file is itself a data file
// (a bare one, `bareFile` 1), even beside a job folder of its name
// ("Paratia.dat" beside "Paratia/"); so is a data file named as a project
// file (an old one) without a job folder. A project file whose job folder
// holds no data file opens nothing: a job of the same name elsewhere is
// never taken for it. Nothing, the user told, when there is nothing to read.
std::optional<std::string> TrovaFileDati(const std::string& path, int& bareFile) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  const bool assente = fs::status(path, ec).type() == fs::file_type::not_found;
  StatusFile progetto;
  const bool valido = !assente && PointerFileRead(progetto, path);
  if (cartella.empty() || !(assente || valido || NomeDiProgetto(path))) {
    bareFile = 1;
    return path;
  }
  if (const std::optional<int> motivo = CartellaIllegibile(cartella)) {
    Avvisa(InLingua("Impossibile leggere la cartella del lavoro ", "Cannot read the job folder ") + cartella + ": " +
           MotivoSistema(*motivo));
    return std::nullopt;
  }
  const std::string file = FileDatiLavoro();
  const fs::file_type tipo = fs::status(file, ec).type();
  if (tipo != fs::file_type::not_found) {
    if (!ec) return file;
    Avvisa(MsgNonLeggibile(file, ec.value()));
    return std::nullopt;
  }
  const bool cartellaAssente = fs::symlink_status(cartella, ec).type() == fs::file_type::not_found;
  if (!assente && !valido && cartellaAssente) {
    bareFile = 1;
    return path;
  }
  if (assente)
    Avvisa(MsgInesistente(path));
  else if (cartellaAssente)
    Avvisa(InLingua("Cartella del lavoro non trovata: ", "Job folder not found: ") + cartella);
  else
    Avvisa(InLingua("Manca il file dati del lavoro: ", "The job's data file is missing: ") + file);
  return std::nullopt;
}

bool MagicAccettato(std::span<const std::uint8_t> bytes, const std::string& file) {
  const std::size_t n = std::min(bytes.size(), kMagicConfronto);
  const char* testo = reinterpret_cast<const char*>(bytes.data());
  const std::string magic(testo, ::strnlen(testo, n));
  if (magic == kMagicVecchio) {
    Informa(InLingua(kMsgVecchio, kMsgVecchioInglese) + std::string("\n") + file);
    return false;
  }
  for (const char* m : kMagicAccettati)
    if (magic == m) return true;
  Avvisa(MsgNonFileDati(file));
  return false;
}

void SincronizzaConteggi() {
  Lavoro.nErrori = ElencoErrori.Count();
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  Lavoro.nFasi = OperazioniFase.empty() ? 0 : std::int32_t(ProfiliFase.size());
  Lavoro.nCondizioni = std::min(Lavoro.nCondizioni, std::int32_t(Condizioni.size()));
  Lavoro.nCombinazioni = std::int32_t(Combinazioni.size());
  Lavoro.nCombinazioniBase = std::int32_t(CombinazioniBase.size());
  Lavoro.nPuntoni = std::int32_t(FilePuntoni.size());
  Lavoro.nCordoli = std::clamp(Lavoro.nCordoli, 0, std::int32_t(Cordoli.size()));
}

void ScriviGenerali(ZuWriter& w, const REC_LAVORO& lavoro) {
  DatiGenerali.Write(w);
  for (const std::int32_t* u : CampiUnita(UnitChoice)) w.WriteInt32(*u);
  lavoro.Write(w);
  CoeffParziali[0].Write(w);
  CoeffParziali[1].Write(w);
  CoeffTiranti.Write(w);
  CorrelazioneTiranti.Write(w);
  CoeffPsi.Write(w);
  OpzioniAnalisi.Write(w);
  OpzioniSisma[1].Write(w);
  ParametriSito.WriteImmagine(w);
  MetodoVerifica.Write(w);
  OpzioniSLE[0].Write(w);
  OpzioniSLE[1].Write(w);
  Dimensioni.Write(w);
  Tipologia.Write(w);
  Muro.Write(w);
  TrattiParatia.Write(w);
  Materiali.Write(w);
  Falda.Write(w);
  OpzioniArmature.Write(w);
  Terreni.Write(w);
}

void ScriviGeometria(ZuWriter& w) {
  ProfiloMonte.Write(w);
  ProfiloValle.Write(w);
  Superfici.Write(w);
  CarichiParatia.Write(w);
  Vincoli.Write(w);
  CarichiProfilo.Write(w);
  for (std::int32_t i = 0; i < Lavoro.nCondizioni; ++i) Condizioni[std::size_t(i)].Write(w);
  for (const REC_FASE& o : OperazioniFase) o.Write(w);
  if (!OperazioniFase.empty())
    for (const cPolilinea& p : ProfiliFase) p.Write(w);
  for (const cCOMBINAZIONE& c : CombinazioniBase) c.Write(w);
  for (const cCOMBINAZIONE& c : Combinazioni) c.Write(w);
}

void ScriviDisegno(ZuWriter& w) {
  OpzioniDisegno.Write(w);
  WriteFontDisegno(w, FontDisegno);
  VistaArmature.Write(w);
  VistaRisultati.Write(w);
  OpzioniQuoteCarichi.Write(w);
  DidascalieGrafica.Write(w);
  DidascalieInput.Write(w);
  Prezzi.Write(w);
  WriteTabellaAcciai(w);
}

// A list whose items have their own writer and no item form.
template <class T>
void ScriviElenco(ZuWriter& w, const Lista<T>& lista) {
  w.WriteInt32(lista.Count());
  for (const T& item : lista) item.Write(w);
}

void ScriviSostegni(ZuWriter& w) {
  WriteCordoli(w);
  ScriviElenco(w, TipiTiranti);
  ScriviElenco(w, FileTiranti);
  for (const cFilePuntoni& p : FilePuntoni) p.Write(w);
  OpzioniAvanzate.Write(w);
  ScaleDiagrammi.Write(w);
  Relazione.Write(w);
  OpzioniIdrauliche.Write(w);
  OpzioniPortanza.Write(w);
}

// The whole project with header `lavoro`; after the model blocks the results
// section `sezione`, or without it the model's own results when `lavoro`
// says there are some. The counts must be in step (SincronizzaConteggi).
std::vector<std::uint8_t> Immagine(const REC_LAVORO& lavoro, const std::vector<std::uint8_t>* sezione) {
  ZuWriter w;
  w.Reserve(dimensioneAttesa + dimensioneAttesa / 8);
  TESTATA_DATI().Write(w);
  ScriviGenerali(w, lavoro);
  ScriviGeometria(w);
  ScriviDisegno(w);
  ScriviSostegni(w);
  if (sezione)
    w.WriteBytes(sezione->data(), sezione->size());
  else if (lavoro.risultati)
    WriteRisultatiFile(w);
  else
    ScriviFerri(w);
  dimensioneAttesa = w.Size();
  return w.Take();
}

// The results section the model writes now; empty without results. Not
// the piles' factors: a correlation factor changed since, which no stored
// result read, leaves the results as they were.
std::vector<std::uint8_t> RisultatiCorrenti() {
  SincronizzaConteggi();
  ZuWriter w;
  if (Lavoro.risultati) WriteRisultatiFile(w, false);
  return w.Take();
}

// With a reading switch off, the results `file` holds and the model does
// not are kept for saving; those of an older release, whose section is in
// an older form, cannot be written back: the saver asks instead.
void TieniNonLetti(const std::string& file, std::span<const std::uint8_t> bytes, std::size_t inizio,
                   const REC_LAVORO& letta, std::int32_t v) {
  const bool armatureNonLette = letta.risultatiArmature && !OpzLetturaArmature && Lavoro.risultati;
  if (!letta.risultati || (OpzLetturaRisultati && !armatureNonLette)) return;
  if (v != TESTATA_DATI::kVersioneCorrente) {
    PerdiRisultatiNonLetti(file);
    return;
  }
  TieniRisultatiNonLetti(file, std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(inizio), bytes.end()), letta,
                         RisultatiCorrenti());
}

// The kept results section to write, with the piles' factors the model
// holds, when it is still one the model can read back (a change that no
// clearing reported may have changed what the section is read with: then
// it is dropped).
std::optional<std::vector<std::uint8_t>> SezioneTenuta() {
  if (!TieneRisultatiNonLetti()) return std::nullopt;
  // The section holds the stem's bars as they were read: written back over
  // bars edited since, it would give the old ones again.
  const std::optional<std::vector<FERRO_MURO>> letti =
      FerriMuroNeiRisultati(*SezioneNonLetta(), TESTATA_DATI::kVersioneCorrente);
  if (!letti || ImmagineFerri(*letti, letti->size()) != ImmagineFerri(FerriMuro, FerriMuroInUso())) {
    ScartaRisultatiNonLetti();
    return std::nullopt;
  }
  const std::vector<std::uint8_t>* tenuta = RisultatiTenuti(RisultatiCorrenti());
  if (!tenuta) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> sezione =
      SezioneDaRiscrivere(*tenuta, TESTATA_DATI::kVersioneCorrente, IntestazioneTenuta(Lavoro));
  if (!sezione) ScartaRisultatiNonLetti();
  return sezione;
}

// What tells the bytes of a data file from others without keeping them (a
// file may hold hundreds of megabytes): their count and their digest.
struct Impronta {
  std::size_t dimensione = 0;
  std::uint64_t digest = 0;
  friend bool operator==(const Impronta&, const Impronta&) = default;
};

Impronta ImprontaDi(std::span<const std::uint8_t> bytes) { return {bytes.size(), ImprontaBytes(bytes)}; }

// The data file last read or written, its state on disk then and what it
// held.
struct FileDatiNoto {
  std::string path;
  StatoFile stato;
  Impronta contenuto;
};
std::optional<FileDatiNoto> fileDatiNoto;

void RicordaFileDati(const std::string& path, const std::optional<StatoFile>& stato,
                     std::span<const std::uint8_t> bytes) {
  if (stato)
    fileDatiNoto = FileDatiNoto{path, *stato, ImprontaDi(bytes)};
  else
    fileDatiNoto.reset();
}

// Whether `path` is the data file last read or written, unchanged on disk
// since, and already holds `bytes`: then a save has nothing to write. The
// bytes, not the modified flag: an edit that reached the model without
// marking the project is written all the same. The file is read only here,
// at a save, which serializes the model anyway.
bool GiaSuDisco(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (!fileDatiNoto || fileDatiNoto->path != path || GetStatoFile(path) != fileDatiNoto->stato) return false;
  std::vector<std::uint8_t> suDisco;
  return LoadFile(path, suDisco, nullptr, bytes.size()) && suDisco == bytes;
}

// Whether `path` is the data file last read or written and is no longer as
// it was then (another copy of the program may have saved over it). A file
// that has gone is no change: the save writes it again. Nor is what is no
// regular file now (a pipe, a folder): no save can replace it, and the
// writer says so; asking about another copy's save would not. Nor is a file
// that holds the same bytes with a new identity or time (put back from a
// backup, copied back by a sync client): nobody's work is in it.
bool CambiatoSuDisco(const std::string& path) {
  if (!fileDatiNoto || fileDatiNoto->path != path) return false;
  const std::optional<StatoFile> ora = GetStatoFile(path);
  return ora && *ora != fileDatiNoto->stato && MotivoNonNormale(path) == 0 && !FileDatiDelProgetto(path);
}

// The question before a save writes over what it did not write itself, No
// by default: naming the true cause, another job's folder put at the job's
// path (the folder `lavoro` opened there), or a data file changed since it
// was last read or written.
bool SovrascritturaConfermata(const CartellaAperta& lavoro, const std::string& file) {
  const std::string altrui = MotivoCartellaAltrui(lavoro);
  if (!altrui.empty())
    return Conferma(InLingua("Il file " + file + " non è del lavoro aperto: " + altrui +
                                 "\nSovrascrivere con il progetto aperto il lavoro che ora è nella cartella?",
                             "The file " + file + " is not the open job's: " + altrui +
                                 "\nOverwrite the job now in the folder with the open project?"));
  return !CambiatoSuDisco(file) ||
         Conferma(InLingua("Il file " + file +
                               " è stato modificato dopo l'ultima lettura o salvataggio, forse da un'altra copia del "
                               "programma.\nSovrascriverlo con il progetto aperto?",
                           "The file " + file +
                               " was changed after it was last read or saved, perhaps by another copy of the "
                               "program.\nOverwrite it with the open project?"));
}

void AvvisaSalvataggio(const std::string& file, const std::string& motivo) {
  Avvisa(InLingua("Impossibile salvare il file ", "Cannot save the file ") + file + "\n" + motivo);
}

}  // namespace

std::string MsgNonFileDati(const std::string& path) {
  return InLingua("Il file selezionato non è un file dati di QOR", "The selected file is not a QOR data file") +
         std::string("\n") + path;
}

void TESTATA_DATI::Write(ZuWriter& w) const {
  w.WriteText(magic, kMagicSize);
  w.WriteInt32(versione);
  w.WriteInt32(riservato);
}

bool TESTATA_DATI::Read(ZuReader& r) {
  TESTATA_DATI t;
  r.ReadText(t.magic, kMagicSize);
  r.ReadInt32(t.versione);
  r.ReadInt32(t.riservato);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

int ProjectOpen(const std::string& path, FileLetto& bytes, std::optional<StatoFile>* stato) {
  // Opened once: its size, magic and bytes are judged from what was read,
  // and its state is that of the file read, whatever stands at the path
  // before or after.
  FileLetto letti;
  int codice = 0;
  StatoFile letto;
  const bool intero = letti.Leggi(path, codice, letto, kMaxFileDati, kMagicConfronto);
  const bool troppoGrande = !intero && codice == EFBIG;
  if (!intero && !troppoGrande) {
    Avvisa(codice == ENOENT ? MsgInesistente(path) : MsgNonLeggibile(path, codice));
    return 0;
  }
  if (intero && letti.size() <= kDimensioneMinima) {
    Avvisa(MsgNonValido(path));
    return 0;
  }
  if (!MagicAccettato(letti.Bytes(), path)) return 0;
  if (troppoGrande) {
    Avvisa(MsgNonValido(path));
    return 0;
  }
  bytes = std::move(letti);
  if (stato) *stato = letto;
  return 1;
}

namespace {

// What the data file does not hold, which a load keeps as it was: the
// piles' resistance and correlation factors (a file that stores a bearing
// brings those it was made with), and the seismic options' default set.
// The input grid and the page layout's options are kept across projects
// anyway.
class FuoriDalFile {
 public:
  FuoriDalFile() : coeff_(CoeffPortanza), correlazione_(CorrelazionePali), sisma_(OpzioniSisma[0]) {}
  // Factors no window could have set (a process that never made a project
  // holds none at all) leave the code's, which the new project put there.
  void Ripristina() const {
    if (coeff_.Validi()) CoeffPortanza = coeff_;
    if (correlazione_.Valida()) CorrelazionePali = correlazione_;
    OpzioniSisma[0] = sisma_;
  }

 private:
  COEFF_PORTANZA coeff_;
  CORRELAZIONE_PALI correlazione_;
  OPZIONI_SISMA sisma_;
};

}  // namespace

int ProjectLoad(const std::string& path, int& bareFile) {
  bareFile = 0;
  const std::optional<std::string> file = TrovaFileDati(path, bareFile);
  if (!file) return 0;
  // The state of the file read: a change made after is seen at the next save.
  std::optional<StatoFile> stato;
  FileLetto bytes;
  if (!ProjectOpen(*file, bytes, &stato)) return 0;
  dimensioneAttesa = bytes.size();
  // What a file may lack (an older file lacks whole blocks and fields)
  // takes the new-project values, whatever project was open before; what
  // no file holds stays as it was.
  const FuoriDalFile fuori;
  NuovoProgetto();
  fuori.Ripristina();
  ZuReader r(bytes.data(), bytes.size());
  REC_LAVORO intestazione;
  if (!LeggiModello(r, intestazione)) {
    ClearLavoro();
    Avvisa(MsgNonValido(*file));
    return 0;
  }
  // As the file holds them, before any repair drops results.
  const bool risultatiNelFile = Lavoro.risultati != 0;
  SegnaDidascalieRisultati();
  AvvisaPuntoniPositivi();
  bool verificheDaRifare = RicontaLetti();
  const std::int32_t v = TestataDati.versione;
  RiparaModello(v);
  // The results the file holds, as far as the repairs keep them.
  const REC_LAVORO letta = Lavoro;
  const std::size_t inizioRisultati = bytes.size() - r.Left();
  ApplicaOpzioniLettura();
  // Bytes after the model of a file whose header says it has no results
  // are the bars' block, or results the header no longer names.
  const std::span<const std::uint8_t> coda = bytes.Bytes().subspan(inizioRisultati);
  const std::size_t inTesta = std::min(coda.size(), sizeof kTagFerri);
  const bool codaDiRisultati = !risultatiNelFile && !coda.empty() &&
                               !std::equal(std::begin(kTagFerri), std::begin(kTagFerri) + inTesta, coda.begin());
  const bool letti = LeggiRisultati(r, v);
  if (!risultatiNelFile)
    LeggiFerri(r);
  else if (!Lavoro.risultati)
    RecuperaFerri(coda, v);
  // The bars came last: their stretches are laid once they are read.
  verificheDaRifare = RicontaTrattiLetti() || verificheDaRifare;
  if (letti) TieniNonLetti(*file, bytes.Bytes(), inizioRisultati, letta, v);
  // Results kept unread hold the bearing all the same, with its factors.
  if (TieneRisultatiNonLetti() && !Lavoro.risultati) AdottaFattoriPaliNonLetti(*SezioneNonLetta(), v, letta);
  // Whatever the load dropped of the results the file held (a repair, a
  // recount, an older date-version, results that could not be read) is
  // the engine's work all the same: unless kept for writing back, a save
  // over the file asks before it deletes them.
  const bool persi = ((intestazione.risultati || codaDiRisultati) && !Lavoro.risultati) ||
                     (intestazione.risultati && intestazione.risultatiArmature && !Lavoro.risultatiArmature);
  if (persi && !TieneRisultatiNonLetti()) PerdiRisultatiNonLetti(*file);
  AvvisaFessurazione(v);
  // Kept as the file holds them: only told.
  AvvisaFuoriLimiti();
  AvvisaCarichiProfilo();
  AvvisaFasiSupporti();
  RicordaFileDati(*file, stato, bytes.Bytes());
  // The results came with this model: what they read is what it holds.
  AdottaLetture();
  FissaLettureNonLette();
  if (verificheDaRifare) VerificheLetteDaRifare();
  LavoroModificato = 0;
  return 1;
}

bool FileDatiDelProgetto(const std::string& path) {
  if (!fileDatiNoto) return false;
  int codice = 0;
  const std::optional<std::uintmax_t> dimensione = DimensioneFile(path, codice);
  if (!dimensione || *dimensione != fileDatiNoto->contenuto.dimensione) return false;
  std::vector<std::uint8_t> bytes;
  return LoadFile(path, bytes, nullptr, fileDatiNoto->contenuto.dimensione) &&
         ImprontaDi(bytes) == fileDatiNoto->contenuto;
}

void LavoroSpostato(const std::string& vecchia, const std::string& nuova) {
  const std::string vecchio = vecchia + "/" + kNomeFileDati;
  const std::string nuovo = nuova + "/" + kNomeFileDati;
  if (fileDatiNoto && fileDatiNoto->path == vecchio) {
    // Copied rather than moved (onto another file system), the file has a
    // new identity and time but is the same data: no other copy saved it.
    if (const std::optional<StatoFile> ora = GetStatoFile(nuovo); ora && FileDatiDelProgetto(nuovo))
      fileDatiNoto->stato = *ora;
    fileDatiNoto->path = nuovo;
  }
  RisultatiSpostati(vecchio, nuovo);
}

std::vector<std::uint8_t> ProjectBytes() {
  SincronizzaConteggi();
  return Immagine(Lavoro, nullptr);
}

int ProjectSave(bool sovrascritturaAccettata) {
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  const std::string file = FileDatiLavoro();
  if (cartella.empty()) {
    AvvisaSalvataggio(kNomeFileDati,
                      InLingua("Il progetto non ha una cartella del lavoro.", "The project has no job folder."));
    return 0;
  }
  // The folder asked about is the folder written: another put at the job's
  // path meanwhile is not.
  const auto lavoro = std::make_shared<const CartellaAperta>(cartella);
  const AttraversoCartella attraverso(lavoro);
  if (!sovrascritturaAccettata && !SovrascritturaConfermata(*lavoro, file)) return 0;
  const std::optional<std::vector<std::uint8_t>> sezione = SezioneTenuta();
  if (!sezione && RisultatiDaCancellare(file) &&
      !Conferma(InLingua("Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?",
                      "The project was opened without its results: saving will delete them. Continue?")))
    return 0;
  SincronizzaConteggi();
  const std::vector<std::uint8_t> bytes =
      Immagine(sezione ? IntestazioneTenuta(Lavoro) : Lavoro, sezione ? &*sezione : nullptr);
  if (GiaSuDisco(file, bytes)) {
    LavoroModificato = 0;
    return 1;
  }
  // What the loader would refuse at once is never written over a project.
  std::string errore = InLingua("Il progetto non è valido.", "The project is not valid.");
  if (bytes.size() <= kDimensioneMinima || !SaveFileAtomic(file, bytes, &errore)) {
    AvvisaSalvataggio(file, errore);
    return 0;
  }
  RisultatiSalvati(file, sezione.has_value());
  RicordaFileDati(file, GetStatoFile(file), bytes);
  // The file on disk is of this program's version now.
  TestataDati = TESTATA_DATI();
  LavoroModificato = 0;
  return 1;
}
