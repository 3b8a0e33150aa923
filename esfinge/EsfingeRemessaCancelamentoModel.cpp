/*
 * Describes how the cancellation request struct maps to ESFINGE_REMESSA_CANCELAMENTO, one entry
 * per member, for the generic model, DAO and controller code.
 */
#include "esfinge/EsfingeRemessaCancelamentoModel.hpp"

const TModelTable& TEsfingeRemessaCancelamentoModelClass::ModelTable() {
    using M = TEsfingeRemessaCancelamentoModelClass;
    // Created once, on first use, and shared by later callers through a const reference. The
    // pointer, column name and type of an entry belong together: "datamod" is declared as
    // fstString here, matching its std::string member, although the log table declares its own as
    // fstDateTime.
    static const TModelTable table = MakeModelTable<M>(
        "TEsfingeRemessaCancelamentoModelClass", TTableName{"ESFINGE_REMESSA_CANCELAMENTO", false}, TTableMatching{""},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfGenerated),
         Field(&M::Ftipo, "tipo", "tipo", fstInteger),
         Field(&M::Fjustificativa, "justificativa", "justificativa", fstString),
         Field(&M::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", fstInteger),
         Field(&M::Fliq_numero, "liq_numero", "liqNumero", fstInteger),
         Field(&M::Fgestao_fiscal, "gestao_fiscal", "gestaoFiscal", fstInteger),
         Field(&M::Fdescricao, "descricao", "descricao", fstString),
         Field(&M::Fusuario, "usuario", "usuario", fstInteger),
         Field(&M::Fdatamod, "datamod", "datamod", fstString),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger),
         Field(&M::Fexe_ano, "exe_ano", "exeAno", fstInteger),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger)});
    return table;
}
