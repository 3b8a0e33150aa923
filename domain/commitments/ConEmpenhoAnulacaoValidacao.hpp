#pragma once
#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// The checks of an annulment before it is saved, every failing rule one entry (the rules go
// on after a failure). The annulment's commitment must be one of the request's entity and
// exercise, and a change must name a stored annulment of theirs; the caller has put the
// request's entity and exercise into the annulment.
namespace TConEmpenhoAnulacaoValidacao {

TReturnError validaAnulacaoEmpenho(const TConEmpenhoAnulacaoDetalhe& AAnulacao, TRequestRef Req,
                                   TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection);

// The rules of an annulment's date (AParts), of both years: in the request's exercise and
// month (ADados); AAdd is given the message of each one broken.
template <typename TAdd>
void Period(const TDateTime::TParts& AParts, const TKvDadosCompetencia& ADados, TAdd AAdd) {
    if (AParts.Year != ADados.exercicio)
        AAdd(
            "Você está tentando lançar uma anulação de empenho com a data fora do exercício "
            "selecionado. Não é permitido o lançamento de um Empenho fora do exercício "
            "selecionado no momento");
    if (AParts.Month != ADados.competencia)
        AAdd(
            "Você está tentando lançar uma anulação de empenho com a data fora da competência "
            "selecionada. Não é permitido o lançamento de uma anulação fora da competência.");
}

// AValue as "##,##0.00" with the pt-BR separators ("1.234,50").
std::string FormatValor(double AValue);

}  // namespace TConEmpenhoAnulacaoValidacao
