#pragma once
// The first-time guide's controller: starts a module, hides the chain window, and reports
// the guide's progress to the scene server (battle rows) and the central server (modules).
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class GamePlayGuideCtrl : public Vantrel::Singleton<GamePlayGuideCtrl> {
public:
    // Hides the module-chain window.
    void Exit();
    // The current row becomes the module's first row.
    void StartModelTask(int module);
    // Tells the scene server that a battle-tutorial step of kind `dtype` is reached; a
    // kind the protocol does not know is logged and not sent.
    void AskSSGuideStepComp(int dtype, int id);
    // Tells the central server that module `part` is done; when `allComp`, the whole guide
    // is complete and the guide's models are emptied.
    void GuideCSStepComplete(int part, bool allComp);
};

}  // namespace Vantrel::Ctrl
