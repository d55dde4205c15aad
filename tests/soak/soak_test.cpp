#include "support/checkedtests.h"

#include <gtest/gtest.h>

namespace tavelorn::testing {
namespace {

class Soak : public ::testing::TestWithParam<int> {};

// A hundred thousand automatic Tests in ten shards that CTest runs side by side.
TEST_P(Soak, InvariantsHoldOverTenThousandTests)
{
    playCheckedTests(100000 + GetParam() * 10000, 10000);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, 10));

} // namespace
} // namespace tavelorn::testing
