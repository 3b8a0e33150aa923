#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
struct TConEntHorario;
struct TConEntidade;

// The entities, their hours and their sibling-server rows for the web front-end, under
// "api/v1/torvane/contabil/".
class TEntidadeController {
public:
    static void Registry();

    // The lists of the entities ("entidade/", "entidade/integracao"), the consolidation and
    // the sibling servers are declared in Registry; these handlers have logic of their own.
    static void doListbyUser(THorseRequest& Req, THorseResponse& Res);
    static void doListbyTipoUnidade(THorseRequest& Req, THorseResponse& Res);
    static void doFindByID(THorseRequest& Req, THorseResponse& Res);
    static void doFindHorario(THorseRequest& Req, THorseResponse& Res);
    // The entity and its hours in one transaction, committed before the answer.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);

private:
    // Every rule that fails, in rule order, one entry each.
    static TReturnError validaEntidade(const TConEntidade& AEntidade, IConnection& AConnection);
    static void salvaHorarios(TConEntHorario& AEntidade, IConnection& AConnection);
};
