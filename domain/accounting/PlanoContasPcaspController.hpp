#pragma once

// The PCASP chart over "api/v1/torvane/contabil/planocontaspcasp/": the list, the detail of
// one account with the current-account attributes its postings require ("/detalhe/", by the
// kind of financial calculation "tipoCalculoFinanceiro", "F" or "P"), the save and the delete.
// The chart's reads and writes are the registers' TPlanoContasPcaspDAO. Every entity posts on
// the one chart: the lists are every user's, the save and the delete the administrator's, and
// an account something still names (TPlanoContasPcaspDAO::ValidaExclusao) is not deleted.
class TPlanoContasPcaspController {
public:
    static void Registry();
};
