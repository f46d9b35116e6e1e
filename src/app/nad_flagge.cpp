// Flags of the national-annex sets (see nad_flagge.h).
#include "app/nad_flagge.h"

#include "qwt/pictures.h"
#include "qwt/shell.h"
#include "standards/nad_satz.h"

std::string Nad_Flaggen_Datei() {
  const char* data = QWTGetEnv("DATA");
  if (data == nullptr || *data == '\0') return "";
  return std::string(data) + "\\NAD\\EuroFlags.bmp";
}

void Draw_Nad_Flagge_Code(int code, int x, int y) {
  const std::string file = Nad_Flaggen_Datei();
  if (file.empty() || code < 0) return;
  const QWTPicture* p = QWT_Load_Picture(file);
  if (p == nullptr || p->width < NAD_FLAGGE_BREITE || (code + 1) * NAD_FLAGGE_HOEHE > p->height) return;
  const int top = NAD_FLAGGE_HOEHE * code;
  pxDrawPartialTransparentDIB(file.c_str(), 0, top, NAD_FLAGGE_BREITE - 1, top + NAD_FLAGGE_HOEHE - 1, x, y, x + 24,
                              y + 18, 201, -1, 255, 251, 240);
}

void Draw_Nad_Flagge(int x1, int y1, int, int, void*) {
  int code = Get_Nad_Aktiver_Listen_Code();
  if (code < 0) {
    Get_Nad_Name();  // activates "Deutschland" on first use
    code = Get_Nad_Aktiver_Listen_Code();
  }
  Draw_Nad_Flagge_Code(code, x1, y1);
}
