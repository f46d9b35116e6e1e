// The runner of the matrix: each wall in a forked child process under a time limit
// (KW_MATRIX_WALL_SECONDS), several at once (KW_MATRIX_JOBS), or in this process
// (KW_MATRIX_IN_PROCESS=1); the child hands back its state and its failures on a pipe, and a
// child that crashed, ended early or hung is one failure naming its wall.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The seconds a wall may take (KW_MATRIX_WALL_SECONDS, 20 s unless set): a wall takes well under
// one second; the limit only ends a wall that hangs.
double Wall_Seconds() {
  const char* s = std::getenv("KW_MATRIX_WALL_SECONDS");
  const double v = s != nullptr ? std::atof(s) : 0.0;
  return v > 0.0 ? v : 20.0;
}

// What a child hands back: its state (`zustand`: the tally it carried on) and each failure it
// recorded, as length-prefixed fields on a pipe, then an end mark.
void Put_Field(int fd, const std::string& s) {
  const std::string kopf = std::to_string(s.size()) + "\n";
  for (const std::string* t : {&kopf, &s}) {
    std::size_t done = 0;
    while (done < t->size()) {
      const ssize_t n = ::write(fd, t->data() + done, t->size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
}
bool Take_Field(const std::string& in, std::size_t* at, std::string* out) {
  const std::size_t nl = in.find('\n', *at);
  if (nl == std::string::npos) return false;
  const std::size_t n = std::strtoul(in.c_str() + *at, nullptr, 10);
  if (nl + 1 + n > in.size()) return false;
  *out = in.substr(nl + 1, n);
  *at = nl + 1 + n;
  return true;
}

}  // namespace

// The children run at once (KW_MATRIX_JOBS, 4 unless set).
int Wall_Jobs() {
  const char* s = std::getenv("KW_MATRIX_JOBS");
  const int v = s != nullptr ? std::atoi(s) : 0;
  return v > 0 ? v : 4;
}

// Starts `arbeit` for the wall `name` in a forked child, which hands back its state (`schreiben`)
// and each failure it recorded (the parent's printer reports them). KW_MATRIX_IN_PROCESS=1 runs it
// in this process instead (for a debugger).
Kind Starte(const std::string& name, const std::function<void()>& arbeit,
            const std::function<std::string()>& schreiben) {
  Kind k;
  k.name = name;
  if (const char* e = std::getenv("KW_MATRIX_IN_PROCESS"); e != nullptr && std::strcmp(e, "1") == 0) {
    k.im_prozess = true;
    arbeit();
    const std::string z = schreiben(), ende = "ende";
    k.gelesen = std::to_string(z.size()) + "\n" + z + std::to_string(ende.size()) + "\n" + ende;
    return k;
  }
  int rohr[2];
  if (::pipe(rohr) != 0) {
    ADD_FAILURE() << name << ": no pipe";
    return k;
  }
  std::fflush(nullptr);
  k.pid = ::fork();
  if (k.pid < 0) {
    ADD_FAILURE() << name << ": no child process";
    ::close(rohr[0]);
    ::close(rohr[1]);
    return k;
  }
  if (k.pid == 0) {
    ::close(rohr[0]);
    ::testing::TestEventListeners& hoerer = ::testing::UnitTest::GetInstance()->listeners();
    delete hoerer.Release(hoerer.default_result_printer());
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int vorher = r->total_part_count();
    arbeit();
    Put_Field(rohr[1], schreiben());
    for (int i = vorher; i < r->total_part_count(); ++i) {
      const ::testing::TestPartResult& t = r->GetTestPartResult(i);
      if (!t.failed()) continue;
      Put_Field(rohr[1], t.file_name() != nullptr ? t.file_name() : "");
      Put_Field(rohr[1], std::to_string(t.line_number()));
      Put_Field(rohr[1], t.message());
    }
    Put_Field(rohr[1], "ende");
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(rohr[1]);
  k.fd = rohr[0];
  k.frist =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(Wall_Seconds()));
  return k;
}

// Reads what the running children write until at least one has ended (its pipe closed) or
// outlasted its time (then it is killed); each ended child is reaped and leaves `laufend`.
void Warte(std::vector<Kind*>* laufend, std::vector<Kind*>* beendet) {
  for (;;) {
    const auto jetzt = std::chrono::steady_clock::now();
    std::vector<pollfd> fds;
    auto naechste = jetzt + std::chrono::seconds(1);
    for (Kind* k : *laufend) {
      fds.push_back({k->fd, POLLIN, 0});
      naechste = std::min(naechste, k->frist);
    }
    const int ms = static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(naechste - jetzt).count()));
    const int bereit = ::poll(fds.data(), fds.size(), ms);
    if (bereit < 0 && errno != EINTR) return;
    bool eins = false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      Kind* k = (*laufend)[i];
      bool ende = false;
      if (bereit > 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        char puffer[65536];
        const ssize_t n = ::read(k->fd, puffer, sizeof puffer);
        if (n > 0)
          k->gelesen.append(puffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
          ende = true;
      }
      if (!ende && std::chrono::steady_clock::now() >= k->frist) {
        k->zeit_um = true;
        ::kill(k->pid, SIGKILL);
        ende = true;
      }
      if (!ende) continue;
      ::close(k->fd);
      while (::waitpid(k->pid, &k->status, 0) < 0 && errno == EINTR) {
      }
      beendet->push_back(k);
      k->fd = -1;
      eins = true;
    }
    laufend->erase(std::remove_if(laufend->begin(), laufend->end(), [](Kind* k) { return k->fd < 0; }),
                   laufend->end());
    if (eins) return;
  }
}

// The ended child's failures become the parent's (with their file, line and trace) and its state
// goes to `lesen`; a child that crashed, ended early or outlasted its time is one failure naming
// the wall.
void Auswerten(const Kind& k, const std::function<void(const std::string&)>& lesen) {
  if (!k.im_prozess && k.pid < 0) return;
  if (k.zeit_um) {
    ADD_FAILURE() << k.name << ": no report within " << Wall_Seconds()
                  << " s (the wall hangs; its process was ended)";
    return;
  }
  if (!k.im_prozess && WIFSIGNALED(k.status)) {
    ADD_FAILURE() << k.name << ": the calculation crashed (signal " << WTERMSIG(k.status) << ", "
                  << strsignal(WTERMSIG(k.status)) << ")";
    return;
  }
  std::size_t at = 0;
  std::string zustand, datei, zeile, text;
  std::vector<std::array<std::string, 3>> fehler;
  bool fertig = Take_Field(k.gelesen, &at, &zustand);
  while (fertig && Take_Field(k.gelesen, &at, &datei)) {
    if (datei == "ende" && at == k.gelesen.size()) break;
    if (!Take_Field(k.gelesen, &at, &zeile) || !Take_Field(k.gelesen, &at, &text)) {
      fertig = false;
      break;
    }
    fehler.push_back({datei, zeile, text});
  }
  fertig = fertig && datei == "ende" && at == k.gelesen.size();
  if (!fertig || (!k.im_prozess && (!WIFEXITED(k.status) || WEXITSTATUS(k.status) != 0))) {
    ADD_FAILURE() << k.name << ": the calculation ended the process (exit status "
                  << (WIFEXITED(k.status) ? WEXITSTATUS(k.status) : -1) << ") before its report was checked";
    return;
  }
  for (const auto& f : fehler)
    ADD_FAILURE_AT(f[0].empty() ? __FILE__ : f[0].c_str(), std::atoi(f[1].c_str())) << f[2];
  lesen(zustand);
}

}  // namespace wall_matrix
