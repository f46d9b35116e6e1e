// Buckling-length factor of a masonry wall when no buckling length was entered: a freestanding
// wall from the ratio of the normal forces at head and foot, a wall held at head and foot from
// the floor that holds its head and the eccentricity there (DIN 1053-100, 9.7.2 (k1 for a solid
// slab bearing over the whole wall); EN 1996-1-1, 5.5.1.2 (ρ2)).
#pragma once

struct MwBemop;

// h_k in m. held_edges: 0 freestanding, 1 held at head and foot; d, h, l_w in m; ratio =
// N_od/N_ud; e_d = largest eccentricity at the wall head (m); standard 1 = EN 1996 (the active
// national annex's masonry part decides the variant), else DIN 1053-100. A factor β above 0.001
// in the parameters is taken as it is.
double Calc_Knicklaengenbeiwert(int held_edges, double d, double h, double l_w, double ratio, double e_d,
                                const MwBemop* parameters, int standard);
