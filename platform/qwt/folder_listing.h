// Listings of folders for the lookup of names without regard to case. A folder is read once;
// afterwards the kernel's change notification (inotify) keeps its listing current: every entry
// created, removed or renamed in it, by this program or by anyone else, reaches the listing
// before the next lookup. Where no notification can be had (no inotify instance or watch left,
// or a file system whose changes may come from other machines, such as NFS or SMB), every
// lookup reads the folder anew.
#pragma once

#include <string>
#include <vector>

// A name as the listings compare it: ASCII letters in lower case, every other byte as it is.
std::string Folded_Name(const char* name);

// The entry of folder `dir` ("" is the current folder) whose name equals `name` without regard
// to (ASCII) case, or "" when there is none or the folder cannot be read. When several entries
// match, one of them.
std::string Find_Folded_Entry(const std::string& dir, const std::string& name);

// The entries of folder `dir` ("" the current folder) whose name equals `name` without regard to
// (ASCII) case, into `same` (none: empty); false when the folder cannot be read.
bool Find_Folded_Entries(const std::string& dir, const std::string& name, std::vector<std::string>* same);

// The names of the entries of folder `dir` ("" the current folder) that begin with `prefix`
// without regard to (ASCII) case ("" for all), without "." and ".."; false when the folder
// cannot be read.
bool List_Folder_Entries(const std::string& dir, const std::string& prefix, std::vector<std::string>* names);

// For tests: forget every listing; with `watch` false, read every folder anew on each lookup
// (as where no notification can be had).
void QWT_Reset_Folder_Listings(bool watch = true);
