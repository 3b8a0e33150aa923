#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"

// The annulment of a liquidation, of the current year and of restos: one frame, two
// declarations (domain/liquidation/ConLiquidacaoAnulacaoController.cpp and
// domain/restos/ConLiquidacaoRestosAnulController.cpp). Here stand the steps of the save both
// declare alike, the rules they share (each validation calls them at its own place, so that the
// order of its messages stays), the read of the amount still open and the routes. The child
// rows of both are declared once in domain/liquidation/LiquidationAnnulmentRows.hpp.
namespace TLiquidationAnnulment {

// The texts the rules of both annulments say: a commitment carried to restos, and, of a delete,
// an automatic annulment and a protocolled month.
inline constexpr const char* kCarried =
    "Este empenho já foi transportado para restos e não é possível realizar esta operação";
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
    THead head{DadosCompetenciaOf(Req), TAscii::Trim(m.Flanu_data)};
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
    if (TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(m.Femp_n_empenho, ATransportYear,
                                                               AConnection, Req))
        AErrors.add(nullptr, "undefined", kCarried);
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

// The steps every annulment's save declares alike, added to ASave: the annulment is filed under
// the request's entity and exercise; it is inserted while it has no number (0 or below), else
// changed; once its rules passed its automatic-annulment mark is cleared (those marks are the
// postings' own: a user's annulment has none, so that it always counts against the balance).
template <class TDetail>
TDocumentFlow::TSave<TDetail> Save(TDocumentFlow::TSave<TDetail> ASave) {
    ASave.File = [](TDetail& m, const TKvDadosCompetencia& dados) {
        m.Fent_codigo = dados.entidade;
        m.Fexe_ano = dados.exercicio;
    };
    ASave.Action = [](const TDetail& m) {
        return m.Flanu_codigo <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    };
    ASave.Clean = [](TDetail& m) { m.Fanulacao_automatica.clear(); };
    return ASave;
}

// What the book hook posts for annulment m: its rows in the queue by commitment, liquidation
// and number (AYear: the condition on the restos commitment's year, between the two).
template <class TModel>
TDocumentFlow::TBook Book(const TModel& m, const std::string& AYear = {}) {
    return TDocumentFlow::TBook{m.Flanu_data,
                                " and a.emp_n_empenho = " + TDocumentFlow::N(m.Femp_n_empenho) +
                                    " and a.liq_numero = " + TDocumentFlow::N(m.Fliq_numero) +
                                    AYear +
                                    " and a.lanu_codigo = " + TDocumentFlow::N(m.Flanu_codigo),
                                m.Flanu_valor, m.Fent_codigo, m.Fnclvr_lcto};
}

// The routes of an annulment's controller, under Path: the list (ARead), the detail, the amount
// still open, the save and the delete. The failure texts name the liquidation with Of after it
// ("" for the current year's, " de restos"). The amount still open is answered as
// "saldoliquidadodisponivel": AOpen is given the liquidation and commitment of the path and, by
// a restos annulment (ByYear), the restos commitment's year (else 0).
struct TRoutesOf {
    std::string Tag;
    std::string Path;
    std::string Of;
    bool ByYear = false;
    std::string SaveFailure;
};

template <class TDetail, class TRead, class TOpen>
void Register(const TRoutesOf& R, TRead ARead, TRegisterHandler ADetail, TOpen AOpen,
              const TDocumentFlow::TSave<TDetail>& ASave, const TDocumentFlow::TDelete& ADelete) {
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, R.Tag);
    routes.Add(TRouteMethod::Get, R.Path + "/", "doList",
               "Falha ao requisitar a anulação da liquidação" + R.Of,
               [ARead](THorseRequest& Req, THorseResponse& Res) {
                   auto connection = TRegisterResource::RequestConnection(Req);
                   auto list = ARead(*connection, Req);
                   TResourceHandler::AnswerModel(Req, Res, list.get());
               });
    routes.Add(TRouteMethod::Get, R.Path + "/detalhe/", "doListDetalhe",
               "Falha ao requisitar a anulação liquidação" + R.Of + " detalhada", ADetail);
    routes.Add(
        TRouteMethod::Get,
        R.Path + "/saldoliquidadodisponivel/:liqNumero/:empNempenho" + (R.ByYear ? "/:empAno" : ""),
        "doListSaldoDisponivel",
        "Falha ao requisitar o valor disponivel para anular a liquidação" + R.Of + " ",
        [AOpen, year = R.ByYear](THorseRequest& Req, THorseResponse& Res) {
            const int liquidacao = TResourceHandler::IntParam(Req, "liqNumero", "liquidação");
            const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
            const int ano = year ? TResourceHandler::IntParam(Req, "empAno", "ano do empenho") : 0;
            auto connection = TRegisterResource::RequestConnection(Req);
            const double saldo = AOpen(*connection, Req, liquidacao, empenho, ano);
            Res.Status(200).Send(TReturnDefault::getReturn(
                Req, true, TJson{{"saldoliquidadodisponivel", saldo}}, ""));
        });
    const auto save = [&ASave](THorseRequest& Req, THorseResponse& Res) {
        TDocumentFlow::Save(ASave, Req, Res);
    };
    routes.Add(TRouteMethod::Post, R.Path, "doInsertUpdate", R.SaveFailure, save);
    routes.Add(TRouteMethod::Put, R.Path + "/", "doInsertUpdate", R.SaveFailure, save);
    routes.Add(TRouteMethod::Delete, R.Path + "/:id", "doDeleteRecord",
               "Falha ao excluir a Anulação de Liquidação.",
               [&ADelete](THorseRequest& Req, THorseResponse& Res) {
                   TDocumentFlow::Delete(ADelete, Req, Res);
               });
}

}  // namespace TLiquidationAnnulment
