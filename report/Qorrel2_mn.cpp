// The ultimate M-N interaction diagrams of the structural-check chapter:
// the material values and stress-strain laws the domains are built with,
// then one table of points per stem section and per wall stretch.
// RelazioneQOR members (Qorrel2.h).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/ResistenzeProgetto.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/MaterialiVerifiche.h"
#include "model/SezioneCostruibile.h"
#include "model/Verificasezione.h"
#include "model/VerificheMuro.h"
#include "report/Gestionerelazione_equazioni.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "section/Analisisezionebase.h"
#include "section/Analisisezionestatolimite.h"

// A namespace of the file's own: the folder's files are compiled in shared
// batches.
namespace relazione_mn {

// Axial-force values per half of a diagram; each diagram has twice as many points.
constexpr int kValoriN = 16;
// Strains of the stress-strain laws the section engine uses.
constexpr double kEpsCu = 0.0035;
constexpr double kEpsCk = 0.002;
constexpr double kEpsYu = 0.01;
// Ordinary design factors: no combination type.
constexpr std::int32_t kTipoOrdinario = -1;
constexpr int kDecimaliPunti = 2;

bool NormeNtc() { return Lavoro.normativa >= NORMATIVA_NTC2008; }

std::string Pressione(double valore) { return FormatInUnit(valore, PRESS1, 0) + " " + UnitLabel(PRESS1); }

void Deformazione(RelazioneQOR& r, FormatoF<std::string_view, double, double> formato, std::string_view etichetta,
                  double eps) {
  r.ScriviF(formato, etichetta, eps, 100.0 * eps);
}

// A value of the wall's materials as printed: "--" when the wall's materials
// are none a window takes (ImpedimentoMaterialiParatia), which builds no
// domain, or for no number.
std::string Intero(bool rifiutati, double v) {
  return rifiutati || !std::isfinite(v) ? std::string(kNonCalcolabile) : FormatF("%.0f", v);
}
std::string Fattore(bool rifiutati, double v) {
  return rifiutati || !std::isfinite(v) ? std::string(kNonCalcolabile) : FormatF("%.2f", v);
}

// The wall's design values, as the stretch domains are built with them.
void ValoriMateriali(RelazioneQOR& r) {
  const bool en = r.Inglese();
  const bool ntc = !en && NormeNtc();
  const bool rifiutati = ImpedimentoMaterialiParatia().has_value();
  const RESISTENZE_PROGETTO m = ResistenzeParatia(kTipoOrdinario);
  const auto intero = [rifiutati](double v) { return Intero(rifiutati, v); };
  const auto fattore = [rifiutati](double v) { return Fattore(rifiutati, v); };
  const auto pressione = [rifiutati](double v) { return rifiutati ? std::string(kNonCalcolabile) : Pressione(v); };
  if (en)
    r.ScriviF("\\par Concrete charakteristic cubic compressive strength\\tab R{\\sub bk}  = %s)", pressione(m.Rck));
  else if (ntc)
    r.ScriviF("\\par Resistenza caratteristica cubica del cls\\tab R{\\sub ck}  = %s)", pressione(m.Rck));
  else
    r.ScriviF("\\par Tensione caratteristica cubica del cls\\tab R{\\sub bk}  = %s)", pressione(m.Rck));
  if (en)
    r.ScriviF("\\par Concrete charakteristic cylindrical compressive strength (0.83xR{\\sub bk})\\tab R{\\sub ck}  = "
              "%s (Kg/cm{\\super 2})",
              intero(m.fck));
  else if (ntc)
    r.ScriviF("\\par Resistenza caratteristica cilindrica del cls (0.83xR{\\sub ck})\\tab f{\\sub ck}  = "
              "%s (Kg/cm{\\super 2})",
              intero(m.fck));
  else
    r.ScriviF("\\par Tensione caratteristica cilindrica del cls (0.83xR{\\sub bk})\\tab R{\\sub ck}  = "
              "%s (Kg/cm{\\super 2})",
              intero(m.fck));
  r.ScriviF("%s\\tab ψ= %s",
            en ? "\\par Reduction factor for long stay loads" : "\\par Fattore di riduzione per carico di lunga permanenza",
            fattore(MetodoVerifica.GetAlfaCC()));
  r.ScriviF("%s\\tab f{\\sub yk} = %s)",
            en ? "\\par Reinforcing charakteristic yield strength"
               : "\\par Tensione caratteristica di snervamento dell'acciaio",
            pressione(m.fyk));
  r.ScriviF("%s\\tab γ{\\sub c} = %s", en ? "\\par Concrete safety coefficient " : "\\par Coefficiente di sicurezza cls ",
            fattore(MetodoVerifica.GetGammaC(kTipoOrdinario)));
  r.ScriviF("%s\\tab γ{\\sub s} = %s",
            en ? "\\par Reinforcing safety coefficient" : "\\par Coefficiente di sicurezza acciaio",
            fattore(MetodoVerifica.GetGammaS(kTipoOrdinario)));
  r.ScriviF("%s(ψR{\\sub ck}/γ{\\sub c})\\tab R{\\super *}{\\sub c} = %s (Kg/cm{\\super 2})",
            en ? "\\par Concrete resistance calculation" : "\\par Resistenza di calcolo del cls", intero(m.fcd));
  r.ScriviF("%s(f{\\sub yk}/γ{\\sub s})\\tab R{\\super *}{\\sub s} = %s (Kg/cm{\\super 2})",
            en ? "\\par Reinforcing design strength" : "\\par Resistenza di calcolo dell'acciaio", intero(m.fyd));
  r.ScriviF("%s\\tab E{\\sub s} = %.0f (Kg/cm{\\super 2})",
            en ? "\\par Reinforcing Young Modulus" : "\\par Modulo elastico dell'acciaio", kModuloAcciaio);
  Deformazione(r, "%s\\tab ε{\\sub cu} = %.4f(%.2f%%)",
               en ? "\\par\\par Ultimate concrete deformation" : "\\par\\par Deformazione ultima del calcestruzzo",
               kEpsCu);
  Deformazione(r, "%s\\tab ε{\\sub ck} = %.4f(%.2f%%)",
               en ? "\\par Concrete deformation at elastic limit"
                  : "\\par Deformazione del calcestruzzo al limite elastoplastico",
               kEpsCk);
  Deformazione(r, "%s\\tab ε{\\sub yu} = %.4f(%.2f%%)",
               en ? "\\par Ultimate reinforcing deformation" : "\\par Deformazione ultima dell'acciaio", kEpsYu);
  const char* snervamento =
      en ? "\\par Reinforcing deformation at elastic limit (R*s/Es) (R{\\super *}{\\sub s}/E{\\sub s})"
         : "\\par Deformazione dell'acciaio al limite elastico (R{\\super *}{\\sub s}/E{\\sub s})";
  if (rifiutati)
    r.ScriviF("%s\\tab ε{\\sub yk} = %s", snervamento, kNonCalcolabile);
  else
    Deformazione(r, "%s\\tab ε{\\sub yk} = %.4f(%.2f%%)", snervamento, m.fyd / kModuloAcciaio);
}

// σc = R*c (2 εc εck − εc²) / εck² on the parabolic branch, σc = R*c on the
// rectangular one.
struct LeggeCalcestruzzo {
  cEquazione e;
  std::string SigmaC() const { return e.MakePedice(e.MakeGreca("s"), "c"); }
  std::string EpsC() const { return e.MakePedice(e.MakeGreca("e"), "c"); }
  std::string EpsCk() const { return e.MakePedice(e.MakeGreca("e"), "ck"); }
  // The star as normal text: LibreOffice reads a bare "*" in a formula as
  // the product sign with no operands and shows "¿" in its place.
  std::string Rc() const { return e.MakeApicePedice("R", "c", "\\mnor *"); }
  std::string Parabola() const {
    const std::string parentesi =
        e.MakeParentesi("(", ")", "{\\mr 2}" + EpsC() + EpsCk() + "{\\mr -}" + e.MakeApice(EpsC(), "2"));
    return SigmaC() + "{\\mr =}" + e.MakeFrazione(Rc() + parentesi, e.MakeApice(EpsCk(), "2"));
  }
  std::string Rettangolo() const { return SigmaC() + "{\\mr =}" + Rc(); }
};

void Leggi(RelazioneQOR& r) {
  const bool en = r.Inglese();
  const LeggeCalcestruzzo legge;
  if (en) {
    r.Scrivi("\\par {\\i Concrete stress-strain diagram} \\par ");
    r.Scrivi("\\par For the concrete stress-strain diagram a parabola-rectangular diagram was used, expressed by "
             "the following relations:");
    r.Scrivi("\\par {\\i Parabolic tract: 0<=ε{\\sub c}<=ε{\\sub ck} } \\par ");
  } else {
    r.Scrivi(" {\\i Legame costitutivo del calcestruzzo} \\par ");
    r.Scrivi("\\par Per il legame costitutivo del calcestruzzo si assume il diagramma parabola-rettangolo espresso "
             "dalle seguenti relazioni:");
    r.Scrivi("\\par {\\i Tratto parabolico: 0<=ε{\\sub c}<=ε{\\sub ck} } \\par ");
  }
  r.Scrivi(legge.e.MakeFormula(legge.Parabola(), 3));
  r.Scrivi(en ? "\\par {\\i Rectangular tract: ε{\\sub ck}<ε{\\sub c}<=ε{\\sub cu} } \\par "
              : "\\par {\\i Tratto rettangolare: ε{\\sub ck}<ε{\\sub c}<=ε{\\sub cu} } \\par ");
  r.Scrivi(legge.e.MakeFormula(legge.Rettangolo(), 3));
  if (en) {
    r.Scrivi("\\par {\\i Reinforcing stress-strain diagram} \\par ");
    r.Scrivi("\\par For reinforcements a perfectly elastic-plastic behaviour is assumed expressed by the following "
             "relations: ");
    r.Scrivi("\\par σ{\\sub s} = E{\\sub s}ε{\\sub s}\\tab for 0<=ε{\\sub s}<=ε{\\sub sy}");
    r.Scrivi("\\par σ{\\sub s} = R{\\super *}{\\sub s}\\tab for ε{\\sub sy}<ε{\\sub s}<=ε{\\sub su}");
    r.Scrivi("\\par \\par ");
  } else {
    r.Scrivi("\\par {\\i Legame costitutivo dell'acciaio} \\par ");
    r.Scrivi("\\par Per l'acciaio si assume un comportamento elastico-perfettamente plastico espresso dalle "
             "seguenti relazioni: ");
    r.Scrivi("\\par σ{\\sub s} = E{\\sub s}ε{\\sub s}\\tab per 0<=ε{\\sub s}<=ε{\\sub sy}");
    r.Scrivi("\\par σ{\\sub s} = R{\\super *}{\\sub s}\\tab per ε{\\sub sy}<ε{\\sub s}<=ε{\\sub su}");
    r.Scrivi("\\par\\par ");
  }
}

// One diagram's table: its points in the builder's order, numbered from 1.
void TabellaDiagramma(RelazioneQOR& r, const std::vector<PuntoNM>& punti) {
  TABLE t;
  ApriTabella(t, r, "CRR", {15, 20, 20}, "N°#N{\\sub u}#M{\\sub u}",
              RigaTabella().Vuota().Unita(FORZA1).Unita(MOMENTO));
  for (std::size_t i = 0; i < punti.size(); ++i)
    ScriviRiga(t, r,
               RigaTabella()
                   .Intero(std::int64_t(i) + 1)
                   .Misura(punti[i].N, FORZA1, kDecimaliPunti)
                   .Misura(punti[i].M, MOMENTO, kDecimaliPunti));
  t.EndTabella(r);
}

// The domain of stretch `tratto` of the wall as the section checks build it;
// no points for a wall type without one.
DOMINIO_NM DominioTratto(int tratto) {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return BuildDominioPalo(tratto, kValoriN, kTipoOrdinario);
    case PARATIA_SETTO: return BuildDominioSetto(tratto, kValoriN, kTipoOrdinario);
    case PARATIA_T: return BuildDominioSezioneT(tratto, kValoriN, kTipoOrdinario);
    default: return {};
  }
}

// The stem's section of step 0 at listed ordinate `y` (m, 0 at the stem top,
// negative down): a 100 cm strip as deep as the stem there, face 2 at the
// bottom, with the stem's concrete and steel. The stem has no confining
// stirrups of its own. No points when step 0 has no record of the section,
// or the stem cannot be built or is of materials no window takes
// (MuroSenzaVerifiche).
DOMINIO_NM DominioSezioneMuro(double y) {
  // A level off the stem would be given the domain of its base's section.
  if (!Muro.HaQuota(y)) return {};
  const std::int32_t c = GetSezioneAQuota(-100.0 * y, 0);
  const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, 0, c);
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, 0, c);
  // A section whose stored check no longer fits its bars has no domain to show.
  if (!n || !v || MuroSenzaVerifiche() || SezioneMuroSospesa(0, c)) return {};
  SEZIONE_RETTANGOLARE s;
  s.b = kLarghezzaStriscia;
  s.h = MInCm(Muro.GetSpessoreParamento(n->Y));
  s.A1 = v->AreaFaccia2;
  s.A2 = v->AreaFaccia1;
  s.c = OpzioniArmature.copriferroMuro;
  const RESISTENZE_PROGETTO m = ResistenzeCordoli(kTipoOrdinario);
  return BuildDominioRettangolare(s, MATERIALI_DOMINIO{m.fcd, m.fyd, 0.0}, kValoriN);
}

}  // namespace relazione_mn

void RelazioneQOR::StampaDiagrammiMN() {
  if (Tipologia.tipo == PARATIA_ACCIAIO || Tipologia.tipo == PARATIA_GENERICA) return;
  const bool en = Inglese();
  if (en)
    WriteTitolo("Ultimate design verification * Diagrams M-N of sections", 1, 1);
  else
    WriteTitolo("Verifica a SLU * Diagrammi M-N delle sezioni", 0, 1);
  if (en) {
    Scrivi("\\par For each tract of reinforcement interaction diagrams M{\\sub u}-N{\\sub u} of the section are "
           "reported; ");
    Scrivi("16 points were analysed for each section.");
    Scrivi("\\par\\par For the construction of limit diagrams the following values were assumed:\\par ");
  } else {
    Scrivi("\\par Di seguito sono riportati per ogni tratto di armatura i diagrammi di interazione "
           "M{\\sub u}-N{\\sub u} della sezione; ");
    Scrivi("sono stati calcolati 16 punti per ogni sezione analizzata.");
    Scrivi("\\par\\par Per la costruzione dei diagrammi limiti si sono assunti i seguenti valori:\\par ");
  }
  BeginTab(0, {100, 140});
  relazione_mn::ValoriMateriali(*this);
  EndTab();
  relazione_mn::Leggi(*this);
  if (Tipologia.muro && Relazione.DiagrammaMNMuro) StampaDiagrammaMNMuro();
  if (Relazione.DiagrammaMNParatia) StampaDiagrammaMNTratto();
}

void RelazioneQOR::StampaDiagrammaMNTratto() {
  const bool en = Inglese();
  const int tratti = std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  for (int k = 0; k < tratti; ++k) {
    const DOMINIO_NM d = relazione_mn::DominioTratto(k);
    if (d.punti.empty()) continue;
    if (Tipologia.muro)
      ScriviF(en ? FormatoF<int>("\\par {\\b Reinforcement tract of the pile %d}\\par ")
                 : FormatoF<int>("\\par {\\b Tratto armatura palo %d}\\par "),
              k + 1);
    else
      ScriviF(en ? FormatoF<int>("\\par {\\b Reinforcement tract %d}\\par ")
                 : FormatoF<int>("\\par {\\b Tratto armatura %d}\\par "),
              k + 1);
    Scrivi("\\par \\par ");
    relazione_mn::TabellaDiagramma(*this, d.punti);
  }
  Scrivi("\\par ");
}

void RelazioneQOR::StampaDiagrammaMNMuro() {
  if (Relazione.SezioniMN.Count() == 0) return;
  const bool en = Inglese();
  for (std::int32_t i = 0; i < Relazione.SezioniMN.Count(); ++i) {
    const double y = Relazione.SezioniMN[i];
    const DOMINIO_NM d = relazione_mn::DominioSezioneMuro(y);
    if (d.punti.empty()) continue;
    ScriviF(en ? FormatoF<std::string, std::string>("\\par {\\b Ordinate of the wall section Y=%s %s}\\par ")
               : FormatoF<std::string, std::string>("\\par {\\b Ordinata sezione muro Y=%s %s}\\par "),
            FormatInUnit(y, LUNG1, 2), UnitLabel(LUNG1));
    relazione_mn::TabellaDiagramma(*this, d.punti);
  }
  Scrivi("\\par ");
}
