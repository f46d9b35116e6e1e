// Moving force and displacement vectors to another reference point (see grb_shift.h).
#include "beam/grb_shift.h"

#include "beam/vector_ops.h"

namespace {

// Components of the 11-component vectors.
constexpr int FX = 0, FY = 1, FZ = 2, MX = 3, MY = 4, MZ = 5, MW = 6;
constexpr int COMPONENTS = 11;

}  // namespace

void Grb_ShiftForces(const double* r, double omega, const double* F, double* out, double* K, int k_stride) {
  const double dx = r[0], dy = r[1], dz = r[2];
  if (out != nullptr) {
    Vec_Add(F, out, COMPONENTS);
    if (dx != 0.0) {
      out[MY] -= dx * F[FZ];
      out[MZ] += dx * F[FY];
    }
    if (dy != 0.0) {
      out[MX] += dy * F[FZ];
      out[MZ] -= dy * F[FX];
      out[MW] += dy * F[MY];
    }
    if (dz != 0.0) {
      out[MX] -= dz * F[FY];
      out[MY] += dz * F[FX];
      out[MW] += dz * F[MZ];
    }
    if (omega != 0.0) out[MW] += omega * F[FX];
  }
  if (K == nullptr) return;
  // Second-order terms of the force on its lever arm, in the rotations θ (3), φ (4), ψ (5).
  auto k = [K, k_stride](int i, int j) -> double& { return K[i * k_stride + j]; };
  if (dx != 0.0) {
    k(MY, MY) += dx * F[FX];
    k(MZ, MZ) += dx * F[FX];
  }
  if (dy != 0.0) {
    k(MX, MX) += dy * F[FY];
    k(MZ, MZ) += dy * F[FY];
    k(MY, MZ) += -0.5 * dy * F[FZ];
    k(MZ, MY) += -0.5 * dy * F[FZ];
    k(MX, MY) -= dy * F[FX];
    k(MY, MX) -= dy * F[FX];
  }
  if (dz != 0.0) {
    k(MX, MX) += dz * F[FZ];
    k(MY, MY) += dz * F[FZ];
    k(MY, MZ) += -0.5 * dz * F[FY];
    k(MZ, MY) += -0.5 * dz * F[FY];
    k(MX, MZ) -= dz * F[FX];
    k(MZ, MX) -= dz * F[FX];
  }
}

void Grb_ShiftDisplacements(const double* r, double omega, const double* d, double* out) {
  if (out == nullptr) return;
  const double dx = r[0], dy = r[1], dz = r[2];
  // Same slots as the forces: u 0..2, θ 3, φ_y 4, φ_z 5, θ' 6.
  Vec_Add(d, out, COMPONENTS);
  if (dx != 0.0) {
    out[FY] += dx * d[MZ];
    out[FZ] -= dx * d[MY];
  }
  if (dy != 0.0) {
    out[FX] -= dy * d[MZ];
    out[FZ] += dy * d[MX];
    out[MY] += dy * d[MW];
  }
  if (dz != 0.0) {
    out[FX] += dz * d[MY];
    out[FY] -= dz * d[MX];
    out[MZ] += dz * d[MW];
  }
  if (omega != 0.0) out[FX] += omega * d[MW];
}
