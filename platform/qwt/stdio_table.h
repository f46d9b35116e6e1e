// The GUI library's stream hook: the program hands over its own C stream
// functions so that the library writes layout lines into streams the program opened.
// This library shares the program's C runtime, so it keeps the table and offers it back.
#pragma once

#include <cstdio>

struct QWTStdioTable {
  int count;  // 18
  FILE* (*fopen_fn)(const char*, const char*);
  int (*fclose_fn)(FILE*);
  size_t (*fread_fn)(void*, size_t, size_t, FILE*);
  size_t (*fwrite_fn)(const void*, size_t, size_t, FILE*);
  int (*ferror_fn)(FILE*);
  int (*fscanf_fn)(FILE*, const char*, ...);
  int (*fprintf_fn)(FILE*, const char*, ...);
  int (*fseek_fn)(FILE*, long, int);
  long (*ftell_fn)(FILE*);
  int (*fsetpos_fn)(FILE*, const fpos_t*);
  int (*fgetpos_fn)(FILE*, fpos_t*);
  char* (*fgets_fn)(char*, int, FILE*);
  int (*fgetc_fn)(FILE*);
  int (*fputs_fn)(const char*, FILE*);
  int (*fputc_fn)(int, FILE*);
  int (*ungetc_fn)(int, FILE*);
  int (*sscanf_fn)(const char*, const char*, ...);
  int (*sprintf_fn)(char*, const char*, ...);
};

// Stores the program's table (the library calls through it from then on).
void QWTSetStdioFctPtr(const QWTStdioTable* table);
// The table last handed over, or null.
const QWTStdioTable* QWTGetStdioFctPtr();
