#pragma once
#include <stdexcept>
#include <string>

#include "domain/liquidation/CommitmentDocumentOwner.hpp"
#include "domain/liquidation/ConRescisao.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

// The termination documents of the commitments and liquidations: the list is of every entity
// and exercise that the query's keys select ("idLiquidacao", "idEmpenho"), paged; a write,
// whatever the action, matches entity, exercise and servant (a second termination of a servant
// replaces the first), a blank payment date (the empty input mask too) being null and one that
// is none failing with "Data inválida '<text>'" before anything runs, USUARIO the request's
// user and DATAMOD today; DeleteRecordById deletes the document with that ID.
inline const TChildRows::TTable kConRescisaoRows{
    .Name = "CON_RESCISAO",
    .Member = kConRescisaosMember,
    .List =
        "SELECT CR.ENT_CODIGO, CR.EXE_ANO, CR.ORG_CODIGO, CR.UNI_CODIGO, CR.EMP_N_EMPENHO,"
        " CR.LIQ_NUMERO, CR.RES_DT_PGTO, CR.PESS_MATRICULA, CR.RES_VALOR_BRUTO,"
        " CR.RPESS_VALORDESCONTO, CR.RES_VALOR_LIQUIDO, CR.USUARIO, CR.DATAMOD, CR.ID,"
        " CR.ID_LIQUIDACAO, CR.ID_EMPENHO FROM CON_RESCISAO CR",
    .Matching = "ENT_CODIGO, EXE_ANO, PESS_MATRICULA",
    .Prepare = &TLiquidationDates::Prepare};

class TConRescisaoDAO : public TChildRows::TDAO<TConRescisao> {
public:
    explicit TConRescisaoDAO(IConnection& Aconnection) : TDAO(Aconnection, kConRescisaoRows) {}

    auto getConRescisao(TRequestRef Req) { return List(Req); }
    // Refuses a write whose document (the servant's, in the entity and exercise) is another
    // commitment's.
    void RefuseOtherCommitment(const TConRescisao& AConRescisao, TTipoAcaoGravar) {
        const TConRescisao& r = AConRescisao;
        const auto other = TCommitmentDocumentOwner::Other(
            FConnection, FTable.Name,
            {{"ENT_CODIGO", r.Fent_codigo}, {"EXE_ANO", r.Fexe_ano},
             {"PESS_MATRICULA", r.Fpess_matricula}},
            r.Fid_empenho);
        if (other)
            throw std::runtime_error(
                "A rescisão da matrícula " + TCommitmentDocumentOwner::Text(r.Fpess_matricula) +
                " já pertence ao empenho " + std::to_string(*other) + ".");
    }
    // Releases the documents of the liquidation with that ID: they stay with their commitment.
    bool DeleteRecordByIdLiquidacao(int Aid) { return Unlink(Aid); }
    // Nothing refuses the delete of a termination document: status true, no entry.
    TReturnError VerificaExclusao(int) { return TReturnError::New(); }
};
