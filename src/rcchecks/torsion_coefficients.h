// Torsion constants of a solid rectangle (Saint-Venant): It = c1 b a³, Wt = c2 b a² with the
// coefficients of the side ratio b/a (DIN 1045 (7.88) shear design; textbook table).
#pragma once

// a the short side, b the long side (cm): It (cm⁴) and Wt (cm³). A ratio below 1 takes the
// row 1.0; from 10 on both coefficients are 0.333; between the rows linear (a row's ratio
// belongs to the upper interval).
void Get_Torsionsbeiwerte(double a, double b, double* It, double* Wt);
