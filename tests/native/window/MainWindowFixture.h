#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "shared/ChangingControls.h"
#include "platform/standin/StandInServices.h"
#include "window/MainWindow.h"

namespace reelstart::testing {

using namespace standin;

// The main window built on the fakes, with what its construction logged cleared.
class MainWindowFixture : public ::testing::Test {
protected:
    StandInSystem sys;
    std::unique_ptr<MainWindow> window;
    void SetUp() override {
        window = std::make_unique<MainWindow>(sys.services);
        sys.log.clear();
    }
};

}  // namespace reelstart::testing
