// Files and directories over stdio and POSIX: with the saves (file_save.cpp), the one place where
// the game's names reach the file system. Readers open only plain files, so a pipe or a folder
// reads as a missing file instead of a wait for ever.
#include "shell/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/platform.h"
#include "shell/binfile.h"
#include "shell/clock.h"
#include "shell/file_save.h"
#include "shell/log.h"

namespace {

int SystemOpenFd(const char* path, int flags, unsigned mode) { return open(path, flags, (mode_t)mode); }
FILE* SystemStreamFd(int fd, const char* how) { return fdopen(fd, how); }

}  // namespace

// Dirs starts empty. dirStackOwner, defined later in this file and so built after Files, gives it
// its slots.
t_Files Files = {.OpenFd = SystemOpenFd, .StreamFd = SystemStreamFd};

namespace {

// Its constructor gives Files.Dirs eight slots before main, with slot 0 still -1 until
// DirStack_Reset takes a base. Its destructor closes every handle held and frees the stack at
// exit.
struct DirStackOwner {
  DirStackOwner() { DirStack_Init(&Files.Dirs, 8); }
  ~DirStackOwner() { DirStack_Release(&Files.Dirs); }
} dirStackOwner;

// The most one whole-file read takes: the size word of a byte buffer.
constexpr long kFileWholeMax = static_cast<long>(UINT32_MAX);

}  // namespace

// Paths below are the file system's own (converted by the caller).

// Looked at before the open too: opening a pipe would wait for a writer.
FILE* OpenRegular(const std::string& fsPath) {
  // stat follows links, so a link to a regular file passes. The fstat after the open looks at the
  // file actually opened, since the name may hold another file by then.
  struct stat st;
  if (stat(fsPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  FILE* f = std::fopen(fsPath.c_str(), "rb");
  if (f && (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

namespace {

// True only when path opens as a regular file for reading. The stream is closed at once.
bool FileOpens(const std::string& path) {
  FILE* f = OpenRegular(path);
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Marking the slot -1 keeps a later clear or release from closing the same descriptor twice.
void CloseHandle(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

// Pushes, then enters the folder that enter goes to: 1; on 0 the stack is as it was and errno says
// why.
template <typename Enter>
int PushThenEnter(Enter enter) {
  // The push holds a handle of the current folder, so on a failed enter the pop goes back to that
  // very folder. errno is saved because the pop's fchdir and close may overwrite it.
  if (!DirStack_Push(&Files.Dirs)) return 0;
  if (!enter()) {
    const int err = errno;
    DirStack_Pop(&Files.Dirs);
    errno = err;
    return 0;
  }
  return 1;
}

}  // namespace

std::string FsPath(const std::string& path) {
  // The buffer is cut to the length the converter answers. For "abc", 10 bytes are reserved and 3
  // are kept.
  std::string out(path.size() * 3 + 1, '\0');  // a Windows-1251 byte is at most 3 UTF-8 bytes
  out.resize((size_t)Plat_1251ToUtf8(path.c_str(), out.data(), (int)out.size()));
  return out;
}

std::string GamePath(const std::string& fsPath) {
  std::string out(fsPath.size() + 1, '\0');  // never longer than the UTF-8 it comes from
  out.resize((size_t)Plat_Utf8To1251(fsPath.c_str(), out.data(), (int)out.size()));
  return out;
}

FILE* FileOpen(const std::string& path, const char* mode) {
  return std::fopen(FsPath(path).c_str(), mode);
}

// O_PATH is enough for fchdir and for names taken from the handle through openat or fstatat.
int DirHandleHere() { return open(".", O_PATH | O_DIRECTORY | O_CLOEXEC); }

int FileOpenAppendAt(int dirFd, const std::string& path) {
  return openat(dirFd, FsPath(path).c_str(),
                O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
}

// Each round looks at end without following it. A name that is not a link, or does not exist, ends
// the walk with true. A relative target is joined to its link's folder, so "saves/a" leading to
// "b" becomes "saves/b". An absolute target replaces the path. A failed readlink or a target too
// long for PATH_MAX also ends the walk there.
bool FsLinkEnd(int dirFd, const std::string& fsPath, std::string* end) {
  *end = fsPath;
  for (int links = 0;; links++) {
    struct stat st;
    if (fstatat(dirFd, end->c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (links == kFileLinkMax) {
      errno = ELOOP;
      return false;
    }
    char to[PATH_MAX];
    const ssize_t n = readlinkat(dirFd, end->c_str(), to, sizeof to);
    if (n <= 0 || (size_t)n >= sizeof to) return true;
    const size_t slash = end->rfind('/');
    *end = to[0] == '/' || slash == std::string::npos
               ? std::string(to, (size_t)n)
               : end->substr(0, slash + 1) + std::string(to, (size_t)n);
  }
}

// Names are appended, and list is not cleared first. When the folder does not open, list is
// untouched.
int DirListNames(const std::string& dir, std::vector<std::string>& list) {
  DIR* d = opendir(FsPath(dir).c_str());
  if (!d) return 0;
  while (dirent* e = readdir(d)) list.push_back(GamePath(e->d_name));
  closedir(d);
  return 1;
}

// lstat does not follow the last link, so a link that leads nowhere still counts as taken.
int FsPathTaken(const std::string& fsPath) {
  struct stat st;
  return lstat(fsPath.c_str(), &st) == 0 ? 1 : 0;
}

int FileNameTaken(const std::string& path) { return FsPathTaken(FsPath(path)); }

int FileIsRegular(const std::string& path) {
  struct stat st;
  return stat(FsPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

FILE* FileOpenRead(const std::string& path) { return OpenRegular(FsPath(path)); }

// Any earlier stream and error state are dropped first, so a refusal leaves in closed and cleared.
int FileOpenIn(std::ifstream& in, const std::string& path, std::ios::openmode mode) {
  if (in.is_open()) in.close();
  in.clear();
  if (!FileIsRegular(path)) return 0;
  in.open(FsPath(path), mode);
  return in.is_open() ? 1 : 0;
}

// A buffer already holding data or a read position is refused. The size comes from seeking to the
// end; a failed seek or ftell leaves -1, which logs. With maxBytes 100, a 150-byte file logs "150
// bytes, at most 100" and answers 0.
int FileReadWhole(ByteBuf* b, const std::string& path, long maxBytes, long expected) {
  if (b->data || b->pos != 0) return 0;
  FILE* f = FileOpenRead(path);
  if (!f) return 0;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::rewind(f);
  long cap = maxBytes < kFileWholeMax ? maxBytes : kFileWholeMax;
  int ok = 0;
  if (size == 0) {
    // an empty file reads as nothing, without a word
  } else if (size < 0 || size > cap) {
    LogInfo("\nerr: FileReadWhole %s (%ld bytes, at most %ld)", path.c_str(), size, cap);
  } else if (expected > 0 && size != expected) {
    LogInfo("\nerr: FileReadWhole %s (%ld bytes, %ld expected)", path.c_str(), size, expected);
  } else if (ByteBuf_Alloc(b, static_cast<uint32_t>(size), 1)) {
    size_t got = std::fread(b->data, 1, static_cast<size_t>(size), f);
    ok = got == static_cast<size_t>(size);
    if (!ok) {
      ByteBuf_Free(b);
      LogInfo("\nerr: FileReadWhole %s (short read %zu of %ld)", path.c_str(), got, size);
    }
  }
  std::fclose(f);
  return ok;
}

// name is changed in place before any check. When suffix is added and ext is then longer than 4
// bytes, the caller's name still keeps the suffix.
int FileReadAll(ByteBuf* b, std::string& name, const std::string& suffix, const std::string& ext,
                int expected) {
  if (b->data || b->pos != 0 || name.empty()) return 0;
  if (!suffix.empty()) name += suffix;
  if (ext.size() > 4) return 0;
  return FileReadWhole(b, name, kFileWholeMax, expected);
}

// With width 8, "abc" writes the word 4, then "abc", then five zero bytes, and answers 12. An
// empty string writes the word 0 and eight zeros. With width -1 the answer is s.size() + 5 when
// StrWriteLen succeeds.
int StrWriteFixed(std::string& s, int width, FILE* f) {
  if (!f) return 0;
  if (width == -1) return StrWriteLen(s.c_str(), f) ? static_cast<int>(s.size()) + 5 : 0;
  if (width < 1) return 0;
  int len = 0;
  if (!s.empty()) {
    if (static_cast<int>(s.size()) > width - 1) s.resize(static_cast<size_t>(width - 1));
    len = static_cast<int>(s.size());
    IntWrite(len + 1, f);
  } else {
    IntWrite(0, f);
  }
  std::fwrite(s.data(), 1, static_cast<size_t>(len), f);
  for (int i = len; i < width; ++i) std::fputc(0, f);
  return width + 4;
}

// len is set even for a null text (0). *c and *d take *a and *b only when the text has at least
// one character.
int TextLenAndPair(const char* text, const int* a, const int* b, int* c, int* d, int* len) {
  *len = text ? static_cast<int>(std::strlen(text)) : 0;
  if (*len < 1) return 0;
  *c = *a;
  *d = *b;
  return 1;
}

// The candidates are tried in the listed order, and the first that opens as a regular file wins.
// For "sky.u" with sky.png and sky.tex present, the result is sky.png.
void FindImageFile(std::string& out, const std::string& name) {
  out = name;
  if (name.size() < 2 || name.compare(name.size() - 2, 2, ".u") != 0) return;
  const std::string base = name.substr(0, name.size() - 2);
  static const char* const kExts[] = {".tga", ".bmp", ".png", ".dds", ".jpg", ".tex"};
  for (const char* e : kExts) {
    if (FileOpens(FsPath(base + e))) {
      out = base + e;
      return;
    }
  }
  out = base + ".tex";
}

// capacity must be 3..65535 to fit the uint16_t field. Otherwise slots stays null, and every other
// DirStack call answers 0 or -1 or does nothing. When only one allocation succeeds, both are
// freed.
void DirStack_Init(DirStack* s, int capacity) {
  *s = DirStack{nullptr, 0, 0, nullptr};
  if (capacity <= 2 || capacity > 65535) return;
  s->slots = static_cast<int*>(std::malloc((static_cast<size_t>(capacity) + 1) * sizeof(int)));
  s->basePath = static_cast<char*>(std::calloc(1, kDirPathMax));
  if (!s->slots || !s->basePath) {
    std::free(s->slots);
    std::free(s->basePath);
    *s = DirStack{nullptr, 0, 0, nullptr};
    return;
  }
  for (int i = 0; i <= capacity; i++) s->slots[i] = -1;
  s->capacity = static_cast<uint16_t>(capacity);
}

void DirStack_Release(DirStack* s) {
  DirStack_Clear(s);
  std::free(s->slots);
  std::free(s->basePath);
  *s = DirStack{nullptr, 0, 0, nullptr};
}

// Slot 0 is closed too, so the base is dropped until DirStack_Reset takes it again.
void DirStack_Clear(DirStack* s) {
  if (!s->slots) return;
  for (int i = 0; i <= s->capacity; i++) CloseHandle(&s->slots[i]);
  s->basePath[0] = 0;
  s->top = 0;
}

// When getcwd fails, basePath is left empty, but the handle is still held, so DirStack_GoBase
// still works.
void DirStack_Reset(DirStack* s) {
  DirStack_Clear(s);
  if (!s->slots) return;
  s->slots[0] = DirHandleHere();
  if (s->slots[0] >= 0 && !getcwd(s->basePath, kDirPathMax)) s->basePath[0] = 0;
}

int DirStack_GoBase(DirStack* s) {
  if (!s->slots || s->slots[0] < 0) return 0;
  return fchdir(s->slots[0]) == 0 ? 1 : 0;
}

const char* DirStack_Base(const DirStack* s) { return s->basePath ? s->basePath : ""; }

int DirStack_BaseHandle(const DirStack* s) { return s->slots ? s->slots[0] : -1; }

// A full stack answers 0. The slot gets a handle of the folder current now, which the matching pop
// returns to.
int DirStack_Push(DirStack* s) {
  if (!s->slots || s->top >= s->capacity) return 0;
  const int fd = DirHandleHere();
  if (fd < 0) return 0;  // the stack stays as it was, so later pops still match their pushes
  s->slots[++s->top] = fd;
  return s->top;
}

// A failed fchdir leaves both the handle and top in place, so the next pop tries the same folder.
int DirStack_Pop(DirStack* s) {
  if (!s->slots || s->top == 0) return 0;
  if (fchdir(s->slots[s->top]) != 0) return 0;
  CloseHandle(&s->slots[s->top]);
  return s->top--;
}

// The pop's result is dropped, and the answer is always 0.
int DirPop() {
  DirStack_Pop(&Files.Dirs);
  return 0;
}

int DirPushEnter(const char* dir) {
  if (!dir) return 0;
  const std::string fsDir = FsPath(dir);
  return PushThenEnter([&] { return chdir(fsDir.c_str()) == 0; });
}

// ENOENT is set only when no base handle is held. Otherwise errno is the one fchdir left.
int DirPushEnterBase() {
  return PushThenEnter([] {
    if (DirStack_GoBase(&Files.Dirs)) return true;
    if (DirStack_BaseHandle(&Files.Dirs) < 0) errno = ENOENT;
    return false;
  });
}

// A folder without the marker, or a missing one, answers 1 and stays where it is. "save1" at tick
// 5000 becomes "save1_BAK__5000".
int DirBackup(const std::string& dir) {
  if (!FileOpens(FsPath(dir + "/" + Files.gsFileZaglav))) return 1;
  const std::string bak = dir + "_BAK_" + "_" + std::to_string(TickCount());
  if (std::rename(FsPath(dir).c_str(), FsPath(bak).c_str()) != 0) {
    LogInfo("\nerr: DirBackup %s -> %s (%s)", dir.c_str(), bak.c_str(), std::strerror(errno));
    return 0;
  }
  return 1;
}

// The backup comes first, so a saved directory is moved aside and a new empty folder is made.
// EEXIST is accepted, so a folder without the marker is reused as it stands.
int DirPushMakeEnter(const std::string& dir) {
  const std::string fsDir = FsPath(dir);
  // errno says why the folder could not be made, or, when one was there already, entered.
  return PushThenEnter([&] {
    return DirBackup(dir) && (mkdir(fsDir.c_str(), 0755) == 0 || errno == EEXIST) &&
           chdir(fsDir.c_str()) == 0;
  });
}

// Every byte of each int from first through last, inclusive, is set to byte. A range of three ints
// writes 12 bytes, and byte 0 zeroes them. A null or reversed range does nothing.
void MemFillRange(int* first, int* last, int byte) {
  if (!first || !last || last < first) return;
  std::memset(first, byte, static_cast<size_t>(last - first + 1) * sizeof(int));
}
