// Seal of the run files of one calculation ("NWIN.TMP", "sys2.xtr", "sys4.xtr"): every run file
// ends with a seal that names the run it was written in (the run stamp) and holds the CRC-32 of
// every byte before the seal. A reader refuses a file whose seal is missing, does not match its
// bytes (cut or damaged) or names another run (a file left over from an earlier calculation).
//
// Text files end with the line "#SIEGEL <stamp> <crc as 8 hex digits> /"; binary files with
// 12 bytes: the uint32 0x5254584B ("KXTR" read as little-endian bytes), the stamp and the CRC,
// each little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr std::uint32_t RUN_FILE_SEAL_MAGIC = 0x5254584BU;
inline constexpr int RUN_FILE_SEAL_BYTES = 12;

// CRC-32 (IEEE 802.3, reflected polynomial 0xEDB88320) of the bytes, continuing `crc`.
std::uint32_t Crc32(const void* data, std::size_t n, std::uint32_t crc = 0);

// Starts the run files of a new calculation: a fresh stamp, unlike that of any earlier run
// (also of earlier processes); returns it.
std::uint32_t New_Run_File_Stamp();
// The stamp of the current run; a fresh one is made when none was started.
std::uint32_t Get_Run_File_Stamp();
// Forgets the stamp (tests).
void Reset_Run_File_Stamp();

// Appends the text seal of the bytes written so far to a stream opened for update ("w+"):
// flushes, reads the stream back from its start for the CRC and writes the seal line at the
// end. 1 ok, 0 on a read or write error.
int Write_Text_Seal(FILE* stream);
// Binary seal of the bytes (12 bytes appended to `bytes`).
void Append_Binary_Seal(std::string& bytes);

// Results of the seal checks.
enum RunFileSeal { SEAL_OK = 0, SEAL_DAMAGED = 1, SEAL_STALE = 2 };
// Reads the whole stream from its start and checks its text seal (the last line); the stream is
// rewound afterwards.
RunFileSeal Check_Text_Seal(FILE* stream);
// Checks the binary seal at the end of the bytes; on SEAL_OK `payload` is the length before it.
RunFileSeal Check_Binary_Seal(const std::string& bytes, std::size_t* payload);

// The message of a refused run file, through `PrintMessage`.
void Report_Refused_Run_File(const char* name, RunFileSeal seal);
