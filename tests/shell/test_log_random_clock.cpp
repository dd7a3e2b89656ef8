// Log cap, the classic random sequence and the manual clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "shell/clock.h"
#include "shell/log.h"
#include "shell/random.h"
#include "test_files.h"

TEST(Log, CapWritesClosingLineAndThenFallsSilent) {
  Logger.gsFileLog = "log_cap.txt";
  std::remove(Logger.gsFileLog.c_str());
  LogResetCount();
  for (int i = 1; i <= 3502; ++i) LogInfo("\nm%d", i);
  std::string text = ReadAll(Logger.gsFileLog);
  EXPECT_NE(text.find("\nm3500\n(3500) so mach msgs and log-sys close ...\n"), std::string::npos);
  EXPECT_EQ(text.find("m3501"), std::string::npos);
  LogResetCount();
}

TEST(Log, MessageWithoutLineBreakContinuesTheLine) {
  Logger.gsFileLog = "log_cont.txt";
  std::remove(Logger.gsFileLog.c_str());
  LogResetCount();
  LogInfo("\nfirst");
  LogInfo(" %s %d", "second", 2);
  EXPECT_EQ(ReadAll(Logger.gsFileLog), "\nfirst second 2");
}

TEST(Log, UnopenableFileLosesTheMessageUncountedAndSaysSoOnce) {
  Logger.gsFileLog = "no_such_dir/log.txt";
  LogResetCount();
  testing::internal::CaptureStderr();
  LogInfo("\nlost");
  LogInfo("\nlost again");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "log: cannot write no_such_dir/log.txt (No such file or directory); this run's log lines "
            "may be lost\n");
  EXPECT_EQ(LogCount(), 0);
}

// A relative name is read from the start folder wherever the program stands, whatever letters that
// folder's path has (here none of Windows-1251), and the terminal names where a link leads. A pipe
// never holds a message up: without a reader the open fails, a full one takes what fits.
TEST(Log, StaysInTheStartFolderAndNeverWaitsOnAPipe) {
  const std::filesystem::path start = TestScratchDir("") / u8"Ελλάδα";
  std::filesystem::create_directories(start / "sub");
  std::filesystem::create_symlink("gone/log.txt", start / "link.txt");
  std::filesystem::create_symlink("/dev/null", start / "null.txt");
  ASSERT_EQ(mkfifo((start / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(chdir(start.c_str()), 0);
  LogStartHere();
  ASSERT_EQ(chdir("sub"), 0);
  const std::string lost = "; this run's log lines may be lost\n",
                    later = "; this run's later log lines may be lost\n";
  const struct {
    const char* name;
    size_t bytes;  // of the message: past 64 KiB it fills a pipe
    bool read;     // a reader holds the pipe open
    std::string said;
    bool whole;  // the file or the reader has the message
  } rows[] = {
      {"log.txt", 4, false, "", true},
      {"null.txt", 4, false, "", false},
      {"link.txt", 4, false,
       "log: cannot write link.txt -> gone/log.txt (No such file or directory)" + lost, false},
      {"pipe", 4, false, "log: cannot write pipe (No such device or address)" + lost, false},
      {"pipe", 4, true, "", true},
      {"pipe", 70000, true, "log: cannot write pipe (Resource temporarily unavailable)" + later, false},
  };
  for (const auto& r : rows) {
    Logger.gsFileLog = r.name;
    LogResetCount();
    const int reader = r.read ? open("../pipe", O_RDONLY | O_NONBLOCK) : -1;
    const std::string message = "\n" + std::string(r.bytes, 'x');
    testing::internal::CaptureStderr();
    LogInfo("%s", message.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), r.said) << r.name;
    std::string got = std::filesystem::is_regular_file(start / r.name) ? ReadAll(start / r.name) : "";
    char buf[4096];
    for (ssize_t n; reader >= 0 && (n = read(reader, buf, sizeof buf)) > 0;) got.append(buf, (size_t)n);
    if (reader >= 0) close(reader);
    EXPECT_EQ(got, r.whole ? message : message.substr(0, got.size())) << r.name;
  }
  EXPECT_FALSE(std::filesystem::exists("log.txt"));
  close(Logger.startDir);
  Logger.startDir = -1;
}

TEST(Random, ReproducesTheClassicRuntimeSequence) {
  RandSeed(1);
  EXPECT_EQ(Rand(), 41);
  EXPECT_EQ(Rand(), 18467);
  EXPECT_EQ(Rand(), 6334);
  RandSeed(1);
  EXPECT_EQ(Rand(), 41);
  for (int i = 0; i < 1000; ++i) {
    int r = Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandMax);
  }
}

TEST(Random, RangeWithMaxBelowMinAnswersMin) {
  EXPECT_EQ(RandRange(5, 2), 5);
  EXPECT_EQ(RandRange(3, 3), 3);
  for (int i = 0; i < 200; ++i) {
    int r = RandRange(-2, 2);
    ASSERT_GE(r, -2);
    ASSERT_LE(r, 2);
  }
}

TEST(Clock, ManualClockIsDrivenByTheTest) {
  Clock_SetManual(true, 500);
  EXPECT_EQ(TimeGetMs(), 500u);
  Clock_Advance(16);
  EXPECT_EQ(TickCount(), 516u);
  SleepMs(4);
  EXPECT_EQ(TimeGetMs(), 520u);
  Clock_SetManual(false);
  uint32_t a = TimeGetMs();
  SleepMs(2);
  EXPECT_GE(TimeGetMs() - a, 2u);
}
