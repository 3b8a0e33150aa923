#pragma once

// The advances and their accountability, "api/v1/torvane/contabil/adiantamento": the list, the
// detail with the accountability's documents, the documents' list, the direct save of an
// advance, the save of its accountability (the stored advance's documents replaced) and the
// clearing of the accountability. The advance row itself is never deleted here.
class TConAdiantamentoController {
public:
    static void Registry();
};
