#include "domain/registries/EmpenhoLoteDAO.hpp"

const TModelTable& TEmpenhoLote::ModelTable() {
    using T = TEmpenhoLote;
    static const TModelTable table = MakeModelTable<T>(
        "TEmpenhoLote", std::nullopt, std::nullopt,
        {JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}

namespace EmpenhoLoteDAODetail {

// A dotation item counts for the commitment when it is of the commitment's lot and matches one
// of its funding sources (use code followed by source code, and the breakdown). Another
// entity's lot of the same code is not the commitment's (a lot stored without its entity is).
constexpr const char* kSqlBase =
    "SELECT E.CDLOTE, C.CRE_NOME, E.ENT_CODIGO, E.EXE_ANO, COALESCE(SUM(ID.VALOR), 0) AS VALOR"
    " FROM CON_EMPENHO E"
    " INNER JOIN CON_EMPENHO_FONTE EF ON EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
    " AND EF.ENT_CODIGO = E.ENT_CODIGO AND EF.EXE_ANO = E.EXE_ANO"
    " INNER JOIN CON_CREDOR C ON E.CRE_CODIGO = C.CRE_CODIGO"
    " INNER JOIN TBO_DESPESA D ON D.DES_CODREDUZIDO = E.DES_CODREDUZIDO"
    " AND D.ENT_CODIGO = E.ENT_CODIGO AND D.EXE_ANO = E.EXE_ANO"
    " INNER JOIN IPC_LOTE IL ON E.CDLOTE = IL.CDLOTE AND E.EXE_ANO = IL.ANO AND IL.IDSISTEMA = 3"
    " AND COALESCE(IL.ENT_CODIGO, E.ENT_CODIGO) = E.ENT_CODIGO"
    " INNER JOIN IPC_ITEM_DOTACAO ID ON ID.CDLOTE = IL.CDLOTE AND ID.IDSISTEMA = IL.IDSISTEMA"
    " AND ID.ANO = IL.ANO AND ID.TPLOTE = IL.TPLOTE AND ID.ENT_CODIGO = E.ENT_CODIGO"
    " AND ID.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
    " AND CAST(EF.IDUSO AS VARCHAR(10)) || EF.FONTE = ID.FONTE_RECURSO"
    " AND EF.DESDOBRAMENTO = ID.DESDOBRAMENTO_FONTE"
    " WHERE E.EXE_ANO = :EXE_ANO AND E.ENT_CODIGO = :ENT_CODIGO"
    " GROUP BY E.CDLOTE, C.CRE_NOME, E.ENT_CODIGO, E.EXE_ANO";

const TLookupSpec kEmpenhoLote{
    .Member = "empenhoLoteArray",
    .CountKey = "CDLOTE",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{.Source = kSqlBase,
                          .Values = {{"EXE_ANO", C.Dados.exercicio},
                                     {"ENT_CODIGO", C.Dados.entidade}}};
    }};

}  // namespace EmpenhoLoteDAODetail

TLookupResult<TEmpenhoLote> TEmpenhoLoteDAO::getEmpenhoLote(TRequestRef Req) {
    return ReadLookup<TEmpenhoLote>(EmpenhoLoteDAODetail::kEmpenhoLote, Connection(), Req);
}

std::string TEmpenhoLoteDAO::getSQLBase(TRequestRef) {
    return EmpenhoLoteDAODetail::kSqlBase;
}
