// Viewer and printer calls: the PDF beside the report (never a cut one), and `lp` started
// without a shell.
#include "zev/report_viewer.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "qwt/message_log.h"
#include "render_test_support.h"

namespace {

using render_test::Read_File;
using render_test::ScratchDir;
using render_test::Write_File;

const std::string Golden = KELLERWAND_GOLDEN_DIR;

// Sets an environment variable for one test and puts the old value back.
struct EnvGuard {
  std::string name;
  std::string old;
  bool had;
  EnvGuard(const char* n, const std::string& value) : name(n) {
    const char* v = std::getenv(n);
    had = v != nullptr;
    if (had) old = v;
    setenv(n, value.c_str(), 1);
  }
  ~EnvGuard() {
    if (had) setenv(name.c_str(), old.c_str(), 1);
    else unsetenv(name.c_str());
  }
};

std::string Copy_Report(const ScratchDir& dir, const std::string& name) {
  std::string report = dir / name;
  Write_File(report, Read_File(Golden + "/column_table.zev"));
  return report;
}

TEST(ReportViewer, PdfPathReplacesTheExtension) {
  EXPECT_EQ(Zev_Pdf_Path("work/_01.ZEV"), "work/_01.pdf");
  EXPECT_EQ(Zev_Pdf_Path("a.b/report"), "a.b/report.pdf");
  EXPECT_EQ(Zev_Pdf_Path("/x/.hidden"), "/x/.hidden.pdf");
}

TEST(ReportViewer, ViewWritesThePdfBesideTheReportAndPrintsItsPath) {
  ScratchDir dir("view");
  std::string report = Copy_Report(dir, "_01.ZEV");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_ZEV_View("45", report.c_str()), 0);
  std::string out = testing::internal::GetCapturedStdout();
  std::string pdf = dir / "_01.pdf";
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(out, pdf + "\n");
  EXPECT_EQ(Read_File(pdf).substr(0, 5), "%PDF-");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_ZEV_View("45", (dir / "missing.ZEV").c_str()), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("cannot open"), std::string::npos);
}

// A stand-in `lp` on PATH records its arguments one per line (NUL-separated, so that nothing
// a shell would split or join can hide). A printer name with ';' and blanks must arrive as one
// argument, and the command after ';' must never run.
TEST(ReportViewer, PrintHandsThePdfToLpWithoutAShell) {
  ScratchDir dir("print");
  std::string bin = dir / "bin";
  std::filesystem::create_directories(bin);
  Write_File(bin + "/lp", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" + (dir / "lp_args") + "\"\n");
  ::chmod((bin + "/lp").c_str(), 0755);
  std::string pwned = dir / "pwned";
  std::string printer = "Buero 2; touch " + pwned;
  EnvGuard path("PATH", bin + ":" + std::getenv("PATH"));
  EnvGuard name("QWT_PRINTER", printer);
  std::string report = Copy_Report(dir, "_02.ZEV");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_ZEV_Print("45", report.c_str()), 0);
  testing::internal::GetCapturedStdout();
  std::string recorded = Read_File(dir / "lp_args");
  std::vector<std::string> args;
  for (std::size_t start = 0; start < recorded.size();) {
    std::size_t end = recorded.find('\0', start);
    args.push_back(recorded.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(args, (std::vector<std::string>{"-d", printer, dir / "_02.pdf"}));
  EXPECT_FALSE(std::filesystem::exists(pwned));
  EXPECT_TRUE(std::filesystem::exists(dir / "_02.pdf"));
}

TEST(ReportViewer, PrintWithoutPrinterOrLpSaysWhereThePdfIs) {
  ScratchDir dir("noprint");
  std::string report = Copy_Report(dir, "_03.ZEV");
  {
    EnvGuard name("QWT_PRINTER", "");
    QWT_Clear_Message_Log();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_ZEV_Print("45", report.c_str()), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(dir / "_03.pdf"), std::string::npos) << out;
    EXPECT_NE(out.find("QWT_PRINTER"), std::string::npos) << out;
    ASSERT_FALSE(QWT_Message_Log().empty());
    EXPECT_NE(QWT_Message_Log().back().find(dir / "_03.pdf"), std::string::npos);
  }
  {
    EnvGuard name("QWT_PRINTER", "Buero");
    EnvGuard path("PATH", dir / "empty");  // no lp anywhere
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_ZEV_Print("45", report.c_str()), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("lp not found"), std::string::npos) << out;
    EXPECT_NE(out.find(dir / "_03.pdf"), std::string::npos) << out;
  }
}

// Printing on a full disk (files may not grow beyond 2 kB; the write fails with EFBIG): the PDF
// is written under a temporary name and renamed only when cairo and the file system took it
// whole. So the earlier PDF stays as it was (or there is none), no temporary file is left, and
// the message says the PDF could not be written instead of where the report is.
TEST(ReportViewer, PrintOnAFullDiskLeavesTheEarlierPdfAndSaysSo) {
  ScratchDir dir("fullprint");
  std::string report = Copy_Report(dir, "_05.ZEV");
  const std::string pdf = dir / "_05.pdf";
  EnvGuard name("QWT_PRINTER", "");
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "earlier PDF" : "no PDF");
    std::filesystem::remove(pdf);
    if (earlier) {
      ASSERT_EQ(Quick_ZEV_Print("45", report.c_str()), 0);
    }
    const std::string before = earlier ? Read_File(pdf) : std::string();
    if (earlier) {
      ASSERT_GT(before.size(), 2048u);
    }
    QWT_Clear_Message_Log();
    int result = 0;
    {
      kw_test::FileSizeLimit full(2048);
      result = Quick_ZEV_Print("45", report.c_str());
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(std::filesystem::exists(pdf), earlier);
    if (earlier) {
      EXPECT_EQ(Read_File(pdf), before);
    }
    EXPECT_FALSE(std::filesystem::exists(pdf + ".tmp"));
    ASSERT_GE(QWT_Message_Log().size(), 2u);
    const std::string said = QWT_Message_Log()[0];
    EXPECT_NE(said.find("report printer: the PDF " + pdf + " could not be written"), std::string::npos) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    EXPECT_EQ(said.find("the report is in"), std::string::npos) << said;
    // The person is told too: the file and the reason.
    const std::string box = QWT_Message_Log()[1];
    EXPECT_NE(box.find("Das PDF " + pdf + " kann nicht geschrieben werden !!!\nFile too large"), std::string::npos)
        << box;
  }
}

// A PDF that belongs to other data: a report printed, then written anew (its wall
// changed) and printed on a full disk. The PDF of the earlier report is older than the new
// report: it goes, and the message says so, so that no PDF of other data stays beside the
// report. A PDF written after the report (the same report printed before) stays.
TEST(ReportViewer, PrintOnAFullDiskRemovesThePdfOfAnEarlierReport) {
  ScratchDir dir("stalepdf");
  std::string report = Copy_Report(dir, "_06.ZEV");
  const std::string pdf = dir / "_06.pdf";
  EnvGuard name("QWT_PRINTER", "");
  ASSERT_EQ(Quick_ZEV_Print("45", report.c_str()), 0);
  ASSERT_GT(Read_File(pdf).size(), 2048u);
  // The same report again on a full disk: its PDF stays.
  {
    kw_test::FileSizeLimit full(2048);
    EXPECT_EQ(Quick_ZEV_Print("45", report.c_str()), -1);
  }
  EXPECT_TRUE(std::filesystem::exists(pdf));
  // The report written anew (a later modification time than its PDF), printed on a full disk.
  Write_File(report, Read_File(report));
  struct timespec zeiten[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
  ASSERT_EQ(::utimensat(AT_FDCWD, pdf.c_str(), nullptr, 0), 0);
  ASSERT_EQ(::utimensat(AT_FDCWD, report.c_str(), zeiten, 0), 0);
  struct stat p {}, r {};
  ::stat(pdf.c_str(), &p);
  ::stat(report.c_str(), &r);
  if (p.st_mtim.tv_sec == r.st_mtim.tv_sec && p.st_mtim.tv_nsec == r.st_mtim.tv_nsec) {
    // A file system with coarse times: set the PDF a second back.
    struct timespec alt[2] = {{p.st_mtim.tv_sec - 1, 0}, {p.st_mtim.tv_sec - 1, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, pdf.c_str(), alt, 0), 0);
  }
  QWT_Clear_Message_Log();
  {
    kw_test::FileSizeLimit full(2048);
    EXPECT_EQ(Quick_ZEV_Print("45", report.c_str()), -1);
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(std::filesystem::exists(pdf + ".tmp"));
  std::string alles;
  for (const std::string& m : QWT_Message_Log()) alles += m + "\n";
  EXPECT_NE(alles.find("Das PDF " + pdf + " kann nicht geschrieben werden !!!\nFile too large"), std::string::npos)
      << alles;
  EXPECT_NE(alles.find("Das PDF eines fr\x81heren Berichts wurde entfernt."), std::string::npos) << alles;
}

// The box of a print says what the PDF holds: the results, or for the report of a refused
// calculation its reasons only, in each way the print can end (no printer named, no lp, lp
// refusing it, lp taking it, the PDF not written on a full disk). The words of the box in the
// log's code page (CP850).
TEST(ReportViewer, PrintOfARefusedCalculationSaysThePdfHoldsNoResults) {
  ScratchDir dir("refusedprint");
  std::string bin = dir / "bin";
  std::filesystem::create_directories(bin);
  Write_File(bin + "/lp_ok", "#!/bin/sh\nexit 0\n");
  Write_File(bin + "/lp_fails", "#!/bin/sh\nexit 3\n");
  ::chmod((bin + "/lp_ok").c_str(), 0755);
  ::chmod((bin + "/lp_fails").c_str(), 0755);
  const std::string reasons = "Die Gr\x81nde der abgelehnten Berechnung (keine Ergebnisse)";
  struct Case {
    const char* what;
    const char* printer;
    const char* lp;  // the stand-in copied to bin/lp ("": none on PATH)
    bool full_disk;
    const char* results;  // the box's words for a report with results
    const char* refused;  // the same after "Die Gründe ... (keine Ergebnisse)" for a refusal
    const char* lead;     // the box's first line for a refusal, before it ("": none)
  };
  const Case cases[] = {
      {"no printer", "", "", false, "Die Ergebnisse stehen als PDF in\n", " stehen als PDF in\n",
       "Kein Drucker angegeben (QWT_PRINTER).\n"},
      {"no lp", "Buero", "", false, "Die Ergebnisse stehen als PDF in\n", " stehen als PDF in\n",
       "Das Druckprogramm lp ist nicht zu finden.\n"},
      {"lp refuses", "Buero", "lp_fails", false, "hat die Ergebnisse nicht angenommen (lp: 3).\nDie Ergebnisse stehen als PDF in\n",
       " stehen als PDF in\n", "Der Drucker Buero hat den Bericht nicht angenommen (lp: 3).\n"},
      {"sent", "Buero", "lp_ok", false, "Die Ergebnisse wurden an den Drucker Buero gesendet:\n",
       " wurden an den Drucker Buero gesendet:\n", ""},
      {"full disk", "", "", true, "\nDie Ergebnisse stehen im Bericht\n", " stehen im Bericht\n", ""},
  };
  for (const Case& c : cases)
    for (const bool refused : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (refused ? ", refused" : ", results"));
      std::filesystem::remove(bin + "/lp");
      if (*c.lp) std::filesystem::copy_file(bin + "/" + c.lp, bin + "/lp");
      EnvGuard path("PATH", bin);
      EnvGuard name("QWT_PRINTER", c.printer);
      std::string report = Copy_Report(dir, "_07.ZEV");
      std::filesystem::remove(dir / "_07.pdf");
      QWT_Clear_Message_Log();
      testing::internal::CaptureStdout();
      {
        std::unique_ptr<kw_test::FileSizeLimit> full;
        if (c.full_disk) full = std::make_unique<kw_test::FileSizeLimit>(2048);
        Quick_ZEV_Print("45", report.c_str(), refused);
      }
      testing::internal::GetCapturedStdout();
      std::string box;
      for (const std::string& m : QWT_Message_Log())
        if (m.find("Ergebnisse") != std::string::npos) box = m;
      ASSERT_FALSE(box.empty());
      if (!refused) {
        EXPECT_NE(box.find(c.results), std::string::npos) << box;
        EXPECT_EQ(box.find("abgelehnt"), std::string::npos) << box;
        continue;
      }
      EXPECT_NE(box.find(std::string(c.lead) + reasons + c.refused), std::string::npos) << box;
      EXPECT_EQ(box.find("Die Ergebnisse"), std::string::npos) << box;
      EXPECT_EQ(box.find("die Ergebnisse"), std::string::npos) << box;
    }
}

TEST(ReportViewer, FailingLpIsReported) {
  ScratchDir dir("lpfail");
  std::string bin = dir / "bin";
  std::filesystem::create_directories(bin);
  Write_File(bin + "/lp", "#!/bin/sh\nexit 3\n");
  ::chmod((bin + "/lp").c_str(), 0755);
  EnvGuard path("PATH", bin);
  EnvGuard name("QWT_PRINTER", "Buero");
  std::string report = Copy_Report(dir, "_04.ZEV");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_ZEV_Print("45", report.c_str()), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("lp failed (status 3)"), std::string::npos) << out;
}

}  // namespace
