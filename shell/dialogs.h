// Wrappers round the file and colour dialogs (one shared file-name buffer; the start directory is made
// current again after each) and the window accessors.
#pragma once

#include <cstdint>

struct t_Dlg {
  char StartDir[256];     // the current directory at start-up as its path was: the stack's base
  char DlgFilePath[256];  // where the next dialog starts: the last chosen path (from the game's
                          // folder when it is in it), or the file of the text box that opens one
  unsigned DlgCustomColours[16];
  unsigned DlgLastColour;
};
extern t_Dlg Dlg;
// The interface's name for the dialogs' path buffer (the text boxes put their file name in it
// before a dialog, and take the chosen one from it).
inline char (&DlgPathBuf)[256] = Dlg.DlgFilePath;

int Dlg_OpenFile();
int Dlg_SaveFile();
int Dlg_ChooseColor(float* red, float* green, float* blue, int slot);
intptr_t Window_Hwnd();
int ScreenW();
int ScreenH();
