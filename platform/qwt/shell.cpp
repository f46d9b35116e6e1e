/*
 * Answers shell questions from the environment and searches files the way a Windows file system
 * would. QWT_Map_Path turns '\' into '/' and swaps each missing path component for the entry
 * Find_Folded_Entry finds in the folder built so far. QWT_Find_Files maps the folder, narrows the
 * listing to the masks' shared literal prefix, matches names case-insensitively with fnmatch, and
 * keeps only regular files, sorted. DOSFindFirstFile fills a record with those names and
 * DOSFindNext hands them out one by one. The application number is read once and cached until
 * QWT_Reset_Application_Number.
 */
#include "qwt/shell.h"

#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "qwt/folder_listing.h"

namespace {

// -1 means the environment has not been read yet.
int Application_Number = -1;

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

}  // namespace

const char* QWTGetEnv(const char* name) { return name == nullptr ? nullptr : std::getenv(name); }

const char* CurOb_Privat_Datapath() {
  const char* p = std::getenv("QWT_PRIVAT");
  return (p != nullptr && *p != '\0') ? p : nullptr;
}

int CurOb_Application_Number() {
  if (Application_Number < 0) {
    Application_Number = 56;
    if (const char* v = std::getenv("QWT_APPLICATION")) {
      char* end = nullptr;
      long n = std::strtol(v, &end, 10);
      // The whole text must be a number from 0 to 99999: "7" gives 7, while "", "7x" and "100000"
      // keep 56.
      if (end != v && *end == '\0' && n >= 0 && n < 100000) Application_Number = static_cast<int>(n);
    }
  }
  return Application_Number;
}

void QWT_Reset_Application_Number() { Application_Number = -1; }

std::string QWT_Map_Path(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  // An empty or existing path needs no case folding.
  if (p.empty() || Exists(p)) return p;
  // Walk the components and fold the case of each one that does not exist as written (the
  // whole path is known not to).
  std::string out = p[0] == '/' ? "/" : "";
  std::size_t pos = p[0] == '/' ? 1 : 0;
  // Using <= lets a trailing '/' produce a last empty component, so the result keeps that slash.
  while (pos <= p.size()) {
    std::size_t slash = p.find('/', pos);
    std::string comp = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    std::string candidate = out + comp;
    // The last component needs no stat when the prefix is the whole path, which is already known
    // not to exist.
    const bool missing = slash == std::string::npos ? candidate == p || !Exists(candidate) : !Exists(candidate);
    // Empty, "." and ".." are never folded; when no folded entry is found, the component stays as
    // written.
    if (!comp.empty() && comp != "." && comp != ".." && missing) {
      std::string folded = Find_Folded_Entry(out, comp);
      if (!folded.empty()) candidate = out + folded;
    }
    out = candidate;
    if (slash == std::string::npos) break;
    out += '/';
    pos = slash + 1;
  }
  return out;
}

bool QWT_Find_Files(const std::string& folder, const std::vector<std::string>& masks,
                    std::vector<std::pair<std::string, std::size_t>>* found) {
  found->clear();
  std::string dir = folder;
  std::replace(dir.begin(), dir.end(), '\\', '/');
  // An empty folder means the current one.
  const std::string mapped = dir.empty() ? "." : QWT_Map_Path(dir);
  // Only the names that begin with the literal part common to the masks can match.
  std::string literal;
  for (std::size_t i = 0; i < masks.size(); ++i) {
    // The literal part ends at the first '*', '?', '[' or '\'. For "ABC*.TXT" and "abd?.dat" the
    // shared prefix is "AB", in the first mask's casing; one mask gives its own prefix.
    const std::string own = masks[i].substr(0, masks[i].find_first_of("*?[\\"));
    if (i == 0) {
      literal = own;
      continue;
    }
    std::size_t n = 0;
    while (n < literal.size() && n < own.size() &&
           ::strncasecmp(literal.c_str() + n, own.c_str() + n, 1) == 0)
      ++n;
    literal.resize(n);
  }
  std::vector<std::string> names;
  if (!List_Folder_Entries(mapped, literal, &names)) return false;
  for (const std::string& name : names) {
    std::size_t first = 0;
    while (first < masks.size() && ::fnmatch(masks[first].c_str(), name.c_str(), FNM_CASEFOLD) != 0) ++first;
    if (first == masks.size()) continue;
    std::string full = mapped + "/" + name;
    struct stat st;
    // stat follows links, and folders are left out.
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found->emplace_back(name, first);
  }
  // The sort orders by name, then by mask index.
  std::sort(found->begin(), found->end());
  return true;
}

int DOSFindFirstFile(const char* pattern, QWTFindRecord* record) {
  if (record == nullptr) return 1;
  *record = QWTFindRecord{};
  if (pattern == nullptr) return 1;
  std::string p = pattern;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::size_t slash = p.rfind('/');
  // "data\x.txt" with a wildcard name splits into folder "data/" and mask; a pattern without a
  // separator searches the current folder.
  const std::string dir = slash == std::string::npos ? "" : p.substr(0, slash + 1);
  std::vector<std::pair<std::string, std::size_t>> found;
  if (!QWT_Find_Files(dir, {p.substr(dir.size())}, &found)) return 1;
  for (auto& f : found) record->matches.push_back(std::move(f.first));
  // Returns 1 and leaves the name empty when nothing matched.
  return DOSFindNext(record);
}

int DOSFindNext(QWTFindRecord* record) {
  if (record == nullptr || record->next >= record->matches.size()) return 1;
  const std::string& n = record->matches[record->next++];
  // Names longer than 260 bytes are cut.
  std::snprintf(record->name, sizeof record->name, "%s", n.c_str());
  return 0;
}

void DOSFindClose(QWTFindRecord* record) {
  if (record != nullptr) *record = QWTFindRecord{};
}

int CurOb_Object_Id() {
  const char* v = std::getenv("QWT_OBJECT_ID");
  // Text that is not a number gives 0.
  return v != nullptr ? std::atoi(v) : 0;
}
const char* CurOb_Filername() { return std::getenv("QWT_FILERNAME"); }
const char* CurOb_Basicname() { return std::getenv("QWT_BASICNAME"); }
const char* CurOb_Suffixname() { return std::getenv("QWT_SUFFIXNAME"); }
const char* CurOb_Programname() { return std::getenv("QWT_PROGRAMNAME"); }
const char* CurOb_Programstring() { return std::getenv("QWT_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return std::getenv("QWT_VERSIONSTRING"); }
