/*
 * Lists, saves and deletes the standard descriptions, each known by a code that is unique in the
 * whole table. A save binds the same four values for both actions and differs only in the
 * statement and in where the code comes from: a new number for tpPost, the model's own otherwise.
 * Only the code is written back to the model; the user and date go to the row alone.
 */
#include "domain/registers/Con_historico_padraoDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

std::shared_ptr<TConHistoricoPadraosList> TConHistoricoPadraoDAO::getHistoricoPadrao(
    TRequestRef Req) {
    // The inner SELECT computes the caption and the outer one turns it into an ordinary column,
    // which a condition can name just like the stored ones.
    static const std::string kSelect =
        "SELECT HIP_CODIGO, HIP_DESCRICAO, HIP_TIPO_HISTORICO, USUARIO, DATAMOD,"
        " HIP_TIPO_DESCRICAO FROM (SELECT HIP_CODIGO, HIP_DESCRICAO, HIP_TIPO_HISTORICO,"
        " USUARIO, DATAMOD, " +
        HistoricoTipoDescricaoSql("HIP_TIPO_HISTORICO") +
        " AS HIP_TIPO_DESCRICAO FROM CON_HISTORICO_PADRAO) H";
    return TRegisterListRead::Read<TConHistoricoPadrao>(Req, FConnection, kSelect,
                                                        kConHistoricoPadraosMember,
                                                        TRegisterListRead::TListPaging::Paged);
}

TConHistoricoPadrao& TConHistoricoPadraoDAO::AppendEditRecord(
    TConHistoricoPadrao& AConHistoricoPadrao, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // The text is stored as received; one of blanks only is null (the save's rule refuses it
    // before).
    const TFieldValue description =
        TCreditorValues::Text(AConHistoricoPadrao.Fhip_descricao).IsNull()
            ? TFieldValue()
            : TFieldValue(AConHistoricoPadrao.Fhip_descricao);
    // The values follow the order of the columns text below, with DATAMOD left to the database's
    // CURRENT_DATE. The code is a parameter because an insert may be tried with several.
    const auto store = [&](const std::string& ASql, int ACode) {
        FConnection.ExecuteSql(
            ASql, {ACode, description,
                   TCreditorValues::NoneAtZero(AConHistoricoPadrao.Fhip_tipo_historico),
                   TCreditorValues::NoneAtZero(dados.idusuario)});
    };
    const std::string columns = "HIP_CODIGO, HIP_DESCRICAO, HIP_TIPO_HISTORICO, USUARIO, DATAMOD";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new description never overwrites another.
        AConHistoricoPadrao.Fhip_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_HISTORICO_PADRAO", "HIP_CODIGO", [&](int ACode) {
                store("INSERT INTO CON_HISTORICO_PADRAO (" + columns +
                          ") VALUES (?, ?, ?, ?, CURRENT_DATE)",
                      ACode);
            });
    } else {
        // Any action other than tpPost comes here and replaces all the listed columns, so the
        // model must arrive complete and with its code set.
        store("UPDATE OR INSERT INTO CON_HISTORICO_PADRAO (" + columns +
                  ") VALUES (?, ?, ?, ?, CURRENT_DATE) MATCHING (HIP_CODIGO)",
              AConHistoricoPadrao.Fhip_codigo);
    }
    return AConHistoricoPadrao;
}

bool TConHistoricoPadraoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_HISTORICO_PADRAO WHERE HIP_CODIGO = ?",
                                  {Aid}) > 0;
}
