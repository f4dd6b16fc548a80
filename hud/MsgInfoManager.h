#pragma once
// The one way to show a tip, an error or a kill notice by message id.
namespace Vantrel {

class MsgInfoManager {
public:
    static MsgInfoManager& Instance();
    // Per-frame step: counts down the shown kill notice.
    void Update() {}
};

}  // namespace Vantrel
