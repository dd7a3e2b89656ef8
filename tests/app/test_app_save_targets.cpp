// Every writer of the game against what may stand where a name's links end: a pipe, a device, a
// folder, a socket, a missing folder, a folder that takes only new files or none (append-only,
// immutable), a backup that may not be moved aside (where the writer keeps one), a file the saver
// may not write, also under a kernel filter that answers faccessat2 EPERM and statx EPERM, ENOSYS
// (which the C library answers itself, reporting no attributes) or EACCES (and a stage's two names
// of one file, or a part that leads to the other's backup) refuse the save with nothing made or
// moved; a file with a second hard link (for a
// stage, both parts) or another user's file in a sticky folder (also for a saver who may give files
// away but not rename another user's there) is written in place, keeping its links and owner; an
// access list stays. Each save runs in a child process (as another user where the case needs one) on
// a folder of its own, compared whole before and after, with what the log and the message box say.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "figures/org_files.h"
#include "figures/records.h"
#include "figures/stage.h"
#include "gm/org_base.h"
#include "gui/gui_list.h"
#include "gui/paint_words.h"
#include "render/image.h"
#include "shell/file_names.h"
#include "shell/file_save.h"
#include "shell/key_commands.h"
#include "shell/log.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOtherUser = 65534;  // "nobody", the saver of another user's file
// The saver root without CAP_FOWNER, as a service given the capabilities it needs (CAP_CHOWN among
// them) and no more: it may give a file away but not rename another user's in a sticky folder.
constexpr int kRootWithoutFowner = -2;

// One writer of the game: saves under name as the game does; 1 or 0, or -1 where it answers nothing.
struct Writer {
  const char* what;
  int (*save)(const std::string& name);
  const char* box;    // the head of its message box; null where only the log says it
  bool keepsBackup;   // the old file stays as its name + "_bak"
  bool withLocation;  // it writes name + "01" too
};

int SaveText(const std::string& name) {
  GuiList list;
  list.rows = {{"a text window's rows", ""}, {"second row", ""}};
  return GuiList_SaveTxt(&list, name);
}

// The shipped coloured words, copied where the other user can read them too.
std::string gPaintWordsFile;

int SavePaintWords(const std::string& name) {
  FileNames.gsFileTestPaint = name;
  PaintWords_Load(gPaintWordsFile);
  return -1;
}

// As the game's request does: a failure is said in a box.
int SaveStage(const std::string& name) {
  if (Etap_Save(name)) return 1;
  Etap_SayFailure(kEtapFailSave);
  return 0;
}

int SaveShot(const std::string& name) {
  const uint8_t pixels[2 * 2 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  return SaveBmp24(name.c_str(), 2, 2, pixels, 0, 0, nullptr);
}

int SaveKeys(const std::string& name) {
  std::istringstream in("//==\nKlik\n1 1 2 0 1 7\n1\n1 250 100 1\n1\n2 5 2 300 4\n50 9 3 1\n");
  IKmd2 k;
  std::memset(&k, 0, sizeof k);
  Kmd_SkipToMarker(in);
  IKmd2_InitFromStream(k, in);
  return IKmd2_SaveBin(&k, name.c_str(), kFileBakMove);
}

int SaveVariables(const std::string& name) {
  OrgFiles.gsFileO2O3Bin = name;
  Org_SaveBin();
  return -1;
}

const Writer kWriters[] = {
    {"text window", SaveText, nullptr, false, false},
    {"coloured-word list", SavePaintWords, nullptr, false, false},
    {"stage", SaveStage, "Stage not saved: ", true, true},
    {"screenshot", SaveShot, "Save BMP24 image: ", false, false},
    {"key file", SaveKeys, nullptr, true, false},
    {"named variables' file", SaveVariables, nullptr, true, false},
};

// u::rw- u:4242:rw- g::r-- m::rw- o::--- as the kernel keeps it: version 2, then tag, perms, id (LE).
const char kAcl[] =
    "\2\0\0\0\1\0\6\0\377\377\377\377\2\0\6\0\222\20\0\0\4\0\4\0\377\377\377\377"
    "\20\0\6\0\377\377\377\377\40\0\0\0\377\377\377\377";
const char* const kAclName = "system.posix_acl_access";

// A file's entry in a folder's picture: its content (hashed), mode, owner and link count.
std::string FileEntry(const std::string& bytes, unsigned mode, unsigned uid, unsigned links) {
  std::ostringstream s;
  s << "file #" << std::hex << std::hash<std::string>()(bytes) << std::oct << " " << mode << std::dec
    << " u" << uid << " n" << links;
  return s.str();
}

// Every name under folder, a plain file with its content, mode, owner, links and access list.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  return FolderTree(folder, [](const fs::path& p, const struct stat& st) {
    char acl[256];
    const ssize_t n = std::max<ssize_t>(lgetxattr(p.c_str(), kAclName, acl, sizeof acl), 0);
    return FileEntry(ReadAll(p), st.st_mode & 07777, st.st_uid, st.st_nlink) + std::string(acl, n);
  });
}

// What stands where the saved name "d/s.etp" leads; a thing a link leads to is made as
// "other/t.etp", a stage's name, so the stage writer meets it as the other writers do.
enum class Target {
  kFifo,
  kDevice,
  kFolder,
  kSocket,
  kMissingFolder,
  kReadOnly,
  kReadOnlyLocation,
  kImmutable,  // ... and the six after it: d/s.etp (640), its location file and backup stand
  kAppendOnly,
  kAppendOnlyBackup,
  kImmutableBackup,
  kAppendOnlyFolder,
  kAppendOnlyFolderByLink,
  kImmutableFolder,
  kLocationIsBase,
  kLocationIsBaseBackup,
  kHardLink,
  kAcl,
  kOthersInSticky,  // ... and the two after it: sticky folders
  kOthersInOthersSticky,
  kOthersInOthersStickyByFowner
};

struct Case {
  const char* what;
  Target target;
  const char* why;                                    // the refusal; null: saved in place
  const char* shown = "d/s.etp -> d/../other/t.etp";  // how the log and the box name the refused save
  bool stageOnly = false;                             // a case of a save of two files
  const char* step = "write";                         // the step the log's line says cannot be done
  int statxErr = 0;         // a kernel filter answers statx so (and faccessat2 EPERM); 0: no filter
  bool backupOnly = false;  // only the writers that keep a backup refuse it; the others save
};

const Case kCases[] = {
    {"a link to a pipe", Target::kFifo, "not a plain file"},
    {"a link to a device node (a copy of /dev/null's)", Target::kDevice, "not a plain file"},
    {"a link to a folder", Target::kFolder, "is a folder"},
    {"a link to a socket", Target::kSocket, "not a plain file"},
    // the writers meet it as they make their file: a scratch file, or the file itself
    {"a link into a missing folder", Target::kMissingFolder,
     "no new file can be made in d/../nodir: No such file or directory", "d/s.etp -> d/../nodir/t.etp",
     false, "make"},
    {"a file of mode 444", Target::kReadOnly, "Permission denied", "d/s.etp"},
    {"a location file of mode 444", Target::kReadOnlyLocation, "Permission denied", "d/s.etp01", true},
    {"an immutable file (chattr +i)", Target::kImmutable, "Operation not permitted", "d/s.etp"},
    {"an append-only file (chattr +a)", Target::kAppendOnly, "Operation not permitted", "d/s.etp"},
    {"mode 444, filtered", Target::kReadOnly, "Permission denied", "d/s.etp", false, "write", EPERM},
    {"chattr +i, filtered", Target::kImmutable, "Operation not permitted", "d/s.etp", false, "write",
     EPERM},
    {"chattr +a, filtered", Target::kAppendOnly, "Operation not permitted", "d/s.etp", false, "write",
     EPERM},
    {"chattr +a, statx ENOSYS", Target::kAppendOnly, "Operation not permitted", "d/s.etp", false,
     "write", ENOSYS},
    {"chattr +a, statx EACCES", Target::kAppendOnly, "Operation not permitted", "d/s.etp", false,
     "write", EACCES},
    {"an append-only backup (chattr +a)", Target::kAppendOnlyBackup, "Operation not permitted",
     "d/s.etp_bak", false, "keep a backup as", 0, true},
    {"an immutable backup (chattr +i)", Target::kImmutableBackup, "Operation not permitted",
     "d/s.etp_bak", false, "keep a backup as", 0, true},
    {"an append-only folder", Target::kAppendOnlyFolder,
     "its folder is append-only: nothing in it may be renamed", "d/s.etp"},
    {"an append-only folder through a link to it", Target::kAppendOnlyFolderByLink,
     "its folder is append-only: nothing in it may be renamed", "l/s.etp"},
    {"an immutable folder", Target::kImmutableFolder,
     "no new file can be made in d: Operation not permitted", "d/s.etp", false,
     "make a scratch file beside"},
    {"a location file that is the base file's second name", Target::kLocationIsBase,
     "two names of one file", "d/s.etp and d/s.etp01", true, "save"},
    {"a location file that is a link to the base file's backup", Target::kLocationIsBaseBackup,
     "two names of one file", "d/s.etp_bak and d/s.etp01 -> d/s.etp_bak", true, "save"},
    {"a file with a second hard link", Target::kHardLink, nullptr},
    {"a 660 file whose access list lets user 4242 write it", Target::kAcl, nullptr},
    {"another user's 666 file in a 1777 folder", Target::kOthersInSticky, nullptr},
    {"another user's 666 file in their 1777 folder, saved by root without CAP_FOWNER",
     Target::kOthersInOthersSticky, nullptr},
    {"another user's 666 file in their 1777 folder, saved by root with CAP_FOWNER",
     Target::kOthersInOthersStickyByFowner, nullptr},
};

// The user a case saves as: another one where a file must be read-only for the saver (root may
// write any file) or another user's file is saved; -1: this process's own.
int SaverOf(const Case& c) {
  const bool readOnly = c.target == Target::kReadOnly || c.target == Target::kReadOnlyLocation;
  if (c.target == Target::kOthersInOthersSticky) return kRootWithoutFowner;
  return c.target == Target::kOthersInSticky || (readOnly && geteuid() == 0) ? kOtherUser : -1;
}

// Drops CAP_FOWNER from every set of this process: false when the system refuses.
bool DropFowner() {
  __user_cap_header_struct head = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &head, data) != 0) return false;
  for (__user_cap_data_struct& d : data) {
    d.effective &= ~CAP_TO_MASK(CAP_FOWNER);
    d.permitted &= ~CAP_TO_MASK(CAP_FOWNER);
    d.inheritable &= ~CAP_TO_MASK(CAP_FOWNER);
  }
  return syscall(SYS_capset, &head, data) == 0;
}

// Makes the case's folder f; the name to save, or empty when this machine cannot make the case.
std::string MakeCase(const Case& c, const fs::path& f) {
  fs::create_directories(f / "d");
  fs::create_directories(f / "other");
  const fs::path t = f / "other" / "t.etp";
  switch (c.target) {
    case Target::kFifo:
      if (mkfifo(t.c_str(), 0644) != 0) return "";
      break;
    case Target::kDevice:
      if (mknod(t.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return "";  // needs root
      break;
    case Target::kFolder: WriteAll(t / "keep", "a file in the folder"); break;
    case Target::kSocket: {
      // Bound as "t.etp" by a child in its folder: a socket's path has room for 107 bytes only.
      const pid_t pid = fork();
      if (pid == 0) {
        sockaddr_un a = {};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, "t.etp", 6);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        _exit(chdir(t.parent_path().c_str()) == 0 && s >= 0 &&
                      bind(s, (const sockaddr*)&a, sizeof a) == 0
                  ? 0
                  : 1);
      }
      int status = 1;
      if (pid < 0 || waitpid(pid, &status, 0) != pid || status != 0) return "";
      break;
    }
    case Target::kMissingFolder:  // the stage linked part by part, as the stage writer takes it
      fs::create_symlink("../nodir/t.etp", f / "d" / "s.etp");
      fs::create_symlink("../nodir/t.etp01", f / "d" / "s.etp01");
      return "d/s.etp";
    case Target::kReadOnly:
    case Target::kReadOnlyLocation:
      WriteAll(f / "d" / "s.etp", "the old text");
      WriteAll(f / "d" / "s.etp01", "the old location");
      chmod((f / "d" / (c.target == Target::kReadOnly ? "s.etp" : "s.etp01")).c_str(), 0444);
      for (const char* p : {"d", "d/s.etp", "d/s.etp01"})  // the saver's own folder and files
        if (SaverOf(c) >= 0) chown((f / p).c_str(), SaverOf(c), SaverOf(c));
      return "d/s.etp";
    case Target::kImmutable:
    case Target::kAppendOnly:
    case Target::kAppendOnlyBackup:
    case Target::kImmutableBackup:
    case Target::kAppendOnlyFolder:
    case Target::kAppendOnlyFolderByLink:
    case Target::kImmutableFolder: {
      WriteAll(f / "d" / "s.etp", "the old text");
      WriteAll(f / "d" / "s.etp01", "the old location");
      WriteAll(f / "d" / "s.etp_bak", "the older text");
      chmod((f / "d" / "s.etp").c_str(), 0640);
      const bool byLink = c.target == Target::kAppendOnlyFolderByLink;  // l/s.etp, l a link to d
      if (byLink) fs::create_symlink("d", f / "l");
      const bool folder = c.target >= Target::kAppendOnlyFolder;
      const bool backup = c.target >= Target::kAppendOnlyBackup && !folder;
      const bool immutable = c.target == Target::kImmutable || c.target == Target::kImmutableBackup ||
                             c.target == Target::kImmutableFolder;
      const fs::path flagged = folder ? f / "d" : f / "d" / (backup ? "s.etp_bak" : "s.etp");
      if (!SetFlag(flagged, immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL)) return "";
      return byLink ? "l/s.etp" : "d/s.etp";
    }
    case Target::kLocationIsBase:
      WriteAll(f / "d" / "s.etp", "the old text");
      fs::create_hard_link(f / "d" / "s.etp", f / "d" / "s.etp01");
      return "d/s.etp";
    case Target::kLocationIsBaseBackup:
      WriteAll(f / "d" / "s.etp", "the old text");
      WriteAll(f / "d" / "s.etp_bak", "the older text");
      fs::create_symlink("s.etp_bak", f / "d" / "s.etp01");
      return "d/s.etp";
    case Target::kHardLink:  // a stage goes in place only with both parts
      for (const char* part : {"", "01"}) {
        WriteAll(t.string() + part, *part ? "the old location" : "the old text");
        chmod((t.string() + part).c_str(), 0640);
        fs::create_hard_link(t.string() + part, f / "d" / ("s.etp" + std::string(part)));
      }
      return "d/s.etp";
    case Target::kOthersInSticky:
      if (geteuid() != 0) return "";  // the test cannot make another user's file
      fs::create_directory(f / "tmp");
      chmod((f / "tmp").c_str(), 01777);
      WriteAll(f / "tmp" / "s.etp", "the old text");
      chmod((f / "tmp" / "s.etp").c_str(), 0666);
      return "tmp/s.etp";
    case Target::kAcl:  // "" on a file system without access lists; the list sets the mode to 660
      WriteAll(f / "d" / "s.etp", "the old text");
      return setxattr((f / "d" / "s.etp").c_str(), kAclName, kAcl, sizeof kAcl - 1, 0) ? "" : "d/s.etp";
    case Target::kOthersInOthersSticky:
    case Target::kOthersInOthersStickyByFowner:
      if (geteuid() != 0) return "";
      fs::create_directory(f / "tmp");
      chmod((f / "tmp").c_str(), 01777);
      WriteAll(f / "tmp" / "s.etp", "the old text");
      chmod((f / "tmp" / "s.etp").c_str(), 0666);
      for (const char* p : {"tmp", "tmp/s.etp"}) chown((f / p).c_str(), kOtherUser, kOtherUser);
      return "tmp/s.etp";
  }
  fs::create_symlink("../other/t.etp", f / "d" / "s.etp");
  return "d/s.etp";
}

// The flags a case may set, taken off so that its folder can be removed.
void ClearFlags(const fs::path& f) {
  for (const char* p : {"d", "d/s.etp", "d/s.etp_bak"}) SetFlag(f / p, 0);
}

// Sets a kernel filter that answers faccessat2 EPERM and statx statxErr, as container profiles
// older than the calls did (EPERM), or newer ones answer calls they do not know (ENOSYS): false if
// not.
bool RefuseNewerCalls(int statxErr) {
#if defined(__NR_faccessat2) && defined(__NR_statx) && defined(__x86_64__)
  sock_filter prog[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 5),  // another one's calls pass
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_faccessat2, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_statx, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (unsigned)statxErr),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program = {sizeof prog / sizeof prog[0], prog};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#endif
  return false;
}

// The writer run in a child process in folder f, as user uid (this process's own when -1), its
// stderr (where the message boxes are said) into box: its answer, or -3 when the child failed.
// kRootWithoutFowner: this process's own user, less CAP_FOWNER; statxErr: under RefuseNewerCalls.
int SaveInChild(const Writer& w, const std::string& name, const fs::path& f, int uid,
                const fs::path& box, int statxErr = 0) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(box.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0 || dup2(out, 2) < 0) _exit(100);
    if (uid >= 0 && (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)) _exit(101);
    if (uid == kRootWithoutFowner && !DropFowner()) _exit(101);
    if (chdir(f.c_str()) != 0) _exit(102);
    if (statxErr && !RefuseNewerCalls(statxErr))
      std::printf("skipped on this machine: the kernel filter\n");
    LogResetCount();
    const int r = w.save(name);
    std::fflush(stderr);
    _exit(r + 10);  // without the exit's clean-up, which would hide a scratch file left behind
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -3;
  return WEXITSTATUS(status) >= 9 && WEXITSTATUS(status) <= 11 ? WEXITSTATUS(status) - 10 : -3;
}

class SaveTargets : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // Another user saves in these folders, so they stand where every user can reach them: the
    // build tree may lie in a folder only its owner enters (a clone in a folder of mktemp's).
    dir = fs::temp_directory_path() / ("tolv_st_" + TestName() + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    gPaintWordsFile = (dir / "paintword.txt").string();
    fs::copy_file(SourcePath("uni_files/res/paintword.txt"), gPaintWordsFile);
    chmod(gPaintWordsFile.c_str(), 0644);
    // Logged where every user of the cases may write, outside the folders compared.
    Logger.gsFileLog = (dir / "log.txt").string();
    WriteAll(Logger.gsFileLog, "");
    chmod(Logger.gsFileLog.c_str(), 0666);
    // The shipped stage, loaded as the game loads it, is what the stage writer saves.
    Records_ResetPools();
    Fgrs.ResetAll();
    org2_Init();
    orgF_Init();
    ASSERT_EQ(EtapFile_Load(SourcePath("Maps/test.etp")), 1);
    ASSERT_EQ(StageReq.EtapLocationNom, 1);
    o2::EngText = 1;
  }
  void TearDown() override {
    ClearFlags(dir / "f");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(SaveTargets, EveryWriterWritesOnlyPlainFilesAndKeepsOwnersAndLinks) {
  const mode_t umaskNow = umask(022);
  for (const Writer& w : kWriters) {
    // What the writer writes into a new file, also under each filter: what a save in place leaves.
    const fs::path ref = dir / "ref", filtered = dir / "ref_filtered";
    for (const int statxErr : {0, EPERM, ENOSYS}) {
      const fs::path& p = statxErr ? filtered : ref;
      fs::remove_all(p);
      fs::create_directories(p);
      ASSERT_NE(SaveInChild(w, "s.etp", p, -1, dir / "box.txt", statxErr), 0) << w.what;
      EXPECT_EQ(Tree(p), Tree(ref)) << w.what << ", statx " << statxErr;
    }
    const std::string bytes = ReadAll(ref / "s.etp"), locBytes = ReadAll(ref / "s.etp01");
    ASSERT_FALSE(bytes.empty()) << w.what;

    for (const Case& c : kCases) {
      const std::string trace = std::string(w.what) + ", " + c.what;
      if (c.stageOnly && !w.withLocation) continue;
      const fs::path f = dir / "f";
      ClearFlags(f);
      fs::remove_all(f);
      const std::string name = MakeCase(c, f);
      if (name.empty()) {
        std::printf("skipped on this machine: %s\n", trace.c_str());
        continue;
      }
      const bool byFowner = c.target == Target::kOthersInOthersStickyByFowner;
      const bool sticky = c.target >= Target::kOthersInSticky;
      const unsigned owner = c.target > Target::kOthersInSticky ? kOtherUser : geteuid();
      const unsigned saver = SaverOf(c) >= 0 ? SaverOf(c) : geteuid();
      const auto before = Tree(f);
      const size_t logWas = ReadAll(Logger.gsFileLog).size();
      // A name made or moved meanwhile, even one gone again, shows a refusal that came too late.
      const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
      for (const char* p : {"d", "other"})
        inotify_add_watch(watch, (f / p).c_str(), IN_CREATE | IN_MOVE);
      const int answer = SaveInChild(w, name, f, SaverOf(c), dir / "box.txt", c.statxErr);
      char event[4096];
      const bool touched = read(watch, event, sizeof event) > 0;
      close(watch);
      const auto after = Tree(f);
      const std::string log = ReadAll(Logger.gsFileLog).substr(logWas);
      const std::string box = ReadAll(dir / "box.txt");
      ASSERT_NE(answer, -3) << trace;

      if (c.why && (!c.backupOnly || w.keepsBackup)) {
        // Refused: nothing made, moved or renamed, and said with where the link led, and why.
        EXPECT_NE(answer, 1) << trace;
        EXPECT_EQ(after, before) << trace;
        EXPECT_FALSE(touched) << trace;
        const std::string said = std::string(c.shown) + " (" + c.why + ")";
        const std::string head = "\nfile: cannot " + std::string(c.step) + " ";  // the saves' own line
        const size_t at = log.find(" " + said), line = log.rfind('\n', at);
        EXPECT_TRUE(at != std::string::npos && log.compare(line, head.size(), head) == 0)
            << trace << "\n"
            << log;
        const std::string shown =
            w.box ? "platform: box [Error] " + std::string(w.box) + said + " -> ok\n" : "";
        EXPECT_EQ(box, shown) << trace;
        continue;
      }
      // Written in place (or replaced by a file given all of it): the file keeps its links, mode,
      // owner and access list; a backup is the saver's copy of the old content, or the old file where
      // the saver may move it; a new location file is the saver's, as the umask leaves it; no scratch.
      EXPECT_NE(answer, 0) << trace << "\n" << log;
      const std::string old = "the old text";
      const std::string acl = c.target == Target::kAcl ? std::string(kAcl, sizeof kAcl - 1) : "";
      const unsigned mode = sticky ? 0666 : acl.empty() ? 0640 : 0660;  // the list's mask: group rw
      const unsigned links = c.target == Target::kHardLink ? 2 : 1;
      auto want = before;
      want[name] = FileEntry(bytes, mode, owner, links) + acl;
      if (links == 2) want["other/t.etp"] = want[name];
      if (w.keepsBackup) want[name + "_bak"] = FileEntry(old, mode, byFowner ? owner : saver, 1) + acl;
      if (w.withLocation)
        want[name + "01"] = FileEntry(locBytes, links == 2 ? mode : 0644, saver, links);
      if (w.withLocation && links == 2) {
        want["other/t.etp01"] = want[name + "01"];
        want[name + "01_bak"] = FileEntry("the old location", mode, saver, 1);
      }
      EXPECT_EQ(after, want) << trace;
      EXPECT_EQ(log.find("\nfile: cannot"), std::string::npos) << trace << "\n" << log;
      EXPECT_EQ(box, "") << trace;
    }
  }
  umask(umaskNow);
}

// Where no look gives a birth time (statx refused), a user's file made under the name of a backup
// this run superseded is given its freed inode and would pass for it: no such backup is kept for
// the next save there. Three saves leave no spare; the location file's spare name made anew with a
// user's notes, a fourth save: the notes stay.
int SaveStageOverAUsersNotes(const std::string& name) {
  for (int i = 0; i < 3; i++)
    if (SaveStage(name) != 1) return 0;
  if (fs::exists(name + "_tmp") || fs::exists(name + "01_tmp")) return 0;
  WriteAll(name + "01_tmp", "the user's notes");
  return SaveStage(name);
}

TEST_F(SaveTargets, AUsersFileUnderABackupsOldNameIsNeverWrittenOver) {
  const Writer w = {"four stage saves", SaveStageOverAUsersNotes, nullptr, true, true};
  ASSERT_EQ(SaveInChild(w, "s.etp", dir, -1, dir / "box.txt", EPERM), 1);
  // Compared as flags: a stage's part is megabytes.
  EXPECT_TRUE(ReadAll(dir / "s.etp01_tmp") == "the user's notes");
  EXPECT_TRUE(ReadAll(dir / "s.etp01") == ReadAll(dir / "s.etp01_bak"));
}

}  // namespace
