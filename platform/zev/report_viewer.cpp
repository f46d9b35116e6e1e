// Viewer and printer of the report: the report rendered to a PDF beside it, printed by `lp`.
#include "zev/report_viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "qwt/message_log.h"
#include "text/cp850.h"
#include "qwt/shell.h"
#include "zev/render_fonts.h"
#include "zev/report_renderer.h"
#include "zev/report_window.h"
#include "qwt/window.h"

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  QWT_Log_Line(line);
}

// What became of a print, for the person: a message box in the window, a message line of the
// log when headless (CP850).
void Tell(const std::string& text) { PrintMessage("%s", text.c_str()); }

// What the report holds, for the boxes ("... stehen als PDF in"): the results, or for a refused
// calculation its reasons only (CP850).
std::string Contents(bool refusal_only) {
  return refusal_only ? "Die Gründe der abgelehnten Berechnung (keine Ergebnisse)"_cp : "Die Ergebnisse";
}

// True when the PDF exists and was last written before the report.
bool Pdf_Older_Than_Report(const std::string& pdf, const std::string& report) {
  struct stat p {}, r {};
  if (::stat(pdf.c_str(), &p) != 0 || ::stat(report.c_str(), &r) != 0) return false;
  if (p.st_mtim.tv_sec != r.st_mtim.tv_sec) return p.st_mtim.tv_sec < r.st_mtim.tv_sec;
  return p.st_mtim.tv_nsec < r.st_mtim.tv_nsec;
}

// Renders the report; the PDF's path, or empty on failure (said by `who`; a PDF that could not
// be written also in a message with the file and the reason).
std::string Render_Beside(const char* file, const char* who, bool refusal_only) {
  if (file == nullptr || *file == '\0') {
    Say(std::string(who) + ": no report file given");
    return {};
  }
  std::string report = QWT_Map_Path(file);
  std::error_code ec;
  std::string pdf = std::filesystem::absolute(Zev_Pdf_Path(report), ec).string();
  if (ec) pdf = Zev_Pdf_Path(report);
  ZevRenderResult result;
  int rc = Render_Zev_File(report.c_str(), pdf.c_str(), ZevRenderOptions{}, &result);
  if (rc == ZEV_RENDER_NO_OUTPUT) {
    // Nothing cut is left behind. An earlier PDF stays only while it is the PDF of this report
    // (written after it); one older than the report shows other data and goes.
    const bool alt = Pdf_Older_Than_Report(pdf, report);
    const bool entfernt = alt && ::unlink(pdf.c_str()) == 0;
    Say(std::string(who) + ": the PDF " + pdf + " could not be written (" + result.error + ")" +
        (entfernt ? "; the PDF of an earlier report was removed" : ""));
    Tell("Das PDF " + cp850::From_Utf8(pdf) + " kann nicht geschrieben werden !!!\n" +
         cp850::From_Utf8(result.os_error != 0 ? std::strerror(result.os_error) : result.error) +
         (entfernt ? "\nDas PDF eines früheren Berichts wurde entfernt."_cp : "") +
         "\n" + Contents(refusal_only) + " stehen im Bericht\n" + cp850::From_Utf8(report));
    return {};
  }
  if (rc != ZEV_RENDER_OK) {
    Say(std::string(who) + ": " + result.error);
    return {};
  }
  if (!result.faults.empty())
    Say(std::string(who) + ": " + report + " has " + std::to_string(result.faults.size()) +
        " mark-up fault(s), marked in the PDF (first at line " + std::to_string(result.faults[0].line) + ")");
  // Without the DejaVu files the PDF shows stand-in glyphs (γ, φ, ö, ü, ° as empty boxes).
  const std::string fehlt = Zev_Missing_Fonts_Text();
  if (!fehlt.empty()) {
    Say(std::string(who) + ": font file(s) not found: " + fehlt + " (QWT_FONT_DIR); " + pdf + " has stand-in glyphs");
    Tell("Schriftdatei nicht gefunden (QWT_FONT_DIR):\n" + cp850::From_Utf8(fehlt) +
         "\nDas PDF zeigt Ersatzzeichen statt γ, φ, ö, ü, °:\n"_cp + cp850::From_Utf8(pdf));
  }
  return pdf;
}

// An executable `lp` on PATH, or empty.
std::string Find_Lp() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string all = path;
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(':', start);
    std::string dir = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/lp";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

}  // namespace

int Quick_ZEV_View(const char* component_id, const char* file, bool refusal_only) {
  std::string pdf = Render_Beside(file, "report viewer", refusal_only);
  if (pdf.empty()) return -1;
  Say(pdf);
  if (QWT_Window_Mode()) return Zev_Window_View(QWT_Map_Path(file));  // the pages on screen
  return 0;
}

int Quick_ZEV_Print(const char* component_id, const char* file, bool refusal_only) {
  std::string pdf = Render_Beside(file, "report printer", refusal_only);
  if (pdf.empty()) return -1;
  const char* printer = std::getenv("QWT_PRINTER");
  std::string lp = Find_Lp();
  const std::string pdf_cp = cp850::From_Utf8(pdf);
  if (printer == nullptr || *printer == '\0' || lp.empty()) {
    Say(std::string("report printer: ") + (printer == nullptr || *printer == '\0' ? "no printer named (QWT_PRINTER)" : "lp not found on PATH") +
        "; the report" + (refusal_only ? " (the refusal only)" : "") + " is in " + pdf);
    Tell(std::string(printer == nullptr || *printer == '\0' ? "Kein Drucker angegeben (QWT_PRINTER)."
                                                              : "Das Druckprogramm lp ist nicht zu finden.") +
         "\n" + Contents(refusal_only) + " stehen als PDF in\n" + pdf_cp);
    return 0;
  }
  // No shell: the printer name and the (absolute) path are single arguments whatever they hold.
  std::vector<const char*> argv = {"lp", "-d", printer, pdf.c_str(), nullptr};
  int status = QWTSpawnv(0, lp.c_str(), argv.data());
  if (status != 0) {
    Say("report printer: lp failed (status " + std::to_string(status) + "); the report is in " + pdf);
    Tell("Der Drucker " + cp850::From_Utf8(printer) + " hat " +
         (refusal_only ? "den Bericht" : "die Ergebnisse") + " nicht angenommen (lp: " + std::to_string(status) +
         ").\n" + Contents(refusal_only) + " stehen als PDF in\n" + pdf_cp);
    return -1;
  }
  Say(std::string("report printer: ") + pdf + " sent to " + printer);
  Tell(Contents(refusal_only) + " wurden an den Drucker " + cp850::From_Utf8(printer) + " gesendet:\n" + pdf_cp);
  return 0;
}
