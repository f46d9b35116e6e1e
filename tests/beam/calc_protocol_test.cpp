// The calculation protocol of a beam run: the text of every code byte for byte, the class mask,
// the headings of load cases and load collectives, the line limit, a stream that the run's
// clean-up closed under it, and a protocol that cannot be made or written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "beam/beam_fixture.h"
#include "beam/calc_protocol.h"
#include "beam/current_kollektiv.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "file_size_limit.h"
#include "qwt/message_log.h"

namespace {

namespace fs = std::filesystem;
using beam_test::BeamRunTest;

const std::string Protocol_Head = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const std::string Protocol_End = "#END_OF_TEXT\n";
const std::string Load_Cases = std::string(" \xCE_") + "Berechnung der Lastfälle"_cp + "\n";

using Protocol = BeamRunTest;

TEST_F(Protocol, TextOfEveryCodeByteForByte) {
  ASSERT_EQ(CalcMsg_OpenProtocol(CALCPROT_STATUS | CALCPROT_PROGRESS | CALCPROT_STEPS, Path("CMSG.ZEV").c_str()), 1);
  const int s = CALCPROT_STATUS;
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_PROGRESS, 1, 12), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_PROGRESS, 2, 13), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_PROGRESS, 3), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(s, 4, 2.345, "uZ", 1e-10), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(s, 5, 0.5, "\xE9Y", -12.5), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(s, 6, 50), 1);
  // Kind 1: displacements, deviation and limit in mm (× 1000).
  EXPECT_EQ(CalcMsg_ProtocolLine(s, 7, 1, 1.25, "uZ", 2e-6, 1e-7), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(s, 7, 2, 1.25, "MY", 2e-3, 1e-4), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(s, 7, 9, 0.0, "FX", 1.0, 2.0), 1);
  // The step is counted from 1 in the text.
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STEPS, 8, 0, 0.0, 1.5, "uZ", 3e-5, "MY", 4e-3), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STEPS, 9, 0.0, 3.2, 5), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STEPS, 10, 3, 1.0, 2.0, 0.25, 0.5, 0x41), 1);
  CalcMsg_CloseProtocol();

  const std::string expected = Protocol_Head + Load_Cases +
                               " " + "Ergebnisse für 12 Lastfälle initialisieren ..."_cp + "\n" +
                               " " + "Gleichungssystem mit 13 rechten Seiten lösen ..."_cp + "\n" +
                               " \n" +
                               " " + "Gleichungssystem singulär bei x = 2.35 [uZ]: Diagonalelement < 1.00E-10"_cp + "\n" +
                               " Gleichungssystem instabil bei x = 0.50 [\xE9Y]: Diagonalelement = -1.25E+01\n"
                               " Keine ausreichende Konvergenz nach 50 Schritten\n"
                               " Max. Abweichung in den Verformungen bei x = 1.25: \xA3uZ = 2.00E-03 > 1.00E-04\n"
                               " Max. Abweichung in den " + "Schnittgrössen"_cp + " bei x = 1.25: \xA3MY = 2.00E-03 > 1.00E-04\n"
                               " Max. Abweichung in den ??? bei x = 0.00: \xA3" "FX = 1.00E+00 > 2.00E+00\n"
                               " Iteration 1: xa = 0.00, xe = 1.50: relerr uZ = 3.00E-05, relerr MY = 4.00E-03\n"
                               " Teilen: xa = 0.00, xe = 3.20: 5\n"
                               " Abschnitt 3: xa = 1.00, xe = 2.00, \xD1" "a = 0.25, \xD1" "e = 0.50, type = 0x41\n" +
                               Protocol_End;
  EXPECT_EQ(Read(Path("CMSG.ZEV")), expected);
  EXPECT_EQ(CalcMsg_Protocol_Written_Classes(), CALCPROT_STATUS | CALCPROT_PROGRESS | CALCPROT_STEPS);
}

TEST_F(Protocol, MaskDropsClassesAndBadCodesAreRefused) {
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 1), 0);  // no protocol open
  ASSERT_EQ(CalcMsg_OpenProtocol(6, Path("CMSG.ZEV").c_str()), 1);  // the run's mask
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_PROGRESS, 1, 4), 1);  // outside the mask: dropped
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 11), 0);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 0), 0);
  EXPECT_EQ(CalcMsg_Protocol_Written_Classes(), 0);
  // Nothing shown while no class of the mask was written.
  EXPECT_EQ(CalcMsg_ShowProtocol(6, Path("CMSG.ZEV").c_str(), "Berechnung"), 1);
  EXPECT_EQ(Tables_Shown("Berechnung"), 0);
  CalcMsg_CloseProtocol();
  EXPECT_EQ(Read(Path("CMSG.ZEV")), Protocol_Head + Protocol_End);
}

TEST_F(Protocol, StatusLineIsShownUnderItsTitle) {
  ASSERT_EQ(CalcMsg_OpenProtocol(6, Path("CMSG.ZEV").c_str()), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 50), 1);
  CalcMsg_CloseProtocol();
  EXPECT_EQ(CalcMsg_ShowProtocol(6, nullptr, "Berechnung"), 0);
  EXPECT_EQ(CalcMsg_ShowProtocol(8, Path("CMSG.ZEV").c_str(), "Berechnung"), 1);  // class 4 not asked
  EXPECT_EQ(Tables_Shown("Berechnung"), 0);
  EXPECT_EQ(CalcMsg_ShowProtocol(6, Path("CMSG.ZEV").c_str(), "Berechnung"), 1);
  EXPECT_TRUE(Logged(Table_Shown("Berechnung", Path("CMSG.ZEV"))));
  EXPECT_EQ(Tables_Shown("Berechnung"), 1);
  EXPECT_NE(Read(Path("CMSG.ZEV")).find(" Keine ausreichende Konvergenz nach 50 Schritten\n"), std::string::npos);
}

TEST_F(Protocol, NoPathOrAFileThatCannotBeMadeSwitchesItOff) {
  EXPECT_EQ(CalcMsg_OpenProtocol(6, nullptr), 0);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 1), 0);
  EXPECT_EQ(CalcMsg_OpenProtocol(6, (dir / "missing" / "CMSG.ZEV").c_str()), 0);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 1), 0);
}

// A protocol that cannot be made (no such folder) or whose lines do not reach the disk (a full
// disk: files may not grow beyond 40 bytes) is said with the file and the reason, not passed over.
TEST_F(Protocol, AFileThatCannotBeMadeOrWrittenIsSaid) {
  const std::string missing = (dir / "missing" / "CMSG.ZEV").string();
  QWT_Clear_Message_Log();
  EXPECT_EQ(CalcMsg_OpenProtocol(6, missing.c_str()), 0);
  EXPECT_EQ(Logged_Count("Fehler beim Schreiben des Rechenprotokolls " + missing + " !!!\n" + std::strerror(ENOENT)), 1);

  QWT_Clear_Message_Log();
  {
    kw_test::FileSizeLimit full(40);
    ASSERT_EQ(CalcMsg_OpenProtocol(6, Path("CMSG.ZEV").c_str()), 1);
    EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 50), 1);
    CalcMsg_CloseProtocol();
  }
  EXPECT_EQ(Logged_Count("Fehler beim Schreiben des Rechenprotokolls " + Path("CMSG.ZEV") + " !!!\n" + std::strerror(EFBIG)),
            1);
  // A protocol written whole says nothing.
  QWT_Clear_Message_Log();
  ASSERT_EQ(CalcMsg_OpenProtocol(6, Path("CMSG.ZEV").c_str()), 1);
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 50), 1);
  CalcMsg_CloseProtocol();
  EXPECT_TRUE(QWT_Message_Log().empty());
}

// Load collectives for the headings: actions 1 and 2, collective 3 = 1.35·G + 1.5·Q.
class ProtocolHeadings : public BeamRunTest {
 protected:
  void SetUp() override {
    BeamRunTest::SetUp();
    g = Create_LcEinwirkung(0, 1, 0, 1, 1, "G", 0, nullptr);
    q = Create_LcEinwirkung(0, 2, 0, 2, 1, "Q", 0, nullptr);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(q, nullptr);
    lk3 = Create_NwLastkollektiv(0, 3, 1, "LK 3");
    lk4 = Create_NwLastkollektiv(0, 4, 2, "LK 4");
    ASSERT_NE(lk3, nullptr);
    ASSERT_NE(lk4, nullptr);
    Add_Lastkollektiv_Eintrag(lk3, 1, g, 1.35, 1.0);
    Add_Lastkollektiv_Eintrag(lk3, 1, q, 1.5, 1.0);
    Add_Lastkollektiv_Eintrag(lk4, 1, g, 1.0, 1.0);
  }
  void TearDown() override {
    ClcDula_SetCurrentKollektiv(nullptr);
    Free_NwLastkollektiv(lk3);
    Free_NwLastkollektiv(lk4);
    Free_LcEinwirkung(g);
    Free_LcEinwirkung(q);
    BeamRunTest::TearDown();
  }
  LcEinwirkung* g = nullptr;
  LcEinwirkung* q = nullptr;
  NwLastkollektiv* lk3 = nullptr;
  NwLastkollektiv* lk4 = nullptr;
};

TEST_F(ProtocolHeadings, OneHeadingPerCollectiveAndForTheLoadCases) {
  ASSERT_EQ(CalcMsg_OpenProtocol(6, Path("CMSG.ZEV").c_str()), 1);
  ClcDula_SetCurrentKollektiv(lk3);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 50);
  CalcMsg_ProtocolLine(CALCPROT_PROGRESS, 3);  // dropped: no heading of its own either
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 49);
  EXPECT_EQ(ClcDula_SetCurrentKollektiv(lk4), lk3);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 48);
  ClcDula_SetCurrentKollektiv(nullptr);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 47);
  CalcMsg_CloseProtocol();
  EXPECT_EQ(Read(Path("CMSG.ZEV")), Protocol_Head +
                                        " \xCE_Lastkollektiv: Lk3:1.35*Ew1+1.5*Ew2\n"
                                        " Keine ausreichende Konvergenz nach 50 Schritten\n"
                                        " Keine ausreichende Konvergenz nach 49 Schritten\n"
                                        " \xCE_Lastkollektiv: Lk4:Ew1\n"
                                        " Keine ausreichende Konvergenz nach 48 Schritten\n" +
                                        Load_Cases + " Keine ausreichende Konvergenz nach 47 Schritten\n" +
                                        Protocol_End);
}

TEST_F(ProtocolHeadings, LongLabelIsCutBeforeAPlusInto85And100Characters) {
  // Collective 5 with 30 actions, factors 1.35 and 1.5 in turn (so no two neighbours share a
  // bracket): "Lk5:1.35*Ew1+1.5*Ew2+…+1.5*Ew30".
  std::vector<LcEinwirkung*> actions;
  NwLastkollektiv* lk5 = Create_NwLastkollektiv(0, 5, 3, "LK 5");
  std::string label = "Lk5:";
  for (int i = 1; i <= 30; ++i) {
    actions.push_back(Create_LcEinwirkung(0, 1, 0, i, 1, "E", 0, nullptr));
    Add_Lastkollektiv_Eintrag(lk5, 1, actions.back(), i % 2 == 1 ? 1.35 : 1.5, 1.0);
    label += (i > 1 ? "+" : "") + std::string(i % 2 == 1 ? "1.35*Ew" : "1.5*Ew") + std::to_string(i);
  }
  ASSERT_EQ(CalcMsg_OpenProtocol(4, Path("CMSG.ZEV").c_str()), 1);
  ClcDula_SetCurrentKollektiv(lk5);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 3);
  ClcDula_SetCurrentKollektiv(nullptr);
  CalcMsg_CloseProtocol();

  const std::string text = Read(Path("CMSG.ZEV")).substr(Protocol_Head.size());
  std::vector<std::string> lines;
  for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
    lines.push_back(text.substr(at, nl - at));
  const std::string first = " \xCE_Lastkollektiv: ";
  ASSERT_GE(lines.size(), 4u);
  ASSERT_EQ(lines[0].substr(0, first.size()), first);
  std::string joined = lines[0].substr(first.size());
  EXPECT_LE(joined.size(), 85u);
  std::size_t k = 1;
  for (; k < lines.size() && lines[k] != " "; ++k) {
    ASSERT_EQ(lines[k][0], ' ');
    EXPECT_LE(lines[k].size() - 1, 100u) << k;
    EXPECT_EQ(lines[k][1], '+') << k;  // cut before a '+'
    joined += lines[k].substr(1);
  }
  EXPECT_GE(k, 3u);  // 30 terms of 7 to 9 characters need more than two lines
  EXPECT_EQ(joined, label);
  for (LcEinwirkung* a : actions) Free_LcEinwirkung(a);
  Free_NwLastkollektiv(lk5);
}

TEST_F(Protocol, LineIsCutAt1000Characters) {
  ASSERT_EQ(CalcMsg_OpenProtocol(4, Path("CMSG.ZEV").c_str()), 1);
  const std::string name(2000, 'n');
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 4, 1.0, name.c_str(), 1e-10);
  CalcMsg_CloseProtocol();
  const std::string text = Read(Path("CMSG.ZEV"));
  const std::size_t start = Protocol_Head.size() + Load_Cases.size();
  const std::size_t nl = text.find('\n', start);
  EXPECT_EQ(nl - start, 999u);  // " " and the text in a buffer of 1000 with its terminator
}

// The fatal clean-up closes every stream of the run, the protocol's among them, without telling
// it: the next opening neither writes to nor closes the dead stream.
TEST_F(Protocol, StreamClosedByTheCleanUpIsForgotten) {
  ASSERT_EQ(CalcMsg_OpenProtocol(4, Path("CMSG.ZEV").c_str()), 1);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 1);
  Close_All_Files();
  EXPECT_EQ(CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 2), 0);  // nothing open any more
  CalcMsg_CloseProtocol();
  ASSERT_EQ(CalcMsg_OpenProtocol(4, Path("CMSG2.ZEV").c_str()), 1);
  CalcMsg_CloseProtocol();
  // The first file ends where the clean-up closed it.
  EXPECT_EQ(Read(Path("CMSG.ZEV")),
            Protocol_Head + Load_Cases + " Keine ausreichende Konvergenz nach 1 Schritten\n");
  EXPECT_EQ(Read(Path("CMSG2.ZEV")), Protocol_Head + Protocol_End);
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_RUN), 0);
}

TEST_F(Protocol, OpeningAgainClosesThePreviousProtocolWithItsEndLine) {
  ASSERT_EQ(CalcMsg_OpenProtocol(4, Path("CMSG.ZEV").c_str()), 1);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 1);
  ASSERT_EQ(CalcMsg_OpenProtocol(4, Path("CMSG2.ZEV").c_str()), 1);
  EXPECT_EQ(CalcMsg_Protocol_Written_Classes(), 0);
  CalcMsg_ProtocolLine(CALCPROT_STATUS, 6, 2);  // a new heading: the last collective was forgotten
  CalcMsg_CloseProtocol();
  EXPECT_EQ(Read(Path("CMSG.ZEV")),
            Protocol_Head + Load_Cases + " Keine ausreichende Konvergenz nach 1 Schritten\n" + Protocol_End);
  EXPECT_EQ(Read(Path("CMSG2.ZEV")),
            Protocol_Head + Load_Cases + " Keine ausreichende Konvergenz nach 2 Schritten\n" + Protocol_End);
}

}  // namespace
