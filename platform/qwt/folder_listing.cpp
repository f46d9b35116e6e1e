// Folder listings kept current by inotify, for the lookup of names without regard to case.
#include "qwt/folder_listing.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <map>

namespace {

// Folders listed at most: beyond these every lookup reads its folder (a watch each).
constexpr std::size_t MAX_LISTINGS = 64;

constexpr std::uint32_t WATCHED_CHANGES =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

// File systems whose changes all pass through this machine's kernel, so that inotify reports
// every one of them (statfs f_type): ext2/3/4, XFS, Btrfs, tmpfs, overlayfs, F2FS, ramfs, ZFS.
constexpr long LOCAL_FILE_SYSTEMS[] = {0xEF53,     0x58465342, 0x9123683E, 0x01021994,
                                       0x794C7630, 0xF2F52010, 0x858458F6, 0x2FC12FC1};

bool Is_Dot_Entry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// Calls `each` with every entry name of the folder but "." and ".."; false when it cannot be read.
template <typename Each>
bool Read_Folder(const std::string& path, Each each) {
  DIR* d = ::opendir(path.c_str());
  if (d == nullptr) return false;
  while (dirent* e = ::readdir(d))
    if (!Is_Dot_Entry(e->d_name) && !each(e->d_name)) break;
  ::closedir(d);
  return true;
}

struct Listing {
  dev_t dev = 0;
  ino_t ino = 0;
  int wd = -1;
  bool current = false;  // false after lost notifications: read anew at the next lookup
  std::map<std::string, std::vector<std::string>, std::less<>> names;  // folded name -> entries

  void Add(const char* name) {
    std::vector<std::string>& same = names[Folded_Name(name)];
    if (std::find(same.begin(), same.end(), name) == same.end()) same.emplace_back(name);
  }
  void Remove(const char* name) {
    const auto it = names.find(Folded_Name(name));
    if (it == names.end()) return;
    std::erase(it->second, std::string(name));
    if (it->second.empty()) names.erase(it);
  }
  bool Read(const std::string& path) {
    names.clear();
    current = Read_Folder(path, [&](const char* n) {
      Add(n);
      return true;
    });
    return current;
  }
};

struct Listings {
  std::mutex lock;
  int fd = -1;
  bool tried = false;  // inotify_init1 was called
  bool watch = true;
  std::vector<Listing> list;

  bool Instance() {
    if (!tried) {
      tried = true;
      fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    return watch && fd >= 0;
  }

  Listing* By_Wd(int wd) {
    for (Listing& l : list)
      if (l.wd == wd) return &l;
    return nullptr;
  }

  void Forget(int wd) {
    std::erase_if(list, [wd](const Listing& l) { return l.wd == wd; });
  }

  // Every change reported since the last lookup into the listings.
  void Apply_Changes() {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) {
        if (n < 0 && errno == EINTR) continue;
        break;  // EAGAIN: nothing pending
      }
      for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        if (e->mask & IN_Q_OVERFLOW) {
          for (Listing& l : list) l.current = false;
          continue;
        }
        if (e->mask & (IN_IGNORED | IN_DELETE_SELF)) {
          if (e->mask & IN_DELETE_SELF) ::inotify_rm_watch(fd, e->wd);
          Forget(e->wd);
          continue;
        }
        Listing* l = By_Wd(e->wd);
        if (l == nullptr || e->len == 0) continue;
        if (e->mask & (IN_CREATE | IN_MOVED_TO))
          l->Add(e->name);
        else if (e->mask & (IN_DELETE | IN_MOVED_FROM))
          l->Remove(e->name);
      }
    }
  }

  // The current listing of the folder at `path` (whose status is `st`), or null when the folder
  // is to be read on every lookup.
  Listing* Of(const std::string& path, const struct stat& st) {
    Apply_Changes();
    for (Listing& l : list)
      if (l.dev == st.st_dev && l.ino == st.st_ino) return l.current || l.Read(path) ? &l : nullptr;
    struct statfs fs;
    if (list.size() >= MAX_LISTINGS || ::statfs(path.c_str(), &fs) != 0 ||
        std::find(std::begin(LOCAL_FILE_SYSTEMS), std::end(LOCAL_FILE_SYSTEMS), static_cast<long>(fs.f_type)) ==
            std::end(LOCAL_FILE_SYSTEMS))
      return nullptr;
    // The watch first, then the entries: no change between the two is lost (one seen twice is
    // taken once).
    const int wd = ::inotify_add_watch(fd, path.c_str(), WATCHED_CHANGES);
    if (wd < 0) return nullptr;
    Forget(wd);  // the same folder reached before under another identity
    Listing l;
    l.dev = st.st_dev;
    l.ino = st.st_ino;
    l.wd = wd;
    if (!l.Read(path)) {
      ::inotify_rm_watch(fd, wd);
      return nullptr;
    }
    list.push_back(std::move(l));
    return &list.back();
  }
};

// Never destroyed: a lookup from another object's destructor or an exit handler still finds it
// (the process's end closes the notification descriptor).
Listings& State() {
  static Listings& s = *new Listings;
  return s;
}

}  // namespace

bool Find_Folded_Entries(const std::string& dir, const std::string& name, std::vector<std::string>* same) {
  same->clear();
  const std::string path = dir.empty() ? "." : dir;
  Listings& s = State();
  std::lock_guard guard(s.lock);
  struct stat st;
  if (s.Instance() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    if (const Listing* l = s.Of(path, st)) {
      if (const auto it = l->names.find(Folded_Name(name.c_str())); it != l->names.end()) *same = it->second;
      return true;
    }
  return Read_Folder(path, [&](const char* n) {
    if (::strcasecmp(n, name.c_str()) == 0) same->emplace_back(n);
    return true;
  });
}

std::string Find_Folded_Entry(const std::string& dir, const std::string& name) {
  std::vector<std::string> same;
  return Find_Folded_Entries(dir, name, &same) && !same.empty() ? same.front() : std::string();
}

bool List_Folder_Entries(const std::string& dir, const std::string& prefix, std::vector<std::string>* names) {
  names->clear();
  const std::string path = dir.empty() ? "." : dir;
  const std::string start = Folded_Name(prefix.c_str());
  Listings& s = State();
  std::lock_guard guard(s.lock);
  struct stat st;
  if (s.Instance() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    if (const Listing* l = s.Of(path, st)) {
      for (auto it = l->names.lower_bound(start); it != l->names.end() && it->first.starts_with(start); ++it)
        names->insert(names->end(), it->second.begin(), it->second.end());
      return true;
    }
  return Read_Folder(path, [&](const char* n) {
    if (::strncasecmp(n, prefix.c_str(), prefix.size()) == 0) names->emplace_back(n);
    return true;
  });
}

void QWT_Reset_Folder_Listings(bool watch) {
  Listings& s = State();
  std::lock_guard guard(s.lock);
  for (const Listing& l : s.list) ::inotify_rm_watch(s.fd, l.wd);
  s.list.clear();
  s.watch = watch;
  // Removed watches leave IN_IGNORED behind: taken now, so that they cannot meet a new watch
  // that is given the same number.
  if (s.fd >= 0) s.Apply_Changes();
}

std::string Folded_Name(const char* name) {
  std::string f = name;
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return f;
}
