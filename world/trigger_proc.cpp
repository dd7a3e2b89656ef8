// Update procedure 4 of triggers, which script a stage: attached to a parent they send it one panel
// signal; sensed, they activate a slot while something touches them; timed, they mark technologies,
// activate slots, show a message, heal or hurt a unit or build a combination on each period.
#include "world/procs.h"

#include "catalogue/kombi.h"
#include "figures/chains.h"
#include "figures/fgrs.h"
#include "figures/records.h"
#include "gm/org_base.h"
#include "shell/frame_clock.h"
#include "shell/log.h"
#include "shell/msgbase.h"
#include "world/fgrs_update.h"
#include "world/figure_ops.h"

namespace {

// The missing message each trigger slot has logged, and the figure (by its running number) that
// said it: a trigger that runs every period says its number once, not every period; another
// number, or another trigger in the slot, is said again.
struct TriggerProcState {
  struct {
    int fgrId;
    int msgNo;
    bool said;
  } missingSaid[kFgrsSlots];
} gTriggerProc;

// The base holds two records a message, English and local.
int MessageCount() { return (int)Msgs.MsgBase.size() / 2; }

// A number below 1 or past the end names no message (past the end the lookup answers ".Z.").
bool MessageExists(int msgNo) { return MsgBase_TextOrNull(msgNo) && msgNo <= MessageCount(); }

// A designer's trigger whose message is not in the base shows nothing; the log says why.
void SayMissingMessage(const Fgr* t) {
  if (Fgrs.mOut(t->nom)) return;
  auto& said = gTriggerProc.missingSaid[t->nom];
  if (said.said && said.fgrId == t->priv_LogIndex && said.msgNo == t->Marsh1) return;
  said = {t->priv_LogIndex, t->Marsh1, true};
  LogInfo("\ntrigger %d: message %d is not in the message base (%d messages)", t->nom, t->Marsh1,
          MessageCount());
}

}  // namespace

void Trig_ShowMessage(int msgNo) {
  if (!CodeWin.CodeWinReady || !MessageExists(msgNo)) return;
  o2::GamePause = 1;
  CodeWin.CodeWinMsgReq = msgNo;
}

void Trig_RunCase(Fgr* t) {
  if (!t) return;
  switch (t->trigRunCase) {
    case kTrigRunMessage:
      if (MessageExists(t->Marsh1)) Trig_ShowMessage(t->Marsh1);
      else SayMissingMessage(t);
      break;
    case kTrigRunHeal: {
      Fgr* u = Fgrs_pFgr(t->activateFgr);
      if (!Fgr::IsUnit(u)) break;
      int c = u->useNormHP ? bcNormHP : u->useCaptHP ? bcCaptHP : u->useTehnHP ? bcTehnHP : bcZero;
      if (c != bcZero) BoeCnt_AddNow(&u->UN->cnt, c, t->activateExt, 0);
      break;
    }
    case kTrigRunKombi: Fgr_Create(t->activateFgr, 0, 0); break;
    default: break;
  }
}

void Triger_Upd(Fgr* t) {
  if (!t) return;
  if (t->pParent) {
    if (!t->waitFull) return;
    if (Fgr::Owner(t->pParent) == Fgr::Owner(t)) {
      if (!TimerDown(&t->waitNow)) return;
      if (t->parentSig) t->pParent->fromPultSig = t->parentSig;
    }
    Fgr_Disarm(t);
    return;
  }
  if (t->trigSensCase) {
    if (t->P_TrigFrom) Fgrs_DecDambaOrActivate(t->activateFgr);
    return;
  }
  if (t->trigDamba >= 1 || !TimerDown(&t->waitNow)) return;
  if (t->trigRunCase == kTrigRunMarkOrActivate) {
    if (t->activateExt) {
      int side = Fgr::Owner(t);
      Side_TechMark3(t->activateExt, side);
      if (t->Marsh1) Side_TechMark3(t->Marsh1, side);
      if (t->Marsh2) Side_TechMark3(t->Marsh2, side);
    } else {
      Fgrs_DecDambaOrActivate(t->activateFgr);
      if (t->Marsh1) Fgrs_DecDambaOrActivate(t->Marsh1);
      if (t->Marsh2) Fgrs_DecDambaOrActivate(t->Marsh2);
    }
  } else {
    Trig_RunCase(t);
  }
  if (t->trigRunKlv > 0) {
    t->trigRunKlv -= 1;
    if (t->trigRunKlv == 0) {
      // Out of any holder's chain first: a reset member left in a chain ends the program.
      Fgr_Sub_LeaveHolder(t);
      t->Sbros();
      return;
    }
  }
  t->waitFull = t->waitNow = t->ueWaitFull;
}
