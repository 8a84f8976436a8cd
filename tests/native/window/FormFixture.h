#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/standin/StandInServices.h"
#include "window/MainForm.h"

namespace reelstart::testing {

using namespace standin;

// The main window built on the fakes, with what its construction logged cleared.
class FormFixture : public ::testing::Test {
protected:
    StandInSystem sys;
    std::unique_ptr<TMainForm> form;
    void SetUp() override {
        form = std::make_unique<TMainForm>(sys.services);
        sys.log.clear();
    }
};

}  // namespace reelstart::testing
