#pragma once

class THorseRequest;
class THorseResponse;

// The users and their entities: "api/v1/torvane/contabil/user/..." and "userEntidade/:id".
class TUserController {
public:
    static void Registry();

    // The list ("user/") is declared in Registry; these handlers have logic of their own (the
    // save rules of the users, their entities, the check of a login).
    static void doFindByID(THorseRequest& Req, THorseResponse& Res);
    static void getConSysUserEntidade(THorseRequest& Req, THorseResponse& Res);
    static void doInsert(THorseRequest& Req, THorseResponse& Res);
    static void doUpdate(THorseRequest& Req, THorseResponse& Res);
    static void getUserEntidadeData(THorseRequest& Req, THorseResponse& Res);
};
