#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/PostingMonths.hpp"

// The annulment of a liquidation, of the current year and of restos: one frame, two
// declarations (domain/liquidation/ConLiquidacaoAnulacaoController.cpp and
// domain/restos/ConLiquidacaoRestosAnulController.cpp). Here stand the rules they share (each
// validation calls them at its own place, so that the order of its messages stays). Their flow
// (save, delete, routes) and child rows are declared once in
// domain/liquidation/LiquidationAnnulmentRows.hpp.
namespace TLiquidationAnnulment {

// The texts the rules of both annulments' deletes say: an automatic annulment and a protocolled
// month (a commitment carried to restos is TLiquidationRules::TransportedRule).
inline constexpr const char* kAutomatic =
    "Não é possível realizar essa operação. Pois esta anulação automática.";
inline constexpr const char* kProtocolled =
    "Esta anulação de liquidação não pode ser excluída, pois a competência já foi protocolada.";

// What the first rules read of the annulment: the request's entity, exercise and month, and
// the annulment's date (trimmed), its month and year (0 without a date).
struct THead {
    TKvDadosCompetencia Dados;
    std::string Data;
    int Mes = 0;
    int Ano = 0;
};

// The rules every annulment checks first, in this order: commitment, liquidation, reason and
// value given; the closed month (AKind, of the annulment's number); the date given; the
// commitment (of year ATransportYear) not carried to restos. ABlankBelow1: a number below 1
// counts as blank too, not only the no-value integer.
template <class TModel>
THead Head(const TModel& m, TReturnError& AErrors, THorseRequest& Req, IConnection& AConnection,
           const TPostedDocument& AKind, bool ABlankBelow1, int ATransportYear) {
    THead head{ContextOf(Req), TAscii::Trim(m.Flanu_data)};
    if (!head.Data.empty()) {
        const TDateTime::TParts parts = StrToDateOnly(head.Data).Decode();
        head.Mes = parts.Month;
        head.Ano = parts.Year;
    }
    const auto blank = [ABlankBelow1](int AValue) {
        return AValue == kNullInt || (ABlankBelow1 && AValue <= 0);
    };
    if (blank(m.Femp_n_empenho))
        AErrors.add(&m, "emp_n_empenho", "O campo Empenho está em branco.");
    if (blank(m.Fliq_numero))
        AErrors.add(&m, "liq_numero", "O campo Liquidação está em branco.");
    if (TAscii::Trim(m.Fliq_motivo).empty())
        AErrors.add(&m, "liq_motivo", "O campo Motivo está em branco.");
    if (m.Flanu_valor <= 0)
        AErrors.add(&m, "lanu_valor", "O campo Valor da Anulação está em branco.");
    TDocumentFlow::ClosedMonth(AConnection, head.Dados.entidade, head.Data, AKind,
                               {m.Flanu_codigo, m.Fexe_ano, m.Fent_codigo}, AErrors, "lanuData");
    if (head.Data.empty())
        AErrors.add(&m, "lanu_data", "O campo Data está em branco.");
    TLiquidationRules::TransportedRule(AErrors, AConnection, Req, m.Femp_n_empenho, ATransportYear);
    return head;
}

// The annulment's date in the request's exercise and month.
inline void Exercise(const TModelBase& AModel, int AAno, int AExercicio, TReturnError& AErrors) {
    if (AAno != AExercicio)
        AErrors.add(&AModel, "lanu_data",
                    "Você está tentando lançar uma anulação com a data fora do exercício "
                    "selecionado. Não é permitido o lançamento de uma anulação fora do exercício "
                    "selecionado no momento");
}

inline void Month(const TModelBase& AModel, int AMes, int ACompetencia, TReturnError& AErrors) {
    if (AMes != ACompetencia)
        AErrors.add(&AModel, "lanu_data",
                    "Você está tentando lançar um Anulação com a data no mês de " +
                        TDocumentFlow::NomeMes(AMes) +
                        ". Não é permitido o lançamento fora do mês selecionado no momento");
}

// Every funding source row filled; from 2022 on with its group (DRGRP), its item (DRESP) and its
// destination (ATrimDestination: a destination of blanks counts as none).
template <class TFonte>
void Sources(const std::vector<std::shared_ptr<TFonte>>& AFontes, int AAno, bool ATrimDestination,
             TReturnError& AErrors) {
    for (const auto& fonte : AFontes) {
        if (!fonte)
            continue;
        const TModelBase* row = fonte.get();
        if (fonte->Ffonte <= 0)
            AErrors.add(row, "fonte", "O campo Fonte da Anulação da Liquidação está em branco.");
        if (fonte->Fiduso < 0)
            AErrors.add(row, "iduso", "O campo iduso da Anulação da Liquidação está em branco.");
        if (fonte->Fdesdobramento < 0)
            AErrors.add(row, "desdobramento",
                        "O campo Desdobramento da Fonte Anulação está em branco.");
        if (fonte->Fvalor_anulacao <= 0)
            AErrors.add(row, "valor_anulacao",
                        "O campo valor da Fonte da Anulação da Liquidação não pode ser zero.");
        if (AAno <= 2021)
            continue;
        if (fonte->Fdrgrp_codigo <= 0)
            AErrors.add(row, "drgrp_codigo",
                        "O campo drgrp_codigo da Fonte da Anulação da Liquidação está em branco.");
        if (fonte->Fdresp_codigo < 0)
            AErrors.add(row, "dresp_codigo",
                        "O campo dresp_codigo da  Fonte da Anulação da Liquidação está em branco.");
        const std::string destino =
            ATrimDestination ? TAscii::Trim(fonte->Fdestrec_codigo) : fonte->Fdestrec_codigo;
        if (destino.empty())
            AErrors.add(row, "destrec_codigo",
                        "O campo Desdobramento da Fonte da Anulação da Liquidação está em branco.");
    }
}

// When requisitions come with the annulment, their total is its value (to the cent).
template <class TRequisicao>
void Requisitions(const TModelBase& AModel, const std::vector<std::shared_ptr<TRequisicao>>& AItems,
                  double AValor, TReturnError& AErrors) {
    if (AItems.empty())
        return;
    TAmountSum total;
    for (const auto& requisicao : AItems)
        if (requisicao)
            total.Add(requisicao->Fvalor_total);
    if (TDocumentFlow::Cut(std::fabs(AValor)) != TDocumentFlow::Cut(std::fabs(total.Value())))
        AErrors.add(&AModel, "lanu_valor",
                    "Quando houver requisições para a anulação da liquidação, o total das "
                    "requisições deve ser igual ao valor da anulação.");
}

// The rules of a delete on the stored annulment's date (ADate; null when it has none, which
// counts as year and month 0): in the request's exercise and month.
inline void StoredPeriod(const TFieldValue& ADate, const TKvDadosCompetencia& ADados,
                         TReturnError& AErrors) {
    const TDateTime::TParts parts =
        ADate.IsNull() ? TDateTime::TParts{0, 0, 0} : ADate.AsDateTime().Decode();
    if (parts.Year != ADados.exercicio)
        AErrors.add(nullptr, "exe_ano",
                    "Você está tentando excluir um registro com a data fora do exercício "
                    "selecionado. Não é permitido excluir um registro fora do exercício "
                    "selecionado no momento.");
    if (parts.Month != ADados.competencia)
        AErrors.add(nullptr, "LANU_MES",
                    "Atenção! você está tentando excluir um registro com a data no mês de " +
                        TDocumentFlow::NomeMes(parts.Month) +
                        " Não é permitido excluir um registro fora do mês selecionado no momento.");
}

}  // namespace TLiquidationAnnulment
