/*
 * Ties each TConPreCheque field to its column and JSON names, for the rows that TConPreChequeDAO
 * selects.
 */
#include "domain/treasury/ConPreCheque.hpp"

const TModelTable& TConPreCheque::ModelTable() {
    using T = TConPreCheque;
    // Built once, on the first call. The two dates are strings in the struct, so fstDate is what
    // marks them as dates; the other fields take JsonField without such a mark.
    static const TModelTable table = MakeModelTable<T>(
        "TConPreCheque", std::nullopt, std::nullopt,
        {JsonField(&T::Fccl_cheque_ticado, "ccl_cheque_ticado", "cclChequeTicado"),
         Field(&T::Fccl_data, "ccl_data", "cclData", fstDate),
         Field(&T::Fccl_dt_prevista, "ccl_dt_prevista", "cclDtPrevista", fstDate),
         JsonField(&T::Fccl_historico, "ccl_historico", "cclHistorico"),
         JsonField(&T::Fccl_nlanc, "ccl_nlanc", "cclNlanc"),
         JsonField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque"),
         JsonField(&T::Fccl_operacao, "ccl_operacao", "cclOperacao"),
         JsonField(&T::Fccl_valor, "ccl_valor", "cclValor"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcoc_conta, "coc_conta", "cocConta"),
         JsonField(&T::Fid, "id", "id")});
    return table;
}
