#pragma once
#include <memory>
#include <string>
#include <vector>

#include "esfinge/LeiOrcamentariaAnualAlteracaoController.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

using TLoaAlteracaoDocuments =
    std::vector<std::unique_ptr<TLeiOrcamentariaAnualAlteracaoModelClass>>;

// The e-Sfinge send of a budget alteration: GET
// "api/v2/torvane/contabil/esfinge/leiorcamentariaanualalteracao/:codigoUG" (query "ndecreto2",
// the decree group, and optionally "tipodecreto", 1 or 5) starts "-esfinge ... -t DEC"; the
// pending-event job calls the same step for each "AOC" event. The job sends one document per
// kind of the group's unsent decrees (5: kinds 2, 5, 6 and 7; 1: the others), each followed by
// the stamp of its decrees and of the budget lines they created.
class TEsfingeLOAAlteracaoController {
public:
    // The planning tables read the documents and stamp them; they bind these at start-up.
    // Headers: one document per kind among the group's unsent decrees with an authorising law
    // (the header members and the decrees' PDF), raising "O query params ndecreto2 é
    // obrigatório" and "Alteração LOA não encontrada".
    static inline TEntryPoint<TLoaAlteracaoDocuments(IConnection&, TRequestContent&)> Headers{
        "A leitura dos documentos da alteração orçamentária para o e-Sfinge"};
    // Fill: the lists of one document, read for its group and kind only.
    static inline TEntryPoint<void(IConnection&, TRequestContent&,
                                   TLeiOrcamentariaAnualAlteracaoModelClass&)>
        Fill{"A leitura das listas da alteração orçamentária para o e-Sfinge"};
    // Stamp: (connection, request, remittance id, exercise, decree group, kind); raises when
    // either statement fails.
    static inline TEntryPoint<void(IConnection&, TRequestContent&, int, int, int, int)> Stamp{
        "A marcação da alteração orçamentária enviada ao e-Sfinge"};

    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // The job, in the child: builds, sends and stamps each document and writes the outcome into
    // the protocol (2, or 4 with "erros" and the result failed).
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    TLeiOrcamentariaAnualAlteracaoModelClass* Amodel);
};
