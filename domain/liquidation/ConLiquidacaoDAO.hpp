#pragma once
#include <memory>
#include <string>

#include "domain/liquidation/ConLiquidacao.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The liquidations (CON_LIQUIDACAO) on the caller's connection: every statement runs inside
// the caller's transaction, none starts, commits or rolls back. Values are bound. The request
// gives the entity, exercise and user.
class TConLiquidacaoDAO {
public:
    explicit TConLiquidacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The liquidations of the request's entity and exercise ("conLiquidacaos") with the values
    // of their commitment, creditor, appropriation and organ, filtered and ordered by the
    // query's keys that are the liquidation's JSON names, paged. nullptr when none.
    std::shared_ptr<TConLiquidacaosList> getConLiquidacao(TRequestRef Req);
    // The same, selected by AFilter in place of the request's query.
    std::shared_ptr<TConLiquidacaosList> getConLiquidacao(TRequestRef Req,
                                                          const TQueryDict& AFilter);
    // Writes the liquidation. tpPost inserts it under the next number of its commitment,
    // entity and exercise (a number another save took meanwhile is never written over), with
    // LIQ_PAGO and the net value equal to the value. tpPut changes the stored liquidation of
    // that number, its paid amount kept, and fails with "Liquidação não encontrada." when there
    // is none. A zero net value takes the value. Unless the entity's setting
    // USAR_RESP_LIQUID_ASSINAT is "S", the accountant's registration is the request user's.
    // Sets id, liq_numero, id_empenho, emp_n_empenho and lvr_razao_financeiro from the stored
    // row. A date that is none fails before anything is written.
    TConLiquidacao& AppendEditRecord(TConLiquidacao& AConLiquidacao,
                                     TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the liquidation with that ID unless its month was protocolled; true when one went.
    bool DeleteRecordById(int Aid);
    // Why the liquidation with that ID may not be deleted, every reason one entry (status false
    // when there is one): gone already (or of another entity than the request's), its month protocolled, outside the request's exercise
    // or month, an extra-budget payment of its withholdings, a payroll batch it came from, an
    // advance accounted for, its payments or those of its commitment that it covers, an
    // annulment made by the user, an invoice sent to EFD-Reinf, its commitment carried over to
    // restos. A failing query is one more entry. Never raises.
    TReturnError VerificaExclusaoLiquidacao(THorseRequest& Req, int Aid);
    // Whether the latest annulment of the commitment's liquidations (of the request's entity and
    // exercise) lies before aliq_data; true also when there is none.
    bool RetornaDataLiquidacaoAnulacao(int AEmp, TDateTime aliq_data, TRequestRef Req);
    // The latest date among the commitment's liquidations that no single annulment annulled
    // whole; the empty date when none.
    TDateTime RetornaDataLiquidacaoValida(int AEmp, TRequestRef Req);
    // True when the invoice number and series (series without regard to case and blanks) are
    // still free for the creditor's document in the request's exercise: no live liquidation or
    // restos liquidation uses them. aliqnumero other than 0 leaves that liquidation of AEmp out.
    bool verificaNotaUtilizada(int AEmp, int Acredor, int aliqnumero, const std::string& Anota_numero,
                               const std::string& AnotaSerie, TRequestRef Req);
    // The receipt of the latest EFD-Reinf event R-2010 (then R-2055) of that provider or
    // producer, period and establishment that was not excluded; empty when none.
    std::string VerificaEventoAberturaRetificacaoCredor(const std::string& ACnpjCpf,
                                                        const std::string& APeriodo,
                                                        const std::string& ent_cnpj,
                                                        TRequestRef Req);
    // The name of the officer responsible for the liquidation (its pess_matricula, a contract
    // of the payroll system Tyn) into responsavelDesc, asked of Tyn's server when the entity
    // keeps the officer of the signatories (setting "S"); left empty when it has none or the
    // question fails (the failure is logged, never raised).
    void getPessName(TRequestContent& Areq, TConLiquidacaoDetalhe& AConLiquidacao);
    // The e-Sfinge export rows of the liquidation the query names ("id", "empano", both
    // required): the liquidation, and one row per supporting document. Only rows not yet sent.
    std::shared_ptr<IDataSet> getLiquidacaoDTO(TRequestRef Req);
    std::shared_ptr<IDataSet> getDocumentosComprobatoriosDTO(TRequestRef Req);
    // Stamps the e-Sfinge remittance on the liquidation (and restos liquidation) with that ID
    // when it has none yet.
    void setIdRemessa(int AIdRemessa, int Aid, int AExeAno, int AEntCodigo, int AEmpAno);

private:
    IConnection& FConnection;
};
