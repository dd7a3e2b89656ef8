// The screenshot the main loop asks for: counter, date and clock in the name, "screens1" under
// the start directory.
#include <string>

#include "gm/org_base.h"
#include "render/screenshot.h"
#include "shell/date_stamp.h"

int ScreenShotBmp() {
  std::string date = DateTxt(1000, 1);
  return ScreenShot_Take(date.c_str(), &o2::NomScreen);
}
