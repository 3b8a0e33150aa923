#include "reports/legal/ConBgAplicacaoFundebModel.hpp"

const TModelTable& TConBgAplicacaoFundebModel::ModelTable() {
    using M = TConBgAplicacaoFundebModel;
    static const TModelTable table = MakeModelTable<M>(
        "TConBgAplicacaoFundebModel", TTableName{"CON_BG_APLICACAO_FUNDEB", true},
        TTableMatching{""},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfRequired),
         Field(&M::Fexe_ano, "exe_ano", "exeAno", fstInteger, pfKey | pfRequired),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger, pfKey | pfRequired),
         Field(&M::Ftipo, "tipo", "tipo", fstInteger, pfRequired),
         Field(&M::Fdescricao, "descricao", "descricao", fstString, pfRequired),
         Field(&M::Fquantidade, "quantidade", "quantidade", fstInteger, pfRequired),
         Field(&M::Funidade, "unidade", "unidade", fstString, pfRequired),
         Field(&M::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo", fstString, pfRequired),
         Field(&M::Fvalor, "valor", "valor", fstDouble, pfRequired),
         Field(&M::Ftipo_aplic, "tipo_aplic", "tipoAplic", fstString, pfNotPersisted),
         Field(&M::Fsimbolo, "simbolo", "simbolo", fstString, pfNotPersisted),
         Field(&M::Fespecificacao, "especificacao", "especificacao", fstString, pfNotPersisted)});
    return table;
}
