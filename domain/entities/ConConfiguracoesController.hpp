#pragma once

class THorseRequest;
class THorseResponse;

// The settings routes: the front-end reads an entity's settings and saves them. No delete.
class TConConfiguracoesController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
};
