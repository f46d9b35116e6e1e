// A disk that fills up, for one stretch of a test: while the guard lives, no regular file of the
// process may grow beyond `limit` bytes (the soft RLIMIT_FSIZE), and SIGXFSZ is ignored, so a
// write past the limit fails with EFBIG as a write to a full disk fails with ENOSPC. Files
// already longer keep their length. The limit and the signal's handling are put back after.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace kw_test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old_), 0);
    rlimit now = old_;
    now.rlim_cur = limit;
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &now), 0);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_signal_)(int) = SIG_DFL;
};

}  // namespace kw_test
