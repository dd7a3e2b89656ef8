// File-level operations shared by every reader and writer, and (with the saves of file_save.h)
// the only way the game's names reach the file system: whole-file transfer through a byte buffer,
// text-line skipping, image file lookup, the stack of current directories and the backup of a
// saved directory.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shell/bytebuf.h"

// Names of files and folders are texts of the game (Windows-1251, as a dialog hands them or a
// table writes them); the file system names them in UTF-8. Every open, rename and directory change
// of a game path converts here, once.
std::string FsPath(const std::string& path);
// The other way: a path as the file system names it, in the game's letters. A character they cannot
// hold becomes '?', and the path then names no file: for showing only.
std::string GamePath(const std::string& fsPath);
// fopen of a game path.
FILE* FileOpen(const std::string& path, const char* mode);

// The log's way in (shell/log.cpp), which must never wait. A handle of the current folder (-1 when
// there is none) for names to be taken from later wherever the program stands; an open of a game
// path for adding to it, its relative name taken from the folder dirFd (AT_FDCWD: the current one),
// that fails where it would wait (a pipe without a reader: ENXIO): a descriptor, or -1 with errno.
int DirHandleHere();
int FileOpenAppendAt(int dirFd, const std::string& path);

// The file system's path that fsPath leads to from the folder dirFd (AT_FDCWD: the current one)
// through its links, a relative target read from its link's folder, into end: fsPath itself when it
// is no link. False (errno ELOOP) past kFileLinkMax links, end then where the walk stopped; whatever
// else stops the walk (a target that does not exist yet) ends it there.
bool FsLinkEnd(int dirFd, const std::string& fsPath, std::string* end);

// Lists the names in folder dir (in the system's order, "." and ".." as it gives them) onto list.
// 0 when the folder does not open.
int DirListNames(const std::string& dir, std::vector<std::string>& list);
// 1 when anything stands under path: a file, a folder, a link (even one that leads nowhere).
int FileNameTaken(const std::string& path);
// ... the same of a path as the file system names it (FsPath).
int FsPathTaken(const std::string& fsPath);

// Every reader opens its file through these, so a path that is not a regular file (a folder,
// a pipe, a device) reads as a missing file: a folder opens on Linux and then fails every read
// without ever reaching an end of file, which kept a reader waiting for that end for ever.
int FileIsRegular(const std::string& path);
FILE* FileOpenRead(const std::string& path);   // fopen "rb" of a regular file; null otherwise
FILE* OpenRegular(const std::string& fsPath);  // ... of a path as the file system names it (FsPath)
// Opens in on a regular file with the given mode; 0 (in left closed and cleared) otherwise.
int FileOpenIn(std::ifstream& in, const std::string& path, std::ios::openmode mode = std::ios::in);
// Reads the whole regular file path, of 1..maxBytes bytes, into the empty buffer b: 1 on success.
// 0, b left empty, for a missing file, an empty one, one larger than maxBytes (at most 4 GiB), a
// size other than a positive `expected`, or a short read; the last three with a log line.
int FileReadWhole(ByteBuf* b, const std::string& path, long maxBytes, long expected);
// Reads the whole file into an empty buffer: 1 on success; 0 (buffer left empty) on a refusal, a file
// that does not open, an empty file, a short read, or a size other than a positive `expected`.
int FileReadAll(ByteBuf* b, std::string& name, const std::string& suffix, const std::string& ext,
                int expected);

// A string in a field of width bytes after its length word (cut to width - 1 characters in the
// caller's string), or with width -1 a length-prefixed string. Bytes written after the length word
// plus 4; 0 on a null stream or another width.
int StrWriteFixed(std::string& s, int width, FILE* f);
int TextLenAndPair(const char* text, const int* a, const int* b, int* c, int* d, int* len);

// "x.u" becomes the first of x.tga, .bmp, .png, .dds, .jpg, .tex that exists (x.tex when none);
// any other name comes back unchanged.
void FindImageFile(std::string& out, const std::string& name);

// The folders the program stands in, each held by a handle: a return goes back to the folder
// itself, wherever it was renamed or moved meanwhile, and never to another one made at its old
// path. Slot 0 is the base, the folder the program started in: the game's folder.
struct DirStack {
  int* slots;  // capacity + 1 folder handles (-1: none); slot 0 the base
  uint16_t capacity;
  uint16_t top;
  char* basePath;  // the base's path as it was taken (kDirPathMax bytes), for messages only
};
// A whole path of this system: a start folder deeper than 255 bytes is still named in full.
constexpr int kDirPathMax = PATH_MAX;

// The files module's state: the marker of a saved directory, the seams of the saves (file_save.h:
// every open for writing, and every stream on a descriptor they hand out or write through), the
// directory stack.
struct t_Files {
  std::string gsFileZaglav = "zaglav.bin";                              // marks a saved directory
  int (*OpenFd)(const char* path, int flags, unsigned mode) = nullptr;  // open(2) unless a test swaps it
  FILE* (*StreamFd)(int fd, const char* how) = nullptr;  // fdopen(3) unless a test swaps it
  DirStack Dirs = {nullptr, 0, 0, nullptr};              // capacity 8; slot 0 the start directory
};
extern t_Files Files;

void DirStack_Init(DirStack* s, int capacity);
void DirStack_Release(DirStack* s);
void DirStack_Clear(DirStack* s);
void DirStack_Reset(DirStack* s);
int DirStack_GoBase(DirStack* s);
const char* DirStack_Base(const DirStack* s);  // slot 0's path as taken, "" when there is none
int DirStack_BaseHandle(const DirStack* s);    // slot 0's handle, -1 when there is none
int DirStack_Push(DirStack* s);                // the new top, or 0 (stack unchanged)
int DirStack_Pop(DirStack* s);                 // the old top, or 0 (stack unchanged)
int DirPop();
// Pushes and enters dir (a name of the game): 1. On 0 the stack is as it was and errno says why.
int DirPushEnter(const char* dir);
// Pushes and enters the base, the folder the program started in, by its handle: 1. On 0 the stack
// is as it was and errno says why (ENOENT when no base is held).
int DirPushEnterBase();
// When dir holds the marker file, renames it to dir+"_BAK__"+tick count. 0 when that rename failed.
int DirBackup(const std::string& dir);
// Pushes, backs dir up (DirBackup), makes it when it is missing and enters it: 1. On 0 the stack is
// as it was and errno says why the folder could not be made, or, when it was there, entered.
int DirPushMakeEnter(const std::string& dir);

void MemFillRange(int* first, int* last, int byte);
