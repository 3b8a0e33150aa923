#include "domain/registries/TboFuncaoDAO.hpp"

const TModelTable& TTboFuncao::ModelTable() {
    using T = TTboFuncao;
    static const TModelTable table =
        MakeModelTable<T>("TTboFuncao", std::nullopt, std::nullopt,
                          {JsonField(&T::Fdatamod, "datamod", "datamod"),
                           JsonField(&T::Ffun_codigo, "fun_codigo", "funCodigo"),
                           JsonField(&T::Ffun_descricao, "fun_descricao", "funDescricao"),
                           JsonField(&T::Ffun_funcao, "fun_funcao", "funFuncao"),
                           JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}

namespace TboFuncaoDAODetail {

const TLookupSpec kGetTboFuncao{
    .Member = "tboFuncaos",
    .Shape = TLookupShape::Derived,
    .Alias = "TMP",
    // Pages and counts on every path, detail paths too.
    .DetailGuard = false,
    .CountKey = "FUN_CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{.Source =
                              "SELECT FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO, USUARIO, DATAMOD"
                              " FROM TBO_FUNCAO ORDER BY FUN_FUNCAO"};
    }};

}  // namespace TboFuncaoDAODetail

TLookupResult<TTboFuncao> TTboFuncaoDAO::getTboFuncao(TRequestRef Req) {
    return ReadLookup<TTboFuncao>(TboFuncaoDAODetail::kGetTboFuncao, Connection(), Req);
}

bool TTboFuncaoDAO::funcaoDeEducacao(const std::string& AFuncao, const std::string& ASubFuncao) {
    auto dataSet = Connection().GetDataSet(
        "SELECT FIRST 1 S.SUB_CODIGO FROM TBO_SUBFUNCAO S"
        " INNER JOIN TBO_FUNCAO F ON F.FUN_CODIGO = S.FUN_CODIGO"
        " WHERE S.TIPO_ENSINO = 'I' AND S.SUB_SUBFUNCAO = :SUB_SUBFUNCAO"
        " AND F.FUN_FUNCAO = :FUN_FUNCAO",
        false);
    dataSet->addParameter("SUB_SUBFUNCAO", ASubFuncao).addParameter("FUN_FUNCAO", AFuncao).open();
    return !dataSet->DataSet().IsEmpty();
}
