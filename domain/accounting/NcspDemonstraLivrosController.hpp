#pragma once

// The accounting of one posting over "api/v1/torvane/contabil/NcspDemonstraLivros/
// :nclvr_lcto/:nclvr_lcto2/:ent_codigo2": the book lines of its journal entry and of the
// second entry of another entity, as NCSP_DEMONSTRA_LIVROS lays them out.
class TNcspDemonstraLivrosController {
public:
    static void Registry();
};
