// Saves: the one way every writer of the game puts a file under a name (text windows and the
// coloured-word list, a stage and its location file, screenshots, the key file, the named
// variables' file, a byte buffer). The rules, stated once for all of them:
//
// - Links. A save writes the file the name leads to: a link is followed (a relative target from
//   the link's folder, through at most kFileLinkMax links; more fail with ELOOP) and stays as it
//   is, and a link whose target does not exist yet makes that target. The scratch files and the
//   backup are made beside the file written.
// - Plain files only. When what the links lead to exists and is not a plain file (a folder, a
//   pipe, a device, a socket), the save is refused before anything is made, moved or renamed:
//   "is a folder" (errno EISDIR) or "not a plain file" (EINVAL), the reasons an open gives. A save
//   that keeps a backup is refused the same way when such a thing holds the backup's name.
// - Files the user may write. Of a file that stands where the links end, the system is asked
//   whether this process may write it, once a save, before anything is made, and without opening
//   it (an open for writing that writes nothing reaches every watcher of the file as a write):
//   where its mode or its immutable flag refuse this process (EACCES, EPERM), or its append-only
//   flag (EPERM) a save that would replace or cut it, the save is refused before anything is
//   made, as the desktop's editors refuse it, and not replaced by a rename; a process that may
//   write it (root) writes it. The same question goes first to what the save would move or rename
//   beside it, which the system would otherwise refuse only once a scratch file had been made: the
//   backup a save keeps, where a file stands to be moved aside, is refused when it is append-only
//   or immutable (EPERM, named as a backup that failed is named; its mode does not matter, a
//   rename needs only the folder's leave); the folder that a save renames in (every save by a
//   scratch file, a new file's too, and a stream that replaces a file that stands) is refused when
//   it is append-only, taking new files but renaming or removing none: "its folder is append-only:
//   nothing in it may be renamed" (EPERM). A stream that makes a new file or only appends renames
//   nothing, and its folder is not asked. No scratch file is asked of; a read-only mount and an
//   immutable folder are met at the first scratch file, which is not made. Where a kernel filter
//   refuses the question itself (EPERM from faccessat2), the older access() answers it, unless the
//   program runs set-id; where statx does not report the append-only and immutable flags (refused,
//   or answered by the C library with an empty attribute mask), they are read through a descriptor
//   opened for reading.
// - One file, one name. Saves that go together (a stage's two parts) are refused before anything is
//   made when two of their names lead to one file: one path, or the same file under two names (a
//   hard link), which the second part would write over the first; or when one leads to the name of
//   another's backup (compared as names in their folders), which the other's commit would move
//   away: "two names of one file".
// - Names the system can take. Every scratch and backup name a save may spell is kept absolute
//   (from the current folder), so a later change of folder does not lose it. A save where the
//   longest of them would pass the system's limit for a path (a start folder some 4,000 bytes deep),
//   or the longest fixed one ("_tmp99", or with a backup "_bak_tmp99", the backup's scratch name
//   where it is made as a copy) its folder's limit for one name, is refused before anything is
//   made: "File name too long" (ENAMETOOLONG). They are measured with the widest process id and
//   count, so a save is refused at once or saves every time.
// - Scratch and rename. The new content is made whole in a scratch file beside the file, name +
//   "_tmp" (or "_tmp1" .. "_tmp99" when that is taken), created exclusively and never through a
//   link, and takes the name by a rename. It takes the mode and the access list (POSIX ACL) of the
//   file it replaces, and its owner and group where the process may give them, before anything is
//   written into it, and is made private (0600) until then, so nobody else holds it open to read
//   what the save writes; a new file has the mode the umask leaves (and the folder's default list).
//   No other extended attribute is passed on.
// - In place. Where that rename would take the file from its owner (the new file could not be
//   given the old one's owner, group or access list, or the folder's sticky bit refuses the rename
//   to a process without CAP_FOWNER) or split its hard links, the new content goes into the
//   existing file instead, as the desktop's editors do: a copy of the old content is made and
//   synced first (the backup the save keeps anyway; for a save without one, a scratch copy beside
//   the file, removed once the write has succeeded), then the file is written over, cut to its new
//   length and synced. A write that fails part-way puts the old content back (for a stream, when
//   FileCloseBak closes it); when even that fails, the copy stays and the failure says where it is.
// - Backups. A save that keeps one leaves the file it replaces as name + "_bak". The backup that
//   stood there before (the older backup) waits hidden beside it while the save runs, as "." +
//   name + "_bak~<process id>~<count>" (the backup's name cut short where the whole would not fit
//   its folder's limit for a name), and is given up only once the save has succeeded:
//   - kFileBakMove (a stream: the named variables' table, the key file): after a success "_bak" is
//     the old file, moved there, or a copy of it where the file was written in place; after a
//     failure the file and "_bak" are as they were before the save, the older backup back under
//     its name byte for byte, whether the save went by a rename or in place.
//   - The commit (FileSave_End, FileSave_CommitAll: a stage's two parts): the same, the old file
//     kept as "_bak" by a second name (a hard link) or a copy. An older backup that this run made
//     becomes the next save's scratch file instead of being given up (see FileSave_Begin), where
//     its look gave a birth time (below); without one it is given up as any older backup.
//   - kFileBakCopy (which no writer of the game uses): a copy of the old content goes over the
//     older backup at open, as that policy has always done, and stays as "_bak" after a success and
//     after a failure alike.
//   - kFileBakDelete, and the numbers that only append: no backup; a "_bak" is never touched.
//   Where even the put-back fails (a file written in place whose old content cannot be written
//   again), "_bak" keeps the copy of its old content and the failure's words say so; the older
//   backup then waits under its hidden name, which the log gives. A run that dies during a save
//   leaves it there too.
// - Only our own files. The program writes over, renames or removes a scratch file only while
//   that name still holds the very file it made (the same device, inode and birth time: a removed
//   file's inode number is soon another's): what a user or another program put under such a name
//   is never touched. A look that gives a birth time and one that gives none are of two files; a
//   file system that keeps none (ext2), or a kernel filter that refuses statx (the looks are then
//   taken with the older stat calls, or the C library answers statx from them), gives none at
//   all, and the device and inode tell.
// - Failures. Every failure is logged ("file: cannot ...") and leaves errno and FileSave_Failure()
//   for the caller's message; the files are as they were. A file that cannot be made (a scratch
//   file, or a new file) for its folder's reasons (its mode, a read-only or full file system, a
//   folder gone) is said with that folder: "no new file can be made in <folder>: <reason>", which
//   is not the file's refusal (a file the user may write, by an access list, in a folder they may
//   not write); all scratch names taken: "every scratch name beside <file> is taken". At the
//   commit, a name whose links were changed to lead elsewhere while its scratch file was written:
//   "changed while it was saved"; a scratch file that is no longer the one the save made: "its
//   scratch file was removed or replaced". Any other reason is the system's. A scratch file of
//   ours that the system will not remove is logged as left behind ("file: <path> is left behind").
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "shell/bytebuf.h"

constexpr int kFileLinkMax = 40;
constexpr int kFileScratchTries = 100;

// What the last failed save leaves for a message: "<name> (<why>)".
struct FileSaveFail {
  // The game's name; where its links led elsewhere, followed by " -> " and that file's name (a
  // letter the game's cannot hold shown as '?'). A failure of the backup names the backup (beside
  // the file the links led to).
  std::string name;
  // The system's reason, "is a folder", "not a plain file"; the folder that took no new file; what
  // became of a file whose write failed.
  std::string why;
};
const FileSaveFail& FileSave_Failure();

// What FileOpenBak does with a file that already stands under the name; the numbers are the ones
// its callers have always passed (a key command's file keeps its policy as a number).
enum FileBakPolicy : short {
  kFileBakAppendOnly = 0,  // ... and any number but 1..3: refused, unless the mode appends to it
  // Delete first: the caller keeps no backup, so the old content is given up once the new file has
  // the name (a failed open still leaves it in place), and a write that fails part-way leaves what
  // it wrote, with nothing to put back. For files made anew each time that nobody edits (the fuzz
  // harness's seeds), which want no "_bak" beside them.
  kFileBakDelete = 1,
  kFileBakMove = 2,  // the old file kept as name + "_bak", the new one written from scratch
  kFileBakCopy =
      3,  // a copy kept as name + "_bak" (over an older one), the file updated in place ("r+b")
};
// How FileOpenBak's stream opens.
enum FileBakMode : short {
  kFileBakWrite = 0,      // "wb", and any number but 1 and 2
  kFileBakReadWrite = 1,  // "w+b"
  kFileBakAppend = 2,     // "a+b"
};

// Opens name (+ ext, appended to the caller's string) for writing, an existing file under policy
// (FileBakPolicy), the stream as mode says (FileBakMode). Null on any refusal; a failed open
// leaves the old file in place under every policy. A new file is made exclusively. Written in
// place (see above), kFileBakMove makes its backup as a copy and opens the file cut to nothing,
// kFileBakDelete cuts it. The stream is closed by FileCloseBak.
FILE* FileOpenBak(std::string& name, const std::string& ext, short policy, short mode);
// Closes a stream of FileOpenBak (name: the name it was given, for a message about a stream it did
// not open): 1 when every write, the flush and the close succeeded (a file written in place is
// synced first). On 0, where the old content was kept as the backup (kFileBakMove, kFileBakCopy),
// the name gets it back: the next reader would take a part-written file for the file. An old file
// moved aside to the backup's name is moved back over the new one (while the two names still hold
// the files this write left), one written in place gets its old content written back; "_bak" is
// then as "Backups" says. When that fails, the failure says where the backup is, or that the old
// content is lost where the backup's name no longer holds the file the save left there. Under
// kFileBakDelete, or for a file that did not exist, the part written stays.
int FileCloseBak(FILE* f, const std::string& name);

// Writes size bytes to name (a name its caller chose) whole or not at all: 1 when written; 0 when
// not, the file as it was. shownAs: how messages name the file where name alone would not say
// where it is (a name in a folder the caller entered); empty: name.
int FileWriteWhole(const std::string& name, const void* bytes, size_t size,
                   const std::string& shownAs = {});
// The buffer's bytes saved under name by FileOpenBak with policy (mode kFileBakWrite): from its
// start (fromStart) or its position, n of them when n >= 1 and that many lie from the position to
// the end, else all to the end. The bytes written; 0 when the buffer holds none or the write failed
// (FileCloseBak says what became of the file).
int ByteBuf_SaveFile(ByteBuf* b, std::string name, short policy, int n, int fromStart);

// A save that never leaves a part-written file under its name: FileSave_Begin opens a scratch file
// beside the file name leads to (a kept one of this run is written over where its mode, owner,
// group and access list are still the file's and it has no other name, else loses its scratch name
// unopened, and ends where the stream stands when closed);
// FileSave_End closes the stream and, only when every write and the close
// succeeded, keeps the file it replaces as its name + "_bak" and puts the new content in its place
// (everything keyed on the file the links lead to, followed again at each step). The older
// backup this supersedes, when this run made it and nothing replaced it since, becomes the next
// save's scratch file (removed when the program ends); another older backup is given up.
// 1 when saved; on 0 the scratch file is gone and name and its backup are as they were.
// Whether a save asks if the file may be written, its backup moved aside and its folder renamed
// in: each file is asked once a save.
enum FileSaveAsk : short {
  kFileSaveAskWrite = 0,   // it will be replaced or written over, or made, by a scratch file renamed
                           // in its folder
  kFileSaveAsked = 1,      // FileSave_CheckAll of this save's names has just asked it (and measured
                           // its names)
  kFileSaveAskAppend = 2,  // it will never be cut or replaced: only added to, or made where none
                           // stands
  // It will be replaced or written over where it stands (FileOpenBak's backup policies), else made
  // under its own name, which renames nothing.
  kFileSaveAskReplaceOrMake = 3,
};
FILE* FileSave_Begin(const std::string& name, short ask = kFileSaveAskWrite);
int FileSave_End(FILE* f, const std::string& name);
// FileSave_End in two steps, for a save that reads its scratch files back before any of them
// replaces a file: FileSave_Close closes the stream (1 when every write and the close succeeded;
// on 0 the scratch file is gone), FileSave_Commit puts a closed scratch file in place as
// FileSave_End does, FileSave_Drop removes the one FileSave_Begin made for the name, wherever its
// links lead now. FileSave_ScratchName is the scratch file FileSave_Begin made for name, wherever
// its links lead now, as the file system names it (OpenRegular reads it back); empty where no save
// of name is under way.
int FileSave_Close(FILE* f, const std::string& name);
int FileSave_Commit(const std::string& name);
constexpr int kFileSaveCommitMax = 4;
// Whether saves of names (at most kFileSaveCommitMax) may begin, before any scratch file is made:
// 1 when each may be saved (its links, a plain file or none, a file this process may write, its
// backup's name), no two names lead to one file (one path, or the same file under two names) nor
// one to another's backup name, and the caller's rule, where one is given, lets them go where their
// links end; on 0, FileSave_Failure says why, naming both.
struct FileSaveEnd {
  std::string name;  // the game's name
  std::string path;  // the file its save writes, as the file system names it: the name's own path
                     // (FsPath) where it is no link
  // The file's other names (hard links), which a save writes in place: 0 where no file stands
  // there. Its own backup's name is not one of them: a commit that died between linking the old
  // file to its "_bak" and renaming the new one over it leaves the two names on one file.
  int others = 0;
};
// How a message names the save of an end: the name, and " -> " the file where its links led
// elsewhere. Words a rule makes only when it refuses.
std::string FileSave_Shown(const FileSaveEnd& end);
// A caller's own rule for names saved together, which holds for the files they lead to as well as
// for the names: given each name and its end (in the names' order), true to let the saves go on;
// else false, with what to name and why in *refused, which the save fails with.
using FileSaveRule = bool (*)(const FileSaveEnd* ends, int n, FileSaveFail* refused);
int FileSave_CheckAll(const std::string* names, int n, FileSaveRule rule = nullptr);
// FileSave_Commit of several closed scratch files (at most kFileSaveCommitMax) as one: 1 when all
// replaced their files; on 0 every name and backup is as it was (a file written in place has its
// old content back) and the scratch files are gone. The names can be linked anew while their
// scratch files are written, so the commit looks again first as FileSave_CheckAll does, the rule
// too, on where the links end now (a name changed in other ways meanwhile: "Failures" above).
int FileSave_CommitAll(const std::string* names, int n, FileSaveRule rule = nullptr);
// Whether two paths of the file system (FileSaveEnd::path) are one name in one folder, the folder
// known by its device and inode, so two spellings of it (a relative link's target is spelled from
// its link's folder) are one; spelled alike where the folder is missing. Whatever stands under the
// name, if anything, is not looked at.
bool FileSave_SameName(const std::string& a, const std::string& b);
void FileSave_Drop(const std::string& name);
std::string FileSave_ScratchName(const std::string& name);
