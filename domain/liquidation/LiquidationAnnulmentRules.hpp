#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "domain/document_flow/DocumentFlow.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/ModelBase.hpp"

// The rules a liquidation annulment of the current year and one of restos share, with their
// messages; each annulment's validation calls them at its own place in its order of messages.
namespace TLiquidationAnnulmentRules {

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

}  // namespace TLiquidationAnnulmentRules
