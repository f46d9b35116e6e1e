// Segment tables of the stress-strain laws: shape functions, construction from the material
// values (block law, elastic–elliptic–plastic law of fkt 5/6, general law), merging of
// segments that continue one another, cutting to the tension or compression part.
#include "section/polygon_law_table.h"
#include "section/polygon_numbers.h"

#include <cmath>
#include <cstring>

namespace {

// Appends segments in rising strain and keeps the bookkeeping of the jumps.
struct Table_Builder {
  Gesetz_Arbeitsbereich* work;
  double last_end = -Flt_Max;

  explicit Table_Builder(Gesetz_Arbeitsbereich* w) : work(w) {
    work->anzahl = 0;
    for (Linienabschnitt& s : work->abschnitte) s = Leerer_Linienabschnitt;
  }

  // New empty segment (a, b] with its eps0; null when the table is full.
  Linienabschnitt* Add(double b, double eps0) {
    if (work->anzahl >= Linienabschnitte_Max) return nullptr;
    Linienabschnitt* s = &work->abschnitte[work->anzahl++];
    *s = Leerer_Linienabschnitt;
    s->eps_end = b;
    s->eps0 = eps0;
    last_end = b;
    return s;
  }

  // Raises the jump of the modulus of the segment before the newest one.
  void Add_To_Previous_Jump(double s) {
    if (work->anzahl >= 2) work->abschnitte[work->anzahl - 2].jump_modulus += s;
  }

  Linienabschnitt* Last() { return work->anzahl > 0 ? &work->abschnitte[work->anzahl - 1] : nullptr; }
};

// Linear segment (kind 1) with its own modulus jump and the one of the segment before.
void Set_Linear(Table_Builder& tb, Linienabschnitt* s, double amplitude, double scale = 1.0) {
  s->kind = 1;
  s->amplitude = amplitude;
  s->scale = scale;
  s->param = 1;
  s->jump_modulus = -amplitude * scale;
  tb.Add_To_Previous_Jump(amplitude * scale);
}

void Merge_Segments(Gesetz_Arbeitsbereich* work, double T, double S) {
  if (work->anzahl < 2) return;
  int kept = 0;
  for (int i = 1; i < work->anzahl; ++i) {
    Linienabschnitt& k = work->abschnitte[kept];
    const Linienabschnitt& s = work->abschnitte[i];
    bool no_jump = std::fabs(k.jump_sigma) + S * std::fabs(k.jump_modulus) < T;
    bool same_line = s.kind == 0 || (s.kind == 1 && S * std::fabs(k.amplitude * k.scale - s.amplitude * s.scale) < T);
    if (s.kind == k.kind && no_jump && same_line) {
      k = s;
    } else {
      work->abschnitte[++kept] = s;
    }
  }
  int count = kept + 1;
  for (int i = count; i < work->anzahl; ++i) work->abschnitte[i] = Leerer_Linienabschnitt;
  work->anzahl = count;
}

// Block law: −βD for every strain <= 0, βZ above.
void Build_Block(Gesetz_Arbeitsbereich* work, const Materialwerte& w) {
  Table_Builder tb(work);
  Linienabschnitt* s = tb.Add(0.0, 0.0);
  s->jump_sigma = w.betaD + w.betaZ;
  if (w.betaD > 0) {
    s->kind = 0;
    s->sigma0 = -w.betaD;
  }
  s = tb.Add(Flt_Max, 0.0);
  if (w.betaZ > 0) {
    s->kind = 0;
    s->sigma0 = w.betaZ;
  }
}

// Elastic – elliptic – plastic law (fkt 5: plateau beyond the limit strain, fkt 6: linear fall
// to zero after εZ and nothing beyond the limit strain). steigung is the elastic modulus.
void Build_Elastic_Plastic(Gesetz_Arbeitsbereich* work, const Materialwerte& w, int f) {
  const double bD = w.betaD, bZ = w.betaZ, eD = w.epsD, eZ = w.epsZ, n = w.exponent, t = w.steigung;
  const double eu = w.epsu;
  const double ep = t > 0 ? bZ / t : 0.0;
  double fy, ey, k;
  if (bD <= bZ) {
    fy = bZ, ey = ep, k = 2.01;
  } else {
    fy = bD;
    if (eD <= ep) {
      ey = ep, k = 2.01;
    } else {
      ey = eD;
      k = std::fmax(2.01, (eD - ep) * t / (bD - bZ));
    }
  }
  double fp_c = bZ, fy_c = fy, E = t;  // compression side
  if (n < 0) {
    if (fy + n <= 0) {
      fp_c = fy_c = E = 0;
    } else {
      fp_c = std::fmax(bZ + n, 0.0);
      fy_c = fy + n;
      E = fp_c / ep;
    }
  }
  Table_Builder tb(work);
  auto range = [&](double a, double b) { return b > a && tb.work->anzahl < Linienabschnitte_Max; };
  Linienabschnitt* s;
  // a. below the compressive limit strain
  if (eu < Flt_Max && range(-Flt_Max, -eu)) {
    s = tb.Add(-eu, -eu);
    if (f == 5) {
      s->sigma0 = -fy_c;
      s->kind = fy_c != 0 ? 0 : -1;
    }
  }
  // b. falling (fkt 6) or plateau (fkt 5) between the limit strain and −εZ
  if (eZ < eu && range(-eu, -eZ)) {
    s = tb.Add(-eZ, -eu);
    if (f == 6) {
      Set_Linear(tb, s, fy_c / (eZ - eu));
    } else {
      s->kind = 0;
      s->sigma0 = -fy_c;
    }
  }
  // c. plateau up to the yield strain
  if (ey < eZ && range(-eZ, -ey)) {
    s = tb.Add(-ey, -ey);
    s->kind = 0;
    s->sigma0 = -fy_c;
  }
  // d. elliptic arc from the proportional limit to the yield point
  if (ep < ey && range(-ey, -ep)) {
    s = tb.Add(-ep, -ey);
    s->kind = 6;
    s->sigma0 = -fy_c;
    s->amplitude = (fy_c - fp_c) * (k - 1) / (k - 2);
    s->scale = std::sqrt(k * (k - 2)) / ((ey - ep) * (k - 1));
    s->param = k;
    s->jump_modulus = -E;
  }
  // e. elastic part
  if (ep > 0) {
    s = tb.Add(0.0, 0.0);
    if (s != nullptr) Set_Linear(tb, s, E);
    s = tb.Add(ep, 0.0);
    if (s != nullptr) Set_Linear(tb, s, t);
  }
  // f. elliptic arc on the tension side
  if (ep < ey && range(ep, ey)) {
    s = tb.Add(ey, ey);
    s->kind = 6;
    s->sigma0 = fy;
    s->amplitude = (bZ - fy) * (k - 1) / (k - 2);
    s->scale = std::sqrt(k * (k - 2)) / ((ep - ey) * (k - 1));
    s->param = k;
    tb.Add_To_Previous_Jump(t);
  }
  // g. plateau
  if (ey < eZ && range(ey, eZ)) {
    s = tb.Add(eZ, ey);
    s->kind = 0;
    s->sigma0 = fy;
  }
  // h. falling or plateau up to the limit strain
  if (eZ < eu && range(eZ, eu)) {
    s = tb.Add(eu, eu);
    if (f == 6) {
      Set_Linear(tb, s, fy / (eZ - eu));
    } else {
      s->kind = 0;
      s->sigma0 = fy;
    }
  }
  // i. beyond the limit strain
  if (eu < Flt_Max && range(eu, Flt_Max)) {
    s = tb.Add(Flt_Max, eu);
    if (f == 5) {
      s->kind = 0;
      s->sigma0 = fy;
    }
  }
  Merge_Segments(work, (std::fabs(bZ) + std::fabs(bD)) * 1e-10, std::fabs(eD) + std::fabs(eZ));
}

void Build_General(Gesetz_Arbeitsbereich* work, const Materialwerte& w, int typ, int f) {
  double bD = w.betaD, bZ = w.betaZ, eD = w.epsD, eZ = w.epsZ;
  const double n = w.exponent, t = w.steigung;
  const double L = -std::fabs(w.epsu);
  const bool compression = typ == Gesetz_Typ_Beton || (typ != Gesetz_Typ_Stahl && w.epsu < 0);
  const double U = compression ? Flt_Max : std::fabs(w.epsu);
  Table_Builder tb(work);
  Linienabschnitt* s;
  Linienabschnitt* compression_branch = nullptr;

  // a. below the limit strain
  if (L > -Flt_Max) {
    s = tb.Add(L, L);
    if (f != 4) s->sigma0 = (L - eD) * t - bD;
    if (s->sigma0 != 0) s->kind = 0;
  }
  // b. from the limit strain to the strain of the compressive strength
  if (L < eD) {
    s = tb.Add(eD, eD);
    s->sigma0 = -bD;
    if ((f == 3 || f == 4) && n != 0) {
      if (f == 4) {
        Set_Linear(tb, s, bD / (L - eD));
      } else {
        s->eps0 = 0;
        s->sigma0 = 0;
        s->amplitude = -bD;
        s->scale = 1 / eD;
        s->param = n;
        s->kind = 4;
        double e = (L / eD) * (n - 2);
        tb.Add_To_Previous_Jump(((e + 2) * (L / eD) - n) * (-bD) * (1 / eD) / ((e + 1) * (e + 1)));
      }
    } else if (f == 3 || f == 4) {
      s->kind = -1;
    } else if (t == 0) {
      if (bD != 0) s->kind = 0;
    } else {
      Set_Linear(tb, s, t);
    }
  }
  // c. ascending compression branch (εD, 0], ξ = ε/εD from 1 to 0
  if (eD < 0 && (s = tb.Add(0.0, 0.0)) != nullptr) {
    compression_branch = s;
    if (n != 0) {
      s->amplitude = -bD;
      s->scale = 1 / eD;
      s->param = n;
      if (f == 1 || f == 3) {
        s->kind = 4;
        s->jump_modulus = bD * n / eD;
      } else if (f == 2 || f == 4) {
        s->kind = 5;
        s->jump_modulus = 1.5 * bD / eD;
      } else {
        if (n == 2) {
          s->kind = 2;
        } else if (n == 1) {
          s->kind = 1;
          tb.Add_To_Previous_Jump(-bD / eD);
        } else {
          s->kind = 3;
        }
        s->jump_modulus = bD * n / eD;
      }
    }
  }
  if (eZ <= 0) {
    // d. tension side starting at εZ <= 0
    if (compression) {
      s = tb.Add(U, eZ);
      if (s != nullptr && t != 0) Set_Linear(tb, s, t);
      return Merge_Segments(work, (std::fabs(bZ) + std::fabs(bD)) * 1e-10, std::fabs(eD) + std::fabs(eZ));
    }
    if (eZ < U && (s = tb.Add(U, eZ)) != nullptr) {
      s->sigma0 = bZ;
      if (t == 0) {
        if (bZ != 0) s->kind = 0;
      } else {
        Set_Linear(tb, s, t);
      }
    }
  } else if ((s = tb.Add(eZ, 0.0)) != nullptr) {
    // e. tension branch (0, εZ]
    if (compression) {
      if (bZ != 0) {
        s->scale = 1 / eZ;
        if (f == 9) {
          Set_Linear(tb, s, bZ, 1 / eZ);
        } else if (f == 7 && compression_branch != nullptr) {
          double E0 = 0;
          Eval_Linienabschnitt(compression_branch, 1.0, 0.0, nullptr, &E0);
          s->kind = 3;
          s->amplitude = bZ;
          double secant = bZ / eZ;
          double p = secant != 0 ? E0 / secant : 0.0;
          s->param = p < 0 ? 0.0 : p;
        } else {
          Set_Linear(tb, s, bZ, 1 / eZ);
          if (f == 8) {
            double r1 = w.weitere[2], r2 = w.weitere[3];
            if (r2 <= 0) {
              s->jump_sigma = (r1 - 1) * bZ;
            } else if ((s = tb.Add((1 + r2) * eZ, eZ)) != nullptr) {
              s->sigma0 = bZ;
              Set_Linear(tb, s, (r1 - 1) * bZ, 1 / (r2 * eZ));
              eZ = (1 + r2) * eZ;
            }
            bZ = r1 * bZ;
          } else {
            s->jump_sigma = -bZ;
            bZ = 0;
          }
        }
      }
    } else if (n != 0) {
      s->amplitude = bZ;
      s->scale = 1 / eZ;
      s->param = n;
      if (f == 1 || f == 3) {
        s->kind = 4;
        tb.Add_To_Previous_Jump(bZ * n / eZ);
      } else if (f == 2 || f == 4) {
        s->kind = 5;
        tb.Add_To_Previous_Jump(1.5 * bZ / eZ);
      } else {
        if (n == 2) {
          s->kind = 2;
        } else if (n == 1) {
          s->kind = 1;
          s->jump_modulus = -bZ / eZ;
        } else {
          s->kind = 3;
        }
        tb.Add_To_Previous_Jump(bZ * n / eZ);
      }
    }
    // plateau (or hardening) beyond εZ
    if (eZ < U && (s = tb.Add(std::fmin(U, Flt_Max), eZ)) != nullptr) {
      s->sigma0 = bZ;
      if (t == 0) {
        if (bZ != 0) s->kind = 0;
      } else {
        Set_Linear(tb, s, t);
      }
    }
  }
  // f. beyond the steel limit strain
  if (U < Flt_Max && (s = tb.Add(Flt_Max, U)) != nullptr) {
    s->sigma0 = bZ + (U - eZ) * t;
    if (s->sigma0 != 0) s->kind = 0;
  }
  Merge_Segments(work, (std::fabs(bZ) + std::fabs(bD)) * 1e-10, std::fabs(eD) + std::fabs(eZ));
}

// A segment that runs across zero strain (the merged elastic line of a steel law) is split
// there into two pieces of the same shape, so that cutting to the tension or compression part
// ends exactly at 0. A full table stays as it is.
void Split_At_Zero(Gesetz_Arbeitsbereich* work) {
  for (int i = 0; i < work->anzahl; ++i) {
    const double lower = i == 0 ? -Flt_Max : work->abschnitte[i - 1].eps_end;
    if (!(lower < 0 && work->abschnitte[i].eps_end > 0)) continue;
    if (work->anzahl >= Linienabschnitte_Max) return;
    for (int k = work->anzahl; k > i; --k) work->abschnitte[k] = work->abschnitte[k - 1];
    ++work->anzahl;
    work->abschnitte[i].eps_end = 0;
    work->abschnitte[i].jump_sigma = work->abschnitte[i].jump_modulus = 0;
    return;
  }
}

}  // namespace

double Eval_Form(int kind, double xi, double p) {
  switch (kind) {
    case 1:
      return xi;
    case 2:
      return xi * (2 - xi);
    case 3:
      return xi < 1 ? 1 - std::pow(1 - xi, p) : 1.0;
    case 4:
      return xi < 1 ? xi * (p - xi) / (xi * (p - 2) + 1) : 1.0;
    case 5:
      return xi < 1 ? 3 * xi / (xi * xi * xi + 2) : 1.0;
    case 6:
      return xi < 1 ? 1 - std::sqrt(1 - xi * xi) : 1.0;
    default:
      return 0.0;
  }
}

double Eval_Form_Ableitung(int kind, double xi, double p) {
  switch (kind) {
    case 1:
      return 1.0;
    case 2:
      return 2 * (1 - xi);
    case 3:
      return xi < 1 ? p * std::pow(1 - xi, p - 1) : 0.0;
    case 4: {
      if (xi >= 1) return 0.0;
      double e = xi * (p - 2);
      return (p - xi * (e + 2)) / ((e + 1) * (e + 1));
    }
    case 5: {
      if (xi >= 1) return 0.0;
      double c = xi * xi * xi;
      return 6 * (1 - c) / ((c + 2) * (c + 2));
    }
    case 6:
      return xi < 1 ? xi / std::sqrt(1 - xi * xi) : 0.0;
    default:
      return 0.0;
  }
}

int Eval_Linienabschnitt(const Linienabschnitt* segment, double factor, double strain, double* stress,
                         double* modulus) {
  double sigma = 0, E = 0;
  if (segment != nullptr && segment->kind >= 0) {
    double xi = (strain - segment->eps0) * segment->scale;
    sigma = (Eval_Form(segment->kind, xi, segment->param) * segment->amplitude + segment->sigma0) * factor;
    if (segment->kind != 0)
      E = Eval_Form_Ableitung(segment->kind, xi, segment->param) * segment->scale * segment->amplitude * factor;
  }
  if (stress != nullptr) *stress = sigma;
  if (modulus != nullptr) *modulus = E;
  return 1;
}

int Find_Linienabschnitt(const Gesetz_Arbeitsbereich* work, double strain) {
  int n = work->anzahl < Linienabschnitte_Max ? work->anzahl : Linienabschnitte_Max;
  for (int i = 0; i < n; ++i)
    if (strain <= work->abschnitte[i].eps_end) return i;
  return -1;
}

int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie* law, const std::int32_t* /*schalter*/) {
  if (law == nullptr) return 0;
  const Materialwerte& w = law->werte;
  Gesetz_Arbeitsbereich* work = &law->arbeit;
  work->vordehnung = Dehnungsebene{w.weitere[1], w.epsV, w.weitere[0], 0.0};
  int f = Get_Gesetz_Fkt(law);
  if (w.exponent >= 10000)
    Build_Block(work, w);
  else if (f == 5 || f == 6)
    Build_Elastic_Plastic(work, w, f);
  else
    Build_General(work, w, Get_Gesetz_Typ(law), f);
  return 1;
}

int Prepare_Spannungsdehnungslinien(Querschnitt* q) {
  if (q == nullptr) return 0;
  int ok = 1;
  bool prestrain = false;
  for (int i = 0; i < PtrArr_Count(q->gesetze); ++i) {
    auto* law = static_cast<Spannungsdehnungslinie*>(PtrArr_Get(q->gesetze, i));
    if (law == nullptr || !Prepare_Spannungsdehnungslinie(law, q->gesetz_schalter)) {
      ok = 0;
      continue;
    }
    if (law->kurve != nullptr && law->kurve != law) Prepare_Spannungsdehnungslinie(law->kurve, q->gesetz_schalter);
    if (law->werte.epsV != 0 || law->werte.weitere[0] != 0) prestrain = true;
  }
  q->flags &= ~Qs_Gesetz_Vordehnung;
  if (prestrain) q->flags |= Qs_Gesetz_Vordehnung;
  if (ok) q->flags |= Qs_Gesetze_Gueltig;
  return ok;
}

int Cut_Spannungsdehnungslinien(Querschnitt* q, int mode) {
  if (q == nullptr) return 0;
  Prepare_Spannungsdehnungslinien(q);
  for (int i = 0; i < PtrArr_Count(q->gesetze); ++i) {
    auto* law = static_cast<Spannungsdehnungslinie*>(PtrArr_Get(q->gesetze, i));
    if (law == nullptr) continue;
    Gesetz_Arbeitsbereich& work = law->arbeit;
    // An emptied segment keeps its place and its upper end, so the search still stops there.
    auto empty = [](Linienabschnitt& s) {
      double end = s.eps_end;
      s = Leerer_Linienabschnitt;
      s.eps_end = end;
    };
    if (mode == 1 || mode == 2) Split_At_Zero(&work);
    if (mode == 1) {
      for (int k = 0; k < work.anzahl && work.abschnitte[k].eps_end <= 0; ++k) empty(work.abschnitte[k]);
    } else if (mode == 2) {
      for (int k = work.anzahl - 1; k >= 0 && work.abschnitte[k].eps_end > 0; --k) empty(work.abschnitte[k]);
    }
  }
  q->flags |= Qs_Gesetze_Gueltig;
  return 1;
}

int Calc_Spannung_aus_Dehnung(const Spannungsdehnungslinie* law, double strain, double* stress) {
  double sigma = 0;
  int ok = 0;
  if (law != nullptr) {
    Spannungsdehnungslinie copy;
    std::memcpy(&copy, law, sizeof copy);
    const std::int32_t schalter[4] = {0, 0, 0, 0};
    if (Prepare_Spannungsdehnungslinie(&copy, schalter)) {
      ok = 1;
      int i = Find_Linienabschnitt(&copy.arbeit, strain);
      if (i >= 0) Eval_Linienabschnitt(&copy.arbeit.abschnitte[i], 1.0, strain, &sigma, nullptr);
    }
  }
  if (stress != nullptr) *stress = sigma;
  return ok;
}
