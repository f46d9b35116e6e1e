// Export blocks: text listings of parameter objects that other programs read
// back. The extreme-value run writes its export listing into the working file ".EX2" with
// them: sections opened by a keyword, objects made of a `QWTParam` head, a `QWTParamValues`
// value set, an optional comment and an optional typed payload, sections closed by a block-end
// object.
//
// Text form of an object: an empty line; the head (with its text and "#EOC"); "%d\n" with the
// export type number (0 without a type), 0x10000000 added when a comment follows; the value
// set; with a comment its TXB block and "#DXP_OBJECT_EOC"; with a type the payload and, for a
// type number other than 0, "\n#DXP_OBJECT_EOD\n".
#pragma once

#include <cstdio>

#include "base/qwt_param.h"

// Suffix of the export listing behind the working-file prefix.
inline constexpr char EXPORT_FILE_SUFFIX[] = ".EX2";
// Added to the type line when a comment follows.
inline constexpr int EXPORT_COMMENT_FLAG = 0x10000000;
// Section indices of `Write_QWTExportSection`.
enum QWTExportSection { EXPORT_HEADER = 1, EXPORT_EINWNCHW = 2, EXPORT_OBJECTS = 3, EXPORT_PARAM = 4 };

struct QWTExportParam;

// A payload type: its number and its operations.
struct QWTExportType {
  int number;
  void* (*create)(QWTExportParam* object);                 // new payload or null
  void (*free)(void* payload, const QWTExportType* type);
  void* (*read)(FILE* stream, QWTExportParam* object);     // new payload or null
  int (*write)(FILE* stream, const void* payload, const QWTExportType* type);  // 1 ok, 0 error
};

// One export object; it owns its head, values, comment and (through its type) its payload. An
// object without a type does not own a payload given to it: that stays the caller's.
struct QWTExportParam {
  QWTParam head;
  QWTParamValues values;
  const QWTExportType* type;  // null: no payload type
  void* payload;
  char* comment;  // TXB text or null
};

// Payload of type 1: flags and, with flag 1, a value set.
struct QWTExportValues {
  int flags;
  QWTParamValues values;
};

// The payload type 1.
extern const QWTExportType QWTExportValues_Type;

// Writes "\n%s\n" with the keyword of the section (1 "#DXP_HEADER", 2 "#DXP_EINWNCHW",
// 3 "#DXP_OBJECTS", 4 "#DXP_PARAM", any other "#DXP_??????"); 1 written, 0 for a null stream or
// a write error.
int Write_QWTExportSection(FILE* stream, int index);
// Writes the block-end object "End_Of_QWTExportBlock" (type 1, sub-number -1) with this id.
// One process-wide object is made on first use and reused; 1 ok, 0 when it cannot be made or
// written.
int Write_QWTExportEnd(FILE* stream, int id);
// Frees the process-wide block-end object (the next use makes a new one).
void Reset_QWTExportEnd();
// A new header object "QWTExportObject_Header" (type 2, id 1, sub-number 0; ints {1, the
// application number, the object id}; strings {filer name, basic name, suffix name, program
// name, program string, version string} of the current object, null when not given); null
// when out of memory.
QWTExportParam* Create_QWTExportHeader();
// Writes the object; with null, creates a header object, writes it and frees it. 1 ok, 0 when
// it cannot be made or written.
int Write_QWTExportHeader(FILE* stream, QWTExportParam* object);
// A new object with the head (type, id, sub, name). Kind 1 binds the payload type 1 and
// creates its payload when none is given; any other kind has no type and keeps the given
// payload (not owned). Null when out of memory (everything made so far is freed).
QWTExportParam* Create_QWTExportParam(int type, int id, int sub, const char* name, int kind,
                                      void* payload);
// The text form; 1 ok, 0 on a write error or a null argument.
int Write_QWTExportParam(FILE* stream, const QWTExportParam* object);
// Reads an object in its text form (payload types known: 1); a new object, or null when it
// cannot be read (nothing is kept).
QWTExportParam* Read_QWTExportParam(FILE* stream);
// Frees the payload through its type, the head, the values, the comment and the object; null
// is ignored.
void Free_QWTExportParam(QWTExportParam* object);

// The operations of type 1. Create: an empty payload (null for a null object). Write: "%d\n"
// with the flags and, with flag 1, the value set (0 for a null payload). Read: " %d" flags
// and, with flag 1, a value set sized by the file's counts (null when it cannot be read).
void* Create_QWTExportValues(QWTExportParam* object);
void Free_QWTExportValues(void* payload, const QWTExportType* type);
void* Read_QWTExportValues(FILE* stream, QWTExportParam* object);
int Write_QWTExportValues(FILE* stream, const void* payload, const QWTExportType* type);
