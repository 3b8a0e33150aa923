#pragma once
#include <memory>

#include "domain/entities/Info.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The rows of INFO_CLIENTE as the info route answers them.
class TInfoDAO {
public:
    // The connection must outlive the object.
    explicit TInfoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // Every row, paged by the request; nullptr when the table has none.
    std::shared_ptr<TInfosList> getInfo(THorseRequest& Req);

private:
    IConnection& FConnection;
};
