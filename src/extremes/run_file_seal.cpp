// Seal of the run files: run stamp and CRC-32.
#include "extremes/run_file_seal.h"

#include <array>
#include <chrono>
#include <cstring>
#include <random>

#include "qwt/message_log.h"
#include "extremes/state_block.h"

namespace {

std::uint32_t& Stamp() { return Extremes_State.Stamp; }

// The CRC tables of eight bytes at a time ("slicing by 8"): t[0] is the byte-wise table of the
// reflected polynomial, t[k][i] the CRC of byte i followed by k zero bytes.
using Crc_Tables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr Crc_Tables Make_Crc_Tables() {
  Crc_Tables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (std::size_t k = 1; k < 8; ++k)
    for (std::size_t i = 0; i < 256; ++i) t[k][i] = t[0][t[k - 1][i] & 0xFFU] ^ (t[k - 1][i] >> 8);
  return t;
}
constexpr Crc_Tables CRC_TABLES = Make_Crc_Tables();

void Put_U32(std::string& bytes, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((v >> (8 * k)) & 0xFFU));
}

std::uint32_t Get_U32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
  return v;
}

bool Read_All(FILE* stream, std::string& bytes) {
  bytes.clear();
  if (std::fseek(stream, 0, SEEK_SET) != 0) return false;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, n);
  return std::ferror(stream) == 0;
}

constexpr const char* SEAL_WORD = "#SIEGEL ";

}  // namespace

std::uint32_t Crc32(const void* data, std::size_t n, std::uint32_t crc) {
  const auto& t = CRC_TABLES;
  const auto* p = static_cast<const unsigned char*>(data);
  crc = ~crc;
  // Eight bytes at a time: the four of the CRC folded in little-endian order, then all eight
  // looked up at once; the rest byte by byte.
  for (; n >= 8; n -= 8, p += 8) {
    const std::uint32_t lo = crc ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                    static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    crc = t[7][lo & 0xFFU] ^ t[6][(lo >> 8) & 0xFFU] ^ t[5][(lo >> 16) & 0xFFU] ^ t[4][lo >> 24] ^ t[3][p[4]] ^
          t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; n > 0; --n, ++p) crc = t[0][(crc ^ *p) & 0xFFU] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t New_Run_File_Stamp() {
  // Random bits mixed with the clock: two runs, also of two processes, never share a stamp in
  // practice; 0 is kept for "none".
  std::mt19937& generator = Extremes_State.Stamp_Generator;
  std::uint32_t next = 0;
  do {
    next = generator() ^ static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  } while (next == 0 || next == Stamp());
  Stamp() = next;
  return next;
}

std::uint32_t Get_Run_File_Stamp() { return Stamp() != 0 ? Stamp() : New_Run_File_Stamp(); }

void Reset_Run_File_Stamp() { Stamp() = 0; }

int Write_Text_Seal(FILE* stream) {
  if (stream == nullptr || std::fflush(stream) != 0) return 0;
  std::string bytes;
  if (!Read_All(stream, bytes)) return 0;
  if (std::fseek(stream, 0, SEEK_END) != 0) return 0;
  if (std::fprintf(stream, "%s%u %08X /\n", SEAL_WORD, static_cast<unsigned>(Get_Run_File_Stamp()),
                   static_cast<unsigned>(Crc32(bytes.data(), bytes.size()))) < 0)
    return 0;
  return std::fflush(stream) == 0 && std::ferror(stream) == 0 ? 1 : 0;
}

void Append_Binary_Seal(std::string& bytes) {
  const std::uint32_t crc = Crc32(bytes.data(), bytes.size());
  Put_U32(bytes, RUN_FILE_SEAL_MAGIC);
  Put_U32(bytes, Get_Run_File_Stamp());
  Put_U32(bytes, crc);
}

RunFileSeal Check_Text_Seal(FILE* stream) {
  if (stream == nullptr) return SEAL_DAMAGED;
  std::string bytes;
  const bool read = Read_All(stream, bytes);
  std::rewind(stream);
  if (!read || bytes.empty() || bytes.back() != '\n') return SEAL_DAMAGED;
  const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
  const std::size_t line = start == std::string::npos ? 0 : start + 1;
  const std::string last = bytes.substr(line);
  unsigned stamp = 0, crc = 0;
  char end[4] = "";
  char check[64];
  if (std::sscanf(last.c_str(), "#SIEGEL %u %8X %3s", &stamp, &crc, end) != 3 || std::strcmp(end, "/") != 0)
    return SEAL_DAMAGED;
  // The line must be exactly what the writer writes, so that no byte of it can change unseen.
  std::snprintf(check, sizeof check, "%s%u %08X /\n", SEAL_WORD, stamp, crc);
  if (last != check || Crc32(bytes.data(), line) != crc) return SEAL_DAMAGED;
  return stamp == Get_Run_File_Stamp() ? SEAL_OK : SEAL_STALE;
}

RunFileSeal Check_Binary_Seal(const std::string& bytes, std::size_t* payload) {
  if (bytes.size() < static_cast<std::size_t>(RUN_FILE_SEAL_BYTES)) return SEAL_DAMAGED;
  const std::size_t n = bytes.size() - RUN_FILE_SEAL_BYTES;
  if (Get_U32(bytes, n) != RUN_FILE_SEAL_MAGIC || Get_U32(bytes, n + 8) != Crc32(bytes.data(), n))
    return SEAL_DAMAGED;
  if (payload != nullptr) *payload = n;
  return Get_U32(bytes, n + 4) == Get_Run_File_Stamp() ? SEAL_OK : SEAL_STALE;
}

// Texts in code page 850 (0x81 ü, 0x84 ä).
void Report_Refused_Run_File(const char* name, RunFileSeal seal) {
  if (seal == SEAL_STALE)
    PrintMessage("Die Datei %s stammt aus einer fr\x81heren Berechnung und wird nicht gelesen.", name);
  else if (seal != SEAL_OK)
    PrintMessage("Die Datei %s ist abgeschnitten oder besch\x84" "digt und wird nicht gelesen.", name);
}
