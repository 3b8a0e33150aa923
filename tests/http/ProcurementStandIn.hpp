#pragma once
#include "SiblingStandIn.hpp"

namespace testing_support {

// The procurement integration server (system 8).
class TProcurementStandIn : public TSiblingStandIn {
public:
    explicit TProcurementStandIn(const std::shared_ptr<IConnection>& ADatabase)
        : TSiblingStandIn(ADatabase, 8) {}
};

}  // namespace testing_support
