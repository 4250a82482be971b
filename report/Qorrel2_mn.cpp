// The M-N interaction diagrams of the structural-check chapter: the
// material values and laws the domain builders use, then one table of
// points per reinforcement stretch of the wall and per listed stem section.
// RelazioneQOR members (Qorrel2.h).

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "report/Gestionerelazione_equazioni.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "section/Analisisezionestatolimite.h"

namespace {

// Axial-force values per half diagram.
constexpr int kPuntiMN = 16;
// The fixed values of the laws (kg/cm² and strains).
constexpr double kEs = 2100000.0;
constexpr double kEpsCu = 0.0035;
constexpr double kEpsCk = 0.002;
constexpr double kEpsYu = 0.01;
constexpr double kGradi = 0.017453292519943295;

void Testo(RelazioneQOR& r, std::string_view it, std::string_view en) { r.Scrivi(r.Inglese() ? en : it); }

// A line in the report's language.
template <class... A>
void RigaF(RelazioneQOR& r, FormatoF<std::type_identity_t<A>...> it, FormatoF<std::type_identity_t<A>...> en,
           const A&... a) {
  if (r.Inglese())
    r.ScriviF(en, a...);
  else
    r.ScriviF(it, a...);
}

std::string Pressione(double valore) { return FormatInUnit(valore, PRESS1, 0) + " " + UnitLabel(PRESS1); }

// Italian wording by code edition: the older ones speak of R_bk.
bool EdizioneRecente() { return Lavoro.normativa >= NORMATIVA_NTC2008; }

void ScriviMateriali(RelazioneQOR& r) {
  // The values the wall's domain builders use.
  const RESISTENZE_PROGETTO p = ResistenzeParatia(-1);
  const bool recente = EdizioneRecente();
  r.BeginTab(0, {100, 140});
  if (recente)
    RigaF(r, "\\par Resistenza caratteristica cubica del cls\\tab R{\\sub ck}  = %s)",
          "\\par Concrete charakteristic cubic compressive strength\\tab R{\\sub bk}  = %s)", Pressione(p.Rck));
  else
    RigaF(r, "\\par Tensione caratteristica cubica del cls\\tab R{\\sub bk}  = %s)",
          "\\par Concrete charakteristic cubic compressive strength\\tab R{\\sub bk}  = %s)", Pressione(p.Rck));
  if (recente)
    RigaF(r,
          "\\par Resistenza caratteristica cilindrica del cls (0.83xR{\\sub ck})\\tab f{\\sub ck}  = %.0f "
          "(Kg/cm{\\super 2})",
          "\\par Concrete charakteristic cylindrical compressive strength (0.83xR{\\sub bk})\\tab R{\\sub ck}  = "
          "%.0f (Kg/cm{\\super 2})",
          p.fck);
  else
    RigaF(r,
          "\\par Tensione caratteristica cilindrica del cls (0.83xR{\\sub bk})\\tab R{\\sub ck}  = %.0f "
          "(Kg/cm{\\super 2})",
          "\\par Concrete charakteristic cylindrical compressive strength (0.83xR{\\sub bk})\\tab R{\\sub ck}  = "
          "%.0f (Kg/cm{\\super 2})",
          p.fck);
  RigaF(r, "\\par Fattore di riduzione per carico di lunga permanenza\\tab ψ= %.2f",
        "\\par Reduction factor for long stay loads\\tab ψ= %.2f", MetodoVerifica.alfaCC);
  RigaF(r, "\\par Tensione caratteristica di snervamento dell'acciaio\\tab f{\\sub yk} = %s)",
        "\\par Reinforcing charakteristic yield strength\\tab f{\\sub yk} = %s)", Pressione(p.fyk));
  RigaF(r, "\\par Coefficiente di sicurezza cls \\tab γ{\\sub c} = %.2f",
        "\\par Concrete safety coefficient \\tab γ{\\sub c} = %.2f", MetodoVerifica.gammaC);
  RigaF(r, "\\par Coefficiente di sicurezza acciaio\\tab γ{\\sub s} = %.2f",
        "\\par Reinforcing safety coefficient\\tab γ{\\sub s} = %.2f", MetodoVerifica.gammaS);
  RigaF(r,
        "\\par Resistenza di calcolo del cls(ψR{\\sub ck}/γ{\\sub c})\\tab R{\\super *}{\\sub c} = %.0f "
        "(Kg/cm{\\super 2})",
        "\\par Concrete resistance calculation(ψR{\\sub ck}/γ{\\sub c})\\tab R{\\super *}{\\sub c} = %.0f "
        "(Kg/cm{\\super 2})",
        p.fcd);
  RigaF(r,
        "\\par Resistenza di calcolo dell'acciaio(f{\\sub yk}/γ{\\sub s})\\tab R{\\super *}{\\sub s} = %.0f "
        "(Kg/cm{\\super 2})",
        "\\par Reinforcing design strength(f{\\sub yk}/γ{\\sub s})\\tab R{\\super *}{\\sub s} = %.0f "
        "(Kg/cm{\\super 2})",
        p.fyd);
  RigaF(r, "\\par Modulo elastico dell'acciaio\\tab E{\\sub s} = %.0f (Kg/cm{\\super 2})",
        "\\par Reinforcing Young Modulus\\tab E{\\sub s} = %.0f (Kg/cm{\\super 2})", kEs);
  RigaF(r, "\\par\\par Deformazione ultima del calcestruzzo\\tab ε{\\sub cu} = %.4f(%.2f%%)",
        "\\par\\par Ultimate concrete deformation\\tab ε{\\sub cu} = %.4f(%.2f%%)", kEpsCu, 100 * kEpsCu);
  RigaF(r, "\\par Deformazione del calcestruzzo al limite elastoplastico\\tab ε{\\sub ck} = %.4f(%.2f%%)",
        "\\par Concrete deformation at elastic limit\\tab ε{\\sub ck} = %.4f(%.2f%%)", kEpsCk, 100 * kEpsCk);
  RigaF(r, "\\par Deformazione ultima dell'acciaio\\tab ε{\\sub yu} = %.4f(%.2f%%)",
        "\\par Ultimate reinforcing deformation\\tab ε{\\sub yu} = %.4f(%.2f%%)", kEpsYu, 100 * kEpsYu);
  RigaF(r,
        "\\par Deformazione dell'acciaio al limite elastico (R{\\super *}{\\sub s}/E{\\sub s})\\tab "
        "ε{\\sub yk} = %.4f(%.2f%%)",
        "\\par Reinforcing deformation at elastic limit (R*s/Es) (R{\\super *}{\\sub s}/E{\\sub s})\\tab "
        "ε{\\sub yk} = %.4f(%.2f%%)",
        p.fyd / kEs, 100 * p.fyd / kEs);
  r.EndTab();
}

// σc = R*c (2 εc εck − εc²) / εck² and σc = R*c.
void ScriviLeggi(RelazioneQOR& r) {
  const cEquazione e;
  const std::string sigmaC = e.MakePedice(e.MakeGreca("s"), "c");
  const std::string epsC = e.MakePedice(e.MakeGreca("e"), "c");
  const std::string epsCk = e.MakePedice(e.MakeGreca("e"), "ck");
  const std::string rc = e.MakeApicePedice("R", "c", "*");
  const std::string parabola =
      sigmaC + "{\\mr =}" +
      e.MakeFrazione(rc + e.MakeParentesi("(", ")", "{\\mr 2}" + epsC + epsCk + "{\\mr -}" + e.MakeApice(epsC, "2")),
                     e.MakeApice(epsCk, "2"));
  Testo(r, " {\\i Legame costitutivo del calcestruzzo} \\par ", "\\par {\\i Concrete stress-strain diagram} \\par ");
  Testo(r,
        "\\par Per il legame costitutivo del calcestruzzo si assume il diagramma parabola-rettangolo espresso dalle "
        "seguenti relazioni:",
        "\\par For the concrete stress-strain diagram a parabola-rectangular diagram was used, expressed by the "
        "following relations:");
  Testo(r, "\\par {\\i Tratto parabolico: 0<=ε{\\sub c}<=ε{\\sub ck} } \\par ",
        "\\par {\\i Parabolic tract: 0<=ε{\\sub c}<=ε{\\sub ck} } \\par ");
  r.Scrivi(e.MakeFormula(parabola, 3));
  Testo(r, "\\par {\\i Tratto rettangolare: ε{\\sub ck}<ε{\\sub c}<=ε{\\sub cu} } \\par ",
        "\\par {\\i Rectangular tract: ε{\\sub ck}<ε{\\sub c}<=ε{\\sub cu} } \\par ");
  r.Scrivi(e.MakeFormula(sigmaC + "{\\mr =}" + rc, 3));
  Testo(r, "\\par {\\i Legame costitutivo dell'acciaio} \\par ",
        "\\par {\\i Reinforcing stress-strain diagram} \\par ");
  Testo(r,
        "\\par Per l'acciaio si assume un comportamento elastico-perfettamente plastico espresso dalle seguenti "
        "relazioni: ",
        "\\par For reinforcements a perfectly elastic-plastic behaviour is assumed expressed by the following "
        "relations: ");
  Testo(r, "\\par σ{\\sub s} = E{\\sub s}ε{\\sub s}\\tab per 0<=ε{\\sub s}<=ε{\\sub sy}",
        "\\par σ{\\sub s} = E{\\sub s}ε{\\sub s}\\tab for 0<=ε{\\sub s}<=ε{\\sub sy}");
  Testo(r, "\\par σ{\\sub s} = R{\\super *}{\\sub s}\\tab per ε{\\sub sy}<ε{\\sub s}<=ε{\\sub su}",
        "\\par σ{\\sub s} = R{\\super *}{\\sub s}\\tab for ε{\\sub sy}<ε{\\sub s}<=ε{\\sub su}");
  Testo(r, "\\par\\par ", "\\par \\par ");
}

// The points as the builder returns them, numbered from 1.
void TabellaMN(RelazioneQOR& r, const DOMINIO_NM& d) {
  TABLE t;
  ApriTabella(t, r, "CRR", {15, 20, 20}, "N°#N{\\sub u}#M{\\sub u}",
              RigaTabella().Vuota().Unita(FORZA1).Unita(MOMENTO));
  int i = 0;
  for (const PuntoNM& p : d.punti)
    ScriviRiga(t, r, RigaTabella().Intero(++i).Misura(p.N, FORZA1, 2).Misura(p.M, MOMENTO, 2));
  t.EndTabella(r);
}

DOMINIO_NM DominioTratto(int tratto) {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return BuildDominioPalo(tratto, kPuntiMN, -1);
    case PARATIA_SETTO: return BuildDominioSetto(tratto, kPuntiMN, -1);
    case PARATIA_T: return BuildDominioSezioneT(tratto, kPuntiMN, -1);
    default: return {};
  }
}

}  // namespace

void RelazioneQOR::StampaDiagrammiMN() {
  if (Tipologia.tipo == PARATIA_ACCIAIO || Tipologia.tipo == PARATIA_GENERICA) return;
  if (Inglese())
    WriteTitolo("Ultimate design verification * Diagrams M-N of sections", 1, 1);
  else
    WriteTitolo("Verifica a SLU * Diagrammi M-N delle sezioni", 0, 1);
  Testo(*this,
        "\\par Di seguito sono riportati per ogni tratto di armatura i diagrammi di interazione M{\\sub u}-N{\\sub u} "
        "della sezione; ",
        "\\par For each tract of reinforcement interaction diagrams M{\\sub u}-N{\\sub u} of the section are "
        "reported; ");
  Testo(*this, "sono stati calcolati 16 punti per ogni sezione analizzata.",
        "16 points were analysed for each section.");
  Testo(*this, "\\par\\par Per la costruzione dei diagrammi limiti si sono assunti i seguenti valori:\\par ",
        "\\par\\par For the construction of limit diagrams the following values were assumed:\\par ");
  ScriviMateriali(*this);
  ScriviLeggi(*this);
  if (Tipologia.muro && Relazione.DiagrammaMNMuro) StampaDiagrammaMNMuro();
  if (Relazione.DiagrammaMNParatia) StampaDiagrammaMNTratto();
}

void RelazioneQOR::StampaDiagrammaMNTratto() {
  for (int k = 0; k < std::clamp<int>(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti); ++k) {
    if (Tipologia.muro)
      RigaF(*this, "\\par {\\b Tratto armatura palo %d}\\par ", "\\par {\\b Reinforcement tract of the pile %d}\\par ",
            k + 1);
    else
      RigaF(*this, "\\par {\\b Tratto armatura %d}\\par ", "\\par {\\b Reinforcement tract %d}\\par ", k + 1);
    Scrivi("\\par \\par ");
    TabellaMN(*this, DominioTratto(k));
  }
  Scrivi("\\par ");
}

void RelazioneQOR::StampaDiagrammaMNMuro() {
  if (Relazione.SezioniMN.Count() == 0) return;
  // The stem's strips with the stem's materials, as the stem's checks.
  const RESISTENZE_PROGETTO p = ResistenzeCordoli(-1);
  const MATERIALI_DOMINIO m{p.fcd, p.fyd, 0};
  for (int i = 0; i < Relazione.SezioniMN.Count(); ++i) {
    const double y = Relazione.SezioniMN[i];
    const std::int32_t c = GetSezioneAQuota(-100 * y, 0);
    const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, 0, c);
    const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, 0, c);
    if (!s || !v) continue;
    const double h =
        100 * (Muro.spessoreTesta +
               (std::tan(Muro.inclinazioneEsterna * kGradi) + std::tan(Muro.inclinazioneInterna * kGradi)) * s->Y);
    const SEZIONE_RETTANGOLARE sezione{100.0, h, v->AreaFaccia2, v->AreaFaccia1, OpzioniArmature.copriferroMuro};
    RigaF(*this, "\\par {\\b Ordinata sezione muro Y=%s %s}\\par ",
          "\\par {\\b Ordinate of the wall section Y=%s %s}\\par ", FormatInUnit(y, LUNG1, 2), UnitLabel(LUNG1));
    TabellaMN(*this, BuildDominioRettangolare(sezione, m, kPuntiMN));
  }
  Scrivi("\\par ");
}
