#include "ui/stdio_table.h"

#include <cstdarg>
#include <cstdio>

#include "qwt/mouse_wheel.h"

namespace {

// The variadic slots pass their argument lists on to the runtime's list-taking versions.
int Stdio_Fscanf(FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vfscanf(f, format, args);
  va_end(args);
  return n;
}

int Stdio_Fprintf(FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vfprintf(f, format, args);
  va_end(args);
  return n;
}

int Stdio_Sscanf(const char* s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vsscanf(s, format, args);
  va_end(args);
  return n;
}

int Stdio_Sprintf(char* s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vsprintf(s, format, args);
  va_end(args);
  return n;
}

const QWTStdioTable Stdio_Table = {
    18,          std::fopen,   std::fclose,  std::fread,   std::fwrite,  std::ferror,
    Stdio_Fscanf, Stdio_Fprintf, std::fseek,  std::ftell,   std::fsetpos, std::fgetpos,
    std::fgets,  std::fgetc,   std::fputs,   std::fputc,   std::ungetc,  Stdio_Sscanf,
    Stdio_Sprintf,
};

}  // namespace

const QWTStdioTable* Get_QWTStdioTable() { return &Stdio_Table; }

void Set_QWTStdioTable() { QWTSetStdioFctPtr(&Stdio_Table); }

void Init_QWTShell() {
  Set_QWTStdioTable();
  Set_MouseWheel_Activity(1);
}
