// Versioned records: version line, typed fields with defaults for older records.
#include "base/versioned_record.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "base/message_output.h"
#include "base/text_tokens.h"

namespace {

DataVersionStack State = {nullptr, nullptr, {}, 0};

// Skips every byte below '!' and every '#' comment up to its line end (of any length); leaves
// the next byte in the stream and returns it, or EOF.
int Skip_To_Field(FILE* stream) {
  while (true) {
    int c = std::fgetc(stream);
    if (c == EOF) return EOF;
    if (c < '!') continue;
    if (c == '#') {
      while ((c = std::fgetc(stream)) != EOF && c != '\n') {
      }
      continue;
    }
    std::ungetc(c, stream);
    return c;
  }
}

// Reads one word (bytes above the blank) into the buffer, keeping at most size - 1 bytes and
// skipping the rest of the word. false when no word stands at the stream's position.
bool Read_Word(FILE* stream, char* buffer, int size) {
  int len = 0, c = 0;
  bool any = false;
  while ((c = std::fgetc(stream)) != EOF && c > ' ') {
    any = true;
    if (len < size - 1) buffer[len++] = static_cast<char>(c);
  }
  if (c != EOF) std::ungetc(c, stream);
  buffer[len] = '\0';
  return any;
}

// The default of an int field: rounded half away from zero, held inside the range of int.
int Rounded_Default(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

bool Is_Known_Kind(char kind) {
  return kind == 'c' || kind == 'd' || kind == 'i' || kind == 's' || kind == 't';
}

}  // namespace

const DataVersionStack& Data_Version_State() { return State; }

void Reset_Data_Version_Stack() { State = DataVersionStack{nullptr, nullptr, {}, 0}; }

double Get_Data_Version() { return State.versions[State.depth]; }

int Check_Data_Version(FILE* stream, double program_version) {
  State.depth = 0;
  State.read_stream = nullptr;
  State.versions[0] = 0.0;
  if (stream == nullptr) return 1;
  double version = 0.0;
  if (Skip_To_Field(stream) == EOF || !Scan_Decimal_Double(stream, &version)) return 1;
  if (version == -1.0) {
    State.versions[0] = version;
    State.read_stream = stream;
    return -1;
  }
  if (version > program_version) {
    Put_Message_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
    return 2;
  }
  State.versions[0] = version;
  State.read_stream = stream;
  return 0;
}

long Next_Field_Position() {
  if (State.read_stream == nullptr || Skip_To_Field(State.read_stream) == EOF) return -1;
  return std::ftell(State.read_stream);
}

int Read_Versioned_Field(void* destination, char kind, double since_version, double default_value,
                         int size) {
  if (destination == nullptr || !Is_Known_Kind(kind)) return 1;
  if ((kind == 's' || kind == 't') && size < 1) return 1;
  if (State.read_stream == nullptr) return 1;
  if (since_version > Get_Data_Version()) {  // the record is older than the field
    switch (kind) {
      case 'c': *static_cast<char*>(destination) = '\0'; break;
      case 'd': *static_cast<double*>(destination) = default_value; break;
      case 'i': *static_cast<int*>(destination) = Rounded_Default(default_value); break;
      default: static_cast<char*>(destination)[0] = '\0'; break;
    }
    return 0;
  }
  FILE* stream = State.read_stream;
  if (Skip_To_Field(stream) == EOF) {
    if (kind == 's' || kind == 't') static_cast<char*>(destination)[0] = '\0';
    return 1;
  }
  switch (kind) {
    case 'c': {
      int c = std::fgetc(stream);
      *static_cast<char*>(destination) = static_cast<char>(c == VERSIONED_BLANK ? ' ' : c);
      return 0;
    }
    // Decimal only: "%lf" would also take "0x10" (16), "inf" and "nan".
    case 'd': return Scan_Decimal_Double(stream, static_cast<double*>(destination)) ? 0 : 1;
    case 'i': return std::fscanf(stream, "%d", static_cast<int*>(destination)) == 1 ? 0 : 1;
    case 's': return Read_Word(stream, static_cast<char*>(destination), size) ? 0 : 1;
    default: {
      char* text = static_cast<char*>(destination);
      if (!Read_Word(stream, text, size)) return 1;
      if (std::strcmp(text, VERSIONED_EMPTY_MARKER) == 0) {
        text[0] = '\0';
        return 0;
      }
      for (char* p = text; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) == VERSIONED_BLANK) *p = ' ';
      if (std::strcmp(text, " ") == 0) text[0] = '\0';
      return 0;
    }
  }
}

int Read_Versioned_Int(double since_version, double default_value, int* error) {
  int value = 0;
  const int failed = Read_Versioned_Field(&value, 'i', since_version, default_value);
  if (error != nullptr) *error = failed;
  return failed ? 1 : value;
}

int Write_Data_Version(FILE* stream, double version) {
  State.write_stream = stream;
  if (stream == nullptr) return 1;
  return std::fprintf(stream, " %lf  # Datenversionsnummer\n", version) < 0 ? 1 : 0;
}

int Write_Typed_Field(const void* value, char kind) {
  FILE* stream = State.write_stream;
  if (stream == nullptr || value == nullptr || !Is_Known_Kind(kind)) return 1;
  int written = 0;
  switch (kind) {
    case 'c': {
      const unsigned char c = *static_cast<const unsigned char*>(value);
      if (c < ' ' || c == '#') return 1;  // would be skipped by the reader
      written = std::fprintf(stream, " %c ", c == ' ' ? VERSIONED_BLANK : c);
      break;
    }
    case 'd': written = std::fprintf(stream, " %e ", *static_cast<const double*>(value)); break;
    case 'i': written = std::fprintf(stream, " %d ", *static_cast<const int*>(value)); break;
    case 's': {
      const char* word = static_cast<const char*>(value);
      const std::size_t len = std::strlen(word);
      if (len == 0 || word[0] == '#') return 1;
      for (std::size_t k = 0; k < len; ++k)
        if (static_cast<unsigned char>(word[k]) <= ' ') return 1;
      written = std::fprintf(stream, " %.*s ", VERSIONED_TEXT_LIMIT, word);
      break;
    }
    default: {
      const char* text = static_cast<const char*>(value);
      if (text[0] == '\0') {
        written = std::fprintf(stream, " %s ", VERSIONED_EMPTY_MARKER);
        break;
      }
      if (text[0] == '#') return 1;
      char stored[VERSIONED_TEXT_SIZE];
      int len = 0;
      for (; len < VERSIONED_TEXT_LIMIT && text[len] != '\0'; ++len) {
        const unsigned char c = static_cast<unsigned char>(text[len]);
        stored[len] = static_cast<char>(c <= ' ' ? VERSIONED_BLANK : c);
      }
      stored[len] = '\0';
      written = std::fprintf(stream, " %s ", stored);
      break;
    }
  }
  return written < 0 ? 1 : 0;
}

int Write_Field_Newline() {
  if (State.write_stream == nullptr) return 1;
  return std::fputc('\n', State.write_stream) == EOF ? 1 : 0;
}
