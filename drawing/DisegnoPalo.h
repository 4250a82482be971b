#pragma once
// One pile or micropile seen from the side: a body shaded in bands from dark
// edges to a light centre, three outline edges, and at its lower end the
// break symbol of a round bar (a rounded bulge on the left half, the cut
// face as a lens on the right). Drawing units throughout, scale 1.

class ZU_Dxf;

// The pile of diameter `Tipologia.diametro` (cm) with its axis at x, its head
// at y = -top and its end at y = -(top + length). rightEdge, when given,
// receives x + d/2. Nothing, rightEdge included, for a length of 0 or a
// diameter that is not positive. The corners beside the bulge take the
// colour found under the pile's end on a screen canvas, else white. Ends with
// the body's brush and a black pen of width 1, neither saved; the brush save
// slot then holds the corner colour (the capping beam drawn next takes the
// body's brush).
void DrawPalo(ZU_Dxf* dxf, double x, double length, double top, double* rightEdge);
