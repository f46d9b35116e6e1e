// The raising steps that the crack, stress and watertightness checks share when a section has
// no reinforcement yet or no strain state: layer 1 is the bottom layer (As[0]), layer 2 the top
// layer (As[1]).
#pragma once

// A section without reinforcement: each edge that the uncracked gross section (A cm², I cm⁴,
// centroid zs cm below the top, depth h cm) puts in tension under N (kN), M (kNm) gets one
// step in its layer.
void Set_Erste_Bewehrung(double N, double M, double A, double I, double zs, double h, double schritt, double* As);

// No strain state (or a prestrained section without bars): one step in the layer of each edge
// whose strain exceeds 1.192·10⁻⁷; with both edge strains exactly 0 and a prestrain one step in
// both. False when nothing could be raised.
bool Raise_By_Edges(double eps_oben, double eps_unten, bool vordehnung, double schritt, double* As);
