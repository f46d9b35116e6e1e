// Lines of the national-annex parameter tables of the report (column layout "12 44").
#include "standards/nad_report_line.h"

#include <string>

int Nad_Gedruckte_Laenge(const char* text) {
  int n = 0;
  for (const char* c = text; c && *c; ++c) {
    if (*c == '\xCE') {
      if (c[1] == '\0') break;
      ++c;
      continue;
    }
    ++n;
  }
  return n;
}

void Print_Nad_Tabellen_Kopf(FILE* r) {
  if (r == nullptr) return;
  std::fputs("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 44\n", r);
  std::fputs(" Kapitel      Wert                            Bedeutung\n", r);
}

void Print_Nad_Zeile(FILE* r, const char* klausel, const char* wert, const char* bedeutung) {
  if (r == nullptr) return;
  if (klausel == nullptr) klausel = "";
  if (wert == nullptr) wert = "";
  if (bedeutung == nullptr) bedeutung = "";
  std::string z = " ";
  z += klausel;
  auto auffuellen = [&z](int spalte) {
    int n = Nad_Gedruckte_Laenge(z.c_str());
    z.append(n < spalte ? spalte - n : 1, ' ');
  };
  if (wert[0] != '\0' || bedeutung[0] != '\0') auffuellen(14);
  z += wert;
  if (bedeutung[0] != '\0') {
    auffuellen(46);
    z += bedeutung;
  }
  std::fprintf(r, "%s\n", z.c_str());
}
