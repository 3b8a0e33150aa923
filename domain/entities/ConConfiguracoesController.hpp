#pragma once

class THorseRequest;
class THorseResponse;

// The settings routes: the front-end reads an entity's settings and saves them. No delete.
class TConConfiguracoesController {
public:
    static void Registry();
    // The list checks the entity a query names and keeps the secrets on the server.
    static void doList(THorseRequest& Req, THorseResponse& Res);
};
