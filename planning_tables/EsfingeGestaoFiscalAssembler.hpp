#pragma once
#include "framework/Connection.hpp"

class TRequestContent;
struct TGestaoFiscalDTOModelClass;

// The fiscal-management record as the e-Sfinge job sends it, read from the planning tables;
// bound at start-up into TEsfingeGestaoFiscalDTOController (the e-Sfinge client cannot read
// these tables itself).
class TEsfingeGestaoFiscalAssembler {
public:
    // The request entity's first unsent record of the exercise ("id" of the query when given),
    // its non-zero components and its publications; "Gestão Fiscal não encontrada" without one.
    static void Assemble(IConnection& AConnection, TRequestContent& ARequest,
                         TGestaoFiscalDTOModelClass& AModel);
    static void Stamp(IConnection& AConnection, int AIdRemessa, int AId, int AExeAno,
                      int AEntCodigo);
};
