#pragma once

class THorseRequest;
class THorseResponse;
class IConnection;
struct TConGrupoUsuarioDetalhe;
struct TReturnError;

// The user groups with their access plans: "api/v1/torvane/contabil/grupo/usuario/...".
class TConGrupoUsuarioController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListPlanoAcesso(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // Every rule of the group save; status false with one entry per failing field.
    static TReturnError validaGrupo(const TConGrupoUsuarioDetalhe& AGrupo);
};
