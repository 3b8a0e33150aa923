#include "domain/registries/TboFuncionalDAO.hpp"

const TModelTable& TTboFuncional::ModelTable() {
    using T = TTboFuncional;
    static const TModelTable table =
        MakeModelTable<T>("TTboFuncional", std::nullopt, std::nullopt,
                          {JsonField(&T::Fdatamod, "datamod", "datamod"),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
                           JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
                           JsonField(&T::Ffunc_descricao, "func_descricao", "funcDescricao"),
                           JsonField(&T::Ffunc_mes, "func_mes", "funcMes"),
                           JsonField(&T::Ffunc_programa, "func_programa", "funcPrograma"),
                           JsonField(&T::Ffunc_projat, "func_projat", "funcProjat"),
                           JsonField(&T::Ffunc_subfuncao, "func_subfuncao", "funcSubfuncao"),
                           JsonField(&T::Ffun_codreduzido, "fun_codreduzido", "funCodreduzido"),
                           JsonField(&T::Ffun_funcao, "fun_funcao", "funFuncao"),
                           JsonField(&T::Fusuario, "usuario", "usuario"),
                           JsonField(&T::Fvalor_no_ano, "valor_no_ano", "valorNoAno"),
                           JsonField(&T::Forg_codigo, "org_codigo", "orgCodigo"),
                           JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
                           JsonField(&T::Fac_codigo, "ac_codigo", "acCodigo"),
                           JsonField(&T::Forgao_unidade, "orgao_unidade", "orgaoUnidade")});
    return table;
}

namespace TboFuncionalDAODetail {

const TLookupSpec kGetTboFuncional{
    .Member = "tboFuncionals",
    .Shape = TLookupShape::Derived,
    .Alias = "TMP",
    .CountKey = "FUN_CODREDUZIDO",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT FUN_CODREDUZIDO, EXE_ANO, ENT_CODIGO, FUN_FUNCAO, FUNC_SUBFUNCAO,"
                " FUNC_PROGRAMA, FUNC_PROJAT, FUNC_DESCRICAO, FUNC_MES, USUARIO, DATAMOD"
                " FROM TBO_FUNCIONAL WHERE EXE_ANO = :EXE_ANO AND ENT_CODIGO = :ENT_CODIGO",
            .Values = {{"EXE_ANO", C.Dados.exercicio}, {"ENT_CODIGO", C.Dados.entidade}}};
    }};

}  // namespace TboFuncionalDAODetail

TLookupResult<TTboFuncional> TTboFuncionalDAO::getTboFuncional(TRequestRef Req) {
    return ReadLookup<TTboFuncional>(TboFuncionalDAODetail::kGetTboFuncional, Connection(), Req);
}

TLookupResult<TTboFuncional> TTboFuncionalDAO::getTboFuncional(TRequestRef Req,
                                                               const TQueryDict& AFilter) {
    return ReadLookup<TTboFuncional>(TboFuncionalDAODetail::kGetTboFuncional, Connection(), Req,
                                     AFilter);
}
