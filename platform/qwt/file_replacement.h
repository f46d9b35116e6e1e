// Writing a file in place of another so that a reader finds the old file or the new one whole,
// never a cut one: the new content goes to a temporary file in the same folder (the target's
// name followed by a suffix), every write and the close are checked, the data are flushed to
// the disk (fsync) and only then is the temporary file renamed over the target (and the folder
// flushed). A failure at any point removes the temporary file and leaves the target as it was.
//
// Two writers of the same target at once would share the temporary file. The writer holds an
// exclusive lock (flock) on it from its opening until the rename: the second one finds it
// locked and is refused with QWT_REPLACE_BUSY instead of writing into the first one's file. A
// temporary file left behind by a killed writer holds no lock and is taken over.
#pragma once

#include <cstdio>
#include <string>

enum {
  QWT_REPLACE_OK = 0,
  QWT_REPLACE_FAILED = 1,  // the system refused (the reason in `error`, an errno value)
  QWT_REPLACE_BUSY = 2,    // another writer is writing the same target at this moment
};

struct QwtReplacement {
  FILE* stream = nullptr;  // the temporary file, open for writing until the writing ends
  std::string target;      // the file to replace
  std::string temp;        // target + suffix
  int lock = -1;           // a descriptor of the temporary file holding its lock
  int error = 0;           // errno of the first failure
  void* sink = nullptr;    // the stream's writer (the file's descriptor and its first error)
};

// Opens the temporary file target + temp_suffix for writing (emptied; with the access rights of
// an existing target). QWT_REPLACE_OK with `stream` set, else QWT_REPLACE_BUSY or
// QWT_REPLACE_FAILED with nothing left on disk and nothing open. A replacement still open in
// `r` is abandoned first.
int QWT_Begin_Replacement(QwtReplacement* r, const char* target, const char* temp_suffix);

// Ends the writing: the stream's error indicator, flush, fsync and close are checked. The lock
// is kept, so the caller may still read the temporary file back before committing. 0 when the
// whole content is on the disk, else QWT_REPLACE_FAILED (the replacement must be abandoned).
int QWT_End_Replacement_Writing(QwtReplacement* r);

// Ends the writing (when not yet done), renames the temporary file over the target and
// releases the lock. 0 when the target now holds the new content; otherwise QWT_REPLACE_FAILED
// with the temporary file removed and the target unchanged.
int QWT_Commit_Replacement(QwtReplacement* r);

// Closes and removes the temporary file and releases the lock; the target is not touched.
// Harmless on a replacement that was never begun or is already finished.
void QWT_Abandon_Replacement(QwtReplacement* r);
