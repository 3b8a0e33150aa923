#include "planning_tables/ConGestaoFiscalModel.hpp"

const TModelTable& TConGestaoFiscalModelClass::ModelTable() {
    using M = TConGestaoFiscalModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TConGestaoFiscalModelClass", TTableName{"CON_GESTAO_FISCAL", false},
        TTableMatching{"EXE_ANO,ENT_CODIGO,BIMESTRE"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfRequired | pfGenerated),
         Field(&M::Fexe_ano, "exe_ano", "exeAno", fstInteger, pfForeignKey | pfRequired),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger, pfForeignKey | pfRequired),
         Field(&M::Fbimestre, "bimestre", "bimestre", fstInteger, pfRequired),
         Field(&M::Fdatamod, "datamod", "datamod", fstDate),
         Field(&M::Fusuario, "usuario", "usuario", fstInteger),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger, pfNotPersisted)});
    return table;
}

const TModelTable& TConGestaoFiscalComponentesModelClass::ModelTable() {
    using M = TConGestaoFiscalComponentesModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TConGestaoFiscalComponentesModelClass", TTableName{"CON_GESTAO_FISCAL_COMPONENTES", false},
        TTableMatching{"ID_GESTAO_FISCAL, ID_COMPONENTE_LRF"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfRequired | pfGenerated),
         Field(&M::Fid_gestao_fiscal, "id_gestao_fiscal", "idGestaoFiscal", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fid_componente_lrf, "id_componente_lrf", "idComponenteLrf", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fvalor_componente, "valor_componente", "valorComponente", fstDouble),
         Field(&M::Fcodigo_componente, "codigo_componente", "codigoComponente", fstInteger,
               pfNotPersisted),
         Field(&M::Fnome, "nome", "nome", fstString, pfNotPersisted),
         Field(&M::Fobrigatorio, "obrigatorio", "obrigatorio", fstString, pfNotPersisted)});
    return table;
}

const TModelTable& TConGestaoFiscalPublicacaoModelClass::ModelTable() {
    using M = TConGestaoFiscalPublicacaoModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TConGestaoFiscalPublicacaoModelClass", TTableName{"CON_GESTAO_FISCAL_PUBLICACAO", false},
        TTableMatching{
            "ID_GESTAO_FISCAL, TIPO_RELATORIO_FISCAL,ID_TIPO_COMUNICACAO,DESCRICAO_VEICULO"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfRequired | pfGenerated),
         Field(&M::Fid_gestao_fiscal, "id_gestao_fiscal", "idGestaoFiscal", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Ftipo_relatorio_fiscal, "tipo_relatorio_fiscal", "tipoRelatorioFiscal",
               fstInteger, pfRequired),
         Field(&M::Fid_tipo_comunicacao, "id_tipo_comunicacao", "idTipoComunicacao", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fdata_publicacao, "data_publicacao", "dataPublicacao", fstDate, pfRequired),
         Field(&M::Fdescricao_veiculo, "descricao_veiculo", "descricaoVeiculo", fstString),
         Field(&M::Furl, "url", "url", fstString),
         Field(&M::Frelatorio_fiscal_descricao, "relatorio_fiscal_descricao",
               "relatorioFiscalDescricao", fstString, pfNotPersisted),
         Field(&M::Ftipo_comunicacao, "tipo_comunicacao", "tipoComunicacao", fstString,
               pfNotPersisted)});
    return table;
}

TJson TConGestaoFiscalModelDetalhe::Marshal() const {
    TJson detail = Record->Marshal();
    TJson& components = detail["componentes"] = TJson::array();
    for (const auto& component : componentes) components.push_back(component->Marshal());
    TJson& publications = detail["publicacao"] = TJson::array();
    for (const auto& publication : publicacao) publications.push_back(publication->Marshal());
    return detail;
}
