#include "qwt/message_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "text/cp850.h"
#include "qwt/window_mode.h"

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The log writes a text as the screen shows it (the box's font, `QWT_Font_Utf8`): a symbol of the
// viewer's font as its symbol, α on both of its bytes.
void Emit(const std::string& prefix, const std::string& text) {
  Log().push_back(text);
  std::string utf8 = cp850::To_Screen_Utf8(text);
  std::fprintf(stderr, "%s%s\n", prefix.c_str(), utf8.c_str());
  if (const char* path = std::getenv("QWT_LOG"); path != nullptr && *path != '\0') {
    if (FILE* f = std::fopen(path, "a")) {
      std::fprintf(f, "%s%s\n", prefix.c_str(), utf8.c_str());
      std::fclose(f);
    }
  }
}

}  // namespace

void PrintMessage(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  Emit("message: ", text);
  if (QWT_Window_Mode()) QWT_Window_Show_Message({text});  // modal: the person acknowledges it
}

void QWT_Log_Message(const std::string& text) { Emit("message: ", text); }

const std::vector<std::string>& QWT_Message_Log() { return Log(); }

void QWT_Clear_Message_Log() { Log().clear(); }

void QWT_Log_Line(const std::string& line) { Emit("qwt: ", line); }
