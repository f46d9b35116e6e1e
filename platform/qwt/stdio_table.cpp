#include "qwt/stdio_table.h"

namespace {
const QWTStdioTable* QWT_STDIO_FCT = nullptr;
}

void QWTSetStdioFctPtr(const QWTStdioTable* table) { QWT_STDIO_FCT = table; }

const QWTStdioTable* QWTGetStdioFctPtr() { return QWT_STDIO_FCT; }
