// The two-step save over POSIX (the rules are in file_save.h): scratch files written and read back
// by their caller, then put in place together by the commit, each old file kept as its "_bak";
// and the spare backups that the next save writes over. The rest of the saves, which this file
// uses through file_save_internal.h, is in file_save.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/file_save.h"
#include "shell/file_save_internal.h"
#include "shell/files.h"
#include "shell/log.h"

namespace file_save {

// ------------------------------------------------------------------------------------------------
// The slots
// What this run made for one saved name (the spare, and why it is kept: the commit's banner
// below), kept between saves. Each file is known by its identity, so one that is no longer the file
// we left (a save used it up, something else took the name) is neither written over nor removed.
struct SaveSlot {
  std::string name;  // the saved file's absolute name; empty: a free slot
  // The game's name that began the save under way: its scratch file is dropped by it however the
  // name's links changed since.
  std::string game;
  FileMade scratch;  // the scratch file of the save under way
  FileMade placed;   // the file the last commit put under name (none when it wrote in place)
  FileMade bak;      // name + "_bak" while it holds a file this run made
  FileMade spare;    // a superseded backup of this run, for the next save to write over
};

// The two-step saves' state: a slot for each name saved lately.
struct CommitState {
  static constexpr int kSlots = 16;
  SaveSlot slot[kSlots];
  int cursor = 0;
  ~CommitState();  // removes this run's scratch files and spares
};
static CommitState gCommit;

// The program's end takes this run's scratch files and spares with it.
CommitState::~CommitState() {
  for (SaveSlot& s : slot) {
    RemoveMine(&s.scratch);
    RemoveMine(&s.spare);
  }
}

// The slot of an absolute name; with take, a new one when it has none (when all are in use, the
// next one without a save under way is given up, its spare file removed).
static SaveSlot* SlotOf(const std::string& name, bool take) {
  for (SaveSlot& s : gCommit.slot)
    if (s.name == name) return &s;
  if (!take) return nullptr;
  for (SaveSlot& s : gCommit.slot)
    if (s.name.empty()) {
      s.name = name;
      return &s;
    }
  for (int t = 0; t < CommitState::kSlots; t++) {
    SaveSlot& s = gCommit.slot[gCommit.cursor];
    gCommit.cursor = (gCommit.cursor + 1) % CommitState::kSlots;
    if (!s.scratch.path.empty()) continue;
    RemoveMine(&s.spare);
    s = SaveSlot{};
    s.name = name;
    return &s;
  }
  errno = EBUSY;
  return nullptr;
}

// The slot of the save under way that the game's name began, wherever its links lead now.
static SaveSlot* SlotBegunBy(const std::string& name) {
  for (SaveSlot& s : gCommit.slot)
    if (s.game == name && !s.scratch.path.empty()) return &s;
  return nullptr;
}

// ------------------------------------------------------------------------------------------------
// The commit's steps, and the spare backups
// FileSave_Begin writes into a scratch file, and the commit puts it in place with the old file
// kept as its "_bak": several files together, all of them or none. Why the spare exists: a stage's
// location file is megabytes of land, and freeing a large file's blocks (and writing a fresh file
// into new blocks) waits for the disk, while rewriting blocks a file already holds does not. So a
// backup this run made, once a later save supersedes it, is not deleted: it becomes the spare, the
// next save's scratch file, written over in place, and is removed when the program ends.

// The spare file opened to be written over for the file at path: only when it is still the file we
// left, under no other name (a second name would be a user's link to it, a snapshot made with
// cp -al), and shared as the file is, its mode too (SharedAs): it was the backup, shared as the file
// was then, and whoever opened it so would read what a save now writes into it. Looked at by its name
// before it is opened: an open for writing, even one that writes nothing, reaches every watcher of
// its other names as a write. Used up either way: a spare still ours that is not reused loses the
// scratch name, its other names keeping the file as it is; one no longer ours is left alone.
static int ReopenSpare(SaveSlot* s, const std::string& path) {
  FileMade m = s->spare;
  s->spare = FileMade{};
  FileLook l;
  if (m.path.empty() || !LookAt(m.path, &l) || !SameFile(l, m)) return -1;
  struct stat st;
  if (l.links == 1 && PlainFileAt(path, &st) && SharedAs(l, m.path, path, st, true)) {
    const int fd = Files.OpenFd(m.path.c_str(), O_WRONLY | kOldFileFlags, 0);
    // A name made between the look and the open.
    if (fd >= 0 && LookAtFd(fd, &l) && SameFile(l, m) && l.links == 1) {
      s->scratch = m;
      return fd;
    }
    if (fd >= 0) close(fd);
  }
  RemoveMine(&m);
  return -1;
}

// One file of a commit and how far it went.
struct CommitStep {
  SaveSlot* slot = nullptr;
  std::string game;       // the name as the game gave it
  std::string name, bak;  // the file its links lead to, and its backup
  FileMade drop;          // the old backup while it waits (path empty when there was none)
  bool dropMine = false;  // ... and this run made it
  FileMade newBak;        // the second name (or copy) of the old file under name
  bool newBakMine = false;
  bool hadName = false, moved = false;
  // Written in place: the file open, its old content, and whether the writing has begun.
  bool inPlace = false;
  int fd = -1;
  std::string old;
  bool written = false;
};

// The old content (bytes) of the file under s->name kept as its backup, a copy.
static bool CopyBackup(CommitStep* s, const std::string& bytes) {
  FileMade m;
  if (!KeepCopyAs(s->bak, s->name, bytes, false, &m)) return false;
  s->newBak = m;
  s->newBakMine = true;
  return true;
}

// The old file under s->name gets its second name: a hard link, or a copy where the file system
// has none. The link is the run's own file only when the old file was.
static bool LinkBackup(CommitStep* s) {
  FileLook l;
  if (link(s->name.c_str(), s->bak.c_str()) == 0) {
    if (!LookAt(s->bak, &l)) return false;
    Remember(&s->newBak, s->bak, l);
    s->newBakMine = S_ISREG(l.type) && StillMine(s->slot->placed) && SameFile(l, s->slot->placed);
    return true;
  }
  if (errno == EEXIST) return false;
  std::string bytes;
  return ReadPlain(s->name, &bytes) && CopyBackup(s, bytes);
}

// The new content of the scratch file written into the file itself.
static bool WriteIntoFile(CommitStep* s) {
  std::string bytes;
  if (!StillMine(s->slot->scratch)) {
    errno = ENOENT;
    return false;
  }
  if (!ReadPlain(s->slot->scratch.path, &bytes)) return false;
  s->written = true;
  return Rewrite(s->fd, bytes.data(), bytes.size());
}

// Puts every step back as it was before the commit began, the scratch files removed. What a file
// written in place became is said in note.
static void CommitUndo(CommitStep* steps, int n, std::string* note) {
  for (int i = n - 1; i >= 0; i--) {
    CommitStep& s = steps[i];
    if (!s.slot) continue;
    const std::string shown = ShownFile(s.game, s.name);
    if (s.written && !Rewrite(s.fd, s.old.data(), s.old.size())) {
      // The copy keeps the old content: it stays as the backup, where nothing replaced it.
      *note += ", " + AfterFailWords(shown, false, s.bak, StillMine(s.newBak));
      s.newBak = FileMade{};
    } else if (s.written) {
      *note += ", " + AfterFailWords(shown, true, s.bak, true);
      RemoveMine(&s.newBak);
    } else if (s.moved) {
      if (!s.hadName) {
        RemoveMine(&s.slot->scratch);
      } else if (StillMine(s.newBak) && std::rename(s.bak.c_str(), s.name.c_str()) == 0) {
        s.slot->scratch = FileMade{};  // the old file, under its own name again
      } else {
        LogInfo("\nfile: %s could not be put back", s.name.c_str());
        s.slot->placed = s.slot->scratch;  // the new file stays: the name never stands empty
        s.slot->scratch = FileMade{};
      }
    } else {
      RemoveMine(&s.newBak);  // a second name (or a copy) of the file still under name
    }
    OlderDone(&s.drop, s.bak, false);
    RemoveMine(&s.slot->scratch);
  }
}

// What stopped a commit, for its message (its words made only once it has failed).
struct CommitFail {
  const CommitStep* at = nullptr;  // the file that failed ...
  bool backup = false;             // ... or its backup
  const char* step = "";           // ... at which step
  const char* why = nullptr;       // ... and why, when not for errno's reason
};

// How the message names what failed: the file (and where its links led), or its backup.
static std::string ShownFailed(const CommitFail& fail) {
  const CommitStep& s = *fail.at;
  return fail.backup ? ShownFile(s.game, s.name) + "_bak" : ShownTarget(s.game, s.name);
}

// The commit's files: each name's target, looked at again (the links may have changed, a second
// name been made, since the scratch files were made; whether the files may be written was asked
// before) and held to the caller's rule, and its slot. On 0 (logged) every scratch file is gone.
static bool CommitPrepare(const std::string* gameNames, int n, FileSaveRule rule, CommitStep* steps) {
  std::string targets[kFileSaveCommitMax];
  if (!CheckAll(gameNames, n, targets, kFileSaveAsked) || !RuleHolds(gameNames, targets, n, rule)) {
    const int err = errno;
    for (int j = 0; j < n; j++) FileSave_Drop(gameNames[j]);
    errno = err;
    return false;
  }
  for (int i = 0; i < n; i++) {
    CommitStep& s = steps[i];
    s.game = gameNames[i];
    s.name = targets[i];
    s.slot = SlotOf(Absolute(s.name), false);
    s.bak = s.name + "_bak";
  }
  return true;
}

// Why a name's new content has nothing to put in place: its links lead to another file than its
// save began with (no save of this name is under way there), or (kWhyScratchGone) its scratch
// file's name no longer holds the file the save made.
static const char* const kWhyChanged = "changed while it was saved";

// Each name has a scratch file of ours to put in place; a file the new content is to go into is
// opened, its old content read.
static bool CommitOpen(CommitStep* steps, int n, CommitFail* fail) {
  for (int i = 0; i < n; i++) {
    CommitStep& s = steps[i];
    *fail = {&s, false, "put in place"};
    const bool begun = s.slot && !s.slot->scratch.path.empty() && s.slot->game == s.game;
    if (!begun || !StillMine(s.slot->scratch)) {
      fail->why = begun ? kWhyScratchGone : kWhyChanged;
      errno = ENOENT;
      return false;
    }
    s.hadName = FsPathTaken(s.name);
    if (s.hadName && GoesInPlace(s.name, s.slot->scratch)) {
      fail->step = "open";
      s.inPlace = true;
      s.fd = OpenInPlace(s.name, &s.old);
      if (s.fd < 0) return false;
    }
  }
  return true;
}

// Every old file gets its second name first, so no name ever stands empty: a hard link, or a copy
// where the new content is to go into the file itself. An older backup waits under a name of its
// own until the commit has succeeded.
static bool CommitKeepBackups(CommitStep* steps, int n, CommitFail* fail) {
  for (int i = 0; i < n; i++) {
    CommitStep& s = steps[i];
    if (!s.hadName) continue;
    *fail = {&s, true, "keep a backup as"};
    FileLook seen;
    if (!HideOlder(s.bak, &s.drop, &fail->why, &seen)) return false;
    s.dropMine =
        !s.drop.path.empty() && S_ISREG(seen.type) && SameFile(seen, s.slot->bak) && seen.links == 1;
    if (!(s.inPlace ? CopyBackup(&s, s.old) : LinkBackup(&s))) return false;
  }
  return true;
}

// The new content takes the names: a scratch file moved over its file, or written into it.
static bool CommitPlace(CommitStep* steps, int n, CommitFail* fail) {
  for (int i = 0; i < n; i++) {
    CommitStep& s = steps[i];
    *fail = {&s, false, s.inPlace ? "write" : "put in place"};
    const bool ok = s.inPlace ? WriteIntoFile(&s) : (s.moved = MoveMine(&s.slot->scratch, s.name, true));
    if (!ok) return false;
  }
  return true;
}

// What each name has once the commit has succeeded: the file placed, the backup made, and the
// superseded backup kept as the spare when this run made it, else given up.
static void CommitDone(CommitStep* steps, int n) {
  for (int i = 0; i < n; i++) {
    CommitStep& s = steps[i];
    SaveSlot* slot = s.slot;
    if (s.inPlace) {
      close(s.fd);
      s.fd = -1;
      RemoveMine(&slot->scratch);
      slot->placed = FileMade{};
    } else {
      slot->placed = slot->scratch;
      slot->scratch = FileMade{};
    }
    slot->bak = s.hadName && s.newBakMine ? s.newBak : FileMade{};
    if (s.drop.path.empty()) continue;
    RemoveMine(&slot->spare);
    // A spare is known by its birth time: without one, a user's file made under its name could be
    // given its freed inode and pass for it. There none is kept, and it goes as any older backup.
    if (s.dropMine && s.drop.id.hasBirth && MoveToScratchName(&s.drop, s.name)) slot->spare = s.drop;
    else OlderDone(&s.drop, s.bak, true);
  }
}

}  // namespace file_save

using namespace file_save;

// ------------------------------------------------------------------------------------------------
// The two-step save
// A save that never leaves a part-written file under its name: scratch files written and read
// back, then put in place together by the commit.

FILE* FileSave_Begin(const std::string& name, short ask) {
  if (name.empty()) return nullptr;
  std::string path;
  if (!SaveDestination(name, &path, true, ask)) return nullptr;
  const auto shown = [&] { return ShownTarget(name, path); };  // for a failure's words
  SaveSlot* s = SlotOf(Absolute(path), true);
  if (!s) return NoStream(shown(), "make a scratch file beside", errno);
  FileSave_Drop(name);      // of a save that never ended, wherever the name led then
  RemoveMine(&s->scratch);  // ... or that another name leading here began
  s->game = name;
  int fd = ReopenSpare(s, path);
  if (fd < 0) fd = ScratchLike(path, path, &s->scratch);
  if (fd < 0) {
    const int err = errno;
    return NoStream(shown(), "make a scratch file beside", err,
                    NotMadeWhy(ShownFile(name, path), err, true).c_str());
  }
  FILE* f = StreamOf(fd, "wb");  // a kept file is written over: fdopen does not cut it
  if (!f) {
    const int err = errno;
    RemoveMine(&s->scratch);
    Fail(shown(), "write a scratch file beside", err);
  }
  return f;
}

// Where the name's links lead now does not matter: the scratch file stays where they led as the
// save began, and the commit says whether they still lead there.
std::string FileSave_ScratchName(const std::string& name) {
  const SaveSlot* s = SlotBegunBy(name);
  return s ? s->scratch.path : std::string();
}

int FileSave_Close(FILE* f, const std::string& name) {
  if (!f) return 0;
  bool ok = !std::ferror(f) && std::fflush(f) == 0;
  if (ok) {
    // The part ends where the stream stands; what a longer file held beyond it goes.
    long end = std::ftell(f);
    struct stat st;
    ok = end >= 0 && fstat(fileno(f), &st) == 0 && (st.st_size <= end || ftruncate(fileno(f), end) == 0);
  }
  // The bytes start on their way to the disk before the file takes its name, as the file system
  // does for a new file moved over an old one.
  if (ok) sync_file_range(fileno(f), 0, 0, SYNC_FILE_RANGE_WRITE);
  if (std::fclose(f) != 0) ok = false;
  if (ok) return 1;
  const int err = errno;
  std::string path;
  SaveTarget(name, &path);
  FileSave_Drop(name);
  return Fail(ShownTarget(name, path), "write a scratch file beside", err);
}

int FileSave_CommitAll(const std::string* gameNames, int n, FileSaveRule rule) {
  if (!gameNames || n < 1 || n > kFileSaveCommitMax) return 0;
  CommitStep steps[kFileSaveCommitMax];
  if (!CommitPrepare(gameNames, n, rule, steps)) return 0;
  CommitFail fail;
  if (CommitOpen(steps, n, &fail) && CommitKeepBackups(steps, n, &fail) &&
      CommitPlace(steps, n, &fail)) {
    CommitDone(steps, n);
    return 1;
  }
  const int err = errno;
  std::string note;
  CommitUndo(steps, n, &note);
  for (CommitStep& s : steps)
    if (s.fd >= 0) close(s.fd);
  for (int i = 0; i < n; i++) FileSave_Drop(gameNames[i]);  // where a link led elsewhere meanwhile
  return Fail(ShownFailed(fail), fail.step, err, (fail.why ? fail.why : std::strerror(err)) + note);
}

int FileSave_Commit(const std::string& name) { return FileSave_CommitAll(&name, 1); }

void FileSave_Drop(const std::string& name) {
  for (SaveSlot& s : gCommit.slot)
    if (s.game == name) RemoveMine(&s.scratch);
}

int FileSave_End(FILE* f, const std::string& name) {
  return FileSave_Close(f, name) && FileSave_Commit(name);
}
