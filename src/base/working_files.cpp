// Working files under the run's name prefix.
#include "base/working_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "text/cp850.h"
#include "base/message_output.h"
#include "qwt/folder_listing.h"
#include "qwt/shell.h"

namespace {

char File_Prefix[FILE_PREFIX_LIMIT + 1] = "";
char Name_Buffer[FILE_NAME_LIMIT + 1] = "";

// prefix + suffix into `out` (room for limit characters and the terminator). false when the
// full name does not fit: `out` then holds as much as fits.
bool Build_Name(char* out, std::size_t limit, const char* suffix) {
  std::size_t len = 0;
  for (const char* p = File_Prefix; *p != '\0' && len < limit; ++p) out[len++] = *p;
  bool fits = File_Prefix[len] == '\0';
  if (suffix != nullptr) {
    std::size_t k = 0;
    for (; suffix[k] != '\0' && len < limit; ++k) out[len++] = suffix[k];
    fits = fits && suffix[k] == '\0';
  }
  out[len] = '\0';
  return fits;
}

// prefix + suffix into `name`; false when the full name is FILE_NAME_LIMIT characters or
// longer.
bool Full_Name(const char* suffix, std::string* name) {
  char buffer[FILE_NAME_LIMIT + 1];
  if (!Build_Name(buffer, FILE_NAME_LIMIT, suffix) || std::strlen(buffer) >= FILE_NAME_LIMIT) return false;
  *name = buffer;
  return true;
}

}  // namespace

const char* Set_File_Prefix(const char* prefix) {
  std::size_t len = 0;
  if (prefix != nullptr)
    for (; len < FILE_PREFIX_LIMIT && prefix[len] != '\0'; ++len) File_Prefix[len] = prefix[len];
  File_Prefix[len] = '\0';
  return File_Prefix;
}

const char* Get_File_Prefix() { return File_Prefix; }

const char* Get_Prefixed_Name(const char* suffix) {
  std::string name;
  if (!Full_Name(suffix, &name)) return nullptr;
  std::memcpy(Name_Buffer, name.c_str(), name.size() + 1);
  return Name_Buffer;
}

char* Copy_Prefixed_Name(char* buffer, const char* suffix, int size) {
  if (buffer == nullptr || size < 1) return nullptr;
  return Build_Name(buffer, static_cast<std::size_t>(size) - 1, suffix) ? buffer : nullptr;
}

FILE* Open_Prefixed_File(const char* suffix, const char* mode) {
  return Open_Prefixed_File(suffix, mode, FILE_OWNER_PROGRAM);
}

FILE* Open_Prefixed_File(const char* suffix, const char* mode, FileOwner owner) {
  const char* name = Get_Prefixed_Name(suffix);
  if (name == nullptr || name[0] == '\0' || mode == nullptr) return nullptr;
  return Open_Owned_File(QWT_Map_Path(name).c_str(), mode, owner);
}

int Remove_Prefixed_File(const char* suffix) {
  const char* name = Get_Prefixed_Name(suffix);
  if (name == nullptr || name[0] == '\0') return 1;
  std::string written = name;
  std::replace(written.begin(), written.end(), '\\', '/');
  // The folder's listing tells whether the file is there (mostly it is not) and how it is
  // spelt: the name as written first, else as the folder has it without regard to case.
  const std::size_t slash = written.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : written.substr(0, slash + 1);
  std::vector<std::string> same;
  if (Find_Folded_Entries(folder, written.substr(folder.size()), &same)) {
    if (same.empty()) return 1;
    const bool as_written = std::find(same.begin(), same.end(), written.substr(folder.size())) != same.end();
    return std::remove((folder + (as_written ? written.substr(folder.size()) : same.front())).c_str()) == 0 ? 0 : 1;
  }
  // A folder that cannot be read as written: the name as written, else mapped.
  if (std::remove(written.c_str()) == 0) return 0;
  if (errno != ENOENT) return 1;
  const std::string mapped = QWT_Map_Path(name);
  return mapped != written && std::remove(mapped.c_str()) == 0 ? 0 : 1;
}

int Remove_Prefixed_Files(const char* pattern) {
  std::vector<std::string> not_removed;
  int removed = Remove_Prefixed_Files(pattern, &not_removed);
  Put_Not_Removed_Messages(not_removed);
  return removed;
}

void Put_Not_Removed_Messages(const std::vector<std::string>& names) {
  for (const std::string& name : names) Put_Message("Datei %s konnte nicht gelöscht werden!"_cp, name.c_str());
}

int Remove_Prefixed_Files(const char* pattern, std::vector<std::string>* not_removed) {
  const char* const patterns[] = {pattern};
  std::vector<std::string>* const lists[] = {not_removed};
  return Remove_Prefixed_Files(patterns, lists);
}

int Remove_Prefixed_Files(std::span<const char* const> patterns,
                          std::span<std::vector<std::string>* const> not_removed, std::span<int> removed_of) {
  // Folder part of each full name: up to and including the last separator, else nothing
  // (there are no drive letters here, so a ':' is part of the name). Patterns of one folder
  // are searched together.
  std::vector<std::pair<std::string, std::string>> split;  // folder, mask
  std::vector<std::size_t> index;                          // of the pattern
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i] == nullptr) continue;
    std::string full;
    if (!Full_Name(patterns[i], &full)) return -1;
    const std::size_t sep = full.find_last_of("\\/");
    const std::size_t cut = sep == std::string::npos ? 0 : sep + 1;
    split.emplace_back(full.substr(0, cut), full.substr(cut));
    index.push_back(i);
  }
  int removed = 0;
  std::vector<bool> done(split.size(), false);
  for (std::size_t g = 0; g < split.size(); ++g) {
    if (done[g]) continue;
    std::vector<std::string> masks;
    std::vector<std::size_t> of;  // pattern index of each mask
    for (std::size_t k = g; k < split.size(); ++k)
      if (!done[k] && split[k].first == split[g].first) {
        done[k] = true;
        masks.push_back(split[k].second);
        of.push_back(index[k]);
      }
    std::vector<std::pair<std::string, std::size_t>> found;
    if (!QWT_Find_Files(split[g].first, masks, &found)) continue;
    for (const auto& [file, mask] : found) {
      const std::string name = split[g].first + file;
      std::error_code ec;
      const std::filesystem::path path = std::filesystem::absolute(QWT_Map_Path(name), ec);
      if (!ec && std::remove(path.c_str()) == 0) {
        ++removed;
        if (of[mask] < removed_of.size()) ++removed_of[of[mask]];
      } else if (of[mask] < not_removed.size() && not_removed[of[mask]] != nullptr) {
        not_removed[of[mask]]->push_back(name);
      }
    }
  }
  return removed;
}
