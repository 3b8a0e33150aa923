#include "domain/accounting/ConNclivrosDiario.hpp"

const TModelTable& TConNclivrosDiario::ModelTable() {
    using T = TConNclivrosDiario;
    static const TModelTable table = MakeModelTable<T>(
        "TConNclivrosDiario", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdevento, "cdevento", "cdevento"),
         JsonField(&T::Fconta_gerada, "conta_gerada", "contaGerada"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_codigo2, "ent_codigo2", "entCodigo2"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fhistorico, "historico", "historico"),
         JsonField(&T::Fid_livroseq, "id_livroseq", "idLivroseq"),
         JsonField(&T::Fid_nclivro, "id_nclivro", "idNclivro"),
         JsonField(&T::Fid_tabela, "id_tabela", "idTabela"),
         JsonField(&T::Flivro_protocolo, "livro_protocolo", "livroProtocolo"),
         JsonField(&T::Flvr_lanc_razao, "lvr_lanc_razao", "lvrLancRazao"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fnclvr_lcto2, "nclvr_lcto2", "nclvrLcto2"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Ftabela, "tabela", "tabela"),
         JsonField(&T::Ftmc_codigo_enc, "tmc_codigo_enc", "tmcCodigoEnc"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}
