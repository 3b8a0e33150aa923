#pragma once
// The achieved physical goals of the exercise sent to the e-Sfinge within the GET of
// "esfinge/metasfisicasrealizadas/:codigoUG", and the sent rows stamped.
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
struct TMetasFisicasRealizadasModel;

class TEsfingeMetasFisicasRealizadasController {
public:
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static TEsfingeRetornoList Send(TRequestRef ARequest, TMetasFisicasRealizadasModel* AModel);
    static void Registry();
};
