// The one place through which the program opens its C streams, recording who owns each.
//
// The beam analysis closes "all files" before and after a run. Closing every C stream would
// also close the report driver's report and error list, which stay open across the whole
// calculation, and the terminal's streams. So every stream is opened here with an owner, and
// `Close_All_Files` closes only the streams of the run.
#pragma once

#include <cstdio>

enum FileOwner {
  FILE_OWNER_PROGRAM = 0,  // input files, data files: closed by their reader or writer
  FILE_OWNER_REPORT = 1,   // the report "_%02d.ZEV" and the error list "_%02d.ERR"
  FILE_OWNER_RUN = 2,      // message list, protocol and run files of one analysis run
};

// fopen with an owner; the stream is recorded until `Close_Owned_File` or `Close_All_Files`.
FILE* Open_Owned_File(const char* name, const char* mode, FileOwner owner);
// Records a stream opened otherwise (over memory, say) with an owner, as `Open_Owned_File` does;
// returns it (null stays null).
FILE* Record_Owned_File(FILE* f, FileOwner owner);
// fclose of a recorded (or any) stream; forgets it. Returns fclose's result.
int Close_Owned_File(FILE* f);
// Number of recorded open streams of an owner.
int Count_Owned_Files(FileOwner owner);
// The serial number given to a recorded stream when it was opened (counting from 1 over the
// process), 0 when the stream is not recorded. A holder that keeps a stream across
// `Close_All_Files` keeps its serial too and knows the stream is gone when the two differ, also
// when a later stream reuses the same address.
long Owned_File_Serial(FILE* f);

// Releases the GUI library's cached pictures and closes every open stream of the run.
void Close_All_Files();
