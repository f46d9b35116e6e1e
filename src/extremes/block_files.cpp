// Keyed blocks of the listing and export files of an extreme-value run.
#include "extremes/block_files.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "qwt/message_log.h"
#include "extremes/state_block.h"

namespace {

// Room for a marker: 20 characters and the terminator.
constexpr int MARKER_SIZE = 21;

using OpenBlock = extremes_state::OffenerBlock;
using BlockFamily = extremes_state::Blockdatei;

BlockFamily& nwep = Extremes_State.Nwep;
BlockFamily& nwdp = Extremes_State.Nwdp;

void Format_Markers(const BlockFamily& family, int a, int b, int c, char* begin, char* end, int size) {
  if (begin == nullptr || end == nullptr || size < 1) return;
  char key[64];
  if (a < 0 && !family.signed_key)
    std::snprintf(key, sizeof key, "******-%2.2d-%4.4d", b, c);
  else
    std::snprintf(key, sizeof key, "%6.6d-%2.2d-%4.4d", a, b, c);
  // Markers are cut to 20 characters.
  const int limit = size < MARKER_SIZE ? size : MARKER_SIZE;
  const std::string b_text = std::string("#{") + key, e_text = std::string("#}") + key;
  const std::size_t n = static_cast<std::size_t>(limit - 1);
  std::memcpy(begin, b_text.data(), std::min(n, b_text.size()));
  begin[std::min(n, b_text.size())] = '\0';
  std::memcpy(end, e_text.data(), std::min(n, e_text.size()));
  end[std::min(n, e_text.size())] = '\0';
}

// The open block's end marker on its own stream; the state is cleared either way.
int End_Open_Block(BlockFamily& family) {
  OpenBlock open = family.block;
  family.block = OpenBlock{};
  if (open.stream == nullptr || open.b < 0) return 1;
  char begin[MARKER_SIZE], end[MARKER_SIZE];
  Format_Markers(family, open.a, open.b, open.c, begin, end, MARKER_SIZE);
  return std::fprintf(open.stream, "%s\n", end) < 0 ? 0 : 1;
}

int Begin_Family_Block(BlockFamily& family, FILE* stream, int a, int b, int c) {
  if (stream == nullptr) return 0;
  const OpenBlock& open = family.block;
  if (open.stream == stream && open.b >= 0 && open.a == a && open.b == b && open.c == c) return 1;
  if (!End_Open_Block(family)) return 0;
  if (b < 0) return 0;
  char begin[MARKER_SIZE], end[MARKER_SIZE];
  Format_Markers(family, a, b, c, begin, end, MARKER_SIZE);
  if (std::fprintf(stream, "%s\n", begin) < 0) return 0;  // no block open: no end marker follows
  family.block = OpenBlock{stream, a, b, c};
  return 1;
}

FILE* Open_Family(BlockFamily& family, const char* mode) {
  if (family.file != nullptr) {
    std::fseek(family.file, 0, SEEK_END);
    return family.file;
  }
  family.file = Open_Prefixed_File(family.file_name, mode != nullptr ? mode : "w+");
  family.block = OpenBlock{};
  return family.file;
}

int Close_Family(BlockFamily& family) {
  if (family.file == nullptr) return 0;
  End_Open_Block(family);
  Close_Owned_File(family.file);
  family.file = nullptr;
  family.block = OpenBlock{};
  return Remove_Prefixed_File(family.file_name) == 0 ? 1 : 0;
}

// One whole line with its line end (if any) appended to `line`; false at the end of the
// stream or on a read error with nothing read.
bool Read_Line(FILE* stream, std::string& line) {
  line.clear();
  char piece[200];
  while (std::fgets(piece, sizeof piece, stream) != nullptr) {
    line.append(piece);
    if (!line.empty() && line.back() == '\n') return true;
  }
  return !line.empty();
}

// The line without its line end equals the marker.
bool Is_Marker(const std::string& line, const char* marker) {
  std::size_t n = line.size();
  if (n > 0 && line[n - 1] == '\n') --n;
  if (n > 0 && line[n - 1] == '\r') --n;
  return n == std::strlen(marker) && line.compare(0, n, marker) == 0;
}

int Append_To_Family(BlockFamily& family, FILE* source, const char* prefix) {
  if (source == nullptr || family.file == nullptr) return 0;
  std::rewind(source);
  std::fseek(family.file, 0, SEEK_END);
  std::string line;
  while (Read_Line(source, line)) {
    if (prefix != nullptr) std::fputs(prefix, family.file);
    std::fwrite(line.data(), 1, line.size(), family.file);
  }
  std::clearerr(source);
  return std::ferror(family.file) ? 0 : 1;
}

// `text` takes the file's description and the marker; a source without a name is "Blockdatei".
void Report_Damage(const char* label, const char* text, const char* marker) {
  const std::string name = std::string("Blockdatei") + (label[0] != '\0' ? " " : "") + label;
  char message[300];
  std::snprintf(message, sizeof message, text, name.c_str(), marker);
  PrintMessage("%s", message);
}

// The content of every block of the key is gathered first and written only when the whole
// source has been read soundly, so a damaged file leaves the destination untouched.
int Copy_Family_Block(const BlockFamily& family, FILE* source, FILE* destination, int a, int b, int c,
                      const char* label) {
  if (source == nullptr || destination == nullptr) return 0;
  char begin[MARKER_SIZE], end[MARKER_SIZE];
  Format_Markers(family, a, b, c, begin, end, MARKER_SIZE);
  std::rewind(source);
  std::string content, line;
  bool inside = false;
  while (Read_Line(source, line)) {
    if (!inside) {
      inside = Is_Marker(line, begin);
    } else if (Is_Marker(line, end)) {
      inside = false;
    } else if (Is_Marker(line, begin)) {
      // A second begin of the same key: the first block lost its end marker.
      Report_Damage(label, "%s beschädigt: Block %s ohne Endmarke; nichts kopiert."_cp, begin);
      std::clearerr(source);
      return 0;
    } else {
      content += line;
    }
  }
  const bool read_error = std::ferror(source) != 0;
  std::clearerr(source);
  if (read_error) {
    Report_Damage(label, "%s: Lesefehler bei Block %s; nichts kopiert."_cp, begin);
    return 0;
  }
  if (inside) {
    Report_Damage(label, "%s beschädigt: Block %s ohne Endmarke; nichts kopiert."_cp, begin);
    return 0;
  }
  if (!content.empty() && std::fwrite(content.data(), 1, content.size(), destination) != content.size()) return 0;
  return std::ferror(destination) ? 0 : 1;
}

int Copy_From_Family_File(BlockFamily& family, FILE* destination, int a, int b, int c) {
  if (family.file == nullptr) return 0;
  std::fflush(family.file);
  const int ok = Copy_Family_Block(family, family.file, destination, a, b, c, family.file_name);
  std::fseek(family.file, 0, SEEK_END);  // further blocks go behind the last one
  return ok;
}

}  // namespace

FILE* Open_NWEP(const char* mode) { return Open_Family(nwep, mode); }
int Begin_NWEP_Block(int a, int b, int c) {
  if (nwep.file == nullptr) return 0;
  std::fseek(nwep.file, 0, SEEK_END);
  return Begin_Family_Block(nwep, nwep.file, a, b, c);
}
int Begin_Block(FILE* stream, int a, int b, int c) { return Begin_Family_Block(nwep, stream, a, b, c); }
int End_Block(const void* any) { return any == nullptr ? 0 : End_Open_Block(nwep); }
int Append_To_NWEP(FILE* source, const char* prefix) { return Append_To_Family(nwep, source, prefix); }
int Copy_NWEP_Block(FILE* destination, int a, int b, int c) {
  return Copy_From_Family_File(nwep, destination, a, b, c);
}
int Copy_Block(FILE* source, FILE* destination, int a, int b, int c) {
  return Copy_Family_Block(nwep, source, destination, a, b, c, "");
}
int Close_NWEP() { return Close_Family(nwep); }

FILE* Open_NWDP(const char* mode) { return Open_Family(nwdp, mode); }
int Begin_NWDP_Block(int a, int b, int c) {
  if (nwdp.file == nullptr) return 0;
  std::fseek(nwdp.file, 0, SEEK_END);
  return Begin_Family_Block(nwdp, nwdp.file, a, b, c);
}
int Begin_Block_DP(FILE* stream, int a, int b, int c) { return Begin_Family_Block(nwdp, stream, a, b, c); }
int End_Block_DP(const void* any) { return any == nullptr ? 0 : End_Open_Block(nwdp); }
int End_NWDP_Block() { return nwdp.file == nullptr ? 0 : End_Open_Block(nwdp); }
int Append_To_NWDP(FILE* source, const char* prefix) { return Append_To_Family(nwdp, source, prefix); }
int Copy_NWDP_Block(FILE* destination, int a, int b, int c) {
  return Copy_From_Family_File(nwdp, destination, a, b, c);
}
int Copy_Block_DP(FILE* source, FILE* destination, int a, int b, int c) {
  return Copy_Family_Block(nwdp, source, destination, a, b, c, "");
}
int Close_NWDP() { return Close_Family(nwdp); }

void Format_NWEP_Markers(int a, int b, int c, char* begin, char* end, int size) {
  Format_Markers(nwep, a, b, c, begin, end, size);
}
void Format_NWDP_Markers(int a, int b, int c, char* begin, char* end, int size) {
  Format_Markers(nwdp, a, b, c, begin, end, size);
}

void Reset_Block_Files() {
  for (BlockFamily* family : {&nwep, &nwdp}) {
    if (family->file != nullptr) Close_Owned_File(family->file);
    family->file = nullptr;
    family->block = OpenBlock{};
  }
}
