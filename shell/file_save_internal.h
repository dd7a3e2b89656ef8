// The save module's own names, shared by its two files and by nothing else: file_save.cpp (where a
// save writes and what refuses it, the files this run made, what a save keeps, who a file is shared
// with, bytes, copies, writing in place, the streams and the writers) and file_save_commit.cpp (the
// two-step save: its slots, the spare backups and the commit). The rules are file_save.h's.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "shell/file_save.h"

namespace file_save {

// A file that stands already, opened with one of the access modes: neither made nor cut, never
// through a link, and a pipe swapped in is not waited for.
constexpr int kOldFileFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

constexpr signed char kFlagNotReported = -1;

// Which file a name or a descriptor holds, as a look at it tells. The inode number that a removal
// frees is soon given to a new file (another test's, a user's file made under a backup's name), so
// the file's birth time tells the two apart where the look gives one: not every file system keeps
// it (ext2, ext3 with small inodes), and where a kernel filter refuses statx no look carries it.
struct FileLook {
  mode_t type = 0;  // S_IFREG, S_IFLNK ...
  mode_t mode = 0;  // the permission bits (07777)
  dev_t dev = 0;
  ino_t ino = 0;
  nlink_t links = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  bool hasBirth = false;  // the birth time below was given
  long long born = 0;     // seconds and nanoseconds
  unsigned bornNs = 0;
  // The append-only and immutable flags as the look reports them; kFlagNotReported where it does
  // not (statx refused, or answered by the C library from the older calls with an empty attribute
  // mask).
  signed char appendOnly = kFlagNotReported;
  signed char immutable = kFlagNotReported;
};

// A file this run made (or a name it gave a file): its name (absolute, so a later change of the
// current folder does not lose it) and which file it is.
struct FileMade {
  std::string path;  // empty: none
  FileLook id;       // S_IFREG, or S_IFLNK for a link linked as it stands; links not compared
};

// A failed save: logged, kept for the caller's message (FileSave_Failure), errno left as err;
// why, where not the system's reason for err. Answers 0, or the null stream.
int Fail(const std::string& shown, const char* step, int err, const std::string& why = std::string());
FILE* NoStream(const std::string& shown, const char* step, int err, const char* why = nullptr);

// Where a save writes, and what refuses it. Paths are the file system's own (FsPath); names are
// the game's.
bool SaveTarget(const std::string& name, std::string* target);
std::string ShownFile(const std::string& name, const std::string& target,
                      const std::string& shownAs = {});
std::string ShownTarget(const std::string& name, const std::string& target,
                        const std::string& shownAs = {});
bool SaveDestination(const std::string& name, std::string* target, bool withBackup, short ask,
                     const std::string& shownAs = {});
bool CheckAll(const std::string* names, int n, std::string* targets, short ask);
// The caller's rule (none: no rule) on where the names' links end (targets): true when it lets the
// saves go on; else false, failed with its words.
bool RuleHolds(const std::string* names, const std::string* targets, int n, FileSaveRule rule);
std::string Absolute(const std::string& path);

// The files this run made: looked at, known again, moved and removed only while their names still
// hold them.
bool LookAt(const std::string& path, FileLook* l);
bool LookAtFd(int fd, FileLook* l);
bool SameFile(const FileLook& l, const FileMade& m);
bool StillMine(const FileMade& m);
void Remember(FileMade* m, const std::string& path, const FileLook& l);
void RemoveMine(FileMade* m);
int MoveMine(FileMade* m, const std::string& to, bool replace);
int MoveToScratchName(FileMade* m, const std::string& base);

// What a save keeps, and what its failure says. A scratch file whose name no longer holds the file
// the save made has nothing to put in place: kWhyScratchGone.
constexpr char kWhyScratchGone[] = "its scratch file was removed or replaced";
bool HideOlder(const std::string& bak, FileMade* older, const char** why, FileLook* seen = nullptr);
void OlderDone(FileMade* older, const std::string& bak, bool saved);
std::string AfterFailWords(const std::string& file, bool restored, const std::string& copy, bool kept);
std::string NotMadeWhy(const std::string& file, int err, bool scratch);

// Who a file is shared with.
bool PlainFileAt(const std::string& path, struct stat* st);
bool SharedAs(const FileLook& mine, const std::string& minePath, const std::string& path,
              const struct stat& st, bool withMode);
bool GoesInPlace(const std::string& path, const FileMade& scratch);
int ScratchLike(const std::string& base, const std::string& like, FileMade* m);

// Bytes, copies, and writing in place.
bool ReadPlain(const std::string& path, std::string* out);
FILE* StreamOf(int fd, const char* how);
bool KeepCopyAs(const std::string& bak, const std::string& path, const std::string& bytes, bool replace,
                FileMade* m);
int OpenInPlace(const std::string& path, std::string* old);
bool Rewrite(int fd, const void* bytes, size_t size);

}  // namespace file_save
