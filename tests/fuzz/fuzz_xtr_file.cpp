// Fuzz target of the design information files "sys2.xtr" and "sys4.xtr" (Read_Xtr_File). The
// input is the file's content; the target seals it as a file of this run, so that the reader
// goes past the seal into the records. The first byte chooses the values per point (1 as in
// "sys2.xtr", 9 as in "sys4.xtr") and whether the seal is left off (a cut file).
#include "extremes/run_file_seal.h"
#include "extremes/xtr_info.h"
#include "fuzz_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input_Scope scope;
  if (size == 0) return 0;
  Set_Xtr_Values_Per_Point((data[0] & 1) != 0 ? 9 : 1);
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 2) == 0) Append_Binary_Seal(bytes);
  FILE* f = fuzz::Stream(bytes);
  if (f == nullptr) return 0;
  Read_Xtr_File(f, "sys2.xtr");
  std::fclose(f);
  Free_Xtr_Arrays();
  return 0;
}
