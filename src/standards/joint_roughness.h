// c, μ and ν of the construction joints "verzahnt", "rau", "glatt", "sehr glatt" of DIN 1045-1
// (2008), 10.3.6, Table 13, which DIN EN 1992-1-1/NA takes over (NCI to 6.2.5 (1)): vRdi =
// c fctd + μ σn + ρ fyd (1.2 μ sin α + cos α) ≤ 0.5 ν fcd. A German annex set's own joint values
// are βct and μ of DIN 1045-1 (2001), Table 13, for its cohesion 0.042 βct fck^1/3; a design
// under the German annex takes these instead.
#pragma once

#include "standards/nad_ec2.h"

struct FugenBeiwerte {
  double c, mu, nu;
};

inline constexpr FugenBeiwerte Fugen_2008[NAD_EC2_FUGEN] = {
    {0.50, 0.9, 0.70},
    {0.40, 0.7, 0.50},
    {0.20, 0.6, 0.20},
    {0.0, 0.5, 0.0},
};
