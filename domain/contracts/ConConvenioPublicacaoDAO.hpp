#pragma once
#include <memory>

#include "domain/contracts/ConConvenioPublicacaoModel.hpp"

// The publications of agreements (CON_CONVENIO_PUBLICACAO): a new one takes the next number of
// its agreement's publications.
class TConConvenioPublicacaoDAO : public TConvenioSatelliteDAO<TConConvenioPublicacao> {
public:
    using TConvenioSatelliteDAO::TConvenioSatelliteDAO;

    std::shared_ptr<TConConvenioPublicacaosList> getConConvenioPublicacao(THorseRequest& Req) {
        return getList(Req);
    }
};
