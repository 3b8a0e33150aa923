#pragma once
#include <memory>

#include "domain/contracts/ConRescisaoConvenioModel.hpp"

// The rescissions of agreements (CON_RESCISAO_CONVENIO): a new one takes the next code of its
// agreement's rescissions.
class TConRescisaoConvenioDAO : public TConvenioSatelliteDAO<TConRescisaoConvenio> {
public:
    using TConvenioSatelliteDAO::TConvenioSatelliteDAO;

    std::shared_ptr<TConRescisaoConveniosList> getConRescisaoConvenio(THorseRequest& Req) {
        return getList(Req);
    }
};
