/*
 * Holds the one definition of the code names, expanded from the list.
 */
#include "net/EErrorCode.h"

namespace Wuxo::Zorv::GameData {

VANTREL_DEFINE_ENUM_NAMES(EErrorCode, VANTREL_EERRORCODE_LIST)

}  // namespace Wuxo::Zorv::GameData
