#pragma once
#include <memory>

#include "domain/contracts/ConConvenioAditivoModel.hpp"

// The amendments of agreements (CON_CONVENIO_ADITIVO).
class TConConvenioAditivoDAO : public TConvenioSatelliteDAO<TConConvenioAditivo> {
public:
    using TConvenioSatelliteDAO::TConvenioSatelliteDAO;

    // The amendments the request's query selects ("conConvenioAditivos"), paged; nullptr when
    // none matches.
    std::shared_ptr<TConConvenioAditivosList> getConConvenioAditivo(THorseRequest& Req) {
        return getList(Req);
    }
    // The amendment in force among those the query selects: the highest amendment year and,
    // within it, the highest number (no date takes part; the query's order does not either).
    // nullptr when none matches.
    std::shared_ptr<TConConvenioAditivosList> getConConvenioAditivoVigente(THorseRequest& Req);
    // The checks before deleting amendment Aid, every entry with the path "undefined": dated in
    // the request's exercise and month, made under by no commitment or restos commitment, named
    // by no accountability instalment and no publication. No entry when there is no such row.
    TReturnError ValidaExclusao(THorseRequest& Req, int Aid);
    // The next amendment number of agreement row Aid: the highest of all its years plus one (1
    // without amendments).
    int getAditivo(int Aid);
};
