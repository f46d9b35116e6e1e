// The drawing pass of an earth-pressure figure: its recorded layout into the current drawing.
#include "earth/figure_layout.h"

#include "base/plane_geometry.h"
#include "earth/diagram_options.h"
#include "markup/graphics_writer.h"
#include "base/string_tools.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The symbol of a band without ordinates at (x, z), 0.4 cm long, pointing away from the axis
// to the side's figure.
void Draw_Band_Symbol(int seite, double x, double z, double u, double m) {
  double ps[7] = {0, 10, 5, 11, 5, 0, 4};
  double qs[7] = {0, 11.5, 11.5, 20, 20, 9, 9};
  Rotate_Points(ps, qs, 7, 0, 0, seite != 0 ? Pi / 2 : -Pi / 2, 1);
  for (int i = 0; i < 7; ++i) {
    ps[i] = x + 0.02 * u * ps[i];
    qs[i] = z + 0.02 * m * qs[i];
  }
  Draw_Group_Begin();
  Draw_Fill_Pattern(0);
  Draw_Filled_Polygon_If_Patterns(7, ps, qs);
  Draw_Polyline(-7, ps, qs);
  Draw_Group_End();
}

}  // namespace

void Figurlayout_Zeichnen(const Figurlayout& bild) {
  for (const Figurzug& z : bild.zuege) {
    switch (z.art) {
      case Figurzug::LINIE: Draw_Line(z.w[0], z.w[1], z.w[2], z.w[3]); break;
      case Figurzug::FARBE: Set_Plot_Colour_Packed(z.n); break;
      case Figurzug::MUSTER: Draw_Fill_Pattern(z.n); break;
      case Figurzug::FLAECHE: Draw_Filled_Polygon_If_Patterns(z.n, z.w, z.w + 4); break;
      case Figurzug::GRUPPE_AUF: Draw_Group_Begin(); break;
      case Figurzug::GRUPPE_ZU: Draw_Group_End(); break;
      case Figurzug::FARBNUMMER: Print_If_Open(Plot_Stream, " 7 %d\n", z.n); break;
      case Figurzug::FARBBEFEHL:
        if (z.n == 59) Draw_Colour_Command_59();
        else if (z.n == 60) Draw_Colour_Command_60();
        else Draw_Colour_Command_61();
        break;
      case Figurzug::KREIS: Draw_Filled_Circle(z.w[0], z.w[1], z.w[2]); break;
      case Figurzug::BOGEN: Draw_Arc(z.w[0], z.w[1], z.w[2], 0, 360); break;
      case Figurzug::BANDSYMBOL: Draw_Band_Symbol(z.n, z.w[0], z.w[1], z.w[2], z.w[3]); break;
      case Figurzug::TEXT: {
        const Figurtext& t = bild.texte[std::size_t(z.n)];
        switch (t.art) {
          case Figurtextart::WERT: Draw_Text_Rotated_Fmt(t.x, t.z, t.senkrecht, t.waagrecht, "%s", t.text.c_str()); break;
          case Figurtextart::MINDEST: Draw_Text_Centered(t.x, t.z, t.text.c_str()); break;
          case Figurtextart::VORZEICHEN: Draw_Text_Rotated(t.x, t.z, t.text.c_str()); break;
        }
        break;
      }
    }
  }
  if (bild.mindest_markiert) Mindesterddruck_Markiert = 1;
}
