#pragma once
#include <functional>

#include "domain/contracts/ConContrato.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;

// What the contract's checks read besides the body: the entity's settings (absent when the
// entity has none), the installation's IBGE state code, the request's "exercicio" header, the
// current calendar year and whether another contract of the entity holds the number and year.
struct TContratoCheckContext {
    TTipoAcaoGravar Action = TTipoAcaoGravar::tpPost;
    bool HasSettings = false;
    int ItensContrato = 0;
    int BloquearFundamentacao = 0;
    int EstadoIbge = 0;
    int HeaderExercicio = 0;
    int CurrentYear = 0;
    std::function<bool(const TConContrato&)> NumeroExistente;
};

// The contracts for the web front-end, under "api/v1/torvane/contabil/contrato": the list,
// the detail in its two forms, the appropriations, subjects, types and PCASP accounts, the
// debt document (upload and preview), the save of a contract with its items, supervisors,
// appropriations and PCASP adjustment in one transaction, and the deletes of a contract (with
// its children) and of one appropriation. The amendments' own routes live in their module.
class TConContratoController {
public:
    static void Registry();

    // Every check of a contract's save, all run in their order, all failures in the answer.
    // Status true exactly when nothing failed; an exception inside a check gives one entry
    // under "undefined".
    static TReturnError validaContrato(const TConContratoDetalhe& AModel,
                                       const TContratoCheckContext& AContext);

    // The current calendar year; the variable TORVANE_TEST_CURRENT_YEAR replaces it (the tests
    // of the appropriation rule, which depends on it).
    static int CurrentYear();

    // GET "/detalhe/" and "/aditivo/"; GET "/preview/:id" and POST "/upload/:id".
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doGetPdfDocumentoDivida(THorseRequest& Req, THorseResponse& Res);
    static void uploadDocumentoDivida(THorseRequest& Req, THorseResponse& Res);
};
