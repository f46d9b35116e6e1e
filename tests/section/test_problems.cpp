// Classic test problems for nonlinear systems (ACM TOMS 7 (1981) 17-41; ANL-80-74, hybrd/hybrj
// test drivers). Jacobians are the analytic derivatives of the residuals.
#include "test_problems.h"

#include <cmath>
#include <numbers>

namespace {

#define FJAC(i, j) fjac[(i) + (j) * ld]

void Zero(int n, double* fjac, int ld) {
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) FJAC(i, j) = 0.0;
}

// Rosenbrock: f1 = 1 - x1, f2 = 10 (x2 - x1^2); root (1, 1).
void Rosen_Start(int, double* x) { x[0] = -1.2, x[1] = 1.0; }
void Rosen_F(int, const double* x, double* f) {
  f[0] = 1.0 - x[0];
  f[1] = 10.0 * (x[1] - x[0] * x[0]);
}
void Rosen_J(int n, const double* x, double* fjac, int ld) {
  Zero(n, fjac, ld);
  FJAC(0, 0) = -1.0;
  FJAC(1, 0) = -20.0 * x[0];
  FJAC(1, 1) = 10.0;
}

// Powell singular: root 0, singular Jacobian there.
void Psing_Start(int, double* x) { x[0] = 3.0, x[1] = -1.0, x[2] = 0.0, x[3] = 1.0; }
void Psing_F(int, const double* x, double* f) {
  f[0] = x[0] + 10.0 * x[1];
  f[1] = std::sqrt(5.0) * (x[2] - x[3]);
  f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
  f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
}
void Psing_J(int n, const double* x, double* fjac, int ld) {
  Zero(n, fjac, ld);
  FJAC(0, 0) = 1.0;
  FJAC(0, 1) = 10.0;
  FJAC(1, 2) = std::sqrt(5.0);
  FJAC(1, 3) = -std::sqrt(5.0);
  FJAC(2, 1) = 2.0 * (x[1] - 2.0 * x[2]);
  FJAC(2, 2) = -2.0 * FJAC(2, 1);
  FJAC(3, 0) = 2.0 * std::sqrt(10.0) * (x[0] - x[3]);
  FJAC(3, 3) = -FJAC(3, 0);
}

// Powell badly scaled: 1e4 x1 x2 = 1, exp(-x1) + exp(-x2) = 1.0001.
void Pbad_Start(int, double* x) { x[0] = 0.0, x[1] = 1.0; }
void Pbad_F(int, const double* x, double* f) {
  f[0] = 1e4 * x[0] * x[1] - 1.0;
  f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
}
void Pbad_J(int n, const double* x, double* fjac, int ld) {
  FJAC(0, 0) = 1e4 * x[1];
  FJAC(0, 1) = 1e4 * x[0];
  FJAC(1, 0) = -std::exp(-x[0]);
  FJAC(1, 1) = -std::exp(-x[1]);
  (void)n;
}

// Wood, as the gradient system of Wood's function; root (1, 1, 1, 1).
void Wood_Start(int, double* x) { x[0] = -3.0, x[1] = -1.0, x[2] = -3.0, x[3] = -1.0; }
void Wood_F(int, const double* x, double* f) {
  const double t1 = x[1] - x[0] * x[0], t2 = x[3] - x[2] * x[2];
  f[0] = -200.0 * x[0] * t1 - (1.0 - x[0]);
  f[1] = 200.0 * t1 + 20.2 * (x[1] - 1.0) + 19.8 * (x[3] - 1.0);
  f[2] = -180.0 * x[2] * t2 - (1.0 - x[2]);
  f[3] = 180.0 * t2 + 20.2 * (x[3] - 1.0) + 19.8 * (x[1] - 1.0);
}
void Wood_J(int n, const double* x, double* fjac, int ld) {
  Zero(n, fjac, ld);
  FJAC(0, 0) = -200.0 * (x[1] - 3.0 * x[0] * x[0]) + 1.0;
  FJAC(0, 1) = -200.0 * x[0];
  FJAC(1, 0) = -400.0 * x[0];
  FJAC(1, 1) = 220.2;
  FJAC(1, 3) = 19.8;
  FJAC(2, 2) = -180.0 * (x[3] - 3.0 * x[2] * x[2]) + 1.0;
  FJAC(2, 3) = -180.0 * x[2];
  FJAC(3, 1) = 19.8;
  FJAC(3, 2) = -360.0 * x[2];
  FJAC(3, 3) = 200.2;
}

// Helical valley; root (1, 0, 0).
void Helix_Start(int, double* x) { x[0] = -1.0, x[1] = 0.0, x[2] = 0.0; }
void Helix_F(int, const double* x, double* f) {
  const double tpi = 2.0 * std::numbers::pi;
  double t1 = std::copysign(0.25, x[1]);
  if (x[0] > 0.0) t1 = std::atan(x[1] / x[0]) / tpi;
  if (x[0] < 0.0) t1 = std::atan(x[1] / x[0]) / tpi + 0.5;
  const double t2 = std::sqrt(x[0] * x[0] + x[1] * x[1]);
  f[0] = 10.0 * (x[2] - 10.0 * t1);
  f[1] = 10.0 * (t2 - 1.0);
  f[2] = x[2];
}
void Helix_J(int n, const double* x, double* fjac, int ld) {
  Zero(n, fjac, ld);
  const double t = x[0] * x[0] + x[1] * x[1];
  const double t1 = 2.0 * std::numbers::pi * t, t2 = std::sqrt(t);
  FJAC(0, 0) = 100.0 * x[1] / t1;
  FJAC(0, 1) = -100.0 * x[0] / t1;
  FJAC(0, 2) = 10.0;
  FJAC(1, 0) = 10.0 * x[0] / t2;
  FJAC(1, 1) = 10.0 * x[1] / t2;
  FJAC(2, 2) = 1.0;
}

// Trigonometric: f_k = n - sum cos x_j + k (1 - cos x_k) - sin x_k (k 1-based).
void Trig_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = 1.0 / n;
}
void Trig_F(int n, const double* x, double* f) {
  double sum = 0.0;
  for (int j = 0; j < n; ++j) {
    f[j] = std::cos(x[j]);
    sum += f[j];
  }
  for (int k = 0; k < n; ++k) f[k] = (n + k + 1) - std::sin(x[k]) - sum - (k + 1) * f[k];
}
void Trig_J(int n, const double* x, double* fjac, int ld) {
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < n; ++k) FJAC(k, j) = std::sin(x[j]);
  for (int k = 0; k < n; ++k) FJAC(k, k) = (k + 2) * std::sin(x[k]) - std::cos(x[k]);
}

// Broyden tridiagonal: f_k = (3 - 2 x_k) x_k - x_{k-1} - 2 x_{k+1} + 1.
void Btri_Start(int n, double* x) {
  for (int j = 0; j < n; ++j) x[j] = -1.0;
}
void Btri_F(int n, const double* x, double* f) {
  for (int k = 0; k < n; ++k) {
    const double t = (3.0 - 2.0 * x[k]) * x[k];
    const double t1 = k == 0 ? 0.0 : x[k - 1];
    const double t2 = k == n - 1 ? 0.0 : x[k + 1];
    f[k] = t - t1 - 2.0 * t2 + 1.0;
  }
}
void Btri_J(int n, const double* x, double* fjac, int ld) {
  Zero(n, fjac, ld);
  for (int k = 0; k < n; ++k) {
    FJAC(k, k) = 3.0 - 4.0 * x[k];
    if (k > 0) FJAC(k, k - 1) = -1.0;
    if (k < n - 1) FJAC(k, k + 1) = -2.0;
  }
}

#undef FJAC

}  // namespace

const TestProblem Test_Problems[] = {
    {"Rosenbrock", 2, 2, Rosen_Start, Rosen_F, Rosen_J},
    {"Powell singular", 4, 4, Psing_Start, Psing_F, Psing_J},
    {"Powell badly scaled", 2, 2, Pbad_Start, Pbad_F, Pbad_J},
    {"Wood", 4, 4, Wood_Start, Wood_F, Wood_J},
    {"helical valley", 3, 3, Helix_Start, Helix_F, Helix_J},
    {"trigonometric", 2, 10, Trig_Start, Trig_F, Trig_J},
    {"Broyden tridiagonal", 2, 10, Btri_Start, Btri_F, Btri_J},
};
const int Test_Problem_Count = sizeof(Test_Problems) / sizeof(Test_Problems[0]);
