// Run files held in memory under their prefixed name (see memory_run_files.h).
#include "base/memory_run_files.h"

#include <fnmatch.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "base/memory_stream.h"
#include "base/working_files.h"
#include "qwt/folder_listing.h"

namespace {

// Key of a name: '\\' as '/', folded as the folder listings fold names.
std::string Key_Of(const char* name) {
  std::string key = Folded_Name(name);
  std::replace(key.begin(), key.end(), '\\', '/');
  return key;
}

std::map<std::string, std::shared_ptr<std::string>>& Files() {
  static std::map<std::string, std::shared_ptr<std::string>> files;
  return files;
}

// The key of prefix + suffix; false when the full name is too long or empty.
bool Prefixed_Key(const char* suffix, std::string* key) {
  const char* name = Get_Prefixed_Name(suffix);
  if (name == nullptr || name[0] == '\0') return false;
  *key = Key_Of(name);
  return true;
}

}  // namespace

FILE* Open_Memory_Run_File(const char* suffix, const char* mode, FileOwner owner) {
  std::string key;
  if (mode == nullptr || !Prefixed_Key(suffix, &key)) return nullptr;
  auto& files = Files();
  auto it = files.find(key);
  try {
    if (mode[0] == 'w' || (mode[0] == 'a' && it == files.end())) {
      it = files.insert_or_assign(key, std::make_shared<std::string>()).first;
    } else if (it == files.end()) {
      errno = ENOENT;
      return nullptr;
    }
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return nullptr;
  }
  return Record_Owned_File(Open_Memory_Stream_On(it->second, mode), owner);
}

int Remove_Memory_Run_File(const char* suffix) {
  std::string key;
  return Prefixed_Key(suffix, &key) && Files().erase(key) == 1 ? 0 : 1;
}

int Remove_Memory_Run_Files(const char* pattern) {
  std::string mask;
  if (!Prefixed_Key(pattern, &mask)) return -1;
  int removed = 0;
  auto& files = Files();
  for (auto it = files.begin(); it != files.end();) {
    if (::fnmatch(mask.c_str(), it->first.c_str(), FNM_PATHNAME | FNM_NOESCAPE) == 0) {
      it = files.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

int Memory_Run_File_Exists(const char* suffix) {
  std::string key;
  return Prefixed_Key(suffix, &key) && Files().count(key) == 1 ? 1 : 0;
}

void Reset_Memory_Run_Files() { Files().clear(); }
