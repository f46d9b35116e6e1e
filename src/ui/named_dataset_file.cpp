// The file of named data sets: reading the list of records, rewriting the file through a
// temporary file, and handing one record's payload to its reader.
#include "ui/named_dataset_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/file_owner.h"
#include "text/cp850.h"
#include "qwt/shell.h"

namespace {

constexpr std::string_view Kind_Mark = "##### ";
constexpr std::string_view Head_Mark = "~~~~~ ";

// One line of the file: its first byte, the byte after its line end, and its text without the
// line end (LF or CR LF).
struct Line {
  std::size_t begin = 0, next = 0;
  std::string_view text;
};

Line Line_At(const std::string& s, std::size_t at) {
  Line l;
  l.begin = at;
  std::size_t end = s.find('\n', at);
  l.next = end == std::string::npos ? s.size() : end + 1;
  if (end == std::string::npos) end = s.size();
  std::size_t stop = end;
  if (stop > at && s[stop - 1] == '\r') --stop;
  l.text = std::string_view(s).substr(at, stop - at);
  return l;
}

bool Starts(std::string_view text, std::string_view mark) { return text.substr(0, mark.size()) == mark; }

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The save time of a head line: digits after optional blanks, nothing but blanks after them.
bool Parse_Time(std::string_view text, unsigned long* time) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos || text[i] < '0' || text[i] > '9') return false;
  unsigned long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned long d = static_cast<unsigned long>(text[i] - '0');
    if (v > (static_cast<unsigned long>(-1) - d) / 10) return false;
    v = v * 10 + d;
  }
  if (!Blank(text.substr(i))) return false;
  *time = v;
  return true;
}

bool Read_Whole_File(const std::string& path, std::string* content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void Note_Damage(NamedDatasetFile* file, int line, const char* what) {
  if (file->damaged_line != 0) return;
  file->damaged_line = line;
  file->damage = what;
}

}  // namespace

std::string Named_Dataset_File_Path(const char* dram, const char* program_string) {
  if (dram == nullptr || *dram == '\0' || program_string == nullptr || *program_string == '\0') return "";
  const std::string_view p(program_string);
  if (p == "." || p == ".." || p.size() > 200) return "";
  for (const char c : p)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == '/' || c == ':') return "";
  return QWT_Map_Path(std::string(dram) + "\\" + program_string + ".PSC");
}

std::string Named_Dataset_Date_Text(unsigned long time) {
  static constexpr const char* Weekdays[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                              "Donnerstag", "Freitag", "Samstag"};
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return "";
  char text[96];
  std::snprintf(text, sizeof text, "gespeichert am %s, %d. %d. %d %d:%02d Uhr", Weekdays[tm.tm_wday % 7],
                tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
  return text;
}

std::string Trim_Named_Dataset_Name(const char* name) {
  if (name == nullptr) return "";
  std::string_view s(name);
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  s = s.substr(first, s.find_last_not_of(' ') - first + 1);
  if (s.size() > static_cast<std::size_t>(NAMED_DATASET_NAME_MAX)) return "";
  for (const char c : s)  // a line end or another control byte would break the record's head
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "";
  return std::string(s);
}

void Scan_Named_Dataset_File(NamedDatasetFile* file, const std::string& path, const char* kind) {
  *file = NamedDatasetFile{};
  file->path = path;
  if (path.empty() || !Read_Whole_File(path, &file->content)) {
    file->content.clear();
    return;
  }
  const std::string& s = file->content;
  if (s.find('\0') != std::string::npos) Note_Damage(file, 1, "die Datei enthält Binärdaten"_cp);
  const std::string_view key = kind == nullptr ? "" : kind;
  std::size_t at = 0;
  int number = 1;
  while (at < s.size()) {
    const Line head = Line_At(s, at);
    if (!Starts(head.text, Kind_Mark)) {
      if (file->entries.empty() && !Blank(head.text)) Note_Damage(file, number, "Text vor dem ersten Datensatz");
      at = head.next, ++number;
      continue;
    }
    NamedDatasetEntry e;
    e.offset = static_cast<long>(head.begin);
    e.kind = std::string(head.text.substr(Kind_Mark.size()));
    const Line name = Line_At(s, head.next);
    if (head.next >= s.size() || !Starts(name.text, Head_Mark)) {
      Note_Damage(file, number + 1, "die Zeile mit dem Namen fehlt");
      at = head.next, ++number;  // the scan goes on with the line that broke the head
      continue;
    }
    const Line stamp = Line_At(s, name.next);
    if (name.next >= s.size() || !Starts(stamp.text, Head_Mark) ||
        !Parse_Time(stamp.text.substr(Head_Mark.size()), &e.time)) {
      Note_Damage(file, number + 2, "die Zeile mit der Zeit fehlt oder ist unlesbar");
      at = name.next, number += 2;
      continue;
    }
    e.name = std::string(name.text.substr(Head_Mark.size()));
    if (e.kind.empty() || e.kind.size() > static_cast<std::size_t>(NAMED_DATASET_NAME_MAX))
      Note_Damage(file, number, "die Art des Datensatzes ist leer oder zu lang");
    if (e.name.empty() || e.name.size() > static_cast<std::size_t>(NAMED_DATASET_NAME_MAX))
      Note_Damage(file, number + 1, "der Name ist leer oder zu lang");
    e.date_text = Named_Dataset_Date_Text(e.time);
    e.state = e.kind == key ? NDS_OWN_KIND : NDS_OTHER_KIND;
    file->entries.push_back(std::move(e));
    at = stamp.next, number += 3;
  }
}

int Rewrite_Named_Dataset_File(NamedDatasetFile* file, const char* kind, const char* name, unsigned long now,
                               NamedDatasetWrite write, int user) {
  if (file->path.empty()) return 0;
  if (file->damaged_line != 0) return -1;
  // The list stands on the bytes read when it was built; a file changed since is not replaced.
  std::string current;
  if (!Read_Whole_File(file->path, &current)) current.clear();
  if (current != file->content) return -1;

  const std::string temp = file->path + "~";
  FILE* f = Open_Owned_File(temp.c_str(), "wb", FILE_OWNER_PROGRAM);
  if (f == nullptr) return 0;
  const std::string& s = file->content;
  const auto& list = file->entries;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const NamedDatasetEntry& e = list[i];
    if (e.state == NDS_DELETED) continue;
    std::size_t from = static_cast<std::size_t>(e.offset);
    const std::size_t to = i + 1 < list.size() ? static_cast<std::size_t>(list[i + 1].offset) : s.size();
    if (e.state == NDS_RENAMED) {
      std::fprintf(f, "##### %s\n~~~~~ %s\n~~~~~ %lu\n", e.kind.c_str(), e.name.c_str(), e.time);
      for (int k = 0; k < 3; ++k) from = Line_At(s, from).next;
    }
    if (to > from) std::fwrite(s.data() + from, 1, to - from, f);
  }
  if (name != nullptr) {
    std::fprintf(f, "##### %s\n~~~~~ %s\n~~~~~ %lu\n", kind == nullptr ? "" : kind, name, now);
    if (write != nullptr) write(f, user);
    std::fputc('\n', f);
  }
  const bool written = std::fflush(f) == 0 && !std::ferror(f);
  const bool closed = Close_Owned_File(f) == 0;
  if (!written || !closed || std::rename(temp.c_str(), file->path.c_str()) != 0) {
    std::remove(temp.c_str());
    return 0;
  }
  const std::string path = file->path;
  Scan_Named_Dataset_File(file, path, kind);
  return 1;
}

int Read_Named_Dataset_Payload(const NamedDatasetFile& file, const NamedDatasetEntry& entry, NamedDatasetRead read,
                               int user) {
  if (file.path.empty() || read == nullptr) return 0;
  FILE* f = Open_Owned_File(file.path.c_str(), "rb", FILE_OWNER_PROGRAM);
  if (f == nullptr) return 0;
  // The record must still stand where the list found it.
  const Line head = Line_At(file.content, static_cast<std::size_t>(entry.offset));
  std::string found(head.next - head.begin, '\0');
  int r = 0;
  if (std::fseek(f, entry.offset, SEEK_SET) == 0 && std::fread(found.data(), 1, found.size(), f) == found.size() &&
      found == std::string_view(file.content).substr(head.begin, head.next - head.begin)) {
    int lines = 1, c = 0;
    while (lines < 3 && (c = std::fgetc(f)) != EOF)
      if (c == '\n') ++lines;
    if (lines == 3) r = read(f, user) != 0 ? 1 : 0;
  }
  Close_Owned_File(f);
  return r;
}
