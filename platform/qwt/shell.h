// The GUI library's shell services: environment, current object, file search with the
// wildcards and case-insensitive names of a Windows file system, path mapping.
#pragma once

#include <string>
#include <vector>

// The environment variable's text, or null when unset. Names may contain dots ("BUTTON.CI").
const char* QWTGetEnv(const char* name);

// The private data folder (environment "QWT_PRIVAT"), or null when unset or empty.
const char* CurOb_Privat_Datapath();
// The host's product number: 56 (the wall program) unless "QWT_APPLICATION" gives another
// integer. Read once per process.
int CurOb_Application_Number();
// For tests: forget the number read, so that the next call reads the environment again.
void QWT_Reset_Application_Number();

// Search record of `DOSFindFirstFile`; `name` holds the found file's name (no folder).
struct QWTFindRecord {
  char name[261] = "";
  std::vector<std::string> matches;  // names still to hand out
  std::size_t next = 0;
};

// 0 when a file matching the pattern was found (its name is in the record). The pattern is a
// path whose last component may hold '*' and '?'; names compare without regard to case.
// Folder separators may be '\' or '/'.
int DOSFindFirstFile(const char* pattern, QWTFindRecord* record);
// The files of several patterns of one folder in one look at it: `folder` as the patterns
// write it ("" the current folder, else up to and including the last separator), `masks` their
// last components. `found` gets each matching file's name (sorted) with the index of the first
// mask it matches; false when the folder cannot be read.
bool QWT_Find_Files(const std::string& folder, const std::vector<std::string>& masks,
                    std::vector<std::pair<std::string, std::size_t>>* found);
// 0 when a further file was found.
int DOSFindNext(QWTFindRecord* record);
void DOSFindClose(QWTFindRecord* record);

// The shell's user setting `key` (env "QWT_USER_<key>"): non-zero when it exists, its text is
// then in buffer (cut to size - 1 bytes).
int QWTGetUserString(const char* key, char* buffer, int size);

// Starts the program at `path` (mapped like every path) with the arguments argv (null-ended),
// without a shell: no command line is ever built from the texts. Mode 0 waits until it ends and
// returns its exit status; any other mode returns at once with the process id. -1 when it could
// not be started (logged; the program treats a failure as silent).
int QWTSpawnv(int mode, const char* path, const char* const* argv);

// A path written with '\' separators as the host file system knows it: '\' becomes '/',
// and each component that does not exist as written is matched without regard to case.
std::string QWT_Map_Path(const std::string& path);

// The current object's id and strings, read from the environment (QWT_OBJECT_ID, QWT_FILERNAME,
// QWT_BASICNAME, QWT_SUFFIXNAME, QWT_PROGRAMNAME, QWT_PROGRAMSTRING, QWT_VERSIONSTRING): 0 / null when unset.
int CurOb_Object_Id();
const char* CurOb_Filername();
const char* CurOb_Basicname();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();
