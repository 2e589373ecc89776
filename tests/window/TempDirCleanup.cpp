/*
 * Registers, during static initialisation, a gtest environment whose teardown deletes the run's
 * temporary folder after the last test.
 */
#include "WindowFixture.h"

namespace windowtest {
namespace {

class RemoveTempDir final : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(TempDir(), ec);
    }
};

[[maybe_unused]] ::testing::Environment* const kRemoveTempDir = ::testing::AddGlobalTestEnvironment(new RemoveTempDir);

}  // namespace
}  // namespace windowtest
