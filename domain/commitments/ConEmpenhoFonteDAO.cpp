#include "domain/commitments/ConEmpenhoFonteDAO.hpp"

#include <cstdio>

#include "domain/commitments/NoteHeaders.hpp"
#include "framework/ClientData.hpp"
#include "server/core/KvDadosCompetencia.hpp"

std::shared_ptr<TConEmpenhoFontesList> TConEmpenhoFonteDAO::getConEmpenhoFonte(TRequestRef Req) {
    return getConEmpenhoFonte(Req, RequestQuery(Req));
}

std::shared_ptr<TConEmpenhoFontesList> TConEmpenhoFonteDAO::getConEmpenhoFonte(
    TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EF_ENT", dados.entidade);
    scope.Set("EF_EXE", dados.exercicio);
    scope.Set("EF_UF", TLibFunctions::getVersaoEstado());
    const std::string inner =
        "SELECT EF.ID, EF.EMP_N_EMPENHO, EF.EXE_ANO, EF.ENT_CODIGO, EF.IDUSO, EF.FONTE,"
        " EF.DESDOBRAMENTO, EF.VALOR, EF.ANULADO, EF.LIQUIDADO, EF.PAGO, EF.DRGRP_CODIGO,"
        " EF.DRESP_CODIGO, EF.DESTREC_CODIGO, EF.ID_EMPENHO, TF.DESCRICAO, TF.DESC_DESDOBRAMENTO,"
        " TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_EMPENHO_FONTE EF"
        " LEFT JOIN TBO_FONTERECURSOS TF ON (EF.EXE_ANO = TF.EXE_ANO AND EF.IDUSO = TF.IDUSO"
        " AND EF.FONTE = TF.COD_FONTE AND EF.DESDOBRAMENTO = TF.COD_DESDOBRAMENTO"
        " AND TF.VERSAO_ESTADO = :EF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (EF.EXE_ANO = TFS.EXE_ANO"
        " AND EF.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND EF.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND EF.IDUSO || EF.FONTE = TFS.FONTE_RECURSOS"
        " AND EF.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :EF_UF)"
        " WHERE EF.ENT_CODIGO = :EF_ENT AND EF.EXE_ANO = :EF_EXE";
    return TEmpRecords::List<TConEmpenhoFonte>(Req, AFilter, FConnection, inner,
                                               kConEmpenhoFontesMember, std::move(scope));
}

TConEmpenhoFonte& TConEmpenhoFonteDAO::AppendEditRecord(TConEmpenhoFonte& AConEmpenhoFonte,
                                                        TTipoAcaoGravar) {
    TConEmpenhoFonte& m = AConEmpenhoFonte;
    // From 2023 on DRGRP_CODIGO holds the use, DRESP_CODIGO the source and DESTREC_CODIGO the
    // breakdown of seven digits.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Fiduso;
        m.Fdresp_codigo = m.Ffonte;
        char detail[32];
        std::snprintf(detail, sizeof detail, "%.7d", m.Fdesdobramento == kNullInt ? 0 : m.Fdesdobramento);
        m.Fdestrec_codigo = detail;
    }
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConEmpenhoFonte::Columns(), true, 0);
    // A commitment may be paid from several sources: each line is matched by its own id, and
    // only among the lines of its commitment. A line without an id, or with one that is not a
    // line of this commitment, is a new line.
    bool known = false;
    if (m.Fid != kNullInt && m.Fid > 0) {
        auto line = FConnection.GetDataSet(
            "SELECT ID FROM CON_EMPENHO_FONTE WHERE ID = :ID"
            " AND ID_EMPENHO IS NOT DISTINCT FROM :ID_EMPENHO",
            false);
        line->addParameter("ID", TFieldValue(m.Fid))
            .addParameter("ID_EMPENHO", TFieldValue::IntegerOrNull(m.Fid_empenho))
            .open();
        known = !line->DataSet().IsEmpty();
    }
    if (known) {
        write.Names.push_back("ID");
        write.Marks.push_back(":ID");
        write.Set("ID", TFieldValue(m.Fid));
    }
    auto stored = TEmpRecords::Run(FConnection, "CON_EMPENHO_FONTE", write, known ? "ID" : "", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConEmpenhoFonteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_FONTE", "ID", Aid);
}

bool TConEmpenhoFonteDAO::DeleteRecordByEmpenho(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_FONTE", "ID_EMPENHO", Aid);
}

TEmpRecords::TQuery TConEmpenhoFonteDAO::getFonteNotaEmpenhoReport(const TReportParams& Aparams,
                                                                   TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    const bool ordinary = TEmpNote::RowInt(ARow, "TP_EMPENHO") == 1;
    query.Sql =
        std::string("SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO || F.FONTE AS FONTE,"
                    " F.DESDOBRAMENTO, D.DESCRICAO, ") +
        (ordinary ? "F.VALOR FROM CON_EMPENHO_FONTE F"
                  : "SUM(COALESCE(F.VALOR, 0) + COALESCE(F.PROCESSADO, 0)) VALOR"
                    " FROM CON_EMPENHO_RESTOS_FONTE F") +
        " JOIN TBO_DESDOBRAMENTO_FONTE D ON (F.DESDOBRAMENTO = D.CODIGO AND F.EXE_ANO = D.EXE_ANO"
        " AND D.VERSAO_ESTADO = :UF)"
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE" +
        (ordinary ? "" : " AND F.EMP_ANO = :EMP_ANO GROUP BY 1, 2, 3, 4, 5, 6");
    query.Values.Set("UF", TLibFunctions::getVersaoEstado());
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    if (!ordinary)
        query.Values.Set("EMP_ANO", TEmpNote::RowInt(ARow, "EMP_ANO"));
    return query;
}

std::shared_ptr<TConEmpenhoContaFonteArrayList> TConEmpenhoContaFonteDAO::getConEmpenhoContaFonte(
    TRequestRef Req) {
    return getConEmpenhoContaFonte(Req, RequestQuery(Req));
}

std::shared_ptr<TConEmpenhoContaFonteArrayList> TConEmpenhoContaFonteDAO::getConEmpenhoContaFonte(
    TRequestRef Req, const TQueryDict& AFilter) {
    const std::string inner =
        "SELECT ECF.ID, ECF.EMP_N_EMPENHO, ECF.ENT_CODIGO, ECF.EXE_ANO, ECF.COC_CODIGO,"
        " ECF.ID_EMPENHO, CC.COC_DESCRICAO FROM CON_EMPENHO_CONTA_FONTE ECF"
        " JOIN CON_CONTA_CORRENTE CC ON (ECF.COC_CODIGO = CC.COC_CODIGO"
        " AND ECF.ENT_CODIGO = CC.ENT_CODIGO)";
    return TEmpRecords::List<TConEmpenhoContaFonte>(Req, AFilter, FConnection, inner,
                                                    kConEmpenhoContaFonteArrayMember, {}, {}, true);
}

TConEmpenhoContaFonte& TConEmpenhoContaFonteDAO::AppendEditRecord(
    TConEmpenhoContaFonte& AConEmpenhoContaFonte, TTipoAcaoGravar) {
    TConEmpenhoContaFonte& m = AConEmpenhoContaFonte;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConEmpenhoContaFonte::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, "CON_EMPENHO_CONTA_FONTE", write,
                                   "COC_CODIGO, ID_EMPENHO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConEmpenhoContaFonteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_CONTA_FONTE", "ID", Aid);
}

bool TConEmpenhoContaFonteDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_CONTA_FONTE", "ID_EMPENHO", Aid);
}
