#pragma once
// The application object as the rest of the client sees it: the values it keeps for the
// login and battle flows, the object that carries the client's audio sources, and the step
// that runs when a battle ends. The application object itself wires every subsystem
// together and so lives above them all; it registers here while it is the one instance, so
// that the lower folders can reach it without knowing it.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class AppShell {
public:
    virtual ~AppShell() = default;

    // The application object, or null before it has woken and after it is gone.
    static AppShell* Current() { return sCurrent; }

    bool IsQuickBattle = false;
    std::string LoginServerAdress;
    int LoginServerPort = kDefaultLoginServerPort;
    // Login-server addresses the login window's toggles choose from (scene data).
    std::vector<std::string> ipList;
    bool SkipNewsGuide = false;  // a scene value

    // The object that carries the application object (and the audio sources).
    virtual engine::GameObject* HostObject() = 0;
    // The end of a battle, just before the request to re-enter the room goes out.
    virtual void PlayEnd() = 0;

    // The key and default of the built-in login-server address setting.
    static constexpr const char* kLoginServerAddressKey = "LoginServerAddress";
    static constexpr const char* kDefaultLoginServerAddress = "127.0.0.1";
    static constexpr int kDefaultLoginServerPort = 49999;

protected:
    AppShell() = default;
    AppShell(const AppShell&) = default;
    AppShell& operator=(const AppShell&) = default;
    static void SetCurrent(AppShell* shell) { sCurrent = shell; }

private:
    static inline AppShell* sCurrent = nullptr;
};
