#pragma once

#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;
struct TSicomSubtipo;
class TSicomSubtipoDAO;

// "api/v1/torvane/contabil/sicomsubtipo": SICOM subtypes: list, insert or update with
// validation, delete unless an extra-budget account type names the subtype.
class TSicomSubtipoController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

private:
    static void validaSicomSubtipo(const TSicomSubtipo& AModel, TSicomSubtipoDAO& ADAO,
                                   TReturnError& AErrors, TTipoAcaoGravar ATipoAcaoGravar);
};
