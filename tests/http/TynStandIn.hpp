#pragma once
#include "SiblingStandIn.hpp"

namespace testing_support {

// The payroll and HR server Tyn (system 3).
class TTynStandIn : public TSiblingStandIn {
public:
    explicit TTynStandIn(const std::shared_ptr<IConnection>& ADatabase)
        : TSiblingStandIn(ADatabase, 3) {}
};

}  // namespace testing_support
