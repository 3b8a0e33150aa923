#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TRelatoriosPublicacaoLista;
struct TrelatoriosPublicacao;

// The publication of an entity's periodic reports as PDF files in its publication folder:
// GET "relatoriosPublicacao/" (the publishable reports), "relatoriosPublicacao/lista" (the
// publication menu) and POST "relatoriosPublicacao/publicaRelatorios" (the marked reports,
// published by the job "-publicarelatorios", one after the other, with their progress in the
// protocol).
class TrelatoriosPublicacaoController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListMenu(THorseRequest& Req, THorseResponse& Res);
    static void doPublicarRelatorios(THorseRequest& Req, THorseResponse& Res);

    // The job: prints every item marked "S" of the list (none without a list) into the
    // publication folder. An empty list, a missing repository folder or a failed report ends
    // the batch with its message.
    static void doPublicacao(TRequestContent& AContext, TRelatoriosPublicacaoLista* ALista,
                             IConnection& AConnection, const std::string& AidProtocol);

    // The filter body a published report prints with: the item's members, then the period of
    // the request's competência and the report's own options by its tag.
    static TJson stringSetParametrosFiltroDefault(const std::string& AEntAbrev, int ABalanceteRpps,
                                                  int ABalOrcModelo2,
                                                  const TrelatoriosPublicacao& AItem,
                                                  const TRequestContent& AContext);
};
