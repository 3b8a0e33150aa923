#include "domain/restos_payments/RestosPaymentSave.hpp"

#include <algorithm>
#include <cmath>

#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "server/core/RequestContent.hpp"

namespace TRestosPaymentSave {

namespace {

std::string N(int AValue) {
    return std::to_string(AValue);
}

// The payment's keys into a child row.
template <typename T>
void Keys(T& ARow, const TConPagamentoRestos& m) {
    ARow.Femp_ano = m.Femp_ano;
    ARow.Femp_n_empenho = m.Femp_n_empenho;
    ARow.Fexe_ano = m.Fexe_ano;
    ARow.Fent_codigo = m.Fent_codigo;
    ARow.Fpag_numero = m.Fpag_numero;
    ARow.Fid_pagamento = m.Fid;
}

}  // namespace

int SaveOrder(TConPagamentoRestosDetalhe& m, TRequestRef Req, IConnection& AConnection,
              bool ALote) {
    int number = 0;
    std::shared_ptr<TConOp> saved;
    TConOpDAO dao(AConnection);
    for (const auto& op : m.FOp) {
        if (!op)
            continue;
        op->Fexe_ano = m.Fexe_ano;
        op->Fent_codigo = m.Fent_codigo;
        op->Femp_ano = m.Femp_ano;
        op->Fpag_numero = m.Fpag_numero;
        op->Femp_n_numero = m.Femp_n_empenho;
        op->Fliq_numero = 0;
        op->Fop_tipo = 2;
        if (ALote)
            dao.AppendEditRecordLote(*op, ActionOf(*op), Req);
        else
            dao.AppendEditRecord(*op, ActionOf(*op), Req);
        number = op->Fop_numero;
        saved = op;
    }
    if (saved) {
        m.FOp = {saved};
        m.Fid_op = number;
        m.Fop_numero = number;
    }
    return number;
}

void SaveBankRows(TConPagamentoRestosDetalhe& m, const std::string& AHistorico,
                  TRequestContent& ASnapshot, IConnection& AConnection) {
    for (const auto& row : m.Ffinanceiro) {
        if (!row)
            continue;
        TConCcLancamentos& b = *row;
        b.Fexe_ano = m.Fexe_ano;
        b.Fent_codigo = m.Fent_codigo;
        b.Fusuario = m.Fusuario;
        b.Flvr_lanc_razao = m.Flvr_razao_financeiro;
        b.Fid_lvrdiario = m.Fid_lvrdiario;
        b.Fccl_operacao = "DB";
        b.Fccl_historico = AHistorico;
        b.Fccl_cheque_ticado = 1;
        b.Fccl_lanc_manual = 0;
        b.Fccl_data = m.Fpag_data;
        b.Fccl_ticagem_data = m.Fpag_data;
        b.Fccl_dia = m.Fpag_dia;
        if (b.Fmes_mes == kNullInt || b.Fmes_mes <= 0)
            b.Fmes_mes = m.Fpag_mes;
        TTreasuryCalls::GravaLancamento(b, ActionOf(b), ASnapshot, AConnection);
    }
}

void SaveSources(TConPagamentoRestosDetalhe& m, bool ALote, IConnection& AConnection) {
    TConPagamentoRestosFonteDAO dao(AConnection);
    for (const auto& row : m.FfontePagamento) {
        if (!row)
            continue;
        Keys(*row, m);
        if (ALote)
            row->Ftipo = "F";
        dao.AppendEditRecord(*row, ActionOf(*row));
    }
}

void SaveLiquidations(TConPagamentoRestosDetalhe& m, IConnection& AConnection) {
    TConPagamentoRestosLiquidacaoDAO dao(AConnection);
    for (const auto& row : m.FpagamentoLiquidacao) {
        if (!row)
            continue;
        Keys(*row, m);
        row->Fid_empenho = m.Fid_empenho;
        dao.AppendEditRecord(*row, ActionOf(*row));
    }
}

void SaveInvoices(TConPagamentoRestosDetalhe& m, IConnection& AConnection) {
    TConNotaFiscalPagRestosDAO dao(AConnection);
    for (const auto& row : m.FnotaPagamentoRestos) {
        if (!row)
            continue;
        Keys(*row, m);
        dao.AppendEditRecord(*row, ActionOf(*row));
    }
}

std::string PaymentFilter(const TConPagamentoRestos& m) {
    return " and a.emp_n_empenho = " + N(m.Femp_n_empenho) + " and a.emp_ano = " +
           N(m.Femp_ano) + " and a.pag_numero = " + N(m.Fpag_numero);
}

void SetContextQuery(TRequestContent& ASnapshot, const TConPagamentoRestos& m) {
    ASnapshot.query.clear();
    ASnapshot.query["entidade"] = N(m.Fent_codigo);
    ASnapshot.query["exercicio"] = N(m.Fexe_ano);
    ASnapshot.query["NomedaMaquima"] = "SERVIDOR";
}

void Rollback(IConnection& AConnection) {
    if (AConnection.InTransaction())
        AConnection.RollBackTransaction();
}

std::vector<TPaidKey> PaidKeys(const TConPagamentoRestosDetalhe& m) {
    std::vector<TPaidKey> keys;
    for (const auto& row : m.FpagamentoLiquidacao)
        if (row)
            keys.push_back(
                {m.Fexe_ano, m.Fent_codigo, m.Femp_n_empenho, m.Femp_ano, row->Fliq_numero});
    return keys;
}

std::vector<TPaidKey> StoredPaidKeys(IConnection& AConnection, int AIdPagamento) {
    auto rows = AConnection.GetDataSet(
        "SELECT EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO"
        " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE ID_PAGAMENTO = :ID",
        false);
    rows->addParameter("ID", AIdPagamento).open();
    TClientDataSet& data = rows->DataSet();
    std::vector<TPaidKey> keys;
    for (data.First(); !data.Eof(); data.Next()) {
        const auto value = [&](const char* AName) {
            return TEmpRecords::IntOf(data.ValueByName(AName));
        };
        keys.push_back({value("EXE_ANO"), value("ENT_CODIGO"), value("EMP_N_EMPENHO"),
                        value("EMP_ANO"), value("LIQ_NUMERO")});
    }
    return keys;
}

void HoldPaid(IConnection& AConnection, std::vector<int> APayments, std::vector<TPaidKey> AKeys) {
    std::sort(APayments.begin(), APayments.end());
    APayments.erase(std::unique(APayments.begin(), APayments.end()), APayments.end());
    for (const int id : APayments)
        if (id != kNullInt && id > 0)
            TBalanceLock::Hold(AConnection, TBalanceOwners::RestosPayment, {TFieldValue(id)});
    std::sort(AKeys.begin(), AKeys.end());
    AKeys.erase(std::unique(AKeys.begin(), AKeys.end()), AKeys.end());
    for (const TPaidKey& k : AKeys) {
        if (k.Liquidacao == 0)
            TBalanceLock::Hold(AConnection, TBalanceOwners::RestosCommitment,
                               {TFieldValue(k.Empenho), TFieldValue(k.EmpAno),
                                TFieldValue(k.Exercicio), TFieldValue(k.Entidade)});
        else
            TBalanceLock::Hold(
                AConnection, TBalanceOwners::RestosLiquidation,
                {TFieldValue(k.Empenho), TFieldValue(k.Liquidacao), TFieldValue(k.EmpAno),
                 TFieldValue(k.Exercicio), TFieldValue(k.Entidade)});
    }
}

bool Fits(IConnection& AConnection, const TConPagamentoRestosDetalhe& m, int ASkipPayment,
          std::map<TPaidKey, double>& ATaken) {
    // In whole cents, each value cut to two decimals as the payment's rules cut them.
    const auto cents = [](double AValue) {
        return std::llround(TLibFunctions::TotalSemArredondar(AValue, 2) * 100);
    };
    bool fits = true;
    for (const auto& row : m.FpagamentoLiquidacao) {
        if (!row)
            continue;
        const TPaidKey key{m.Fexe_ano, m.Fent_codigo, m.Femp_n_empenho, m.Femp_ano,
                           row->Fliq_numero};
        auto taken = ATaken.find(key);
        if (taken == ATaken.end())
            taken = ATaken.emplace(key, 0.0).first;
        const long long left =
            cents(TRestosBalances::Payable(AConnection, key, ASkipPayment)) - cents(taken->second);
        if (left < cents(row->Fliq_valor))
            fits = false;
        taken->second += TLibFunctions::TotalSemArredondar(row->Fliq_valor, 2);
    }
    return fits;
}

}  // namespace TRestosPaymentSave
