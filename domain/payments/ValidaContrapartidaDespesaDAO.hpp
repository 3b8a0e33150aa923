#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

class THorseRequest;
struct TReportParams;

// One counterpart entry of the financial journal entry of a payment order (or of its
// annulment), as the database's procedure VALIDA_CONTRAPARTIDA_DESPESA gives it: the account
// moved (C1 to C4 classify it: bank and cash, withholdings, ...), its document, value and
// funding source. Every member is filled from the column of the same name; the record is only
// read, never written.
struct TValidaContrapartidaDespesa : TModel<TValidaContrapartidaDespesa> {
    int Fcod_conta = kNullInt;
    std::string Fpcasp_codigo;
    int Fcod_reduzido = kNullInt;
    int Ftce_tipo_conta = kNullInt;
    int Flvr_financeiro_retencao = kNullInt;
    int Flivro_financerio = kNullInt;
    std::string Fconta_receita;
    std::string Fesprc_codigo;
    int Fcredor_contaextra = kNullInt;
    std::string Fc1;
    std::string Fc2;
    std::string Fc3;
    std::string Fc4;
    std::string Fdescricao;
    int Fcodigo_doc = kNullInt;
    std::string Fcodigo_formatado;
    std::string Fdescricao_doc;
    std::string Fncheque;
    double Fvalor_lancamento = 0;
    double Ftotal = 0;
    int Fccl_nlanc = kNullInt;
    std::string Fccl_historico;
    int Fcod_funcionario = kNullInt;
    std::string Ffuncionario;
    std::string Fassinatura1;
    std::string Fcargo1;
    std::string Fassinatura2;
    std::string Fcargo2;
    std::string Fnum_dam;
    int Fcc_credor = kNullInt;
    std::string Fconta_credor;
    int Fdoc_tipodocumento = kNullInt;
    int Frec_prev_orig_recurso = kNullInt;
    std::string Frec_prev_ug;
    int Frec_prev_tipo_ug = kNullInt;
    std::string Fnm_entidade_ug;
    std::string Fnm_tipo_entidade;
    std::string Fnm_tipo_recurso;
    int Ffonte_recursos = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Fcdeventocontabil = kNullInt;
    std::string Fdescricao_evento;
    std::string Fagencia;
    int Frec_nlanc = kNullInt;
    std::string Fpgto_numero;
    std::string Ftipo_operacao;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    int Fcoc_codigo = kNullInt;
    std::string Fcoc_descricao;
    std::string Fdestrec_codigo;

    // Its columns in the order the list selects them.
    static const TModelTable& ModelTable();
};

// The rows with the paging block: {"validaContrapartidaDespesas": [...], "paginacao": {...}}.
using TValidaContrapartidaDespesasList = TModelListOf<TValidaContrapartidaDespesa>;
inline constexpr const char* kValidaContrapartidaDespesasMember = "validaContrapartidaDespesas";

// The accounting counterpart of a payment order, read from the database's procedure
// VALIDA_CONTRAPARTIDA_DESPESA(financial journal entry, exercise, entity, order number,
// operation "N" payment / "A" annulment, annulment number): the list of the route
// "validadespesa/" and the statements of the notes' datasets. It only reads, on the caller's
// connection; every value reaches the statements bound.
class TvalidaContrapartidaDespesaDAO {
public:
    explicit TvalidaContrapartidaDespesaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The procedure's rows for the request's route parameters "lvrRazaoFinanceiro", "exeAno",
    // "entCodigo", "opNumero", "anulacao" and "panuNumero" (all whole numbers but "anulacao";
    // another value fails before the database is asked), filtered and ordered by the query's
    // keys (JSON names of TValidaContrapartidaDespesa; other keys are ignored), paged unless
    // the path holds "/detalhe". nullptr when no row.
    std::shared_ptr<TValidaContrapartidaDespesasList> getvalidaContrapartidaDespesa(
        THorseRequest& Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TValidaContrapartidaDespesasList> getvalidaContrapartidaDespesa(
        THorseRequest& Req, const TQueryDict& AFilter);

    // The statements of the notes' datasets for the master's current row ARow. Each needs the
    // stored request's headers "exercicio" and "entidade" ("exercicio não informado.",
    // "entidade não informada.", in that order).

    // The payment-annulment note's financial dataset: the row's COD_LANC, OP_NUMERO and
    // PANU_NUMERO with operation "A" and the "entidade" header; COD_REDUZIDO, COD_CONTA,
    // DESCRICAO, DESCRICAO_DOC, NCHEQUE and the summed VALOR_LANCAMENTO.
    TEmpRecords::TQuery getValidaContrapartidaDespesaReport(const TReportParams& Aparams,
                                                            TClientDataSet& ARow);
    // The payment note's datasets, for the row's LVR_RAZAO_FINANCEIRO, ENT_CODIGO and
    // NUMERO_OP (null before 2014: the whole journal entry); the procedure's operation and
    // annulment number keep their defaults (the payment itself).
    // "CDS_DadosFinanceiros": the bank and cash accounts (C2 '01', C3 '01') with the agency
    // before the description, summed per account, document, cheque and officer.
    TEmpRecords::TQuery getDadosFinanceiroReport(const TReportParams& Aparams,
                                                 TClientDataSet& ARow);
    // "CDS_Consignacao": every column of the withholding accounts: C1 '2' with C2 '04'; C2
    // '02', C3 '03' and C4 '01' or '02'; or C2 '01' and C3 '02'.
    TEmpRecords::TQuery getDadosConsignacaoReport(const TReportParams& Aparams,
                                                  TClientDataSet& ARow);
    // "cds_fonte_rec": the amounts per funding source (use and source as FONTE_RECURSOS) and
    // breakdown, with the breakdown's description of the exercise and the installation's state.
    TEmpRecords::TQuery getDadosFonteRecReport(const TReportParams& Aparams, TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
