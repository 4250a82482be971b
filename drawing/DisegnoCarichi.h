#pragma once
// The loads of the model views: the diagram of the distributed loads on the
// ground of one side, the concentrated ground and wall loads with their
// factors, and the resultant diagram of the distributed wall loads beside
// the wall; and one ground load of the input window and the phase detail.
//
// Load lists are (load index, factor x 10 000) pairs, wall loads indexing
// CarichiParatia and profile loads CarichiProfilo.

#include "model/CarichiCondizioni.h"

class ZU_Dxf;

// diagram: points (abscissa m, intensity) of one side's distributed ground
// loads; side 0 uphill, 1 downhill; with profileOnly only the ground loads.
// x0 is where the resultant diagram starts (the wall's right edge, drawing
// units), drawn on the uphill call only. Nothing when the options hide the
// loads; no diagram while its scale is 0.
void DrawCarichi(ZU_Dxf* dxf, const LPointR* diagram, int side, const CarichiFattori* wallLoads,
                 const CarichiFattori* profileLoads, int profileOnly, int step, double x0);
// Highest level (m) of the distributed ground loads of a side (0: x1 >= 0,
// 1: x1 < 0, else all), from -1000 uphill and -1e20 otherwise.
double MaxQuotaCarichiProfilo(int side);
// The resultant diagram of the distributed wall loads of the conditions, or
// else of the weighted list, hatched beside the wall from x0 (drawing
// units), with "Risultante " and the force when showLabel is set. Nothing
// for an empty diagram or a wall-load scale of 0.
void DrawRisultanteCarichi(ZU_Dxf* dxf, const Lista<int>* conditions, double x0, int showLabel,
                           const CarichiFattori* combination);
// One ground load in the colour of its state (0 black, 1 red selected, 2
// grey inactive). Loads left of the wall move left by 10 units, or with
// onProfile by the wall's width. A concentrated load is first put on the
// ground, in the model.
void DrawCarico(ZU_Dxf* dxf, CARICO* load, int onProfile, int state);
