// Reader of the design information files on files built byte by byte, and the output settings
// of result points and nodes.
#include <gtest/gtest.h>
#include "extremes/reset_fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "extremes/output_settings.h"
#include "extremes/run_file_seal.h"
#include "extremes/xtr_info.h"
#include "qwt/message_log.h"

namespace {

struct Bytes {
  std::string b;
  Bytes& I(std::int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
    return *this;
  }
  Bytes& F(float f) {
    std::int32_t v;
    std::memcpy(&v, &f, 4);
    return I(v);
  }
};

class XtrLesen : public extremes_test::ExtremesResetTest {
 protected:
  void SetUp() override {
    ExtremesResetTest::SetUp();
    Free_Xtr_Arrays();
    Set_Xtr_Values_Per_Point(1);
    QWT_Clear_Message_Log();
  }
  void TearDown() override { Free_Xtr_Arrays(); ExtremesResetTest::TearDown(); }
  // Reads the bytes with the seal of this run (or as given).
  static int Lies(std::string bytes, bool siegel = true) {
    if (siegel) Append_Binary_Seal(bytes);
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    Free_Xtr_Arrays();
    const int r = Read_Xtr_File(f);
    std::fclose(f);
    return r;
  }
};

TEST_F(XtrLesen, FileOfTheWriterHasNoPairsAndNoNodes) {
  ASSERT_EQ(Lies(Bytes().I(3).I(3).I(0).I(0).I(-1).F(0.0F).I(1).F(0.1F).I(-1).F(2.0F).I(0).b), 1);
  const XtrTeil& p = Xtr_Info().punkte;
  ASSERT_EQ(p.anzahl, 3);
  EXPECT_EQ(p.satz_nummer[0], -1);
  EXPECT_NEAR(p.werte[1], 0.100000001490116, 1e-15);  // 0.1 m as float32
  EXPECT_DOUBLE_EQ(p.werte[1], static_cast<double>(0.1F));
  // -1, 1, -1: only 1 is collected; every record finds it.
  ASSERT_EQ(p.nummern.size(), 1U);
  EXPECT_EQ(p.index[2], 0);
  EXPECT_EQ(p.liste[0], -1);
  EXPECT_EQ(p.export_nr[0], -1);
  EXPECT_EQ(p.liste_paare + p.export_paare, 0);
  EXPECT_EQ(Xtr_Info().knoten.anzahl, 0);
  // An empty descriptor: the header and the pair count.
  EXPECT_EQ(Lies(Bytes().I(0).I(0).I(0).I(0).I(0).b), 1);
  EXPECT_EQ(Xtr_Point_Count(), 0);
}

TEST_F(XtrLesen, NumberListCapacityAndLookup) {
  Set_Xtr_Values_Per_Point(0);
  ASSERT_EQ(Lies(Bytes().I(4).I(3).I(0).I(0).I(5).I(5).I(3).I(0).b), 1);
  const XtrTeil& p = Xtr_Info().punkte;
  ASSERT_EQ(p.nummern, (std::vector<int>{3, 5}));
  EXPECT_EQ(p.positionen, (std::vector<int>{1, 0}));
  EXPECT_EQ(p.index, (std::vector<int>{1, 1, 0}));
  ASSERT_EQ(Lies(Bytes().I(1).I(3).I(0).I(0).I(5).I(5).I(3).I(0).b), 1);
  EXPECT_EQ(Xtr_Info().punkte.index, (std::vector<int>{0, 0, -1}));
  // A number that comes back after a different one is collected again.
  ASSERT_EQ(Lies(Bytes().I(9).I(3).I(0).I(0).I(5).I(3).I(5).I(0).b), 1);
  EXPECT_EQ(Xtr_Info().punkte.nummern, (std::vector<int>{3, 5, 5}));
}

TEST_F(XtrLesen, PairsSetListingAndExportNumbers) {
  Set_Xtr_Values_Per_Point(0);
  ASSERT_EQ(Lies(Bytes().I(2).I(2).I(0).I(0).I(1).I(2).I(4).I(0).I(0x10000007).I(2).I(3).I(1).I(8).I(1).I(9).b), 1);
  const XtrTeil& p = Xtr_Info().punkte;
  EXPECT_EQ(p.export_nr[0], 7);
  EXPECT_EQ(p.export_ordnung[0], 0);
  EXPECT_EQ(p.liste[1], 9);  // the second pair for record 1 wins
  EXPECT_EQ(p.liste_ordnung[1], 3);
  EXPECT_EQ(p.liste_paare, 2);
  EXPECT_EQ(p.export_paare, 1);
}

TEST_F(XtrLesen, ExtraDataAndNodes) {
  Set_Xtr_Values_Per_Point(1);
  Set_Xtr_Values_Per_Node(1);
  // F with the extra-data bit: flag 1, capacity 2; one point with 2 bytes of extra data, two
  // nodes.
  ASSERT_EQ(Lies(Bytes().I(0x10000001).I(2).I(1).I(2).I(2).I(7).F(1.5F).I(2).b + "AB" +
                 Bytes().I(0).I(4).F(0.0F).I(0).I(4).F(1.0F).I(0).I(0).b),
            1);
  const XtrInfo& x = Xtr_Info();
  ASSERT_EQ(x.punkte.anzahl, 1);
  EXPECT_EQ(x.punkte.zusatz[0], (std::vector<unsigned char>{'A', 'B'}));
  ASSERT_EQ(x.knoten.anzahl, 2);
  EXPECT_EQ(x.knoten.index, (std::vector<int>{0, 0}));
  EXPECT_FLOAT_EQ(x.knoten.werte[1], 1.0F);
  // The file ends inside the extra data of the point.
  EXPECT_EQ(Lies(Bytes().I(0x10000001).I(2).I(1).I(2).I(0).I(7).F(1.5F).I(4).b + "AB"), 0);
  // The file ends inside the values of a record.
  EXPECT_EQ(Lies(Bytes().I(2).I(1).I(0).I(0).I(7).b), 0);
}

// A cut, damaged or left-over file is refused whole: nothing of it is read.
TEST_F(XtrLesen, CutDamagedAndStaleFilesAreRefused) {
  std::string gut = Bytes().I(2).I(2).I(0).I(0).I(-1).F(0.0F).I(-2).F(3.0F).I(0).b;
  Append_Binary_Seal(gut);
  for (std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{16}, gut.size() - 12, gut.size() - 1}) {
    QWT_Clear_Message_Log();
    EXPECT_EQ(Lies(gut.substr(0, n), false), 0) << n;
    EXPECT_EQ(Xtr_Point_Count(), 0);
    ASSERT_EQ(QWT_Message_Log().size(), 1U);
  }
  for (std::size_t at = 0; at < gut.size(); at += 5) {
    std::string kaputt = gut;
    kaputt[at] = static_cast<char>(kaputt[at] ^ 0x10);
    EXPECT_EQ(Lies(kaputt, false), 0) << at;
  }
  EXPECT_EQ(Lies(gut + "x", false), 0);
  EXPECT_EQ(Lies(gut, false), 1);
  New_Run_File_Stamp();
  QWT_Clear_Message_Log();
  EXPECT_EQ(Lies(gut, false), 0);
  EXPECT_NE(QWT_Message_Log().back().find("stammt aus einer fr\x81heren Berechnung"), std::string::npos);
}

// A count of points or nodes that the bytes of the file cannot hold is refused before anything
// is allocated for it (a file of some bytes declaring 2^31 - 1 points would ask for gigabytes).
TEST_F(XtrLesen, CountsTheFileCannotHoldAreRefused) {
  constexpr std::int32_t viele = 0x7fffffff;
  const std::string faelle[] = {
      Bytes().I(4).I(viele).I(0).I(0).I(1).F(1.0F).b,                 // points
      Bytes().I(4).I(0).I(0).I(viele).I(1).F(1.0F).F(2.0F).b,         // nodes
      Bytes().I(XTR_EXTRA_BIT | 1).I(4).I(2).I(0).I(0).I(1).F(1.0F).I(0).b,  // extra form, 2 of 1
  };
  for (const std::string& b : faelle) {
    EXPECT_EQ(Lies(b), 0);
    EXPECT_EQ(Xtr_Point_Count(), 0);
  }
  // The same file with the count it holds reads.
  EXPECT_EQ(Lies(Bytes().I(XTR_EXTRA_BIT | 1).I(4).I(1).I(0).I(0).I(1).F(1.0F).I(0).I(0).b), 1);
  EXPECT_EQ(Xtr_Point_Count(), 1);
}

TEST(OutputSettings, DefaultsOfPointsAndNodes) {
  const int* p = Get_Point_Output_Settings(3);
  EXPECT_EQ(p[0], -1);
  EXPECT_EQ(p[7], 0);
  EXPECT_EQ(p[8], 1);
  EXPECT_EQ(p[10], 2);
  EXPECT_EQ(p[17], 1);
  EXPECT_EQ(p[18], 0);
  const int* k = Get_Node_Output_Settings(0);
  EXPECT_EQ(k[7], 1);
  EXPECT_EQ(k[15], 1);
  EXPECT_EQ(k[16], 0);
  EXPECT_EQ(k[25], 0);
}

// CRC-32 of the seals (IEEE 802.3, reflected 0xEDB88320): the catalogue's check value of
// "123456789" is 0xCBF43926; every length and start against the bit-by-bit definition, and a
// CRC continued over two pieces equals the CRC of the whole.
std::uint32_t Crc32_Bitweise(const unsigned char* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFU;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

TEST(RunFileSeal, Crc32AgainstItsDefinition) {
  EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926U);
  EXPECT_EQ(Crc32("", 0), 0U);
  unsigned char bytes[70];
  for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(i * 151U + 7U);
  for (std::size_t start = 0; start < 8; ++start)
    for (std::size_t n = 0; start + n <= sizeof bytes; ++n) {
      const std::uint32_t whole = Crc32(bytes + start, n);
      ASSERT_EQ(whole, Crc32_Bitweise(bytes + start, n)) << start << " " << n;
      ASSERT_EQ(Crc32(bytes + start + n / 3, n - n / 3, Crc32(bytes + start, n / 3)), whole) << start << " " << n;
    }
}

}  // namespace
