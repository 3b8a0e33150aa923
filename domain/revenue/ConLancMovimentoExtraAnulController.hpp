#pragma once
#include "domain/revenue/ConLancMovimentoExtra.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"

class THorseRequest;
class THorseResponse;
class IConnection;

// The annulments of extra-budget movements ("movimentoextra/anulacao"): written into the stored
// movement's row, with its amounts per funding source and the annulled amounts of its links,
// and queued for book generation (code 29, 35 with an interfering entity) in one transaction;
// the delete clears them again, the latest annulment first from 2022 on.
class TConLancMovimentoExtraAnulController {
public:
    static void Registry();

    static void doInsertUpdateAnul(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordAnul(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalheAnul(THorseRequest& Req, THorseResponse& Res);

    // The checks of an annulment against its stored movement AStored (nullptr: none), whose
    // values replace the body's for the stored columns.
    static TReturnError validaAnulacao(TConLancMovimentoExtraDetalhe& AModel,
                                       const TConLancMovimentoExtra* AStored,
                                       const TKvDadosCompetencia& ADados);
};
