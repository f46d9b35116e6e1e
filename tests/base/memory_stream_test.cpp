// The stream over memory behaves as a new file opened "w+": the same sequence of writes, seeks
// and reads on it and on a real temporary file gives the same bytes, positions and ends.
#include "base/memory_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Reads from the current position to the end.
std::string Stream_Rest(FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  return s;
}

// Applies the same operations to the stream and records what it answers.
std::string Stream_Journey(FILE* f) {
  std::string log;
  const auto note = [&](const std::string& s) { log += s + "|"; };
  std::fputs("EINWIRK-2003 2\n 1 1.35\n", f);
  std::fprintf(f, "%d %.4f\n", 7, 1.5);
  note(std::to_string(std::ftell(f)));
  std::rewind(f);
  char line[64] = "";
  note(std::fgets(line, sizeof line, f) != nullptr ? line : "null");
  note(Stream_Rest(f));
  note(std::to_string(std::feof(f)));
  // Overwrite in the middle, then append at the end after a seek.
  std::fseek(f, 3, SEEK_SET);
  std::fputs("xy", f);
  std::fseek(f, 0, SEEK_END);
  note(std::to_string(std::ftell(f)));
  std::fputs("#SIEGEL 1 0 /\n", f);
  std::fseek(f, -4, SEEK_CUR);
  note(Stream_Rest(f));
  // A gap written beyond the end reads back as zeros.
  std::fseek(f, 5, SEEK_END);
  std::fputc('!', f);
  std::fflush(f);
  std::rewind(f);
  const std::string all = Stream_Rest(f);
  note(std::to_string(all.size()));
  note(std::to_string(all.compare(all.size() - 6, 5, std::string(5, '\0'))));
  note(all.substr(0, 20));
  note(std::to_string(std::fseek(f, -1000, SEEK_SET) != 0));
  return log;
}

TEST(MemoryStream, BehavesAsANewFileOpenedForUpdate) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::string expected = Stream_Journey(file);
  std::fclose(file);
  FILE* memory = Open_Memory_Stream();
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(Stream_Journey(memory), expected);
  EXPECT_EQ(std::fclose(memory), 0);
  // A new stream starts empty.
  memory = Open_Memory_Stream();
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(std::fgetc(memory), EOF);
  std::fclose(memory);
}

}  // namespace
