#pragma once
// Input as state per frame. Events are injected (by tests, tools or a front end) between
// frames and become the next frame's state when the frame starts.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    // --- reading (the current frame) ---
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool anyKey();
    static bool anyKeyDown();
    static const std::string& inputString();  // text typed this frame

    // --- injection (takes effect at the next frame) ---
    static void InjectKeyDown(KeyCode k);
    static void InjectKeyUp(KeyCode k);
    static void InjectMouseMove(Vector2 screenPos);
    static void InjectMouseDown(int button, Vector2 screenPos);
    static void InjectMouseUp(int button, Vector2 screenPos);
    static void InjectTouch(const Touch& t);
    static void InjectText(const std::string& utf8);

    static void BeginFrame();  // called by the runtime
    static void Reset();
};

}  // namespace engine
