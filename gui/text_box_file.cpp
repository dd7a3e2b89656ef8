// Text box file open and save through the file dialogs, and the start screen's boxes' own files;
// each box keeps its file's name, and says on its special line when a file did not open or save.
#include <cerrno>
#include <cstring>

#include "gm/org_base.h"
#include "gui/text_box.h"
#include "shell/dialogs.h"
#include "shell/file_save.h"
#include "shell/log.h"
#include "shell/text.h"

namespace {

// What the last open or save of box 1 or 2 left to say: empty after a success.
struct TextBoxFileState {
  char status[3][256];
} gBoxFile;

void SetStatus(const GuiWin* box, const std::string& text) {
  if (!box || box->number < 1 || box->number > 2) return;
  StrPrintf(gBoxFile.status[box->number], sizeof gBoxFile.status[0], "%s", text.c_str());
}

// A failed open or save is said on the box's line and in the log, with the system's reason. The
// file is the one the dialog chose unless another is named.
void ReportFailure(const GuiWin* box, int saving, int err, const char* tried = nullptr) {
  const char* what = saving ? (o2::EngText ? "Not saved" : "Не сохранено")
                            : (o2::EngText ? "Not opened" : "Не открыто");
  // A save that failed says which file its links led to, and why.
  const FileSaveFail& fail = FileSave_Failure();
  const bool saveSaid = saving && err;
  const std::string name = saveSaid ? fail.name : std::string(tried ? tried : DlgPathBuf);
  const std::string why = saveSaid ? fail.why
                          : err    ? std::strerror(err)
                                   : (saving ? "nothing to save" : "not a plain file");
  // The box's line is cut at its edge: the reason goes before a name that may be long.
  SetStatus(box, StrFmt("%s (%s): %s", what, why.c_str(), name.c_str()));
  LogInfo("\ntext box: %s: %s (%s)", what, name.c_str(), why.c_str());
}

// Loads the chosen file into the holder (made anew when there is none); the holder on success.
GuiListHolder* LoadInto(GuiListHolder* holder) {
  if (!holder) return GuiList_LoadTxt(DlgPathBuf, 0);
  if (!holder->rows) return nullptr;
  return GuiList_LoadTxt2(holder->rows, DlgPathBuf, 0) ? holder : nullptr;
}

// The file name of the focused box 1 or 2, the one its file line shows; null for any other box.
char* FocusedBoxName() {
  const GuiWin* box = TextBoxes.TextBoxFocused;
  if (!box) return nullptr;
  return box->number == 1 ? TextBoxes.TextBox1Name : box->number == 2 ? TextBoxes.TextBox2Name : nullptr;
}

// A box's name and the dialogs' path are buffers of one size.
constexpr size_t kNameSize = sizeof Dlg.DlgFilePath;
static_assert(sizeof TextBoxes.TextBox1Name == kNameSize && sizeof TextBoxes.TextBox2Name == kNameSize);

// One name into another, whose last byte stays the end.
void CopyName(char* to, const char* from) {
  std::memset(to, 0, kNameSize);
  std::memcpy(to, from, strnlen(from, kNameSize - 1));
}

// TextBox_FileNameToDlg's twin: the box's dialogs start at the box's own file, so that a save
// never proposes a file another box opened.
void BoxNameToDlg() {
  if (const char* name = FocusedBoxName()) CopyName(DlgPathBuf, name);
}

}  // namespace

const char* TextBox_FileStatus(int number) {
  return number >= 1 && number <= 2 ? gBoxFile.status[number] : "";
}

GuiListHolder* TextBox_LoadOwnFile(const GuiWin* box, const std::string& file) {
  errno = 0;
  if (GuiListHolder* h = GuiList_LoadTxt(file, 1)) return h;
  const int err = errno;
  ReportFailure(box, 0, err, file.c_str());
  // A missing file is a text not written yet: the box takes typing and its save makes the file.
  // One that is there but does not read keeps the box without rows, so no save writes over it.
  if (err != ENOENT) return nullptr;
  GuiListHolder* h = GuiList_TakeHolder(1);
  GuiList_Insert(h->rows, std::string(), std::string(), -1, 1);  // as an empty file loads
  return h;
}

void TextBox_FileNameToDlg() {
  if (char* name = FocusedBoxName()) CopyName(name, DlgPathBuf);
}

void TextWin_SaveFile(GuiWin* w) {
  GuiWin* box = TextBoxes.TextBoxFocused;
  if (!w || !box || !GuiList_HasData(box)) return;
  BoxNameToDlg();
  if (!Dlg_SaveFile()) return;
  errno = 0;
  if (!GuiList_SaveTxt(GuiList_Of(box), DlgPathBuf)) return ReportFailure(box, 1, errno);
  SetStatus(box, "");
  TextBox_FileNameToDlg();
}

void TextWin_OpenFile(GuiWin* w) {
  GuiWin* box = TextBoxes.TextBoxFocused;
  if (!w || !box) return;
  BoxNameToDlg();
  if (!Dlg_OpenFile()) return;
  // A file that cannot be read changes nothing: the rows, the name and the flags stay.
  errno = 0;
  GuiListHolder* h = LoadInto(box->listHolder);
  if (!h) return ReportFailure(box, 0, errno);
  SetStatus(box, "");
  box->listHolder = h;
  box->textBoxFlag = 1;
  TextBox_ClampCaret(box);  // a shorter text must not leave the caret on a row it lacks
  TextBox_FileNameToDlg();
}

void TextWin_SaveFileNoName(GuiWin* w) {
  if (!w) return;
  w->consumed = 1;
  if (!Dlg_SaveFile()) return;
  GuiWin* box = TextBoxes.TextBoxFocused;
  if (!box || !GuiList_HasData(box)) return;
  errno = 0;
  if (GuiList_SaveTxt(GuiList_Of(box), DlgPathBuf)) SetStatus(box, "");
  else ReportFailure(box, 1, errno);
}

void TextWin_OpenFileShared(GuiWin* w) {
  if (!w) return;
  w->consumed = 1;
  if (!Dlg_OpenFile()) return;
  errno = 0;
  GuiListHolder* h = LoadInto(TextBoxes.TextBox1List);
  if (!h) return ReportFailure(TextBoxes.TextBoxFocused, 0, errno);
  SetStatus(TextBoxes.TextBoxFocused, "");
  TextBoxes.TextBox1List = h;
  if (TextBoxes.TextBoxFocused) {
    TextBoxes.TextBoxFocused->listHolder = h;
    TextBoxes.TextBoxFocused->textBoxFlag = 1;
    TextBox_ClampCaret(TextBoxes.TextBoxFocused);
  }
}
