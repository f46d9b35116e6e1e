// Working files of one run: all live in the current folder under one name prefix, the
// component id the shell passes on the command line. Callers name a file only by its suffix
// ("_%02d.INP", "sys2.xtr", "*.XTR", ...); these services put the prefix in front, enforce the
// length limit of file names, and open, remove or mass-remove the files.
//
// Names may be written with '\' separators; they are mapped to the host's file system where
// the files are opened or removed.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "base/file_owner.h"

// Longest stored prefix; a full name (prefix + suffix) of this many characters + 1 or more is
// too long.
inline constexpr int FILE_PREFIX_LIMIT = 260;
inline constexpr int FILE_NAME_LIMIT = 261;

// Stores the first 260 characters of the prefix (null: an empty one) and returns the stored
// prefix. Set it empty again to reset.
const char* Set_File_Prefix(const char* prefix);
// The stored prefix.
const char* Get_File_Prefix();

// prefix + suffix in a process-wide buffer valid until the next call; null when the name is
// too long. A null suffix gives the prefix alone.
const char* Get_Prefixed_Name(const char* suffix);
// prefix + suffix into the caller's buffer of `size` characters; returns the buffer, or null
// when the name had to be cut (the buffer then holds the first size - 1 characters,
// terminated). A null buffer or a size below 1 returns null and writes nothing.
char* Copy_Prefixed_Name(char* buffer, const char* suffix, int size);

// Opens prefix + suffix with the mode, recorded as a program stream (`Open_Owned_File`); null
// when the name is too long or the file cannot be opened.
FILE* Open_Prefixed_File(const char* suffix, const char* mode);
// The same with the given owner (the report and error list, or the files of one run).
FILE* Open_Prefixed_File(const char* suffix, const char* mode, FileOwner owner);

// Removes prefix + suffix; 0 when removed, 1 when not (missing, locked, name too long).
int Remove_Prefixed_File(const char* suffix);

// Removes every file matching prefix + pattern ('*' and '?', names compared without regard
// to case); returns the number of files removed, -1 when the name is too long. Each matching
// file that could not be removed is named in a message and not counted.
int Remove_Prefixed_Files(const char* pattern);
// The same; the names of the files that could not be removed go to `not_removed` (when given)
// instead of a message.
int Remove_Prefixed_Files(const char* pattern, std::vector<std::string>* not_removed);
// The message "Datei NAME konnte nicht gelöscht werden!" for each of the names.
void Put_Not_Removed_Messages(const std::vector<std::string>& names);
// Several patterns at once, with one look at each folder: a file that matches several is
// removed once, under the first pattern it matches; the names of the files that could not be
// removed go to not_removed[i] of that pattern (when given; none: not named). Null patterns
// are passed over. Returns the number of files removed, -1 when a name is too long (nothing
// removed then); removed[i] (when given) counts those removed under pattern i.
int Remove_Prefixed_Files(std::span<const char* const> patterns,
                          std::span<std::vector<std::string>* const> not_removed, std::span<int> removed = {});
