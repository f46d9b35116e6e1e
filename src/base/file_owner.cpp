#include "base/file_owner.h"

#include <algorithm>
#include <vector>

#include "qwt/picture_cache.h"

namespace {

struct OwnedFile {
  FILE* stream;
  FileOwner owner;
  long serial;
};

long Last_Serial = 0;

std::vector<OwnedFile>& Open_Files() {
  static std::vector<OwnedFile> files;
  return files;
}

}  // namespace

FILE* Open_Owned_File(const char* name, const char* mode, FileOwner owner) {
  return Record_Owned_File(std::fopen(name, mode), owner);
}

FILE* Record_Owned_File(FILE* f, FileOwner owner) {
  if (f != nullptr) Open_Files().push_back({f, owner, ++Last_Serial});
  return f;
}

int Close_Owned_File(FILE* f) {
  if (f == nullptr) return EOF;
  auto& files = Open_Files();
  files.erase(std::remove_if(files.begin(), files.end(),
                             [f](const OwnedFile& o) { return o.stream == f; }),
              files.end());
  return std::fclose(f);
}

int Count_Owned_Files(FileOwner owner) {
  const auto& files = Open_Files();
  return static_cast<int>(std::count_if(files.begin(), files.end(),
                                        [owner](const OwnedFile& o) { return o.owner == owner; }));
}

long Owned_File_Serial(FILE* f) {
  if (f == nullptr) return 0;
  for (const OwnedFile& o : Open_Files())
    if (o.stream == f) return o.serial;
  return 0;
}

void Close_All_Files() {
  QWTCloseAllDIBs();
  auto& files = Open_Files();
  for (const OwnedFile& o : files)
    if (o.owner == FILE_OWNER_RUN) std::fclose(o.stream);
  files.erase(std::remove_if(files.begin(), files.end(),
                             [](const OwnedFile& o) { return o.owner == FILE_OWNER_RUN; }),
              files.end());
}
