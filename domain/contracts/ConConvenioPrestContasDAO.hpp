#pragma once
#include <memory>

#include "domain/contracts/ConConvenioPrestContasModel.hpp"

// The accountability instalments of agreements (CON_CONVENIO_PREST_CONTAS): each is of an
// agreement of the request's entity, and a new one takes the next instalment number of its
// agreement.
class TConConvenioPrestContasDAO : public TConvenioSatelliteDAO<TConConvenioPrestContas> {
public:
    using TConvenioSatelliteDAO::TConvenioSatelliteDAO;

    std::shared_ptr<TConConvenioPrestContassList> getConConvenioPrestContas(THorseRequest& Req) {
        return getList(Req);
    }
};
