#pragma once
// A fresh headless engine per test: a manual clock stepped by hand (no test sleeps), a
// temporary resource root and a temporary settings folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "testkit/TempDir.h"

namespace testkit {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto clock = std::make_unique<engine::ManualClock>();
        clock_ = clock.get();
        engine::Time::SetClock(std::move(clock));
        engine::Resources::SetRoot(resources_.str());
        engine::Resources::ClearOverlays();
        engine::Settings::SetDirectory(data_.str());
        engine::Application::ClearQuit();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Resources::ClearCache();
    }

    // One frame of `dt` seconds.
    void Step(double dt = 1.0 / 30) {
        clock_->Advance(dt);
        engine::Runtime::Get().Step();
    }
    void StepFrames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    // Steps until `seconds` of clock time passed.
    void StepFor(double seconds, double dt = 1.0 / 30) {
        double end = clock_->Now() + seconds - 1e-9;
        while (clock_->Now() < end) Step(dt);
    }
    // Writes a resource file (path relative to the resource root) and re-indexes.
    void WriteResource(std::string_view relative, std::string_view content) {
        resources_.Write(relative, content);
        engine::Resources::Rescan();
        engine::Resources::ClearCache();
    }

    engine::ManualClock* clock_ = nullptr;
    TempDir resources_;
    TempDir data_;
};

}  // namespace testkit
