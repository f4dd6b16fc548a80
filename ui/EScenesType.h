#pragma once

// The scene sets windows belong to.
enum class EScenesType {
    EST_None = 0,
    EST_Login = 1,
    EST_Play = 2,
};
