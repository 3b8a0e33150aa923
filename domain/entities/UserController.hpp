#pragma once

class THorseRequest;
class THorseResponse;

// The users and their entities: "api/v1/torvane/contabil/user/..." and "userEntidade/:id".
class TUserController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doFindByID(THorseRequest& Req, THorseResponse& Res);
    static void getConSysUserEntidade(THorseRequest& Req, THorseResponse& Res);
    static void doInsert(THorseRequest& Req, THorseResponse& Res);
    static void doUpdate(THorseRequest& Req, THorseResponse& Res);
    static void getUserEntidadeData(THorseRequest& Req, THorseResponse& Res);
};
