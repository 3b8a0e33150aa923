#pragma once

// The benefits' accountability, "api/v1/torvane/contabil/beneficios/": the list, the search of
// commitments of element 3.3.90.48 still without a record, the save (validated, every failing
// rule answered at once; nothing is posted to the books) and the delete (only of a record whose
// accountability date lies in the selected month and exercise).
class TConBeneficiosController {
public:
    static void Registry();
};
