#include <gtest/gtest.h>

#include "framework/SystemConfig.hpp"
#include "server/RequestAdmission.hpp"

namespace request_admission_tests {

TEST(RequestAdmissionTest, LocalRoutesAnswerLoopbackAndTheNamedHostsOnly) {
    const std::string saved = Settings().NotifyAllowedHosts;
    Settings().NotifyAllowedHosts = " 10.1.2.3 ,fd00::7";
    struct Case {
        const char* Address;
        bool Local;
    } cases[] = {
        {"127.0.0.1", true},     {"127.8.9.10", true},    {"::1", true},
        {"::ffff:127.0.0.1", true}, {"10.1.2.3", true},   {"fd00::7", true},
        {"10.1.2.4", false},     {"192.0.2.10", false},   {"::ffff:10.1.2.3", false},
        {"", false},             {"localhost", false},    {"10.1.2.3,127.0.0.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRequestAdmission::IsLocalCaller(c.Address), c.Local) << c.Address;
    Settings().NotifyAllowedHosts = saved;
}

}  // namespace
