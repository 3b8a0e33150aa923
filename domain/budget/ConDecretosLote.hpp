#pragma once
#include <memory>

#include "domain/budget/ConDecretos.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"

// The publication data of decrees of additional credit: one decree at a time through
// "condecretos/publicacao/:id", many at once through the batch "condecretos/decretolote", which
// runs as the "-decretolotes" job so that the request answers with its protocol at once. The
// job's routine binds the stored body and calls TConDecretosController::doSaveLote (its body is
// in this module): every decree checked first, then all written in one transaction, stamped
// with the user who asked for the batch.

// The job binds a batch with its array of decrees (TCondecretossDetalhesLote::FromJson).
template <>
std::shared_ptr<TCondecretossDetalhesLote> JsonToModel<TCondecretossDetalhesLote>(const TJson& AJson);

namespace TConDecretosLote {

// POST "condecretos/decretolote" and POST "condecretos/publicacao/:id".
void Registry();

}  // namespace TConDecretosLote
