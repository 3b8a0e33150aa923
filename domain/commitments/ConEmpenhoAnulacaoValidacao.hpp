#pragma once
#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The checks of an annulment before it is saved, every failing rule one entry (the rules go
// on after a failure). The annulment's commitment must be one of the request's entity and
// exercise, and a change must name a stored annulment of theirs; the caller has put the
// request's entity and exercise into the annulment.
namespace TConEmpenhoAnulacaoValidacao {

TReturnError validaAnulacaoEmpenho(const TConEmpenhoAnulacaoDetalhe& AAnulacao, TRequestRef Req,
                                   TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection);

// AValue as "##,##0.00" with the pt-BR separators ("1.234,50").
std::string FormatValor(double AValue);

}  // namespace TConEmpenhoAnulacaoValidacao
