// Working components of the report's diagrams (see work_components.h).
#include "report/work_components.h"

#include <algorithm>
#include <cstdio>
#include "base/report_format.h"

WorkComponents::~WorkComponents() {
  for (ErddruckAnteil& x : a) Free_ErddruckAnteil(&x);
}

ErddruckAnteil& WorkComponents::Add(const char* symbol, const char* index, int style, int rows) {
  a.emplace_back();
  ErddruckAnteil& x = a.back();
  Init_ErddruckAnteil(&x, 0, rows);
  Report_Snprintf(x.aktiv_symbol, sizeof x.aktiv_symbol, "%s", symbol);
  Report_Snprintf(x.aktiv_index, sizeof x.aktiv_index, "%s", index);
  x.stil = style;
  x.muster[0] = -1;
  return x;
}

ErddruckAnteil& WorkComponents::Add_Copy(int k) {
  a.emplace_back();
  ErddruckAnteil& x = a.back();
  Init_ErddruckAnteil(&x, 0, 0);
  if (const ErddruckAnteil* s = Get_ErddruckAnteil(k)) Copy_ErddruckAnteil(&x, s);
  return x;
}

ErddruckAnteil& WorkComponents::Add_From_Rows(const char* index, int n, const ErddruckBand* rows, WorkOrdinate which) {
  ErddruckAnteil& x = Add("e", index, which == WORK_ORDINATE_V ? 2 : 1, n);
  for (int i = 0; i < n; ++i) {
    ErddruckBand& r = x.aktiv[i];
    r.z_oben = rows[i].z_oben;
    r.z_unten = rows[i].z_unten;
    for (int j = 0; j < 2; ++j) {
      if (which == WORK_ORDINATE_V) r.e_v[j] = rows[i].e_v[j];
      else r.e_h[j] = which == WORK_ORDINATE_WATER ? rows[i].e_w[j] : rows[i].e_h[j];
    }
  }
  return x;
}

double WorkComponents::Sum_Of_Largest() const {
  double sum = 0.0;
  for (const ErddruckAnteil& x : a) {
    double m = 0.0;
    for (int i = 0; i < x.n_aktiv; ++i)
      for (int j = 0; j < 2; ++j) m = std::max(m, x.stil == 2 ? x.aktiv[i].e_v[j] : x.aktiv[i].e_h[j]);
    sum += m;
  }
  return sum;
}
