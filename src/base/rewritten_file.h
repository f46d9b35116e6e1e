// A file that every run writes anew, whole, and that outlives the run (the calculation protocol
// "CMSG.ZEV"): written through a C stream whose bytes gather in memory and go into the file when
// the stream is closed, and only when they differ from what the file holds. A run that writes
// the same bytes as the run before it leaves the file as it is (its time of change too), and
// none truncates the file to nothing first, which makes some file systems write it out at once.
//
// The file is opened (made when missing) when the stream is opened, so that a file that cannot
// be made fails there as fopen's "w" would. A failed write shows when the stream is closed:
// fclose returns EOF with errno telling why. A stream still open when the program ends through
// `exit` is closed then, so that its bytes reach the file.
#pragma once

#include <cstdio>

// The stream ("w"), or null with errno set when the file cannot be opened or made.
FILE* Open_Rewritten_File(const char* path);
