// The drawing pass of an earth-pressure figure: its recorded layout into the current drawing.
#include "earth/figure_layout.h"

#include "earth/diagram_options.h"
#include "earth/pressure_figure.h"
#include "markup/graphics_writer.h"
#include "base/string_tools.h"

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
