// Log: each message reopens the file in append mode so the file on disk is complete even when the
// program is killed; a cap keeps a runaway loop from filling the disk.
//
// The log's name is taken from the folder the run started in, held as a handle: the game steps into
// other folders (a screenshot stands in screens1/ while it says why it failed), and the handle
// reaches the start folder whatever letters its path has, where a name of the game (Windows-1251)
// could not hold them.
//
// Nothing here ever waits: the log opens without blocking, so a named pipe with no reader refuses
// the open at once and one whose reader lags takes what fits; the message is then said as one that
// did not go in whole.
#include "shell/log.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/files.h"
#include "shell/text.h"

t_Logger Logger;

namespace {
constexpr int kLogCap = 3500;

int StartFolder() { return Logger.startDir >= 0 ? Logger.startDir : AT_FDCWD; }

// The log's name as the terminal shows it: where the name is a link, also where it leads, as the
// saves' messages name a file.
std::string Shown(const std::string& name) {
  std::string end;
  FsLinkEnd(StartFolder(), name, &end);  // a loop: where the walk gave up
  return end == name ? name : name + " -> " + end;
}

// Said where the player looks, once a run: a line for every lost message would fill the terminal.
void SayUnwritable(int err, const char* lost) {
  if (!Logger.saidUnwritable)
    std::fprintf(stderr, "log: cannot write %s (%s); this run's %s\n",
                 Shown(FsPath(Logger.gsFileLog)).c_str(), std::strerror(err), lost);
  Logger.saidUnwritable = true;
}

// Writes all of text, or what the file takes at once: 0, or the errno of what stopped it (a full
// disk, a file size limit, a pipe that is full or that its reader left). A reader leaving raises
// SIGPIPE, which would end a program that keeps it at its default (the generators; the game ignores
// it from its first line): it is held back for the write and taken off when the write raised it, so
// the mask the programs a program starts inherit is left as it was.
int WriteAll(int fd, const std::string& text) {
  sigset_t pipeSig, old, pending;
  sigemptyset(&pipeSig);
  sigaddset(&pipeSig, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSig, &old);
  const bool pendingBefore = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
  int err = 0;
  for (size_t done = 0; done < text.size() && !err;) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n > 0) done += (size_t)n;
    else if (n == 0) err = EIO;
    else if (errno != EINTR) err = errno;
  }
  if (err == EPIPE && !pendingBefore) {
    const timespec now = {0, 0};
    while (sigtimedwait(&pipeSig, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return err;
}
}  // namespace

void LogStartHere() {
  const int fd = DirHandleHere();
  if (Logger.startDir >= 0) close(Logger.startDir);
  Logger.startDir = fd;  // -1: the name is taken from the current folder, as before a start
}

void LogInfo(const char* fmt, ...) {
  if (Logger.logHeld || Logger.logCount >= kLogCap) return;
  const int fd = FileOpenAppendAt(StartFolder(), Logger.gsFileLog);
  if (fd < 0) {
    SayUnwritable(errno, "log lines may be lost");
    return;
  }
  std::string text;
  va_list ap;
  va_start(ap, fmt);
  bool whole = StrFmtV(&text, fmt, ap);
  va_end(ap);
  int err = whole ? 0 : EINVAL;
  ++Logger.logCount;
  if (Logger.logCount == kLogCap)
    text += StrFmt("\n(%d) so mach msgs and log-sys close ...\n", Logger.logCount);
  // A full disk or a file size limit stops the write part-way. What went in stays: the log is only
  // ever added to, and the next message is tried again, as space may come back.
  if (const int wrote = WriteAll(fd, text); wrote != 0 && whole) {
    whole = false;
    err = wrote;
  }
  if (close(fd) != 0 && whole) {
    whole = false;
    err = errno;
  }
  if (!whole) SayUnwritable(err, "later log lines may be lost");
}

int LogHold(int held) {
  const int was = Logger.logHeld;
  Logger.logHeld = held;
  return was;
}

int LogCount() { return Logger.logCount; }
void LogResetCount() {
  Logger.logCount = 0;
  Logger.saidUnwritable = false;
}
