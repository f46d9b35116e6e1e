// Stress-strain laws of the section kernel: the concrete law (parabola-rectangle after
// DIN 1045-1, 9.1.6 (Figure 23) / EN 1992-1-1, 3.1.7 (3.17), or Sargin's curve after
// DIN 1045-1, 9.1.5 / EN 1992-1-1, 3.1.5 (3.14); linear with a plateau in tension) and the
// bilinear steel law with a hardening line (DIN 1045-1, 9.2.4 (Figure 27); EN 1992-1-1,
// 3.2.7 (Figure 3.8)).
//
// Strains plain (compression negative), stresses kN/m² (compression negative). The steel law
// returns ±1e100 as a marker where the law is vertical (no stress belongs to the strain).
#pragma once

#include "base/rounding.h"
#include "rcdesign/kernel_context.h"

// f η (k − η) / (1 + (k − 2) η): Sargin's curve with the peak f at η = 1.
inline double Calc_Sargin_Spannung(double f, double k, double eta) {
  return f * eta * (k - eta) / (1.0 + (k - 2.0) * eta);
}
// f (1 − (1 − η)^n), with (1 − η)^n = 0 once η ≥ 1: the parabola of the parabola-rectangle law.
inline double Calc_ParabelRechteck_Spannung(double f, double n, double eta) {
  return f * (1.0 - Calc_Power(1.0 - eta, n));
}

// Signature shared by both curves, so that a caller can hold the law's curve in a pointer.
using StbKurvenfunktion = double (*)(double f, double n, double eta);
// The compression curve of a concrete law.
StbKurvenfunktion Get_Betonkurve(const StbBetonGesetz* gesetz);

double Calc_Betonspannung(const StbBetonGesetz* gesetz, double eps);
// With a concrete law and the law's `Verdraengung` set, the concrete stress at the same strain
// is deducted (the bar displaces concrete that the zone integration counts).
double Calc_Stahlspannung(const StbStahlGesetz* gesetz, const StbBetonGesetz* beton, double eps);
