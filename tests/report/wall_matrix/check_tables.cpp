// The columns of a table by depth that belong together: an area and its parts, the ratio of the
// areas, a utilisation and the quotient it is, a row without its area marked so, a shear row
// without V_Ed printing no value that rests on it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// The columns of a table row that belong together:
//   the total area = base + added (A_si = A_s0i + ΔA_si, both faces);
//   ρ_s = (A_si + A_sa) / h in % (A in cm²/m, h in cm);
//   U = N_Ed / N_Rd (masonry, N_Rd with the sign of N_Ed), U_s = |V_Ed| / V_Rd: a number where
//   the quotient is below 10, "> 10" at 10 and more; the concrete's V_Ed / V_Rd,max, the largest
//   over the point's combinations, at least the quotient of the combination shown;
//   a row of the concrete shear table without V_Ed (the point cannot be designed) prints no
//   value that rests on it ("--" for V_Rd,ct, θ, V_Rd,max and the ratio).
// Each printed with two decimals, a ratio with three.
void Check_Table_Rows(const std::vector<Tabelle>& tabellen, double h_cm, std::vector<std::string>* faults) {
  char t[400];
  for (const Tabelle& tab : tabellen) {
    for (const Tabellenzeile& z : tab.zeilen) {
      const auto value = [&](const char* kopf, double* v) {
        const auto it = z.zelle.find(kopf);
        return it != z.zelle.end() && Cell_Number(it->second, v);
      };
      double a = 0.0, a0 = 0.0, da = 0.0;
      for (const char* f : {"i", "a"}) {
        const std::string as = std::string("As") + f, as0 = std::string("As0") + f,
                          das = std::string("ΔAs") + f;
        if (!value(as.c_str(), &a) || !value(as0.c_str(), &a0) || !value(das.c_str(), &da)) continue;
        Geprueft(I_TABLE_SUM);
        if (std::fabs(a - (a0 + da)) > 0.0151) {
          std::snprintf(t, sizeof t, "%s = %.2f, but %s + %s = %.2f + %.2f: %s", as.c_str(), a, as0.c_str(),
                        das.c_str(), a0, da, z.text.c_str());
          faults->push_back(t);
        }
      }
      double asi = 0.0, asa = 0.0, rho = 0.0;
      if (h_cm > 0.0 && value("Asi", &asi) && value("Asa", &asa) && value("ρs", &rho)) {
        Geprueft(I_TABLE_SUM);
        if (std::fabs(rho - (asi + asa) / h_cm) > 0.01 / h_cm + 0.0051) {
          std::snprintf(t, sizeof t, "ρs = %.2f %%, but (Asi + Asa) / h = %.4f %%: %s", rho,
                        (asi + asa) / h_cm, z.text.c_str());
          faults->push_back(t);
        }
      }
      const struct {
        const char* ratio;
        const char* num;
        const char* den;
      } ratios[] = {{"U", "NEd", "NRd"}, {"Us", "VEd", "VRd"}, {"Uz", "MzEd", "MzRd"}, {"VEd/VRdmx", "VEd", "VRdmx"}};
      for (const auto& r : ratios) {
        if (!tab.Hat(r.ratio) || !tab.Hat(r.num) || !tab.Hat(r.den)) continue;
        double u = 0.0, n = 0.0, d = 0.0;
        const std::string& cell = z.zelle.at(r.ratio);
        if (!value(r.num, &n) || !value(r.den, &d)) continue;
        if (std::fabs(d) < 0.005) {
          // No resistance: no ratio ("--", "> 10").
          if (value(r.ratio, &u) && std::fabs(n) > 0.005)
            faults->push_back(std::string(r.ratio) +
                              " printed as a number over a resistance of 0: " + z.text);
          continue;
        }
        const double q = std::fabs(n / d);
        const double tol = 0.0005 + 0.005 / std::fabs(d) * (1.0 + q);
        if (Ten_Or_More(cell)) {
          Geprueft(I_TABLE_RATIO);
          if (q < 10.0 - tol * 10.0)
            faults->push_back(std::string(r.ratio) + " \"> 10\" where |" + r.num + " / " + r.den +
                              "| < 10: " + z.text);
          continue;
        }
        if (!value(r.ratio, &u)) continue;
        Geprueft(I_TABLE_RATIO);
        // N_Rd has the sign of N_Ed: their quotient is never negative. The concrete's
        // V_Ed / V_Rd,max is the largest over the point's combinations, V_Ed and V_Rd,max beside
        // it those of the combination shown: never below their quotient.
        const bool largest = std::string(r.ratio) == "VEd/VRdmx";
        if ((largest ? u < q - tol : std::fabs(u - q) > tol) ||
            (std::string(r.ratio) == "U" && n / d < -0.0005)) {
          std::snprintf(t, sizeof t, "%s = %s, but %s / %s = %.3f / %.3f = %.4f: %s", r.ratio, cell.c_str(),
                        r.num, r.den, n, d, n / d, z.text.c_str());
          faults->push_back(t);
        }
      }
      // A row whose area cannot be computed says so ("> nicht bemessbar"), and only such a row.
      if (tab.Hat("Asi") && tab.Hat("Asa")) {
        const bool open = Undetermined(z.zelle.at("Asi")) || Undetermined(z.zelle.at("Asa"));
        const bool marked = Has(z.marke, "nicht bemessbar");
        if (open || marked) Geprueft(I_ROW_NOT_DESIGNABLE);
        if (open && !marked) faults->push_back("a row without its area, not marked \"nicht bemessbar\": " + z.text);
        if (marked && !open) faults->push_back("a row marked \"nicht bemessbar\" with its areas: " + z.text);
      }
      if (tab.Hat("VEd/VRdmx") && z.zelle.count("VEd") && Undetermined(z.zelle.at("VEd"))) {
        Geprueft(I_TABLE_UNDETERMINED);
        for (const char* k : {"VRdct", "VRd,c", "θ", "VRdmx", "VEd/VRdmx"})
          if (z.zelle.count(k) && !Undetermined(z.zelle.at(k)))
            faults->push_back(std::string("a shear-table row without VEd prints ") + k + " = " +
                              z.zelle.at(k) + ": " + z.text);
      }
    }
  }
}

}  // namespace wall_matrix
