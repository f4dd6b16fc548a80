#pragma once

// The window types of the window framework.
enum class EWindowType {
    EWT_LoginWindow = 0,
    EWT_GamePlayWindow = 13,
    EWT_ScoreWindow = 16,
};
