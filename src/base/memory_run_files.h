// Run files that never leave the process: files that one calculation writes, reads back and
// removes before it ends, and that no other program reads ("NWIN.TMP", "sys2.xtr", "sys4.xtr").
// They are held in memory under their prefixed name (working_files.h) and go through C streams
// like files on disk, so that writers and readers stay the same; nothing is made on disk, and a
// file of the same name in the working folder stays alone.
//
// Names are compared without regard to case, as the working folder's names are ('\' and '/'
// are the same separator). Like a file on disk, the bytes of a run file removed while a stream
// on it is open stay readable through that stream until it is closed.
#pragma once

#include <cstdio>

#include "base/file_owner.h"

// Opens the run file prefix + suffix with an fopen mode ("r", "w", "w+", "a", "r+", each with
// or without 'b'), the stream recorded with the owner (`Close_Owned_File`, `Close_All_Files`
// close it); "w" makes the file anew, empty. Null when the name is too long or empty, the mode
// unknown, no memory is left, or a file to read is not there (errno ENOENT).
FILE* Open_Memory_Run_File(const char* suffix, const char* mode, FileOwner owner);

// Removes the run file prefix + suffix: 0 removed, 1 not there (or the name too long).
int Remove_Memory_Run_File(const char* suffix);
// Removes every run file matching prefix + pattern ('*' and '?', not across a separator);
// returns the number removed, -1 when the name is too long.
int Remove_Memory_Run_Files(const char* pattern);
// 1 when the run file prefix + suffix is there.
int Memory_Run_File_Exists(const char* suffix);

// Forgets every run file (the reset of the tool library).
void Reset_Memory_Run_Files();
