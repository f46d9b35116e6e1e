// The command line: usage line and "... nicht lesbar" for missing or unreadable arguments,
// numbers read as "%d", and the component id accepted only as a short file-name-safe token.
#include "wall/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int ok;
  std::string printed;
  CommandLine cl;
};

Outcome Read_Args(std::initializer_list<const char*> args) {
  std::vector<const char*> argv(args);
  Outcome o{};
  char* buf = nullptr;
  size_t len = 0;
  FILE* out = open_memstream(&buf, &len);
  o.ok = Read_Command_Line(static_cast<int>(argv.size()), argv.data(), o.cl, out);
  std::fclose(out);
  o.printed.assign(buf, len);
  free(buf);
  return o;
}

const char* const Usage = "usage: kw Bauteilkennung Nachweistyp ProzessNr Plotfilename\n";

TEST(CommandLine, ArgumentErrorsPrintTheirLine) {
  struct Case {
    std::initializer_list<const char*> args;
    const char* printed;
  };
  const Case cases[] = {
      {{"kw", "K1", "45", "1"}, Usage},
      {{"kw", "K1", "x", "1", "0"}, "Nachweistyp nicht lesbar\n"},
      {{"kw", "K1", "45", "", "0"}, "ProzessNr nicht lesbar\n"},
      {{"kw", "K1", "45", "1", "p"}, "Plotfilename nicht lesbar\n"},
  };
  for (const Case& c : cases) {
    Outcome o = Read_Args(c.args);
    EXPECT_EQ(o.ok, 0);
    EXPECT_EQ(o.printed, c.printed);
  }
}

TEST(CommandLine, ReadsNumbersAsPercentD) {
  Outcome o = Read_Args({"kw", "POS-0_1", "4abc", "07", "-3"});
  ASSERT_EQ(o.ok, 1);
  EXPECT_EQ(o.printed, "");
  EXPECT_STREQ(o.cl.Bauteilkennung, "POS-0_1");
  EXPECT_EQ(o.cl.Nachweistyp, 4);
  EXPECT_EQ(o.cl.ProzessNr, 7);
  EXPECT_EQ(o.cl.Plotfilename, -3);
}

// The id is the prefix of every working file and of pattern deletes ("W1" + "*.XTR"): an id
// that could name another folder, widen a pattern or be cut into another id is refused with
// the usage line before anything else is read.
TEST(CommandLine, RefusesComponentIdsThatAreNoShortSafeToken) {
  for (const char* id : {"", "POS0001X", "../W1", "a/b", "W\\1", "W*", "W?", "W1.", ".", "W 1", "W1:",
                         "Wä", "W\t"}) {
    Outcome o = Read_Args({"kw", id, "45", "1", "0"});
    EXPECT_EQ(o.ok, 0) << "id \"" << id << "\"";
    EXPECT_EQ(o.printed, Usage) << "id \"" << id << "\"";
  }
  for (const char* id : {"W", "W1", "abc-DEF", "1234567", "_-_"}) {
    Outcome o = Read_Args({"kw", id, "45", "1", "0"});
    EXPECT_EQ(o.ok, 1) << "id \"" << id << "\"";
    EXPECT_STREQ(o.cl.Bauteilkennung, id);
  }
  // The refusal comes first: a bad id with a bad design type still gives the usage line.
  EXPECT_EQ(Read_Args({"kw", "../x", "X", "1", "0"}).printed, Usage);
}

}  // namespace
