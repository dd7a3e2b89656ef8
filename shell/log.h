// The program's one diagnostic channel: printf-style lines appended to the log file.
#pragma once

#include <string>

struct t_Logger {
  std::string gsFileLog = "uni_files/log.txt";
  int logCount = 0;             // messages written this run (LogCount)
  bool saidUnwritable = false;  // the run has said on stderr that its log cannot be written (whole)
  int logHeld = 0;              // non-zero: messages are dropped (LogHold)
  int startDir = -1;            // the folder a relative gsFileLog is taken from (LogStartHere)
};
extern t_Logger Logger;

// Takes the current folder as the one a relative log name is read from for the rest of the run,
// wherever the program stands when it writes. Until then (tools, tests) the name is taken from the
// current folder at each message.
void LogStartHere();

// Appends one message as written, adding no line break: a message starts its own line with a
// leading "\n", and one without it goes on with the line before. Silent after the cap of messages
// per run; an unopenable file loses the message without counting it. Either, or a message that does
// not go in whole (a full disk, a file size limit, a pipe that cannot take it at once or whose
// reader left: the part written stays), is said once per run on stderr, with where the log's name
// leads when it is a link; later messages are tried all the same. Never waits: a pipe without a
// reader is a file that does not open.
void LogInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Holds the log shut (held non-zero) or opens it again; answers the hold it replaced. A load's
// check runs the game's own sweep on a scratch copy of the world, and what the sweep says of that
// copy is no line of the played world's log: messages while the log is held are dropped uncounted.
int LogHold(int held);

// Test hook: the number of messages written in this run, and a reset of that count (and of the
// word on stderr) as at the start of a run.
int LogCount();
void LogResetCount();
