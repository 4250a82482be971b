/*
 * Defines the one results record and binds the array names the program uses to members of it.
 * Reading or changing an array through its name therefore acts on Archivio directly, with no
 * second copy to keep in step. The record's muro and letture members get no such name here and are
 * reached through Archivio.
 */
#include "model/ArchivioRisultati.h"

// Assigning a whole record to Archivio leaves the references below valid, as they are bound to its
// members; pointers to elements inside the vectors may not survive it.
ArchivioRisultati Archivio;

// The names the program and the report know the arrays by.
RISULTATI_ANALISI& RisultatiAnalisi = Archivio.analisi.intestazione;
Lista<cRisPortanza>& RisultatiPortanza = Archivio.analisi.portanza;
std::vector<PRESSIONI_PASSO>& PressioniPassi = Archivio.analisi.pressioniPassi;
std::vector<CORPO_RIGIDO>& RisCorpoRigido = Archivio.analisi.corpoRigido;
std::vector<PASSO_ANALISI>& PassiAnalisi = Archivio.analisi.passi;
// Table first, then step: CerchiCritici[1][3] belongs to the same step as GrigliaCerchi[3].
std::array<std::vector<CERCHIO_CRITICO>, 2>& CerchiCritici = Archivio.analisi.stabilita.cerchiCritici;
std::vector<std::vector<CERCHIO_CRITICO>>& GrigliaCerchi = Archivio.analisi.stabilita.griglia;
std::vector<std::array<LPointR, 3>>& DiagrammiPressione = Archivio.analisi.diagrammiPressione;
std::vector<RISULTATI_TIRANTE>& RisTiranti = Archivio.analisi.tiranti;
std::vector<std::vector<SOLLECITAZIONI_NODO>>& RisSollecitazioni = Archivio.analisi.sollecitazioni;
std::vector<std::vector<MOLLA_PASSO>>& RisPressioni = Archivio.analisi.pressioni;
std::vector<std::vector<SPOSTAMENTI_NODO>>& RisSpostamenti = Archivio.analisi.spostamenti;
std::vector<std::vector<MOLLA_PASSO>>& RisCarichi = Archivio.analisi.carichi;
std::vector<IDRAULICA_PASSO>& RisIdraulica = Archivio.analisi.idraulica;
std::vector<std::vector<REAZIONE_VINCOLO>>& RisVincoli = Archivio.analisi.vincoli;
std::vector<LPointR>& NodiPassi = Archivio.analisi.nodiPassi;
std::vector<Lista<ELEMENTO>>& ModelloPassi = Archivio.analisi.modelloPassi;
std::vector<std::vector<VERIFICA_SEZIONE>>& RisVerifiche = Archivio.verifiche.sezioni;
std::vector<std::vector<DATI_FESSURAZIONE>>& RisDettaglioFessurazione =
    Archivio.verifiche.dettaglioFessurazione;
std::vector<std::vector<RISULTATO_FESSURE>>& RisFessurazione = Archivio.verifiche.fessurazione;
std::vector<VERIFICA_CORDOLO>& RisCordoli = Archivio.verifiche.cordoli;
