#pragma once
// The battle tutorial's model: the task the tutorial battle is at.
#include "core/Singleton.h"

namespace Vantrel::Model {

class GamePlayGuideModel : public Vantrel::Singleton<GamePlayGuideModel> {
public:
    int NowTaskId = 0;
};

}  // namespace Vantrel::Model
