// Saves over POSIX (the rules are in file_save.h): a backup is made before any old file is given
// up, a step that fails puts back what the save had changed, and only the files this run made are
// written over, moved or removed. The two-step save is in file_save_commit.cpp; what it uses from
// here, file_save_internal.h declares.
#include "shell/file_save.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "shell/file_save_internal.h"
#include "shell/files.h"
#include "shell/log.h"

namespace file_save {

// ------------------------------------------------------------------------------------------------
// The saves' state
// How a save opens the files it makes and those that stand already, and the one record of what
// the saves keep between calls.

constexpr unsigned kNewFileMode = 0666;  // less the umask, as fopen makes files
// A file made to stand for one that exists (its scratch file, a copy of it) is its owner's alone
// until it has taken that file's mode: whoever opened it meanwhile would keep reading what the save
// writes into it.
constexpr unsigned kPrivateFileMode = 0600;
constexpr int kNewFileFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// A stream FileOpenBak handed out, until FileCloseBak closes it: the file it writes and, where the
// old content is kept as the backup, how it is put back should the write fail.
struct BakStream {
  FILE* f = nullptr;
  // The file the stream writes, known as every file the saves make is: a name put back or written
  // back to must still hold it.
  FileMade self;
  std::string path;      // the file written, as the file system names it
  std::string shown;     // ... as a message names the save (the name, and where its links led)
  std::string file;      // ... and the file itself, as a message names it and its backup
  bool made = false;     // the open made the file
  bool inPlace = false;  // the old file itself is written: synced before it is closed
  bool restore = false;  // old is the old content, kept as path + "_bak", written back
  std::string old;
  // The old file itself, moved aside as path + "_bak", moved back: a rename needs no space, where
  // writing the content again meets the limit or the full disk that stopped the write.
  FileMade aside;
  FileMade copy;  // ... or the backup that a file written in place keeps, a copy
  // kFileBakCopy: the copy replaced the older backup at open, and stays as the backup whatever
  // becomes of the write.
  bool copyStays = false;
  // The backup that stood before, hidden under a drop name while the write runs: it goes back
  // should the write fail, and is given up only once the write has succeeded.
  FileMade older;
};

// The saves' state: the streams open, the names superseded backups wait under, and what the last
// failure left to say. The two-step save keeps its own (file_save_commit.cpp).
struct FileSaveState {
  // Streams not closed by FileCloseBak are forgotten past this many, the oldest first.
  static constexpr size_t kStreams = 8;
  std::vector<BakStream> streams;
  FileSaveFail fail;
  unsigned long dropCount = 0;  // the names DropName has handed out
};
static FileSaveState gSave;

// A failed save: logged, kept for the caller's message, errno left as err. Answers 0.
int Fail(const std::string& shown, const char* step, int err, const std::string& why) {
  gSave.fail = {shown, why.empty() ? std::strerror(err) : why};
  LogInfo("\nfile: cannot %s %s (%s)", step, shown.c_str(), gSave.fail.why.c_str());
  errno = err;
  return 0;
}

FILE* NoStream(const std::string& shown, const char* step, int err, const char* why) {
  Fail(shown, step, err, why ? why : "");
  return nullptr;
}

// ------------------------------------------------------------------------------------------------
// Where a save writes, and what refuses it
// The name's links are followed to the file the save writes; what stands there must be a plain
// file (or nothing yet) that this process may write, and saves that go together must write two
// files. A refusal comes before anything is made.

// The reasons of a refusal, as the open gives them.
static const char* const kWhyFolder = "is a folder";
static const char* const kWhyNotPlain = "not a plain file";
static const char* const kWhyOneFile = "two names of one file";
// A folder marked append-only takes new names but gives none up: a save that renames there (a
// scratch file taking a new file's name too) would be refused only once its scratch file was made,
// which could then not be removed either.
static const char* const kWhyFolderAppendOnly =
    "its folder is append-only: nothing in it may be renamed";

// Paths below are the file system's own (converted from the game's names by FsPath).

// The file a save of the game's name writes, as the file system names it: the name itself, or the
// file its links lead to (a relative target read from its link's folder), so a save changes what
// the user's link points at and leaves the link alone. A target that does not exist yet is the
// file the save makes. 0 with errno ELOOP past kFileLinkMax links; whatever else stops the walk is
// left for the save's own steps to meet and report.
bool SaveTarget(const std::string& name, std::string* target) {
  std::string end;
  if (!FsLinkEnd(AT_FDCWD, FsPath(name), &end)) return false;
  *target = end;
  return true;
}

// The file a save of name writes, as a message names it: name itself (or shownAs, where its caller
// shows name otherwise: a file written from another folder), or where its links led, even into a
// folder whose name the game's letters cannot hold: the folder at fault is the one named.
std::string ShownFile(const std::string& name, const std::string& target, const std::string& shownAs) {
  if (!target.empty() && target != FsPath(name)) return GamePath(target);
  return shownAs.empty() ? name : shownAs;
}

// How a message names the file a save of name writes: as the game named it (or shownAs), and where
// its links led when they led elsewhere.
std::string ShownTarget(const std::string& name, const std::string& target, const std::string& shownAs) {
  const std::string& shown = shownAs.empty() ? name : shownAs;
  const std::string file = ShownFile(name, target, shownAs);
  return file == shown ? shown : shown + " -> " + file;
}

// Why what stat or lstat saw (a file of type, st_mode's S_IFMT bits) is nothing a save may write
// over: null for a plain file (or a link, which lstat shows where it is given up as a file is).
static const char* NotPlainWhyOf(mode_t type) {
  if (S_ISREG(type) || S_ISLNK(type)) return nullptr;
  return S_ISDIR(type) ? kWhyFolder : kWhyNotPlain;
}

static int ErrnoOf(const char* why) { return why == kWhyFolder ? EISDIR : EINVAL; }

// Which of the flags that keep a name from being moved or removed the name path itself has (a link
// not followed; a folder's path ending in "/." is read through its links): FS_APPEND_FL (a file may
// only grow, a folder only take new names) and FS_IMMUTABLE_FL. Where a look does not report them,
// they are read as chattr reads them, through a descriptor opened for reading, which no watcher
// takes for a change. 0 where neither tells. l: the look at path.
static int KeepFlagsOf(const std::string& path, const FileLook& l) {
  if (l.appendOnly != kFlagNotReported && l.immutable != kFlagNotReported)
    return (l.appendOnly ? FS_APPEND_FL : 0) | (l.immutable ? FS_IMMUTABLE_FL : 0);
  const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | kOldFileFlags);
  int flags = 0;
  const bool got = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (fd >= 0) close(fd);
  return got ? flags & (FS_APPEND_FL | FS_IMMUTABLE_FL) : 0;
}

// ... looked at first: 0 where nothing stands there.
static int KeepFlagsOf(const std::string& path) {
  FileLook l;
  return LookAt(path, &l) ? KeepFlagsOf(path, l) : 0;
}

// The plain file at path (when one stands there) may be written by this process, as the system
// answers for its effective ids: its mode (EACCES) and its immutable flag (EPERM); and, unless the
// save only adds to it (ask), its append-only flag (EPERM), which lets a file grow but neither be
// cut nor be moved aside, and which the system would otherwise answer only once a scratch file had
// been made. A file so refused is not replaced by a rename either, as the desktop's editors refuse
// it; a process that may write it writes it. Asked without an open: an open for writing, even one
// that writes nothing, ends in a close-after-write that every watcher of the file (an editor, a
// sync client) takes for a change. False (errno EACCES or EPERM) only for such a refusal: a
// read-only mount and other failures are left for the save's own steps to meet.
//
// The C library asks AT_EACCESS through the newer faccessat2 system call, which a kernel filter
// written before that call (as container runtimes' default profiles were) answers EPERM for every
// file: every save would be refused. Such an EPERM is asked again through access(), the older call.
// It answers for the real ids, the effective ones unless the program runs set-id: there its answer
// would be another user's, and the save goes on to meet what its own steps meet instead.
static bool MayWrite(const std::string& path, short ask) {
  int r = faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
  if (r != 0 && errno == EPERM)
    r = getuid() != geteuid() || getgid() != getegid() ? 0 : access(path.c_str(), W_OK);
  if (r != 0) return errno != EACCES && errno != EPERM;
  if (ask == kFileSaveAskAppend || !(KeepFlagsOf(path) & FS_APPEND_FL)) return true;
  errno = EPERM;
  return false;
}

// A path as this run remembers the files it made (FileMade): absolute, so a later change of the
// current folder does not lose it. As given where the current folder has a path longer than the
// system hands out, which then stays where it is.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// The i-th scratch name beside base: base + "_tmp", then + "_tmp1" ...
static std::string ScratchName(const std::string& base, int i) {
  return base + "_tmp" + (i ? std::to_string(i) : "");
}

// The folder that path stands in, as the file system names it: "." for a bare name, "/" for a name
// at the root.
static std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
}

// Where path's own name starts (after its folder's).
static size_t LeafAt(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// The process id with the most digits, which names are measured with: a name measured with this
// run's own would fit only as long as the ids stay short.
constexpr long kWidestPid = INT_MAX;

// Where a superseded backup waits while a commit or a stream's write runs: hidden beside it, named
// with a process id and a count, so it never meets a file of the game's or of another game's. A
// run that dies meanwhile leaves it there, the older backup kept. Where the whole would pass the
// folder's limit for a name (nameMax; none where it is below 0), the backup's name in it is cut
// short, at the start of a character: the id and the count alone keep it apart from every other.
static std::string DropNameOf(const std::string& bak, long pid, unsigned long count, long nameMax) {
  const size_t at = LeafAt(bak);
  const std::string tail = "~" + std::to_string(pid) + "~" + std::to_string(count);
  std::string leaf = bak.substr(at);
  const size_t room =
      nameMax < 0 ? leaf.size() : (size_t)nameMax - std::min((size_t)nameMax, 1 + tail.size());
  if (leaf.size() > room) {
    size_t keep = room;  // stepped back over a UTF-8 character's later bytes
    while (keep > 0 && ((unsigned char)leaf[keep] & 0xC0) == 0x80) keep--;
    leaf.resize(keep);
  }
  return bak.substr(0, at) + "." + leaf + tail;
}

// The folder's limit for one name in it (NAME_MAX where the system says nothing else); -1 where
// the folder cannot be asked (missing: the save meets it at its first file).
static long NameMaxOf(const std::string& path) { return pathconf(FolderOf(path).c_str(), _PC_NAME_MAX); }

// Every name a save of the file at path may spell fits the system's limits, so a save is refused
// before anything is made or saves every time: the longest of its fixed names (the file's scratch
// names, "_tmp99"; with a backup, those of the backup made as a copy, "_bak_tmp99") within its
// folder's limit for one name (the name the older backup waits under is cut short to fit), and
// that and the waiting name, measured with the widest process id and count, within the limit for a
// path as this run remembers it (from the current folder): where the current folder's path leaves
// no room (a start folder some 4,000 bytes deep), a scratch file made by its short relative name
// could later be neither told apart, moved nor removed. False (errno ENAMETOOLONG) when one does
// not fit.
static bool NamesFit(const std::string& path, bool withBackup) {
  const std::string longest = ScratchName(withBackup ? path + "_bak" : path, kFileScratchTries - 1);
  const long nameMax = NameMaxOf(path);
  const std::string drop = withBackup ? DropNameOf(path + "_bak", kWidestPid, ULONG_MAX, nameMax) : "";
  const bool leafFits = nameMax < 0 || longest.size() - LeafAt(longest) <= (size_t)nameMax;
  if (leafFits && Absolute(drop.size() > longest.size() ? drop : longest).size() < PATH_MAX) return true;
  errno = ENAMETOOLONG;
  return false;
}

// The file a save of name writes (target; links followed), or 0 (logged) when the links cannot be
// followed or lead to a path whose scratch names the system cannot take, to something that is not
// a plain file or to a file this process may not write as ask says, when the save would rename in
// an append-only folder, or, for a save that keeps a backup, when what is not a plain file holds
// the backup's name or the backup that a file standing there would move aside is append-only or
// immutable. Its flags are asked, not its mode: a rename needs only the folder's leave, so a
// read-only backup is moved aside as any. Where FileSave_CheckAll has just asked (kFileSaveAsked),
// the names, the file, its folder and its backup are not asked again. Messages name the file as
// ShownTarget does; the words are made only for a refusal.
bool SaveDestination(const std::string& name, std::string* target, bool withBackup, short ask,
                     const std::string& shownAs) {
  if (!SaveTarget(name, target))
    return Fail(shownAs.empty() ? name : shownAs, "follow the links of", errno);
  const auto shown = [&] { return ShownTarget(name, *target, shownAs); };
  const bool asked = ask == kFileSaveAsked;
  if (!asked && !NamesFit(*target, withBackup)) return Fail(shown(), "save", errno);
  // One look at the end of the links tells what stands there and whether anything does.
  struct stat st;
  const bool stands = stat(target->c_str(), &st) == 0;
  if (const char* why = stands ? NotPlainWhyOf(st.st_mode) : nullptr)
    return Fail(shown(), "write", ErrnoOf(why), why);
  if (!asked && !MayWrite(*target, ask)) return Fail(shown(), "write", errno);
  const bool renames = ask == kFileSaveAskWrite || (ask == kFileSaveAskReplaceOrMake && stands);
  if (renames && (KeepFlagsOf(FolderOf(*target) + "/.") & FS_APPEND_FL))
    return Fail(shown(), "write", EPERM, kWhyFolderAppendOnly);
  // The backup's name itself (a link not followed), what stands there and its flags in one look.
  const std::string bak = *target + "_bak";
  FileLook l;
  if (!withBackup || !LookAt(bak, &l)) return true;
  const auto failBak = [&](int err, const char* why) {
    return Fail(ShownFile(name, *target, shownAs) + "_bak", "keep a backup as", err, why);
  };
  if (const char* why = NotPlainWhyOf(l.type)) return failBak(ErrnoOf(why), why);
  // Only the file that stands is moved aside: a new file's save leaves the backup's name alone.
  return asked || !stands || !KeepFlagsOf(bak, l) || failBak(EPERM, "");
}

// Which file a save's target is: the file itself where one stands, else the name in its folder,
// so two spellings of one path (Maps/x and Maps/../Maps/x) are one file too.
struct FileKey {
  dev_t dev = 0;
  ino_t ino = 0;
  std::string leaf;  // the name in the folder (dev, ino) of a file not made yet
  std::string path;  // where even the folder is missing: the path as it is spelled
  bool operator==(const FileKey&) const = default;
};

// The name path in its folder, whatever stands under it.
static FileKey NameKeyOf(const std::string& path) {
  FileKey k;
  struct stat st;
  if (stat(FolderOf(path).c_str(), &st) != 0) {
    k.path = path;
    return k;
  }
  k.dev = st.st_dev;
  k.ino = st.st_ino;
  k.leaf = path.substr(LeafAt(path));
  return k;
}

static FileKey KeyOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return NameKeyOf(path);
  FileKey k;
  k.dev = st.st_dev;
  k.ino = st.st_ino;
  return k;
}

// The saves of names (n of them, together) may go ahead: each passes SaveDestination (its links,
// a plain file or none, one it may write when asked, its backup's name) and no two lead to one file,
// which the second part would write over the first, nor one to the name of another's backup, which that
// part's commit would move away. A backup is known by its name, not by its file: a part that is a
// second hard link of another's backup is a file of its own and saves. Their targets in targets;
// 0 (logged) when not, with nothing made.
bool CheckAll(const std::string* names, int n, std::string* targets, short ask) {
  FileKey keys[kFileSaveCommitMax], nameKeys[kFileSaveCommitMax], bakKeys[kFileSaveCommitMax];
  for (int i = 0; i < n; i++) {
    if (!SaveDestination(names[i], &targets[i], true, ask)) return false;
    keys[i] = KeyOf(targets[i]);
    nameKeys[i] = NameKeyOf(targets[i]);
    bakKeys[i] = NameKeyOf(targets[i] + "_bak");
    for (int j = 0; j < i; j++) {
      const bool firstsBackup = nameKeys[i] == bakKeys[j];
      const bool secondsBackup = !firstsBackup && nameKeys[j] == bakKeys[i];
      if (!firstsBackup && !secondsBackup && keys[j] != keys[i]) continue;
      const auto shown = [&](int k, bool backup) {
        return backup ? ShownFile(names[k], targets[k]) + "_bak" : ShownTarget(names[k], targets[k]);
      };
      return Fail(shown(j, firstsBackup) + " and " + shown(i, secondsBackup), "save", EINVAL,
                  kWhyOneFile);
    }
  }
  return true;
}

// The other names of the file at path (FileSaveEnd::others).
static int OtherNamesOf(const std::string& path) {
  FileLook l, bak;
  if (!LookAt(path, &l) || l.links < 2) return 0;
  const bool bakIsIt = LookAt(path + "_bak", &bak) && bak.dev == l.dev && bak.ino == l.ino;
  return (int)l.links - 1 - bakIsIt;
}

// The caller's rule on where the names lead (targets), held by FileSave_CheckAll before anything is
// made and by the commit on the ends it has just found.
bool RuleHolds(const std::string* names, const std::string* targets, int n, FileSaveRule rule) {
  if (!rule) return true;
  FileSaveEnd ends[kFileSaveCommitMax];
  for (int i = 0; i < n; i++) ends[i] = {names[i], targets[i], OtherNamesOf(targets[i])};
  FileSaveFail refused;
  return rule(ends, n, &refused) || Fail(refused.name, "save", EINVAL, refused.why);
}

// ------------------------------------------------------------------------------------------------
// The files this run made
// Every scratch file, backup and spare a save makes is remembered by its name and its identity
// (device, inode and birth time), and is written over, moved or removed only while that name still
// holds it.

// statx failed for the call itself, not for the name it was asked of: a kernel filter written
// before the call answers EPERM (which statx itself never gives), another EACCES; the older stat
// calls are asked instead. A missing name is missing whichever call asks. (Where a filter answers
// ENOSYS, the C library answers statx itself from the older calls: no birth time, no attributes.)
static bool StatxRefused(int err) { return err != ENOENT && err != ENOTDIR; }

// A look at the name path itself (a link not followed) or, where path is empty, at the file open
// on fd: false (errno) when it could not be taken. statx gives the birth time and the append-only
// and immutable flags where the file system and the kernel report them; where statx is refused, the
// older stat calls look again without them, and their answer stands.
static bool Look(const std::string& path, int fd, FileLook* l) {
  struct statx sx;
  const int r = path.empty() ? statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx)
                             : statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW,
                                     STATX_BASIC_STATS | STATX_BTIME, &sx);
  if (r == 0) {
    const bool born = sx.stx_mask & STATX_BTIME;
    const bool appendKnown = sx.stx_attributes_mask & STATX_ATTR_APPEND;
    const bool immutableKnown = sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE;
    *l = {(mode_t)(sx.stx_mode & S_IFMT),
          (mode_t)(sx.stx_mode & 07777),
          makedev(sx.stx_dev_major, sx.stx_dev_minor),
          (ino_t)sx.stx_ino,
          (nlink_t)sx.stx_nlink,
          sx.stx_uid,
          sx.stx_gid,
          born,
          born ? (long long)sx.stx_btime.tv_sec : 0,
          born ? sx.stx_btime.tv_nsec : 0,
          appendKnown ? (signed char)((sx.stx_attributes & STATX_ATTR_APPEND) != 0) : kFlagNotReported,
          immutableKnown ? (signed char)((sx.stx_attributes & STATX_ATTR_IMMUTABLE) != 0)
                         : kFlagNotReported};
    return true;
  }
  if (!StatxRefused(errno)) return false;
  struct stat st;
  if ((path.empty() ? fstat(fd, &st) : fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW)) != 0)
    return false;
  *l = {st.st_mode & S_IFMT, st.st_mode & 07777, st.st_dev, st.st_ino,
        st.st_nlink,         st.st_uid,          st.st_gid};
  return true;
}

bool LookAt(const std::string& path, FileLook* l) { return Look(path, -1, l); }
bool LookAtFd(int fd, FileLook* l) { return Look(std::string(), fd, l); }

// The look l is of the file made: the same device, inode and birth time. A look that gives a birth
// time and one that gives none are not taken for one file: the birth time is what tells a freed
// inode's next file from the one this run made.
bool SameFile(const FileLook& l, const FileMade& m) {
  const bool bornAlike =
      l.hasBirth == m.id.hasBirth && (!l.hasBirth || (l.born == m.id.born && l.bornNs == m.id.bornNs));
  return l.type == m.id.type && l.dev == m.id.dev && l.ino == m.id.ino && bornAlike;
}

// The name still holds the file made: nothing has replaced it since.
bool StillMine(const FileMade& m) {
  FileLook l;
  return !m.path.empty() && LookAt(m.path, &l) && SameFile(l, m);
}

void Remember(FileMade* m, const std::string& path, const FileLook& l) {
  m->path = Absolute(path);
  m->id = l;
}

// Removes the file made, only while its name still holds it; forgets it either way. Between the
// look and the unlink the name is the program's own scratch name, which nothing else should use.
// A removal the system refuses (a folder made append-only meanwhile) is logged, so the file left
// behind can be found; errno stays as it was, for the caller's message.
void RemoveMine(FileMade* m) {
  const int err = errno;
  if (StillMine(*m) && unlink(m->path.c_str()) != 0)
    LogInfo("\nfile: %s is left behind (%s)", m->path.c_str(), std::strerror(errno));
  *m = FileMade{};
  errno = err;
}

// rename that never replaces: 0, or -1 with errno (EEXIST when the name is taken).
static int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a second name is made only where none is, then the first goes;
  // without hard links either, the name is looked at just before the move.
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return -1;
  if (FsPathTaken(to)) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

// Moves the file made to `to`: over whatever stands there when replace, else only to a free name;
// only while the file is still under its name. 1 when moved.
int MoveMine(FileMade* m, const std::string& to, bool replace) {
  if (!StillMine(*m)) {
    errno = ENOENT;
    return 0;
  }
  int r = replace ? std::rename(m->path.c_str(), to.c_str()) : RenameNoReplace(m->path, to);
  if (r != 0) return 0;
  m->path = Absolute(to);
  return 1;
}

// The file just opened on fd under path remembered in m, by a look at the descriptor: true. Where
// even that look fails, the descriptor is closed and a file the open made (made) goes again: made
// exclusively a moment ago, the name is still the save's. False (errno) then.
static bool RememberOpened(int fd, const std::string& path, bool made, FileMade* m) {
  FileLook l;
  if (LookAtFd(fd, &l)) {
    Remember(m, path, l);
    return true;
  }
  const int err = errno;
  close(fd);
  if (made) unlink(path.c_str());
  errno = err;
  return false;
}

// Makes a new scratch file beside base with mode (less the umask), exclusively and never through a
// link: the open descriptor, or -1 (errno kept; EEXIST when every scratch name was taken).
static int ScratchCreate(const std::string& base, unsigned mode, FileMade* m) {
  for (int i = 0; i < kFileScratchTries; i++) {
    const std::string p = ScratchName(base, i);
    const int fd = Files.OpenFd(p.c_str(), kNewFileFlags, mode);
    if (fd >= 0) return RememberOpened(fd, p, true, m) ? fd : -1;
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// Moves a scratch file of ours to a free scratch name beside base, for a later write over it.
int MoveToScratchName(FileMade* m, const std::string& base) {
  for (int i = 0; i < kFileScratchTries; i++) {
    if (MoveMine(m, ScratchName(base, i), false)) return 1;
    if (errno != EEXIST) return 0;
  }
  return 0;
}

// ------------------------------------------------------------------------------------------------
// What a save keeps, and what its failure says
// The rules of file_save.h's "Backups", for the streams and the commit alike: the backup that stood
// before a save waits hidden while the save runs, and is given up once it has succeeded or comes
// back should it fail. What became of a file whose write failed, and why a file was not made, are
// each said in one set of words.

// The next name for a superseded backup to wait under (DropNameOf).
static std::string DropName(const std::string& bak) {
  return DropNameOf(bak, getpid(), ++gSave.dropCount, NameMaxOf(bak));
}

// The backup that stands at bak (a file or a link) hidden under a drop name (older) before the old
// file or its copy takes bak: true when none stood there or it is hidden, and then what stood there
// in seen, where given. Anything else there is no backup of ours and is left alone: false, with
// errno and *why saying what it is; so is a name that cannot be looked at (false, errno).
bool HideOlder(const std::string& bak, FileMade* older, const char** why, FileLook* seen) {
  FileLook l;
  if (!LookAt(bak, &l)) return errno == ENOENT || errno == ENOTDIR;
  if ((*why = NotPlainWhyOf(l.type))) {
    errno = ErrnoOf(*why);
    return false;
  }
  const std::string drop = DropName(bak);
  if (RenameNoReplace(bak, drop) != 0) return false;
  Remember(older, drop, l);
  if (seen) *seen = l;
  return true;
}

// The hidden older backup once the save has ended: given up when it saved; else back under bak, by
// a rename that replaces nothing. Where bak holds a file again (the copy that keeps a part-written
// file's old content, or one put there meanwhile), it waits under its drop name and the log says
// where. errno is kept for the failure's message.
void OlderDone(FileMade* older, const std::string& bak, bool saved) {
  const int err = errno;
  if (saved) RemoveMine(older);
  else if (StillMine(*older) && RenameNoReplace(older->path, bak) != 0)
    LogInfo("\nfile: the older backup of %s waits as %s", bak.c_str(), older->path.c_str());
  *older = FileMade{};
  errno = err;
}

// What became of a file whose write failed, for the failure's words: its old content written back,
// or the file part-written and where the copy of its old content is (copy); a copy whose name no
// longer holds the file the save left there (kept false) is not named as the old content. file
// names the file; empty where the message names it already.
std::string AfterFailWords(const std::string& file, bool restored, const std::string& copy, bool kept) {
  if (restored) return (file.empty() ? "" : file + " ") + "written back as it was";
  const std::string shown = GamePath(copy);
  return (file.empty() ? "the file" : file) + " is part-written: its old content is " +
         (kept ? "in " + shown : "lost (" + shown + " was replaced meanwhile)");
}

// The reason of a failed write of one file (err), and what became of it.
static std::string FailedWriteWhy(int err, bool restored, const std::string& copy, bool kept) {
  return std::string(std::strerror(err)) + ", " + AfterFailWords("", restored, copy, kept);
}

// Why a new file was not made beside the file a message names as file: a save's scratch file
// (scratch), or the file itself. Where the folder refuses new files (its mode, a read-only or full
// file system, a folder gone), the folder is named, so it is not taken for a refusal of the file,
// which the user may write; every scratch name taken is said as such; any other reason is the
// system's alone.
std::string NotMadeWhy(const std::string& file, int err, bool scratch) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
    case ENOENT:
    case ENOTDIR: {
      const std::string folder = FolderOf(file);
      return "no new file can be made in " +
             (folder == "." ? std::string("the game's folder") : folder) + ": " + std::strerror(err);
    }
    case EEXIST:
      if (scratch) return "every scratch name beside " + file + " is taken";
      break;
    default: break;
  }
  return std::strerror(err);
}

// ------------------------------------------------------------------------------------------------
// Who a file is shared with
// A file the saves make to stand for one that exists (its scratch file, a copy, a reused spare) is
// shared as that file is: its mode, owner, group and access list. Where it cannot be, the new
// content goes into the file itself (GoesInPlace), so a save never changes who may use a file.

// CAP_FOWNER is in this process's effective set: it may rename and remove any user's file in a
// sticky folder (root, unless whoever started it kept that capability back).
static bool HasFowner() {
  __user_cap_header_struct head = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  return syscall(SYS_capget, &head, data) == 0 &&
         (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER));
}

// The folder of path keeps its files for their owners (its sticky bit), and neither owner nor the
// folder's owner is this process, nor has it CAP_FOWNER: a file of owner's there is not this
// process's to rename or remove, a scratch file given to owner included.
static bool StickyKeepsFor(const std::string& path, uid_t owner) {
  struct stat folder;
  return stat(FolderOf(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
         owner != geteuid() && folder.st_uid != geteuid() && !HasFowner();
}

// A file's access list (POSIX ACL), the extended attribute the kernel keeps it in. Only this one
// is passed on: the security.* attributes (a label, file capabilities) are the system's to give, and
// writing in place wherever they could not be kept would send every save on such a system in place.
static const char* const kAccessAcl = "system.posix_acl_access";

// The access list of the file at path (its links followed, or with lstat's view the name itself) in
// acl, as the kernel gives it: empty where the file has none or its file system keeps no extended
// attributes. False (errno) when it could not be read.
static bool AccessAclOf(const std::string& path, bool followLinks, std::string* acl) {
  const auto get = followLinks ? getxattr : lgetxattr;
  for (int tries = 0; tries < 3; tries++) {  // it may grow between the two calls
    ssize_t n = get(path.c_str(), kAccessAcl, nullptr, 0);
    if (n > 0) {
      acl->resize((size_t)n);
      n = get(path.c_str(), kAccessAcl, acl->data(), acl->size());
    }
    if (n >= 0) {
      acl->resize((size_t)n);
      return true;
    }
    if (errno == ENODATA || errno == ENOTSUP) {
      acl->clear();
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

// The plain file at path as stat sees it, its links followed: false where none stands there.
bool PlainFileAt(const std::string& path, struct stat* st) {
  return stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

// The new file on fd takes the mode and access list of the file it is to replace at path (st, as
// PlainFileAt saw it), and its owner and group where the process may give them: a private file
// stays private, a script stays runnable, a file shared with one more user stays so. The owner is
// not given in a folder whose sticky bit keeps that owner's files from this process: the file given
// away could be neither moved over the old one nor removed, nor its mode set after. What could not
// be passed on, GoesInPlace sees.
static void TakeModeOf(int fd, const std::string& path, const struct stat& st) {
  struct stat mine;
  const bool otherOwner =
      fstat(fd, &mine) == 0 && (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid);
  if (otherOwner &&
      (StickyKeepsFor(path, st.st_uid) || (fchown(fd, st.st_uid, st.st_gid) != 0 && errno == EPERM))) {
    // The owner is not ours to give: the group alone, when the saver is one of it.
    [[maybe_unused]] const int group = fchown(fd, (uid_t)-1, st.st_gid);
  }
  // A list the old file lacks, the folder's default one or a reused spare's, is taken away.
  std::string acl;
  if (AccessAclOf(path, true, &acl)) {
    [[maybe_unused]] const int kept = acl.empty() ? fremovexattr(fd, kAccessAcl)
                                                  : fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0);
  }
  // After the owner: a change of owner clears the set-id bits. After the list, which sets the
  // group bits from its mask: the mode sets the mask from them, the same as the old file's.
  if (fchmod(fd, st.st_mode & 07777) != 0)
    LogInfo("\nfile: the mode of %s not kept (%s)", path.c_str(), std::strerror(errno));
}

// The file of ours at minePath, as the look mine saw it, is shared as the plain file at path (st,
// as PlainFileAt saw it) is: the same owner, group and access list and, with withMode, the same
// mode. False where an access list does not read.
bool SharedAs(const FileLook& mine, const std::string& minePath, const std::string& path,
              const struct stat& st, bool withMode) {
  std::string acl, mineAcl;
  return mine.uid == st.st_uid && mine.gid == st.st_gid &&
         (!withMode || mine.mode == (st.st_mode & 07777)) && AccessAclOf(path, true, &acl) &&
         AccessAclOf(minePath, false, &mineAcl) && acl == mineAcl;
}

// The one decision of every save between a rename and a write in place: the scratch file made
// for the plain file at path (its mode, owner, group and access list as TakeModeOf left them),
// moved over that file, would take it from its owner (the scratch file could not be given its owner
// and group, or was not, in a folder whose sticky bit would refuse the rename), change who else may
// use it (the access lists differ, or the old one does not read) or split its hard links: the new
// content goes into the file itself instead. A rename, where there is no such file yet or the
// scratch file is no longer ours to look at (the move then fails).
bool GoesInPlace(const std::string& path, const FileMade& scratch) {
  FileLook mine;
  struct stat st;
  if (!LookAt(scratch.path, &mine) || !SameFile(mine, scratch) || !PlainFileAt(path, &st)) return false;
  return st.st_nlink > 1 || !SharedAs(mine, scratch.path, path, st, false);
}

// A new scratch file beside base (ScratchCreate) that takes the mode, owner, group and access list of
// the file at like before anything is written into it, and is made private until then. For a name
// where no file stands yet, one with the mode the umask leaves (and the folder's default list), as
// any new file. The descriptor, or -1 (errno).
int ScratchLike(const std::string& base, const std::string& like, FileMade* m) {
  struct stat st;
  const bool stands = PlainFileAt(like, &st);
  const int fd = ScratchCreate(base, stands ? kPrivateFileMode : kNewFileMode, m);
  if (fd >= 0 && stands) TakeModeOf(fd, like, st);
  return fd;
}

// ------------------------------------------------------------------------------------------------
// Bytes
// Whole contents read and written through descriptors, and a stream on a descriptor.

// bytes written at the start of the file open on fd, whole: false (errno) when a write fails.
static bool WriteFd(int fd, const void* bytes, size_t size) {
  const char* p = static_cast<const char*>(bytes);
  for (size_t done = 0; done < size;) {
    const ssize_t n = pwrite(fd, p + done, size - done, (off_t)done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += (size_t)n;
  }
  return true;
}

// The whole content of the file open on fd, from its start.
static bool ReadFd(int fd, std::string* out) {
  out->clear();
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = pread(fd, buf, sizeof buf, (off_t)out->size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out->append(buf, (size_t)n);
  }
}

// The whole plain file at path; false (errno) when it does not open, is not a plain file (a pipe
// swapped in is not waited for) or a read fails.
bool ReadPlain(const std::string& path, std::string* out) {
  const int fd = open(path.c_str(), O_RDONLY | kOldFileFlags);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) errno = EINVAL;
  ok = ok && ReadFd(fd, out);
  const int err = errno;
  close(fd);
  errno = err;
  return ok;
}

FILE* StreamOf(int fd, const char* how) {
  FILE* f = fd < 0 ? nullptr : Files.StreamFd(fd, how);
  if (!f && fd >= 0) close(fd);
  return f;
}

// ------------------------------------------------------------------------------------------------
// Copies
// The old content of a file kept beside it before the file is written in place or replaced: a
// backup, or a scratch copy that goes once the write has succeeded.

// bytes in a new scratch file beside base, with the mode of the file at like, synced and closed:
// a backup, or the copy that a file written in place keeps of its old content. False (errno;
// nothing left behind) when any step failed.
static bool WriteScratch(const std::string& base, const std::string& like, const std::string& bytes,
                         FileMade* m) {
  const int fd = ScratchLike(base, like, m);  // a copy is no more readable than the file it keeps
  if (fd < 0) return false;
  bool ok = WriteFd(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok) RemoveMine(m);
  return ok;
}

// bytes, the old content of the file at path, kept as its backup bak (m), a copy: over an older
// backup with replace, else only where none stands. False (errno; nothing left behind) on a failure.
bool KeepCopyAs(const std::string& bak, const std::string& path, const std::string& bytes, bool replace,
                FileMade* m) {
  if (WriteScratch(bak, path, bytes, m) && MoveMine(m, bak, replace)) return true;
  RemoveMine(m);
  return false;
}

// ------------------------------------------------------------------------------------------------
// Writing in place
// Where a rename would change who may use the file or split its hard links (GoesInPlace), the new
// content is written into the file itself, its old content kept first (Copies) and put back should
// the write fail.

// The plain file at path opened to be written in place, with its old content: the descriptor, or
// -1 (errno) when it does not open for reading and writing, is no longer a plain file or does not
// read.
int OpenInPlace(const std::string& path, std::string* old) {
  const int fd = Files.OpenFd(path.c_str(), O_RDWR | kOldFileFlags, 0);
  if (fd < 0) return -1;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) errno = EINVAL;
  if (ok && ReadFd(fd, old)) return fd;
  const int err = errno;
  close(fd);
  errno = err;
  return -1;
}

// bytes as the whole content of the file open on fd: written over it from its start, the file cut
// to their length, synced. Written over the old blocks before the cut, a full disk seldom stops it.
bool Rewrite(int fd, const void* bytes, size_t size) {
  return WriteFd(fd, bytes, size) && ftruncate(fd, (off_t)size) == 0 && fsync(fd) == 0;
}

// The content written into the file at path itself, its old content kept in a scratch copy beside
// it until the write has succeeded. 1 when written; 0 (logged) when not.
static int WriteWholeInPlace(const std::string& shown, const std::string& path, const void* bytes,
                             size_t size) {
  std::string old;
  const int fd = OpenInPlace(path, &old);
  if (fd < 0) return Fail(shown, "open", errno);
  FileMade copy;
  if (!WriteScratch(path, path, old, &copy)) {
    const int err = errno;
    close(fd);
    return Fail(shown, "keep a copy of", err);
  }
  const bool ok = Rewrite(fd, bytes, size);
  const int err = errno;
  const bool restored = ok || Rewrite(fd, old.data(), old.size());
  const std::string copyPath = copy.path;
  const bool kept = restored || StillMine(copy);
  if (restored) RemoveMine(&copy);
  close(fd);
  return ok ? 1 : Fail(shown, "write", err, FailedWriteWhy(err, restored, copyPath, kept));
}

// The old file back under the name of a stream whose write failed. Moved aside, it is moved back,
// only while the name still holds the new file and the backup the old one. Else its content is
// written back into the file the stream wrote: on fd, or (fd < 0) on the file opened again, only
// while its name still holds it.
static bool PutBack(const BakStream& k, int fd) {
  if (!k.aside.path.empty())
    return StillMine(k.self) && StillMine(k.aside) &&
           std::rename(k.aside.path.c_str(), k.path.c_str()) == 0;
  const int own = fd < 0 ? Files.OpenFd(k.path.c_str(), O_WRONLY | kOldFileFlags, 0) : -1;
  if (fd < 0) fd = own;
  FileLook l;
  const bool ok =
      fd >= 0 && LookAtFd(fd, &l) && SameFile(l, k.self) && Rewrite(fd, k.old.data(), k.old.size());
  if (own >= 0) close(own);
  return ok;
}

// ------------------------------------------------------------------------------------------------
// The streams FileOpenBak hands out
// One way to open for each file that may stand under the name and each policy: no file yet, a copy
// kept and the file updated in place, a file only appended to, a file replaced by a rename or
// written in place. Each stream remembers how its old file comes back should its write fail.

static const char* OpenMode(short mode) {
  if (mode == kFileBakReadWrite) return "w+b";
  if (mode == kFileBakAppend) return "a+b";
  return "wb";
}

// A stream whose write failed (err) puts back what its save changed: the old file under its name
// (PutBack, on fd where it is given), the copy made as its backup gone again once the old content is
// back (unless it stays, kFileBakCopy), the older backup back. The failure's reason.
static std::string StreamUndo(BakStream* k, int fd, int err) {
  std::string why = std::strerror(err);
  if (k->restore || !k->aside.path.empty()) {
    const bool restored = PutBack(*k, fd);
    // The backup is named as the old content only while it is still the file this save left there.
    const bool kept = StillMine(k->aside.path.empty() ? k->copy : k->aside);
    if (restored && !k->copyStays) RemoveMine(&k->copy);
    why = FailedWriteWhy(err, restored, k->path + "_bak", kept);
  }
  OlderDone(&k->older, k->path + "_bak", false);
  return why;
}

// The stream on fd, kept until FileCloseBak with what k says of the file it writes (its path, how
// messages name it, how its old content is put back). The file is known before the stream is made,
// for a failed stream is undone as a failed write is, and the put-back checks the name still holds
// it: a scratch file moved in by what its making saw (k.self), any other by a look at fd. Null
// (logged) when the stream does not open, or the file cannot be looked at (FileCloseBak would not
// know the stream for its own): the name keeps its old content and its older backup, and a file
// the open made goes again.
static FILE* Handed(int fd, const char* how, BakStream k) {
  if (k.self.path.empty() && !RememberOpened(fd, k.path, k.made, &k.self)) {
    const int err = errno;
    return NoStream(k.shown, "open", err, StreamUndo(&k, -1, err).c_str());
  }
  FILE* f = Files.StreamFd(fd, how);
  if (!f) {
    const int err = errno;
    const std::string why = StreamUndo(&k, fd, err);
    close(fd);
    if (k.made) RemoveMine(&k.self);
    return NoStream(k.shown, "open", err, why.c_str());
  }
  std::vector<BakStream>& v = gSave.streams;
  std::erase_if(v, [f](const BakStream& s) { return s.f == f; });  // closed without FileCloseBak
  if (v.size() >= FileSaveState::kStreams) v.erase(v.begin());
  k.f = f;
  v.push_back(std::move(k));
  return f;
}

// No file stands at path yet: a new one, made exclusively.
static FILE* OpenNew(BakStream k, const char* how) {
  const int fd = Files.OpenFd(k.path.c_str(), kNewFileFlags, kNewFileMode);
  k.made = true;
  if (fd >= 0) return Handed(fd, how, std::move(k));
  const int err = errno;
  return NoStream(k.shown, "make", err, NotMadeWhy(k.file, err, false).c_str());
}

// kFileBakCopy: the old content kept as the backup, a copy over an older one, as the open has
// always kept it, and the file itself opened to be updated ("r+b"), the old content put back
// should the write fail.
static FILE* OpenKeepingCopy(BakStream k, std::string old) {
  if (!KeepCopyAs(k.path + "_bak", k.path, old, true, &k.copy))
    return NoStream(k.file + "_bak", "keep a backup as", errno);
  const int fd = Files.OpenFd(k.path.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return NoStream(k.shown, "open", errno);
  k.copyStays = true;
  k.inPlace = true;
  k.restore = true;
  k.old = std::move(old);
  return Handed(fd, "r+b", std::move(k));
}

// Any number but the backup policies: the file is not written over, only appended to (mode
// kFileBakAppend); else refused (EEXIST).
static FILE* OpenToAppend(const BakStream& k, short mode) {
  errno = EEXIST;
  const int fd =
      mode == kFileBakAppend ? Files.OpenFd(k.path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC, 0) : -1;
  return fd >= 0 ? Handed(fd, OpenMode(mode), k) : NoStream(k.shown, "write over", errno);
}

// kFileBakDelete, kFileBakMove by a rename: the new file m (open on fd) takes the name. Under
// move, the old file is first moved aside as the backup (an older one hidden until the write has
// succeeded), to be moved back should the write fail, where the next start would read a
// part-written file.
static FILE* OpenByRename(BakStream k, int fd, FileMade* m, short policy, const char* how) {
  if (policy == kFileBakDelete && MoveMine(m, k.path, true)) {
    k.self = *m;
    return Handed(fd, how, std::move(k));
  }
  const std::string bak = k.path + "_bak";
  const char* why = nullptr;
  FileLook l;
  if (policy == kFileBakMove && LookAt(k.path, &l) && HideOlder(bak, &k.older, &why) &&
      std::rename(k.path.c_str(), bak.c_str()) == 0) {
    Remember(&k.aside, bak, l);
    if (MoveMine(m, k.path, false)) {
      k.self = *m;
      return Handed(fd, how, std::move(k));
    }
    const int err = errno;
    RenameNoReplace(bak, k.path);  // no new file: the old one stays in place
    OlderDone(&k.older, bak, false);
    close(fd);
    RemoveMine(m);
    return NoStream(k.shown, "move the new file to", err);
  }
  const int err = errno;
  OlderDone(&k.older, bak, false);
  close(fd);
  RemoveMine(m);
  return policy == kFileBakMove ? NoStream(k.file + "_bak", "keep a backup as", err, why)
                                : NoStream(k.shown, "replace", err);
}

// kFileBakDelete, kFileBakMove in place: the file itself opened and cut. Under move its old
// content is kept first as the backup, a copy (an older one hidden until the write has succeeded),
// and put back should the write fail; delete gives it up.
static FILE* OpenInPlaceCut(BakStream k, short policy, const char* how) {
  std::string old;
  const int fd = OpenInPlace(k.path, &old);
  if (fd < 0) return NoStream(k.shown, "open", errno);
  const std::string bak = k.path + "_bak";
  const char* why = nullptr;
  if (policy == kFileBakMove &&
      !(HideOlder(bak, &k.older, &why) && KeepCopyAs(bak, k.path, old, false, &k.copy))) {
    const int err = errno;
    OlderDone(&k.older, bak, false);
    close(fd);
    return NoStream(k.file + "_bak", "keep a backup as", err, why);
  }
  if (ftruncate(fd, 0) != 0) {  // the file as it was: its copy goes
    const int err = errno;
    RemoveMine(&k.copy);
    OlderDone(&k.older, bak, false);
    close(fd);
    return NoStream(k.shown, "write", err);
  }
  k.inPlace = true;
  k.restore = policy == kFileBakMove;
  if (k.restore) k.old = std::move(old);
  return Handed(fd, how, std::move(k));
}

// kFileBakDelete, kFileBakMove: the new file is made beside the old one first, which tells whether
// it can take the old one's place (GoesInPlace).
static FILE* OpenReplacing(BakStream k, short policy, const char* how) {
  FileMade m;
  const int fd = ScratchLike(k.path, k.path, &m);
  if (fd < 0) {
    const int err = errno;
    return NoStream(k.shown, "make a scratch file beside", err, NotMadeWhy(k.file, err, true).c_str());
  }
  if (!GoesInPlace(k.path, m)) return OpenByRename(std::move(k), fd, &m, policy, how);
  close(fd);
  RemoveMine(&m);
  return OpenInPlaceCut(std::move(k), policy, how);
}

}  // namespace file_save

using namespace file_save;

const FileSaveFail& FileSave_Failure() { return gSave.fail; }

// ------------------------------------------------------------------------------------------------
// The writers
// One call each, the file written whole or not at all: a stream under a backup policy
// (FileOpenBak, closed by FileCloseBak), bytes written whole (FileWriteWhole), a buffer
// (ByteBuf_SaveFile).

FILE* FileOpenBak(std::string& name, const std::string& ext, short policy, short mode) {
  if (name.empty()) return nullptr;
  if (!ext.empty()) name += ext;
  std::string path;
  const bool keepsBackup = policy == kFileBakMove || policy == kFileBakCopy;
  // Any other number never replaces or cuts a file that stands: it only appends, or is refused.
  const bool replaces = keepsBackup || policy == kFileBakDelete;
  const short ask = replaces ? kFileSaveAskReplaceOrMake : kFileSaveAskAppend;
  if (!SaveDestination(name, &path, keepsBackup, ask)) return nullptr;
  BakStream k;  // what FileCloseBak is to know of the file the stream writes
  k.path = path;
  k.shown = ShownTarget(name, path);
  k.file = ShownFile(name, path);
  std::string old;
  if (!ReadPlain(path, &old)) return OpenNew(k, OpenMode(mode));  // it exists when it reads
  if (policy == kFileBakCopy) return OpenKeepingCopy(std::move(k), std::move(old));
  if (!replaces) return OpenToAppend(k, mode);
  return OpenReplacing(std::move(k), policy, OpenMode(mode));
}

int FileCloseBak(FILE* f, const std::string& name) {
  if (!f) return 0;
  BakStream k;
  std::vector<BakStream>& v = gSave.streams;
  const auto it = std::find_if(v.begin(), v.end(), [f](const BakStream& s) { return s.f == f; });
  if (it != v.end()) {
    k = std::move(*it);
    v.erase(it);
  }
  FileLook l;
  if (!k.f || !LookAtFd(fileno(f), &l) || !SameFile(l, k.self)) {
    k = BakStream{};  // not a stream of FileOpenBak's: closed, and nothing more
    k.shown = name;
  }
  // A write that failed earlier left its reason in errno, unless the flush meets one of its own.
  bool ok = std::fflush(f) == 0 && !std::ferror(f) && (!k.inPlace || fsync(fileno(f)) == 0);
  int err = errno ? errno : EIO;
  // The put-back waits until the stream is closed: its close may try the failed write again.
  const int keep = !ok && k.restore ? dup(fileno(f)) : -1;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) {
    OlderDone(&k.older, k.path + "_bak", true);
    return 1;
  }
  const std::string why = StreamUndo(&k, keep, err);
  if (keep >= 0) close(keep);
  return Fail(k.shown, "write", err, why);
}

int FileWriteWhole(const std::string& name, const void* bytes, size_t size, const std::string& shownAs) {
  std::string path;
  if (!SaveDestination(name, &path, false, kFileSaveAskWrite, shownAs)) return 0;
  const std::string shown = ShownTarget(name, path, shownAs);
  FileMade m;
  const int fd = ScratchLike(path, path, &m);
  if (fd < 0) {
    const int err = errno;
    return Fail(shown, "make a scratch file beside", err,
                NotMadeWhy(ShownFile(name, path, shownAs), err, true));
  }
  if (GoesInPlace(path, m)) {
    close(fd);
    RemoveMine(&m);
    return WriteWholeInPlace(shown, path, bytes, size);
  }
  bool ok = WriteFd(fd, bytes, size);
  ok = close(fd) == 0 && ok;
  if (!ok) {
    const int err = errno;
    RemoveMine(&m);
    return Fail(shown, "write a scratch file beside", err);
  }
  if (MoveMine(&m, path, true)) return 1;
  const int err = errno;
  const bool gone = !StillMine(m);
  RemoveMine(&m);
  return Fail(shown, "move the scratch file over", err, gone ? kWhyScratchGone : "");
}

int ByteBuf_SaveFile(ByteBuf* b, std::string name, short policy, int n, int fromStart) {
  if (!b->data) return 0;
  FILE* f = FileOpenBak(name, "", policy, kFileBakWrite);
  if (!f) return 0;
  uint32_t start = fromStart ? 0 : b->pos;
  uint32_t count = 0;
  if (start < b->size) {
    count = b->size - start;
    if (n >= 1 && b->pos <= b->size && b->size - b->pos >= static_cast<uint32_t>(n) &&
        static_cast<uint32_t>(n) <= count)
      count = static_cast<uint32_t>(n);
  }
  size_t done = count ? std::fwrite(b->data + start, 1, count, f) : 0;
  return FileCloseBak(f, name) ? static_cast<int>(done) : 0;
}

// ------------------------------------------------------------------------------------------------
// Saves that go together
// Whether several names may be saved at once, asked before any scratch file is made; the two-step
// save that writes them is in file_save_commit.cpp.

std::string FileSave_Shown(const FileSaveEnd& end) { return ShownTarget(end.name, end.path); }

int FileSave_CheckAll(const std::string* names, int n, FileSaveRule rule) {
  std::string targets[kFileSaveCommitMax];
  return names && n >= 1 && n <= kFileSaveCommitMax && CheckAll(names, n, targets, kFileSaveAskWrite) &&
         RuleHolds(names, targets, n, rule);
}

bool FileSave_SameName(const std::string& a, const std::string& b) {
  return NameKeyOf(a) == NameKeyOf(b);
}
