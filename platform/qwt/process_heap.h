// The C heap of a program set up for its start: blocks the program allocates at
// start (pictures, frame buffers, report pages, PDF streams) come from one heap that is kept, and
// that heap lies in transparent huge pages where the system offers them, so that touching a
// fresh megabyte costs one page fault instead of 256.
#pragma once

// Call first in main, before the program allocates much. Idempotent; does nothing outside glibc
// or where the heap cannot be grown.
void QWT_Prepare_Process_Heap();
