// Working files under the run's name prefix.
#include "base/working_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "text/cp850.h"
#include "base/message_output.h"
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
  // The name as written first (one system call where the file is there), else as the folder
  // has it without regard to case.
  std::string written = name;
  std::replace(written.begin(), written.end(), '\\', '/');
  if (std::remove(written.c_str()) == 0) return 0;
  if (errno != ENOENT) return 1;
  const std::string mapped = QWT_Map_Path(name);
  return mapped != written && std::remove(mapped.c_str()) == 0 ? 0 : 1;
}

int Remove_Prefixed_Files(const char* pattern) {
  std::vector<std::string> not_removed;
  int removed = Remove_Prefixed_Files(pattern, &not_removed);
  for (const std::string& name : not_removed)
    Put_Message("Datei %s konnte nicht gelöscht werden!"_cp, name.c_str());
  return removed;
}

int Remove_Prefixed_Files(const char* pattern, std::vector<std::string>* not_removed) {
  std::string full;
  if (!Full_Name(pattern, &full)) return -1;
  // Folder part: up to and including the last separator, else nothing (there are no drive
  // letters here, so a ':' is part of the name).
  std::string folder;
  if (std::size_t sep = full.find_last_of("\\/"); sep != std::string::npos) folder = full.substr(0, sep + 1);

  int removed = 0;
  QWTFindRecord record;
  for (int found = DOSFindFirstFile(full.c_str(), &record); found == 0; found = DOSFindNext(&record)) {
    const std::string name = folder + record.name;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(QWT_Map_Path(name), ec);
    if (!ec && std::remove(path.c_str()) == 0) {
      ++removed;
    } else if (not_removed != nullptr) {
      not_removed->push_back(name);
    }
  }
  DOSFindClose(&record);
  return removed;
}
