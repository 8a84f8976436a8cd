// Settings for the whole run of the end-to-end tests.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "driver/PointerEchoes.h"
#include "driver/Program.h"
#include "driver/WineSettings.h"

namespace {

class E2eEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { unmanaged_ = std::make_unique<e2e::UnmanagedWindows>(); }
  void TearDown() override {
    unmanaged_.reset();
    std::cout << "Stale pointer reports dropped by the driver's filter: "
              << e2e::droppedPointerEchoes() << "\n";
    std::cout << "Starts that Wine could not set up, made again: " << e2e::startsWineCouldNotSetUp()
              << "\n";
  }

 private:
  std::unique_ptr<e2e::UnmanagedWindows> unmanaged_;
};

// gtest_main runs the tests; registering here, at start-up, is how it learns of this.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new E2eEnvironment);

}  // namespace
