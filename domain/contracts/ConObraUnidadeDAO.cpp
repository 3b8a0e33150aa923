/*
 * Reads, upserts and deletes the budget units that take part in public works. The list is tied to
 * the exercise of the request's context as well as to the query's filter, while a save takes its
 * years from the model. Children of one work can be removed together through its ID.
 */
#include "domain/contracts/ConObraUnidadeDAO.hpp"

#include "domain/contracts/ConObraChildren.hpp"
#include "domain/contracts/ConObraListRead.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "server/core/KvDadosCompetencia.hpp"

std::shared_ptr<TConObraUnidadesList> TConObraUnidadeDAO::getConObraUnidadeDAO(TRequestRef Req) {
    return getConObraUnidadeDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TConObraUnidadesList> TConObraUnidadeDAO::getConObraUnidadeDAO(
    TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    // The name must equal the :COU_ORG_ANO marker in the select. With exercise 2024, a unit stored
    // with organ year 2023 isn't listed, even when the query asks for its work.
    scope.Set("COU_ORG_ANO", dados.exercicio);
    // The inner join drops a unit whose work doesn't exist; the left join keeps one whose organ
    // row is missing, with a null description. IIF takes its second text for everything but 1, a
    // null type included, so such a work reads 'Não Incorporáveis'.
    return ConObraListRead::Read<TConObraUnidade>(
        FConnection, Req, AFilter,
        " SELECT COU.EXE_ANO, COU.OBRA_NUM, COU.ORG_ORGAO, COU.ORG_UNIDADE, COU.ENT_CODIGO,"
        " COU.ORG_ANO, COU.ID_OBRA, COU.ID, COU.ID_ORGAO,"
        " TRIM(IIF(CO.OBRA_TIPO = 1, 'Incorporáveis', 'Não Incorporáveis'))"
        " OBRA_TIPO,"
        " O.ORG_DESCRICAO, CO.OBRA_DESCRICAO"
        " FROM CON_OBRA_UNIDADE COU"
        " JOIN CON_OBRA CO ON COU.ID_OBRA = CO.ID"
        " LEFT JOIN TBO_ORGAO O ON COU.ID_ORGAO = O.ID"
        " WHERE COU.ORG_ANO = :COU_ORG_ANO",
        kConObraUnidadesMember, std::move(scope));
}

TConObraUnidade& TConObraUnidadeDAO::AppendEditRecord(TConObraUnidade& AObraUnidade,
                                                      TTipoAcaoGravar) {
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    // The action parameter is unnamed because insert and update run the same upsert. The model's
    // own id takes no part in the match, and ID_ORGAO doesn't either: saving the same work, organ,
    // unit, entity and years with another ID_ORGAO updates the existing row instead of adding a
    // second.
    TConObraUnidade& m = AObraUnidade;
    // The work's ID is part of the match: a unit never lands on another work's row.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_OBRA_UNIDADE (EXE_ANO, OBRA_NUM, ORG_ORGAO, ORG_UNIDADE,"
        " ENT_CODIGO, ORG_ANO, ID_OBRA, ID_ORGAO) VALUES (:EXE_ANO, :OBRA_NUM, :ORG_ORGAO,"
        " :ORG_UNIDADE, :ENT_CODIGO, :ORG_ANO, :ID_OBRA, :ID_ORGAO)"
        " MATCHING (EXE_ANO, OBRA_NUM, ORG_ORGAO, ORG_UNIDADE, ENT_CODIGO, ORG_ANO, ID_OBRA)"
        " RETURNING ID",
        false);
    stored->addParameter("EXE_ANO", Integer(m.Fexe_ano))
        .addParameter("OBRA_NUM", Integer(m.Fobra_num))
        .addParameter("ORG_ORGAO", Text(m.Forg_orgao))
        .addParameter("ORG_UNIDADE", Text(m.Forg_unidade))
        .addParameter("ENT_CODIGO", Integer(m.Fent_codigo))
        .addParameter("ORG_ANO", Integer(m.Forg_ano))
        .addParameter("ID_OBRA", Integer(m.Fid_obra))
        .addParameter("ID_ORGAO", Integer(m.Fid_orgao))
        .open();
    // RETURNING gives the ID of the row written in both cases, so the caller gets the existing ID
    // after an update.
    m.Fid = ConObraChildren::IntegerOf(*stored, "ID");
    return m;
}

bool TConObraUnidadeDAO::DeleteRecordById(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_OBRA_UNIDADE", "ID", Aid);
}

bool TConObraUnidadeDAO::DeleteRecordByIdObra(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_OBRA_UNIDADE", "ID_OBRA", Aid);
}
