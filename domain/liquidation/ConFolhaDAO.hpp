#pragma once
#include <stdexcept>
#include <string>

#include "domain/liquidation/CommitmentDocumentOwner.hpp"
#include "domain/liquidation/ConFolha.hpp"

// The payroll documents of the commitments and liquidations: the list is of every entity and
// exercise that the query's keys select ("idLiquidacao", "idEmpenho"), paged, a document held
// by no liquidation listing with liqNumero 1; DeleteRecordById deletes the document with that
// ID.
inline const TChildRows::TTable kConFolhaRows{
    .Name = "CON_FOLHA",
    .Member = kConFolhasMember,
    .List =
        "SELECT CF.FOL_CODIGO, CF.ENT_CODIGO, CF.EXE_ANO, CF.FOL_MES, CF.EMP_N_EMPENHO,"
        " COALESCE(CF.LIQ_NUMERO, 1) LIQ_NUMERO, CF.ORG_CODIGO, CF.UNI_CODIGO,"
        " CF.FPGTO_NUMSEQUENCIAL, CF.FOL_DESCRICAO, CF.FOL_QTD_FUNC, CF.FOL_VALOR_BRUTO,"
        " CF.FPGTO_VALORDESCONTOS, CF.FOL_VALOR_LIQUIDO, CF.USUARIO, CF.DATAMOD, CF.ID,"
        " CF.ID_LIQUIDACAO, CF.ID_EMPENHO FROM CON_FOLHA CF",
    .Matching = "FOL_CODIGO, ENT_CODIGO, EXE_ANO, FOL_MES"};

class TConFolhaDAO : public TChildRows::TDAO<TConFolha> {
public:
    explicit TConFolhaDAO(IConnection& Aconnection) : TDAO(Aconnection, kConFolhaRows) {}

    auto getConFolha(TRequestRef Req) { return List(Req); }
    // Writes the document, matching number, entity, exercise and month. tpPost without a
    // number takes the month's next one (held as well: a database whose rows repeat a number
    // has no key to refuse one); a number given, and tpPut, write under that number. USUARIO
    // is the request's user, DATAMOD today. Sets id and fol_codigo.
    TConFolha& AppendEditRecord(TConFolha& AConFolha, TTipoAcaoGravar AAction, TRequestRef Req) {
        TEmpRecords::TWrite write = Prepare(AConFolha, ContextOf(Req).idusuario);
        return Numbered(
            AConFolha, write, AAction, AConFolha.Ffol_codigo, "FOL_CODIGO",
            TChildRows::InExercise(AConFolha.Fexe_ano, AConFolha.Fent_codigo) +
                " AND FOL_MES = " + std::to_string(TEmpRecords::IntOf(AConFolha.Ffol_mes)));
    }
    // Refuses the write AAction would make when the document it matches (number, entity,
    // exercise and month) is another commitment's; a new document without a number draws its
    // own and matches none.
    void RefuseOtherCommitment(const TConFolha& AConFolha, TTipoAcaoGravar AAction) {
        const TConFolha& f = AConFolha;
        if (AAction == TTipoAcaoGravar::tpPost && (f.Ffol_codigo == kNullInt || f.Ffol_codigo < 1))
            return;
        const auto other = TCommitmentDocumentOwner::Other(
            FConnection, FTable.Name,
            {{"FOL_CODIGO", f.Ffol_codigo}, {"ENT_CODIGO", f.Fent_codigo},
             {"EXE_ANO", f.Fexe_ano}, {"FOL_MES", f.Ffol_mes}},
            f.Fid_empenho);
        if (other)
            throw std::runtime_error(
                "A folha de pagamento " + TCommitmentDocumentOwner::Text(f.Ffol_codigo) +
                " do mês " + TCommitmentDocumentOwner::Text(f.Ffol_mes) +
                " já pertence ao empenho " + std::to_string(*other) + ".");
    }
    // Releases the documents of the liquidation with that ID: they stay with their commitment.
    bool DeleteRecordByIdLiquidacao(int Aid) { return Unlink(Aid); }
    // Nothing refuses the delete of a payroll document: status true, no entry.
    TReturnError VerificaExclusao(int) { return TReturnError::New(); }
};
