#pragma once
#include "esfinge/EsfingeLOAAlteracaoController.hpp"
#include "framework/Connection.hpp"

class TRequestContent;

// The budget alteration as the e-Sfinge job sends it, read from the decrees, the budget lines
// and the plan's actions through the authorising laws' data access; bound at start-up into
// TEsfingeLOAAlteracaoController (the e-Sfinge client cannot read these tables itself).
class TEsfingeLOAAlteracaoAssembler {
public:
    // One document per kind of the group's unsent decrees (query "ndecreto2"; "tipodecreto",
    // when not blank, keeps one kind): the header members of the kind's latest law row and one
    // PDF entry per law row. "O query params ndecreto2 é obrigatório" without the group,
    // "Alteração LOA não encontrada" when nothing is found.
    static TLoaAlteracaoDocuments Headers(IConnection& AConnection, TRequestContent& ARequest);
    // The lists of one document, for its group and kind; "Alteração LOA não encontrada" when
    // it changes no appropriation.
    static void Fill(IConnection& AConnection, TRequestContent& ARequest,
                     TLeiOrcamentariaAnualAlteracaoModelClass& AModel);
    static void Stamp(IConnection& AConnection, TRequestContent& ARequest, int AIdRemessa,
                      int AExeAno, int ANdecreto2, int ATipoDecreto);
};
