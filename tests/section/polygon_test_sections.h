// Small builders of polygon test sections: rectangles, triangles, circles, bars and laws.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "section/polygon_builtin_laws.h"
#include "section/polygon_model.h"
#include "section/polygon_numbers.h"
#include "section/polygon_update.h"

namespace polytest {

// Owns a section for one test and frees it at the end.
struct Section {
  Querschnitt* q = Create_Querschnitt(1, 0);
  Section() { Reset_Polygon_Engine(); }
  ~Section() { Free_Querschnitt(q); }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
};

// Copy of a built-in law added to the section.
inline Spannungsdehnungslinie* Add_Builtin_Law(Querschnitt* q, const char* name) {
  Spannungsdehnungslinie* law = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie(name));
  EXPECT_NE(law, nullptr);
  EXPECT_EQ(Add_Spannungsdehnungslinie_to_Querschnitt(q, law), 1);
  return law;
}

// Linear elastic law σ = E·ε for |ε| <= 10 mm/m (steel type, limit 20 mm/m): a copy of
// "BSt 500 S" with βD = βZ = 10·E, εD = −10, εZ = 10.
inline Spannungsdehnungslinie* Add_Linear_Law(Querschnitt* q, double E) {
  Spannungsdehnungslinie* law = Add_Builtin_Law(q, "BSt 500 S");
  law->werte.betaD = law->werte.betaZ = 10 * E;
  law->werte.epsD = -10;
  law->werte.epsZ = 10;
  law->werte.epsu = 20;
  return law;
}

// Area group of a closed polygon (nodes in the given order, closed by the last edge).
inline Querschnittsgruppe* Add_Polygon(Querschnitt* q, Spannungsdehnungslinie* law,
                                       std::initializer_list<std::pair<double, double>> points) {
  Querschnittsgruppe* g = Create_Flaechengruppe(10, law);
  std::vector<Querschnittsknoten*> nodes;
  for (auto [y, z] : points) {
    Querschnittsknoten* n = Create_Querschnittsknoten(1, y, z);
    Add_Knoten_to_Querschnitt(q, n);
    nodes.push_back(n);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Querschnittskante* e = Create_Querschnittskante(1, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
    Add_Kante_to_Querschnitt(q, e);
    Add_Kante_to_Flaechengruppe(g, e);
  }
  Add_Gruppe_to_Querschnitt(q, g);
  return g;
}

// Rectangle [y1, y2] × [z1, z2], counter-clockwise in the (y', z') plane unless clockwise.
inline Querschnittsgruppe* Add_Rectangle(Querschnitt* q, Spannungsdehnungslinie* law, double y1, double z1,
                                         double y2, double z2, bool clockwise = false) {
  if (clockwise) return Add_Polygon(q, law, {{y1, z1}, {y1, z2}, {y2, z2}, {y2, z1}});
  return Add_Polygon(q, law, {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}});
}

inline Querschnittsgruppe* Add_Circle(Querschnitt* q, Spannungsdehnungslinie* law, double yc, double zc, double r) {
  Querschnittsknoten* n = Create_Querschnittsknoten(1, yc, zc);
  Add_Knoten_to_Querschnitt(q, n);
  Querschnittsgruppe* g = Create_Kreisgruppe(20, law, n, r);
  Add_Gruppe_to_Querschnitt(q, g);
  return g;
}

inline Querschnittsgruppe* Add_Bars(Querschnitt* q, Spannungsdehnungslinie* law,
                                    std::initializer_list<std::pair<double, double>> points, double area) {
  Querschnittsgruppe* g = Create_Punktgruppe(30, law);
  for (auto [y, z] : points) {
    Querschnittsknoten* n = Create_Querschnittsknoten(1, y, z);
    Add_Knoten_to_Querschnitt(q, n);
    Add_Punkt_to_Punktgruppe(g, n, area);
  }
  Add_Gruppe_to_Querschnitt(q, g);
  return g;
}

}  // namespace polytest
