// A suite whose SetUpTestSuite fails has its tests reported as skipped, and CTest counts a
// skipped test as not run, not as failed: a run where a suite's server never started would
// pass. This listener turns each such skip into a failure of the test, with the reason; the
// suite's TearDownTestSuite still runs (it stops the suite's server).
#include <gtest/gtest.h>

namespace suite_set_up_failures {

class TSuiteSetUpFailures : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        if (suite != nullptr && suite->ad_hoc_test_result().Failed())
            ADD_FAILURE() << "A preparação da suíte " << suite->name()
                          << " falhou (SetUpTestSuite): o teste não rodou.";
    }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TSuiteSetUpFailures);
    return true;
}();

}  // namespace suite_set_up_failures
