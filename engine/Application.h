#pragma once
// Process-wide settings of the application: the platform it runs as, background running,
// the target frame rate, quit requests, screen size and sleep time-out.
#include <string>

namespace engine {

enum class RuntimePlatform {
    OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7, IPhonePlayer = 8, Android = 11,
    LinuxPlayer = 13, LinuxEditor = 16,
};

class Application {
public:
    static RuntimePlatform platform() { return platform_; }
    // Tests and tools may run the client as another platform.
    static void setPlatform(RuntimePlatform p) { platform_ = p; }
    static bool isMobilePlatform() {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }
    static bool isEditor() {
        return platform_ == RuntimePlatform::WindowsEditor || platform_ == RuntimePlatform::OSXEditor ||
               platform_ == RuntimePlatform::LinuxEditor;
    }
    static bool runInBackground() { return runInBackground_; }
    static void setRunInBackground(bool v) { runInBackground_ = v; }
    // Frames per second the frame loop aims at; -1 means as fast as the platform goes.
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int v) { targetFrameRate_ = v; }
    // Asks the frame loop to end after this frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }
    // Writable per-user folder (downloads, saved files).
    static std::string persistentDataPath();
    static void setPersistentDataPath(std::string p) { persistentDataPath_ = std::move(p); }
    // The built-in content folder (the resource root).
    static std::string streamingAssetsPath();
    static const std::string& version() { return version_; }
    static void setVersion(std::string v) { version_ = std::move(v); }

private:
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline bool runInBackground_ = false;
    static inline int targetFrameRate_ = -1;
    static inline bool quitRequested_ = false;
    static inline std::string persistentDataPath_;
    static inline std::string version_ = "1.0.0";
};

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static int sleepTimeout() { return sleepTimeout_; }
    static void setSleepTimeout(int v) { sleepTimeout_ = v; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline int sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine
